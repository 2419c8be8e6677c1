#pragma once
// The one writer of new payables/receivables (Rirod_ContaPR) and payments
// (Rirod_ContPrBx), the default apportionment that follows every insert, the
// optimistic update of a record and the status consistency check.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::payables {

// Inserts a record with the given columns (names checked against the
// table, values bound) inside the caller's transaction, applies the default
// apportionment of its sector and returns the key the insert produced.
int InsereCPR(db::Database& db, const db::Params& colunas);
// The same for a payment: with its record's lines in proportion, or
// without record its sector's default formula.
int InsereBaixa(db::Database& db, const db::Params& colunas);
// Several payments of distinct records (Ident_Cpr above 0), each as
// InsereBaixa writes it, in a statement for the payments and one for their
// apportionment lines; the keys in the order given. Every payment names the
// same columns.
QList<int> InsereBaixas(db::Database& db, const QList<db::Params>& colunas);

// The default apportionment of an inserted record: with Ident_Rate 0 and no
// lines, one line per detail of the active default formula of its sector
// (Valor_R = Valor x Percentual / 100), then Ident_Rate 1.
void RateiaCPRPadrao(db::Database& db, int cprIdent);
// The apportionment of an inserted payment: with a record and Ident_Rate 1,
// the record's lines, each Valor_R x payment Valor / record Valor to four
// decimals (a record of value 0: as they are); without record, Ident_Rate 0
// and no lines, the default formula of its sector over its Valor, then
// Ident_Rate 1.
void RateiaBaixaPadrao(db::Database& db, int bIdent);
// The records' apportionment lines and values read in one statement for a
// run that pays each of them (core::LeiturasDaExecucao held): each
// payment's copy takes them instead of reading them (once; a second payment
// of the record reads again). Nothing without a run.
void LeRateiosParaBaixas(db::Database& db, const QList<int>& cprIdents);

// Every column of a record as read (amounts exact), for AtualizaCPR's
// condition; empty when the record does not exist.
db::Params LeCPR(db::Database& db, int cprIdent);
// The same of the current row of a "SELECT *" of Rirod_ContaPR.
db::Params ColunasDaLinhaCPR(db::Query& q);

enum class ResultadoAtualizacao { Gravado, AlteradoPorOutro };

// Updates a record only while it still holds the values read: the
// condition names every read column but Historico and Obs, so a row another
// user changed meanwhile is not overwritten. A history line, when given, is
// appended by the database.
ResultadoAtualizacao AtualizaCPR(db::Database& db, int cprIdent, const db::Params& lidos,
                                 const db::Params& novos, const QString& linhaHistorico = {});

// Several records updated as AtualizaCPR updates each, in one statement:
// every one names the same read and new columns, among Status, Baixado,
// Valor, Valor_pg, status_envio_pagfor and Dt_baixa (others throw
// std::invalid_argument). False when any record no longer holds its read
// values: the others may be written, so the caller undoes the whole.
struct AtualizacaoCPR {
    int cprIdent = 0;
    db::Params lidos, novos;
    QString linhaHistorico;
};
bool AtualizaCPRs(db::Database& db, const QList<AtualizacaoCPR>& atualizacoes);

// The records of a kind ("P"/"R") in status 2 although they have payments.
QList<int> CPRsComStatusIncorreto(db::Database& db, const QString& tipo);
// Whether this record is one of them.
bool CPRComStatusIncorreto(db::Database& db, int cprIdent);
inline constexpr const char* MensagemStatusIncorreto = "Registro com status da CPR incorreto";

} // namespace lavrix::payables
