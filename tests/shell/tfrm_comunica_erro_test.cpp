// The global error dialog: identification, the protocol (shown only for an
// unknown error), reconnection, the support report sent to a real SMTP
// server and the ticket program's command line.
#include "onmodal.h"
#include "support/screentest.h"
#include "support/smtpserver.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/programflags.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "mail/temail.h"
#include "platform/crypto/secretbox.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "shell/errors/fatalsignals.h"
#include "shell/errors/relatorioerro.h"
#include "shell/errors/tfrm_comunica_erro.h"
#include "shell/login/passwordroutines.h"
#include "shell/main/tmain_form.h"
#include "ui_common/comunicaerro.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <csignal>

using namespace lavrix;
using namespace lavrix::shell;

namespace {

DadosComunicado exemplo()
{
    DadosComunicado d;
    d.instalacao = QStringLiteral("Tessar");
    d.empresa = QStringLiteral("Advocacia Silva & Souza");
    d.cnpj = QStringLiteral("12.345.678/0001-90");
    d.usuario = QStringLiteral("ana");
    d.estacao = QStringLiteral("estacao-01");
    d.versao = QStringLiteral("1.03.0.55");
    d.mensagem = QStringLiteral("Mensagem   : chave duplicada\nINSERT INTO Rirod_CliFor (Codigo) VALUES (:c)");
    d.outrasInformacoes = QStringLiteral("Tela de clientes");
    d.classeFormulario = QStringLiteral("TfrmClientes");
    d.componenteErro = QStringLiteral("QPushButton -> btnGravar");
    d.contato = QStringLiteral("Ana Maria");
    d.telefone = QStringLiteral("11 5555-0000");
    d.email = QStringLiteral("ana@firma.test");
    d.descricao = QStringLiteral("Cliquei em gravar.\nNada mais.");
    d.bancoDeDados = QStringLiteral("pg:lavrix");
    return d;
}

QStringList lines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

} // namespace

TEST(RelatorioErro, FramedTextReport)
{
    EXPECT_EQ(RelatorioErro(exemplo()).toStdString(),
              "+---------------------------------------------------------------------------------------------------+\n"
              "| ID : Tessar                                                                                       |\n"
              "| Empresa : Advocacia Silva & Souza                                                                 |\n"
              "| CPF/CNPJ : 12.345.678/0001-90                                                                     |\n"
              "| Usuário : ana                                                                                     |\n"
              "| Estação : estacao-01                                                                              |\n"
              "| Versão do sistema : 1.03.0.55                                                                     |\n"
              "+---------------------------------------------------------------------------------------------------+\n"
              "\n"
              "+---------------------------------------------------------------------------------------------------+\n"
              "| Mensagem Erro >                                                                                   |\n"
              "| Mensagem   : chave duplicada                                                                      |\n"
              "| INSERT INTO Rirod_CliFor (Codigo) VALUES (:c)                                                     |\n"
              "\n"
              "+---------------------------------------------------------------------------------------------------+\n"
              "\n"
              "\n"
              "+---------------------------------------------------------------------------------------------------+\n"
              "| Outras Informações ->                                                                             |\n"
              "+---------------------------------------------------------------------------------------------------+\n"
              "\n"
              "\n"
              "Tela de clientes\n"
              "\n"
              "\n"
              "+---------------------------------------------------------------------------------------------------+\n"
              "|                                                                                                   |\n"
              "| Formulário : TfrmClientes                                                                         |\n"
              "| Campo : QPushButton -> btnGravar                                                                  |\n"
              "+---------------------------------------------------------------------------------------------------+\n"
              "\n"
              "+---------------------------------------------------------------------------------------------------+\n"
              "| Contato  :  Ana Maria                                                                             |\n"
              "| Telefone :  11 5555-0000                                                                          |\n"
              "| E-mail   :  ana@firma.test                                                                        |\n"
              "| Informações >                                                                                     |\n"
              "| Cliquei em gravar.                                                                                |\n"
              "| Nada mais.                                                                                        |\n"
              "+---------------------------------------------------------------------------------------------------+\n"
              "\n"
              "\n"
              "\n"
              " **** Lavrix *** \n");
    // A line longer than the frame is cut to it; no extra text, no block.
    DadosComunicado d = exemplo();
    d.outrasInformacoes.clear();
    d.mensagem = QString(150, QLatin1Char('x'));
    const QString texto = RelatorioErro(d);
    EXPECT_FALSE(texto.contains(QStringLiteral("Outras Informações")));
    EXPECT_TRUE(texto.contains(QStringLiteral("| ") + QString(97, QLatin1Char('x')) + QStringLiteral(" |\n")));
}

TEST(RelatorioErro, TicketFile)
{
    EXPECT_EQ(RelatorioChamado(exemplo()).toStdString(),
              "ID : Tessar\n"
              "Empresa : Advocacia Silva & Souza\n"
              "CPF/CNPJ : 12.345.678/0001-90\n"
              "Usuário : ana\n"
              "Estação : estacao-01\n"
              "Versão do sistema : 1.03.0.55\n"
              " Mensagem Erro : \n"
              "1 - Mensagem   : chave duplicada\n"
              "2 - INSERT INTO Rirod_CliFor (Codigo) VALUES (:c)\n"
              "\n"
              "\n"
              "Outras Informações : \n"
              "Tela de clientes\n"
              "\n"
              "\n"
              "\n"
              "Formulário : TfrmClientes\n"
              "Campo : QPushButton -> btnGravar\n"
              "\n"
              "\n"
              "Contato  :  Ana Maria\n"
              "Telefone :  11 5555-0000\n"
              "E-mail   :  ana@firma.test\n"
              "Informações : \n"
              "1 - Cliquei em gravar.\n"
              "2 - Nada mais.\n"
              "\n"
              "Banco de dados pg:lavrix\n"
              "\n");
}

TEST(RelatorioErro, SendFailureLosesBothDomains)
{
    ConfiguracaoComunicado c;
    c.remetente = QStringLiteral("suporte@lavrix-suporte.test");
    c.provedorPublico = QStringLiteral("correio-publico.test");
    EXPECT_EQ(textoFalhaEnvio(QStringLiteral("Erro Login : 535 suporte@lavrix-suporte.test via smtp@correio-publico.test"), c),
              QStringLiteral("Falha ao enviar relatório : Erro Login : 535 suporte via smtp"));
}

// A crash ends the program with its line in the day's log.
TEST(FatalSignals, TheLogKeepsTheLastWord)
{
    QTemporaryDir temp;
    core::log::setTempFolderForTesting(temp.path());
    EXPECT_EXIT(
        {
            instalaTratadorSinaisFatais();
            std::raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "");
    const QString log = QStringList(lines(core::PastaBaseLavrix() + QStringLiteral("/Lavrix") +
                                          QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".log")))
                            .join(QLatin1Char('\n'));
    core::log::setTempFolderForTesting({});
    EXPECT_TRUE(log.contains(QStringLiteral("Situação inesperada no sistema SIGSEGV"))) << log.toStdString();
}

namespace {

class ComunicaErroTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::log::setTempFolderForTesting(m_temp.filePath(QStringLiteral("tmp")));
        crypto::setKeyFile(m_temp.filePath(QStringLiteral("lavrix.key")));
        QDir().mkpath(pasta());
        QFile perfil(pasta() + QStringLiteral("/Instalacao.ini"));
        perfil.open(QIODevice::WriteOnly);
        perfil.write("[Instalacao]\nCodigo=Tessar\nRazaoSocial=Advocacia Silva & Souza\nCNPJ=12.345.678/0001-90\n"
                     "Telefone=11 5555-0000\n");
        perfil.close();
        ajuste(QStringLiteral("PATH"), pasta());
        ajuste(QStringLiteral("ComunicadoErro/Remetente"), QStringLiteral("suporte@lavrix-suporte.test"));
        ajuste(QStringLiteral("ComunicadoErro/Senha"), crypto::seal(QStringLiteral("s3nh@-de-teste")));
        ajuste(QStringLiteral("ComunicadoErro/Destinatarios"),
               QStringLiteral("analista@lavrix-suporte.test;chefe@lavrix-suporte.test"));
        ajuste(QStringLiteral("ComunicadoErro/ProvedorPublico"), QStringLiteral("correio-publico.test"));
        core::session().clear();
        core::session().userCode = QStringLiteral("ana");
        registerErrorDialog();
    }
    void TearDown() override
    {
        ui::setErrorReporter({});
        ui_common::setComunicaErro({});
        core::datamGer().Fecha();
        mail::resetMailSettings();
        crypto::setKeyFile({});
        core::InstallationSettings::setFileName({});
        core::log::setTempFolderForTesting({});
        core::session().clear();
        core::ChaveDuplicadaInformada = false;
        ScreenTest::TearDown();
    }

    QString pasta() const { return m_temp.filePath(QStringLiteral("instalacao")); }
    void ajuste(const QString& chave, const QString& valor)
    {
        const QString arquivo = m_temp.filePath(QStringLiteral("Lavrix.ini"));
        QSettings(arquivo, QSettings::IniFormat).setValue(chave, valor);
        core::InstallationSettings::setFileName(arquivo);
    }
    QString logDoDia() const
    {
        return core::PastaBaseLavrix() + QStringLiteral("/Lavrix") +
               QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".log");
    }
    // The messages of the day's log, without their stamps.
    QStringList mensagensDoLog() const
    {
        QStringList out;
        for (const QString& l : lines(logDoDia())) {
            const qsizetype at = l.indexOf(QStringLiteral("] : "));
            if (at >= 0) out << QString(l.mid(at + 4)).remove(QLatin1Char('\r'));
        }
        return out;
    }
    void usaServidor(const test::SmtpTestServer& s)
    {
        mail::MailSettings m;
        m.office365Host = QStringLiteral("127.0.0.1:%1").arg(s.port());
        m.caFile = test::SmtpTestServer::caFile();
        mail::setMailSettings(m);
    }
    static test::SmtpTestServer::Options opcoes()
    {
        test::SmtpTestServer::Options o;
        o.user = QStringLiteral("suporte@lavrix-suporte.test");
        o.password = QStringLiteral("s3nh@-de-teste");
        return o;
    }
    // A dialog for an unknown error, shown as the protocol shows it.
    TFrm_Comunica_Erro* dialogo(const QString& extra = {})
    {
        auto* d = new TFrm_Comunica_Erro;
        d->IdentificaObj(nullptr, std::runtime_error("falha inesperada"), extra);
        EXPECT_FALSE(d->FecharSemMostrar);
        return show(d);
    }

    QTemporaryDir m_temp;
};

} // namespace

TEST_P(ComunicaErroTest, IdentificationFindsTheFormAndLogsWhereTheErrorArose)
{
    QDialog form;
    form.setObjectName(QStringLiteral("Frm_Clientes"));
    auto* grupo = new QGroupBox(new QWidget(&form));
    grupo->setObjectName(QStringLiteral("Grupo"));
    auto* botao = new QPushButton(grupo);
    botao->setObjectName(QStringLiteral("btnGravar"));
    QString sql;
    auto* d = new TFrm_Comunica_Erro;
    try {
        sql = QStringLiteral("SELECT Inexistente FROM Rirod_CliFor WHERE Codigo = :c");
        db().scalar(sql, {{QStringLiteral("c"), QStringLiteral("C1")}});
    } catch (const db::DbError& e) {
        d->IdentificaObj(botao, e, QStringLiteral("Gravando o cliente"));
        EXPECT_EQ(d->Mm_Mensagem->toPlainText(), QStringLiteral("Mensagem   : ") + e.text() + QLatin1Char('\n') + sql);
        EXPECT_EQ(mensagensDoLog(), QStringList({QStringLiteral(" "), QStringLiteral(" ERRO IDENTIFICADO ->  "),
                                                 QStringLiteral(" - Descrição do erro : ") + e.text().section('\n', 0, 0),
                                                 QStringLiteral(" - Formulário Resp.  : Grupo"),
                                                 QStringLiteral(" - Objeto            : btnGravar"),
                                                 QStringLiteral(" - Outras informações: Gravando o cliente"),
                                                 QStringLiteral(" ")}));
    }
    EXPECT_EQ(d->FormularioErro.data(), &form);
    EXPECT_EQ(d->ClasseFormulario, QStringLiteral("QDialog"));
    EXPECT_EQ(d->ComponenteErro, QStringLiteral("QPushButton -> btnGravar"));
    EXPECT_EQ(d->OutrasInformacoes, QStringLiteral("Gravando o cliente"));
    EXPECT_FALSE(d->FecharSemMostrar);

    // The form is looked for within 50 steps up the parents.
    for (const int niveis : {50, 51}) {
        QObject* o = &form;
        for (int i = 0; i < niveis; ++i) o = new QObject(o);
        d->IdentificaObj(o, std::runtime_error("x"), {});
        EXPECT_EQ(d->FormularioErro.data(), niveis == 50 ? &form : nullptr) << niveis;
    }
    delete d;
}

TEST_P(ComunicaErroTest, TheDialogShowsOnlyForAnUnknownError)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C1', 'Ana')"));
    QStringList mostrado;
    test::OnModal<TFrm_Comunica_Erro> fecha(
        [&](TFrm_Comunica_Erro* d) {
            mostrado << d->Mm_Mensagem->toPlainText();
            EXPECT_EQ(d->Le_usuario->text(), QStringLiteral("ana"));
            EXPECT_EQ(d->Le_telefone_contato->text(), QStringLiteral("11 5555-0000"));
            EXPECT_FALSE(d->Btn_AbrirChamado->isVisible()); // no ticket program installed
            QTest::mouseClick(d->Btn_fechar, Qt::LeftButton);
        },
        true);
    try {
        db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C1', 'Bia')"));
    } catch (const std::exception& e) {
        ui::reportException(nullptr, e);
    }
    EXPECT_TRUE(mostrado.isEmpty());
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Este registro já existe no banco de dados, não é possível inserir novamente. "));
    ui::reportException(nullptr, std::runtime_error("falha inesperada"));
    EXPECT_EQ(mostrado, QStringList{QStringLiteral("Mensagem   : falha inesperada")});
    // A screen's caught error with its extra text: the same protocol.
    ui_common::MostraComunicaErro(nullptr, std::runtime_error("outra falha"), QStringLiteral("Importando"));
    EXPECT_EQ(mostrado.size(), 2);
    EXPECT_TRUE(mensagensDoLog().contains(QStringLiteral("Importando")));
    EXPECT_TRUE(mensagensDoLog().contains(QStringLiteral("Erro : Mensagem   : outra falha")));
}

TEST_P(ComunicaErroTest, TheLoggedLawyerIsTheResponsible)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A1', 'Zélia Prado', 'Ativo')"));
    core::datamGer().Abre();
    core::session().lawyerCode = QStringLiteral("A1");
    TFrm_Comunica_Erro* d = dialogo();
    EXPECT_EQ(d->Le_nome_responsavel->text(), QStringLiteral("Zélia Prado"));
    EXPECT_TRUE(d->Le_nome_responsavel->isReadOnly());
    core::session().lawyerCode = QStringLiteral("A9"); // not among the active lawyers
    d = dialogo();
    EXPECT_TRUE(d->Le_nome_responsavel->text().isEmpty());
    EXPECT_FALSE(d->Le_nome_responsavel->isReadOnly());
}

// An error escaping an event handler reaches the dialog through the
// application's safety net, and the program goes on.
TEST_P(ComunicaErroTest, AnErrorEscapingAnEventReachesTheDialog)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C1', 'Ana')"));
    struct Tela : QObject {
        db::Database banco;
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User) return QObject::event(e);
            banco.exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C1', 'Bia')"));
            return true;
        }
    } tela;
    tela.banco = db();
    QCoreApplication::postEvent(&tela, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Este registro já existe no banco de dados, não é possível inserir novamente. "));
    EXPECT_TRUE(core::ChaveDuplicadaInformada);
}

TEST_P(ComunicaErroTest, AfterTheDialogASilentUserSwitchRunsWhenAsked)
{
    TMain_Form principal;
    auto* troca = new QToolButton(&principal);
    troca->setObjectName(QStringLiteral("SpeedButton11"));
    int trocas = 0;
    QObject::connect(troca, &QToolButton::clicked, [&] { ++trocas; });
    const db::DataSetError vazio(QStringLiteral("vazio"), db::DataSetErrorReason::Empty);
    ui::reportException(nullptr, vazio);
    EXPECT_EQ(trocas, 0);
    principal.ReabrirSessao = true;
    ui::reportException(nullptr, vazio);
    EXPECT_EQ(trocas, 1);
    EXPECT_FALSE(principal.ReabrirSessao);
}

TEST_P(ComunicaErroTest, ReconectarOpensTheConnectionAgainOrSaysWhy)
{
    core::session().sessionRow = RegistraSessaoUsuario(db());
    TFrm_Comunica_Erro* d = dialogo();
    QPointer<TFrm_Comunica_Erro> vivo(d);
    db().close();
    EXPECT_TRUE(click(d, QStringLiteral("Btn_Reconectar")));
    EXPECT_TRUE(db().serverReachable());
    EXPECT_TRUE(vivo.isNull()); // closed and freed
    // The session row names the new server process.
    const QVariant processo = engine() == db::Engine::PostgreSQL ? scalar(QStringLiteral("SELECT pg_backend_pid()"))
                                                                 : QVariant(QCoreApplication::applicationPid());
    EXPECT_EQ(scalar(QStringLiteral("SELECT pid FROM user_pid WHERE usuario = 'ana'")).toInt(), processo.toInt());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM user_pid")).toInt(), 1);

    // A connection that cannot come back: the dialog stays with the reason.
    const QString arquivo = m_temp.filePath(QStringLiteral("some.db"));
    core::setDatabase(db::Database::open(db::ConnectionTarget::sqlite(arquivo), {}, {}, true));
    d = dialogo();
    vivo = d;
    QFile::remove(arquivo);
    EXPECT_TRUE(click(d, QStringLiteral("Btn_Reconectar")));
    EXPECT_FALSE(vivo.isNull());
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().kind, ui::PromptKind::Error);
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Falha ao conectar no banco de dados : ")));
}

TEST_P(ComunicaErroTest, TheSupportReportReachesTheSupportMailboxes)
{
    test::SmtpTestServer server(opcoes());
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    usaServidor(server);
    core::GravaLog(QString(), QString(), QStringLiteral("linha do dia"));
    TFrm_Comunica_Erro* d = dialogo(QStringLiteral("Tela de clientes"));
    EXPECT_TRUE(click(d, QStringLiteral("Btn_enviar")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor informar o seu nome para o contato."));
    EXPECT_TRUE(server.messages().isEmpty());

    type(d, QStringLiteral("Le_nome_responsavel"), QStringLiteral("Ana Maria"));
    EXPECT_TRUE(click(d, QStringLiteral("Btn_enviar")));
    ASSERT_TRUE(server.waitForMessages(1));
    type(d = dialogo(), QStringLiteral("Le_nome_responsavel"), QStringLiteral("Ana Maria"));
    type(d, QStringLiteral("Mm_desc_erro"), QStringLiteral("Cliquei em <gravar>."));
    EXPECT_TRUE(click(d, QStringLiteral("Btn_enviar")));
    ASSERT_TRUE(server.waitForMessages(2));

    const QList<QJsonObject> mensagens = server.messages();
    EXPECT_EQ(mensagens[0][QLatin1String("subject")].toString(), QStringLiteral("Lavrix - Comunicado de Erro "));
    EXPECT_EQ(mensagens[1][QLatin1String("subject")].toString(),
              QStringLiteral("** ( ALERTA ) - Lavrix - Comunicado de Erro enviado pelo cliente **"));
    for (const QJsonObject& m : mensagens) {
        EXPECT_EQ(m[QLatin1String("from_address")].toString(), QStringLiteral("suporte@lavrix-suporte.test"));
        EXPECT_EQ(m[QLatin1String("to")].toArray().size(), 2);
        QString html, relatorio, log;
        for (const QJsonValue& v : m[QLatin1String("parts")].toArray()) {
            const QJsonObject p = v.toObject();
            if (p[QLatin1String("content_type")].toString() == QLatin1String("text/html")) html = p[QLatin1String("text")].toString();
            if (p[QLatin1String("filename")].toString() == QLatin1String("RelatorioErro.txt"))
                relatorio = p[QLatin1String("text")].toString();
            if (p[QLatin1String("filename")].toString().startsWith(QLatin1String("Lavrix"))) log = p[QLatin1String("text")].toString();
        }
        EXPECT_TRUE(html.contains(QStringLiteral("O sistema Lavrix identificou um erro com as descrições abaixo")));
        EXPECT_TRUE(html.contains(QStringLiteral("<td>Advocacia Silva &amp; Souza</td>")));
        EXPECT_TRUE(log.contains(QStringLiteral("linha do dia")));
        const QStringList linhas = relatorio.split(QLatin1Char('\n'));
        int emQuadro = 0;
        for (const QString& l : linhas) {
            if (!l.startsWith(QLatin1Char('|')) && !l.startsWith(QLatin1Char('+'))) continue;
            ++emQuadro;
            EXPECT_EQ(l.size(), 101) << l.toStdString();
        }
        EXPECT_GT(emQuadro, 20);
        EXPECT_TRUE(relatorio.contains(QStringLiteral("| Contato  :  Ana Maria ")));
    }
    QString html1;
    for (const QJsonValue& v : mensagens[1][QLatin1String("parts")].toArray())
        if (v.toObject()[QLatin1String("content_type")].toString() == QLatin1String("text/html"))
            html1 = v.toObject()[QLatin1String("text")].toString();
    EXPECT_TRUE(html1.contains(QStringLiteral("Cliquei em &lt;gravar&gt;.")));
}

TEST_P(ComunicaErroTest, ARefusedSendShowsTheCleanedTextAndTheButtonComesBack)
{
    test::SmtpTestServer::Options o = opcoes();
    o.rejectRecipients = {QStringLiteral("analista@lavrix-suporte.test")};
    test::SmtpTestServer server(o);
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    usaServidor(server);
    TFrm_Comunica_Erro* d = dialogo();
    type(d, QStringLiteral("Le_nome_responsavel"), QStringLiteral("Ana Maria"));
    EXPECT_TRUE(click(d, QStringLiteral("Btn_enviar")));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().kind, ui::PromptKind::Error);
    const QString texto = prompts.lastText();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Falha ao enviar relatório : Erro MailTo : "))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("lavrix-suporte.test")));
    EXPECT_TRUE(isEnabled(d, QStringLiteral("Btn_enviar")));
    EXPECT_EQ(d->Btn_enviar->text(), QStringLiteral("Enviar Comunicado"));
    // Without a configured sender nothing is sent.
    ajuste(QStringLiteral("ComunicadoErro/Remetente"), QString());
    EXPECT_TRUE(click(d, QStringLiteral("Btn_enviar")));
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Falha ao enviar relatório : o envio de comunicados não está configurado nesta instalação."));
}

TEST_P(ComunicaErroTest, TheTicketProgramGetsEachValueAsOneArgument)
{
    const QString programa = pasta() + QStringLiteral("/LavrixChamado");
    const QString saida = m_temp.filePath(QStringLiteral("argumentos.txt"));
    QFile script(programa);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp' && mv '%1.tmp' '%1'\n")
                     .arg(saida)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    TFrm_Comunica_Erro* d = dialogo();
    ASSERT_TRUE(d->Btn_AbrirChamado->isVisible());
    d->Le_telefone_contato->clear();
    EXPECT_TRUE(click(d, QStringLiteral("Btn_AbrirChamado")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Informe seu nome para melhor atendê-lo."));
    type(d, QStringLiteral("Le_nome_responsavel"), QStringLiteral("Ana Maria --cliente=x"));
    EXPECT_TRUE(click(d, QStringLiteral("Btn_AbrirChamado")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Informe seu telefone de contato."));
    type(d, QStringLiteral("Le_telefone_contato"), QStringLiteral("11 5555-0000"));
    EXPECT_TRUE(click(d, QStringLiteral("Btn_AbrirChamado")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(saida); }, 10000));
    EXPECT_EQ(lines(saida), QStringList({QStringLiteral("--version=") + QStringLiteral(LAVRIX_VERSION),
                                         QStringLiteral("--user=ana"), QStringLiteral("--nome=Ana Maria --cliente=x"),
                                         QStringLiteral("--cliente=12345678000190"), QString()}));
    const QStringList chamado = lines(core::PastaBaseLavrix() + QStringLiteral("/RelatorioChamado.txt"));
    EXPECT_TRUE(chamado.contains(QStringLiteral("Contato  :  Ana Maria --cliente=x")));
    EXPECT_TRUE(chamado.contains(QStringLiteral("1 - Mensagem   : falha inesperada")));
    EXPECT_FALSE(QPointer<TFrm_Comunica_Erro>(d).isNull()); // the dialog stays open
}

LAVRIX_INSTANTIATE_DB_TEST(ComunicaErroTest);
