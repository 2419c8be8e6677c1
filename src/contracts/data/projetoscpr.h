#pragma once
// Receivable projects (Rirod_ProjetosCPR) and the statements of the general
// apportionment of their payments: the weights of the sheets linked to the
// settled receivables, their payments, and the project stamp. Every value
// is bound.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

namespace lavrix::contracts {

struct ProjetoCPR {
    int id = 0;
    QString descricao;
};

// Every project, by description.
QList<ProjetoCPR> projetosCPR(db::Database& db);
int insereProjetoCPR(db::Database& db, const QString& descricao);
void apagaProjetoCPR(db::Database& db, int idProjeto);
// The receivables of the project lose it.
void desvinculaContasProjeto(db::Database& db, int idProjeto);
void desvinculaContaProjeto(db::Database& db, int cprIdent);
void carimbaProjetoConta(db::Database& db, int cprIdent, int idProjeto);
// Receivables of the project whose Status is 3 or 4 (settled), by id.
QList<int> contasBaixadasProjeto(db::Database& db, int idProjeto);
// Of the given receivables, those whose Status is 3 or 4.
QList<int> contasBaixadas(db::Database& db, const QList<int>& cprs);

// The sheets linked to the receivables by history rows not cancelled
// (DataCancelado null), each counted once: their billable value per sector,
// by sector code.
QList<QPair<QString, Currency>> setoresFichasLigadas(db::Database& db, const QList<int>& cprs);

// Payments of the receivables, by id.
struct PagamentoProjeto {
    int id = 0;
    int cprIdent = 0;
    Currency valor;
};
QList<PagamentoProjeto> pagamentosContas(db::Database& db, const QList<int>& cprs);

// Whether a snapshot of the apportionment was taken on the day.
bool existeHistoricoRateioDia(db::Database& db, QDate dia);

} // namespace lavrix::contracts
