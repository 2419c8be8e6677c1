// Labour-case data of a folder: the permanence of a working period, the
// list rules, the requirement check of a movement, the deletion of a
// record with its lists, the labour-case screen and the two registries.
#include "core/serviceregistry.h"
#include "core/services/modulotrabalhista.h"
#include "folders/tabs/trabalhistapasta.h"
#include "folders_quick/folder_data_module/tdm_pastas.h"
#include "folders_quick/labour/regrastrabalhista.h"
#include "folders_quick/labour/tfrm_cadastro_trabalhista.h"
#include "folders_quick/labour/tfrm_cadastro_trabalhista_categoria.h"
#include "folders_quick/labour/tfrm_pastas_trabalhista.h"
#include "folders_quick/registerfoldersquick.h"
#include "partestest.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

using namespace lavrix;
using folders_quick::Permanencia;
using folders_quick::TFrm_Pastas_Trabalhista;

namespace {

// Midnight keeps the time of day out of the comparisons, so differences come out in whole days.
QDateTime dia(const char* ddmmyyyy) { return QDateTime(QDate::fromString(QString::fromLatin1(ddmmyyyy), "dd/MM/yyyy"), QTime(0, 0)); }

// Parts that are zero are left out, and "e" comes just before the days: "1 Ano , 2 Meses" but "1
// Ano , 2 Meses e 15 Dias". Equal dates give an empty text, and a start after the end gives a
// message instead of a period. When the end's day is the smaller one, these results fit borrowing
// the length of the start's month in the end's year: 10 - 15 + 31 = 26, 1 - 30 + 30 = 1 and, with
// the leap year 2020, 10 - 20 + 29 = 19.
TEST(PermanenciaTrabalhista, Vectors)
{
    const QDateTime agora = dia("01/06/2024");
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"10/03/2020", "15/03/2021", "1 Ano e 5 Dias"},
        {"15/03/2020", "10/03/2021", "11 Meses e 26 Dias"},
        {"01/01/2020", "01/01/2023", "3 Anos"},
        {"30/04/2021", "01/05/2021", "1 Dia"},
        {"05/01/2020", "20/03/2021", "1 Ano , 2 Meses e 15 Dias"},
        {"05/01/2020", "05/03/2021", "1 Ano , 2 Meses"},
        {"20/02/2019", "10/02/2020", "11 Meses e 19 Dias"},
        {"10/05/2022", "10/05/2022", ""},
        {"11/05/2022", "10/05/2022", "Data inicial maior que a final"},
    };
    for (const auto& [s, e, esperado] : casos)
        EXPECT_EQ(Permanencia(dia(s), dia(e), agora), QString::fromUtf8(esperado)) << s << " " << e;
    // No start, no permanence; no end runs to the clock's moment.
    EXPECT_EQ(Permanencia(QDateTime(), dia("01/01/2021"), agora), QString());
    // The clock is passed in, so the result does not depend on the day the test runs: 1 March to 1
    // June is exactly three months, and with the clock at 2 March the same start gives one day.
    EXPECT_EQ(Permanencia(dia("01/03/2024"), QDateTime(), agora), QStringLiteral("3 Meses"));
    EXPECT_EQ(Permanencia(dia("01/03/2024"), QDateTime(), dia("02/03/2024")), QStringLiteral("1 Dia"));
}

// The party test decides which kind of rule a field takes. A rapporteur is picked from the other
// parties, while codigo_laudo is picked from the items of a category; the rule editor test below
// relies on the same split.
TEST(RegrasTrabalhistas, ColumnsAndParties)
{
    // The count pins the column list, so adding or removing a column has to be reflected here.
    EXPECT_EQ(folders_quick::ColunasTrabalhista().size(), 23);
    EXPECT_TRUE(folders_quick::ColunaDeParte(QStringLiteral("codigo_relator_stf")));
    EXPECT_FALSE(folders_quick::ColunaDeParte(QStringLiteral("codigo_laudo")));
    EXPECT_EQ(folders_quick::RotuloColunaTrabalhista(QStringLiteral("nexo")), QStringLiteral("Nexo"));
}

// Builds the data module and registers the folder screens' services before each test. The helpers
// insert the smallest rows the tests need and return the generated keys.
class TrabalhistaTest : public test::ParteTest {
protected:
    void SetUp() override
    {
        ParteTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        modulo = std::make_unique<folders_quick::TDM_Pastas>();
        // Several tests fetch ModuloTrabalhista from the service registry, so the registration has
        // to come before them.
        folders_quick::registerFoldersQuick();
    }
    void TearDown() override
    {
        // The module outlives the screens, as in the program.
        ParteTest::TearDown();
        modulo.reset();
    }
    // The code is the same 'c' for each category; callers tell them apart by the returned id.
    int categoria(const char* descricao)
    {
        return db().scalar("INSERT INTO Rirod_Trabalhista_Categoria (codigo, descricao) VALUES ('c', :d) RETURNING id",
                           {{"d", descricao}})
            .toInt();
    }
    int item(int cat, const char* descricao)
    {
        return db().scalar("INSERT INTO Rirod_Trabalhista_Cadastro (codigo, codigo_categoria, descricao) VALUES ('i', :c, :d) "
                           "RETURNING id",
                           {{"c", cat}, {"d", descricao}})
            .toInt();
    }
    // A null nexo means the question was not answered at all. That is different from a stored -1,
    // which the requirement check accepts as filled.
    int trabalhista(const char* pasta, int idPasta, const QVariant& nexo = QVariant())
    {
        return db().scalar("INSERT INTO Rirod_Trabalhista (codigo_comp, id_pasta, nexo) VALUES (:p, :i, :n) RETURNING id",
                           {{"p", pasta}, {"i", idPasta}, {"n", nexo}})
            .toInt();
    }
    // Demands one field for the movement 'M1', the code the requirement tests ask about. Calls add
    // up, so a test with several independent cases must clear the table in between.
    void exige(const char* campo)
    {
        db().exec("INSERT INTO Rirod_Trabalhista_Movimentacao (codigo_mov, nome_campo) VALUES ('M1', :c)", {{"c", campo}});
    }
    TFrm_Pastas_Trabalhista* tela() { return show(new TFrm_Pastas_Trabalhista); }
    std::unique_ptr<folders_quick::TDM_Pastas> modulo;
};

// The key identifies the rule, so saving it twice leaves one row with the later category 5.
// Deleting reports whether a row was there: true the first time, false the second.
TEST_P(TrabalhistaTest, ARuleIsReplacedOnSaveAndDeletedByKey)
{
    folders_quick::GravarConfig(db(), "Frm_Pastas_Trabalhista.codigo_laudo", "3", 0);
    folders_quick::GravarConfig(db(), "Frm_Pastas_Trabalhista.codigo_laudo", "5", 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista_Config").toInt(), 1);
    EXPECT_EQ(scalar("SELECT codigo_categoria FROM Rirod_Trabalhista_Config").toString(), "5");
    EXPECT_TRUE(folders_quick::ExcluirChave(db(), "Frm_Pastas_Trabalhista.codigo_laudo"));
    EXPECT_FALSE(folders_quick::ExcluirChave(db(), "Frm_Pastas_Trabalhista.codigo_laudo"));
}

// Screen and column must both match by default. With the last argument true, just the part after
// the point is compared, which lets "Form_Pastas" use a rule saved for the labour screen.
TEST_P(TrabalhistaTest, OtherScreensMatchTheColumnPartOnly)
{
    folders_quick::GravarConfig(db(), "Frm_Pastas_Trabalhista.codigo_perito", "2", 1);
    const auto regras = folders_quick::LeRegrasTrabalhistas(db());
    EXPECT_FALSE(folders_quick::RegraDoCampo(regras, "Form_Pastas", "codigo_perito").has_value());
    const auto r = folders_quick::RegraDoCampo(regras, "Form_Pastas", "codigo_perito", true);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->tipo, 1);
    // Type 2 is neither the category kind (0) nor the party kind (1), so there is no list to build
    // and the statement is empty.
    EXPECT_TRUE(folders_quick::SqlListaRegra({"x.y", "1", 2}).isEmpty());
}

TEST_P(TrabalhistaTest, RequirementsOfAMovement)
{
    auto* servico = core::service<core::ModuloTrabalhista>();
    ASSERT_NE(servico, nullptr);
    // What a code may demand: the six lists first, then labelled columns.
    const QList<QPair<QString, QString>> exigiveis = servico->CamposExigiveis();
    // Guards the access to index 6 below, which must be the first entry after the six lists.
    ASSERT_GT(exigiveis.size(), 6);
    EXPECT_EQ(exigiveis[0], qMakePair(QString("_cad_funcao"), QString::fromUtf8("Cadastro de Funções")));
    EXPECT_TRUE(exigiveis[5].first.startsWith("_cad_"));
    EXPECT_FALSE(exigiveis[6].first.startsWith("_cad_"));
    // A caption equal to its key would show a raw column name to the user.
    for (const auto& [chave, legenda] : exigiveis) EXPECT_NE(chave, legenda);
    // Nothing demanded: nothing missing and nothing written.
    EXPECT_TRUE(servico->RequisitosFaltando(db(), "M1", "CLI-1", 7).isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista").toInt(), 0);

    // nexo is demanded before codigo_laudo, yet the expected answer has the lists first, then
    // "Laudo", then "Nexo", so the result does not follow the order of these inserts.
    exige("_cad_funcao");
    exige("_cad_test_reclamada");
    exige("nexo");
    exige("codigo_laudo");
    // A folder without a labour record gets a bare one and lacks everything.
    EXPECT_EQ(servico->RequisitosFaltando(db(), "M1", "CLI-1", 7),
              QStringList({"\"Cadastro de função não realizado, favor cadastrar.\"",
                           "\"Cadastro de testemunha reclamada não realizado, favor cadastrar.\"", "\"Laudo\"",
                           "\"Nexo\""}));
    // The bare record carries the folder code and id given in the question. It is written just
    // once something is demanded, which the count of 0 above shows.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista WHERE codigo_comp = 'CLI-1' AND id_pasta = 7").toInt(), 1);
    const int id = scalar("SELECT id FROM Rirod_Trabalhista").toInt();
    // nexo 0 and -1 both count as filled; a witness of the other side does not.
    for (int nexo : {0, -1}) {
        db().exec("UPDATE Rirod_Trabalhista SET nexo = :n, codigo_laudo = 4", {{"n", nexo}});
        db().exec("INSERT INTO Rirod_Trabalhista_Funcoes (id_trabalhista, id_pasta, codigo_comp, codigo_funcao) "
                  "VALUES (:t, 7, 'CLI-1', 1)",
                  {{"t", id}});
        // tipo 0 is a witness of the claimant, so the demand for a respondent's witness remains
        // open. The second pass of the loop adds another function and witness, which changes
        // nothing in the answer.
        db().exec("INSERT INTO Rirod_Trabalhista_Testemunhas (id_trabalhista, id_pasta, codigo_comp, nome, tipo) "
                  "VALUES (:t, 7, 'CLI-1', 'Ana', 0)",
                  {{"t", id}});
        EXPECT_EQ(servico->RequisitosFaltando(db(), "M1", "CLI-1", 7),
                  QStringList({"\"Cadastro de testemunha reclamada não realizado, favor cadastrar.\""}));
    }
    // Repeated checks reuse the record created by the first one instead of adding another each
    // time.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista").toInt(), 1);
    // The header comes first, then one line per item, without a line break after the last.
    EXPECT_EQ(servico->MensagemFaltando({"Nexo", "Laudo"}),
              QStringLiteral("Os campos abaixo devem ser preenchido no módulo trabalhista !\nNexo\nLaudo"));
}

// Each list on its own side, each column by its label; names that are not
// labelled columns are never asked of the database.
TEST_P(TrabalhistaTest, RequirementsByListSideAndLabelledColumn)
{
    const int id = trabalhista("CLI-1", 7);
    // One witness of tipo 0 meets _cad_test_reclamante and leaves _cad_test_reclamada missing.
    db().exec("INSERT INTO Rirod_Trabalhista_Testemunhas (id_trabalhista, id_pasta, codigo_comp, nome, tipo) "
              "VALUES (:t, 7, 'CLI-1', 'Ana', 0)",
              {{"t", id}});
    db().exec("UPDATE Rirod_Trabalhista SET numero_matricula = '77' WHERE id = :t", {{"t", id}});
    // DATA_ADMISSAO is found despite its capitals and reported by its label, because the record
    // has no admission date. An unknown list, an unknown column and a text that is no column name
    // at all count as satisfied, so they do not block a movement.
    const struct {
        const char* campo;
        const char* falta; // empty: satisfied
    } casos[] = {
        {"_cad_test_reclamante", ""},
        {"_cad_test_reclamada", "\"Cadastro de testemunha reclamada não realizado, favor cadastrar.\""},
        {"_cad_horarios", "\"Cadastro de horários não realizado, favor cadastrar.\""},
        {"_cad_agentes_insal", "\"Cadastro de Agentes Insalubres não realizado, favor cadastrar.\""},
        {"_cad_agentes_peric", "\"Cadastro de Agentes Periculosos não realizado, favor cadastrar.\""},
        {"_outra_lista", ""},
        {"numero_matricula", ""},
        {"DATA_ADMISSAO", "\"Data Admissão\""},
        {"nao_existe", ""},
        {"id = id OR 1", ""},
    };
    auto* servico = core::service<core::ModuloTrabalhista>();
    ASSERT_NE(servico, nullptr);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        // Removes the previous case's demand so that each case is judged alone.
        db().exec("DELETE FROM Rirod_Trabalhista_Movimentacao");
        exige(c.campo);
        // A first character of zero marks an empty text, for which an empty list is expected.
        EXPECT_EQ(servico->RequisitosFaltando(db(), "M1", "CLI-1", 7),
                  *c.falta ? QStringList{QString::fromUtf8(c.falta)} : QStringList());
    }
    // The folder already had a record, so none of the checks may have added a bare one.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista").toInt(), 1);
}

// The folder screen's check runs the module's rules and shows its one message.
TEST_P(TrabalhistaTest, TheFolderScreenCheckShowsTheModulesMessage)
{
    // The check below receives just the folder's id, so the row must exist for its code 'CLI-9' to
    // be found. The last expectation shows that code on the created record.
    const int idPasta = scalar("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) "
                               "VALUES ('CLI-9', 'CLI', '9', 'CLI') RETURNING id_pasta")
                            .toInt();
    exige("_cad_funcao");
    db::Database d = db();
    EXPECT_FALSE(folders::ValidaCamposTrabalhistas(d, "M1", idPasta));
    EXPECT_EQ(prompts.lastText(), "Os campos abaixo devem ser preenchido no módulo trabalhista !\n"
                                  "\"Cadastro de função não realizado, favor cadastrar.\"");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista WHERE codigo_comp = 'CLI-9' AND id_pasta = :i",
                     {{"i", idPasta}})
                  .toInt(),
              1);
}

// The deletion is one transaction: a failing list leaves every row.
TEST_P(TrabalhistaTest, DeletingARecordIsAllOrNothing)
{
    // The dropped table makes one of the deletions fail. The record and its hazard row must both
    // still be there afterwards, whichever of the lists was handled first.
    const int id = trabalhista("CLI-1", 1);
    db().exec("INSERT INTO Rirod_Trabalhista_AgentesPeric (id_trabalhista, id_pasta, codigo_comp, codigo_agenteperic) "
              "VALUES (:t, 1, 'CLI-1', 1)",
              {{"t", id}});
    db().exec("DROP TABLE Rirod_Trabalhista_Funcoes");
    // The error must reach the caller and not be swallowed, since it is the sign that nothing was
    // deleted.
    EXPECT_THROW(core::service<core::ModuloTrabalhista>()->ApagaRegistro(db(), id), db::DbError);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista_AgentesPeric").toInt(), 1);
}

// Both records have the same folder code and id, so a deletion by folder would take the lists of
// both. The count for b together with the totals of 1 shows that the rows removed were those of a.
TEST_P(TrabalhistaTest, DeletingARecordTakesItsListsOnly)
{
    const int a = trabalhista("CLI-1", 1);
    const int b = trabalhista("CLI-1", 1);
    for (int id : {a, b}) {
        db().exec("INSERT INTO Rirod_Trabalhista_Horario (id_trabalhista, id_pasta, codigo_comp) VALUES (:t, 1, 'CLI-1')",
                  {{"t", id}});
        db().exec("INSERT INTO Rirod_Trabalhista_AgentesPeric (id_trabalhista, id_pasta, codigo_comp, codigo_agenteperic) "
                  "VALUES (:t, 1, 'CLI-1', 1)",
                  {{"t", id}});
    }
    core::service<core::ModuloTrabalhista>()->ApagaRegistro(db(), a);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista_Horario WHERE id_trabalhista = :t", {{"t", b}}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista_Horario").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista_AgentesPeric").toInt(), 1);
}

// The detail lists need the id of a saved record, so the first tab stands alone until then. The
// last tab, the rule page, is hidden as well. Closing the window discards the new record, which
// had not been written yet.
TEST_P(TrabalhistaTest, ANewRecordShowsOnlyItsTabUntilSavedAndLeavesNothingWhenClosed)
{
    TFrm_Pastas_Trabalhista* w = tela();
    w->Inserir("CLI-1", "12");
    EXPECT_TRUE(w->PageControl->isTabVisible(0));
    for (int i = 1; i < w->PageControl->count(); ++i) EXPECT_FALSE(w->PageControl->isTabVisible(i)) << i;
    w->close();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista").toInt(), 0);
}

// Two rounds on new records: the first declines further data and passes a folder id that is no
// number, the second accepts and goes on to the functions tab.
TEST_P(TrabalhistaTest, SavingANewRecordAndOpeningItsLists)
{
    const int cat = categoria("Funções");
    const int funcao = item(cat, "Soldador");
    // The function list is offered through this rule. Without it the combo box would be empty, as
    // the rule editor test shows for a field that has no rule.
    folders_quick::GravarConfig(db(), "Frm_Pastas_Trabalhista.codigo_funcao", QString::number(cat), 0);
    for (bool sim : {false, true}) {
        // Clears the first round's prompts, so that lastText() refers to this round.
        prompts.clear();
        TFrm_Pastas_Trabalhista* w = tela();
        w->Inserir("CLI-1", sim ? "12" : "x");
        // The question appears during the click, so its answer must be queued before it.
        prompts.answer(sim ? ui::Answer::Yes : ui::Answer::No);
        ASSERT_TRUE(click(w, "Btn_Gravar"));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Deseja cadastrar outras informações, como por exemplo \"Função\" ?"));
        // Tab 3 holds the functions. It is revealed by the answer "Yes" and stays hidden after
        // "No", although the record is saved in both cases.
        EXPECT_EQ(w->PageControl->isTabVisible(3), sim);
        if (!sim) {
            // Not a number: the folder id is 0; no list chosen stores -1.
            EXPECT_EQ(scalar("SELECT id_pasta FROM Rirod_Trabalhista").toInt(), 0);
            EXPECT_EQ(scalar("SELECT nexo FROM Rirod_Trabalhista").toInt(), -1);
            EXPECT_EQ(scalar("SELECT responsabilidade FROM Rirod_Trabalhista").toInt(), -1);
            EXPECT_EQ(scalar("SELECT usuario FROM Rirod_Trabalhista").toString(), "ana");
            w->close();
            continue;
        }
        // A function row on the new record.
        const int id = scalar("SELECT MAX(id) FROM Rirod_Trabalhista").toInt();
        w->PageControl->setCurrentIndex(3);
        ASSERT_TRUE(click(w, "Btn_InserirFuncoes"));
        // Nothing chosen: refused with its warning.
        click(w, "Btn_GravarFuncoes");
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor selecionar a função !"));
        QComboBox* cb = w->campoLookup("codigo_funcao");
        // The category holds one item, so the rule gives exactly one choice.
        ASSERT_EQ(cb->count(), 1);
        w->qryFuncoes->setValue("codigo_funcao", funcao);
        ASSERT_TRUE(click(w, "Btn_GravarFuncoes"));
        EXPECT_EQ(scalar("SELECT codigo_funcao FROM Rirod_Trabalhista_Funcoes WHERE id_trabalhista = :t", {{"t", id}}).toInt(),
                  funcao);
        // The row stores the item's id, while the grid field Funcao shows its description.
        EXPECT_EQ(w->qryFuncoes->value("Funcao").toString(), "Soldador");
        // After the save the buttons return to their resting state: inserting is possible again
        // and there is nothing to save.
        EXPECT_TRUE(isEnabled(w, "Btn_InserirFuncoes"));
        EXPECT_FALSE(isEnabled(w, "Btn_GravarFuncoes"));
        // Clearing the function while no row is edited changes nothing (the
        // rule editor shows the entry fields without a row in edit).
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, "Btn_AtivarConfig"));
        ASSERT_TRUE(click(w, "SpeedButton18"));
        EXPECT_EQ(w->qryFuncoes->value("codigo_funcao").toInt(), funcao);
    }
    // One record per round: neither the function row nor the rule editor created another.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista").toInt(), 2);
}

// Three records share the folder, and the newest is neither of those opened. The screen must work
// on the record whose id it was given and not fall back to the latest one of the folder.
TEST_P(TrabalhistaTest, ListingARecordShowsItsAnswersAndKeepsItWhenSaved)
{
    const int a = trabalhista("CLI-1", 1, 1);
    const int b = trabalhista("CLI-1", 1, -1);
    trabalhista("CLI-1", 1); // a newer record of the folder
    TFrm_Pastas_Trabalhista* w = tela();
    w->CodigoPasta = "CLI-1";
    w->ListarRegistro(QString::number(a));
    // The stored number is the position in the combo box. An unanswered column, whether null or
    // -1, is shown as no choice.
    EXPECT_EQ(w->Cb_Nexo->currentIndex(), 1);
    EXPECT_EQ(w->Cb_Responsabilidade->currentIndex(), -1);
    w->Cb_Responsabilidade->setCurrentIndex(0);
    ASSERT_TRUE(click(w, "Btn_Gravar"));
    EXPECT_EQ(w->qryTrabalhista->value("id").toInt(), a);
    // Position 0 is a real answer and must be stored as 0, not confused with the -1 of no choice.
    EXPECT_EQ(scalar("SELECT responsabilidade FROM Rirod_Trabalhista WHERE id = :i", {{"i", a}}).toInt(), 0);
    // Saving leaves the module's record list filled with the three records of the folder.
    EXPECT_EQ(modulo->dataset("qryListaRegTrabalhista")->recordCount(), 3);
    w->ListarRegistro(QString::number(b));
    EXPECT_EQ(w->Cb_Nexo->currentIndex(), -1);

    // An id that does not exist gives the message and disables saving, so that nothing can be
    // written without a record behind the screen.
    w->ListarRegistro("999");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não encontrado o registro !"));
    EXPECT_FALSE(w->Btn_Gravar->isEnabled());
}

// For these two questions "Sim" is stored as 0 and "Não" as 1. Code that reads the columns
// directly has to keep to this, and the screen turns the numbers back when it shows them.
TEST_P(TrabalhistaTest, RespondentWitnessAnswersAreStoredInverted)
{
    const int id = trabalhista("CLI-1", 1);
    TFrm_Pastas_Trabalhista* w = tela();
    w->ListarRegistro(QString::number(id));
    w->PageControl->setCurrentIndex(1);
    ASSERT_TRUE(click(w, "Btn_InserirReclamada"));
    type(w, "edtNomeReclamada", "Bruno");
    auto* conhece = find<QComboBox>(w, "cbConheceReclamante");
    auto* carta = find<QComboBox>(w, "cbCartaConvite");
    conhece->setCurrentIndex(conhece->findText("Sim"));
    // In Qt, setCurrentIndex does not emit activated, which stands for a choice by the user. The
    // test emits it so that the screen reacts as it would to a real choice.
    emit conhece->activated(conhece->currentIndex());
    carta->setCurrentIndex(carta->findText("Não"));
    emit carta->activated(carta->currentIndex());
    ASSERT_TRUE(click(w, "Btn_GravarReclamada"));
    // No prompt means that the entry passed the screen's checks.
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar("SELECT TESTEMUNHA_CONHECE_RECLAMANTE FROM Rirod_Trabalhista_Testemunhas").toInt(), 0);
    EXPECT_EQ(scalar("SELECT CARTA_CONVITE FROM Rirod_Trabalhista_Testemunhas").toInt(), 1);
    // tipo 1 marks the respondent's side; it comes from the tab in use and not from an entry of
    // the user.
    EXPECT_EQ(scalar("SELECT tipo FROM Rirod_Trabalhista_Testemunhas").toInt(), 1);
    // Shown back as typed.
    TFrm_Pastas_Trabalhista* outra = tela();
    outra->ListarRegistro(QString::number(id));
    EXPECT_EQ(find<QComboBox>(outra, "cbConheceReclamante")->currentText(), "Sim");
    EXPECT_EQ(find<QComboBox>(outra, "cbCartaConvite")->currentText(), "Não");
    // The witness saved above must not turn up in the claimant's list, although both lists share
    // one table.
    EXPECT_EQ(outra->qryTestReclamante->recordCount(), 0);
}

// A time that is filled in must be valid, but an empty one is allowed. The refused row stays in
// edit, so clearing the wrong hour is enough to save it without inserting again.
TEST_P(TrabalhistaTest, WorkingHoursWithoutTimesPassTheCheck)
{
    const int id = trabalhista("CLI-1", 1);
    TFrm_Pastas_Trabalhista* w = tela();
    w->ListarRegistro(QString::number(id));
    w->PageControl->setCurrentIndex(4);
    ASSERT_TRUE(click(w, "Btn_InserirHorarios"));
    w->qryHorarios->setValue("hora_inicial", "25:99");
    click(w, "Btn_GravarHorarios");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Hora inicial inválida !"));
    w->qryHorarios->setValue("hora_inicial", QVariant());
    ASSERT_TRUE(click(w, "Btn_GravarHorarios"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista_Horario WHERE id_trabalhista = :t", {{"t", id}}).toInt(), 1);
}

// A rule for a party field refers to a classification of other parties, a rule for another field
// to a category of items. The test saves one of each through the menu and then checks the stored
// value, the stored type and the refilled combo box.
TEST_P(TrabalhistaTest, TheRuleEditorOffersClassificationsToPartyFieldsOnly)
{
    const int cat = categoria("Laudos");
    item(cat, "Favorável");
    db().exec("INSERT INTO Rirod_Tipo_OutraParte (Descricao) VALUES ('Peritos')");
    // Tipo is generated by the database, so it is read back for use in the party row and in the
    // expected rule.
    const int tipo = scalar("SELECT Tipo FROM Rirod_Tipo_OutraParte WHERE Descricao = 'Peritos'").toInt();
    db().exec("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, TipoOutraParte) VALUES ('P1', 'Dr. Silva', :t)", {{"t", tipo}});
    TFrm_Pastas_Trabalhista* w = tela();
    w->ListarRegistro(QString::number(trabalhista("CLI-1", 1)));
    EXPECT_TRUE(w->Btn_AtivarConfig->isVisible());
    // The rule menu stays disabled until the rule editor is switched on and its question is
    // answered with "Yes".
    EXPECT_FALSE(w->mnuAdicionarRegra->isEnabled());
    EXPECT_EQ(w->campoLookup("codigo_laudo")->count(), 0); // no rule, nothing offered

    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btn_AtivarConfig"));
    EXPECT_TRUE(w->mnuAdicionarRegra->isEnabled());

    const struct {
        const char* coluna;
        bool classificacao;
        QVariant valor;
        int tipoRegra;
    } casos[] = {{"codigo_perito", true, tipo, 1}, {"codigo_laudo", false, cat, 0}};
    for (const auto& c : casos) {
        // The menu acts on the field set here, so this must come before the trigger.
        w->definePopup(c.coluna);
        prompts.answer(ui::Answer::Yes);
        w->mnuAdicionarRegra->trigger();
        EXPECT_EQ(w->configClassificacao(), c.classificacao) << c.coluna;
        // The last tab is the rule page. While a rule is being chosen it takes the place of the
        // other tabs, and after the association it is hidden again.
        EXPECT_TRUE(w->PageControl->isTabVisible(w->PageControl->count() - 1));
        EXPECT_FALSE(w->PageControl->isTabVisible(0));
        w->grdConfig->selectRow(0);
        ASSERT_TRUE(click(w, "Btn_Associar"));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Regra salva com sucesso !"));
        EXPECT_EQ(scalar("SELECT codigo_categoria FROM Rirod_Trabalhista_Config WHERE codigo = :k",
                         {{"k", QStringLiteral("Frm_Pastas_Trabalhista.") + c.coluna}})
                      .toString(),
                  c.valor.toString());
        EXPECT_EQ(scalar("SELECT tipo FROM Rirod_Trabalhista_Config WHERE codigo = :k",
                         {{"k", QStringLiteral("Frm_Pastas_Trabalhista.") + c.coluna}})
                      .toInt(),
                  c.tipoRegra);
        // The new rule takes effect at once: the combo box goes from nothing to the one matching
        // entry without reopening the window.
        EXPECT_EQ(w->campoLookup(c.coluna)->count(), 1) << c.coluna;
        EXPECT_FALSE(w->PageControl->isTabVisible(w->PageControl->count() - 1));
    }
    EXPECT_EQ(w->campoLookup("codigo_perito")->itemText(0), "Dr. Silva");

    w->definePopup("codigo_laudo");
    prompts.answer(ui::Answer::Yes);
    w->mnuExcluirRegra->trigger();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Registro excluido com sucesso !"));
    // Deleting the rule for codigo_laudo leaves the one for codigo_perito in place.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Trabalhista_Config").toInt(), 1);
}

TEST_P(TrabalhistaTest, TheRuleEditorNeedsItsRight)
{
    core::session().access = QStringLiteral("P6D6");
    // The window is created after the access string is changed, because the button's visibility is
    // checked right after it is shown. With the fixture's own access the test above sees the same
    // button.
    TFrm_Pastas_Trabalhista* w = tela();
    EXPECT_FALSE(w->Btn_AtivarConfig->isVisible());
}

// The proposed code follows the id and not the codes in use. An empty table proposes 1; after
// seven rows the proposal is 8, although their codes were all changed to '99'.
TEST_P(TrabalhistaTest, RegistriesProposeTheNextIdAsCode)
{
    auto* c = show(new folders_quick::TFrm_Cadastro_Trabalhista_Categoria);
    ASSERT_TRUE(click(c, "btnInserir"));
    EXPECT_EQ(c->qryPadrao->value("codigo").toString(), "1");
    // The cancelled entry must not use up a number: the seven rows added next still lead to 8 and
    // not 9.
    c->qryPadrao->cancel();
    for (int i = 0; i < 7; ++i) categoria("x");
    db().exec("UPDATE Rirod_Trabalhista_Categoria SET codigo = '99'");
    ASSERT_TRUE(click(c, "btnInserir"));
    EXPECT_EQ(c->qryPadrao->value("codigo").toString(), "8");
    type(c, "edtDescricao", "Agentes");
    ASSERT_TRUE(click(c, "btnGravar"));
    EXPECT_EQ(scalar("SELECT codigo FROM Rirod_Trabalhista_Categoria WHERE descricao = 'Agentes'").toString(), "8");
}

// Both conditions apply together: "Calor" fails the description and "Ruído baixo" the category.
// The search text "ruido" matches "Ruído", so case and accents are set aside.
TEST_P(TrabalhistaTest, ItemSearchByCategoryAndDescription)
{
    const int a = categoria("Agentes");
    const int b = categoria("Laudos");
    item(a, "Ruído alto");
    item(a, "Calor");
    item(b, "Ruído baixo");
    auto* w = show(new folders_quick::TFrm_Cadastro_Trabalhista);
    auto* cb = find<QComboBox>(w, "cbPesqCategoria");
    cb->setCurrentIndex(cb->findText("Agentes"));
    type(w, "edtPesqDescricao", "ruido");
    ASSERT_TRUE(click(w, "btnProcura"));
    // The values below are read from the current row, so the test stops here if the search found
    // anything other than one.
    ASSERT_EQ(w->qryPadrao->recordCount(), 1);
    EXPECT_EQ(w->qryPadrao->value("descricao").toString(), QStringLiteral("Ruído alto"));
    EXPECT_EQ(w->qryPadrao->value("Categoria").toString(), QStringLiteral("Agentes"));
}

// The PermanenciaTrabalhista and RegrasTrabalhistas tests need no database and run without this.
LAVRIX_INSTANTIATE_DB_TEST(TrabalhistaTest);

} // namespace
