#include "publications/rules/caixalog.h"

#include <QDateTime>

namespace lavrix::publications {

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
    AdicionaLinhaLog(caixa, QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + texto);
}

} // namespace lavrix::publications
