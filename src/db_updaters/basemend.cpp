#include "db_updaters/basemend.h"
#include "core/files/dadosiniciais.h"

#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"
#include "platform/ui/prompt.h"

namespace lavrix::db_updaters {

bool confirmBackup()
{
    return ui::confirm(QStringLiteral(
        "- Só prossiga com esta operação após ter certeza de que foi realizado backup da sua base de dados.\n"
        "- O processamento desta rotina pode demorar por horas. Não recomendamos executar em horário de expediente "
        "para evitar paralisações.\n"
        "- Após iniciar, não derrube o processo, ainda que ele demore a finalizar. Sua paralisação pode acarretar "
        "danos ao banco de dados.\n\nConfirma tudo acima?"));
}

Basemend::Basemend(QStringList scriptLines)
    : ScriptUpdater(QStringLiteral("Basemend"),
                    scriptLines.isEmpty() ? db::structureScriptLines() : std::move(scriptLines),
                    Texts{QStringLiteral("Informe o nome do Banco de Dados"), QStringLiteral("Informe o nome do Servidor"),
                          QStringLiteral("O Banco não pode ser aberto.Erro: "),
                          QStringLiteral("tabela não pode ser Criada"), QStringLiteral("tabela não pode ser Aberta"),
                          QStringLiteral("A versão ")})
{
    const db::LoadedScript s = db::loadSections(ScriptUpdater::scriptLines());
    if (!s.sections.isEmpty()) m_target = s.sections.last().version;
}

QString Basemend::programVersion() { return QStringLiteral(LAVRIX_VERSION); }

QString Basemend::statusFor(const QString& version) const
{
    return db::schema::isApplied(version, m_current) ? QStringLiteral("Processado") : QString();
}

QString Basemend::auditVersion(const QList<SectionRow>& rows) const { return rows.last().version; }

bool Basemend::validated()
{
    if (!database().columnExists(QStringLiteral("Rirod_Default_"), QStringLiteral("DtExecScriptValidacao")))
        return false;
    return database().scalar(QStringLiteral("SELECT DtExecScriptValidacao FROM Rirod_Default_")).isValid()
           && !database().scalar(QStringLiteral("SELECT DtExecScriptValidacao FROM Rirod_Default_")).isNull();
}

bool Basemend::ok(const QString& server, const QString& database)
{
    if (!conectaBanco(server, database)) return false;
    if (!confirmBackup()) return abandon();
    m_confirmed = true;
    db::Database& db = ScriptUpdater::database();
    const bool hasSettings = db.tableExists(QStringLiteral("Rirod_Default_"));
    m_current = db::schema::currentVersion(db);
    // A database without the settings row is new only when it holds no
    // table at all; anything else without a version is not ours to convert.
    if (m_current.isEmpty() && (hasSettings || !databaseIsEmpty(db))) {
        ui::information(QStringLiteral("O banco está sem versão, favor contactar o Administrador do Sistema"));
        return abandon(true);
    }
    if (!validated() && !(m_acknowledge && m_acknowledge())) {
        ui::information(QStringLiteral("Faça um backup de seu banco de dados"));
        return abandon();
    }
    if (!criaTabela()) return abandon();
    learquivo();
    return true;
}

void Basemend::runSection(const QString& version, const QString& text)
{
    db::Database& db = database();
    db::Transaction t(db);
    db::schema::applySection(db, {version, text, 0});
    // Every user is told of the new version at the next login; a database
    // without the column yet simply has no one to tell.
    try {
        db::Transaction notice(db);
        db.exec(QStringLiteral("UPDATE Rirod_Sistema SET Aviso_NV = 1"));
        notice.commit();
    } catch (const db::DbError&) {
    }
    t.commit();
}

bool Basemend::gravaControleVersao()
{
    db::Database& db = database();
    try {
        if (db::schema::currentVersion(db) != m_target || m_target.isEmpty()) return true;
        const QString v = programVersion();
        db::Transaction t(db);
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ControleVersao")).toInt() == 0)
            db.exec(QStringLiteral("INSERT INTO Rirod_ControleVersao (VersaoAtual, VersaoCorte, PermitirLogin) "
                                   "VALUES (:v, :v, 1)"),
                    {{QStringLiteral("v"), v}});
        else
            db.exec(QStringLiteral("UPDATE Rirod_ControleVersao SET VersaoAtual = :v"), {{QStringLiteral("v"), v}});
        t.commit();
    } catch (const db::DbError& e) {
        ui::error(QStringLiteral("Não foi possível gravar a versão de controle. Entre em contato com o suporte da "
                                 "Tessar. Erro: ")
                  + e.text());
        return false;
    }
    return true;
}

void Basemend::closingSteps()
{
    if (isConnected()) {
        bool consistent = false;
        try {
            consistent = validated();
        } catch (const db::DbError&) {
        }
        if (!consistent)
            ui::warning(QStringLiteral(
                "ATENÇÃO!!! Banco de dados com inconsistências. Entre em contato com o Suporte da Tessar."));
        gravaControleVersao();
        // A firm's new database gets its named parameters and municipalities.
        try {
            core::GravaDadosIniciais(database());
        } catch (const db::DbError& e) {
            ui::error(QStringLiteral("Não foi possível gravar os parâmetros e municípios iniciais: ") + e.text());
        }
    }
    ScriptUpdater::closingSteps();
    m_current.clear();
}

void Basemend::cancelar()
{
    if (isConnected()) gravaControleVersao();
    abandon();
}

} // namespace lavrix::db_updaters
