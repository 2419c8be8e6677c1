#pragma once
// A payable/receivable as the save's checks and completions see it: the
// columns they read or complete, typed, and the reads and the checks that
// look at other rows (duplicates, sectors, accounts, clients, time sheets).
#include "payables/data/baixas.h"
#include "core/money/retencoes.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::payables {

struct ContasContabeisCPR {
    QString dir, cir, dcsll, ccsll, dcofins, ccofins, dpis, cpis, diss, ciss, dinss, cinss;
};

struct RegistroCPR {
    int ident = 0;  // Cpr_ident; 0 while inserting
    QString tipo, tipodoc, numdoc, numNf, numDocOr, cliente, centro, tipolan, unidade, moeda, prConta,
        contrato, portador, codigoBarras, historico, obs, nossoNumero, clienteServico;
    QString autoriz; // the directors' authorisation code
    QString pasta;   // Codigo_Comp: the folder the record belongs to
    int status = 0;
    int identRate = 0;
    int idSubstatus = 0;
    QDateTime dtDigit, dtAceite, dtVencim, dtProgr;
    Currency valor, valorOr, desconto;
    core::ValoresRetencao retencoes;
    ContasContabeisCPR contas;
};

// The record's columns by their table names, amounts exact (NULL amounts
// read as 0, NULL texts as empty).
RegistroCPR RegistroDeColunas(const db::Params& colunas);
// A column of such a row (LeCPR, ColunasDaLinhaCPR) by name, whatever case
// the engine gave it; invalid when the row has none.
QVariant ColunaCPR(const db::Params& colunas, const char* nome);
// The columns the record owns, for an insert or an update.
db::Params ColunasDoRegistro(const RegistroCPR& r);
// The record as stored now; nullopt when it does not exist.
std::optional<RegistroCPR> LeRegistroCPR(db::Database& db, int cprIdent);

// Another record with the same Tipodoc, Numdoc, Cliente, Tipo, Centro,
// Tipolan and Unidade (and NumDocOr when the record's is filled); the
// record's own key is excluded.
bool ExisteCPRDuplicada(db::Database& db, const RegistroCPR& r);
// Another receivable of this document type and number.
bool ExisteReceberMesmoDocumento(db::Database& db, const QString& tipodoc, const QString& numdoc, int cprIdent);
// SetorAtivo and MoedaDaConta: payables/data/baixas.h.
// The client's Orgao_Publico flag.
bool ClienteOrgaoPublico(db::Database& db, const QString& cliente);
// The sub-status's description.
QString TextoSubstatus(db::Database& db, int idSubstatus);

// Time sheets of the client and contract (those without contract when it
// is empty), with ValorT 0 or status 2, whose history tells they were
// apportioned into the invoice numbered numeroAntigo.
bool ExisteFTRateadaNaFatura(db::Database& db, const QString& cliente, const QString& contrato,
                             const QString& numeroAntigo);
// Appends the renumbering line to the history of those time sheets.
void AtualizaHistoricoFTRateada(db::Database& db, const QString& cliente, const QString& contrato,
                                const QString& numeroAntigo, const QString& numeroNovo);

// The document type's TipoTributo (Rirod_Tipodoc), empty when none.
QString TipoTributoDoDocumento(db::Database& db, const QString& tipodoc);

// BuscaContaPasta: the client account and the tuition contract of a
// folder (Rirod_Pastas by Codigo_Comp); both empty for an empty key or a
// folder not found.
struct ContaPastaCPR {
    QString prConta, contratoWendal;
};
ContaPastaCPR BuscaContaPasta(db::Database& db, const QString& pasta);

// A renumbered invoice: what it billed follows the new number. Every kind
// among its active links (service orders, time sheets, expenses) takes the
// new number; when none has a link and DataFatMov is set, the billed folder
// movements of the old number do. Answers the rows renamed.
struct RenumeracaoFatura {
    int ordensServico = 0, fichas = 0, despesas = 0, movimentos = 0;
    int total() const { return ordensServico + fichas + despesas + movimentos; }
};
RenumeracaoFatura PropagaNumeroFatura(db::Database& db, int cprIdent, const QString& numeroAntigo,
                                      const QString& numeroNovo);

} // namespace lavrix::payables
