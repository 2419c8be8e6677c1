/*
 * Builds and reads the listing of payments in a detailed and a consolidated form.
 * MontaSQLDetalhado and MontaSQLConsolidado both go through montaBaixas, which picks the source,
 * the joins, the conditions and the sort order from the filter and the installation's profile. The
 * resulting ConsultaBaixas carries the statement with its bound values, and LeLinhasBaixa runs it
 * and fills one LinhaBaixa per row. The inner SELECT gives the same column names whichever options
 * are on, so a single reader serves both forms.
 */
#include "finance_reports/data/listagembaixas.h"

#include "finance_reports/data/fontesrateio.h"
#include "finance_reports/data/montagemsql.h"
#include "platform/db/query.h"

namespace lavrix::finance_reports {

namespace {

using db::SqlCondition;


// The payments, or with "Usar rateio" one row per apportioned share
// carrying the share's value, sector, launch type and unit.
void fonteBaixas(MontagemSql& m, const FiltroFinanceiro& f, const AmbienteListagemBaixas& a)
{
    // Either source is aliased ContPrBx, so the joins and conditions that follow work unchanged on
    // whole payments or on shares.
    if (!f.cbRateio) {
        m << QStringLiteral(" FROM Rirod_ContPrBx ContPrBx");
        return;
    }
    // The inner join drops no payment, since fonteRateio returns at least one row for each. A
    // payment with three lines becomes three rows with the same B_Ident. The source's own values
    // are bound here, before those of the WHERE.
    m << QStringLiteral(
             " FROM (SELECT O.B_Ident, O.Tipodoc, O.Numdoc, O.Cliente, O.Tipo, O.moeda, RT.Valor AS Valor, O.Dt_baixa, O.Dt_Compet, "
             "O.DT_Concil, RT.Centro AS Centro, RT.TipoLan AS Tipolan, O.NumDocOr, O.TipodocOr, RT.Unidade AS Unidade, O.Portador, "
             "O.Obs, O.PRConta, O.Ident_Cpr, O.dataCambioBX, O.valorCambioBX, RT.TipoCusteio, RT.CodCusteio, RT.DescCusteio, "
             "RT.DescUnidade FROM Rirod_ContPrBx O JOIN (")
      << fonteRateio(OrigemRateioFin::Baixas, a.usaRateioUCusteio) << QStringLiteral(") RT ON RT.B_Ident = O.B_Ident) ContPrBx");
}

// Condition 9: the accounts of the user's unit, each as a prefix; a unit
// without accounts restricts nothing.
SqlCondition contasDaUnidadeBaixas(const ContasPermitidas& contas)
{
    // Both a missing list and an empty one give no condition, so the anyOf below is not built from
    // zero alternatives.
    if (!contas || contas->isEmpty()) return {};
    QList<SqlCondition> l;
    for (const QString& c : *contas) l << SqlCondition::startsWith(QStringLiteral("ContPrBx.Portador"), c.trimmed());
    return SqlCondition::anyOf(l);
}

SqlCondition periodoBaixas(const FiltroFinanceiro& f)
{
    // Values other than 1 and 2 fall back to the payment date.
    switch (f.dataUse) {
    case 1: return condicaoPeriodo(f, QStringLiteral("ContPrBx.Dt_Compet"));
    case 2: return condicaoPeriodo(f, QStringLiteral("ContPrBx.DT_Concil"));
    default: return condicaoPeriodo(f, QStringLiteral("ContPrBx.Dt_baixa"));
    }
}

// The WHERE of either statement: the period, the conditions of the filter
// (the accounts of condition 9 as prefixes), the blocked launch types, the
// filter currency and, in the detailed one, the supplier left out.
SqlCondition ondeBaixas(const FiltroFinanceiro& f, const AmbienteListagemBaixas& a, bool consolidado)
{
    // Works on a copy so that some filter fields can be neutralised before CondicoesFinanceiras
    // reads them, while the period and the user still come from the untouched filter. The accounts
    // are passed there as nullopt because contasDaUnidadeBaixas applies them.
    FiltroFinanceiro g = f;
    g.StatusBox = kStatusTodas;
    g.DBLookupSubStatus = 0;
    g.Edit4.clear();
    g.localgroup = g.nacionalgroup = 2;
    // The consolidated form also ignores the excluded supplier. Under perfilUlmo the selected
    // launch types, clients and suppliers are dropped too, so they narrow only the detailed form
    // there.
    if (consolidado) {
        g.Cb_Filtro_Cliente = 0;
        g.Edit3.clear();
        if (perfilUlmo(a.instalacao)) {
            g.ListaTipoLan.clear();
            g.ListaClientes.clear();
            g.ListaFornecedores.clear();
        }
    }
    return periodoBaixas(f) && CondicoesFinanceiras(g, QStringLiteral("ContPrBx"), FonteFinanceira::Baixas, std::nullopt) &&
           contasDaUnidadeBaixas(a.contas) && condicaoBloqueioTipoLan(QStringLiteral("ContPrBx.Tipolan"), f.usuario);
}

// Sorts nulls first whatever the database's own default is: the CASE gives 0 for null and 1
// otherwise, and the column decides within each group. The name must be an output column of the
// inner SELECT, aliased L.
QString termoOrdemBaixas(const QString& coluna)
{
    return QStringLiteral("CASE WHEN L.%1 IS NULL THEN 0 ELSE 1 END, L.%1").arg(coluna);
}

// The rows are wrapped in an outer SELECT so that the order can use output names such as DescSetor
// and RazaoCli, which exist only as aliases inside.
ConsultaBaixas montaBaixas(const FiltroFinanceiro& f, const AmbienteListagemBaixas& a, bool consolidado)
{
    const bool grossUp = !f.Checkirrf;
    MontagemSql m;
    m << QStringLiteral(
        "SELECT * FROM (SELECT ContPrBx.B_Ident AS Ident, ContPrBx.Tipodoc, ContPrBx.Numdoc, ContPrBx.Cliente, ContPrBx.Tipo, "
        "ContPrBx.moeda, ContPrBx.Valor, ContPrBx.Dt_baixa, ContPrBx.Dt_Compet, ContPrBx.DT_Concil, ContPrBx.Centro, ");
    m << (consolidado ? QStringLiteral("ST.Descricao") : QStringLiteral("Setor.Descricao")) << QStringLiteral(" AS DescSetor, ");
    m << QStringLiteral(
        "ContPrBx.Tipolan, ContPrBx.NumDocOr, ContPrBx.TipodocOr, ContPrBx.Unidade, ContPrBx.Portador, Clientes.Razao AS RazaoCli, ");
    // Without apportionment the costing columns are typed nulls, which keeps the column list the
    // same for the reader.
    if (f.cbRateio)
        m << QStringLiteral("CAST(ContPrBx.TipoCusteio AS VARCHAR(15)) AS TipoCusteio, CAST(ContPrBx.CodCusteio AS VARCHAR(40)) AS "
                            "CodCusteio, CAST(ContPrBx.DescCusteio AS VARCHAR(150)) AS DescCusteio, CAST(ContPrBx.DescUnidade AS "
                            "VARCHAR(50)) AS DescUnidade, ");
    else
        m << QStringLiteral("CAST(NULL AS VARCHAR(15)) AS TipoCusteio, CAST(NULL AS VARCHAR(40)) AS CodCusteio, CAST(NULL AS "
                            "VARCHAR(150)) AS DescCusteio, CAST(NULL AS VARCHAR(50)) AS DescUnidade, ");
    // The withheld taxes are added up from the record the payment settles. For a payment with no
    // matching record the sum is 0, through the COALESCE calls, while ValorCpr stays null.
    if (grossUp)
        m << QStringLiteral("COALESCE(CPR.ISS, 0) + COALESCE(CPR.Irrf, 0) + COALESCE(CPR.CSLL, 0) + COALESCE(CPR.PIS, 0) + "
                            "COALESCE(CPR.COFINS, 0) + COALESCE(CPR.INSS, 0) AS RetCpr, CPR.Valor AS ValorCpr, ");
    else
        m << QStringLiteral("CAST(NULL AS NUMERIC(18,4)) AS RetCpr, CAST(NULL AS NUMERIC(18,4)) AS ValorCpr, ");
    m << QStringLiteral("ContPrBx.dataCambioBX, ContPrBx.valorCambioBX, ContPrBx.Obs, TipoLan.Descricao AS TipoLanDescricao");
    fonteBaixas(m, f, a);
    // The record is joined only when its taxes were selected above; both places depend on grossUp
    // and must change together.
    if (grossUp) m << QStringLiteral(" LEFT JOIN Rirod_ContaPR CPR ON CPR.Cpr_ident = ContPrBx.Ident_Cpr");
    // Under perfilUlmo the consolidated form loses payments whose client is not registered, where
    // the left join keeps them. A payment without a registered launch type is left out of both
    // forms. The sectors are first reduced to one row per code, so a repeated code cannot multiply
    // the payments.
    m << (consolidado && perfilUlmo(a.instalacao) ? QStringLiteral(" JOIN") : QStringLiteral(" LEFT JOIN"))
      << QStringLiteral(" Rirod_CliFor Clientes ON Clientes.Codigo = ContPrBx.Cliente"
                        " JOIN Rirod_Tipolan TipoLan ON TipoLan.Codigo = ContPrBx.Tipolan");
    // The detailed statement lists only payments whose sector is registered.
    m << (consolidado ? QStringLiteral(" LEFT JOIN (SELECT Codigo, MIN(Descricao) AS Descricao FROM Rirod_Setor GROUP BY Codigo) ST "
                                       "ON ST.Codigo = ContPrBx.Centro")
                      : QStringLiteral(" JOIN (SELECT Codigo, MIN(Descricao) AS Descricao FROM Rirod_Setor GROUP BY Codigo) Setor "
                                       "ON Setor.Codigo = ContPrBx.Centro"));
    const SqlCondition onde = ondeBaixas(f, a, consolidado);
    if (!onde.isEmpty()) m << QStringLiteral(" WHERE") << onde;
    // The document number leads when listing by cheque, then comes the chosen order. Ident closes
    // the list so that different payments with equal keys keep a fixed sequence.
    QStringList termos;
    if (a.porCheque) termos << termoOrdemBaixas(QStringLiteral("Numdoc"));
    for (const QString& c : chaveOrdemBaixas(f, consolidado, perfilQuelvo(a.instalacao))) termos << termoOrdemBaixas(c);
    termos << QStringLiteral("L.Ident");
    m << QStringLiteral(") L ORDER BY ") + termos.join(QStringLiteral(", "));
    ConsultaBaixas c;
    c.linhas = SqlCondition(m.sql, m.valores);
    c.consolidado = consolidado;
    return c;
}

} // namespace

ConsultaBaixas MontaSQLDetalhado(const FiltroFinanceiro& f, const AmbienteListagemBaixas& a) { return montaBaixas(f, a, false); }

ConsultaBaixas MontaSQLConsolidado(const FiltroFinanceiro& f, const AmbienteListagemBaixas& a) { return montaBaixas(f, a, true); }

// The two names must match exactly, including case, while perfilUlmo accepts whatever begins with
// its prefix.
bool perfilQuelvo(const QString& instalacao)
{
    return instalacao == QLatin1String("Quelvo") || instalacao == QLatin1String("QuelvoV");
}

bool perfilUlmo(const QString& instalacao) { return instalacao.startsWith(QLatin1String("Ulmo")); }

// Returns plain column names, most significant first, and montaBaixas turns each into a sort term
// with the null handling. The names must therefore be among the columns of its inner SELECT.
QStringList chaveOrdemBaixas(const FiltroFinanceiro& f, bool consolidado, bool quelvo)
{
    const QString doc = QStringLiteral("Numdoc");
    // Adds the document number as a last key under the quelvo profile only; branches that return
    // without it sort the same way in both profiles.
    const auto com = [&](QStringList l) {
        if (quelvo) l << doc;
        return l;
    };
    switch (f.OrdemBox) {
    case 3: return {QStringLiteral("Tipodoc"), doc};
    case 4:
    // For OrdemBox 4 in the detailed form the order is Cliente, Dt_baixa, Dt_Compet, NumDocOr;
    // with quelvo it is Cliente, Numdoc. The consolidated form without quelvo sorts by Cliente
    // alone.
    case 5: {
        const QString c = f.OrdemBox == 4 ? QStringLiteral("Cliente") : QStringLiteral("Tipolan");
        if (consolidado || quelvo) return com({c});
        return {c, QStringLiteral("Dt_baixa"), QStringLiteral("Dt_Compet"), QStringLiteral("NumDocOr")};
    }
    case 7: return com({QStringLiteral("Dt_Compet")});
    case 8:
        if (consolidado) return com({QStringLiteral("Centro")});
        // The sector is sorted by description or by code as the filter asks, but the consolidated
        // form above uses the code in either case.
        return com({f.cbDescricaoSetor ? QStringLiteral("DescSetor") : QStringLiteral("Centro")});
    case 9:
        // Grouped by the payment date: sorted by it before the name.
        if (consolidado) return com({QStringLiteral("Dt_baixa"), QStringLiteral("RazaoCli")});
        return {QStringLiteral("Dt_baixa")};
    case 10:
        if (consolidado) return {QStringLiteral("RazaoCli")};
        return com({QStringLiteral("RazaoCli")});
    case 11: return {QStringLiteral("Tipolan"), QStringLiteral("DescSetor")};
    // An order not listed above sorts by payment date, with the same extra keys for the detailed
    // form as orders 4 and 5.
    default:
        if (consolidado || quelvo) return com({QStringLiteral("Dt_baixa")});
        return {QStringLiteral("Dt_baixa"), QStringLiteral("Dt_Compet"), QStringLiteral("NumDocOr")};
    }
}

// Reads by output name, so an alias changed in montaBaixas must be changed here as well. The
// prefix "lb" has to be the same for the text and the parameters.
QList<LinhaBaixa> LeLinhasBaixa(db::Database& db, const ConsultaBaixas& c)
{
    QList<LinhaBaixa> r;
    db::Query q = db.select(c.linhas.text(QStringLiteral("lb")), c.linhas.params(QStringLiteral("lb")));
    const auto t = [&](const char* n) { return q.text(QLatin1String(n)).trimmed(); };
    const auto d = [&](const char* n) { return q.dateTime(QLatin1String(n)); };
    while (q.next()) {
        LinhaBaixa l;
        l.Ident = q.toInt(QStringLiteral("Ident"));
        l.Tipodoc = t("Tipodoc");
        l.Numdoc = t("Numdoc");
        l.Cliente = t("Cliente");
        l.Tipo = t("Tipo");
        l.moeda = t("moeda");
        l.valorBaixa = q.money(QStringLiteral("Valor"));
        l.Dt_baixa = d("Dt_baixa");
        l.Dt_Compet = d("Dt_Compet");
        l.DT_Concil = d("DT_Concil");
        l.Centro = t("Centro");
        l.DescSetor = t("DescSetor");
        l.Tipolan = t("Tipolan");
        l.NumDocOr = t("NumDocOr");
        l.TipodocOr = t("TipodocOr");
        l.Unidade = t("Unidade");
        l.Portador = t("Portador");
        l.RazaoCli = t("RazaoCli");
        l.TipoCusteio = t("TipoCusteio");
        l.CodCusteio = t("CodCusteio");
        l.DescCusteio = t("DescCusteio");
        l.DescUnidade = t("DescUnidade");
        // These two are assigned only when the column has a value, otherwise the field keeps its
        // initial state. With Checkirrf set both columns are null; without it, a payment that has
        // no matching record still gets retencoes as 0.
        if (!q.isNull(QStringLiteral("RetCpr"))) l.retencoes = q.money(QStringLiteral("RetCpr"));
        if (!q.isNull(QStringLiteral("ValorCpr"))) l.valorRegistro = q.money(QStringLiteral("ValorCpr"));
        l.dataCambioBX = d("dataCambioBX");
        l.valorCambioBX = q.money(QStringLiteral("valorCambioBX"));
        l.C_Obs = q.text(QStringLiteral("Obs")).trimmed();
        l.tipo_ext = t("TipoLanDescricao");
        r << l;
    }
    return r;
}

} // namespace lavrix::finance_reports
