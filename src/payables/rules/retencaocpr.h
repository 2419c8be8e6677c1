#pragma once
// The taxes withheld from a payable/receivable: zeroing them, computing
// them through the central calculation at save time (with the bar-code
// agreement), the comparison before a payment and the accounting accounts
// of a new record.
#include "core/clock.h"
#include "core/money/retencoes.h"
#include "core/routines/verificacoes.h"
#include "payables/data/registrocpr.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>

namespace lavrix::payables {

// The settings flags that pick the reference date of the rule.
struct OpcoesRetencaoCPR {
    bool usaDtBaixaRetencao = false;
    bool retemCPDtVencim = false;
    bool retemCRDtEmissao = false;
};

using CalculoRetencaoCPR = std::function<core::ResultadoRetencao(const core::PedidoRetencao&)>;

// The reference date of the rule: a payable's programmed date under
// UsaDtBaixaRetencao, else its due date under RetemCPDtVencim (only with
// comVencimento), else a receivable's entry date under RetemCRDtEmissao,
// else the competence date.
QDate DataReferenciaRetencao(const RegistroCPR& r, const OpcoesRetencaoCPR& o, bool comVencimento = true);

// The amount and the due date a bank slip's bar code (44 digits) or typed
// line (47 digits) carries, as the FEBRABAN routines read it (the due-date
// factor in the cycle nearest the clock's date); a utility bill's
// (beginning with 8, 44 or 48 digits) carries the amount only. Anything
// else: amount 0 and no date.
struct CodigoBarrasLido {
    Currency valor;
    QDate vencimento;
};
CodigoBarrasLido LeCodigoBarras(const QString& codigo, const core::Clock& relogio = core::systemClock());

// The refusals of the bar-code agreement.
QString MsgCodigoBarrasValorLiquido(Currency liquido, Currency doCodigo);
QString MsgCodigoBarrasValor(Currency valor, Currency doCodigo);
QString MsgCodigoBarrasVencimento(const QDate& vencimento, const QDate& doCodigo);

// Zera_retencao: the six columns to 0.
void Zera_retencao(RegistroCPR& r);

// Calcula_retencao: zeroes the retentions, asks the central calculation
// with base Valor + the commercial discount, checks the bar code against
// the net value and the due date (the refusal's text, the record then
// unchanged), then Valor less the six amounts (never below 0) and the six
// columns. forca: "Sim" only from "Força Ret.".
std::optional<QString> Calcula_retencao(RegistroCPR& r, bool inserindo, Currency descontoComercial,
                                        const QString& forca, const OpcoesRetencaoCPR& o,
                                        const CalculoRetencaoCPR& calcula = &core::Calcula_retencao_master);

// The bar-code agreement of a save that does not compute the retentions:
// its amount must equal Valor and its due date Dt_Vencim.
std::optional<QString> ConfereCodigoBarras(const RegistroCPR& r);

// ChecaRetencao: the names of the taxes whose stored amount differs from a
// fresh calculation (" IRRF ", " CSLL ", " Pis ", " Cofins ", " ISS ",
// " INSS "), and the question asked when some differ.
QStringList RetencoesDivergentes(const RegistroCPR& r, const OpcoesRetencaoCPR& o,
                                 const CalculoRetencaoCPR& calcula = &core::Calcula_retencao_master);
QString PerguntaRetencaoDivergente(const QStringList& nomes);
// ConfereRetencao: the record of the id as the screen holds it (nullopt
// when it is not in the loaded result: false), its retentions computed
// afresh from Valor_Or and Desconto without force (reference: a
// receivable's entry date under RetemCRDtEmissao, else the competence
// date); true only when CSLL, Irrf, PIS, COFINS, ISS and INSS each equal
// the computed amount.
bool ConfereRetencao(const std::optional<RegistroCPR>& r, bool editando, const OpcoesRetencaoCPR& o,
                     const CalculoRetencaoCPR& calcula = &core::Calcula_retencao_master);

// CalculaRetencaoRateio: the retentions of a record written by the
// apportionment among clients, from its Valor and Desconto with the
// caller's force ("Sim"/"Não"); reference date by UsaDtBaixaRetencao (a
// payable's programmed date), RetemCRDtEmissao (a receivable's entry
// date), else the competence date. Valor loses their sum and the six
// columns take them; the screen's manual total starts again from 0.
void CalculaRetencaoRateio(RegistroCPR& copia, bool editando, const QString& forca, const OpcoesRetencaoCPR& o,
                           const CalculoRetencaoCPR& calcula = &core::Calcula_retencao_master);

// Asks (through the prompt service) when some differ; false stops the payment.
bool ChecaRetencao(const RegistroCPR& r, const OpcoesRetencaoCPR& o,
                   const CalculoRetencaoCPR& calcula = &core::Calcula_retencao_master);

// The twelve accounting accounts of a new record.
void PreencheContasImpostos(RegistroCPR& r, const core::ContasImpostos& contas);

} // namespace lavrix::payables
