#pragma once
// The mail-sending service: every pass walks the active automatic-mail
// configurations and sends, with each one's SMTP settings, its queued rows
// of Rirod_EnvioEmail that are due, marking each sent or failed. Passes run
// on the thread that owns the object, driven by a single-shot timer: the
// first 5 s after start, each later one 60 s after the previous ended, so
// passes never overlap.
#include "platform/db/database.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace lavrix::mail_service {

struct ServiceOptions {
    QString configFile;        // ConfigDB.ini; empty: the one of the installation folder
    QString logFolder;         // empty: the temporary folder + "Lavrix/LavrixMail"
    int firstPassDelayMs = 5000;
    int passIntervalMs = 60000;
    int rowsPerPass = 100;     // per configuration
    // Failed attempts after which a row is no longer pending (marked failed).
    int maxAttempts = 5;
    bool echoLog = false;      // also write every log line to stderr (foreground use)
};

class TServiceEnviaEmail : public QObject {
    Q_OBJECT
public:
    explicit TServiceEnviaEmail(ServiceOptions options = {}, QObject* parent = nullptr);
    ~TServiceEnviaEmail() override;

    // Arms the timer for the first pass.
    void start();
    // One pass. Returns false without doing anything when a pass is already
    // running.
    bool enviarEmails();
    // Whether the last pass could run: it reached the database and read the
    // configurations (sends that failed are the rows' business, not the
    // pass's). False when ConfigDB.ini is missing or invalid, the database
    // cannot be opened or the configurations cannot be read.
    bool lastPassRan() const { return m_lastPassRan; }

    // Uses this connection instead of the one ConfigDB.ini names (tests);
    // logLevel stands for the file's Log key.
    void setDatabase(const db::Database& db, int logLevel = 0);

    QTimer& TimerExec() { return m_timer; }
    bool passInProgress() const { return m_running; }
    int passesRun() const { return m_passes; }
    QString logFile() const;

    // Called before each message is handed to the SMTP server (tests).
    std::function<void(int codigo)> beforeSend;

    // Appends a line to the service's log (when Log > 0).
    void GravaLogServico(const QString& text) const;

signals:
    void passFinished();

private:
    struct AutoConfig;
    bool conectar();
    // False when the pass could not run (see lastPassRan).
    bool umaPassada();
    bool dropLostConnection(const db::DbError& e);
    void enviarConfiguracao(const AutoConfig& config);

    ServiceOptions m_options;
    QTimer m_timer;
    db::Database m_db;
    bool m_injected = false;
    int m_logLevel = 0;
    bool m_running = false;
    bool m_lastPassRan = false;
    int m_passes = 0;
};

} // namespace lavrix::mail_service
