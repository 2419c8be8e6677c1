#pragma once
// What "Insere CPR" reads: the client's open receivables grouped as the
// list shows them, a receivable's observation, and the observation of the
// client's folder of a contract. Every typed text is bound; prefixes are
// escaped.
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

} // namespace lavrix::invoices
