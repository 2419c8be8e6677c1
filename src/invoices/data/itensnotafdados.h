#pragma once
// What an invoice's items read and write beyond their register: the
// settings row's rates, the items' values for the totaliser, the links
// between receivables and the invoice (VinculaCPRNotaFiscal, the one writer
// of NumNf for items), and the invoices holding items of other clients.
// Every value is bound.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lavrix::invoices {

// The settings row's A_ISS, A_IR, A_CSLL, A_COFINS and A_PIS (percent).
struct AliquotasSistemaNotaF {
    double iss = 0, irrf = 0, csll = 0, cofins = 0, pis = 0;
};
// nullopt without a settings row.
std::optional<AliquotasSistemaNotaF> LeAliquotasSistemaNotaF(db::Database& db);

// One item as the totaliser sees it (each retention NULL as 0).
struct ItemTotalNotaF {
    Currency aliquotaIss, valor;
    Currency retencaoIss;  // R_ISS
    Currency retencoes;    // R_ISS + R_INSS + R_CSLL + R_IRRF + R_PIS + R_COFINS
};
// The invoice's items in item order.
std::vector<ItemTotalNotaF> LeItensTotalNotaF(db::Database& db, const QString& numero);

// VinculaCPRNotaFiscal's arguments.
struct VinculoCPRNota {
    QString numero, cliente;
    QString tipo;  // "Item" for one item; anything else the whole invoice
    qint64 cprIdent = 0;
    QString centro;
    QDateTime vencimento;
    bool apagar = false;
    QString unidade, tipoLan, numDoc, tipoDoc;
};
// One transaction of bound statements. Linking: NumNf on the receivable
// of that id and client, else on the client's receivables of the document.
// Unlinking: for the whole invoice first every receivable its items hold;
// then the receivable of the id and client, or the client's receivables of
// the invoice (of the document when both are given); an item with neither
// id nor document unlinks nothing; the whole invoice's items are deleted.
void VinculaCPRNotaFiscal(db::Database& db, const VinculoCPRNota& v);

// The invoices (trimmed, in order) having an item that bills a receivable
// of a client other than `cliente` (the extra condition on the invoice,
// alias NF, added with AND).
QStringList NotasComItensDeOutrosClientes(db::Database& db, const QString& cliente, const db::SqlCondition& extra);

} // namespace lavrix::invoices
