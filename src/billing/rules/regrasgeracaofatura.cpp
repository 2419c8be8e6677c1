#include "billing/rules/regrasgeracaofatura.h"

#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/numeros.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing {

using ::lavrix::text::s;

QString NumeroNovaFatura(db::Database& db, qint64 numeroReservado)
{
    if (numeroReservado > 0) return QString::number(numeroReservado);
    return QString::number(core::ProximoNumero(db, s("FAT")));
}

QString LinhaFaturamento(const QString& moeda, const QDateTime& agora, const QString& usuario)
{
    const QString quando = agora.toString(s("dd/MM/yyyy HH:mm:ss"));
    if (moeda != s("R$")) return s("Faturado usando ") + moeda + s(" em ") + quando + s(" por ") + usuario;
    return s("Faturado em ") + quando + s(" por ") + usuario;
}

QDate VencimentoDiaFaturamento(const QString& diaFat, const QDate& digitado, const QDate& hoje)
{
    bool ok = false;
    const int dia = diaFat.trimmed().toInt(&ok);
    if (!ok || dia <= 0 || !digitado.isValid()) return digitado;
    const QDate inicio(digitado.year(), digitado.month(), 1);
    const QDate venc(inicio.year(), inicio.month(), std::min(dia, inicio.daysInMonth()));
    // A month on keeps the day just found (clipped again), so billing day 31
    // due on 30 April moves to 30 May, not back to the 31st.
    return venc <= hoje ? core::IncrementaMeses(1, venc) : venc;
}

Currency ValorRateioSetor(const Currency& valor, const Currency& percDesconto, const Currency& totalRetencao,
                          const Currency& totalBruto, int modoArredondamento)
{
    const Currency parteRetencao = totalBruto > Currency() ? totalRetencao * valor / totalBruto : Currency();
    const Currency retencao = core::ArredondaImposto(2, parteRetencao, modoArredondamento);
    const Currency bruto = valor - valor * percDesconto / 100;
    return core::ArredondaImposto(2, bruto - retencao, modoArredondamento);
}

ParteSetor ParteDoSetor(const Currency& valor, const Currency& base, const Currency& percDesconto,
                        const Currency& totalRetencao, int modoArredondamento)
{
    ParteSetor p;
    p.fracao = base > Currency() ? valor / base : Currency();
    const Currency retencao = core::ArredondaImposto(3, totalRetencao * p.fracao, modoArredondamento);
    p.liquido = (valor - valor * percDesconto / 100 - retencao).rounded(2);
    return p;
}

Currency RetencaoDoSetor(const Currency& imposto, const Currency& fracao) { return (imposto * fracao).rounded(2); }

} // namespace lavrix::billing
