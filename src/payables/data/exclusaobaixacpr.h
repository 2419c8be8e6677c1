#pragma once
// Deleting a payment from the payables/receivables screen ("A&pagar Bx."):
// the record and the payment as the checks see them, the bank
// reconciliation's links removed (RemoveVinculoConciliacao), the payment
// deleted (ApagaBaixaDireto or with its audit row) and the record brought in
// line with the payments that remain (RecalculaStatusCPR), all in one
// transaction per record.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::payables {

struct CPRExclusaoBaixa {
    int ident = 0;
    int status = 0;
    int codigoBoleto = 0;
    Currency valor;
    QString tipo, tipodoc, numdoc, cliente, tipolan;
};
std::optional<CPRExclusaoBaixa> LeCPRExclusaoBaixa(db::Database& db, int cprIdent);

struct BaixaExclusao {
    int bIdent = 0;
    int identCpr = 0;
    bool estorno = false;
    QDateTime dtBaixa;
    Currency valor;
    QString numdoc, tipolan, portador, tipodocOr, numDocOr;
};
std::optional<BaixaExclusao> LeBaixaExclusao(db::Database& db, int bIdent);
// The record's last payment in the order of the payments grid (date, key).
std::optional<BaixaExclusao> UltimaBaixaCPR(db::Database& db, int cprIdent);

// Deletes the payment's reconciliation links; when there were any, the
// audit row "TCpr"/"CancConciliaçao" ("ID Baixa: " and the key). Answers
// how many were removed.
int RemoveVinculoConciliacao(db::Database& db, int bIdent, const CPRExclusaoBaixa& cpr, const QString& usuario);
// Deletes the payment by B_Ident and Ident_Cpr.
void ApagaBaixaDireto(db::Database& db, const BaixaExclusao& baixa);

struct PedidoExclusaoBaixaCPR {
    CPRExclusaoBaixa cpr;
    BaixaExclusao baixa;
    bool deletaDireto = false;  // the settings' DELETA_BAIXA: no "TBaixa"/"Apagar" row
    bool multiplasMoedas = false;
    QString usuario;
    QDateTime agora;
};
// The links, the payment and the recompute of its record in one
// transaction: a failure leaves the payment and its links.
void ApagaBaixaCPR(db::Database& db, const PedidoExclusaoBaixaCPR& pedido);

// The settings' DELETA_BAIXA.
bool DeletaBaixaDireto(db::Database& db);

} // namespace lavrix::payables
