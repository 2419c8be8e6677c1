// The expense payment and revision screens through their controls: the
// printout of the rows in selection order, the currency check with several
// currencies, and a revision box ticked in the grid written without a
// history line.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "expenses/screens/painelfiltrosdebitep.h"
#include "expenses/screens/tform_debitep.h"
#include "expenses/screens/tform_revisadb.h"
#include "platform/dataset/recordset.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/reports/relatorios.h"

#include <QItemSelectionModel>
#include <QComboBox>
#include <QLabel>

using namespace lavrix;

namespace {

class TelaDebitePTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C1', 'Cliente Um'), ('C2', 'Cliente Dois')");
        db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, DebPago, Status, Valor_Adv, ValorT, moeda) "
                  "VALUES (1, 'C1', 'ANA', :d, 'N', 0, 10, 12, 'R$'), (2, 'C2', 'ANA', :d, 'N', 0, 20, 24, 'US$')",
                  {{"d", QDate(2026, 3, 10).startOfDay()}});
    }
    void TearDown() override
    {
        ui_common::setExibeRelatorio(nullptr);
        core::session().clear();
        // A test fills the data module's status table: none stays for the next.
        core::datamGer().Fecha();
        ScreenTest::TearDown();
    }
    expenses::TForm_DebiteP* abre()
    {
        auto* w = show(new expenses::TForm_DebiteP);
        w->inicia();
        w->filtros->cbOrdem->setCurrentIndex(0); // "Numero"
        EXPECT_TRUE(click(w, "BtProcura"));
        EXPECT_EQ(w->lblQuantidade->text(), "2");
        return w;
    }
    static void seleciona(expenses::TForm_DebiteP* w, int linha)
    {
        QAbstractItemView* v = w->grdDebites->view();
        v->selectionModel()->select(v->model()->index(linha, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

TEST_P(TelaDebitePTest, ImprimeNaOrdemDeSelecao)
{
    auto* w = abre();
    w->grdDebites->view()->clearSelection();
    ASSERT_TRUE(click(w, "BtImprimir"));
    EXPECT_EQ(prompts.lastText(), "Favor selecionar ao menos um debite para ser impresso.");

    QStringList linhas;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { linhas = r.prepare().lines(); });
    seleciona(w, 1);
    seleciona(w, 0);
    ASSERT_TRUE(click(w, "BtImprimir"));
    const int dois = int(linhas.indexOf("2 Cliente Dois 10/03/2026 24,00"));
    const int um = int(linhas.indexOf("1 Cliente Um 10/03/2026 12,00"));
    ASSERT_GE(dois, 0) << linhas.join('\n').toStdString();
    EXPECT_GT(um, dois);
    EXPECT_TRUE(linhas.contains("Total 36,00"));
}

TEST_P(TelaDebitePTest, MoedasDiferentesSoBloqueiamComVariasMoedas)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('MultiplasMoedas', 'V')");
    core::datamGer().AtualizarParametros();
    auto* w = abre();
    seleciona(w, 0);
    seleciona(w, 1);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtGerarBaixas"));
    EXPECT_EQ(prompts.lastText(), "Atenção! Todos os debites selecionados devem estar na mesma moeda.");

    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'MultiplasMoedas'");
    core::datamGer().AtualizarParametros();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtGerarBaixas"));
    EXPECT_EQ(prompts.lastText(), "Esta função não está disponível nesta versão do Lavrix.");
}

TEST_P(TelaDebitePTest, FiltroDeStatusSoComAcesso)
{
    db().exec("UPDATE Rirod_Debite SET Status = 1 WHERE Numero = 2");
    core::datamGer().IniciaStatusDebite();
    core::session().access = "E1";
    auto* semAcesso = abre();
    EXPECT_FALSE(semAcesso->filtros->cbStatus->isEnabled());
    EXPECT_EQ(semAcesso->filtros->cbStatus->currentText(), "Todos");

    core::session().access = "R5";
    auto* w = show(new expenses::TForm_DebiteP);
    w->inicia();
    ASSERT_TRUE(w->filtros->cbStatus->isEnabled());
    w->filtros->cbStatus->setCurrentText("Em Cobrança");
    ASSERT_TRUE(click(w, "BtProcura"));
    EXPECT_EQ(w->lblQuantidade->text(), "1");
    EXPECT_EQ(w->listagem().value("Numero").toInt(), 2);
}

TEST_P(TelaDebitePTest, AbaDadosLimpaAUnidadeDoProprioDebite)
{
    db().exec("UPDATE Rirod_Debite SET Unidade = 'U9'");
    db().exec("UPDATE Rirod_Debite SET Usuario = 'U1' WHERE Numero = 1");
    core::session().allUnits = true;
    auto* w = abre();
    ASSERT_EQ(w->listagem().value("Numero").toInt(), 1);
    EXPECT_TRUE(w->tbsDados->isEnabled());
    w->PageControl1->setCurrentWidget(w->tbsDados);
    ASSERT_TRUE(click(w, "spUnidade"));
    EXPECT_TRUE(scalar("SELECT Unidade FROM Rirod_Debite WHERE Numero = 1").isNull());
    EXPECT_EQ(scalar("SELECT Unidade FROM Rirod_Debite WHERE Numero = 2").toString(), "U9");
    w->listagem().next(); // another user's expense
    EXPECT_FALSE(w->tbsDados->isEnabled());
}

TEST_P(TelaDebitePTest, CaixaDeRevisaoMarcadaNaoEscreveHistorico)
{
    db::RecordSet lista;
    lista.setDatabase(db());
    lista.setSql("SELECT Numero, Revisado_DB, Data, Valor_Adv, ValorT, Hist FROM Rirod_Debite ORDER BY Numero");
    lista.setUpdateTable("Rirod_Debite", {"Numero"});
    lista.open();
    auto* w = show(new expenses::TForm_revisaDb(&lista));
    EXPECT_FALSE(isEnabled(w, "btnGravar"));
    QAbstractItemView* v = w->grdRevisao->view();
    const int coluna = w->grdRevisao->columnByField("Revisado_DB");
    ASSERT_GE(coluna, 0);
    emit v->clicked(v->model()->index(0, coluna));
    EXPECT_TRUE(isEnabled(w, "btnGravar"));
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT Revisado_DB FROM Rirod_Debite WHERE Numero = 1").toInt(), 1);
    EXPECT_TRUE(scalar("SELECT Hist FROM Rirod_Debite WHERE Numero = 1").isNull());
    EXPECT_FALSE(isEnabled(w, "btnGravar"));
}

LAVRIX_INSTANTIATE_DB_TEST(TelaDebitePTest);

} // namespace
