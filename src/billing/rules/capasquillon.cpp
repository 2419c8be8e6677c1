/*
 * Computes the derived values of an invoice cover, formats its texts and checks the inputs before
 * loading or printing. CompletaLinhaCapa fills the computed fields of a row from the ones read,
 * calling the smaller functions in an order that matters for the amounts. The checks return the
 * first message that applies, or an empty string when they pass.
 */
#include "billing/rules/capasquillon.h"

#include "core/routines/datas.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing {

using ::lavrix::text::s;

Currency DescontoCapa(Currency valor, Currency valorPg, Currency valorOr, Currency descontoPercentual, int status)
{
    const Currency percentual = valorOr * descontoPercentual / 100;
    // With valorOr 1000, 10 percent, valor 900, valorPg 850 and status 4, the result is 50 unpaid
    // plus 100, that is 150; with another status it stays 100. The comparison keeps an overpayment
    // from lowering the discount.
    if (status == 4 && valorPg < valor) return (valor - valorPg) + percentual;
    return percentual;
}

Currency AliquotaCapa(Currency valor, Currency base)
{
    // Reached from CompletaLinhaCapa when the discount takes the whole amount and leaves a total
    // of zero.
    if (base.isZero()) return {};
    return valor * 100 / base;
}

void CompletaLinhaCapa(LinhaCapa& l)
{
    l.calcCpfcgc = CpfCgcCapa(l.cpfcgc);
    l.emissaoIngles = DataInglesCapa(l.emissao);
    l.vencimentoIngles = DataInglesCapa(l.vencimento);
    l.descontoTotal = DescontoCapa(l.valor, l.valorPg, l.valorOr, l.desconto, l.status);
    // Must follow descontoTotal and come before the rates, which divide by it. With valorOr 1000
    // and a discount of 150 the base is 850, so an irrf of 12.75 gives a rate of 1.5.
    l.totalComDesconto = l.valorOr - l.descontoTotal;
    l.alIrrf = AliquotaCapa(l.irrf, l.totalComDesconto);
    l.alCsll = AliquotaCapa(l.csll, l.totalComDesconto);
    l.alCofins = AliquotaCapa(l.cofins, l.totalComDesconto);
    l.alPis = AliquotaCapa(l.pis, l.totalComDesconto);
    l.alIss = AliquotaCapa(l.iss, l.totalComDesconto);
    l.alInss = AliquotaCapa(l.inss, l.totalComDesconto);
}

QString CpfCgcCapa(const QString& codigo)
{
    // The length alone picks the mask, so the code is expected without punctuation: 12345678901
    // becomes 123.456.789-01.
    if (codigo.size() == 11)
        return codigo.mid(0, 3) + u'.' + codigo.mid(3, 3) + u'.' + codigo.mid(6, 3) + u'-' + codigo.mid(9, 2);
    if (codigo.size() == 14)
        return codigo.mid(0, 2) + u'.' + codigo.mid(2, 3) + u'.' + codigo.mid(5, 3) + u'/' + codigo.mid(8, 4) + u'-' +
               codigo.mid(12, 2);
    return codigo;
}

QString CidadeUfCapa(const QString& cidade, const QString& uf)
{
    return uf.isEmpty() ? cidade : cidade + u'/' + uf;
}

QString DataInglesCapa(const QDate& data)
{
    // A null QDate is invalid too, so a missing date prints as blank.
    if (!data.isValid()) return {};
    return core::MesIngles(data.month()).left(3) + u' ' + QString::number(data.day()).rightJustified(2, u'0') + s(", ") +
           QString::number(data.year());
}

QString MesAbreviadoCapa(int mes, bool ingles)
{
    static const char* const portugues[12] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                              "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    static const char* const englishAbbrev[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // Keeps the index mes - 1 within 0 to 11 for both tables.
    if (mes < 1 || mes > 12) return {};
    return QString::fromLatin1(ingles ? englishAbbrev[mes - 1] : portugues[mes - 1]);
}

QString CompetenciaCapa(const QDate& data, bool ingles)
{
    if (!data.isValid()) return {};
    return MesAbreviadoCapa(data.month(), ingles) + u'/' + QString::number(data.year());
}

QString DescricaoCapa(const QString& obsFatura, TipoCapa tipo, bool ingles)
{
    if (!obsFatura.isEmpty()) return obsFatura.left(TamanhoDescricaoCapa);
    if (tipo == TipoCapa::Honorarios)
        return ingles ? s("Attorney fees for services rendered in") : s("Honorários Advocatícios");
    return ingles ? s("Expenses Report") : s("Reembolso de Despesas");
}

RetencaoCapa RetencaoDaCapa(TipoCapa tipo, bool ingles)
{
    // The two flags are independent: a Portuguese expenses cover is hidden yet ticked, an English
    // fees cover visible but not ticked.
    return {tipo == TipoCapa::Honorarios, !ingles};
}

QString VerificaImpressaoCapa(const PedidoImpressaoCapa& p)
{
    // These three are required for both kinds of cover. The Word path adds its own tests below,
    // which trim first and so also reject text made only of blanks.
    if (p.fatura.isEmpty() || p.indicacao.isEmpty() || p.banco.isEmpty()) return s("Favor informar os dados solicitados.");
    if (!p.word) return {};
    if (p.arquivo.trimmed().isEmpty()) return s("Deve ser informado o arquivo do Word com o modelo da capa.");
    if (p.fatura.trimmed().isEmpty()) return s("Deve ser informado o número da fatura.");
    if (p.setor.trimmed().isEmpty()) return s("Deve ser informado o Setor de Custo.");
    if (p.cliente.trimmed().isEmpty()) return s("Deve ser informado o cliente.");
    return {};
}

QString VerificaDadosFaturaCapa(const QString& fatura, const QString& setor, const QString& cliente)
{
    // Only the first missing field is named, in the order number, sector, client.
    if (fatura.isEmpty()) return s("Informe o número da fatura.");
    if (setor.isEmpty()) return s("Informe o setor de custo da fatura.");
    if (cliente.isEmpty()) return s("Informe o cliente da fatura.");
    return {};
}

QString MensagemFaturaNaoEncontradaCapa()
{
    return s("Não foi encontrada uma fatura a receber do tipo FAT com essa numeração, nesse setor de custo, para esse "
             "cliente.");
}

QString MensagemCapaSemRegistro() { return s("Não foi encontrado nenhum registro com os filtros informados."); }

} // namespace lavrix::billing
