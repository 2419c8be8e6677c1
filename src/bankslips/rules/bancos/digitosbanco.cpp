#include "bankslips/rules/bancos/digitosbanco.h"

#include "core/routines/codigosfebraban.h"

namespace lavrix::bankslips {

QString DigitoModulo11Base7(const QString& digitos)
{
    const int r = core::RestoModulo11(digitos, 7);
    if (r == 1) return QStringLiteral("P");
    if (r == 0) return QStringLiteral("0");
    return QString::number(11 - r);
}

int DacModulo10(const QString& digitos) { return core::DigitoModulo10(digitos); }

QString DigitoModulo11X(const QString& digitos)
{
    // Weights 9..2 from the right are the negatives of 2..9 modulo 11.
    const int r = (11 - core::RestoModulo11(digitos, 9)) % 11;
    return r == 10 ? QStringLiteral("X") : QString::number(r);
}

QString DigitoContaBanco(const QString& numeroBanco, const QString& digito)
{
    return numeroBanco == QLatin1String("001") && digito.trimmed() == QLatin1String("10") ? QStringLiteral("X") : digito;
}

} // namespace lavrix::bankslips

namespace lavrix::bankslips {

QString DigitosAsbace(const QString& digitos)
{
    int primeiro = core::DigitoModulo10(digitos);
    for (int vez = 0;; ++vez) {
        const int r = core::RestoModulo11(digitos + QString::number(primeiro), 7);
        if (r == 1 && vez < 10) {
            primeiro = (primeiro + 1) % 10;
            continue;
        }
        return QString::number(primeiro) + QString::number(r == 0 ? 0 : 11 - r);
    }
}

int DigitoModulo11Pesos(const QString& digitos, int pesoMaximo)
{
    const int r = core::RestoModulo11(digitos, pesoMaximo);
    return r <= 1 ? 0 : 11 - r;
}

} // namespace lavrix::bankslips
