// The time-sheet invoice printouts through the program as apps/lavrix
// assembles it: after "&Ver Fatura" the invoicing screen previews the
// invoice ("F") and the fee receipt ("R") on their layouts.
#include "jornada.h"

#include "billing/screens/tform_fatura.h"
#include "ui_common/reports/relatorios.h"

namespace lavrix::test {
namespace {

// Seeds one client and one time sheet, drives the invoicing screen from the menu, and captures the
// text of each report it would preview. The report hook replaces the display, so the checks read
// prepared lines and not a window.
class InvoicePrints : public Journey {
protected:
    void TearDown() override
    {
        // The hook holds a reference to a local list of the test body, so it is removed here,
        // which also covers a body that an ASSERT ended early.
        ui_common::setExibeRelatorio(nullptr);
        Journey::TearDown();
    }
};

TEST_P(InvoicePrints, TheInvoiceAndTheReceiptPreviewAfterTheFigures)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    // The sheet's date, 10 March 2026, lies inside the period typed below, 01/03/2026 to
    // 31/03/2026, and its '01:30' is the time expected on the invoice as 1:30.
    db().exec("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Status, TipoF, Valor, ValorT, Tempo, Revisado_FT) VALUES "
              "('ANA', 'C1', :d, 0, 0, 100, 150, '01:30', 1)",
              {{"d", QDate(2026, 3, 10).startOfDay()}});
    QStringList textos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { textos << r.prepare().lines().join('\n'); });

    runCommand(QStringLiteral("Faturas1"));
    auto* w = screen<billing::TForm_Fatura>();
    ASSERT_TRUE(w);
    type(w, "Editraz", "C1");
    type(w, "MaskEdit1", "01032026");
    type(w, "MaskEdit2", "31032026");
    type(w, "MaskEdit3", "10042026");
    type(w, "MaskEdit4", "10042026");
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_TRUE(click(w, "BitBtn1"));
    ASSERT_TRUE(click(w, "SpeedButton4"));
    ASSERT_TRUE(click(w, "SpeedButton5"));
    // Previews are stored in click order, so index 0 is the invoice and 1 the receipt.
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[0].contains("Cliente : Cliente Um SA")) << textos[0].toStdString();
    EXPECT_TRUE(textos[0].contains("1:30")) << textos[0].toStdString();
    EXPECT_TRUE(textos[1].contains("Recibo de Honorários")) << textos[1].toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(InvoicePrints);

} // namespace
} // namespace lavrix::test
