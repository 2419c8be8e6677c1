// The payables/receivables screen through its controls: its modes and the
// type filter by access, one window for every opener, the entries that find
// a document or a record, the billing central's row, the apportionment
// mark after "&Procurar", the converted columns and the status warning.
#include "core/services/notafiscalcpr.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/registerpayables.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace lavrix;
using payables::RegistroCPR;
using payables::TForm_cpr;

namespace {

// Drives a TForm_cpr over the test database through its controls, then compares its listing, its
// prompts and the stored rows. SetUp installs the access check, registers the screen and inserts
// N1 and N2 of type R and P1 of type P. A test then gets its window from abre, from a plain show
// or from the screen registry. The access check reads acessos on each call, so a test can change
// the rights even with a window open. TearDown undoes the global state after the windows have
// closed.
class TelaCprTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        // The base comes first because the inserts below need its database.
        ScreenTest::SetUp();
        // A skip or a fatal failure inside the base SetUp returns from that function alone, so it
        // is tested here before anything touches the database.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        // The check keeps a pointer to this fixture and ignores its second argument. It looks the
        // code up at call time, which is why later changes to acessos take effect.
        ui_common::setAccessCheck([this](const QString& codigo, bool) { return acessos.contains(codigo); });
        payables::registerPayables();
        n1 = cpr("N1", "R", 2);
        n2 = cpr("N2", "R", 2);
        p1 = cpr("P1", "P", 0);
    }
    void TearDown() override
    {
        // The screens close (and keep their layout) while the user is known.
        ScreenTest::TearDown();
        // Replaced before the fixture is destroyed, because the installed lambda still points at
        // its acessos.
        ui_common::setAccessCheck({});
        ui_common::unregisterScreen("TForm_cpr");
        core::session().clear();
    }
    // Inserts one record and returns its identifier. Client C1, value 100 and the due date of 10
    // March 2026 are fixed, so tests that need another client or status date change the row by SQL
    // afterwards. The due date does not follow the current day, so the tests that press "procb"
    // uncheck udata first.
    int cpr(const char* numero, const char* tipo, int status, const char* moeda = "R$")
    {
        return payables::InsereCPR(db(), {{"Tipodoc", "FAT"},
                                          {"Numdoc", numero},
                                          {"Cliente", "C1"},
                                          {"Tipo", tipo},
                                          {"Tipolan", "HON"},
                                          {"Centro", "S1"},
                                          {"Valor", 100},
                                          {"Valor_Or", 100},
                                          {"Valor_pg", 0},
                                          {"Moeda", moeda},
                                          {"Status", status},
                                          {"Dt_Vencim", QDate(2026, 3, 10).startOfDay()}});
    }
    // Uses EXPECT because a function that returns a value cannot contain the ASSERT macros. A
    // refused mode is therefore reported, and the window is still returned.
    TForm_cpr* abre(const char* modo)
    {
        auto* w = show(new TForm_cpr);
        EXPECT_TRUE(w->Inicia(QString::fromLatin1(modo)));
        return w;
    }
    // Reads the rows by index and sorts the numbers, so expectations do not depend on the
    // listing's order. Duplicates are kept: a record listed twice makes the comparison fail.
    QStringList listados(TForm_cpr* w)
    {
        QStringList l;
        for (int i = 0; i < w->cpr().recordCount(); ++i) l << w->cpr().valueAt(i, "Numdoc").toString();
        l.sort();
        return l;
    }

    // The access codes granted at the moment. It starts empty, so the screen runs without D6 or
    // D4R4 until a test adds them.
    QStringList acessos;
    int n1 = 0, n2 = 0, p1 = 0;
};

// Goes through the accepted spellings of the mode and then one that is refused. Quotes around the
// mode make no difference, and without D6 the type filter is locked on the mode's own type.
TEST_P(TelaCprTest, ModesCaptionsAndTheTypeFilter)
{
    // One row per opening: the mode text, whether D6 is granted, then the expected title, index in
    // CrBox and visibility of btnPagFornecedor. "R" appears twice because D6 changes the title and
    // unlocks the filter but leaves the index at 1.
    const struct {
        const char* entrada;
        bool d6;
        const char* titulo;
        int tipo;
        bool pagFor;
    } casos[] = {
        {"\"R\"", false, "Contas a Receber", 1, false},
        {"P", false, "Contas a Pagar", 2, true},
        {"82", false, "Contas a Receber", 1, false},
        {"C", false, "Contas a Receber", 1, false},
        {"R", true, "Contas a Pagar/Receber", 1, false},
    };
    for (const auto& c : casos) {
        // Set before the window is built, since the title and the filter are compared right after
        // Inicia.
        acessos = c.d6 ? QStringList{"D6"} : QStringList{};
        auto* w = abre(c.entrada);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo)) << c.entrada;
        EXPECT_EQ(w->pesquisa->CrBox->currentIndex(), c.tipo) << c.entrada;
        EXPECT_EQ(w->pesquisa->CrBox->isEnabled(), c.d6) << c.entrada;
        EXPECT_EQ(w->btnPagFornecedor->isVisible(), c.pagFor) << c.entrada;
        // "C" shares its title and filter with the receivables, so modoCentral is what tells them
        // apart. The QByteArray makes this a comparison of text, where two plain char pointers
        // would compare addresses.
        EXPECT_EQ(w->modoCentral(), QByteArray(c.entrada) == "C") << c.entrada;
        w->close();
    }
    auto* w = show(new TForm_cpr);
    // A refused mode returns false without a prompt and leaves a usable window, as the checks
    // below show.
    EXPECT_FALSE(w->Inicia("X"));
    // Shown: the empty listing with its columns, both dates today.
    EXPECT_TRUE(w->cpr().isActive());
    EXPECT_TRUE(w->cpr().isEmpty());
    EXPECT_EQ(w->pesquisa->Msk_DataInicio->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_FALSE(w->registro->Autoriz->isVisibleTo(w));
    EXPECT_TRUE(prompts.records().isEmpty());
}

// Opens the screen repeatedly through the registry and expects the same pointer back, with the
// newest call applied to the window already open.
TEST_P(TelaCprTest, EveryOpenerGetsTheOneWindow)
{
    QWidget* a = ui_common::createScreen("TForm_cpr", nullptr, "Inicia(82)");
    ASSERT_TRUE(a);
    QWidget* b = ui_common::createScreen("TForm_cpr", nullptr, "Inicia(\"P\")");
    EXPECT_EQ(a, b);
    EXPECT_EQ(TForm_cpr::aberta(), a);
    // The title shows that the second call text ran on the existing window: it opened as 82 and
    // now carries the title of "P".
    EXPECT_EQ(a->windowTitle(), "Contas a Pagar");
    // A mode it does not know opens nothing; the open window stays.
    EXPECT_EQ(ui_common::createScreen("TForm_cpr", nullptr, "Inicia(Z)"), nullptr);
    EXPECT_EQ(TForm_cpr::aberta(), a);
    // Another screen's opening that searches one document.
    ui_common::TelaCpr* pesquisa = nullptr;
    // The registry returns the widget and fills the typed pointer with the interface the caller
    // asked for. Both refer to the same window, so the pointer must not be used after the window
    // is deleted.
    EXPECT_EQ(ui_common::createScreenWith("TForm_cpr", nullptr, pesquisa), a);
    ASSERT_TRUE(pesquisa);
    pesquisa->IniciaPesquisa("P", "FAT", "P1");
    auto* t = static_cast<TForm_cpr*>(a);
    ASSERT_EQ(t->cpr().recordCount(), 1);
    EXPECT_EQ(t->cpr().value("Numdoc").toString(), "P1");
    // Deletion has to clear what aberta returns, or the next opener would be handed a dangling
    // pointer.
    delete a;
    EXPECT_EQ(TForm_cpr::aberta(), nullptr);
}

// Runs the search entries one after the other on one window. Criteria from one entry can still be
// in the panel at the next, so the test clears the fields in between.
TEST_P(TelaCprTest, EntriesFindTheirRecord)
{
    ui_common::TelaCprDocumento* documento = nullptr;
    QWidget* w = ui_common::createScreenWith("TForm_cpr", nullptr, documento);
    ASSERT_TRUE(w);
    // N2 must be found whatever the day of the run, so the entry itself has to switch the date
    // filter off.
    documento->ProcuraDocumento(82, "FAT", "N2");
    auto* t = static_cast<TForm_cpr*>(w);
    EXPECT_EQ(listados(t), QStringList{"N2"});
    EXPECT_FALSE(t->pesquisa->udata->isChecked());

    // A client's receivable (the slip manager's): that client's document
    // among the receivables only.
    const int deOutro = cpr("N2", "R", 2);
    db().exec("UPDATE Rirod_ContaPR SET Cliente = 'C2' WHERE Cpr_ident = :n", {{"n", deOutro}});
    cpr("N2", "P", 0);
    // Checked again on purpose, so that finding it unchecked afterwards proves that this entry
    // cleared it too.
    t->pesquisa->udata->setChecked(true);
    ui_common::TelaCprDocumentoCliente* cliente = nullptr;
    EXPECT_EQ(ui_common::createScreenWith("TForm_cpr", nullptr, cliente), w);
    ASSERT_TRUE(cliente);
    cliente->ProcuraDocumentoCliente(82, "C1", "N2");
    ASSERT_EQ(t->cpr().recordCount(), 1);
    // Compared by identifier, because the number N2 would not tell the three records apart.
    EXPECT_EQ(t->cpr().value("Cpr_ident").toInt(), n2);
    EXPECT_EQ(t->pesquisa->Edit3->text(), "C1");
    EXPECT_EQ(t->pesquisa->CrBox->currentText(), "Receber");
    EXPECT_FALSE(t->pesquisa->udata->isChecked());

    // Emptied so that text left by the search for N2 cannot narrow the search for N1.
    t->pesquisa->proc->clear();
    t->ProcuraConta(82, n1);
    EXPECT_EQ(listados(t), QStringList{"N1"});
    EXPECT_FALSE(t->pesquisa->CrBox->isEnabled());
    // 10 March 2026 is a Tuesday. The label and the parameter of the settlements query below both
    // have to follow the record found.
    EXPECT_EQ(t->registro->lblDiaVencim->text(), "(Terça)");
    EXPECT_EQ(t->baixas().param("Ident").toInt(), n1);

    // Emptied for the same reason: the identifier of N1 would exclude P1.
    t->pesquisa->Le_Id_CPR->clear();
    // The incomplete number "P" is enough to find P1.
    t->IniciaPesquisa("P", "FAT", "P");
    EXPECT_EQ(listados(t), QStringList{"P1"});
    EXPECT_EQ(t->windowTitle(), "Contas a Pagar");
    EXPECT_TRUE(prompts.records().isEmpty());
    delete w;
}

// Opens the screen as a step of the billing central, with client, unit and period preset, and
// checks that its OK button reports back to the central.
TEST_P(TelaCprTest, TheBillingCentralsRow)
{
    // N2 gets status 0 and an acceptance date of 1 February 2026, inside the period that ends on
    // 28 February. N1 keeps status 2 and has no acceptance date, so it stays out of the listing.
    db().exec("UPDATE Rirod_ContaPR SET Status = 0, Dt_aceite = :d WHERE Cpr_ident = :n", {{"d", QDate(2026, 2, 1).startOfDay()}, {"n", n2}});
    auto* w = show(new TForm_cpr);
    // Captured by reference in the callback, so it has to live until the button has been pressed.
    bool atualizou = false;
    ui_common::DadosPassoCentral d;
    d.clienteCentral = "C1";
    d.cliente = "C1";
    d.unidadeCentral = "U9";
    d.periodoInicial = "01/01/2000";
    d.periodoFinal = "28/02/2026";
    d.atualizaCentral = [&] { atualizou = true; };
    ASSERT_TRUE(w->iniciaCentral(d));
    EXPECT_TRUE(w->modoCentral());
    EXPECT_EQ(w->BtOk->text(), QStringLiteral("Próximo passo"));
    EXPECT_FALSE(w->pesquisa->DblUnidade->isEnabled());
    EXPECT_EQ(w->pesquisa->Chq_List_Status->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(w->pesquisa->indiceB->currentText(), "Vencimento");
    // The preset unit lists records without unit too.
    EXPECT_EQ(listados(w), QStringList{"N2"});
    // In this mode BtOk reads "Próximo passo", and pressing it runs atualizaCentral.
    ASSERT_TRUE(click(w, "BtOk"));
    EXPECT_TRUE(atualizou);
}

TEST_P(TelaCprTest, SearchMarksApportionedRecordsAndConvertsValues)
{
    // Apportions N1 to sector S2. Rateio_Or holds the identifier of the record, which links the
    // two rows.
    db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S2', 100, :n)", {{"n", n1}});
    const int dolar = cpr("D1", "R", 2, "US$");
    // The rate is dated before the due date of D1. With it the 100 dollars convert to 100 x 5 =
    // 500.
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'US$', 5)",
              {{"d", QDate(2026, 1, 1).startOfDay()}});
    auto* w = abre("R");
    w->pesquisa->udata->setChecked(false);
    w->pesquisa->cbConverteValores->setChecked(true);
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    EXPECT_EQ(listados(w), (QStringList{"D1", "N1", "N2"}));
    // Read from the table and not from the listing: the search itself writes the mark on N1.
    EXPECT_EQ(scalar("SELECT Ident_Rate FROM Rirod_ContaPR WHERE Cpr_ident = :n", {{"n", n1}}).toInt(), 1);
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", n1));
    EXPECT_EQ(w->cpr().value("Rateado").toString(), "Sim");
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", dolar));
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("ValorReal")), Currency(500));
    auto* grade = w->cxGridCprDBTableView;
    EXPECT_FALSE(grade->view()->isColumnHidden(grade->columnByField("ValorReal")));
    // The footer adds Valor as recorded, without conversion: 100 + 100 + 100 = 300, with D1
    // counted as 100 and not 500.
    EXPECT_EQ(grade->footerText(grade->columnByField("Valor")), "300,00");
    // Without the box the converted columns are 0.00 and hidden.
    w->pesquisa->cbConverteValores->setChecked(false);
    // The box is read by the search, so the test searches again before it looks at the columns.
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", dolar));
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("ValorReal")), Currency());
}

// A settlement whose record has a disagreeing status is reported once when the screen opens, and
// then by a label that follows the current record.
TEST_P(TelaCprTest, StatusDisagreeingWithPaymentsIsWarned)
{
    // Inserted before the screen opens, because the warning is expected as the first and sole
    // prompt of the opening.
    payables::InsereBaixa(db(), {{"Tipodoc", "FAT"},      {"Numdoc", "N1"},  {"Tipo", "R"},       {"TipodocOr", "FAT"},
                                 {"NumDocOr", "N1"},       {"Tipolan", "HON"}, {"Centro", "S1"},    {"Portador", "CX"},
                                 {"Dt_baixa", QDate(2026, 3, 10).startOfDay()}, {"Valor", 10},      {"Ident_Cpr", n1}});
    auto* w = abre("R");
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Foram encontrados registros de baixas em que o status da CPR "
                                                 "\rNÃO estão em conformidade com as baixas efetuadas:\r%1")
                                      .arg(n1));
    w->pesquisa->udata->setChecked(false);
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", n1));
    EXPECT_TRUE(w->lblErroStatus->isVisibleTo(w));
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", n2));
    EXPECT_FALSE(w->lblErroStatus->isVisibleTo(w));
    // "&Baixa" reaches the settlement dialog by name: without it, not available.
    acessos << "D4R4";
    // Removing the registration makes the lookup by name fail. D4R4 is granted first, so that the
    // message seen is the one about availability.
    ui_common::unregisterScreen("TForm_Liberapg");
    ASSERT_TRUE(click(w, "BtBaixa"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Esta função não está disponível nesta versão do Lavrix."));
}

TEST_P(TelaCprTest, ASearchWaitsForTheRecordBeingEdited)
{
    auto* w = abre("R");
    w->pesquisa->udata->setChecked(false);
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 2);
    acessos << "D4R4";
    w->cpr().edit();
    // No record matches this text, so a search that did run would empty the listing. The two rows
    // still there afterwards show that it was stopped.
    w->pesquisa->Edit3->setText("nenhum");
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("A CPR está em modo de inserção\\edição, favor salvar ou cancelar o registro antes de pesquisar."));
    EXPECT_EQ(w->cpr().recordCount(), 2);
    EXPECT_FALSE(w->ValidaStateCPR());
    // Leaving edit mode is enough for ValidaStateCPR to accept a search again.
    w->cpr().cancel();
    EXPECT_TRUE(w->ValidaStateCPR());
}

// Takes one record through GravaCPR four times: a missing value, a good save, a conflict with
// another user and a locked invoice number. A refusal returns 0, a save returns the identifier.
TEST_P(TelaCprTest, EverySaveGoesThroughTheChecksAndTheOptimisticUpdate)
{
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'HON'");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
    auto* w = abre("R");
    w->pesquisa->udata->setChecked(false);
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", n1));
    // A required value missing: its message, the tab "Conta" forward, nothing written.
    auto r = w->IniciaEdicaoCPR();
    ASSERT_TRUE(r);
    // The fixture's insert leaves these dates out, so they are filled to keep the document type as
    // the one thing missing.
    r->dtDigit = r->dtAceite = r->dtProgr = QDate(2026, 3, 10).startOfDay();
    // Another tab is put forward, so that the jump to tsConta can be seen.
    w->registro->setCurrentWidget(w->registro->tsBaixa);
    // The missing type goes into a copy, and r stays complete for the good save that follows.
    RegistroCPR semTipo = *r;
    semTipo.tipodoc.clear();
    EXPECT_EQ(w->GravaCPR(semTipo, false), 0);
    EXPECT_EQ(prompts.lastText(), "Favor selecionar o tipo de documento !");
    EXPECT_EQ(w->registro->currentWidget(), w->registro->tsConta);
    // Saved, then another user's change refuses the next save of the values read before it.
    r->valor = Currency(90);
    ASSERT_EQ(w->GravaCPR(*r, false), n1) << prompts.lastText().toStdString();
    EXPECT_EQ(Currency::fromVariant(scalar("SELECT Valor FROM Rirod_ContaPR WHERE Cpr_ident = :n", {{"n", n1}})),
              Currency(90));
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", n1));
    // Read again after the save, so the values to compare with now include 90.
    r = w->IniciaEdicaoCPR();
    ASSERT_TRUE(r);
    db::Database outro = secondConnection();
    // Written through a second connection after the edit began. The stored 70 no longer matches
    // the 90 read, so saving 80 is refused and 70 stays.
    outro.exec("UPDATE Rirod_ContaPR SET Valor = 70 WHERE Cpr_ident = :n", {{"n", n1}});
    r->valor = Currency(80);
    EXPECT_EQ(w->GravaCPR(*r, false), 0);
    EXPECT_EQ(prompts.lastText(), payables::MsgCPRAlteradaPorOutro);
    EXPECT_EQ(Currency::fromVariant(scalar("SELECT Valor FROM Rirod_ContaPR WHERE Cpr_ident = :n", {{"n", n1}})),
              Currency(70));
    // The number of an issued invoice stays, as the invoice subsystem tells.
    struct NotaAtiva : core::NotaFiscalCPR {
        bool CPREmNotaFiscalAtiva(qint64) override { return true; }
    };
    core::installService<core::NotaFiscalCPR>(std::make_shared<NotaAtiva>());
    db().exec("UPDATE Rirod_ContaPR SET NumNf = 'NF1' WHERE Cpr_ident = :n", {{"n", n1}});
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", n1));
    r = w->IniciaEdicaoCPR();
    ASSERT_TRUE(r);
    r->numNf = "NF2";
    EXPECT_EQ(w->GravaCPR(*r, false), 0);
    // The service is global, so it is taken out again and later tests save without it.
    core::installService(std::shared_ptr<core::NotaFiscalCPR>());
    EXPECT_EQ(prompts.lastText(), "Não é possível alterar o número da Nota Fiscal !\r\nEsta NF já está emitida, favor "
                                  "cancelar ou excluir a NF antes de realizar esta alteração !");
}

// TEST_P bodies run only when the suite is instantiated, so the tests above depend on this line.
LAVRIX_INSTANTIATE_DB_TEST(TelaCprTest);

} // namespace
