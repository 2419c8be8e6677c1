#pragma once
// What the service-invoice drafts of a contract invoice read and write, each
// in the caller's transaction: the receivable, the client's billing address,
// the settings row's invoice columns, the unit's tax rates, the draft's
// header and items, their totals and the receivable's link to the draft.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace lavrix::billing::dados {

struct ReceitaNotaFiscal {
    QString tipodoc, numdoc, cliente, unidade, obs;
    Currency valor;
    Currency irrf, csll, pis, cofins, iss, inss;
    // The gross value: the receivable's value plus its retentions.
    Currency bruto() const { return valor + irrf + csll + pis + cofins + iss + inss; }
};
std::optional<ReceitaNotaFiscal> LeReceitaNotaFiscal(db::Database& db, int cprIdent);

struct ClienteNotaFiscal {
    QString nome, endereco, bairro, cidade, uf, cep, inscricao;
};
ClienteNotaFiscal LeClienteNotaFiscal(db::Database& db, const QString& cliente);

// The settings row's invoice columns (the counter is taken elsewhere).
struct ConfiguracaoNotaFiscal {
    QString ultimaNotaFiscal;
    Currency aIss, aIr, aCsll, aCofins, aPis;
    QVariant rpsTipo, rpsNatureza, rpsRegime, rpsOptante, rpsIncentivador;
    QString rpsCnae, rpsListaServico, tributacaom;
};
ConfiguracaoNotaFiscal LeConfiguracaoNotaFiscal(db::Database& db);

// A unit's default rates when it uses them (usar_aliquota_unidade = 1):
// the set for clients abroad when asked; all 0 otherwise.
struct AliquotasUnidadeNF {
    Currency iss, irrf, csll, cofins, pis, inss;
};
AliquotasUnidadeNF LeAliquotasUnidadeNF(db::Database& db, const QString& unidade, bool exterior);

struct CabecalhoNotaFiscal {
    QString numero;
    QDate data, vencimento;
    QString fatura;
    Currency valorF, desconto, valor;
    ClienteNotaFiscal cliente;
    QString codigoCliente;
    QString codigoComp; // the billed folder (one draft per line), else empty
    Currency valorIss, valorIr, valorCsll, valorCofins, valorPis;
    QString obs;
    QString unidade;
};
void InsereCabecalhoNotaFiscal(db::Database& db, const CabecalhoNotaFiscal& c, const ConfiguracaoNotaFiscal& cfg);

struct ItemNotaFiscal {
    QString numero;
    QString descricao;
    Currency valor;
    Currency aIss;
    Currency rIss, rInss, rCsll, rIrrf, rPis, rCofins;
    QString unidade;
    QString numDocCpr, tipoDocCpr;
    int cprIdent = 0;
    QString moeda;
    Currency valorCambio = Currency(1);
    QDate dataCambio; // invalid: none
    QString usuario;
};
void InsereItemNotaFiscal(db::Database& db, const ItemNotaFiscal& i);
// The items of a draft, in the order they were written.
std::vector<ItemNotaFiscal> ItensNotaFiscal(db::Database& db, const QString& numero);

struct TotaisNotaFiscal {
    Currency valor, retencoes, iss, csll, cofins, pis, ir;
    Currency aliquotaIss;
    bool issRetido = false;
};
void AtualizaTotaisNotaFiscal(db::Database& db, const QString& numero, const TotaisNotaFiscal& t);
void VinculaNotaFiscalReceita(db::Database& db, int cprIdent, const QString& numero);

} // namespace lavrix::billing::dados
