// The import-layout wizard driven through its controls: the workbook's
// header (first nine rows, empty cells), layouts' names, a rule paired from
// the catalogue and saved, a computed value replaced with its parameters,
// a rule deleted with everything under it; the labels the chooser offers.
#include "case_utilities/rules/importexcel.h"
#include "case_utilities/screens/tfrm_import_excel.h"
#include "core/session.h"
#include "support/screentest.h"
#include "support/sheetfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

// Most tests share one path: write a small workbook, create a layout from it through the first
// step and then look at both the controls and the stored rows. The helpers do the first two parts.
class ImportExcelTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = QStringLiteral("ANA");
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        core::session().userCode.clear();
        ScreenTest::TearDown();
    }
    // The rows are given as nested lists in which null stands for an empty cell, so a test can
    // place gaps exactly. Returns the full path, which the file prompt is then answered with.
    QString planilha(const char* nome, const QString& linhas)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(nome));
        escrevePlanilha(path, linhas);
        return path;
    }
    // A new layout made through the first step; the window is on "Segundo Passo" when made.
    TFrm_Import_Excel* novoLayout(const QString& nome, const QString& path)
    {
        auto* w = show(new TFrm_Import_Excel);
        EXPECT_TRUE(click(w, "Btn_NovoLayout"));
        // The file and the confirmation are both queued just before the click that asks for them.
        // EXPECT is used instead of ASSERT because ASSERT cannot return from a function that has a
        // result.
        prompts.answerFile(path);
        EXPECT_TRUE(click(w, "Btn_Planilha"));
        type(w, "Edt_Nome_Importacao", nome);
        prompts.answer(ui::Answer::Yes);
        EXPECT_TRUE(click(w, "Btn_Criar"));
        return w;
    }
    // Makes the item both current and selected, so it works for code that looks at either. A
    // failed ASSERT leaves only this helper, and the calling test goes on with the failure
    // recorded.
    static void escolhe(QListWidget* l, const QString& texto)
    {
        const QList<QListWidgetItem*> achados = l->findItems(texto, Qt::MatchExactly);
        ASSERT_FALSE(achados.isEmpty()) << texto.toStdString();
        l->setCurrentItem(achados.first());
        achados.first()->setSelected(true);
    }
    // Returns the texts in the order shown, so the comparisons check the order of the list as well
    // as its contents.
    QStringList itens(QWidget* w, const char* nome)
    {
        QStringList out;
        auto* l = find<QListWidget>(w, QString::fromLatin1(nome));
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
    QTemporaryDir m_dir;
};

TEST_P(ImportExcelTest, TheHeaderIsTheFirstFilledOfNineRowsWithItsEmptyCellsSkipped)
{
    // Nine empty rows come first and "Tarde" stands in the tenth, one row beyond those searched,
    // so no column is found.
    const QString vazia = planilha("vazia.xlsx", QStringLiteral("[[],[],[],[],[],[],[],[],[],[\"Tarde\"]]"));
    EXPECT_TRUE(LeCabecalhoArquivoImportacao(vazia).colunas.isEmpty());
    const QString cheia =
        planilha("cheia.xlsx", QStringLiteral("[[],[null,\"Nome\",null,\"CPF\",\"  \",\"Valor\"],[\"x\",\"y\",\"z\",\"w\",\"v\",\"u\",\"t\"]]"));
    const CabecalhoImportacao c = LeCabecalhoArquivoImportacao(cheia);
    // The heading row is the second one. Its null cells and the cell with only spaces are left
    // out, which leaves three names out of six cells.
    EXPECT_EQ(c.colunas, (QStringList{"Nome", "CPF", "Valor"}));
    // The last column is 7 although the heading row ends at 6: the third row has seven cells, so
    // the width follows the sheet and not the headings.
    EXPECT_EQ(c.ultimaColuna, 7);

    auto* w = show(new TFrm_Import_Excel);
    ASSERT_TRUE(click(w, "Btn_NovoLayout"));
    prompts.answerFile(vazia);
    ASSERT_TRUE(click(w, "Btn_Planilha"));
    // Both the name and the columns are missing at this point, and the message about the name
    // shows that it is checked first.
    ASSERT_TRUE(click(w, "Btn_Criar"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Favor dígitar o nome da importação !"));
    type(w, "Edt_Nome_Importacao", "Clientes");
    ASSERT_TRUE(click(w, "Btn_Criar"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Não foi encontrado as colunas da planilha !"));
    // The refusal must come before anything is stored and must leave the window on the first step.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Import_Excel").toInt(), 0);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->Tbs_PrimeiroPasso);
}

TEST_P(ImportExcelTest, AnActiveNameIsRefusedAndADeletedLayoutsNameReused)
{
    const QString path = planilha("clientes.xlsx", QStringLiteral("[[\"Nome\",\"CPF\"]]"));
    auto* w = novoLayout(QStringLiteral("Clientes"), path);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->Tbs_SegundoPasso);
    EXPECT_EQ(w->modo(), QStringLiteral("I"));
    // The stored file name has no folder, the 2 counts the headings, and inativo 0 marks the
    // layout as active, the state that blocks its name.
    EXPECT_EQ(scalar("SELECT descricao || '|' || usuario || '|' || nome_planilha || '|' || qtd_colunas || '|' || inativo "
                     "FROM Rirod_Import_Excel")
                  .toString(),
              QStringLiteral("Clientes|ANA|clientes.xlsx|2|0"));
    EXPECT_FALSE(scalar("SELECT data_criacao FROM Rirod_Import_Excel").isNull());
    // Back to the first step and confirmed again: the same name is a duplicate.
    ASSERT_TRUE(click(w, "Btn_Voltar"));
    EXPECT_EQ(w->Btn_Criar->text(), QString::fromUtf8("Próximo"));
    // The confirmation is asked before the name is checked, so a Yes is needed to get as far as
    // the refusal. The layout just created counts as a duplicate of itself.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_Criar"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Já existe uma regra com este nome !"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_Cancelar"));
    EXPECT_EQ(w->Grid_Layouts->rowCount(), 1);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_ExcluirLayout"));
    EXPECT_EQ(prompts.records().last().caption, QStringLiteral("*** ATENÇÃO ***"));
    EXPECT_EQ(w->Grid_Layouts->rowCount(), 0);
    // Deleting takes the layout out of the grid but keeps its row with inativo set to 1, which is
    // why the name becomes free again.
    EXPECT_EQ(scalar("SELECT inativo FROM Rirod_Import_Excel").toInt(), 1);
    ASSERT_TRUE(click(w, "Btn_NovoLayout"));
    prompts.answerFile(path);
    ASSERT_TRUE(click(w, "Btn_Planilha"));
    type(w, "Edt_Nome_Importacao", "Clientes");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_Criar"));
    // Two rows now share the name, one inactive and one active. The code above the lowest one
    // shows that a new layout was made and the old one not brought back.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Import_Excel WHERE descricao = 'Clientes'").toInt(), 2);
    EXPECT_GT(w->codigoImport(), scalar("SELECT MIN(codigo_import) FROM Rirod_Import_Excel").toInt());
}

TEST_P(ImportExcelTest, ARuleIsPairedSavedGivenAComputedValueAndDeletedWithAllItHolds)
{
    // Only labelled tables are offered; the labels are filled once from the catalogue.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Rotulo").toInt(), 0);
    PreencheRotulosVazios(db());
    EXPECT_GT(scalar("SELECT COUNT(*) FROM Rirod_Rotulo").toInt(), 10);
    // Labels a single table, so the chooser must offer exactly one entry. The comparison is in
    // lower case so that it does not depend on how the catalogue spells the name.
    db().exec("UPDATE Rirod_Rotulo SET descricao_usuario = 'Setores' WHERE lower(descricao_campo) = 'rirod_setor'");
    // Only Sigla and Nome are paired later. Saldo stays free, to show what is stored for a heading
    // without a partner.
    const QString path = planilha("setores.xlsx", QStringLiteral("[[\"Sigla\",\"Nome\",\"Saldo\"]]"));
    auto* w = novoLayout(QStringLiteral("Setores"), path);
    EXPECT_EQ(w->Cb_Tabela->count(), 1);
    EXPECT_EQ(w->Cb_Tabela->itemText(0), QStringLiteral("Setores"));

    ASSERT_TRUE(click(w, "Btn_NovaRegra"));
    EXPECT_TRUE(w->editandoRegra());
    EXPECT_EQ(itens(w, "Lst_Campos_Planilha"), (QStringList{"Sigla", "Nome", "Saldo"}));
    // Conditions need a saved rule, and the wizard cannot be finished while a rule is being
    // edited: the next two clicks must be refused and leave the edit open.
    ASSERT_TRUE(click(w, "Btn_Condicoes"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Favor salvar a regra antes de inserir condições !"));
    ASSERT_TRUE(click(w, "Btn_Finalizar"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Favor salvar ou cancelar o registro atual !"));
    w->Cb_Tabela->setCurrentIndex(0);
    ASSERT_TRUE(click(w, "Btn_ListaCampos"));
    const QStringList bd = itens(w, "Lst_Campos_BD");
    ASSERT_TRUE(bd.contains(QStringLiteral("codigo")) && bd.contains(QStringLiteral("descricao")));
    // Comparing the list with a sorted copy of itself proves the order without fixing the table's
    // columns here.
    QStringList ordenada = bd;
    ordenada.sort();
    EXPECT_EQ(bd, ordenada);
    w->MostraTipoCampo(int(bd.indexOf(QStringLiteral("codigo"))));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Tipo do Campo : varchar\nTamanho Campos : 20"));
    // Saving is refused while there is no pair, even though a table has already been chosen.
    ASSERT_TRUE(click(w, "Btn_SalvarRegra"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Favor associar os campos antes de salvar !"));
    escolhe(w->Lst_Campos_Planilha, QStringLiteral("Sigla"));
    escolhe(w->Lst_Campos_BD, QStringLiteral("codigo"));
    ASSERT_TRUE(click(w, "Btn_Associar"));
    escolhe(w->Lst_Campos_Planilha, QStringLiteral("Nome"));
    escolhe(w->Lst_Campos_BD, QStringLiteral("descricao"));
    ASSERT_TRUE(click(w, "Btn_Associar"));
    EXPECT_EQ(itens(w, "Lst_Associados"), (QStringList{"Sigla | codigo", "Nome | descricao"}));
    ASSERT_TRUE(click(w, "Btn_SalvarRegra"));
    // The code is kept because the condition inserted near the end needs it; a value of 0 would
    // mean that the rule was not stored.
    const int regra = w->codigoRegra();
    ASSERT_GT(regra, 0);
    EXPECT_EQ(scalar("SELECT nome_tabela || '|' || desc_nome_tabela FROM Rirod_Import_Excel_Reg").toString().toLower(),
              QStringLiteral("rirod_setor|setores"));
    // All three headings are stored, including the unpaired Saldo, and the next line expects the
    // same for each column of the table.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Import_Excel_Reg_Campos").toInt(), 3);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Import_Excel_Reg_Campos_BD").toInt(), bd.size());
    // A pair is stored as a link: the row of the table's column holds the code of the sheet's
    // heading. Following it from descricao must lead to Nome.
    EXPECT_EQ(scalar("SELECT p.nome_campo FROM Rirod_Import_Excel_Reg_Campos_BD b JOIN Rirod_Import_Excel_Reg_Campos p "
                     "ON p.codigo_import_campos = b.codigo_import_campos WHERE b.nome_campo = 'descricao'")
                  .toString(),
              QStringLiteral("Nome"));
    EXPECT_EQ(scalar("SELECT tipo_campo || tamanho_campo FROM Rirod_Import_Excel_Reg_Campos_BD WHERE nome_campo = 'codigo'")
                  .toString(),
              QStringLiteral("varchar20"));

    // Editing the rule loads its pairs; a computed value replaces the earlier one with its parameters.
    ASSERT_TRUE(click(w, "Btn_EditarRegra"));
    EXPECT_EQ(itens(w, "Lst_Associados"), (QStringList{"Sigla | codigo", "Nome | descricao"}));
    ASSERT_TRUE(click(w, "Btn_CampoCalculado"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Favor selecionar o campo que deve ser calculado !"));
    // The first pass stores a computed value with two parameters, and the second gives the same
    // column another with one. Two passes are needed to show that the later value replaces the
    // earlier.
    for (const char* sql : {"SELECT 1 FROM T WHERE a=:a AND b=:b", "SELECT Nome FROM TblPessoas WHERE Nome=:nomepessoa"}) {
        escolhe(w->Lst_Associados, QStringLiteral("Nome | descricao"));
        ASSERT_TRUE(click(w, "Btn_CampoCalculado"));
        ASSERT_EQ(w->PageControl1->currentWidget(), w->Tbs_CampoCalculado);
        EXPECT_EQ(w->Edt_Campo_Regra->text(), QStringLiteral("descricao"));
        // Tells the passes apart by ":a", which occurs in the first statement only; the second has
        // ":nomepessoa".
        const bool primeiro = QLatin1String(sql).contains(QLatin1String(":a"));
        if (primeiro) {
            // Parameters are checked before the statement: with both missing the message speaks of
            // the parameters, and only once they exist does it speak of the statement.
            ASSERT_TRUE(click(w, "Btn_ConcluirCalculado"));
            EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Nenhum parâmetro inserido !"));
        } else {
            // The earlier value of the column is loaded with its parameters.
            EXPECT_EQ(w->Mm_Instrucao_SQL->toPlainText(), QStringLiteral("SELECT 1 FROM T WHERE a=:a AND b=:b"));
            EXPECT_EQ(w->Grid_Parametros->rowCount(), 2);
        }
        ASSERT_TRUE(click(w, "Btn_AdicionaParametro"));
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Favor selecionar\\digitar as condições !"));
        // In the second pass the earlier value has been loaded, so the grid and the statement are
        // emptied before the new parameters are entered.
        w->Grid_Parametros->setRowCount(0);
        w->Mm_Instrucao_SQL->clear();
        const QStringList nomes = primeiro ? QStringList{"a", "b"} : QStringList{"nomepessoa"};
        for (const QString& p : nomes) {
            w->Cb_Campo_Filtro->setCurrentIndex(w->Cb_Campo_Filtro->findText(QStringLiteral("codigo")));
            type(w, "Edt_Nome_Parametro", p);
            ASSERT_TRUE(click(w, "Btn_AdicionaParametro"));
        }
        if (primeiro) {
            ASSERT_TRUE(click(w, "Btn_ConcluirCalculado"));
            EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Nenhuma instrução SQL encontrada !"));
        }
        w->Mm_Instrucao_SQL->setPlainText(QString::fromLatin1(sql));
        ASSERT_TRUE(click(w, "Btn_ConcluirCalculado"));
        ASSERT_EQ(w->PageControl1->currentWidget(), w->Tbs_SegundoPasso) << prompts.texts().join('/').toStdString();
    }
    // One value and one parameter remain after two passes, so the earlier value went together with
    // its parameters a and b.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Import_Excel_Reg_Calculado").toInt(), 1);
    EXPECT_EQ(scalar("SELECT SQL FROM Rirod_Import_Excel_Reg_Calculado").toString(),
              QStringLiteral("SELECT Nome FROM TblPessoas WHERE Nome=:nomepessoa"));
    EXPECT_EQ(scalar("SELECT campo_planilha || ':' || nome_parametro FROM Rirod_Import_Excel_Reg_Calculado_Param").toString(),
              QStringLiteral("codigo:nomepessoa"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Import_Excel_Reg_Calculado_Param").toInt(), 1);
    ASSERT_TRUE(click(w, "Btn_SalvarRegra"));

    // Conditions live in the window only.
    ASSERT_TRUE(click(w, "Btn_EditarRegra"));
    ASSERT_TRUE(click(w, "Btn_Condicoes"));
    ASSERT_TRUE(click(w, "Btn_AdicionaCondicao"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Favor selecionar as condições !"));
    // The same click was refused with nothing chosen, so the three choices are made before the
    // condition is added to the grid.
    w->Cb_Condicao->setCurrentIndex(1);
    w->Cb_Campo_Condicao->setCurrentIndex(1);
    w->Cb_Comparacao->setCurrentIndex(1);
    ASSERT_TRUE(click(w, "Btn_AdicionaCondicao"));
    EXPECT_EQ(w->Grid_Condicoes->rowCount(), 1);
    ASSERT_TRUE(click(w, "Btn_VoltarCondicao"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_CancelarRegra"));

    // Deleting the rule takes its conditions, computed values, parameters and columns.
    db().exec("INSERT INTO Rirod_Import_Excel_Reg_Condicao (codigo_regra, condicao) VALUES (:r, 'Se')", {{"r", regra}});
    // The condition row above was inserted directly because the window does not store any; without
    // it the check on that table would pass even if the deletion left it out.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_ExcluirRegra"));
    // Only one rule was ever saved, so each table must be completely empty and the counts need no
    // filter by rule.
    for (const char* t : {"Rirod_Import_Excel_Reg", "Rirod_Import_Excel_Reg_Campos", "Rirod_Import_Excel_Reg_Campos_BD",
                          "Rirod_Import_Excel_Reg_Calculado", "Rirod_Import_Excel_Reg_Calculado_Param",
                          "Rirod_Import_Excel_Reg_Condicao"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)).toInt(), 0) << t;
    EXPECT_EQ(w->Grid_Regras->rowCount(), 0);
    ASSERT_TRUE(click(w, "Btn_Finalizar"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->Tbs_Inicial);
    // The window is closed twice: No must keep it open, and the Yes queued afterwards lets it
    // close before the test ends.
    prompts.answer(ui::Answer::No);
    w->close();
    EXPECT_EQ(prompts.records().last().text, QStringLiteral("Deseja fechar a tela ?"));
    EXPECT_EQ(prompts.records().last().caption, QStringLiteral("Fechar"));
    EXPECT_TRUE(w->isVisible());
    prompts.answer(ui::Answer::Yes);
    w->close();
}

TEST_P(ImportExcelTest, LabelsAreEditedInPlaceAndFilteredByName)
{
    auto* w = show(new TFrm_Import_Excel);
    ASSERT_TRUE(click(w, "Btn_NovoLayout"));
    ASSERT_TRUE(click(w, "Btn_Rotulo"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->Tbs_Rotulos);
    type(w, "Edt_Pesquisa_Rotulo", "rirod_setor");
    // At least one row is asserted because the lines below use the first row's items, which would
    // be null in an empty grid.
    ASSERT_GE(w->Grid_Rotulos->rowCount(), 1);
    for (int r = 0; r < w->Grid_Rotulos->rowCount(); ++r)
        EXPECT_TRUE(w->Grid_Rotulos->item(r, 1)->text().contains(QLatin1String("rirod_setor"), Qt::CaseInsensitive));
    EXPECT_FALSE(w->Grid_Rotulos->item(0, 1)->flags() & Qt::ItemIsEditable);
    // Changing the text is enough to store the label; no save button is clicked. Column 0 holds
    // the code used to read it back, and the name in column 1 cannot be edited.
    w->Grid_Rotulos->item(0, 2)->setText(QStringLiteral("Setores"));
    EXPECT_EQ(scalar("SELECT descricao_usuario FROM Rirod_Rotulo WHERE codigo = :c", {{"c", w->Grid_Rotulos->item(0, 0)->text().toInt()}})
                  .toString(),
              QStringLiteral("Setores"));
    ASSERT_TRUE(click(w, "Btn_VoltarRotulo"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->Tbs_PrimeiroPasso);
    // The single label entered above makes exactly one table available to the chooser, as tables
    // without a label are not offered.
    EXPECT_EQ(TabelasImportacao(db()).size(), 1);
    // Only the first "|" separates the two sides, and the spaces around each are removed, so the
    // second side may contain further bars.
    EXPECT_EQ(ParteAssociacao(QStringLiteral(" A | B | C ")), (AssociacaoImportacao{"A", "B | C"}));
    // The second side is cut to 200 characters: of 300 letters, 200 remain.
    EXPECT_EQ(ParteAssociacao(QStringLiteral("A|") + QString(300, QLatin1Char('x'))).bd.size(), 200);
}

LAVRIX_INSTANTIATE_DB_TEST(ImportExcelTest);
} // namespace
} // namespace lavrix::test
