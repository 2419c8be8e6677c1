#include "bankslips/rules/partilhaboleto.h"

#include "bankslips/record/boleto.h"
#include "platform/text/texthelpers.h"

namespace lavrix::bankslips {

Currency ParteProporcional(Currency valor, Currency total, Currency divisor)
{
    if (divisor <= Currency()) return {};
    const __int128 n = __int128(valor.raw()) * total.raw();
    const __int128 d = __int128(divisor.raw()) * 100;
    const __int128 centavos = detail::divideRounded(n, d, Rounding::HalfAwayFromZero);
    return Currency::fromRaw(std::int64_t(centavos * 100));
}

QString NomeTipoBaixa(TipoBaixaBoleto tipo)
{
    const int i = int(tipo);
    return i >= 0 && i < NomesTipoBaixa().size() ? NomesTipoBaixa().at(i) : QString();
}

namespace partilhaboleto {

using ::lavrix::text::s;

QString cabecalho(const char* inicio, TipoBaixaBoleto tipo, const QString& textoConta, const QString& usuario)
{
    return QString::fromUtf8(inicio) + NomeTipoBaixa(tipo) + s(" ( BANCO : ") + textoConta + s(" ) ") + QChar(13) +
           s("Usuário : ") + usuario;
}

} // namespace partilhaboleto

QString LinhaHistoricoBaixaBoleto(TipoBaixaBoleto tipo, const QString& textoConta, const QString& usuario,
                                  const QDateTime& momento)
{
    QString texto;
    switch (tipo) {
    case TipoBaixaBoleto::ArquivoRetorno: texto = text::s("Baixa Retorno Arquivo - "); break;
    case TipoBaixaBoleto::Manual: texto = text::s("Baixa manual gerenciador boleto - "); break;
    default: texto = text::s("Baixa - "); break;
    }
    return partilhaboleto::cabecalho("GerBoleto : ", tipo, textoConta, usuario) + QChar(13) + texto +
           momento.toString(text::s("dd/MM/yyyy hh:mm:ss")) + text::s(" por : ") + usuario;
}

QString ObsJurosBaixaBoleto(TipoBaixaBoleto tipo, const QString& textoConta, const QString& usuario,
                            const QString& nota, bool comNota)
{
    QString obs = partilhaboleto::cabecalho("GerBoleto Juros : ", tipo, textoConta, usuario);
    if (comNota) obs += QChar(13) + nota;
    return obs;
}

QString MensagemFalhaImpostoBoleto(const QString& imposto)
{
    return text::s("Não foi possível gravar a CPR referente ao ") + imposto + text::s(".") + QChar(13) +
           text::s("Talvez este imposto já foi lançado no sistema !");
}

QString MensagemRepasseBaixado(const QString& numdoc)
{
    return text::s("Existe conta a pagar de repasse de juros já baixada para o documento ") + numdoc + text::s(" !");
}

PartilhaCPR PartilhaBaixaBoleto(const EntradaPartilha& e, const PedidoBaixaBoleto& pedido, Currency jurosManual)
{
    PartilhaCPR p;
    p.jurosManual = jurosManual;
    if (e.mensalidade) {
        if (e.faturaAluno && e.valor > Currency()) {
            p.juros = pedido.juros;
            p.desconto = pedido.desconto;
        } else {
            p.jurosManual = {};
        }
        return p;
    }
    if (e.valor <= Currency()) {
        // Only this receivable's: the ones after it still share the manual interest.
        p.jurosManual = {};
        return p;
    }
    const Currency juros = pedido.tipo == TipoBaixaBoleto::Manual ? pedido.juros + jurosManual : pedido.juros;
    p.juros = ParteProporcional(e.valor, juros, pedido.valorBoleto);
    p.desconto = ParteProporcional(e.valor, pedido.desconto, pedido.valorBoleto);
    return p;
}

PreviaBaixa CalcularRecebimento(Currency valorBoleto, Currency juros, Currency jurosManual, Currency desconto,
                                const QList<Currency>& saldos)
{
    const Currency j = juros + jurosManual;
    PreviaBaixa p;
    p.recebido = valorBoleto + j - desconto;
    for (const Currency& saldo : saldos) {
        PreviaCPR c;
        c.saldo = saldo.rounded(2);
        c.juros = ParteProporcional(saldo, j, valorBoleto);
        c.desconto = ParteProporcional(saldo, desconto, valorBoleto);
        c.recebido = c.saldo + c.juros - c.desconto;
        p.cprs << c;
    }
    return p;
}

} // namespace lavrix::bankslips
