/*
 * Builds the widgets of the page that looks up an issued invoice, reprints it or cancels it, with
 * no query or click handler of its own. The constructor creates the widgets, arranges them, and
 * then calls zeraFiguras and habilitaAcoes(false), so the page starts with neutral figures and its
 * actions off. From then on the owner drives it through those two methods and the public widget
 * pointers.
 */
#include "expenses/screens/panels/painelcancelafaturadeb.h"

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

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// The parent owns the button. The name becomes the objectName, by which the widget can be found or
// styled, so it is kept apart from the visible text.
QToolButton* botaoCancelaDeb(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// Read-only, so the user can select and copy the figure but only code can change it; right
// alignment lines the amounts up.
QLineEdit* figuraDeb(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(140);
    return e;
}

} // namespace

// The header gives the widget pointers no initial value, so each one has to be assigned here
// before the two calls at the end dereference them. Qt parents own the widgets; the pointers must
// not be deleted by hand.
PainelCancelaFaturaDeb::PainelCancelaFaturaDeb(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tsCancela"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(s("Edit2"));
    Edit2->setMaximumWidth(160);
    SpeedButton2 = botaoCancelaDeb(this, s("&Procura"), "SpeedButton2");

    grpClienteCanc = new QGroupBox(s("Informe o Cliente para Cancelar a Fatura"), this);
    grpClienteCanc->setObjectName(s("grpClienteCanc"));
    grpClienteCanc->setMaximumWidth(460);
    edtClienteCanc = new QLineEdit(grpClienteCanc);
    edtClienteCanc->setObjectName(s("edtClienteCanc"));
    SB_BuscaCliente = botaoCancelaDeb(grpClienteCanc, s("..."), "SB_BuscaCliente");
    SB_BuscaCliente->setToolTip(s("Procurar cliente"));
    auto* cliente = new QHBoxLayout(grpClienteCanc);
    cliente->addWidget(edtClienteCanc);
    cliente->addWidget(SB_BuscaCliente);
    // A hidden widget takes no room in the layout, so the rows below close up until the owner
    // shows the box.
    grpClienteCanc->hide();
    Chq_IgnorarCliente = new QCheckBox(s("Ignorar clientes "), this);
    Chq_IgnorarCliente->setObjectName(s("Chq_IgnorarCliente"));

    auto* reimprime = new QGroupBox(s("Reimprime"), this);
    reimprime->setObjectName(s("grpReimprime"));
    reimprime->setMaximumWidth(460);
    SpeedButton12 = botaoCancelaDeb(reimprime, s("Fatura"), "SpeedButton12");
    SpeedButton13 = botaoCancelaDeb(reimprime, s("Recibo"), "SpeedButton13");
    auto* botoes = new QHBoxLayout(reimprime);
    botoes->addWidget(SpeedButton12);
    botoes->addWidget(SpeedButton13);
    botoes->addStretch();
    cbTextosOriginais = new QCheckBox(s("Reimprimir com textos originais da fatura, do desconto e do recibo"), this);
    cbTextosOriginais->setObjectName(s("cbTextosOriginais"));
    // Starts off and is absent from the list in habilitaAcoes, so its state has to be managed
    // separately from the other actions.
    cbTextosOriginais->setEnabled(false);
    chkCapaFatura = new QCheckBox(s("Imprimir capa junto com a fatura"), this);
    chkCapaFatura->setObjectName(s("chkCapaFatura"));
    Label14 = new QLabel(s("Atenção - Para a reimpressão da fatura  nas mesmas condições que foi gerada, é necessário que os "
                           "campos da aba FATURA estejam preenchidos da mesma forma da geração."),
                         this);
    Label14->setObjectName(s("Label14"));
    Label14->setWordWrap(true);

    Le_valor_bruto = figuraDeb(this, "Le_valor_bruto");
    Le_desconto_fatura = figuraDeb(this, "Le_desconto_fatura");
    Le_valor_liquido = figuraDeb(this, "Le_valor_liquido");
    Le_moeda_fat = figuraDeb(this, "Le_moeda_fat");
    BitBtn3 = new QPushButton(s("&Cancela Fatura"), this);
    BitBtn3->setObjectName(s("BitBtn3"));
    // In a dialog push buttons are auto-default; without this, Enter in a field could press the
    // cancellation.
    BitBtn3->setAutoDefault(false);

    auto* numero = new QHBoxLayout;
    numero->addWidget(new QLabel(s("Num. Fatura"), this));
    numero->addWidget(Edit2);
    numero->addWidget(SpeedButton2);
    numero->addWidget(Chq_IgnorarCliente);
    numero->addStretch();
    auto* figuras = new QFormLayout;
    figuras->addRow(s("Valor Bruto"), Le_valor_bruto);
    figuras->addRow(s("Desconto Fatura"), Le_desconto_fatura);
    figuras->addRow(s("Valor Líquido"), Le_valor_liquido);
    figuras->addRow(s("Moeda"), Le_moeda_fat);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(numero);
    raiz->addWidget(grpClienteCanc);
    raiz->addLayout(figuras);
    raiz->addWidget(reimprime);
    raiz->addWidget(cbTextosOriginais, 0, Qt::AlignLeft);
    raiz->addWidget(chkCapaFatura, 0, Qt::AlignLeft);
    raiz->addWidget(Label14);
    raiz->addWidget(BitBtn3, 0, Qt::AlignLeft);
    raiz->addStretch();
    zeraFiguras();
    habilitaAcoes(false);
}

// The list type is spelled out because the widgets are of three different classes and a bare
// braced list could not deduce a common one.
void PainelCancelaFaturaDeb::habilitaAcoes(bool ligado)
{
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton12, SpeedButton13, chkCapaFatura, BitBtn3}) w->setEnabled(ligado);
}

// The currency field is emptied, not set to "0,00", because it holds no amount.
void PainelCancelaFaturaDeb::zeraFiguras()
{
    for (QLineEdit* e : {Le_valor_bruto, Le_desconto_fatura, Le_valor_liquido}) e->setText(s("0,00"));
    Le_moeda_fat->clear();
}

} // namespace lavrix::expenses
