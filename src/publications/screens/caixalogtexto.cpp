/*
 * Passes log lines to a text control it does not own, doing nothing when it is null.
 */
#include "publications/screens/caixalogtexto.h"

#include <QPlainTextEdit>

namespace lavrix::publications {

void CaixaLogTexto::limpa()
{
    if (m_editor) m_editor->clear();
}

void CaixaLogTexto::adiciona(const QString& linha)
{
    if (m_editor) m_editor->appendPlainText(linha);
}

} // namespace lavrix::publications
