#pragma once
// The statements of the payments tab's reversal ("Es&tornar Bx.") and of
// the record's sideways steps: the payment as the reversal reads it, the
// reversal row and the record's update in one transaction, the recurring
// payables a value change reaches and their shares rescaled, all in one
// transaction.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::payables {

struct BaixaParaEstorno {
    int bIdent = 0;
    int identCpr = 0;
    Currency valor;
    QString tipolan;
    bool estorno = false;       // the row is a reversal
    bool jaEstornada = false;   // a reversal row names it
};
std::optional<BaixaParaEstorno> LeBaixaParaEstorno(db::Database& db, int bIdent);
// The Tipo of an entry type (Rirod_TipoLan by Codigo); nullopt when it does not exist.
std::optional<QString> TipoDoLancamentoCPR(db::Database& db, const QString& codigo);

struct PedidoEstornoBaixa {
    int cprIdent = 0;
    db::Params lidos;       // the record as read (LeCPR), the update's condition
    int bIdent = 0;
    QString tipolan;        // the reversal's entry type
    QString tipoLancamento; // its Tipo
    QDate data;             // the reversal's date
    QString usuario;
    QDateTime agora;
};
enum class ResultadoEstorno { Gravado, AlteradoPorOutro, BaixaInexistente };
// The reversal row (a copy of the payment with estorno 1, naming it), the
// record's status, paid amount and history line (only while it holds what
// was read) and its commissions, in one transaction: a record changed
// meanwhile or any failure writes nothing.
ResultadoEstorno EstornaBaixaCPR(db::Database& db, const PedidoEstornoBaixa& pedido);

// The recurring open payables of the current one: kind "P", status 0, the
// same client, sector, entry type, document type and unit, due on the same
// day of the month (the current record among them).
struct AlteracaoValorCPR {
    QString cliente, centro, tipolan, tipodoc, unidade;
    QDate vencimento;
    Currency valor, valorOr;
};
struct ResultadoAlteracaoValor {
    int alteradas = 0;
    QString numdocSomaZero;  // not empty: a payable whose shares add up to 0; nothing written
};
// Valor and Valor_Or of each of them, and the shares of the apportioned
// ones (Ident_Rate 1) rescaled in key order, in one transaction.
ResultadoAlteracaoValor AlteraValorRecorrentes(db::Database& db, const AlteracaoValorCPR& a);

} // namespace lavrix::payables
