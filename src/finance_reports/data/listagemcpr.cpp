/*
 * Builds and reads the SQL of the "Relação de Contas" listing. The three public builders go
 * through montaCpr, which joins one filter (filtroCpr), one FROM clause (deCpr), one column list
 * (colunasCpr) and one order (ordemCpr), and returns a row statement together with a key statement
 * made from the same conditions. LeLinhasCpr runs the first and LeBaixasListadasCpr nests the
 * second to fetch the payments of those records. Every source is aliased CPR and the finished rows
 * L, so conditions and sort terms stay the same with or without apportioned shares.
 */
#include "finance_reports/data/listagemcpr.h"

#include "finance_reports/data/fontesrateio.h"
#include "finance_reports/data/montagemsql.h"
#include "platform/db/query.h"

namespace lavrix::finance_reports {

namespace {

using db::SqlCondition;


// Typed nulls under the names and lengths that fonteCpr gives the share columns, so LeLinhasCpr
// can read them by name when no shares are joined.
const QString kCamposRateioNulosCpr = QStringLiteral(
    "CAST(NULL AS VARCHAR(15)) AS TipoCusteio, CAST(NULL AS VARCHAR(40)) AS CodCusteio, "
    "CAST(NULL AS VARCHAR(150)) AS DescCusteio, CAST(NULL AS VARCHAR(50)) AS DescUnidade");

// The record source: the records themselves, or with cbRateio one row per
// apportioned share carrying the share's value, sector, type and unit.
MontagemSql fonteCpr(const FiltroFinanceiro& f, const AmbienteListagemCpr& a, bool comRateio)
{
    // The plain table and the share subselect both take the alias CPR, which lets the other
    // helpers ignore which one is in use.
    MontagemSql m;
    if (!comRateio) {
        m << QStringLiteral("Rirod_ContaPR CPR");
        return m;
    }
    // Valor, Valor_pg, Centro, Tipolan and Unidade come from the share here, and the record's own
    // value, sector and launch type move to ValorRegistro, CentroRegistro and TipoLanRegistro.
    // Conditions on CPR.Centro or CPR.Tipolan therefore test the share. The join is an inner one:
    // a record for which fonteRateio gives no row drops out.
    m << QStringLiteral(
             "(SELECT O.Cpr_ident, O.Tipodoc, O.Numdoc, O.Cliente, O.Tipo, O.id_substatus, RT.Valor AS Valor, "
             "O.Valor AS ValorRegistro, RT.Valor_pg AS Valor_pg, O.Valor_Or, O.Dt_aceite, O.Dt_Vencim, O.Dt_Progr, O.Dt_Digit, O.Dt_baixa, "
             "RT.Centro AS Centro, O.Centro AS CentroRegistro, RT.TipoLan AS Tipolan, O.Tipolan AS TipoLanRegistro, "
             "RT.Unidade AS Unidade, O.Desconto, O.Portador, O.Status, O.Repr, O.Irrf, O.CSLL, O.COFINS, O.PIS, O.ISS, O.INSS, "
             "O.Moeda, O.NumNf, O.Obs, O.numprocesso, O.PRConta, RT.Ident_Rat AS Ident_Rat, "
             "CAST(RT.TipoCusteio AS VARCHAR(15)) AS TipoCusteio, CAST(RT.CodCusteio AS VARCHAR(40)) AS CodCusteio, "
             "CAST(RT.DescCusteio AS VARCHAR(150)) AS DescCusteio, CAST(RT.DescUnidade AS VARCHAR(50)) AS DescUnidade "
             "FROM Rirod_ContaPR O JOIN (")
      << fonteRateio(OrigemRateioFin::Registros, a.usaRateioUCusteio) << QStringLiteral(") RT ON RT.Cpr_ident = O.Cpr_ident) CPR");
    (void)f;
    return m;
}

// Tells whether Rirod_CliFor has to be joined: for the filters tested here or for the order by
// client name. deCpr and colunasCpr must both ask this function, since Clientes.Razao can only be
// selected when the alias is in the FROM clause.
bool juntaClientesCpr(const FiltroFinanceiro& f)
{
    return f.nacionalgroup == 0 || f.nacionalgroup == 1 || f.localgroup == 0 || f.localgroup == 1 ||
           !f.FiltroGrupoCli.trimmed().isEmpty() || f.OrdemBox == 4;
}

// A null, empty or blank currency counts as the real, so choosing "R$" also finds records with no
// currency stored. The column is a parameter because the partial mode may test the payment's
// currency instead of the record's.
SqlCondition moedaFiltroCpr(const FiltroFinanceiro& f, const QString& coluna)
{
    if (f.DBLookMoedaFiltro.trimmed().isEmpty()) return {};
    return SqlCondition(QStringLiteral("COALESCE(NULLIF(TRIM(") + coluna + QStringLiteral("), ''), 'R$') = ?"),
                        {f.DBLookMoedaFiltro.trimmed()});
}

// The filter of section "conditions": the period, every filter of the
// state, the status and the blocked launch types.
SqlCondition filtroCpr(const FiltroFinanceiro& f, const AmbienteListagemCpr& a, ModoListagemCpr modo)
{
    // Status and currency are neutralised in a copy because they are added apart: the status just
    // below, from the untouched f, and the currency in montaCpr, where the column depends on the
    // part being built.
    FiltroFinanceiro g = f;
    g.StatusBox = kStatusTodas;
    g.DBLookMoedaFiltro.clear();
    if (modo == ModoListagemCpr::Consolidado) {
        // Edit4 does not narrow the consolidated statement, whatever the state holds.
        g.Edit4.clear();
        // Without "D6" the consolidated listing shows receivables only.
        if (!a.acessoD6) g.tipobox = 2;
    }
    // The launch type block reads CPR.Tipolan, so with shares it applies to each share's type and
    // can hide one share of a record while another stays.
    return periodoCpr(f) && CondicoesFinanceiras(g, QStringLiteral("CPR"), FonteFinanceira::Registros, a.contas) &&
           condicaoStatusCpr(f.StatusBox) && condicaoBloqueioTipoLan(QStringLiteral("CPR.Tipolan"), f.usuario);
}

// FROM and joins after the source: the launch types, the client table
// when joined, and the sector table outside the consolidated statement.
MontagemSql deCpr(const FiltroFinanceiro& f, const AmbienteListagemCpr& a, ModoListagemCpr modo, bool comBaixas)
{
    // The discount statement works on whole records even with cbRateio set. colunasCpr repeats
    // this test and the two must agree, as ValorRegistro and Ident_Rat exist only in the share
    // source.
    const bool comRateio = f.cbRateio && modo != ModoListagemCpr::Descontos;
    MontagemSql m;
    // Nested pieces are passed as conditions so that their bound values travel with their text.
    // The inner join means a row needs a registered launch type in every mode. The sector
    // subselect further down groups by code, so a code registered twice does not double the rows.
    m << QStringLiteral(" FROM ") << fonteCpr(f, a, comRateio).condicao()
      << QStringLiteral(" JOIN Rirod_Tipolan Tipolan ON Tipolan.Codigo = CPR.Tipolan");
    if (juntaClientesCpr(f)) m << QStringLiteral(" JOIN Rirod_CliFor Clientes ON Clientes.Codigo = CPR.Cliente");
    // A record whose sector is not registered is not listed here.
    if (modo != ModoListagemCpr::Consolidado)
        m << QStringLiteral(" JOIN (SELECT Codigo, MIN(Descricao) AS Descricao FROM Rirod_Setor GROUP BY Codigo) Setor "
                            "ON Setor.Codigo = CPR.Centro");
    // Yields one row per payment: a record with three payments appears three times, and one
    // without payments not at all.
    if (comBaixas) m << QStringLiteral(" JOIN Rirod_ContPrBx CPRBX ON CPRBX.Ident_Cpr = CPR.Cpr_ident");
    return m;
}

// The columns every statement returns, in one order (the partial mode's
// two parts must agree).
QString colunasCpr(const FiltroFinanceiro& f, ModoListagemCpr modo, bool parteBaixas)
{
    const bool comRateio = f.cbRateio && modo != ModoListagemCpr::Descontos;
    // The numbered places are filled by a single arg call further down. UNION ALL matches columns
    // by position, so a new column must be added here for both parts at once, and LeLinhasCpr must
    // read it by its name.
    QString c = QStringLiteral(
        "CPR.Tipodoc, CPR.Numdoc, CPR.Cliente, CPR.Tipo, CPR.id_substatus, CPR.Valor, %1 AS Valor_pg, CPR.Valor_Or, "
        "CPR.Dt_aceite, CPR.Dt_Vencim, CPR.Dt_Progr, CPR.Dt_Digit, CPR.Centro, %2 AS DescSetor, CPR.Tipolan, CPR.Desconto, "
        "CPR.Portador, CPR.Status, CPR.Repr, CPR.Irrf, CPR.CSLL, CPR.COFINS, CPR.PIS, CPR.ISS, CPR.INSS, CPR.Moeda, "
        "CPR.Cpr_ident AS Ident, %3 AS Dt_baixa, CPR.Unidade, CPR.NumNf, Tipolan.Descricao AS TipoLanDescricao, CPR.Obs, "
        "%4, %5 AS IdBX, %6 AS NumDocBX, %7 AS RazaoCli");
    // A record of 900 shared as 600 and 300 gives two rows with Valor 600 and 300, both with
    // ValorRegistro 900; without shares it gives one row with 900 in both and Ident_Rat 0. The
    // null columns are appended to the second branch only, as + binds tighter than the
    // conditional.
    const QString registro = comRateio ? QStringLiteral("CPR.ValorRegistro, CPR.CentroRegistro, CPR.TipoLanRegistro, CPR.Ident_Rat, "
                                                        "CPR.TipoCusteio, CPR.CodCusteio, CPR.DescCusteio, CPR.DescUnidade")
                                       : QStringLiteral("CPR.Valor AS ValorRegistro, CPR.Centro AS CentroRegistro, "
                                                        "CPR.Tipolan AS TipoLanRegistro, 0 AS Ident_Rat, ") +
                                             kCamposRateioNulosCpr;
    // In the payments part Valor_pg and Dt_baixa are those of the single payment; elsewhere they
    // are the record's own and IdBX is 0, which marks a row that stands for no particular payment.
    // The consolidated statement has no sector join, hence its blank DescSetor.
    return c.arg(parteBaixas ? QStringLiteral("CPRBX.Valor") : QStringLiteral("CPR.Valor_pg"),
                 modo == ModoListagemCpr::Consolidado ? QStringLiteral("CAST(' ' AS VARCHAR(100))") : QStringLiteral("Setor.Descricao"),
                 parteBaixas ? QStringLiteral("CPRBX.Dt_baixa") : QStringLiteral("CPR.Dt_baixa"), registro,
                 parteBaixas ? QStringLiteral("CPRBX.B_Ident") : QStringLiteral("0"),
                 parteBaixas ? QStringLiteral("CPRBX.Numdoc") : QStringLiteral("CAST(NULL AS VARCHAR(15))"),
                 juntaClientesCpr(f) ? QStringLiteral("Clientes.Razao") : QStringLiteral("CAST(NULL AS VARCHAR(100))"));
}

// One ORDER BY term: nulls first on both engines.
QString termoOrdemCpr(const QString& coluna)
{
    // Both places take the same column. PostgreSQL sorts nulls last in ascending order and SQLite
    // first; the leading 0 or 1 evens that out.
    return QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 1 END, %1").arg(coluna);
}

// The names must be output columns of colunasCpr, since they are used on the outer alias L and
// also handed out by chaveOrdemCpr. Any item not listed falls back to the due date.
QStringList colunasOrdemCpr(const FiltroFinanceiro& f, ModoListagemCpr modo)
{
    switch (f.OrdemBox) {
    case 1: return {QStringLiteral("Dt_Progr")};
    case 2: case 7: return {QStringLiteral("Dt_aceite")};
    case 3: return {QStringLiteral("Tipodoc"), QStringLiteral("Numdoc")};
    case 4: return {QStringLiteral("RazaoCli")};
    case 5: return {QStringLiteral("TipoLanDescricao")};
    case 8:
        // DescSetor is a constant blank in the consolidated statement and would sort nothing, so
        // the sector code is used there.
        return {modo != ModoListagemCpr::Consolidado && f.cbDescricaoSetor ? QStringLiteral("DescSetor") : QStringLiteral("Centro")};
    case 9: return {QStringLiteral("Dt_baixa")};
    case 10: return {QStringLiteral("Tipolan")};
    default: return {QStringLiteral("Dt_Vencim")};
    }
}

QString ordemCpr(const FiltroFinanceiro& f, ModoListagemCpr modo, bool parcial)
{
    QStringList termos;
    for (const QString& c : colunasOrdemCpr(f, modo)) termos << termoOrdemCpr(QStringLiteral("L.") + c);
    // Rows equal in the chosen order follow the payment date in the partial mode; item 9 already
    // sorts by it.
    if (parcial && f.OrdemBox != 9) termos << termoOrdemCpr(QStringLiteral("L.Dt_baixa"));
    // The keys settle the remaining ties, so equal dates do not leave the order to the engine.
    termos << QStringLiteral("L.Ident") << QStringLiteral("L.Ident_Rat") << QStringLiteral("L.IdBX");
    return QStringLiteral(" ORDER BY ") + termos.join(QStringLiteral(", "));
}

// Builds the row and key statements side by side. Each keeps its own copy of the bound values,
// because they are run separately.
ConsultaCpr montaCpr(const FiltroFinanceiro& f, const AmbienteListagemCpr& a, ModoListagemCpr modo)
{
    // cbBaixaParcial has an effect in the detailed mode only.
    const bool parcial = modo == ModoListagemCpr::Detalhado && f.cbBaixaParcial;
    const SqlCondition filtro = filtroCpr(f, a, modo);
    // The consolidated rows come in every currency, even when a currency filter is chosen.
    const bool comMoedaFiltro = modo != ModoListagemCpr::Consolidado;
    MontagemSql linhas;
    MontagemSql chaves;
    // The outer SELECT is needed for the sort: its CASE terms are expressions over output names,
    // which PostgreSQL does not accept beside the inner SELECT or directly on a UNION.
    linhas << QStringLiteral("SELECT * FROM (");
    // A single column, as this text goes inside an IN. A record repeated by its shares does no
    // harm there.
    chaves << QStringLiteral("SELECT CPR.Cpr_ident");
    if (!parcial) {
        const SqlCondition onde = filtro && (comMoedaFiltro ? moedaFiltroCpr(f, QStringLiteral("CPR.Moeda")) : SqlCondition());
        linhas << QStringLiteral("SELECT ") + colunasCpr(f, modo, false) << deCpr(f, a, modo, false).condicao();
        chaves << deCpr(f, a, modo, false).condicao();
        // With no condition at all the keyword has to go too, since a bare WHERE is not valid SQL.
        if (!onde.isEmpty()) {
            linhas << QStringLiteral(" WHERE ") << onde;
            chaves << QStringLiteral(" WHERE ") << onde;
        }
    } else {
        // The payments of the period, then the records not paid or partly paid.
        const SqlCondition pagas =
            filtro && condicaoPeriodo(f, QStringLiteral("CPRBX.Dt_baixa")) && SqlCondition(QStringLiteral("CPR.Status IN (3, 4)")) &&
            moedaFiltroCpr(f, f.dataUse == 3 ? QStringLiteral("CPR.Moeda") : QStringLiteral("CPRBX.moeda"));
        // Statuses 3 and 4 belong to the payments part and are excluded here, so no record shows
        // in both. These rows have no payment joined, so the currency tested is the record's.
        const SqlCondition abertas =
            filtro && SqlCondition(QStringLiteral("NOT CPR.Status IN (3, 4)")) && moedaFiltroCpr(f, QStringLiteral("CPR.Moeda"));
        // Text and values are appended together, so the values of the payments part precede those
        // of the open part, just as their placeholders do.
        linhas << QStringLiteral("SELECT ") + colunasCpr(f, modo, true) << deCpr(f, a, modo, true).condicao()
               << QStringLiteral(" WHERE ") << pagas << QStringLiteral(" UNION ALL SELECT ") + colunasCpr(f, modo, false)
               << deCpr(f, a, modo, false).condicao() << QStringLiteral(" WHERE ") << abertas;
        chaves << deCpr(f, a, modo, false).condicao() << QStringLiteral(" WHERE ") << (filtro && moedaFiltroCpr(f, QStringLiteral("CPR.Moeda")));
    }
    linhas << QStringLiteral(") L") + ordemCpr(f, modo, parcial);
    ConsultaCpr c;
    c.linhas = linhas.condicao();
    c.chaves = chaves.condicao();
    c.modo = modo;
    c.parcial = parcial;
    return c;
}

} // namespace

ConsultaCpr MontaSQLDetalhado(const FiltroFinanceiro& f, const AmbienteListagemCpr& a)
{
    return montaCpr(f, a, ModoListagemCpr::Detalhado);
}

ConsultaCpr MontaSQLConsolidado(const FiltroFinanceiro& f, const AmbienteListagemCpr& a)
{
    return montaCpr(f, a, ModoListagemCpr::Consolidado);
}

// Gives one row per record: neither shares nor partial payments split it, whatever the filter
// says.
ConsultaCpr MontaSQLDescontos(const FiltroFinanceiro& f, const AmbienteListagemCpr& a)
{
    return montaCpr(f, a, ModoListagemCpr::Descontos);
}

// Returns bare names without the null terms or tie-breaking keys, for example "Tipodoc,Numdoc" for
// item 3.
QString chaveOrdemCpr(const FiltroFinanceiro& f, ModoListagemCpr modo) { return colunasOrdemCpr(f, modo).join(QLatin1Char(',')); }

QList<LinhaCpr> LeLinhasCpr(db::Database& db, const ConsultaCpr& c)
{
    QList<LinhaCpr> r;
    // Text and parameters must be taken with the same prefix, since the placeholder names are
    // formed from it.
    db::Query q = db.select(c.linhas.text(QStringLiteral("lc")), c.linhas.params(QStringLiteral("lc")));
    const auto t = [&](const char* n) { return q.text(QLatin1String(n)).trimmed(); };
    const auto v = [&](const char* n) { return q.money(QLatin1String(n)); };
    const auto d = [&](const char* n) { return q.dateTime(QLatin1String(n)); };
    while (q.next()) {
        LinhaCpr l;
        l.Tipodoc = t("Tipodoc");
        l.Numdoc = t("Numdoc");
        l.Cliente = t("Cliente");
        l.Tipo = t("Tipo");
        l.id_substatus = q.toInt(QStringLiteral("id_substatus"));
        l.Valor = v("Valor");
        l.Valor_pg = v("Valor_pg");
        l.Valor_Or = v("Valor_Or");
        l.Dt_aceite = d("Dt_aceite");
        l.Dt_Vencim = d("Dt_Vencim");
        l.Dt_Progr = d("Dt_Progr");
        l.Dt_Digit = d("Dt_Digit");
        l.Dt_baixa = d("Dt_baixa");
        l.Centro = t("Centro");
        l.DescSetor = t("DescSetor");
        l.Tipolan = t("Tipolan");
        l.Desconto = v("Desconto");
        l.Portador = t("Portador");
        l.Status = q.toInt(QStringLiteral("Status"));
        l.Repr = t("Repr");
        l.irrf = v("Irrf");
        l.CSLL = v("CSLL");
        l.COFINS = v("COFINS");
        l.PIS = v("PIS");
        l.ISS = v("ISS");
        l.INSS = v("INSS");
        l.Moeda = t("Moeda");
        l.Ident = q.toInt(QStringLiteral("Ident"));
        l.Unidade = t("Unidade");
        l.NumNf = t("NumNf");
        l.tipo_ext = t("TipoLanDescricao");
        // Read without the trimming that t applies, so the note keeps its outer blanks.
        l.Obs = q.text(QStringLiteral("Obs"));
        l.ValorRegistro = v("ValorRegistro");
        l.CentroRegistro = t("CentroRegistro");
        l.TipoLanRegistro = t("TipoLanRegistro");
        l.IdentRat = q.toInt(QStringLiteral("Ident_Rat"));
        l.TipoCusteio = t("TipoCusteio");
        l.CodCusteio = t("CodCusteio");
        l.DescCusteio = t("DescCusteio");
        l.DescUnidade = t("DescUnidade");
        l.IdBX = q.toInt(QStringLiteral("IdBX"));
        l.NumDocBX = t("NumDocBX");
        l.RazaoCli = t("RazaoCli");
        r << l;
    }
    return r;
}

// Reads the payments in one statement by nesting the key statement. No period is applied to them
// here, so a listed record brings payments of other dates too. A record without payments gets no
// entry in the result.
QHash<int, QList<BaixaListadaCpr>> LeBaixasListadasCpr(db::Database& db, const ConsultaCpr& c)
{
    QHash<int, QList<BaixaListadaCpr>> r;
    const QString sql = QStringLiteral("SELECT B.Ident_Cpr, B.B_Ident, B.Valor, B.Desconto, B.moeda, B.dataCambioBX, B.valorCambioBX, "
                                       "B.Dt_baixa, B.Numdoc FROM Rirod_ContPrBx B WHERE B.Ident_Cpr IN (") +
                        c.chaves.text(QStringLiteral("bc")) + QStringLiteral(") ORDER BY B.Ident_Cpr, B.B_Ident");
    db::Query q = db.select(sql, c.chaves.params(QStringLiteral("bc")));
    while (q.next()) {
        BaixaListadaCpr b;
        b.bIdent = q.toInt(QStringLiteral("B_Ident"));
        b.valor = q.money(QStringLiteral("Valor"));
        b.desconto = q.money(QStringLiteral("Desconto"));
        b.valorCambio = q.money(QStringLiteral("valorCambioBX"));
        b.moeda = q.text(QStringLiteral("moeda")).trimmed();
        b.numDoc = q.text(QStringLiteral("Numdoc")).trimmed();
        b.dataCambio = q.dateTime(QStringLiteral("dataCambioBX"));
        b.dtBaixa = q.dateTime(QStringLiteral("Dt_baixa"));
        r[q.toInt(QStringLiteral("Ident_Cpr"))] << b;
    }
    return r;
}

// Reads whole tables into memory for lookups by code. Keys are trimmed, as are the codes in
// LeLinhasCpr; otherwise padded codes would not match.
CadastrosListagemCpr LeCadastrosListagemCpr(db::Database& db)
{
    CadastrosListagemCpr c;
    // Expects the code in the first column and the name in the second; a repeated code keeps the
    // last row read.
    const auto le = [&](const QString& sql, QHash<QString, QString>& h) {
        db::Query q = db.select(sql);
        while (q.next()) h.insert(q.value(0).toString().trimmed(), q.value(1).toString().trimmed());
    };
    le(QStringLiteral("SELECT Codigo, Razao FROM Rirod_CliFor"), c.clientes);
    le(QStringLiteral("SELECT Codigo, Razao FROM VW_Rirod_Fornec"), c.fornecedores);
    le(QStringLiteral("SELECT Codigo, Descricao FROM rirod_banco"), c.bancos);
    le(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Tipolan"), c.tiposLan);
    // Read apart from the others because its key is a number, like id_substatus in the rows.
    db::Query q = db.select(QStringLiteral("SELECT id, descricao FROM Rirod_CPR_SubStatus"));
    while (q.next()) c.subStatus.insert(q.value(0).toInt(), q.value(1).toString().trimmed());
    return c;
}

} // namespace lavrix::finance_reports
