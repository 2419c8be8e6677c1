// The observation dialog: a cancelled or closed dialog yields an empty
// text, "&OK" with an empty box is still a confirmation.
#include "shell/onmodal.h"
#include "ui_common/screenregistry.h"
#include "ui_common/tform_obsger.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace lavrix;
using ui_common::TForm_ObsGer;

namespace {

TEST(ObservacaoDigitada, CancelCloseAndAnEmptyOk)
{
    // Registered for this test alone and removed at its end, so the screen registry is left as it
    // was for other tests.
    ui_common::registerUiCommonScreens();
    struct Caso {
        const char* nome;
        const char* texto;
        std::function<void(TForm_ObsGer*)> fecha;
        bool confirmado;
        const char* resultado;
    };
    // Three of the four cases return an empty text, so only the confirmed flag tells an empty OK
    // from a cancelled dialog.
    const Caso casos[] = {
        {"Cancelar", "nota", [](TForm_ObsGer* d) { d->btnCancelar->click(); }, false, ""},
        {"the window's close button", "nota", [](TForm_ObsGer* d) { d->close(); }, false, ""},
        {"OK with an empty box", "", [](TForm_ObsGer* d) { d->btnOK->click(); }, true, ""},
        {"OK", "nota", [](TForm_ObsGer* d) { d->btnOK->click(); }, true, "nota"},
    };
    for (const Caso& c : casos) {
        // The handler runs while the dialog is open. It first checks that the box is empty, which
        // proves that "nota" typed in an earlier case was not kept.
        test::OnModal<TForm_ObsGer> resposta([&c](TForm_ObsGer* d) {
            EXPECT_TRUE(d->Obs->toPlainText().isEmpty());
            d->Obs->setPlainText(QString::fromLatin1(c.texto));
            c.fecha(d);
        });
        // Starts as the opposite of the expected value, so a call that never writes the flag fails
        // in every case.
        bool confirmado = !c.confirmado;
        EXPECT_EQ(ui_common::observacaoDigitada(nullptr, &confirmado), QString::fromLatin1(c.resultado)) << c.nome;
        EXPECT_EQ(confirmado, c.confirmado) << c.nome;
        EXPECT_EQ(resposta.seen(), 1) << c.nome;
    }
    ui_common::unregisterScreen(QStringLiteral("TForm_ObsGer"));
}

} // namespace
