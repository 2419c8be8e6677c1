#pragma once
// The currency conversion of the financial reports (ConverteValorMoeda) and
// a record's payments converted (RetornaBaixaConvertidaMoeda). "R$" is the
// base; mode 0 reads both rates at the date, mode 1 uses each given non-zero
// rate and reads the others; a rate that is 0 (or missing) after its
// look-up counts as 1; the result has four decimals. Rates are read once per
// currency and day for the life of one converter (one report run).
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QString>

namespace lavrix::finance_reports {

class ConversorMoedas {
public:
    explicit ConversorMoedas(db::Database& db) : m_db(db) {}

    Currency converte(const QString& origem, const QString& destino, Currency valor, const QDate& data,
                      Currency taxaOrigem = {}, Currency taxaDestino = {}, int modo = 0);

    // The record's payments (Valor, plus Desconto with comDesconto), each
    // converted from its currency into destino at its own dataCambioBX with
    // its valorCambioBX in mode 1 (the rate of the record's currency, or of
    // the payment's when the record is in reais); 0 without payments.
    Currency RetornaBaixaConvertidaMoeda(const QString& destino, int cprIdent, bool comDesconto);

    // The rate of a currency at a day ("R$" and a missing or zero rate: 1).
    Currency taxa(const QString& moeda, const QDate& data);

private:
    db::Database& m_db;
    QHash<QPair<QString, qint64>, Currency> m_taxas; // by symbol (upper case) and day
};

// The stored symbol: blanks trimmed, empty as "R$".
QString moedaFin(const QString& moeda);
bool mesmaMoeda(const QString& a, const QString& b);

} // namespace lavrix::finance_reports
