#include "payables/rules/retencaocpr.h"

#include "core/routines/codigosfebraban.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace retencaocpr {

QString data(const QDate& d) { return d.toString(s("dd/MM/yyyy")); }

const QString& avisoRemessa()
{
    static const QString t = s("\rATENÇÃO! Esses valores não podem ser diferentes, pois ocorrerá problema na "
                               "remessa de arquivos bancários, favor efetuar a correção.");
    return t;
}

// The central calculation's inputs for the record.
core::PedidoRetencao pedidoRetencao(const RegistroCPR& r, Currency base, const QString& forca, const QDate& referencia,
                                    bool editando)
{
    core::PedidoRetencao p;
    p.valor = base;
    p.desconto = r.desconto;
    p.parte = r.cliente;
    p.forca = forca;
    p.tipo = r.tipo;
    p.data = referencia;
    p.acumula = 1;
    p.editando = editando ? 1 : 0;
    p.cprIdent = r.ident;
    p.dataAceite = r.dtAceite.date();
    p.unidade = r.unidade;
    p.dataProgr = r.dtProgr.date();
    p.dataVencim = r.dtVencim.date();
    return p;
}

} // namespace retencaocpr

using namespace retencaocpr;

QDate DataReferenciaRetencao(const RegistroCPR& r, const OpcoesRetencaoCPR& o, bool comVencimento)
{
    if (o.usaDtBaixaRetencao && r.tipo == s("P")) return r.dtProgr.date();
    if (comVencimento && o.retemCPDtVencim && r.tipo == s("P")) return r.dtVencim.date();
    if (o.retemCRDtEmissao && r.tipo == s("R")) return r.dtDigit.date();
    return r.dtAceite.date();
}

CodigoBarrasLido LeCodigoBarras(const QString& codigo, const core::Clock& relogio)
{
    const core::AnaliseLinhaDigitavel lido = core::AnalisaLinhaDigitavel(codigo, relogio);
    return {lido.valor, lido.vencimento};
}

QString MsgCodigoBarrasValorLiquido(Currency liquido, Currency doCodigo)
{
    return s("Foi identificado que o valor dessa CPR subtraído das retenções de impostos será %1. Essa valor está "
             "diferente do valor informado no código de barras (%2).")
               .arg(liquido.toBr(), doCodigo.toBr())
           + avisoRemessa();
}

QString MsgCodigoBarrasValor(Currency valor, Currency doCodigo)
{
    return s("Foi identificado que o valor dessa CPR (%1) está diferente do valor informado no código de barras (%2).")
               .arg(valor.toBr(), doCodigo.toBr())
           + avisoRemessa();
}

QString MsgCodigoBarrasVencimento(const QDate& vencimento, const QDate& doCodigo)
{
    return s("A data de vencimento dessa CPR (%1) está diferente do vencimento informado no código de barras (%2).")
               .arg(data(vencimento), data(doCodigo))
           + s("\rATENÇÃO! Essas datas não podem ser diferentes, pois ocorrerá problema na remessa de arquivos "
               "bancários, favor efetuar a correção.");
}

void Zera_retencao(RegistroCPR& r) { r.retencoes = {}; }

std::optional<QString> Calcula_retencao(RegistroCPR& r, bool inserindo, Currency descontoComercial,
                                        const QString& forca, const OpcoesRetencaoCPR& o,
                                        const CalculoRetencaoCPR& calcula)
{
    Zera_retencao(r);
    const core::ValoresRetencao impostos =
        calcula(pedidoRetencao(r, r.valor + (inserindo ? Currency() : descontoComercial), forca,
                               DataReferenciaRetencao(r, o), !inserindo))
            .impostos;
    const Currency liquido = std::max(Currency(), r.valor - impostos.total());
    if (!r.codigoBarras.trimmed().isEmpty()) {
        const CodigoBarrasLido lido = LeCodigoBarras(r.codigoBarras);
        if (lido.valor > Currency() && lido.valor != liquido) return MsgCodigoBarrasValorLiquido(liquido, lido.valor);
        if (lido.vencimento.isValid() && lido.vencimento != r.dtVencim.date())
            return MsgCodigoBarrasVencimento(r.dtVencim.date(), lido.vencimento);
    }
    r.valor = liquido;
    r.retencoes = impostos;
    return std::nullopt;
}

std::optional<QString> ConfereCodigoBarras(const RegistroCPR& r)
{
    if (r.codigoBarras.trimmed().isEmpty()) return std::nullopt;
    const CodigoBarrasLido lido = LeCodigoBarras(r.codigoBarras);
    if (lido.valor > Currency() && lido.valor != r.valor) return MsgCodigoBarrasValor(r.valor, lido.valor);
    if (lido.vencimento.isValid() && lido.vencimento != r.dtVencim.date())
        return MsgCodigoBarrasVencimento(r.dtVencim.date(), lido.vencimento);
    return std::nullopt;
}

QStringList RetencoesDivergentes(const RegistroCPR& r, const OpcoesRetencaoCPR& o, const CalculoRetencaoCPR& calcula)
{
    // Asked as for a new record, as the payment's check always was.
    const core::ValoresRetencao novo =
        calcula(pedidoRetencao(r, r.valor, s("Não"), DataReferenciaRetencao(r, o, false), false)).impostos;
    const core::ValoresRetencao& lido = r.retencoes;
    QStringList nomes;
    if (lido.irrf != novo.irrf) nomes << s(" IRRF ");
    if (lido.csll != novo.csll) nomes << s(" CSLL ");
    if (lido.pis != novo.pis) nomes << s(" Pis ");
    if (lido.cofins != novo.cofins) nomes << s(" Cofins ");
    if (lido.iss != novo.iss) nomes << s(" ISS ");
    if (lido.inss != novo.inss) nomes << s(" INSS ");
    return nomes;
}

QString PerguntaRetencaoDivergente(const QStringList& nomes)
{
    return s("A retenção desta conta está diferente do calculado pelo sistema neste momento. Esta diferença pode ser "
             "devido a outras contas baixadas desde o cálculo original.As Retenções diferentes são: %1 . Deseja "
             "prosseguir com a baixa?")
        .arg(nomes.join(QString()));
}

bool ConfereRetencao(const std::optional<RegistroCPR>& r, bool editando, const OpcoesRetencaoCPR& o,
                     const CalculoRetencaoCPR& calcula)
{
    if (!r) return false;
    const QDate referencia = o.retemCRDtEmissao && r->tipo == s("R") ? r->dtDigit.date() : r->dtAceite.date();
    const core::ValoresRetencao novo =
        calcula(pedidoRetencao(*r, r->valorOr, s("Não"), referencia, editando)).impostos;
    const core::ValoresRetencao& lido = r->retencoes;
    return lido.csll == novo.csll && lido.irrf == novo.irrf && lido.pis == novo.pis && lido.cofins == novo.cofins
           && lido.iss == novo.iss && lido.inss == novo.inss;
}

void CalculaRetencaoRateio(RegistroCPR& copia, bool editando, const QString& forca, const OpcoesRetencaoCPR& o,
                           const CalculoRetencaoCPR& calcula)
{
    Zera_retencao(copia);
    const core::ValoresRetencao impostos =
        calcula(pedidoRetencao(copia, copia.valor, forca, DataReferenciaRetencao(copia, o, false), editando)).impostos;
    copia.valor = copia.valor - impostos.total();
    copia.retencoes = impostos;
}

bool ChecaRetencao(const RegistroCPR& r, const OpcoesRetencaoCPR& o, const CalculoRetencaoCPR& calcula)
{
    const QStringList nomes = RetencoesDivergentes(r, o, calcula);
    return nomes.isEmpty() || ui::confirm(PerguntaRetencaoDivergente(nomes));
}

void PreencheContasImpostos(RegistroCPR& r, const core::ContasImpostos& c)
{
    r.contas = {c.ir.debito,  c.ir.credito,  c.csll.debito, c.csll.credito, c.cofins.debito, c.cofins.credito,
                c.pis.debito, c.pis.credito, c.iss.debito,  c.iss.credito,  c.inss.debito,   c.inss.credito};
}

} // namespace lavrix::payables
