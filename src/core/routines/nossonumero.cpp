#include "core/routines/nossonumero.h"

#include "core/datamodule/tdatam_ger.h"

namespace lavrix::core {

QString DigitoNossoNumero(const QString& digitos)
{
    if (digitos.isEmpty()) return QStringLiteral("0");
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return QStringLiteral("0");
        soma += (c.unicode() - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return QString::number(r > 1 ? 11 - r : 0);
}

QString NossoNumeroUlmo(const QString& instalacao, const QDateTime& momento)
{
    if (instalacao == QLatin1String("Norvik") || instalacao == QLatin1String("Tessar"))
        return momento.toString(QStringLiteral("ddMMyyHHmmss"));
    const QString base = momento.toString(QStringLiteral("ddMMyyyyHHmmss"));
    return base + DigitoNossoNumero(base);
}

QString NossoNumeroUlmo() { return NossoNumeroUlmo(datamGer().instalacao(), QDateTime::currentDateTime()); }

} // namespace lavrix::core
