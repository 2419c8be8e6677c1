#include "case_intake/rules/exibicaotitulo.h"

#include "case_intake/record/titulocobranca.h"

namespace lavrix::case_intake {

QString SituacaoTitulo(const QString& situaCartao)
{
    const QString c = situaCartao.trimmed();
    if (c == QLatin1String("AB")) return QStringLiteral("ABERTO");
    if (c == QLatin1String("DA")) return QStringLiteral("FAT. EM DBT. AUTOMÁTICO");
    return QStringLiteral("DESCONHECIDO");
}

const QStringList& ItensAjuizamento()
{
    static const QStringList i{QStringLiteral("Cobrança prévia administrativa"), QStringLiteral("Comando para ajuizamento")};
    return i;
}
const QStringList& CodigosAjuizamento()
{
    static const QStringList c{QString::fromLatin1(kAjuizamentoAdministrativo), QString::fromLatin1(kAjuizamentoComando)};
    return c;
}
const QStringList& ItensSituacaoAjuizamento()
{
    static const QStringList i{QStringLiteral("Acordo"), QStringLiteral("Extinção")};
    return i;
}
const QStringList& CodigosSituacaoAjuizamento()
{
    static const QStringList c{QString::fromLatin1(kSituacaoAcordo), QString::fromLatin1(kSituacaoExtincao)};
    return c;
}

int IndiceCodigo(const QStringList& codigos, const QString& codigo)
{
    return codigo.isEmpty() ? -1 : int(codigos.indexOf(codigo.trimmed()));
}

const QStringList& ItensTipoBaixa()
{
    static const QStringList i{QStringLiteral("Arrecadação sem repasse"), QStringLiteral("Fatura arrecadada (com repasse)"),
                               QStringLiteral("Fatura não arrecadada (prazo expirado)"), QStringLiteral("Fatura cancelada"),
                               QStringLiteral("Cancelamento de arrecadação")};
    return i;
}
const QList<int>& CodigosTipoBaixa()
{
    static const QList<int> c{81, 82, 83, 84, 91};
    return c;
}

ExibicaoRetorno ExibeRetorno(std::optional<int> tipoBaixa)
{
    ExibicaoRetorno e;
    if (!tipoBaixa) return e;
    e.indice = int(CodigosTipoBaixa().indexOf(*tipoBaixa));
    switch (*tipoBaixa) {
    case 81:
        e.mostraData = true;
        e.rotuloData = QStringLiteral("Data de pagamento:");
        break;
    case 82:
        e.mostraData = true;
        e.rotuloData = QStringLiteral("Data de pagamento:");
        e.mostraArrecadacao = true;
        break;
    case 84:
        e.mostraData = true;
        e.rotuloData = QStringLiteral("Data de cancelamento:");
        break;
    case 91:
        e.mostraData = true;
        e.rotuloData = QStringLiteral("Data de desarrecadação:");
        e.mostraMotivo = true;
        break;
    default:
        break;
    }
    return e;
}

const QStringList& CodigosMotivoCancelamento()
{
    static const QStringList c{QStringLiteral("EOP"), QStringLiteral("CHD"), QStringLiteral("EFT"), QStringLiteral("OUT")};
    return c;
}
const QStringList& ItensMotivoCancelamento()
{
    static const QStringList i{QStringLiteral("Erro operacional de arrecadação"), QStringLiteral("Cheque sem fundo ou devolvido"),
                               QStringLiteral("Erro de faturamento"), QStringLiteral("Outros motivos")};
    return i;
}

} // namespace lavrix::case_intake
