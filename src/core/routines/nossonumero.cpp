/*
 * Forms a number from a moment in time; the overload without arguments supplies the running
 * installation and the current time.
 */
#include "core/routines/nossonumero.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/codigosfebraban.h"
#include "core/routines/texto.h"

namespace lavrix::core {

QString DigitoNossoNumero(const QString& digitos)
{
    if (ContemNaoDigito(digitos)) return QStringLiteral("0");
    return QString::number(DigitoModulo11(digitos));
}

QString NossoNumeroUlmo(const QString& instalacao, const QDateTime& momento)
{
    if (instalacao == QLatin1String("Norvik") || instalacao == QLatin1String("Tessar"))
        return momento.toString(QStringLiteral("ddMMyyHHmmss"));
    const QString base = momento.toString(QStringLiteral("ddMMyyyyHHmmss"));
    // The digit covers all 14 digits: 05032024140709 has the weighted sum 175, remainder 10 and
    // digit 1, giving 050320241407091.
    return base + DigitoNossoNumero(base);
}

QString NossoNumeroUlmo() { return NossoNumeroUlmo(datamGer().instalacao(), QDateTime::currentDateTime()); }

} // namespace lavrix::core
