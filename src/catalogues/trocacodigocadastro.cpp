#include "catalogues/trocacodigocadastro.h"

#include "core/routines/trocacodigo.h"
#include "core/session.h"
#include "platform/ui/prompt.h"

namespace lavrix::catalogues {

std::optional<QString> TrocaCodigoCadastro(const QString& tabela, const QString& procedimento, const QString& antigo,
                                           int tamanho)
{
    const std::optional<QString> digitado =
        ui::prompts().input(QStringLiteral("Troca de código"), QStringLiteral("Novo Código"), QString());
    if (!digitado) return std::nullopt;
    const QString novo = *digitado;
    if (novo.size() > tamanho) {
        ui::warning(QStringLiteral("O tamanho máximo do código é de %1 caracteres!").arg(tamanho));
        return std::nullopt;
    }
    if (novo.isEmpty()) return std::nullopt;
    if (core::database()
            .scalar(QStringLiteral("SELECT COUNT(0) AS QTD FROM %1 WHERE Codigo = :codigo").arg(tabela),
                    {{QStringLiteral("codigo"), novo}})
            .toInt() > 0) {
        ui::warning(QStringLiteral("Código já cadastrado!"));
        return std::nullopt;
    }
    if (!ui::confirm(QStringLiteral("Deseja realmente trocar o código de  ") + antigo + QStringLiteral(" para ") + novo,
                     QStringLiteral("** TROCA DE CÓDIGO **"), ui::PromptKind::Warning))
        return std::nullopt;
    try {
        if (!core::TrocaCodigo(procedimento, antigo, novo, false)) {
            ui::error(QStringLiteral("Erro ao trocar código."));
            return std::nullopt;
        }
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Erro ao trocar código.\n") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    return novo;
}

} // namespace lavrix::catalogues
