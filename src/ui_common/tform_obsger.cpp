/*
 * Shows a modal memo dialog and hands back the typed remark as plain text, with an optional flag
 * that tells confirmation from leaving. The helper asks for the dialog by its registered name and
 * not by its class, so it depends on a screen having been registered under that name.
 */
#include "ui_common/tform_obsger.h"

#include "platform/ui/handlerguard.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/tform_calc_agenda.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

namespace lavrix::ui_common {

TForm_ObsGer::TForm_ObsGer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ObsGer"));
    setWindowTitle(QStringLiteral("Observações"));
    resize(460, 260);
    auto* raiz = new QVBoxLayout(this);
    Obs = new QPlainTextEdit(this);
    Obs->setObjectName(QStringLiteral("Obs"));
    raiz->addWidget(Obs, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    for (QPushButton* b : {btnOK, btnCancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    ui::conecta(btnOK, &QPushButton::clicked, this, [this] { accept(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
    AplicaRegrasTela(this);
}

QString TForm_ObsGer::texto() const { return Obs->toPlainText(); }

// Accept, reject, Esc and the window's close button all end here in Qt. The memo is cleared before
// the base call, so code notified of the finish already finds it empty.
void TForm_ObsGer::done(int r)
{
    // Leaving any way but OK gives an empty remark.
    if (r != QDialog::Accepted) Obs->clear();
    QDialog::done(r);
}

// An empty text can mean an empty remark or a cancelled dialog; only confirmado separates the two.
// It is set to false first, so the early returns need not touch it.
QString observacaoDigitada(QWidget* parent, bool* confirmado)
{
    if (confirmado) *confirmado = false;
    // Owned here, so the dialog is freed on each return path even when it has a parent.
    std::unique_ptr<QWidget> tela(createScreen(QStringLiteral("TForm_ObsGer"), parent));
    auto* dialogo = qobject_cast<QDialog*>(tela.get());
    if (!dialogo) return {};
    if (dialogo->exec() != QDialog::Accepted) return {};
    if (confirmado) *confirmado = true;
    // The screen is known only as a QDialog, so its text is sought in a plain memo, then a rich
    // one, then a "texto" property.
    if (auto* memo = dialogo->findChild<QPlainTextEdit*>()) return memo->toPlainText();
    if (auto* memo = dialogo->findChild<QTextEdit*>()) return memo->toPlainText();
    return dialogo->property("texto").toString();
}

// Each factory returns a new widget that its requester must manage; observacaoDigitada does so
// with a unique_ptr. The request argument is ignored by both.
void registerUiCommonScreens()
{
    registerScreen(QStringLiteral("TForm_ObsGer"),
                   [](QWidget* parent, const ScreenRequest&) -> QWidget* { return new TForm_ObsGer(parent); });
    registerScreen(QStringLiteral("Tform_Calc_Agenda"),
                   [](QWidget* parent, const ScreenRequest&) -> QWidget* { return new Tform_Calc_Agenda(parent); });
}

} // namespace lavrix::ui_common
