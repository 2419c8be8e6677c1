// Co-litigants: the other side of a folder, the other-side texts of both
// screens, the removal of an entry, the duplicate rule of the non-client
// screen, the folder's Litis flag on close and the rows deleted with the
// folder.
#include "folders/record/exclusaopasta.h"
#include "folders_quick/parties/regraslitis.h"
#include "folders_quick/parties/tform_litis.h"
#include "folders_quick/parties/tform_litis_naocliente.h"
#include "folders_quick/registerfoldersquick.h"
#include "partestest.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace lavrix;
using folders_quick::FormaOutraParte;
using folders_quick::TForm_Litis;
using folders_quick::TForm_Litis_NaoCliente;

namespace {

// On pole 0 the defendants are the other side, on pole 1 the plaintiffs, and on 2 or 3 nobody.
// Without a pole every status counts, even "Perito". Capitals matter for the accented form:
// "co-réu" matches on pole 0 and "CO-RÉU" does not.
TEST(OutroLado, ByPoleAndStatus)
{
    // Columns: pole 0, 1, 2, 3, none.
    const std::pair<const char*, std::array<bool, 5>> casos[] = {
        {"Autor", {false, true, false, false, true}},    {"co-autor", {false, true, false, false, true}},
        {"Réu", {true, false, false, false, true}},      {"CO-RÉU", {false, false, false, false, true}},
        {"co-réu", {true, false, false, false, true}},   {"Perito", {false, false, false, false, true}},
    };
    const std::optional<int> polos[] = {0, 1, 2, 3, std::nullopt};
    for (const auto& [status, esperado] : casos)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(folders_quick::doOutroLado(QString::fromUtf8(status), polos[i]), esperado[size_t(i)])
                << status << " polo " << i;
    EXPECT_EQ(folders_quick::poloDaPasta(QVariant()), std::nullopt);
    // A number outside the known poles is treated like a missing one, so such a folder takes in
    // every co-litigant.
    EXPECT_EQ(folders_quick::poloDaPasta(7), std::nullopt);
    EXPECT_EQ(folders_quick::poloDaPasta(3), 3);
}

// The text is split at any kind of line break, the matching entry and all blank lines are dropped,
// and the rest is joined with a single "\r". Taking B out of the CRLF list A, B, C thus leaves A
// and C separated by "\r", with no break in front. Removing the only entry leaves an empty text.
TEST(OutroLado, RemovingAnEntryLeavesNoEmptyLine)
{
    const QString e = QStringLiteral("B - 2 - Réu");
    EXPECT_EQ(folders_quick::removeEntradaOutraParte(QStringLiteral("\r\nA - 1 - Réu\r\nB - 2 - Réu\r\nC - 3 - Réu"), e),
              QStringLiteral("A - 1 - Réu\rC - 3 - Réu"));
    EXPECT_EQ(folders_quick::removeEntradaOutraParte(QStringLiteral("\r\nB - 2 - Réu"), e), QString());
    EXPECT_EQ(folders_quick::removeEntradaOutraParte(QStringLiteral("A\r\rB - 2 - Réu\n"), e), QStringLiteral("A"));
}

// Works on a folder that exists only as a fake record in memory, on pole 0 and in a sector that
// copies co-litigants to the other-party text. Only the co-litigant rows live in the database.
class LitisTest : public test::ParteTest {
protected:
    void SetUp() override
    {
        ParteTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // C2 has no Nome and C3 has one that differs from its Razao, so the texts show which of
        // the two was used and when the other steps in.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES "
                  "('CLI', 'Cliente', 'Cliente Ltda', 'C', 'Ativo'), ('C2', NULL, 'Beta SA', 'C', 'Ativo'), "
                  "('C3', 'Gama', 'Gama Ltda', 'C', 'Ativo')");
        // Sector 01 lets the other-party text follow the co-litigants; 02 does not.
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo, Flag_LitisNaoCliOP) VALUES ('01', 'Copia', 1, 1), "
                  "('02', 'Nao copia', 1, 0)");
        db().exec("INSERT INTO rirod_status_litis (nome, Tipo) VALUES ('Réu', 0), ('Autor', 0), ('Ativo', 1)");
        // The codes are generated by the database, so they are read back instead of assumed.
        reu = scalar("SELECT codigo FROM rirod_status_litis WHERE nome = 'Réu'").toInt();
        autor = scalar("SELECT codigo FROM rirod_status_litis WHERE nome = 'Autor'").toInt();
        pasta.campos = {{"Codigo_Comp", "CLI-1"}, {"Cliente", "CLI"}, {"Setor", "01"}, {"polo", 0},
                        {"Litis", 0},             {"OutraParte", ""}};
    }
    void litis(const char* cliente, int status)
    {
        db().exec("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente, codigo_status) VALUES ('CLI-1', :c, :s)",
                  {{"c", cliente}, {"s", status}});
    }
    // The status is a QVariant so that a test can store a row with a NULL status.
    void naoCliente(const char* nome, const char* cpf, const QVariant& status)
    {
        db().exec("INSERT INTO Rirod_Litis_NaoCliente (Codigo_Comp, Nome, CPF_CNPJ, codigo_status) VALUES ('CLI-1', :n, :c, :s)",
                  {{"n", nome}, {"c", cpf}, {"s", status}});
    }
    // Shows a screen on the fake folder and then loads the rows of CLI-1. Rows a test wants to see
    // at opening must be inserted before this call.
    template <class T>
    T* abre()
    {
        auto* w = show(new T(nullptr, &pasta));
        w->prepara("CLI", "CLI-1");
        return w;
    }
    // The screens receive a pointer to this record, and the tests read their changes to the folder
    // from it.
    test::RegistroPastaFalso pasta;
    int reu = 0;
    int autor = 0;
};

TEST_P(LitisTest, OtherSideTextsOfBothScreens)
{
    litis("C2", reu);
    // A plaintiff on the folder's own side: absent from the text for pole 0 and the only entry for
    // pole 1.
    litis("CLI", autor);
    litis("C3", reu);
    naoCliente("Fulano", "111", reu);
    // Has neither name, number nor status. It can appear only when no pole filters it out, and
    // then as bare separators.
    naoCliente("", "", QVariant());
    const auto texto = [&](std::optional<int> polo, const FormaOutraParte& forma) {
        return folders_quick::textoOutraParte(db(), "CLI-1", polo, forma);
    };
    EXPECT_EQ(texto(0, {QStringLiteral("\r")}),
              QStringLiteral("\rBeta SA - C2 - Réu\rGama Ltda - C3 - Réu\rFulano - 111 - Réu"));
    // With both options on, C3 appears under its Nome, "Gama", while C2 still shows "Beta SA"
    // because its Nome is NULL.
    EXPECT_EQ(texto(0, {QStringLiteral("\r\n"), true, true}),
              QStringLiteral("\r\nBeta SA - C2 - Réu\r\nGama - C3 - Réu\r\nFulano - 111 - Réu"));
    EXPECT_EQ(texto(1, {QStringLiteral("\r")}), QStringLiteral("\rCliente Ltda - CLI - Autor"));
    // With no entry there is no leading separator either.
    EXPECT_EQ(texto(2, {QStringLiteral("\r")}), QString());
    // Without a pole every co-litigant counts; an empty entry only when kept.
    EXPECT_TRUE(texto(std::nullopt, {QStringLiteral("\r")}).endsWith(QStringLiteral("\r -  - ")));
    EXPECT_TRUE(texto(std::nullopt, {QStringLiteral("\r\n"), true, true}).endsWith(QStringLiteral("Fulano - 111 - Réu")));
}

TEST_P(LitisTest, TheStatusBoxShowsTheRowsStatus)
{
    litis("C2", reu);
    TForm_Litis* w = abre<TForm_Litis>();
    EXPECT_EQ(find<QComboBox>(w, "cbStatus")->currentText(), QStringLiteral("Réu"));
    // Given the other status, so that the second screen cannot pass by merely showing the same
    // value as the first.
    naoCliente("Fulano", "111", autor);
    TForm_Litis_NaoCliente* n = abre<TForm_Litis_NaoCliente>();
    EXPECT_EQ(find<QComboBox>(n, "cbStatus")->currentText(), QStringLiteral("Autor"));
}

TEST_P(LitisTest, SavingAClientOnTheOtherSideRebuildsTheText)
{
    naoCliente("Fulano", "111", reu);
    TForm_Litis* w = abre<TForm_Litis>();
    ASSERT_TRUE(click(w, "BtnInserir"));
    // Written straight to the record set, in place of a choice in the screen's boxes.
    w->qryLitis->setValue("Cliente", "C2");
    w->qryLitis->setValue("codigo_status", reu);
    click(w, "BtnGravar");
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar("SELECT Codigo_Comp FROM Rirod_Litis WHERE Cliente = 'C2'").toString(), "CLI-1");
    // The text is rebuilt from both tables, so the non-client stored beforehand is included, after
    // the clients.
    EXPECT_EQ(pasta.campos.value("OutraParte").toString(), QStringLiteral("\rBeta SA - C2 - Réu\rFulano - 111 - Réu"));
    // The folder is left in edit mode with nothing posted: saving a co-litigant changes the text
    // but does not store the folder.
    EXPECT_TRUE(pasta.editando);
    EXPECT_TRUE(pasta.gravacoes.isEmpty());
}

TEST_P(LitisTest, CasesThatLeaveTheTextAlone)
{
    struct Caso {
        const char* nome;
        const char* setor;
        bool atualiza;
        bool autorNoPoloReu;
    };
    // Each case lacks one condition for the text to be rebuilt. The one with AtualizaLitisPasta
    // has to stay last, because the parameter is switched on and not switched off again.
    const Caso casos[] = {
        {"autor on pole 0", "01", false, true},
        {"sector without the flag", "02", false, false},
        {"AtualizaLitisPasta on", "01", true, false},
    };
    for (const Caso& c : casos) {
        if (c.atualiza) parametro("AtualizaLitisPasta", true);
        pasta.campos["Setor"] = c.setor;
        // A marker text, so that any rebuild would show.
        pasta.campos["OutraParte"] = "antes";
        pasta.editando = false;
        TForm_Litis* w = abre<TForm_Litis>();
        click(w, "BtnInserir");
        w->qryLitis->setValue("Cliente", "C3");
        w->qryLitis->setValue("codigo_status", c.autorNoPoloReu ? autor : reu);
        click(w, "BtnGravar");
        EXPECT_EQ(pasta.campos.value("OutraParte").toString(), "antes") << c.nome;
        w->close();
        // With AtualizaLitisPasta on, closing does not touch the folder either.
        if (c.atualiza) EXPECT_TRUE(pasta.gravacoes.isEmpty()) << c.nome;
        // Closing may have posted the folder in the earlier cases, and the check on the next case
        // must not see that.
        pasta.gravacoes.clear();
    }
}

TEST_P(LitisTest, ClosingAfterDeletingTheLastCoLitigantClearsLitis)
{
    litis("C2", reu);
    // Set as if the folder had been flagged by the entry that is about to go.
    pasta.campos["Litis"] = 1;
    TForm_Litis* w = abre<TForm_Litis>();
    // The answer is queued before the click, since the question is asked while the click is
    // handled.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtnApagar"));
    EXPECT_EQ(prompts.lastText(), "Apagar este registro?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Litis").toInt(), 0);
    w->close();
    EXPECT_EQ(pasta.campos.value("Litis").toInt(), 0);
    EXPECT_EQ(pasta.gravacoes, QStringList{"sem"});
}

TEST_P(LitisTest, NonClientDuplicates)
{
    naoCliente("Fulano", "11144477735", reu);
    pasta.campos["Setor"] = "02";
    TForm_Litis_NaoCliente* w = abre<TForm_Litis_NaoCliente>();
    // The steps below type into the name and CPF fields, so another layout would make them
    // meaningless.
    ASSERT_EQ(w->layout(), TForm_Litis_NaoCliente::Layout::Digitado);
    // The stored row saved again unchanged.
    w->qryLitisAux->edit();
    // The duplicate check must not count the row being saved as its own duplicate.
    click(w, "BtnGravar");
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_FALSE(w->qryLitisAux->isEditing());
    // The same name and CPF/CNPJ again: refused; another CPF/CNPJ: stored.
    click(w, "BtnInserir");
    type(w, "edtNome", "Fulano");
    type(w, "edtCPF", "11144477735");
    click(w, "BtnGravar");
    EXPECT_EQ(prompts.lastText(), "Registro já inserido.");
    // The refused row is still being inserted, so correcting the number is enough and the name is
    // not typed again.
    type(w, "edtCPF", "52998224725");
    click(w, "BtnGravar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Litis_NaoCliente WHERE Nome = 'Fulano'").toInt(), 2);
}

TEST_P(LitisTest, NonClientOnTheOtherSideUsesCrLfAndDeletionRemovesItsEntry)
{
    litis("C2", reu);
    TForm_Litis_NaoCliente* w = abre<TForm_Litis_NaoCliente>();
    click(w, "BtnInserir");
    type(w, "edtNome", "Fulano");
    type(w, "edtCPF", "11144477735");
    w->qryLitisAux->setValue("codigo_status", reu);
    click(w, "BtnGravar");
    // This screen separates entries with "\r\n", where the client screen uses "\r" for the same
    // list.
    EXPECT_EQ(pasta.campos.value("OutraParte").toString(),
              QStringLiteral("\r\nBeta SA - C2 - Réu\r\nFulano - 11144477735 - Réu"));
    // Deletion acts on the current row, so the new entry must be the one selected after the save.
    ASSERT_EQ(w->qryLitisAux->value("Nome").toString(), "Fulano");
    prompts.answer(ui::Answer::Yes);
    click(w, "BtnApagar");
    // The entry is cut out of the existing text, which also drops the leading line break.
    EXPECT_EQ(pasta.campos.value("OutraParte").toString(), QStringLiteral("Beta SA - C2 - Réu"));
    EXPECT_EQ(pasta.gravacoes, QStringList{"com"});
}

// For this installation the entry is appended after a "\r" to whatever text is there, without its
// status. It happens even for a plaintiff on pole 0, whom the usual rule would leave out.
TEST_P(LitisTest, UlmoSpAppendsWithoutRebuilding)
{
    instalacao("Ulmo-SP");
    pasta.campos["OutraParte"] = "Antes";
    TForm_Litis_NaoCliente* w = abre<TForm_Litis_NaoCliente>();
    click(w, "BtnInserir");
    type(w, "edtNome", "Fulano");
    type(w, "edtCPF", "11144477735");
    w->qryLitisAux->setValue("codigo_status", autor);
    click(w, "BtnGravar");
    EXPECT_EQ(pasta.campos.value("OutraParte").toString(), QStringLiteral("Antes\rFulano - 11144477735"));
}

TEST_P(LitisTest, FolderDeletionRemovesTheCoLitigants)
{
    litis("C2", reu);
    naoCliente("Fulano", "111", reu);
    // Belongs to another folder and must survive, which shows that the deletion is limited to
    // CLI-1.
    db().exec("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente) VALUES ('CLI-2', 'C3')");
    // The deletion reaches these two tables through a registered participant. Registration is
    // global, so the test takes it out again to keep later tests unaffected.
    folders_quick::registraExclusaoLitisconsortes();
    folders::ApagaDependentesPasta(db(), "CLI-1", 1);
    folders::removeParticipanteExclusaoPasta("litisconsortes");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Litis WHERE Codigo_Comp = 'CLI-1'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Litis_NaoCliente").toInt(), 0);
    // The remaining row is the one of CLI-2.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Litis").toInt(), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(LitisTest);

} // namespace
