#include "shell/config/tfrm_configemailauto.h"

#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/crypto/secretbox.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/db/sqlcondition.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/config/emailautoregras.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

QPushButton* botaoConfigemailauto(QWidget* pai, const char* nome, const char* legenda)
{
    auto* b = new QPushButton(s(legenda), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QLineEdit* edit(QWidget* pai, const char* nome, int tamanho)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (tamanho > 0) e->setMaxLength(tamanho);
    return e;
}

const char* const kSelecaoContas = "SELECT codigo, nome, email, tipo, usuario, smtp, porta, ssl, tls, "
                                   "ativa_email_automatico, SSLMode, SSLMethod, senha FROM Rirod_EmailAutoConfig";

bool nivel8() { return ui_common::acessoPermitido(QString::fromLatin1(core::access::Nivel8), false); }

} // namespace

TFrm_ConfigEmailAuto::TFrm_ConfigEmailAuto(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_ConfigEmailAuto"));
    setWindowTitle(s("Configuração de Envio Automático de Email"));
    resize(860, 600);

    qryConfig = new db::RecordSet(this);
    qryConfig->setObjectName(s("qryConfig"));
    qryConfig->setDatabase(core::database());
    qryConfig->setSql(s(kSelecaoContas));
    qryConfig->setUpdateTable(s("Rirod_EmailAutoConfig"), {s("codigo")});
    qryConfig->addField(s("codigo"), db::ColumnType::Integer).setAutoIncrement();
    qryConfig->addField(s("nome"), db::ColumnType::Text, 200).setDisplayLabel(s("Nome"));
    qryConfig->addField(s("email"), db::ColumnType::Text, 200).setDisplayLabel(s("Email Emitente"));
    qryConfig->addField(s("tipo"), db::ColumnType::Text, 30).setDisplayLabel(s("Tipo"));
    qryConfig->addField(s("usuario"), db::ColumnType::Text, 200).setDisplayLabel(s("Usuário"));
    qryConfig->addField(s("smtp"), db::ColumnType::Text, 200).setDisplayLabel(s("SMTP"));
    qryConfig->addField(s("porta"), db::ColumnType::Integer).setDisplayLabel(s("Porta"));
    qryConfig->addField(s("ssl"), db::ColumnType::Integer).setDisplayLabel(s("SSL"));
    qryConfig->addField(s("tls"), db::ColumnType::Integer).setDisplayLabel(s("TLS"));
    qryConfig->addField(s("ativa_email_automatico"), db::ColumnType::Integer).setDisplayLabel(s("Ativa"));
    qryConfig->addField(s("senha"), db::ColumnType::Text, 500).setVisible(false);
    core::DefineChaveGravacao(*qryConfig, s("codigo"));
    qryConfig->onNewRecord = [](db::RecordSet& rs) {
        rs.setValue(s("ativa_email_automatico"), 1);
        rs.setValue(s("ssl"), 0);
        // TLS from the start: the login must not cross the network in clear.
        rs.setValue(s("tls"), 1);
    };
    // The audit of a server, login or password change goes with the row.
    qryConfig->afterWrite = [this](db::RecordSet& rs) {
        if (rs.state() == db::DataSetState::Edit && !m_sensiveis.isEmpty()) {
            db::Database db = rs.database();
            auditaAlteracaoConta(db, rs.value(s("codigo")).toString(), m_sensiveis);
        }
    };

    qryEnvio = new db::RecordSet(this);
    qryEnvio->setObjectName(s("qryEnvio"));
    qryEnvio->setDatabase(core::database());
    qryEnvio->setSql(s("SELECT id, codigo_config, descricao, ativa_envio FROM Rirod_EmailAutoConfigEnvio "
                       "WHERE codigo_config = :codigo ORDER BY id"));
    qryEnvio->setUpdateTable(s("Rirod_EmailAutoConfigEnvio"), {s("id")});
    qryEnvio->addField(s("id"), db::ColumnType::Text, 50).setDisplayLabel(s("ID"));
    qryEnvio->addField(s("codigo_config"), db::ColumnType::Integer).setVisible(false);
    qryEnvio->addField(s("descricao"), db::ColumnType::Text, 200).setDisplayLabel(s("Descrição"));
    qryEnvio->addField(s("ativa_envio"), db::ColumnType::Integer).setDisplayLabel(s("Ativo"));
    core::DefineChaveGravacao(*qryEnvio, s("id"));
    qryEnvio->onNewRecord = [this](db::RecordSet& rs) {
        rs.setValue(s("codigo_config"), qryConfig->value(s("codigo")));
        rs.setValue(s("ativa_envio"), 1);
    };

    auto* raiz = new QVBoxLayout(this);
    auto* divisor = new QSplitter(Qt::Vertical, this);
    divisor->setObjectName(s("Splitter1"));
    raiz->addWidget(divisor);
    PageControl1 = new QTabWidget(divisor);
    PageControl1->setObjectName(s("PageControl1"));

    // Pesquisa
    auto* tsPesquisa = new QWidget(PageControl1);
    tsPesquisa->setObjectName(s("tsPesquisa"));
    auto* lp = new QGridLayout(tsPesquisa);
    auto* lblPesq = new QLabel(s("Email Emitente"), tsPesquisa);
    edtPesqEmail = edit(tsPesquisa, "edtPesqEmail", 200);
    lblPesq->setBuddy(edtPesqEmail);
    btnProcurar = botaoConfigemailauto(tsPesquisa, "btnProcurar", "Procurar");
    auto* btnSairPesquisa = botaoConfigemailauto(tsPesquisa, "btnSairPesquisa", "Sair");
    lp->addWidget(lblPesq, 0, 0);
    lp->addWidget(edtPesqEmail, 0, 1);
    lp->addWidget(btnProcurar, 0, 2);
    lp->addWidget(btnSairPesquisa, 0, 3);
    lp->setColumnStretch(1, 1);
    lp->setRowStretch(1, 1);
    PageControl1->addTab(tsPesquisa, s("Pesquisa"));

    // Configuração
    auto* tsConfig = new QWidget(PageControl1);
    tsConfig->setObjectName(s("tsConfiguracao"));
    auto* lc = new QGridLayout(tsConfig);
    edtNome = edit(tsConfig, "edtNome", 200);
    edtEmail = edit(tsConfig, "edtEmail", 200);
    edtUsuario = edit(tsConfig, "edtUsuario", 200);
    edtSenha = edit(tsConfig, "edtSenha", 200);
    edtSenha->setEchoMode(QLineEdit::Password);
    cbTipo = new QComboBox(tsConfig);
    cbTipo->setObjectName(s("cbTipo"));
    cbTipo->setEditable(true);
    cbTipo->addItems({s("tManual"), s("tOffice365"), s("tOffice365Ip"), s("tGmail"), s("tYahoo"), s("tZoho")});
    edtSmtp = edit(tsConfig, "edtSmtp", 200);
    edtPorta = edit(tsConfig, "edtPorta", 6);
    edtPorta->setValidator(new QIntValidator(0, 65535, edtPorta));
    chkSSL = new QCheckBox(s("SSL"), tsConfig);
    chkSSL->setObjectName(s("chkSSL"));
    chkTLS = new QCheckBox(s("TLS"), tsConfig);
    chkTLS->setObjectName(s("chkTLS"));
    cbSSLMode = new QComboBox(tsConfig);
    cbSSLMode->setObjectName(s("cbSSLMode"));
    cbSSLMode->addItems({s("Client"), s("Unassigned")});
    cbSSLMethod = new QComboBox(tsConfig);
    cbSSLMethod->setObjectName(s("cbSSLMethod"));
    cbSSLMethod->addItems({s("v2"), s("v23"), s("v3")});
    chkAtivo = new QCheckBox(s("Ativo"), tsConfig);
    chkAtivo->setObjectName(s("chkAtivo"));
    auto rotulo = [&](int linha, int coluna, const char* texto, QWidget* campo) {
        auto* l = new QLabel(s(texto), tsConfig);
        l->setBuddy(campo);
        lc->addWidget(l, linha, coluna);
        lc->addWidget(campo, linha, coluna + 1);
    };
    rotulo(0, 0, "Nome", edtNome);
    rotulo(0, 2, "Tipo", cbTipo);
    rotulo(1, 0, "Email Emitente", edtEmail);
    rotulo(1, 2, "SMTP", edtSmtp);
    rotulo(2, 0, "Usuário", edtUsuario);
    rotulo(2, 2, "Porta", edtPorta);
    rotulo(3, 0, "Senha", edtSenha);
    rotulo(3, 2, "SSLMode", cbSSLMode);
    auto* seguranca = new QHBoxLayout;
    seguranca->addWidget(chkSSL);
    seguranca->addWidget(chkTLS);
    seguranca->addWidget(chkAtivo);
    seguranca->addStretch(1);
    lc->addLayout(seguranca, 4, 1);
    rotulo(4, 2, "SSLMethod", cbSSLMethod);
    auto* botoesConta = new QHBoxLayout;
    btnInserir = botaoConfigemailauto(tsConfig, "btnInserir", "Inserir");
    btnEditar = botaoConfigemailauto(tsConfig, "btnEditar", "Editar");
    btnGravar = botaoConfigemailauto(tsConfig, "btnGravar", "Gravar");
    btnCancela = botaoConfigemailauto(tsConfig, "btnCancela", "Cancela");
    btnApagar = botaoConfigemailauto(tsConfig, "btnApagar", "Apagar");
    auto* btnSairConfig = botaoConfigemailauto(tsConfig, "btnSairConfig", "Sair");
    for (QPushButton* b : {btnInserir, btnEditar, btnGravar, btnCancela, btnApagar, btnSairConfig}) botoesConta->addWidget(b);
    botoesConta->addStretch(1);
    lc->addLayout(botoesConta, 5, 0, 1, 4);
    lc->setColumnStretch(1, 1);
    lc->setColumnStretch(3, 1);
    lc->setRowStretch(6, 1);
    PageControl1->addTab(tsConfig, s("Configuração"));

    // Envios
    tsEnvios = new QWidget(PageControl1);
    tsEnvios->setObjectName(s("tsEnvios"));
    auto* le = new QGridLayout(tsEnvios);
    gridEnvios = new ui_common::Grid(tsEnvios);
    gridEnvios->setObjectName(s("gridEnvios"));
    ui_common::bindGrid(gridEnvios, qryEnvio,
                        {{s("id"), s("ID"), 220}, {s("descricao"), s("Descrição"), 420}, {s("ativa_envio"), s("Ativo"), 50}});
    edtId = edit(tsEnvios, "edtId", 50);
    edtDescricao = edit(tsEnvios, "edtDescricao", 200);
    chkAtivoEnvio = new QCheckBox(s("Ativo"), tsEnvios);
    chkAtivoEnvio->setObjectName(s("chkAtivoEnvio"));
    auto* lblId = new QLabel(s("ID"), tsEnvios);
    lblId->setBuddy(edtId);
    auto* lblDescr = new QLabel(s("Descrição"), tsEnvios);
    lblDescr->setBuddy(edtDescricao);
    le->addWidget(gridEnvios, 0, 0, 1, 4);
    le->addWidget(lblId, 1, 0);
    le->addWidget(edtId, 1, 1);
    le->addWidget(chkAtivoEnvio, 1, 2);
    le->addWidget(lblDescr, 2, 0);
    le->addWidget(edtDescricao, 2, 1, 1, 3);
    auto* botoesEnvio = new QHBoxLayout;
    btnNovoEnvio = botaoConfigemailauto(tsEnvios, "btnNovoEnvio", "Novo Envio");
    btnGravarEnvio = botaoConfigemailauto(tsEnvios, "btnGravarEnvio", "Gravar");
    btnCancelaEnvio = botaoConfigemailauto(tsEnvios, "btnCancelaEnvio", "Cancela");
    btnApagarEnvio = botaoConfigemailauto(tsEnvios, "btnApagarEnvio", "Apagar");
    auto* btnSairEnvios = botaoConfigemailauto(tsEnvios, "btnSairEnvios", "Sair");
    for (QPushButton* b : {btnNovoEnvio, btnGravarEnvio, btnCancelaEnvio, btnApagarEnvio, btnSairEnvios})
        botoesEnvio->addWidget(b);
    botoesEnvio->addStretch(1);
    le->addLayout(botoesEnvio, 3, 0, 1, 4);
    le->setColumnStretch(1, 1);
    le->setRowStretch(0, 1);
    PageControl1->addTab(tsEnvios, s("Envios"));

    gridContas = new ui_common::Grid(divisor);
    gridContas->setObjectName(s("gridContas"));
    ui_common::bindGrid(gridContas, qryConfig,
                        {{s("nome"), s("Nome"), 140},
                         {s("email"), s("Email/Usuário"), 170},
                         {s("tipo"), s("Tipo"), 80},
                         {s("usuario"), s("Usuário"), 120},
                         {s("smtp"), s("SMTP"), 120},
                         {s("porta"), s("Porta"), 45},
                         {s("ssl"), s("SSL"), 35},
                         {s("tls"), s("TLS"), 35},
                         {s("ativa_email_automatico"), s("Ativa"), 40}});
    for (ui_common::Grid* g : {gridContas, gridEnvios})
        for (const char* campo : {"ssl", "tls", "ativa_email_automatico", "ativa_envio"})
            if (const int c = g->columnByField(QLatin1String(campo)); c >= 0)
                g->updateColumn(c, [](ui_common::GridColumn& col) {
                    col.type = ui_common::ValueType::Boolean;
                    col.alignment = QStringLiteral("C");
                });
    divisor->setStretchFactor(0, 0);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({340, 260});

    db::bindEdit(edtNome, qryConfig, s("nome"));
    db::bindEdit(edtEmail, qryConfig, s("email"));
    db::bindEdit(edtUsuario, qryConfig, s("usuario"));
    db::bindComboBox(cbTipo, qryConfig, s("tipo"));
    db::bindEdit(edtSmtp, qryConfig, s("smtp"));
    db::bindEdit(edtPorta, qryConfig, s("porta"));
    db::bindCheckBox(chkSSL, qryConfig, s("ssl"), 1, 0);
    db::bindCheckBox(chkTLS, qryConfig, s("tls"), 1, 0);
    db::bindComboBox(cbSSLMode, qryConfig, s("SSLMode"));
    db::bindComboBox(cbSSLMethod, qryConfig, s("SSLMethod"));
    db::bindCheckBox(chkAtivo, qryConfig, s("ativa_email_automatico"), 1, 0);
    db::bindEdit(edtId, qryEnvio, s("id"));
    db::bindEdit(edtDescricao, qryEnvio, s("descricao"));
    db::bindCheckBox(chkAtivoEnvio, qryEnvio, s("ativa_envio"), 1, 0);
    // The mandatory fields; the password only for a new account (checked
    // on save, as it is never bound).
    for (QWidget* w : QList<QWidget*>{edtNome, edtEmail, edtUsuario, edtSenha, cbTipo, edtId, edtDescricao})
        ui_common::pintaControle(w, ui_common::corObrigatoria());

    for (QPushButton* b : {btnSairPesquisa, btnSairConfig, btnSairEnvios})
        ui::conecta(b, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(btnProcurar, &QPushButton::clicked, this, [this] { btnProcurarClick(); });
    ui::conecta(edtPesqEmail, &QLineEdit::returnPressed, this, [this] { btnProcurarClick(); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(btnNovoEnvio, &QPushButton::clicked, this, [this] { btnNovoEnvioClick(); });
    ui::conecta(btnGravarEnvio, &QPushButton::clicked, this, [this] { btnGravarEnvioClick(); });
    ui::conecta(btnCancelaEnvio, &QPushButton::clicked, this, [this] { btnCancelaEnvioClick(); });
    ui::conecta(btnApagarEnvio, &QPushButton::clicked, this, [this] { btnApagarEnvioClick(); });

    for (db::RecordSet* rs : {qryConfig, qryEnvio}) {
        connect(rs, &db::RecordSet::stateChanged, this, [this] { atualizaBotoes(); });
        connect(rs, &db::RecordSet::rowsReset, this, [this] { atualizaBotoes(); });
    }
    connect(qryConfig, &db::RecordSet::stateChanged, this, [this] { mostraSenha(); });
    ui::conecta(qryConfig, &db::RecordSet::currentChanged, this, [this] {
        if (!qryConfig->isEditing()) abreEnvios();
        atualizaBotoes();
    });
    connect(qryEnvio, &db::RecordSet::currentChanged, this, [this] { atualizaBotoes(); });

    PageControl1->setCurrentIndex(0);
    atualizaBotoes();
    mostraSenha();
    ui_common::AplicaRegrasTela(this);
}

TFrm_ConfigEmailAuto::~TFrm_ConfigEmailAuto()
{
    qryEnvio->close();
    qryConfig->close();
}

void TFrm_ConfigEmailAuto::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    ui_common::ConfiguraGrid(gridContas);
    ui_common::ConfiguraGrid(gridEnvios);
    ui_common::RestauraLayoutGrid(this, gridContas);
    PageControl1->setCurrentIndex(0);
    edtPesqEmail->setFocus();
}

void TFrm_ConfigEmailAuto::btnProcurarClick()
{
    if (qryConfig->isEditing()) qryConfig->cancel();
    // The addresses that begin with the text (bound; "%" and "_" typed are
    // taken literally), every account for an empty field.
    const db::SqlCondition filtro = edtPesqEmail->text().isEmpty()
                                        ? db::SqlCondition()
                                        : db::SqlCondition::startsWith(s("email"), edtPesqEmail->text());
    qryConfig->close();
    qryConfig->clearParams();
    qryConfig->setSql(s(kSelecaoContas) + (filtro.isEmpty() ? QString() : s(" WHERE ") + filtro.text()) +
                      s(" ORDER BY email"));
    const db::Params valores = filtro.params();
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) qryConfig->setParam(it.key(), it.value());
    qryConfig->open();
    qryConfig->first();
    abreEnvios();
    atualizaBotoes();
}

void TFrm_ConfigEmailAuto::abreEnvios()
{
    if (qryEnvio->isEditing()) qryEnvio->cancel();
    qryEnvio->close();
    if (!qryConfig->isActive() || qryConfig->isEmpty()) {
        atualizaBotoes();
        return;
    }
    qryEnvio->setParam(s("codigo"), qryConfig->value(s("codigo")));
    qryEnvio->open();
    atualizaBotoes();
}

void TFrm_ConfigEmailAuto::atualizaBotoes()
{
    const bool aberta = qryConfig->isActive();
    const bool vazia = !aberta || qryConfig->isEmpty();
    const bool editando = aberta && qryConfig->isEditing();
    const bool pode8 = nivel8();
    btnGravar->setEnabled(editando);
    btnCancela->setEnabled(editando);
    btnInserir->setEnabled(aberta && pode8 && !editando);
    btnEditar->setEnabled(aberta && !vazia && !editando);
    btnApagar->setEnabled(aberta && pode8 && !vazia && !editando);
    const bool envios = aberta && !vazia && !editando;
    PageControl1->setTabVisible(PageControl1->indexOf(tsEnvios), envios);
    const bool envioEditando = qryEnvio->isActive() && qryEnvio->isEditing();
    const bool envioVazio = !qryEnvio->isActive() || qryEnvio->isEmpty();
    btnNovoEnvio->setEnabled(envios && pode8 && !envioEditando);
    btnGravarEnvio->setEnabled(envios && envioEditando);
    btnCancelaEnvio->setEnabled(envios && envioEditando);
    btnApagarEnvio->setEnabled(envios && pode8 && !envioVazio && !envioEditando);
    edtId->setReadOnly(!(qryEnvio->isActive() && qryEnvio->state() == db::DataSetState::Insert));
}

void TFrm_ConfigEmailAuto::mostraSenha()
{
    // Never the stored password: an empty field, which keeps it.
    edtSenha->clear();
    const bool editando = qryConfig->isActive() && qryConfig->isEditing();
    edtSenha->setEnabled(editando);
    edtSenha->setPlaceholderText(qryConfig->isActive() && qryConfig->state() == db::DataSetState::Edit
                                     ? s("(mantida se vazia)")
                                     : QString());
}

void TFrm_ConfigEmailAuto::btnInserirClick()
{
    if (!qryConfig->isActive() || !nivel8()) return;
    qryConfig->append();
    PageControl1->setCurrentIndex(1);
    edtNome->setFocus();
}

void TFrm_ConfigEmailAuto::btnEditarClick()
{
    if (!qryConfig->isActive() || qryConfig->isEmpty()) return;
    qryConfig->edit();
    PageControl1->setCurrentIndex(1);
    edtNome->setFocus();
}

void TFrm_ConfigEmailAuto::btnGravarClick()
{
    if (!qryConfig->isEditing()) return;
    if (!ui_common::VerificaCamposObrigatorios(this, qryConfig, s("Configuração de Email"))) return;
    const bool nova = qryConfig->state() == db::DataSetState::Insert;
    const QString senha = edtSenha->text();
    if (nova && senha.isEmpty()) {
        ui::error(s("Todos os campos destacados de verde são de preenchimento obrigatório : \r\"Senha\"\r"));
        edtSenha->setFocus();
        return;
    }
    if (contaManualSemSeguranca(qryConfig->value(s("tipo")).toString(), qryConfig->value(s("ssl")).toInt() != 0,
                                qryConfig->value(s("tls")).toInt() != 0)) {
        ui::warning(textoContaManualSemSeguranca());
        return;
    }
    m_sensiveis = nova ? QStringList() : camposSensiveisAlterados(*qryConfig, !senha.isEmpty());
    // Server, login and password of an existing account are the
    // administrator's (they decide where the firm's mail goes).
    if (!m_sensiveis.isEmpty() && !ui_common::acessoPermitido(QString::fromLatin1(core::access::Nivel8), true)) return;
    if (!senha.isEmpty()) qryConfig->setValue(s("senha"), crypto::seal(senha));
    core::GravaDataSet(*qryConfig, s("Rirod_EmailAutoConfig"), true);
    m_sensiveis.clear();
    abreEnvios();
}

void TFrm_ConfigEmailAuto::btnCancelaClick()
{
    if (qryConfig->isEditing()) qryConfig->cancel();
    m_sensiveis.clear();
    abreEnvios();
}

void TFrm_ConfigEmailAuto::btnApagarClick()
{
    if (!qryConfig->isActive() || qryConfig->isEmpty() || qryConfig->isEditing() || !nivel8()) return;
    const int envios = core::database()
                           .scalar(s("SELECT COUNT(*) FROM Rirod_EmailAutoConfigEnvio WHERE codigo_config = :c"),
                                   {{s("c"), qryConfig->value(s("codigo"))}})
                           .toInt();
    if (envios > 0 || (qryEnvio->isActive() && !qryEnvio->isEmpty())) {
        ui::information(s("Não é possível apagar Configuração de Email que possua envios cadastrados. "));
        return;
    }
    core::ApagaDataSet(*qryConfig, true);
    abreEnvios();
}

void TFrm_ConfigEmailAuto::btnNovoEnvioClick()
{
    if (!qryEnvio->isActive() || qryEnvio->isEditing() || !nivel8()) return;
    qryEnvio->append();
    atualizaBotoes();
    edtId->setFocus();
}

void TFrm_ConfigEmailAuto::btnGravarEnvioClick()
{
    if (!qryEnvio->isEditing()) return;
    if (!ui_common::VerificaCamposObrigatorios(this, qryEnvio, s("Configuração de Email - Envio"))) return;
    if (qryEnvio->state() == db::DataSetState::Insert) {
        // A point the database came with (no account yet) is attached to
        // this account instead of refused as a duplicate.
        db::Database db = core::database();
        const QString id = qryEnvio->value(s("id")).toString();
        if (anexaEnvioSemConta(db, id, qryConfig->value(s("codigo")).toInt(),
                               qryEnvio->value(s("descricao")).toString(), qryEnvio->value(s("ativa_envio")).toInt() != 0)) {
            qryEnvio->cancel();
            abreEnvios();
            qryEnvio->locate(s("id"), id);
            return;
        }
    }
    core::GravaDataSet(*qryEnvio, s("Rirod_EmailAutoConfigEnvio"), true);
    atualizaBotoes();
}

void TFrm_ConfigEmailAuto::btnCancelaEnvioClick()
{
    if (qryEnvio->isEditing()) qryEnvio->cancel();
    atualizaBotoes();
}

void TFrm_ConfigEmailAuto::btnApagarEnvioClick()
{
    if (!qryEnvio->isActive() || qryEnvio->isEmpty() || qryEnvio->isEditing() || !nivel8()) return;
    core::ApagaDataSet(*qryEnvio, true);
    atualizaBotoes();
}

} // namespace lavrix::shell
