#pragma once
// What an invoice generation writes, each in the caller's transaction: the
// receivable of document type "FAT", its sector apportionment, the links of
// the receivable to the time sheets it bills with their history rows, and
// the time sheets' invoiced mark.
#include "core/money/retencoes.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

namespace lavrix::billing {

struct ReceitaFatura {
    QString numdoc;
    QString cliente;
    QString numDocOr;        // the contract of the invoice, or empty
    QString moeda;
    Currency valor;          // net
    Currency valorOr;        // gross, before discount and retentions
    QDate aceite;            // competence
    QDate vencimento;
    QDate programada;
    QString centro;
    QString tipolan;
    Currency desconto;       // percent
    QString obs;             // empty: null
    QString historico;
    QString numNf;           // empty: null
    QString portador;
    core::ValoresRetencao retencoes;
    QDate digitado;
    QString unidade;
    QString conta;           // PRConta
    QString contrato;
    int identRate = 0;       // 1: apportioned by the invoice's own rows
    QString nossoNumero;
};

// Inserts the receivable (Tipo "R", Status 2 "Liberado p/ Baixa", the tax
// accounts by the client's Orgao_Publico) and answers the identity its own
// insert generated; a receivable without apportionment then gets its
// sector's default formula.
int InsereReceitaFatura(db::Database& db, const ReceitaFatura& r);

// An open receivable's new figures when a later invoice grows it.
struct CrescimentoReceita {
    Currency valor;
    Currency valorOr;
    QString obs;
    core::ValoresRetencao retencoes;
};
// Writes them and the tax accounts by the client's Orgao_Publico.
void AtualizaReceitaFaturaAberta(db::Database& db, int cprIdent, const QString& cliente, const CrescimentoReceita& c);

// The apportionment rows of a receivable (sector, amount).
void GravaRateioFatura(db::Database& db, int cprIdent, const QList<QPair<QString, Currency>>& linhas);

// One active link per time sheet (Status_Fatura "Ativo", the user), then
// the history rows (dated agora) of the receivable's active links. A time sheet already in
// an active link makes the insert fail (the unique index of active links).
void VinculaFichasFatura(db::Database& db, int cprIdent, const QList<int>& fichas, const QString& usuario,
                         const QDateTime& agora);

// The listed time sheets still open (Status 0) become invoiced in one
// statement: Status 1, Fatura, the history line "Ficha Faturada em ..." and,
// for a time sheet of another client than the invoice's, "Faturado para o
// cliente :...". Answers how many rows changed (fewer than listed: another
// user invoiced some of them meanwhile).
int MarcaFichasFaturadas(db::Database& db, const QList<int>& fichas, const QString& numero, const QDateTime& agora,
                         const QString& usuario, const QString& clienteFatura, const QString& nomeCliente);


} // namespace lavrix::billing
