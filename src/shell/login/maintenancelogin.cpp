/*
 * Reads the maintenance login from the installation settings and checks typed credentials against
 * it, without touching the database.
 */
#include "shell/login/maintenancelogin.h"

#include "core/routines/installation.h"
#include "shell/security/passwordhash.h"

namespace lavrix::shell {

namespace {
// The hash of the delivered maintenance password.
constexpr const char* DeliveredHash =
    "$argon2id$v=19$m=19456,t=2,p=1$fVo/15rM1kFbR3BLDxkF2w$jTIVcYYMP19ujSHC283/SOCd6ZB2XGnOV3G7tYkfh4U";
} // namespace

MaintenanceLogin MaintenanceLogin::fromSettings()
{
    MaintenanceLogin m;
    m.user = core::InstallationSettings::value(QString::fromLatin1(UserKey), QStringLiteral("Norvik")).toString().trimmed();
    m.passwordHash = core::InstallationSettings::value(QString::fromLatin1(PasswordHashKey), QString::fromLatin1(DeliveredHash))
                         .toString()
                         .trimmed();
    // The lawyer code has no delivered value, so it stays empty until an installation sets one.
    m.lawyerCode = core::InstallationSettings::value(QString::fromLatin1(LawyerKey)).toString().trimmed();
    return m;
}

bool MaintenanceLogin::matches(const QString& typedUser, const QString& typedPassword) const
{
    // A blank user or hash switches this login off, whatever is typed.
    if (user.isEmpty() || passwordHash.isEmpty()) return false;
    // For a user kept as "Suporte", "SUPORTE" and "suporte" pass but "Suporte" itself does not.
    // The name is settled first, so the hash is verified only for a matching one.
    if (typedUser != user.toUpper() && typedUser != user.toLower()) return false;
    return verifyPassword(passwordHash, typedPassword);
}

QString maintenancePasswordMessage()
{
    return QStringLiteral("A senha do login de manutenção não fica no banco de dados e não é trocada por aqui. "
                          "Troque-a nas configurações da instalação: gere o hash da nova senha com "
                          "\"lavrix --hash-senha\" e grave-o em SenhaHash, na seção LoginManutencao "
                          "(veja o README).");
}

} // namespace lavrix::shell
