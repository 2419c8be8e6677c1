#pragma once
// What the two database updaters share: the connection step, the
// per-session section table, the loader, the run over the loaded sections
// with the continue question, and the audit rows. The windows only show
// what these classes do.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QLockFile;

namespace lavrix::db_updaters {

struct Credentials {
    QString user;
    QString password;
};

// Asks for the administrator's login (the login dialog in the programs);
// nullopt when cancelled.
using CredentialsProvider = std::function<std::optional<Credentials>(const QString& defaultUser)>;

// The fields of the connection step, for the focus after a message.
enum class Field { Server, Database, Ok };

// What the window shows while an updater works. Every member may be empty.
struct UpdaterView {
    std::function<void(const QString&)> status;            // the status line
    std::function<void(int value, int maximum)> progress;  // maximum 0: reset
    std::function<void()> clearFields;                     // limpa_campos
    std::function<void(Field)> focus;
};

// One row of the section table, in load order.
struct SectionRow {
    QString version;
    QString status; // empty: to be executed; "Processado": skipped
    int order = 0;  // position in the section table
};

class ScriptUpdater {
public:
    virtual ~ScriptUpdater();
    ScriptUpdater(const ScriptUpdater&) = delete;
    ScriptUpdater& operator=(const ScriptUpdater&) = delete;

    void setView(UpdaterView view) { m_view = std::move(view); }
    void setCredentialsProvider(CredentialsProvider provider) { m_credentials = std::move(provider); }

    // ConectaBanco: disconnects, checks the fields and connects as the
    // database's administrator. False (after its message) when it cannot.
    bool conectaBanco(const QString& server, const QString& database);
    // Drops the section table and closes the connection.
    void disconnect();
    bool isConnected() const;
    db::Database& database() { return m_db; }
    // The login remembered for the audit rows.
    const QString& loginUser() const { return m_loginUser; }
    const QString& programName() const { return m_program; }

    // Cria_tabela: creates and opens the section table of this session.
    // Only one updater works on a database at a time: a second one cannot
    // create its table.
    bool criaTabela();
    // learquivo: cuts the script into sections and loads them into the
    // section table. Sections the format drops are written to the log.
    void learquivo();
    QList<SectionRow> rows();
    // Dropped sections of the last load ("linha N: seção V descartada ...").
    const QStringList& loaderLog() const { return m_loaderLog; }

    // Executar: runs the loaded sections, then the closing steps (always).
    void executar();

protected:
    struct Texts {
        QString noDatabase;  // database name missing
        QString noServer;    // server missing
        QString openFailed;  // prefix of the connection error
        QString tableNotCreated;
        QString tableNotOpened;
        QString sectionFailed; // "A versão " / "A Versão "
    };

    ScriptUpdater(QString program, QStringList scriptLines, Texts texts);

    // Status of a loaded section ("" or "Processado").
    virtual QString statusFor(const QString& version) const;
    // Version written into the audit rows of a run over these rows.
    virtual QString auditVersion(const QList<SectionRow>& rows) const = 0;
    // Whether the program writes audit rows at all.
    virtual bool writesAudit() const { return true; }
    // Whether Executar runs the sections (false: only the closing steps).
    virtual bool runsSections() const { return true; }
    // Runs one section; throws DbError.
    virtual void runSection(const QString& version, const QString& text) = 0;
    // A section's database error: message and the continue question. True
    // goes on with the next section.
    virtual bool sectionFailed(const QString& version, const db::DbError& e);
    // After a section ran.
    virtual void sectionDone(const QString& version) { Q_UNUSED(version); }
    // Steps after every run: the "Término" audit row of a confirmed run,
    // the section table dropped, disconnected, fields cleared.
    virtual void closingSteps();
    // The remembered login (SQLite: the system's user).
    virtual bool remembersLogin() const { return true; }

    // Stops the OK step: the run is not confirmed, the connection closed,
    // the fields cleared when asked. Returns false for the caller to return.
    bool abandon(bool clear = false);
    // executa: one section, with its error handling. False stops the run.
    bool executa(const QString& version, const QString& text);
    // InsereAuditoria: "I" (start) or "F" (end). A start row that cannot be
    // written yet (a new database without its audit table) is written with
    // its own time before the end row.
    void insereAuditoria(const QString& operation, const QString& version);

    void status(const QString& text) const;
    void progress(int value, int maximum) const;
    void clearFields() const;
    void focus(Field f) const;
    // Lines in the program's log ("<program>.log" in the per-user Lavrix folder).
    void log(const QStringList& lines) const;

    const QStringList& scriptLines() const { return m_lines; }

    bool m_confirmed = false; // the backup question was answered Yes

private:
    bool acquireLock();
    void releaseLock();

    QString m_program;
    QStringList m_lines;
    Texts m_texts;
    UpdaterView m_view;
    CredentialsProvider m_credentials;
    db::Database m_db;
    QString m_loginUser;
    QStringList m_loaderLog;
    std::unique_ptr<QLockFile> m_fileLock;
    bool m_tableCreated = false;
    QDateTime m_pendingStart; // start row not written yet
    QString m_pendingStartVersion;
    QString m_auditVersion;
};

// True when the database holds no table at all (a new database).
bool databaseIsEmpty(db::Database& db);

} // namespace lavrix::db_updaters
