/*
 * Works out the starting values of a new grid payment and checks a payment before it is saved.
 * Both functions only compute: the refusal, the currency and the question are returned for the
 * caller to act on.
 */
#include "payables/rules/baixagradecpr.h"

#include "core/routines/numeros.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

NovaBaixaGrade NovaBaixaGradeCPR(const CprDaBaixaGrade& cpr, const QString& perfil)
{
    NovaBaixaGrade n;
    n.identCpr = cpr.ident;
    n.obs = cpr.obs;
    n.tipodoc = cpr.tipodoc;
    n.numdoc = cpr.numdoc;
    n.cliente = cpr.cliente;
    n.tipo = cpr.tipo.trimmed();
    n.tipolan = cpr.tipolan;
    n.centro = cpr.centro;
    n.unidade = cpr.unidade;
    n.moeda = cpr.moeda.trimmed().isEmpty() ? s("R$") : cpr.moeda.trimmed();
    n.portador = cpr.portador;
    // For other kinds, and for this profile, dtConcil stays invalid, which means no date.
    if (cpr.tipo.trimmed() == QLatin1String("R") && perfil != QLatin1String("Dravik")) n.dtConcil = cpr.dtProgr;
    return n;
}

VerificacaoBaixaGrade VerificaBaixaGradeCPR(const EntradaBaixaGrade& e)
{
    VerificacaoBaixaGrade v;
    // Returns at once, so a refused payment carries neither a currency nor a question.
    if (e.identCprBaixa != e.identCprAtual) {
        v.recusa = s(MsgBaixaDeOutraCPR);
        return v;
    }
    v.moeda = e.moedaBaixa.trimmed();
    // The record's currency fills a blank one only under multiplasMoedas; otherwise a blank
    // becomes R$.
    if (e.multiplasMoedas && v.moeda.isEmpty()) v.moeda = e.moedaCpr.trimmed();
    if (v.moeda.isEmpty()) v.moeda = s("R$");
    // Compared in the record's currency only: another currency's amount says nothing here.
    const QString moedaCpr = e.moedaCpr.trimmed().isEmpty() ? s("R$") : e.moedaCpr.trimmed();
    // With 100.00 due, a payment of 120.00 without interest raises the question; any nonzero
    // interest suppresses it.
    if (moedaCpr == v.moeda && e.valor > e.valoratu && e.juros.isZero())
        v.pergunta = s("O valor da CPR ") + core::FormataDecimais(2, true, e.valoratu.toDouble()) +
                     s(" não confere com a baixa ") + core::FormataDecimais(2, true, e.valor.toDouble()) + s("! ") +
                     s("\r\n") + s("Deseja realmente continuar?");
    return v;
}

} // namespace lavrix::payables
