// The monitoring robot's answers and events: the first byte picks the
// reader (the one value of an answer and the organ list, the billing chart,
// the case cover, the intimations token, an event's text against keyword
// rules), the rest is the answer or the text.
#include "monitoring/rules/capaprocessovigilo.h"
#include "monitoring/rules/graficofaturamento.h"
#include "monitoring/rules/importacaovigilo.h"
#include "monitoring/rules/servicointimacoes.h"
#include "monitoring/rules/servicovigilo.h"

#include <QTimeZone>

using namespace lavrix;
using namespace lavrix::monitoring;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const QByteArray corpo(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 5) {
    case 0:
        (void)ServicoVigilo::ListaTribunais(ServicoVigilo::ValorUnico(QString::fromUtf8(corpo)));
        break;
    case 1:
        try {
            (void)DesenhaFaturamento(LeFaturamentoVigilo(corpo), QDate(2024, 5, 15));
        } catch (const ErroFaturamentoVigilo&) {
        }
        break;
    case 2:
        try {
            (void)LeCapaProcessoVigilo(QString::fromUtf8(corpo));
        } catch (const ErroCapaVigilo&) {
        }
        break;
    case 3: {
        static const QList<RegraMovPalavra> regras{{1, QStringLiteral("sentença"), QStringLiteral("01")},
                                                   {2, QStringLiteral("[PROX.AUDIENCIA]"), QStringLiteral("02")},
                                                   {3, QStringLiteral("Todas"), QStringLiteral("03")},
                                                   {4, QStringLiteral("*"), QStringLiteral("04")}};
        (void)CodMovEvento(regras, QString::fromUtf8(corpo));
        break;
    }
    default:
        (void)TokenExpirado(QString::fromUtf8(corpo), QDateTime(QDate(2024, 5, 15), QTime(12, 0), QTimeZone::utc()));
        break;
    }
    return 0;
}
