/*
 * Works through a mail queue kept in the database. A timeout or a direct call enters enviarEmails,
 * which refuses re-entry, runs umaPassada and arms the timer again whatever the outcome.
 * umaPassada makes sure there is a connection, loads the active configurations and gives them in
 * turn to enviarConfiguracao, which sends the due rows and writes the outcome back into each row
 * it tried. Connection failures, database errors and unreadable passwords travel up as exceptions
 * to the loop in umaPassada. m_db and m_logLevel are shared by these steps and are filled either
 * by conectar or by setDatabase.
 */
#include "mail_service/tserviceenviaemail.h"

#include "core/files/configdb.h"
#include "core/routines/log.h"
#include "mail/temail.h"
#include "mail/mailhelpers.h"
#include "platform/crypto/secretbox.h"
#include "platform/db/query.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace lavrix::mail_service {

// One active row of Rirod_EmailAutoConfig, held in memory so no query stays open during the sends.
// The server fields (smtp, porta, ssl, tls, sslMode, sslMethod) matter only when tipo is
// "tManual"; the presets ignore them.
struct TServiceEnviaEmail::AutoConfig {
    int codigo = 0;
    QString tipo;
    QString nome;
    QString email;
    QString usuario;
    QString senha; // sealed, as stored
    QString smtp;
    int porta = 0;
    bool ssl = false;
    bool tls = false;
    QString sslMode;
    QString sslMethod;
};

namespace {

// The columns of a queued message needed to send it; codigo is the key by which its outcome is
// written back.
struct Row {
    int codigo = 0;
    QString destinatario;
    QString assunto;
    QString mensagem;
};

} // namespace

TServiceEnviaEmail::TServiceEnviaEmail(ServiceOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options))
{
    // Single shot because enviarEmails arms the next pass itself; a repeating timer would count
    // from the start of a pass instead of its end.
    m_timer.setSingleShot(true);
    m_timer.setInterval(m_options.firstPassDelayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { enviarEmails(); });
}

TServiceEnviaEmail::~TServiceEnviaEmail() = default;

void TServiceEnviaEmail::start()
{
    m_timer.start(m_options.firstPassDelayMs);
}

// Setting m_injected also changes failure handling: conectar no longer reads the ini file and
// dropLostConnection keeps the connection, so passes fail for as long as an injected connection is
// closed.
void TServiceEnviaEmail::setDatabase(const db::Database& db, int logLevel)
{
    m_db = db;
    m_injected = true;
    m_logLevel = logLevel;
}

// enviarConfiguracao takes the folder for the mail object's own log from this path, so both logs
// stay together.
QString TServiceEnviaEmail::logFile() const
{
    const QString folder =
        m_options.logFolder.isEmpty() ? core::PastaBaseLavrix() + QStringLiteral("/LavrixMail") : m_options.logFolder;
    return QDir(folder).filePath(QStringLiteral("LavrixMail.log"));
}

// Text beginning with "***" is written without the date and time but keeps the service prefix.
// Failures to create the folder or open the file are ignored, so logging cannot stop a pass.
void TServiceEnviaEmail::GravaLogServico(const QString& text) const
{
    const QString line =
        (text.startsWith(QLatin1String("***"))
             ? QString()
             : QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")))
        + QStringLiteral(" [ Lavrixmail ] : ") + text;
    if (m_options.echoLog) {
        const QByteArray out = line.toLocal8Bit() + '\n';
        std::fwrite(out.constData(), 1, size_t(out.size()), stderr);
    }
    // The stderr echo above does not depend on the level; the file is written from level 1 up.
    if (m_logLevel <= 0) return;
    const QString path = logFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Opened and closed for each line, so the file is not held between passes.
    QFile f(path);
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    QTextStream(&f) << line << "\n";
}

// Reads ConfigDB.ini and connects. False (logged) when it cannot.
bool TServiceEnviaEmail::conectar()
{
    // With an injected connection there is nothing to open; the answer is only whether it is
    // usable.
    if (m_injected) return m_db.isValid() && m_db.isOpen();
    const QString path = m_options.configFile.isEmpty() ? core::ConfigDb::defaultPath() : m_options.configFile;
    const core::ConfigDb cfg = core::ConfigDb::read(path);
    // Taken before the target is checked, so that the error lines below already follow the level
    // the file asks for.
    m_logLevel = cfg.logLevel();
    const db::ConnectionTarget target = cfg.target(QFileInfo(path).absolutePath());
    if (!target.isValid()) {
        GravaLogServico(QStringLiteral("Configuração do banco de dados inválida ou ausente : ") + path);
        return false;
    }
    try {
        m_db = db::Database::open(target, cfg.User, cfg.Password);
    } catch (const db::DbError& e) {
        GravaLogServico(QStringLiteral("Erro ao conectar no banco de dados ") + target.toString() + QStringLiteral(" : ")
                        + e.text());
        // Clears a closed handle left from an earlier connection; the next pass finds no open
        // database and comes back here.
        m_db = {};
        return false;
    }
    return true;
}

// True means that a pass took place, not that it succeeded; lastPassRan tells that. The m_running
// flag stops a second entry on the same thread, for example from code called during a send.
bool TServiceEnviaEmail::enviarEmails()
{
    if (m_running) return false;
    m_running = true;
    m_timer.stop();
    // Reset first, so an exception out of umaPassada leaves the pass recorded as not run.
    m_lastPassRan = false;
    try {
        m_lastPassRan = umaPassada();
    } catch (const std::exception& e) {
        GravaLogServico(QStringLiteral("Erro na passada de envio : ") + QString::fromUtf8(e.what()));
    }
    ++m_passes;
    m_running = false;
    // The next pass is counted from the end of this one.
    m_timer.start(m_options.passIntervalMs);
    // Emitted last, with the flag cleared and the timer armed, so a slot may itself call
    // enviarEmails.
    emit passFinished();
    return true;
}

bool TServiceEnviaEmail::umaPassada()
{
    // conectar runs only when no open connection exists, so an edited ini file, its log level
    // included, takes effect at the next reconnection and not at the next pass.
    if (!(m_db.isValid() && m_db.isOpen()) && !conectar()) return false;
    GravaLogServico(QStringLiteral("Inicio"));

    // The whole list is read before the first send; a configuration changed during the pass is
    // picked up by the next one.
    QList<AutoConfig> configs;
    try {
        db::Query q = m_db.query(
            QStringLiteral("SELECT codigo, tipo, nome, email, usuario, senha, smtp, porta, ssl, tls, SSLMode, "
                           "SSLMethod FROM Rirod_EmailAutoConfig WHERE ativa_email_automatico = 1 ORDER BY codigo"));
        q.exec();
        while (q.next()) {
            AutoConfig c;
            c.codigo = q.toInt(QStringLiteral("codigo"));
            // Trimmed because enviarConfiguracao compares the kind exactly: "tManual" with a
            // trailing blank would match no branch. The same holds for SSLMode and SSLMethod
            // below.
            c.tipo = q.text(QStringLiteral("tipo")).trimmed();
            c.nome = q.text(QStringLiteral("nome"));
            c.email = q.text(QStringLiteral("email"));
            c.usuario = q.text(QStringLiteral("usuario"));
            c.senha = q.text(QStringLiteral("senha"));
            c.smtp = q.text(QStringLiteral("smtp"));
            c.porta = q.toInt(QStringLiteral("porta"));
            c.ssl = q.toInt(QStringLiteral("ssl")) != 0;
            c.tls = q.toInt(QStringLiteral("tls")) != 0;
            c.sslMode = q.text(QStringLiteral("SSLMode")).trimmed();
            c.sslMethod = q.text(QStringLiteral("SSLMethod")).trimmed();
            configs << c;
        }
    } catch (const db::DbError& e) {
        GravaLogServico(QStringLiteral("Erro ao ler as configurações de e-mail : ") + e.text());
        dropLostConnection(e);
        return false;
    }
    // Configurations are independent: an exception from one is logged and the loop moves on to the
    // next, unless the database connection itself was lost.
    for (const AutoConfig& c : configs) {
        try {
            enviarConfiguracao(c);
        } catch (const std::exception& e) {
            // A connection failure, a database error or a password that
            // cannot be opened: this configuration's remaining rows wait for
            // the next pass, untouched.
            GravaLogServico(QStringLiteral("Erro em Envio de Email a partir de ") + c.email);
            // Each known error type carries its message as a QString in text(); for other
            // exceptions only the general line above is logged.
            if (const auto* ce = dynamic_cast<const mail::EmailConnectionError*>(&e)) GravaLogServico(ce->text());
            else if (const auto* se = dynamic_cast<const crypto::SecretError*>(&e)) GravaLogServico(se->text());
            else if (const auto* de = dynamic_cast<const db::DbError*>(&e)) {
                GravaLogServico(de->text());
                // The database went away in the middle of the pass.
                if (dropLostConnection(*de)) return false;
            }
        }
    }
    return true;
}

// A lost database connection is dropped, so the next pass reads
// ConfigDB.ini again and reconnects.
bool TServiceEnviaEmail::dropLostConnection(const db::DbError& e)
{
    // Other database errors leave the connection in place. An injected connection is kept as well,
    // since the ini file could not bring it back. True means that it was dropped and the pass must
    // end.
    if (e.kind() != db::ErrorKind::ConnectionFailed || m_injected) return false;
    m_db = {};
    return true;
}

// One mail object serves all rows of the configuration: account and server are set once, and the
// loop replaces only recipient, subject, body and the HTML flag.
void TServiceEnviaEmail::enviarConfiguracao(const AutoConfig& c)
{
    mail::TEmail email(mail::Variante::Servico);
    if (m_logLevel > 0) {
        email.LogAtivar = true;
        email.LogDiretorio = QFileInfo(logFile()).absolutePath();
        email.LogNomeArquivo = QStringLiteral("LavrixMail");
    }
    mail::TipoEmail preset = mail::TipoEmail::tManual;
    if (c.tipo == QLatin1String("tManual")) {
        email.Host = c.smtp;
        email.Porta = c.porta;
        email.SSL = c.ssl;
        email.TSL = c.tls;
        email.sslMode = c.sslMode == QLatin1String("Unassigned") ? mail::SSLMode::Unassigned : mail::SSLMode::Client;
        // Any text other than "v23" or "v3", an empty one included, falls to v2. All three values
        // mean TLS 1.2 or later, so the fallback does not lower the protocol.
        email.sslMethod = c.sslMethod == QLatin1String("v23") ? mail::SSLMethod::v23
                          : c.sslMethod == QLatin1String("v3") ? mail::SSLMethod::v3
                                                                : mail::SSLMethod::v2;
    } else if (mail::tipoEmailFromName(c.tipo, &preset)) {
        email.ConfiguracaoAutomatica = preset;
    } // any other kind: manual without a host, so its sends fail
    GravaLogServico(QStringLiteral("Tipo email : ") + c.tipo);
    email.Usuario = c.usuario;
    // Opened before the queue is read: a password that cannot be opened throws here, with no row
    // marked.
    email.Senha = crypto::open(c.senha);
    email.EmailEmitente = c.email;
    email.EmailEmitenteNome = c.nome;
    email.MensHTML = true;
    email.PediConfirmacao = false;

    // Rows are collected in an inner block so the query is gone before the updates use the same
    // connection. Oldest requests come first, with codigo settling ties. With 250 due rows and
    // rowsPerPass 100, three passes take 100, 100 and 50 if every row leaves the queue at its
    // first try. A request dated in the future waits.
    QList<Row> rows;
    {
        db::Query q = m_db.query(
            QStringLiteral("SELECT codigo, destinatario, assunto, mensagem FROM Rirod_EnvioEmail "
                           "WHERE codigo_config = :cfg AND pendente_envio = 1 AND %1 >= datahora_solicitacao "
                           "ORDER BY datahora_solicitacao, codigo LIMIT :n")
                .arg(m_db.dialect().now()),
            {{QStringLiteral("cfg"), c.codigo}, {QStringLiteral("n"), m_options.rowsPerPass}});
        q.exec();
        while (q.next())
            rows << Row{q.toInt(QStringLiteral("codigo")), q.text(QStringLiteral("destinatario")),
                        q.text(QStringLiteral("assunto")), q.text(QStringLiteral("mensagem"))};
    }

    const QString now = m_db.dialect().now();
    for (const Row& r : rows) {
        if (!mail::ValidaEmail(r.destinatario, false)) {
            // An address that fails the check never becomes sendable: the row
            // leaves the queue as failed instead of being read every pass.
            GravaLogServico(QStringLiteral("Email inválido ") + r.destinatario);
            // tentativas_envio is left alone, as nothing was sent. The error text is cut to 200
            // characters, here and in the updates below.
            m_db.exec(QStringLiteral("UPDATE Rirod_EnvioEmail SET datahora = %1, pendente_envio = 0, erro_envio = 1, "
                                     "mensagem_erro = :erro WHERE codigo = :codigo")
                          .arg(now),
                      {{QStringLiteral("erro"), (QStringLiteral("Email inválido ") + r.destinatario).left(200)},
                       {QStringLiteral("codigo"), r.codigo}});
            continue;
        }
        const QString lower = r.mensagem.toLower();
        // Decided per row, replacing the value set before the loop. Both the opening and the
        // closing html tag must be present, in any letter case; otherwise the body goes as plain
        // text.
        email.MensHTML = lower.contains(QLatin1String("<html>")) && lower.contains(QLatin1String("</html>"));
        email.EmailDestinatario = r.destinatario;
        email.Assunto = r.assunto;
        // Message parts accumulate in the reused object; without this, a recipient would also get
        // the texts of the rows before.
        email.LimparMensagem();
        email.MensagemEmail(r.mensagem);
        GravaLogServico(QStringLiteral("Enviando email para ") + r.destinatario);
        if (beforeSend) beforeSend(r.codigo);
        QString retorno;
        if (email.EnviarEmail(retorno)) {
            // Written before the next row is tried, so a later failure does not put this message
            // back in the queue. It also clears the error of an earlier attempt.
            m_db.exec(QStringLiteral("UPDATE Rirod_EnvioEmail SET datahora = %1, pendente_envio = 0, erro_envio = 0, "
                                     "mensagem_erro = NULL WHERE codigo = :codigo")
                          .arg(now),
                      {{QStringLiteral("codigo"), r.codigo}});
            continue;
        }
        // Reached when EnviarEmail returned false, with the reason in retorno. A failure while
        // connecting throws instead and so does not count as an attempt for the row.
        GravaLogServico(QStringLiteral("Erro em Envio de Email a partir de ") + c.email);
        if (email.ultimaEtapaFalha() == net::SmtpStep::Login) {
            // The server refused the configuration's login: the row is
            // marked, but the attempt is not the row's fault and the rest of
            // the configuration's rows wait for the next pass.
            m_db.exec(QStringLiteral("UPDATE Rirod_EnvioEmail SET datahora = %1, erro_envio = 1, mensagem_erro = :erro "
                                     "WHERE codigo = :codigo")
                          .arg(now),
                      {{QStringLiteral("erro"), retorno.left(200)}, {QStringLiteral("codigo"), r.codigo}});
            // The following rows would use the same refused login.
            break;
        }
        // A row that keeps failing leaves the queue after maxAttempts tries.
        m_db.exec(QStringLiteral("UPDATE Rirod_EnvioEmail SET datahora = %1, erro_envio = 1, mensagem_erro = :erro, "
                                 "tentativas_envio = tentativas_envio + 1, "
                                 "pendente_envio = CASE WHEN tentativas_envio + 1 >= :max THEN 0 ELSE 1 END "
                                 "WHERE codigo = :codigo")
                      .arg(now),
                  {{QStringLiteral("erro"), retorno.left(200)},
                   {QStringLiteral("max"), m_options.maxAttempts},
                   {QStringLiteral("codigo"), r.codigo}});
    }
}

} // namespace lavrix::mail_service
