/*
 * Searches, edits and prints workshop budgets on top of the base registry screen. The constructor
 * declares the fields, builds the search and data tabs, then adds the item and invoice panels,
 * which both receive this screen. A search rebuilds the SQL from the filled fields; moving the
 * cursor or reloading the rows then refreshes the vehicle labels and the items. Totals are
 * computed per row from the item count, the item sum and the discount. The vehicle registry
 * reaches the open screen through aberta, esperaPlaca and usaPlaca to hand over a plate.
 */
#include "workshop/screens/tfrmcadastroorcamento.h"

#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/smallcodes/cadastrocodigos.h"
#include "ui_common/acesso.h"
#include "ui_common/janelafilha.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "workshop/data/oficinadados.h"
#include "workshop/reports/ordemservico.h"
#include "workshop/rules/totaisorcamento.h"
#include "workshop/screens/painelfaturaorcamento.h"
#include "workshop/screens/painelitensorcamento.h"
#include "workshop/screens/tfrmcadastroveiculo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::workshop {

using registries::Edita;
using registries::Formulario;

namespace {

// A QPointer turns null by itself when the screen is destroyed, so the destructor has nothing to
// clear. It holds one screen: building another replaces the first.
QPointer<TfrmCadastroOrcamento> g_orcamentoAberto;

// The one place where a row becomes totals; the calculated fields for total, item count and
// discount each call it, so they cannot disagree. The row must carry qtd_itens, soma_itens,
// tipo_desconto and desconto.
TotaisOrcamento totaisDaLinha(const db::RecordView& r)
{
    return CalculaTotaisOrcamento(r.value(QStringLiteral("qtd_itens")).toInt(),
                                  Currency::fromVariant(r.value(QStringLiteral("soma_itens"))),
                                  r.value(QStringLiteral("tipo_desconto")).toInt(),
                                  Currency::fromVariant(r.value(QStringLiteral("desconto"))));
}

// The edit comes without a form row or a field; callers place it with linhaOrcamento and bind it
// where needed.
QLineEdit* editOrcamento(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

QPushButton* botaoOrcamento(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// A row of widgets on the tab's form.
void linhaOrcamento(QWidget* aba, const QString& rotulo, std::initializer_list<QWidget*> ws)
{
    auto* linha = new QWidget(aba);
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    bool primeiro = true;
    for (QWidget* w : ws) {
        w->setParent(linha);
        // The first widget takes the spare width and the rest keep their own: with {edtPlaca,
        // btnDadosPlaca, btnInsereVeiculo} the edit grows and the two buttons do not.
        l->addWidget(w, primeiro ? 1 : 0);
        primeiro = false;
    }
    Formulario(aba)->addRow(rotulo, linha);
}

QDateEdit* dataOrcamento(QWidget* pai, const char* nome)
{
    auto* d = new QDateEdit(pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

} // namespace

QStringList StatusOrcamento()
{
    // The order is the one both status lists show. These texts are also the stored values: new
    // budgets start on "Ativo" and the item panel compares with that exact word, so a changed
    // spelling must be changed there too.
    return {QStringLiteral("Ativo"), QStringLiteral("Pedido"), QStringLiteral("Fatura"), QStringLiteral("Inativo"),
            QStringLiteral("Suspenso")};
}

TfrmCadastroOrcamento::TfrmCadastroOrcamento(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmCadastroOrcamento"));
    // Set early, so aberta can already return this screen while the constructor is still running.
    g_orcamentoAberto = this;
    resize(900, 640);
    Titulo = QStringLiteral("Cadastro de Orçamentos");
    Tabela = QStringLiteral("rirod_veiculo_orcamento");
    Chave = {QStringLiteral("numero")};
    registries::DefineAcessos(*this, core::access::CadastroOficina);
    db::RecordSet& q = *qryPadrao;
    registries::DefineCampos(q, {{"numero", db::ColumnType::Integer, 0, "Número", true},
                                 {"status", db::ColumnType::Text, 10, "Status"},
                                 {"placa", db::ColumnType::Text, 10, "Placa", true},
                                 {"nome_cliente", db::ColumnType::Text, 100, "Cliente"}});
    // The function reads its columns by name when a row is evaluated, so it may refer to
    // soma_itens and desconto, which are declared further down.
    q.addCalculatedField(QStringLiteral("calc_valortotal"), db::ColumnType::Numeric,
                         [](const db::RecordView& r) { return totaisDaLinha(r).valorTotal.toVariant(); })
        .setDisplayLabel(QStringLiteral("Valor total"))
        .setDisplayFormat(QStringLiteral("R$ #,##0.00"));
    q.addCalculatedField(QStringLiteral("calc_qtditem"), db::ColumnType::Integer,
                         [](const db::RecordView& r) { return totaisDaLinha(r).qtdItens; })
        .setDisplayLabel(QStringLiteral("Qtd. Itens"));
    registries::DefineCampos(q, {{"dt_validade", db::ColumnType::Date, 0, "Validade"},
                                 {"dt_prevista", db::ColumnType::Date, 0, "Previsão", false, false, false},
                                 {"observacao", db::ColumnType::Text, 0, "Observação", false, false, false},
                                 {"tipo_desconto", db::ColumnType::Integer, 0, "Tipo de desconto", true, false, false},
                                 {"desconto", db::ColumnType::Numeric, 0, "Desconto", true, false, false},
                                 {"qtd_itens", db::ColumnType::Integer, 0, "Itens", false, false, false},
                                 {"soma_itens", db::ColumnType::Numeric, 0, "Soma", false, false, false}});
    // Kept as a field for code that reads the row, but hidden from view.
    q.addCalculatedField(QStringLiteral("calc_valordesconto"), db::ColumnType::Numeric,
                         [](const db::RecordView& r) { return totaisDaLinha(r).valorDesconto.toVariant(); })
        .setVisible(false);
    q.fieldByName(QStringLiteral("observacao")).setMemo();
    // The query supplies the client's name, the item count and the item sum; they are not written
    // back with the budget.
    for (const char* c : {"nome_cliente", "qtd_itens", "soma_itens"}) q.fieldByName(QString::fromLatin1(c)).setInUpdate(false);
    // Starting as "Ativo" lets items be added once the new budget is saved. The discount begins as
    // zero percent, so both values that the totals need are set.
    q.onNewRecord = [](db::RecordSet& ds) {
        ds.setValue(QStringLiteral("status"), QStringLiteral("Ativo"));
        ds.setValue(QStringLiteral("tipo_desconto"), DescontoPercentual);
        ds.setValue(QStringLiteral("desconto"), 0);
    };

    montaPesquisa();
    montaDados();
    // The panel's constructor already reads qryPadrao, so the panel is built after the fields are
    // declared. It must also exist before the handlers below are connected, as they call it
    // without a null check.
    itens = new PainelItensOrcamento(*this);
    pgcPadrao->addTab(itens, QStringLiteral("Itens"));
    fatura = new PainelFaturaOrcamento(*this);
    pgcPadrao->addTab(fatura, QStringLiteral("Fatura"));

    // The print of the budget or service order beside the base buttons.
    btnImprimir = botaoOrcamento(Panel9, "btnImprimir", QStringLiteral("Imprimir"));
    btnImprimir->setToolTip(QStringLiteral("Imprime o orçamento ou a ordem de serviço"));
    // Inserts before the layout's last entry: with 6 entries the button lands at index 5 and the
    // old last one moves to 6. With another kind of layout the button is not added to it.
    if (auto* col = qobject_cast<QVBoxLayout*>(Panel9->layout())) col->insertWidget(col->count() - 1, btnImprimir);

    ui::conecta(btnPesquisaPlaca, &QPushButton::clicked, this, [this] { btnPesquisaPlacaClick(); });
    ui::conecta(btnDadosPlaca, &QPushButton::clicked, this, [this] { btnDadosPlacaClick(); });
    ui::conecta(btnCliente, &QPushButton::clicked, this, [this] { btnClienteClick(); });
    ui::conecta(btnInsereVeiculo, &QPushButton::clicked, this, [this] { btnInsereVeiculoClick(); });
    ui::conecta(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    // Follows the cursor: the labels and the items belong to the current budget, so both change
    // with it.
    connect(qryPadrao, &db::RecordSet::currentChanged, this, [this] {
        ui::executa(this, [this] {
            ExibeVeiculo();
            itens->ExibeItem();
        });
    });
    // A reload needs the same work as a move of the cursor. This is also the way the items come
    // back after the item panel refreshes the list.
    connect(qryPadrao, &db::RecordSet::rowsReset, this, [this] {
        ui::executa(this, [this] {
            ExibeVeiculo();
            itens->ExibeItem();
        });
    });
    // The grid's columns in the order the budget is read.
    if (auto* modelo = qobject_cast<db::RecordSetModel*>(grid->model()))
        modelo->setColumns({QStringLiteral("numero"), QStringLiteral("status"), QStringLiteral("placa"),
                            QStringLiteral("nome_cliente"), QStringLiteral("calc_valortotal"),
                            QStringLiteral("calc_qtditem"), QStringLiteral("dt_validade")});
    // The condition is false for every row, so opening this query gives an empty list with all its
    // columns. Appending "AND" relies on SqlOrcamentos ending inside a WHERE clause.
    qryPadrao->setSql(SqlOrcamentos() + QStringLiteral(" AND 1 = 0"));
    // Comes last, when title, table, key, fields, tabs and SQL are in place.
    FormCreate();
}

// Defined here and not in the header, because unique_ptr needs the complete Numerador type to
// delete it and the header only declares the name.
TfrmCadastroOrcamento::~TfrmCadastroOrcamento() = default;

// Null before a screen is built and again once it is destroyed; a window that is closed but not
// deleted is still returned.
TfrmCadastroOrcamento* TfrmCadastroOrcamento::aberta() { return g_orcamentoAberto.data(); }

// These fields are not bound to the record set by this method; btnProcuraClick reads their text
// when the search runs.
void TfrmCadastroOrcamento::montaPesquisa()
{
    edtPesqNumero = Edita(*this, tbsPesquisa, "edtPesqNumero", QStringLiteral("Número:"));
    edtPesqPlaca = editOrcamento(tbsPesquisa, "edtPesqPlaca");
    btnPesquisaPlaca = botaoOrcamento(tbsPesquisa, "btnPesquisaPlaca", QStringLiteral("..."));
    btnPesquisaPlaca->setFixedWidth(30);
    linhaOrcamento(tbsPesquisa, QStringLiteral("Placa:"), {edtPesqPlaca, btnPesquisaPlaca});
    edtPesqValidade = Edita(*this, tbsPesquisa, "edtPesqValidade", QStringLiteral("Validade:"));
    edtPesqValidade->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    cbPesqStatus = new QComboBox(tbsPesquisa);
    cbPesqStatus->setObjectName(QStringLiteral("cbPesqStatus"));
    // The blank first entry stands for no choice of status, and the search then adds no status
    // condition.
    cbPesqStatus->addItem(QString());
    cbPesqStatus->addItems(StatusOrcamento());
    Formulario(tbsPesquisa)->addRow(QStringLiteral("Status:"), cbPesqStatus);
    edtPesqObservacao = Edita(*this, tbsPesquisa, "edtPesqObservacao", QStringLiteral("Observação:"));
    edtPesqCliente = editOrcamento(tbsPesquisa, "edtPesqCliente");
    btnCliente = botaoOrcamento(tbsPesquisa, "btnCliente", QStringLiteral("..."));
    btnCliente->setFixedWidth(30);
    linhaOrcamento(tbsPesquisa, QStringLiteral("Cliente:"), {edtPesqCliente, btnCliente});
    registries::FechaPesquisa(*this);
}

// Builds the editors bound to the current budget, then the labels that ExibeVeiculo fills from the
// plate.
void TfrmCadastroOrcamento::montaDados()
{
    edtNumero = editOrcamento(tbsDados, "edtNumero");
    db::bindEdit(edtNumero, qryPadrao, QStringLiteral("numero"));
    // The number cannot be typed here; saving goes through numerador.
    edtNumero->setReadOnly(true);
    // Must exist before the next row is laid out, which takes its suporte widget.
    numerador = std::make_unique<registries::Numerador>(*this, tbsDados, QStringLiteral("numero"));
    linhaOrcamento(tbsDados, QStringLiteral("Número:"), {edtNumero, numerador->suporte()});
    edtPlaca = editOrcamento(tbsDados, "edtPlaca");
    // Equal to the size declared for the placa field, so a longer plate cannot be typed.
    edtPlaca->setMaxLength(10);
    db::bindEdit(edtPlaca, qryPadrao, QStringLiteral("placa"));
    btnDadosPlaca = botaoOrcamento(tbsDados, "btnDadosPlaca", QStringLiteral("..."));
    btnDadosPlaca->setFixedWidth(30);
    btnInsereVeiculo = botaoOrcamento(tbsDados, "btnInsereVeiculo", QStringLiteral("Veículos"));
    btnInsereVeiculo->setToolTip(QStringLiteral("Abre o cadastro de veículos"));
    linhaOrcamento(tbsDados, QStringLiteral("Placa:"), {edtPlaca, btnDadosPlaca, btnInsereVeiculo});
    cbStatus = new QComboBox(tbsDados);
    cbStatus->setObjectName(QStringLiteral("cbStatus"));
    // The list is filled before it is bound, so the row's status has an entry to match.
    cbStatus->addItems(StatusOrcamento());
    db::bindComboBox(cbStatus, qryPadrao, QStringLiteral("status"));
    Formulario(tbsDados)->addRow(QStringLiteral("Status:"), cbStatus);
    mmObservacao = new QPlainTextEdit(tbsDados);
    mmObservacao->setObjectName(QStringLiteral("mmObservacao"));
    mmObservacao->setMaximumHeight(48);
    db::bindMemo(mmObservacao, qryPadrao, QStringLiteral("observacao"));
    Formulario(tbsDados)->addRow(QStringLiteral("Observação:"), mmObservacao);
    dtValidade = dataOrcamento(tbsDados, "dtValidade");
    db::bindDateEdit(dtValidade, qryPadrao, QStringLiteral("dt_validade"));
    dtPrevista = dataOrcamento(tbsDados, "dtPrevista");
    db::bindDateEdit(dtPrevista, qryPadrao, QStringLiteral("dt_prevista"));
    auto* rotPrevista = new QLabel(QStringLiteral("Previsão:"), tbsDados);
    linhaOrcamento(tbsDados, QStringLiteral("Validade:"), {dtValidade, rotPrevista, dtPrevista});
    edtDesconto = editOrcamento(tbsDados, "edtDesconto");
    db::bindEdit(edtDesconto, qryPadrao, QStringLiteral("desconto"));
    cbTipoDesconto = new QComboBox(tbsDados);
    cbTipoDesconto->setObjectName(QStringLiteral("cbTipoDesconto"));
    // The constants travel as item data beside the shown text; they are the same codes that
    // onNewRecord sets and that the totals read from tipo_desconto.
    cbTipoDesconto->addItem(QStringLiteral("Percentual"), DescontoPercentual);
    cbTipoDesconto->addItem(QStringLiteral("Valor"), DescontoValor);
    db::bindComboBox(cbTipoDesconto, qryPadrao, QStringLiteral("tipo_desconto"));
    linhaOrcamento(tbsDados, QStringLiteral("Desconto:"), {edtDesconto, cbTipoDesconto});
    // What the plate brings: the client and the vehicle.
    lblCliente = new QLabel(tbsDados);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    lblEndereco = new QLabel(tbsDados);
    lblEndereco->setObjectName(QStringLiteral("lblEndereco"));
    lblFones = new QLabel(tbsDados);
    lblFones->setObjectName(QStringLiteral("lblFones"));
    lblVeiculo = new QLabel(tbsDados);
    lblVeiculo->setObjectName(QStringLiteral("lblVeiculo"));
    Formulario(tbsDados)->addRow(QStringLiteral("Cliente:"), lblCliente);
    Formulario(tbsDados)->addRow(QStringLiteral("Endereço:"), lblEndereco);
    Formulario(tbsDados)->addRow(QStringLiteral("Telefones:"), lblFones);
    Formulario(tbsDados)->addRow(QStringLiteral("Veículo:"), lblVeiculo);
    // Keeps the labels in step while the plate is still unsaved, whether it came from the picker
    // or from usaPlaca. Other fields are passed over, which spares a database read for each of
    // them, and so is a null field.
    connect(qryPadrao, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (f && f->name() == QLatin1String("placa")) ui::executa(this, [this] { ExibeVeiculo(); });
    });
}

bool TfrmCadastroOrcamento::esperaPlaca() const
{
    // A plate made of spaces counts as missing. The vehicle registry asks this before its own save
    // to decide whether to offer the new plate.
    return qryPadrao->isEditing() && qryPadrao->value(QStringLiteral("placa")).toString().trimmed().isEmpty();
}

void TfrmCadastroOrcamento::usaPlaca(const QString& placa)
{
    // Outside insert or edit the plate is ignored without a message. A change made here also
    // reaches ExibeVeiculo through fieldChanged.
    if (qryPadrao->isEditing()) qryPadrao->setValue(QStringLiteral("placa"), placa);
}

void TfrmCadastroOrcamento::ExibeVeiculo()
{
    // A budget being inserted into an empty list counts as a row, so its plate is shown before the
    // first save.
    const bool temLinha = qryPadrao->isActive() && (qryPadrao->isEditing() || !qryPadrao->isEmpty());
    const QString placa = temLinha ? qryPadrao->value(QStringLiteral("placa")).toString().trimmed() : QString();
    db::Database db = core::database();
    // Without a plate the database is not asked.
    const VeiculoOrcamento v = placa.isEmpty() ? VeiculoOrcamento() : LeVeiculoOrcamento(db, placa);
    // The labels are cleared when no vehicle was found, so those of the previous budget do not
    // linger. Client 15 named "Cliente A" reads "15 - Cliente A".
    lblCliente->setText(v.existe ? v.cliente + QStringLiteral(" - ") + v.nomeCliente : QString());
    lblEndereco->setText(v.existe ? v.endereco : QString());
    lblFones->setText(v.existe ? v.fone1 + QStringLiteral("  ") + v.fone2 : QString());
    lblVeiculo->setText(v.existe ? v.modelo + QStringLiteral("  Cor: ") + v.cor + QStringLiteral("  Ano: ") + v.ano.toString()
                                 : QString());
}

void TfrmCadastroOrcamento::btnProcuraClick()
{
    TfrmCadastroPadrao::btnProcuraClick();
    // Starts again from the unfiltered query, replacing both the empty one of the constructor and
    // the conditions of an earlier search. Each filled field below then narrows it further, and
    // blank ones add nothing.
    qryPadrao->setSql(SqlOrcamentos());
    if (!edtPesqNumero->text().trimmed().isEmpty()) {
        qint64 n = 0;
        registries::NumeroDigitado(edtPesqNumero->text(), n);
        filtraIgual(QStringLiteral("numero"), n);
    }
    if (!edtPesqPlaca->text().trimmed().isEmpty()) filtraContendo(QStringLiteral("placa"), edtPesqPlaca->text().trimmed());
    if (!edtPesqValidade->text().trimmed().isEmpty()) {
        // The text must be a real date: day 31 of month 02 fails, and the user gets a warning with
        // the focus back on the field.
        const QDate d = QDate::fromString(edtPesqValidade->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) {
            ui::warning(QStringLiteral("Data de validade inválida."));
            edtPesqValidade->setFocus();
            // Leaves the method before abrePesquisa, so no half-built search is opened; the next
            // search resets the SQL.
            throw ui::Abort();
        }
        filtraIgual(QStringLiteral("dt_validade"), d);
    }
    if (!cbPesqStatus->currentText().isEmpty()) filtraIgual(QStringLiteral("status"), cbPesqStatus->currentText());
    if (!edtPesqObservacao->text().trimmed().isEmpty())
        filtraContendo(QStringLiteral("observacao"), edtPesqObservacao->text().trimmed());
    // The name cliente_orc appears in the condition and with the value, and the two must match.
    // Typing "abc" sends "%abc%", which finds the text anywhere in the searched value.
    if (!edtPesqCliente->text().trimmed().isEmpty())
        filtra(CondicaoPlacasDoCliente(QStringLiteral("o.placa"), QStringLiteral("cliente_orc")),
               QStringLiteral("cliente_orc"), QLatin1Char('%') + edtPesqCliente->text().trimmed() + QLatin1Char('%'));
    // Sorting goes last because the filters extend the same statement and a condition after ORDER
    // BY would not be valid SQL.
    qryPadrao->setSql(qryPadrao->sql() + QStringLiteral("\nORDER BY o.numero"));
    abrePesquisa();
}

void TfrmCadastroOrcamento::btnInserirClick()
{
    // A new budget first drops the item being written.
    itens->cancelaEdicao();
    // Before any search the query is the empty one set by the constructor; opening it gives a set
    // to append to without loading the budgets.
    if (!qryPadrao->isActive()) qryPadrao->open();
    TfrmCadastroPadrao::btnInserirClick();
}

void TfrmCadastroOrcamento::btnGravarClick()
{
    // The key is settled before the save, which runs through numerador here instead of the base
    // class's own btnGravarClick.
    core::DefineChaveGravacao(*qryPadrao, QStringLiteral("numero"));
    numerador->grava();
}

void TfrmCadastroOrcamento::btnOkClick()
{
    // A budget still being written is saved first if the access allows it. Without that access the
    // save is skipped and the base step runs all the same.
    if (qryPadrao->isEditing() && ui_common::acessoPermitido(AcessoOk, false)) btnGravarClick();
    TfrmCadastroPadrao::btnOkClick();
}

void TfrmCadastroOrcamento::dsPadraoStateChange()
{
    TfrmCadastroPadrao::dsPadraoStateChange();
    // These members are null until the constructor fills them, so a state change that arrives
    // earlier skips them.
    if (numerador) numerador->habilita();
    if (itens) itens->habilita();
    // The labels only display looked-up data, so they stay enabled whatever the state of the
    // budget.
    for (QLabel* l : {lblCliente, lblEndereco, lblFones, lblVeiculo})
        if (l) l->setEnabled(true);
}

void TfrmCadastroOrcamento::btnPesquisaPlacaClick()
{
    // Changes just the search text, so unlike btnDadosPlacaClick it does not need a budget being
    // written.
    edtPesqPlaca->setText(ui_common::escolheCodigo(QStringLiteral("IniciaPlaca"), edtPesqPlaca->text()));
}

void TfrmCadastroOrcamento::btnDadosPlacaClick()
{
    // Checked before the picker opens, so nobody chooses a plate that could not be stored.
    if (!qryPadrao->isEditing()) return;
    const QString placa = ui_common::escolheCodigo(QStringLiteral("IniciaPlaca"), edtPlaca->text());
    // Set on the field and not on the edit, so that fieldChanged fires and the vehicle labels
    // follow.
    qryPadrao->setValue(QStringLiteral("placa"), placa);
}

void TfrmCadastroOrcamento::btnClienteClick()
{
    edtPesqCliente->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), edtPesqCliente->text()));
}

void TfrmCadastroOrcamento::btnInsereVeiculoClick()
{
    // One vehicle registry at a time: aberta can point to a single window, and the offer of a
    // plate starts from that window's save.
    if (TfrmCadastroVeiculo::aberta()) {
        ui::information(QStringLiteral("Por favor, encerre o cadastro de veículos antes de prosseguir."));
        return;
    }
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::OficinaVeiculos))) return;
    QWidget* tela = ui_common::createScreen(QStringLiteral("TfrmCadastroVeiculo"), nullptr);
    // No screen was created under that name, so there is nothing to show.
    if (!tela) return;
    // A child of the main window's work area when there is one.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        // Climbs from the parent upwards and uses the first work area it meets; the return keeps
        // the free-standing case below from running too.
        if (auto* area = qobject_cast<QMdiArea*>(w)) {
            ui_common::MostraJanelaFilha(area, tela);
            return;
        }
    }
    // Here the window has no parent to free it, so closing must delete it. That also makes
    // TfrmCadastroVeiculo::aberta null again, without which the registry could not be reopened.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->show();
}

void TfrmCadastroOrcamento::btnImprimirClick()
{
    // The report is read from the database by number, so a budget with unsaved changes is refused
    // along with an empty or closed list.
    if (!qryPadrao->isActive() || qryPadrao->isEmpty() || qryPadrao->isEditing()) {
        ui::information(QStringLiteral("Favor selecionar um orçamento."));
        return;
    }
    db::Database db = core::database();
    const int numero = qryPadrao->value(QStringLiteral("numero")).toInt();
    // The report belongs to this method and is freed when it returns; ExibeRelatorio receives a
    // reference to it, not ownership.
    std::unique_ptr<report::BandedReport> rel = OrdemServico(LeOrdemServico(db, numero, QDate::currentDate()));
    ui_common::ExibeRelatorio(*rel, windowTitle());
}

} // namespace lavrix::workshop
