#pragma once
// The amounts of the contacts report: the receivables converted into one
// currency, the amount to receive, and the Ulmo-SP collection layout's
// lines (the staging pass, merged when consolidated, with their converted
// values and the sub-total of each entry type on its last line).
#include "case_utilities/data/contatoscrmdados.h"

#include <functional>

namespace lavrix::case_utilities {

// The amount of a receivable converted into destino (a currency symbol) by
// its status: 3 with payments at two or more distinct rates at today's
// rates, with at most one rate at that rate (today's value when 0); 4 the
// sum of its payments with their discounts, each at its own exchange date
// and rate; any other status at today's rates. Same currency: unchanged.
Currency ValorConvertidoCrm(db::Database& db, int cprIdent, int status, const QString& moeda, Currency valor,
                            const QString& destino, const QDate& hoje);
// The paid amount: each payment converted at its exchange date and rate.
Currency PagoConvertidoCrm(db::Database& db, int cprIdent, const QString& moeda, Currency valorPg, const QString& destino);
// Every row's Valor and Valor_pg converted into destino.
void ConverteLinhasContatos(db::Database& db, QList<LinhaContatoCR>& linhas, const QString& destino, const QDate& hoje);

// The Ulmo-SP source rows with a conversion currency other than "R$": Valor
// and Valor_Or both become the receivable's amount converted (no taxes).
void ConverteFonteUlmo(db::Database& db, QList<LinhaUlmo>& linhas, const QString& destino, const QDate& hoje);

// valorapagar: value − paid for status 3 ("Baixado Parcialmente"), else the value.
Currency ValorAPagar(const LinhaContatoCR& l);

// The staging pass: one line per source row, or, consolidated, one line per
// run of consecutive rows of one client, entry type and number with the sums
// of Valor and Valor_Or and the currency, dates and receivable of its row
// with the latest contact (the first row when none is later).
QList<LinhaUlmo> PreencheTempCobranca(const QList<LinhaUlmo>& fonte, bool consolidado);

// A printed line of the Ulmo-SP layout.
struct LinhaImpressaUlmo {
    LinhaUlmo linha;
    QString simbolo;          // "R$" or the conversion currency
    Currency brutoConvertido; // gross in reais (or the conversion currency)
    Currency liquidoConvertido;
    QString textoContato;     // the last contact's text, at most 5000 characters
    bool subTotal = false;    // the last line of an entry type within a client
    Currency subBrutoOrigem, subBrutoConvertido, subLiquidoConvertido;
};

// The lines with their values: with a conversion currency other than "R$"
// the row's values as they are (already converted); otherwise a row in
// "R$" as it is and any other row times today's value of its currency.
QList<LinhaImpressaUlmo> MontaLinhasUlmo(const QList<LinhaUlmo>& linhas, const QString& conversao,
                                         const std::function<Currency(const QString&)>& valorHoje,
                                         const std::function<QString(const LinhaUlmo&)>& textoContato);

bool ehReal(const QString& moeda);

} // namespace lavrix::case_utilities
