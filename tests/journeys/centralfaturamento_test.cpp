// The billing central through the program as apps/lavrix assembles it: the
// menu item opens the central, a search lists a contract due for its time
// sheets, and "Próximo passo" opens the time-sheet invoicing screen for the
// row, whose "Próximo passo" refreshes the central.
#include "jornada.h"

#include "billing/screens/tform_fatura.h"
#include "billing/screens/tfrmcentralfaturamento.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTableWidget>

namespace lavrix::test {
namespace {

class BillingCentral : public Journey {};

TEST_P(BillingCentral, TheMenuOpensTheCentralWhichOpensTheTimeSheetScreenOfARow)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, UsaDataFatGeral, DataFatGeral, TipoDataFatGeral) "
              "VALUES ('K1', 'C1', 1, 1, 10, 1)");
    db().exec("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Status, TipoF, Valor, ValorT, Revisado_FT, contrato) VALUES "
              "('ANA', 'C1', :d, 0, 0, 100, 150, 1, 'K1')",
              {{"d", QDate(2026, 2, 10).startOfDay()}});

    runCommand(QStringLiteral("mnuCentralFaturamento"));
    auto* central = screen<billing::TfrmCentralFaturamento>();
    ASSERT_TRUE(central);
    type(central, "edtDataI", "01032026");
    type(central, "edtDataF", "13032026");
    type(central, "PFini", "10042026");
    type(central, "PFfim", "10042026");
    ASSERT_TRUE(click(central, "btnProcura"));
    ASSERT_EQ(central->grdCentralFaturamento->rowCount(), 1);
    EXPECT_EQ(central->grdCentralFaturamento->item(0, 0)->text(), "Dia 10");
    expectFramesFit();

    ASSERT_TRUE(click(central, "btnProxPasso1"));
    auto* fatura = screen<billing::TForm_Fatura>();
    ASSERT_TRUE(fatura);
    EXPECT_EQ(fatura->ContratoCentral, "K1");
    ASSERT_TRUE(click(fatura, "SpeedButton3"));
    EXPECT_EQ(fatura->fichas().size(), 1u);
    ASSERT_TRUE(click(fatura, "BtOk"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<billing::TForm_Fatura>(), nullptr);
    EXPECT_EQ(screen<billing::TfrmCentralFaturamento>(), central);
    expectNoMessages();
}

LAVRIX_INSTANTIATE_DB_TEST(BillingCentral);

} // namespace
} // namespace lavrix::test
