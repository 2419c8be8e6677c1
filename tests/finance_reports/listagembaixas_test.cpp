/*
 * Checks the payments listing at several depths over one ledger built in SetUp. abre() builds the
 * query and reads the rows directly, documento() goes through TRel_Baixa1 to the page model, and
 * the remaining tests drive its preview, print and export. The session's database, the
 * installation profile and the preview handler are shared by the whole process, so what a test or
 * helper sets is put back afterwards. Expected amounts come from the ledger by hand calculation,
 * and one test recomputes the page total in SQL. The last test only saves page images and checks
 * nothing.
 */
#include "platform/report/render.h"
// The payments listing over one small ledger of payments: a transfer
// between two accounts, payments of 0 and -10, half of a record carrying
// 100.00 of retentions, a payment of a record of value 0, dollar payments
// at two rates, an apportioned payment, a missing sector and a missing
// launch type. Filter cases give the documents listed; the value column as
// a table; the order table; the layouts read from the page model; the
// empty print through the scripted prompts; the exporter read by openpyxl.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/data/dadosfinanceiros.h"
#include "finance_reports/reports/layoutsbaixas.h"
#include "finance_reports/rules/listagembaixas.h"
#include "finance_reports/screens/trel_baixa1.h"
#include "platform/ui/prompt.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/tfrm_cxgrid_export.h"
#include "ui_common/reports/relatorios.h"

#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

// The text must be a valid number, as the parse result is dereferenced directly.
Currency vLb(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }
QDateTime diaLb(int d) { return QDate(2026, 3, d).startOfDay(); }

// The rows below are chosen so that each rule shows in a different amount or document number.
// Adding a payment in March 2026 changes the lists, subtotals and page totals expected by several
// tests.
class ListagemBaixasTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // TRel_Baixa1 is handed no connection, so it needs the session's; abre() passes db()
        // itself.
        core::setDatabase(db());
        core::datamGer().setInstalacao({});
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Setor Um'), ('S2', 'Setor Dois')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('HON.1', 'Honorários', 'R', 'F'), "
                  "('DESP', 'Despesas', 'P', 'V')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) VALUES ('C1', 'Um', 'Cliente Um', 'C'), "
                  "('F1', 'Forn', 'Fornecedor Um', 'F')");
        db().exec("INSERT INTO rirod_banco (Codigo, Descricao, Unidade) VALUES ('B1', 'Banco Um', 'U1'), ('B2', 'Banco Dois', 'U2')");
        // 60 + 40 = 100 of retentions on a value of 200. A payment of 100 settles half of it and
        // so carries 100 * 100 / 200 = 50, which makes H1 print as 150.
        const int retido = registro("200", "60", "40");
        // Has retentions but a value of 0, so the proportion cannot be calculated; its payment
        // must come out without any addition.
        const int zero = registro("0", "10", "0");
        //     numdoc  tipolan  cliente tipo valor centro dia portador
        baixa("T1", "TRANSF", "B2", "P", "500", "S1", 2, "B1");
        baixa("Z0", "DESP", "F1", "P", "0", "S1", 3, "B1");
        baixa("N10", "DESP", "F1", "P", "-10", "S1", 3, "B1");
        baixa("H1", "HON.1", "C1", "R", "100", "S1", 5, "B1", retido);
        // The same document as the line above in another sector and without a record, so it gets
        // no retentions. The consolidated listing merges the two into 150 + 20 = 170.
        baixa("H1", "HON.1", "C1", "R", "20", "S2", 5, "B1");
        baixa("H2", "HON.1", "C1", "R", "30", "S1", 6, "B2", zero);
        // The two dollar payments share document and day but not the rate: 10 at 5 gives 50 and 20
        // at 6 gives 120.
        baixa("D1", "HON.1", "C1", "R", "10", "S1", 7, "B1", 0, "US$", "5");
        baixa("D1", "HON.1", "C1", "R", "20", "S2", 7, "B1", 0, "US$", "6");
        rateada = baixa("R1", "DESP", "F1", "P", "100", "S1", 8, "B1");
        // The shares refer to the payment by its generated key, so it has to be inserted first. 60
        // and 40 add up to its 100.
        db().exec("INSERT INTO Rirod_Rateio_CB_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 60, :o), ('S2', 40, :o)", {{"o", rateada}});
        // S9 is not registered as a sector: the detailed listing leaves this payment out, the
        // consolidated one keeps it.
        baixa("MS", "HON.1", "C1", "R", "40", "S9", 9, "B1");
        // XX is not a registered launch type, which keeps this payment out of both listings.
        baixa("ML", "XX", "C1", "R", "25", "S1", 9, "B1");
        // H2 alone gets a clearing date, so it is the one document found when filtering by it. The
        // spaces round the observation show that the listing trims it.
        db().exec("UPDATE Rirod_ContPrBx SET DT_Concil = :d, Obs = '  obs H2  ' WHERE Numdoc = 'H2'", {{"d", diaLb(20)}});
    }
    void TearDown() override
    {
        core::setDatabase(db::Database());
        DbTest::TearDown();
    }

    // Inserts a receivable and returns its key. The number is the same in each call, so the
    // payments are tied to their record by the key.
    int registro(const char* valor, const char* iss, const char* irrf)
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Valor, Valor_pg, Centro, Moeda, "
                           "Dt_Vencim, ISS, Irrf) VALUES ('FAT', 'X', 'C1', 'R', 'HON.1', 3, :v, 0, 'S1', 'R$', :d, :i, :r) "
                           "RETURNING Cpr_ident",
                           {{"v", vLb(valor).toVariant()}, {"d", diaLb(1)}, {"i", vLb(iss).toVariant()}, {"r", vLb(irrf).toVariant()}})
            .toInt();
    }

    // Payment, competence and exchange date share one day. The observation is made from the
    // number, which lets the filter and layout tests recognise a row by it. cpr must come from
    // registro(); 0 means no record.
    int baixa(const char* numdoc, const char* tipolan, const char* cliente, const char* tipo, const char* valor, const char* centro, int dia,
              const char* portador, int cpr = 0, const char* moeda = "R$", const char* taxa = "0")
    {
        return db().scalar("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
                           "Dt_baixa, Dt_Compet, Portador, Ident_Cpr, moeda, dataCambioBX, valorCambioBX, Obs) VALUES ('BX', :nd, :c, "
                           ":t, 'FAT', '1', :tl, :v, :ce, :d, :d, :p, :cpr, :m, :d, :tx, :o) RETURNING B_Ident",
                           {{"nd", numdoc}, {"c", cliente}, {"t", tipo}, {"tl", tipolan}, {"v", vLb(valor).toVariant()}, {"ce", centro},
                            {"d", diaLb(dia)}, {"p", portador}, {"cpr", cpr ? QVariant(cpr) : QVariant(QMetaType(QMetaType::Int))},
                            {"m", moeda}, {"tx", vLb(taxa).toVariant()}, {"o", QStringLiteral("obs ") + QString::fromLatin1(numdoc)}})
            .toInt();
    }

    // The month and the user are set and nothing else is narrowed. The user matters for blocked
    // launch types, which are looked up by it.
    static FiltroFinanceiro filtro()
    {
        FiltroFinanceiro f;
        f.tipoRelatorio = TipoRelatorioFin::Baixas;
        f.FiltroDataIni = diaLb(1);
        f.FiltroDataFim = diaLb(31);
        f.DataI = QStringLiteral("01/03/2026");
        f.DataF = QStringLiteral("31/03/2026");
        f.dataUse = 0;
        f.usuario = QStringLiteral("U1");
        return f;
    }

    // Runs query and calculation without the report class, so the profile, the permitted accounts
    // and the currency setting are given here and not taken from shared state. std::nullopt for
    // contas means no restriction by account.
    QList<LinhaBaixa> abre(const FiltroFinanceiro& f, const QString& perfil = {}, const ContasPermitidas& contas = std::nullopt,
                           bool multiplas = true)
    {
        ContextoListagemBaixas c;
        c.filtro = f;
        c.instalacao = perfil;
        c.multiplasMoedas = multiplas;
        c.cadastros = LeCadastrosListagemCpr(db());
        AmbienteListagemBaixas a;
        // The profile goes to both sides: the query builder reads it from here and the row
        // calculation from the context.
        a.instalacao = perfil;
        a.contas = contas;
        // The flag in the filter chooses the builder; the rows of both queries are read by the
        // same AbreConsulta.
        return AbreConsulta(db(), c, f.cbConsolidado ? MontaSQLConsolidado(f, a) : MontaSQLDetalhado(f, a));
    }

    // Turns rows into "number=value" in their listed order, so one comparison covers selection,
    // amounts and sorting.
    static QStringList docs(const QList<LinhaBaixa>& l)
    {
        QStringList r;
        for (const LinhaBaixa& x : l) r << x.Numdoc + QLatin1Char('=') + x.Valor.toString(2);
        return r;
    }

    // The profile is in force while prepara() runs and cleared before the layout is built, so a
    // layout that varies with it must get it through p.
    report::Document documento(const FiltroFinanceiro& f, LayoutListagemBaixas layout, const QString& perfil = {})
    {
        core::datamGer().setInstalacao(perfil);
        TRel_Baixa1 r;
        ImpressaoListagemBaixas p = r.prepara(f, layout);
        // Set after prepara(), as the orientation is taken from the filter by this helper.
        p.retrato = f.rdbRetrato;
        core::datamGer().setInstalacao({});
        return montaLayoutBaixas(layout, p)->prepare();
    }

    int rateada = 0;
};

TEST_P(ListagemBaixasTest, FilterCasesGiveTheirPaymentsAndValues)
{
    // MS and ML are missing for their unregistered codes, N10 shows 0 in place of -10, and the
    // first H1 includes its 50 of retentions.
    const QStringList todos{"T1=500.00", "Z0=0.00", "N10=0.00", "H1=150.00", "H1=20.00", "H2=30.00", "D1=10.00", "D1=20.00", "R1=100.00"};
    // Here the two H1 give 170 and the two D1 give 30, N10 keeps its sign, and MS is listed.
    const QStringList consolidados{"T1=500.00", "Z0=0.00", "N10=-10.00", "H1=170.00", "H2=30.00", "D1=30.00", "R1=100.00", "MS=40.00"};
    // Three amounts that need tracing: converted to R$, D1 gives 10 * 5 = 50 and 20 * 6 = 120, and
    // since merging then goes by value and rate, H1 stays split even in the consolidated listing.
    // Without retentions the first H1 falls back to 100. Apportioned, R1 appears once per sector
    // share, as 60 and 40.
    const struct {
        const char* caso;
        // Edit1 counts only together with EditBan: alone it changes nothing, and with it the two
        // accounts are joined by "or".
        std::function<void(FiltroFinanceiro&)> ajusta;
        // For Ulmo the picked clients are ignored, which brings the supplier's documents back. The
        // join to the clients drops T1 instead, because its client B2 is an account and not in
        // Rirod_CliFor.
        QString perfil;
        // Nullopt and an empty list both leave the accounts open, while a list with entries limits
        // them. Typing an account outside the list gives no rows, not the account's rows.
        ContasPermitidas contas;
        QStringList esperado;
    } casos[] = {
        {"detailed: unregistered sector and launch type left out, 0 and below as 0", [](FiltroFinanceiro&) {}, {}, std::nullopt, todos},
        {"consolidated: one document merged, the missing sector kept, the signed value",
         [](FiltroFinanceiro& f) { f.cbConsolidado = true; }, {}, std::nullopt, consolidados},
        {"Banco 2 alone filters nothing", [](FiltroFinanceiro& f) { f.Edit1 = QStringLiteral("B2"); }, {}, std::nullopt, todos},
        {"Banco", [](FiltroFinanceiro& f) { f.EditBan = QStringLiteral("B2"); }, {}, std::nullopt, {"H2=30.00"}},
        {"Banco or Banco 2", [](FiltroFinanceiro& f) { f.EditBan = QStringLiteral("B2"); f.Edit1 = QStringLiteral("B1"); }, {},
         std::nullopt, todos},
        {"Banco or Banco 2, consolidated",
         [](FiltroFinanceiro& f) { f.EditBan = QStringLiteral("B2"); f.Edit1 = QStringLiteral("B1"); f.cbConsolidado = true; }, {},
         std::nullopt, consolidados},
        {"the unit's accounts", [](FiltroFinanceiro&) {}, {}, QStringList{"B2"}, {"H2=30.00"}},
        {"another unit's account typed", [](FiltroFinanceiro& f) { f.EditBan = QStringLiteral("B1"); }, {}, QStringList{"B2"}, {}},
        {"a unit without accounts sees every account", [](FiltroFinanceiro&) {}, {}, QStringList{}, todos},
        {"payables", [](FiltroFinanceiro& f) { f.tipobox = 1; }, {}, std::nullopt, {"T1=500.00", "Z0=0.00", "N10=0.00", "R1=100.00"}},
        {"without retentions", [](FiltroFinanceiro& f) { f.Checkirrf = true; f.tipobox = 2; }, {}, std::nullopt,
         {"H1=100.00", "H1=20.00", "H2=30.00", "D1=10.00", "D1=20.00"}},
        {"picked clients", [](FiltroFinanceiro& f) { f.ListaClientes = {QStringLiteral("C1")}; f.cbConsolidado = true; }, {},
         std::nullopt, {"H1=170.00", "H2=30.00", "D1=30.00", "MS=40.00"}},
        {"Ulmo: no lists in the consolidated one, the client joined",
         [](FiltroFinanceiro& f) { f.ListaClientes = {QStringLiteral("C1")}; f.cbConsolidado = true; }, QStringLiteral("Ulmo Sul"),
         std::nullopt, {"Z0=0.00", "N10=-10.00", "H1=170.00", "H2=30.00", "D1=30.00", "R1=100.00", "MS=40.00"}},
        {"supplier left out", [](FiltroFinanceiro& f) { f.Edit3 = QStringLiteral("F1"); f.tipobox = 1; }, {}, std::nullopt,
         {"T1=500.00"}},
        {"no supplier exclusion in the consolidated one",
         [](FiltroFinanceiro& f) { f.Edit3 = QStringLiteral("F1"); f.tipobox = 1; f.cbConsolidado = true; }, {}, std::nullopt,
         {"T1=500.00", "Z0=0.00", "N10=-10.00", "R1=100.00"}},
        {"clearing date", [](FiltroFinanceiro& f) { f.dataUse = 2; }, {}, std::nullopt, {"H2=30.00"}},
        {"filter currency", [](FiltroFinanceiro& f) { f.DBLookMoedaFiltro = QStringLiteral("US$"); }, {}, std::nullopt,
         {"D1=10.00", "D1=20.00"}},
        {"observation", [](FiltroFinanceiro& f) { f.edtObs = QStringLiteral("bs H"); }, {}, std::nullopt,
         {"H1=150.00", "H1=20.00", "H2=30.00"}},
        {"apportioned", [](FiltroFinanceiro& f) { f.cbRateio = true; f.tipobox = 1; f.EditLan = QStringLiteral("DESP"); }, {},
         std::nullopt, {"Z0=0.00", "N10=0.00", "R1=60.00", "R1=40.00"}},
        {"converted at each payment's rate",
         [](FiltroFinanceiro& f) { f.DBLookMoeda = f.DBLookMoedaSimbolo = QStringLiteral("R$"); f.tipobox = 2; }, {}, std::nullopt,
         {"H1=150.00", "H1=20.00", "H2=30.00", "D1=50.00", "D1=120.00"}},
        {"converted, consolidated: per value and rate",
         [](FiltroFinanceiro& f) { f.DBLookMoeda = f.DBLookMoedaSimbolo = QStringLiteral("R$"); f.tipobox = 2; f.cbConsolidado = true; },
         {}, std::nullopt, {"H1=150.00", "H1=20.00", "H2=30.00", "D1=50.00", "D1=120.00", "MS=40.00"}},
    };
    for (const auto& k : casos) {
        FiltroFinanceiro f = filtro();
        k.ajusta(f);
        // The order of the documents is compared too, so a change in the default sorting fails
        // here as well.
        EXPECT_EQ(docs(abre(f, k.perfil, k.contas)), k.esperado) << k.caso;
    }
}

TEST_P(ListagemBaixasTest, BlockedLaunchTypesAndConversionWithoutMultipleCurrencies)
{
    // The listing runs as U1. The second row belongs to another user and must have no effect,
    // which shows below where HON.1 is still listed.
    db().exec("INSERT INTO RIROD_BLOQUEIOTIPOLAN (USUARIO, TIPOLAN) VALUES ('U1', 'DESP'), ('U2', 'HON.1')");
    FiltroFinanceiro f = filtro();
    f.tipobox = 1;
    // Z0, N10 and R1 are of the blocked type DESP; the transfer is the one payable left.
    EXPECT_EQ(docs(abre(f)), QStringList{"T1=500.00"});
    // MultiplasMoedas "F" under a conversion currency: the detailed value
    // drops the gross-up, the consolidated one keeps it.
    f = filtro();
    f.DBLookMoeda = f.DBLookMoedaSimbolo = QStringLiteral("US$");
    // A group code: the ledger's type is HON.1 and is still matched.
    f.EditLan = QStringLiteral("HON");
    f.Editcli = QStringLiteral("C1");
    f.Cb_Filtro_Cliente = 1;
    const QStringList detalhado = docs(abre(f, {}, std::nullopt, false));
    EXPECT_EQ(detalhado.value(0), QStringLiteral("H1=100.00"));
    f.cbConsolidado = true;
    // 100 paid plus the 50 of retentions, against the bare 100 of the detailed listing just above.
    EXPECT_EQ(docs(abre(f, {}, std::nullopt, false)).value(0), QStringLiteral("H1=150.00"));
}

TEST_P(ListagemBaixasTest, CalculatedFieldsAndTheRecordOfValueZero)
{
    const QList<LinhaBaixa> l = abre(filtro());
    // Gives the first row with that number, so H1 means the one with retentions. A missing row
    // comes back as a default one and fails the comparisons that follow.
    const auto linha = [&](const char* n) {
        for (const LinhaBaixa& x : l)
            if (x.Numdoc == QLatin1String(n)) return x;
        return LinhaBaixa();
    };
    // The client of a transfer is an account, so its name comes from the accounts and not from
    // Rirod_CliFor.
    EXPECT_EQ(linha("T1").cli_ext, QStringLiteral("Banco Dois"));
    // calc_total carries the sign, negative for a payable, while Valor stays positive as 500.
    EXPECT_EQ(linha("T1").calc_total, vLb("-500"));
    EXPECT_EQ(linha("H2").calc_total, vLb("30"));
    EXPECT_EQ(linha("H2").Valor, vLb("30")) << "a record of value 0 adds no gross-up";
    EXPECT_EQ(linha("H2").cli_ext, QStringLiteral("Cliente Um"));
    EXPECT_EQ(linha("R1").cli_ext, QStringLiteral("Fornecedor Um"));
    EXPECT_EQ(linha("H2").C_Obs, QStringLiteral("obs H2"));
    EXPECT_EQ(linha("H2").Mes, QStringLiteral("202603"));
    EXPECT_EQ(linha("H2").Dt_Compet_Ext, QStringLiteral("06/03/2026"));
    // The group is the part of the code before the dot, HON for HON.1; a code without a dot, such
    // as TRANSF below, is its own group.
    EXPECT_EQ(linha("H1").GrupoLan, QStringLiteral("HON"));
    EXPECT_EQ(linha("H1").TipoLanCompleto, QStringLiteral("HON.1 - Honorários"));
    EXPECT_EQ(linha("T1").GrupoLan, QStringLiteral("TRANSF"));
    FiltroFinanceiro f = filtro();
    f.cbConsolidado = true;
    // A merged row can stand for several payments, so it has neither an observation nor a key of
    // its own.
    for (const LinhaBaixa& x : abre(f)) EXPECT_TRUE(x.C_Obs.isEmpty() && x.Ident == 0) << x.Numdoc.toStdString();
    // Starts as false so that a listing without H2 fails too. Under the Quelvo profile the
    // consolidated rows keep observation and key.
    bool algum = false;
    for (const LinhaBaixa& x : abre(f, QStringLiteral("Quelvo")))
        if (x.Numdoc == QLatin1String("H2")) algum = x.C_Obs == QLatin1String("obs H2") && x.Ident != 0;
    EXPECT_TRUE(algum);
    // The gross-up and the cents as pure functions.
    LinhaBaixa g;
    g.valorBaixa = vLb("33.33");
    g.retencoes = vLb("10");
    g.valorRegistro = vLb("99.99");
    EXPECT_EQ(grossUpBaixa(g), vLb("3.3333"));
    g.valorRegistro.reset();
    EXPECT_EQ(grossUpBaixa(g), vLb("333.3"));
    g.valorRegistro = Currency();
    EXPECT_EQ(grossUpBaixa(g), Currency());
    LinhaBaixa m;
    // Exactly half a cent: it becomes 0.12 and not 0.13. The row has no Tipo set, and its total
    // comes out negative.
    m.Valor = vLb("0.125");
    TcprCalcFields(m, ContextoListagemBaixas(), false);
    EXPECT_EQ(m.calc_total, vLb("-0.12"));
    // 300 characters, so that the cut to 255 in the export text shows.
    m.C_Obs = QString(300, QLatin1Char('x'));
    TcprCalcFields(m, ContextoListagemBaixas(), false);
    EXPECT_EQ(m.ObsExcel.size(), 255);
}

TEST_P(ListagemBaixasTest, OrderItemsSortAndGroup)
{
    // Expected sort keys by order item, listing kind and Quelvo profile, with the leading key
    // first. Numdoc follows the main key in several Quelvo cases, but not in each: item 10 has it
    // in the detailed listing and not in the consolidated one.
    const struct {
        int ordem;
        bool consolidado, quelvo;
        QStringList chaves;
    } casos[] = {
        {0, false, false, {"Dt_baixa", "Dt_Compet", "NumDocOr"}},
        {0, false, true, {"Dt_baixa", "Numdoc"}},
        {0, true, false, {"Dt_baixa"}},
        {3, true, true, {"Tipodoc", "Numdoc"}},
        {4, false, false, {"Cliente", "Dt_baixa", "Dt_Compet", "NumDocOr"}},
        {4, true, true, {"Cliente", "Numdoc"}},
        {5, true, false, {"Tipolan"}},
        {6, false, true, {"Dt_baixa", "Numdoc"}},
        {7, false, false, {"Dt_Compet"}},
        {8, false, false, {"Centro"}},
        {8, true, true, {"Centro", "Numdoc"}},
        {9, false, false, {"Dt_baixa"}},
        {9, true, false, {"Dt_baixa", "RazaoCli"}},
        {9, true, true, {"Dt_baixa", "RazaoCli", "Numdoc"}},
        {10, false, true, {"RazaoCli", "Numdoc"}},
        {10, true, true, {"RazaoCli"}},
        {11, true, false, {"Tipolan", "DescSetor"}},
    };
    for (const auto& k : casos) {
        FiltroFinanceiro f = filtro();
        f.OrdemBox = k.ordem;
        EXPECT_EQ(chaveOrdemBaixas(f, k.consolidado, k.quelvo), k.chaves) << k.ordem << k.consolidado << k.quelvo;
    }
    FiltroFinanceiro f = filtro();
    f.OrdemBox = 8;
    // With this flag the detailed listing sorts by the sector's description in place of its code.
    f.cbDescricaoSetor = true;
    EXPECT_EQ(chaveOrdemBaixas(f, false, false), QStringList{"DescSetor"});
    // The sector order lists every payment apart in the consolidated one.
    f.cbConsolidado = true;
    // H1 and D1 stay split here, as their halves lie in different sectors. The flag set above is
    // still on, yet the rows follow the codes S1, S2, S9; by description Setor Dois would come
    // before Setor Um.
    EXPECT_EQ(docs(abre(f)), (QStringList{"T1=500.00", "Z0=0.00", "N10=-10.00", "H1=150.00", "H2=30.00", "D1=10.00", "R1=100.00",
                                          "H1=20.00", "D1=20.00", "MS=40.00"}));
}

TEST_P(ListagemBaixasTest, LayoutsPrintTheirBandsGroupsAndTotals)
{
    // Where the totals come from: Setor Dois has 20 + 20 = 40 and Setor Um 150 + 30 + 10 = 190,
    // together 230. The payables give 500 + 0 + 0 + 100 = 600, printed in parentheses as negative.
    // Without the gross-up and with the dollars unconverted the receipts are 100 + 20 + 30 + 10 +
    // 20 = 180. The cheque totals 30 + 170 + 30 + 40 make 270, with MS included because that
    // listing is consolidated.
    const struct {
        const char* caso;
        LayoutListagemBaixas layout;
        // Starts from the March filter of filtro(), so a case states just what it changes.
        std::function<void(FiltroFinanceiro&)> ajusta;
        const char* perfil;
        QStringList linhas; // each must be a printed line, in this order
    } casos[] = {
        {"launch type and sector: two levels, no prefix on the subtotals, R$ on the page total", LayoutListagemBaixas::relatoC,
         [](FiltroFinanceiro& f) { f.tipobox = 2; f.Subgroup = 1; f.OrdemBox = 11; }, "",
         {"Relação de Baixas - Créditos", "Data de Baixa Inicio : 01/03/2026 Fim : 31/03/2026",
          "Tipo Número Origem Cliente/Fornecedor Baixa Valor Observação", "Sub-Total  : Setor Dois 40,00",
          "Sub-Total  : Setor Um 190,00", "Sub-Total do grupo : HON.1 - Honorários 230,00", "Página 1 R$ 230,00"}},
        {"a negative page total in parentheses, payables with D", LayoutListagemBaixas::relatoC,
         [](FiltroFinanceiro& f) { f.tipobox = 1; }, "",
         {"Relação de Baixas - Débitos", "BX T1 FAT 1 Banco Dois 02/03/26 (500,00) D obs T1", "Página 1 (R$ 600,00)"}},
        {"the conversion currency prefixes the subtotals; without MultiplasMoedas no gross-up", LayoutListagemBaixas::relatoC,
         [](FiltroFinanceiro& f) { f.tipobox = 2; f.Subgroup = 1; f.OrdemBox = 5; f.DBLookMoeda = f.DBLookMoedaSimbolo = QStringLiteral("R$"); },
         "", {"Moeda : R$", "BX H1 FAT 1 Cliente Um 05/03/26 100,00 C obs H1", "Sub-Total do grupo : HON.1 R$ 180,00",
          "Página 1 R$ 180,00"}},
        {"Tobrin", LayoutListagemBaixas::relatoC, [](FiltroFinanceiro&) {}, "Tobrin", {"Relatório Analítico de Despesas/Receitas"}},
        {"cheque totals in the consolidated customer layout, subtotals off", LayoutListagemBaixas::RelHarbelt,
         [](FiltroFinanceiro& f) { f.cbConsolidado = true; f.tipobox = 2; }, "Quelvo",
         {"Relatório de Baixas - Pagas e Recebidas",
          "Tipo Número Valor (R$) Origem Unidade Cliente/Fornecedor Grupo Tipo SC Baixa Descrição", "Total do cheque: D1 R$ 30,00",
          "Total do cheque: H1 R$ 170,00", "Total do cheque: H2 R$ 30,00", "Total do cheque: MS R$ 40,00", "Página 1 R$ 270,00"}},
        {"the customer layout's launch type and sector groups by launch type; the filter currency", LayoutListagemBaixas::RelHarbelt,
         [](FiltroFinanceiro& f) { f.Subgroup = 1; f.OrdemBox = 11; f.DBLookMoedaFiltro = QStringLiteral("US$"); }, "Quelvo",
         {"Moeda Filtro : US$", "Sub-Total do grupo : HON.1 R$ 30,00", "Página 1 R$ 30,00"}},
        {"the plain columns", LayoutListagemBaixas::qrCPRExcelBX, [](FiltroFinanceiro& f) { f.EditBan = QStringLiteral("B2"); }, "",
         {"Tipo Número Origem Cliente/Fornecedor Baixa Competencia Compensação Valor Centro Tipo Lançamento Observação",
          "BX H2 FAT 1 Cliente Um 06/03/2026 06/03/2026 20/03/2026 30,00 S1 Honorários obs H2"}},
    };
    for (const auto& k : casos) {
        FiltroFinanceiro f = filtro();
        k.ajusta(f);
        const QStringList impressas = documento(f, k.layout, QString::fromLatin1(k.perfil)).lines();
        int de = 0;
        for (const QString& esperada : k.linhas) {
            // Looks for the complete line from the last match onwards; a subtotal that is right
            // but printed before its group's place does not pass.
            const int i = impressas.indexOf(esperada, de);
            EXPECT_GE(i, 0) << k.caso << ": " << esperada.toStdString() << "\n" << impressas.join("\n").toStdString();
            // Left where it was after a miss, so the lines that follow are still checked in order.
            if (i >= 0) de = i + 1;
        }
    }
}

TEST_P(ListagemBaixasTest, HeadingsAndTheObservationWidthByOrientation)
{
    FiltroFinanceiro f = filtro();
    // Leaves H2 as the one payment, so its observation identifies a single text item further down.
    f.EditBan = QStringLiteral("B2");
    const QString linhas = documento(f, LayoutListagemBaixas::relatoC).lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Custo : Todos   Tipo : Todos   Banco : B2   Local : Todos   Clientes : Todos "
                                               "ATENÇÂO Valores Brutos, incluem eventuais retenções.")))
        << linhas.toStdString();
    // The note about gross values belongs to amounts that include retentions, so it must go once
    // they are left out.
    f.Checkirrf = true;
    EXPECT_FALSE(documento(f, LayoutListagemBaixas::relatoC).lines().join(QLatin1Char('\n')).contains(QStringLiteral("ATENÇÂO")));
    for (const bool retrato : {true, false}) {
        f.rdbRetrato = retrato;
        // Stays 0 if the observation is not printed, which is far from both expected widths and
        // fails the check.
        qreal largura = 0;
        for (const report::Page& p : documento(f, LayoutListagemBaixas::relatoC).pages)
            for (const report::Item& i : p.items)
                if (const auto* t = std::get_if<report::TextItem>(&i); t && t->text == QLatin1String("obs H2")) largura = t->rect.width();
        // The observation column takes 140 pixels in portrait and 420 in landscape, compared in
        // millimetres with a small tolerance for rounding.
        EXPECT_NEAR(largura, report::mmFromPixels(retrato ? 140 : 420), 0.01) << retrato;
    }
}

TEST_P(ListagemBaixasTest, ImprimeOverAnEmptyPeriodSaysSoAndPrintsNothing)
{
    ScriptedPrompts prompts;
    FiltroFinanceiro f = filtro();
    // The ledger has no payments in 2020, so the query runs normally and returns no rows.
    f.FiltroDataIni = QDate(2020, 1, 1).startOfDay();
    f.FiltroDataFim = QDate(2020, 1, 31).startOfDay();
    // One object serves both calls, because preview() leaves its mark on it: the message is empty
    // afterwards.
    TRel_Baixa1 r;
    r.imprime(nullptr, f);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().kind, ui::PromptKind::Warning);
    EXPECT_EQ(prompts.records().first().text, QStringLiteral("Período da pesquisa não possui dados para a geração do relatório."));
    // A preview empties the message: nothing is said.
    QStringList vistos;
    ui_common::setExibeRelatorio([&](report::Report& rel, const QString& titulo) {
        vistos << titulo + QStringLiteral(" | ") + rel.title() + QStringLiteral(" | ") + QString::number(rel.prepare().detailCount);
    });
    r.preview(nullptr, f);
    EXPECT_TRUE(r.MensagemSemDados.isEmpty());
    // Still the single warning from imprime(); the preview added none and showed a report with 0
    // detail rows instead.
    EXPECT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(vistos, QStringList{"RELATÓRIO DE BAIXA | Relação de Baixas | 0"});
    // Removed because the handler refers to the local list.
    ui_common::setExibeRelatorio({});
}

TEST_P(ListagemBaixasTest, PreviewChoosesTheLayoutAndAsksAboutTheAdvancedExporter)
{
    QStringList vistos;
    // Takes the place of the preview window; the two titles are enough to tell the three layouts
    // apart.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& titulo) { vistos << titulo + QStringLiteral(" | ") + r.title(); });
    const struct {
        const char* perfil;
        bool excel;
        const char* esperado;
    } casos[] = {
        {"", false, "RELATÓRIO DE BAIXA | Relação de Baixas"},
        {"QuelvoV", false, "RELATÓRIO DE BAIXA | Relatório de Baixas - Pagas e Recebidas"},
        {"Quelvo", true, "RELATÓRIO DE BAIXA | RELATÓRIO DE BAIXA"},
    };
    for (const auto& k : casos) {
        // Renewed in each round, so the records counted below are those of one preview. The queued
        // answer goes unused in the cases without export.
        ScriptedPrompts prompts;
        prompts.answer(ui::Answer::No);
        core::datamGer().setInstalacao(QString::fromLatin1(k.perfil));
        FiltroFinanceiro f = filtro();
        f.cbExcel = k.excel;
        vistos.clear();
        TRel_Baixa1().preview(nullptr, f);
        EXPECT_EQ(vistos.value(0), QString::fromUtf8(k.esperado)) << k.perfil;
        if (k.excel) {
            ASSERT_EQ(prompts.records().size(), 1);
            EXPECT_EQ(prompts.records().first().caption, QStringLiteral("Exportação"));
            EXPECT_EQ(prompts.records().first().text, QStringLiteral("Deseja utilizar o exportador avançado ?"));
        }
    }
    // The handler points to a local list and the profile is shared, so neither may outlast the
    // test.
    ui_common::setExibeRelatorio({});
    core::datamGer().setInstalacao({});
}

TEST_P(ListagemBaixasTest, TheAdvancedExporterWritesTheElevenColumns)
{
    FiltroFinanceiro f = filtro();
    // Restricts the sheet to the heading and the H2 row, which makes row 1 below certain.
    f.EditBan = QStringLiteral("B2");
    TRel_Baixa1 r;
    const ImpressaoListagemBaixas p = r.prepara(f, LayoutListagemBaixas::qrCPRExcelBX);
    // Declared before the window that receives its address, and therefore destroyed after it.
    ModeloListagemBaixas modelo(p.linhas);
    ui_common::TFrm_cxGrid_Export janela;
    janela.Inicia(QStringLiteral("qrCPRExcelBX"), &modelo, QStringLiteral("CPRSource"), {}, TRel_Baixa1::camposExportador());
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("baixas.xlsx"));
    ui_common::exportGrid(janela.grid(), xlsx, ui_common::ExportFormat::Xlsx);
    QProcess py;
    // Reads the file with an independent library. Each cell is printed with its type in front, so
    // a number or date stored as text is noticed.
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"), QStringLiteral("import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                                   "for r in ws.iter_rows(values_only=True): print('|'.join(type(v).__name__+':'+str(v) for v in r))"),
              xlsx});
    // Also false when Python cannot be started, which ends the test before the output is read.
    ASSERT_TRUE(py.waitForFinished(60000));
    const QStringList linhas = QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(linhas.size(), 2) << py.readAllStandardError().toStdString();
    EXPECT_EQ(linhas[0], QStringLiteral("str:Tipo Doc|str:Nº Doc|str:Tipo Doc. Origem|str:Cliente/Fornecedor|str:Dt.Baixa|str:Dt.Competência|"
                                        "str:Dt.Concil|str:Valor|str:Centro|str:Tipo Lançamento Descrição|str:Obs.Excel"))
        << linhas[0].toStdString();
    const QStringList c = linhas[1].split(QLatin1Char('|'));
    // Guards the indexing below, which goes up to the last of the eleven columns.
    ASSERT_EQ(c.size(), 11);
    EXPECT_EQ(c[1], QStringLiteral("str:H2"));
    EXPECT_EQ(c[3], QStringLiteral("str:Cliente Um"));
    EXPECT_TRUE(c[4].startsWith(QLatin1String("datetime:2026-03-06"))) << c[4].toStdString();
    // The same 30 may be read as int or float, depending on how it was written to the sheet.
    EXPECT_TRUE(c[7] == QLatin1String("float:30.0") || c[7] == QLatin1String("int:30")) << c[7].toStdString();
    EXPECT_EQ(c[10], QStringLiteral("str:obs H2"));
}

TEST_P(ListagemBaixasTest, SubtotalsAddUpToThePageTotalAndToAnIndependentSum)
{
    FiltroFinanceiro f = filtro();
    f.tipobox = 2;
    f.Subgroup = 1;
    f.OrdemBox = 8;
    // Turns a printed amount back into a number: "R$ 1.234,56" loses the symbol and the thousands
    // dot, its comma becomes a dot, and the trim removes the space left by the symbol. The dots
    // must go before the comma is replaced, or the decimal point would go with them.
    const auto valor = [](QString t) {
        t.remove(QStringLiteral("R$")).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        return *Currency::parse(t.trimmed());
    };
    Currency subtotais, pagina;
    int grupos = 0;
    for (const QString& l : documento(f, LayoutListagemBaixas::relatoC).lines()) {
        if (l.startsWith(QLatin1String("Sub-Total do grupo : "))) {
            // Takes the text after the last space, which is the amount whatever the length of the
            // group's name.
            subtotais += valor(l.section(QLatin1Char(' '), -1));
            ++grupos;
        }
        // 9 is the length of "Página 1 " with its final space; what remains is the currency symbol
        // and the total.
        if (l.startsWith(QStringLiteral("Página 1 "))) pagina = valor(l.mid(9));
    }
    // S1 and S2. Without this count, two sums of zero would agree and prove nothing.
    EXPECT_EQ(grupos, 2);
    EXPECT_EQ(subtotais, pagina);
    // The receipts of registered sectors and launch types, and the retentions
    // of the records they settle in proportion.
    const Currency pagos = Currency::fromVariant(db().scalar(
        "SELECT SUM(B.Valor) FROM Rirod_ContPrBx B WHERE B.Tipo = 'R' AND B.Valor > 0 AND B.Centro IN (SELECT Codigo FROM Rirod_Setor) "
        "AND B.Tipolan IN (SELECT Codigo FROM Rirod_Tipolan)"));
    // The condition on C.Valor leaves out the record of value 0, which would otherwise divide by
    // zero. What remains is H1's 100 * 100 / 200 = 50.
    const Currency retidos = Currency::fromVariant(db().scalar(
        "SELECT SUM((C.ISS + C.Irrf) * B.Valor / C.Valor) FROM Rirod_ContPrBx B JOIN Rirod_ContaPR C ON C.Cpr_ident = B.Ident_Cpr "
        "WHERE B.Tipo = 'R' AND C.Valor <> 0"));
    // 100 + 20 + 30 + 10 + 20 = 180 received plus 50 retained gives 230. MS and ML are outside the
    // sum for their unregistered sector and type, as they are in the detailed listing.
    EXPECT_EQ(pagina, (pagos + retidos).rounded(2));
    EXPECT_EQ(pagina, vLb("230"));
}

LAVRIX_INSTANTIATE_DB_TEST(ListagemBaixasTest);

} // namespace
} // namespace lavrix::test
namespace lavrix::test {
namespace {
// Runs with the fixture's parameters although it stands after the instantiation, because
// GoogleTest combines the two at start-up. It has no expectations: it saves one page of each of
// two layouts as an image to look at.
TEST_P(ListagemBaixasTest, ZZShot)
{
    FiltroFinanceiro f = filtro();
    f.Subgroup = 1; f.OrdemBox = 11; f.detalhes = 1;
    const report::Document d = documento(f, LayoutListagemBaixas::relatoC);
    report::pageImage(d, 0, 4).save(QStringLiteral("/tmp/i246/relatoc.png"));
    // The second image keeps the grouping and order set above and adds the consolidation, under
    // the Quelvo profile.
    f.cbConsolidado = true;
    const report::Document h = documento(f, LayoutListagemBaixas::RelHarbelt, QStringLiteral("Quelvo"));
    report::pageImage(h, 0, 4).save(QStringLiteral("/tmp/i246/harbelt.png"));
}
}
}
