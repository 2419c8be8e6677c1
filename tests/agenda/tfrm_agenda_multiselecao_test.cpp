// The bulk dialog headless: opening with nothing left to act on, and
// "Cumprir Prazo" with nothing checked, then a checked row complied with.
#include "agendatelafixture.h"
#include "agenda/rules/servicosprazo.h"
#include "agenda/screens/tfrm_agenda_multiselecao.h"

#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

class MultiSelecaoTelaTest : public test::AgendaTelaTest {
protected:
    void SetUp() override
    {
        AgendaTelaTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without
        // this guard the insert would still run on a database that was not prepared.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A', 'Ana', 'Ativo')");
    }
    // Returns what insere gives back, which Abre takes as the deadline's identifier. Status 0 is a
    // deadline still to be complied with; status 1 leaves the dialog nothing to act on.
    int prazo(int status)
    {
        return ServicoPrazos(db()).insere({{"Pasta", ""}, {"Advogado", "A"}, {"Advogado_or", "A"}, {"Status", status},
                                           {"Data_Prazo", QDateTime::currentDateTime()}});
    }
};

TEST_P(MultiSelecaoTelaTest, NothingToActOnOpensNothing)
{
    auto* w = show(new TFrm_Agenda_MultiSelecao);
    EXPECT_FALSE(w->Abre({prazo(1)}));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Nenhum registro encontrado, favor filtrar primeiro os prazos !"));
}

TEST_P(MultiSelecaoTelaTest, ComplyingAsksThenNeedsACheckedRow)
{
    const int a = prazo(0), b = prazo(0);
    auto* w = show(new TFrm_Agenda_MultiSelecao);
    ASSERT_TRUE(w->Abre({a, b}));
    find<QRadioButton>(w, "rbCumprir")->click();
    EXPECT_EQ(find<QLabel>(w, "lblTotal")->text(), "Total : 2");
    // Queued before the click because the question comes up inside the handler. Yes gets past it,
    // and the lack of a checked row is then reported as a second prompt.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCumprirPrazo"));
    EXPECT_EQ(prompts.texts(), (QStringList{QString::fromUtf8("Deseja realmente cumprir os prazos selecionados ?"),
                                            QString::fromUtf8("Nenhum prazo selecionado para cumprir !")}));

    auto* lista = find<QTreeWidget>(w, "lvPrazos");
    lista->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(find<QLabel>(w, "lblSelecionados")->text(), "Selecionados : 1");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCumprirPrazo"));
    // Read back from linhas() and not taken from a or b: the two deadlines are created moments
    // apart, and the test does not fix which one is listed first.
    const int marcado = w->linhas().at(1).ident;
    EXPECT_EQ(w->linhas().at(1).id, "ok");
    EXPECT_NE(scalar("SELECT Status FROM Rirod_agenda_table WHERE Ident = :i", {{"i", marcado}}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_agenda_table WHERE Ident = :i", {{"i", w->linhas().at(0).ident}}).toInt(), 0);
}

LAVRIX_INSTANTIATE_DB_TEST(MultiSelecaoTelaTest);

} // namespace
