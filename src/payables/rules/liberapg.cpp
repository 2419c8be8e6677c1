/*
 * Works out how one record is settled, as calculations on the record and on what the user typed.
 * The amounts first give a settlement kind or a discount question, then the interest is separated
 * from the value paid. The payment row and the interest row start from one shared base and differ
 * in value, entry type and, for a transfer, in client and type. The remaining functions build the
 * questions, the duplicate report and the receipt. The interest must be computed and stored in
 * DigitadoLiberapg before either row is built, because both read it from there.
 */
#include "payables/rules/liberapg.h"

#include "core/routines/extenso.h"

#include <QStringList>
#include <cmath>

namespace lavrix::payables {

namespace {

QString tl(const char* t) { return QString::fromUtf8(t); }

Currency doisDecimaisLib(Currency c) { return c.rounded(2); }

// The tolerance keeps a rate that differs from 1 by mere floating-point error from being treated
// as a foreign currency.
bool taxaUnitaria(double r) { return std::abs(r - 1.0) < 1e-12; }

// What a payment and its interest row take from the record and the dialog.
Baixa baseBaixaLiberapg(const CPRLiberapg& r, const DigitadoLiberapg& d, const QString& usuario)
{
    Baixa b;
    b.tipodoc = d.tipodoc;
    b.numdoc = d.numdoc;
    b.dtBaixa = d.dtBaixa;
    b.dtConcil = d.dtConcil;
    // In a transfer the money leaves the origin account, so both the payment and the interest row
    // are booked there.
    b.portador = d.transferencia ? d.origem : d.portador;
    // The document typed for the payment goes in tipodoc and numdoc; the record's own document is
    // kept apart in these two fields.
    b.tipodocOr = r.tipodoc;
    b.numDocOr = r.numdoc;
    b.prConta = r.prConta;
    b.unidade = r.unidade;
    b.centro = r.centro;
    b.numNf = r.numNf;
    b.identCpr = r.ident;
    b.identRate = r.identRate;
    b.dtCompet = r.dtAceite;
    b.histUsuario = usuario;
    b.moeda = d.moeda;
    return b;
}

const char* const kMesesRecibo[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                    "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

} // namespace

DecisaoTipoLiberapg DecideTipoLiberapg(const ValoresTipoLiberapg& v)
{
    // Rounding comes first so that the equality tests below compare amounts as they are shown,
    // without stray fractions of a cent.
    const Currency V = doisDecimaisLib(v.pagamento);
    const Currency A = doisDecimaisLib(v.valorAtu);
    const Currency P = doisDecimaisLib(v.valorPg);
    const Currency T = doisDecimaisLib(v.valor);
    const bool r1 = taxaUnitaria(v.taxa);
    DecisaoTipoLiberapg d;
    // More already paid than the record's value settles the kind before the other amounts are
    // looked at.
    if (P > T) {
        d.tipo = 1;
        return d;
    }
    // Paying 100,00 or more on an open 100,00 gives kind 1, unless the record is in status 3 or
    // the rate is not 1; those go on to the tests below.
    if (A - V <= Currency() && v.status != 3 && r1) {
        d.tipo = 1;
        return d;
    }
    if (A - V == Currency()) return d; // undecided
    Currency D = A - V;
    if (!r1) {
        // The payment is brought to the record's currency: 450,00 at a rate of 5 is 90,00, so an
        // open 100,00 leaves D = 10,00 to ask about, and 500,00 leaves zero and gives kind 1. A
        // zero rate leaves the payment unconverted and avoids the division.
        const Currency W = v.taxa == 0 ? V : Currency::fromDouble(V.toDouble() / v.taxa).rounded(2);
        D = A - W;
        if (D == Currency()) {
            d.tipo = 1;
            return d;
        }
    }
    // A negative difference, a payment above the open value, falls through and stays undecided.
    if (D > Currency()) {
        // At rate 1 the question needs an open value above zero; otherwise kind 3 is set without
        // asking, and TipoLiberapgZerado then refuses it for these same amounts.
        if (!r1 || A > Currency())
            d.pergunta = D;
        else
            d.tipo = 3;
    }
    return d;
}

QString PerguntaDescontoLiberapg(Currency diferenca)
{
    return tl("Duplicata paga com diferença de ") + doisDecimaisLib(diferenca).toBr(2) + tl(". Considerar como desconto?");
}

bool TipoLiberapgZerado(int tipo, const ValoresTipoLiberapg& v)
{
    return tipo == 3 && (doisDecimaisLib(v.pagamento).isZero() || doisDecimaisLib(v.valorAtu) <= Currency());
}

Currency JurosLiberapg(bool geraJuros, Currency valor, Currency valorAtu, double taxa)
{
    if (!geraJuros) return {};
    // Here the open value is converted to the payment's currency, the reverse of
    // DecideTipoLiberapg: 100,00 at a rate of 5 is 500,00, so a payment of 520,00 carries 20,00 of
    // interest.
    const Currency base = taxaUnitaria(taxa) ? valorAtu : Currency::fromDouble(valorAtu.toDouble() * taxa);
    const Currency j = valor - base;
    return j < Currency() ? Currency() : j;
}

Baixa BaixaLiberapg(const CPRLiberapg& r, const DigitadoLiberapg& d, const QString& usuario)
{
    Baixa b = baseBaixaLiberapg(r, d, usuario);
    // A transfer is written as a payable of type TRANSF with the destination account in the
    // client's place, whatever the record holds.
    b.cliente = d.transferencia ? d.destino : r.cliente;
    b.tipo = d.transferencia ? tl("P") : r.tipo;
    b.tipolan = d.transferencia ? tl("TRANSF") : r.tipolan;
    b.contrato = r.contrato;
    b.clienteServico = r.clienteServico;
    // The typed value includes the interest: 1.200,00 with 200,00 of interest books 1.000,00 here,
    // and BaixaJurosLiberapg books the 200,00.
    b.valor = d.valor - d.juros;
    b.juros = d.juros;
    b.obs = d.obs;
    return b;
}

Baixa BaixaJurosLiberapg(const CPRLiberapg& r, const DigitadoLiberapg& d, const QString& usuario,
                         const QString& lanJuros, const QString& lanJurosDeb)
{
    Baixa b = baseBaixaLiberapg(r, d, usuario);
    // Type and client come from the record even in a transfer, unlike in the payment row.
    b.tipo = r.tipo;
    b.cliente = r.cliente;
    b.valor = d.juros;
    b.tipolan = (r.tipo == QLatin1String("R") ? lanJuros : lanJurosDeb).left(30);
    return b;
}

QString MensagemDuplicidadeLiberapg(const CPRLiberapg& r, const QString& origem)
{
    const QString nl = tl("\r\n");
    return tl("Existe uma conta do mesmo Número, Cliente, Tipo, Centro, Número de Origem, Lançamento e Unidade na base de dados.") +
           nl + tl("[Verificar duplicidade] Impossível continuar com a baixa desta conta. ") + nl + origem + nl +
           tl("  Dados da duplicidade: ") + nl + tl("    - Número  : ") + r.numdoc + nl + tl("    - Cliente : ") + r.cliente +
           nl + tl("    - Tipo    : ") + r.tipodoc + nl + tl("    - Centro  : ") + r.centro + nl + tl("    - Nº Orig.: ") +
           r.numDocOr + nl + tl("    - Lanç.   : ") + r.tipolan + nl + tl("    - Unidade : ") + r.unidade;
}

QString PerguntaValorInconsistente(Currency valorAtu, Currency pagamento)
{
    return tl("O valor da CPR ") + valorAtu.toBr(2) + tl(" não confere com a baixa ") + pagamento.toBr(2) + tl("! ") +
           tl("\r") + tl("Deseja realmente continuar?");
}

bool ValorInconsistenteLiberapg(const CPRLiberapg& r, const QString& moedaPagamento, Currency pagamento, Currency juros)
{
    return moedaPagamento == r.moeda && pagamento > r.valorAtu && juros.isZero();
}

QString MoedaPagamentoLiberapg(const QString& moeda, const CPRLiberapg& r, bool multiplasMoedas)
{
    QString m = moeda;
    if (m.isEmpty() && multiplasMoedas) m = r.moeda;
    // This also catches a record whose own currency is empty, so the result is never empty.
    if (m.isEmpty()) m = tl("R$");
    return m;
}

QString MesReferenciaRecibo(const QDate& d)
{
    // An invalid date has month 0, which would index before the start of the table.
    if (!d.isValid()) return {};
    return tl(kMesesRecibo[d.month() - 1]) + QLatin1Char('/') + QString::number(d.year());
}

QString TextoReciboLiberapg(const DadosReciboLiberapg& d)
{
    int largura = 0x7fffffff;
    QString quantia;
    // The currency symbol counts for receivables alone; a payable is always worded in reais, even
    // with a symbol filled in.
    if (!d.pagar && !d.simbolo.isEmpty()) {
        quantia = d.simbolo + QLatin1Char(' ') + d.valor.toBr(2) + tl(" (") + d.extenso + tl(" )");
    } else {
        quantia = tl("R$ ") + d.valor.toBr(2) + tl(" (") + core::ValorPorExtenso(largura, tl("REAL"), tl("REAIS"), d.valor) +
                  tl(")");
    }
    const QString inicio = d.pagar ? tl("Recebi de ") + d.empresa : tl("Recebemos de ") + d.nomeCliente;
    return inicio + tl(" a quantia de ") + quantia + tl(", relativa a ") + d.tipoLancamento + tl(" referente ao mês de ") +
           MesReferenciaRecibo(d.referencia) + tl(".") + tl("\n\n") + d.obs;
}

// The signer is whoever received the money, the opposite party to the one named at the start of
// the receipt's text.
QString AssinaturaReciboLiberapg(const DadosReciboLiberapg& d) { return d.pagar ? d.nomeCliente : d.empresa; }

} // namespace lavrix::payables
