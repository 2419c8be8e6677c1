/*
 * Small rules without database or screen access behind changing the status of several expenses:
 * the list offered, code conversion, unticking and the question's text.
 */
#include "expenses/rules/alteracaostatusdebites.h"

namespace lavrix::expenses {

QList<core::StatusDebite> StatusAlteraveisDebite(const QList<core::StatusDebite>& tabela)
{
    QList<core::StatusDebite> l;
    for (core::StatusDebite st : tabela) {
        if (st.codigo != QLatin1String("0") && st.codigo != QLatin1String("4")) continue;
        st.visivel = true;
        // The size before the append is the next position: the first kept entry gets 0, the second
        // 1.
        st.posicao = int(l.size());
        l << st;
    }
    return l;
}

int CodigoStatusAlteracao(const QString& codigo)
{
    bool ok = false;
    const int v = codigo.trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool DesmarcaAoEscolherStatus(const QString& codigoEscolhido, int statusLinha)
{
    // Must precede toInt, which yields 0 for non-numeric text and would then match lines at status
    // 0.
    if (codigoEscolhido != QLatin1String("0") && codigoEscolhido != QLatin1String("4")) return false;
    return statusLinha == codigoEscolhido.toInt();
}

QString PerguntaAlteracaoStatusDebites(const QString& legenda)
{
    return QStringLiteral("Deseja realmente alterar o status dos debites selecionados para \"") + legenda + QStringLiteral("\" ?");
}

} // namespace lavrix::expenses
