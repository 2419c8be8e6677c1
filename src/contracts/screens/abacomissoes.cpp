/*
 * Edits a contract's commission rows: a grid on the left, editors for the selected row on the
 * right. mostra copies a row into m_buffer and the editors, lido builds a row back from the two,
 * and Gravar saves it once recusaComissaoContrato has no objection. The tax percentage is visible
 * just for some combinations of basis and type, so ajustaImpostos has to run after either combo
 * changes. New rows are accepted only while the contract itself is not being edited.
 */
#include "contracts/screens/abacomissoes.h"

#include "contracts/data/contrato.h"
#include "contracts/rules/termoscontrato.h"
#include "contracts/screens/tform_contratos.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// Blank or unreadable text counts as zero instead of raising an error, so any refusal is left to
// the rule check in Gravar. Example: "7,126" with casas 2 gives 7,13, and "abc" gives 0.
Currency valorComissaoDigitado(const QLineEdit* e, int casas)
{
    return Currency::parseBr(e->text().trimmed()).value_or(Currency{}).rounded(casas);
}

} // namespace

AbaComissoes::AbaComissoes(TForm_Contratos& tela)
    : AbaLinhasTipadas(tela,
                       tabelaLinhas("cxGridComissao", {s("Beneficiário"), s("Tipo"), s("Valor"), s("Sobre"),
                                                       s("% de impostos a deduzir"), s("Valor Fixo")}),
                       "Com")
{
    edtFornecedor = nomeado(new QLineEdit, "edtBeneficiario");
    // Read-only, so the code can be changed through the picker button but not typed.
    edtFornecedor->setReadOnly(true);
    lblNomeFornecedor = nomeado(new QLabel, "lblBeneficiario");
    btBeneficiario = nomeado(new QToolButton, "btBeneficiario");
    btBeneficiario->setText(s("..."));
    btBeneficiario->setToolTip(s("Escolher o beneficiário"));
    cbTipoValor = nomeado(new QComboBox, "cbTipoValorComissao");
    cbTipoValor->addItems({s("Valor"), s("Percentual")});
    cbSobre = nomeado(new QComboBox, "cbSobreComissao");
    cbSobre->addItems({QString(), s("Por Fatura")});
    edtValor = nomeado(new QLineEdit, "edtValorComissao");
    edtValorDesconto = nomeado(new QLineEdit, "edtValorFixoComissao");
    lblImpostos = nomeado(new QLabel(s("% de impostos a deduzir")), "lblImpostosComissao");
    edtImpostos = nomeado(new QLineEdit, "edtImpostosComissao");

    auto* beneficiario = new QHBoxLayout;
    beneficiario->addWidget(edtFornecedor);
    beneficiario->addWidget(btBeneficiario);
    beneficiario->addWidget(lblNomeFornecedor, 1);
    auto* form = new QFormLayout;
    form->addRow(s("Beneficiário"), beneficiario);
    form->addRow(s("Tipo"), cbTipoValor);
    form->addRow(s("Valor"), edtValor);
    form->addRow(s("Sobre"), cbSobre);
    form->addRow(lblImpostos, edtImpostos);
    form->addRow(s("Valor Fixo"), edtValorDesconto);
    auto* editores = new QVBoxLayout;
    editores->addLayout(form);
    editores->addStretch();
    editores->addLayout(barraBotoes());
    auto* l = new QHBoxLayout(this);
    l->addWidget(m_grade, 3);
    l->addLayout(editores, 2);

    ui::conecta(btBeneficiario, &QToolButton::clicked, this, [this] { BeneficiarioClick(); });
    // activated is emitted for the user's choice and not for setCurrentIndex, so filling the
    // editors does not start an edit. For the same reason mostra must call ajustaImpostos itself.
    for (QComboBox* c : {cbTipoValor, cbSobre})
        connect(c, &QComboBox::activated, this, [this] {
            editar();
            ajustaImpostos();
        });
    // textEdited ignores setText, so loading a row is not taken for typing.
    for (QLineEdit* e : {edtValor, edtValorDesconto, edtImpostos})
        connect(e, &QLineEdit::textEdited, this, [this] { editar(); });
    defineEstado(EstadoLinhas::Fechada);
}

QString AbaComissoes::titulo() const { return s("Comissionamento"); }

void AbaComissoes::abre(const QString& numero)
{
    m_contrato = numero;
    carrega(0);
}

QList<ComissaoContrato> AbaComissoes::leLinhas() { return dados::comissoesContrato(core::database(), m_contrato); }

QStringList AbaComissoes::textosLinha(const ComissaoContrato& c) const
{
    // Falls back to the code when the beneficiary has no name, so the cell still identifies the
    // row.
    return {c.nomeFornecedor.isEmpty() ? c.fornecedor : c.nomeFornecedor,
            c.tipoValor,
            c.valor.toBr(2),
            c.sobre,
            c.percentualTotal.toBr(4),
            c.valorDesconto.toBr(2)};
}

void AbaComissoes::mostra(const ComissaoContrato& c)
{
    m_carregando = true;
    m_buffer = c;
    edtFornecedor->setText(c.fornecedor);
    lblNomeFornecedor->setText(c.nomeFornecedor);
    cbTipoValor->setCurrentIndex(cbTipoValor->findText(c.tipoValor));
    // An unknown or blank basis falls back to the empty first entry, whereas an unknown type on
    // the line above leaves its combo without a selection (-1).
    cbSobre->setCurrentIndex(std::max(0, cbSobre->findText(c.sobre)));
    edtValor->setText(c.valor.toBr(2));
    edtImpostos->setText(c.percentualTotal.toBr(4));
    edtValorDesconto->setText(c.valorDesconto.toBr(2));
    m_carregando = false;
    ajustaImpostos();
}

ComissaoContrato AbaComissoes::lido() const
{
    // The buffer supplies what has no editor, such as the id and contract; without it a save would
    // lose track of which row is being edited.
    ComissaoContrato c = m_buffer;
    c.fornecedor = edtFornecedor->text().trimmed();
    c.tipoValor = cbTipoValor->currentText();
    c.sobre = cbSobre->currentText();
    c.valor = valorComissaoDigitado(edtValor, 4);
    c.percentualTotal = valorComissaoDigitado(edtImpostos, 4);
    c.valorDesconto = valorComissaoDigitado(edtValorDesconto, 2);
    return c;
}

QList<QWidget*> AbaComissoes::editores() const
{
    return {btBeneficiario, cbTipoValor, cbSobre, edtValor, edtImpostos, edtValorDesconto};
}

// Changes visibility alone; the percentage stays in the field while hidden.
void AbaComissoes::ajustaImpostos()
{
    const bool mostra = mostraImpostosComissao(cbSobre->currentText(), cbTipoValor->currentText());
    lblImpostos->setVisible(mostra);
    edtImpostos->setVisible(mostra);
}

void AbaComissoes::BeneficiarioClick()
{
    // Edit mode must be secured before the picker opens, because the setText below emits no
    // textEdited and so would not start an edit by itself.
    if (!garanteEdicao()) return;
    const QString codigo = ui_common::escolheCodigo(s("Iniciafor"), edtFornecedor->text());
    edtFornecedor->setText(codigo);
    lblNomeFornecedor->setText(dados::nomeCliente(core::database(), codigo));
}

void AbaComissoes::InserirClick()
{
    if (m_estado != EstadoLinhas::Navegando || m_contrato.isEmpty()) return;
    // Checked apart from the tab's own state: the grid may be at rest while the contract around it
    // is still being edited.
    if (m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(s("Salve o contrato antes de inserir um Comissionamento."));
        return;
    }
    ComissaoContrato c;
    c.contrato = m_contrato;
    defineEstado(EstadoLinhas::Inserindo);
    mostra(c);
    // Runs after mostra, which sets this combo too. The user starts with no type chosen, and lido
    // returns an empty tipoValor until one is picked.
    cbTipoValor->setCurrentIndex(-1);
}

bool AbaComissoes::Gravar()
{
    if (!editando()) return false;
    // Without a saved contract the save is abandoned silently.
    if (m_contrato.isEmpty()) return false;
    const ComissaoContrato c = lido();
    // A refusal returns before carrega, so the typed values stay on screen to be corrected.
    if (auto recusa = recusaComissaoContrato(c)) {
        ui::warning(*recusa);
        return false;
    }
    carrega(dados::gravaComissaoContrato(core::database(), c));
    return true;
}

void AbaComissoes::ApagarClick()
{
    const int r = linhaAtual();
    // Checked before the question, so the user is not asked to confirm when no row is selected or
    // an edit is in progress.
    if (m_estado != EstadoLinhas::Navegando || r < 0) return;
    if (!ui::confirm(s("Deseja apagar esta Comissao?"))) return;
    dados::apagaComissaoContrato(core::database(), m_linhas[r].id);
    carrega(0);
}

} // namespace lavrix::contracts
