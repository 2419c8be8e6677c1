// The classic registry window and the legal vocabulary's registries: the
// button states, OK after a refused save, Alt+G, the bound search, the
// parent-group check, renames, and the rules of causes, objects and process
// types.
#include "core/access/accesscodes.h"
#include "core/session.h"
#include "platform/ui/prompt.h"
#include "registries/registerregistries.h"
#include "registries/rules/causas_regras.h"
#include "registries/rules/tipop_regras.h"
#include "registries/screens/tform_causa_pedir.h"
#include "registries/screens/tform_causa_real.h"
#include "registries/screens/tform_fasep.h"
#include "registries/screens/tform_objetos.h"
#include "registries/screens/tform_psucesso.h"
#include "registries/screens/tform_tipop.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"

#include "registriestest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>

using namespace lavrix;
using namespace lavrix::registries;
using ui::Answer;

namespace {

// Base for the screen tests below: they fill tables through SQL, drive a window by its buttons and
// edits, then check the scripted prompts and the rows left in the database.
class VocabularioTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        registries::registerRegistries();
        // The session is shared by the whole process, so the access level set here lasts until
        // TearDown clears it.
        core::session().access = QString::fromLatin1(core::access::Administrador);
    }
    // GoogleTest calls TearDown even when SetUp skipped or failed, so clearing must also work on a
    // session that was not filled.
    void TearDown() override
    {
        core::session().clear();
        ScreenTest::TearDown();
    }
    QStringList linhas(const QString& sql) { return test::linhas(db(), sql); }
};

// Save and Cancel are enabled only while a row is being edited or inserted, Delete only while
// browsing, and OK in all four states.
TEST_P(VocabularioTest, ButtonsFollowTheStateOfTheQuery)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_FaseP (Codigo, Descricao) VALUES ('1.', 'Inicial')"));
    auto* tela = show(new TForm_Fasep);
    struct Caso {
        const char* estado;
        // Brings the query from browsing into the state under test; the loop restores browsing
        // before calling it.
        std::function<void()> prepara;
        bool gravar, apagar, cancela;
    };
    const Caso casos[] = {
        {"browsing", [] {}, false, true, false},
        {"editing", [tela] { tela->qry->edit(); }, true, false, true},
        {"inserting", [tela] { tela->qry->append(); }, true, false, true},
        {"closed", [tela] { tela->qry->close(); }, false, false, false},
    };
    for (const Caso& c : casos) {
        // Undoes what the previous case left: a pending edit or insert is cancelled, and a closed
        // query is opened again by pesquisa(). isActive() is checked first so that a closed query
        // is not asked for its edit state.
        if (tela->qry->isActive() && tela->qry->isEditing()) tela->qry->cancel();
        if (!tela->qry->isActive()) tela->pesquisa();
        c.prepara();
        EXPECT_TRUE(tela->btnOK->isEnabled()) << c.estado;
        EXPECT_EQ(tela->btnGravar->isEnabled(), c.gravar) << c.estado;
        EXPECT_EQ(tela->btnApagar->isEnabled(), c.apagar) << c.estado;
        EXPECT_EQ(tela->btnCancela->isEnabled(), c.cancela) << c.estado;
    }
}

// OK saves and then closes the window. When the save is refused for lack of a code, the window has
// to stay open with the insert still pending, or the user would lose what was typed.
TEST_P(VocabularioTest, OkAfterARefusedSaveKeepsTheWindowAndTheRow)
{
    auto* tela = show(new TForm_Psucesso);
    click(tela, "btnInserir");
    // Only the English description is filled, so the missing code is what the save complains
    // about.
    tela->qry->setValue(QStringLiteral("Descricao_Ingles"), QStringLiteral("Remote"));
    click(tela, "btnOK");
    EXPECT_EQ(prompts.lastText(), "Atenção! O código de 'Possibilidade de perda' é obrigatório, verifique.");
    EXPECT_TRUE(tela->isVisible());
    EXPECT_TRUE(tela->qry->isEditing());
    EXPECT_EQ(tela->qry->value(QStringLiteral("Descricao_Ingles")).toString(), "Remote");

    // Typed into the data grid: any non-empty code passes.
    const int col = tela->modeloDados->columnOf(QStringLiteral("Codigo"));
    // Writing through the model takes the same path as an edit in the grid cell. The row comes
    // from the query, so the new record is the one changed.
    ASSERT_TRUE(tela->modeloDados->setData(tela->modeloDados->index(tela->qry->row(), col), QStringLiteral("Remota")));
    click(tela, "btnOK");
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(linhas("SELECT Codigo, Descricao_Ingles FROM Rirod_P_Sucesso"), QStringList{"Remota|Remote"});
}

// The edit has not lost focus when the save starts, so the save itself must bring the typed text
// into the record. If it relied on the focus leaving the field, the old description would stay in
// the table.
TEST_P(VocabularioTest, AltGSavesTheValueJustTyped)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('1.', 'Cível')"));
    auto* tela = show(new TForm_Tipop);
    // The edit sits on this page and cannot take the focus while the page is hidden.
    tela->pgcPrincipal->setCurrentWidget(tela->tsTipo);
    type(tela, "edtDescricao", QStringLiteral("Cível e família"));
    // The "&Gravar" accelerator clicks the button with the focus still in the edit.
    ASSERT_TRUE(tela->findChild<QLineEdit*>(QStringLiteral("edtDescricao"))->hasFocus());
    // QPushButton::click() emits the signal without moving the focus, which is what makes this
    // case differ from a mouse click.
    tela->btnGravar->click();
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_TipoP WHERE Codigo = '1.'").toString(), "Cível e família");
    EXPECT_FALSE(tela->qry->isEditing());
}

// The search text must reach the query as data, with its quotes and wildcards taken as ordinary
// characters.
TEST_P(VocabularioTest, SearchTextIsMatchedLiterally)
{
    db().execBatch(QStringLiteral("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('1.', 'Pingo d''água');"
                                  "INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('2.', 'Outro');"));
    auto* tela = show(new TForm_Tipop);
    // Two rows exist. A quote inside the text finds the one row that has it. The OR text would
    // return both rows if it were pasted into the SQL, and "%" would if it acted as a wildcard;
    // both find none. An empty text sets no filter and finds both.
    const struct {
        const char* texto;
        int achados;
    } casos[] = {{"d'água", 1}, {"x' OR '1'='1", 0}, {"%", 0}, {"", 2}};
    for (const auto& c : casos) {
        // The accented literal is decoded as UTF-8; fromLatin1 would turn "á" into two characters
        // and miss the row.
        tela->findChild<QLineEdit*>(QStringLiteral("edtPesqDescricao"))->setText(QString::fromUtf8(c.texto));
        click(tela, "btnProcura");
        EXPECT_EQ(tela->qry->recordCount(), c.achados) << c.texto;
    }
}

TEST_P(VocabularioTest, ParentGroupMustExistWhenSaved)
{
    auto* tela = show(new TForm_Objetos);
    // Returns whether the save went through, judged by the query having left insert mode. Prompts
    // are cleared first, so a failure message shows only what this attempt raised.
    auto insere = [&](const char* codigo) {
        prompts.clear();
        click(tela, "btnInserir");
        type(tela, "edtCodigo", QString::fromLatin1(codigo));
        type(tela, "edtDescricao", QStringLiteral("Objeto ") + QString::fromLatin1(codigo));
        click(tela, "btnGravar");
        return !tela->qry->isEditing();
    };
    // "3.1" belongs to group "3.", which does not exist yet.
    EXPECT_FALSE(insere("3.1"));
    EXPECT_TRUE(prompts.texts().contains("Grupo ou Subgrupo não cadastrado"));
    // The refused record is still being inserted; it is dropped before the next insert starts.
    tela->qry->cancel();
    // The order matters: "3." has to be saved before "3.1" is accepted. "1." and "7" are top-level
    // codes and need no parent, with or without the final dot.
    for (const char* c : {"3.", "3.1", "1.", "7"}) EXPECT_TRUE(insere(c)) << c << ": " << prompts.lastText().toStdString();
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_Objetos ORDER BY Codigo"), QStringList({"1.", "3.", "3.1", "7"}));
    // Saved without ticking "Ativo": stored inactive, found by the status search.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Objetos WHERE Status = 0").toInt(), 4);
}

// Changing a code validates the new one before asking for confirmation, and a confirmed change
// also updates the links that hold the old code.
TEST_P(VocabularioTest, ObjectCodeChangeRefusals)
{
    db().execBatch(QStringLiteral("INSERT INTO Rirod_Objetos (Codigo, Descricao, Status) VALUES ('1.', 'Danos', 1);"
                                  "INSERT INTO Rirod_Objetos (Codigo, Descricao, Status) VALUES ('2.', 'Lucros', 1);"
                                  "INSERT INTO Rirod_CausaPedir_Objeto_Assoc (Id_Causa_Pedir, Cod_Objeto) VALUES (5, '1.');"));
    auto* tela = show(new TForm_Objetos);
    // The change applies to the current row, so the row is located first.
    ASSERT_TRUE(tela->qry->locate(QStringLiteral("Codigo"), QStringLiteral("1.")));
    // Sixteen characters, one more than the limit.
    prompts.answerInput(QStringLiteral("1234567890123456"));
    click(tela, "btnTrocarCodigo");
    EXPECT_EQ(prompts.lastText(), "O tamanho máximo do código é de 15 caracteres!");
    prompts.clear();
    // "2." is the code of the other row.
    prompts.answerInput(QStringLiteral("2."));
    click(tela, "btnTrocarCodigo");
    EXPECT_EQ(prompts.lastText(), "Código já cadastrado!");
    // No question was scripted: one asked before these refusals fails the test.

    prompts.clear();
    // The accepted change asks two questions, and each needs its own scripted answer.
    prompts.answerInput(QStringLiteral("9.")).answer(Answer::Yes).answer(Answer::Yes);
    click(tela, "btnTrocarCodigo");
    EXPECT_EQ(prompts.lastText(), "Código alterado com sucesso!");
    // Still two rows: the record was renamed, not copied. The link that held "1." now holds "9.",
    // so the object keeps its cause.
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_Objetos ORDER BY Codigo"), QStringList({"2.", "9."}));
    EXPECT_EQ(linhas("SELECT Cod_Objeto FROM Rirod_CausaPedir_Objeto_Assoc"), QStringList{"9."});
    // The window stays on the renamed row. trimmed() leaves blanks around the stored code out of
    // the comparison.
    EXPECT_EQ(tela->qry->value(QStringLiteral("Codigo")).toString().trimmed(), "9.");
}

// Phases are renamed by editing the code in the grid, under the same parent-group rule as objects.
TEST_P(VocabularioTest, PhaseRenameAndParentCheck)
{
    db().execBatch(QStringLiteral("INSERT INTO Rirod_FaseP (Codigo, Descricao) VALUES ('2.', 'Grupo');"
                                  "INSERT INTO Rirod_FaseP (Codigo, Descricao) VALUES ('2.1', 'Fase');"));
    auto* tela = show(new TForm_Fasep);
    const int col = tela->modeloDados->columnOf(QStringLiteral("Codigo"));
    ASSERT_TRUE(tela->qry->locate(QStringLiteral("Codigo"), QStringLiteral("2.1")));
    tela->modeloDados->setData(tela->modeloDados->index(tela->qry->row(), col), QStringLiteral("9.1"));
    // The message is already there before Save is clicked, so the group is checked when the cell
    // is changed. The click that follows must not write "9.1" either.
    EXPECT_TRUE(prompts.texts().contains("Grupo ou Subgrupo não cadastrado"));
    click(tela, "btnGravar");
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_FaseP ORDER BY Codigo"), QStringList({"2.", "2.1"}));

    prompts.clear();
    // "2.2" stays within the existing group "2.", so only the confirmation stands between the edit
    // and the save.
    tela->modeloDados->setData(tela->modeloDados->index(tela->qry->row(), col), QStringLiteral("2.2"));
    prompts.answer(Answer::Yes);
    click(tela, "btnGravar");
    // "2.1" is gone and the count is unchanged, so the row was updated in place and is still the
    // current one.
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_FaseP ORDER BY Codigo"), QStringList({"2.", "2.2"}));
    EXPECT_EQ(tela->qry->value(QStringLiteral("Codigo")).toString().trimmed(), "2.2");
}

TEST_P(VocabularioTest, CauseCodeIsUniqueAndLinkedCausesAreKept)
{
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Causa_Pedir (Cod_Causa_Pedir, Descricao, Status) VALUES ('1.', 'Contratos', 1);"
        "INSERT INTO Rirod_Causa_Pedir (Cod_Causa_Pedir, Descricao, Status) VALUES ('2.', 'Danos', 1);"
        "INSERT INTO Rirod_Causa_Real (Cod_Causa_Real, Descricao, Status) VALUES ('7', 'Atraso', 1);"));
    // The ids are read back from the database because the inserts above do not set them; the link
    // rows need them.
    const QVariant id1 = scalar("SELECT Id_Causa_Pedir FROM Rirod_Causa_Pedir WHERE Cod_Causa_Pedir = '1.'");
    const QVariant idReal = scalar("SELECT Id_Causa_Real FROM Rirod_Causa_Real");
    // No object "X" is entered: the link row alone is enough to block the deletion.
    db().exec(QStringLiteral("INSERT INTO Rirod_CausaPedir_Objeto_Assoc (Id_Causa_Pedir, Cod_Objeto) VALUES (:i, 'X')"),
              {{QStringLiteral("i"), id1}});
    db().exec(QStringLiteral("INSERT INTO Rirod_CausaPedir_CausaReal_Assoc (Id_Causa_Pedir, Id_Causa_Real) VALUES (:i, :r)"),
              {{QStringLiteral("i"), id1}, {QStringLiteral("r"), idReal}});

    auto* tela = show(new TForm_Causa_Pedir);
    ASSERT_TRUE(tela->qry->locate(QStringLiteral("Cod_Causa_Pedir"), QStringLiteral("2.")));
    tela->pgcPrincipal->setCurrentIndex(1);
    // Giving cause "2." the code of cause "1." is refused, and the message names the code and
    // description of the row that owns it.
    type(tela, "edtCodigo", QStringLiteral("1."));
    click(tela, "btnGravar");
    EXPECT_EQ(prompts.lastText(),
              "O Código \"1.\" já está cadastrado no sistema. Registro: \"1. - Contratos\"");
    // The edit with the duplicate code is still pending after the refusal and is dropped before
    // moving to another row.
    tela->qry->cancel();
    ASSERT_TRUE(tela->qry->locate(QStringLiteral("Cod_Causa_Pedir"), QStringLiteral("1.")));
    prompts.clear();
    // Only the description changes, so the code is found in the table again, on the very row being
    // saved. The uniqueness check has to leave that row out, or no existing cause could be edited.
    type(tela, "edtDescricao", QStringLiteral("Contratos bancários"));
    click(tela, "btnGravar");
    EXPECT_TRUE(prompts.records().isEmpty()) << "its own row does not count";
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_Causa_Pedir WHERE Cod_Causa_Pedir = '1.'").toString(),
              "Contratos bancários");

    ASSERT_TRUE(tela->qry->locate(QStringLiteral("Cod_Causa_Pedir"), QStringLiteral("1.")));
    // The list of linked objects follows the current cause: "1." has the one link entered above.
    EXPECT_EQ(tela->vObjetos.lista->recordCount(), 1);
    prompts.clear();
    click(tela, "btnApagar");
    // Both kinds of link are reported in a single message, so the user need not delete, be refused
    // and try again for each. No confirmation is scripted, since the refusal comes without one.
    EXPECT_EQ(prompts.lastText(), "Este registro já está vinculado com um ou mais Objetos.\n"
                                  "Este registro já está vinculado com uma ou mais Causas Reais.\n"
                                  "\nFavor apagar os vínculos antes de fazer a exclusão do registro.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Causa_Pedir").toInt(), 2);

    // A real cause that a cause of action links to is kept as well.
    auto* real = show(new TForm_Causa_Real);
    prompts.clear();
    // There is only one real cause, so it is the current row without a locate.
    click(real, "btnApagar");
    EXPECT_TRUE(prompts.lastText().startsWith("Este registro já está vinculado com uma ou mais Causas de Pedir."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Causa_Real").toInt(), 1);
}

// Adds a process type "1." linked to two cost sectors, and a currency, which the index values
// refer to.
class TipoPTest : public VocabularioTest {
protected:
    void SetUp() override
    {
        VocabularioTest::SetUp();
        // The early return in the parent's SetUp does not stop this one, so the check is repeated
        // before the inserts.
        if (IsSkipped() || HasFatalFailure()) return;
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('01', 'Cível', 1);"
            "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('02', 'Trabalhista', 1);"
            "INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo) VALUES (1, 'Índice geral', 'IGPM');"
            "INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('1.', 'Contencioso');"));
        idTipo = scalar("SELECT Id_TipoProcesso FROM Rirod_TipoP WHERE Codigo = '1.'");
        for (const char* s : {"01", "02"})
            db().exec(QStringLiteral("INSERT INTO Rirod_TipoProc_SetorCusto_Assoc (Id_TipoProcesso, Codigo_Setor) "
                                     "VALUES (:t, :s)"),
                      {{QStringLiteral("t"), idTipo}, {QStringLiteral("s"), QString::fromLatin1(s)}});
        // The display fields are not inserted here; the lowest id already in the table is used.
        campo = scalar("SELECT MIN(OVD_Id) FROM Rirod_Objetos_Valores_Display");
    }
    // Returns the id of the link row, not of the sector. It finds a single row because the setup
    // links each sector once.
    QVariant vinculo(const char* setor)
    {
        return scalar("SELECT Id_TipoP_SetorCusto FROM Rirod_TipoProc_SetorCusto_Assoc WHERE Codigo_Setor = :s",
                      {{QStringLiteral("s"), QString::fromLatin1(setor)}});
    }
    QVariant idTipo, campo;
};

// Either contracts or sector links block the deletion of a type. When both exist, only the
// contracts are named.
TEST_P(TipoPTest, DeletionNamesContractsBeforeSectorLinks)
{
    // Called directly while there are no contracts yet, so the sector links are what it reports,
    // one "code - description" per line.
    EXPECT_EQ(VinculosImpedemExclusaoTipoP(db(), "1.", idTipo),
              "Este registro possui vínculo com Setores de Custo:\n01 - Cível\n02 - Trabalhista\n"
              "Neste caso a exclusão não é permitida!");
    // Entered as C-2, C-1 and expected as C-1, C-2: the message sorts the contracts.
    db().execBatch(QStringLiteral("INSERT INTO Rirod_Proc_Contrato (Contrato, Codigo_TipoP) VALUES ('C-2', '1.');"
                                  "INSERT INTO Rirod_Proc_Contrato (Contrato, Codigo_TipoP) VALUES ('C-1', '1.');"));
    auto* tela = show(new TForm_Tipop);
    click(tela, "btnApagar");
    EXPECT_EQ(prompts.lastText(), "Este registro possui vínculo com Contratos:\nC-1\nC-2\nNeste caso a exclusão não é permitida!");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_TipoP").toInt(), 1);
}

// An index value is identified by its link and its field together: the same field may be used
// again under another sector, but not twice under one.
TEST_P(TipoPTest, IndexValuesAreUniquePerLinkAndField)
{
    auto* tela = show(new TForm_Tipop);
    tela->pgcPrincipal->setCurrentWidget(tela->tsVinculo);
    // Goes from the chosen link to its index page, inserts a value and saves it. ASSERT_TRUE
    // returns from the lambda alone, which therefore has to be void; the test itself continues
    // after a failure here.
    auto grava = [&](const char* setor) {
        prompts.clear();
        ASSERT_TRUE(tela->qryVinculos->locate(QStringLiteral("Codigo_Setor"), QString::fromLatin1(setor)));
        // Opens the index values of the link just located, so the locate must come first.
        tela->definirIndice();
        click(tela, "btnIndInserir");
        tela->qryIndice->setValue(QStringLiteral("ObjetoValor_Id"), campo);
        tela->qryIndice->setValue(QStringLiteral("Moeda_Id"), 1);
        click(tela, "btnIndGravar");
    };
    grava("01");
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    grava("01");
    EXPECT_EQ(prompts.lastText(), "Registro já cadastrado!");
    // Leaving while the value is typed is refused.
    click(tela, "btnVoltar");
    // The refused duplicate is still in insert mode, and the way back stays closed until it is
    // cancelled. Only then can another link be chosen.
    EXPECT_TRUE(prompts.lastText().startsWith("O registro do índice está em modo de inserção ou edição!"));
    click(tela, "btnIndCancelar");
    click(tela, "btnVoltar");
    // Same field and currency as before, but under the link of sector 02, so it is accepted.
    grava("02");
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_TipoPSetor_Indice").toInt(), 2);
    // Two audit rows for two stored values: the refused duplicate leaves no trace in the log.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TTipoP_Indice'").toInt(), 2);
}

// Deleting several links is all or nothing: if one link cannot go, the others and their index
// values must remain.
TEST_P(TipoPTest, FailingLinkDeletionKeepsLinksAndIndexValues)
{
    // Gives link 01 an index value, which would show whether part of a failed deletion was kept.
    db().exec(QStringLiteral("INSERT INTO Rirod_TipoPSetor_Indice (TipoPSetor_Id, Moeda_Id, ObjetoValor_Id) VALUES (:l, 1, :c)"),
              {{QStringLiteral("l"), vinculo("01")}, {QStringLiteral("c"), campo}});
    // The foreign key makes the database itself refuse to delete link 02, while link 01 stays
    // deletable.
    db().exec(QStringLiteral("CREATE TABLE T_UsaVinculo (v INTEGER REFERENCES Rirod_TipoProc_SetorCusto_Assoc (Id_TipoP_SetorCusto))"));
    db().exec(QStringLiteral("INSERT INTO T_UsaVinculo (v) VALUES (:l)"), {{QStringLiteral("l"), vinculo("02")}});
    auto* tela = show(new TForm_Tipop);
    tela->pgcPrincipal->setCurrentWidget(tela->tsVinculo);
    tela->grdVinculos->view()->selectAll();
    // Answering No leaves both links in place.
    prompts.answer(Answer::No);
    click(tela, "btnExcluirVinculo");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_TipoProc_SetorCusto_Assoc").toInt(), 2);

    prompts.clear();
    // The rows are selected again before each attempt, so the test does not depend on the
    // selection surviving the previous one.
    tela->grdVinculos->view()->selectAll();
    prompts.answer(Answer::Yes);
    click(tela, "btnExcluirVinculo");
    EXPECT_TRUE(prompts.lastText().startsWith("Erro ao excluir o registro ")) << prompts.lastText().toStdString();
    // Had the work on link 01 been committed separately, one link and no index value would be left
    // here.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_TipoProc_SetorCusto_Assoc").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_TipoPSetor_Indice").toInt(), 1);

    // Without the referring row the foreign key no longer blocks link 02, and the same steps now
    // remove both links together with the index value.
    db().exec(QStringLiteral("DELETE FROM T_UsaVinculo"));
    prompts.clear();
    tela->grdVinculos->view()->selectAll();
    prompts.answer(Answer::Yes);
    click(tela, "btnExcluirVinculo");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_TipoProc_SetorCusto_Assoc").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_TipoPSetor_Indice").toInt(), 0);
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(VocabularioTest);
// TipoPTest inherits the fixture but not its tests, so it is instantiated on its own for its
// TEST_P cases to run.
LAVRIX_INSTANTIATE_DB_TEST(TipoPTest);
