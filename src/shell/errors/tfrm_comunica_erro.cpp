#include "shell/errors/tfrm_comunica_erro.h"
#include "shell/errors/tfrm_reconectar_bd.h"

#include "shell/errors/reconectarbd.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/routines/workstation.h"
#include "core/session.h"
#include "mail/temail.h"
#include "platform/crypto/secretbox.h"
#include "platform/db/dberror.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "shell/login/programinfo.h"
#include "shell/main/instalacao.h"
#include "shell/main/tmain_form.h"
#include "ui_common/comunicaerro.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/regrastela.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {

QPointer<TFrm_Comunica_Erro> g_atual;

constexpr int MaximoNiveis = 50;

QString nomeDaClasse(const QObject* o)
{
    const QString nome = QString::fromLatin1(o->metaObject()->className());
    const qsizetype at = nome.lastIndexOf(QLatin1String("::"));
    return at >= 0 ? nome.mid(at + 2) : nome;
}

// A form: a window of its own or a screen inside the main window's area.
bool ehFormulario(const QObject* o)
{
    const auto* w = qobject_cast<const QWidget*>(o);
    return w && (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w->parentWidget()));
}

// The form above the failing object, within 50 steps up its parents.
QWidget* formularioDe(QObject* o)
{
    for (int passo = 0; o && passo <= MaximoNiveis; ++passo, o = o->parent())
        if (ehFormulario(o)) return static_cast<QWidget*>(o);
    return nullptr;
}

QString nomeOuNaoIdentificado(const QObject* o)
{
    return o && !o->objectName().isEmpty() ? o->objectName() : QStringLiteral("NÃO IDENTIFICADO");
}

QLineEdit* editErro(QWidget* parent, const char* name, bool readOnly = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(readOnly);
    return e;
}

QWidget* rotulado(QWidget* parent, const QString& rotulo, QLineEdit* campo)
{
    auto* box = new QWidget(parent);
    auto* lay = new QVBoxLayout(box);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    auto* label = new QLabel(rotulo, box);
    label->setBuddy(campo);
    lay->addWidget(label);
    lay->addWidget(campo);
    return box;
}

} // namespace

TFrm_Comunica_Erro::TFrm_Comunica_Erro(QWidget* parent) : QDialog(parent)
{
    g_atual = this;
    setObjectName(QStringLiteral("Frm_Comunica_Erro"));
    setWindowTitle(QStringLiteral("Comunicado de situação inesperada "));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(538, 459);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setSpacing(6);

    auto* aviso = new QPlainTextEdit(this);
    aviso->setObjectName(QStringLiteral("Mm_Informacao"));
    aviso->setReadOnly(true);
    aviso->setFocusPolicy(Qt::NoFocus);
    aviso->setFrameShape(QFrame::NoFrame);
    aviso->setPlainText(QStringLiteral("ATENÇÃO, O SISTEMA IDENTIFICOU ALGUMA SITUAÇÃO INESPERADA.\n"
                                       "VOCÊ PODE ENVIAR ESTA MENSAGEM PARA O SUPORTE COM SUAS\n"
                                       "INFORMAÇÕES PARA QUE SEJA FEITA UMA ANÁLISE."));
    aviso->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #d4d0c8; font-weight: bold; }"));
    aviso->setFixedHeight(aviso->fontMetrics().lineSpacing() * 3 + 14);
    aviso->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lay->addWidget(aviso);

    Mm_Mensagem = new QPlainTextEdit(this);
    Mm_Mensagem->setObjectName(QStringLiteral("Mm_Mensagem"));
    Mm_Mensagem->setReadOnly(true);
    Mm_Mensagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lay->addWidget(Mm_Mensagem, 2);

    auto* painel = new QFrame(this);
    painel->setObjectName(QStringLiteral("Pnl_Informacoes"));
    painel->setFrameShape(QFrame::StyledPanel);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(6, 6, 6, 6);
    grade->setVerticalSpacing(4);
    auto* titulo = new QLabel(
        QStringLiteral("Adicione algumas informações sobre o evento, como por exemplo : o que você estava fazendo."),
        painel);
    titulo->setWordWrap(true);
    grade->addWidget(titulo, 0, 0, 1, 2);
    Le_usuario = editErro(painel, "Le_usuario", true);
    Le_maquina = editErro(painel, "Le_maquina", true);
    Le_nome_responsavel = editErro(painel, "Le_nome_responsavel");
    Le_telefone_contato = editErro(painel, "Le_telefone_contato");
    Le_email_contato = editErro(painel, "Le_email_contato");
    grade->addWidget(rotulado(painel, QStringLiteral("Usuário :"), Le_usuario), 1, 0);
    grade->addWidget(rotulado(painel, QStringLiteral("Máquina : "), Le_maquina), 1, 1);
    grade->addWidget(rotulado(painel, QStringLiteral("Nome do responsável : "), Le_nome_responsavel), 2, 0, 1, 2);
    grade->addWidget(rotulado(painel, QStringLiteral("Telefone de contato :"), Le_telefone_contato), 3, 0);
    grade->addWidget(rotulado(painel, QStringLiteral("E-mail de contato : "), Le_email_contato), 3, 1);
    Mm_desc_erro = new QPlainTextEdit(painel);
    Mm_desc_erro->setObjectName(QStringLiteral("Mm_desc_erro"));
    Mm_desc_erro->setTabChangesFocus(true);
    grade->addWidget(Mm_desc_erro, 4, 0, 1, 2);
    grade->setRowStretch(4, 1);
    lay->addWidget(painel, 3);

    auto* botoes = new QHBoxLayout;
    Btn_AbrirChamado = new QPushButton(QStringLiteral("Abrir Chamado Tessar"), this);
    Btn_AbrirChamado->setObjectName(QStringLiteral("Btn_AbrirChamado"));
    Btn_AbrirChamado->hide();
    Btn_enviar = new QPushButton(QStringLiteral("Enviar Comunicado"), this);
    Btn_enviar->setObjectName(QStringLiteral("Btn_enviar"));
    Btn_Reconectar = new QPushButton(QStringLiteral("Reconectar"), this);
    Btn_Reconectar->setObjectName(QStringLiteral("Btn_Reconectar"));
    Btn_fechar = new QPushButton(QStringLiteral("Fechar"), this);
    Btn_fechar->setObjectName(QStringLiteral("Btn_fechar"));
    for (QPushButton* b : {Btn_AbrirChamado, Btn_enviar, Btn_Reconectar, Btn_fechar}) b->setAutoDefault(false);
    botoes->addWidget(Btn_AbrirChamado);
    botoes->addStretch();
    botoes->addWidget(Btn_enviar);
    botoes->addWidget(Btn_Reconectar);
    botoes->addWidget(Btn_fechar);
    lay->addLayout(botoes);

    setTabOrder(Le_nome_responsavel, Le_telefone_contato);
    setTabOrder(Le_telefone_contato, Le_email_contato);
    setTabOrder(Le_email_contato, Mm_desc_erro);
    setTabOrder(Mm_desc_erro, Btn_enviar);

    ui::conecta(Btn_fechar, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(Btn_Reconectar, &QPushButton::clicked, this, [this] { Btn_ReconectarClick(); });
    ui::conecta(Btn_enviar, &QPushButton::clicked, this, [this] { Btn_enviarClick(); });
    ui::conecta(Btn_AbrirChamado, &QPushButton::clicked, this, [this] { Btn_AbrirChamadoClick(); });
    ui_common::AplicaRegrasTela(this);
}

TFrm_Comunica_Erro::~TFrm_Comunica_Erro() = default;

TFrm_Comunica_Erro* TFrm_Comunica_Erro::atual() { return g_atual.data(); }

void TFrm_Comunica_Erro::log(const QString& line) const { core::GravaLog(QString(), QString(), line); }

void TFrm_Comunica_Erro::IdentificaObj(QObject* sender, const std::exception& e, const QString& extra)
{
    FecharSemMostrar = false;
    ClasseFormulario.clear();
    ComponenteErro.clear();
    OutrasInformacoes.clear();
    FormularioErro = nullptr;
    Mm_Mensagem->clear();
    m_regra = 0;

    const QString mensagem = ui::exceptionText(e);
    log(QStringLiteral(" "));
    log(QStringLiteral(" ERRO IDENTIFICADO ->  "));
    log(QStringLiteral(" - Descrição do erro : ") + mensagem);

    LocalErro local;
    try {
        if (sender && sender->parent()) {
            log(QStringLiteral(" - Formulário Resp.  : ") + nomeOuNaoIdentificado(sender->parent()));
            log(QStringLiteral(" - Objeto            : ") + nomeOuNaoIdentificado(sender));
        }
        log(QStringLiteral(" - Outras informações: ") + extra);
        log(QStringLiteral(" "));
        if (QWidget* form = formularioDe(sender)) {
            FormularioErro = form;
            ClasseFormulario = nomeDaClasse(form);
        }
        QString memo = QStringLiteral("Mensagem   : ") + mensagem;
        if (const auto* banco = dynamic_cast<const db::DbError*>(&e); banco && !banco->sql().trimmed().isEmpty())
            memo += QLatin1Char('\n') + banco->sql();
        Mm_Mensagem->setPlainText(memo);
        if (sender) {
            ComponenteErro = nomeDaClasse(sender) + QStringLiteral(" -> ") + sender->objectName();
            local.componente = sender;
            local.nomeComponente = sender->objectName();
        }
    } catch (const std::exception&) {
        // The classification runs all the same.
    }
    local.componenteErro = ComponenteErro;
    local.formulario = FormularioErro;
    const ResultadoErro r = ErroTratado(e, local);
    m_regra = r.regra;
    FecharSemMostrar = r.fecharSemMostrar;
    if (!extra.trimmed().isEmpty()) OutrasInformacoes = extra;
}

void TFrm_Comunica_Erro::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    FormShow();
}

void TFrm_Comunica_Erro::FormShow()
{
    if (FecharSemMostrar) {
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    Btn_AbrirChamado->setVisible(QFileInfo(programaChamado(leConfiguracaoComunicado())).isFile());
    Le_usuario->setText(core::session().userCode);
    Le_maquina->setText(core::NomeComputador());
    Le_nome_responsavel->clear();
    Le_nome_responsavel->setReadOnly(false);
    if (db::RecordSet* advogados = core::datamGer().lookup(QStringLiteral("TAdvogadoAtivo"));
        advogados && advogados->isActive() && !core::session().lawyerCode.isEmpty()) {
        const QVariant nome = advogados->lookup(QStringLiteral("Codigo"), {core::session().lawyerCode}, QStringLiteral("Nome"));
        if (!nome.isNull() && nome.isValid()) {
            Le_nome_responsavel->setText(nome.toString());
            Le_nome_responsavel->setReadOnly(true);
        }
    }
    Le_telefone_contato->setText(perfilAtual().Telefone);
    log(QStringLiteral("Componente : ") + ClasseFormulario + QStringLiteral(" -> ") + ComponenteErro);
    if (!OutrasInformacoes.trimmed().isEmpty()) log(OutrasInformacoes);
    log(QStringLiteral(" "));
    log(QStringLiteral("Estação ") + Le_maquina->text() + QStringLiteral(" Usuário : ") + Le_usuario->text());
    log(QStringLiteral("Erro : ") + Mm_Mensagem->toPlainText());
    (Le_nome_responsavel->isReadOnly() ? static_cast<QWidget*>(Mm_desc_erro) : Le_nome_responsavel)->setFocus();
}

DadosComunicado TFrm_Comunica_Erro::dados() const
{
    const PerfilInstalacao perfil = perfilAtual();
    DadosComunicado d;
    d.instalacao = perfil.Codigo;
    d.empresa = perfil.RazaoSocial;
    d.cnpj = perfil.CNPJ;
    d.usuario = Le_usuario->text();
    d.estacao = Le_maquina->text();
    d.versao = programVersion();
    d.mensagem = Mm_Mensagem->toPlainText();
    d.outrasInformacoes = OutrasInformacoes;
    d.classeFormulario = ClasseFormulario;
    d.componenteErro = ComponenteErro;
    d.contato = Le_nome_responsavel->text();
    d.telefone = Le_telefone_contato->text();
    d.email = Le_email_contato->text();
    d.descricao = Mm_desc_erro->toPlainText();
    const db::Database& db = core::database();
    if (db.isValid()) d.bancoDeDados = db.target().toString();
    return d;
}

void TFrm_Comunica_Erro::Btn_ReconectarClick()
{
    try {
        ReabreConexao();
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Falha ao conectar no banco de dados : ") + ui::exceptionText(e));
        return;
    }
    close();
}

void TFrm_Comunica_Erro::Btn_enviarClick()
{
    if (Le_nome_responsavel->text().trimmed().isEmpty()) {
        ui::information(QStringLiteral("Favor informar o seu nome para o contato."));
        Le_nome_responsavel->setFocus();
        return;
    }
    const QString legenda = Btn_enviar->text();
    Btn_enviar->setText(QStringLiteral("Enviando.."));
    Btn_enviar->setEnabled(false);
    Btn_enviar->repaint();

    const ConfiguracaoComunicado config = leConfiguracaoComunicado();
    const DadosComunicado d = dados();
    QString erro;
    try {
        mail::TEmail email(mail::Variante::Programa);
        email.Limpar();
        email.ConfiguracaoAutomatica = mail::TipoEmail::tOffice365;
        email.Usuario = config.remetente;
        email.Senha = crypto::open(config.senhaSelada);
        email.EmailEmitente = config.remetente;
        email.EmailDestinatario = config.destinatarios;
        email.Assunto = assuntoComunicado(d);
        email.MensHTML = true;
        email.PediConfirmacao = false;
        email.setDelimitadorMSG(QString());
        for (const QString& parte : corpoComunicado(d)) email.MensagemEmail(parte);

        const QString pasta = core::PastaBaseLavrix();
        QDir().mkpath(pasta);
        const QString arquivo = pasta + QStringLiteral("/RelatorioErro.txt");
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(arquivo).toStdString());
        f.write(RelatorioErro(d).toUtf8());
        f.close();
        email.AdicionarAnexo(arquivo, false);
        email.AdicionarAnexo(pasta + QStringLiteral("/Lavrix") + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))
                                 + QStringLiteral(".log"),
                             false);
        if (config.remetente.trimmed().isEmpty() || config.destinatarios.trimmed().isEmpty())
            erro = QStringLiteral("o envio de comunicados não está configurado nesta instalação.");
        else if (!email.EnviarEmail(erro) && erro.isEmpty())
            erro = QStringLiteral("o servidor não aceitou a mensagem.");
    } catch (const mail::EmailConnectionError& e) {
        erro = e.text();
    } catch (const crypto::SecretError& e) {
        erro = e.text();
    } catch (const std::exception& e) {
        erro = ui::exceptionText(e);
    }
    if (erro.isEmpty()) {
        close();
        return;
    }
    ui::error(textoFalhaEnvio(erro, config));
    // The user may correct the settings or the network and try again.
    Btn_enviar->setText(legenda);
    Btn_enviar->setEnabled(true);
}

void TFrm_Comunica_Erro::Btn_AbrirChamadoClick()
{
    if (Le_nome_responsavel->text().trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Informe seu nome para melhor atendê-lo."));
        Le_nome_responsavel->setFocus();
        return;
    }
    if (Le_telefone_contato->text().trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Informe seu telefone de contato."));
        Le_telefone_contato->setFocus();
        return;
    }
    const DadosComunicado d = dados();
    const QString pasta = core::PastaBaseLavrix();
    QDir().mkpath(pasta);
    QFile f(pasta + QStringLiteral("/RelatorioChamado.txt"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(RelatorioChamado(d).toUtf8());
    f.close();
    // Each value is one argument of its own: a name with blanks stays one.
    QProcess::startDetached(programaChamado(leConfiguracaoComunicado()), argumentosChamado(d), pasta);
}

void TFrm_Comunica_Erro::comunica(QObject* sender, const std::exception& e, const QString& extra, bool minimizar)
{
    QPointer<TFrm_Comunica_Erro> dialogo = new TFrm_Comunica_Erro(QApplication::activeWindow());
    if (minimizar) ui_common::DesabilitaMinimizar(dialogo);
    dialogo->IdentificaObj(sender, e, extra);
    if (!dialogo) return;
    if (dialogo->FecharSemMostrar && !minimizar) {
        dialogo->close();
        return;
    }
    dialogo->exec();
}

void registerErrorDialog()
{
    // The error path itself never lets an error escape: a failure inside it
    // leaves the plain error box with the first error's text.
    const auto protegido = [](const std::exception& e, const std::function<void()>& caminho) {
        try {
            caminho();
        } catch (const ui::Abort&) {
        } catch (const std::exception& falha) {
            core::GravaLog(QString(), QString(), QStringLiteral("Falha ao comunicar o erro : ") + ui::exceptionText(falha));
            ui::error(ui::exceptionText(e));
        }
    };
    // A lost connection shows the reconnection dialog.
    ambienteErro().dialogoReconexao = [] { TFrm_Reconectar_BD::mostra(); };
    ui::setErrorReporter([protegido](QObject* sender, const std::exception& e) {
        protegido(e, [&] {
            if (TMain_Form* main = TMain_Form::instancia()) main->TrataExcecao(sender, e);
            else TFrm_Comunica_Erro::comunica(sender, e, QString());
        });
    });
    ui_common::setComunicaErro([protegido](QObject* sender, const std::exception& e, const QString& extra) {
        protegido(e, [&] { TFrm_Comunica_Erro::comunica(sender, e, extra, true); });
    });
}

} // namespace lavrix::shell
