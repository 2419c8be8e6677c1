#pragma once
// The statements of an issued time-sheet invoice's search and cancellation:
// its receivables (of a sales entry type), the time sheets and links it
// wrote, and the undoing of each, on the caller's connection and
// transaction. The invoice number is always compared for equality and every
// value is bound.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::billing {

// The invoice as typed: number, document type and client (each empty: not
// restricted, except the number).
struct ChaveFatura {
    QString numero;
    QString tipoDoc;
    QString cliente;
};

struct ReceitaCancelamento {
    int cprIdent = 0;
    int status = 0;
    QString tipo;
    QString tipoLan;
    QString cliente;
    int codigoBoleto = 0;
};

// Receivables of the number (and type and client when given) of a sales
// entry type, whatever their kind and status.
int ContaReceitasFatura(db::Database& db, const ChaveFatura& chave);
// Distinct clients of invoiced time sheets (Status 1) of the number,
// restricted to the client when given.
int ContaClientesFatura(db::Database& db, const QString& numero, const QString& cliente);
// Distinct clients of the open receivables (Tipo "R", Status other than 5)
// of the number and type.
int ContaClientesReceitasFatura(db::Database& db, const ChaveFatura& chave, bool semGrupo);

// The receivables of the invoice's active links: with a receivable list, by
// the list and time sheets in Status 1; without, by the time sheets whose
// Fatura is the number (Status 1), the receivable's type and client. By
// identity.
QList<ReceitaCancelamento> ReceitasAssociadasAtivas(db::Database& db, const ChaveFatura& chave, const QList<int>& listaCpr);
// The open receivables of the number and type (Tipo "R", Status other than
// 5, client when given), by status.
QList<ReceitaCancelamento> ReceitasFaturaSimples(db::Database& db, const ChaveFatura& chave, bool semGrupo);

bool BoletoExiste(db::Database& db, int codigoBoleto);

// Status 5 and the history line on the receivables not settled or already
// cancelled (Status not 3, 4, 5); a missing document type becomes "FAT".
// Answers how many rows changed.
int CancelaReceitas(db::Database& db, const QList<int>& cprs, const QString& linha);
// The time sheets of every link of the receivables: Status 0, no invoice,
// the history line "Fatura <numero> Cancelada em ...".
int LiberaFichasAssociadas(db::Database& db, const QList<int>& cprs, const QString& linha);
// The listed time sheets (of the client when given): Status 0, no invoice,
// "\rFatura " + its own invoice + sufixo appended to the history.
int LiberaFichasListadas(db::Database& db, const QList<int>& fichas, const QString& cliente, const QString& sufixo);
// The receivables' apportionment history rows and links cancelled with the
// server's time (soAtivas: only the active links).
void CancelaHistoricoEAssociacoes(db::Database& db, const QList<int>& cprs, const QString& usuario, bool soAtivas);
// The time sheets counted as fixed fee against the receivables lose that
// mark and get the history line; they stay invoiced (Status 1) only while a
// link not cancelled still holds them.
int DesvinculaFichasFixas(db::Database& db, const QList<int>& cprs, const QString& linha);
// The slip's situation 2 and every receivable detached from it.
void CancelaBoletoFatura(db::Database& db, int codigoBoleto);

} // namespace lavrix::billing

namespace lavrix::billing {

// The receivables of the number (type and client when given) of a sales
// entry type, by identity.
QList<int> ReceitasDaFatura(db::Database& db, const ChaveFatura& chave);

// The sums of the receivables' retentions and net amount (nulls as 0).
struct SomasReceitasFatura {
    Currency irrf, csll, cofins, pis, iss, inss, valor;
};
// With a receivable list: those; else the receivables of the number, type
// and client.
SomasReceitasFatura SomaReceitasFatura(db::Database& db, const QList<int>& listaCpr, const ChaveFatura& chave);

// The document type and client of the first receivable linked by an active
// link to the invoice (through the list, else through the time sheets whose
// Fatura is the number, Status 1), of the client when given.
struct CorrecaoFatura {
    QString tipoDoc;
    QString cliente;
};
std::optional<CorrecaoFatura> ReceitaAssociadaFatura(db::Database& db, const QString& numero, const QList<int>& listaCpr,
                                                     const QString& cliente);

// The Desconto of the first receivable (Tipo "R") of the number, client and
// type; zero when none.
Currency DescontoReceitaFatura(db::Database& db, const ChaveFatura& chave);

} // namespace lavrix::billing
