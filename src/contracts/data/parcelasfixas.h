#pragma once
// The receivables a contract's fixed fees generate (Rirod_ContaPR rows of
// Tipodoc "FAT" that name the contract), their apportionment by template,
// the contract's receivables list and the removal of instalments.
#include "core/money/retencoes.h"
#include "core/routines/verificacoes.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::contracts {

// One generated instalment, as it is written.
struct ParcelaFixa {
    QString numdoc;
    QString cliente;
    QString tipo;            // "R" or "P"
    QString contrato;
    QString moeda;
    Currency valor;          // the instalment (Valor_Or; Valor is it less the retentions)
    QDate aceite;            // competence
    QDate vencimento;
    QDate programada;
    QString setor;           // Centro
    QString tipolan;
    QString historico;
    QString obs;
    core::ValoresRetencao retencoes;
    core::ContasImpostos contas;
    QDateTime digitado;
    QString unidade;
    QString conta;           // PRConta
    int identRate = 0;
};

// A receivable of the contract as the tab lists it.
struct ContaContrato {
    int id = 0;
    QString numdoc;
    QString cliente;
    QString tipo;
    QString tipolan;
    QString moeda;
    QString unidade;
    Currency valor;
    Currency valorOr;        // null read as 0
    bool temValorOr = false;
    Currency valorPg;
    Currency desconto;
    core::ValoresRetencao retencoes;
    QDate aceite;
    QDate vencimento;
    QDate programada;
    QDateTime digitado;
    int status = 0;
    bool rateada = false;    // another client's (the contract's billing spread it)
};

struct LinhaModeloRateio {
    QString setor;
    Currency percentual;
};

namespace dados {

// The Tipo of an entry type; empty when the type is unknown.
QString tipoDoTipolan(db::Database& db, const QString& tipolan);
// Orgao_Publico of the client (VW_Rirod_Clientes).
bool clienteOrgaoPublico(db::Database& db, const QString& cliente);
// A receivable with the instalment's Tipodoc "FAT", Numdoc, Cliente, Tipo,
// Centro and Contrato already exists.
bool existeParcela(db::Database& db, const ParcelaFixa& p);
// Writes the instalment with the default apportionment of its sector, in
// the caller's transaction, and answers its Cpr_ident.
int insereParcela(db::Database& db, const ParcelaFixa& p);

QList<LinhaModeloRateio> linhasModeloRateio(db::Database& db, int identRate);
Currency valorConta(db::Database& db, int cprIdent);
// The apportionment rows of a receivable, one per (sector, value), and its
// Ident_Rate mark (1 when the rows add up to anything, else 0).
void gravaRateioConta(db::Database& db, int cprIdent, const QList<QPair<QString, Currency>>& linhas);
// The commission payables generated from a receivable.
QList<int> comissoesDaConta(db::Database& db, int cprIdent);

// The contract's receivables with Status below `limite`, by due date; with
// a client only that client's.
QList<ContaContrato> contasContrato(db::Database& db, const QString& contrato, const QString& cliente, int limite);
// The tab's list by its two boxes: the client's own receivables below
// Status 4 (neither), of any status ("sem rateio"), the other clients'
// ("rateadas"), or both with the flag; by due date. No contract: none.
QList<ContaContrato> contasAbaContrato(db::Database& db, const QString& contrato, const QString& cliente, bool semRateio,
                                       bool rateadas);
// Status 5 and the line appended to historico unless the receivable is
// settled (Status 3 or 4); true when it was cancelled.
bool cancelaContaContrato(db::Database& db, int cprIdent, const QString& linha);
void gravaValorRetencoes(db::Database& db, int cprIdent, const Currency& valor, const core::ValoresRetencao& r);
// Deletes the row while its Status is still 0; true when it did.
bool apagaParcela(db::Database& db, int cprIdent);
// The time sheets apportioned onto the receivable leave it: Cpr_Ident_Fixa
// null, the status given, and Fatura cleared where it holds the number.
void liberaFichas(db::Database& db, int cprIdent, const QString& numdoc, int status);

} // namespace dados
} // namespace lavrix::contracts

namespace lavrix::contracts::dados {
// The contract's observations (Obs of Rirod_Contratos; empty where the
// installation keeps none).
QString observacoesContrato(db::Database& db, const QString& contrato);
} // namespace lavrix::contracts::dados
