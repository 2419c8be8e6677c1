/*
 * Decides whether a lawyer swap request may go on and words its confirmations. The checks run in a
 * fixed order and the first failure gives the message; nullopt means the request is accepted.
 */
#include "case_utilities/rules/trocaadvogado.h"

namespace lavrix::case_utilities {

std::optional<QString> VerificaTrocaAdvogado(const PedidoTrocaAdvogado& p)
{
    if (p.origem.isEmpty() && p.opcao != OpcaoTrocaProcessos::EspecificarSemOriginal)
        return QStringLiteral("Necessario preencher o Advogado de origem.");
    if (p.destino.isEmpty()) return QStringLiteral("Necessario preencher o Advogado Destino.");
    // With NaoTrocar the processes are left out, so at least one of the other three kinds must be
    // chosen.
    if (p.opcao == OpcaoTrocaProcessos::NaoTrocar && !p.prazos && !p.contratos && !p.horaIndividual)
        return QStringLiteral("Necessario a troca em pelo menos um tipo de arquivo.");
    // EspecificarSemOriginal passes the first check without a source lawyer, but here it still
    // needs at least one filter.
    if (FiltrosVisiveis(p.opcao) && p.filtro.vazio()) return QStringLiteral("Necessario preencher ao menos 1 parametro.");
    return std::nullopt;
}

QString ConfirmacaoTrocaAdvogado(const QString& origem, const QString& destino)
{
    return QStringLiteral("Tem certeza que deseja trocar os registros do Advogado ") + origem +
           QStringLiteral(" para o Advogado ") + destino + QStringLiteral(" ?");
}

QString ConfirmacaoSemOriginal()
{
    return QStringLiteral("ATENCAO!!! voce optou por trocar os dados dos processos sem especificar o advogado de "
                          "origem. Ele será ignorado. Você tem certeza?");
}

bool ContratosPermitidos(OpcaoTrocaProcessos o)
{
    return o == OpcaoTrocaProcessos::Todos || o == OpcaoTrocaProcessos::NaoTrocar;
}

bool FiltrosVisiveis(OpcaoTrocaProcessos o)
{
    // Defined as the exact opposite of ContratosPermitidos, so a new option shows the filters
    // unless it is added there.
    return !ContratosPermitidos(o);
}

} // namespace lavrix::case_utilities
