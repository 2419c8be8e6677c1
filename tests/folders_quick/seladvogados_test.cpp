// Folder lawyer picker: titles, the chosen and candidate lists by
// installation, adding without duplicates, and "Ok" replacing only the
// listed rows in one transaction, undated entries kept undated.
#include "folders_quick/lawyer_picker/tfrmseladvogados.h"
#include "partestest.h"

#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using folders_quick::TfrmSelAdvogados;

namespace {

// Seeds eight lawyers whose group, correspondent flag and status are set so that each
// installation's filter yields a different subset. The helpers store links for the folder 'P-1',
// open the picker on it and read its lists as plain text.
class SelAdvogadosTest : public test::ParteTest {
protected:
    void SetUp() override
    {
        ParteTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so
        // without this check the inserts would still run.
        if (IsSkipped() || HasFatalFailure()) return;
        // code, name, group, correspondent, status
        const std::tuple<const char*, const char*, const char*, int, const char*> advogados[] = {
            {"A1", "Ana", "01", 0, "Ativo"},   {"A2", "Bruno", "02", 0, "Ativo"}, {"E1", "Carla", "03", 0, "Ativo"},
            {"C1", "Davi", "02", 1, "Ativo"},  {"C2", "Eva", "03", 1, "Ativo"},   {"X1", "Fábio", "01", 0, "Inativo"},
            {"R1", "Gil", "5", 0, "Ativo"},    {"R2", "Hugo", "10", 0, "Ativo"},
        };
        for (const auto& [c, n, g, corr, st] : advogados)
            db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, GrupoAdv, Correspondente, Status) VALUES (:c, :n, :g, :x, :s)",
                      {{"c", c}, {"n", n}, {"g", g}, {"x", corr}, {"s", st}});
    }
    // The table name is spliced into the text because SQL cannot bind a table name. The code and
    // date are bound, so a null QVariant is stored as NULL, which is the undated case.
    void vinculo(const char* tabela, const char* codigo, const QVariant& data)
    {
        db().exec(QStringLiteral("INSERT INTO %1 (Codigo_Comp, Codigo, data) VALUES ('P-1', :c, :d)").arg(tabela),
                  {{"c", codigo}, {"d", data}});
    }
    // Links must be stored before this call: the tests read both lists straight after prepara.
    TfrmSelAdvogados* abre(bool estag, bool corresp, const char* tabela)
    {
        auto* w = show(new TfrmSelAdvogados);
        w->prepara(estag, corresp, tabela, "P-1");
        return w;
    }
    static QStringList itens(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
};

// The inactive X1 is missing from every expected list. With no installation, the seven active
// lawyers are offered whatever their group or flag. "Merrow" splits by both: groups 01 and 02
// against 03, then the correspondent flag, so Davi (02, flag 1) appears just for correspondents.
// For "Erlum" the group decides: Gil is expected as a correspondent through group 5 although his
// flag is 0.
TEST_P(SelAdvogadosTest, TitlesAndCandidatesByInstallation)
{
    struct Caso {
        const char* instalacao;
        bool estag;
        bool corresp;
        const char* titulo;
        QStringList candidatos;
    };
    const Caso casos[] = {
        {"", false, false, "Seleção de Advogados", {"Ana", "Bruno", "Carla", "Davi", "Eva", "Gil", "Hugo"}},
        {"Merrow", false, false, "Seleção de Advogados", {"Ana", "Bruno"}},
        {"Merrow", true, false, "Seleção de Advogados Estagiários", {"Carla"}},
        {"Merrow", false, true, "Seleção de Advogados Correspondentes", {"Davi"}},
        {"Merrow", true, true, "Seleção de Advogados Estagiários Correspondentes", {"Eva"}},
        {"Erlum", false, true, "Seleção de Advogados Correspondentes", {"Gil"}},
        {"Erlum", true, false, "Seleção de Advogados Estagiários", {"Hugo"}},
    };
    for (const Caso& c : casos) {
        instalacao(c.instalacao);
        TfrmSelAdvogados* w = abre(c.estag, c.corresp, "rirod_pastas_adv");
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo)) << c.instalacao;
        EXPECT_EQ(itens(w->lstCandidatos), c.candidatos) << c.instalacao << c.estag << c.corresp;
        EXPECT_EQ(w->lstEscolhidos->count(), 0);
    }
}

// An entry is the lawyer together with the date, so a second "add all" with the same date leaves 7
// rows, while Ana with 11/05/2024 becomes the eighth.
TEST_P(SelAdvogadosTest, AddingTheSameLawyerAndDateOnce)
{
    TfrmSelAdvogados* w = abre(false, false, "rirod_pastas_adv");
    w->edtData->setText("10/05/2024");
    ASSERT_TRUE(click(w, "btnAdicionarTodos"));
    ASSERT_TRUE(click(w, "btnAdicionarTodos"));
    EXPECT_EQ(w->lstEscolhidos->count(), 7);
    EXPECT_EQ(w->lstEscolhidos->item(0)->text(), QStringLiteral("Ana (10/05/2024)"));
    EXPECT_TRUE(w->AlreadyExists("Ana (10/05/2024)"));
    w->edtData->setText("11/05/2024");
    w->lstCandidatos->item(0)->setSelected(true);
    ASSERT_TRUE(click(w, "btnAdicionar"));
    EXPECT_EQ(w->lstEscolhidos->count(), 8);
    // Rows 0 and 7 are Ana's two entries, the later one having been appended at the end. Removing
    // row 0 shifts the other to 6, so the removal has to cope with moving indexes. Six rows remain
    // and Bruno (A2) comes first.
    w->lstEscolhidos->item(0)->setSelected(true);
    w->lstEscolhidos->item(7)->setSelected(true);
    ASSERT_TRUE(click(w, "btnRemover"));
    EXPECT_EQ(w->escolhidos().size(), 6);
    EXPECT_EQ(w->escolhidos().first().codigo, "A2");
    // A date that is no date is refused before anything is listed.
    w->edtData->setText("31/02/2024");
    // February has no 31st day. The click itself goes through, but it ends in the warning and the
    // list keeps its six rows.
    ASSERT_TRUE(click(w, "btnAdicionarTodos"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Data inválida!"));
    EXPECT_EQ(w->escolhidos().size(), 6);
}

TEST_P(SelAdvogadosTest, AnUndatedLinkStaysUndatedAndOtherRowsStay)
{
    vinculo("rirod_pastas_adv", "A1", QVariant());
    vinculo("rirod_pastas_adv", "A2", QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    vinculo("rirod_pastas_adv", "C1", QDateTime(QDate(2024, 3, 2), QTime(0, 0))); // a correspondent
    TfrmSelAdvogados* w = abre(false, false, "rirod_pastas_adv");
    EXPECT_EQ(itens(w->lstEscolhidos), QStringList({"Ana (SEM DATA)", "Bruno (01/03/2024)"}));
    ASSERT_TRUE(click(w, "btnOk"));
    // "Ok" rewrites the listed rows, so a NULL date has to survive the trip through the text "SEM
    // DATA" and not turn into a default date.
    EXPECT_TRUE(scalar("SELECT data FROM rirod_pastas_adv WHERE Codigo = 'A1'").isNull());
    EXPECT_EQ(scalar("SELECT data FROM rirod_pastas_adv WHERE Codigo = 'A2'").toDateTime().date(), QDate(2024, 3, 1));
    // C1 is a correspondent and this window was opened without them, so the row was not listed and
    // must not be deleted. The total of 3 is A1 and A2 rewritten plus C1 untouched.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_pastas_adv WHERE Codigo = 'C1'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_pastas_adv").toInt(), 3);

    // An empty list removes the folder's listed rows only.
    TfrmSelAdvogados* outra = abre(false, false, "rirod_pastas_adv");
    ASSERT_TRUE(click(outra, "btnRemoverTodos"));
    ASSERT_TRUE(click(outra, "btnOk"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_pastas_adv").toInt(), 1);
}

TEST_P(SelAdvogadosTest, AFailingInsertLeavesTheOldLinks)
{
    vinculo("rirod_pastas_est", "E1", QDateTime(QDate(2024, 1, 5), QTime(0, 0)));
    // One row per folder: the second insert of "Ok" fails.
    db().exec("CREATE UNIQUE INDEX UX_teste_est ON rirod_pastas_est (Codigo_Comp)");
    instalacao("Merrow");
    // Carla is the one trainee here who is not a correspondent. Her stored link of 05/01/2024 and
    // the new entry of 02/02/2024 make two rows for one folder, so the index rejects the second
    // insert after the old row was already deleted. The rollback must bring that row back.
    TfrmSelAdvogados* w = abre(true, false, "rirod_pastas_est");
    ASSERT_EQ(w->lstEscolhidos->count(), 1);
    w->edtData->setText("02/02/2024");
    ASSERT_TRUE(click(w, "btnAdicionarTodos"));
    ASSERT_EQ(w->lstEscolhidos->count(), 2);
    click(w, "btnOk");
    EXPECT_NE(w->result(), QDialog::Accepted);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_pastas_est").toInt(), 1);
    EXPECT_EQ(scalar("SELECT data FROM rirod_pastas_est WHERE Codigo = 'E1'").toDateTime().date(), QDate(2024, 1, 5));
}

// Letter case is ignored, but the whole name must match: "rirod_pastas" is a table these tests'
// program uses, yet reading links from it throws because it is not a lawyer link table.
TEST_P(SelAdvogadosTest, OnlyTheFourTablesAreAccepted)
{
    EXPECT_TRUE(folders_quick::TabelaVinculoAdvogado("Rirod_PASTAS_ADV"));
    EXPECT_FALSE(folders_quick::TabelaVinculoAdvogado("rirod_pastas; DROP TABLE x"));
    EXPECT_THROW(folders_quick::LeVinculosPasta(db(), "rirod_pastas", "P-1", false), std::invalid_argument);
}

// GoogleTest runs TEST_P bodies just for an instantiated suite, so this line is what makes the
// tests above execute.
LAVRIX_INSTANTIATE_DB_TEST(SelAdvogadosTest);

} // namespace
