/*
 * Finds receivables and commissions in Rirod_ContaPR and joins or separates them through one
 * column: a commission's Origem_cpr holds the id of its receivable, and null or 0 means it is
 * free. Both searches combine a fixed condition for their side with the same screen filters and
 * run through one shared query. Linking checks again that each commission is free, because the
 * list it was chosen from may be outdated. Linking and unlinking each handle their whole list in
 * one transaction, with history and audit rows written along with the change.
 */
#include "payables/data/vinculoscomissao.h"

#include "core/audit/audit.h"
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/comissoes.h"
#include "payables/rules/historicocpr.h"
#include "payables/rules/pesquisacpr.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using db::SqlCondition;
using ::lavrix::text::s;

namespace {

// The names carry the alias c, so a query using them must give Rirod_ContaPR that alias. The
// return after the switch covers a value outside the enumeration, with the same column as
// Programacao.
QString colunaDataVinculo(DataVinculo d)
{
    switch (d) {
    case DataVinculo::Competencia: return s("c.Dt_aceite");
    case DataVinculo::Vencimento: return s("c.Dt_Vencim");
    case DataVinculo::Programacao: return s("c.Dt_Progr");
    case DataVinculo::Baixa: return s("c.Dt_baixa");
    case DataVinculo::Digitacao: return s("c.Dt_Digit");
    }
    return s("c.Dt_Progr");
}

// Each filter left blank adds no condition; those filled in must all hold. The columns use the
// alias c of the search query.
SqlCondition condicaoFiltroVinculo(const FiltroVinculo& f)
{
    QList<SqlCondition> l;
    const QString codigo = f.codigo.trimmed();
    if (!codigo.isEmpty())
        l << (f.igual ? SqlCondition::equals(s("c.Cliente"), codigo) : SqlCondition::startsWith(s("c.Cliente"), codigo));
    // Codes beyond the first MaximoGrupoVinculo are dropped before the condition is built.
    l << core::MultiWhere(f.grupo.mid(0, MaximoGrupoVinculo), s("c."), s("Cliente"), false);
    if (!f.status.isEmpty()) {
        QVariantList v;
        for (int st : f.status) v << st;
        l << SqlCondition::in(s("c.Status"), v);
    }
    if (!f.tipoDoc.trimmed().isEmpty()) l << SqlCondition::startsWith(s("c.Tipodoc"), f.tipoDoc.trimmed());
    if (!f.numDoc.trimmed().isEmpty()) l << SqlCondition::startsWith(s("c.Numdoc"), f.numDoc.trimmed());
    // The typed text counts only through the ids IdsCPR extracts from it; when that gives none,
    // the search isn't limited by id.
    const QList<int> ids = IdsCPR(f.ids);
    if (!ids.isEmpty()) {
        QVariantList v;
        for (int id : ids) v << id;
        l << SqlCondition::in(s("c.Cpr_ident"), v);
    }
    // Both dates must be valid, otherwise the period is ignored altogether. From 1 to 31 March the
    // bounds are 1 March 00:00 inclusive and 1 April 00:00 exclusive, so an entry at 23:59:59.5 on
    // the 31st is still found.
    if (f.usarDatas && f.inicio.isValid() && f.fim.isValid()) {
        // Whole days: the end day up to its last second.
        l << SqlCondition::halfOpen(colunaDataVinculo(f.data), f.inicio.startOfDay(), f.fim.addDays(1).startOfDay());
        // This is added to the statuses checked on the screen rather than replacing them: with
        // only status 1 checked, a search by settlement date finds nothing.
        if (f.data == DataVinculo::Baixa) l << SqlCondition(s("c.Status IN (3, 4)"));
    }
    return SqlCondition::allOf(l);
}

QList<ContaVinculo> pesquisaVinculo(db::Database& db, const SqlCondition& lado, const FiltroVinculo& f)
{
    // The text and the parameters are generated separately and must receive the same prefix, "v",
    // or the placeholders would not match the bound names. The LEFT JOIN keeps accounts whose code
    // has no Rirod_CliFor row.
    const SqlCondition w = lado && condicaoFiltroVinculo(f);
    db::Query q = db.select(s("SELECT c.Cpr_ident, c.Tipodoc, c.Numdoc, c.Cliente, cf.Nome, c.Valor, c.Status"
                              " FROM Rirod_ContaPR c LEFT JOIN Rirod_CliFor cf ON cf.Codigo = c.Cliente WHERE ") +
                                w.text(s("v")) + s(" ORDER BY c.Cpr_ident"),
                            w.params(s("v")));
    QList<ContaVinculo> r;
    while (q.next())
        r << ContaVinculo{q.toInt(s("Cpr_ident")), q.text(s("Tipodoc")), q.text(s("Numdoc")), q.text(s("Cliente")),
                          q.text(s("Nome")),       q.money(s("Valor")),   q.toInt(s("Status"))};
    return r;
}

} // namespace

QList<ContaVinculo> PesquisaReceberVinculo(db::Database& db, const FiltroVinculo& f)
{
    return pesquisaVinculo(db, SqlCondition::equals(s("c.Tipo"), s("R")) && core::CondicaoLancamentoVenda(s("c.Tipolan")), f);
}

QList<ContaVinculo> PesquisaComissoesVinculo(db::Database& db, const FiltroVinculo& f)
{
    const QString lanComissao = core::datamGer().sistemaTexto(s("LanComissao")).trimmed();
    // Without a configured entry type the condition is always false and the list comes back empty.
    // Leaving the condition out instead would offer every unlinked payable as a commission.
    const SqlCondition tipolan =
        lanComissao.isEmpty() ? SqlCondition(s("1 = 0")) : SqlCondition::equals(s("c.Tipolan"), lanComissao);
    return pesquisaVinculo(
        db, SqlCondition::equals(s("c.Tipo"), s("P")) && SqlCondition(s("COALESCE(c.Origem_cpr, 0) = 0")) && tipolan, f);
}

QList<LinhaVinculo> VinculosDaReceber(db::Database& db, int receber)
{
    // Rirod_ContaPR appears twice: c is the commission and r its receivable, reached through
    // Origem_cpr. Likewise f is the commission's supplier and rc the receivable's client.
    db::Query q = db.select(
        s("SELECT c.Cpr_ident, c.Origem_cpr, r.Tipodoc AS TipodocR, r.Numdoc AS NumdocR, rc.Nome AS ClienteR,"
          " c.Tipodoc, c.Numdoc, f.Nome AS Fornecedor, c.Valor"
          " FROM Rirod_ContaPR c LEFT JOIN Rirod_CliFor f ON f.Codigo = c.Cliente"
          " LEFT JOIN Rirod_ContaPR r ON r.Cpr_ident = c.Origem_cpr LEFT JOIN Rirod_CliFor rc ON rc.Codigo = r.Cliente"
          " WHERE c.Origem_cpr = :r AND c.Tipodoc = 'COM' AND c.Tipo = 'P' ORDER BY c.Cpr_ident"),
        {{s("r"), receber}});
    QList<LinhaVinculo> l;
    while (q.next())
        l << LinhaVinculo{q.toInt(s("Cpr_ident")), q.toInt(s("Origem_cpr")), q.text(s("TipodocR")),
                          q.text(s("NumdocR")),    q.text(s("ClienteR")),    q.text(s("Tipodoc")),
                          q.text(s("Numdoc")),     q.text(s("Fornecedor")),  q.money(s("Valor"))};
    return l;
}

// An id repeated in the list is linked once, since its second pass finds Origem_cpr already
// filled. With ids 10, 11, 11 and 10 already linked, only the first 11 is written and the answer
// is 1.
int AdicionaVinculos(db::Database& db, const ContaVinculo& receber, const QList<int>& comissoes,
                     const QString& usuario, const QDateTime& momento)
{
    const QString linha = LinhaVinculoComissao(true, usuario, momento);
    int vinculadas = 0;
    db::Transaction t(db);
    for (int id : comissoes) {
        // No value comes back when the commission is already linked or doesn't exist; the COALESCE
        // keeps a free commission with a null status from being mistaken for that case.
        const QVariant status = db.scalar(
            s("SELECT COALESCE(Status, 0) FROM Rirod_ContaPR WHERE Cpr_ident = :c AND COALESCE(Origem_cpr, 0) = 0"), {{s("c"), id}});
        if (!status.isValid() || status.isNull()) continue; // linked meanwhile
        const int novo = StatusComissaoVinculada(receber.status, status.toInt());
        // The free-commission condition is repeated here because another user may link it between
        // the read and this write. Then no row changes, and the commission gets neither an audit
        // row nor a place in the count. The history fragment takes its text from the
        // linhaHistorico binding.
        const int n = db.exec(s("UPDATE Rirod_ContaPR SET Origem_cpr = :r, Status = :st, ") + acrescentaHistoricoSql() +
                                  s(" WHERE Cpr_ident = :c AND COALESCE(Origem_cpr, 0) = 0"),
                              {{s("r"), receber.id}, {s("st"), novo}, {s("linhaHistorico"), linha}, {s("c"), id}});
        if (n == 0) continue;
        core::GravaSegNaConexao(db, usuario, s("TVinculoCOM"), s("Inserir"), QString::number(receber.id),
                                QString::number(id), QString());
        ++vinculadas;
    }
    t.commit();
    return vinculadas;
}

// Works from the rows as listed: the commission's id selects the account to update, and the
// receivable's id for the audit comes from the row, since the update itself clears Origem_cpr.
void RemoveVinculos(db::Database& db, const QList<LinhaVinculo>& vinculos, const QString& usuario,
                    const QDateTime& momento)
{
    const QString linha = LinhaVinculoComissao(false, usuario, momento);
    db::Transaction t(db);
    for (const LinhaVinculo& v : vinculos) {
        db.exec(s("UPDATE Rirod_ContaPR SET Origem_cpr = NULL, ") + acrescentaHistoricoSql() + s(" WHERE Cpr_ident = :c"),
                {{s("linhaHistorico"), linha}, {s("c"), v.comissao}});
        core::GravaSegNaConexao(db, usuario, s("TVinculoCOM"), s("Excluir"), QString::number(v.receber),
                                QString::number(v.comissao), QString());
    }
    t.commit();
}

} // namespace lavrix::payables
