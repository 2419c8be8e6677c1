/*
 * Builds the widgets of the tab that searches for a service-order invoice, reprints it or cancels
 * it, leaving the reactions to its owner. The constructor creates and arranges the widgets, fixes
 * the Tab order and ends with the reprint and cancel buttons off; the owner switches those three
 * together through habilitaAcoes.
 */
#include "expenses/screens/panels/painelcancelafaturaos.h"

#include "platform/text/texthelpers.h"
#include "ui_common/camposfiltro.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::expenses {

using ::lavrix::text::s;

// The pointers in the header start without a value, so they are all assigned here before
// habilitaAcoes uses them. Each widget is owned by its Qt parent.
PainelCancelaFaturaOS::PainelCancelaFaturaOS(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tsCancela"));
    Label14 = new QLabel(s("Atenção - Para a reimpressão da fatura  nas mesmas condições que foi gerada, é necessário que os "
                           "campos da aba FATURA estejam preenchidos da mesma forma da geração."),
                         this);
    Label14->setObjectName(s("Label14"));
    Label14->setWordWrap(true);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(s("Edit2"));
    Edit2->setMaximumWidth(160);
    auto* rotulo = new QLabel(s("Núm. Fatura"), this);
    rotulo->setBuddy(Edit2);
    SpeedButton2 = ui_common::botaoFiltro(this, "SpeedButton2", s("&Procurar"));
    BitBtn3 = new QPushButton(s("&Cancelar Fatura"), this);
    BitBtn3->setObjectName(s("BitBtn3"));
    BitBtn3->setAutoDefault(false);

    auto* reimprime = new QGroupBox(s("Reimprime"), this);
    reimprime->setObjectName(s("grpReimprime"));
    // As wide as its two buttons, never narrower.
    reimprime->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    SpeedButton12 = ui_common::botaoFiltro(reimprime, "SpeedButton12", s("Fatura"));
    SpeedButton13 = ui_common::botaoFiltro(reimprime, "SpeedButton13", s("Recibo"));
    auto* botoes = new QHBoxLayout(reimprime);
    botoes->addWidget(SpeedButton12);
    botoes->addWidget(SpeedButton13);
    botoes->addStretch();

    auto* numero = new QHBoxLayout;
    numero->addWidget(rotulo);
    numero->addWidget(Edit2);
    numero->addWidget(SpeedButton2);
    numero->addStretch();
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Label14);
    raiz->addLayout(numero);
    raiz->addWidget(reimprime);
    raiz->addWidget(BitBtn3, 0, Qt::AlignLeft);
    raiz->addStretch();
    // BitBtn3 is created before the two reprint buttons, so creation order would reach it too
    // early. The chain follows the layout instead: number, search, "Fatura", "Recibo", cancel. A
    // new widget has to be linked into it.
    setTabOrder(Edit2, SpeedButton2);
    setTabOrder(SpeedButton2, SpeedButton12);
    setTabOrder(SpeedButton12, SpeedButton13);
    setTabOrder(SpeedButton13, BitBtn3);
    habilitaAcoes(false);
}

// The explicit list type lets tool buttons and a push button share one loop as QWidget pointers.
void PainelCancelaFaturaOS::habilitaAcoes(bool ligado)
{
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton12, SpeedButton13, BitBtn3}) w->setEnabled(ligado);
}

} // namespace lavrix::expenses
