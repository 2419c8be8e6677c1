#pragma once
// The receipt "R" of the payables/receivables screen: the text in which the
// firm acknowledges what a client paid (a receivable) or a supplier
// acknowledges what the firm paid (a payable), with the amount in figures
// and words, the month it refers to, the signer and the date line. The
// question of the value and the date line go through the prompt service.
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::payables {

struct DadosReciboCPR {
    QString tipo;       // "R" receivable, else a payment by the firm
    QString empresa;    // the firm's name
    QString clifor;     // the record's client or supplier name (Clifor)
    QString cliente;    // the client code (the taxpayer number)
    QString tipoExt;    // the entry type's description
    QDate referencia;   // Dt_aceite
    QString obs;
    Currency valor;     // Valor
    Currency valorPago; // Valor_pg, or the settlement dialog's payment
    QString moeda;      // the record's currency
    bool multiplasMoedas = false;
    QString cidade;     // the firm's city, for the date line's proposal
    QDate hoje;
};

struct ReciboCPR {
    QString corpo;
    QString assinante;
    QString linhaData;
};

// " (CPF 999.999.999-99)" for 11 digits, " (CNPJ 99.999.999/9999-99)" for
// 14, else empty.
QString TextoContribuinteCPR(const QString& cliente);
// " referentes " when the description ends in "S" or "s", else " referente ".
QString ReferenciaReciboCPR(const QString& tipoExt);
// The amount: figures + " (" + words + ")", or under several currencies
// the currency's own form; extensoMoeda gives that form (core's
// ValorPorExtensoMoeda with the figures) for a symbol and an amount.
QString QuantiaReciboCPR(const DadosReciboCPR& d, Currency valor,
                         const std::function<QString(const QString& simbolo, Currency valor)>& extensoMoeda);

// The composition: when Valor and the paid figures differ the user chooses
// ("SIM - Imprimir com valor original" / "NÃO - Imprimir com valor pago",
// title "Recibo"); then the date line in the input box "Datar Recibo"
// (cancelled: its proposal, the city and today).
ReciboCPR ComponheReciboCPR(const DadosReciboCPR& d,
                                           const std::function<QString(const QString& simbolo, Currency valor)>& extensoMoeda);

} // namespace lavrix::payables
