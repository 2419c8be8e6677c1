#pragma once
// Currency values, monetary correction and the hourly value of the main
// data module.
//
// Currencies and indexes keep their dated values in Rirod_ValorMoeda
// (CodigoM = the symbol, compared without regard to case or accents). Valor is what these rules read: a currency's rate,
// or for an index the accumulated value that the values screen computes
// (base row included), which already holds the index's interest. The
// currency database functions (value at a date, correction, SELIC
// correction, conversion) are the C++ services of dbfunctions below, with
// these rules:
//  - the value of an index at a date is Valor of its latest row on or
//    before that day;
//  - correction = amount × value(final date) / value(origin date); no
//    interest is added (the values hold it);
//  - SELIC correction compounds the rates entered for the index (ValorIndice
//    of its user rows, a percentage) dated after the origin day up to the
//    final day: amount × Π(1 + rate / 100);
//  - conversion = amount × origin rate / target rate, a rate given as 0
//    read as that currency's value at the exchange date ("R$", the basic
//    currency, is worth 1).
// A value that does not exist gives no result (nullopt); the data module's
// operations turn that into 0.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::core {

namespace dbfunctions {
std::optional<Currency> DescobreValorMoeda(db::Database& db, const QDate& data, const QString& indice);
std::optional<Currency> CorrigeValorMoeda(db::Database& db, const QDate& origem, const QDate& final,
                                          const QString& indice, Currency valor);
std::optional<Currency> CorrigeValorMoeda_Selic(db::Database& db, const QDate& origem, const QDate& final,
                                                const QString& indice, Currency valor);
std::optional<Currency> ConverteValorMoeda(db::Database& db, const QString& moedaOrigem, const QString& moedaDestino,
                                           Currency valor, const QDate& dataCambio, Currency cambioOrigem,
                                           Currency cambioDestino);
// A receivable's payments converted: the sum over its Rirod_ContPrBx rows of
// each payment's Valor (plus its Desconto with comDesconto) converted from
// the receivable's currency into moedaDestino by ConverteValorMoeda at the
// payment's dataCambioBX with its valorCambioBX as the origin's rate; a
// payment whose conversion gives no result counts as 0; 0 without payments.
Currency RetornaBaixaConvertidaMoeda(db::Database& db, const QString& moedaDestino, int cprIdent, bool comDesconto);
} // namespace dbfunctions

// The value of an index at a date (invalid: today): the row on or before it
// or the one after it, whichever is nearer (the earlier on a tie); 0 when
// the index has no value. With confirma the user is asked to accept the
// value; a refusal gives -1. When a later row was found, the correction note
// tells its date and value.
Currency GetValorMoeda(const QString& indice, bool confirma, const QDate& data = {});
// The correction note GetValorMoeda leaves for the folder objects screen.
QString NotaCorrecao();
void LimpaNotaCorrecao();

// The amount corrected by the index between two dates; 0 when no value
// exists. Installation "Ulmo-SP" with the index "TJSP": the index's ratio
// plus 1 % simple interest per 30 days, pro rata by day (0 when the origin
// has no value); installation "Marvik" with "selic" (any case): the SELIC
// correction; otherwise the general correction.
Currency Fun_CorrigeValorMoeda(const QString& indice, const QDate& origem, const QDate& final, Currency valor);

// The amount converted between two currencies; 0 when a value is missing.
// The flag is kept in the signature the screens call with; the conversion
// does not depend on it.
Currency ConverteValorMoeda(const QString& moedaOrigem, const QString& moedaDestino, Currency valor,
                            const QDate& dataCambio, Currency cambioOrigem, Currency cambioDestino, int flag = 0);

// A lawyer's hourly value for a time sheet: the lawyer's Hora, plus the
// service type's addition (TAdicional, when the settings row's
// Forca_cumprimento_Contr is on) computed on the plain value, plus the
// settings row's Naoutil surcharge when naoUtil is set and the date is not
// a working day. 0 when the lawyer lookup is closed or lacks the lawyer.
Currency GetValorBasicoHora(const QString& advogado, const QString& tipoServico, const QDate& data, bool naoUtil);

} // namespace lavrix::core
