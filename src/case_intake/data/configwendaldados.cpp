/*
 * Reads, saves, clones and deletes rows of Rirod_ConfigWendal and fills the lookups around them.
 * The text columns come from one visitor, paraCadaColunaConfigWendal, so reading, insert, update
 * and clone agree on the same set; codigo, ult_alteracao and usuario are handled apart from it.
 * The two Comando functions only build SQL and parameters and leave running them to the caller,
 * while the other functions run their statements at once.
 */
#include "case_intake/data/configwendaldados.h"

#include "platform/db/dialect.h"
#include "platform/db/query.h"

#include <QStringList>

namespace lavrix::case_intake {

namespace {

using ::lavrix::db::Query;

QString cw(const char* t) { return QString::fromUtf8(t); }

QStringList colunasConfigWendal()
{
    QStringList r;
    ConfigWendal vazio;
    // Only the column names matter here; the empty record is there because the visitor needs one
    // to walk.
    paraCadaColunaConfigWendal(vazio, [&](const QString& coluna, QString&) { r << coluna; });
    return r;
}

ConfigWendal leLinhaConfigWendal(const Query& q)
{
    ConfigWendal c;
    c.codigo = q.toLongLong(cw("codigo"));
    // The visitor passes a reference to the record's own field, so the assignment fills c
    // directly. A column added to the visitor is read here without further change, but must exist
    // in the table.
    paraCadaColunaConfigWendal(c, [&](const QString& coluna, QString& valor) { valor = q.text(coluna); });
    c.ult_alteracao = q.dateTime(cw("ult_alteracao"));
    c.usuario = q.text(cw("usuario"));
    return c;
}

// A leaf of a hierarchical code: its last character is not ".".
const char* const kFolha = " WHERE Codigo NOT LIKE '%.' ";

} // namespace

std::vector<LinhaListaConfigWendal> LeListaConfigWendal(db::Database& db)
{
    std::vector<LinhaListaConfigWendal> r;
    // The outer join keeps a configuration whose client is not found; its NomeCliente is then
    // null.
    Query q = db.select(cw("SELECT G.codigo, G.ult_alteracao, G.usuario, C.Nome AS NomeCliente FROM Rirod_ConfigWendal G "
                           "LEFT OUTER JOIN Rirod_CliFor C ON G.cliente = C.Codigo ORDER BY G.codigo"));
    while (q.next()) {
        LinhaListaConfigWendal l;
        l.codigo = q.toLongLong(cw("codigo"));
        l.nomeCliente = q.text(cw("NomeCliente"));
        l.ultAlteracao = q.dateTime(cw("ult_alteracao"));
        l.usuario = q.text(cw("usuario"));
        r.push_back(l);
    }
    return r;
}

std::optional<ConfigWendal> LeConfigWendal(db::Database& db, qint64 codigo)
{
    Query q = db.select(cw("SELECT * FROM Rirod_ConfigWendal WHERE codigo = :c"), {{cw("c"), codigo}});
    if (!q.next()) return std::nullopt;
    return leLinhaConfigWendal(q);
}

qint64 ContaConfigWendal(db::Database& db)
{
    return db.scalar(cw("SELECT COUNT(*) FROM Rirod_ConfigWendal")).toLongLong();
}

// Numbers the parameters in visiting order, so name, placeholder and value stay paired. With first
// columns a and b, the insert gets "a, b" and ":p0, :p1", and the update gets "a = :p0, b = :p1".
ComandoConfigWendal ComandoGravaConfigWendal(db::Database& db, const ConfigWendal& c, const QString& usuario)
{
    ComandoConfigWendal r;
    QStringList colunas, valores, atribuicoes;
    int n = 0;
    paraCadaColunaConfigWendal(c, [&](const QString& coluna, const QString& valor) {
        const QString p = cw("p") + QString::number(n++);
        colunas << coluna;
        valores << cw(":") + p;
        atribuicoes << coluna + cw(" = :") + p;
        r.parametros.insert(p, valor);
    });
    r.parametros.insert(cw("usuario"), usuario);
    // This is SQL text placed in the statement, not a bound value, so the database evaluates it
    // when the statement runs.
    const QString agora = db.dialect().now();
    // Code 0 marks a record not yet stored. The insert does not name codigo, so the table has to
    // supply it; the codigo parameter is added only for the update, the one form with that
    // placeholder.
    if (c.codigo == 0) {
        r.sql = cw("INSERT INTO Rirod_ConfigWendal (") + colunas.join(cw(", ")) + cw(", ult_alteracao, usuario) VALUES (")
              + valores.join(cw(", ")) + cw(", ") + agora + cw(", :usuario)");
    } else {
        r.parametros.insert(cw("codigo"), c.codigo);
        r.sql = cw("UPDATE Rirod_ConfigWendal SET ") + atribuicoes.join(cw(", ")) + cw(", ult_alteracao = ") + agora
              + cw(", usuario = :usuario WHERE codigo = :codigo");
    }
    return r;
}

// Copies inside the database with a single INSERT ... SELECT, so the source row is not loaded
// first and an unknown origem inserts nothing. The target list and the select list must keep the
// same length and order: columns cliente, contrato, x select ":cliente, '', x".
ComandoConfigWendal ComandoClonaConfigWendal(qint64 origem, const QString& cliente, const QString& usuario)
{
    QStringList colunas = colunasConfigWendal();
    QStringList origemCols;
    for (const QString& c : colunas) {
        // Both columns reuse the one :cliente parameter, so the same bound value lands in each.
        if (c == cw("cliente") || c == cw("cpfcnpj")) origemCols << cw(":cliente");
        else if (c == cw("contrato")) origemCols << cw("''");
        else origemCols << c;
    }
    ComandoConfigWendal r;
    r.sql = cw("INSERT INTO Rirod_ConfigWendal (") + colunas.join(cw(", ")) + cw(", ult_alteracao, usuario) SELECT ")
          + origemCols.join(cw(", ")) + cw(", ult_alteracao, :usuario FROM Rirod_ConfigWendal WHERE codigo = :origem");
    // Unlike a save, ult_alteracao is selected from the source row, so only the user is new among
    // the change data.
    r.parametros = {{cw("cliente"), cliente}, {cw("usuario"), usuario}, {cw("origem"), origem}};
    return r;
}

int ApagaConfigWendal(db::Database& db, qint64 codigo)
{
    return db.exec(cw("DELETE FROM Rirod_ConfigWendal WHERE codigo = :c"), {{cw("c"), codigo}});
}

// Both sides are upper-cased, so the parameter is found whatever the case of its stored or
// requested name.
QString LeParametroWendal(db::Database& db, const QString& nome)
{
    return db.scalar(cw("SELECT ParametroStr FROM Rirod_Parametros WHERE UPPER(SiglaParametro) = UPPER(:n)"), {{cw("n"), nome}})
        .toString();
}

// Picks one query per list and reads the result by position: column 0 is the stored code, column 1
// the text shown. Lists without a separate description therefore select the same column twice,
// which reading by name could not tell apart.
std::vector<OpcaoConfigWendal> LeOpcoesConfigWendal(db::Database& db, ListaConfigWendal lista)
{
    QString sql;
    // The filter brings its own spaces at both ends, so it fits between the table name and ORDER
    // BY. It drops group codes: "1.02." is left out and "1.02.003" stays.
    const QString folha = cw(kFolha);
    // There is no default branch, so a new enumerator needs its own case; otherwise sql stays
    // empty and is still sent to the database.
    switch (lista) {
    case ListaConfigWendal::Responsavel:
        sql = cw("SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome");
        break;
    case ListaConfigWendal::Socio:
        // The inner join leaves out lawyers without a matching group, and COALESCE treats a null
        // Socio as 0, so those are left out too.
        sql = cw("SELECT A.Codigo, A.Nome FROM Rirod_Advogado A JOIN Rirod_GrupoAdvogado G ON G.Codigo = A.GrupoAdv "
                 "WHERE COALESCE(G.Socio, 0) <> 0 ORDER BY A.Nome");
        break;
    case ListaConfigWendal::StatusCliente: sql = cw("SELECT Codigo, Codigo FROM Rirod_TipoDema"); break;
    case ListaConfigWendal::Unidade: sql = cw("SELECT Codigo, Descricao FROM Rirod_Unidade") + folha + cw("ORDER BY Descricao"); break;
    case ListaConfigWendal::TipoProjeto: sql = cw("SELECT Codigo, Descricao FROM Rirod_TipoP") + folha + cw("ORDER BY Descricao"); break;
    case ListaConfigWendal::Fase: sql = cw("SELECT Codigo, Descricao FROM Rirod_FaseP") + folha + cw("ORDER BY Descricao"); break;
    case ListaConfigWendal::Rito: sql = cw("SELECT Codigo, Codigo FROM Rirod_Rito ORDER BY Codigo"); break;
    case ListaConfigWendal::Esfera: sql = cw("SELECT Descricao, Descricao FROM Rirod_Esfera ORDER BY Descricao"); break;
    case ListaConfigWendal::Comarca: sql = cw("SELECT Id, Cidade, UF FROM Rirod_Capitais ORDER BY Cidade, UF"); break;
    case ListaConfigWendal::Tribunal: sql = cw("SELECT Codigo, Descricao FROM Rirod_tribunais") + folha + cw("ORDER BY Descricao"); break;
    case ListaConfigWendal::Instancia: sql = cw("SELECT Codigo, Descicao FROM Rirod_Instancia ORDER BY Descicao"); break;
    case ListaConfigWendal::Objeto: sql = cw("SELECT Codigo, Descricao FROM Rirod_Objetos") + folha + cw("ORDER BY Descricao"); break;
    case ListaConfigWendal::Possibilidade: sql = cw("SELECT Codigo, Codigo FROM Rirod_P_Sucesso ORDER BY Codigo"); break;
    case ListaConfigWendal::Movimentacao: sql = cw("SELECT Codigo, Descricao FROM Rirod_CodMov") + folha + cw("ORDER BY Descricao"); break;
    case ListaConfigWendal::Fornecedor: sql = cw("SELECT codigo, nome FROM VW_Rirod_Fornec"); break;
    }
    std::vector<OpcaoConfigWendal> r;
    Query q = db.select(sql);
    while (q.next()) {
        OpcaoConfigWendal o;
        o.codigo = q.value(0).toString();
        o.exibido = q.value(1).toString();
        // Only the Comarca query selects a third column; for the other lists there is no position
        // 2 to read.
        if (lista == ListaConfigWendal::Comarca) o.uf = q.value(2).toString();
        r.push_back(o);
    }
    return r;
}

QString NomeClienteConfigWendal(db::Database& db, const QString& cliente)
{
    return db.scalar(cw("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c"), {{cw("c"), cliente}}).toString();
}

ContaConfigWendalBanco LeContaBancariaConfigWendal(db::Database& db, const QString& codigo)
{
    ContaConfigWendalBanco r;
    // A blank code, or one of spaces only, returns empty fields without querying. The trim serves
    // this test alone; the query gets the code as passed.
    if (codigo.trimmed().isEmpty()) return r;
    Query q = db.select(cw("SELECT Agencia, Conta FROM rirod_banco WHERE Codigo LIKE :c"), {{cw("c"), codigo}});
    // Only the first row counts, and with no match both fields stay empty.
    if (q.next()) {
        r.agencia = q.text(cw("Agencia"));
        r.conta = q.text(cw("Conta"));
    }
    return r;
}

} // namespace lavrix::case_intake
