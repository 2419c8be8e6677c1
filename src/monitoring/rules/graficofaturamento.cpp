/*
 * Turns the billing answer into chart data in two steps: LeFaturamentoVigilo checks the JSON
 * strictly and fills a record, then DesenhaFaturamento derives series, labels and axis from it
 * without further checks. The month functions work on combo indexes, with months counted from 0
 * and years from the first listed year, and PeriodoVigilo turns a choice into dates. The account
 * to ask with is picked separately from the settings row.
 */
#include "monitoring/rules/graficofaturamento.h"

#include "monitoring/data/configuracaopluvostore.h"
#include "platform/text/texthelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <cmath>

namespace lavrix::monitoring {

namespace {

using ::lavrix::text::s;

// These two bounds tie year indexes to years: index 5 is 2019 + 5 = 2024 and index 21 is 2040. The
// list, the current choice and the period all use them, so they must change together.
constexpr int kPrimeiroAnoVigilo = 2019;
constexpr int kUltimoAnoVigilo = 2040;
// The largest figure read; a month's days of such figures still sum within 64 bits.
constexpr double kMaiorValorFaturamento = 1e15;
// A month's chart: one entry per day.
constexpr int kMaximoDiasFaturamento = 31;

[[noreturn]] void faltaFaturamento(const QString& membro)
{
    throw ErroFaturamentoVigilo((s("resposta do servidor sem o membro \"") + membro + s("\".")).toStdString());
}

// Only an absent member is refused here; a JSON null counts as present and is left to the caller's
// own type check.
QJsonValue membroFaturamento(const QJsonObject& o, const char* nome)
{
    const QJsonValue v = o.value(QLatin1String(nome));
    if (v.isUndefined()) faltaFaturamento(QString::fromLatin1(nome));
    return v;
}

// Accepts a JSON number or a number written as text, with a point as decimal mark: "12.5" reads as
// 12.5, while "12,5", null and a boolean throw. The finite test is needed because text such as
// "inf" converts successfully.
double numeroFaturamento(const QJsonObject& o, const char* nome)
{
    const QJsonValue v = membroFaturamento(o, nome);
    bool ok = v.isDouble();
    const double d = ok ? v.toDouble() : v.toString().trimmed().toDouble(&ok);
    // Counts of processes: a value that is not finite or beyond any count is no figure.
    if (!ok || !std::isfinite(d) || std::fabs(d) > kMaiorValorFaturamento)
        throw ErroFaturamentoVigilo((s("valor inválido em \"") + QString::fromLatin1(nome) + s("\".")).toStdString());
    return d;
}

// Unlike the numeric members, a missing text is tolerated and becomes empty, so an incomplete
// process row still appears in the list.
QString textoFaturamento(const QJsonObject& o, const char* nome)
{
    const QJsonValue v = o.value(QLatin1String(nome));
    return v.isString() ? v.toString() : v.toVariant().toString();
}

} // namespace

FaturamentoVigilo LeFaturamentoVigilo(const QByteArray& corpo)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(corpo, &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        throw ErroFaturamentoVigilo("resposta do servidor não é um JSON válido.");
    const QJsonValue result = membroFaturamento(doc.object(), "result");
    if (!result.isArray() || result.toArray().isEmpty() || !result.toArray().first().isObject()) faltaFaturamento(s("result"));
    const QJsonObject r = result.toArray().first().toObject();

    FaturamentoVigilo f;
    f.anterior = numeroFaturamento(r, "anterior");
    const QJsonValue dias = membroFaturamento(r, "dias");
    if (!dias.isArray()) faltaFaturamento(s("dias"));
    if (dias.toArray().size() > kMaximoDiasFaturamento)
        throw ErroFaturamentoVigilo("resposta do servidor com mais dias do que um mês.");
    // An entry that is not an object becomes an empty one and then fails on its missing DATA, so
    // one bad day rejects the whole answer.
    for (const QJsonValue& v : dias.toArray()) {
        const QJsonObject d = v.toObject();
        DiaFaturamentoVigilo dia;
        // "2024-03-05T00:00:00" becomes "2024-03-05 00:00:00" to fit the format below. A DATA that
        // is not text turns into an empty string and is refused as an invalid date.
        const QString data = membroFaturamento(d, "DATA").toString().replace(QLatin1Char('T'), QLatin1Char(' '));
        dia.data = QDateTime::fromString(data, s("yyyy-MM-dd HH:mm:ss"));
        if (!dia.data.isValid())
            throw ErroFaturamentoVigilo((s("data inválida: \"") + data + s("\".")).toStdString());
        dia.faturamento = numeroFaturamento(d, "FATURAMENTO");
        dia.monitorado = numeroFaturamento(d, "MONITORADO");
        dia.novo = numeroFaturamento(d, "NOVO");
        dia.excluido = numeroFaturamento(d, "EXCLUIDO");
        f.dias << dia;
    }
    const QJsonValue dados = membroFaturamento(r, "dados");
    if (!dados.isArray()) faltaFaturamento(s("dados"));
    for (const QJsonValue& v : dados.toArray()) {
        const QJsonObject d = v.toObject();
        f.dados << ProcessoAtivoVigilo{textoFaturamento(d, "processo"),     textoFaturamento(d, "instancia"),
                                       textoFaturamento(d, "tribunal"),     textoFaturamento(d, "datacadastro"),
                                       textoFaturamento(d, "dataexclusao"), textoFaturamento(d, "tipo"),
                                       textoFaturamento(d, "situacao"),     textoFaturamento(d, "tiposituacao")};
    }
    return f;
}

// The maximum jumps at the limit: 500 gives 500, but 501 gives 1001.
double EixoFaturamento(double ultimoFaturamento)
{
    return ultimoFaturamento <= 500 ? ultimoFaturamento : ultimoFaturamento + 500;
}

DesenhoFaturamento DesenhaFaturamento(const FaturamentoVigilo& f, const QDate& hoje)
{
    DesenhoFaturamento d;
    double novos = 0, retirados = 0;
    for (const DiaFaturamentoVigilo& dia : f.dias) {
        d.dias << dia.data.toString(s("dd"));
        d.inicioMes << f.anterior;
        d.faturado << dia.faturamento;
        // This series may be shorter than the others: on the 10th of a 31-day month with every day
        // listed it has 10 points against 31.
        if (dia.data.date() <= hoje) d.monitorado << dia.monitorado;
        novos += dia.novo;
        retirados += dia.excluido;
    }
    d.novos = qRound64(novos);
    d.retirados = qRound64(retirados);
    // last() needs a non-empty list, so without days the labels and axis keep their defaults. The
    // last entry in the server's order supplies the total, as the days are not sorted here.
    if (!f.dias.isEmpty()) {
        d.inicioDoMes = QString::number(qRound64(f.anterior));
        d.totalAFaturar = qint64(f.dias.last().faturamento);
        d.eixoMaximo = EixoFaturamento(f.dias.last().faturamento);
    }
    return d;
}

QStringList MesesVigilo()
{
    // The locale is fixed so that month names stay Brazilian Portuguese whatever the system
    // language, such as "03 - março".
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    QStringList r;
    for (int m = 1; m <= 12; ++m)
        r << QString::number(m).rightJustified(2, QLatin1Char('0')) + s(" - ") + br.monthName(m).toLower();
    return r;
}

QStringList AnosVigilo()
{
    QStringList r;
    for (int a = kPrimeiroAnoVigilo; a <= kUltimoAnoVigilo; ++a) r << QString::number(a);
    r << QString();
    return r;
}

// March 2024 gives mes 2 and ano 5; a year outside the list keeps its month but gets ano -1.
EscolhaMesVigilo MesAtualVigilo(const QDate& hoje)
{
    EscolhaMesVigilo e;
    e.mes = hoje.month() - 1;
    e.ano = hoje.year() >= kPrimeiroAnoVigilo && hoje.year() <= kUltimoAnoVigilo ? hoje.year() - kPrimeiroAnoVigilo : -1;
    return e;
}

EscolhaMesVigilo MesAnteriorVigilo(EscolhaMesVigilo e)
{
    // January 2024 (0, 5) becomes December 2023 (11, 4). A missing month (-1) is handled like
    // January.
    if (e.mes <= 0) {
        e.mes = 11;
        e.ano = qMax(0, e.ano - 1);
    } else {
        --e.mes;
    }
    return e;
}

EscolhaMesVigilo MesSeguinteVigilo(EscolhaMesVigilo e)
{
    // The last index is the empty item, 22, so December 2040 (11, 21) moves on to (0, 22), a
    // choice without a period.
    const int ultimo = int(AnosVigilo().size()) - 1;
    if (e.mes >= 11) {
        e.mes = 0;
        e.ano = qMin(ultimo, e.ano + 1);
    } else {
        ++e.mes;
    }
    return e;
}

std::optional<QPair<QDate, QDate>> PeriodoVigilo(EscolhaMesVigilo e)
{
    // The empty year item has index 22, beyond 2040 - 2019 = 21, and is refused by the same test
    // as other out-of-range indexes.
    if (e.mes < 0 || e.mes > 11 || e.ano < 0 || e.ano > kUltimoAnoVigilo - kPrimeiroAnoVigilo) return std::nullopt;
    const QDate inicio(kPrimeiroAnoVigilo + e.ano, e.mes + 1, 1);
    // Going to the next month's first day and back one gives the right length in any month: 1
    // February 2024 leads to 1 March and then 29 February.
    return QPair<QDate, QDate>{inicio, inicio.addMonths(1).addDays(-1)};
}

std::optional<ContaVigilo> ContaFaturamentoVigilo(db::Database& db, const ContaVigilo& outra)
{
    // The settings row is required even when the other account is complete. A half-filled other
    // account is ignored in favour of the stored one.
    const std::optional<ConfiguracaoPluvo> c = LeConfiguracaoPluvo(db);
    if (!c) return std::nullopt;
    ContaVigilo conta{c->usuBot, c->senBot};
    if (!outra.usuario.isEmpty() && !outra.senha.isEmpty()) conta = outra;
    if (conta.usuario.isEmpty()) return std::nullopt;
    return conta;
}

} // namespace lavrix::monitoring
