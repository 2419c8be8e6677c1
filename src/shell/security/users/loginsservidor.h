#pragma once
// The server logins of the users screen in server-login mode: each program
// user logs in with a PostgreSQL login of the same name. The screen holds no
// administrative credential; it calls the SECURITY DEFINER functions of the
// program objects, which check that the caller belongs to lavrix_admin and
// touch only the program's own logins. Names and passwords are bound values.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::shell {

// Creates the login with its password, a member of the program's role.
void criaLoginServidor(db::Database& db, const QString& login, const QString& senha);
// Gives the login a new password.
void trocaSenhaLoginServidor(db::Database& db, const QString& login, const QString& senha);
// Drops the login; false when there was no such login.
bool apagaLoginServidor(db::Database& db, const QString& login);
// Makes the login a member of lavrix_admin (the role that may keep logins),
// or takes it out.
void defineAdministradorLogin(db::Database& db, const QString& login, bool administrador);

} // namespace lavrix::shell
