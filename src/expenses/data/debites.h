#pragma once
// The statements of the expense record: the insert that takes its number
// from the table's identity, and the facts the deletion rule reads.
#include "expenses/rules/debite.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::expenses {

// The columns a new expense or advance is written with; the quantity and
// the totals go through CalculaTotaisDebite, the rest take their defaults.
struct NovoDebite {
    QString advogado;
    QString advServ;
    QString cliente;
    QDate data;
    QString tipo = QStringLiteral("D");
    QString tipoDeb;
    QString obs;
    QString hist;
    int status = 0;
    QString setor;
    QString unidade;
    QString pasta;
    int mov = 0; // 0: not from a movement
    QString prConta;
    QString solicitante;
    Currency quantidade = Currency(1);
    Currency valorUnitarioAdv;
    Currency valorUnitarioCliente;
    QString moeda; // empty: the column's default
    QString usuario;
    int idCont = 0; // 0: not from a client contact
    // Created already paid (DebPago "S") through this payment document, as
    // the expenses of billed service orders are; empty: unpaid.
    QString tipoDocPag;
    QString numDocPag;
    QDate dataPag;
    std::optional<int> agtId;               // the service order (AGT_Id)
    std::optional<Currency> valorFaturar;   // ValorFaturar; unset: null
};

// Inserts the expense not reviewed (unpaid unless a payment document is
// given) and answers the number the table gave it.
int InsereDebite(db::Database& db, const NovoDebite& d);

// What the deletion rule needs of a stored expense (its payment, status and
// apportionment links); nullopt when the number does not exist.
std::optional<DebiteExclusao> LeDebiteExclusao(db::Database& db, int numero);

} // namespace lavrix::expenses
