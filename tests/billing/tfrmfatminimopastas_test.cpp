// The folder's guaranteed-minimum dialog headless on both engines: its
// registration by name, the settings row's buttons and first-month checks,
// the totals after a save, the deletion question, the linked receivables'
// tab and each refusal of its document button.
#include "faturafixture.h"

#include "billing/screens/panels/painelprocessospasta.h"
#include "billing/screens/tfrmfatminimopastas.h"
#include "core/serviceregistry.h"
#include "ui_common/acesso.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telafatminimopastas.h"
#include "ui_common/telaslancamentocliente.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace lavrix::test {
namespace {

using namespace lavrix::billing;
using ui::Answer;

// The payables screen as another subsystem offers it.
struct CprFalsa : QWidget, ui_common::TelaCprConta {
    // Every call is kept in order, so a test can check in one comparison that a single request
    // arrived and which mode and receivable it carried.
    QList<std::pair<int, int>> pedidos;
    void ProcuraConta(int modo, int cprIdent) override { pedidos << std::make_pair(modo, cprIdent); }
};

// Every test starts with one active folder, P1 of client C1, and adds its own receivables, billed
// months or links before opening the screen. What the tests install process-wide, screen factories
// and the access check, is undone in TearDown.
class TelaFatMinimoPastasTest : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        // The base SetUp can skip or fail without leaving this function, so the insert below must
        // not run unless it succeeded.
        if (IsSkipped() || HasFatalFailure()) return;
        // The generated id is kept because billed months refer to the folder by Id_Pasta, while
        // links to receivables use its code 'P1'.
        m_pasta = db().scalar("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status, StatusPrc) VALUES "
                              "('P1', 'P1', '1', 'C1', 'Ativa', 'Ativo') RETURNING id_pasta")
                      .toInt();
    }
    // The factory and the access check of the document button test capture that test's locals by
    // reference. They must be gone before another test runs, or a later call would reach dead
    // variables. The base teardown comes last.
    void TearDown() override
    {
        ui_common::unregisterScreen("TfrmFatMinimoPastas");
        ui_common::unregisterScreen("TForm_cpr");
        ui_common::setAccessCheck({});
        FaturaFixture::TearDown();
    }
    // The folder is handed over by inicia after the screen is shown. Tests insert the rows they
    // want displayed before calling this.
    TfrmFatMinimoPastas* abre()
    {
        auto* t = show(new TfrmFatMinimoPastas(db()));
        t->inicia(m_pasta, "P1");
        return t;
    }
    // Inserts a receivable of C1 worth 100, due on 10/03/2026, and returns its key. The linked tab
    // test passes status 4, which the panel shows as "Baixado".
    int receita(const char* numdoc, int status = 2)
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipo, Tipodoc, Numdoc, Cliente, Valor, Status, Dt_Vencim) VALUES "
                           "('R', 'FAT', :n, 'C1', 100, :s, :v) RETURNING Cpr_Ident",
                           {{"n", QString::fromLatin1(numdoc)}, {"s", status}, {"v", QDateTime(QDate(2026, 3, 10), QTime(0, 0))}})
            .toInt();
    }
    // Records one billed month against a receivable. One bound value fills both Valor and ValorOr,
    // and the folder needs no settings row: the totals test counts such a month before any
    // settings exist.
    void mes(int cpr, const char* mesAno, int valorOr, int cancelada = 0)
    {
        db().exec("INSERT INTO Rirod_FatMinimo_CPR (Cpr_Ident, Id_Pasta, MesAnoFat, Cancelada, FatSaldo, Id_FatMinimo, Valor, "
                  "ValorOr) VALUES (:c, :p, :m, :x, 0, 1, :v, :v)",
                  {{"c", cpr}, {"p", m_pasta}, {"m", QString::fromLatin1(mesAno)}, {"x", cancelada}, {"v", valorOr}});
    }
    // Links by the folder's code, not by its id, so the receivable belongs to P1 without having
    // any billed month.
    void vinculo(int cpr)
    {
        db().exec("INSERT INTO Rirod_FatProc_Assoc (Cpr_Ident, Codigo_Comp, StatusFatura) VALUES (:c, 'P1', 'Ativa')",
                  {{"c", cpr}});
    }
    // Names come back in the order of this array, not in layout order, so an expected list must
    // follow the same order to compare equal.
    QStringList habilitados(QWidget* t)
    {
        QStringList r;
        for (const char* b : {"btnInserir", "btnEditar", "btnGravar", "btnCancelar", "btnExcluir", "edtMesAnoIni",
                              "edtMesesFaturados", "edtValorFaturado", "chkParticipaFatMinimo"})
            if (isEnabled(t, QString::fromLatin1(b))) r << QString::fromLatin1(b);
        return r;
    }
    int m_pasta = 0;
};

// The screen is reached only by its registered name. createScreenWith also fills tela with the
// interface of the created widget, so inicia can be called without knowing the concrete class.
TEST_P(TelaFatMinimoPastasTest, RegisteredByNameForTheFolderScreens)
{
    registerFatMinimoPastas();
    ui_common::TelaFatMinimoPastas* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TfrmFatMinimoPastas"), nullptr, tela);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(tela, nullptr);
    tela->inicia(m_pasta, "P1");
    EXPECT_EQ(w->objectName(), "TfrmFatMinimoPastas");
    EXPECT_TRUE(w->windowTitle().startsWith("Faturamento Mínimo Garantido"));
    // Created with a null parent, the widget has no owner but the test. tela points into the same
    // object and must not be used after this.
    delete w;
}

// Follows one settings row through its life: refused inserts, a save, a cancelled edit, a refused
// and then a confirmed deletion. The enabled controls and the totals are compared at the turning
// points, so the steps depend on their order.
TEST_P(TelaFatMinimoPastasTest, SettingsRowButtonsChecksAndTotals)
{
    const int cpr = receita("500");
    mes(cpr, "01/2026", 100);
    mes(cpr, "02/2026", 90, 1); // cancelled: neither listed nor counted
    auto* t = abre();
    // Without a settings row there is nothing to edit, yet btnExcluir is already enabled.
    EXPECT_EQ(habilitados(t), (QStringList{"btnInserir", "btnExcluir"}));
    EXPECT_EQ(find<QLabel>(t, "lblTotalMeses")->text(), "Total de meses já faturados: 1");
    EXPECT_EQ(find<QLabel>(t, "lblValorTotal")->text(), "Valor total já faturado: 100,00");
    EXPECT_EQ(t->receitas().recordCount(), 1);

    ASSERT_TRUE(click(t, "btnInserir"));
    EXPECT_EQ(habilitados(t), (QStringList{"btnGravar", "btnCancelar", "edtMesAnoIni", "edtMesesFaturados",
                                           "edtValorFaturado", "chkParticipaFatMinimo"}));
    const QString campo = "\"Mês/Ano de início de faturamento\"";
    // The month is checked before the year. "132026" fails on month 13; "00202" has both month 00
    // and a three-digit year but gets the month message; "01202" has a valid month and so reaches
    // the year message.
    const QList<std::pair<QString, QString>> casos = {
        {"", "Não foi informado um mês/ano de início de faturamento."},
        {"132026", "O mês informadno no campo " + campo + " é inválido."},
        {"00202", "O mês informadno no campo " + campo + " é inválido."},
        {"01202", "O ano informadno no campo " + campo + " é inválido."},
    };
    for (const auto& [digitado, mensagem] : casos) {
        SCOPED_TRACE(digitado.toStdString());
        // Without clearing, texts() would still hold the previous case's message and the one-item
        // comparison would fail.
        prompts.clear();
        type(t, "edtMesAnoIni", digitado);
        ASSERT_TRUE(click(t, "btnGravar"));
        EXPECT_EQ(prompts.texts(), QStringList{mensagem});
        // A refusal leaves the insertion open, which is why the next case can type into the same
        // field without pressing btnInserir again.
        EXPECT_TRUE(t->configuracao().isEditing());
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FatMinimo_Pastas").toInt(), 0);
    prompts.clear();
    type(t, "edtMesAnoIni", "032026");
    find<QSpinBox>(t, "edtMesesFaturados")->setValue(2);
    find<QDoubleSpinBox>(t, "edtValorFaturado")->setValue(150);
    // click() toggles the box, so the 1 expected in the table below also relies on it starting
    // unchecked.
    find<QCheckBox>(t, "chkParticipaFatMinimo")->click();
    ASSERT_TRUE(click(t, "btnGravar"));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join("|").toStdString();
    // The digits "032026" are stored with the slash, in the same form as the billed months'
    // MesAnoFat.
    EXPECT_EQ(scalar("SELECT MesAnoIni FROM Rirod_FatMinimo_Pastas WHERE Id_Pasta = " + QString::number(m_pasta)).toString(),
              "03/2026");
    EXPECT_EQ(scalar("SELECT ParticipaFatMinimo FROM Rirod_FatMinimo_Pastas").toInt(), 1);
    // With the row saved, btnEditar takes the place of btnInserir, so a second settings row cannot
    // be started from here.
    EXPECT_EQ(habilitados(t), (QStringList{"btnEditar", "btnExcluir"}));
    // The typed months add to the listed one: 1 + 2 = 3. The typed value is a total and not a
    // monthly amount: 100 + 150 = 250, where 150 for each month would give 400.
    EXPECT_EQ(find<QLabel>(t, "lblTotalMeses")->text(), "Total de meses já faturados: 3");
    EXPECT_EQ(find<QLabel>(t, "lblValorTotal")->text(), "Valor total já faturado: 250,00");

    // Editing and cancelling leaves the row; deleting asks first.
    ASSERT_TRUE(click(t, "btnEditar"));
    type(t, "edtMesAnoIni", "052026");
    ASSERT_TRUE(click(t, "btnCancelar"));
    EXPECT_EQ(scalar("SELECT MesAnoIni FROM Rirod_FatMinimo_Pastas").toString(), "03/2026");
    // The answer has to be set before the click, because the question is asked and answered while
    // the click is being handled.
    prompts.answer(Answer::No);
    ASSERT_TRUE(click(t, "btnExcluir"));
    EXPECT_EQ(prompts.lastText(), "Confirma exclusão?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FatMinimo_Pastas").toInt(), 1);
    prompts.answer(Answer::Yes);
    ASSERT_TRUE(click(t, "btnExcluir"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FatMinimo_Pastas").toInt(), 0);
    EXPECT_EQ(habilitados(t), (QStringList{"btnInserir", "btnExcluir"}));
    // Deleting the settings takes away only the 2 typed months; the month billed through the
    // receivable still counts.
    EXPECT_EQ(find<QLabel>(t, "lblTotalMeses")->text(), "Total de meses já faturados: 1");
}

// Runs the four combinations of parameter and link on the same folder. Only the last shows a
// second tab.
TEST_P(TelaFatMinimoPastasTest, LinkedReceivablesTabNeedsTheSettingAndALink)
{
    struct Caso {
        const char* nome;
        bool parametro, link;
    };
    for (const Caso& c : {Caso{"neither", false, false}, Caso{"link without the setting", false, true},
                          Caso{"setting without a link", true, false}, Caso{"both", true, true}}) {
        SCOPED_TRACE(c.nome);
        // All rounds share one database, so the previous round's parameter and link are removed
        // first. Receivables stay behind, but unlinked: the last round still lists one, although
        // an earlier round also created one.
        db().exec("DELETE FROM Rirod_Parametros");
        db().exec("DELETE FROM Rirod_FatProc_Assoc");
        if (c.parametro) parametro("VinculaPastasComCPR");
        // The parameters are reloaded after the table changes and before the screen opens, so that
        // each round works with its own setting and not with one loaded earlier.
        core::datamGer().AtualizarParametros();
        if (c.link) vinculo(receita("600", 4));
        auto* t = abre();
        auto* abas = find<QTabWidget>(t, "PageControl1");
        EXPECT_EQ(abas->count(), c.parametro && c.link ? 2 : 1);
        if (abas->count() == 2) {
            EXPECT_EQ(abas->tabText(1), "Faturamento de Processos");
            db::RecordSet& r = t->findChild<PainelProcessosPasta*>()->receitas();
            ASSERT_EQ(r.recordCount(), 1);
            EXPECT_EQ(r.value("StatusCPR").toString(), "Baixado");
        }
        t->close();
    }
}

// Takes the refusals in the order the button checks them: access, unsaved edits, confirmation, a
// receivable screen already open, and no such screen available. Each step removes the previous
// obstacle, so moving one would make an earlier refusal answer instead.
TEST_P(TelaFatMinimoPastasTest, DocumentButtonRefusalsThenOpensTheReceivable)
{
    parametro("VinculaPastasComCPR");
    const int cpr = receita("700");
    vinculo(cpr);
    // The check captures this variable by reference, so setting it to true later grants access
    // without installing a new check.
    bool permite = false;
    ui_common::setAccessCheck([&](const QString& codigo, bool) {
        EXPECT_EQ(codigo, "D1R1");
        return permite;
    });
    // A QPointer turns null if the screen is destroyed, so the visibility checks below hold
    // whether the closed screen is only hidden or already deleted.
    QPointer<TfrmFatMinimoPastas> t = abre();
    t->abreCprClick(); // refused by the access check (its own message)
    EXPECT_TRUE(prompts.records().isEmpty());

    permite = true;
    ASSERT_TRUE(click(t, "btnInserir"));
    t->abreCprClick();
    EXPECT_EQ(prompts.texts(), QStringList{"Grave as edições realizadas na aba de Faturamento Mínimo, antes de acessar a CPR."});
    ASSERT_TRUE(click(t, "btnCancelar"));

    prompts.clear();
    prompts.answer(Answer::No);
    t->abreCprClick();
    EXPECT_EQ(prompts.texts(), QStringList{"Essa tela será fechada para que você possa acessar a tela de CPR. Confirma?"});

    {
        // The open screen is recognised by this object name on a visible window. The block
        // destroys it at its end, so the next step no longer meets this refusal.
        QWidget aberta;
        aberta.setObjectName("TForm_cpr");
        aberta.show();
        prompts.clear();
        prompts.answer(Answer::Yes);
        t->abreCprClick();
        EXPECT_EQ(prompts.lastText(), "Por favor, encerre a operação com a tela de CPR e tente novamente.");
    }

    // Not built yet: the screen says so and stays.
    prompts.clear();
    prompts.answer(Answer::Yes);
    t->abreCprClick();
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
    ASSERT_TRUE(t && t->isVisible());

    CprFalsa* cprTela = nullptr;
    // The request's entry stays empty because the receivable is passed afterwards through
    // ProcuraConta. Setting cprTela here also proves that the factory ran.
    ui_common::registerScreen("TForm_cpr", [&](QWidget*, const ui_common::ScreenRequest& pedido) -> QWidget* {
        EXPECT_TRUE(pedido.entry.isEmpty()) << pedido.entry.toStdString();
        cprTela = new CprFalsa;
        return cprTela;
    });
    prompts.answer(Answer::Yes);
    t->abreCprClick();
    ASSERT_NE(cprTela, nullptr);
    // Comparing the whole list also rules out a second request.
    EXPECT_EQ(cprTela->pedidos, (QList<std::pair<int, int>>{{82, cpr}}));
    EXPECT_FALSE(t && t->isVisible());
    // The factory ignored the offered parent, so the test has to delete the screen itself.
    delete cprTela;
}

// Calls the two layout handlers directly, without going through the keys. Saving is declined and
// stops at its question; restoring is accepted and shows two messages, the question and then the
// notice to reopen the form.
TEST_P(TelaFatMinimoPastasTest, LayoutKeysAskFirst)
{
    auto* t = abre();
    prompts.answer(Answer::No);
    t->salvaLayoutClick();
    // The size is asserted, not just expected, because the lines below index the first record.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].text, "Deseja salvar a ordem das colunas do grid de CPR?");
    EXPECT_EQ(prompts.records()[0].caption, "ATENÇÃO");
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Warning);
    prompts.clear();
    prompts.answer(Answer::Yes);
    t->restauraLayoutClick();
    EXPECT_EQ(prompts.texts(), (QStringList{"Deseja realmente restaurar as colunas por padrão? \rSuas configurações serão apagadas!",
                                            "Favor fechar o formulário e abrir novamente para que as novas configurações sejam "
                                            "aplicadas !"}));
}

// TEST_P only defines the tests; this gives them the engines to run on.
LAVRIX_INSTANTIATE_DB_TEST(TelaFatMinimoPastasTest);

} // namespace
} // namespace lavrix::test
