#pragma once
// The statements of the payables/receivables screen besides its search: the
// payments of the current record, the apportionment mark after a search,
// the contract description and the lists of its search tab.
#include "platform/db/database.h"

#include <QList>
#include <QPair>
#include <QString>

namespace lavrix::payables {

// Tbaixa: every column of the payments of one record (parameter :Ident).
QString SqlBaixasCPR();
// The client-account list of the record panel: every identifier account
// (Cliente, Codigo, Descricao, Ativo) in code order.
QString SqlContasClienteCPR();

// After a search: Ident_Rate = 1 on every record of the table that has
// apportionment lines while it reads 0, listed or not. The statement starts
// from the line table (its Rateio_Or index), so it reads only the records
// that have lines and writes only those that need it. Returns their count.
int MarcaRateadasCPR(db::Database& db);

// The contract's description with its line breaks as blanks; empty when
// none.
QString DescricaoContratoCPR(db::Database& db, const QString& contrato);

// The choices of the search tab, code and description in code order.
using OpcoesCPR = QList<QPair<QString, QString>>;
OpcoesCPR GruposClienteCPR(db::Database& db);
OpcoesCPR UnidadesCPR(db::Database& db);
OpcoesCPR SubStatusCPR(db::Database& db);
OpcoesCPR GruposFinanceirosCPR(db::Database& db);
OpcoesCPR EmpreendimentosCPR(db::Database& db);

} // namespace lavrix::payables
