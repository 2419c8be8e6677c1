#pragma once
// The password policy row of Rirod_SenhaParametros and the composition
// rules it sets for a new password.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace lavrix::shell {

struct PasswordPolicy {
    bool requireSpecial = false;   // ObrigaCaracEspecial
    bool requireDigit = false;     // ObrigaDigito
    bool requireUpper = false;     // ObrigaMaiuscula
    int repetitionHistory = 0;     // ControleRepeticao
    int warningDays = 0;           // DiasAvisoTroca
    int minimumLength = 0;         // QtdeMinCaracteres
    int expiryDays = 0;            // DiasExpiracao
    int suspensionMinutes = 0;     // MinutosSuspensaoAcesso
    int lockoutAttempts = 0;       // TentativasLogonBloq

    // The first row of the table; all rules off when there is none.
    static PasswordPolicy load(db::Database& db);
    // Writes the row (SP_Id 1), inserting it when missing.
    void save(db::Database& db) const;

    bool hasCompositionRules() const
    {
        return requireSpecial || requireDigit || requireUpper || minimumLength > 0;
    }
    // The lines the password-change dialog lists under "Regras de
    // composição da senha:".
    QStringList compositionLines() const;
};

// What is wrong with a new password under the composition rules: the
// refusal code (410 length, 411 digit, 412 upper case, 413 special
// character) and its message; code 0 when the password is acceptable.
struct PolicyVerdict {
    int code = 0;
    QString message;
};
PolicyVerdict checkComposition(const PasswordPolicy& policy, const QString& password);

} // namespace lavrix::shell
