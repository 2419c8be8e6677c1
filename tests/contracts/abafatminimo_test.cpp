// The "Faturamento Mínimo" tab, the place selection of a billing condition
// and the parties and related contracts, driven through their controls over
// a saved contract.
#include "telacontratostest.h"
#include "contracts/data/ufcomarcacontrato.h"
#include "contracts/rules/fatminimo.h"
#include "contracts/screens/tfrm_cadastrodespesacontratoufcomarca.h"
#include "contracts/screens/tfrmcontrato_fp_ufcomarca.h"
#include "core/serviceregistry.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// Checks minimum billing rules, place selection, parties, related contracts and expense values by
// place, acting on the controls and then reading the database. The fixture installs a picker
// service with prepared answers: a test fills respostas by operation name before a click and can
// read the request back from pedidos. Steps within a test build on each other, since a refused
// save leaves its row open for the next attempt and later counts include the earlier rows. Answers
// to questions must likewise be set before the click that raises them.
class AbaFatMinimoTest : public test::TelaContratosTest {
protected:
    void SetUp() override
    {
        TelaContratosTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The fixture keeps its own pointer to the picker it installs, so a test can change the
        // answers and inspect the requests while the screens use the same object.
        seletores = std::make_shared<test::SeletoresRespondidos>();
        core::installService<ui_common::Seletores>(seletores);
    }
    void TearDown() override
    {
        // The service registry outlives the fixture, so the picker is taken out here. TearDown
        // also runs after a SetUp that returned early, when no picker was installed.
        core::installService<ui_common::Seletores>(nullptr);
        TelaContratosTest::TearDown();
    }
    int conta(const QString& sql) { return scalar(sql).toInt(); }
    void faixa(QWidget* w, const char* ini, const char* fim, const char* valor)
    {
        // Fills the three band fields without saving. The caller must first have opened a band
        // with the insert or edit button, and clicks save afterwards.
        type(w, "edtFaixaIni", ini);
        type(w, "edtFaixaFim", fim);
        type(w, "edtValorFaixa", valor);
    }
    std::shared_ptr<test::SeletoresRespondidos> seletores;
};

TEST_P(AbaFatMinimoTest, RulesBandsAndConditionsAreKept)
{
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível'), ('S2', 'Trabalhista')");
    auto* w = abreAba("K-1", "TabFatMinimo");
    ASSERT_TRUE(w);
    // isVisibleTo asks whether the box would show together with the window, so the answer does not
    // depend on the window itself being on screen. There is no rule yet, and the band box stays
    // hidden until one is saved.
    EXPECT_FALSE(find<QWidget>(w, "gbValoresFatMinimo")->isVisibleTo(w));
    EXPECT_FALSE(isEnabled(w, "edtDescricaoFatMinimo"));

    // A discount above 100% is saved only after Yes.
    ASSERT_TRUE(click(w, "btnInserirFatMinimo"));
    type(w, "edtDescricaoFatMinimo", "Garantia");
    find<QRadioButton>(w, "rbValorMinimo")->click();
    // The chosen kind of minimum decides which field is open: the value is enabled and the period
    // is not.
    EXPECT_TRUE(isEnabled(w, "edtValorMinimoFat"));
    EXPECT_FALSE(isEnabled(w, "edtPeriodoMinimoFat"));
    type(w, "edtValorMinimoFat", "1.500,00");
    type(w, "edtDescontoFatMinimo", "150");
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnGravarFatMinimo"));
    EXPECT_EQ(prompts.lastText(), mensagensfatminimo::descontoMaior());
    // Answering No stores nothing but leaves the typed rule open, which is why the next save needs
    // no new insert and no retyping.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FatMinimo"), 0);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnGravarFatMinimo"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FatMinimo WHERE Numero_Contrato = 'K-1' AND TipoMinimo = 0 "
                    "AND Desconto = 150 AND Acumulado = 0"),
              1);
    EXPECT_EQ(find<QTableWidget>(w, "gridFatMinimo")->item(0, 3)->text(), "Mensal");
    // Saved again as shown, the discount keeps its value.
    ASSERT_TRUE(click(w, "btnEditarFatMinimo"));
    // The discount is still 150, above 100, so a Yes is ready for this save as well.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnGravarFatMinimo"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FatMinimo WHERE Desconto = 150"), 1);
    EXPECT_TRUE(find<QWidget>(w, "gbValoresFatMinimo")->isVisibleTo(w));

    // Bands: checked, overlap refused on insert and on edit.
    ASSERT_TRUE(click(w, "btnInserirValorFatMinimo"));
    faixa(w, "1", "12", "100,00");
    ASSERT_TRUE(click(w, "btnGravarValorFatMinimo"));
    ASSERT_TRUE(click(w, "btnInserirValorFatMinimo"));
    // 6 to 18 shares 6 to 12 with the stored band 1 to 12, so this save is refused.
    faixa(w, "6", "18", "200,00");
    ASSERT_TRUE(click(w, "btnGravarValorFatMinimo"));
    EXPECT_EQ(prompts.lastText(), mensagensfatminimo::intercalada());
    // The refused band stays open for correction. The next two attempts retype the same row
    // instead of inserting again.
    EXPECT_TRUE(isEnabled(w, "btnGravarValorFatMinimo"));
    // 13 to 18 no longer touches 1 to 12, which leaves the empty value as the reason for the
    // refusal.
    faixa(w, "13", "18", "");
    ASSERT_TRUE(click(w, "btnGravarValorFatMinimo"));
    EXPECT_EQ(prompts.lastText(), "Não foi informado um valor.");
    faixa(w, "13", "18", "200,00");
    ASSERT_TRUE(click(w, "btnGravarValorFatMinimo"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FatMinimo_Valores"), 2);
    find<QTableWidget>(w, "gridValoresFatMinimo")->setCurrentCell(1, 0);
    ASSERT_TRUE(click(w, "btnEditarValorFatMinimo"));
    // 10 to 18 meets 1 to 12 at 10, 11 and 12, so an edited band is held against the other one
    // just as a new band is.
    faixa(w, "10", "18", "200,00");
    ASSERT_TRUE(click(w, "btnGravarValorFatMinimo"));
    EXPECT_EQ(prompts.lastText(), mensagensfatminimo::intercalada());
    ASSERT_TRUE(click(w, "btnCancelarValorFatMinimo"));
    // After the refused edit is cancelled the stored start is still 13, so nothing of the attempt
    // reached the table.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FatMinimo_Valores WHERE FaixaIni = 13"), 1);

    // Conditions through the picker in multi-selection mode.
    seletores->respostas["IniciaSetor"] = "'S1','S2'";
    ASSERT_TRUE(click(w, "btnAddSetor_FatMinimo"));
    ASSERT_FALSE(seletores->pedidos.isEmpty());
    EXPECT_TRUE(seletores->pedidos.last().multiplo);
    EXPECT_EQ(find<QTableWidget>(w, "gridSetor_FatMinimo")->rowCount(), 2);
    ASSERT_TRUE(click(w, "btnAddSetor_FatMinimo"));
    // The same two sectors are picked again, and each gets its own message: filter keeps the
    // prompts that contain the text, one for S1 and one for S2.
    EXPECT_EQ(prompts.texts().filter("já está sendo utilizado como filtro").size(), 2);

    // While the rule is edited, bands and conditions are refused.
    ASSERT_TRUE(click(w, "btnEditarFatMinimo"));
    ASSERT_TRUE(click(w, "btnInserirValorFatMinimo"));
    EXPECT_EQ(prompts.lastText(), mensagensfatminimo::graveRegra("inserir"));
    ASSERT_TRUE(click(w, "btnAddUF_FatMinimo"));
    EXPECT_EQ(prompts.lastText(), mensagensfatminimo::graveRegraCondicao(CondicaoFatMinimo::UF));
    // The rule must leave edit before the next step, which deletes it.
    ASSERT_TRUE(click(w, "btnCancelarFatMinimo"));

    // Deleting the rule takes its bands and conditions.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnExcluirFatMinimo"));
    EXPECT_EQ(prompts.lastText(), "Confirma exclusão?");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FatMinimo"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FatMinimo_Valores"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FatMinimo_Setor"), 0);
    EXPECT_FALSE(find<QWidget>(w, "gbValoresFatMinimo")->isVisibleTo(w));

    // With the contract in edit a rule is not inserted.
    w->pedeEdicao();
    // Confirms that the contract really left browsing. Otherwise the refusal below would not be
    // tested under the state it is about.
    ASSERT_NE(w->estado(), TForm_Contratos::Estado::Navegando);
    ASSERT_TRUE(click(w, "btnInserirFatMinimo"));
    EXPECT_EQ(prompts.lastText(), mensagensfatminimo::graveContrato("cadastrar"));
    prompts.answer(ui::Answer::Yes);
    click(w, "BtCancela");
}

TEST_P(AbaFatMinimoTest, PlacesTickedUnderEachFilterAreAllSaved)
{
    db().exec("INSERT INTO Rirod_Capitais (id, Cidade, UF) VALUES (1, 'São Paulo', 'SP'), (2, 'Campinas', 'SP'), "
              "(3, 'Rio de Janeiro', 'RJ')");
    auto* w = show(new TfrmContrato_FP_UFComarca);
    // The number passed to Abre is the key under which the selection is saved. It is read back
    // with the same 9 further down.
    w->Abre(9);
    auto* grade = find<QTableWidget>(w, "gridLocais");
    // Ticks the rows whose city column equals the given text among those listed now, so a city
    // outside the current filter is not reached.
    const auto marca = [&](const QString& cidade) {
        for (int r = 0; r < grade->rowCount(); ++r)
            if (grade->item(r, 2)->text() == cidade) grade->item(r, 0)->setCheckState(Qt::Checked);
    };
    type(w, "edtUF", "SP");
    ASSERT_TRUE(click(w, "btnProcurar"));
    marca("");  // the state line
    marca("Campinas");
    type(w, "edtUF", "RJ");
    ASSERT_TRUE(click(w, "btnProcurar"));
    marca("Rio de Janeiro");
    find<QRadioButton>(w, "rbSomenteSelecionados")->click();
    // The two SP ticks still exist but are outside the RJ filter, so one line remains.
    EXPECT_EQ(grade->rowCount(), 1);  // only RJ's selected lines under the RJ filter

    // "&Cancelar" answered No keeps the dialog.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnCancelar"));
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(click(w, "btnOK"));
    // Each entry is the state, a semicolon and the city id, with 0 for the state line. SP;0 and
    // SP;2 were ticked before the second search, so the selection has to survive the grid being
    // refilled.
    EXPECT_EQ(dados::selecaoUfComarca(db(), 9), (QSet<QString>{"SP;0", "SP;2", "RJ;3"}));

    // Nothing selected: "Somente selecionados" lists nothing.
    auto* v = show(new TfrmContrato_FP_UFComarca);
    v->Abre(10);
    find<QRadioButton>(v, "rbSomenteSelecionados")->click();
    EXPECT_EQ(find<QTableWidget>(v, "gridLocais")->rowCount(), 0);
}

TEST_P(AbaFatMinimoTest, PartiesAndRelatedContracts)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('F1', 'Fornecedor Um', 'F Um', 'Ativo')");
    db().exec("INSERT INTO Rirod_Contratos_Tipo (codigo, descricao) VALUES ('CT', 'Contratante')");
    auto* w = abreAba("K-1", "TabPartes");
    ASSERT_TRUE(w);
    // Both pickers are given the same person, so the second side is offered someone who is already
    // a party on the first.
    seletores->respostas["Iniciacli"] = "F1";
    seletores->respostas["Iniciafor"] = "F1";
    ASSERT_TRUE(click(w, "SB_Add_Parte_1"));
    find<QTabWidget>(w, "PageControlPartes")->setCurrentIndex(1);
    ASSERT_TRUE(click(w, "SB_Add_Parte_2"));
    EXPECT_EQ(find<QTreeWidget>(w, "lvParte1")->topLevelItemCount(), 1);
    // F1 is already in the first list, so adding it on the second side leaves that list empty.
    EXPECT_EQ(find<QTreeWidget>(w, "lvParte2")->topLevelItemCount(), 0);
    seletores->respostas["Iniciafor"] = "";
    ASSERT_TRUE(click(w, "SB_Add_Parte_2"));
    EXPECT_EQ(prompts.lastText(), "Fornecedor inválido !");
    find<QTabWidget>(w, "PageControlPartes")->setCurrentIndex(0);
    auto* lv = find<QTreeWidget>(w, "lvParte1");
    // The current item names the party to delete, and its name appears in the question checked
    // below.
    lv->setCurrentItem(lv->topLevelItem(0));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "SB_Excluir_Parte_1"));
    EXPECT_EQ(prompts.lastText(), "Deseja excluir a parte Fornecedor Um ?");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Contratos_Partes"), 0);

    // The qualification is a column of the contract, saved with it.
    auto* qualificacao = find<QComboBox>(w, "cbContratoParte1");
    qualificacao->setCurrentIndex(qualificacao->findText("Contratante"));
    // Setting the index from code does not emit activated, which Qt sends for a choice made by the
    // user. The test emits it to put the contract into edit.
    emit qualificacao->activated(qualificacao->currentIndex());
    ASSERT_NE(w->estado(), TForm_Contratos::Estado::Navegando);
    ASSERT_TRUE(click(w, "BtGrava"));
    // The contract stores the id of the qualification, not its code, so the check joins back to
    // the type table to find CT.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Contratos C JOIN Rirod_Contratos_Tipo T ON T.id = C.contrato_parte_1 "
                    "WHERE C.Numero = 'K-1' AND T.codigo = 'CT'"),
              1);

    // Related contracts: itself refused, a link listed on both sides, inactive ones not offered.
    test::gravaContratoDireto(db(), "K-3", "C1");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('IniciaContrato', 'V')");
    // The parameter row was inserted directly into the table, so the parameters are read again
    // before the tab is opened.
    core::datamGer().AtualizarParametros();
    w = abreAba("K-1", "TabRelacaoContratos");
    ASSERT_TRUE(w);
    seletores->respostas["IniciaContratoAtivo"] = "K-1";
    ASSERT_TRUE(click(w, "Btn_Apenso_Contrato"));
    EXPECT_EQ(prompts.lastText(), "Não é possível realacionar o mesmo contrato !");
    // The picker receives the client of the open contract as its argument.
    EXPECT_EQ(seletores->pedidos.last().argumento, "C1");
    seletores->respostas["IniciaContratoAtivo"] = "K-3";
    ASSERT_TRUE(click(w, "Btn_Apenso_Contrato"));
    // K-3 is chosen a second time on purpose: the link must still be stored once and listed once.
    ASSERT_TRUE(click(w, "Btn_Apenso_Contrato"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcLink_Contrato WHERE Principal = 'K-1' AND Apenso = 'K-3'"), 1);
    EXPECT_EQ(find<QTableWidget>(w, "gridApensoContrato")->rowCount(), 1);
    w = abreAba("K-3", "TabRelacaoContratos");
    ASSERT_TRUE(w);
    // The link was stored with K-1 as Principal and K-3 as Apenso. Seen from K-3 it appears in the
    // dependents grid and names K-1.
    EXPECT_EQ(find<QTableWidget>(w, "gridDependentesContrato")->item(0, 0)->text(), "K-1");
}

TEST_P(AbaFatMinimoTest, ExpenseValuesByPlace)
{
    db().exec("INSERT INTO Rirod_Capitais (id, Cidade, UF) VALUES (1, 'São Paulo', 'SP'), (3, 'Rio de Janeiro', 'RJ'), "
              "(4, 'Sem Estado', NULL)");
    auto* sem = qobject_cast<TFrm_CadastroDespesaContratoUfComarca*>(
        ui_common::createScreen("TFrm_CadastroDespesaContratoUfComarca", nullptr, "Abre(0)"));
    ASSERT_TRUE(sem);
    show(sem);
    click(sem, "btnInserir");
    // Abre(0) gives the screen no expense to attach values to, so the insert is refused and no row
    // is stored.
    EXPECT_EQ(prompts.lastText(), "Atenção, não foi identificado o código interno da Despesa do Contrato vínculado, "
                                  "informe o suporte do Lavrix.");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Desp_Contrato_Cidade"), 0);

    auto* w = qobject_cast<TFrm_CadastroDespesaContratoUfComarca*>(
        ui_common::createScreen("TFrm_CadastroDespesaContratoUfComarca", nullptr, "Abre(5)"));
    ASSERT_TRUE(w);
    show(w);
    ASSERT_TRUE(click(w, "btnInserir"));
    auto* uf = find<QComboBox>(w, "cbUF");
    uf->setCurrentIndex(uf->findText("RJ"));
    emit uf->activated(uf->currentIndex());
    // RJ offers its own city 3 and also city 4, which has no state, while city 1 of SP is left
    // out.
    EXPECT_EQ(w->cidadesOferecidas(), (QList<int>{3, 4}));
    auto* cidade = find<QComboBox>(w, "DBLCComarca");
    cidade->setCurrentIndex(cidade->findText("Rio de Janeiro"));
    emit cidade->activated(cidade->currentIndex());
    type(w, "edtValor", "12,50");
    ASSERT_TRUE(click(w, "btnGravar"));
    // The 5 from Abre(5) is stored as the expense the value belongs to, next to the chosen state
    // and city id.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Desp_Contrato_Cidade WHERE DCC_DCT_Id = 5 AND UF = 'RJ' AND DCC_CPT_Id = 3"),
              1);
}

LAVRIX_INSTANTIATE_DB_TEST(AbaFatMinimoTest);

} // namespace
