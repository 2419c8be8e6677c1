#pragma once
// The statements of the batch settlement "Baixa de Conta(s)": the
// validation read and the whole read of the eligible records (identifier
// lists bound), the payment's value and currency, the cheque's records,
// and one record's settlement in its own transaction (BaixaCPRLiberapgFX).
#include "core/audit/audit.h"
#include "core/routines/leiturasdaexecucao.h"
#include "payables/rules/liberapgfx.h"
#include "payables/rules/retencaocpr.h"
#include "platform/db/database.h"

#include <QList>
#include <QSet>
#include <QString>

namespace lavrix::payables {

// The columns the validation pass looks at.
struct ValidacaoCPRLiberapgFX {
    int ident = 0;
    QString numdoc, unidade;
    QDateTime dtProgr;
    int codigoBoleto = 0;
};
// The eligible records among the identifiers: released (2) or partly paid
// (3) and not sent in a supplier-payment bank file (status_envio_pagfor 1
// or 2; Null is 0), in the order the database returns them.
QList<ValidacaoCPRLiberapgFX> LeValidacaoLiberapgFX(db::Database& db, const QList<int>& idents);
QList<CPRLiberapgFX> LeCPRsLiberapgFX(db::Database& db, const QList<int>& idents);

// The entry types with a recurrence (Rirod_Tipolan.Recorrencia above 0).
QSet<QString> TiposLanRecorrentes(db::Database& db);

// The records the cheque adds up (all of them, eligible or not).
QList<LinhaChequeLiberapgFX> LeChequeLiberapgFX(db::Database& db, const QList<int>& idents);

// What the payment's value depends on besides the record.
struct ContextoValorLiberapgFX {
    bool multiplasMoedas = false;
    QString conta;          // the chosen account
    QString moedaConta;     // its currency (MoedaDaConta), read once per batch
    CambioLiberapgFX cambio; // the currency panel (MultiplasMoedas only)
    QDateTime dtBaixa;
    QDate hoje;             // the quote date without MultiplasMoedas
};
// The whole balance in the payment's currency: under MultiplasMoedas the
// account's currency, converted by the typed rate or by the exchange date's
// quote (payables/rules/conversaobaixa.h), rate 1 for the same currency;
// without it the balance times today's quote of a record in another
// currency (a missing quote counts 1).
ValorBaixaLiberapgFX ValorBaixaDaCPRLiberapgFX(db::Database& db, const CPRLiberapgFX& r,
                                               const ContextoValorLiberapgFX& c);

struct GravacaoLiberapgFX {
    CPRLiberapgFX registro; // as read before the loop
    Baixa pagamento;
    int modo = modofx::Faixa;
    QString usuario;
    QDateTime agora; // the history line's moment
    // The entry type recurs (TiposLanRecorrentes, read once per batch):
    // false spares the recurrence's reads.
    bool recorrente = true;
    CalculoRetencaoCPR calculaRetencao = &core::Calcula_retencao_master;
};
// One record's settlement as the dialog writes it: the payment of its whole
// balance (ValorBaixaDaCPRLiberapgFX, BaixaLiberapgFX) by the user, the
// mode, the moment, and whether its entry type recurs (recorrentes:
// TiposLanRecorrentes, read once per batch).
GravacaoLiberapgFX GravacaoDaCPRLiberapgFX(db::Database& db, const CPRLiberapgFX& r, const DigitadoLiberapgFX& d,
                                           const ContextoValorLiberapgFX& c, int modo, const QString& usuario,
                                           const QDateTime& agora, const QSet<QString>& recorrentes);

struct ResultadoLiberapgFX {
    bool gravado = false; // false: the record changed since it was read; nothing written
    int bIdent = 0;
    int recorrencia = 0;
};
inline constexpr const char* MsgCPRAlteradaLiberapgFX = "A CPR foi alterada por outro usuário depois da leitura.";

// In one transaction: the payment through the ledger's writer (audit
// "TBaixa"/"Inserir", the record's apportionment copied), the record settled
// only if it is still as read (status, value, paid amount, bank file), its
// history line appended by the database, a payable's expenses given the
// account, the commissions, the next record of a recurring entry type (a
// record released before the settlement only) and the slip closed when all
// its records are settled. Any failure rolls all of it back and reaches the
// caller; a record changed by another user answers gravado false.
ResultadoLiberapgFX BaixaCPRLiberapgFX(db::Database& db, const GravacaoLiberapgFX& g);

// Whether a record's settlement may go in a block (BaixaBlocoLiberapgFX):
// no recurrence to make and no slip to close.
bool EmBlocoLiberapgFX(const GravacaoLiberapgFX& g);
// How many records a block holds.
inline constexpr int kRegistrosPorBlocoLiberapgFX = 100;
// The records' settlements (each EmBlocoLiberapgFX, distinct records) as
// BaixaCPRLiberapgFX writes each, in one savepoint: the payments, their
// apportionment lines and the records' updates in a statement each for the
// block, then each record's expenses account and commissions, the audit
// rows in the same order. A record changed since it was read, or any
// failure, undoes the whole block and answers false: the caller then
// settles its records one by one (BaixaCPRLiberapgFX), which tells which
// one failed and why.
bool BaixaBlocoLiberapgFX(db::Database& db, const QList<GravacaoLiberapgFX>& bloco);

// One batch of settlements: the look-ups (the currencies' quotes) read once,
// the records' apportionment lines and commissions read together (each
// commission still checked against its read when released), the audit rows kept and
// one transaction for the batch. confirma writes the audit rows and
// commits; a batch rolled back or destroyed unconfirmed writes nothing.
class LoteLiberapgFX {
public:
    LoteLiberapgFX(db::Database& db, const QList<CPRLiberapgFX>& registros);
    void confirma();
    void desfaz() { m_transacao.rollback(); }

private:
    core::LeiturasDaExecucao m_leituras;
    core::AuditoriaDaExecucao m_auditoria;
    db::Transaction m_transacao;
};

} // namespace lavrix::payables
