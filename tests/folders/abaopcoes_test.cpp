// The hour budget of a folder: "Todas" for an empty group and instance only
// with Budget_Horas, the duplicate refused while the folder is browsing,
// required hours, the audit rows, the read-only list without
// Permite_Alt_Proc and the minimum-billing screen; on both engines.
#include "pastatest.h"

#include "contextofalso.h"
#include "folders/tabs/abaopcoes.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telafatminimopastas.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>

using namespace lavrix;
using lavrix::test::ContextoFalso;
using lavrix::test::PastaTest;
using lavrix::ui::Answer;

namespace {

// Calls the budget handlers of the options tab directly and checks what they leave in the tables,
// the prompts and the audit rows. SetUp provides one folder and one lawyer group; a test then
// writes its settings, calls abre() to build a fresh context and tab on that folder, and works on
// the budget rows, mostly through linha(). TearDown drops the tab before the context it was built
// on, and both before the base class cleans up.
const QString kPastaAbaopcoes = QStringLiteral("00042-000001");

class BudgetTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo, Descricao) VALUES ('S', 'Sócios')");
        ajuste("Permite_Alt_Proc", 1);
        existente(kPastaAbaopcoes);
    }
    void TearDown() override
    {
        aba.reset();
        ctx.reset();
        // The factory registered by the minimum-billing test captures a local string by reference,
        // so it must not stay registered once that test is over.
        ui_common::unregisterScreen("TfrmFatMinimoPastas");
        PastaTest::TearDown();
    }
    void abre()
    {
        aba.reset();
        ctx.reset();
        ctx = std::make_unique<ContextoFalso>(*pastas);
        aba = std::make_unique<folders::AbaOpcoes>(*ctx);
        ctx->carrega("Opções");
    }
    // Never sets PB_Instancia, so the instance stays empty. A refused save leaves the row in
    // editing, which callers read from isEditing().
    void linha(const QVariant& grupo, const QVariant& horas)
    {
        aba->btnInserirBudgetClick();
        aba->budget().setValue("PB_Grupo_adv", grupo);
        aba->budget().setValue("PB_horas", horas);
        aba->btnGravarBudgetClick();
    }
    QStringList textos()
    {
        QStringList r;
        for (const auto& m : prompts.records()) r << m.text;
        return r;
    }

    std::unique_ptr<ContextoFalso> ctx;
    std::unique_ptr<folders::AbaOpcoes> aba;
};

TEST_P(BudgetTest, EmptyGroupAndInstanceBecomeTodasOnlyWithTheSetting)
{
    for (const bool ligado : {false, true}) {
        // Both passes add the same row and the query below reads just one, so the first pass must
        // leave nothing behind.
        db().exec("DELETE FROM Rirod_Pastas_Budget");
        ajuste("Budget_Horas", ligado ? 1 : 0);
        abre();
        linha(QVariant(), "08:30");
        EXPECT_FALSE(aba->budget().isEditing()) << ligado;
        db::Query q = db().select("SELECT PB_Grupo_adv, PB_Instancia, PB_horas FROM Rirod_Pastas_Budget");
        ASSERT_TRUE(q.next());
        // A null QString equals an empty one, so with the setting off a NULL column and an empty
        // text both pass.
        const QString esperado = ligado ? QStringLiteral("Todas") : QString();
        EXPECT_EQ(q.text("PB_Grupo_adv"), esperado) << ligado;
        EXPECT_EQ(q.text("PB_Instancia"), esperado) << ligado;
        EXPECT_EQ(q.text("PB_horas"), "08:30");
    }
}

TEST_P(BudgetTest, ADuplicateIsRefusedWhileTheFolderIsBrowsing)
{
    ajuste("Budget_Horas", 1);
    abre();
    ASSERT_FALSE(pastas->isEditing());
    linha("S", "10:00");
    // Same group and same empty instance, other hours: different hours do not make it a different
    // budget.
    linha("S", "05:00");
    EXPECT_EQ(textos(), QStringList{"Já existe um budget cadastrado com os mesmos dados!"});
    EXPECT_TRUE(aba->budget().isEditing());
    aba->btnCancelarBudgetClick();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas_Budget"), 1);
    // The stored row is not its own duplicate; hours are required.
    prompts.clear();
    aba->budget().edit();
    aba->budget().setValue("PB_horas", QVariant());
    aba->btnGravarBudgetClick();
    EXPECT_EQ(textos(), QStringList{"Favor informar as horas previstas!"});
    aba->budget().setValue("PB_horas", "12:00");
    aba->btnGravarBudgetClick();
    EXPECT_EQ(scalar("SELECT PB_horas FROM Rirod_Pastas_Budget").toString(), "12:00");
    // The answer is queued first, because the delete asks for confirmation during the call.
    prompts.answer(Answer::Yes);
    aba->btnApagarBudgetClick();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas_Budget"), 0);
    // Two inserts were begun but one "Inserir" is recorded: the refused duplicate leaves just its
    // "Cancelar".
    EXPECT_EQ(auditoria("TBudPastas"), (QStringList{"Inserir", "Cancelar", "Alterar", "Gravar", "Apagar"}));
    // The audit row carries the group's description, not its code "S".
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_AUDIT WHERE Operacao = 'Inserir'").toString(), "Sócios");
}

TEST_P(BudgetTest, WithoutPermissionTheListIsReadOnly)
{
    ajuste("Permite_Alt_Proc", 0);
    abre();
    EXPECT_FALSE(isEnabled(ctx->pagina, "btnInserirBudget"));
    // Called past the disabled button, so the handler itself has to refuse.
    aba->btnInserirBudgetClick();
    EXPECT_FALSE(aba->budget().isEditing());
}

TEST_P(BudgetTest, TheMinimumBillingScreenOpensOnTheFolder)
{
    abre();
    prompts.clear();
    aba->btnFatMinimoClick();
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, "Esta função não está disponível nesta versão do Lavrix.");
    struct FatMinimoFalso : QDialog, ui_common::TelaFatMinimoPastas {
        // The queued reject runs as soon as the dialog's event loop starts; without it a modal
        // dialog would wait for a user forever.
        explicit FatMinimoFalso(QString& e) : entrada(e) { QTimer::singleShot(0, this, &QDialog::reject); }
        // Writes to the test's own string, which is still there after the dialog is gone.
        void inicia(int idPasta, const QString& pasta) override { entrada = QString::number(idPasta) + "," + pasta; }
        QString& entrada;
    };
    QString entrada;
    ui_common::registerScreen("TfrmFatMinimoPastas", [&](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new FatMinimoFalso(entrada);
    });
    aba->btnFatMinimoClick();
    EXPECT_EQ(entrada, pastas->value("id_pasta").toString() + "," + kPastaAbaopcoes);
}

LAVRIX_INSTANTIATE_DB_TEST(BudgetTest);

} // namespace
