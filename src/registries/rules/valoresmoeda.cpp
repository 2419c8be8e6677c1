/*
 * Reads a currency or index record and recomputes the accumulated values of its dated rows.
 * CalculaValoresAcumulados does the main work in one transaction: it renews the base row, loads
 * the rows in date order and walks through them, each result feeding the next. Amounts are
 * computed exactly and rounded only when stored. Base rows are those with Sistema = 1; they supply
 * a starting point and are not recalculated.
 */
#include "registries/rules/valoresmoeda.h"

#include "core/routines/datas.h"
#include "platform/db/query.h"
#include "platform/money/exactamount.h"

#include <cmath>
#include <vector>

namespace lavrix::registries {

std::optional<CadastroMoeda> LeCadastroMoeda(db::Database& db, int codigo)
{
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Simbolo, Moeda_Indice, Correcao, Juros, Periodo_correcao "
                                           "FROM Rirod_Moeda WHERE Codigo = :c"),
                            {{QStringLiteral("c"), codigo}});
    if (!q.next()) return std::nullopt;
    CadastroMoeda m;
    m.codigo = q.toInt(QStringLiteral("Codigo"));
    m.simbolo = q.text(QStringLiteral("Simbolo")).trimmed();
    m.tipo = q.toInt(QStringLiteral("Moeda_Indice"));
    m.correcao = q.toInt(QStringLiteral("Correcao"));
    m.juros = q.money(QStringLiteral("Juros"));
    m.periodo = q.toInt(QStringLiteral("Periodo_correcao"));
    return m;
}

// Null gives 0 and 1.25 gives 1250000. Rounding matters because the product may land just below
// the whole number, and truncating would then lose a millionth.
qint64 MilionesimosDe(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return 0;
    // Six decimals are exact in a double for any value the column holds.
    return std::llround(v.toDouble() * 1e6);
}

// Answers whether the base row existed before the call, so the result is true even when apaga has
// just removed it. The date is compared with its time part.
bool LinhaBaseNaData(db::Database& db, int codigo, const QDateTime& data, bool apaga)
{
    const db::Params p{{QStringLiteral("c"), codigo}, {QStringLiteral("d"), data}};
    const bool existe = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ValorMoeda WHERE Codigo = :c AND Sistema = 1 "
                                                 "AND Data = :d"),
                                  p)
                            .toInt() > 0;
    if (existe && apaga)
        db.exec(QStringLiteral("DELETE FROM Rirod_ValorMoeda WHERE Codigo = :c AND Sistema = 1 AND Data = :d"), p);
    return existe;
}

namespace {

struct Linha {
    qint64 id = 0;
    QDateTime data;
    qint64 valorIndice = 0; // millionths
    Currency valor;
    Currency juros;
    bool sistema = false;
};

Currency naEscala(const ExactAmount& x) { return x.rounded(Currency::Decimals, Rounding::HalfAwayFromZero); }

} // namespace

// An unknown code changes nothing. The rows are found by the symbol in CodigoM, while the base row
// is deleted by Codigo.
void CalculaValoresAcumulados(db::Database& db, int codigo)
{
    db::Transaction t(db);
    const std::optional<CadastroMoeda> moeda = LeCadastroMoeda(db, codigo);
    if (!moeda) {
        t.commit();
        return;
    }
    const db::Params porCodigo{{QStringLiteral("c"), codigo}};
    db.exec(QStringLiteral("DELETE FROM Rirod_ValorMoeda WHERE Codigo = :c AND Sistema = 1"), porCodigo);
    const db::Params porSimbolo{{QStringLiteral("s"), moeda->simbolo}};
    if (moeda->tipo == TipoMoedaIndice) {
        // Must follow the deletion above: an old base row would otherwise be the earliest date,
        // and the new one would move back a day on each run.
        const QVariant primeira = db.scalar(QStringLiteral("SELECT MIN(Data) FROM Rirod_ValorMoeda WHERE CodigoM = :s"),
                                            porSimbolo);
        const QDateTime data = primeira.toDateTime();
        // With no dated rows there is nothing to accumulate, so no base is created. Otherwise it
        // starts at 1000 on the day before the first row.
        if (data.isValid())
            db.exec(QStringLiteral("INSERT INTO Rirod_ValorMoeda (Data, Codigo, CodigoM, ValorIndice, Valor, Sistema) "
                                   "VALUES (:d, :c, :s, 1000, 1000, 1)"),
                    {{QStringLiteral("d"), data.addDays(-1)},
                     {QStringLiteral("c"), codigo},
                     {QStringLiteral("s"), moeda->simbolo}});
    }

    // All rows are loaded before the loop, so the query is finished when the updates to the same
    // table begin.
    std::vector<Linha> linhas;
    {
        db::Query q = db.select(QStringLiteral("SELECT Id, Data, ValorIndice, Valor, Juros, Sistema FROM Rirod_ValorMoeda "
                                               "WHERE CodigoM = :s ORDER BY Data"),
                                porSimbolo);
        while (q.next()) {
            Linha l;
            l.id = q.toLongLong(QStringLiteral("Id"));
            l.data = q.dateTime(QStringLiteral("Data"));
            l.valorIndice = MilionesimosDe(q.value(QStringLiteral("ValorIndice")));
            l.valor = q.money(QStringLiteral("Valor"));
            l.juros = q.money(QStringLiteral("Juros"));
            l.sistema = q.toInt(QStringLiteral("Sistema")) != 0;
            linhas.push_back(l);
        }
    }

    // Interest needs a positive correction mode, a rate other than zero and a period code from 0
    // to 2. Without these, juros stays at zero and the value equals the principal.
    const bool temJuros = moeda->correcao > 0 && !moeda->juros.isZero() && moeda->periodo >= 0 && moeda->periodo <= 2;
    Currency valorAnterior;
    Currency jurosAnterior;
    QDate dataAnterior = core::DiaZero();
    for (const Linha& l : linhas) {
        // A base row resets the running value, interest and date, so the next row is measured from
        // it.
        if (l.sistema) {
            valorAnterior = l.valor;
            jurosAnterior = l.juros;
            dataAnterior = l.data.date();
            continue;
        }
        const ExactAmount informado = ExactAmount::fraction(l.valorIndice, 6);
        // For an index, the informed number is a percentage applied to the previous value: from
        // 1000, 0.5 gives 1005, and then 1 gives 1015.05. For other types it is the principal
        // itself.
        const ExactAmount principal = moeda->tipo == TipoMoedaIndice
                                          ? (informado.percent() + ExactAmount(Currency(1))) * ExactAmount(valorAnterior)
                                          : informado;
        ExactAmount juros;
        if (temJuros) {
            // Simple interest: the rate times the periods since the previous row, so 1 percent
            // over 2 periods gives 2 percent.
            const ExactAmount taxa =
                (ExactAmount(moeda->juros) * ExactAmount::fraction(PeriodosEntre(moeda->periodo, dataAnterior, l.data.date()), 0))
                    .percent();
            // Mode 1 takes the previous row's interest out of the base, and mode 2 leaves it in.
            // With a rate of 2 percent, a previous value of 1000 and previous interest of 50, they
            // give 19 and 20.
            if (moeda->correcao == 1)
                juros = taxa * (ExactAmount(valorAnterior) - ExactAmount(jurosAnterior));
            else if (moeda->correcao == 2)
                juros = taxa * ExactAmount(valorAnterior);
        }
        // The sum is rounded once, not part by part, so the stored value can differ in the last
        // decimal from the stored principal plus interest.
        const Currency valor = naEscala(principal + juros);
        const Currency jurosGravados = naEscala(juros);
        db.exec(QStringLiteral("UPDATE Rirod_ValorMoeda SET Juros = :j, ValorPrinc = :p, Valor = :v WHERE Id = :id"),
                {{QStringLiteral("j"), QVariant::fromValue(jurosGravados)},
                 {QStringLiteral("p"), QVariant::fromValue(naEscala(principal))},
                 {QStringLiteral("v"), QVariant::fromValue(valor)},
                 {QStringLiteral("id"), l.id}});
        // Carries the rounded amounts forward, so each row follows from what is stored in the one
        // before it.
        valorAnterior = valor;
        jurosAnterior = jurosGravados;
        dataAnterior = l.data.date();
    }
    t.commit();
}

} // namespace lavrix::registries
