// The agenda search: filter states become one statement whose rows are
// checked on both engines against a small agenda.
#include "agenda/rules/pesquisaagenda.h"
#include "agendafixture.h"

#include <gtest/gtest.h>
#include <functional>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

// Six agenda entries are written before each test, chosen so that two neighbouring filters list
// different sets. A test builds a FiltroAgenda, and lista runs the resulting statement and turns
// the rows back into positions 1 to 6, so expectations do not depend on the numbers the database
// gives.
class PesquisaAgendaTest : public test::AgendaDbTest {
protected:
    void SetUp() override
    {
        AgendaDbTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without
        // this check the inserts below would go on without a usable fixture.
        if (IsSkipped() || HasFatalFailure()) return;
        criaCadastros();
        using M = QVariantMap;
        // Entry 1 is due on 15/03 with 5 warning days, so its warning starts on 10/03; entry 6
        // shares the deadline with 4 days and starts on 11/03. That one day separates them in the
        // warned period case.
        ids << prazo(M{{"Advogado", "O'NEIL"}, {"Data_Prazo", quando(15)}, {"Aviso_dias", 5}, {"Status", 0}, {"Pasta", "P1"},
                       {"CodMov", "1.01"}});
        // Entry 2 has O'NEIL in Advogado_or but not in Advogado, so it appears for him when the
        // inserted-by option is on and stays out otherwise.
        ids << prazo(M{{"Advogado", "B"}, {"Advogado_or", "O'NEIL"}, {"Data_Prazo", quando(20)}, {"Status", 0}, {"Pasta", "P2"},
                       {"CodMov", "1.02"}});
        ids << prazo(M{{"Advogado", "B"}, {"Data_Prazo", quando(15)}, {"Status", 1}, {"Pasta", "P1"}, {"CodMov", "2.01"}});
        // Entry 4 has no folder and no movement code. It shows how the client rule treats entries
        // without a client, and its accented Obs serves the search typed without accents.
        ids << prazo(M{{"Advogado", "B"}, {"Data_Prazo", quando(1, 4)}, {"Status", 2}, {"status_correspondente", 0},
                       {"Obs", "Audiência remarcada"}});
        // Entry 5 matches entry 1 in lawyer, deadline and status but has AG_tipo 1. No case
        // expects it, so a statement that stops leaving that type out fails in several cases.
        ids << prazo(M{{"Advogado", "O'NEIL"}, {"Data_Prazo", quando(15)}, {"Status", 0}, {"AG_tipo", 1}});
        ids << prazo(M{{"Advogado", "B"}, {"Data_Prazo", quando(15)}, {"Aviso_dias", 4}, {"Status", 0}, {"Pasta", "P2"},
                       {"status_correspondente", 1}});
        // ids counts from zero, so ids[3] is entry 4. The copy is its sole link to O'NEIL, which
        // is why it shows up when copied entries are asked for.
        db().exec("INSERT INTO Rirod_Copia_prazo (Ident_Agenda, Advogado) VALUES (:i, 'O''NEIL')", {{"i", ids[3]}});
    }

    // The entries (by position 1..6 in the fixture) the search lists.
    QList<int> lista(const FiltroAgenda& f)
    {
        const PesquisaAgenda p = MontaPesquisaAgenda(f, db().dialect());
        // An EXPECT and not an ASSERT, because the fatal form needs a function that returns void.
        EXPECT_TRUE(p.erro.isEmpty()) << p.erro.toStdString();
        // Positions count from 1. A row that is not in the fixture gives indexOf -1 and so
        // position 0, which no expected list holds.
        QList<int> out;
        db::Query q = db().query(p.sql, p.params);
        q.exec();
        while (q.next()) out << int(ids.indexOf(q.value(q.columnIndex("Ident")).toInt())) + 1;
        // Sorting keeps row order out of the comparison, so expected lists must be ascending.
        // Duplicates stay in, and an entry returned twice by a join would fail.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Filled in insertion order, which the expected lists rely on: position n is ids[n - 1].
    QList<int> ids;
};

TEST_P(PesquisaAgendaTest, FilterStatesListTheirEntries)
{
    struct Caso {
        const char* nome;
        std::function<void(FiltroAgenda&)> ajusta;
        QList<int> esperado;
    };
    const auto todos = [](FiltroAgenda& f) {
        f.todos = true;
        f.ativos = false;
    };
    // Most cases change one thing against the first two. For the correspondent's answer, 2 takes
    // both stored answers (entries 4 and 6), 0 takes entry 4 alone, and -1 applies no condition,
    // so entries that have no answer come back too.
    const Caso casos[] = {
        {"open only", [](FiltroAgenda&) {}, {1, 2, 6}},
        {"every status", todos, {1, 2, 3, 4, 6}},
        {"lawyer with an apostrophe", [](FiltroAgenda& f) { f.prazoPara = "O'NEIL"; }, {1}},
        {"also inserted by", [](FiltroAgenda& f) { f.prazoPara = "O'NEIL"; f.tambemInseridoPor = true; }, {1, 2}},
        {"inserted by asked by the caller", [](FiltroAgenda& f) { f.prazoPara = "O'NEIL"; f.incluiInseridoPor = true; }, {1, 2}},
        {"also copied",
         [&](FiltroAgenda& f) { todos(f); f.prazoPara = "O'NEIL"; f.tambemCopiados = true; },
         {1, 4}},
        {"group code list is a prefix match", [](FiltroAgenda& f) { f.listaMovimentacao = "1."; }, {1, 2}},
        {"code list", [&](FiltroAgenda& f) { todos(f); f.listaMovimentacao = "1.01,2.01"; }, {1, 3}},
        {"single group code", [&](FiltroAgenda& f) { todos(f); f.movimentacao = "2."; }, {3}},
        {"both answers", [&](FiltroAgenda& f) { todos(f); f.statusDiligencia = 2; }, {4, 6}},
        {"accepted", [&](FiltroAgenda& f) { todos(f); f.statusDiligencia = 0; }, {4}},
        {"no answer asked", [&](FiltroAgenda& f) { todos(f); f.statusDiligencia = -1; }, {1, 2, 3, 4, 6}},
        {"client code without regard to case", [&](FiltroAgenda& f) { todos(f); f.cliente = "c1"; }, {1, 3}},
        {"folder pattern typed", [&](FiltroAgenda& f) { todos(f); f.pasta = "p%"; }, {1, 2, 3, 6}},
        {"observation without accents", [&](FiltroAgenda& f) { todos(f); f.observacao = "AUDIENCIA"; }, {4}},
        {"entry number", [&](FiltroAgenda& f) { todos(f); f.agNumero = QString::number(ids[2]); }, {3}},
        {"entry number not a number", [&](FiltroAgenda& f) { todos(f); f.agNumero = "12a"; }, {1, 2, 3, 4, 6}},
        {"warned period, 5 warning days reach 10/03",
         [](FiltroAgenda& f) { f.datas = {true, QDate(2024, 3, 10), QDate(2024, 3, 10)}; },
         {1}},
        {"plain deadline range",
         [](FiltroAgenda& f) { f.avisadosNoPeriodo = false; f.datas = {true, QDate(2024, 3, 15), QDate(2024, 3, 15)}; },
         {1, 6}},
        {"created numbers whatever the filters",
         [&](FiltroAgenda& f) { f.prazoPara = "B"; f.numerosCriados = QString::number(ids[0]); },
         {1, 2, 6}},
        {"created numbers stay under the security rule",
         [&](FiltroAgenda& f) {
             // Lawyer B gives entries 2 and 6, and the created number would add entry 1 as in the
             // case before. Entry 1 is in folder P1, which the rule excludes, so {2, 6} shows that
             // the rule also binds the created numbers.
             f.prazoPara = "B";
             f.numerosCriados = QString::number(ids[0]);
             // The IS NULL branch is needed because in SQL a NULL folder compared with <> is
             // neither true nor false, and the row would be dropped.
             f.seguranca = db::SqlCondition("(Pasta IS NULL OR Pasta <> ?)", {"P1"});
         },
         {2, 6}},
        {"client rule hides other clients, never entries without one",
         [&](FiltroAgenda& f) { todos(f); f.regraCliente = db::SqlCondition::in("Cliente", {"C2"}); },
         {2, 4, 6}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroAgenda f;
        // Set before ajusta runs, so that the plain deadline case can switch it off again.
        f.avisadosNoPeriodo = true;
        c.ajusta(f);
        EXPECT_EQ(lista(f), c.esperado);
    }
}

TEST_P(PesquisaAgendaTest, ValuesAreBoundAndStatusIsRequired)
{
    FiltroAgenda f;
    f.prazoPara = "O'NEIL";
    // The quote would end a string literal if the text were pasted into the statement, and the
    // rest would then make the condition true for all rows.
    f.pasta = "x' OR 1=1 --";
    const PesquisaAgenda p = MontaPesquisaAgenda(f, db().dialect());
    EXPECT_FALSE(p.sql.contains("NEIL"));
    EXPECT_FALSE(p.sql.contains("OR 1=1"));
    EXPECT_TRUE(p.params.values().contains(QVariant("O'NEIL")));
    // As a bound value the text is just a folder code that no entry has, so nothing is listed.
    EXPECT_TRUE(lista(f).isEmpty());

    FiltroAgenda semStatus;
    // With the default status switched off and no other chosen, the builder gives a message and
    // leaves the SQL empty; callers have to look at erro before they run sql.
    semStatus.ativos = false;
    const PesquisaAgenda erro = MontaPesquisaAgenda(semStatus, db().dialect());
    EXPECT_EQ(erro.erro, "Nenhum status do prazo selecionado !");
    EXPECT_TRUE(erro.sql.isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(PesquisaAgendaTest);

} // namespace
