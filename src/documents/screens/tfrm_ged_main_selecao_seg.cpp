/*
 * Asks which documents a security rule should cover and hands the answer on as a request. The
 * scope is not stored: the radio buttons hold it, escopo() reads it from them, and AjustaTela
 * shows the fields that fit it. Choosing the owner kind fills the combo on first use. Ok builds a
 * PedidoSegurancaGed from the scope, the selection given to the constructor and the visible
 * fields, passes it to abreEditor and then accepts the dialog.
 */
#include "documents/screens/tfrm_ged_main_selecao_seg.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "documents/data/exclusaoged.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/janelascompartilhadas.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lavrix::documents {

// The selection is copied into m_selecao, since AjustaTela and btnOkClick need it long after the
// constructor. Its escopo sets the first choice, and travada disables the three radio buttons so
// that this choice stays fixed.
TFrm_Ged_Main_Selecao_Seg::TFrm_Ged_Main_Selecao_Seg(const SelecaoSegurancaGed& selecao, QWidget* parent)
    : QDialog(parent), m_selecao(selecao)
{
    setObjectName(QStringLiteral("TFrm_Ged_Main_Selecao_Seg"));
    setWindowTitle(QStringLiteral("Segurança"));
    auto* v = new QVBoxLayout(this);
    auto* escolha = new QGroupBox(this);
    escolha->setObjectName(QStringLiteral("rgEscopo"));
    auto* h = new QHBoxLayout(escolha);
    rbRegistroSelecionado = new QRadioButton(QStringLiteral("Registro Selecionado"), escolha);
    rbRegistroSelecionado->setObjectName(QStringLiteral("rbRegistroSelecionado"));
    rbTodosRegistros = new QRadioButton(QStringLiteral("Todos Registros"), escolha);
    rbTodosRegistros->setObjectName(QStringLiteral("rbTodosRegistros"));
    rbTipoGed = new QRadioButton(QStringLiteral("Tipo de GED"), escolha);
    rbTipoGed->setObjectName(QStringLiteral("rbTipoGed"));
    for (QRadioButton* r : {rbRegistroSelecionado, rbTodosRegistros, rbTipoGed}) {
        h->addWidget(r);
        r->setEnabled(!selecao.travada);
        // The clicked signal comes from the user, not from setChecked. The initial choice made
        // below therefore does not adjust the screen, which is why the constructor ends with its
        // own call to AjustaTela.
        ui::conecta(r, &QRadioButton::clicked, this, [this] { AjustaTela(); });
    }
    v->addWidget(escolha);
    grpDetalhe = new QGroupBox(QStringLiteral("Detalhe "), this);
    grpDetalhe->setObjectName(QStringLiteral("grpDetalhe"));
    auto* d = new QHBoxLayout(grpDetalhe);
    lblTela = new QLabel(QStringLiteral("Tela"), grpDetalhe);
    edtTela = new QLineEdit(selecao.telaDono, grpDetalhe);
    edtTela->setObjectName(QStringLiteral("edtTela"));
    lblIdentificacao = new QLabel(QStringLiteral("Identificação"), grpDetalhe);
    edtIdentificacao = new QLineEdit(grpDetalhe);
    edtIdentificacao->setObjectName(QStringLiteral("edtIdentificacao"));
    for (QLineEdit* e : {edtTela, edtIdentificacao}) e->setReadOnly(true);
    cbTipoGed = new QComboBox(grpDetalhe);
    cbTipoGed->setObjectName(QStringLiteral("cbTipoGed"));
    for (QWidget* w : {static_cast<QWidget*>(lblTela), static_cast<QWidget*>(edtTela), static_cast<QWidget*>(lblIdentificacao),
                       static_cast<QWidget*>(edtIdentificacao), static_cast<QWidget*>(cbTipoGed)})
        d->addWidget(w);
    v->addWidget(grpDetalhe);
    lblAtencao = new QLabel(QStringLiteral("ATENÇÃO - ao selecionar esta opção, todos os registros com o tipo de GED selecionado "
                                           "irão ser aplicado."),
                            this);
    lblAtencao->setObjectName(QStringLiteral("lblAtencao"));
    lblAtencao->setWordWrap(true);
    lblAtencao->hide();
    v->addWidget(lblAtencao);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancela = new QPushButton(QStringLiteral("Cancelar"), this);
    cancela->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    v->addLayout(botoes);
    ui::conecta(ok, &QPushButton::clicked, this, [this] { btnOkClick(); });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { reject(); });
    switch (selecao.escopo) {
    case EscopoSegurancaGed::RegistroSelecionado: rbRegistroSelecionado->setChecked(true); break;
    case EscopoSegurancaGed::TodosRegistros: rbTodosRegistros->setChecked(true); break;
    case EscopoSegurancaGed::TipoGed: rbTipoGed->setChecked(true); break;
    }
    // A default that can be replaced after construction. The editor gets this dialog as its
    // parent, because it opens while the dialog is still on screen.
    abreEditor = [this](const PedidoSegurancaGed& p) { ui_common::AbreSeguranca(p.tabela, p.campo, p.valor, p.tabelaOr, p.descricao, this); };
    AjustaTela();
}

// The last scope is also the answer when no button is checked, so the result is always one of the
// three values.
EscopoSegurancaGed TFrm_Ged_Main_Selecao_Seg::escopo() const
{
    if (rbRegistroSelecionado->isChecked()) return EscopoSegurancaGed::RegistroSelecionado;
    if (rbTodosRegistros->isChecked()) return EscopoSegurancaGed::TodosRegistros;
    return EscopoSegurancaGed::TipoGed;
}

// Safe to call repeatedly: title and warning go back to their plain state first, and the owner
// kind branch then overrides them. Without that reset, they would remain after a switch from the
// owner kind to another scope.
void TFrm_Ged_Main_Selecao_Seg::AjustaTela()
{
    grpDetalhe->setTitle(QStringLiteral("Detalhe"));
    lblAtencao->hide();
    const EscopoSegurancaGed e = escopo();
    const bool tipo = e == EscopoSegurancaGed::TipoGed;
    for (QWidget* w : {static_cast<QWidget*>(lblTela), static_cast<QWidget*>(edtTela)})
        w->setVisible(e == EscopoSegurancaGed::TodosRegistros);
    for (QWidget* w : {static_cast<QWidget*>(lblIdentificacao), static_cast<QWidget*>(edtIdentificacao)}) w->setVisible(!tipo);
    // One field serves two scopes: the document's name for the selected record, the owner's
    // identification otherwise. For the owner kind the text is set too, though the field is
    // hidden, and btnOkClick still passes it on.
    edtIdentificacao->setText(e == EscopoSegurancaGed::RegistroSelecionado ? m_selecao.nomeDocumento : m_selecao.identificacaoDono);
    cbTipoGed->setVisible(tipo);
    if (tipo) {
        grpDetalhe->setTitle(QStringLiteral("Tipo de GED"));
        lblAtencao->show();
        ListaTipoGED();
    }
}

void TFrm_Ged_Main_Selecao_Seg::ListaTipoGED()
{
    // AjustaTela comes here on each click on the owner kind; filling the combo again would query
    // the database again and lose the kind already picked.
    if (m_tiposListados) return;
    m_tiposListados = true;
    cbTipoGed->clear();
    cbTipoGed->addItems(TiposDonoDocumentosGed(core::database()));
    // A combo box selects its first entry when items are added to an empty one. Clearing the index
    // leaves the text empty, so btnOkClick can tell that no kind has been chosen.
    cbTipoGed->setCurrentIndex(-1);
}

void TFrm_Ged_Main_Selecao_Seg::btnOkClick()
{
    const EscopoSegurancaGed e = escopo();
    if (e == EscopoSegurancaGed::TipoGed && cbTipoGed->currentText().isEmpty()) {
        ui::warning(QStringLiteral("Favor selecionar o tipo de GED antes de continuar !"));
        return;
    }
    const PedidoSegurancaGed p = PedidoSegurancaGedDe(e, m_selecao, cbTipoGed->currentText(), edtIdentificacao->text());
    // Calling an empty std::function throws, hence the test. The dialog is accepted after
    // abreEditor returns.
    if (abreEditor) abreEditor(p);
    accept();
}

} // namespace lavrix::documents
