#include "ui_common/perguntadecisao.h"

#include "platform/ui/prompt.h"

namespace lavrix::ui_common {

int PerguntaDecisao(const QString& primeira, const QString& segunda, const QString& pergunta)
{
    switch (ui::prompts().choose(QStringLiteral("Decisao"), pergunta, {primeira, segunda, QStringLiteral("&Cancela")}, 0)) {
    case 0: return DecisaoPrimeira;
    case 1: return DecisaoSegunda;
    default: return DecisaoCancela;
    }
}

} // namespace lavrix::ui_common
