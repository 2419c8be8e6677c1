#pragma once
// Settling every receivable a slip carries at once: a payment row each, the
// slip's interest and discount split in proportion, the interest as its own
// row, commissions released, the tuition pass-through and tax payables, and
// the slip marked paid. Used by the return reading and the manual
// settlement.
#include "bankslips/rules/resultado.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace lavrix::bankslips {

// How a slip was settled (`tipo_baixa`).
enum class TipoBaixaBoleto { ArquivoRetorno = 0, Manual = 1, Cpr = 2 };

struct PedidoBaixaBoleto {
    int codigoBoleto = 0;
    QString tipoDoc;        // Rirod_TipoDoc code of the payment rows
    QString conta;          // the account's Codigo (Portador of the payments)
    QString textoConta;     // the account as the account list shows it
    Currency valorBoleto;   // divisor of the proportional split
    Currency recebido;
    Currency juros;         // interest and fine of the whole slip
    Currency desconto;      // discount of the whole slip
    QDate dataCredito;
    TipoBaixaBoleto tipo = TipoBaixaBoleto::ArquivoRetorno;
    QString obs;
    QDate dataPagamento;    // null: the server's date
};

struct BaixaBoleto {
    bool tinhaReceber = false;   // false: the slip had no receivable, nothing written
    // The tax payables that could not be written (each a message to show
    // after the commit).
    QStringList avisos;
};

// Settles the slip inside the caller's open transaction; a refusal or a
// failure comes back as its text and the caller rolls back.
Resultado<BaixaBoleto> BaixaCPRsBoleto(db::Database& db, const PedidoBaixaBoleto& pedido);

// The slip's settlement as one transaction: BaixaCPRsBoleto, then `depois`
// (e.g. the return log row) on the same connection, committed together.
// Any failure rolls everything back, writes the audit row "TBaixa" /
// "ErroBx_GerBol" after the rollback and comes back as its text.
Resultado<BaixaBoleto> BaixaBoletoTransacao(db::Database& db, const PedidoBaixaBoleto& pedido,
                                            const std::function<void(db::Database&)>& depois = {});

} // namespace lavrix::bankslips
