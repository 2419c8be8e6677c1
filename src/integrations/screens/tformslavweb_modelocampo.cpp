#include "integrations/screens/tformslavweb_modelocampo.h"

#include "core/routines/safesave.h"
#include "core/session.h"
#include "integrations/data/formulariosdados.h"
#include "integrations/rules/formulariodinamico.h"
#include "integrations/screens/dialogoformulario.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {

QString mcU8(const char* t) { return QString::fromUtf8(t); }
const char* const kConfirmar = "Confimar";

QTableView* gradeModelo(QWidget* pai, const char* nome, db::RecordSet* rs, const QStringList& campos,
                        const QStringList& titulos)
{
    auto* g = new QTableView(pai);
    g->setObjectName(QLatin1String(nome));
    auto* m = new db::RecordSetModel(rs, g);
    m->setColumns(campos);
    m->setTitles(titulos);
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void mandatorio(QWidget* w) { ui_common::pintaControle(w, ui_common::corObrigatoria()); }

} // namespace

TFormsLavweb_ModeloCampo::TFormsLavweb_ModeloCampo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormsLavweb_ModeloCampo"));
    setWindowTitle(QStringLiteral("Modelo de Campo"));
    preparaDialogoFormulario(this);

    qryCampos = new db::RecordSet(this);
    qryCampos->setObjectName(QStringLiteral("qryCampos"));
    qryItens = new db::RecordSet(this);
    qryItens->setObjectName(QStringLiteral("qryItens"));
    // The columns the grids show exist before the first search.
    preparaModelos(*qryCampos, core::database(), {});
    preparaItensModelo(*qryItens, core::database(), {});

    pgcPrincipal = new QTabWidget(this);
    pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
    tsPesquisa = montaPesquisa();
    tsCadastro = montaCadastro();
    tsItens = montaItens();
    pgcPrincipal->addTab(tsPesquisa, QStringLiteral("Pesquisa"));
    pgcPrincipal->addTab(tsCadastro, QStringLiteral("Cadastro"));
    pgcPrincipal->addTab(tsItens, QStringLiteral("Itens de Campo"));

    GridCampos = gradeModelo(this, "GridCampos", qryCampos,
                             {QStringLiteral("id"), QStringLiteral("nome"), QStringLiteral("descricao"),
                              QStringLiteral("obrigatorio"), QStringLiteral("tipo")},
                             {mcU8("Identificação"), QStringLiteral("Nome"), mcU8("Descrição "), mcU8("Obrigatório"),
                              QStringLiteral("Tipo")});
    auto* divisor = new QSplitter(Qt::Vertical, this);
    divisor->setObjectName(QStringLiteral("Splitter1"));
    divisor->addWidget(pgcPrincipal);
    divisor->addWidget(GridCampos);
    divisor->setStretchFactor(1, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(divisor);
    resize(760, 600);

    ligaCampos();
    connect(qryCampos, &db::RecordSet::stateChanged, this, [this] { atualizaBotoes(); });
    connect(qryCampos, &db::RecordSet::rowsReset, this, [this] { abreItens(); });
    connect(qryCampos, &db::RecordSet::currentChanged, this, [this] { abreItens(); });
    connect(qryItens, &db::RecordSet::stateChanged, this, [this] { atualizaBotoes(); });
    connect(qryItens, &db::RecordSet::rowsReset, this, [this] { atualizaBotoes(); });
    connect(qryItens, &db::RecordSet::currentChanged, this, [this] { atualizaBotoes(); });
    atualizaBotoes();
}

QWidget* TFormsLavweb_ModeloCampo::montaPesquisa()
{
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("tsPesquisa"));
    edPesqID = editFormulario(aba, "edPesqID");
    edPesqNome = editFormulario(aba, "edPesqNome");
    edPesqDescricao = editFormulario(aba, "edPesqDescricao");
    edPesqTipo = editFormulario(aba, "edPesqTipo");
    Btprocura = botaoFormulario(aba, "Btprocura", QStringLiteral("&Procurar"));
    BtOk = botaoFormulario(aba, "BtOk", QStringLiteral("&Sair"));
    btnInserir = botaoFormulario(aba, "btnInserir", QStringLiteral("&Inserir"));
    btnEditar = botaoFormulario(aba, "btnEditar", QStringLiteral("&Editar"));
    btnApagar = botaoFormulario(aba, "btnApagar", QStringLiteral("&Apagar"));
    auto* g = new QGridLayout(aba);
    g->addWidget(rotuloFormulario(aba, mcU8("Identificação que contenha"), edPesqID), 0, 0);
    g->addWidget(edPesqID, 0, 1);
    g->addWidget(rotuloFormulario(aba, QStringLiteral("Nome que contenha"), edPesqNome), 1, 0);
    g->addWidget(edPesqNome, 1, 1);
    g->addWidget(rotuloFormulario(aba, mcU8("Descrição que contenha"), edPesqDescricao), 2, 0);
    g->addWidget(edPesqDescricao, 2, 1);
    g->addWidget(rotuloFormulario(aba, QStringLiteral("Tipo que contenha"), edPesqTipo), 3, 0);
    g->addWidget(edPesqTipo, 3, 1);
    g->addWidget(Btprocura, 3, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {btnInserir, btnEditar, btnApagar, BtOk}) botoes->addWidget(b);
    g->addLayout(botoes, 4, 0, 1, 3);
    g->setColumnStretch(1, 1);
    ui::conecta(Btprocura, &QPushButton::clicked, this, [this] { BtprocuraClick(); });
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { reject(); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    return aba;
}

QWidget* TFormsLavweb_ModeloCampo::montaCadastro()
{
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("tsCadastro"));
    edbIdentificador = editFormulario(aba, "edbIdentificador");
    edbIdentificador->setMaxLength(40);
    edbNome = editFormulario(aba, "edbNome");
    edbNome->setMaxLength(100);
    edbDescricao = editFormulario(aba, "edbDescricao");
    edbDescricao->setMaxLength(100);
    edbTipo = comboFormulario(aba, "edbTipo");
    edbTipo->setEditable(true);
    edbTipo->addItems(tiposCampo());
    chbObrigatorio = new QCheckBox(mcU8("Obrigatório"), aba);
    chbObrigatorio->setObjectName(QStringLiteral("chbObrigatorio"));
    btOkFormulario = botaoFormulario(aba, "btOkFormulario", QStringLiteral("&Sair"));
    btnCancelar = botaoFormulario(aba, "btnCancelar", QStringLiteral("&Cancela"));
    btnGravar = botaoFormulario(aba, "btnGravar", QStringLiteral("&Gravar"));
    for (QWidget* w : {static_cast<QWidget*>(edbIdentificador), static_cast<QWidget*>(edbNome),
                       static_cast<QWidget*>(edbDescricao), static_cast<QWidget*>(edbTipo)})
        mandatorio(w);
    auto* g = new QGridLayout(aba);
    g->addWidget(rotuloFormulario(aba, QStringLiteral("Identificador"), edbIdentificador), 0, 0);
    g->addWidget(edbIdentificador, 0, 1);
    g->addWidget(rotuloFormulario(aba, QStringLiteral("Nome"), edbNome), 1, 0);
    g->addWidget(edbNome, 1, 1);
    g->addWidget(rotuloFormulario(aba, mcU8("Descrição"), edbDescricao), 2, 0);
    g->addWidget(edbDescricao, 2, 1);
    g->addWidget(rotuloFormulario(aba, QStringLiteral("Tipo"), edbTipo), 3, 0);
    g->addWidget(edbTipo, 3, 1);
    g->addWidget(chbObrigatorio, 4, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {btnGravar, btnCancelar, btOkFormulario}) botoes->addWidget(b);
    g->addLayout(botoes, 5, 0, 1, 2);
    g->setColumnStretch(1, 1);
    ui::conecta(btOkFormulario, &QPushButton::clicked, this, [this] { reject(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    return aba;
}

QWidget* TFormsLavweb_ModeloCampo::montaItens()
{
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("tsItens"));
    edbOrdemItem = editFormulario(aba, "edbOrdemItem");
    edbValorItem = editFormulario(aba, "edbValorItem");
    edbValorItem->setMaxLength(100);
    edbDescricaoItem = editFormulario(aba, "edbDescricaoItem");
    edbDescricaoItem->setMaxLength(100);
    chbPadrao = new QCheckBox(mcU8("Padrão"), aba);
    chbPadrao->setObjectName(QStringLiteral("chbPadrao"));
    btnNovoItem = botaoFormulario(aba, "btnNovoItem", QStringLiteral("Novo Item"));
    btnGravaItem = botaoFormulario(aba, "btnGravaItem", QStringLiteral("&Gravar"));
    btnCancelaItem = botaoFormulario(aba, "btnCancelaItem", QStringLiteral("&Cancela"));
    btnApagaItem = botaoFormulario(aba, "btnApagaItem", QStringLiteral("Apagar Item"));
    btOkItens = botaoFormulario(aba, "btOkItens", QStringLiteral("&Sair"));
    for (QWidget* w : {edbOrdemItem, edbValorItem, edbDescricaoItem}) mandatorio(w);
    GridItens = gradeModelo(aba, "GridItens", qryItens,
                            {QStringLiteral("ordem"), QStringLiteral("descricao"), QStringLiteral("valor"),
                             QStringLiteral("padrao")},
                            {QStringLiteral("Ordem"), mcU8("Descrição"), QStringLiteral("Valor"), mcU8("Padrão")});
    auto* g = new QGridLayout(aba);
    g->addWidget(rotuloFormulario(aba, QStringLiteral("Ordem"), edbOrdemItem), 0, 0);
    g->addWidget(edbOrdemItem, 0, 1);
    g->addWidget(rotuloFormulario(aba, QStringLiteral("Valor"), edbValorItem), 1, 0);
    g->addWidget(edbValorItem, 1, 1);
    g->addWidget(rotuloFormulario(aba, mcU8("Descrição"), edbDescricaoItem), 2, 0);
    g->addWidget(edbDescricaoItem, 2, 1);
    g->addWidget(chbPadrao, 3, 1);
    g->addWidget(GridItens, 0, 2, 5, 1);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnNovoItem, btnGravaItem, btnCancelaItem, btnApagaItem, btOkItens}) botoes->addWidget(b);
    botoes->addStretch();
    g->addLayout(botoes, 5, 0, 1, 3);
    g->setColumnStretch(2, 1);
    ui::conecta(btnNovoItem, &QPushButton::clicked, this, [this] { btnNovoItemClick(); });
    ui::conecta(btnGravaItem, &QPushButton::clicked, this, [this] { btnGravaItemClick(); });
    ui::conecta(btnCancelaItem, &QPushButton::clicked, this, [this] { btnCancelaItemClick(); });
    ui::conecta(btnApagaItem, &QPushButton::clicked, this, [this] { btnApagaItemClick(); });
    ui::conecta(btOkItens, &QPushButton::clicked, this, [this] { reject(); });
    return aba;
}

void TFormsLavweb_ModeloCampo::ligaCampos()
{
    db::bindEdit(edbIdentificador, qryCampos, QStringLiteral("id"));
    db::bindEdit(edbNome, qryCampos, QStringLiteral("nome"));
    db::bindEdit(edbDescricao, qryCampos, QStringLiteral("descricao"));
    db::bindComboBox(edbTipo, qryCampos, QStringLiteral("tipo"));
    // A typed type is taken whole, even one that begins like a listed one.
    ui::conecta(edbTipo, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (qryCampos->isEditing() && qryCampos->value(QStringLiteral("tipo")).toString() != t)
            qryCampos->setValue(QStringLiteral("tipo"), t);
    });
    db::bindCheckBox(chbObrigatorio, qryCampos, QStringLiteral("obrigatorio"));
    db::bindEdit(edbOrdemItem, qryItens, QStringLiteral("ordem"));
    db::bindEdit(edbValorItem, qryItens, QStringLiteral("valor"));
    db::bindEdit(edbDescricaoItem, qryItens, QStringLiteral("descricao"));
    db::bindCheckBox(chbPadrao, qryItens, QStringLiteral("padrao"));
}

QString TFormsLavweb_ModeloCampo::modeloAtual() const
{
    if (!qryCampos->isActive() || qryCampos->isEmpty()) return {};
    return qryCampos->value(QStringLiteral("id")).toString().trimmed();
}

void TFormsLavweb_ModeloCampo::abreItens()
{
    if (m_abrindoItens) return;
    m_abrindoItens = true;
    qryItens->close();
    const QString id = qryCampos->state() == db::DataSetState::Insert ? QString() : modeloAtual();
    if (!id.isEmpty()) {
        preparaItensModelo(*qryItens, core::database(), id);
        qryItens->open();
    }
    m_abrindoItens = false;
    atualizaBotoes();
}

void TFormsLavweb_ModeloCampo::atualizaBotoes()
{
    const bool aberto = qryCampos->isActive();
    const bool editando = qryCampos->isEditing();
    const bool temAtual = aberto && !qryCampos->isEmpty();
    const bool itensVisiveis = temAtual && !editando;
    pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tsItens), itensVisiveis);
    btnInserir->setEnabled(aberto && !editando);
    btnEditar->setEnabled(temAtual && qryCampos->state() == db::DataSetState::Browse);
    btnApagar->setEnabled(aberto && !qryCampos->isEmpty() && !editando);
    btnGravar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    edbIdentificador->setReadOnly(qryCampos->state() != db::DataSetState::Insert);
    const bool itensEditando = qryItens->isEditing();
    const bool itensVazios = !qryItens->isActive() || qryItens->isEmpty();
    btnNovoItem->setEnabled(itensVisiveis && qryItens->isActive() && !itensEditando);
    btnApagaItem->setEnabled(itensVisiveis && !itensVazios && !itensEditando);
    btnGravaItem->setEnabled(itensVisiveis && itensEditando);
    btnCancelaItem->setEnabled(itensVisiveis && itensEditando);
}

void TFormsLavweb_ModeloCampo::BtprocuraClick()
{
    const QString lembrado = modeloAtual();
    PesquisaModelos filtro;
    filtro.id = edPesqID->text();
    filtro.nome = edPesqNome->text();
    filtro.descricao = edPesqDescricao->text();
    filtro.tipo = edPesqTipo->text();
    preparaModelos(*qryCampos, core::database(), filtro);
    qryCampos->open();
    if (!lembrado.isEmpty()) qryCampos->locate(QStringLiteral("id"), lembrado);
    abreItens();
}

void TFormsLavweb_ModeloCampo::btnInserirClick()
{
    if (!qryCampos->isActive() || qryCampos->state() == db::DataSetState::Insert) return;
    qryCampos->append();
    qryCampos->setValue(QStringLiteral("obrigatorio"), false);
    pgcPrincipal->setCurrentWidget(tsCadastro);
}

void TFormsLavweb_ModeloCampo::btnEditarClick()
{
    if (modeloAtual().isEmpty() && qryCampos->isEmpty()) return;
    qryCampos->edit();
    pgcPrincipal->setCurrentWidget(tsCadastro);
}

void TFormsLavweb_ModeloCampo::btnCancelarClick()
{
    if (qryCampos->isEditing()) qryCampos->cancel();
    pgcPrincipal->setCurrentWidget(tsPesquisa);
    abreItens();
}

void TFormsLavweb_ModeloCampo::btnApagarClick()
{
    const QString id = modeloAtual();
    if (!qryCampos->isActive() || qryCampos->isEmpty()) return;
    if (modeloEmUso(core::database(), id)) {
        ui::information(mcU8("Não é possível apagar Modelo de Campo porque o mesmo já é utilizado em Formulários. "));
        return;
    }
    if (!ui::confirm(QStringLiteral("Apagar modelo de campo?"), QStringLiteral("Apagar"), ui::PromptKind::Warning,
                     ui::Answer::No))
        return;
    core::ApagaDataSet(*qryCampos, true);
    abreItens();
}

bool TFormsLavweb_ModeloCampo::emUsoConfirmado(const QString& pergunta)
{
    const QString id = qryCampos->state() == db::DataSetState::Insert ? QString() : modeloAtual();
    if (!modeloEmUso(core::database(), id)) return true;
    return ui::confirm(pergunta, QLatin1String(kConfirmar), ui::PromptKind::Warning, ui::Answer::No);
}

void TFormsLavweb_ModeloCampo::btnGravarClick()
{
    if (!qryCampos->isEditing()) return;
    if (!ui_common::VerificaCamposObrigatorios(this, qryCampos, QStringLiteral("Modelo de Campo"))) return;
    const QString id = qryCampos->value(QStringLiteral("id")).toString().trimmed();
    if (!identificadorValido(id)) {
        ui::warning(textoIdentificadorInvalido());
        return;
    }
    if (!emUsoConfirmado(mcU8("Este modelo de campo está sendo utilizado em Formulários Dinâmicos, confirmar "
                              "alteração mesmo assim?")))
        return;
    core::GravaDataSet(*qryCampos, QStringLiteral("Rirod_Forms_Campo"), true);
    pgcPrincipal->setCurrentWidget(tsPesquisa);
    abreItens();
}

void TFormsLavweb_ModeloCampo::btnNovoItemClick()
{
    const QString id = modeloAtual();
    if (id.isEmpty() || !qryItens->isActive()) return;
    qryItens->append();
    qryItens->setValue(QStringLiteral("campo_id"), id);
    qryItens->setValue(QStringLiteral("padrao"), false);
}

void TFormsLavweb_ModeloCampo::btnGravaItemClick()
{
    if (!qryItens->isEditing()) return;
    if (!ui_common::VerificaCamposObrigatorios(this, qryItens, QStringLiteral("Item de Campo Modelo"))) return;
    if (emUsoConfirmado(mcU8("Este modelo de campo está sendo utilizado em Formulários Dinâmicos, confirmar "
                             "alteração de item mesmo assim?"))) {
        core::DefineChaveGravacao(*qryItens, QStringLiteral("id"));
        core::GravaDataSet(*qryItens, QStringLiteral("Rirod_Forms_Campo_Item"), true);
    }
    // Reopened in every case: an item not saved is dropped.
    if (qryItens->isEditing()) qryItens->cancel();
    abreItens();
}

void TFormsLavweb_ModeloCampo::btnCancelaItemClick()
{
    if (qryItens->isEditing()) qryItens->cancel();
}

void TFormsLavweb_ModeloCampo::btnApagaItemClick()
{
    if (!qryItens->isActive() || qryItens->isEmpty() || qryItens->isEditing()) return;
    if (!emUsoConfirmado(mcU8("Este modelo de campo está sendo utilizado em Formulários Dinâmicos, confirmar "
                              "exclusão de item mesmo assim?")))
        return;
    core::ApagaDataSet(*qryItens, true);
}

void TFormsLavweb_ModeloCampo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    centraNaTela(this);
}

void TFormsLavweb_ModeloCampo::done(int r)
{
    if (qryItens->isEditing()) qryItens->cancel();
    if (qryCampos->isEditing()) qryCampos->cancel();
    core::FechaDataSetsForm(this);
    QDialog::done(r);
}

} // namespace lavrix::integrations
