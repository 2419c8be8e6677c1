#pragma once
// The one service that applies a new payment to its payable/receivable
// (GeracprBaixa): Valor_pg grows by the payment and its interest in the
// record's currency, the settlement kind decided beforehand sets Status,
// Dt_baixa, Baixado and the history line, the audit row "TCpr"/"Baixa_FIM"
// is written, the record is saved by the optimistic update (a record
// another user changed since the payment began is refused), the next record
// of a recurring entry type is created (GeraRecorrencia) and the
// commissions receive the payment. RegistraBaixaCPR is what a settlement
// dialog calls: the payment row and all of that in one transaction.
//
// Order for a dialog (single settlement):
//   1. PreparaBaixaCPR + TipoBaixaPerguntado (rules/baixacpr.h) before any
//      transaction: the question of the discount is asked there;
//   2. RegistraBaixaCPR with the kind answered; gravado false is the
//      conflict (MsgBaixaAlteradaPorOutro), an ErroRecorrencia its message;
//      either way nothing of the payment stays.
// A batch holding its own transaction calls GeracprBaixa after inserting
// each payment, with the kind it preset.
#include "payables/data/baixas.h"
#include "payables/rules/baixacpr.h"
#include "payables/rules/retencaocpr.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>
#include <stdexcept>

namespace lavrix::payables {

// How the settlement dialog converts a payment in another currency under
// MultiplasMoedas ("Se basear por"): by the payment's valorCambioBX
// ("Valor do câmbio") or by the rate of the exchange date ("Data do câmbio").
enum class BaseCambioBaixa { DataCambio = 0, ValorCambio = 2 };

struct CambioBaixaCPR {
    BaseCambioBaixa base = BaseCambioBaixa::ValorCambio;
    QDateTime dataCambio;  // the dialog's exchange date (invalid: the payment's dataCambioBX)
    // Without MultiplasMoedas: the rate the dialog found for a record in
    // another currency; 0 and 1 convert nothing.
    double taxa = 1;
};

// The record's Valor and Valor_pg as stored and what the payment adds.
// Throws std::runtime_error when the record does not exist.
PreviaBaixaCPR PreparaBaixaCPR(db::Database& db, int cprIdent, const Baixa& pagamento, const CambioBaixaCPR& cambio,
                               bool multiplasMoedas);

struct PedidoBaixaCPR {
    int cprIdent = 0;
    // The record as read when the payment began (LeCPR); empty: read now.
    db::Params lidos;
    int tipoBaixa = tipobaixa::Parcial;  // 1, 2 or 3, decided before the transaction
    bool multiplasMoedas = false;
    CambioBaixaCPR cambio;
    QString usuario;  // empty: the logged user
    QDateTime agora;  // the moment of the history lines (invalid: now)
    // The retentions of a recurring record's successor.
    CalculoRetencaoCPR calculaRetencao = &core::Calcula_retencao_master;
};

struct ResultadoBaixaCPR {
    bool gravado = false;   // false: another user changed the record; nothing was written
    int bIdent = 0;         // the payment's key
    int statusAntes = 0;
    int status = 0;
    Currency valorPg;
    int recorrencia = 0;    // the next record of a recurring entry type; 0 none
};

inline constexpr const char* MsgBaixaAlteradaPorOutro =
    "Essa CPR foi alterada por outro usuário antes de você. Esta baixa não poderá ser gravada.";

// The record's save failed (conflito: another user changed it); the
// caller's transaction must be rolled back.
class BaixaNaoGravada : public std::runtime_error {
public:
    BaixaNaoGravada(bool conflito, const QString& mensagem);
    bool conflito() const { return m_conflito; }

private:
    bool m_conflito;
};

// The next record of a recurring entry type could not be created: what()
// is "Erro ao gerar recorrência: " and the error's message.
class ErroRecorrencia : public std::runtime_error {
public:
    explicit ErroRecorrencia(const QString& mensagem);
};

// Applies the posted payment bIdent to its record inside the caller's
// transaction (steps of GeracprBaixa). Throws BaixaNaoGravada or
// ErroRecorrencia (and the errors of the database or the commissions);
// the caller rolls back.
ResultadoBaixaCPR GeracprBaixa(db::Database& db, int bIdent, const PedidoBaixaCPR& pedido);

// The payment row (through the ledger's writer, audit "TBaixa"/"Inserir")
// and GeracprBaixa in one transaction. A failed save of the record rolls
// the payment back and writes "TCpr"/"Baixa_ERGC" after the rollback; the
// conflict answers gravado false, any other failure reaches the caller.
ResultadoBaixaCPR RegistraBaixaCPR(db::Database& db, const Baixa& pagamento, const PedidoBaixaCPR& pedido);

// The next record of the entry type's Recorrencia (months) after a first
// payment of a released record, inside the caller's transaction: dates
// moved, the programmed one to a working day, number from the counter
// "FAT" or "CPR", the gross value, status 2, the origin in the history, and
// the retentions of a record that had them computed for the new key.
// Answers the new key, 0 when the entry type does not recur.
int GeraRecorrencia(db::Database& db, int cprIdent, const QDateTime& agora,
                    const CalculoRetencaoCPR& calcula = &core::Calcula_retencao_master);

} // namespace lavrix::payables
