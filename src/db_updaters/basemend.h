#pragma once
// Basemend: brings a database's structure to the version of the structure
// script it carries, section by section, writing the version after each.
#include "db_updaters/scriptupdater.h"

namespace lavrix::db_updaters {

class Basemend : public ScriptUpdater {
public:
    // The structure script this build carries, or a test's own lines.
    explicit Basemend(QStringList scriptLines = {});

    // "banco" on the command line: the sections are only shown; Executar
    // runs no section, only the closing steps.
    void setBrowseOnly(bool on) { m_browseOnly = on; }
    bool browseOnly() const { return m_browseOnly; }
    // The acknowledgement dialog (TfrmMensagem): true when the user ticked
    // that the backup was made.
    void setAcknowledgement(std::function<bool()> ask) { m_acknowledge = std::move(ask); }

    // BtOkClick: connect, the backup question, the current version, the
    // validation check, the section table loaded. False when it stopped.
    bool ok(const QString& server, const QString& database);
    // BTcancelClick (and closing the window): the version control when
    // connected, then the section table dropped and disconnected.
    void cancelar();

    // The database's version as read by OK (empty for a new database).
    const QString& currentVersion() const { return m_current; }
    // The version of the script's last section: where a run ends.
    const QString& targetVersion() const { return m_target; }
    // The program version written into the version-control row.
    static QString programVersion();

    // GravaControleVersao: at the target version, the version-control row
    // gets the program version (inserted with login allowed when the table
    // has no row). False after its error message.
    bool gravaControleVersao();
    // VerificaDataValidacao: true when the structure was found consistent
    // (Rirod_Default_.DtExecScriptValidacao set).
    bool validated();

protected:
    QString statusFor(const QString& version) const override;
    QString auditVersion(const QList<SectionRow>& rows) const override;
    bool runsSections() const override { return !m_browseOnly; }
    void runSection(const QString& version, const QString& text) override;
    void closingSteps() override;

private:
    bool m_browseOnly = false;
    std::function<bool()> m_acknowledge;
    QString m_current;
    QString m_target;
};

// The backup question both updaters ask before they touch a database.
bool confirmBackup();

} // namespace lavrix::db_updaters
