#pragma once
// The statements of the payment data dialog: the look-ups of its checks
// (supplier or client, accounts, the client's balance), the selected
// expenses as it reads them, and the single payable/receivable or payment
// that pays them, written in one transaction with its links, the expense
// updates and the sector apportionment.
#include "core/money/retencoes.h"
#include "expenses/rules/dadosdebite.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <functional>
#include <optional>

namespace lavrix::expenses {

// The kind (Tipo) of an entry type; empty when it does not exist.
QString TipoDoLancamentoDebite(db::Database& db, const QString& tipolan);
// A supplier (tipo "F": TipoCF F or A) or client (tipo "C": TipoCF C or A,
// not a prospect or suspect) with exactly that code.
bool ExisteCliFor(db::Database& db, const QString& codigo, const QString& tipo);
// An account with that code in that currency.
bool ContaNaMoeda(db::Database& db, const QString& moeda, const QString& conta);
// The client's account: with a currency, the account of that client in it;
// without, the client's ContaBancaria. Empty when none.
QString ContaBancariaCliente(db::Database& db, const QString& cliente, const std::optional<QString>& moeda);
// Transfers credited to the account less the transfers debited from it.
Currency SaldoContaCliente(db::Database& db, const QString& conta);
void AtualizaValorFaturar(db::Database& db, int numero, int status, Currency valor);

// The units the unit lookup lists (group codes ending in "." left out), in
// code order; the active ones are offered while it is open or typed into.
QStringList UnidadesDadosDebite(db::Database& db);

// The selected expenses in the given order (numbers not found left out).
QList<DebiteAPagar> LeDebitesAPagar(db::Database& db, const QList<int>& numeros);
// The sector groups of those expenses with the sum of ValorT (valorCliente)
// or Valor_Adv, ordered by sector.
QList<GrupoSetor> GruposSetorDebites(db::Database& db, const QList<int>& numeros, bool valorCliente);

// The single entry that pays the selected expenses.
struct PagamentoDebites {
    bool modoCPR = true; // a payable/receivable; otherwise a settled payment
    QString tipoDoc;
    QString numDoc;
    QString tipoLan;
    QString tipo; // "P"/"R", the entry type's kind
    QString centro;
    QString cliFor;
    QString portador; // payment mode's account; the expenses' NomeBanco in both modes
    QString unidade;
    QString moeda = QStringLiteral("R$");
    Currency valorCambio = Currency(1); // payment mode
    QString usuario;
    QString observacao; // the dialog's observation
    QString tipoDocOr, numDocOr, numNF; // payment mode
    QDate data;        // due date or payment date
    QDate competencia;
    QDate hoje;
    QDateTime agora;
    Currency total;
    Currency liquido; // payable/receivable: total less retentions
    core::ValoresRetencao retencoes;
    QList<int> debites; // in selection order
    bool cobrados = false; // the charged answer: Status 1
    // TransConta: each expense's ValorFaturar becomes its ValorT first.
    bool atualizaValorFaturar = false;
    // RateioPagDebite: the sector groups apportioned over the entry.
    bool rateio = false;
    QList<GrupoSetor> grupos;
    int modoArredondamento = 0;
};

// Writes the entry, a link per expense, the expense updates and the
// apportionment in one transaction and returns the new entry's key. On
// failure nothing stays and the database error reaches the caller.
int GeraPagamentoDebites(db::Database& db, const PagamentoDebites& p);

// A group of the split that was not written, with the database's message.
struct FalhaGrupoDebites {
    QString setor;
    QString erro;
};

// The split: one entry per group, as the single entry of p with the group's
// sector, unit, value, observation and expenses and without apportionment,
// each group in its own transaction; retencoes gives each group's
// retentions (payable/receivable mode). A failed group leaves its expenses
// unpaid and the others go on.
QList<FalhaGrupoDebites> GeraSeparacaoDebites(
    db::Database& db, const PagamentoDebites& p, const QList<GrupoSeparacao>& grupos,
    const std::function<core::ValoresRetencao(const GrupoSeparacao&)>& retencoes);

// One transfer per expense between a firm account and the client's
// account, consuming the client's balance.
struct TransferenciaDebites {
    bool modoCPR = true; // payables/receivables; otherwise settled payments
    QString tipoDoc;
    QString numero; // the number field's text: the first expense's number
    QString tipo;   // the kind of "TRANSF"
    QString centro; // the dialog's sector
    bool centrosOriginais = false; // each expense's own sector instead
    QString portador; // origin account
    QString destino;  // destination account (the client's)
    QString unidade;
    QString moeda = QStringLiteral("R$");
    Currency valorCambio = Currency(1);
    QString usuario;
    QString observacao;
    QString tipoDocOr, numDocOr, numNF; // payment mode
    QString lanIpi; // the settings row's entry type of the lawyer-balance adjustment
    QDate data;
    QDate hoje;
    QDateTime agora;
    Currency saldo; // the client's balance before
    QList<DebiteAPagar> debites; // in selection order
    bool cobrados = false;
};

// Writes every transfer (and, in payment mode, the adjustment payment of an
// expense whose client value differs from its lawyer value), the billing
// status and the payment marks of each expense, drawing one counter number
// per entry and one after the last, all in one transaction. Answers the
// number the field shows afterwards; on failure nothing stays (the
// counter included) and the database error reaches the caller.
QString GeraTransferenciasDebites(db::Database& db, const TransferenciaDebites& t);

// The glosa reversal: per expense, a transfer payment from the origin to
// the destination account (the reverse of the payment's direction) giving
// its value back to the client's account, and the expense billable again
// unless it is already on an invoice.
struct EstornoSaldoDebites {
    QString tipoDoc;
    QString numero; // the number field's text
    QString tipo;   // the kind of the entry type
    QString tipoLan;
    QString centro; // the dialog's sector, always
    QString origem;
    QString destino;
    QString unidade;
    std::optional<QString> moeda; // with several currencies: the accounts are looked up in it
    Currency valorCambio = Currency(1);
    QString usuario;
    QString tipoDocOr, numDocOr, numNF;
    QDate data;
    QDateTime agora;
    bool valorCliente = true;
    QList<DebiteAPagar> debites; // in selection order
};

struct ResultadoEstornoSaldo {
    QStringList avisos; // per expense, in order: no account, on an invoice
    QString numero;     // the number field afterwards
};

// All in one transaction: an expense whose client has no account is
// skipped (nothing written, no number drawn). On failure nothing stays and
// the database error reaches the caller.
ResultadoEstornoSaldo EstornaSaldoDebites(db::Database& db, const EstornoSaldoDebites& e);

} // namespace lavrix::expenses
