#pragma once
// The amounts of a fee receipt: the gross amount, each tax the client
// withholds (with the rate actually used for the client, the receivable kind
// and the business unit), the total withheld, the net amount to be paid and
// the net amount in words. Nothing is stored.
#include "core/money/retencoes.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace lavrix::finance_reports {

struct ImpostoRecibo {
    QString nome;          // "I.R.R.F.", "COFINS", "PIS", "CSLL", "INSS", "ISS"
    Currency aliquota;     // percent
    Currency valor;
    QString textoAliquota; // "1,50 %"
    QString textoValor;    // "R$ " and the fixed-width amount
};

struct CalculoRecibo {
    Currency valor;        // gross
    Currency totalRetido;  // the sum of the printed tax lines
    Currency totalPagar;   // valor - totalRetido, never below 0
    bool retem = false;    // taxes were computed ("Não Reter Impostos" unticked)
    QList<ImpostoRecibo> impostos;
    QString extenso;       // the net amount in words ("REAL", "REAIS")
};

struct PedidoRecibo {
    Currency valor;
    QString cliente;
    QString unidade;
    bool naoReter = false;
    QDate hoje;
};

using RetencaoRecibo = std::function<core::ResultadoRetencao(const core::PedidoRetencao&)>;
// The rate a tax ("IRRF", "COFINS", ...) is withheld at for the client, the
// kind "R" and the unit.
using AliquotaRecibo = std::function<Currency(const QString& cliente, const QString& imposto, const QString& unidade)>;

// The retention is the shared calculation (forced "nao", kind "R", the date
// for each of its dates, no month accumulation, the unit); each tax that
// withholds something prints one line, in the order IRRF, COFINS, PIS, CSLL,
// INSS, ISS, and enters the total withheld, so the gross amount less the
// total withheld is the amount to be paid.
CalculoRecibo CalculaReciboHonorarios(const PedidoRecibo& pedido,
                                      const RetencaoRecibo& retencao = &core::Calcula_retencao_master,
                                      const AliquotaRecibo& aliquota = {});

// "Valor" as typed: a number written the Brazilian way ("1.234,56", "1234,5",
// "1234"); any other text counts as 0.
Currency ValorDigitadoRecibo(const QString& texto);

// Fixed-width texts of the receipt: an amount with W integer digits and two
// decimals, a rate with two and two followed by " %".
QString TextoValorRecibo(int largura, Currency valor);
QString TextoAliquotaRecibo(Currency aliquota);

} // namespace lavrix::finance_reports
