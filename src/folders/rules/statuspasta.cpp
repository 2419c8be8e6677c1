#include "folders/rules/statuspasta.h"

namespace lavrix::folders {

bool statusBloqueado(const QString& status)
{
    return status == QLatin1String("Inativa") || status == QLatin1String("Desaparecida") ||
           status == QLatin1String("Devolvida Cli.");
}

bool processoEncerrado(const QString& statusPrc)
{
    return statusPrc == QLatin1String("Encerrado") || statusPrc == QLatin1String("Suspenso");
}

std::optional<VinculoStatus> vinculoStatus(bool pastaBloqueada, bool processoFechado, const QString& status,
                                           const QString& statusPrc)
{
    const QString pasta = QStringLiteral("Status");
    const QString processo = QStringLiteral("StatusPrc");
    if (pastaBloqueada) {
        if (processoEncerrado(statusPrc)) return std::nullopt;
        return VinculoStatus{QStringLiteral("Deseja também bloquear o processo?"), processo,
                             QStringLiteral("Bloquear Processo"), QStringLiteral("Encerrado")};
    }
    if (processoFechado) {
        if (statusBloqueado(status) || !processoEncerrado(statusPrc)) return std::nullopt;
        return VinculoStatus{QStringLiteral("Deseja também bloquear a pasta?"), pasta, QStringLiteral("Bloquear Pasta"),
                             QStringLiteral("Inativa")};
    }
    if (statusBloqueado(status) && statusPrc == QLatin1String("Ativo"))
        return VinculoStatus{QStringLiteral("Deseja também ativar pasta?"), pasta, QStringLiteral("Ativar Pasta"),
                             QStringLiteral("Ativa")};
    if (status == QLatin1String("Ativa") && processoEncerrado(statusPrc))
        return VinculoStatus{QStringLiteral("Deseja também ativar processo?"), processo,
                             QStringLiteral("Ativar Processo"), QStringLiteral("Ativo")};
    return std::nullopt;
}

} // namespace lavrix::folders
