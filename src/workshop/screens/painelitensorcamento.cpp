/*
 * Shows and edits the service items of one budget through a record set of its own, bound to three
 * editors and a grid. The budget screen calls ExibeItem when its current row changes, which
 * reopens the items under that budget's number. Signals of the item record set lead to habilita,
 * which works out from both record sets what may be clicked or typed. Saving and deleting end with
 * a refresh of the budget list, because its totals are computed there from the item count and sum.
 * The panel keeps a reference to the screen, so the screen must outlive it.
 */
#include "workshop/screens/painelitensorcamento.h"

#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/smallcodes/cadastrocodigos.h"
#include "ui_common/acesso.h"
#include "workshop/data/oficinadados.h"
#include "workshop/rules/totaisorcamento.h"
#include "workshop/screens/cadastrocodigonome.h"
#include "workshop/screens/tfrmcadastroorcamento.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::workshop {

namespace {

const QString kTabelaItem = QStringLiteral("rirod_veiculo_orcamento_item");

// The parent passed in owns the button, and findChild can reach it by the object name.
QPushButton* botaoItem(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

PainelItensOrcamento::PainelItensOrcamento(TfrmCadastroOrcamento& tela) : m_tela(tela)
{
    setObjectName(QStringLiteral("tbsItens"));
    qryItem = new db::RecordSet(this);
    qryItem->setObjectName(QStringLiteral("qryItem"));
    qryItem->setDatabase(core::database());
    registries::DefineCampos(*qryItem, {{"id", db::ColumnType::Integer, 0, "Id", false, true, false},
                                        {"numero", db::ColumnType::Integer, 0, "Número", true, false, false},
                                        {"codigo_tipo_servico", db::ColumnType::Integer, 0, "Tipo de Serviço", true, false, false},
                                        {"nome_servico", db::ColumnType::Text, 40, "Tipo de Serviço"},
                                        {"qtd", db::ColumnType::Numeric, 0, "Qtd."},
                                        {"valor_unit", db::ColumnType::Numeric, 0, "Valor Unit."}});
    // An item stores the service type's code; the name is there for display, so saves leave it
    // out.
    qryItem->fieldByName(QStringLiteral("nome_servico")).setInUpdate(false);
    qryItem->fieldByName(QStringLiteral("valor_unit")).setDisplayFormat(QStringLiteral("R$ #,##0.00"));
    // Worked out per row from qtd and valor_unit, so the total shown needs no column of its own in
    // the item table.
    qryItem->addCalculatedField(QStringLiteral("calc_valortotal"), db::ColumnType::Numeric, [](const db::RecordView& r) {
                return TotalItem(Currency::fromVariant(r.value(QStringLiteral("qtd"))),
                                 Currency::fromVariant(r.value(QStringLiteral("valor_unit"))))
                    .toVariant();
            })
        .setDisplayLabel(QStringLiteral("Valor Total"))
        .setDisplayFormat(QStringLiteral("R$ #,##0.00"));
    qryItem->setSql(SqlItensOrcamento());
    // ExibeItem puts the current budget's number here before it opens the set; the constructor
    // itself does not open it.
    qryItem->setParam(QStringLiteral("numero"), 0);
    qryItem->setUpdateTable(kTabelaItem, {QStringLiteral("id")});
    // Runs when a record is added, so it can use cbTipoServico although that list is built further
    // down. With an empty list the service code stays unset. The budget number is not filled here
    // but in btnGravarItemClick.
    qryItem->onNewRecord = [this](db::RecordSet& ds) {
        if (cbTipoServico->count() > 0) ds.setValue(QStringLiteral("codigo_tipo_servico"), cbTipoServico->itemData(0));
        ds.setValue(QStringLiteral("qtd"), 1);
    };

    auto* l = new QVBoxLayout(this);
    pnlItem = new QWidget(this);
    pnlItem->setObjectName(QStringLiteral("pnlItem"));
    auto* linha = new QHBoxLayout(pnlItem);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* campos = new QFormLayout;
    cbTipoServico = new QComboBox(pnlItem);
    cbTipoServico->setObjectName(QStringLiteral("cbTipoServico"));
    db::Database db = core::database();
    PreencheLista(cbTipoServico, LeLista(db, ListaOficina::TiposServico), false);
    db::bindComboBox(cbTipoServico, qryItem, QStringLiteral("codigo_tipo_servico"));
    campos->addRow(QStringLiteral("Tipo de Serviço:"), cbTipoServico);
    edtQtd = new QLineEdit(pnlItem);
    edtQtd->setObjectName(QStringLiteral("edtQtd"));
    db::bindEdit(edtQtd, qryItem, QStringLiteral("qtd"));
    campos->addRow(QStringLiteral("Qtd.:"), edtQtd);
    edtValorUnit = new QLineEdit(pnlItem);
    edtValorUnit->setObjectName(QStringLiteral("edtValorUnit"));
    db::bindEdit(edtValorUnit, qryItem, QStringLiteral("valor_unit"));
    campos->addRow(QStringLiteral("Valor Unit.:"), edtValorUnit);
    linha->addLayout(campos, 1);
    auto* botoes = new QVBoxLayout;
    btnCancelarItem = botaoItem(pnlItem, "btnCancelarItem", QStringLiteral("&Cancela"));
    btnGravarItem = botaoItem(pnlItem, "btnGravarItem", QStringLiteral("&Gravar"));
    btnInserirItem = botaoItem(pnlItem, "btnInserirItem", QStringLiteral("&Inserir"));
    btnApagarItem = botaoItem(pnlItem, "btnApagarItem", QStringLiteral("&Apagar"));
    btnEditarItem = botaoItem(pnlItem, "btnEditarItem", QStringLiteral("&Editar"));
    for (QPushButton* b : {btnCancelarItem, btnGravarItem, btnInserirItem, btnApagarItem, btnEditarItem}) botoes->addWidget(b);
    botoes->addStretch();
    linha->addLayout(botoes);
    l->addWidget(pnlItem);
    dbgItens = new QTableView(this);
    dbgItens->setObjectName(QStringLiteral("dbgItens"));
    dbgItens->verticalHeader()->hide();
    dbgItens->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    dbgItens->horizontalHeader()->setMinimumSectionSize(90);
    db::bindView(dbgItens, qryItem);
    l->addWidget(dbgItens, 1);

    ui::conecta(btnInserirItem, &QPushButton::clicked, this, [this] { btnInserirItemClick(); });
    ui::conecta(btnEditarItem, &QPushButton::clicked, this, [this] { btnEditarItemClick(); });
    ui::conecta(btnApagarItem, &QPushButton::clicked, this, [this] { btnApagarItemClick(); });
    ui::conecta(btnGravarItem, &QPushButton::clicked, this, [this] { btnGravarItemClick(); });
    ui::conecta(btnCancelarItem, &QPushButton::clicked, this, [this] { btnCancelarItemClick(); });
    // The buttons depend on the editing state and on whether rows exist, hence three signals:
    // deleting the last item, for example, must switch off Edit and Delete.
    connect(qryItem, &db::RecordSet::stateChanged, this, [this] { habilita(); });
    connect(qryItem, &db::RecordSet::rowsReset, this, [this] { habilita(); });
    connect(qryItem, &db::RecordSet::rowRemoved, this, [this] { habilita(); });
    // Needs the buttons and editors built above. The item set is still closed here, so all of them
    // start disabled.
    habilita();
}

void PainelItensOrcamento::ExibeItem()
{
    db::RecordSet& orc = *m_tela.qryPadrao;
    // An item half written belongs to the budget being left, so it is dropped before the set
    // closes.
    if (qryItem->isEditing()) qryItem->cancel();
    qryItem->close();
    // A budget being inserted has no saved items to read. One being edited still shows its items,
    // though habilita keeps them locked.
    const bool mostra = orc.isActive() && !orc.isEmpty() && orc.state() != db::DataSetState::Insert;
    if (mostra) {
        qryItem->setParam(QStringLiteral("numero"), orc.value(QStringLiteral("numero")));
        qryItem->open();
    }
    // Called directly because the set may have stayed closed, and the buttons must follow the
    // budget in that case too.
    habilita();
}

void PainelItensOrcamento::cancelaEdicao()
{
    if (qryItem->isEditing()) qryItem->cancel();
}

void PainelItensOrcamento::habilita()
{
    const db::RecordSet& orc = *m_tela.qryPadrao;
    // The budget itself must be at rest: while it is inserted or edited, painel is false and the
    // five buttons and three editors are off.
    const bool painel = orc.isActive() && orc.state() == db::DataSetState::Browse && !orc.isEmpty();
    const bool editando = qryItem->isEditing();
    // With an open set of no rows, Insert is on while Edit and Delete are off. Once an item is
    // being written the roles swap: Save, Cancel and the editors come on, the other three go off.
    const bool navegando = qryItem->isActive() && !editando;
    btnInserirItem->setEnabled(painel && navegando);
    btnEditarItem->setEnabled(painel && navegando && !qryItem->isEmpty());
    btnApagarItem->setEnabled(painel && navegando && !qryItem->isEmpty());
    btnCancelarItem->setEnabled(painel && editando);
    btnGravarItem->setEnabled(painel && editando);
    // The casts give the braced list one element type; with three different pointer types the loop
    // would not compile.
    for (QWidget* w : {static_cast<QWidget*>(cbTipoServico), static_cast<QWidget*>(edtQtd), static_cast<QWidget*>(edtValorUnit)})
        w->setEnabled(painel && editando);
}

bool PainelItensOrcamento::orcamentoAtivo() const
{
    // Outer spaces are ignored but case is not. A refusal shows its message here, so callers
    // simply return.
    if (m_tela.qryPadrao->value(QStringLiteral("status")).toString().trimmed() == QLatin1String("Ativo")) return true;
    ui::information(QStringLiteral("Somente orçamentos com o status \"Ativo\" podem ter seus items alterados."));
    return false;
}

void PainelItensOrcamento::btnInserirItemClick()
{
    // The status is tested first, so a budget that fails it does not reach the access check.
    if (!orcamentoAtivo() || !ui_common::acessoPermitido(m_tela.AcessoInserir)) return;
    qryItem->append();
}

void PainelItensOrcamento::btnEditarItemClick()
{
    if (!orcamentoAtivo() || !ui_common::acessoPermitido(m_tela.AcessoEditar)) return;
    qryItem->edit();
}

void PainelItensOrcamento::btnApagarItemClick()
{
    if (!orcamentoAtivo() || !ui_common::acessoPermitido(m_tela.AcessoApagar)) return;
    if (!ui::confirm(QStringLiteral("Tem certeza que deseja apagar este registro?"))) return;
    // When the delete reports false, the budget list is not refreshed.
    if (!core::ApagaDataSet(*qryItem, false)) return;
    // Brings fresh qtd_itens and soma_itens, from which the list computes its totals.
    m_tela.qryPadrao->refresh();
}

void PainelItensOrcamento::btnGravarItemClick()
{
    // Insert and edit test the status as they start; this step asks for the access and a pending
    // item.
    if (!ui_common::acessoPermitido(m_tela.AcessoGravar) || !qryItem->isEditing()) return;
    // Ties the item to the budget under the cursor, and must precede the save because no editor on
    // the panel fills this field.
    qryItem->setValue(QStringLiteral("numero"), m_tela.qryPadrao->value(QStringLiteral("numero")));
    core::DefineChaveGravacao(*qryItem, QStringLiteral("id"));
    core::GravaDataSet(*qryItem, kTabelaItem, false);
    // The budget's totals follow the item; the refresh reloads the items.
    m_tela.qryPadrao->refresh();
}

// The button is enabled only while an item is being written; the state change that follows runs
// habilita.
void PainelItensOrcamento::btnCancelarItemClick() { qryItem->cancel(); }

} // namespace lavrix::workshop
