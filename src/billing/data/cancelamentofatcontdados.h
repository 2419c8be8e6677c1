#pragma once
// What cancelling a contract invoice reads and writes, each in the caller's
// transaction: the number's receivables, and the marks the generation left
// (the billed movements, the guaranteed-minimum months, the folder links).
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace lavrix::billing::dados {

// A receivable of the number that may be cancelled, with the descriptions
// the list shows.
struct FaturaCancelavel {
    int cprIdent = 0;
    QString tipodoc, numdoc;
    QString cliente, nomeCliente;
    QString setor;       // the sector's description
    QString tipolan;     // the entry type's code
    QString nomeTipolan; // and description
    Currency valor;
    QDate competencia, programacao, vencimento;
    int status = 0;
};
// The receivables ("FAT" or "SRD") of the number not yet cancelled, in
// the order they were written.
std::vector<FaturaCancelavel> FaturasParaCancelar(db::Database& db, const QString& numero);
std::optional<FaturaCancelavel> LeFaturaCancelavel(db::Database& db, int cprIdent);

void CancelaReceitaFatura(db::Database& db, int cprIdent);
// Unmarks the movements the receivable billed: those linked to it or, when
// it has no folder links, those billed under the number in its client's
// folders.
void DesmarcaMovimentosFatura(db::Database& db, int cprIdent, const QString& numero, const QString& cliente);
void CancelaMesesFatMinimo(db::Database& db, int cprIdent);
// The folder links: "Cancelada" by the user at the server's time.
void CancelaVinculosFatura(db::Database& db, int cprIdent, const QString& usuario);

} // namespace lavrix::billing::dados
