/*
 * Produces the worksheet lines of the guaranteed minimum for one month. Candidate folders, their
 * rules and what was already billed are read from the database, CalculaFatMinimo decides whether a
 * folder owes something and how much, and fmLinhas turns that into one line per contract. Two
 * entry points read the data differently but share fmLinhas. MontaFaturamentoMinimo then hands the
 * lines to the worksheet.
 */
#include "billing/rules/faturamentominimo.h"

#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

#include <QHash>
#include <QRegularExpression>
#include <map>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// Takes a percentage off: 200.00 with 12.5 gives 200.00 - 25.00 = 175.00.
Currency fmComDesconto(Currency v, double desconto)
{
    if (desconto == 0) return v;
    return v - mulDiv(v, Currency::fromDouble(desconto), Currency(100));
}

// The percentage as the description prints it ("10", "12.5").
QString fmTextoDesconto(double desconto) { return QString::number(desconto, 'f', 4).remove(QRegularExpression(s("\\.?0+$"))); }

} // namespace

bool PastaAtendeFiltrosFatMinimo(db::Database db, int idPasta, int idFatMinimo)
{
    return dados::AtendeFiltrosFatMinimo(db, idPasta, idFatMinimo);
}

// Year times 100 plus month makes months comparable as plain integers: 12/2023 is 202312, below
// 01/2024 at 202401. Both month digits are required, as the trimmed text must have seven
// characters.
std::optional<int> NumeroMesAno(const QString& mesAno)
{
    const QString t = mesAno.trimmed();
    if (t.size() != 7 || t[2] != QLatin1Char('/')) return std::nullopt;
    bool okMes = false;
    bool okAno = false;
    const int mes = t.left(2).toInt(&okMes);
    const int ano = t.mid(3, 4).toInt(&okAno);
    if (!okMes || !okAno || mes < 1 || mes > 12 || ano < 1000) return std::nullopt;
    return ano * 100 + mes;
}

std::optional<QString> ValidaMesAnoFatMinimo(const QString& mesAno)
{
    // An untouched mask trims down to the slash alone, so it is reported as missing rather than as
    // an invalid month.
    if (mesAno.trimmed() == s("/") || mesAno.trimmed().isEmpty()) return s("Não foi informado o mês/ano de faturamento.");
    bool ok = false;
    const int mes = mesAno.left(2).trimmed().toInt(&ok);
    if (!ok || mes < 1 || mes > 12) return s("Mês inválido!");
    const int ano = mesAno.mid(3, 4).trimmed().toInt(&ok);
    if (!ok || ano < 1900 || ano > 2200) return s("Ano inválido!");
    return std::nullopt;
}

db::SqlCondition FiltroPainelPastasFatMinimo(const CriteriosFatCont& c)
{
    using db::SqlCondition;
    SqlCondition f;
    // The typed text goes in as a bound parameter; "Inicia com" appends the wildcard.
    if (!c.cliente.isEmpty())
        f &= c.clienteIgual ? SqlCondition::equals(s("P.Cliente"), c.cliente)
                            : SqlCondition(s("P.Cliente LIKE ?"), {c.cliente + s("%")});
    // Added to the typed client, not put in its place: a user bound to one client who types
    // another finds nothing.
    if (!c.clienteVinculado.isEmpty()) f &= SqlCondition::equals(s("P.Cliente"), c.clienteVinculado);
    if (!c.conta.isEmpty()) f &= SqlCondition::equals(s("P.PRConta"), c.conta);
    if (!c.pasta.isEmpty()) f &= SqlCondition(s("P.Codigo_Comp LIKE ?"), {c.pasta});
    if (!c.setor.isEmpty()) f &= SqlCondition(s("P.Setor LIKE ?"), {c.setor + s("%")});
    // Folders without a unit pass whatever unit is asked.
    if (!c.unidade.isEmpty())
        f &= SqlCondition(s("(P.Unidade LIKE ? OR COALESCE(P.Unidade, '') = '')"), {c.unidade + s("%")});
    return f;
}

// Conditions on the contract's alias C are kept apart from those on the folder's alias P, because
// LinhasFaturamentoMinimo passes the two separately. The account is thus tested on both the folder
// and the contract.
db::SqlCondition FiltroPainelContratosFatMinimo(const CriteriosFatCont& c)
{
    if (c.conta.isEmpty()) return {};
    return db::SqlCondition::equals(s("C.PRConta"), c.conta);
}

db::SqlCondition FiltroPainelFatMinimo(const CriteriosFatCont& c)
{
    return FiltroPainelContratosFatMinimo(c) && FiltroPainelPastasFatMinimo(c);
}

// Value of the k-th billed month. Band ends are inclusive and the first match in list order wins:
// with bands 1-6 at 500 and 7-12 at 800, month 6 gives 500, month 7 gives 800 and month 13
// nothing.
std::optional<Currency> ValorMesFatMinimo(const dados::RegraFatMinimo& r, int k)
{
    for (const dados::FaixaFatMinimo& f : r.faixas)
        if (f.inicio <= k && k <= f.fim) return f.valor;
    return std::nullopt;
}

std::optional<Currency> ProximoValorFatMinimo(const dados::RegraFatMinimo& r, int meses)
{
    // After 6 billed months the 7th is priced. With none billed, the band must start at exactly 1;
    // one starting at 0 is not taken, although it would cover month 1.
    if (meses > 0) return ValorMesFatMinimo(r, meses + 1);
    for (const dados::FaixaFatMinimo& f : r.faixas)
        if (f.inicio == 1) return f.valor;
    return std::nullopt;
}

// Decides what a folder owes this month; nullopt means no line. An active folder pays its next
// monthly value without discount. A closed one pays only while the minimum, in value (tipoMinimo
// 0) or in months (1), is not reached, and with the rule's discount: another monthly value, or the
// whole remainder at once when acumulado is set.
std::optional<ValorFatMinimo> CalculaFatMinimo(const dados::RegraFatMinimo& r, const SituacaoFatMinimo& st)
{
    // Comes before everything else, so a folder is charged at most once for the month, active or
    // closed.
    if (st.faturadoNoMes) return std::nullopt;
    auto mensal = [&](bool desconto) -> std::optional<ValorFatMinimo> {
        const std::optional<Currency> v = ProximoValorFatMinimo(r, st.meses);
        if (!v) return std::nullopt;
        // The second amount stays free of discount, for valorOr; the flag is false because a
        // single month is not the balance.
        return ValorFatMinimo{desconto ? fmComDesconto(*v, r.desconto) : *v, *v, false};
    };
    if (!st.encerrada) return mensal(false);
    if (r.tipoMinimo == 0) {
        if (st.faturado >= r.valorMinimo) return std::nullopt;
        if (!r.acumulado) return mensal(true);
        // With a minimum of 1000 and 700 billed, 300 remain; a 10% discount charges 270 while
        // valorOr keeps 300.
        const Currency resto = r.valorMinimo - st.faturado;
        return ValorFatMinimo{fmComDesconto(resto, r.desconto), resto, false};
    }
    if (r.tipoMinimo == 1) {
        if (st.meses >= r.periodoMinimo) return std::nullopt;
        if (!r.acumulado) return mensal(true);
        // Once the balance has been billed nothing more is due, even if the count of months is
        // still below the period.
        if (st.faturouSaldo) return std::nullopt;
        // The whole remaining period at once; months without a value add nothing.
        Currency soma;
        bool algum = false;
        // With a period of 12 and 10 months billed, this adds months 11 and 12.
        for (int k = st.meses + 1; k <= r.periodoMinimo; ++k) {
            if (const std::optional<Currency> v = ValorMesFatMinimo(r, k)) {
                soma += *v;
                algum = true;
            }
        }
        // No month had a value, so there is no line at all instead of one with zero.
        if (!algum) return std::nullopt;
        return ValorFatMinimo{fmComDesconto(soma, r.desconto), soma, true};
    }
    // A closed folder whose rule has another tipoMinimo is not billed.
    return std::nullopt;
}

namespace {

// The lines of the month mes ("MM/YYYY" mesAno) of the candidates, each with
// its folder's contracts; the candidates' texts move into the lines.
QList<LinhaPlanilha> fmLinhas(QList<dados::CandidatoFatMinimo> candidatos,
                              const QHash<int, dados::RegraFatMinimo>& regras,
                              const std::map<dados::ChaveFatMinimo, dados::HistoricoFatMinimo>& historicos, int mes,
                              const QString& mesAno)
{
    // The texts' fixed parts, made once.
    const QString ativoAntes = s("Faturamento mensal - processo ");
    const QString ativoDepois = s(" ativo no mês ") + mesAno;
    const QString inativoAntes = s("Faturamento mínimo garantido - processo ");
    const QString inativoDepois = s(" inativo no mês ") + mesAno;
    const QString semProcesso = s("Processo Não informado");
    // The discount's text, made once per percentage (a regular expression trims it).
    std::map<double, QString> textosDesconto;
    // Most folders start in one of a few months: each text is read once.
    QHash<QString, std::optional<int>> inicios;
    QList<LinhaPlanilha> out;
    out.reserve(candidatos.size());
    // Not const, because the texts are moved out of each candidate; after its turn a candidate
    // must not be read again.
    for (dados::CandidatoFatMinimo& cand : candidatos) {
        // A folder whose first month is still ahead (or unreadable) waits.
        auto inicio = inicios.constFind(cand.mesAnoIni);
        if (inicio == inicios.cend()) inicio = inicios.insert(cand.mesAnoIni, NumeroMesAno(cand.mesAnoIni));
        if (!*inicio || **inicio > mes) continue;
        const auto regra = regras.constFind(cand.idFatMinimo);
        if (regra == regras.cend()) continue;
        SituacaoFatMinimo st;
        st.encerrada = cand.encerrada;
        st.meses = cand.mesesFaturados;
        st.faturado = cand.valorFaturado;
        // The history adds to the counts the candidate already carries: 4 months there and 2 here
        // make 6. Without a history entry the folder counts as not billed this month.
        if (const auto h = historicos.find({cand.idPasta, cand.idFatMinimo}); h != historicos.end()) {
            st.meses += h->second.meses;
            st.faturado += h->second.valorOr;
            st.faturadoNoMes = h->second.faturadoNoMes;
            st.faturouSaldo = h->second.faturouSaldo;
        }
        const std::optional<ValorFatMinimo> v = CalculaFatMinimo(*regra, st);
        // A folder with no contract gives no line, even when an amount is due.
        if (!v || cand.contratos.isEmpty()) continue;

        LinhaPlanilha& l = out.emplaceBack();
        l.cliente = std::move(cand.cliente);
        l.setor = std::move(cand.setor);
        if (!cand.numPrc1.isEmpty()) {
            const QString& antes = cand.encerrada ? inativoAntes : ativoAntes;
            const QString& depois = cand.encerrada ? inativoDepois : ativoDepois;
            l.descricao1.reserve(antes.size() + cand.numPrc1.size() + depois.size());
            l.descricao1.append(antes).append(cand.numPrc1).append(depois);
        }
        // The same condition under which CalculaFatMinimo can apply the discount, so an active
        // folder's text never mentions one.
        if (cand.encerrada && regra->desconto != 0) {
            auto texto = textosDesconto.find(regra->desconto);
            if (texto == textosDesconto.end())
                texto = textosDesconto.emplace(regra->desconto, s(". Faturado com desconto de '") +
                                                                    fmTextoDesconto(regra->desconto) + s("'%")).first;
            l.descricao2 = texto->second;
        }
        l.valor = v->valor;
        l.tipo = 1;
        l.tipoFat = cand.encerrada ? 13 : 12;
        l.prConta = std::move(cand.descricaoConta);
        // Copied here, before numPrc1 is moved just below; the description above also needed the
        // text intact.
        l.processo = cand.numPrc1.isEmpty() ? QString() : cand.numPrc1;
        l.codigoPasta = std::move(cand.codigoComp);
        l.numPrc1 = cand.numPrc1.isEmpty() ? semProcesso : std::move(cand.numPrc1);
        l.vara = std::move(cand.varas);
        l.comarca = std::move(cand.comarca);
        l.uf = std::move(cand.uf);
        l.idPasta = cand.idPasta;
        l.idFatMinimo = cand.idFatMinimo;
        l.fatSaldo = v->fatSaldo;
        l.valorOr = v->valorOr;
        // One line per governing contract (a folder without a contract: each
        // active master contract of its client).
        // The line is made in place; the other contracts' are its copies.
        l.contrato = cand.contratos.at(0);
        // Starts at 1, as the first contract is already on the line. The copy is complete before
        // the list grows: several contracts can exceed the reserved size, and a reallocation would
        // leave the reference l dangling. That is why out.back() is used and l is not touched from
        // here on.
        for (qsizetype i = 1; i < cand.contratos.size(); ++i) {
            LinhaPlanilha copia = out.back();
            copia.contrato = cand.contratos.at(i);
            out << std::move(copia);
        }
    }
    return out;
}

} // namespace

QList<LinhaPlanilha> LinhasFaturamentoMinimo(db::Database db, const CriteriosFatCont& c)
{
    const std::optional<int> mes = NumeroMesAno(c.mesAno);
    if (!mes) return {};
    const QString mesAno = c.mesAno.trimmed();
    const QHash<int, dados::RegraFatMinimo> regras = dados::RegrasFatMinimo(db);
    // Each early return spares the reads that follow; the histories are read only when there are
    // candidates.
    if (regras.isEmpty()) return {};
    QList<dados::CandidatoFatMinimo> candidatos =
        dados::LeCandidatosFatMinimo(db, FiltroPainelPastasFatMinimo(c), FiltroPainelContratosFatMinimo(c), regras);
    if (candidatos.isEmpty()) return {};
    return fmLinhas(std::move(candidatos), regras, dados::HistoricosFatMinimo(db, mesAno), *mes, mesAno);
}

// Reads the candidates with the combined filter and fetches their contracts in a separate query.
QList<LinhaPlanilha> LinhasFaturamentoMinimoPelaJuncao(db::Database db, const CriteriosFatCont& c)
{
    const std::optional<int> mes = NumeroMesAno(c.mesAno);
    if (!mes) return {};
    const QString mesAno = c.mesAno.trimmed();
    const db::SqlCondition filtro = FiltroPainelFatMinimo(c);
    QList<dados::CandidatoFatMinimo> candidatos = dados::CandidatosFatMinimo(db, filtro);
    if (candidatos.isEmpty()) return {};
    const QHash<int, dados::RegraFatMinimo> regras = dados::RegrasFatMinimo(db);
    const auto historicos = dados::HistoricosFatMinimo(db, mesAno);
    const QHash<int, QStringList> contratos = dados::ContratosPastasFatMinimo(db, filtro);
    // A folder missing from the map gets an empty list, and fmLinhas then skips it.
    for (dados::CandidatoFatMinimo& cand : candidatos) cand.contratos = contratos.value(cand.idPasta);
    return fmLinhas(std::move(candidatos), regras, historicos, *mes, mesAno);
}

// Computes the lines, inserts them through insereLinhasMinimo and returns them. The groups that
// call gives back go to grupos, which may be null; with no lines nothing is inserted and grupos is
// set to an empty list, replacing what it held.
QList<LinhaPlanilha> MontaFaturamentoMinimo(ContextoTipos& ctx, QList<QList<int>>* grupos)
{
    QList<LinhaPlanilha> linhas = LinhasFaturamentoMinimo(ctx.db, ctx.c);
    QList<QList<int>> escritos;
    if (!linhas.isEmpty()) escritos = insereLinhasMinimo(ctx, linhas);
    if (grupos) *grupos = std::move(escritos);
    return linhas;
}

} // namespace lavrix::billing
