/*
 * Runs a modal dialog that asks for one business unit and hands its code back as text or as a
 * QVariant. A caller creates a TUnidade or asks SelecaoUnidadeDialogo; both go through
 * selecionaUnidade, which keeps one hidden dialog alive between runs, so the combo's current entry
 * is the remembered choice. The result is copied out only when the run ends in accept, which
 * BtnOkClick allows only with a unit chosen.
 */
#include "billing/screens/tfrmselecionaunidade.h"

#include "billing/data/fichasfaturamento.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/listarestrita.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {
// A QPointer goes null by itself when the dialog is destroyed, for instance together with its
// parent window, so the next use creates a new one instead of touching a dead pointer.
QPointer<TFrmSelecionaUnidade>& dialogoUnidadeCompartilhado()
{
    static QPointer<TFrmSelecionaUnidade> d;
    return d;
}
} // namespace

TFrmSelecionaUnidade::TFrmSelecionaUnidade(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("FrmSelecionaUnidade"));
    setWindowTitle(s("Seleciona Unidade"));
    setModal(true);
    DblUnidade = new ui_common::ListaRestrita(this);
    DblUnidade->setObjectName(s("DblUnidade"));
    DblUnidade->setMinimumWidth(260);
    // The blank entry must stay at index 0: the clear button selects that index, and its null data
    // makes unidade() return an empty string.
    DblUnidade->addItem(QString(), QVariant());
    for (const ItemFatura& u : UnidadesFolha(core::database())) DblUnidade->addItem(u.descricao, u.codigo);
    // The active units the user's rule allows, only while the list is open.
    ui_common::restringeUnidadesAtivas(DblUnidade);
    DblUnidade->installEventFilter(this);
    splUnidade = new QToolButton(this);
    splUnidade->setObjectName(s("splUnidade"));
    splUnidade->setText(s("X"));
    splUnidade->setToolTip(s("Limpa Unidade"));
    BtnOk = new QPushButton(s("Prosseguir"), this);
    BtnOk->setObjectName(s("BtnOk"));
    // Without this, Enter in the dialog could press the button, since QDialog triggers
    // auto-default buttons.
    BtnOk->setAutoDefault(false);

    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(s("Unidade"), this));
    linha->addWidget(DblUnidade, 1);
    linha->addWidget(splUnidade);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(linha);
    raiz->addLayout(botoes);

    ui::conecta(splUnidade, &QToolButton::clicked, this, [this] { DblUnidade->setCurrentIndex(0); });
    ui::conecta(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
}

QString TFrmSelecionaUnidade::unidade() const { return DblUnidade->currentData().toString(); }

void TFrmSelecionaUnidade::BtnOkClick()
{
    if (unidade().isEmpty()) {
        ui::information(s("Favor Prencher a unidade!"));
        return;
    }
    accept();
}

// Selects the first offered entry, in list order, that starts with the typed character, ignoring
// case. A printable key is consumed even when nothing matches, so the combo's own search never
// sees it; arrows, Enter and the like go on to the base class.
bool TFrmSelecionaUnidade::eventFilter(QObject* o, QEvent* e)
{
    // Typing in the lookup completes among the offered units only.
    if (o == DblUnidade && e->type() == QEvent::KeyPress) {
        const QString texto = static_cast<QKeyEvent*>(e)->text();
        if (!texto.isEmpty() && texto.at(0).isPrint()) {
            const QStringList oferecidas = DblUnidade->textosOferecidos();
            for (int i = 0; i < DblUnidade->count(); ++i)
                if (oferecidas.contains(DblUnidade->itemText(i)) &&
                    DblUnidade->itemText(i).startsWith(texto, Qt::CaseInsensitive)) {
                    DblUnidade->setCurrentIndex(i);
                    return true;
                }
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

TFrmSelecionaUnidade* selecionaUnidade()
{
    QPointer<TFrmSelecionaUnidade>& d = dialogoUnidadeCompartilhado();
    if (!d) {
        d = new TFrmSelecionaUnidade(QApplication::activeWindow());
        ui_common::DesabilitaMinimizar(d);
    }
    return d;
}

// Deleting a null pointer does nothing, so this may be called when no dialog was ever created, or
// twice.
void liberaSelecionaUnidade() { delete dialogoUnidadeCompartilhado().data(); }

TUnidade::TUnidade()
{
    TFrmSelecionaUnidade* d = selecionaUnidade();
    // Closing by the title bar is a cancel: the remembered choice only
    // pre-selects the next run.
    if (d->exec() == QDialog::Accepted) m_unidade = d->unidade();
}

// The temporary TUnidade blocks here until the user closes the dialog; a cancelled run turns into
// a null QVariant, not an empty string.
QVariant SelecaoUnidadeDialogo::unidadeEscolhida() const
{
    const QString u = TUnidade().RetornaUnidade();
    return u.isEmpty() ? QVariant() : QVariant(u);
}

} // namespace lavrix::billing
