/*
 * Runs a script of database sections, either program objects or a data fix, on top of the
 * connection, section table and run loop inherited from ScriptUpdater. ok() connects, applies the
 * checks of its build, loads the section table and may start executar(), which calls back into the
 * overrides here for each section. grants() is a separate path: it connects, executes the role
 * sections straight from the script lines and disconnects, with no section table. Both paths hand
 * m_role to objectSectionText(), so setRole() has to come first.
 */
#include "db_updaters/spmend.h"

#include "db_updaters/basemend.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"
#include "platform/ui/prompt.h"

#include <QRegularExpression>

// Kept at file scope because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initDataFixResource() { Q_INIT_RESOURCE(datafix); }

namespace lavrix::db_updaters {

QStringList Spmend::dataFixScriptLines()
{
    initDataFixResource();
    return db::embeddedScriptLines(QStringLiteral(":/db_updaters/datafix"));
}

// An empty scriptLines or minimumVersion selects the built-in value: the build picks the script,
// and the minimum comes from requiredVersion().
Spmend::Spmend(Build build, QStringList scriptLines, QString minimumVersion)
    : ScriptUpdater(QStringLiteral("Spmend"),
                    !scriptLines.isEmpty()        ? std::move(scriptLines)
                    : build == Build::DataFix ? dataFixScriptLines()
                                              : db::objectsScriptLines(),
                    Texts{QStringLiteral("Informe o nome do Banco de Dados."), QStringLiteral("Informe o nome do Servidor."),
                          QStringLiteral("O Banco Não pode ser aberto.Erro: "),
                          QStringLiteral("tabela nao pode ser Criada"), QStringLiteral("Tabela não pode ser aberta."),
                          QStringLiteral("A Versão ")}),
      m_build(build),
      m_minimum(minimumVersion.isEmpty() ? db::schema::requiredVersion() : std::move(minimumVersion))
{
}

// "app_1" passes; an empty role, "1app" and "my role" fail.
bool Spmend::roleIsValid() const
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(m_role).hasMatch();
}

static QString invalidRoleText()
{
    return QStringLiteral("Informe uma role válida: letras sem acento, dígitos e \"_\", sem espaços, "
                          "começando por letra ou \"_\".");
}

bool Spmend::ok(const QString& server, const QString& database)
{
    // Overwrites whatever setRole() stored, so the data fix runs with "public".
    if (m_build == Build::DataFix) m_role = QStringLiteral("public");
    if (!conectaBanco(server, database)) return false;
    if (m_build == Build::Procedures) {
        // abandon() returns false, so an early exit closes the connection and reports the stop in
        // one step.
        if (!confirmBackup()) return abandon();
        m_confirmed = true;
    }
    m_current = db::schema::currentVersion(ScriptUpdater::database());
    // A refusal passes true to abandon(), so the fields are cleared as well.
    auto refuse = [this](const QString& text) {
        ui::information(text);
        return abandon(true);
    };
    if (m_build == Build::Procedures) {
        if (m_current.isEmpty())
            return refuse(QStringLiteral("O Banco está sem versão, Favor contactar o Administrador do Sistema."));
        // An equal version is accepted. The empty version was turned away above, so the comparison
        // gets a non-empty one.
        if (db::compareScriptVersions(m_current, m_minimum) < 0)
            return refuse(QStringLiteral("O Banco está com a versão menor que a mínima necessária para rodar esta "
                                         "atualização (")
                          + m_current
                          + QStringLiteral(").  Rode a última versão do sistema de atualização do banco(Basemend) ou "
                                           "contacte seu suporte. "));
        if (ScriptUpdater::database().engine() == db::Engine::PostgreSQL && !roleIsValid()) {
            ui::warning(invalidRoleText());
            return abandon();
        }
    }
    // The table has to exist before learquivo() can load sections into it.
    if (!criaTabela()) return abandon();
    status(QStringLiteral("Aguarde, carregando rotinas"));
    learquivo();
    status(QStringLiteral("......"));
    // The result is true whichever answer is given. After a No the connection and the loaded table
    // stay, so executar() can still be called later.
    if (ui::confirm(QStringLiteral("Deseja executar a atualização?"), QStringLiteral("Atualização"))) executar();
    return true;
}

// Takes the last but one row when there are two or more: with three rows, index 1. A single row
// gives its own version. The list must not be empty, since last() needs an element.
QString Spmend::auditVersion(const QList<SectionRow>& rows) const
{
    return rows.size() >= 2 ? rows[rows.size() - 2].version : rows.last().version;
}

void Spmend::runSection(const QString& version, const QString& text)
{
    db::Database& db = database();
    const auto sql = db::schema::objectSectionText(db.dialect(), {version, text, 0}, m_role);
    // When objectSectionText() yields nothing, the section ends normally without opening a
    // transaction.
    if (!sql) return;
    db::Transaction t(db);
    db.execBatch(*sql);
    // Not reached if execBatch() throws; the DbError then goes to the caller with this section
    // uncommitted.
    t.commit();
}

bool Spmend::sectionFailed(const QString& version, const db::DbError& e)
{
    if (m_build == Build::Procedures) return ScriptUpdater::sectionFailed(version, e);
    ui::error(QStringLiteral("ERRO!!!!!!!!!    O ajuste não foi realizado. Entre em contato com o Suporte da Tessar "
                             "imediatamente. Erro: ")
              + e.text());
    // False ends the run at once; the data fix has no continue question.
    return false;
}

void Spmend::sectionDone(const QString&)
{
    if (m_build == Build::DataFix) ui::information(QStringLiteral("Ajuste finalizado com sucesso."));
}

void Spmend::grants(const QString& server, const QString& databaseName)
{
    if (!conectaBanco(server, databaseName)) return;
    db::Database& db = database();
    if (db.engine() == db::Engine::SQLite) {
        disconnect();
        ui::information(QStringLiteral("O SQLite não tem roles nem permissões por usuário: não há grants a conceder "
                                       "neste banco de dados."));
        return;
    }
    if (!roleIsValid()) {
        disconnect();
        ui::warning(invalidRoleText());
        return;
    }
    if (!ui::confirm(QStringLiteral("Essa opção irá conceder permissão à role \"") + m_role
                         + QStringLiteral("\" em todas as Tabelas, Views, Functions e Procedures."),
                     QStringLiteral("Atenção"))) {
        disconnect();
        return;
    }
    // One transaction spans all the sections, so commit() is not reached if any of them fails. The
    // try block also ends the life of t before disconnect() closes the connection, on success and
    // on error alike.
    try {
        db::Transaction t(db);
        for (const db::ScriptSection& s : db::loadSections(scriptLines()).sections) {
            // Sections without the marker are skipped, so this replays part of the script, not all
            // of it.
            if (!s.text.contains(QLatin1String("<<ROLE>>"))) continue;
            if (const auto sql = db::schema::objectSectionText(db.dialect(), s, m_role)) db.execBatch(*sql);
        }
        t.commit();
    } catch (const db::DbError& e) {
        disconnect();
        ui::error(QStringLiteral("Erro ao executar os Grants.\nErro encontrado: ") + e.text()
                  + QStringLiteral("\nClasse do erro : DbError ") + e.code());
        return;
    }
    disconnect();
    ui::information(QStringLiteral("Permissões concedidas com sucesso às tabelas do banco de dados: \"") + databaseName
                        + QStringLiteral("\"."),
                    QStringLiteral("Sucesso!!!"));
}

void Spmend::cancelar()
{
    abandon();
}

} // namespace lavrix::db_updaters
