/*
 * Reads the advanced consolidated flow, which breaks amounts down by launch type, side, unit and,
 * on request, sector. The filter's mode picks one date column for payments and one for records,
 * and under apportionment that column also bounds the rows from which the shares are built.
 * Grouped sums, single items for currency conversion and the details behind a line go through the
 * same sources and conditions. Detail rows reuse the name columns and the row reader of the plain
 * consolidated flow. Further reads supply launch types, descriptions, history dates and the
 * budget.
 */
#include "finance_reports/data/dadosfluxoconsolav.h"

#include "finance_reports/data/dadosfluxo.h"
#include "finance_reports/data/fontesrateio.h"
#include "finance_reports/data/montagemsql.h"
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "platform/db/query.h"

namespace lavrix::finance_reports {

using db::SqlCondition;

namespace {

QString colunaBaixaConsolAv(ModoDataConsolAv m)
{
    // Two modes go by the payment date; any other falls to Dt_Compet.
    return m == ModoDataConsolAv::Pagamento || m == ModoDataConsolAv::PagamVencimCpr ? QStringLiteral("BX.Dt_baixa")
                                                                                       : QStringLiteral("BX.Dt_Compet");
}

QString colunaCprConsolAv(ModoDataConsolAv m)
{
    // Only PagamVencimCpr reads records by due date. Under Pagamento, payments go by Dt_baixa but
    // records still go by Dt_aceite.
    return m == ModoDataConsolAv::PagamVencimCpr ? QStringLiteral("CPR.Dt_Vencim") : QStringLiteral("CPR.Dt_aceite");
}

// The period on the base rows of the share source (the column's own name
// under the source's alias O), so the shares are built for the period only.
SqlCondition periodoBaseConsolAv(const FiltroFluxoConsolAv& f, const QString& coluna)
{
    // The aliases BX and CPR do not exist inside the share source, so the text after the dot is
    // put under O: "CPR.Dt_Vencim" becomes "O.Dt_Vencim". The bounds equal those of
    // condicoesConsolAv, so this cut drops no row that the outer conditions would keep; change
    // both together.
    return SqlCondition::halfOpen(QStringLiteral("O.") + coluna.section(QLatin1Char('.'), 1), f.inicio.startOfDay(),
                                  f.fim.addDays(1).startOfDay());
}

// The history date goes into the share source and, for the stored row it
// joins, into the row's own DataHist.
MontagemSql doHistorico(const QString& base, const FiltroFluxoConsolAv& f)
{
    MontagemSql m;
    // Picks just the table: "Rirod_ContaPR" becomes "Rirod_ContaPR_Hist O" when a history date is
    // set. The condition on DataHist is left to the caller.
    m << (f.dataHist ? base + QStringLiteral("_Hist O") : base + QStringLiteral(" O"));
    return m;
}

// The payments as "BX": the stored rows, or one row per apportioned share
// (its Valor, Centro, launch type and unit), current or of the history date.
MontagemSql fonteBaixasConsolAv(const FiltroFluxoConsolAv& f)
{
    MontagemSql m;
    // The history date has an effect only with apportionment; without it the current table is
    // read.
    if (!f.rateio) return m << QStringLiteral(" FROM Rirod_ContPrBx BX");
    // Amount, sector, launch type and unit come from the share and the rest from the stored
    // payment. A column that a read names on BX must be listed here. The inner join leaves out
    // payments without a share.
    m << QStringLiteral(" FROM (SELECT O.B_Ident, O.Tipodoc, O.Numdoc, O.Cliente, O.Tipo, O.TipodocOr, O.NumDocOr, "
                        "RT.TipoLan AS Tipolan, RT.Valor AS Valor, RT.Centro AS Centro, O.Dt_baixa, O.Dt_Compet, "
                        "O.Portador, O.Obs, O.NumNf, RT.Unidade AS Unidade, O.Ident_Cpr, O.moeda, O.dataCambioBX, "
                        "O.valorCambioBX FROM ")
      << doHistorico(QStringLiteral("Rirod_ContPrBx"), f).condicao() << QStringLiteral(" JOIN (")
      << fonteRateio(OrigemRateioFin::Baixas, f.usaRateioUCusteio, f.dataHist, periodoBaseConsolAv(f, colunaBaixaConsolAv(f.modo)))
      << QStringLiteral(") RT ON RT.B_Ident = O.B_Ident");
    // The history table can hold the same B_Ident under several dates. Without this condition a
    // share would join the row of each of those dates and its amount would be counted repeatedly.
    if (f.dataHist) m << QStringLiteral(" WHERE ") << SqlCondition::equals(QStringLiteral("O.DataHist"), *f.dataHist);
    return m << QStringLiteral(") BX");
}

MontagemSql fonteCprConsolAv(const FiltroFluxoConsolAv& f)
{
    MontagemSql m;
    // ValorInteiro is added here too, equal to Valor, so the reads can name it with or without
    // apportionment.
    if (!f.rateio) return m << QStringLiteral(" FROM (SELECT C.*, C.Valor AS ValorInteiro FROM Rirod_ContaPR C) CPR");
    // Valor is the share's and ValorInteiro the whole record's: a record of 100 with a share of 25
    // gives 25 and 100. The whole amount is looked up in the current table even under a history
    // date, and is null if the record is no longer there.
    m << QStringLiteral(" FROM (SELECT O.Cpr_ident, O.Tipodoc, O.Numdoc, O.Cliente, O.Tipo, O.TipodocOr, O.NumDocOr, "
                        "RT.TipoLan AS Tipolan, RT.Valor AS Valor, RT.Valor_pg AS Valor_pg, RT.Centro AS Centro, O.Dt_aceite, "
                        "O.Dt_Vencim, O.Status, O.Portador, O.Obs, O.NumNf, RT.Unidade AS Unidade, O.Moeda, "
                        "(SELECT W.Valor FROM Rirod_ContaPR W WHERE W.Cpr_ident = O.Cpr_ident) AS ValorInteiro FROM ")
      << doHistorico(QStringLiteral("Rirod_ContaPR"), f).condicao() << QStringLiteral(" JOIN (")
      << fonteRateio(OrigemRateioFin::Registros, f.usaRateioUCusteio, f.dataHist, periodoBaseConsolAv(f, colunaCprConsolAv(f.modo)))
      << QStringLiteral(") RT ON RT.Cpr_ident = O.Cpr_ident");
    // Holds the joined row to the chosen date, for the same reason as in the payments' source.
    if (f.dataHist) m << QStringLiteral(" WHERE ") << SqlCondition::equals(QStringLiteral("O.DataHist"), *f.dataHist);
    return m << QStringLiteral(") CPR");
}

// The conditions of both reads on the alias's columns: the period on the
// mode's column, both sides, not "TRANSF", the unit (prefix or none), the
// user's blocked types; on payments of the standard screen also the launch
// type's activity.
SqlCondition condicoesConsolAv(const FiltroFluxoConsolAv& f, const QString& alias, const QString& colunaData, bool baixas)
{
    const auto c = [&alias](const char* n) { return alias + QLatin1Char('.') + QString::fromLatin1(n); };
    QList<SqlCondition> l;
    // The last day counts in full, because the excluded upper bound is the start of the following
    // day.
    l << SqlCondition::halfOpen(colunaData, f.inicio.startOfDay(), f.fim.addDays(1).startOfDay());
    l << SqlCondition::in(c("Tipo"), {QStringLiteral("P"), QStringLiteral("R")});
    l << condicaoTransferencia(c("Tipolan")).negated();
    l << condicaoUnidadeFluxo(c("Unidade"), f.unidade.trimmed());
    // The activity filter needs all three: payments, the standard screen and a choice other than
    // Ignorar. A null Ativo counts as active, and a payment whose code is not in Rirod_Tipolan
    // fails the EXISTS.
    if (baixas && f.gemeo == GemeoConsolAv::Padrao && f.ativo != AtivoConsol::Ignorar)
        l << SqlCondition(QStringLiteral("EXISTS (SELECT 1 FROM Rirod_Tipolan TL WHERE TL.Codigo = ") + c("Tipolan") +
                              QStringLiteral(" AND COALESCE(TL.Ativo, 1) = ?)"),
                          {f.ativo == AtivoConsol::Ativo ? 1 : 0});
    l << condicaoBloqueioTipoLan(c("Tipolan"), f.usuario);
    // Applies to records alone, as BX has no Status column. A null Status fails the comparison.
    if (!baixas) l << SqlCondition(c("Status") + QStringLiteral(" < 4"));
    return SqlCondition::allOf(l);
}

// Must stay in step with colunasChaveConsolAv: a column selected there without being grouped here
// would make the grouped query invalid. With the sector on BX the keys are COALESCE(BX.Tipolan,
// ''), BX.Tipo, COALESCE(BX.Centro, '') and COALESCE(BX.Unidade, '').
QString chavesConsolAv(const FiltroFluxoConsolAv& f, const QString& alias)
{
    // Without the sector breakdown its column is a constant, not a key.
    return QStringLiteral("COALESCE(%1.Tipolan, ''), %1.Tipo, %2COALESCE(%1.Unidade, '')")
        .arg(alias, f.usaSetor ? QStringLiteral("COALESCE(%1.Centro, ''), ").arg(alias) : QString());
}

std::vector<SomaConsolAv> leSomasConsolAv(db::Database& db, const MontagemSql& m)
{
    // Expects the four key columns of colunasChaveConsolAv plus Soma.
    const SqlCondition c = m.condicao();
    db::Query q = db.select(c.text(QStringLiteral("av")), c.params(QStringLiteral("av")));
    std::vector<SomaConsolAv> r;
    while (q.next())
        r.push_back({q.text(QStringLiteral("Tipolan")), q.text(QStringLiteral("Tipo")), q.text(QStringLiteral("T_Setor")),
                     q.text(QStringLiteral("T_Unidade")), q.money(QStringLiteral("Soma"))});
    return r;
}

QString colunasChaveConsolAv(const FiltroFluxoConsolAv& f, const QString& alias)
{
    // T_Setor is present in both cases, as an empty text without the sector breakdown, so the
    // readers need no branch. Null launch types, sectors and units become empty texts and so share
    // a group with the empty ones.
    return QStringLiteral("COALESCE(%1.Tipolan, '') AS Tipolan, %1.Tipo AS Tipo, %2 AS T_Setor, COALESCE(%1.Unidade, '') AS T_Unidade")
        .arg(alias, f.usaSetor ? QStringLiteral("COALESCE(%1.Centro, '')").arg(alias) : QStringLiteral("''"));
}

QHash<QString, QString> leDescricoesConsolAv(db::Database& db, const QString& sql)
{
    db::Query q = db.select(sql);
    // Keys are trimmed so that padded codes can be found. If two codes become equal by trimming,
    // the row read last replaces the earlier one.
    QHash<QString, QString> r;
    while (q.next()) r.insert(q.text(QStringLiteral("Codigo")).trimmed(), q.text(QStringLiteral("Descricao")).left(45));
    return r;
}

SqlCondition condicaoLinhaConsolAv(const QString& alias, const QString& codigo, const QString& tipo, const QString& setor,
                                   const QString& unidade)
{
    // Launch type, sector and unit match by prefix, so a line of a parent code also covers the
    // codes below it; the side must be equal.
    QList<SqlCondition> l{SqlCondition::startsWith(alias + QStringLiteral(".Tipolan"), codigo),
                          SqlCondition::equals(alias + QStringLiteral(".Tipo"), tipo)};
    // An empty sector or unit means no restriction, not rows without one.
    if (!setor.isEmpty()) l << SqlCondition::startsWith(alias + QStringLiteral(".Centro"), setor);
    if (!unidade.isEmpty()) l << SqlCondition::startsWith(alias + QStringLiteral(".Unidade"), unidade);
    return SqlCondition::allOf(l);
}

} // namespace

std::vector<TipoLanConsolAv> LeTiposLanConsolAv(db::Database& db)
{
    MontagemSql m;
    m << QStringLiteral("SELECT Codigo, Descricao, Ativo, Custo FROM Rirod_Tipolan T WHERE ")
      << condicaoTransferencia(QStringLiteral("T.Codigo")).negated() << QStringLiteral(" ORDER BY Codigo");
    const SqlCondition c = m.condicao();
    db::Query q = db.select(c.text(QStringLiteral("tl")), c.params(QStringLiteral("tl")));
    std::vector<TipoLanConsolAv> r;
    while (q.next()) {
        // Read as a QVariant because a null must be told from a stored 0: null becomes 1, active,
        // in line with the COALESCE of the filters.
        const QVariant ativo = q.value(QStringLiteral("Ativo"));
        // Inactive types are returned too, with their flag, so the choice is left to the caller.
        // Custo is normalised, so " f" arrives as "F".
        r.push_back({q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Descricao")).left(50),
                     ativo.isNull() ? 1 : ativo.toInt(), q.text(QStringLiteral("Custo")).trimmed().toUpper()});
    }
    return r;
}

std::vector<SomaConsolAv> LeBaixasSomadasConsolAv(db::Database& db, const FiltroFluxoConsolAv& f)
{
    MontagemSql m;
    // The plus signs bind tighter than the stream operator, so the text pieces are joined first
    // and then appended as one. The true argument marks payments, which brings in the activity
    // filter and leaves out the status test.
    m << QStringLiteral("SELECT ") + colunasChaveConsolAv(f, QStringLiteral("BX")) + QStringLiteral(", SUM(COALESCE(BX.Valor, 0)) AS Soma")
      << fonteBaixasConsolAv(f).condicao() << QStringLiteral(" WHERE ")
      << condicoesConsolAv(f, QStringLiteral("BX"), colunaBaixaConsolAv(f.modo), true)
      << QStringLiteral(" GROUP BY ") + chavesConsolAv(f, QStringLiteral("BX"));
    return leSomasConsolAv(db, m);
}

std::vector<SomaConsolAv> LeAbertasSomadasConsolAv(db::Database& db, const FiltroFluxoConsolAv& f)
{
    MontagemSql m;
    // Sums what is still open, with nulls as 0: shares of 60 with 10 paid and 40 with nothing paid
    // give 90.
    m << QStringLiteral("SELECT ") + colunasChaveConsolAv(f, QStringLiteral("CPR")) +
             QStringLiteral(", SUM(COALESCE(CPR.Valor, 0) - COALESCE(CPR.Valor_pg, 0)) AS Soma")
      << fonteCprConsolAv(f).condicao() << QStringLiteral(" WHERE ")
      << condicoesConsolAv(f, QStringLiteral("CPR"), colunaCprConsolAv(f.modo), false)
      << QStringLiteral(" GROUP BY ") + chavesConsolAv(f, QStringLiteral("CPR"));
    return leSomasConsolAv(db, m);
}

std::vector<ItemConsolAv> LeBaixasConsolAv(db::Database& db, const FiltroFluxoConsolAv& f)
{
    MontagemSql m;
    // Same source and conditions as LeBaixasSomadasConsolAv but ungrouped, so that each amount can
    // be converted by its own currency and exchange data.
    m << QStringLiteral("SELECT ") + colunasChaveConsolAv(f, QStringLiteral("BX")) +
             QStringLiteral(", BX.moeda, BX.Valor, BX.dataCambioBX, BX.valorCambioBX")
      << fonteBaixasConsolAv(f).condicao() << QStringLiteral(" WHERE ")
      << condicoesConsolAv(f, QStringLiteral("BX"), colunaBaixaConsolAv(f.modo), true);
    const SqlCondition c = m.condicao();
    db::Query q = db.select(c.text(QStringLiteral("ab")), c.params(QStringLiteral("ab")));
    std::vector<ItemConsolAv> r;
    while (q.next()) {
        // The braces set the first six members by position, in the struct's order; the others are
        // set by name below.
        ItemConsolAv i{q.text(QStringLiteral("Tipolan")), q.text(QStringLiteral("Tipo")), q.text(QStringLiteral("T_Setor")),
                       q.text(QStringLiteral("T_Unidade")), q.text(QStringLiteral("moeda")), q.money(QStringLiteral("Valor"))};
        i.dataCambio = q.date(QStringLiteral("dataCambioBX"));
        i.valorCambio = q.money(QStringLiteral("valorCambioBX"));
        r.push_back(std::move(i));
    }
    return r;
}

std::vector<ItemConsolAv> LeRegistrosConsolAv(db::Database& db, const FiltroFluxoConsolAv& f)
{
    MontagemSql m;
    // Valor is the share's full amount here, not its open part, and Valor_pg is not read.
    // ValorInteiro goes along so that the share can be set against the whole record.
    m << QStringLiteral("SELECT ") + colunasChaveConsolAv(f, QStringLiteral("CPR")) +
             QStringLiteral(", CPR.Moeda AS moeda, CPR.Valor, CPR.Cpr_ident, CPR.Status, CPR.ValorInteiro")
      << fonteCprConsolAv(f).condicao() << QStringLiteral(" WHERE ")
      << condicoesConsolAv(f, QStringLiteral("CPR"), colunaCprConsolAv(f.modo), false);
    const SqlCondition c = m.condicao();
    db::Query q = db.select(c.text(QStringLiteral("ar")), c.params(QStringLiteral("ar")));
    std::vector<ItemConsolAv> r;
    while (q.next()) {
        ItemConsolAv i{q.text(QStringLiteral("Tipolan")), q.text(QStringLiteral("Tipo")), q.text(QStringLiteral("T_Setor")),
                       q.text(QStringLiteral("T_Unidade")), q.text(QStringLiteral("moeda")), q.money(QStringLiteral("Valor"))};
        // Under apportionment several items can carry the same cprIdent, one for each share.
        i.cprIdent = q.toInt(QStringLiteral("Cpr_ident"));
        i.status = q.toInt(QStringLiteral("Status"));
        i.valorInteiro = q.money(QStringLiteral("ValorInteiro"));
        r.push_back(std::move(i));
    }
    return r;
}

std::vector<QDateTime> LeDatasHistRat(db::Database& db)
{
    // The dates come from the records' history table alone, newest first and without repeats.
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT DataHist FROM Rirod_ContaPR_Hist ORDER BY DataHist DESC"));
    std::vector<QDateTime> r;
    while (q.next()) r.push_back(q.dateTime(QStringLiteral("DataHist")));
    return r;
}

QHash<QString, QString> LeDescricoesSetores(db::Database& db)
{
    return leDescricoesConsolAv(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Setor"));
}

QHash<QString, QString> LeDescricoesUnidades(db::Database& db)
{
    return leDescricoesConsolAv(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade"));
}

std::vector<OrcamentoConsolAv> LeOrcamentoConsolAv(db::Database& db, const QDate& inicio, const QDate& fim,
                                                   const QString& unidade, const QString& setor)
{
    // Year and month form one number, so a range across the year's end compares correctly:
    // November 2023 to February 2024 is 202311 to 202402. Days are ignored: 15 March to 10 April
    // takes the whole budget of both months.
    QList<SqlCondition> l{SqlCondition(QStringLiteral("O.ano * 100 + O.mes BETWEEN ? AND ?"),
                                       {inicio.year() * 100 + inicio.month(), fim.year() * 100 + fim.month()})};
    // The unit must be equal here, unlike the prefix match of condicaoLinhaConsolAv, while the
    // sector is a prefix. A blank value adds no condition.
    if (!unidade.trimmed().isEmpty()) l << SqlCondition::equals(QStringLiteral("O.unidade"), unidade.trimmed());
    if (!setor.trimmed().isEmpty()) l << SqlCondition::startsWith(QStringLiteral("O.setor"), setor.trimmed());
    MontagemSql m;
    // A null tipo is grouped with the empty one, and a null valor adds 0. Numbers 1 and 2 in ORDER
    // BY are the launch type and the side.
    m << QStringLiteral("SELECT O.tipolan AS tipolan, COALESCE(O.tipo, '') AS tipo, SUM(COALESCE(O.valor, 0)) AS soma "
                        "FROM rirod_orcames O WHERE ")
      << SqlCondition::allOf(l) << QStringLiteral(" GROUP BY O.tipolan, COALESCE(O.tipo, '') ORDER BY 1, 2");
    const SqlCondition c = m.condicao();
    db::Query q = db.select(c.text(QStringLiteral("or")), c.params(QStringLiteral("or")));
    std::vector<OrcamentoConsolAv> r;
    while (q.next())
        r.push_back({q.text(QStringLiteral("tipolan")), q.text(QStringLiteral("tipo")).trimmed(), q.money(QStringLiteral("soma"))});
    return r;
}

std::vector<DetalheConsol> LeBaixasDetalheConsolAv(db::Database& db, const FiltroFluxoConsolAv& f, const QString& codigo,
                                                   const QString& tipo, const QString& setor, const QString& unidade)
{
    MontagemSql m;
    // The mode's date column is returned as Dt_Baixa, the name LeLinhaDetalheConsol reads.
    // Ordering by B_Ident puts the shares of one payment next to each other.
    m << QStringLiteral("SELECT BX.Ident_Cpr, BX.Tipodoc, BX.Numdoc, BX.Cliente, BX.TipodocOr, BX.NumDocOr, BX.Tipolan, BX.Valor, "
                        "BX.Centro, ") +
             colunaBaixaConsolAv(f.modo) +
             QStringLiteral(" AS Dt_Baixa, BX.Portador, BX.Obs, BX.NumNf, BX.Unidade, BX.moeda, BX.dataCambioBX, BX.valorCambioBX") +
             ColunasNomesDetalheConsol(QStringLiteral("BX"))
      << fonteBaixasConsolAv(f).condicao() << QStringLiteral(" WHERE ")
      << condicoesConsolAv(f, QStringLiteral("BX"), colunaBaixaConsolAv(f.modo), true) << QStringLiteral(" AND ")
      << condicaoLinhaConsolAv(QStringLiteral("BX"), codigo, tipo, setor, unidade) << QStringLiteral(" ORDER BY BX.B_Ident");
    const SqlCondition c = m.condicao();
    db::Query q = db.select(c.text(QStringLiteral("db")), c.params(QStringLiteral("db")));
    std::vector<DetalheConsol> r;
    while (q.next()) {
        // Fills the common fields; the record's key and the exchange data are added from columns
        // only this query has.
        DetalheConsol d = LeLinhaDetalheConsol(q);
        d.cprIdent = q.toInt(QStringLiteral("Ident_Cpr"));
        d.dataCambio = q.date(QStringLiteral("dataCambioBX"));
        d.valorCambio = q.money(QStringLiteral("valorCambioBX"));
        r.push_back(std::move(d));
    }
    return r;
}

std::vector<DetalheConsol> LeContasAbertasDetalheConsolAv(db::Database& db, const FiltroFluxoConsolAv& f,
                                                          const QString& codigo, const QString& tipo,
                                                          const QString& setor, const QString& unidade)
{
    MontagemSql m;
    // Valor is the open amount, ValorBruto the row's own full amount and ValorInteiro the whole
    // record's. For a record of 100 with a share of 25, of which 5 is paid, they are 20, 25 and
    // 100.
    m << QStringLiteral("SELECT CPR.Cpr_ident, CPR.Tipodoc, CPR.Numdoc, CPR.Cliente, CPR.TipodocOr, CPR.NumDocOr, CPR.Tipolan, "
                        "COALESCE(CPR.Valor, 0) - COALESCE(CPR.Valor_pg, 0) AS Valor, CPR.Valor AS ValorBruto, CPR.Valor_pg, "
                        "CPR.ValorInteiro, CPR.Status, CPR.Centro, CPR.Dt_Vencim AS Dt_Baixa, CPR.Portador, CPR.Obs, CPR.NumNf, "
                        "CPR.Moeda AS moeda, CPR.Unidade") +
             ColunasNomesDetalheConsol(QStringLiteral("CPR"))
      << fonteCprConsolAv(f).condicao() << QStringLiteral(" WHERE ")
      << condicoesConsolAv(f, QStringLiteral("CPR"), colunaCprConsolAv(f.modo), false) << QStringLiteral(" AND ")
      << condicaoLinhaConsolAv(QStringLiteral("CPR"), codigo, tipo, setor, unidade) << QStringLiteral(" ORDER BY CPR.Cpr_ident");
    const SqlCondition c = m.condicao();
    db::Query q = db.select(c.text(QStringLiteral("dc")), c.params(QStringLiteral("dc")));
    std::vector<DetalheConsol> r;
    while (q.next()) {
        DetalheConsol d = LeLinhaDetalheConsol(q);
        d.cprIdent = q.toInt(QStringLiteral("Cpr_ident"));
        d.status = q.toInt(QStringLiteral("Status"));
        d.valorPg = q.money(QStringLiteral("Valor_pg"));
        // The names cross over: valorBruto takes the whole record's amount and valorParte the
        // share's, 100 and 25 in the example above, from which the share ratio 0.25 follows.
        // Without apportionment both hold the same amount.
        d.valorBruto = q.money(QStringLiteral("ValorInteiro"));
        d.valorParte = q.money(QStringLiteral("ValorBruto"));
        r.push_back(std::move(d));
    }
    return r;
}

} // namespace lavrix::finance_reports
