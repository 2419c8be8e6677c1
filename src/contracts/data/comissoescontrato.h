#pragma once
// Who earns a commission on a contract's invoices, and how much.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QString>

namespace lavrix::contracts {

struct ComissaoContrato {
    int id = 0;  // the row's key; 0 for a row not saved yet
    QString contrato;
    QString fornecedor;      // the beneficiary (a supplier code)
    Currency valor;          // value or percentage
    QString tipoValor;       // "Valor" or "Percentual"
    QString sobre;           // "Por Fatura"
    Currency percentualTotal;  // "% de impostos a deduzir"
    Currency valorDesconto;    // "Valor Fixo"
    QString nomeFornecedor;  // not stored

    bool operator==(const ComissaoContrato&) const = default;
};

namespace dados {

QList<ComissaoContrato> comissoesContrato(db::Database& db, const QString& contrato);
// Inserts (id 0, answering the new key) or updates the row of that id.
int gravaComissaoContrato(db::Database& db, const ComissaoContrato& c);
void apagaComissaoContrato(db::Database& db, int id);

} // namespace dados
} // namespace lavrix::contracts
