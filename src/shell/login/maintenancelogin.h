#pragma once
// The installation's maintenance login: a user name and a password hash kept
// in the installation settings, so an installation can change or remove
// them. It logs in with the administrator's access string even when no user
// row exists (the first start of a new database).
#include <QString>

namespace lavrix::shell {

struct MaintenanceLogin {
    // Installation-setting keys.
    static constexpr const char* UserKey = "LoginManutencao/Usuario";
    static constexpr const char* PasswordHashKey = "LoginManutencao/SenhaHash";
    static constexpr const char* LawyerKey = "LoginManutencao/Advogado";

    QString user;          // empty: no maintenance login
    QString passwordHash;
    QString lawyerCode;    // the lawyer code its session holds

    // From the installation settings, with the delivered values when the
    // settings are absent (user "Norvik").
    static MaintenanceLogin fromSettings();

    // The typed name is the user's name written all in capitals or all in
    // lower case, and the password matches the kept hash.
    bool matches(const QString& typedUser, const QString& typedPassword) const;
    // The session's user code: the name in capitals.
    QString sessionCode() const { return user.toUpper(); }
};

// What the password-change dialog answers the maintenance login: its
// password is changed in the installation settings, not in the database.
QString maintenancePasswordMessage();

} // namespace lavrix::shell
