#pragma once
// Every statement of the billing central: its working rows
// (Rirod_CentralFat), the due contracts of a kind, the open items, balances
// and fixed-fee receivables the search measures, and the invoice-number
// look-ups of the cancel and reprint tab. Values are always bound.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <vector>

namespace lavrix::billing::dados {

// The contracts' billing day for one kind: its own day when the own-day
// flag is set, else the general one when that is in use.
struct DiaFaturamentoContrato {
    bool proprio = false;
    int diaProprio = 0;
    int tipoProprio = 0; // 0 business-day ordinal, 1 calendar day
    bool usaGeral = false;
    int diaGeral = 0;
    int tipoGeral = 0;
};

struct ContratoDevido {
    QString numero;
    QString cliente;
    bool master = false;
    DiaFaturamentoContrato dia;
};

// The contract filter the four kinds share.
struct FiltroContratosCentral {
    QString cliente;     // equal, when filled
    QString contrato;    // equal, when filled
    QString unidade;     // the contract's unit begins with it or is empty
    QList<int> diasUteis;  // business-day ordinals of the period (B)
    QList<int> diasCorridos; // calendar days of the period (C)
};

// tipo: "T", "D", "P" or "X". By client, then contract number.
std::vector<ContratoDevido> contratosDevidos(db::Database& db, const QString& tipo, const FiltroContratosCentral& f);

// The due contracts of kind "T" (time sheets) or "D" (expenses) that have
// open items up to a date (from 01/01/2000): a master contract's client's
// items without a folder or in the client's folders without a contract,
// and every contract's own items (a sheet of the contract; an expense in a
// folder of the contract). One statement for the whole period; the numbers.
struct ItensAbertos {
    QString tipo;              // "T" or "D"
    QDate ate;
    QString unidade;           // the item's unit, when set
    bool somentePagos = false; // expenses: DebPago = "S" only
};
QSet<QString> contratosComItens(db::Database& db, const FiltroContratosCentral& f, const ItensAbertos& itens);

// An expense balance: payments in minus payments out up to the cut-off,
// and the open reimbursement receivables.
struct ConsultaSaldo {
    QString cliente;
    QString conta;          // the account whose payments are summed
    QString portadorAberto; // the open receivables' bearer; empty: any
    QDate corte;
    QString unidade;        // begins with it or empty
    QString contrato;       // the contract filter; empty: none
    QString moedaDestino;   // converts every amount to it; empty: plain sums
};
struct SaldoDebite {
    Currency valor;
    Currency valorAberto;
};
SaldoDebite saldoDebite(db::Database& db, const ConsultaSaldo& c);

struct ContaBanco {
    QString codigo;
    QString descricao;
    QString moeda;
};
// The client's accounts (only `somente` when filled).
std::vector<ContaBanco> contasCliente(db::Database& db, const QString& cliente, const QString& somente);
ContaBanco contaBanco(db::Database& db, const QString& codigo);
QString contaBancariaCliente(db::Database& db, const QString& cliente);

// Kind P candidates: set "M" (folders with a movement in the period and a
// rule row of the contract) and set "A" (contracts with project groups).
struct CandidatoProjeto {
    QString contrato;
    QString cliente;
    bool porCondicoes = false; // set "M"
    DiaFaturamentoContrato dia;
};
std::vector<CandidatoProjeto> candidatosProjetos(db::Database& db, const FiltroContratosCentral& f, const QDate& de,
                                                 const QDate& ate);

// Kind X: one entry per (contract, acceptance date) of open fixed-fee
// receivables up to the date.
std::vector<ContratoDevido> fixosAbertos(db::Database& db, const FiltroContratosCentral& f, const QDate& ate,
                                         const QString& unidade);

// A working row.
struct LinhaCentralFat {
    int ident = 0;
    QDate data;
    QString contrato;
    QString cliente;
    QString nomeCliente;
    QString tipo;
    bool faturado = false;
    bool parcial = false;
    QString numDoc;
    bool diaUtil = false;
    QString conta;
    QString descConta;
    Currency saldo;
    Currency valorSaldoFaturaDebiteAberto;
    Currency valorSaldoDebite;
    QString moeda;
    QString usuario;
};
// Every user's invoiced "P" rows (a partly invoiced one stays listed and is
// marked again), read once per search: chaveProjeto of each.
QSet<QString> projetosFaturados(db::Database& db);
QString chaveProjeto(const QDate& data, const QString& contrato, const QString& cliente);
void insereLinhaCentral(db::Database& db, const LinhaCentralFat& l);
// The rows in one bulk insert.
void insereLinhasCentral(db::Database& db, const std::vector<LinhaCentralFat>& linhas);
// The user's rows not yet invoiced (and rows without a writer).
int apagaLinhasPendentes(db::Database& db, const QString& usuario);
// The user's rows not invoiced and everybody's partly invoiced rows, each
// distinct row once; by date, client name and contract.
std::vector<LinhaCentralFat> linhasCentral(db::Database& db, const QString& usuario);

// Which kinds of document carry an invoice number.
struct DocumentosFatura {
    bool fichas = false;
    bool debites = false;
    bool projetos = false;
    bool receber = false;
    bool algum() const { return fichas || debites || projetos || receber; }
};
DocumentosFatura documentosFatura(db::Database& db, const QString& numero);

// Whether the client is marked English.
bool clienteIngles(db::Database& db, const QString& cliente);

} // namespace lavrix::billing::dados
