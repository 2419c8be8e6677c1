#include "shell/security/users/loginsservidor.h"

namespace lavrix::shell {

void criaLoginServidor(db::Database& db, const QString& login, const QString& senha)
{
    db.scalar(QStringLiteral("SELECT lavrix_cria_login(:login, :senha)"),
              {{QStringLiteral("login"), login}, {QStringLiteral("senha"), senha}});
}

void trocaSenhaLoginServidor(db::Database& db, const QString& login, const QString& senha)
{
    db.scalar(QStringLiteral("SELECT lavrix_senha_login(:login, :senha)"),
              {{QStringLiteral("login"), login}, {QStringLiteral("senha"), senha}});
}

bool apagaLoginServidor(db::Database& db, const QString& login)
{
    return db.scalar(QStringLiteral("SELECT lavrix_apaga_login(:login)"), {{QStringLiteral("login"), login}}).toBool();
}

void defineAdministradorLogin(db::Database& db, const QString& login, bool administrador)
{
    db.scalar(QStringLiteral("SELECT lavrix_admin_login(:login, :admin = 1)"),
              {{QStringLiteral("login"), login}, {QStringLiteral("admin"), administrador ? 1 : 0}});
}

} // namespace lavrix::shell
