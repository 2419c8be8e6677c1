#include "registries/rules/portal_regras.h"

#include "platform/ui/prompt.h"

#include <QCryptographicHash>

namespace lavrix::registries {

bool VerificaLoginPortal(const QString& login)
{
    if (!login.contains(QLatin1Char('.'))) return true;
    ui::information(QStringLiteral("Não são aceitos logins com o caracter '.'."));
    return false;
}

QString HashSenhaPortal(const QString& senha)
{
    return QString::fromLatin1(QCryptographicHash::hash(senha.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool SenhaPortalParaGravar(const QString& login, const QString& senhaDigitada, QVariant& gravar)
{
    if (login.trimmed().isEmpty()) {
        gravar = QVariant();
        return true;
    }
    if (senhaDigitada.isEmpty()) {
        ui::warning(QStringLiteral("Informe a senha do acesso à área restrita: a senha não pode ficar em branco."));
        return false;
    }
    gravar = HashSenhaPortal(senhaDigitada);
    return true;
}

} // namespace lavrix::registries
