#pragma once
// What the commission generation of an invoice reads and writes: the
// contract's "Por Fatura" rules, the invoice's receivable rows and the
// commission payables (Rirod_ContaPR, Tipodoc "COM", Tipo "P").
#include "contracts/data/comissoescontrato.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <optional>

namespace lavrix::contracts {

// A receivable the commissions are computed on.
struct ContaComissionada {
    int id = 0;
    QString tipodoc, numdoc, cliente, tipodocOr, numDocOr, moeda, centro, numNf, portador, unidade, prConta;
    Currency valor, valorOr, valorPg, multa, juros;
    Currency retencoes;      // Irrf + CSLL + COFINS + PIS + ISS + INSS
    QDate aceite, vencimento, programada;
    int identRate = 0;
};

// A commission payable to write.
struct ComissaoGerada {
    ContaComissionada origem;
    QString contrato, fornecedor, tipolan, centro, historico, obs;
    Currency valor;
    QDate vencimento, programada;
    QDate digitado;
    int identRate = 0;
};

namespace dados {

// The contract's commission rules whose basis is "Por Fatura".
QList<ComissaoContrato> regrasPorFatura(db::Database& db, const QString& contrato);
// The receivable by its id (above 0), else the rows of kind "R" with those
// document keys.
QList<ContaComissionada> contasDaFatura(db::Database& db, int cprIdent, const QString& tipodoc, const QString& numdoc,
                                        const QString& tipolan, const QString& cliente, const QString& setor);
// The sector of a lawyer: nullopt when no lawyer has the code, empty when
// the lawyer has none.
std::optional<QString> setorAdvogado(db::Database& db, const QString& codigo);
// The client's receivables of entry types 2.01.01.09 and 2.01.01.10 served
// for the client in the month of `mes`.
Currency deducoesPirk(db::Database& db, const QString& cliente, const QDate& mes);
// Writes the commission payable with the default apportionment of its
// sector, in the caller's transaction, and answers its Cpr_ident.
int insereComissao(db::Database& db, const ComissaoGerada& c);

} // namespace dados
} // namespace lavrix::contracts
