/*
 * Stores, lists, reads, renames and deletes saved report filters in two sets of tables, one per
 * filter family. Each operation first resolves the family to its header and control tables; the
 * header gives the filter its number, and the other rows hang on that number. Saving checks the
 * name, clears the old rows or inserts a header, then writes controls and direct-filter lines, all
 * in one transaction. Reading rebuilds the same structures from those rows, so the write and read
 * conversions must stay in step.
 */
#include "reports/data/filtrossalvos.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

#include <QVariant>

namespace lavrix::reports {

namespace {

using core::FamiliaFiltro;
using core::LinhaFiltroDireto;
using core::ListaFiltroDireto;

struct TabelasFiltro {
    QString cabecalho, controles;
};

// Table names cannot be bound as parameters, so they are put into the SQL text with arg(). They
// come from these constants and never from user input.
TabelasFiltro tabelasDaFamilia(FamiliaFiltro f)
{
    if (f == FamiliaFiltro::Financeiro)
        return {QStringLiteral("Rirod_Pesquisa_Relatorio_Fin"), QStringLiteral("Rirod_Filtro_Relatorio_Fin")};
    return {QStringLiteral("rirod_pesquisa_relatorio"), QStringLiteral("rirod_filtro_relatorio")};
}

// Inverse of tipoDaLetraLinha. A new line type needs a letter in both functions, otherwise it is
// stored as "C" and comes back as a condition.
QString letraTipoLinha(LinhaFiltroDireto::Tipo t)
{
    switch (t) {
    case LinhaFiltroDireto::Tipo::Abre: return QStringLiteral("(");
    case LinhaFiltroDireto::Tipo::Fecha: return QStringLiteral(")");
    case LinhaFiltroDireto::Tipo::Condicao: break;
    }
    return QStringLiteral("C");
}

LinhaFiltroDireto::Tipo tipoDaLetraLinha(const QString& l)
{
    if (l == QLatin1String("(")) return LinhaFiltroDireto::Tipo::Abre;
    if (l == QLatin1String(")")) return LinhaFiltroDireto::Tipo::Fecha;
    return LinhaFiltroDireto::Tipo::Condicao;
}

// The columns are NOT NULL: an absent text is stored empty.
QString textoFiltro(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

// The number of the filter that bears the name, or -1.
int numeroDoNomeFiltro(db::Database& d, const TabelasFiltro& t, const QString& nome)
{
    // MIN makes the query return one row even when no filter matches, with NULL in it, which
    // becomes -1. If several filters share the name, the lowest number is taken.
    const QVariant v = d.scalar(QStringLiteral("SELECT MIN(id_pesquisa) FROM %1 WHERE nome_pesquisa = :n").arg(t.cabecalho),
                                {{QStringLiteral("n"), nome}});
    return v.isNull() ? -1 : v.toInt();
}

// Removes the rows that hang on the header but leaves the header itself, so a save can reuse the
// number. It opens no transaction; both callers run it inside their own.
void apagaLinhasFiltro(db::Database& d, FamiliaFiltro f, const TabelasFiltro& t, int numero)
{
    const db::Params p{{QStringLiteral("id"), numero}};
    d.exec(QStringLiteral("DELETE FROM %1 WHERE id_pesquisa = :id").arg(t.controles), p);
    if (f == FamiliaFiltro::Financeiro) return;
    d.exec(QStringLiteral("DELETE FROM rirod_filtro_direto_relatorio WHERE id_pesquisa = :id"), p);
    d.exec(QStringLiteral("DELETE FROM rirod_filtro_condicao_relatorio WHERE id_pesquisa = :id"), p);
}

} // namespace

// A refusal comes back in recusa with gravou false and numero -1; database errors are thrown to
// the caller after a rollback.
GravacaoFiltro GravaFiltro(db::Database& d, FamiliaFiltro familia, const QString& nome, int idAtual,
                           const QList<ControleFiltro>& controles, const QList<ListaFiltroDireto>& diretos)
{
    GravacaoFiltro r;
    if (nome.isEmpty()) {
        r.recusa = QStringLiteral("Favor informar o nome do filtro.");
        return r;
    }
    const TabelasFiltro t = tabelasDaFamilia(familia);
    d.begin();
    try {
        const int dono = numeroDoNomeFiltro(d, t, nome);
        // With the name held by filter 7: idAtual 7 replaces its rows, while idAtual 3 or -1 is
        // refused. If nobody holds the name, a new filter is inserted even when idAtual is 7, and
        // filter 7 stays as it was.
        if (dono >= 0 && (idAtual < 0 || dono != idAtual)) {
            d.rollback();
            r.recusa = QStringLiteral("Já existe um filtro com esse nome.");
            return r;
        }
        if (dono >= 0) {
            r.numero = dono;
            apagaLinhasFiltro(d, familia, t, dono);
        } else {
            // RETURNING gives the generated number in the same statement; the rows inserted below
            // need it.
            r.numero = d.scalar(QStringLiteral("INSERT INTO %1 (nome_pesquisa) VALUES (:n) RETURNING id_pesquisa").arg(t.cabecalho),
                                {{QStringLiteral("n"), nome}})
                           .toInt();
        }
        const QString insere = QStringLiteral("INSERT INTO %1 (id_pesquisa, tipo_objeto, nome_objeto, texto_objeto, "
                                              "indice_objeto, indice_filtro) VALUES (:id, :t, :n, :x, :i, 0)")
                                   .arg(t.controles);
        for (const ControleFiltro& c : controles)
            d.exec(insere, {{QStringLiteral("id"), r.numero}, {QStringLiteral("t"), textoFiltro(c.tipo)}, {QStringLiteral("n"), textoFiltro(c.nome)},
                            {QStringLiteral("x"), textoFiltro(c.texto)}, {QStringLiteral("i"), c.indice}});
        // Direct-filter lines belong to the non-financial family, so diretos is ignored for the
        // financial one. The position i restarts at 0 in each list and is what restores the line
        // order on reading. A list without lines leaves no trace in the table.
        if (familia != FamiliaFiltro::Financeiro)
            for (const ListaFiltroDireto& l : diretos)
                for (int i = 0; i < l.linhas.size(); ++i) {
                    const LinhaFiltroDireto& x = l.linhas[i];
                    d.exec(QStringLiteral("INSERT INTO rirod_filtro_condicao_relatorio (id_pesquisa, lista, ordem, tipo, "
                                          "conector, campo, operador, nao, valor1, valor2, descricao) VALUES "
                                          "(:id, :l, :o, :t, :c, :f, :op, :nao, :v1, :v2, :d)"),
                           {{QStringLiteral("id"), r.numero}, {QStringLiteral("l"), textoFiltro(l.nome)}, {QStringLiteral("o"), i},
                            {QStringLiteral("t"), letraTipoLinha(x.tipo)}, {QStringLiteral("c"), textoFiltro(x.conector)},
                            {QStringLiteral("f"), textoFiltro(x.campo)}, {QStringLiteral("op"), x.operador},
                            {QStringLiteral("nao"), x.nao ? 1 : 0}, {QStringLiteral("v1"), textoFiltro(x.valor1)},
                            {QStringLiteral("v2"), textoFiltro(x.valor2)}, {QStringLiteral("d"), textoFiltro(x.descricao)}});
                }
        d.commit();
    } catch (...) {
        // Undoes the deletions too, so a failed replacement leaves the previous filter intact.
        d.rollback();
        throw;
    }
    // Set after the commit, so gravou is true only for a filter that was really stored.
    r.gravou = true;
    return r;
}

QList<ControleFiltro> LeControlesFiltro(db::Database& d, FamiliaFiltro familia, int numero)
{
    db::Query q = d.select(QStringLiteral("SELECT tipo_objeto, nome_objeto, texto_objeto, indice_objeto FROM %1 "
                                          "WHERE id_pesquisa = :id")
                               .arg(tabelasDaFamilia(familia).controles),
                           {{QStringLiteral("id"), numero}});
    QList<ControleFiltro> r;
    while (q.next()) r << ControleFiltro{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt()};
    return r;
}

QList<ListaFiltroDireto> LeFiltrosDiretos(db::Database& d, int numero)
{
    // Ordering by list and then position matters: the loop below compares each row with the last
    // list alone, so scattered rows of one list would produce several entries with the same name.
    db::Query q = d.select(QStringLiteral("SELECT lista, tipo, conector, campo, operador, nao, valor1, valor2, descricao "
                                          "FROM rirod_filtro_condicao_relatorio WHERE id_pesquisa = :id ORDER BY lista, ordem"),
                           {{QStringLiteral("id"), numero}});
    QList<ListaFiltroDireto> r;
    while (q.next()) {
        const QString lista = q.value(0).toString();
        // Starts a new list when the name changes. Rows A, A, B give two lists, with two lines and
        // one. The second member is not stored and comes back empty.
        if (r.isEmpty() || r.last().nome != lista) r << ListaFiltroDireto{lista, QString(), {}};
        LinhaFiltroDireto l;
        l.tipo = tipoDaLetraLinha(q.value(1).toString());
        l.conector = q.value(2).toString();
        l.campo = q.value(3).toString();
        l.operador = q.value(4).toInt();
        l.nao = q.value(5).toInt() != 0;
        l.valor1 = q.value(6).toString();
        l.valor2 = q.value(7).toString();
        l.descricao = q.value(8).toString();
        r.last().linhas << l;
    }
    return r;
}

QList<FiltroSalvo> ListaFiltros(db::Database& d, FamiliaFiltro familia, const QString& contem)
{
    const QString h = tabelasDaFamilia(familia).cabecalho;
    db::Params p;
    QString onde;
    // Trimming only decides whether to filter; the pattern uses the text with its spaces.
    // escapeLike together with the ESCAPE clause makes a typed % or _ match itself, so "50%" finds
    // names containing exactly that.
    if (!contem.trimmed().isEmpty()) {
        onde = QStringLiteral(" WHERE nome_pesquisa LIKE :n ESCAPE '\\'");
        p.insert(QStringLiteral("n"), QStringLiteral("%") + db::escapeLike(contem) + QStringLiteral("%"));
    }
    db::Query q = d.select(QStringLiteral("SELECT id_pesquisa, nome_pesquisa FROM %1%2 ORDER BY nome_pesquisa, id_pesquisa").arg(h, onde), p);
    QList<FiltroSalvo> r;
    while (q.next()) r << FiltroSalvo{q.value(0).toInt(), q.value(1).toString()};
    return r;
}

QString NomeFiltro(db::Database& d, FamiliaFiltro familia, int numero)
{
    return d.scalar(QStringLiteral("SELECT nome_pesquisa FROM %1 WHERE id_pesquisa = :id").arg(tabelasDaFamilia(familia).cabecalho),
                    {{QStringLiteral("id"), numero}})
        .toString();
}

QString RenomeiaFiltro(db::Database& d, FamiliaFiltro familia, int numero, const QString& nome)
{
    if (nome.isEmpty()) return QStringLiteral("Favor informar o nome do filtro.");
    const TabelasFiltro t = tabelasDaFamilia(familia);
    const int dono = numeroDoNomeFiltro(d, t, nome);
    // Finding the filter itself under the name is accepted, so saving an unchanged name is no
    // conflict.
    if (dono >= 0 && dono != numero) return QStringLiteral("Já existe um filtro com esse nome.");
    d.exec(QStringLiteral("UPDATE %1 SET nome_pesquisa = :n WHERE id_pesquisa = :id").arg(t.cabecalho),
           {{QStringLiteral("n"), nome}, {QStringLiteral("id"), numero}});
    return {};
}

void ApagaFiltro(db::Database& d, FamiliaFiltro familia, int numero)
{
    const TabelasFiltro t = tabelasDaFamilia(familia);
    d.begin();
    try {
        // Dependent rows go before the header, and the transaction keeps a failure from leaving a
        // header without its rows.
        apagaLinhasFiltro(d, familia, t, numero);
        d.exec(QStringLiteral("DELETE FROM %1 WHERE id_pesquisa = :id").arg(t.cabecalho), {{QStringLiteral("id"), numero}});
        d.commit();
    } catch (...) {
        d.rollback();
        throw;
    }
}

} // namespace lavrix::reports
