// The assembled program's billing menu opens the contract billing screen
// once, searches an empty worksheet and closes it, the item usable again.
#include "jornada.h"

#include "billing/screens/tform_fatcont.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QTableWidget>

namespace lavrix::test {
namespace {

// Adds nothing to the shared Journey fixture. The single case inserts no billing rows of its own,
// so the January search must end without a message and with zero grid rows, and the screen is
// followed by pointer from opening to destruction.
class FaturamentoContratos : public Journey {};

TEST_P(FaturamentoContratos, MenuOpensTheContractBillingScreenOnce)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    runCommand(QStringLiteral("N3FaturadeProjetosProcessos1"));
    auto* tela = screen<billing::TForm_FatCont>();
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Faturamento de Processos/Projetos"));
    // The second run must give back the same pointer, which shows the open screen is reused.
    runCommand(QStringLiteral("N3FaturadeProjetosProcessos1"));
    EXPECT_EQ(screen<billing::TForm_FatCont>(), tela);

    type(tela, QStringLiteral("MaskEdit1"), QStringLiteral("01012026"));
    type(tela, QStringLiteral("MaskEdit2"), QStringLiteral("31012026"));
    find<QCheckBox>(tela, QStringLiteral("chbContaIdentificadora"))->click();
    click(tela, QStringLiteral("Button1"));
    expectNoMessages();
    EXPECT_EQ(find<QTableWidget>(tela, QStringLiteral("DBGrid1"))->rowCount(), 0);

    // QPointer turns null when Qt destroys the screen. Deferred deletes are flushed before it is
    // read, and after that tela dangles, so the reopened screen is looked up afresh.
    QPointer<QWidget> guarda(tela);
    click(tela, QStringLiteral("BitBtn1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull());
    runCommand(QStringLiteral("N3FaturadeProjetosProcessos1"));
    EXPECT_TRUE(screen<billing::TForm_FatCont>());
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(FaturamentoContratos);

} // namespace
} // namespace lavrix::test
