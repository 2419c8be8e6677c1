// A report mailed from the report runner through the program as apps/lavrix
// assembles it: "&4 Saldo de Contas" prints the balances into the runner,
// whose "Enviar E-mail" opens the program's mail screen; the administrator
// keeps the sender configuration on its tab "Configuração" (tested against
// the SMTP server, then saved), and the report goes to the client as a PDF
// attachment on the worker, the attempt in the mail history.
#include "jornada.h"

#include "mail/temail.h"
#include "platform/db/query.h"
#include "support/smtpserver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <functional>

namespace lavrix::test {
namespace {

// Runs fn on the modal window of that class once it opens inside a step
// that the journey's modal watch is already answering (its timer does not
// fire again until that step ends).
void aoAbrirModal(const QString& classe, std::function<void(QWidget*)> fn)
{
    auto* t = new QTimer;
    t->setInterval(20);
    QObject::connect(t, &QTimer::timeout, t, [t, classe, fn] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1) != classe) return;
        t->stop();
        t->deleteLater();
        fn(w);
    });
    t->start();
}

class ReportByMail : public Journey {};

TEST_P(ReportByMail, TheRunnersMailGoesThroughTheMailScreenWithTheSavedConfiguration)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO rirod_banco (Codigo, Descricao, Agencia, Conta, Daempresa, moeda, DataSdAnt, ValorSdAnt) VALUES "
              "('CX', 'Caixa Geral', '0001', '55-1', 0, 'R$', :s, 1000)",
              {{"s", QDate(2026, 1, 31).startOfDay()}});
    SmtpTestServer smtp;
    ASSERT_TRUE(smtp.isRunning()) << smtp.error().toStdString();
    mail::MailSettings confianca; // the test server's certificate, trusted
    confianca.caFile = SmtpTestServer::caFile();
    mail::setMailSettings(confianca);

    bool telaEmail = false;
    bool enviado = false;
    auto telaEnvio = [&](QWidget* m) {
        telaEmail = true;
        expectFramesFit();
        auto* abas = m->findChild<QTabWidget*>(QStringLiteral("Pgc_Email"));
        ASSERT_TRUE(abas->isTabVisible(1));
        EXPECT_EQ(m->findChild<QListWidget*>(QStringLiteral("Lst_Anexo"))->count(), 1);
        // No configuration yet: the administrator keeps one.
        abas->setCurrentIndex(1);
        prompts.clear();
        EXPECT_TRUE(click(m, "Btn_Inserir"));
        type(m, "Le_email", "financeiro@lavrix.test");
        type(m, "Le_smtp", "127.0.0.1");
        type(m, "Le_usuario", "lavrix");
        type(m, "Le_senha", "s3nh@-de-teste");
        type(m, "Le_porta", QString::number(smtp.port()));
        type(m, "Le_nome_emitente", "Financeiro");
        EXPECT_TRUE(click(m, "Chq_TLS"));
        m->findChild<QComboBox*>(QStringLiteral("Cb_usuario"))->setCurrentIndex(0); // "Todos"
        type(m, "Le_email_dest_teste", "teste@lavrix.test");
        type(m, "Le_assunto_teste", "Teste de configuração");
        EXPECT_TRUE(click(m, "Btn_Testar"));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("E-mail enviado com sucesso !"));
        EXPECT_TRUE(click(m, "Btn_Salvar"));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Configuração salva com sucesso !"));
        // Back on "Envio": to the client.
        abas->setCurrentIndex(0);
        type(m, "Edt_Destinatario", "cliente@exemplo.test");
        type(m, "Edt_Assunto", "Saldo de contas");
        prompts.clear();
        EXPECT_TRUE(click(m, "Btn_Enviar"));
    };
    auto executaRelatorio = [&](QWidget* r) {
        aoAbrirModal(QStringLiteral("TFrm_EnviarEmail"), telaEnvio);
        EXPECT_TRUE(click(r, "btn_enviar_email"));
        // The mail screen closed itself after sending.
        enviado = prompts.texts().contains(QStringLiteral("E-mail enviado com sucesso ! "));
        static_cast<QDialog*>(r)->reject();
    };
    modals.on(QStringLiteral("TRelSaldoBan"), [&](QWidget* m) {
        EXPECT_TRUE(click(m, "rbExtratoBanco"));
        type(m, "edtDataBase", "28022026");
        type(m, "edtDataInicio", "01022026");
        aoAbrirModal(QStringLiteral("TFrm_ExecutaRelatorio"), executaRelatorio);
        EXPECT_TRUE(click(m, "btbPreview"));
        if (m->isVisible()) static_cast<QDialog*>(m)->reject();
    });
    runCommand(QStringLiteral("SaldoBancrio1"));
    mail::resetMailSettings();
    ASSERT_TRUE(telaEmail);
    EXPECT_TRUE(enviado) << prompts.texts().join("|").toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();

    ASSERT_TRUE(smtp.waitForMessages(2));
    const QJsonObject teste = smtp.messages().at(0);
    EXPECT_EQ(teste[QLatin1String("subject")].toString(), QStringLiteral("Teste de configuração"));
    const QJsonObject m = smtp.messages().at(1);
    EXPECT_EQ(m[QLatin1String("to")].toArray().first().toString(), QStringLiteral("cliente@exemplo.test"));
    EXPECT_EQ(m[QLatin1String("from_name")].toString(), QStringLiteral("Financeiro"));
    const QJsonArray partes = m[QLatin1String("parts")].toArray();
    ASSERT_EQ(partes.size(), 3);
    EXPECT_EQ(partes.at(2)[QLatin1String("content_type")].toString(), QStringLiteral("application/pdf"));
    EXPECT_TRUE(partes.at(2)[QLatin1String("filename")].toString().startsWith(QStringLiteral("Relatorio")));
    EXPECT_TRUE(partes.at(1)[QLatin1String("text")].toString().contains(QStringLiteral(" E-mail enviado pelo Sistema Lavrix.")));

    db::Query q = db().query(QStringLiteral("SELECT modulo, identificacao, erro_envio, usuario FROM Rirod_EnvioEmail"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(QStringLiteral("modulo")), QStringLiteral("EnvioRelatorioEmail"));
    EXPECT_EQ(q.text(QStringLiteral("identificacao")), QStringLiteral("0"));
    EXPECT_EQ(q.toInt(QStringLiteral("erro_envio")), 0);
    EXPECT_EQ(q.text(QStringLiteral("usuario")), QStringLiteral("NORVIK"));
    EXPECT_FALSE(q.next());
}

LAVRIX_INSTANTIATE_DB_TEST(ReportByMail);

} // namespace
} // namespace lavrix::test
