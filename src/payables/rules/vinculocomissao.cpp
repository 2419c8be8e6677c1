#include "payables/rules/vinculocomissao.h"

#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

std::optional<QString> VerificaDatasVinculo(bool usarDatas, const QDate& inicio, const QDate& fim)
{
    if (usarDatas && (!inicio.isValid() || !fim.isValid())) return s("Preencha o intervalo de datas.");
    return std::nullopt;
}

int StatusComissaoVinculada(int statusReceber, int statusComissao)
{
    if (statusReceber == 4 && (statusComissao == 0 || statusComissao == 1)) return 2;
    return statusComissao;
}

QString LinhaVinculoComissao(bool incluida, const QString& usuario, const QDateTime& momento)
{
    return s("\r\n") + (incluida ? s("Comissão incluída por ") : s("Comissão removida por ")) + usuario + s(" em ") +
           momento.toString(s("dd/MM/yyyy hh:mm:ss"));
}

} // namespace lavrix::payables
