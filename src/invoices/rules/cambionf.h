#pragma once
// Exchange of foreign-currency receivables before they become invoice items
// ("Câmbio NF"): the rows the screen lists, the conversion at a typed rate,
// "Atualizar" on one row or on every row of its currency, and the result
// (TCambioNF) the invoice generation applies or the items of an invoice
// take.
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

namespace lavrix::invoices {

// One converted receivable, in list order.
struct CambioNF {
    qint64 cprIdent = 0;
    QString moeda;
    QDateTime data;
    Currency taxa;
    Currency valor;  // in reais
};
using TCambioNF = std::vector<CambioNF>;

// A listed receivable with its proposed exchange.
struct LinhaCambioNF {
    qint64 cprIdent = 0;
    QString numDoc;
    Currency valor;
    QString moeda;
    QDate dataCambio;
    Currency taxa;
    Currency novoValor;
    int status = 0;
};

// The value in reais at the typed rate: value × rate, four decimals.
Currency ConverteCambioNF(Currency valor, Currency taxa);

// "Atualizar" with the picked date and the typed rate on the selected row:
// the question for two or more rows of its currency ("Moeda"), the walk
// over every row of the currency (a paid or partly paid row stops it,
// the rows before keep their change), "Não é possível converter moeda
// nacional (R$)." for reais. False when nothing was selected.
bool AtualizaCambioNF(std::vector<LinhaCambioNF>& linhas, int selecionada, const QDate& data, Currency taxa);

// The result handed on by "Salvar", one element per row.
TCambioNF ResultadoCambioNF(const std::vector<LinhaCambioNF>& linhas);

// The rate field's key filter: digits, ",", Backspace and Enter pass.
bool TeclaAceitaCambioNF(int tecla, const QString& texto);

} // namespace lavrix::invoices
