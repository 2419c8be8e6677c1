/*
 * Asks for one amount in a small modal dialog that is shared through a session-wide pointer.
 * Typing is filtered key by key, and leaving the edit or pressing OK rewrites the text as a number
 * with two decimals. These rules apply only while the edit has no input mask; with one set, the
 * mask governs the text.
 */
#include "finance_reports/screens/tform_soma.h"

#include "core/routines/numeros.h"
#include "platform/money/currency.h"
#include "platform/ui/handlerguard.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::finance_reports {

namespace {
// A QPointer turns null by itself when the dialog is destroyed, so instancia then builds a new one
// instead of returning a dangling pointer.
QPointer<TForm_soma>& somaDaSessao()
{
    static QPointer<TForm_soma> p;
    return p;
}
} // namespace

TForm_soma::TForm_soma(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_soma"));
    setWindowTitle(QStringLiteral("Adicona/Subtrai Valores"));
    setModal(true);
    MaskEdit1 = new QLineEdit(this);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setAlignment(Qt::AlignRight);
    MaskEdit1->installEventFilter(this);
    BtnOk = new QPushButton(QStringLiteral("&OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    BtnCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    BtnCancela->setObjectName(QStringLiteral("BtnCancela"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(MaskEdit1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancela);
    raiz->addLayout(botoes);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    ui::conecta(MaskEdit1, &QLineEdit::editingFinished, this, [this] { MaskEdit1Exit(); });
    // The text is formatted before accept, because OK can be triggered by its shortcut while the
    // focus is still in the edit.
    ui::conecta(BtnOk, &QPushButton::clicked, this, [this] {
        MaskEdit1Exit();
        accept();
    });
    ui::conecta(BtnCancela, &QPushButton::clicked, this, [this] { reject(); });
    // The first dialog built becomes the session's; later ones do not replace it while it lives.
    if (!somaDaSessao()) somaDaSessao() = this;
}

TForm_soma* TForm_soma::instancia()
{
    if (!somaDaSessao()) somaDaSessao() = new TForm_soma;
    return somaDaSessao();
}

void TForm_soma::MaskEdit1Exit()
{
    if (!MaskEdit1->inputMask().isEmpty()) return;
    // Text that cannot be parsed counts as zero, just like empty text; "12,5" becomes "12,50".
    const std::optional<Currency> v = Currency::parseBr(MaskEdit1->text().trimmed());
    MaskEdit1->setText(core::FormataDecimais(2, false, v ? v->toDouble() : 0.0));
}

bool TForm_soma::eventFilter(QObject* o, QEvent* e)
{
    if (o == MaskEdit1 && e->type() == QEvent::KeyPress && MaskEdit1->inputMask().isEmpty()) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Digits, "," and backspace; the keys that move and confirm pass.
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
            k->key() == Qt::Key_Tab || k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Escape ||
            t.isEmpty())
            return false;
        if (t.size() == 1 && (t[0].isDigit() || t[0] == QLatin1Char(','))) return false;
        // Swallows the remaining characters, such as letters, "." and "-", before the edit sees
        // them.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TForm_soma::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    MaskEdit1->setFocus();
    // With the old text selected, the first digit typed replaces it.
    MaskEdit1->selectAll();
}

} // namespace lavrix::finance_reports
