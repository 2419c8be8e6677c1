#pragma once
// Commissions and cost apportionment of the main data module.
//
// A commission is a payable of Rirod_ContaPR with Tipodoc 'COM', Tipo 'P',
// Tipolan = the settings row's LanComissao and Origem_cpr = the receivable
// that originated it. Every change of a sales receivable reaches its
// commissions through AlteraComissao; the commission generator of the fee
// contracts and the apportionment dialogs of the payables and receivables
// belong to later subsystems, which install them here at start.
#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <stdexcept>

namespace lavrix::core {

// The status changes a receivable passes on to its commissions.
namespace alteracaocomissao {
inline constexpr int Bloqueia = 0;   // the receivable was reopened
inline constexpr int Libera = 2;     // paid (in full or in part)
inline constexpr int Cancela = 5;    // cancelled
inline constexpr int Apaga = 999;    // deleted
} // namespace alteracaocomissao

// Whether a launch type is a sale, whose commissions follow it: equal to the
// settings row's LanVenda or lanvendaExt, or beginning with Lan_G_Venda
// (each only when set).
bool EhLancamentoVenda(const QString& tipolan);
// The same as a condition on a column: equal to LanVenda or lanvendaExt, or
// (unless semGrupo, the billing central's rule) beginning with Lan_G_Venda.
// Matches nothing when none of them is set.
db::SqlCondition CondicaoLancamentoVenda(const QString& coluna, bool semGrupo = false);

// Passes a receivable's change on to its commissions (only for kind "R" and
// a sales launch type). Paid commissions (status 3, 4) are never touched;
// block (0) reaches those in status 1 or 2, release (2) those in status 0,
// cancel (5) and delete (999) every other one. divisor: the receivable's
// value over the amount this payment settles (release only; 0 counts as 1).
// The whole change is one transaction (a savepoint inside the caller's): a
// failed save has reported its error, nothing of the change stays and
// ui::Abort reaches the caller. When a paid commission was met and the caller
// holds no transaction, the user is told afterwards. agora: the moment of
// the history lines and the payment date (invalid: now).
void AlteraComissao(int alteracao, int cprIdent, double divisor, const QString& tipolan, const QString& tipo,
                    const QDateTime& agora = {});

// The commissions of many receivables read in one statement for a run (a
// batch settlement): while a LeiturasDaExecucao lives for the connection,
// AlteraComissao's release takes each receivable's rows from this read, once,
// and writes each row only if it is still as read (a row changed since
// sends that receivable back to its own read). Nothing without a run.
void LeComissoesDaExecucao(db::Database& db, const QList<int>& cprIdents);

// A Diacom list that does not read ("5,x"): the message names the token.
class DiacomInvalido : public std::runtime_error {
public:
    explicit DiacomInvalido(const QString& token);
};

// The commission payment date of a date by the settings row's Diacom: the
// days of the month on which commissions are paid, separated by "," or ";"
// (any ";" moves the date to the following month). Only the first 13 days
// of a longer list are used. February is always capped at day 28; days
// above 30 become 30 in the 30-day months. An empty list gives the date.
// Throws DiacomInvalido for a token that is not a number.
QDate diacom(const QDate& data);
QDate diacom(const QDate& data, const QString& lista);

// --- generation of an invoice's commissions (fee contracts) ---

struct PedidoComissoesFatura {
    QString tipodoc;        // e.g. "FAT"
    QString numdoc;
    int cprIdent = -1;      // the receivable; -1 or 0: found by its document keys
    QString contrato;       // empty: the client's governing contract
    QString setor;
    QString tipolan;
    QString unidade;
    QString conta;          // client account (PRConta)
    QString cliente;
    QString pasta;
    int tipoCliente = 0;
};

class GeradorComissoesFatura {
public:
    virtual ~GeradorComissoesFatura() = default;
    virtual void Gera_Comissoes_Fatura(const PedidoComissoesFatura& pedido) = 0;
};
// Hands the invoice's data to the fee contracts' commission generator (the
// fee-contract subsystem installs it with core::installService); without
// one, tells the user the function is not available.
void Gera_Comissoes_Fatura(const PedidoComissoesFatura& pedido);

// --- cost apportionment dialogs (payables and receivables) ---

struct PedidoRateio {
    int modo = 0;               // 0 a payable or receivable, 1 a payment
    int origem = 0;             // its Cpr_ident or B_Ident
    QString cliente;
    QString tipo;               // "P" or "R"
    Currency valorBruto;
    QList<int> registros;       // several documents apportioned together (the first is the owner)
    bool geral = false;
    bool exibe = true;          // false: the dialog is only prepared
    QString moeda;
    QString setorPadrao;
    QString textoConta;         // shown in the caption
    Currency valorLiquido;
    int rateado = 0;            // the origin's Ident_Rate
};

enum class DialogoRateio {
    RateioCusteio,  // the multiple apportionment dialog (TfrmRateioCusteio)
    RateioValor,    // the sector apportionment by value (TFormRateio_Valor)
};

class DialogosRateio {
public:
    virtual ~DialogosRateio() = default;
    // Runs the dialog; answers whether it saved the apportionment.
    virtual bool inicia(DialogoRateio dialogo, const PedidoRateio& pedido) = 0;
};
// Opens the multiple apportionment dialog when the named parameter
// UsaRateioUCusteio is true, else the apportionment by value; answers
// whether the dialog saved. The payables and receivables subsystem installs
// the dialogs with core::installService; without them: the not-available
// message and false.
bool F_Inicia_Rateio(const PedidoRateio& pedido);

} // namespace lavrix::core
