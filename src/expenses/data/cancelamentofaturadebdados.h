#pragma once
// The statements of an issued reimbursement invoice's cancellation, on the
// caller's connection and transaction: its receivables (kind "R" of the
// reimbursement entry type), their links, the invoiced expenses and the
// bank slip. Number and client are compared for equality; every value is
// bound.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::expenses {

// The invoice as the page names it: number, the document type of the
// number series, the receivables' entry type (LanIpi) and the client (empty:
// every client of the number).
struct ChaveFaturaDeb {
    QString numero;
    QString tipoDoc;
    QString tipoLan;
    QString cliente;
};

struct ReceitaCancelamentoDeb {
    int cprIdent = 0;
    int status = 0;
    QString cliente;
    int codigoBoleto = 0;
};

// Distinct clients of the receivables not cancelled (Status other than 5).
int ContaClientesReceitasDeb(db::Database& db, const ChaveFaturaDeb& chave);
// The receivables not cancelled, by status then identity.
QList<ReceitaCancelamentoDeb> ReceitasFaturaDeb(db::Database& db, const ChaveFaturaDeb& chave);

// Status 5 and the history line on the receivables not settled nor
// cancelled (Status not 3, 4, 5); answers how many changed.
int CancelaReceitasDeb(db::Database& db, const QList<int>& cprs, const QString& linha);
// The receivables' links cancelled by the user at the server's time.
void CancelaVinculosDeb(db::Database& db, const QList<int>& cprs, const QString& usuario);
// The invoiced expenses (Status 1) of the number, of the client when given:
// Status 0, no invoice, the history line appended. Answers how many.
int ReabreDebitesFatura(db::Database& db, const QString& numero, const QString& cliente, const QString& linha);
// The slip cancelled by the user at the server's time, detached from every
// receivable, and the nossonumero cleared on the service invoices it carries.
void CancelaBoletoFaturaDeb(db::Database& db, int codigoBoleto, const QString& usuario);

} // namespace lavrix::expenses

#include "expenses/data/geracaofaturadebdados.h"
#include <optional>

namespace lavrix::expenses {

// The texts stored with the first receivable of the issued invoice (kind
// "R", the number's document type, entry type and client); nullopt when
// none was stored (older invoices).
std::optional<TextosFaturaDeb> TextosDaFaturaEmitidaDeb(db::Database& db, const ChaveFaturaDeb& chave);

} // namespace lavrix::expenses
