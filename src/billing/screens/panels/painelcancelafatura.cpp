/*
 * Lays out a page for cancelling or reprinting an issued invoice and holds one switch for its
 * action buttons. The constructor creates the widgets and stores in the public members those that
 * other code needs to reach; it connects no signals. The page starts with its actions locked, so
 * the owner has to call habilitaAcoes(true) before the user can reprint or cancel.
 */
#include "billing/screens/panels/painelcancelafatura.h"

#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// The parent passed in owns the button. The object name is plain Latin-1 because it serves as an
// identifier, while the visible text arrives as a ready QString.
QToolButton* botaoCancelaFatura(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

PainelCancelaFatura::PainelCancelaFatura(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tsCancela"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(s("Edit2"));
    Edit2->setMaximumWidth(160);
    // The document type starts as "FAT", so an ordinary invoice needs just its number typed in.
    Edt_TipoFat = new QLineEdit(s("FAT"), this);
    Edt_TipoFat->setObjectName(s("Edt_TipoFat"));
    Edt_TipoFat->setMaximumWidth(80);

    grpClienteCanc = new QGroupBox(s("Cliente"), this);
    grpClienteCanc->setObjectName(s("grpClienteCanc"));
    grpClienteCanc->setMaximumWidth(420);
    edtClienteCanc = new QLineEdit(grpClienteCanc);
    edtClienteCanc->setObjectName(s("edtClienteCanc"));
    SB_BuscaCliente = botaoCancelaFatura(grpClienteCanc, s("..."), "SB_BuscaCliente");
    SB_BuscaCliente->setToolTip(s("Procurar cliente"));
    // Passing the group box to the layout installs the layout on it, so the edit and the picker
    // button are placed inside the group.
    auto* cliente = new QHBoxLayout(grpClienteCanc);
    cliente->addWidget(edtClienteCanc);
    cliente->addWidget(SB_BuscaCliente);

    SpeedButton2 = botaoCancelaFatura(this, s("&Procurar"), "SpeedButton2");
    auto* reimprime = new QGroupBox(s("Reimprime"), this);
    reimprime->setObjectName(s("grpReimprime"));
    reimprime->setMaximumWidth(420);
    SpeedButton12 = botaoCancelaFatura(reimprime, s("Fatura"), "SpeedButton12");
    SpeedButton13 = botaoCancelaFatura(reimprime, s("Recibo"), "SpeedButton13");
    auto* botoes = new QHBoxLayout(reimprime);
    botoes->addWidget(SpeedButton12);
    botoes->addWidget(SpeedButton13);
    botoes->addStretch();
    chbLayoutnovo = new QCheckBox(s("Usar layout agrupando por Conta/Ident, Pasta e Processo"), this);
    chbLayoutnovo->setObjectName(s("chbLayoutnovo"));
    chkCapaFatura = new QCheckBox(s("Imprimir capa junto com a fatura"), this);
    chkCapaFatura->setObjectName(s("chkCapaFatura"));
    BitBtn3 = new QPushButton(s("&Cancelar Fatura"), this);
    BitBtn3->setObjectName(s("BitBtn3"));
    // Inside a dialog, an auto-default button can be pressed by Enter from a field. Turning this
    // off keeps Enter from starting a cancellation.
    BitBtn3->setAutoDefault(false);

    auto* nota = new QLabel(s("Atenção - Para a reimpressão da fatura  nas mesmas condições que foi gerada, é necessário que os "
                              "campos da aba FATURA estejam preenchidos da mesma forma da geração."),
                            this);
    nota->setObjectName(s("lblAtencaoReimpressao"));
    nota->setWordWrap(true);

    auto* campos = new QFormLayout;
    campos->addRow(s("Número da Fatura"), Edit2);
    campos->addRow(s("Tipo da Fatura"), Edt_TipoFat);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(campos);
    raiz->addWidget(grpClienteCanc);
    raiz->addWidget(SpeedButton2, 0, Qt::AlignLeft);
    raiz->addWidget(reimprime);
    raiz->addWidget(chbLayoutnovo, 0, Qt::AlignLeft);
    raiz->addWidget(chkCapaFatura, 0, Qt::AlignLeft);
    raiz->addWidget(BitBtn3, 0, Qt::AlignLeft);
    raiz->addWidget(nota);
    raiz->addStretch();
    // This has to stay after the widgets are created: habilitaAcoes dereferences member pointers
    // that have no default value.
    habilitaAcoes(false);
}

void PainelCancelaFatura::habilitaAcoes(bool ligado)
{
    // The layout box chbLayoutnovo is not in this list and stays enabled, as do the search fields
    // and the search button. The explicit QWidget* list is needed because the members have
    // different widget types.
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton12, SpeedButton13, chkCapaFatura, BitBtn3}) w->setEnabled(ligado);
}

} // namespace lavrix::billing
