/*
 * Decides how a payment settles its record and builds the texts that go with the decision; nothing
 * here writes to the database. DecideTipoBaixa is the pure rule, and TipoBaixaPerguntado wraps it
 * and prompts only when the rule leaves the kind open. The resulting kind then selects the line in
 * LinhaHistoricoBaixa. The remaining functions are independent calculations and checks.
 */
#include "payables/rules/baixacpr.h"

#include "core/routines/numeros.h"
#include "payables/rules/historicocpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

#include <algorithm>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

QString diferencaBaixaTexto(const PreviaBaixaCPR& previa)
{
    return previa.moedaTexto + s(" ") + core::FormataValor(6, 2, previa.diferenca().toDouble());
}

} // namespace

DecisaoTipoBaixa DecideTipoBaixa(const PreviaBaixaCPR& previa, int preset)
{
    // Comes first, so a full payment ignores the preset. Rounding absorbs fractions of a cent:
    // 99.996 paid of 100.00 counts as full.
    if (previa.valorPg().rounded(2) >= previa.valor.rounded(2)) return {tipobaixa::Integral, false};
    if (preset > 0) return {preset, false};
    if (preset == tipobaixa::Indefinido) return {0, true};
    // Reached with a preset of 0 or below -1.
    return {tipobaixa::Parcial, false};
}

QString PerguntaDescontoBaixa(const PreviaBaixaCPR& previa)
{
    return s("Duplicata paga com diferença de ") + diferencaBaixaTexto(previa) + s(". Considerar como desconto?");
}

int TipoBaixaPerguntado(const PreviaBaixaCPR& previa, int preset)
{
    const DecisaoTipoBaixa d = DecideTipoBaixa(previa, preset);
    if (!d.pergunta) return d.tipo;
    const ui::Answer r = ui::prompts().ask(ui::PromptKind::Confirmation, ui::defaultCaption(ui::PromptKind::Confirmation),
                                           PerguntaDescontoBaixa(previa), ui::Buttons::OkCancel, ui::Answer::Ok);
    // Any answer other than Ok counts as a partial payment, so no discount is granted without
    // consent.
    return r == ui::Answer::Ok ? tipobaixa::Desconto : tipobaixa::Parcial;
}

QString LinhaHistoricoBaixa(int tipo, const PreviaBaixaCPR& previa, const QDateTime& momento, const QString& usuario)
{
    switch (tipo) {
    case tipobaixa::Integral:
        return linhaHistorico(s("- Conta Baixada em "), momento, usuario);
    case tipobaixa::Desconto:
        return linhaHistorico(s("- Conta Baixada com desconto de ") + diferencaBaixaTexto(previa) + s("em "), momento,
                              usuario);
    default:
        return linhaHistorico(s("- Conta Baixada Parcialmente em "), momento, usuario);
    }
}

double ProporcaoComissaoBaixa(Currency valorCPR, Currency pagamento)
{
    // The zero test avoids a division by zero. A value of 300 paid with 100 gives 3; 100 paid with
    // 200 gives 0.5, which the next line raises to 1, as it does the 0.
    const double proporcao = pagamento.isZero() ? 0.0 : valorCPR.toDouble() / pagamento.toDouble();
    return std::max(proporcao, 1.0);
}

DatasRecorrenciaCPR DatasRecorrencia(int meses, const QDate& aceite, const QDate& vencimento, const QDate& programacao,
                                     QDate (*proximoDiaUtil)(const QDate&))
{
    DatasRecorrenciaCPR d{aceite.addMonths(meses), vencimento.addMonths(meses), programacao.addMonths(meses)};
    // A null function pointer leaves the date unadjusted, and an invalid date is not passed to the
    // calendar.
    if (d.programacao.isValid() && proximoDiaUtil) d.programacao = proximoDiaUtil(d.programacao);
    return d;
}

bool DadosCompletosBaixa(const QString& cliente, const QString& centro, const QString& tipolan,
                         const QString& unidade, bool obrigaUnidade)
{
    for (const QString* v : {&cliente, &centro, &tipolan})
        if (v->trimmed().isEmpty()) return false;
    // Blanks count as missing; the unit matters only when the setting demands it.
    return !obrigaUnidade || !unidade.trimmed().isEmpty();
}

} // namespace lavrix::payables
