#pragma once
// What a reimbursement invoice writes, each in the caller's transaction:
// the receivable through the ledger's one writer, the bearer a linked
// receivable takes, the expenses' links, the invoice's texts and values,
// and the expenses' invoiced mark.
#include "billing/data/receitafatura.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::expenses {

// One receivable of a reimbursement invoice: the invoice receivable's
// columns (retentions and observation left empty) with its document type
// and its entry type's kind.
struct ReceitaFaturaDeb : billing::ReceitaFatura {
    QString tipoDoc;
    QString tipo;          // the entry type's kind ("R" when it has none)
};

// A client's name (Nome; empty when unknown).
QString NomeClienteDeb(db::Database& db, const QString& cliente);

// The kind (Tipo) of an entry type of Rirod_Tipolan; "R" when it has none.
QString TipoDoLancamentoDeb(db::Database& db, const QString& tipolan);

// Inserts the receivable (Status 2 "Liberado p/ Baixa") and answers the key
// its own insert generated.
int InsereReceitaFaturaDeb(db::Database& db, const ReceitaFaturaDeb& r);

// The receivable's bearer (Portador).
void DefinePortadorReceitaDeb(db::Database& db, int cprIdent, const QString& portador);

// For each expense: its active links cancelled (Status_Fatura "Cancelada",
// the user), then one active link to the receivable. An expense already in
// an active link another connection holds makes the insert fail (the
// unique index of active links).
void VinculaDebitesFatura(db::Database& db, int cprIdent, const QList<int>& debites, const QString& usuario);

// The texts and values of a receivable as issued (Rirod_Textos_Fatura).
struct TextosFaturaDeb {
    int cprIdent = 0;
    QString textoRecibo;
    QString textoFatura;
    QString textoDesconto;
    Currency valorDesconto;
    Currency valorLiquido;
    QString moeda;
};
void GravaTextosFaturaDeb(db::Database& db, const TextosFaturaDeb& t);
// The row of a receivable; nullopt-like empty (cprIdent 0) when none.
TextosFaturaDeb LeTextosFaturaDeb(db::Database& db, int cprIdent);

// The expenses still open (Status 0) among `debites` become invoiced in one
// statement: Status 1, Fatura, the history line "Debite Faturado em ..."
// and, for an expense of another client than the invoice's, "Faturado para
// o cliente: ...". Answers how many rows changed.
int MarcaDebitesFaturados(db::Database& db, const QList<int>& debites, const QString& numero, const QDateTime& agora,
                          const QString& usuario, const QString& clienteFatura, const QString& nomeCliente);

// The invoice's receivable the letter prints: found by number, document
// type, kind "R", client and entry type; cprIdent 0 when none.
struct ReceitaEmitidaDeb {
    int cprIdent = 0;
    QString centro;
    QString obs;
    QDateTime vencimento;
    QDateTime digitado;
};
ReceitaEmitidaDeb ReceitaDaFaturaDeb(db::Database& db, const QString& numero, const QString& tipoDoc,
                                     const QString& cliente, const QString& tipolan);

// A document linked to the receivable (Rirod_GEDLig: owner "CPR", the key,
// no row of the record).
void VinculaDocumentoCPR(db::Database& db, int idDoc, int cprIdent);

} // namespace lavrix::expenses
