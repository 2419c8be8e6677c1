// The tab "Faturamento" of the contract screen: the limit panel by limit
// kind, the project lines, the process-billing conditions with their
// exceptions, and the expenses' billing date, driven through their controls
// over a saved contract.
#include "telacontratostest.h"
#include "contracts/data/projetoscontrato.h"
#include "contracts/rules/configuracaotela.h"
#include "contracts/rules/termoscontrato.h"
#include "contracts/screens/abacondicoes.h"
#include "contracts/screens/abaprojetos.h"
#include "contracts/screens/tform_contratos.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/report/previewdialog.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// Seeds the lookup rows the billing tab's combo boxes and checks draw on, on top of what the base
// fixture prepares, and adds two shorthands: conta for integer scalars and escolhe for combo
// boxes.
class FaturamentoTest : public test::TelaContratosTest {
protected:
    void SetUp() override
    {
        TelaContratosTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so it
        // has to be tested again here before db() is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // 'M1' is an ordinary movement, printed by the summary test; 'M.' is a group, whose saving
        // asks for confirmation.
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('M1', 'Sentenca'), ('M.', 'Grupo')");
        db().exec("INSERT INTO Rirod_FaseP (Codigo, Descricao) VALUES ('F1', 'Inicial')");
        db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('TP1', 'Civel'), ('TP2', 'Trabalhista')");
        // S2 is inactive, so the condition test can tell whether the sector list filters by Ativo.
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Civel', 1), ('S2', 'Antigo', 0)");
        core::session().userCode = "U1";
    }
    void TearDown() override
    {
        // The session outlives the test, so the user code is cleared before the base fixture is
        // torn down; otherwise the next test would start with "U1".
        core::session().userCode.clear();
        TelaContratosTest::TearDown();
    }
    int conta(const QString& sql) { return scalar(sql).toInt(); }
    // Chooses an entry the way a user does. setCurrentIndex does not emit activated, so the signal
    // is sent by hand for the handlers connected to it. A text that is not in the list gives index
    // -1 and empties the choice without failing here; the expectation after it is what would
    // notice.
    void escolhe(QWidget* w, const char* nome, const QString& texto)
    {
        auto* c = find<QComboBox>(w, nome);
        c->setCurrentIndex(c->findText(texto));
        emit c->activated(c->currentIndex());
    }
};

// A plain TEST: layoutFranquia works from three integers and needs neither screen nor database.
// The cap matters by kind: with cap 1, kind 2 trades the quantity for the cap value, while kind 4
// keeps the quantity. Kind 10 turns on the flexible grace without the panel itself.
TEST(LayoutFranquia, FollowsTheRegimeTheKindAndTheCount)
{
    // fichat, kind, horasCap: panel, quantity, between, percentage, cap value,
    // by months, periods, flexible grace.
    const struct {
        int fichat, limite, cap;
        bool painel, quantidade, entre, percentual, valorCap, porMeses, periodos, flex;
    } casos[] = {{1, 1, 0, false, false, false, false, false, false, false, false},
                 {2, 0, 0, false, false, false, false, false, false, false, false},
                 {2, 1, 0, true, true, false, true, false, false, false, false},
                 {2, 2, 1, true, false, false, true, true, false, false, false},
                 {2, 4, 1, true, true, false, true, false, false, false, false},
                 {3, 7, 0, true, false, true, true, false, false, false, false},
                 {3, 8, 0, true, false, false, false, false, true, false, false},
                 {3, 9, 0, true, false, false, false, false, false, true, false},
                 {3, 10, 0, false, false, false, false, false, false, false, true}};
    for (const auto& c : casos) {
        const LayoutFranquia l = layoutFranquia(c.fichat, c.limite, c.cap);
        // The flags are compared by position, so this list and the expected one must keep the same
        // order; a new flag goes into both at the same place.
        const std::vector<bool> obtido{l.painel, l.quantidade, l.entre, l.percentual,
                                       l.valorCap, l.porMeses, l.periodos, l.carenciaFlex};
        const std::vector<bool> esperado{c.painel, c.quantidade, c.entre, c.percentual,
                                         c.valorCap, c.porMeses, c.periodos, c.flex};
        EXPECT_EQ(obtido, esperado) << c.fichat << "/" << c.limite << "/" << c.cap;
    }
}

TEST_P(FaturamentoTest, TheLimitPanelEditsTheContract)
{
    // Regime 3 with kind 7 is the "between" case of the layout table, the one that needs a second
    // value beside the quantity. The 5 is stored beforehand to show that saving the other field
    // leaves it alone.
    db().exec("UPDATE Rirod_Contratos SET Fichat = 3, Limite_Ft = 7, Quant_Lim_Ft = 5 WHERE Numero = 'K-1'");
    auto* w = abreAba("K-1", "TabFranquia");
    ASSERT_TRUE(w);
    EXPECT_TRUE(find<QWidget>(w, "edtValorTeto")->isVisibleTo(w));
    EXPECT_FALSE(find<QWidget>(w, "pnlFranquiaPorMeses")->isVisibleTo(w));
    type(w, "edtValorTeto", "40,00");
    // Typing in the panel is enough to put the contract in edit; no edit button is pressed first.
    EXPECT_EQ(w->estado(), TForm_Contratos::Estado::Editando);
    ASSERT_TRUE(click(w, "BtGrava"));
    db::Query q = db().select("SELECT Quant_Lim_Ft, valor_teto FROM Rirod_Contratos WHERE Numero = 'K-1'");
    ASSERT_TRUE(q.next());
    // The untouched quantity must survive the save next to the new 40.
    EXPECT_EQ(q.value(0).toDouble(), 5.0);
    EXPECT_EQ(q.value(1).toDouble(), 40.0);

    // The kind chosen on the data, while editing, lays the panel out.
    find<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
    escolhe(w, "cbLimiteFt", QString::fromUtf8("Carência (mensal)"));
    ASSERT_EQ(w->estado(), TForm_Contratos::Estado::Editando);
    find<QTabWidget>(w, "PageControl1")->setCurrentWidget(find<QWidget>(w, "TabFaturamento"));
    // The panel has to follow the unsaved choice: the upper value goes away and the plain quantity
    // takes over, although the stored kind is still 7.
    EXPECT_FALSE(find<QWidget>(w, "edtValorTeto")->isVisibleTo(w));
    EXPECT_TRUE(find<QWidget>(w, "spQuantLimFt")->isVisibleTo(w));
    // The answer is set before the click because the cancel, with a change pending, runs inside
    // it.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtCancela"));
}

// Walks one project line through its refusals, then saves it, adds a second line and deletes one.
// click tells that the button was pressed, not that the save went through, so the outcome is read
// from the last prompt and from the table.
TEST_P(FaturamentoTest, ProjectLinesAreCheckedAndFoundAgain)
{
    auto* w = abreAba("K-1", "TabFatProjetos");
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "btInserirProj"));
    // The checks in order, each leaving the row in edit.
    ASSERT_TRUE(click(w, "btGravarProj"));
    EXPECT_EQ(prompts.lastText(), "Preencha a coluna Tipo.");
    escolhe(w, "cbTipoProj", "Fase Projeto");
    ASSERT_TRUE(click(w, "btGravarProj"));
    EXPECT_EQ(prompts.lastText(), "Preencha a coluna Fase.");
    // Changing the type changes which column is required: the same unsaved row was refused for its
    // phase and is now refused for its movement.
    escolhe(w, "cbTipoProj", "Movimentacao");
    ASSERT_TRUE(click(w, "btGravarProj"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Preencha a coluna Movimentação."));
    // The group code satisfies the check for a filled movement. Its confirmation comes after the
    // plain checks, so the missing value type is reported first.
    type(w, "edtMovimentoProj", "M.");
    ASSERT_TRUE(click(w, "btGravarProj"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Preencha a coluna \"Valor é\" "));
    // A percentage without its base saves; the decision shows for movements
    // and the base for percentages only.
    escolhe(w, "cbTipoValorProj", "Percentual");
    EXPECT_TRUE(find<QWidget>(w, "cbSobreProj")->isVisibleTo(w));
    EXPECT_TRUE(find<QWidget>(w, "cbDecisaoProj")->isVisibleTo(w));
    type(w, "edtValorProj", "10");
    // A group of movements: No keeps editing, Yes saves.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btGravarProj"));
    EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8("Você Selecionou um grupo na Movimentação.")));
    // The question was answered No, so nothing may have reached the table yet.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Proc_Contrato"), 0);
    // The save button still being enabled shows that the row stayed in edit and can be sent again.
    EXPECT_TRUE(isEnabled(w, "btGravarProj"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btGravarProj"));
    // The base left unchosen must be stored as NULL, not as an empty text.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Proc_Contrato WHERE Contrato = 'K-1' AND Tipo = 'Movimentacao' "
                    "AND Codigo = 'M.' AND Tipo_Valor = 'Percentual' AND Valor = 10 AND Sobre IS NULL"),
              1);
    // The audit row names the line by the movement's description, 'Grupo', and not by its code
    // 'M.'.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCont_Proj' AND Operacao = 'Inserir' "
                    "AND par1 = 'K-1' AND par2 = 'Grupo'"),
              1);

    // A phase line; the saved row is chosen again.
    ASSERT_TRUE(click(w, "btInserirProj"));
    escolhe(w, "cbTipoProj", "Fase Projeto");
    EXPECT_FALSE(find<QWidget>(w, "cbDecisaoProj")->isVisibleTo(w));
    escolhe(w, "cbFaseProj", "Inicial");
    escolhe(w, "cbTipoValorProj", "Valor");
    EXPECT_FALSE(find<QWidget>(w, "cbSobreProj")->isVisibleTo(w));
    ASSERT_TRUE(click(w, "btGravarProj"));
    auto* grade = find<QTableWidget>(w, "cxGridProjetos");
    ASSERT_EQ(grade->rowCount(), 2);
    // The grid shows the description of phase F1, so the current row is recognised by "Inicial"
    // rather than by its code.
    EXPECT_EQ(grade->item(grade->currentRow(), AbaProjetos::ColItem)->text(), "Inicial");
    // The decision control hides for a phase line, but the grid column must stay, since the first
    // line is a movement.
    EXPECT_FALSE(grade->isColumnHidden(AbaProjetos::ColDecisao));

    // Nothing inserted or deleted while the contract is edited.
    type(w, "edtFatProjAtivo", "99,00");
    ASSERT_EQ(w->estado(), TForm_Contratos::Estado::Editando);
    // The result of the click is left unchecked; what counts is the refusal, whose text differs
    // between inserting and deleting.
    click(w, "btInserirProj");
    EXPECT_EQ(prompts.lastText(), "Salve o contrato antes de inserir um Faturamento por projeto.");
    click(w, "btApagarProj");
    EXPECT_EQ(prompts.lastText(), "Salve o Contrato antes de excluir um Faturamento por projeto.");
    // Saving the contract ends its edit, which is what lets the deletion below go ahead.
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_EQ(scalar("SELECT Fat_Proj_Ativo FROM Rirod_Contratos WHERE Numero = 'K-1'").toDouble(), 99.0);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btApagarProj"));
    EXPECT_EQ(prompts.lastText(), "Deseja apagar este valor?");
    // Two lines were saved and one confirmed deletion leaves one.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Proc_Contrato"), 1);
}

// Follows a condition from insertion to deletion, together with the two kinds of rows that hang on
// its ident: exceptions by fat_ident and places by Ident_FatProcesso.
TEST_P(FaturamentoTest, AConditionWithItsExceptions)
{
    // The setting is changed before the screen opens, so the sector list is filled under it.
    db().exec("UPDATE Rirod_Default_ SET SetorCustoInativo = '1'");
    auto* w = abreAba("K-1", "TabCondicoes");
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "btInserirCond"));
    auto* setores = find<QComboBox>(w, "cbSetorCondicao");
    EXPECT_EQ(setores->findData("S2"), -1);  // active sectors only
    // Chosen by its data and without the activated signal, so the condition has to take the sector
    // from the box itself; the query by Setor_Custo = 'S1' further down confirms it.
    setores->setCurrentIndex(setores->findData("S1"));
    // The states and cities wait for the save.
    ASSERT_TRUE(click(w, "btSelecaoUfComarca"));
    // Places are stored against the condition's ident, so the condition has to be saved before
    // they can be chosen.
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Grave as condições de faturamento antes de selecionar UF e Comarca."));
    ASSERT_TRUE(click(w, "btGravarCond"));
    EXPECT_EQ(find<QTableWidget>(w, "cxGridCondicoes")->item(0, AbaCondicoes::ColUfComarca)->text(),
              QString::fromUtf8("Seleção"));
    // Saved, the choice of states and cities opens for the condition.
    ASSERT_TRUE(click(w, "btSelecaoUfComarca"));
    // The click returns while the window is still open. It is found by object name among the
    // screen's children and closed before work goes on behind it.
    auto* selecao = w->findChild<QWidget*>("TfrmContrato_FP_UFComarca");
    ASSERT_TRUE(selecao);
    EXPECT_TRUE(selecao->isVisible());
    selecao->close();
    // Without a type of its own the condition lists the types it leaves out.
    ASSERT_TRUE(find<QWidget>(w, "pnlExcecoes")->isVisibleTo(w));
    ASSERT_TRUE(click(w, "btInserirExc"));
    escolhe(w, "cbAcaoExcecao", "Trabalhista");
    ASSERT_TRUE(click(w, "btGravarExc"));
    // The ident ties the exception to this condition, and the place rows below are built from it
    // too.
    const int condicao = conta("SELECT ident FROM rirod_contrato_fatprocesso WHERE Contrato = 'K-1' AND Setor_Custo = 'S1'");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_contrato_fatprocesso_excecao WHERE acao = 'TP2' AND fat_ident = " +
                    QString::number(condicao)),
              1);
    // With a type the exceptions hide.
    escolhe(w, "cbAcaoCondicao", "Civel");
    // The panel must hide as soon as the type is chosen, and the check after the save makes sure
    // that showing the saved row does not bring it back.
    EXPECT_FALSE(find<QWidget>(w, "pnlExcecoes")->isVisibleTo(w));
    ASSERT_TRUE(click(w, "btGravarCond"));
    EXPECT_FALSE(find<QWidget>(w, "pnlExcecoes")->isVisibleTo(w));

    // Deleting the condition takes its exceptions and its places.
    db().exec("CREATE TABLE IF NOT EXISTS Rirod_Contrato_FP_UFComarca (Ident_FatProcesso INTEGER, UF VARCHAR(2), Id_Capitais INTEGER)");
    // The SP row belongs to the condition. The RJ row carries an ident 1000 higher and stands for
    // another condition, so the deletion must leave it: one row remains at the end.
    db().exec("INSERT INTO Rirod_Contrato_FP_UFComarca (Ident_FatProcesso, UF) VALUES (:c, 'SP'), (:c + 1000, 'RJ')",
              {{"c", condicao}});
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btApagarCond"));
    EXPECT_EQ(prompts.lastText(), "Deseja apagar este registro?");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_contrato_fatprocesso"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_contrato_fatprocesso_excecao"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Contrato_FP_UFComarca"), 1);
}

// Checks the place of the date group as well as its values, since the group moves when the expense
// list is not needed.
TEST_P(FaturamentoTest, TheExpensesBillingDateSitsBesideTheirList)
{
    db().exec("UPDATE Rirod_Contratos SET Despesas = 1 WHERE Numero = 'K-1'");
    auto* w = abreAba("K-1", "TabSheet4");
    ASSERT_TRUE(w);
    auto* lista = find<QWidget>(w, "pnlListaDespesas");
    auto* data = find<QWidget>(w, "gbDataFatDeb");
    // Positions are mapped to the screen, because x() alone is relative to the parent and two
    // widgets with different parents could not be compared.
    const int aDireita = data->mapTo(w, QPoint()).x();
    EXPECT_GT(aDireita, lista->mapTo(w, QPoint()).x() + lista->width());
    ASSERT_TRUE(click(w, "chkUsaDataFatDeb"));
    EXPECT_EQ(w->estado(), TForm_Contratos::Estado::Editando);
    escolhe(w, "cbTipoDataFatDeb", "Dia fixo");
    type(w, "spDataFatDeb", "10");
    ASSERT_TRUE(click(w, "rbDespesas0"));
    // The group must move by more than the list's width, closing the gap as well. With a list 300
    // wide and the group at 320, it has to end up left of 20.
    EXPECT_LT(data->mapTo(w, QPoint()).x(), aDireita - lista->width());
    ASSERT_TRUE(click(w, "BtGrava"));
    // "Dia fixo" is stored as 1 with day 10, and the date stays in use although the expense option
    // was changed before saving.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Contratos WHERE Numero = 'K-1' AND UsaDataFatDeb = 1 "
                    "AND TipoDataFatDeb = 1 AND DataFatDeb = 10"),
              1);
    // Moving the group must not leave a second copy of its controls in the screen, or lookups by
    // name would become ambiguous.
    EXPECT_EQ(w->findChildren<QWidget*>("chkUsaDataFatDeb").size(), 1);
}

// The price belongs to K-1 and the project line to K-2, so the report has to cover both contracts
// opened by the pattern, not just the one first shown.
TEST_P(FaturamentoTest, TheSummaryPrintsPricesAndProjectLines)
{
    db().exec("INSERT INTO Rirod_Ft_Contrato (Contrato, Tipo, Advogado, Valor) VALUES ('K-1', 'Advogado', 'A', 100)");
    db().exec("INSERT INTO Rirod_Proc_Contrato (Contrato, Tipo, Codigo, Valor, Tipo_Valor) "
              "VALUES ('K-2', 'Movimentacao', 'M1', 10, 'Valor')");
    auto* w = abreAba("K-1", "TabFaturamento");
    ASSERT_TRUE(w);
    w->abreext("K-%");
    ASSERT_TRUE(click(w, "BtRelatorio"));
    auto* preview = w->findChild<report::PreviewDialog*>();
    ASSERT_TRUE(preview);
    // Lines are joined with breaks, so a label and its name, as in "Movimentacao Sentenca", must
    // stand on the same printed line to be found.
    const QString texto = preview->document().lines().join("\n");
    for (const char* t : {"Ficha Tempo:", "Advogado Ana", "Projeto/Processo:", "Movimentacao Sentenca"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    preview->close();
}

TEST_P(FaturamentoTest, CorlanNamesTheTabProcessoDnpm)
{
    // The installation name is set before the screen opens, so that tab titles and column headers
    // are built under it.
    core::datamGer().setInstalacao("Corlan");
    auto* w = abreAba("K-1", "TabCondicoes");
    ASSERT_TRUE(w);
    auto* faturamento = find<QTabWidget>(w, "PageControlFaturamento");
    // The tab is located through its page, so the check does not depend on the order of the tabs.
    EXPECT_EQ(faturamento->tabText(faturamento->indexOf(find<QWidget>(w, "TabProjetoProcesso"))), "Processo DNPM");
    EXPECT_EQ(find<QTableWidget>(w, "cxGridCondicoes")->horizontalHeaderItem(AbaCondicoes::ColAcao)->text(),
              "Tipo do Projeto DNPM");
}

} // namespace

TEST_P(FaturamentoTest, TheServiceCodeOfNewProjectsKeepsItsLeadingZeros)
{
    // '001' and '1' are the same number but different codes. If the code went through an integer
    // on its way, the wrong service could be chosen.
    db().exec("INSERT INTO Rirod_Codigo (Codigo, Descricao, Ativo) VALUES ('001', 'Novo processo', 1), "
              "('1', 'Outro', 1)");
    auto* w = abreAba("K-1", "TabFatProjetos");
    ASSERT_TRUE(w);
    escolhe(w, "cbTipoProjNovos", QString::fromUtf8("001 - Novo processo"));
    ASSERT_EQ(w->estado(), TForm_Contratos::Estado::Editando);
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_EQ(scalar("SELECT Tipo_Proj_Novos FROM Rirod_Contratos WHERE Numero = 'K-1'").toString(), "001");
    // The code is followed through three places: the stored column, the contract as read back, and
    // the box shown after the save. The read result is asserted before it is dereferenced.
    const auto lido = dados::leContrato(db(), "K-1");
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->tipoProjNovos, "001");
    EXPECT_EQ(find<QComboBox>(w, "cbTipoProjNovos")->currentData().toString(), "001");
}

// The TEST_P cases run through this instantiation; LayoutFranquia is a plain TEST and does not
// need it.
LAVRIX_INSTANTIATE_DB_TEST(FaturamentoTest);

