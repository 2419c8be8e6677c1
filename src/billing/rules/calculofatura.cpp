/*
 * Turns an invoice row into the amounts and texts that its printout shows. CalculaCamposFatura
 * rebuilds the billed value from the stored one, derives the net value and estimates the taxes.
 * VerificaGrupoFatura decides from the number of rows whether printing may go on, and returns the
 * message to show if not. TextosDaFatura picks the captions, using the installation's printing
 * differences. The functions keep no state between calls.
 */
#include "billing/rules/calculofatura.h"

#include "billing/rules/ajusteimpressaofatura.h"

#include "core/routines/datas.h"
#include "platform/text/texthelpers.h"

#include <QStringList>

namespace lavrix::billing {

namespace {

using ::lavrix::text::s;

// The rate is a percentage, not a fraction: 5 on 1000.00 gives 50.00.
Currency percentualDe(Currency aliquota, Currency valor) { return aliquota * valor / 100; }

// Lines are joined by a carriage return alone, with no line feed.
QString juntaLinhasFatura(const QStringList& linhas) { return linhas.join(QLatin1Char('\r')); }

} // namespace

// An invalid date gives an empty text. The day is not padded, so the fifth prints as "5".
QString VencimentoIngles(const QDate& data)
{
    if (!data.isValid()) return {};
    return core::MesIngles(data.month()) + s(" ") + QString::number(data.day()) + s(", ") + QString::number(data.year());
}

CamposFatura CalculaCamposFatura(const LinhaFaturaCpr& l, const OpcoesCalculoFatura& o)
{
    CamposFatura c;
    c.extCliente = l.prConta.isEmpty() ? l.razao : l.razao + s(" - ") + l.prConta;
    // The full retention is needed for the billed and net values below, even when semRetencao
    // later clears it for printing.
    c.valorRet = l.irrf + l.inss + l.iss + l.csll + l.cofins + l.pis;

    const Currency cem(100);
    if (l.desconto > Currency()) {
        // A full discount needs its own branch because fator would be zero and the division below
        // impossible. The billed value then comes straight from the original value.
        if (l.desconto == cem) {
            c.valorFat = l.valorOr;
            c.descontoVal = l.valorOr;
        } else {
            // Undoes the discount to get back to the value before it. With valor 850, retentions
            // of 50, a 10 % discount and nothing paid, fator is 0.9 and valorFat is 900 / 0.9 =
            // 1000. On an original value of 1000 descontoVal is 100.
            const Currency fator = (cem - l.desconto) / 100;
            c.valorFat = (l.valor + c.valorRet) / fator - l.valorPg;
            c.descontoVal = l.desconto * l.valorOr / 100;
        }
    } else {
        c.descontoVal = Currency();
        // Without a discount the retentions are simply added back: valor 950, retentions of 50 and
        // 200 already paid give 800. A negative discount also ends up here.
        c.valorFat = l.valor - l.valorPg + c.valorRet;
    }

    // Retentions are left out of the net value for an English invoice without exibirImpostos and
    // for a Portuguese one with semRetencao. In English exibirImpostos decides alone, whatever
    // semRetencao says. With 1000 billed, retentions of 50 and a discount of 100, the net value is
    // 850 with the retentions taken off and 900 without.
    if (o.ingles || o.semRetencao)
        c.valorLiq = (o.ingles && o.exibirImpostos) ? c.valorFat - c.valorRet - c.descontoVal : c.valorFat - c.descontoVal;
    else
        c.valorLiq = c.valorFat - c.valorRet - c.descontoVal;
    c.valorDaFat = l.valor - l.valorPg;
    // Must come after valorFat and valorLiq. Cleared earlier, it would lower the billed value by
    // the retentions that were never added back.
    if (o.semRetencao) c.valorRet = Currency();
    c.vencIngles = VencimentoIngles(l.dtVencim.date());
    c.calcObservacao = o.calcObservacao;

    // The estimates use the original value, not the billed one, and are separate from the
    // retentions in valorRet. A row whose unit is blank takes the system's rates and has no INSS
    // estimate; otherwise the row's own rates apply.
    if (l.unidade.trimmed().isEmpty()) {
        const core::Aliquotas& a = o.aliquotasSistema;
        c.impostoISS = percentualDe(a.iss, l.valorOr);
        c.impostoIRRF = percentualDe(a.irrf, l.valorOr);
        c.impostoCSLL = percentualDe(a.csll, l.valorOr);
        c.impostoCOFINS = percentualDe(a.cofins, l.valorOr);
        c.impostoPIS = percentualDe(a.pis, l.valorOr);
        c.impostoINSS = Currency();
    } else {
        c.impostoISS = percentualDe(l.aliquotaISS, l.valorOr);
        c.impostoIRRF = percentualDe(l.aliquotaIRRF, l.valorOr);
        c.impostoCSLL = percentualDe(l.aliquotaCSLL, l.valorOr);
        c.impostoCOFINS = percentualDe(l.aliquotaCOFINS, l.valorOr);
        c.impostoPIS = percentualDe(l.aliquotaPIS, l.valorOr);
        c.impostoINSS = percentualDe(l.aliquotaINSS, l.valorOr);
    }
    c.impostosTotal =
        c.impostoISS + c.impostoIRRF + c.impostoCSLL + c.impostoCOFINS + c.impostoPIS + c.impostoINSS;
    return c;
}

QString MensagemFaturaInconsistente()
{
    return juntaLinhasFatura(
        {s("Foi detectada uma inconsistência na fatura a ser impressa. "), s("Confira seus dados. "),
         s("- Verifique se o cliente / fornecedor da CPR é válido e se realmente está cadastrado no sistema. "),
         s("- Verifique se o tipo de lançamento da CPR é válido e se realmente está cadastrado no sistema. "),
         s("- Verifique se a unidade da CPR é válida e se realmente está cadastrada no sistema. "),
         s("- Se a CPR possuir Nº Pasta, verifique se é uma pasta válida e se realmente está cadastrada no sistema. ")});
}

QString MensagemAgrupamentoDocumento()
{
    return juntaLinhasFatura(
        {s("Você selecionou a opção de Faturas a Imprimir:  \"Agrupar baseado no documento\". "),
         s("Nesse caso, todas as CPRs desse cliente, com esse mesmo tipo de documento e número de documento serão "
           "somadas para impressão de uma única fatura. "),
         s("Para realizar essa impressão agrupada, além do cliente, tipo e número do documento, as CPRs também devem "
           "ser idênticas nos seguintes campos: "),
         s("- Data de Competência "), s("- Data de Vencimento "), s("- Data de Programação "), s("- Moeda "),
         s("- Percentual de Desconto "), s("- Tipo de Lançamento (para faturas modelo Word) "), s("- Conta Cliente "),
         s("- Banco ou Conta "), s("- Unidade "), s("- Nº Pasta "),
         s("Foi encontrada mais de uma CPR desse cliente com esse mesmo número e tipo de documento, mas existem "
           "diferenças entre os demais campos. "),
         s("Portanto, a fatura agrupada não poderá ser impressa. "),
         s("Confira quais campos estão diferentes entre essas CPRs ou altere a forma de faturas a imprimir.")});
}

// Names two fields more than the message for one document, the client and the original value,
// since the listed receivables need not share a client.
QString MensagemAgrupamentoTodas()
{
    return juntaLinhasFatura(
        {s("Você selecionou a opção de Faturas a Imprimir:  \"Todas as contas exibidas\". "),
         s("Nesse caso, todas as CPRs apresentadas na tela serão somadas para impressão de uma única fatura. "),
         s("Para realizar essa impressão agrupada, essas CPRs devem ser idênticas nos seguintes campos: "),
         s("- Cliente "), s("- Data de Competência "), s("- Data de Vencimento "), s("- Data de Programação "),
         s("- Moeda "), s("- Valor Original "), s("- Percentual de Desconto "),
         s("- Tipo de Lançamento (para faturas modelo Word) "), s("- Conta Cliente "), s("- Banco ou Conta "),
         s("- Unidade "), s("- Nº Pasta "), s("Foram encontradas diferenças entre os campos dessas CPRs. "),
         s("Portanto, a fatura agrupada não poderá ser impressa. "),
         s("Confira quais campos estão diferentes entre essas CPRs ou altere a forma de faturas a imprimir.")});
}

QString VerificaGrupoFatura(SelecaoFatura selecao, int linhas)
{
    // Checked first, so that even a single selected receivable is refused when it yields no row.
    if (linhas <= 0) return MensagemFaturaInconsistente();
    // A single receivable passes with several rows. The other selections need exactly one, as more
    // than one means the receivables differ in some grouping field.
    if (selecao == SelecaoFatura::Selecionada || linhas == 1) return {};
    return selecao == SelecaoFatura::Documento ? MensagemAgrupamentoDocumento() : MensagemAgrupamentoTodas();
}

TextosFatura TextosDaFatura(bool prestadora, const QString& perfil, bool despesas)
{
    // Expense invoices return early, so neither the firm's kind nor the profile affects them. The
    // values are listed in the order of the struct's members, which must not change on one side
    // alone.
    if (despesas)
        return {s("Fatura de Reembolso de Despesas"), s("a reembolso de despesas :"),
                s("Despesas  ............................................................."), s("Recibo de Despesas")};
    TextosFatura t;
    t.tituloDocumento = prestadora ? s("Fatura de Prestação de Serviços") : s("Fatura de Honorários Advocatícios");
    t.referente = s("a serviços profissionais prestados :");
    t.descricaoCabecalho = prestadora ? s("Serviços  .............................................................")
                                      : s("Honorários.............................................................");
    t.tituloRecibo = prestadora ? s("Recibo") : s("Recibo de Honorários");
    // The 10 is the length of "a serviços", so the caption becomes "aos serviços profissionais
    // prestados :". The contains test ensures that indexOf finds a position to replace.
    if (TemAjusteImpressaoFatura(perfil, DiferencaImpressaoFatura::CrasesDrovin) && t.referente.contains(s("a serviços profissionais prestados")))
        t.referente.replace(t.referente.indexOf(s("a serviços")), 10, s("aos serviços"));
    // Has to follow the choice by firm's kind above, because it replaces that caption for service
    // and law firms alike.
    if (TemAjusteImpressaoFatura(perfil, DiferencaImpressaoFatura::Zeph)) t.descricaoCabecalho = s("Honorários Advocatícios");
    return t;
}

} // namespace lavrix::billing
