// The folder tab "Advogados": the signing lawyers (the same rows as the
// substitute lawyers), the refusals and audit rows of their list, the date of
// a correspondent lawyer saved alone, an unsaved folder and the clear
// buttons; on both engines.
#include "pastatest.h"

#include "contextofalso.h"
#include "folders/lawsuits/abaadvogados.h"
#include "platform/ui/failure.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaseladvogados.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QTimer>

using namespace lavrix;
using lavrix::test::ContextoFalso;
using lavrix::test::PastaTest;
using lavrix::ui::Answer;

namespace {

// Drives the tab without the whole folder screen: ContextoFalso supplies the page and the folder
// record, and AbaAdvogados works on that context. Lawyers A1 (Ana) and B2 (Bruno) are there for
// each test.
class AbaAdvogadosTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A1', 'Ana', 'Ativo'), ('B2', 'Bruno', 'Ativo')");
    }
    void TearDown() override
    {
        // The tab was built on a reference to the context, so it goes first, and both go before
        // the base takes down the rest.
        aba.reset();
        ctx.reset();
        PastaTest::TearDown();
    }
    // The context must exist before the tab, and the page is loaded once the tab is attached. For
    // a second call in one test, reset aba and ctx first: assigning a new context would destroy
    // the old one while the old tab still refers to it.
    void abre(folders::Tpastas& p)
    {
        ctx = std::make_unique<ContextoFalso>(p);
        aba = std::make_unique<folders::AbaAdvogados>(*ctx);
        ctx->carrega("Advogados");
    }
    int linhasDaGrade(const char* nome) { return find<ui_common::Grid>(ctx->advogados, nome)->sourceModel()->rowCount(); }

    std::unique_ptr<ContextoFalso> ctx;
    std::unique_ptr<folders::AbaAdvogados> aba;
};

TEST_P(AbaAdvogadosTest, ASigningLawyerIsASubstituteToo)
{
    abre(existente());
    // Without a lawyer the row is refused.
    aba->BitBtn11Click();
    ASSERT_TRUE(aba->assinantes().isEditing());
    aba->BitBtn12Click();
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, "Favor informar o Advogado.");
    EXPECT_TRUE(aba->assinantes().isEditing());
    auto* escolha = find<QComboBox>(ctx->advogados, "cbxAssinante");
    escolha->setCurrentIndex(escolha->findText("Bruno"));
    // Qt emits activated for a user's choice and not for setCurrentIndex, so the test emits it to
    // make the tab take the lawyer.
    emit escolha->activated(escolha->currentIndex());
    aba->BitBtn12Click();
    EXPECT_FALSE(aba->assinantes().isEditing());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PASTAS_ADV WHERE Codigo_Comp = '00042-000001' AND Codigo = 'B2'"), 1);
    EXPECT_EQ(linhasDaGrade("grdAssinantes"), 1);
    // One stored row appears in both grids, since the two lists read the same table.
    EXPECT_EQ(linhasDaGrade("grdSubstabelecidos0"), 1);
    EXPECT_EQ(auditoria("TPastas_Adv"), QStringList{"Gravar"});
    // Deleting asks and writes its row.
    prompts.clear();
    prompts.answer(Answer::Yes);
    aba->BitBtn14Click();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PASTAS_ADV"), 0);
    EXPECT_EQ(auditoria("TPastas_Adv"), (QStringList{"Gravar", "Apagar"}));
    prompts.clear();
    // The list is now empty, so the button gives a notice and asks nothing. Clearing the prompts
    // before it keeps the earlier delete question out of the count.
    aba->BitBtn14Click();
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, "Não há registro selecionado.");
}

TEST_P(AbaAdvogadosTest, ACorrespondentDateIsSavedAlone)
{
    db().exec("INSERT INTO Rirod_pastas_adv_corresp (Codigo_Comp, Codigo) VALUES ('00042-000001', 'A1')");
    db().exec("INSERT INTO Rirod_pastas_est (Codigo_Comp, Codigo) VALUES ('00042-000001', 'B2')");
    abre(existente());
    EXPECT_FALSE(isEnabled(ctx->advogados, "btnGravaAdvCorrespSub"));
    aba->correspondentes().edit();
    aba->correspondentes().setValue("data", QDateTime(QDate(2024, 5, 6), QTime()));
    aba->estagiarios().edit();
    aba->estagiarios().setValue("data", QDateTime(QDate(2000, 1, 1), QTime()));
    EXPECT_TRUE(isEnabled(ctx->advogados, "btnGravaAdvCorrespSub"));
    // Index 2 is the correspondents' list and 1 the trainees'. Both have a pending date, but only
    // the correspondent's reaches the database, and the trainee's column stays null.
    aba->gravarSubstabelecidos(2);
    EXPECT_EQ(scalar("SELECT data FROM Rirod_pastas_adv_corresp").toDate(), QDate(2024, 5, 6));
    EXPECT_TRUE(scalar("SELECT data FROM Rirod_pastas_est").isNull());
    // Rows come into a substitute list only through "Alterar".
    aba->estagiarios().cancel();
    // The refusal comes as an Abort exception, and it must leave the list out of editing with its
    // single row untouched.
    EXPECT_THROW(aba->estagiarios().append(), ui::Abort);
    EXPECT_FALSE(aba->estagiarios().isEditing());
    EXPECT_EQ(aba->estagiarios().recordCount(), 1);
}

TEST_P(AbaAdvogadosTest, AnUnsavedFolderDoesNothingAndClearsSave)
{
    folders::Tpastas& p = nova();
    // Without a number the folder counts as unsaved, so the add button must not start a row.
    p.setValue("Numero", QVariant());
    abre(p);
    aba->BitBtn11Click();
    EXPECT_FALSE(aba->assinantes().isEditing());
    p.cancel();

    aba.reset();
    ctx.reset();
    abre(existente("00042-000002"));
    // Written behind the record's back, so the refresh below is needed before the button can see a
    // value to clear.
    db().exec("UPDATE Rirod_Pastas SET Escritorio = 'B2'");
    pastas->refresh();
    aba->SpbLimpaescClick();
    // This clear button stores at once: the column is already null in the database and the folder
    // is not left in editing.
    EXPECT_TRUE(scalar("SELECT Escritorio FROM Rirod_Pastas WHERE Codigo_Comp = '00042-000002'").isNull());
    EXPECT_FALSE(pastas->isEditing());
}

// The lawyer choice as the quick-folder subsystem offers it: notes what it
// was prepared with and closes.
class EscolhaAnotada : public QDialog, public ui_common::TelaSelAdvogados {
public:
    // The zero timer fires when the dialog's event loop starts, so a modal opening returns by
    // itself. The notes are kept by reference because they must outlive the dialog.
    EscolhaAnotada(QWidget* pai, QStringList& notas) : QDialog(pai), m_notas(notas) { QTimer::singleShot(0, this, &QDialog::reject); }
    void prepara(bool estagiarios, bool correspondentes, const QString& tabela, const QString& pasta) override
    {
        m_notas << QString("%1 %2 %3 %4").arg(estagiarios).arg(correspondentes).arg(tabela, pasta);
    }

private:
    QStringList& m_notas;
};

TEST_P(AbaAdvogadosTest, AlterarOpensTheChoiceOfThatListOnTheFolder)
{
    abre(existente());
    QStringList notas;
    ui_common::registerScreen("TfrmSelAdvogados", [&notas](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        EXPECT_TRUE(r.entry.isEmpty());
        return new EscolhaAnotada(pai, notas);
    });
    aba->alterarSubstabelecidos(1);
    aba->alterarSubstabelecidos(2);
    // The factory holds a reference to the local list, so it is removed before that list goes out
    // of scope.
    ui_common::unregisterScreen("TfrmSelAdvogados");
    // The two flags print as 1 or 0, so list 1 asks for trainees and list 2 for correspondents,
    // each with its own table and the current folder.
    EXPECT_EQ(notas, (QStringList{"1 0 rirod_pastas_est 00042-000001", "0 1 rirod_pastas_adv_corresp 00042-000001"}));
}

LAVRIX_INSTANTIATE_DB_TEST(AbaAdvogadosTest);

} // namespace
