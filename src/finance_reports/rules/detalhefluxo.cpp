/*
 * Loads the records behind a cash flow day, brings their amounts into one currency when several
 * are in use, and sorts them by open amount. Vatual and PainelDetalhe read those rows as they
 * stand, so they need the output of DetalheFluxo to work on converted amounts.
 */
#include "finance_reports/rules/detalhefluxo.h"

#include "platform/db/query.h"
#include "platform/money/exactamount.h"

#include <algorithm>

namespace lavrix::finance_reports {

Currency valorConvertidoFluxo(db::Database& db, ConversorMoedas& conv, int cprIdent, int status, const QString& moeda,
                              const QString& destino, Currency valor, const QDate& hoje)
{
    if (status == 3) {
        const TaxasBaixasFluxo t = LeTaxasBaixasFluxo(db, cprIdent);
        // Only the source rate is given; the destination's is looked up at hoje. If primeira is
        // zero, mode 1 looks up the source rate at hoje as well.
        if (t.distintas <= 1) return conv.converte(moeda, destino, valor, hoje, t.primeira, Currency(), 1);
    }
    return conv.converte(moeda, destino, valor, hoje, Currency(), Currency(), 0);
}

std::vector<DetalheCprFluxo> DetalheFluxo(db::Database& db, const ConsultaDetalheFluxo& c, const QDate& hoje)
{
    std::vector<DetalheCprFluxo> linhas = LeDetalheFluxo(db, c);
    if (c.multiplasMoedas) {
        const QDate dia = hoje.isValid() ? hoje : QDate::currentDate();
        // One converter serves all the rows, so records in the same currency share a single rate
        // look-up.
        ConversorMoedas conv(db);
        const QString destino = moedaFin(c.moedaDia);
        for (DetalheCprFluxo& d : linhas) {
            d.Valor = valorConvertidoFluxo(db, conv, d.Cpr_Ident, d.Status, d.moeda, destino, d.Valor, dia);
            // Valor and Valor_pg must both end up in destino, since the open amount is the
            // difference between them.
            d.Valor_pg = conv.RetornaBaixaConvertidaMoeda(destino, d.Cpr_Ident, false);
        }
    }
    // Sorting has to follow the conversion, or amounts in different currencies would be compared.
    // Rows with equal open amounts keep the order in which they were read.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const DetalheCprFluxo& a, const DetalheCprFluxo& b) { return a.aberto() > b.aberto(); });
    return linhas;
}

// An open amount of 200 with a discount of 10 gives 200 x 90 / 100 = 180.
Currency Vatual(const DetalheCprFluxo& d)
{
    // Exact: open x (100 - discount) / 100.
    return mulDiv(d.aberto(), Currency(100) - d.Desconto, Currency(100));
}

QString Status_ext(int status)
{
    switch (status) {
    case 0: return QStringLiteral("Aguard. Departamento");
    case 1: return QStringLiteral("Aguard. Diretoria");
    case 2: return QStringLiteral("liberado p/ Baixa");
    case 3: return QStringLiteral("Baixado Parcial");
    default: return QString();
    }
}

QString CliFOr(db::Database& db, const QString& codigo)
{
    // The client first, then the supplier.
    db::Query q = db.select(QStringLiteral("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c ORDER BY "
                                           "CASE WHEN TipoCF IN ('F', 'A') THEN 1 ELSE 0 END"),
                            {{"c", codigo}});
    // Only the first row is read, so the ORDER BY decides the name when a code has several rows.
    return q.next() ? q.text(QStringLiteral("Razao")) : QStringLiteral("Nao Encontrado");
}

PainelDetalheFluxo PainelDetalhe(const std::vector<DetalheCprFluxo>& linhas, const DiaFluxo& dia, bool pagar)
{
    PainelDetalheFluxo p;
    if (!linhas.empty() && !linhas.front().Cliente.isEmpty())
        for (const DetalheCprFluxo& d : linhas) p.valorNoDia += d.aberto();
    p.valorNoFluxo = pagar ? dia.Pagar : dia.Receber;
    p.inseridoNoFluxo = pagar ? dia.ModPag : dia.ModRec;
    // The manual part is taken out of the flow before comparing. With 900 on the day, 1000 in the
    // flow and 150 of it inserted, the difference is 900 - 850 = 50; the sign is dropped next, so
    // the panel does not tell which side is larger.
    const Currency dif = p.valorNoDia - (p.valorNoFluxo - p.inseridoNoFluxo);
    p.inseridoNoCpr = dif < Currency() ? -dif : dif;
    return p;
}

} // namespace lavrix::finance_reports
