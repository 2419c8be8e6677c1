#pragma once
// Portal logins and passwords kept with clients, lawyers and economic
// groups. The web portal outside this program checks the stored password
// as the MD5 digest of the typed text, so the digest stays; it is produced
// in one place so that a later change of scheme touches only it.
#include <QString>
#include <QVariant>

namespace lavrix::registries {

// False, after "Não são aceitos logins com o caracter '.'.", when the login
// holds a full stop.
bool VerificaLoginPortal(const QString& login);

// The stored form of a portal password: 32 lower-case hexadecimal
// characters of the MD5 digest of its UTF-8 text.
QString HashSenhaPortal(const QString& senha);

// What a changed password stores: the digest when the row has a login;
// nothing (null) when it has none. A blank password for a row with a login
// is refused ("Informe a senha do acesso à área restrita: a senha não pode
// ficar em branco.") and answers false.
bool SenhaPortalParaGravar(const QString& login, const QString& senhaDigitada, QVariant& gravar);

} // namespace lavrix::registries
