#pragma once
// The statements of the slips printed from typed values: the listed
// receivables a series prints, and a contract's fixed monthly values with
// their entry type's description.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::bankslips {

// A listed receivable as a printed slip takes it.
struct CPRImpressao {
    int ident = 0;
    QString numdoc;
    QString cliente;
    QString contrato;
    QDate vencimento;
    Currency valorAtual;  // Valor - Valor_pg
    QString nossoNumero;
};

// One fixed monthly value of a contract.
struct ValorFixoContrato {
    QString descricao;  // the entry type's DESCRICAO
    Currency valor;
    QDate inicio;
};

// The receivables, in the order given; unknown ones left out.
QList<CPRImpressao> LeCPRsImpressao(db::Database& db, const QList<int>& idents);
// The contract's fixed values, in their order of creation.
QList<ValorFixoContrato> LeValoresFixosContrato(db::Database& db, const QString& contrato);

} // namespace lavrix::bankslips
