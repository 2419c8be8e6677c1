#include "payables/rules/vinculoscpr.h"

#include "core/routines/datas.h"
#include "payables/rules/vinculosbaixa.h"

namespace lavrix::payables {

AbasRegistroCPR DecideAbasRegistroCPR(const VinculosRegistroCPR& v, bool vinculaPastas)
{
    AbasRegistroCPR a;
    a.fichasFaturadas = v.faturamento && v.fichas;
    a.debitesFaturados = v.faturamento && v.debites;
    a.pastasFaturadas = vinculaPastas && v.pastas;
    a.debitesPagos = v.debitesPagos;
    return a;
}

QString TotalHorasFichasCPR(const QVariantList& tempos)
{
    int minutos = 0;
    for (const QVariant& t : tempos) minutos += core::HoraEmMinutos(HorasFichaBaixa(t.toString()));
    if (minutos < 24 * 60)
        return QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
    // The formatter's padding and sign place go too: "30:00", not "  30 :00".
    return core::TotalMinutosEmHoras(minutos).remove(QLatin1Char(',')).remove(QLatin1Char(' '));
}

AparenciaCelulaCPR AparenciaCelulaVinculoCPR(int linha, bool destacada, bool editando)
{
    if (destacada && editando) return {QColor(0xC0, 0xC0, 0xC0), QColor(Qt::black), true}; // silver
    if (destacada) return {QColor(0x75, 0x75, 0xFF), QColor(Qt::white), true};
    // Rows of odd index on white, even ones on #EDE9ED.
    return {linha % 2 == 1 ? QColor(Qt::white) : QColor(0xED, 0xE9, 0xED), QColor(0x57, 0x57, 0x57), false};
}

} // namespace lavrix::payables
