#include "payables/rules/exibicaocpr.h"

#include "core/routines/datas.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

QString NomeStatusCPR(int status)
{
    static const char* const nomes[] = {"Aguardando Departamento", "Aguardando Diretoria", "Liberado p/ Baixa",
                                        "Baixado Parcialmente",    "Baixado",              "Cancelado",
                                        "Não Aprovado",            "Aguardando Câmbio"};
    if (status < 0 || status > 7) return {};
    return QString::fromUtf8(nomes[status]);
}

QString StatusEnvioPagForCPR(const QString& tipo, int statusEnvio)
{
    if (tipo != QLatin1String("P")) return {};
    if (statusEnvio == 1) return s("Enviada/Bloqueada");
    if (statusEnvio == 2) return s("Baixada");
    return s("Não Enviada/Desbloqueada");
}

QString CliForCPR(const QString& tipolan, const QString& tipo, const QString& nomeCliente, const QString& nomeFornecedor)
{
    if (tipolan.trimmed() == QLatin1String("TRANSF")) return s("Transferencia de numerario");
    return tipo == QLatin1String("R") ? nomeCliente : nomeFornecedor;
}

Currency ValorAtualCPR(Currency valor, Currency valorPg)
{
    const Currency aberto = valor - valorPg;
    return aberto > Currency() ? aberto : Currency();
}

std::optional<Currency> ValorDescontoCPR(Currency valorFatura, Currency desconto)
{
    const Currency cem(100);
    if (desconto == cem) return std::nullopt;
    return mulDiv(valorFatura, cem, cem - desconto, Rounding::HalfAwayFromZero) - valorFatura;
}

QString GradeCPR(const QDate& vencimento, const QDate& programacao, const QDate& hoje)
{
    QString g;
    if (vencimento.isValid() && vencimento < hoje) g = s("***");
    if (vencimento.isValid() && vencimento == hoje) g = s("<-");
    if (programacao.isValid() && programacao == hoje) g = s("<->");
    return g;
}

QString RateadoCPR(int identRate) { return identRate != 0 ? s("Sim") : QString(); }

QString BoletoEmitidoCPR(int codigoBoleto) { return codigoBoleto > 0 ? s("Sim") : s("Não"); }

QString DataBaixaCPR(const QDate& dtBaixa) { return dtBaixa.isValid() ? dtBaixa.toString(s("dd/MM/yyyy")) : QString(); }

QString DiaSemanaCPR(const QDate& data)
{
    if (!data.isValid()) return {};
    return s("(") + core::DiaDaSemana(data) + s(")");
}

} // namespace lavrix::payables
