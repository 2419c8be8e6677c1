#pragma once
// The decisions of the payments tab and of the back-steps of the
// payables/receivables screen: a payment's reversal ("Es&tornar Bx."), the
// record's status after it, the status moves of "&Voltar a Dep.",
// "Aguard. câmbio" and "&Voltar a Lib.", the release of a payable frozen by
// a remittance, the cancellation's refusals and the rescaling of a
// record's shares to a new value ("A&lterar valor"), each with its history
// line.
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::payables {

// What the reversal's checks see.
struct EntradaEstornoBaixa {
    bool temBaixa = false;
    QString tipolan;                   // the reversal's entry type as typed
    std::optional<QString> tipoLancamento;  // its Tipo in Rirod_TipoLan; nullopt: no such type
    QString tipoCpr;                   // "P" or "R"
    bool dataPreenchida = false;
    bool baixaEhEstorno = false;       // the selected row is itself a reversal
    bool baixaJaEstornada = false;     // a reversal of it exists
};
// The first refusal's message, or nothing: the question follows.
std::optional<QString> RecusaEstornoBaixaCPR(const EntradaEstornoBaixa& e);
inline constexpr const char* PerguntaEstornoBaixa = "Confirma o estorno desta baixa?";

struct StatusAposEstorno {
    int status = 2;
    Currency valorPg;
    bool zeraEnvioEBaixado = false;  // status_envio_pagfor 0 and Baixado false
};
// The record after one payment of value v is reversed: the paid amount is
// reduced by v (never below 0, whatever the payment's entry type); partly
// paid (3) while at least 0.01 remains, else released (2) with the
// remittance's send state 0 and Baixado false.
StatusAposEstorno DecideStatusAposEstorno(Currency valorPg, Currency v);

// A payment's value in reais: 0 unless the converted values are shown; a
// payment in another currency (or any, with several currencies) through
// the conversion at its own rate and date, else its value.
using ConversorReaisBaixa = std::function<Currency(const QString& moeda, Currency valor, const QDate& data, Currency cambio)>;
Currency ValorRealBaixa(bool converteValores, bool multiplasMoedas, const QString& moeda, Currency valor,
                        const QDate& dataCambio, Currency cambio, const ConversorReaisBaixa& converte);

// "\r- Baixa estornada em <date time> por <user>. Tipo lanc.:<type>".
QString LinhaHistoricoEstorno(const QDateTime& quando, const QString& usuario, const QString& tipolan);
// The reversal row's observation: the payment's one, whole.
QString ObservacaoEstorno(const QString& obs);

// "&Voltar a Dep.": records in status 1 or 2 go back to 0; nothing else moves.
bool VoltaAoDepartamento(int status);
QString LinhaHistoricoVoltaDepartamento(bool faixa, const QDateTime& quando, const QString& usuario);
inline constexpr const char* PerguntaVoltaFaixa =
    "ATENÇÃO, você optou por voltar TODAS as contas na tela. Confirma esta liberação?";

// The release of a payable frozen by a payment remittance: only in status
// 2 or 7 with send state 1.
bool DesbloqueioRemessaPermitido(int status, int statusEnvioPagFor);
QString LinhaHistoricoDesbloqueio(const QDateTime& quando, const QString& usuario);

// "Cancelar CPR": the refusal before the invoicing check, or nothing.
std::optional<QString> RecusaCancelamentoCPR(bool emEdicao, int status);
QString LinhaHistoricoCancelamento(const QDateTime& quando, const QString& usuario);
inline constexpr const char* PerguntaCancelamentoCPR =
    "Atenção! A CPR será cancelada definitivamente. Confirma o cancelamento dessa CPR? ";

// "A&lterar valor": the shares (in their key order) rescaled to a new
// value, each in proportion rounded to cents, the remainder on the last so
// that they add up to it exactly. nullopt when they add up to 0 (no
// proportion); an empty list stays empty.
std::optional<QList<Currency>> ReescalaRateio(const QList<Currency>& partes, Currency novoValor);
QString PerguntaAlteraValor();
QString MensagemRateioSomaZero(const QString& numdoc);

} // namespace lavrix::payables
