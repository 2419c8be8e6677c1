#include "payables/rules/recibocpr.h"

#include "core/routines/cpfcnpj.h"
#include "core/routines/extenso.h"
#include "payables/rules/liberapg.h"
#include "platform/ui/prompt.h"

namespace lavrix::payables {

namespace {
QString trc(const char* t) { return QString::fromUtf8(t); }

QString figurasReciboCPR(Currency v) { return trc("R$ ") + v.toBr(2); }
} // namespace

QString TextoContribuinteCPR(const QString& cliente)
{
    QString digitos;
    for (QChar c : cliente)
        if (c.isDigit()) digitos += c;
    if (digitos.size() != cliente.trimmed().size()) return {};
    if (digitos.size() == 11) return trc(" (CPF ") + core::FormataCPFCNPJFixo(digitos, true).trimmed() + trc(")");
    if (digitos.size() == 14) return trc(" (CNPJ ") + core::FormataCPFCNPJFixo(digitos, true).trimmed() + trc(")");
    return {};
}

QString ReferenciaReciboCPR(const QString& tipoExt)
{
    const QString t = tipoExt.trimmed();
    return t.endsWith(QLatin1Char('S'), Qt::CaseInsensitive) ? trc(" referentes ") : trc(" referente ");
}

QString QuantiaReciboCPR(const DadosReciboCPR& d, Currency valor,
                         const std::function<QString(const QString& simbolo, Currency valor)>& extensoMoeda)
{
    if (d.multiplasMoedas && extensoMoeda) return extensoMoeda(d.moeda.trimmed().isEmpty() ? trc("R$") : d.moeda.trimmed(), valor);
    int largura = 0x7fffffff;
    return figurasReciboCPR(valor) + trc(" (") + core::ValorPorExtenso(largura, trc("REAL"), trc("REAIS"), valor) + trc(")");
}

ReciboCPR ComponheReciboCPR(const DadosReciboCPR& d,
                                           const std::function<QString(const QString& simbolo, Currency valor)>& extensoMoeda)
{
    Currency valor = d.valor;
    if (figurasReciboCPR(d.valor) != figurasReciboCPR(d.valorPago) &&
        !ui::confirm(trc("SIM - Imprimir com valor original\rNÃO - Imprimir com valor pago"), trc("Recibo")))
        valor = d.valorPago;
    const QString quantia = QuantiaReciboCPR(d, valor, extensoMoeda);
    const QString contribuinte = TextoContribuinteCPR(d.cliente);
    const QString relativa = trc(", relativa a ") + d.tipoExt + ReferenciaReciboCPR(d.tipoExt) + trc("ao mês de ") +
                             MesReferenciaRecibo(d.referencia) + trc(".") + trc("\n\n") + d.obs;
    ReciboCPR r;
    if (d.tipo.trimmed() != QLatin1String("R")) {
        r.corpo = trc("Recebi de ") + d.empresa + trc(" a quantia de ") + quantia + relativa;
        r.assinante = d.clifor + contribuinte;
    } else {
        r.corpo = trc("Recebemos de ") + d.clifor + contribuinte + trc(" a quantia de ") + quantia + relativa;
        r.assinante = d.empresa;
    }
    const QString proposta = d.cidade + trc(", ") + d.hoje.toString(trc("dd/MM/yyyy"));
    const std::optional<QString> data =
        ui::prompts().input(trc("Datar Recibo"), trc("Digite a frase à sua forma para datar o recibo:"), proposta);
    // A cancelled box keeps the proposal, as the box's own default.
    r.linhaData = data.value_or(proposta);
    return r;
}

} // namespace lavrix::payables
