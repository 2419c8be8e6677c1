/*
 * Holds the decisions of the proposals screen as functions without state: which statuses filter,
 * which required field is missing, whether a proposal may be closed or refused and what that
 * writes. For an outcome the steps are impedimentoDesfecho, then perguntaDesfecho, then
 * desfechoProposta, which does not repeat the status check itself.
 */
#include "contracts/rules/propostas.h"

#include "core/access/accesscodes.h"
#include "platform/text/texthelpers.h"
#include "registries/rules/abascliente_regras.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

QStringList statusProposta()
{
    // The order carries meaning: filtraStatusProposta takes the first five, so a status inserted
    // before the last one changes which of them filter.
    return {s("Ativa"), s("Recusada"), s("Fechada"), s("Desconhecido"), s("Providencias"), s("A Retomar")};
}

bool filtraStatusProposta(const QString& status)
{
    return statusProposta().mid(0, 5).contains(status);
}

std::optional<CampoObrigatorioProposta> campoObrigatorioVazioProposta(
    const std::function<QVariant(const QString&)>& valor)
{
    static const CampoObrigatorioProposta obrigatorios[] = {{"Cliente", "Cliente", ""},
                                                            {"Descricao", "Descricão", "edtDescricao"},
                                                            {"P_Status", "Status", "cbxStatus"},
                                                            {"p_Versao", "Versão", "edtVersao"},
                                                            {"p_PrevisaoEntrega", "Entrega", "edtEntrega"}};
    for (const CampoObrigatorioProposta& o : obrigatorios) {
        const QVariant v = valor(QLatin1String(o.campo));
        // The first failure in table order is returned, so the table's order decides which field
        // the user is sent to first. A text of blanks counts as missing.
        if (v.isNull() || v.toString().trimmed().isEmpty()) return o;
    }
    return std::nullopt;
}

QString impedimentoDesfecho(const QString& statusAtual, bool fechar)
{
    // Spaces around the stored status are ignored, but the comparison is case-sensitive.
    const QString st = statusAtual.trimmed();
    if (st != s("Fechada") && st != s("Recusada")) return {};
    return fechar ? s("Não se pode fechar uma proposta já fechada ou recusada")
                  : s("Não se pode Recusar uma proposta já fechada ou recusada");
}

QString perguntaDesfecho(bool fechar)
{
    return fechar ? s("Parabéns. confirma o fechamento desta proposta?") : s("Confirm a Recusa desta proposta?");
}

DesfechoProposta desfechoProposta(bool fechar, const QString& obs, const QString& usuario, const QDateTime& agora)
{
    DesfechoProposta d;
    d.status = fechar ? s("Fechada") : s("Recusada");
    d.obs = registries::ObservacaoFechamento(obs, fechar, usuario, agora);
    // Left unset on refusal. The date comes from the same moment that is passed on for the
    // observation, so the two cannot fall on different days.
    if (fechar) d.fechamento = agora.date();
    d.operacao = fechar ? s("Fechar") : s("Recusar");
    return d;
}

QString statusPrazoProposta(int status) { return status == 1 ? s("Inativo") : s("Ativo"); }

QString cumprimentoPrazoProposta(int status, const QString& execucao)
{
    switch (status) {
    case 1: return s("Cumprido");
    case 2: return s("A Conf.");
    // An open entry shows its execution text as stored; trimming serves the comparison alone.
    // Status 2 reads "A Conf." here while statusPrazoProposta still calls it "Ativo".
    case 0: return execucao.trimmed() == s("Criado") ? QString() : execucao;
    default: return {};
    }
}

AcessosPropostas acessosPropostas(const QString& instalacao)
{
    namespace a = core::access;
    // Under Dravik the registries' code guards every operation but OK.
    if (instalacao == s("Dravik"))
        return {a::PropostasDravik, a::PropostasDravik, a::PropostasDravik, a::PropostasDravik, a::Propostas};
    // The values fill the struct by position, with OK last; reordering its fields would silently
    // swap the codes.
    return {a::Propostas, a::Propostas, a::Propostas, a::Propostas, a::Propostas};
}

} // namespace lavrix::contracts
