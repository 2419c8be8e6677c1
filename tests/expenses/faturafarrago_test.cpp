// The English invoice cover of the Farrago client: the timekeeper rows and
// totals, the queries on both engines, the window through its controls and
// the printed cover read back by pdftotext.
#include "expenses/reports/capafaturafarrago.h"
#include "expenses/rules/faturafarrago.h"
#include "expenses/screens/tfrmfaturafarrago.h"

#include "core/datamodule/tdatam_ger.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// The text must be a valid amount with a decimal point, because the parsed result is dereferenced
// unchecked.
Currency reais(const char* v) { return *Currency::parse(QString::fromLatin1(v)); }

TEST(CapaFarrago, TimekeepersPorAdvogadoTituloETaxa)
{
    // Ana at two rates gives two rows; her hours at 300 sum 7:05 + 3:00.
    const QList<FichaFarrago> fichas = {
        {"Ana", "Partner", reais("300"), reais("10"), "07:05", reais("2125")},
        {"Ana", "Partner", reais("250"), reais("10"), "01:00", reais("250")},
        {"Ana", "Partner", reais("300"), reais("10"), "03:00", reais("900")},
        {"Bia", "", reais("100"), Currency(), "00:30", reais("50")},
    };
    // Ana's two entries at 300 add up to 3025, and her 10 % discount leaves 2722.50. The entry at
    // 250 lies between them in the input and still gets its own row. Bia has no discount, so both
    // of her rates are 100.
    const CapaFarrago c = MontaCapaFarrago(fichas, {{"Copies", reais("12.5")}, {"Courier", reais("40")}});
    ASSERT_EQ(c.timekeepers.size(), 3);
    struct Linha {
        const char* nome;
        const char* padrao;
        const char* descontado;
        const char* horas;
        const char* total;
    };
    // Rows keep the order in which each person and rate first appears.
    const Linha esperadas[] = {{"Ana", "300", "270", "10:05", "2722.5"}, {"Ana", "250", "225", "01:00", "225"},
                               {"Bia", "100", "100", "00:30", "50"}};
    for (int i = 0; i < 3; ++i) {
        const TimekeeperFarrago& t = c.timekeepers[i];
        EXPECT_EQ(t.nome, esperadas[i].nome) << i;
        EXPECT_EQ(t.padrao, reais(esperadas[i].padrao)) << i;
        EXPECT_EQ(t.descontado, reais(esperadas[i].descontado)) << i;
        EXPECT_EQ(HorasFarrago(t.minutos), esperadas[i].horas) << i;
        EXPECT_EQ(t.total, reais(esperadas[i].total)) << i;
    }
    // ½ % of the fees after the client's discount (2 997.50), not 5 %.
    EXPECT_EQ(c.honorarios, reais("2997.5"));
    // Half a percent of 2997.50 is 14.9875, rounded to 14.99. The amount due subtracts the rounded
    // figure, 2982.51, and adding expenses of 52.50 gives 3035.01.
    EXPECT_EQ(c.desconto, reais("14.99"));
    EXPECT_EQ(c.honorariosDevidos(), reais("2982.51"));
    EXPECT_EQ(c.totalDespesas, reais("52.5"));
    EXPECT_EQ(c.totalGeral(), reais("3035.01"));
}

TEST(CapaFarrago, FaltaClienteOuData)
{
    struct Caso {
        FiltroFarrago f;
        bool completo;
    };
    // The account is empty in the complete row too, so it is optional. A client made of one blank
    // counts as missing, and each of the two dates is required.
    for (const Caso& c : {Caso{{"C1", "", QDate(2026, 3, 1), QDate(2026, 3, 31)}, true},
                          Caso{{" ", "", QDate(2026, 3, 1), QDate(2026, 3, 31)}, false},
                          Caso{{"C1", "", QDate(), QDate(2026, 3, 31)}, false},
                          Caso{{"C1", "", QDate(2026, 3, 1), QDate()}, false}})
        EXPECT_EQ(FiltroFarragoCompleto(c.f), c.completo) << c.f.cliente.toStdString();
}

// Values chosen to be found again in the printed text. The print date, 2 April, has a different
// day and month, so swapping them would show.
CabecalhoFarrago cabecalhoTeste()
{
    CabecalhoFarrago c;
    c.impressao = QDate(2026, 4, 2);
    c.invoice = "INV-77";
    c.taxId = "12.345.678/0001-90";
    c.nomeCliente = "Farrago Holdings Inc.";
    c.inicio = QDate(2026, 3, 1);
    c.fim = QDate(2026, 3, 31);
    c.advogado = "Dr. Bruno Lima";
    c.descricao = {"Corporate advice", "Contract review"};
    return c;
}

TEST(CapaFarrago, PdfLidoDeVolta)
{
    const CapaFarrago capa = MontaCapaFarrago({{"Ana Souza", "Partner", reais("300"), Currency(), "02:00", reais("600")}},
                                              {{"Court fees", reais("1234.5")}});
    // The folder and the PDF in it vanish with this object, so it has to live until pdftotext has
    // finished.
    QTemporaryDir dir;
    auto rel = CapaFaturaFarrago(capa, cabecalhoTeste());
    const QString pdf = ui_common::ExportaPDF(*rel, dir.filePath("capa.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    QProcess p;
    // Needs pdftotext on the search path. If it cannot start, the wait returns false and the test
    // fails instead of being skipped.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    // The layout option pads columns with spaces. Collapsing them lets a whole table row be
    // matched as one string, at the cost of no longer checking the alignment.
    const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    // Dates are printed month first, while amounts keep the decimal comma. Half a percent of 600
    // is 3, leaving 597; with 1234.50 of disbursements the total is 1831.50.
    for (const char* esperado :
         {"04-02-2026", "Invoice No. INV-77", "Tax I.D. No. 12.345.678/0001-90", "Farrago Holdings Inc. TO BE CONFIRMED",
          "Attention: Legal Billing Administration", "Invoice Submission: Non-LEDES Invoices",
          "Matter name: TO BE COMPLETED", "Month covered: 03-01-2026 to 03-31-2026",
          "Principal Farrago lawyer: Dr. Bruno Lima", "Brief description of services:", "Corporate advice",
          "Contract review", "Timekeeper Summary", "Standard Discounted", "Name Title Rate Rate Hours Total",
          "Ana Souza Partner 300,00 300,00 02:00 600,00", "Total Fees at Negotiated Rates 600,00", "Discount ½% 3,00",
          "Total Fees Due 597,00", "Disbursements*", "Court fees 1.234,50",
          "* If an outside disbursement in any category exceeds $500, please attach a copy or copies of your receipts or "
          "invoices from the provider.",
          "Total Disbursements: 1.234,50", "Total Current Fees and Disbursements: 1.831,50", "Matter to Date: -"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // The cover must fit on a single page with this content.
    EXPECT_EQ(rel->prepare().pages.size(), 1u);
}

// Adds master data and a report hook to the screen fixture. The helpers write time entries and
// expenses, and tests then check either the query results or the lines of the report that the
// screen tried to show.
class FaturaFarrago : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base class may have skipped or failed, and then there is no database to fill.
        if (IsSkipped() || HasFatalFailure()) return;
        // C1's 10 % is the discount applied to the hourly rates; C2 has none recorded.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status, Desconto) VALUES ('C1', 'Farrago Brasil', 'Ativo', 10), "
                  "('C2', 'Outro', 'Ativo', NULL)");
        // Group E has no English name, so its member's title comes out empty on the cover, with no
        // Portuguese fallback.
        db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo, Descricao, DescIng) VALUES ('S', 'Sócio', 'Partner'), "
                  "('E', 'Estagiário', NULL)");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, GrupoAdv) VALUES ('A1', 'Ana Souza', 'S'), "
                  "('A2', 'Caio Reis', 'E')");
        // Covers the three forms of the English text: present, NULL and an empty string.
        db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao, DescricaoIng) VALUES ('1', 'Custas', 'Court fees'), "
                  "('2', 'Cópias', NULL), ('3', 'Correio', '')");
        db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Descricao) VALUES ('01', 'C1', 'Merger'), "
                  "('02', 'C1', 'Tax case'), ('09', 'C2', 'Outra')");
        // Captures the report instead of displaying it. Titles pile up, so they also count the
        // reports shown, while linhas holds just the latest.
        ui_common::setExibeRelatorio([this](report::Report& r, const QString& titulo) {
            titulos << titulo;
            linhas = r.prepare().lines();
        });
    }
    void TearDown() override
    {
        // The hook captured this fixture, so it has to be removed before the object is gone.
        ui_common::setExibeRelatorio(nullptr);
        ScreenTest::TearDown();
    }
    // Valor is the hourly rate and ValorT the amount of the entry, which is passed in and not
    // calculated from tempo. Status 0 stands for an entry not yet billed.
    void ficha(const char* cliente, const char* adv, const char* data, const char* tempo, const char* valor,
               const char* valorT, int status = 0, const char* conta = "01")
    {
        db().exec("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Tempo, Valor, ValorT, Status, PRConta) "
                  "VALUES (:a, :c, :d, :t, :v, :vt, :s, :p)",
                  {{"a", adv}, {"c", cliente}, {"d", QDateTime::fromString(data, Qt::ISODate)}, {"t", tempo},
                   {"v", QVariant::fromValue(reais(valor))}, {"vt", QVariant::fromValue(reais(valorT))}, {"s", status},
                   {"p", conta}});
    }
    void debite(const char* cliente, const char* tipo, const char* data, const char* valor, int status = 0,
                const char* conta = "01")
    {
        db().exec("INSERT INTO Rirod_Debite (Cliente, TipoDeb, Data, ValorT, Status, PRConta) VALUES (:c, :t, :d, :v, :s, :p)",
                  {{"c", cliente}, {"t", tipo}, {"d", QDateTime::fromString(data, Qt::ISODate)},
                   {"v", QVariant::fromValue(reais(valor))}, {"s", status}, {"p", conta}});
    }
    // March 2026 for C1; an empty account means no restriction by account.
    FiltroFarrago marco(const char* conta = "") { return {"C1", conta, QDate(2026, 3, 1), QDate(2026, 3, 31)}; }

    QStringList titulos;
    QStringList linhas;
};

TEST_P(FaturaFarrago, ConsultasDoClienteContaEPeriodo)
{
    ficha("C1", "A1", "2026-03-01T00:00:00", "07:05", "300", "2125");
    ficha("C1", "A1", "2026-03-31T18:00:00", "03:00", "300", "900"); // the last day counts whole
    ficha("C1", "A1", "2026-03-10T10:00:00", "01:00", "250", "250", 0, "02");
    ficha("C1", "A2", "2026-03-12T10:00:00", "00:30", "100", "50");
    ficha("C1", "A1", "2026-03-12T10:00:00", "05:00", "300", "1500", 1); // already billed
    ficha("C1", "A1", "2026-04-01T00:00:00", "05:00", "300", "1500");    // after the period
    ficha("C2", "A1", "2026-03-12T10:00:00", "05:00", "300", "1500");    // another client
    debite("C1", "1", "2026-03-05T00:00:00", "100");
    debite("C1", "1", "2026-03-06T00:00:00", "20.5", 0, "02");
    debite("C1", "2", "2026-03-07T00:00:00", "7");
    debite("C1", "3", "2026-03-07T00:00:00", "3");
    debite("C1", "1", "2026-03-08T00:00:00", "999", 3);
    debite("C2", "1", "2026-03-08T00:00:00", "999");

    // Rates and amounts come out less C1's 10 %: 3025 becomes 2722.50, 250 becomes 225 and 50
    // becomes 45. The fees total 2992.50, and half a percent of that, 14.9625, rounds to 14.96.
    const CapaFarrago todas = MontaCapaFarrago(FichasFarrago(db(), marco()), DespesasFarrago(db(), marco()));
    QStringList tk;
    for (const TimekeeperFarrago& t : todas.timekeepers)
        tk << t.nome + '|' + t.titulo + '|' + t.descontado.toString(2) + '|' + HorasFarrago(t.minutos) + '|' + t.total.toString(2);
    EXPECT_EQ(tk, (QStringList{"Ana Souza|Partner|270.00|10:05|2722.50", "Ana Souza|Partner|225.00|01:00|225.00",
                               "Caio Reis||90.00|00:30|45.00"}));
    QStringList desp;
    for (const DespesaFarrago& d : todas.despesas) desp << d.descricao + '|' + d.total.toString(2);
    // Without an English description the Portuguese one is shown.
    EXPECT_EQ(desp, (QStringList{"Correio|3.00", "Court fees|120.50", "Cópias|7.00"}));
    EXPECT_EQ(todas.desconto, reais("14.96"));

    // With account 02 just one time entry and one expense remain: 250 less 10 % gives 225, and the
    // expense of 20.50 is unchanged.
    const CapaFarrago conta = MontaCapaFarrago(FichasFarrago(db(), marco("02")), DespesasFarrago(db(), marco("02")));
    ASSERT_EQ(conta.timekeepers.size(), 1);
    EXPECT_EQ(conta.honorarios, reais("225"));
    ASSERT_EQ(conta.despesas.size(), 1);
    EXPECT_EQ(conta.totalDespesas, reais("20.5"));
}

TEST_P(FaturaFarrago, TrocarOClienteEsvaziaAContaEImprimeSoDespesas)
{
    debite("C1", "1", "2026-03-05T00:00:00", "100");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr) VALUES ('FarragoTaxId', '99.888.777/0001-66')");
    // The parameters are read again after the insert and before the window opens, because the tax
    // number is expected in its field from the start.
    core::datamGer().parametros().atualizar(db());
    auto* w = show(new TfrmFaturaFarrago);
    EXPECT_EQ(find<QLineEdit>(w, "edtTax")->text(), "99.888.777/0001-66");
    // Nothing is filled in yet, so printing stops at the message about client and period.
    ASSERT_TRUE(click(w, "btnImprime"));
    EXPECT_EQ(prompts.texts(), QStringList{"Favor informar o Cliente e o período."});

    type(w, "edtCliente", "C1");
    auto* contas = find<QComboBox>(w, "dblContaIdent");
    ASSERT_EQ(contas->count(), 2);
    // An account is chosen on purpose, so that changing the client has a selection to clear.
    contas->setCurrentIndex(0);
    type(w, "edtCliente", "C2");
    // An account of C1 must not survive under C2: the choice is emptied and the list refilled with
    // C2's single account.
    EXPECT_EQ(contas->currentIndex(), -1);
    EXPECT_EQ(contas->count(), 1);
    contas->setCurrentIndex(0);
    ASSERT_TRUE(click(w, "btnLimpaConta"));
    EXPECT_EQ(contas->currentIndex(), -1);

    // Typed as day, month and year without separators; the 31 in the next field can only be a day.
    type(w, "edtData1", "01032026");
    type(w, "edtData2", "31032026");
    ASSERT_TRUE(click(w, "btnImprime"));
    // C2 has neither time entries nor expenses, so a message takes the place of an empty cover.
    EXPECT_EQ(prompts.texts().last(), "Não foram encontradas fichas nem debites no período para este cliente.");

    // A client with expenses only: an empty timekeeper summary, zero fees.
    type(w, "edtCliente", "C1");
    type(w, "edtInvoice", "INV-9");
    ASSERT_TRUE(click(w, "btnImprime"));
    // A single title after three clicks on print proves that the two refused attempts showed no
    // report.
    ASSERT_EQ(titulos, QStringList{"Fatura Farrago"});
    // Each text has to equal a whole report line here, unlike the PDF test, which looks for parts
    // of one long string.
    for (const char* esperado : {"Invoice No. INV-9", "Tax I.D. No. 99.888.777/0001-66", "Farrago Brasil TO BE CONFIRMED",
                                 "Total Fees at Negotiated Rates 0,00", "Discount ½% 0,00", "Total Fees Due 0,00",
                                 "Court fees 100,00", "Total Current Fees and Disbursements: 100,00"})
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(esperado))) << esperado << "\n" << linhas.join('\n').toStdString();
}

} // namespace

// Runs the database tests of this fixture on the engines; the CapaFarrago tests are plain TESTs
// and run without it.
LAVRIX_INSTANTIATE_DB_TEST(FaturaFarrago);
