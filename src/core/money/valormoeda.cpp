/*
 * Looks up dated currency and index values in Rirod_ValorMoeda and uses them to correct amounts
 * over time, convert between currencies and price an hour of work. The dbfunctions layer takes the
 * connection as a parameter and reports a missing value as nullopt. The outer functions fetch the
 * program's connection themselves and flatten nullopt to 0, so their callers cannot tell a missing
 * rate from a zero result. GetValorMoeda follows its own nearest-row rule instead of the
 * latest-row rule of DescobreValorMoeda, and it leaves a text note in state shared by the whole
 * program.
 */
#include "core/money/valormoeda.h"

#include "core/routines/ajustecore.h"

#include "platform/money/exactamount.h"
#include "core/money/moneycommon.h"
#include "core/routines/datas.h"
#include "core/routines/leiturasdaexecucao.h"
#include "core/routines/numeros.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"

#include <QList>
#include <cmath>

namespace lavrix::core {

namespace {

// Written only by GetValorMoeda and kept between calls. A call that finds no later row leaves the
// previous text in place, so whoever wants the note of one particular lookup clears it first.
QString g_notaCorrecao;

struct ValorDatado {
    QDateTime data;
    Currency valor;
};

// The query passed in must use the :i and :d parameters and return Data and Valor. Only its first
// row is read, so the ordering in the SQL decides which neighbour is found.
std::optional<ValorDatado> valorDatado(db::Database& db, const QString& sql, const QString& indice,
                                       const QDateTime& momento)
{
    db::Query q = db.select(sql, {{QStringLiteral("i"), indice.trimmed()}, {QStringLiteral("d"), momento}});
    if (!q.next()) return std::nullopt;
    return ValorDatado{q.dateTime(QStringLiteral("Data")), q.money(QStringLiteral("Valor"))};
}

} // namespace

namespace dbfunctions {

std::optional<Currency> DescobreValorMoeda(db::Database& db, const QDate& data, const QString& indice)
{
    // The exclusive bound at the start of the next day lets a row stamped 15:00 on the requested
    // day still count for that day.
    const QVariant v = db.scalar(QStringLiteral("SELECT Valor FROM Rirod_ValorMoeda WHERE fold(CodigoM) = fold(:i) AND Data < :fim "
                                                "ORDER BY Data DESC LIMIT 1"),
                                 {{QStringLiteral("i"), indice.trimmed()},
                                  {QStringLiteral("fim"), money::inicioDoDiaSeguinte(data)}});
    // If the latest row holds a NULL Valor the answer is nullopt; the search does not go back to
    // an older row.
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return Currency::fromVariant(v);
}

std::optional<Currency> CorrigeValorMoeda(db::Database& db, const QDate& origem, const QDate& final,
                                          const QString& indice, Currency valor)
{
    const auto vo = DescobreValorMoeda(db, origem, indice);
    const auto vf = DescobreValorMoeda(db, final, indice);
    // The origin value is the divisor, so zero is refused there. A zero final value is accepted
    // and corrects the amount to 0. With 2 at the origin and 3 at the end, 100 becomes 150.
    if (!vo || !vf || vo->isZero()) return std::nullopt;
    return mulDiv(valor, *vf, *vo);
}

std::optional<Currency> CorrigeValorMoeda_Selic(db::Database& db, const QDate& origem, const QDate& final,
                                                const QString& indice, Currency valor)
{
    // Both bounds are starts of a following day: a rate dated on the origin day is left out and
    // one dated on the final day is counted.
    const db::Params p{{QStringLiteral("i"), indice.trimmed()},
                       {QStringLiteral("ini"), money::inicioDoDiaSeguinte(origem)},
                       {QStringLiteral("fim"), money::inicioDoDiaSeguinte(final)}};
    // An index without any value up to the final date gives no result.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ValorMoeda WHERE fold(CodigoM) = fold(:i) AND Data < :fim"), p).toInt() == 0)
        return std::nullopt;
    // With no rate inside the window the loop does not run, the factor stays 1 and the amount
    // comes back unchanged. That differs from the nullopt above, which means the index has no row
    // at all up to the final date.
    db::Query q = db.select(QStringLiteral("SELECT ValorIndice FROM Rirod_ValorMoeda WHERE fold(CodigoM) = fold(:i) AND Sistema = 0 "
                                           "AND Data >= :ini AND Data < :fim ORDER BY Data"),
                            p);
    // The factor is a ratio, not an amount: extended precision, one rounding
    // of the amount at the end.
    long double fator = 1.0L;
    while (q.next()) fator *= 1.0L + static_cast<long double>(q.toDouble(QStringLiteral("ValorIndice"))) / 100.0L;
    // Scaling the raw integer keeps the result in Currency's own units. Rates of 1 and 2 give 1.01
    // × 1.02 = 1.0302, so 1000 becomes 1030.20.
    return Currency::fromRaw(std::llroundl(static_cast<long double>(valor.raw()) * fator));
}

std::optional<Currency> ConverteValorMoeda(db::Database& db, const QString& moedaOrigem, const QString& moedaDestino,
                                           Currency valor, const QDate& dataCambio, Currency cambioOrigem,
                                           Currency cambioDestino)
{
    // The order matters: a rate supplied by the caller wins even for "R$", and "R$" is answered
    // before the table is consulted, so it needs no row there.
    auto taxa = [&](const QString& moeda, Currency dada) -> std::optional<Currency> {
        if (!dada.isZero()) return dada;
        if (moeda.trimmed() == QLatin1String("R$")) return Currency(1);
        return DescobreValorMoeda(db, dataCambio, moeda);
    };
    const auto origem = taxa(moedaOrigem, cambioOrigem);
    const auto destino = taxa(moedaDestino, cambioDestino);
    if (!origem || !destino || destino->isZero()) return std::nullopt;
    // With an origin rate of 5 and a target rate of 4, 100 becomes 125.
    return mulDiv(valor, *origem, *destino);
}

Currency RetornaBaixaConvertidaMoeda(db::Database& db, const QString& moedaDestino, int cprIdent, bool comDesconto)
{
    QString moeda = db.scalar(QStringLiteral("SELECT Moeda FROM Rirod_ContaPR WHERE Cpr_ident = :i"),
                              {{QStringLiteral("i"), cprIdent}})
                        .toString()
                        .trimmed();
    // Covers both a receivable that is not found and one without a currency.
    if (moeda.isEmpty()) moeda = QStringLiteral("R$");
    struct Pagamento {
        Currency valor;
        QDate data;
        Currency taxa;
    };
    // Read first: each conversion reads the currency values on the same connection.
    QList<Pagamento> pagamentos;
    {
        db::Query q = db.select(QStringLiteral("SELECT Valor, Desconto, dataCambioBX, valorCambioBX FROM Rirod_ContPrBx "
                                               "WHERE Ident_Cpr = :i ORDER BY B_Ident"),
                                {{QStringLiteral("i"), cprIdent}});
        while (q.next()) {
            Currency valor = q.money(QStringLiteral("Valor"));
            if (comDesconto) valor += q.money(QStringLiteral("Desconto"));
            pagamentos.append({valor, q.dateTime(QStringLiteral("dataCambioBX")).date(), q.money(QStringLiteral("valorCambioBX"))});
        }
    }
    // The target rate is passed as zero, so it is looked up at each payment's own exchange date.
    // Payments of 100 at rate 5 and 50 at rate 4 total 700 in "R$".
    Currency total;
    for (const Pagamento& p : pagamentos)
        total += ConverteValorMoeda(db, moeda, moedaDestino, p.valor, p.data, p.taxa, Currency()).value_or(Currency());
    return total;
}

} // namespace dbfunctions

Currency GetValorMoeda(const QString& indice, bool confirma, const QDate& dataDada)
{
    const QDate data = dataDada.isValid() ? dataDada : QDate::currentDate();
    // The reference is midnight, so a row stamped later on the same day counts as coming after it.
    const QDateTime momento(data, QTime(0, 0));
    db::Database& db = database();
    // The quotes on both sides of the day, read once per run.
    const auto [antes, depois] = lidoNaExecucao(db, "ValorMoeda", indice + QChar(1) + data.toString(Qt::ISODate), [&] {
        std::pair<std::optional<ValorDatado>, std::optional<ValorDatado>> vizinhos;
        vizinhos.first = valorDatado(db,
                                     QStringLiteral("SELECT Data, Valor FROM Rirod_ValorMoeda WHERE fold(CodigoM) = fold(:i) "
                                                    "AND Data <= :d ORDER BY Data DESC LIMIT 1"),
                                     indice, momento);
        // A row exactly at midnight of the day settles the choice. The later row is then not read,
        // which also means no note is written for such a lookup.
        if (!vizinhos.first || vizinhos.first->data != momento)
            vizinhos.second = valorDatado(db,
                                          QStringLiteral("SELECT Data, Valor FROM Rirod_ValorMoeda WHERE fold(CodigoM) = "
                                                         "fold(:i) AND Data > :d ORDER BY Data LIMIT 1"),
                                          indice, momento);
        return vizinhos;
    });

    // The strict comparison keeps the earlier row on a tie. For 10 March with rows on 1 and 15
    // March, 5 days beat 9 and the later one is taken; with rows on 5 and 15 March the earlier one
    // stays.
    std::optional<ValorDatado> escolhido = antes ? antes : depois;
    if (antes && depois && depois->data.toMSecsSinceEpoch() - momento.toMSecsSinceEpoch() <
                               momento.toMSecsSinceEpoch() - antes->data.toMSecsSinceEpoch())
        escolhido = depois;
    // Nothing to offer: no value.
    if (!escolhido) return {};

    // A refusal returns before the note is touched. The -1 is a signal, not a rate, so callers
    // that ask for confirmation must test for it before calculating.
    if (confirma &&
        !ui::confirm(QStringLiteral(" Confirma o uso do Valor de ") + FormataValor(10, 4, escolhido->valor.toDouble()) +
                         QStringLiteral(" para uso da conversão da moeda ") + indice + QStringLiteral(" na data ") +
                         money::dataHoraTexto(escolhido->data) + QStringLiteral(" ?"),
                     QStringLiteral("** ATENÇÃO **"), ui::PromptKind::Warning, ui::Answer::Yes))
        return Currency(-1);

    // Depends on a later row having been found, not on its being chosen, so the note can quote a
    // different value from the one returned.
    if (depois)
        g_notaCorrecao = QStringLiteral("Reajuste com base no índice ") + indice + QStringLiteral(" da data : ") +
                         money::dataHoraTexto(depois->data) + QStringLiteral(" no valor de: ") + depois->valor.toBr(2);
    return escolhido->valor;
}

QString NotaCorrecao() { return g_notaCorrecao; }

void LimpaNotaCorrecao() { g_notaCorrecao.clear(); }

Currency Fun_CorrigeValorMoeda(const QString& indice, const QDate& origem, const QDate& final, Currency valor)
{
    db::Database& db = database();
    const QString& instalacao = datamGer().instalacao();
    // "TJSP" must match exactly, including case, unlike "selic" below; any other spelling falls
    // through to the general correction.
    if (TemAjusteCore(instalacao, DiferencaCore::CorrecaoTjspComAcrescimoDias) && indice == QLatin1String("TJSP")) {
        const auto vo = dbfunctions::DescobreValorMoeda(db, origem, indice);
        const auto vf = dbfunctions::DescobreValorMoeda(db, final, indice);
        // An origin without a value cannot be corrected.
        if (!vo || !vf || vo->isZero()) return {};
        const Currency x = mulDiv(valor, *vf, *vo);
        // X + X × (days / 30) / 100.
        const qint64 dias = origem.daysTo(final);
        // The interest is folded into one ratio, (3000 + days) / 3000, and the scale cancels out.
        // If the index turns 1000 into 1100 over 60 days, the result is 1100 × 3060 / 3000 = 1122.
        return mulDiv(x, Currency::fromRaw((3000 + dias) * Currency::Scale), Currency(3000));
    }
    if (TemAjusteCore(instalacao, DiferencaCore::CorrecaoSelicAcumulada) && indice.compare(QLatin1String("selic"), Qt::CaseInsensitive) == 0)
        return dbfunctions::CorrigeValorMoeda_Selic(db, origem, final, indice, valor).value_or(Currency());
    return dbfunctions::CorrigeValorMoeda(db, origem, final, indice, valor).value_or(Currency());
}

Currency ConverteValorMoeda(const QString& moedaOrigem, const QString& moedaDestino, Currency valor,
                            const QDate& dataCambio, Currency cambioOrigem, Currency cambioDestino, int /*flag*/)
{
    return dbfunctions::ConverteValorMoeda(database(), moedaOrigem, moedaDestino, valor, dataCambio, cambioOrigem,
                                           cambioDestino)
        .value_or(Currency());
}

Currency GetValorBasicoHora(const QString& advogado, const QString& tipoServico, const QDate& data, bool naoUtil)
{
    TDatam_Ger& dm = datamGer();
    db::RecordSet* advogados = dm.lookup(QStringLiteral("TAdvogado"));
    if (!advogados->isActive() || !advogados->locate(QStringLiteral("Codigo"), advogado)) return {};
    const Currency hora = Currency::fromVariant(advogados->value(QStringLiteral("Hora")));
    const TDatam_Ger& sistema = money::modulo();

    // Stays at its initial value unless a service type is given, the setting is on and the type is
    // found with a positive percentage.
    ExactAmount adicional;
    db::RecordSet* adicionais = dm.lookup(QStringLiteral("TAdicional"));
    if (!tipoServico.isEmpty() && sistema.sistemaLogico(QStringLiteral("Forca_cumprimento_Contr")) &&
        adicionais->isActive() && adicionais->locate(QStringLiteral("codigo"), tipoServico)) {
        const Currency percentual = Currency::fromVariant(adicionais->value(QStringLiteral("valor")));
        if (percentual > Currency()) adicional = (ExactAmount(percentual) * ExactAmount(hora)).percent();
    }

    ExactAmount valor = hora;
    const Currency naoUtilPercentual = sistema.sistemaMoeda(QStringLiteral("Naoutil"));
    // The surcharge applies to the plain hourly value; the addition too.
    if (naoUtil && !DiaUtil(data) && naoUtilPercentual > Currency())
        valor = ExactAmount(hora) + (ExactAmount(hora) * ExactAmount(naoUtilPercentual)).percent();
    // Converted to Currency once, after adding. With an hour of 200, a 10 % addition and a 50 %
    // surcharge, the result is 20 + 300 = 320; neither percentage is applied on top of the other.
    return (adicional + valor).toCurrency();
}

} // namespace lavrix::core
