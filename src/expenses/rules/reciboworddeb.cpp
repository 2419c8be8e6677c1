/*
 * Checks the template path in two steps, unset first and then not a file, and answers with the
 * text to show the user, so an empty answer means the receipt can go on.
 */
#include "expenses/rules/reciboworddeb.h"

#include "platform/text/texthelpers.h"

#include <QFileInfo>

namespace lavrix::expenses {

using ::lavrix::text::s;

QString AvisoModeloReciboWordDeb(const QString& caminho)
{
    const QString item = s("'Caminho do Word para o Recibo de Reembolso de Despesas'.");
    if (caminho.trimmed().isEmpty())
        return s("Favor cadastrar um arquivo-modelo do Word para a impressão do recibo de reembolso de despesas.\n"
                 "Utilize o menu Arquivo\\Z Parâmetros, aba Novos Parâmetros, item \n") +
               item;
    // QFileInfo::isFile is false for a missing path and also for a directory, so both get this
    // message.
    if (!QFileInfo(caminho).isFile())
        return s("Arquivo-modelo do word não encontrado no caminho ") + caminho + s(". Favor verificar.\n") +
               s("Para cadastro, utilize o menu Arquivo\\Z Parâmetros, aba Novos Parâmetros, item \n") + item;
    return {};
}

} // namespace lavrix::expenses
