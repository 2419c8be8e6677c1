/*
 * Converts the amounts of listed records and of their payments into reais. A first pass computes
 * each record's derived values in its own currency and converts them; a second reads the payments
 * in batches of keys and adds them to the results of the first. Both passes share one rate cache
 * that lives only as long as the call, so a later call reads the rates again.
 */
#include "payables/data/conversaocpr.h"

#include "core/money/valormoeda.h"
#include "payables/rules/conversaobaixa.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <optional>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// The rates read during one conversion, by currency and day.
class CotacoesCPR {
public:
    explicit CotacoesCPR(db::Database& db) : m_db(db) {}

    // The amount in reais of a currency's amount at a day (0 without rate).
    Currency emReais(const QString& moeda, Currency valor, const QDate& dia)
    {
        // Reais and zero amounts return before any rate is looked up, so a zero amount costs no
        // query.
        if (moeda == QLatin1String("R$") || valor.isZero()) return valor;
        const std::optional<Currency> t = taxa(moeda, dia);
        // A missing rate gives 0 and not the unconverted amount, which would otherwise pass for
        // reais.
        if (!t) return Currency();
        return core::dbfunctions::ConverteValorMoeda(m_db, moeda, s("R$"), valor, dia, *t, Currency(1)).value_or(Currency());
    }
    Currency comTaxa(const QString& moeda, Currency valor, Currency taxaDada, const QDate& dia)
    {
        // A zero rate means that none was given: the rate of the day is looked up instead.
        if (taxaDada.isZero()) return emReais(moeda, valor, dia);
        if (moeda == QLatin1String("R$")) return valor;
        return core::dbfunctions::ConverteValorMoeda(m_db, moeda, s("R$"), valor, dia, taxaDada, Currency(1))
            .value_or(Currency());
    }

private:
    std::optional<Currency> taxa(const QString& moeda, const QDate& dia)
    {
        // The currency is upper-cased in the key, so spellings that differ only in case share one
        // cached rate for the day.
        const QString chave = moeda.toUpper() + QLatin1Char('|') + dia.toString(Qt::ISODate);
        auto it = m_taxas.constFind(chave);
        if (it != m_taxas.constEnd()) return *it;
        std::optional<Currency> t = core::dbfunctions::DescobreValorMoeda(m_db, dia, moeda);
        // A stored rate of zero is treated as no rate. The absence is cached too, so a currency
        // without a rate is asked for once per day value and not for every amount.
        if (t && t->isZero()) t.reset();
        m_taxas.insert(chave, t);
        return t;
    }

    db::Database& m_db;
    QHash<QString, std::optional<Currency>> m_taxas;
};

// Limits how many keys one IN list carries: 1200 records are read in three queries, of 500, 500
// and 200 keys.
constexpr int kLoteChavesCPR = 500;

} // namespace

QHash<int, ValoresReaisCPR> ConverteValoresCPR(db::Database& db, const QList<RegistroConversaoCPR>& registros,
                                               const QDate& hoje)
{
    CotacoesCPR cot(db);
    QHash<int, ValoresReaisCPR> r;
    QHash<int, QString> moedas;
    for (const RegistroConversaoCPR& g : registros) {
        const QString moeda = moedaNormalizada(g.moeda);
        // Kept for the second pass, which needs the record's currency to decide whether a
        // payment's own rate applies.
        moedas.insert(g.id, moeda);
        // The derivation runs on the original amounts; each result is then converted separately,
        // not derived again from converted figures.
        const ValoresDerivados d = calculaValoresDerivados(g.valores);
        ValoresReaisCPR v;
        v.valorOr = cot.emReais(moeda, g.valores.valorOr, g.dtDigit.isValid() ? g.dtDigit : hoje);
        // Only status 4 with a valid settlement date uses that date; a settled record without one
        // falls back to today.
        const QDate diaFatura = g.valores.status == 4 && g.dtBaixa.isValid() ? g.dtBaixa : hoje;
        v.valorFatura = cot.emReais(moeda, d.valorFatura, diaFatura);
        v.valor = cot.emReais(moeda, g.valores.valor, hoje);
        v.descontoComercial = cot.emReais(moeda, d.descontoComercial, hoje);
        v.descontoFinanceiro = cot.emReais(moeda, d.descontoFinanceiro, hoje);
        v.descontoTotal = cot.emReais(moeda, d.descontoTotal, hoje);
        v.totRetido = cot.emReais(moeda, d.totRetido, hoje);
        v.valorAtualCalculado = cot.emReais(moeda, d.valorAtualCalculado, hoje);
        v.valoratu = cot.emReais(moeda, d.valoratu, hoje);
        r.insert(g.id, v);
    }
    // The payments, grouped by record, currency, exchange day and rate.
    for (int i = 0; i < registros.size(); i += kLoteChavesCPR) {
        QVariantList chaves;
        for (int k = i; k < qMin(i + kLoteChavesCPR, int(registros.size())); ++k) chaves << registros[k].id;
        const db::SqlCondition em = db::SqlCondition::in(s("Ident_Cpr"), chaves);
        // Rows are summed before conversion, which is valid because a group shares currency,
        // exchange day, rate and reversal flag. A null amount counts as 0.
        db::Query q = db.select(s("SELECT Ident_Cpr, moeda, dataCambioBX, valorCambioBX, COALESCE(estorno, 0) AS estorno, "
                                  "SUM(COALESCE(Valor, 0)) AS Valor, SUM(COALESCE(Juros, 0)) AS Juros "
                                  "FROM Rirod_ContPrBx WHERE ") +
                                    em.text() +
                                    s(" GROUP BY Ident_Cpr, moeda, dataCambioBX, valorCambioBX, COALESCE(estorno, 0)"),
                                em.params());
        while (q.next()) {
            const int id = q.toInt(s("Ident_Cpr"));
            auto it = r.find(id);
            if (it == r.end()) continue;
            const QString moedaBaixa = moedaNormalizada(q.text(s("moeda")));
            const QString moedaCPR = moedas.value(id);
            // The rate a payment carries is its currency's when the record is
            // in reais or in the payment's currency; another pair reads the
            // payment currency's rate at the exchange day.
            const bool taxaDaBaixa = moedaCPR == QLatin1String("R$") ||
                                     moedaCPR.compare(moedaBaixa, Qt::CaseInsensitive) == 0;
            // For a dollar record paid in euros, the carried rate is not used: zero is passed on,
            // and comTaxa looks up the euro's rate at the exchange day.
            const Currency taxa = taxaDaBaixa ? q.money(s("valorCambioBX")) : Currency();
            const QDate dia = q.dateTime(s("dataCambioBX")).date().isValid() ? q.dateTime(s("dataCambioBX")).date() : hoje;
            const Currency valor = cot.comTaxa(moedaBaixa, q.money(s("Valor")), taxa, dia);
            const Currency juros = cot.comTaxa(moedaBaixa, q.money(s("Juros")), taxa, dia);
            // Groups of one record accumulate: converted payments of 520 and 300 with a reversal
            // of 120 leave 700. Interest follows the same sign.
            if (q.toInt(s("estorno")) == 1) {
                it->valorPg = it->valorPg - valor;
                it->valorJurosBaixa = it->valorJurosBaixa - juros;
            } else {
                it->valorPg = it->valorPg + valor;
                it->valorJurosBaixa = it->valorJurosBaixa + juros;
            }
        }
    }
    return r;
}

} // namespace lavrix::payables
