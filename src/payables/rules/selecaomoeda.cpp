/*
 * Tells from the caller's name whether the currency dialog asks for a date, and turns its two
 * typed texts into the answer.
 */
#include "payables/rules/selecaomoeda.h"

namespace lavrix::payables {

bool SelecaoMoedaPedeData(const QString& origem)
{
    return origem != QLatin1String("lista_baixas") && origem != QLatin1String("Saldo_Ban");
}

core::MoedaEData RespostaSelecaoMoeda(const QString& simbolo, const QString& dataDigitada)
{
    return {simbolo.trimmed(), QDate::fromString(dataDigitada.trimmed(), QStringLiteral("dd/MM/yyyy"))};
}

} // namespace lavrix::payables
