#pragma once
// Every statement of the bank and cash account registry: the search, the
// rename of an account code with what follows it, and the links a deleted
// account leaves.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QString>

namespace lavrix::payables {

// The filters of the registry's search tab; empty texts do not count.
struct FiltroBancos {
    QString codigo;    // equal
    QString nome;      // the description contains it (case and accents folded)
    QString conta;     // equal
    QString unidade;   // equal
    bool soGerenciadorBoleto = false; // ger_boleto = 1
    int banco = -1;    // DaEmpresa: 0 "da Empresa", 1 "De outra empresa", -1 any
    QString moeda;     // with several currencies only
    QString cliente;
    QString advogado;
    QString status = QStringLiteral("Todos"); // "Ativo", "Inativo", "Todos"
};

db::SqlCondition CondicaoPesquisaBancos(const FiltroBancos& f);
// The list statement: every account, the conditions, ordered by code.
QString SqlPesquisaBancos(const db::SqlCondition& condicao);

// The rename of an account code (the service of
// "SP_Rirod_troca_Codigo_Banco"), in one transaction: with flagTabela 1 the
// account row itself; every column the link rows list for Rirod_Banco.Codigo
// (records' and payments' carrier, the settings row's default account,
// expenses); the client column of transfer records and payments, which names
// the destination account; and, when contaBancariaSegue, the ContaBancaria
// of clients and lawyers.
void RenomeiaContaBancaria(db::Database& db, const QString& antigo, const QString& novo, int flagTabela,
                           bool contaBancariaSegue);

// A deleted account leaves no client's or lawyer's ContaBancaria naming it.
void LimpaContaBancariaApagada(db::Database& db, const QString& codigo);

// Registers the rename service under its procedure name, for the
// installation's profile (read when a rename runs).
void RegistraTrocaCodigoBanco();

} // namespace lavrix::payables
