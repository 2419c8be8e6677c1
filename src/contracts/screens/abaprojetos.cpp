/*
 * Edits the project billing rows of a contract, each priced for a movement or a project phase,
 * below a header panel that holds fields of the contract itself. The header goes through
 * mostraContrato and completaContrato with the contract record, while the rows are written at once
 * by Gravar and ApagarClick. A row travels from m_linhas through mostra into m_buffer and the
 * editors, and lido builds the changed row from both. After a save, delete or cancel the list is
 * read again, and saves, deletions and edits begun by typing go to the audit log.
 */
#include "contracts/screens/abaprojetos.h"

#include "contracts/rules/termoscontrato.h"
#include "contracts/screens/painelfatprojetos.h"
#include "contracts/screens/tform_contratos.h"
#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

const char* const kMovimentacao = "Movimentacao";

// Text that does not parse, an empty field included, becomes a default Currency, so the caller
// gets no sign of a failed conversion.
Currency valorLinhaProjeto(const QLineEdit* e) { return Currency::parseBr(e->text().trimmed()).value_or(Currency{}); }

// A drop-down of (code, description) pairs with an empty first entry.
void preencheCodigosProjeto(QComboBox* c, const QList<std::pair<QString, QString>>& itens)
{
    c->clear();
    c->addItem(QString(), QString());
    // The data is the code in every case; only the caption falls back to the code when there is no
    // description.
    for (const auto& [codigo, descricao] : itens) c->addItem(descricao.isEmpty() ? codigo : descricao, codigo);
}

// Selects a code and adds it to the list when it is missing, so a row whose code is no longer
// offered keeps it when lido() reads the drop-down. With 4 entries and an unknown code, findData
// gives -1, the code is appended as index 4 and count() - 1 selects it. An empty code selects the
// empty first entry.
void escolheCodigoProjeto(QComboBox* c, const QString& codigo)
{
    int i = c->findData(codigo);
    if (i < 0 && !codigo.isEmpty()) {
        c->addItem(codigo, codigo);
        i = c->count() - 1;
    }
    c->setCurrentIndex(std::max(i, 0));
}

} // namespace

AbaProjetos::AbaProjetos(TForm_Contratos& tela)
    : AbaLinhasTipadas(tela,
                        tabelaLinhas("cxGridProjetos",
                                     {s("Tipo"), s("Item"), s("Com a Decisão"), s("Valor"), s("Valor é"), s("Sobre"),
                                      s("Tipo do Processo"), s("Faixa de Valor Inicial"), s("Valor Final"),
                                      s("Faixa inicial de dias"), s("Faixa final de dias")}),
                        "Proj")
{
    // Taken once from the configuration when the tab is built. It only decides whether the day
    // range and its two columns are visible; mostra and lido carry diasI and diasF either way.
    m_dias = tela.configuracao().diasProjeto;
    m_cabecalho = new PainelFatProjetos(tela);
    cbTipo = nomeado(new QComboBox, "cbTipoProj");
    cbTipo->addItems({s(kMovimentacao), s("Fase Projeto")});
    edtMovimento = nomeado(new QLineEdit, "edtMovimentoProj");
    edtMovimento->setMaxLength(25);
    btMovimento = nomeado(new QToolButton, "btMovimentoProj");
    btMovimento->setText(s("..."));
    pnlMovimento = comBotao(edtMovimento, btMovimento);
    cbFase = nomeado(new QComboBox, "cbFaseProj");
    cbDecisao = nomeado(new QComboBox, "cbDecisaoProj");
    edtValor = nomeado(new QLineEdit, "edtValorProj");
    cbTipoValor = nomeado(new QComboBox, "cbTipoValorProj");
    cbTipoValor->addItems({s("Valor"), s("Percentual")});
    cbSobre = nomeado(new QComboBox, "cbSobreProj");
    cbSobre->addItems({QString(), s(kMovimentacao), s("Projeto Pedido"), s("Mov/Faixa_Sob_Mov")});
    cbTipoP = nomeado(new QComboBox, "cbTipoPProj");
    edtValorIni = nomeado(new QLineEdit, "edtValorInicialProj");
    edtValorFim = nomeado(new QLineEdit, "edtValorFinalProj");
    spDiasI = nomeado(new QSpinBox, "spDiasIProj");
    spDiasF = nomeado(new QSpinBox, "spDiasFProj");
    for (QSpinBox* sp : {spDiasI, spDiasF}) sp->setRange(0, 999999);

    auto* item = new QHBoxLayout;
    item->setContentsMargins(0, 0, 0, 0);
    item->addWidget(pnlMovimento);
    item->addWidget(cbFase);
    auto* itemW = new QWidget;
    itemW->setLayout(item);
    lblItem = nomeado(new QLabel(s("Movimentação")), "lblItemProj");
    lblDecisao = new QLabel(s("Com a Decisão"));
    lblSobre = new QLabel(s("Sobre"));
    pnlDias = nomeado(new QWidget, "pnlDiasProj");
    auto* dias = new QHBoxLayout(pnlDias);
    dias->setContentsMargins(0, 0, 0, 0);
    dias->addWidget(new QLabel(s("Faixa de dias")));
    dias->addWidget(spDiasI);
    dias->addWidget(spDiasF);
    auto* form = new QFormLayout;
    form->addRow(s("Tipo"), cbTipo);
    form->addRow(lblItem, itemW);
    form->addRow(lblDecisao, cbDecisao);
    form->addRow(s("Valor"), edtValor);
    form->addRow(s("Valor é"), cbTipoValor);
    form->addRow(lblSobre, cbSobre);
    form->addRow(s("Tipo do Processo"), cbTipoP);
    form->addRow(s("Faixa de Valor Inicial"), edtValorIni);
    form->addRow(s("Valor Final"), edtValorFim);
    form->addRow(pnlDias);
    auto* editores = new QVBoxLayout;
    editores->addLayout(form);
    editores->addStretch();
    editores->addLayout(barraBotoes());
    auto* linhas = nomeado(new QWidget, "pnlProjetos");
    auto* lp = new QHBoxLayout(linhas);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(m_grade, 3);
    lp->addLayout(editores, 2);
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_cabecalho);
    l->addWidget(linhas, 1);
    pnlDias->setVisible(m_dias);
    m_grade->setColumnHidden(ColDiasI, !m_dias);
    m_grade->setColumnHidden(ColDiasF, !m_dias);

    ui::conecta(btMovimento, &QToolButton::clicked, this, [this] { escolheMovimento(); });
    // A choice by the user may begin an edit, and may also change which controls apply. ajustaModo
    // is called separately because edicaoDigitada does nothing more when the row is already in
    // edit or insert.
    for (QComboBox* c : {cbTipo, cbFase, cbDecisao, cbTipoValor, cbSobre, cbTipoP})
        connect(c, &QComboBox::activated, this, [this] {
            edicaoDigitada();
            ajustaModo();
        });
    // textEdited reports typing but not setText, so filling the editors from mostra does not start
    // an edit.
    for (QLineEdit* e : {edtMovimento, edtValor, edtValorIni, edtValorFim})
        connect(e, &QLineEdit::textEdited, this, [this] { edicaoDigitada(); });
    // Unlike textEdited, valueChanged also fires on setValue. What keeps mostra from starting an
    // edit here is m_carregando, which editar() checks.
    for (QSpinBox* sp : {spDiasI, spDiasF})
        connect(sp, &QSpinBox::valueChanged, this, [this] { edicaoDigitada(); });
    // A double click starts editing the current row.
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, [this] { edicaoDigitada(); });
    // Must come last: it walks over editores() and reaches ajustaModo, and both use the controls,
    // labels and panels created above.
    defineEstado(EstadoLinhas::Fechada);
}

QString AbaProjetos::titulo() const { return s("Faturamento por projetos"); }

void AbaProjetos::mostraContrato(const Contrato& c) { m_cabecalho->mostraContrato(c); }

void AbaProjetos::completaContrato(Contrato& c) const { m_cabecalho->completaContrato(c); }

void AbaProjetos::abre(const QString& numero)
{
    // Must be set before carrega, because leLinhas reads the rows of m_contrato. The key 0 asks
    // for no particular row, so the first one is chosen.
    m_contrato = numero;
    carrega(0);
}

QList<ProjetoContrato> AbaProjetos::leLinhas() { return dados::projetosContrato(core::database(), m_contrato); }

// Refilling clears the drop-downs and their selection. carrega calls this with m_carregando set
// and ends with mostraLinha, which selects the current row's codes again.
void AbaProjetos::carregaListas()
{
    db::Database& db = core::database();
    preencheCodigosProjeto(cbFase, dados::fasesProjeto(db));
    preencheCodigosProjeto(cbDecisao, dados::decisoes(db));
    preencheCodigosProjeto(cbTipoP, dados::tiposProcesso(db));
}

// The order must match the headings given to the grid in the constructor, since preencheGrade uses
// the position in this list as the column. The texts are built only when the grid is filled, so
// starting an edit leaves the cells as they were, while an insert refills them and shows codes in
// every row.
QStringList AbaProjetos::textosLinha(const ProjetoContrato& p) const
{
    // In browse the item reads its description; while editing its code.
    const QString item = editando() || p.descricaoItem.isEmpty() ? p.codigo : p.descricaoItem;
    return {p.tipo,
            item,
            p.decisao,
            p.valor.toBr(2),
            p.tipoValor,
            p.sobre,
            p.codigoTipoP,
            p.valorInicial.toBr(2),
            p.valorFinal.toBr(2),
            QString::number(p.diasI),
            QString::number(p.diasF)};
}

void AbaProjetos::mostra(const ProjetoContrato& p)
{
    // Setting the spin boxes below raises valueChanged; without this flag, showing a browsed row
    // would put it into edit.
    m_carregando = true;
    // Keeps the whole record, including the fields that have no editor, for lido() to start from.
    m_buffer = p;
    // A type that is not in the list gives -1 and leaves nothing selected; the text is then empty,
    // and ajustaModo shows the phase rather than the movement.
    cbTipo->setCurrentIndex(cbTipo->findText(p.tipo));
    edtMovimento->setText(p.tipo == s(kMovimentacao) ? p.codigo : QString());
    escolheCodigoProjeto(cbFase, p.tipo == s(kMovimentacao) ? QString() : p.codigo);
    escolheCodigoProjeto(cbDecisao, p.decisao);
    edtValor->setText(p.valor.toBr(2));
    cbTipoValor->setCurrentIndex(cbTipoValor->findText(p.tipoValor));
    cbSobre->setCurrentIndex(std::max(0, cbSobre->findText(p.sobre)));
    escolheCodigoProjeto(cbTipoP, p.codigoTipoP);
    edtValorIni->setText(p.valorInicial.toBr(2));
    edtValorFim->setText(p.valorFinal.toBr(2));
    spDiasI->setValue(p.diasI);
    spDiasF->setValue(p.diasF);
    m_carregando = false;
    // Runs after the fields are set, because it reads the type and the kind of value from the
    // drop-downs, not from the record.
    ajustaModo();
}

ProjetoContrato AbaProjetos::lido() const
{
    // Starting from the buffer preserves the key and the contract, which no editor shows. A
    // changed row therefore keeps its id, and a new one still has 0 from InserirClick.
    ProjetoContrato p = m_buffer;
    p.tipo = cbTipo->currentText();
    const bool movimento = p.tipo == s(kMovimentacao);
    // Two controls feed the same field, and only the one matching the type is read. A phase also
    // drops the decision, even if the hidden drop-down still has one selected.
    p.codigo = movimento ? edtMovimento->text().trimmed() : cbFase->currentData().toString();
    p.decisao = movimento ? cbDecisao->currentData().toString() : QString();
    p.valor = valorLinhaProjeto(edtValor);
    p.tipoValor = cbTipoValor->currentText();
    p.sobre = cbSobre->currentText();
    p.codigoTipoP = cbTipoP->currentData().toString();
    p.valorInicial = valorLinhaProjeto(edtValorIni);
    p.valorFinal = valorLinhaProjeto(edtValorFim);
    p.diasI = spDiasI->value();
    p.diasF = spDiasF->value();
    return p;
}

QList<QWidget*> AbaProjetos::editores() const
{
    // defineEstado enables and disables exactly these. The header panel is left out because it
    // belongs to the contract's edit, not to the row's.
    return {cbTipo, edtMovimento, btMovimento, cbFase, cbDecisao, edtValor, cbTipoValor, cbSobre, cbTipoP,
            edtValorIni, edtValorFim, spDiasI, spDiasF};
}

void AbaProjetos::estadoDefinido()
{
    if (cbTipo) ajustaModo();
}

// Fits columns, labels and editors to the state and to the choices now in the drop-downs, which
// may differ from the stored row. Editing a "Fase Projeto" row with "Percentual", for example,
// titles the item column "Fase", hides the decision and shows the base. Choosing "Valor" instead
// hides the base as well.
void AbaProjetos::ajustaModo()
{
    // In browse every column shows; while editing the item is the movement
    // or the phase, the decision belongs to movements and the base to
    // percentages.
    const bool edita = editando();
    const bool movimento = cbTipo->currentText() == s(kMovimentacao);
    const bool percentual = cbTipoValor->currentText() == s("Percentual");
    m_grade->horizontalHeaderItem(ColItem)->setText(!edita ? s("Item") : movimento ? s("Movimentação") : s("Fase"));
    m_grade->setColumnHidden(ColDecisao, edita && !movimento);
    m_grade->setColumnHidden(ColSobre, edita && !percentual);
    static_cast<QLabel*>(lblItem)->setText(movimento ? s("Movimentação") : s("Fase"));
    // The movement and phase controls share one form row, so exactly one of them is shown, in
    // browse as well.
    pnlMovimento->setVisible(movimento);
    cbFase->setVisible(!movimento);
    lblDecisao->setVisible(!edita || movimento);
    cbDecisao->setVisible(!edita || movimento);
    lblSobre->setVisible(!edita || percentual);
    cbSobre->setVisible(!edita || percentual);
}

void AbaProjetos::edicaoDigitada()
{
    // editar() returns true only on the step from browse to edit, so the log below gets one entry
    // per edit and not one per keystroke. It also guarantees a stored current row, which makes the
    // index into m_linhas valid; during an insert it returns false.
    if (!editar()) return;
    // Taken from the stored list, so the log shows the row as it was before the change.
    const ProjetoContrato& p = m_linhas[linhaAtual()];
    db::Database& db = core::database();
    const bool movimento = p.tipo == s(kMovimentacao);
    core::GravaSeg(s("TCont_Proj"), s("Alterar"), m_contrato, movimento ? dados::descricaoMovimento(db, p.codigo) : QString(),
                   movimento ? QString() : p.descricaoItem, p.valor);
}

void AbaProjetos::escolheMovimento()
{
    // setText does not raise textEdited, so the row has to be put into edit here, before the
    // picker opens. During an insert this passes without a change of state.
    if (!garanteEdicao()) return;
    const QString codigo = ui_common::escolheCodigo(s("IniciaTipoMov"), edtMovimento->text().trimmed());
    // An empty answer from the picker leaves the code already in the field.
    if (!codigo.isEmpty()) edtMovimento->setText(codigo);
    edtMovimento->setFocus();
}

void AbaProjetos::InserirClick()
{
    if (m_estado != EstadoLinhas::Navegando || m_contrato.isEmpty()) return;
    // Rows are written at once under the contract's number, so a contract that is itself being
    // edited or inserted has to be saved first.
    if (m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(s("Salve o contrato antes de inserir um Faturamento por projeto."));
        return;
    }
    ProjetoContrato p;
    p.contrato = m_contrato;
    m_buffer = p;
    // The state must change before the grid is filled, because preencheGrade appends m_buffer only
    // while inserting. With 3 stored rows the grid then has 4, and the new one is selected at
    // index 3.
    defineEstado(EstadoLinhas::Inserindo);
    preencheGrade();
    m_grade->setCurrentCell(int(m_linhas.size()), 0);
    // Called directly because a change of the current cell refreshes the editors only in browse.
    mostra(p);
    cbTipo->setFocus();
}

bool AbaProjetos::Gravar()
{
    if (!editando()) return false;
    // Without a saved contract the save is abandoned silently.
    if (m_contrato.isEmpty()) return false;
    const ProjetoContrato p = lido();
    // A refusal carries the message to show. Nothing has been written at that point, and the row
    // stays in edit with its values; declining the question about the group has the same result.
    if (auto recusa = recusaProjetoContrato(p)) {
        ui::warning(*recusa);
        return false;
    }
    if (pedeConfirmacaoGrupoMovimento(p) &&
        !ui::confirm(s("Você Selecionou um grupo na Movimentação. Todas as Movimentações deste grupo serão usadas. "
                       "Você Confirma?")))
        return false;
    db::Database& db = core::database();
    // Read before carrega, which returns the list to browse and would make an insert look like a
    // change.
    const bool inserindo = m_estado == EstadoLinhas::Inserindo;
    const int id = dados::gravaProjetoContrato(db, p);
    const bool movimento = p.tipo == s(kMovimentacao);
    // The phase name comes from the drop-down, because p.descricaoItem was copied from the buffer
    // and still belongs to the phase stored before. It must be read before carrega refills the
    // list.
    core::GravaSeg(s("TCont_Proj"), inserindo ? s("Inserir") : s("Gravar"), p.contrato,
                   movimento ? dados::descricaoMovimento(db, p.codigo) : QString(),
                   movimento ? QString() : cbFase->currentText(), p.valor);
    // The id returned by the save leads the selection back to this row, also when it was just
    // inserted.
    carrega(id);
    return true;
}

void AbaProjetos::CancelarClick()
{
    const int r = linhaAtual();
    // Noted before the base method runs, since that may fill the grid again and move the current
    // row. A new row is not a stored one, so cancelling an insert gives 0 and ends on the first
    // row.
    const int id = r >= 0 ? m_linhas[r].id : 0;
    AbaLinhasTipadas::CancelarClick();
    // The list is read again.
    if (m_estado == EstadoLinhas::Navegando) carrega(id);
}

void AbaProjetos::ApagarClick()
{
    // Deletes just the current row, whatever else is selected in the grid. A row still being
    // inserted cannot get here, as the state must be browse.
    const int r = linhaAtual();
    if (m_estado != EstadoLinhas::Navegando || r < 0) return;
    if (m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(s("Salve o Contrato antes de excluir um Faturamento por projeto."));
        return;
    }
    if (!ui::confirm(s("Deseja apagar este valor?"))) return;
    const ProjetoContrato p = m_linhas[r];
    db::Database& db = core::database();
    dados::apagaProjetoContrato(db, p.id);
    const bool movimento = p.tipo == s(kMovimentacao);
    core::GravaSeg(s("TCont_Proj"), s("Apagar"), m_contrato, movimento ? dados::descricaoMovimento(db, p.codigo) : QString(),
                   movimento ? QString() : p.descricaoItem, p.valor);
    // The deleted key is gone, so the selection goes to the first remaining row, or to none when
    // the list is empty.
    carrega(0);
}

} // namespace lavrix::contracts
