/*
 * Registers the party and co-litigant screens under their names, each with a function that builds
 * the screen for a parent. Three of them also read the request's entry text, whose arguments
 * argumentosEntrada cuts out, so that the screen is already filled or loaded when it is returned.
 */
#include "folders_quick/parties/telasparties.h"

#include "folders_quick/parties/tform_litis.h"
#include "folders_quick/parties/tform_litis_naocliente.h"
#include "folders_quick/parties/tform_outraparte.h"
#include "folders_quick/parties/tfrmtipooutraparte.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/screenregistry.h"

#include <QLineEdit>

namespace lavrix::folders_quick {

// Takes the text from the first "(" to the last ")", so inner parentheses survive: "x(Edit2=Ana
// (filha))" gives "Edit2=Ana (filha)". Each comma splits and blanks are kept, so "x(1, 2)" gives
// "1" and " 2", while "x()" gives one empty argument.
QStringList argumentosEntrada(const QString& entrada)
{
    const qsizetype a = entrada.indexOf(QLatin1Char('('));
    const qsizetype f = entrada.lastIndexOf(QLatin1Char(')'));
    if (a < 0 || f < a) return {};
    return entrada.mid(a + 1, f - a - 1).split(QLatin1Char(','));
}

void registraTelasPartes()
{
    ui_common::registerScreen(QStringLiteral("TFrmTipoOutraParte"), [](QWidget* parent, const ui_common::ScreenRequest&) {
        return new TFrmTipoOutraParte(parent);
    });
    // Entry "SpeedButton3Click(Edit2=name)" (any of Edit1, Edit2, Edit3):
    // the field filled and the search run before the screen is shown.
    ui_common::registerScreen(QStringLiteral("TForm_OutraParte"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        auto* tela = new TForm_OutraParte(parent);
        if (r.entry.startsWith(QLatin1String("SpeedButton3Click"))) {
            for (const QString& a : argumentosEntrada(r.entry)) {
                const qsizetype igual = a.indexOf(QLatin1Char('='));
                // An argument with no "=" or nothing before it is skipped, as is a name that
                // matches no QLineEdit. The value is all that follows the first "=".
                if (igual <= 0) continue;
                if (auto* e = tela->findChild<QLineEdit*>(a.left(igual).trimmed())) e->setText(a.mid(igual + 1));
            }
            // The search waits until all the fields are filled, and runs even when the entry has
            // no arguments.
            tela->SpeedButton3Click();
        }
        return tela;
    });
    // Entry "inicia(client,folder)", or none when the opener asks prepara
    // itself (ui_common::TelaLitis); the folder record is the parent screen.
    ui_common::registerScreen(QStringLiteral("TForm_Litis"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        auto* tela = new TForm_Litis(parent);
        if (r.entry.trimmed().isEmpty()) return tela;
        const QStringList a = argumentosEntrada(r.entry);
        // value() gives an empty string for an argument left out.
        tela->prepara(a.value(0), a.value(1));
        return tela;
    });
    ui_common::registerScreen(QStringLiteral("TForm_Litis_NaoCliente"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        auto* tela = new TForm_Litis_NaoCliente(parent);
        if (r.entry.trimmed().isEmpty()) return tela;
        const QStringList a = argumentosEntrada(r.entry);
        tela->prepara(a.value(0), a.value(1));
        return tela;
    });
}

} // namespace lavrix::folders_quick
