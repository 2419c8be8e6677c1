// Screens opened from the main window lose their minimise button when the
// firm turns it off (DesabilitaBotaoMinimizar).
#include "support/screentest.h"

#include "core/datamodule/tdatam_ger.h"
#include "shell/main/tmain_form.h"

#include <QDialog>
#include <QMdiSubWindow>

using namespace lavrix;

namespace {

// Drives the same child window and the same dialog through both values of one stored parameter and
// compares their window flags. Each pass writes the row, closes and opens the data module, and
// only then opens the windows.
class MinimizarTest : public test::ScreenTest {
protected:
    void TearDown() override
    {
        // The data module is shared by the whole process, so it is closed and its parameters
        // emptied; otherwise the "V" of the last pass would reach the next test.
        core::datamGer().Fecha();
        core::datamGer().parametros() = core::ParameterCache();
        ScreenTest::TearDown();
    }
};

TEST_P(MinimizarTest, ChildWindowsAndDialogsFollowTheParameter)
{
    shell::TMain_Form principal;
    for (const char* valor : {"F", "V"}) {
        db().exec(QStringLiteral("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'DesabilitaBotaoMinimizar'"));
        db().exec(QStringLiteral("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) "
                                 "VALUES ('DesabilitaBotaoMinimizar', :b)"),
                  {{QStringLiteral("b"), QString::fromLatin1(valor)}});
        core::datamGer().Fecha();
        core::datamGer().Abre();
        const bool semMinimizar = QLatin1String(valor) == QLatin1String("V");
        QWidget* tela = principal.filhas->abreNova([] { return new QWidget; });
        auto* moldura = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
        ASSERT_NE(moldura, nullptr);
        EXPECT_EQ(moldura->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), !semMinimizar) << valor;
        Qt::WindowFlags doDialogo;
        // A modal call returns only when its dialog ends, so a queued call reads the flags once
        // events run and then rejects the dialog.
        principal.filhas->abreModal([&] {
            auto* d = new QDialog;
            QMetaObject::invokeMethod(d, [d, &doDialogo] {
                doDialogo = d->windowFlags();
                d->reject();
            }, Qt::QueuedConnection);
            return d;
        });
        EXPECT_EQ(doDialogo.testFlag(Qt::CustomizeWindowHint) && !doDialogo.testFlag(Qt::WindowMinimizeButtonHint),
                  semMinimizar)
            << valor;
        principal.filhas->fechaTodas();
    }
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(MinimizarTest);
