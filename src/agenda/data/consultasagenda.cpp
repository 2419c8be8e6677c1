/*
 * Answers the agenda's small questions to the database: code and description lists for choices,
 * facts about one folder, lawyer, movement or deadline, and the history grids. Lists go through
 * listaDe and grids through historico, while the rest run one statement and convert its result.
 * Functions returning std::optional give nullopt when no row matches, and NULL columns inside a
 * found row become empty text, false or an invalid date. Apart from InsereCopiaPrazo, which adds a
 * row, everything here reads or prepares a read. Values reach the SQL as bound parameters.
 */
#include "agenda/data/consultasagenda.h"

#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// The SELECT must give the code first and the text second, since columns are read by position.
// Numeric codes become text, the SQL's order is kept, and no rows give an empty list.
QList<ItemLista> listaDe(db::Database& db, const QString& sql, const db::Params& p = {})
{
    QList<ItemLista> itens;
    db::Query q = db.select(sql, p);
    while (q.next()) itens.append({q.value(0).toString(), q.value(1).toString()});
    return itens;
}

// One grid column: nome must match a column of the SELECT, and rotulo is the heading shown.
// tamanho is the text length; date columns pass 0.
struct CampoHistorico {
    const char* nome;
    db::ColumnType tipo;
    int tamanho;
    const char* rotulo;
};

// Builds a read-only record set with its fields declared by hand. It is returned unopened, so the
// caller still has to supply :Ident and open it. dono is passed on as its parent.
db::RecordSet* historico(QObject* dono, const char* nome, const char* sql, std::initializer_list<CampoHistorico> campos)
{
    auto* rs = new db::RecordSet(dono);
    rs->setObjectName(s(nome));
    rs->setReadOnly(true);
    rs->setSql(s(sql));
    for (const CampoHistorico& c : campos) rs->addField(s(c.nome), c.tipo, c.tamanho).setDisplayLabel(s(c.rotulo));
    return rs;
}

} // namespace

QList<ItemLista> ListaUnidades(db::Database& db)
{
    // The pattern drops codes that end in a dot: "01." is left out, "01.02" stays.
    return listaDe(db, s("SELECT Codigo, Descricao FROM Rirod_Unidade WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
}

QList<ItemLista> ListaGruposFinanceiros(db::Database& db)
{
    return listaDe(db, s("SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM Rirod_GrupoFinanceiro ORDER BY nome_grupofinanceiro"));
}

QList<ItemLista> ListaGruposAdvogado(db::Database& db)
{
    return listaDe(db, s("SELECT Codigo, Descricao FROM Rirod_GrupoAdvogado ORDER BY Descricao"));
}

QList<ItemLista> ListaStatusCliente(db::Database& db)
{
    return listaDe(db, s("SELECT Codigo, Descricao FROM Rirod_TipoDema ORDER BY Codigo"));
}

// Lists the type 0 statuses this user may choose: those with a type 0 permission row naming the
// user, and those with no permission row of type 0 or 1. A status with only a type 1 row is
// therefore hidden from everyone here, while one with only a type 2 row is open to all.
QList<ItemLista> ListaStatusWorkflow(db::Database& db, const QString& usuario)
{
    return listaDe(db,
                   s("SELECT W.PW_id, W.PW_descricao FROM Rirod_Pastas_workflow W WHERE W.PW_Tipo = 0 AND ("
                     "EXISTS (SELECT 1 FROM Rirod_Pastas_workflow_Perm P WHERE P.PWP_PW_ID = W.PW_id AND P.PWP_Tipo = 0 "
                     "AND P.PWP_Usuarios = :u) "
                     "OR NOT EXISTS (SELECT 1 FROM Rirod_Pastas_workflow_Perm P WHERE P.PWP_PW_ID = W.PW_id AND P.PWP_Tipo IN (0, 1))) "
                     "ORDER BY W.PW_descricao"),
                   {{s("u"), usuario}});
}

std::optional<LocalPasta> LocalDaPasta(db::Database& db, const QString& pasta)
{
    db::Query q = db.select(s("SELECT Setor, Unidade, UF, Comarca FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), pasta}});
    if (!q.next()) return std::nullopt;
    return LocalPasta{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
}

// Only the value 1 counts; NULL, 0 or any other number gives false.
bool PastaEstrategica(db::Database& db, const QString& pasta)
{
    return db.scalar(s("SELECT PrcEstrategico FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), pasta}}).toInt() == 1;
}

std::optional<LotacaoAdvogado> LotacaoDoAdvogado(db::Database& db, const QString& codigo)
{
    // The LEFT JOIN keeps a lawyer whose sector is empty or unknown; NovaRegraPrazos is then NULL
    // and reads as false.
    db::Query q = db.select(s("SELECT A.Setor, A.Unidade, S.NovaRegraPrazos FROM Rirod_Advogado A LEFT JOIN Rirod_Setor S "
                              "ON S.Codigo = A.Setor WHERE A.Codigo = :c"),
                            {{s("c"), codigo}});
    if (!q.next()) return std::nullopt;
    return LotacaoAdvogado{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() != 0};
}

QString GrupoDoAdvogado(db::Database& db, const QString& codigo)
{
    return db.scalar(s("SELECT GrupoAdv FROM Rirod_Advogado WHERE Codigo = :c"), {{s("c"), codigo}}).toString();
}

// Returned as QVariant, unlike GrupoDoAdvogado, so the caller can tell a NULL from an empty name.
QVariant NomeDoAdvogado(db::Database& db, const QString& codigo)
{
    return db.scalar(s("SELECT Nome FROM Rirod_Advogado WHERE Codigo = :c"), {{s("c"), codigo}});
}

QVariant AptoProtocoloDoCodMov(db::Database& db, const QString& codMov)
{
    return db.scalar(s("SELECT AptoProtocolo FROM Rirod_CodMov WHERE Codigo = :c"), {{s("c"), codMov}});
}

QVariant DescricaoDaMovimentacao(db::Database& db, int ident)
{
    return db.scalar(s("SELECT Descricao FROM Rirod_ProcMov WHERE Ident = :i"), {{s("i"), ident}});
}

bool MovimentacaoExiste(db::Database& db, int ident)
{
    // COUNT(*) gives a row even when nothing matches, so a missing movement reads as 0.
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Ident = :i"), {{s("i"), ident}}).toInt() > 0;
}

bool PrazoExiste(db::Database& db, int ident)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Agenda_Table WHERE Ident = :i"), {{s("i"), ident}}).toInt() > 0;
}

std::optional<ExecucaoPrazo> ExecucaoDoPrazo(db::Database& db, int ident)
{
    // The table name is spelled with different case across these queries; unquoted names ignore
    // case in both SQLite and PostgreSQL.
    db::Query q = db.select(s("SELECT Ag_StatusExecucao, Fatura FROM Rirod_Agenda_table WHERE Ident = :i"), {{s("i"), ident}});
    if (!q.next()) return std::nullopt;
    return ExecucaoPrazo{q.value(0).toString(), q.value(1).toString()};
}

std::optional<FormularioPrazo> FormularioDoPrazo(db::Database& db, int ident)
{
    // The inner JOIN means a deadline whose CodMov has no match gives nullopt, just like a missing
    // deadline. A missing lawyer only leaves the name empty, and a deadline without Data_Fech
    // gives an invalid date.
    db::Query q = db.select(
        s("SELECT c.formulario_id, d.Nome, a.Data_Fech FROM Rirod_Agenda_table a JOIN Rirod_CodMov c ON c.Codigo = a.CodMov "
          "LEFT JOIN Rirod_Advogado d ON d.Codigo = a.Advogado WHERE a.Ident = :i"),
        {{s("i"), ident}});
    if (!q.next()) return std::nullopt;
    return FormularioPrazo{q.value(0).toString(), q.value(1).toString(), q.value(2).toDateTime()};
}

// Inserts without looking for an existing copy and opens no transaction; both are left to the
// caller.
void InsereCopiaPrazo(db::Database& db, int ident, const QString& advogado)
{
    db.exec(s("INSERT INTO Rirod_Copia_prazo (Ident_Agenda, Advogado) VALUES (:i, :a)"), {{s("i"), ident}, {s("a"), advogado}});
}

QString ObsDoPrazo(db::Database& db, int ident)
{
    return db.scalar(s("SELECT Obs FROM Rirod_Agenda_Table WHERE Ident = :i"), {{s("i"), ident}}).toString();
}

bool AbrePastaAoCumprir(db::Database& db)
{
    const QVariant abre = db.scalar(s("SELECT Abre_Pasta_Cumprir_Prazo FROM Rirod_Default_"));
    // An unset option counts as off, and any nonzero number as on.
    return !abre.isNull() && abre.toInt() != 0;
}

// Turns a condition on folders into one on deadlines, keeping deadlines that have no folder.
// visiveis must not be empty, because its text directly follows WHERE, and its columns must
// resolve against Rirod_Pastas under the alias SP.
db::SqlCondition PrazosDasPastasVisiveis(const db::SqlCondition& visiveis)
{
    // The wrapper adds no placeholders of its own, so the values still line up with the positional
    // marks in visiveis.
    return db::SqlCondition(s("(Pasta IS NULL OR Pasta IN (SELECT SP.Codigo_Comp FROM Rirod_Pastas SP WHERE ") +
                                visiveis.positionalSql() + s("))"),
                            visiveis.values());
}

db::RecordSet* NovoHistoricoPrazo(QObject* dono)
{
    using db::ColumnType;
    // Rows with an observacao are left out. The newest come first, and id settles the order of
    // entries with the same data.
    return historico(dono, "QryHistorico",
                     "SELECT data, usuario, texto, status_desc, substatus_desc FROM Rirod_agenda_table_hist "
                     "WHERE ident_agenda = :Ident AND observacao IS NULL ORDER BY data DESC, id DESC",
                     {{"data", ColumnType::DateTime, 0, "Data"},
                      {"usuario", ColumnType::Text, 50, "Usuário"},
                      {"texto", ColumnType::Text, 500, "Texto"},
                      {"status_desc", ColumnType::Text, 70, "Status"},
                      {"substatus_desc", ColumnType::Text, 70, "SubStatus"}});
}

db::RecordSet* NovoHistoricoProvidencia(QObject* dono)
{
    using db::ColumnType;
    // Here codigo breaks ties between equal times, and no entries of the deadline are filtered
    // out.
    return historico(dono, "QryHistoricoProvidencia",
                     "SELECT data_operacao, descricao, justificativa, usuario FROM Rirod_Correspondente_Hist "
                     "WHERE ident_agenda = :Ident ORDER BY data_operacao DESC, codigo DESC",
                     {{"data_operacao", ColumnType::DateTime, 0, "Data"},
                      {"descricao", ColumnType::Text, 200, "Descrição"},
                      {"justificativa", ColumnType::Text, 1000, "Justificativa"},
                      {"usuario", ColumnType::Text, 20, "Usuário"}});
}

QString SqlCopiasPrazo()
{
    // Returns only the text, with :Ident still to be bound. The LEFT JOIN serves the sorting by
    // name and keeps copies whose lawyer is not found; their NULL names sort first in SQLite and
    // last in PostgreSQL.
    return s("SELECT C.Ident_CC, C.Ident_Agenda, C.Advogado FROM Rirod_Copia_prazo C "
             "LEFT JOIN Rirod_Advogado A ON A.Codigo = C.Advogado WHERE C.Ident_Agenda = :Ident ORDER BY A.Nome");
}

} // namespace lavrix::agenda
