// The contract's receivables tab: the listing boxes, opening a receivable,
// cancelling and the refusals of the apportionment actions.
#include "telacontratostest.h"

#include <QCheckBox>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace lavrix;

namespace {

// Drives the receivables tab of contract K-1 through its grid, check boxes and buttons, then
// checks the rows shown, the prompts raised and the stored status. SetUp stores four receivables
// on K-1 that differ in client and status, and documentos reads the first grid column back, so a
// listing is compared as a list of document numbers. Prompt answers are set before the click that
// asks for them. The prompt log is compared whole, so it is cleared between steps.
class AbaContasPRTest : public test::TelaContratosTest {
protected:
    void SetUp() override
    {
        TelaContratosTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure()) return;
        int dia = 1;
        // The day counter gives A, B, C and D the due dates 1 to 4 March 2026.
        for (const auto& [numdoc, cliente, status] :
             {std::tuple{"A", "C1", 0}, std::tuple{"B", "C1", 4}, std::tuple{"C", "C2", 0}, std::tuple{"D", "C1", 1}})
            db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_pg, Status, Contrato, Dt_Vencim) "
                      "VALUES ('FAT', :n, :c, 'R', 10, 0, :st, 'K-1', :d)",
                      {{"n", numdoc}, {"c", cliente}, {"st", status}, {"d", QDateTime(QDate(2026, 3, dia++), QTime())}});
    }
    QStringList documentos(QTableWidget* g)
    {
        QStringList l;
        for (int r = 0; r < g->rowCount(); ++r) l << g->item(r, 0)->text();
        return l;
    }
};

TEST_P(AbaContasPRTest, BoxesListTheContractsReceivables)
{
    auto* w = abreAba("K-1", "TabContasPR");
    ASSERT_NE(w, nullptr);
    auto* grade = find<QTableWidget>(w, "cxGridContasPR");
    EXPECT_EQ(documentos(grade), (QStringList{"A", "D"}));
    EXPECT_TRUE(grade->isColumnHidden(8));
    find<QCheckBox>(w, "Chq_Apresenta_CPRs")->click();
    EXPECT_EQ(documentos(grade), (QStringList{"A", "B", "D"}));
    find<QCheckBox>(w, "cbx_CPRs_Rateadas")->click();
    // C belongs to client C2 while the others belong to C1, and it appears once the second box is
    // ticked.
    EXPECT_EQ(documentos(grade), (QStringList{"A", "B", "C", "D"}));
    EXPECT_FALSE(grade->isColumnHidden(8));
    EXPECT_EQ(grade->item(2, 8)->text(), "Sim");
    EXPECT_EQ(grade->item(0, 8)->text(), "Não");
    find<QCheckBox>(w, "Chq_Apresenta_CPRs")->click();
    // With the second box alone ticked A and D go too, so that box does more than add C to the
    // list.
    EXPECT_EQ(documentos(grade), QStringList{"C"});
    // Opening one asks first; the receivables screen is not in this program.
    prompts.answer(ui::Answer::Yes);
    emit grade->cellDoubleClicked(0, 0);
    EXPECT_EQ(prompts.texts(), (QStringList{"Deseja abrir a CPR selecionada ?", "Esta função não está disponível nesta versão do Lavrix."}));
}

TEST_P(AbaContasPRTest, CancellingSkipsSettledOnesAndTheApportionmentActionsWantOneRow)
{
    auto* w = abreAba("K-1", "TabContasPR");
    ASSERT_NE(w, nullptr);
    find<QCheckBox>(w, "Chq_Apresenta_CPRs")->click();
    auto* grade = find<QTableWidget>(w, "cxGridContasPR");
    ASSERT_EQ(documentos(grade), (QStringList{"A", "B", "D"}));
    ASSERT_TRUE(click(w, "btnCancelaCPR"));
    EXPECT_EQ(prompts.texts(), QStringList{"Nenhuma conta foi selecionado."});
    prompts.clear();
    grade->selectRow(0);
    // Select adds the second row to the one already selected, and Rows widens the index in column
    // 0 to the full row. Two selected rows are what both apportionment buttons refuse.
    grade->selectionModel()->select(grade->model()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    for (const auto& [botao, aviso] : {std::pair{"btnRateio", "Deve ser selecionada UMA fatura para ser rateada."},
                                       std::pair{"btnApagarRateio", "Deve ser selecionada UMA fatura cujo rateio será apagado."}}) {
        ASSERT_TRUE(click(w, botao));
        EXPECT_EQ(prompts.texts(), QStringList{aviso});
        prompts.clear();
    }
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCancelaCPR"));
    EXPECT_EQ(prompts.texts(), (QStringList{"Deseja cancelar as contas selecionadas?", "Atenção! Faturas já baixadas não serão canceladas.",
                                            "Contas Canceladas. Contas que já estavam baixadas não foram canceladas."}));
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_ContaPR WHERE Numdoc = 'A'").toInt(), 5);
    // B was selected as well, but it had status 4 and keeps it, while A goes from 0 to 5.
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_ContaPR WHERE Numdoc = 'B'").toInt(), 4);
    EXPECT_TRUE(scalar("SELECT Historico FROM Rirod_ContaPR WHERE Numdoc = 'A'").toString().startsWith("Cancelada no contrato em "));
}

LAVRIX_INSTANTIATE_DB_TEST(AbaContasPRTest);

} // namespace
