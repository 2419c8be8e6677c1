/*
 * Compares the text's length in UTF-16 units with the limit: 2000 gives an empty answer, 2001 the
 * message with both numbers.
 */
#include "core/routines/itemnotafiscal.h"

namespace lavrix::core {

QString RecusaDescricaoItemNF(const QString& descricao)
{
    if (descricao.size() <= kTamanhoDescricaoItemNF) return {};
    return QStringLiteral("A descrição do item da nota fiscal tem %1 caracteres; o máximo é %2. Resuma o texto antes de gravar.")
        .arg(descricao.size())
        .arg(kTamanhoDescricaoItemNF);
}

} // namespace lavrix::core
