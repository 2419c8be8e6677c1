/*
 * Builds and runs the queries of the consolidated cash flow. A read picks a row source under the
 * alias BX (payments) or CPR (records), puts the conditions of condicoesConsol on that alias, then
 * turns the assembled MontagemSql into text and bound values through condicao(). The stored rows
 * and the apportioned shares answer to the same column names, so one select list serves both.
 * Sums, single-row reads and detail lists share these builders, which keeps their filters in step.
 * Nothing is kept between calls.
 */
#include "finance_reports/data/dadosfluxoconsol.h"

#include "finance_reports/data/dadosfluxo.h"
#include "finance_reports/data/fontesrateio.h"
#include "finance_reports/data/montagemsql.h"
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "platform/db/query.h"

namespace lavrix::finance_reports {

using db::SqlCondition;

namespace {

QString colunaBaixaConsol(DataBaixaConsol d)
{
    switch (d) {
    case DataBaixaConsol::Competencia: return QStringLiteral("BX.Dt_Compet");
    case DataBaixaConsol::Baixa: return QStringLiteral("BX.Dt_baixa");
    case DataBaixaConsol::Conciliacao: return QStringLiteral("BX.DT_Concil");
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler that
    // checks enum switches can report a new mode that lacks a column.
    return {};
}

QString colunaCprConsol(DataCprConsol d)
{
    // Any value other than Programacao reads Dt_aceite, so a new mode needs its own branch here.
    return d == DataCprConsol::Programacao ? QStringLiteral("CPR.Dt_Progr") : QStringLiteral("CPR.Dt_aceite");
}

// The payments as "BX": the stored rows, or one row per apportioned share
// (its Valor, Centro and, under UsaRateioUCusteio, its launch type and unit).
MontagemSql fonteBaixasConsol(const FiltroFluxoConsol& f)
{
    MontagemSql m;
    // The fragment starts with a space and its own FROM, so callers append it straight after their
    // select list.
    if (!f.rateio) return m << QStringLiteral(" FROM Rirod_ContPrBx BX");
    // The derived table must list the columns that the reads and conditions below name on BX; a
    // column added to a read has to be added here too. With a payment of 100 shared 60 and 40, two
    // rows carry the same B_Ident with Valor 60 and 40, so a sum still gives 100. The join is an
    // inner one: a payment for which the share source has no row drops out.
    m << QStringLiteral(" FROM (SELECT O.B_Ident, O.Tipodoc, O.Numdoc, O.Cliente, O.Tipo, O.TipodocOr, O.NumDocOr, "
                        "RT.TipoLan AS Tipolan, RT.Valor AS Valor, RT.Centro AS Centro, O.Dt_baixa, O.Dt_Compet, O.DT_Concil, "
                        "O.Portador, O.Obs, O.NumNf, RT.Unidade AS Unidade, O.Ident_Cpr, O.moeda, O.dataCambioBX, "
                        "O.valorCambioBX FROM Rirod_ContPrBx O JOIN (")
      << fonteRateio(OrigemRateioFin::Baixas, f.usaRateioUCusteio) << QStringLiteral(") RT ON RT.B_Ident = O.B_Ident) BX");
    return m;
}

MontagemSql fonteCprConsol(const FiltroFluxoConsol& f)
{
    MontagemSql m;
    if (!f.rateio) return m << QStringLiteral(" FROM Rirod_ContaPR CPR");
    // Valor_pg comes from the share as well as Valor. A share of 60 with 10 paid is then open by
    // 50; taking the paid amount from O would subtract the whole record's payment once per share.
    m << QStringLiteral(" FROM (SELECT O.Cpr_ident, O.Tipodoc, O.Numdoc, O.Cliente, O.Tipo, O.TipodocOr, O.NumDocOr, "
                        "RT.TipoLan AS Tipolan, RT.Valor AS Valor, RT.Valor_pg AS Valor_pg, RT.Centro AS Centro, O.Dt_aceite, O.Dt_Progr, "
                        "O.Dt_Vencim, O.Status, O.Portador, O.Obs, O.NumNf, RT.Unidade AS Unidade, O.Moeda "
                        "FROM Rirod_ContaPR O JOIN (")
      << fonteRateio(OrigemRateioFin::Registros, f.usaRateioUCusteio) << QStringLiteral(") RT ON RT.Cpr_ident = O.Cpr_ident) CPR");
    return m;
}

// The launch type's Ativo and Custo, when the filter asks for them.
SqlCondition condicaoTipoLanConsol(const FiltroFluxoConsol& f, const QString& colunaTipoLan)
{
    QList<SqlCondition> l;
    // A null Ativo counts as active: it passes the test for 1 and fails the test for 0.
    if (f.ativo != AtivoConsol::Ignorar)
        l << SqlCondition(QStringLiteral("COALESCE(TL.Ativo, 1) = ?"), {f.ativo == AtivoConsol::Ativo ? 1 : 0});
    // Custo has no default, so a launch type with a null Custo matches neither "F" nor "V".
    if (f.custo != TipoCustoConsol::Todos)
        l << SqlCondition(QStringLiteral("TL.Custo = ?"), {f.custo == TipoCustoConsol::Fixo ? QStringLiteral("F") : QStringLiteral("V")});
    // With neither filter set no EXISTS is built, so a row whose code has no entry in
    // Rirod_Tipolan is not lost to it.
    if (l.isEmpty()) return {};
    // EXISTS instead of a join keeps one row per payment or record even if a code matched twice,
    // which would otherwise inflate the sums. The text and the values come from the same list, so
    // the placeholders and their values stay in the same order.
    return SqlCondition(QStringLiteral("EXISTS (SELECT 1 FROM Rirod_Tipolan TL WHERE TL.Codigo = ") + colunaTipoLan + QStringLiteral(" AND ") +
                            SqlCondition::allOf(l).positionalSql() + QLatin1Char(')'),
                        SqlCondition::allOf(l).values());
}

// Steps 3 and 4 on the alias's own columns: the period on the mode's date,
// the sector prefix, the unit (prefix or none), the account and the client,
// the side, not "TRANSF", Ativo and Custo, and the user's blocked types.
SqlCondition condicoesConsol(const FiltroFluxoConsol& f, const QString& alias, const QString& colunaData)
{
    // Qualifies a column with the alias: c("Tipo") on BX gives "BX.Tipo".
    const auto c = [&alias](const char* n) { return alias + QLatin1Char('.') + QString::fromLatin1(n); };
    QList<SqlCondition> l;
    // The upper bound is the start of the day after fim and is excluded. For 1 to 31 January the
    // range ends before 1 February 00:00, so a row stamped 31 January 18:30 still counts.
    l << SqlCondition::halfOpen(colunaData, f.inicio.startOfDay(), f.fim.addDays(1).startOfDay());
    l << SqlCondition::in(c("Tipo"), {QStringLiteral("P"), QStringLiteral("R")});
    // A blank filter adds no condition. The sector matches by prefix, while account and client
    // below must be equal. Under apportionment Centro is the share's, so a payment can count for
    // just the part that falls in the sector.
    if (!f.setor.trimmed().isEmpty()) l << SqlCondition::startsWith(c("Centro"), f.setor.trimmed());
    l << condicaoUnidadeFluxo(c("Unidade"), f.unidade.trimmed());
    if (!f.banco.trimmed().isEmpty()) l << SqlCondition::equals(c("Portador"), f.banco.trimmed());
    if (!f.clifor.trimmed().isEmpty()) l << SqlCondition::equals(c("Cliente"), f.clifor.trimmed());
    l << condicaoTransferencia(c("Tipolan")).negated();
    l << condicaoTipoLanConsol(f, c("Tipolan"));
    // The blocked types depend on the user, so the same filter can give different totals for
    // different users.
    l << condicaoBloqueioTipoLan(c("Tipolan"), f.usuario);
    return SqlCondition::allOf(l);
}

std::vector<SomaTipoLanConsol> leSomas(db::Database& db, const MontagemSql& m)
{
    // The query must return Tipolan, Tipo and Soma. The prefix given to text() and params() has to
    // be the same, as it ties the placeholder names to their values.
    const SqlCondition c = m.condicao();
    db::Query q = db.select(c.text(QStringLiteral("fc")), c.params(QStringLiteral("fc")));
    std::vector<SomaTipoLanConsol> r;
    while (q.next()) r.push_back({q.text(QStringLiteral("Tipolan")), q.text(QStringLiteral("Tipo")), q.money(QStringLiteral("Soma"))});
    return r;
}

} // namespace

// The client's or else the supplier's corporate name, the sector's and the
// unit's descriptions.
QString ColunasNomesDetalheConsol(const QString& alias)
{
    // Starts with a comma because it follows a select list. The names come from scalar subqueries,
    // so a missing client, sector or unit gives a null name and does not remove the row, and LIMIT
    // 1 keeps a repeated code from failing or multiplying rows. The CASE sorts TipoCF "F" and "A"
    // last, so where a code exists both as client and as supplier the client's name is taken.
    return QStringLiteral(", (SELECT CF.Razao FROM Rirod_CliFor CF WHERE CF.Codigo = %1.Cliente ORDER BY "
                          "CASE WHEN CF.TipoCF IN ('F', 'A') THEN 1 ELSE 0 END LIMIT 1) AS CliFor, "
                          "(SELECT ST.Descricao FROM Rirod_Setor ST WHERE ST.Codigo = %1.Centro LIMIT 1) AS lk_centro, "
                          "(SELECT UN.Descricao FROM Rirod_Unidade UN WHERE UN.Codigo = %1.Unidade LIMIT 1) AS lk_unidade")
        .arg(alias);
}

// Reads by column name what both detail queries have in common, so they must supply these names;
// the record query aliases Dt_Vencim as Dt_Baixa for this. Fields that belong to one query are
// left at their defaults for the caller to fill.
DetalheConsol LeLinhaDetalheConsol(const db::Query& q)
{
    DetalheConsol d;
    // A reference into d, so the assignments below fill the row that is returned.
    BaixaDetalheFluxo& b = d.linha;
    b.Tipodoc = q.text(QStringLiteral("Tipodoc"));
    b.Numdoc = q.text(QStringLiteral("Numdoc"));
    b.Dt_baixa = q.date(QStringLiteral("Dt_Baixa"));
    b.CliFor = q.text(QStringLiteral("CliFor"));
    b.Valor = q.money(QStringLiteral("Valor"));
    b.TipodocOr = q.text(QStringLiteral("TipodocOr"));
    b.NumDocOr = q.text(QStringLiteral("NumDocOr"));
    b.Portador = q.text(QStringLiteral("Portador"));
    b.Obs = q.text(QStringLiteral("Obs")).left(900);
    b.lk_centro = q.text(QStringLiteral("lk_centro"));
    b.lk_unidade = q.text(QStringLiteral("lk_unidade"));
    b.Tipolan = q.text(QStringLiteral("Tipolan"));
    d.moeda = q.text(QStringLiteral("moeda"));
    return d;
}

std::vector<std::pair<QString, QString>> LeTiposLanConsol(db::Database& db, AtivoConsol ativo)
{
    MontagemSql m;
    m << QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Tipolan T WHERE ") << condicaoTransferencia(QStringLiteral("T.Codigo")).negated();
    // Null counts as active here too, so the seeded launch types agree with the filter that
    // condicaoTipoLanConsol puts on the rows.
    if (ativo != AtivoConsol::Ignorar)
        m << QStringLiteral(" AND ") << SqlCondition(QStringLiteral("COALESCE(T.Ativo, 1) = ?"), {ativo == AtivoConsol::Ativo ? 1 : 0});
    m << QStringLiteral(" ORDER BY Codigo");
    const SqlCondition c = m.condicao();
    db::Query q = db.select(c.text(QStringLiteral("tl")), c.params(QStringLiteral("tl")));
    std::vector<std::pair<QString, QString>> r;
    while (q.next()) r.emplace_back(q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Descricao")).left(50));
    return r;
}

std::vector<SomaTipoLanConsol> LeRealizadosConsol(db::Database& db, const FiltroFluxoConsol& f, DataBaixaConsol data)
{
    MontagemSql m;
    // Null and empty launch types fall into one group, and GROUP BY repeats the same expression to
    // keep it so. A null Valor adds 0.
    m << QStringLiteral("SELECT COALESCE(BX.Tipolan, '') AS Tipolan, BX.Tipo AS Tipo, SUM(COALESCE(BX.Valor, 0)) AS Soma")
      << fonteBaixasConsol(f).condicao() << QStringLiteral(" WHERE ") << condicoesConsol(f, QStringLiteral("BX"), colunaBaixaConsol(data))
      << QStringLiteral(" GROUP BY COALESCE(BX.Tipolan, ''), BX.Tipo");
    return leSomas(db, m);
}

std::vector<SomaTipoLanConsol> LeAbertosConsol(db::Database& db, const FiltroFluxoConsol& f, DataCprConsol data,
                                               int statusMaximo)
{
    MontagemSql m;
    // Nulls count as 0 on both sides of the subtraction: a record of 100 with a null Valor_pg is
    // open by 100. The status range includes statusMaximo, and a null Status fails it.
    m << QStringLiteral("SELECT COALESCE(CPR.Tipolan, '') AS Tipolan, CPR.Tipo AS Tipo, "
                        "SUM(COALESCE(CPR.Valor, 0) - COALESCE(CPR.Valor_pg, 0)) AS Soma")
      << fonteCprConsol(f).condicao() << QStringLiteral(" WHERE ") << condicoesConsol(f, QStringLiteral("CPR"), colunaCprConsol(data))
      << QStringLiteral(" AND ") << SqlCondition(QStringLiteral("CPR.Status BETWEEN 0 AND ?"), {statusMaximo})
      << QStringLiteral(" GROUP BY COALESCE(CPR.Tipolan, ''), CPR.Tipo");
    return leSomas(db, m);
}

std::vector<BaixaConsol> LeBaixasConsol(db::Database& db, const FiltroFluxoConsol& f, DataBaixaConsol data)
{
    MontagemSql m;
    // Rows are left unsummed because currency and exchange data can differ from payment to
    // payment. Dt_baixa is returned whatever date column the mode filters on.
    m << QStringLiteral("SELECT COALESCE(BX.Tipolan, '') AS Tipolan, BX.Tipo, BX.moeda, BX.Valor, BX.dataCambioBX, "
                        "BX.valorCambioBX, BX.Dt_baixa")
      << fonteBaixasConsol(f).condicao() << QStringLiteral(" WHERE ") << condicoesConsol(f, QStringLiteral("BX"), colunaBaixaConsol(data));
    const SqlCondition c = m.condicao();
    db::Query q = db.select(c.text(QStringLiteral("bc")), c.params(QStringLiteral("bc")));
    std::vector<BaixaConsol> r;
    // The braces fill BaixaConsol by position. Swapping the two dates or the two amounts would
    // still compile, so keep this order equal to the struct's.
    while (q.next())
        r.push_back({q.text(QStringLiteral("Tipolan")), q.text(QStringLiteral("Tipo")), q.text(QStringLiteral("moeda")),
                     q.money(QStringLiteral("Valor")), q.date(QStringLiteral("dataCambioBX")), q.money(QStringLiteral("valorCambioBX")),
                     q.date(QStringLiteral("Dt_baixa"))});
    return r;
}

std::vector<RegistroConsol> LeRegistrosConsol(db::Database& db, const FiltroFluxoConsol& f, DataCprConsol data,
                                              int statusMaximo)
{
    MontagemSql m;
    // Under apportionment a Cpr_ident can come back several times, with Valor and Valor_pg of one
    // share in each row.
    m << QStringLiteral("SELECT CPR.Cpr_ident, COALESCE(CPR.Tipolan, '') AS Tipolan, CPR.Tipo, CPR.Moeda, CPR.Status, CPR.Valor, "
                        "CPR.Valor_pg")
      << fonteCprConsol(f).condicao() << QStringLiteral(" WHERE ") << condicoesConsol(f, QStringLiteral("CPR"), colunaCprConsol(data))
      << QStringLiteral(" AND ") << SqlCondition(QStringLiteral("CPR.Status BETWEEN 0 AND ?"), {statusMaximo});
    const SqlCondition c = m.condicao();
    db::Query q = db.select(c.text(QStringLiteral("rc")), c.params(QStringLiteral("rc")));
    std::vector<RegistroConsol> r;
    while (q.next())
        r.push_back({q.toInt(QStringLiteral("Cpr_ident")), q.text(QStringLiteral("Tipolan")), q.text(QStringLiteral("Tipo")),
                     q.text(QStringLiteral("Moeda")), q.toInt(QStringLiteral("Status")), q.money(QStringLiteral("Valor")),
                     q.money(QStringLiteral("Valor_pg"))});
    return r;
}

std::vector<DetalheConsol> LeBaixasDetalheConsol(db::Database& db, const FiltroFluxoConsol& f, DataBaixaConsol data,
                                                 const QString& codigo, const QString& tipo)
{
    MontagemSql m;
    // The mode's column is returned as Dt_Baixa, so under Competencia the detail's date is
    // Dt_Compet. The launch type matches by prefix, which lets a parent code list the payments of
    // the codes below it; the side must be equal. B_Ident settles the order of equal amounts.
    m << QStringLiteral("SELECT BX.Ident_Cpr, BX.Tipodoc, BX.Numdoc, BX.Cliente, BX.TipodocOr, BX.NumDocOr, BX.Tipolan, "
                        "BX.Valor, BX.Centro, ") +
             colunaBaixaConsol(data) +
             QStringLiteral(" AS Dt_Baixa, BX.Portador, BX.Obs, BX.NumNf, BX.Unidade, BX.moeda, BX.dataCambioBX, BX.valorCambioBX") +
             ColunasNomesDetalheConsol(QStringLiteral("BX"))
      << fonteBaixasConsol(f).condicao() << QStringLiteral(" WHERE ") << condicoesConsol(f, QStringLiteral("BX"), colunaBaixaConsol(data))
      << QStringLiteral(" AND ") << (SqlCondition::startsWith(QStringLiteral("BX.Tipolan"), codigo) && SqlCondition::equals(QStringLiteral("BX.Tipo"), tipo))
      << QStringLiteral(" ORDER BY BX.Valor DESC, BX.B_Ident");
    const SqlCondition c = m.condicao();
    db::Query q = db.select(c.text(QStringLiteral("bd")), c.params(QStringLiteral("bd")));
    std::vector<DetalheConsol> r;
    while (q.next()) {
        // The shared fields come first; the record's key and the exchange data exist under these
        // names only in the payment query.
        DetalheConsol d = LeLinhaDetalheConsol(q);
        d.cprIdent = q.toInt(QStringLiteral("Ident_Cpr"));
        d.dataCambio = q.date(QStringLiteral("dataCambioBX"));
        d.valorCambio = q.money(QStringLiteral("valorCambioBX"));
        r.push_back(std::move(d));
    }
    return r;
}

std::vector<DetalheConsol> LeContasAbertasDetalheConsol(db::Database& db, const FiltroFluxoConsol& f, DataCprConsol data,
                                                        const QString& codigo, const QString& tipo)
{
    MontagemSql m;
    // Valor is the open amount here, and the stored one is returned as ValorBruto: a record of 100
    // with 30 paid gives 70, 100 and 30. ORDER BY 8 points at that open amount by its position, so
    // a column inserted before it would change the sort. The period tests the mode's column while
    // the date shown is Dt_Vencim, so a listed date may lie outside the period. The status limit
    // is fixed and does not come from the caller.
    m << QStringLiteral("SELECT CPR.Cpr_ident, CPR.Tipodoc, CPR.Numdoc, CPR.Cliente, CPR.TipodocOr, CPR.NumDocOr, CPR.Tipolan, "
                        "COALESCE(CPR.Valor, 0) - COALESCE(CPR.Valor_pg, 0) AS Valor, CPR.Valor AS ValorBruto, CPR.Valor_pg, "
                        "CPR.Status, CPR.Centro, CPR.Dt_Vencim AS Dt_Baixa, CPR.Portador, CPR.Obs, CPR.NumNf, CPR.Moeda AS moeda, "
                        "CPR.Unidade") +
             ColunasNomesDetalheConsol(QStringLiteral("CPR"))
      << fonteCprConsol(f).condicao() << QStringLiteral(" WHERE ") << condicoesConsol(f, QStringLiteral("CPR"), colunaCprConsol(data))
      << QStringLiteral(" AND CPR.Status < 4 AND ")
      << (SqlCondition::startsWith(QStringLiteral("CPR.Tipolan"), codigo) && SqlCondition::equals(QStringLiteral("CPR.Tipo"), tipo))
      << QStringLiteral(" ORDER BY 8 DESC, CPR.Cpr_ident");
    const SqlCondition c = m.condicao();
    db::Query q = db.select(c.text(QStringLiteral("cd")), c.params(QStringLiteral("cd")));
    std::vector<DetalheConsol> r;
    while (q.next()) {
        DetalheConsol d = LeLinhaDetalheConsol(q);
        d.cprIdent = q.toInt(QStringLiteral("Cpr_ident"));
        d.status = q.toInt(QStringLiteral("Status"));
        d.valorPg = q.money(QStringLiteral("Valor_pg"));
        d.valorBruto = q.money(QStringLiteral("ValorBruto"));
        r.push_back(std::move(d));
    }
    return r;
}

std::vector<std::pair<QString, QString>> LeUnidadesConsol(db::Database& db, bool todas)
{
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
    std::vector<std::pair<QString, QString>> r;
    while (q.next()) {
        // Trimmed before the test below, since trailing blanks would hide the final dot. Without
        // todas, "01." is skipped and "01.02" stays.
        const QString codigo = q.text(QStringLiteral("Codigo")).trimmed();
        if (!todas && codigo.endsWith(QLatin1Char('.'))) continue;
        r.emplace_back(codigo, q.text(QStringLiteral("Descricao")));
    }
    return r;
}

std::pair<QString, QString> LeSetorConsol(db::Database& db, const QString& codigo)
{
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Setor WHERE Codigo = :c"), {{"c", codigo.trimmed()}});
    // An unknown code gives a pair of empty strings, not an error.
    if (!q.next()) return {};
    return {q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Descricao"))};
}

} // namespace lavrix::finance_reports
