#pragma once
// What "Insere CPR" reads and writes: the client's open receivables grouped
// as the list shows them, a receivable's observation, the observation of the
// client's folder of a contract, the invoice's unit, and the item and the
// invoice's observation a transfer writes (in the caller's transaction).
// Every typed text is bound; prefixes are escaped.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace lavrix::invoices {

struct FiltroInsCPR {
    QString cliente;
    bool usarDatas = false;
    QDate inicio, fim;
    int colunaData = 1;  // 0 Competência, 1 Vencimento, 2 Programação, 3 Baixa, 4 Digitação
    QString tipoDoc, numDoc, unidade, tipoLan;
    int status = 4;      // 0..3 that status; 4 "Todos em Aberto"; -1 none chosen
};

// One row of the list.
struct LinhaInsCPR {
    qint64 cprIdent = 0;
    QString tipoDoc, numDoc, numNf, descricao, tipoLan, unidade, contrato, centro, moeda;
    QDateTime vencimento;
    Currency valor, desconto, csll, inss, iss, cofins, pis, irrf;
    Currency totRetido() const { return irrf + inss + iss + csll + cofins + pis; }
    Currency valorBruto() const { return valor + totRetido(); }
};

// The receivables of the client with Tipo "R" and Status below 4 under
// the filter, grouped and ordered by document type and number.
std::vector<LinhaInsCPR> PesquisaInsCPR(db::Database& db, const FiltroInsCPR& f);

// The receivable's Obs.
QString ObsCPRInsCPR(db::Database& db, qint64 cprIdent);
// The field (Config1..3) of the client's first folder of the contract;
// nullopt when none exists, "Não informado" for a NULL field.
std::optional<QString> ObsPastaInsCPR(db::Database& db, const QString& campo, const QString& cliente,
                                      const QString& contrato);

// The invoice's unit (trimmed); empty for an invoice that does not exist.
QString UnidadeNotaInsCPR(db::Database& db, const QString& numero);
// One item of the invoice for the receivable: quantity 1 at `unitario`, the
// receivable's retentions, document and id, the ISS rate in use.
void InsereItemInsCPR(db::Database& db, const QString& numero, const LinhaInsCPR& l, const QString& descricao,
                      Currency unitario, double aliquotaIss, const QString& unidade, const QString& usuario);
// The invoice's observation replaced.
void GravaObsNotaInsCPR(db::Database& db, const QString& numero, const QString& obs);

} // namespace lavrix::invoices
