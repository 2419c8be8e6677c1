#pragma once
// The dated values of a currency, index or factor (Rirod_ValorMoeda) and
// the accumulated value (Valor) of every date, which the data module's
// correction routines read.
//
// Decimals: ValorIndice (what the user enters) keeps its six decimals and
// is read and multiplied exactly, never through Currency (four). Each
// date's principal, interest and value are computed exactly and stored at
// the columns' scale (four decimals, halves away from zero, as the database
// rounds a value into its column); the next date carries the value as it
// was stored, so a later recalculation of the same rows gives the same
// values.
#include "core/routines/datas.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::registries {

// Kinds of Rirod_Moeda.Moeda_Indice.
enum TipoMoeda { TipoMoedaMoeda = 0, TipoMoedaIndice = 1, TipoMoedaFator = 2 };

// Periods between two dates counted as calendar boundaries crossed: the
// shared routine (core/routines/datas.h).
using core::PeriodosEntre;

// The registry row of a currency (by its numeric code).
struct CadastroMoeda {
    int codigo = 0;
    QString simbolo;
    int tipo = TipoMoedaMoeda;
    int correcao = 0;        // 0 none, 1 simple, 2 compound
    Currency juros;          // rate in percent per period
    int periodo = 0;         // 0 day, 1 month, 2 year (3 pro rata, factors)
};
std::optional<CadastroMoeda> LeCadastroMoeda(db::Database& db, int codigo);

// Recomputes the accumulated values of the currency: its base rows go, an
// index gets one base row (1000, the day before its earliest value), and
// every user row gets its principal, interest and value from the rows
// before it. Runs in one transaction (a savepoint inside the caller's).
void CalculaValoresAcumulados(db::Database& db, int codigo);

// The value entered as a six-decimal fixed-point count (millionths).
qint64 MilionesimosDe(const QVariant& v);

// Whether the currency has a base row (Sistema = 1) on that date; the base
// row is deleted when apaga is set.
bool LinhaBaseNaData(db::Database& db, int codigo, const QDateTime& data, bool apaga);

} // namespace lavrix::registries
