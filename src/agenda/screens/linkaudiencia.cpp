/*
 * Opens a hearing's link in the browser, after EnderecoAudiencia has turned the text into an
 * address or refused it.
 */
#include "agenda/screens/linkaudiencia.h"

#include "agenda/rules/audienciaprazo.h"
#include "platform/ui/prompt.h"
#include "ui_common/shellopen.h"

namespace lavrix::agenda {

void AbreLinkAudiencia(const QString& link, int audiencia)
{
    if (link.trimmed().isEmpty()) return;
    const std::optional<QUrl> url = EnderecoAudiencia(link);
    if (!url) {
        ui::warning(QStringLiteral("O link da Audiência ") + (audiencia == 2 ? QStringLiteral("II") : QStringLiteral("I")) +
                    QStringLiteral(" não é um endereço de internet (http ou https) e não será aberto."));
        return;
    }
    ui_common::abreEndereco(*url);
}

} // namespace lavrix::agenda
