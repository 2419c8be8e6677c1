// The fee receipt on both engines: the retention per case (the gross amount
// less the total withheld is the amount to be paid, each line its rate of
// the amount), the amount typed and in words, the printed receipt read back
// and the screen's preview.
#include "support/screentest.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/logorelatorio.h"
#include "finance_reports/data/clienterecibo.h"
#include "finance_reports/reports/relatoriorecibo.h"
#include "finance_reports/rules/recibohonorarios.h"
#include "finance_reports/screens/tform_recibo.h"
#include "platform/report/page.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

// Client codes, stored without punctuation as the table's Codigo. The first one comes back on the
// printed receipt as "CNPJ : 11.222.333/0001-81", so its digits are checked there too.
const QString kEmpresaRecibo = "11222333000181";
const QString kNaoRetem = "22333444000190";
const QString kExteriorRecibo = "33444555000166";
const QString kPropria = "44555666000177";

// Four clients and two units cover the sources a rate can come from: the settings row, the unit or
// the client itself. The tests only read these rows, apart from the settings' ISS rate, which the
// first test rewrites for each case.
class ReciboHonorarios : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base only returns from the base's own function, so it
        // has to be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // The nonzero rates all differ, so a rate printed on the wrong line shows up. INSS is
        // zero, and no expected list has a line for it.
        db().exec("UPDATE Rirod_Default_ SET R_IRRF = 1.5, R_CSLL = 1, R_COFINS = 3, R_PIS = 0.65, R_ISS = 2, "
                  "R_INSS = 0, LimiteRet = 5000");
        // The row was changed directly in the database, so the data module is told to refresh
        // before a calculation relies on it.
        core::datamGer().RefreshSistema();
        // Retem is 1 for a client taxed at the settings' or the unit's rates, 0 for one with no
        // retention and 2 for one with rates of its own. Ing = 1 on the third client suppresses
        // the retention although its Retem is 1.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, TipoCF, Retem, Ing, Endereco, Bairro, Cidade, UF, Unidade) VALUES "
                  "(:e, 'Empresa Cliente SA', 'C', 1, 0, 'Rua A, 10', 'Centro', 'Campinas', 'SP', 'U1'), "
                  "(:n, 'Nao Retem Ltda', 'C', 0, 0, NULL, NULL, NULL, NULL, 'U2'), "
                  "(:x, 'Exterior Inc', 'C', 1, 1, NULL, NULL, NULL, NULL, NULL), "
                  "(:o, 'Propria SA', 'C', 2, 0, NULL, NULL, NULL, NULL, NULL)",
                  {{"e", kEmpresaRecibo}, {"n", kNaoRetem}, {"x", kExteriorRecibo}, {"o", kPropria}});
        // Only IRRF and ISS are above zero, so this client must give exactly two lines; the zero
        // rates must leave none.
        db().exec("UPDATE Rirod_CliFor SET R_IRRF = 1, R_ISS = 5, R_Cofins = 0, R_PIS = 0, R_CSLL = 0, R_INSS = 0 "
                  "WHERE Codigo = :o",
                  {{"o", kPropria}});
        // U1 differs from the settings in IRRF (2 against 1.5) and ISS (3 against 2), which tells
        // the two sources apart in the expected lines. U2 has its own rates switched off.
        db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, usar_aliquota_unidade, aliquota_iss, aliquota_irrf, "
                  "aliquota_csll, aliquota_cofins, aliquota_pis, aliquota_inss) VALUES "
                  "('U1', 'Unidade Um', 1, 3, 2, 1, 3, 0.65, 0), ('U2', 'Unidade Dois', 0, 0, 0, 0, 0, 0, 0)");
    }
    void TearDown() override
    {
        // The preview hook set by the screen test captures that test's local variables by
        // reference, so it must not outlive the test.
        ui_common::setExibeRelatorio({});
        core::datamGer().setInstalacao({});
        ScreenTest::TearDown();
    }
};

TEST_P(ReciboHonorarios, TheAmountToBePaidIsTheGrossLessTheLinesPrintedEachItsRateOfTheAmount)
{
    struct Caso {
        const char* nome;
        QString cliente;
        const char* unidade;
        bool naoReter;
        const char* settingsIss; // the settings row's ISS rate
        QStringList linhas;      // "name rate"
    };
    // A settings ISS of 999 acts as a marker and not as a rate: without a unit the ISS line
    // disappears, while unit U1 still withholds its own 3 %.
    const Caso casos[] = {
        {"não reter", kEmpresaRecibo, "", true, "2", {}},
        {"não retém", kNaoRetem, "", false, "2", {}},
        {"exterior", kExteriorRecibo, "", false, "2", {}},
        {"taxas do sistema", kEmpresaRecibo, "", false, "2",
         {"I.R.R.F. 1,50 %", "COFINS 3,00 %", "PIS 0,65 %", "CSLL 1,00 %", "ISS 2,00 %"}},
        {"taxas da unidade", kEmpresaRecibo, "U1", false, "2",
         {"I.R.R.F. 2,00 %", "COFINS 3,00 %", "PIS 0,65 %", "CSLL 1,00 %", "ISS 3,00 %"}},
        {"999 no sistema, a unidade retém", kEmpresaRecibo, "U1", false, "999",
         {"I.R.R.F. 2,00 %", "COFINS 3,00 %", "PIS 0,65 %", "CSLL 1,00 %", "ISS 3,00 %"}},
        {"999 no sistema, sem unidade", kEmpresaRecibo, "", false, "999",
         {"I.R.R.F. 1,50 %", "COFINS 3,00 %", "PIS 0,65 %", "CSLL 1,00 %"}},
        {"taxas do cliente", kPropria, "U1", false, "2", {"I.R.R.F. 1,00 %", "ISS 5,00 %"}},
    };
    const Currency valor = *Currency::parse(QStringLiteral("10000.00"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so each writes its own ISS rate and refreshes; otherwise
        // the 999 of one case would carry over into the next.
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET R_ISS = %1").arg(QLatin1String(c.settingsIss)));
        core::datamGer().RefreshSistema();
        const CalculoRecibo r =
            CalculaReciboHonorarios({valor, c.cliente, QString::fromLatin1(c.unidade), c.naoReter, QDate(2026, 3, 18)});
        QStringList linhas;
        Currency soma;
        for (const ImpostoRecibo& i : r.impostos) {
            // The name and the rate text may carry padding for the printed columns; simplified()
            // reduces it to single spaces before the comparison.
            linhas << (i.nome + ' ' + i.textoAliquota).simplified();
            soma += i.valor;
            // For example, 1.5 % of 10000 is 150. The check goes through double, hence the
            // tolerance of one cent, while the totals below are compared exactly.
            const double esperado = valor.toDouble() * i.aliquota.toDouble() / 100;
            EXPECT_NEAR(i.valor.toDouble(), esperado, 0.01) << i.nome.toStdString();
            EXPECT_EQ(i.textoValor, "R$ " + TextoValorRecibo(6, i.valor));
        }
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(r.totalRetido, soma);
        EXPECT_EQ(r.valor - r.totalRetido, r.totalPagar);
        // The flag follows the caller's choice and not the outcome: for the client that does not
        // retain it is still true, with an empty list of taxes.
        EXPECT_EQ(r.retem, !c.naoReter);
    }
}

TEST_P(ReciboHonorarios, TheTypedAmountAndTheNetAmountInWords)
{
    struct Caso {
        const char* digitado;
        const char* valor;
        const char* extenso;
    };
    // Text that is not wholly a number counts as zero, so "12x" gives 0 and not 12, and zero has
    // no words at all. Amounts with cents end in a full stop, whole ones do not.
    const Caso casos[] = {
        {"1,00", "1", "UM REAL"},
        {"1.234,56", "1234.56", "HUM MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS."},
        {"1.000.000,00", "1000000", "HUM MILHAO DE REAIS"},
        {"0,50", "0.5", "CINQUENTA CENTAVOS."},
        {"abc", "0", ""},
        {"12x", "0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        const Currency v = ValorDigitadoRecibo(QString::fromLatin1(c.digitado));
        EXPECT_EQ(v, *Currency::parse(QString::fromLatin1(c.valor)));
        // With retention switched off the net amount equals the typed one, so the words can be
        // compared with the input directly.
        const CalculoRecibo r = CalculaReciboHonorarios({v, kEmpresaRecibo, {}, true, QDate(2026, 3, 18)});
        EXPECT_EQ(r.extenso.simplified(), QString::fromUtf8(c.extenso)) << r.extenso.toStdString();
    }
}

TEST_P(ReciboHonorarios, ThePrintedReceiptByFirmKindLogoUseAndProfile)
{
    struct Caso {
        const char* nome;
        bool prestadora;
        int usoLogo;
        bool dravik;
        bool removerCnpj;
    };
    const Caso casos[] = {
        {"escritório, sem logo", false, 0, false, false},
        {"prestadora, logo e nome", true, 1, false, false},
        {"logo sem o nome", false, 2, true, true},
    };
    // The client is read once from the database and shared by the cases; only the firm's data and
    // the options vary.
    const std::optional<ClienteRecibo> cliente = LeClienteRecibo(db(), kEmpresaRecibo, {});
    ASSERT_TRUE(cliente.has_value());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ReciboImpressao ri;
        ri.empresa.nome = "Prado Advogados";
        ri.empresa.cnpj = "11.111.111/0001-11";
        ri.empresa.cidade = "São Paulo";
        ri.empresa.rodape = "Rua do Escritório, 1 - São Paulo";
        ri.empresa.prestadora = c.prestadora;
        ri.empresa.removerCnpj = c.removerCnpj;
        // The pixels are left unset because the checks look only at text; the image just has to
        // exist with a size.
        ri.empresa.logo = QImage(40, 20, QImage::Format_RGB32);
        ri.logo.usar = c.usoLogo;
        ri.logo.alturaBand = 40;
        ri.logo.altura = ri.logo.largura = 30;
        ri.numeroFatura = "F-77";
        ri.observacao = "Honorários de março";
        ri.dravik = c.dravik;
        ri.cliente = cliente;
        ri.calculo = CalculaReciboHonorarios({*Currency::parse(QStringLiteral("10000")), kEmpresaRecibo, {}, false, QDate(2026, 3, 18)});
        auto rel = MontaReciboHonorarios(ri);
        const report::Document doc = rel->prepare();
        ASSERT_EQ(doc.pages.size(), 1u);
        const QStringList l = doc.lines();
        const QString t = l.join('\n');
        // GRF_usar 2: the logo without the firm's name above the title.
        EXPECT_EQ(l.value(0) == "Prado Advogados", c.usoLogo != 2) << t.toStdString();
        EXPECT_TRUE(l.contains("Recibo de Honorários")) << t.toStdString();
        // The kind of firm changes the report's title, while the heading printed on the page stays
        // the same in every case.
        EXPECT_EQ(rel->title(), c.prestadora ? "Recibo" : "Recibo de Honorários");
        EXPECT_EQ(t.contains(c.prestadora ? "Serviços  ...." : "Valor....."), true);
        EXPECT_TRUE(t.contains("Total Retido")) << t.toStdString();
        EXPECT_TRUE(t.contains("Total a pagar")) << t.toStdString();
        EXPECT_TRUE(t.contains("Recebemos de : Empresa Cliente SA"));
        EXPECT_TRUE(t.contains("CNPJ : 11.222.333/0001-81"));
        EXPECT_TRUE(t.contains("Honorários de março"));
        EXPECT_EQ(t.contains("Este recibo só terá valor após a quitação da fatura."), !c.dravik);
        EXPECT_TRUE(t.contains("São Paulo _____  de ________________ de _______."));
        EXPECT_EQ(t.contains("CNPJ: 11.111.111/0001-11"), !c.removerCnpj);
        EXPECT_TRUE(t.contains("Rua do Escritório, 1 - São Paulo"));
        EXPECT_TRUE(t.contains("F-77"));
        // Only the label is compared, since what follows depends on the moment of the run.
        EXPECT_TRUE(t.contains("Impresso em: "));
        // The amounts: 10.000,00 less 1,5 + 3 + 0,65 + 1 + 2 % = 9.185,00.
        EXPECT_TRUE(t.contains(QRegularExpression("Total Retido \\.+ +815,00 ---> I.R.R.F. 1,50 +% R\\$ +150,00"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QRegularExpression("Total a pagar +9.185,00"))) << t.toStdString();
        EXPECT_TRUE(t.contains("NOVE MIL CENTO E OITENTA E CINCO  REAIS")) << t.toStdString();
    }
    // No client: nothing to print.
    ReciboImpressao vazio;
    // The default receipt has no client, and that alone must give zero detail rows instead of a
    // failure.
    EXPECT_EQ(MontaReciboHonorarios(vazio)->prepare().detailCount, 0);
}

TEST_P(ReciboHonorarios, TheScreenAsksForTheClientAndPreviewsTheReceipt)
{
    QStringList titulos;
    QStringList texto;
    // Starts at -1 so that a preview with no rows (0) differs from a preview that never ran.
    int linhas = -1;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulos << t;
        // The report is prepared inside the hook and its lines copied out, so nothing refers to it
        // after the call.
        const report::Document d = r.prepare();
        linhas = d.detailCount;
        texto = d.lines();
    });
    auto* w = show(new TForm_recibo);
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(prompts.lastText(), "Cliente deve ser informado.");
    EXPECT_TRUE(titulos.isEmpty());
    type(w, "Edit1", kEmpresaRecibo);
    type(w, "Edit2", "1.000,00");
    // With the box ticked nothing is withheld, so the words must speak of the full 1.000,00 typed.
    find<QCheckBox>(w, "Ret_box")->setChecked(true);
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(titulos, QStringList{"RECIBO"});
    EXPECT_EQ(linhas, 1);
    EXPECT_TRUE(texto.contains("HUM MIL  REAIS")) << texto.join(QChar(10)).toStdString();
    // A client of another unit is not found: the receipt is empty.
    type(w, "Edit1", kNaoRetem);
    // The client belongs to U2 and the filter is set to U1. The combo is enabled by hand so the
    // choice does not depend on the session's rights.
    auto* u = find<QComboBox>(w, "dbUnidade");
    u->setEnabled(true);
    u->setCurrentIndex(u->findData("U1"));
    ASSERT_TRUE(click(w, "Button1"));
    // The earlier run left 1 here, so 0 proves that the second click did reach the preview.
    EXPECT_EQ(linhas, 0);
}

// The TEST_P bodies above run only through this instantiation, once per engine parameter.
LAVRIX_INSTANTIATE_DB_TEST(ReciboHonorarios);

} // namespace
} // namespace lavrix::test
