// The invoicing search as a table over a dozen stored time sheets on both
// engines, the order of its checks, and the row values: the contract note
// (asked once per client, account and folder) and the kind's caption.
#include "faturafixture.h"

#include "billing/data/fichasfaturamento.h"
#include "billing/rules/pesquisafaturamento.h"

#include <QSet>
#include <functional>
#include <set>

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

// The tests store time sheets with ficha(), start from the criteria of criterios() and change only
// the fields under test.
class PesquisaFaturamento : public FaturaFixture {
protected:
    // Builds the query, runs it and keeps only the sheet numbers. As a set they compare without
    // regard to order, which OrdersByTheGroupingChosen checks separately.
    QSet<int> lista(const CriteriosFaturamento& c, const AmbienteFaturamento& a)
    {
        QSet<int> numeros;
        for (const FichaFaturamento& f : LeFichasFaturamento(db(), MontaPesquisaFaturamento(c, a), {}, semContrato))
            numeros << f.numero;
        return numeros;
    }
    // Valid criteria for March 2026, with a due date and a competence date that pass the checks,
    // so a test sees only the effect of what it changes.
    static CriteriosFaturamento criterios(const QString& cliente)
    {
        CriteriosFaturamento c;
        c.cliente = cliente;
        c.inicio = QStringLiteral("01/03/2026");
        c.fim = QStringLiteral("31/03/2026");
        c.vencimento = c.competencia = QStringLiteral("10/04/2026");
        return c;
    }
    // Resolver that names no contract, for the tests where the contract note plays no part.
    ResolveContrato semContrato = [](const QString&, const QString&, const QString&) { return QString(); };
};

TEST_P(PesquisaFaturamento, ListsWhatTheCriteriaAndTheSessionAllow)
{
    // C1 and C10 share a prefix, as do folders P1 and P10, so a prefix match and an equality give
    // different sets.
    const int c1 = ficha("C1", "P1", "U1");
    const int c10 = ficha("C10");
    const int p10 = ficha("C1", "P10", "");
    const int u2 = ficha("C1", "P1", "U2");
    // Not reviewed: listed only when the session sets semRevisar or listaNaoRevisadas.
    const int naoRevisada = ficha("C1", {}, {}, 0);
    ficha("C1", {}, {}, 1, QDate(2026, 3, 12), 1); // invoiced
    // The end date belongs to the period, while the sheet of 1 April just below stays out.
    const int ultimoDia = ficha("C1", {}, {}, 1, QDateTime(QDate(2026, 3, 31), QTime(23, 0)).date());
    ficha("C1", {}, {}, 1, QDate(2026, 4, 1));
    // With C_1 and CA1 stored, the typed text "C_" finds both if the underscore acts as a wildcard
    // and only C_1 if it is literal.
    const int sub = ficha("C_1");
    ficha("CA1");
    const int obi = ficha("O'B");
    // Reached through the group GR, although the criteria still carry the client C1; the group
    // takes the place of the client filter.
    const int grupo = ficha("C2");

    struct Caso {
        const char* nome;
        std::function<void(CriteriosFaturamento&, AmbienteFaturamento&)> ajusta;
        QSet<int> esperado;
    };
    // The sheets of exactly C1 that are reviewed, not invoiced and inside March. The expected sets
    // add to this one or narrow it.
    const QSet<int> todasC1{c1, p10, u2, ultimoDia};
    // A folder selection replaces the typed folder: P1 with P10 selected lists only P10. The unit
    // filter drops only the sheet of another unit, U2. A bound client decides the result both when
    // the field is empty and when it names C2.
    const std::vector<Caso> casos = {
        {"starts with C1", [](auto&, auto&) {}, todasC1 | QSet<int>{c10}},
        {"equal to C1", [](auto& c, auto&) { c.casamento = CasamentoCliente::Igual; }, todasC1},
        {"folder without wildcard", [](auto& c, auto&) { c.pasta = "P1"; }, {c1, u2}},
        {"folder with wildcard", [](auto& c, auto&) { c.pasta = "P1%"; }, {c1, u2, p10}},
        {"folder multi-selection", [](auto& c, auto&) { c.pasta = "P1"; c.selecaoPastas = {"P10"}; }, {p10}},
        {"unit keeps sheets without one", [](auto& c, auto&) { c.unidade = "U1"; }, {c1, p10, ultimoDia, c10}},
        {"unreviewed listed without review", [](auto& c, auto& a) { c.casamento = CasamentoCliente::Igual; a.semRevisar = true; },
         todasC1 | QSet<int>{naoRevisada}},
        {"unreviewed listed for the profile", [](auto& c, auto& a) { c.casamento = CasamentoCliente::Igual; a.listaNaoRevisadas = true; },
         todasC1 | QSet<int>{naoRevisada}},
        {"bound user with the field emptied", [](auto& c, auto& a) { c.cliente.clear(); a.clienteVinculado = "C1"; }, todasC1},
        {"bound user typing another client", [](auto& c, auto& a) { c.cliente = "C2"; a.clienteVinculado = "C1"; }, todasC1},
        {"underscore taken literally", [](auto& c, auto&) { c.cliente = "C_"; }, {sub}},
        {"apostrophe taken literally", [](auto& c, auto&) { c.cliente = "O'B"; c.casamento = CasamentoCliente::Igual; }, {obi}},
        {"economic group", [](auto& c, auto&) { c.cliente = "C1"; c.porGrupo = true; c.grupo = "GR"; }, {grupo}},
    };
    for (const Caso& caso : casos) {
        CriteriosFaturamento c = criterios("C1");
        AmbienteFaturamento a;
        // Criteria and session are built anew in each round, so no case inherits the changes of
        // the one before.
        caso.ajusta(c, a);
        EXPECT_EQ(lista(c, a), caso.esperado) << caso.nome;
    }
}

TEST_P(PesquisaFaturamento, ThePreviewSumsDifferFromTheListWhereTheyShould)
{
    // The amounts 1, 2, 4 and 8 are powers of two, so a sum tells which sheets it holds: 3 is a
    // and b, 7 is a, b and c.
    const int a = ficha("C1", {}, {}, 1, QDate(2026, 3, 10), 0, 1, "K1");
    const int b = ficha("C1", {}, {}, 1, QDate(2026, 3, 10), 0, 2, "K10");
    const int c = ficha("C1", {}, {}, 1, QDate(2026, 3, 10), 0, 4);
    const int d = ficha("C2", {}, {}, 1, QDate(2026, 3, 10), 0, 8);
    // The sectors S1 and S10 share a prefix, and d repeats S1 under another client, which the
    // merged groups at the end rely on.
    db().exec("UPDATE Rirod_FichaT SET Setor = 'S1' WHERE Numero IN (:a, :d)", {{"a", a}, {"d", d}});
    db().exec("UPDATE Rirod_FichaT SET Setor = 'S10' WHERE Numero = :b", {{"b", b}});
    // The only sheet of another lawyer: the list filtered by ANA leaves out its 4, while the total
    // keeps it.
    db().exec("UPDATE Rirod_FichaT SET Setor = 'S2', Advogado = 'BIA' WHERE Numero = :c", {{"c", c}});

    struct Caso {
        const char* nome;
        std::function<void(CriteriosFaturamento&)> ajusta;
        bool likeSetor;
        int lista, total;
    };
    // Contract "K1%" matches K1 and K10 in the list, 1 + 2, but equals neither in the total, which
    // gives 0. Sector "S1" without Like_Setor has no wildcard, so the total takes only a, while
    // the list still takes S10 too. A confirmed selection and a group give the same sum in both.
    const std::vector<Caso> casos = {
        {"lawyer filter not applied", [](auto& k) { k.advogadoVisivel = true; k.advogado = "ANA"; }, false, 3, 7},
        {"contract compared for equality", [](auto& k) { k.contrato = "K1%"; }, false, 3, 0},
        {"sector as prefix under Like_Setor", [](auto& k) { k.setor = "S1"; }, true, 3, 3},
        {"sector as the typed pattern", [](auto& k) { k.setor = "S1"; }, false, 3, 1},
        {"confirmed selection", [&](auto& k) { k.selecaoFichas = {b, c}; }, false, 6, 6},
        {"economic group", [](auto& k) { k.porGrupo = true; k.grupo = "GR"; }, false, 8, 8},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        CriteriosFaturamento k = criterios("C1");
        caso.ajusta(k);
        Currency soma;
        for (const FichaFaturamento& f : LeFichasFaturamento(db(), MontaPesquisaFaturamento(k, {}), {}, semContrato)) soma += f.valorT;
        EXPECT_EQ(soma, Currency(caso.lista));
        // The total comes from its own query and not from the listed rows, so both are checked
        // against the same criteria.
        EXPECT_EQ(TotalFaturamento(db(), MontaTotalFaturamento(k, {}, caso.likeSetor)), Currency(caso.total));
    }

    const CriteriosFaturamento k = criterios("C1");
    // Writes each group as client/sector/total without decimals, so one comparison covers content,
    // count and order.
    const auto texto = [](const std::vector<GrupoFatura>& grupos) {
        QStringList l;
        for (const GrupoFatura& g : grupos) l << g.cliente + "/" + g.setor + "/" + g.total.toString(0);
        return l;
    };
    // One group per client and sector, ordered as text: S10 comes before S2.
    EXPECT_EQ(texto(GruposFatura(db(), MontaGruposFaturamento(k, {}, false, false), {})), (QStringList{"C1/S1/1", "C1/S10/2", "C1/S2/4"}));
    CriteriosFaturamento todos = criterios("C");
    // With every sheet billed to OUTRO the client no longer separates the groups: S1 joins 1 of C1
    // and 8 of C2 into 9.
    EXPECT_EQ(texto(GruposFatura(db(), MontaGruposFaturamento(todos, {}, false, true), "OUTRO")),
              (QStringList{"OUTRO/S1/9", "OUTRO/S10/2", "OUTRO/S2/4"}));
}

TEST_P(PesquisaFaturamento, OrdersByTheGroupingChosen)
{
    // b has the earlier date but the later folder, so ordering by folder turns the pair round.
    const int b = ficha("C1", "P2", {}, 1, QDate(2026, 3, 5));
    const int a = ficha("C1", "P1", {}, 1, QDate(2026, 3, 9));
    CriteriosFaturamento c = criterios("C1");
    std::vector<int> ordem;
    for (const FichaFaturamento& f : LeFichasFaturamento(db(), MontaPesquisaFaturamento(c, {}), {}, semContrato)) ordem.push_back(f.numero);
    EXPECT_EQ(ordem, (std::vector<int>{b, a}));
    c.agrupaPasta = true;
    // Emptied because the loop below appends; otherwise the first result would stay in front of
    // the second.
    ordem.clear();
    for (const FichaFaturamento& f : LeFichasFaturamento(db(), MontaPesquisaFaturamento(c, {}), {}, semContrato)) ordem.push_back(f.numero);
    EXPECT_EQ(ordem, (std::vector<int>{a, b}));
}

TEST_P(PesquisaFaturamento, ChecksStopAtTheFirstFailureInOrder)
{
    struct Caso {
        std::function<void(CriteriosFaturamento&, AmbienteFaturamento&)> ajusta;
        QString mensagem; // empty: the search runs
    };
    // Several cases carry two defects, and the message must be that of the earlier check: period,
    // due date, competence date, then client or group, then contract. With usarDatas off the empty
    // start date is not examined. A two-digit year is refused, whereas 1899 is accepted. A visible
    // lawyer field changes the client message, and a lawyer or a bound client removes the need for
    // one.
    const std::vector<Caso> casos = {
        {[](auto& c, auto&) { c.fim = "31/02/2026"; c.vencimento.clear(); }, "Período inválido, favor verificar a data inicial e final !"},
        {[](auto& c, auto&) { c.usarDatas = false; c.inicio.clear(); c.vencimento = "  /  /    "; }, "Data do vencimento inválida  !"},
        {[](auto& c, auto&) { c.competencia = "10/04/26"; c.cliente.clear(); }, "Data de competência inválida  !"},
        {[](auto& c, auto&) { c.cliente.clear(); }, "Favor preencher o cliente."},
        {[](auto& c, auto&) { c.cliente.clear(); c.advogadoVisivel = true; }, "Favor preencher o cliente ou o advogado."},
        {[](auto& c, auto&) { c.cliente.clear(); c.advogadoVisivel = true; c.advogado = "ANA"; }, ""},
        {[](auto& c, auto& a) { c.cliente.clear(); a.clienteVinculado = "C1"; }, ""},
        {[](auto& c, auto& a) { c.porGrupo = true; a.multiplasMoedas = true; }, "Favor selecionar um Grupo Econômico."},
        {[](auto&, auto& a) { a.multiplasMoedas = true; }, "Favor selecionar o contrato !"},
        {[](auto& c, auto&) { c.vencimento = "01/01/1899"; c.competencia = "01/01/1899"; }, ""},
    };
    for (size_t i = 0; i < casos.size(); ++i) {
        CriteriosFaturamento c = criterios("C1");
        AmbienteFaturamento a;
        casos[i].ajusta(c, a);
        const auto falha = ValidaPesquisaFaturamento(c, a);
        // No failure is compared as an empty text, which is how the table marks a search that may
        // run.
        EXPECT_EQ(falha ? falha->mensagem : QString(), casos[i].mensagem) << i;
    }
}

TEST_P(PesquisaFaturamento, ContractNoteIsAskedOncePerClientAccountAndFolder)
{
    // K2 has a NULL description, which must read "Não informada." and not leave the note blank.
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Descricao) VALUES ('K1', 'C1', 'Honorários mensais'), ('K2', 'C10', NULL)");
    ficha("C1", "P1");
    ficha("C10", "P2");
    ficha("C2");
    // A multiset keeps repeated requests, which a plain set would hide.
    std::multiset<QString> pedidos;
    const ResolveContrato resolve = [&](const QString& cliente, const QString& conta, const QString& pasta) {
        pedidos.insert(cliente + "|" + conta + "|" + pasta);
        // No contract for C2, so its note stays empty, unlike that of a contract without a
        // description.
        return cliente == "C1" ? QStringLiteral("K1") : cliente == "C10" ? QStringLiteral("K2") : QString();
    };
    CriteriosFaturamento c = criterios("C");
    std::map<QString, QString> obs;
    for (const FichaFaturamento& f : LeFichasFaturamento(db(), MontaPesquisaFaturamento(c, {}), {}, resolve)) obs[f.cliente] = f.calcObs;
    EXPECT_EQ(obs["C1"], "\r\rDescrição do contrato:\rHonorários mensais");
    EXPECT_EQ(obs["C10"], "\r\rDescrição do contrato:\rNão informada.");
    EXPECT_EQ(obs["C2"], "");

    // 500 time sheets over two clients and five folders.
    for (int i = 0; i < 500; ++i) ficha(i % 2 ? "C1" : "C10", QStringLiteral("P%1").arg(i % 5));
    // The first search has already asked for these keys; left in place, they would count as
    // repetitions in the second.
    pedidos.clear();
    const auto fichas = LeFichasFaturamento(db(), MontaPesquisaFaturamento(c, {}), {}, resolve);
    EXPECT_GT(fichas.size(), 500u);
    std::set<QString> distintos(pedidos.begin(), pedidos.end());
    // Equal sizes mean that no key was asked twice.
    EXPECT_EQ(pedidos.size(), distintos.size());
    // Two clients by five folders make ten keys, and these already include C1 with P1 and C10 with
    // P2. The sheet of C2 adds one more, so the number stays below 14 however many sheets there
    // are.
    EXPECT_LE(pedidos.size(), 2u * 7u);
}

TEST_P(PesquisaFaturamento, KindAndStatusCaptions)
{
    ficha("C1");
    ficha("C10"); // English client
    std::map<QString, QString> tipo;
    // The prefix C1 brings both clients in one search, so the caption's language is decided row by
    // row.
    for (const FichaFaturamento& f : LeFichasFaturamento(db(), MontaPesquisaFaturamento(criterios("C1"), {}), {}, semContrato)) {
        tipo[f.cliente] = f.tipoFExt;
        EXPECT_EQ(f.statusExt, "Ok para Cobrança");
    }
    EXPECT_EQ(tipo["C1"], "Ficha Tempo");
    EXPECT_EQ(tipo["C10"], "Time");
    EXPECT_EQ(TipoFichaExt(1, false), "Tarefa");
    OpcoesValoresFicha o;
    // Overrides the client's language: the sheets of C1 now also read "Time".
    o.inglesSempre = true;
    for (const FichaFaturamento& f : LeFichasFaturamento(db(), MontaPesquisaFaturamento(criterios("C1"), {}), o, semContrato))
        EXPECT_EQ(f.tipoFExt, "Time");
}

LAVRIX_INSTANTIATE_DB_TEST(PesquisaFaturamento);

} // namespace
} // namespace lavrix::test
