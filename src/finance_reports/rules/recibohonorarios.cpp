/*
 * Works out a fee receipt: the taxes withheld, the net amount and that amount in words.
 * CalculaReciboHonorarios gets the taxes from the retencao function it is given and the rates from
 * aliquota, and formats each tax with the text helpers above it. ValorDigitadoRecibo reads a typed
 * amount.
 */
#include "finance_reports/rules/recibohonorarios.h"

#include "core/routines/extenso.h"
#include "core/routines/numeros.h"

#include <QRegularExpression>

namespace lavrix::finance_reports {

Currency ValorDigitadoRecibo(const QString& texto)
{
    // Accepts "1.234,56", "1234,5" and ",5". "1.23" fails because a dot must be followed by groups
    // of three digits, and a minus sign fails too; both give 0.
    static const QRegularExpression numero(QStringLiteral("^\\d{1,3}(\\.\\d{3})*(,\\d*)?$|^\\d+(,\\d*)?$|^,\\d+$"));
    const QString t = texto.trimmed();
    if (!numero.match(t).hasMatch()) return Currency();
    return core::TextoParaNumero(t);
}

QString TextoValorRecibo(int largura, Currency valor) { return core::FormataValor(largura, 2, valor.toDouble()); }

QString TextoAliquotaRecibo(Currency aliquota)
{
    if (aliquota == core::retencao::AliquotaMarcador) return QStringLiteral("0,00 %");
    return core::FormataValor(2, 2, aliquota.toDouble()) + QStringLiteral(" %");
}

CalculoRecibo CalculaReciboHonorarios(const PedidoRecibo& p, const RetencaoRecibo& retencao, const AliquotaRecibo& aliquota)
{
    CalculoRecibo c;
    c.valor = p.valor;
    c.retem = !p.naoReter;
    if (c.retem) {
        core::PedidoRetencao r;
        r.valor = p.valor;
        r.parte = p.cliente;
        r.forca = QStringLiteral("nao");
        r.tipo = QStringLiteral("R");
        r.data = r.dataAceite = r.dataProgr = r.dataVencim = p.hoje;
        r.acumula = 0;
        r.editando = 1;
        r.unidade = p.unidade;
        // Must be callable whenever tax is withheld: unlike aliquota, it has no fallback.
        const core::ResultadoRetencao res = retencao(r);
        const AliquotaRecibo taxa = aliquota ? aliquota : [](const QString& cli, const QString& imp, const QString& un) {
            return core::Busca_aliquota_retencao(cli, QStringLiteral("R"), imp, un);
        };
        struct Linha {
            const char* imposto;
            const char* nome;
            Currency valor;
        } const linhas[] = {{"IRRF", "I.R.R.F.", res.impostos.irrf}, {"COFINS", "COFINS", res.impostos.cofins},
                            {"PIS", "PIS", res.impostos.pis},        {"CSLL", "CSLL", res.impostos.csll},
                            {"INSS", "INSS", res.impostos.inss},     {"ISS", "ISS", res.impostos.iss}};
        for (const Linha& l : linhas) {
            // A tax of 0 or less gets no entry and does not reduce the total to pay.
            if (l.valor <= Currency()) continue;
            ImpostoRecibo i;
            i.nome = QLatin1String(l.nome);
            i.aliquota = taxa(p.cliente, QLatin1String(l.imposto), p.unidade);
            i.valor = l.valor;
            i.textoAliquota = TextoAliquotaRecibo(i.aliquota);
            i.textoValor = QStringLiteral("R$ ") + TextoValorRecibo(6, i.valor);
            c.impostos << i;
            c.totalRetido += l.valor;
        }
    }
    c.totalPagar = c.valor - c.totalRetido;
    // A fee of 1000 with 115 withheld pays 885. Taxes above the fee give 0, and the words below
    // are built from this final amount.
    if (c.totalPagar < Currency()) c.totalPagar = Currency();
    int largura = 0;
    c.extenso = core::ValorPorExtenso(largura, QStringLiteral("REAL"), QStringLiteral("REAIS"), c.totalPagar);
    return c;
}

} // namespace lavrix::finance_reports
