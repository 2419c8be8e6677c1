/*
 * Lets the user add, change and delete the service items of the current invoice, and keeps the
 * invoice's totals in line with them. The invoice record set is shared with the register, while
 * the items have their own record set, which atualiza opens for the current number. Hooks on that
 * record set refuse overlong texts, recompute the value, write the audit row and unlink
 * receivables. After a written change CalculaTotalizadorNF works out the totals and calls back
 * into the register to save the invoice. An invoice with a bank slip must keep its value, so the
 * handlers look for a slip before they change an item.
 */
#include "invoices/screens/painelitensnotaf.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/itemnotafiscal.h"
#include "core/routines/safesave.h"
#include "core/services/boletos.h"
#include "core/services/edicaocpr.h"
#include "core/session.h"
#include "invoices/data/registronotaf.h"
#include "invoices/rules/exclusaonotaf.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/camposfiltro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaslancamentocliente.h"
#include "ui_common/telainserecpr.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::invoices {

using text::s;
using text::texto;

namespace {
// Puts the slip number and a line break before an ending that names the refused action, so that
// each caller passes only its own last sentence.
QString mensagemBoletoItens(int boleto, const char* fim)
{
    return s("NF está associada a um boleto bancário com ID ( ") + QString::number(boleto) + s(" ) ") + s("\r") + s(fim);
}
} // namespace

// The callback saves the invoice on the register's side. It may be empty, so it is tested before
// each call; without it the totals are computed but not saved.
PainelItensNotaF::PainelItensNotaF(db::RecordSet* notas, std::function<bool()> salvaNota, QWidget* parent)
    : QWidget(parent), m_notas(notas), m_salvaNota(std::move(salvaNota))
{
    setObjectName(s("tbsItens"));
    auto* raiz = new QVBoxLayout(this);
    DBGridItens = new ui_common::Grid(this);
    DBGridItens->setObjectName(s("DBGridItens"));
    raiz->addWidget(DBGridItens, 1);
    lblRetencoes = new QLabel(this);
    lblRetencoes->setObjectName(s("lblRetencoes"));
    raiz->addWidget(lblRetencoes);
    auto* editor = new QFormLayout;
    edtQuantidade = ui_common::campoFiltro(this, "edtQuantidade");
    edtDescricao = ui_common::campoFiltro(this, "edtDescricao");
    edtValorUnit = ui_common::campoFiltro(this, "edtValorUnit");
    edtValorTotal = ui_common::campoFiltro(this, "edtValorTotal");
    edtAliquotaISS = ui_common::campoFiltro(this, "edtAliquotaISS");
    editor->addRow(s("Quantidade"), edtQuantidade);
    editor->addRow(s("Descrição"), edtDescricao);
    editor->addRow(s("Vl.Unitário"), edtValorUnit);
    editor->addRow(s("Valor Total"), edtValorTotal);
    editor->addRow(s("ISS (%)"), edtAliquotaISS);
    raiz->addLayout(editor);
    auto* botoes = new QHBoxLayout;
    btnInserir = ui_common::botaoAcaoFiltro(this, s("Inserir"), "btnInserirItem");
    btnGravar = ui_common::botaoAcaoFiltro(this, s("Gravar"), "btnGravarItem");
    btnApagar = ui_common::botaoAcaoFiltro(this, s("Apagar"), "btnApagarItem");
    btnCancela = ui_common::botaoAcaoFiltro(this, s("Cancela"), "btnCancelaItem");
    btnInserirCPR = ui_common::botaoAcaoFiltro(this, s("Inserir CPR"), "btnInserirCPR");
    for (QPushButton* b : {btnInserir, btnGravar, btnApagar, btnCancela, btnInserirCPR}) botoes->addWidget(b);
    botoes->addStretch();
    raiz->addLayout(botoes);

    m_itens.setParent(this);
    ui_common::bindGrid(DBGridItens, &m_itens,
                        {{s("TipoDocCPR"), s("Tipo Doc"), 60},   {s("NumDocCPR"), s("Nº Doc"), 80},
                         {s("Numero"), s("Número"), 70},        {s("Quantidade"), s("Quantidade"), 70},
                         {s("Valor_Unit"), s("Vl.Unitário"), 90}, {s("Valor"), s("Valor"), 90},
                         {s("A_ISS"), s("Alíquota ISS"), 80},   {s("R_ISS"), s("Vl.ISS ( Retido ) "), 100},
                         {s("R_INSS"), s("Vl.INSS"), 80},       {s("R_CSLL"), s("Vl.CSLL"), 80},
                         {s("R_IRRF"), s("Vl.IRRF"), 80},       {s("R_PIS"), s("Vl.PIS"), 80},
                         {s("R_COFINS"), s("Vl.COFINS"), 80},   {s("Descricao"), s("Descrição"), 250},
                         {s("moeda"), s("Moeda"), 60},          {s("dataCambio"), s("Data Câmbio"), 90},
                         {s("valorCambio"), s("Valor Câmbio"), 90}});
    db::bindEdit(edtQuantidade, &m_itens, s("Quantidade"));
    db::bindEdit(edtDescricao, &m_itens, s("Descricao"));
    db::bindEdit(edtValorUnit, &m_itens, s("Valor_Unit"));
    db::bindEdit(edtValorTotal, &m_itens, s("Valor"));
    db::bindEdit(edtAliquotaISS, &m_itens, s("A_ISS"));
    // Valor = Quantidade × Valor_Unit before the row is written.
    m_itens.beforePost = [this](db::RecordSet& r) {
        // A text longer than the column is refused, never cut.
        if (const QString recusa = core::RecusaDescricaoItemNF(texto(r.value(s("Descricao")))); !recusa.isEmpty()) {
            ui::warning(recusa);
            edtDescricao->setFocus();
            // Leaving the hook by this exception stops the post before the row is written; the
            // focus is already on the text to shorten.
            throw ui::Abort();
        }
        // oldValue() is the value from before this edit, so the comparison below shows what the
        // edit changed, however often the amount was recomputed meanwhile.
        const Currency antes = Currency::fromVariant(r.fieldByName(s("Valor")).oldValue());
        // Repeated here because a post can come before the quantity or price box has reported the
        // end of its editing.
        recalculaValor();
        const Currency depois = Currency::fromVariant(r.value(s("Valor")));
        // Amounts are compared at two decimals, so 10.001 against 10.004 raises no message. This
        // hook only warns and the post goes on; the refusal is in gravarClick.
        if (const int boleto = boletoDaNota(); boleto && antes.rounded(2) != depois.rounded(2))
            ui::warning(mensagemBoletoItens(boleto, "Favor cancelar o boleto primeiro antes de alterar o registro."));
        // Taken now because the record set no longer says Insert once the row is posted;
        // afterWrite uses this word for the audit row.
        m_operacaoItem = r.state() == db::DataSetState::Insert ? s("Inserir") : s("Alterar");
    };
    // The audit row in the write's transaction.
    m_itens.afterWrite = [this](db::RecordSet& r) {
        db::Database db = core::database();
        core::GravaSegNaConexao(db, core::session().userCode, s("TNFItem"), m_operacaoItem, numeroNota(),
                                texto(r.value(s("Descricao"))), QString(), Currency::fromVariant(r.value(s("Valor"))));
    };
    // Unlinking the item's receivable and the audit row go with the row's
    // delete: a refused delete leaves the receivable on the invoice.
    m_itens.beforeDelete = [this](db::RecordSet& r) {
        VinculoCPRNota v;
        v.numero = numeroNota();
        v.cliente = clienteNota();
        v.tipo = s("Item");
        // A null identifier reads as 0, so an item typed by hand passes through the same unlinking
        // call with no receivable named.
        v.cprIdent = r.value(s("Cpr_Ident")).toLongLong();
        v.tipoDoc = texto(r.value(s("TipoDocCPR"))).trimmed();
        v.numDoc = texto(r.value(s("NumDocCPR"))).trimmed();
        v.unidade = unidadeNota();
        v.apagar = true;
        db::Database db = core::database();
        VinculaCPRNotaFiscal(db, v);
        core::GravaSegNaConexao(db, core::session().userCode, s("TNFItem"), s("Apagar"), v.numero,
                                texto(r.value(s("Descricao"))), QString(), Currency::fromVariant(r.value(s("Valor"))));
    };
    // The buttons follow the record set's own state changes, so the handlers that start or end an
    // edit need not refresh them.
    connect(&m_itens, &db::RecordSet::stateChanged, this, [this] { estadoBotoes(); });
    ui::conecta(edtQuantidade, &QLineEdit::editingFinished, this, [this] { recalculaValor(); });
    ui::conecta(edtValorUnit, &QLineEdit::editingFinished, this, [this] { recalculaValor(); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { inserirClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { gravarClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { apagarClick(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { cancelaClick(); });
    ui::conecta(btnInserirCPR, &QPushButton::clicked, this, [this] { inserirCPRClick(); });
    ui::conecta(DBGridItens->view(), &QTreeView::doubleClicked, this, [this] { itemDuploClique(); });
    estadoBotoes();
}

QString PainelItensNotaF::numeroNota() const
{
    // An empty text stands for a closed or empty invoice list; the two functions below follow the
    // same rule for client and unit.
    return m_notas->isActive() && !m_notas->isEmpty() ? texto(m_notas->value(s("Numero"))).trimmed() : QString();
}
QString PainelItensNotaF::clienteNota() const
{
    return m_notas->isActive() && !m_notas->isEmpty() ? texto(m_notas->value(s("Cliente"))).trimmed() : QString();
}
QString PainelItensNotaF::unidadeNota() const
{
    return m_notas->isActive() && !m_notas->isEmpty() ? texto(m_notas->value(s("Unidade"))).trimmed() : QString();
}
bool PainelItensNotaF::notaNova() const { return m_notas->state() == db::DataSetState::Insert; }

int PainelItensNotaF::boletoDaNota() const
{
    int boleto = 0;
    const QString n = numeroNota();
    // Returns 0 when there is no invoice or no slip, which lets callers test the result and use it
    // as the slip number in one condition.
    return !n.isEmpty() && core::NFAssociadaBoleto(n, &boleto, false) ? boleto : 0;
}

void PainelItensNotaF::atualiza()
{
    const QString n = numeroNota();
    // An invoice still being inserted has no stored items, so any list left open from the previous
    // invoice is closed.
    if (notaNova() || n.isEmpty()) {
        // Items already open for this number are left alone, which keeps the current item row.
        // After rows have been added from outside, the list must therefore be reopened explicitly,
        // as inserirCPRClick does.
        if (m_itens.isActive()) m_itens.close();
    } else if (!m_itens.isActive() || m_itens.param(s("numero")).toString() != n) {
        AbreItensNotaF(m_itens, core::database(), n);
    }
    estadoBotoes();
}

void PainelItensNotaF::estadoBotoes()
{
    const bool aberto = m_itens.isActive();
    const bool editando = aberto && m_itens.isEditing();
    btnGravar->setEnabled(editando);
    btnCancela->setEnabled(editando);
    btnApagar->setEnabled(aberto && !editando);
    // While an item is being edited the grid is locked, so the user cannot move to another row and
    // leave the edit behind.
    DBGridItens->setEnabled(!editando);
    btnInserirCPR->setEnabled(!editando);
    btnInserir->setEnabled(!editando);
}

void PainelItensNotaF::AtualizaAliquota()
{
    // The namespace prefix is required: inside the class the bare name finds this member and hides
    // the function that reads the rates. The result stays in m_aliquotas for the next insertion or
    // totalling.
    m_aliquotas = invoices::AtualizaAliquota(core::database(), unidadeNota(), clienteNota(),
                                             core::datamGer().LeParametroLogico(s("UsaNFSePorUnidade")));
}

void PainelItensNotaF::recalculaValor()
{
    // Outside an edit there is nothing to recompute, and the editing boxes can still report a
    // finished entry when focus merely passes through them.
    if (!m_itens.isEditing()) return;
    const Currency q = Currency::fromVariant(m_itens.value(s("Quantidade")));
    const Currency u = Currency::fromVariant(m_itens.value(s("Valor_Unit")));
    // A quantity of 3 at 12.50 gives 37.50. The product replaces whatever was typed in the total
    // box.
    m_itens.setValue(s("Valor"), (q * u).toVariant());
}

void PainelItensNotaF::inserirClick()
{
    // The item will carry the invoice's number, so the invoice has to be saved first.
    if (notaNova()) {
        ui::warning(s("Favor salvar a NF antes de inserir os serviços."));
        return;
    }
    if (numeroNota().isEmpty()) {
        ui::warning(s("Nenhuma nota encontrada para inserir os serviços."));
        return;
    }
    // A new item would change the invoice's total, and the slip was issued for the old one.
    if (const int boleto = boletoDaNota()) {
        ui::warning(mensagemBoletoItens(boleto, "Favor cancelar o boleto primeiro antes de altera\\adicionar o valor."));
        return;
    }
    // Makes sure that the item list is open and belongs to this invoice before a row is appended
    // to it.
    atualiza();
    AtualizaAliquota();
    const AliquotasNotaF emUso = AliquotasEmUso(core::database(), m_aliquotas);
    m_itens.append();
    // The new row is tied to the invoice only by these values; the ISS rate in use is a starting
    // value the user can change in its box.
    m_itens.setValue(s("Numero"), numeroNota());
    m_itens.setValue(s("Unidade"), unidadeNota());
    m_itens.setValue(s("A_ISS"), emUso.iss);
    edtDescricao->setFocus();
}

void PainelItensNotaF::gravarClick()
{
    if (!m_itens.isEditing()) return;
    // The typed text as it stands: the record set's field holds at most the
    // column's width where the engine reports one.
    if (const QString recusa = core::RecusaDescricaoItemNF(edtDescricao->text()); !recusa.isEmpty()) {
        ui::warning(recusa);
        edtDescricao->setFocus();
        return;
    }
    if (const int boleto = boletoDaNota()) {
        // With a slip only a changed amount is refused: 100.00 to 100.004 still passes at two
        // decimals, 100.01 does not. Changes to the description remain possible.
        const Currency antes = Currency::fromVariant(m_itens.fieldByName(s("Valor")).oldValue());
        if (antes.rounded(2) != Currency::fromVariant(m_itens.value(s("Valor"))).rounded(2)) {
            ui::warning(s("NF esta associado a um boleto bancário com ID ( ") + QString::number(boleto) + s(" ) ") + s("\r") +
                        s("Favor cancelar o boleto primeiro antes de altera o valor."));
            return;
        }
    }
    // The item is written first because the totaliser gets the database and the invoice, not this
    // record set, and so cannot see an unposted row.
    core::GravaDataSet(m_itens);
    CalculaTotalizadorNF();
}

void PainelItensNotaF::apagarClick()
{
    if (notaNova()) {
        ui::warning(s("Favor salvar a NF antes de apagar o registro."));
        return;
    }
    // The delete button stays enabled on an empty list, so the missing row is caught here.
    if (!m_itens.isActive() || m_itens.isEmpty()) return;
    if (const int boleto = boletoDaNota()) {
        ui::warning(mensagemBoletoItens(boleto, "Favor cancelar o boleto primeiro antes de apagar o registro."));
        return;
    }
    if (!ui::confirm(s("Apagar este Registro?"))) return;
    // The totals are recomputed only after a delete that succeeded; a refused one leaves both
    // items and invoice unchanged.
    if (core::ApagaDataSet(m_itens)) CalculaTotalizadorNF();
}

void PainelItensNotaF::cancelaClick()
{
    if (m_itens.isEditing()) m_itens.cancel();
}

bool PainelItensNotaF::CalculaTotalizadorNF()
{
    // The rates are read again for each totalling, since the current invoice, and with it the unit
    // and client, may have changed since the last reading.
    AtualizaAliquota();
    const std::optional<TotalizacaoNotaF> t =
        invoices::CalculaTotalizadorNF(core::database(), *m_notas, AliquotasEmUso(core::database(), m_aliquotas));
    // Without a result the label keeps its text and the invoice is not saved.
    if (!t) return false;
    lblRetencoes->setText(t->linhaRetencoes);
    // True only when the totals were worked out and the register's save also succeeded; a missing
    // callback counts as not saved.
    return m_salvaNota && m_salvaNota();
}

void PainelItensNotaF::inserirCPRClick()
{
    if (notaNova() || numeroNota().isEmpty()) {
        ui::warning(s("Favor salvar a NF antes de inserir a CPR."));
        return;
    }
    if (const int boleto = boletoDaNota()) {
        ui::warning(mensagemBoletoItens(boleto, "Favor cancelar o boleto primeiro antes alterar o valor da NF."));
        return;
    }
    // The rates are read where they are used: by the transfer (PreparaTransferenciaInsCPR)
    // and by the totaliser afterwards.
    if (auto* edicao = core::service<core::EdicaoCPR>(); edicao && edicao->CPREmEdicao()) {
        // Reached only if the receivables service exists and reports an open edit; without that
        // service the insertion goes on.
        ui::warning(s("Você está com o cadastro de Contas a Pagar/Receber aberto. Para prosseguir, é necessário fechar a "
                      "tela de CPR antes."));
        return;
    }
    ui_common::TelaInsereCPR* insere = nullptr;
    // The call delivers two views of one screen: the widget to run and delete, and through insere
    // the interface for starting it and reading its results.
    QWidget* tela = ui_common::createScreenWith(s("TForm_InsCPR"), window(), insere);
    if (!tela) return;
    // Copied before the dialog opens, so the later steps stay on this invoice even if the
    // register's current row moves.
    const QString numero = numeroNota();
    insere->inicia(numero, clienteNota());
    if (auto* d = qobject_cast<QDialog*>(tela)) d->exec();
    // Both results must be fetched before the delete below, because insere points into the screen
    // that is about to go away.
    const int inseridos = insere->inseridos();
    const QString ultimo = insere->ultimoDocumento();
    delete tela;
    if (inseridos > 0) {
        // Opened directly, because atualiza would find the same number already open and skip the
        // new rows.
        AbreItensNotaF(m_itens, core::database(), numero);
        CalculaTotalizadorNF();
        // The totaliser's save may have moved the register to another row, so the invoice is found
        // again before its title number takes the last document inserted. This needs a second
        // save.
        if (core::datamGer().LeParametroLogico(s("NumeroTituloIgualCPR")) && m_notas->locate(s("Numero"), numero)) {
            if (!m_notas->isEditing()) m_notas->edit();
            m_notas->setValue(s("Fatura"), ultimo);
            if (m_salvaNota) m_salvaNota();
        }
    }
    // Runs even when nothing was inserted. Items of another client bring a warning and undo
    // nothing.
    if (const std::optional<QString> outros = ValidaClienteItens(core::database(), numero, clienteNota()))
        ui::warning(*outros);
    emit itensInseridos();
}

void PainelItensNotaF::itemDuploClique()
{
    if (!m_itens.isActive() || m_itens.isEmpty()) return;
    const QString tipoDoc = texto(m_itens.value(s("TipoDocCPR"))).trimmed();
    const QString numDoc = texto(m_itens.value(s("NumDocCPR"))).trimmed();
    // An item without a document number has no receivable to show, so the double click does
    // nothing.
    if (numDoc.isEmpty()) return;
    // The single window may be open already: it is never freed here.
    ui_common::TelaCprDocumentoNota* cpr = nullptr;
    QWidget* tela = ui_common::createScreenWith(s("TForm_cpr"), nullptr, cpr);
    if (!tela) return;
    cpr->ProcuraDocumentoNota(82, tipoDoc, numDoc, numeroNota(), true);
    // Shown without waiting, unlike the insertion dialog, so the invoice stays usable while the
    // receivable is open.
    tela->show();
}

} // namespace lavrix::invoices
