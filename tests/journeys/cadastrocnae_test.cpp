// The service-code registry through the program as apps/lavrix assembles it:
// its menu row opens the window, a code entered there is stored and "OK"
// closes it.
#include "jornada.h"

#include "expenses/screens/tfrmcadastrocnae.h"

#include <QCoreApplication>
#include <QEvent>

namespace lavrix::test {
namespace {

class ServiceCodes : public Journey {};

TEST_P(ServiceCodes, TheMenuOpensTheRegistryAndACodeIsStored)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    runCommand(QStringLiteral("BCdigoCNAE1"));
    auto* w = screen<expenses::TFrmCadastroCNAE>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cadastro CNAE / CTISS"));
    ASSERT_TRUE(click(w, "btnInserir"));
    type(w, "edtCodigo", "6911701");
    type(w, "edtDescricao", "Serviços advocatícios");
    type(w, "edtTributacao", "17.14");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT Codigo_Tributacao FROM rirod_cnae WHERE Codigo_CNAE = '6911701'").toString(), "17.14");

    // "OK" closes the registry once the code is stored.
    ASSERT_TRUE(click(w, "btnOk"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<expenses::TFrmCadastroCNAE>(), nullptr);
}

LAVRIX_INSTANTIATE_DB_TEST(ServiceCodes);

} // namespace
} // namespace lavrix::test
