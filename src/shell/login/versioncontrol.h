#pragma once
// Version control at login: the rules of Rirod_ControleVersao decide
// whether an older program may log in, with or without a warning.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::shell {

// Compares two version texts component by component ("7.06.00.4" against
// "7.06.01": 7 = 7, 06 = 06, 00 < 01, so the first is older). Each
// component counts by its digits; a missing component counts as 0.
// Throws std::invalid_argument when a text holds no digit at all.
int compareVersions(const QString& a, const QString& b);

// The first row of Rirod_ControleVersao (empty texts and false flags when
// the table has none).
struct VersionRules {
    QString current;   // VersaoAtual
    QString cut;       // VersaoCorte
    bool permitLogin = false;     // PermitirLogin
    bool refuseLogin = false;     // NaoPermitirLogin
    QString loginMessage;         // MensagemLogin

    static VersionRules load(db::Database& db);
};

enum class VersionOutcome {
    NoRules,            // neither flag set
    Refused,            // NaoPermitirLogin and the program is below the cut
    Outdated,           // PermitirLogin and the program is below the cut
    NotBelowCutWarning, // PermitirLogin, the program is not below the cut
    NotBelowCutRefusal, // NaoPermitirLogin, the program is not below the cut
};

struct VersionCheck {
    VersionOutcome outcome = VersionOutcome::NoRules;
    VersionRules rules;

    bool allowsLogin() const { return outcome != VersionOutcome::Refused; }
    bool outdated() const { return outcome == VersionOutcome::Outdated; }
    // The text of the audit row written after the check ("par5").
    QString auditText(const QString& programVersion) const;
};

// The check itself, without any message (the start sequence shows them).
VersionCheck checkVersion(db::Database& db, const QString& programVersion);

// The message shown to an outdated program that may log in.
QString outdatedVersionMessage();

} // namespace lavrix::shell
