#pragma once
// A new payment of a payable/receivable decided before anything is written:
// the paid amount it leaves, the settlement kind (1 paid in full, 2 paid
// with the shortfall taken as a discount, 3 partial) with the one question
// it may need, the history line of each kind, the proportion the
// commissions receive and the dates of the next record of a recurring
// entry type. The writes are payables/data/geracprbaixa.h.
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace lavrix::payables {

namespace tipobaixa {
inline constexpr int Indefinido = -1; // the preset of "&Baixa": the user is asked
inline constexpr int Integral = 1;
inline constexpr int Desconto = 2;
inline constexpr int Parcial = 3;
} // namespace tipobaixa

// What the payment makes of its record, in the record's currency.
struct PreviaBaixaCPR {
    Currency valor;         // the record's Valor
    Currency valorPgAntes;  // its Valor_pg before the payment
    Currency acrescimo;     // the payment and its interest, converted
    QString moedaTexto;     // "R$", or the record's currency under MultiplasMoedas
    Currency valorPg() const { return valorPgAntes + acrescimo; }
    // What stays unpaid (the discount of kind 2).
    Currency diferenca() const { return valor - valorPg(); }
};

// The kind: 1 when the paid amount (to two decimals) reaches Valor;
// otherwise a preset above 0; otherwise, with the preset -1, the question
// (pergunta true, tipo 0); any other preset 3.
struct DecisaoTipoBaixa {
    int tipo = 0;
    bool pergunta = false;
};
DecisaoTipoBaixa DecideTipoBaixa(const PreviaBaixaCPR& previa, int preset);
// "Duplicata paga com diferença de R$      50.00 . Considerar como desconto?"
QString PerguntaDescontoBaixa(const PreviaBaixaCPR& previa);
// DecideTipoBaixa with its question asked through the prompt service (OK
// 2, No 3). Asked before the payment's transaction opens, never inside it.
int TipoBaixaPerguntado(const PreviaBaixaCPR& previa, int preset);

// The history line of a kind: "- Conta Baixada em ", "- Conta Baixada com
// desconto de R$      50.00 em " or "- Conta Baixada Parcialmente em ", the
// moment and the user (historicocpr.h).
QString LinhaHistoricoBaixa(int tipo, const PreviaBaixaCPR& previa, const QDateTime& momento,
                            const QString& usuario);

// The proportion passed to the commissions: the record's value over the
// payment's (0 for a payment of 0), at least 1.
double ProporcaoComissaoBaixa(Currency valorCPR, Currency pagamento);

// The dates of the next record of an entry type recurring every `meses`
// months: each date that many months later (clipped to a shorter month),
// without time; the programmed date then on a working day (diaUtil is the
// calendar's: core::ProximoDiaUtil by default).
struct DatasRecorrenciaCPR {
    QDate aceite, vencimento, programacao;
};
DatasRecorrenciaCPR DatasRecorrencia(int meses, const QDate& aceite, const QDate& vencimento,
                                     const QDate& programacao, QDate (*proximoDiaUtil)(const QDate&));

// "&Baixa" needs the client, cost sector and entry type, and the unit too
// under the settings' obriga_unidade.
bool DadosCompletosBaixa(const QString& cliente, const QString& centro, const QString& tipolan,
                         const QString& unidade, bool obrigaUnidade);
inline constexpr const char* MsgDadosIncompletosBaixa =
    "Dados incompletos. Verifique cliente, tipo e número de documento, tipo de lançamento, setor e unidade. A conta "
    "não será baixada.";

} // namespace lavrix::payables
