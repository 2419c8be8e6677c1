#pragma once
// How a slip's interest and discount split over its receivables, and the
// texts of its settlement: the shares the settlement stores and the preview
// the manual settlement shows, both rounded once to two decimals.
#include "bankslips/rules/baixacprsboleto.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::bankslips {

// valor x total / divisor rounded to two decimals, halves away from zero,
// from the exact product (0 when the divisor is not above 0).
Currency ParteProporcional(Currency valor, Currency total, Currency divisor);

// "Arquivo Retorno", "Manual", "CPR".
QString NomeTipoBaixa(TipoBaixaBoleto tipo);

// The receivable's history line: "GerBoleto : <kind> ( BANCO : <account> ) ",
// the user, and the kind's text with the moment and the user.
QString LinhaHistoricoBaixaBoleto(TipoBaixaBoleto tipo, const QString& textoConta, const QString& usuario,
                                  const QDateTime& momento);
// The note of the interest row ("GerBoleto Juros : ..."), with the given
// note after the user when it is not empty.
QString ObsJurosBaixaBoleto(TipoBaixaBoleto tipo, const QString& textoConta, const QString& usuario,
                            const QString& nota, bool comNota);
// A tax payable that could not be written (its message after the commit).
QString MensagemFalhaImpostoBoleto(const QString& imposto);
QString MensagemRepasseBaixado(const QString& numdoc);
inline constexpr const char* MsgValorBoletoInvalido = "Valor do boleto inválido !";

// The shares of one receivable. Tuition invoices take the slip's whole
// interest and discount; the slip's other tuition receivables none.
struct EntradaPartilha {
    Currency valor;        // the receivable's Valor
    bool mensalidade = false;
    bool faturaAluno = false;
};
struct PartilhaCPR {
    Currency juros;
    Currency desconto;
    Currency jurosManual; // the manual interest this receivable's settlement counts
};
PartilhaCPR PartilhaBaixaBoleto(const EntradaPartilha& e, const PedidoBaixaBoleto& pedido, Currency jurosManual);

// The manual settlement's preview: received = V + J - D and, per open
// balance S, J / V x S and D / V x S with the received S + both as shown.
struct PreviaCPR {
    Currency saldo, juros, desconto, recebido;
};
struct PreviaBaixa {
    Currency recebido;
    QList<PreviaCPR> cprs;
};
PreviaBaixa CalcularRecebimento(Currency valorBoleto, Currency juros, Currency jurosManual, Currency desconto,
                                const QList<Currency>& saldos);

} // namespace lavrix::bankslips
