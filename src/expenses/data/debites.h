#pragma once
// The statements of the expense record: the insert that takes its number
// from the table's identity, and the facts the deletion rule reads.
#include "expenses/rules/debite.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>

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
};

// Inserts the expense unpaid and not reviewed and answers the number the
// table gave it.
int InsereDebite(db::Database& db, const NovoDebite& d);

// What the deletion rule needs of a stored expense (its payment, status and
// apportionment links); nullopt when the number does not exist.
std::optional<DebiteExclusao> LeDebiteExclusao(db::Database& db, int numero);

} // namespace lavrix::expenses
