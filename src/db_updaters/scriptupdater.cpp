#include "db_updaters/scriptupdater.h"

#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "platform/db/connectionfailure.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"
#include "platform/ui/prompt.h"

#include <QLockFile>

namespace lavrix::db_updaters {

namespace {

// Session-level lock of the PostgreSQL database that keeps a second updater
// out while one works (the key is the same for both programs).
constexpr qint64 kUpdaterLockKey = 7202801;

const QString kSectionTable = QStringLiteral("Basemend");

QString systemUser()
{
    QString u = qEnvironmentVariable("USER");
    if (u.isEmpty()) u = qEnvironmentVariable("USERNAME");
    return u.isEmpty() ? QStringLiteral("sqlite") : u;
}

} // namespace

bool databaseIsEmpty(db::Database& db)
{
    const QString sql = db.engine() == db::Engine::SQLite
                            ? QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                             "AND name NOT LIKE 'sqlite!_%' ESCAPE '!'")
                            : QStringLiteral("SELECT count(*) FROM information_schema.tables "
                                             "WHERE table_schema = current_schema()");
    return db.scalar(sql).toInt() == 0;
}

ScriptUpdater::ScriptUpdater(QString program, QStringList scriptLines, Texts texts)
    : m_program(std::move(program)), m_lines(std::move(scriptLines)), m_texts(std::move(texts))
{
}

ScriptUpdater::~ScriptUpdater() { disconnect(); }

void ScriptUpdater::status(const QString& text) const
{
    if (m_view.status) m_view.status(text);
}

void ScriptUpdater::progress(int value, int maximum) const
{
    if (m_view.progress) m_view.progress(value, maximum);
}

void ScriptUpdater::clearFields() const
{
    if (m_view.clearFields) m_view.clearFields();
}

void ScriptUpdater::focus(Field f) const
{
    if (m_view.focus) m_view.focus(f);
}

void ScriptUpdater::log(const QStringList& lines) const
{
    for (const QString& l : lines) core::GravaLog(QString(), m_program, l);
}

bool ScriptUpdater::isConnected() const { return m_db.isValid() && m_db.isOpen(); }

bool ScriptUpdater::conectaBanco(const QString& server, const QString& database)
{
    disconnect();
    if (database.trimmed().isEmpty()) {
        ui::warning(m_texts.noDatabase);
        focus(Field::Database);
        return false;
    }
    if (server.trimmed().isEmpty()) {
        ui::warning(m_texts.noServer);
        focus(Field::Server);
        return false;
    }
    const db::ConnectionTarget target = db::ConnectionTarget::parse(server.trimmed() + QLatin1Char(':') + database.trimmed(),
                                                                    core::InstallationSettings::folder());
    Credentials login;
    if (target.isValid() && target.engine == db::Engine::PostgreSQL) {
        // The login dialog starts with the administrator's usual name; the
        // login typed is what connects.
        if (!m_credentials) return false;
        const auto typed = m_credentials(QStringLiteral("sa"));
        if (!typed) return false;
        login = *typed;
    }
    db::Database db;
    try {
        db = db::Database::open(target, login.user, login.password);
    } catch (const db::DbError& e) {
        // The user reads why in Portuguese; the engine's own text is kept in
        // the log.
        log({m_texts.openFailed + target.toString() + QStringLiteral(" (") + e.code() + QStringLiteral(") : ") + e.text()});
        ui::error(m_texts.openFailed + db::connectionFailureText(e, target));
        return false;
    }
    if (db.engine() == db::Engine::PostgreSQL
        && !db.scalar(QStringLiteral("SELECT COALESCE(has_schema_privilege(current_schema(), 'CREATE'), false)"))
                .toBool()) {
        db.close();
        ui::error(m_texts.openFailed
                  + QStringLiteral("o usuário %1 não é administrador deste banco de dados.").arg(login.user));
        return false;
    }
    m_db = db;
    if (remembersLogin())
        m_loginUser = target.engine == db::Engine::PostgreSQL ? login.user : systemUser();
    return true;
}

void ScriptUpdater::disconnect()
{
    if (m_db.isValid()) {
        if (m_tableCreated && m_db.isOpen()) {
            try {
                m_db.exec(QStringLiteral("DROP TABLE IF EXISTS ") + kSectionTable);
            } catch (const db::DbError&) {
                // The table goes with the session anyway.
            }
        }
        m_db.close();
        m_db = db::Database();
    }
    m_tableCreated = false;
    releaseLock();
}

bool ScriptUpdater::acquireLock()
{
    if (m_db.engine() == db::Engine::PostgreSQL)
        return m_db.scalar(QStringLiteral("SELECT pg_try_advisory_lock(:k)"), {{QStringLiteral("k"), kUpdaterLockKey}})
            .toBool();
    m_fileLock = std::make_unique<QLockFile>(m_db.target().database + QStringLiteral(".updater.lock"));
    m_fileLock->setStaleLockTime(0); // held for the whole run, however long
    if (m_fileLock->tryLock(0)) return true;
    m_fileLock.reset();
    return false;
}

void ScriptUpdater::releaseLock()
{
    // The PostgreSQL lock ends with the session.
    m_fileLock.reset();
}

bool ScriptUpdater::criaTabela()
{
    try {
        if (!acquireLock())
            throw db::DbError(db::ErrorKind::Busy, {}, QStringLiteral("outro atualizador está trabalhando neste banco"));
        m_db.exec(QStringLiteral("CREATE TEMP TABLE %1 (M_Ordem INTEGER NOT NULL, M_Index VARCHAR(30) NOT NULL, "
                                 "M_Texto TEXT NULL, M_Status VARCHAR(30) NULL)")
                      .arg(kSectionTable));
        m_tableCreated = true;
    } catch (const db::DbError& e) {
        log({m_texts.tableNotCreated + QStringLiteral(": ") + e.text()});
        ui::error(m_texts.tableNotCreated);
        return false;
    }
    try {
        m_db.scalar(QStringLiteral("SELECT count(*) FROM ") + kSectionTable);
    } catch (const db::DbError& e) {
        log({m_texts.tableNotOpened + QStringLiteral(": ") + e.text()});
        ui::error(m_texts.tableNotOpened);
        return false;
    }
    return true;
}

bool ScriptUpdater::abandon(bool clear)
{
    m_confirmed = false;
    disconnect();
    if (clear) clearFields();
    return false;
}

QString ScriptUpdater::statusFor(const QString&) const { return {}; }

void ScriptUpdater::learquivo()
{
    progress(0, int(m_lines.size()));
    const db::LoadedScript script = db::loadSections(m_lines);
    m_loaderLog = script.dropped;
    db::Transaction t(m_db);
    int order = 0;
    for (const db::ScriptSection& s : script.sections) {
        // A row that cannot be appended is left out, as the loader always
        // has; it is logged.
        try {
            db::Transaction row(m_db);
            m_db.exec(QStringLiteral("INSERT INTO %1 (M_Ordem, M_Index, M_Texto, M_Status) VALUES (:o, :v, :t, :s)")
                          .arg(kSectionTable),
                      {{QStringLiteral("o"), ++order},
                       {QStringLiteral("v"), s.version},
                       {QStringLiteral("t"), s.text},
                       {QStringLiteral("s"), statusFor(s.version)}});
            row.commit();
        } catch (const db::DbError& e) {
            m_loaderLog << QStringLiteral("linha %1: seção %2 não carregada: %3").arg(s.openingLine).arg(s.version, e.text());
        }
    }
    t.commit();
    log(m_loaderLog);
    progress(int(m_lines.size()), int(m_lines.size()));
    progress(0, 0);
}

QList<SectionRow> ScriptUpdater::rows()
{
    QList<SectionRow> out;
    if (!isConnected() || !m_tableCreated) return out;
    db::Query q = m_db.query(QStringLiteral("SELECT M_Ordem, M_Index, M_Status FROM %1 ORDER BY M_Ordem").arg(kSectionTable));
    q.exec();
    while (q.next())
        out.append({q.text(QStringLiteral("M_Index")), q.text(QStringLiteral("M_Status")), q.toInt(QStringLiteral("M_Ordem"))});
    return out;
}

bool ScriptUpdater::sectionFailed(const QString& version, const db::DbError& e)
{
    ui::error(m_texts.sectionFailed + version + QStringLiteral(" não pode ser executada. Erro: ") + e.text());
    return ui::confirm(QStringLiteral("Deseja continuar a executar as próximas atualizações? (NÃO RECOMENDADO!!!!!)"), {},
                       ui::PromptKind::Confirmation, ui::Answer::No);
}

bool ScriptUpdater::executa(const QString& version, const QString& text)
{
    try {
        runSection(version, text);
    } catch (const db::DbError& e) {
        log({m_texts.sectionFailed + version + QStringLiteral(": ") + e.text()});
        return sectionFailed(version, e);
    }
    sectionDone(version);
    return true;
}

void ScriptUpdater::insereAuditoria(const QString& operation, const QString& version)
{
    if (!writesAudit() || !isConnected()) return;
    const bool start = operation == QLatin1String("I");
    const QDateTime now = QDateTime::currentDateTime();
    if (!m_db.tableExists(QStringLiteral("Rirod_AUDIT"))) {
        if (start) {
            m_pendingStart = now;
            m_pendingStartVersion = version;
        }
        return;
    }
    auto insert = [&](const QString& op, const QDateTime& when, const QString& v) {
        m_db.exec(QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1) "
                                 "VALUES (:u, :h, :a, :o, :p)"),
                  {{QStringLiteral("u"), m_loginUser.left(30)},
                   {QStringLiteral("h"), when},
                   {QStringLiteral("a"), m_program},
                   {QStringLiteral("o"), op},
                   {QStringLiteral("p"), v}});
    };
    if (!start && m_pendingStart.isValid()) {
        insert(QStringLiteral("Início Atualização"), m_pendingStart, m_pendingStartVersion);
        m_pendingStart = {};
    }
    insert(start ? QStringLiteral("Início Atualização") : QStringLiteral("Término Atualização"), now, version);
}

void ScriptUpdater::executar()
{
    if (!isConnected() || !m_tableCreated) return;
    const QList<SectionRow> loaded = rows();
    if (loaded.isEmpty()) return;
    try {
        const QString version = auditVersion(loaded);
        m_auditVersion = version;
        m_pendingStart = {};
        if (runsSections()) {
            if (ui::confirm(QStringLiteral("Deseja realmente executar estas tarefas ?"))) {
                progress(0, int(loaded.size()));
                insereAuditoria(QStringLiteral("I"), version);
                for (int i = 0; i < loaded.size(); ++i) {
                    const SectionRow& r = loaded[i];
                    if (r.status.isEmpty() && !r.version.isEmpty()) {
                        status(QStringLiteral("Processando ") + r.version + QStringLiteral("....."));
                        const QString text = m_db.scalar(QStringLiteral("SELECT M_Texto FROM %1 WHERE M_Ordem = :o")
                                                             .arg(kSectionTable),
                                                         {{QStringLiteral("o"), r.order}})
                                                 .toString();
                        if (!executa(r.version, text)) break;
                    }
                    progress(i + 1, int(loaded.size()));
                }
            }
        }
    } catch (...) {
        closingSteps();
        throw;
    }
    closingSteps();
}

void ScriptUpdater::closingSteps()
{
    if (m_confirmed) {
        try {
            insereAuditoria(QStringLiteral("F"), m_auditVersion);
        } catch (const db::DbError& e) {
            log({QStringLiteral("Término Atualização não gravado: ") + e.text()});
        }
    }
    m_confirmed = false;
    disconnect();
    clearFields();
    status({});
    progress(0, 0);
}

} // namespace lavrix::db_updaters
