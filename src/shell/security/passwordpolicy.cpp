/*
 * Converts the password settings between the table's integers and the struct's fields, and judges
 * a new password by them. compositionLines and checkComposition work from the fields alone,
 * without the database: one words the active rules for the user, the other applies them. A new
 * composition rule therefore has to be added to both, and to hasCompositionRules.
 */
#include "shell/security/passwordpolicy.h"

#include "platform/db/query.h"

namespace lavrix::shell {

PasswordPolicy PasswordPolicy::load(db::Database& db)
{
    PasswordPolicy p;
    db::Query q = db.select(QStringLiteral(
        "SELECT ObrigaCaracEspecial, ObrigaDigito, ObrigaMaiuscula, ControleRepeticao, DiasAvisoTroca, "
        "QtdeMinCaracteres, DiasExpiracao, MinutosSuspensaoAcesso, TentativasLogonBloq "
        "FROM Rirod_SenhaParametros ORDER BY SP_Id LIMIT 1"));
    // With no row the defaults stay: no flag set and every number 0, so checkComposition accepts
    // even an empty password.
    if (!q.next()) return p;
    p.requireSpecial = q.toInt(QStringLiteral("ObrigaCaracEspecial")) != 0;
    p.requireDigit = q.toInt(QStringLiteral("ObrigaDigito")) != 0;
    p.requireUpper = q.toInt(QStringLiteral("ObrigaMaiuscula")) != 0;
    p.repetitionHistory = q.toInt(QStringLiteral("ControleRepeticao"));
    p.warningDays = q.toInt(QStringLiteral("DiasAvisoTroca"));
    p.minimumLength = q.toInt(QStringLiteral("QtdeMinCaracteres"));
    p.expiryDays = q.toInt(QStringLiteral("DiasExpiracao"));
    p.suspensionMinutes = q.toInt(QStringLiteral("MinutosSuspensaoAcesso"));
    p.lockoutAttempts = q.toInt(QStringLiteral("TentativasLogonBloq"));
    return p;
}

void PasswordPolicy::save(db::Database& db) const
{
    // Flags go out as 0 or 1, which load reads back with != 0.
    const db::Params params{
        {QStringLiteral("esp"), requireSpecial ? 1 : 0},  {QStringLiteral("dig"), requireDigit ? 1 : 0},
        {QStringLiteral("mai"), requireUpper ? 1 : 0},    {QStringLiteral("rep"), repetitionHistory},
        {QStringLiteral("avi"), warningDays},             {QStringLiteral("min"), minimumLength},
        {QStringLiteral("exp"), expiryDays},              {QStringLiteral("sus"), suspensionMinutes},
        {QStringLiteral("ten"), lockoutAttempts},
    };
    // One statement inserts row 1 or updates it, which needs SP_Id to be a unique key; the same
    // parameters serve both halves.
    db.exec(QStringLiteral(
                "INSERT INTO Rirod_SenhaParametros (SP_Id, ObrigaCaracEspecial, ObrigaDigito, ObrigaMaiuscula, "
                "ControleRepeticao, DiasAvisoTroca, QtdeMinCaracteres, DiasExpiracao, MinutosSuspensaoAcesso, "
                "TentativasLogonBloq) VALUES (1, :esp, :dig, :mai, :rep, :avi, :min, :exp, :sus, :ten) "
                "ON CONFLICT (SP_Id) DO UPDATE SET ObrigaCaracEspecial = :esp, ObrigaDigito = :dig, "
                "ObrigaMaiuscula = :mai, ControleRepeticao = :rep, DiasAvisoTroca = :avi, "
                "QtdeMinCaracteres = :min, DiasExpiracao = :exp, MinutosSuspensaoAcesso = :sus, "
                "TentativasLogonBloq = :ten"),
            params);
}

QStringList PasswordPolicy::compositionLines() const
{
    if (!hasCompositionRules()) return {QStringLiteral("- Sem regras para criação da senha")};
    QStringList lines;
    if (minimumLength > 0)
        lines << QStringLiteral("- Ter no mínimo ") + QString::number(minimumLength) + QStringLiteral(" caracteres");
    if (requireDigit) lines << QStringLiteral("- Pelo menos um caractere numérico");
    if (requireUpper) lines << QStringLiteral("- Pelo menos um caractere maiúsculo");
    if (requireSpecial) lines << QStringLiteral("- Pelo menos um caractere especial");
    return lines;
}

PolicyVerdict checkComposition(const PasswordPolicy& policy, const QString& password)
{
    // size() counts UTF-16 units, so a character outside the basic plane counts as two. A minimum
    // of 0 turns the check off.
    if (policy.minimumLength > 0 && password.size() < policy.minimumLength)
        return {410, QStringLiteral("A senha deve ter no mínimo %1 caracteres.").arg(policy.minimumLength)};
    bool digit = false, upper = false, special = false;
    for (const QChar c : password) {
        // A character falls into at most one class: "aB1!" finds upper case, digit and special,
        // while a lower-case letter or a space satisfies none.
        if (c.isDigit()) digit = true;
        else if (c.isUpper()) upper = true;
        else if (!c.isLetterOrNumber() && !c.isSpace()) special = true;
    }
    // The first failed rule decides the answer, length before the rest: "abc" with minimum 8 and a
    // required digit gives 410, not 411.
    if (policy.requireDigit && !digit)
        return {411, QStringLiteral("A senha deve ter pelo menos um caractere numérico.")};
    if (policy.requireUpper && !upper)
        return {412, QStringLiteral("A senha deve ter pelo menos um caractere maiúsculo.")};
    if (policy.requireSpecial && !special)
        return {413, QStringLiteral("A senha deve ter pelo menos um caractere especial.")};
    return {};
}

} // namespace lavrix::shell
