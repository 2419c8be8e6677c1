/*
 * Puts progress lines into an optional box: AdicionaLinhaLogHora stamps the time and passes
 * through AdicionaLinhaLog, which handles a missing box.
 */
#include "publications/caixalog.h"

#include <QDateTime>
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

void AdicionaLinhaLog(CaixaLog* caixa, const QString& linha, bool limpar)
{
    if (!caixa) return;
    if (limpar) caixa->limpa();
    if (!linha.isEmpty()) caixa->adiciona(linha);
}

} // namespace lavrix::publications

namespace lavrix::publications {

void AdicionaLinhaLogHora(CaixaLog* caixa, const QString& texto)
{
    // No separator follows the time, so texto brings its own; an empty texto still gives a line.
    AdicionaLinhaLog(caixa, QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + texto);
}

} // namespace lavrix::publications
