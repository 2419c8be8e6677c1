/*
 * Keeps the value fields of a payable/receivable consistent while they are typed and checks them
 * for the save. SaidaCampoValorCPR takes the field just left and its value at entry, works on a
 * copy of the fields and returns that copy with flags for the caller, so nothing is shared between
 * calls. Inside it, derivaBruto, PercentualDescontoCPR and completaDescontos fill in the dependent
 * amounts. ConfereValores tests the relations between the finished amounts and changes nothing.
 */
#include "payables/rules/valorescpr.h"

#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace valorescpr {

// The retention rounding mode (TruncRetencoesImpostos) as a rounding of two decimals.
Rounding arredondamento(int modo)
{
    // Modes other than 1 and 2 fall to halves away from zero: 2.345 gives 2.34 in modes 1 and 2,
    // and 2.35 in mode 0.
    if (modo == 1) return Rounding::HalfEven;
    if (modo == 2) return Rounding::TowardZero;
    return Rounding::HalfAwayFromZero;
}

Currency dois(Currency v, int modo) { return v.rounded(2, arredondamento(modo)); }

// An amount of money: two decimals, halves away from zero.
Currency quantia(const ExactAmount& v) { return v.rounded(2, Rounding::HalfAwayFromZero); }

// Valor_Or x Desconto / 100, exact until its one rounding.
ExactAmount parteDoBruto(Currency bruto, Currency percentual)
{
    return (ExactAmount(bruto) * ExactAmount(percentual)).percent();
}

const Currency cem(100);

void completaDescontos(CamposValorCPR& c)
{
    // Call this once valor holds its new amount, because the current value is computed from it.
    c.descontoTotal = c.descontoFinanceiro + c.descontoComercial;
    c.valorAtualCalculado = ValorAtualCalculadoCPR(c);
}

// The gross value a new record derives from a net amount (released or
// invoice value) when none was typed: from the discount amount, from the
// percent (below 100 only) or the amount itself.
void derivaBruto(CamposValorCPR& c, Currency liquido)
{
    // A discount amount wins over a percent: 90 net with a discount of 10 gives a gross of 100 and
    // a percent of 10.
    if (c.descontoComercial > Currency()) {
        c.valorOr = c.descontoComercial + liquido;
        c.desconto = PercentualDescontoCPR(c.descontoComercial, c.valorOr);
    } else if (c.desconto > Currency()) {
        if (c.desconto < cem) {
            // The net is what remains after the percent, so 90 at 10 percent gives 90 x 100 / 90 =
            // 100. The discount is then taken from the rounded gross, 10.00.
            c.valorOr = mulDiv(liquido, cem, cem - c.desconto).rounded(2, Rounding::HalfAwayFromZero);
            c.descontoComercial = quantia(parteDoBruto(c.valorOr, c.desconto));
        }
    } else {
        c.valorOr = liquido;
    }
}

} // namespace valorescpr

using namespace valorescpr;

Currency ValorAtualCalculadoCPR(const CamposValorCPR& v)
{
    // With 100 released, 2 of financial discount, 40 paid and 1 of interest, 59 remains.
    return v.valor - v.descontoFinanceiro - v.valorPg + v.valorJurosBaixa;
}

Currency PercentualDescontoCPR(Currency descontoComercial, Currency base)
{
    if (base == Currency()) return {};
    return mulDiv(descontoComercial, cem, base);
}

std::optional<QString> ConfereValores(const CamposValorCPR& v, int modo, bool emBaixa)
{
    if (emBaixa) return std::nullopt;
    // Each amount is rounded on its own first, and the checks below compare sums of rounded
    // amounts. A gross of 100 with 10 of commercial discount, 90 invoiced, 85 released and 5
    // retained passes the first two.
    const Currency bruto = dois(v.valorOr, modo), fatura = dois(v.valorFatura, modo),
                   comercial = dois(v.descontoComercial, modo), liberado = dois(v.valor, modo),
                   retido = dois(v.totRetido, modo), financeiro = dois(v.descontoFinanceiro, modo),
                   total = dois(v.descontoTotal, modo), pago = dois(v.valorPg, modo),
                   juros = dois(v.valorJurosBaixa, modo);
    if (bruto.toString(2) != (fatura + comercial).toString(2))
        return s("\"Valor Original/Bruto\" está diferente do \"Valor da Fatura + Desconto Comercial\"");
    if (bruto.toString(2) != (liberado + comercial + retido).toString(2))
        return s("\"Valor Original/Bruto\" está diferente do \"Valor Liberado + Desconto Comercial + Retenções\"");
    if (comercial != parteDoBruto(v.valorOr, v.desconto).rounded(2, arredondamento(modo)))
        return s("\"Percentual do desconto\" não bate com o \"Desconto Comercial\"");
    if (comercial + financeiro != total)
        return s("\"Desconto Comercial + Desconto Financeiro\" não bate com o \"Desconto Total\"");
    // For a settled record, 100 released agrees with 97 paid and 3 of discount, or with 103 paid
    // and 3 of interest.
    if (v.status == 4 && liberado != pago + financeiro - juros)
        return s("\"Valor Pago + Desconto Financeiro - Juros na Baixa\" não bate com o \"Valor Liberado\"");
    return std::nullopt;
}

SaidaValorCPR SaidaCampoValorCPR(CampoValorCPR campo, const CamposValorCPR& atual, Currency entrada, bool inserindo,
                                 bool mostraDesconto)
{
    SaidaValorCPR r{atual};
    CamposValorCPR& c = r.campos;
    const auto recusa = [&r, &atual](const char* texto) {
        r.campos = atual;
        r.recusa = s(texto);
        return r;
    };
    static constexpr const char* liberadoMaior =
        "O Valor Liberado não pode ser maior que o Valor Bruto. Favor ajustar os valores.";
    static constexpr const char* faturaMaior =
        "O Valor da Fatura não pode ser maior que o Valor Bruto. Favor ajustar os valores.";
    switch (campo) {
    case CampoValorCPR::ValorLiberado: {
        // The fields already hold the typed amount and entrada the one from before, so this
        // comparison is what detects an edit.
        const bool mudou = c.valor != entrada;
        // A new record's field holds a value only once it was typed.
        if (mudou && (!inserindo || !entrada.isZero())) {
            r.zeraRetencoes = true;
            r.esqueceValorInicio = true;
        }
        if (!mostraDesconto || !mudou) return r;
        if (!inserindo) {
            // In an edited record the gross value stays and the discount absorbs the difference:
            // gross 100 and released 90 give a discount of 10, 10 percent and an invoice value of
            // 90.
            if (c.valorOr < c.valor) return recusa(liberadoMaior);
            r.zeraRetencoes = true;
            c.descontoComercial = c.valorOr - c.valor;
            c.desconto = PercentualDescontoCPR(c.descontoComercial, c.valorOr);
            c.valorFatura = c.valorOr - c.descontoComercial;
            completaDescontos(c);
            return r;
        }
        if (c.valorOr > Currency() && c.valorOr < c.valor) return recusa(liberadoMaior);
        r.zeraRetencoes = true;
        // In a new record a gross value already typed is kept; only a gross of 0 is derived from
        // the released value.
        if (c.valorOr == Currency()) {
            derivaBruto(c, c.valor);
            c.valorFatura = c.valor;
            // The total discount follows too, so the save's value check agrees.
            completaDescontos(c);
        }
        return r;
    }
    case CampoValorCPR::ValorFatura: {
        if (!mostraDesconto || c.valorFatura == entrada) return r;
        if (!inserindo) {
            if (c.valorOr < c.valorFatura) return recusa(faturaMaior);
            r.zeraRetencoes = true;
            c.descontoComercial = c.valorOr - c.valorFatura;
            c.desconto = PercentualDescontoCPR(c.descontoComercial, c.valorOr);
            // With the retentions flagged for zeroing, the released value equals the invoice value
            // again.
            c.valor = c.valorFatura;
            completaDescontos(c);
            return r;
        }
        if (c.valorOr > Currency() && c.valorOr < c.valorFatura) return recusa(faturaMaior);
        if (c.valorOr != Currency()) return r;
        r.zeraRetencoes = true;
        derivaBruto(c, c.valorFatura);
        c.valor = c.valorFatura;
        completaDescontos(c);
        return r;
    }
    case CampoValorCPR::DescontoComercial: {
        if (!mostraDesconto || c.descontoComercial == entrada) return r;
        r.zeraRetencoes = true;
        // Without a gross value there is nothing to take the discount from, so the other amounts
        // stay and only the zeroing is flagged.
        if (inserindo && c.valorOr <= Currency()) return r;
        c.valorFatura = c.valorOr - c.descontoComercial;
        c.valor = c.valorFatura;
        // Editing divides by the discount plus the new value, which is the gross value.
        c.desconto = PercentualDescontoCPR(c.descontoComercial, c.valorOr);
        completaDescontos(c);
        return r;
    }
    case CampoValorCPR::ValorBruto:
    case CampoValorCPR::PercentualDesconto: {
        const Currency agora = campo == CampoValorCPR::ValorBruto ? c.valorOr : c.desconto;
        if (!mostraDesconto || agora == entrada) return r;
        r.zeraRetencoes = true;
        if (campo == CampoValorCPR::PercentualDesconto && inserindo && c.valorOr <= Currency()) return r;
        // A gross of 200 at 12.5 percent gives a discount of 25.00 and leaves 175 as invoice and
        // released value.
        c.descontoComercial = quantia(parteDoBruto(c.valorOr, c.desconto));
        c.valorFatura = c.valorOr - c.descontoComercial;
        c.valor = c.valorFatura;
        completaDescontos(c);
        return r;
    }
    }
    return r;
}

} // namespace lavrix::payables
