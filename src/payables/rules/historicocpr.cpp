#include "payables/rules/historicocpr.h"

#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

QString linhaHistorico(const QString& texto, const QDateTime& momento, const QString& usuario)
{
    return s("\r\n") + texto + momento.toString(s("dd/MM/yyyy hh:mm:ss")) + s(" por: ") + usuario;
}

QString acrescentaHistoricoSql()
{
    return s("Historico = COALESCE(Historico, '') || :linhaHistorico");
}

} // namespace lavrix::payables

namespace lavrix::payables {

QString NotaControleCPR(const QString& historico, const QString& texto, const QDateTime& momento, const QString& usuario)
{
    const QString linha = QStringLiteral("--- Em  ") + momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                          QStringLiteral(" por ") + usuario + QStringLiteral(" --- ") + texto;
    return historico.isEmpty() ? linha : historico + QStringLiteral("\r\n") + linha;
}

} // namespace lavrix::payables
