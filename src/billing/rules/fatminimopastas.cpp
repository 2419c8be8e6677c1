/*
 * Checks and normalizes the first billing month typed under a mask, and words the totals. Month
 * and year are read from fixed positions, skipping the separator at index 2.
 */
#include "billing/rules/fatminimopastas.h"

#include "platform/text/texthelpers.h"

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

const char* const kCampoMesAnoIni = "\"Mês/Ano de início de faturamento\"";

// The typed digits of a part of the masked text (blanks and "_" dropped).
QString fmpDigitos(const QString& parte)
{
    QString d;
    for (QChar c : parte)
        if (c.isDigit()) d += c;
    return d;
}

} // namespace

std::optional<QString> ValidaMesAnoIni(const QString& mesAno)
{
    const QString mes = fmpDigitos(mesAno.mid(0, 2));
    const QString ano = fmpDigitos(mesAno.mid(3, 4));
    // Either part left blank counts as not informed, before any range test.
    if (mes.isEmpty() || ano.isEmpty()) return s("Não foi informado um mês/ano de início de faturamento.");
    const int m = mes.toInt();
    if (m < 1 || m > 12) return s("O mês informadno no campo ") + s(kCampoMesAnoIni) + s(" é inválido.");
    // Catches a partly typed year: "202_" leaves three digits.
    if (ano.size() < 4) return s("O ano informadno no campo ") + s(kCampoMesAnoIni) + s(" é inválido.");
    return std::nullopt;
}

// " 5/2024" becomes "05/2024". NumeroMesAno takes exactly seven characters, so an unpadded month
// would not be read. A blank month would come out as "00", hence the check beforehand.
QString NormalizaMesAnoIni(const QString& mesAno)
{
    return s("%1/%2").arg(fmpDigitos(mesAno.mid(0, 2)).toInt(), 2, 10, QLatin1Char('0')).arg(fmpDigitos(mesAno.mid(3, 4)));
}

QString TextoTotalMesesFatMinimo(const dados::TotaisFatMinimoPasta& t)
{
    return s("Total de meses já faturados: ") + QString::number(t.meses);
}

QString TextoTotalValorFatMinimo(const dados::TotaisFatMinimoPasta& t)
{
    return s("Valor total já faturado: ") + t.valor.toBr(2);
}

} // namespace lavrix::billing
