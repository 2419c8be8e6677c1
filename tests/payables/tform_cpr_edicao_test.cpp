// The editing of the payables/receivables screen through its controls:
// "&Inserir" with its defaults and the copy of the last record, "&Gravar"
// refused for a record with a slip, "&Cancela" asking only after a change,
// an edit refused without its access, "&Apagar" with its refusals and the
// payments of its own key, "&Duplicar" through its dialog and the manual
// status of "Controle".
#include "core/access/accesscodes.h"
#include "core/datamodule/modulofinanceiro.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/boletos.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/registerpayables.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tform_duplic.h"
#include "registries/screens/tform_lan.h"
#include "shell/onmodal.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/screenregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace lavrix;
using payables::TForm_cpr;

namespace {

// Answers for bank slips without a bank: each slip, whatever its key, reports the one state held
// in situacao, and cancelling through the service always fails. A test therefore steers the screen
// by setting a single number.
class BoletosSituacao : public core::ServicoBoletos {
public:
    // At 0 the deletion test expects a record with a slip to be refused; at 2 it expects the same
    // record to be let go.
    int situacao = 0;
    void ReabreBoleto(int) override {}
    void QuitaBoletoCPRsBaixadas(int) override {}
    bool CancelarBoleto(db::Database&, int) override { return false; }
    int RetornaSituacaoBoleto(int) override { return situacao; }
    bool ExisteBancoGeraBoleto() override { return true; }
    void ImprimeBoletoTeste(const QString&) override {}
};

// Gives each test two clients, one sector and two entry types, an access list it can change while
// the screen is open, and helpers that write records straight to the database. Tests then drive
// the screen through its controls and check the dataset state, the prompts and the stored rows
// separately.
class EdicaoTelaCprTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        // A return inside the base SetUp ends only that function, so the skip or failure has to be
        // tested here before the database is used.
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Both values come back in the results: U1 closes the history lines and signs cancelled
        // apportionments, and UN1 is the unit a new record starts with.
        core::session().userCode = "U1";
        core::session().unit = "UN1";
        // The list is read at each check, not copied, so a code added or removed in mid-test
        // counts from the next check on. The lambda holds this fixture's address, which is why
        // TearDown replaces it.
        ui_common::setAccessCheck([this](const QString& codigo, bool) { return acessos.contains(codigo); });
        payables::registerPayables();
        // The fixture keeps its own pointer to the installed service, so a test can change the
        // slip state after the screen is open.
        boletos = std::make_shared<BoletosSituacao>();
        core::installService<core::ServicoBoletos>(boletos);
        // The two codes are cleared first so that the insert below cannot meet rows already there.
        // Their Tipo matters: typing DESP makes a record a payable, and HON is the receivable one.
        db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('HON', 'DESP')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R'), "
                  "('DESP', 'Despesas', 'P')");
        // The accented description is compared later with the label the screen shows for the
        // copied sector.
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1)");
        // Client codes are CNPJ numbers the client check accepts.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF) VALUES ('11222333000181', 'Cliente', 'Ativo', "
                  "'A'), ('11444777000161', 'Outro', 'Ativo', 'A')");
    }
    // Undoes what outlives a single test: the installation profile, the slip service, the access
    // check, the two registered screens and the session. Anything left here would leak into the
    // next test of the same process.
    void TearDown() override
    {
        ScreenTest::TearDown();
        core::datamGer().setInstalacao(QString());
        core::installService<core::ServicoBoletos>(nullptr);
        ui_common::setAccessCheck({});
        ui_common::unregisterScreen("TForm_cpr");
        ui_common::unregisterScreen("TForm_Duplic");
        core::session().clear();
    }
    // Writes a record without going through the screen and returns its key, which the tests use as
    // Cpr_ident. The type also picks the entry type: "R" gives HON, anything else DESP. Valor_Or
    // stays 100 whatever valor is, so a record with valor "0" still has a gross value.
    int cpr(const char* numero, const char* tipo, int status, int boleto = 0, const char* valor = "100")
    {
        return payables::InsereCPR(db(), {{"Tipodoc", "FAT"},
                                          {"Numdoc", numero},
                                          {"Cliente", "11222333000181"},
                                          {"Tipo", tipo},
                                          {"Tipolan", QString::fromLatin1(*tipo == 'R' ? "HON" : "DESP")},
                                          {"Centro", "S1"},
                                          {"Valor", QString::fromLatin1(valor).toInt()},
                                          {"Valor_Or", 100},
                                          {"Valor_pg", 0},
                                          {"Moeda", "R$"},
                                          {"Status", status},
                                          {"codigo_boleto", boleto},
                                          {"Dt_Digit", QDate(2026, 3, 1).startOfDay()},
                                          {"Dt_aceite", QDate(2026, 3, 10).startOfDay()},
                                          {"Dt_Progr", QDate(2026, 3, 10).startOfDay()},
                                          {"Dt_Vencim", QDate(2026, 3, 10).startOfDay()}});
    }
    // Opens the screen for payables ("P") or receivables ("R") and runs one search with udata
    // unticked. Records a test wants to locate are inserted before this call. The checks are
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    TForm_cpr* abre(const char* modo)
    {
        auto* w = show(new TForm_cpr);
        EXPECT_TRUE(w->Inicia(QString::fromLatin1(modo)));
        w->pesquisa->udata->setChecked(false);
        EXPECT_TRUE(click(w->pesquisa, "procb"));
        return w;
    }
    // Writes a payment of 10 for a payable. Its document fields are the same for twins with one
    // number, so Ident_Cpr alone tells whose payment it is.
    int baixa(int cprIdent, const char* numero)
    {
        return payables::InsereBaixa(db(), {{"Tipodoc", "FAT"}, {"Numdoc", numero}, {"Cliente", "11222333000181"}, {"Tipo", "P"},
                                            {"Tipolan", "DESP"}, {"Centro", "S1"}, {"Portador", "CX"},
                                            {"TipodocOr", "FAT"}, {"NumDocOr", numero}, {"Valor", 10},
                                            {"Ident_Cpr", cprIdent}, {"Dt_baixa", QDate(2026, 3, 11).startOfDay()}});
    }
    // Returns the first value of the query as an integer. Most callers count rows, but some read a
    // Status through it, and a null value would read as 0.
    int contagem(const char* sql, const QVariantMap& p = {}) { return scalar(sql, p).toInt(); }

    // The codes granted at the start. A check passes only on the whole text, so "D4R4" and "D4M4"
    // are separate grants; tests add what they need on top, or take one away.
    QStringList acessos{"D3M3R3", "R3M3D3", "D4R4", "D4M4", "D3M3", "D3R3"};
    std::shared_ptr<BoletosSituacao> boletos;
};

TEST_P(EdicaoTelaCprTest, InsertSavesAndTheNextOneCopiesTheLastPayable)
{
    // Saved before the screen opens, so it is in the list when the end of the test asks to go back
    // to it.
    const int outra = cpr("1", "P", 2);
    auto* w = abre("P");
    ASSERT_TRUE(click(w, "BtInsere"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Insert);
    EXPECT_EQ(w->cpr().value("Status").toInt(), 0);
    EXPECT_EQ(w->cpr().value("Moeda").toString(), "R$");
    EXPECT_EQ(w->cpr().value("Unidade").toString(), "UN1");
    EXPECT_EQ(w->cpr().value("Dt_Digit").toDate(), QDate::currentDate());
    // While inserting: saving and cancelling, nothing else of the record.
    EXPECT_TRUE(isEnabled(w, "BtGrava"));
    // A second insert, a deletion or a duplication would need a saved record to act on, so these
    // stay off until the insert ends.
    EXPECT_FALSE(isEnabled(w, "BtInsere"));
    EXPECT_FALSE(isEnabled(w, "BtApaga"));
    EXPECT_FALSE(isEnabled(w, "BtDuplica"));
    EXPECT_FALSE(w->registro->isTabVisible(w->registro->indexOf(w->registro->tsBaixa)));
    type(w->registro, "DBEditTipodoc", "NF");
    type(w->registro, "DBEditNumdoc", "900");
    // Typed before the client, because leaving the entry type is what fills Tipo, and Tipo in turn
    // decides whether the client label reads "Fornecedor".
    type(w->registro, "DBEditTipolan", "DESP");
    type(w->registro, "DBEditCliente", "11222333000181");
    EXPECT_EQ(w->cpr().value("Tipo").toString(), "P"); // from the entry type, on leaving it
    EXPECT_EQ(w->registro->rotuloDe("Cliente")->text(), "Fornecedor");
    type(w->registro, "DBEditCentro", "S1");
    type(w->registro, "DBEditValor", "250,00");
    // Dates are typed as digits only, day first: "10032026" is 10 March 2026.
    type(w->registro, "DBEditAceite", "10032026");
    type(w->registro, "DBEditVencim", "20032026");
    // Set on the dataset instead of typed; it is there to be found again in the copy made by the
    // next insert.
    w->cpr().setValue("Obs", "Aluguel");
    ASSERT_TRUE(click(w, "BtGrava")) << prompts.texts().join(" / ").toStdString();
    // The click succeeding only means the button could be pressed. A refused save leaves the
    // dataset in Insert, so the state is what proves the save, and the prompts are printed to give
    // the reason.
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc = '900' AND Tipo = 'P' AND Valor = 250"), 1);
    EXPECT_EQ(w->cpr().value("Numdoc").toString(), "900");
    // The programmed date followed the due date.
    EXPECT_EQ(scalar("SELECT Dt_Progr FROM Rirod_ContaPR WHERE Numdoc = '900'").toDate(), QDate(2026, 3, 20));

    // The copy is taken from document 900, saved a moment ago, and not from document 1, which was
    // also in the list.
    ASSERT_TRUE(click(w, "BtInsere"));
    EXPECT_EQ(w->cpr().value("Tipodoc").toString(), "NF");
    EXPECT_EQ(w->cpr().value("Numdoc").toString(), "900");
    EXPECT_EQ(w->cpr().value("Cliente").toString(), "11222333000181");
    EXPECT_EQ(w->cpr().value("Tipolan").toString(), "DESP");
    EXPECT_EQ(w->cpr().value("Centro").toString(), "S1");
    // The description labels are not fields of the record, so they are checked apart from the
    // codes: a copy could fill the codes and leave the labels blank.
    EXPECT_EQ(w->lblDescCentro->text(), QString::fromUtf8("Cível"));
    EXPECT_EQ(w->lblDescTipolan->text(), "Despesas");
    EXPECT_EQ(w->cpr().value("Obs").toString(), "Aluguel");
    EXPECT_EQ(w->cpr().value("Dt_Vencim").toDate(), QDate(2026, 3, 20));
    // Nothing typed after the copy: "&Cancela" asks, and "No" keeps the insert.
    w->cpr().setValue("Numdoc", "901");
    // The answer is given before the click because the question is asked, and must be answered,
    // while the click is still running.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BtCancela"));
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Insert);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtCancela"));
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Browse);
    // Document 901 existed only in the cancelled insert, so no row may carry it.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc = '901'"), 0);
    // After an apportionment: on the record still listed, else on the last saved document.
    w->ReposicionaAposRateio(outra);
    EXPECT_EQ(w->cpr().value("Numdoc").toString(), "1");
    w->ReposicionaAposRateio(0);
    EXPECT_EQ(w->cpr().value("Numdoc").toString(), "900");
}

TEST_P(EdicaoTelaCprTest, TheTypedGrossValueIsKeptAndTheReleasedValueTypedOverIt)
{
    auto* w = abre("P");
    // Fills a new payable except for its two values, so each caller decides what is typed there.
    // It leaves the dataset in Insert, with nothing saved.
    const auto preenche = [&](const char* numero) {
        EXPECT_TRUE(click(w, "BtInsere"));
        type(w->registro, "DBEditTipodoc", "NF");
        type(w->registro, "DBEditNumdoc", numero);
        type(w->registro, "DBEditTipolan", "DESP");
        type(w->registro, "DBEditCliente", "11222333000181");
        type(w->registro, "DBEditCentro", "S1");
        type(w->registro, "DBEditAceite", "10032026");
        type(w->registro, "DBEditVencim", "20032026");
    };
    // Only "Valor Bruto" typed: the released value is the gross one, both kept.
    preenche("910");
    type(w->registro, "DBEditValorOr", "150,00");
    ASSERT_TRUE(click(w, "BtGrava"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    // Gross and released values are read separately: the save must fill the missing one without
    // clearing the typed one.
    EXPECT_EQ(scalar("SELECT Valor_Or FROM Rirod_ContaPR WHERE Numdoc = '910'").toDouble(), 150.0);
    EXPECT_EQ(scalar("SELECT Valor FROM Rirod_ContaPR WHERE Numdoc = '910'").toDouble(), 150.0);
    // The controls are checked as well as the row, since the text shown here is what the next
    // typing goes over.
    EXPECT_EQ(find<QLineEdit>(w->registro, "DBEditValor")->text(), "150,00");
    EXPECT_EQ(find<QLineEdit>(w->registro, "DBEditValorOr")->text(), "150,00");

    // "350,00" typed over the shown "150,00" of a saved record is 350,00.
    type(w->registro, "DBEditValor", "350,00");
    EXPECT_EQ(find<QLineEdit>(w->registro, "DBEditValor")->text(), "350,00");
    ASSERT_TRUE(click(w, "BtGrava"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(scalar("SELECT Valor FROM Rirod_ContaPR WHERE Numdoc = '910'").toDouble(), 350.0);
    // An approved record is locked ("A&lterar valor" changes its value): no
    // keystroke opens an edit, where the first digit alone used to be saved.
    const int aprovada = cpr("930", "P", 2, 0, "0");
    // This record was inserted after the search, so the screen is brought to it by its key, and
    // the next line makes sure it got there before the lock is judged.
    w->ReposicionaAposRateio(aprovada);
    ASSERT_EQ(w->cpr().value("Cpr_ident").toInt(), aprovada);
    auto* liberado = find<QLineEdit>(w->registro, "DBEditValor");
    EXPECT_EQ(liberado->text(), "0,00");
    EXPECT_TRUE(liberado->isReadOnly());
    // Focus and single key presses are used here, as a user would give them, so that the very
    // first digit has its chance to open an edit.
    liberado->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(liberado, "350,00");
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Browse);
    EXPECT_EQ(liberado->text(), "0,00");
    // The stored value is checked too, because a digit saved on the way would not show in the
    // dataset state alone.
    EXPECT_EQ(scalar("SELECT Valor FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", aprovada}}).toDouble(), 0.0);

    // A payable worth nothing is asked about; "No" keeps it in the typing.
    preenche("911");
    // Earlier prompts are dropped, so the text found below can only come from this save.
    prompts.clear();
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BtGrava"));
    // "No" leaves the insert open with what was typed, so the user can add the value and save
    // again.
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Insert);
    EXPECT_TRUE(prompts.texts().join(" / ").contains(QString::fromUtf8("O valor da conta está zerado"))) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc = '911'"), 0);
}

TEST_P(EdicaoTelaCprTest, AnEntryTypeRegisteredWhileTheScreenIsOpenIsUsedAtOnce)
{
    // Opened before both screens, so the finance lists are already loaded when the new entry type
    // is registered. The test is about those lists catching up.
    core::IniciaModuloFinanceiro(); // the login opens the finance lists
    core::session().access = QString::fromLatin1(core::access::Administrador);
    auto* w = abre("P");
    auto* lan = show(new registries::TForm_lan);
    ASSERT_TRUE(click(lan, "btnInserir"));
    type(lan, "edtCodigo", "ALUG");
    type(lan, "edtDescricao", "Aluguel");
    // Set on the dataset. It is this "P" that the payable saved at the end must have taken as its
    // own Tipo.
    lan->qry->setValue("Tipo", "P");
    ASSERT_TRUE(click(lan, "btnGravar"));
    // Makes sure the entry type really reached the table; otherwise a failure further down would
    // say nothing about the lists being up to date.
    ASSERT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Tipolan WHERE Codigo = 'ALUG'"), 1)
        << prompts.texts().join(" / ").toStdString();

    // The payables screen must be the active window again, since the values depend on focus
    // entering and leaving its fields.
    lan->close();
    QApplication::setActiveWindow(w);
    prompts.clear();
    ASSERT_TRUE(click(w, "BtInsere"));
    type(w->registro, "DBEditTipodoc", "NF");
    type(w->registro, "DBEditNumdoc", "920");
    type(w->registro, "DBEditTipolan", "ALUG");
    type(w->registro, "DBEditCliente", "11222333000181");
    type(w->registro, "DBEditCentro", "S1");
    type(w->registro, "DBEditValor", "80,00");
    type(w->registro, "DBEditAceite", "10032026");
    type(w->registro, "DBEditVencim", "20032026");
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    // Looked for on its own, because this message is how an entry type the screen does not know
    // would show itself.
    EXPECT_FALSE(prompts.texts().join(" / ").contains("Contate o Administrador"));
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc = '920' AND Tipolan = 'ALUG' AND Tipo = 'P'"), 1);
    // Closes what this test opened; the fixture's TearDown does not do it.
    core::FechaModuloFinanceiro();
}

TEST_P(EdicaoTelaCprTest, EditingNeedsItsAccessAndASlipKeepsTheClient)
{
    // Linked to slip 7, which the service reports in state 0.
    const int r = cpr("10", "R", 0, 7);
    auto* w = abre("R");
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", r));
    // Takes effect on the open screen, because the check reads the list again each time.
    acessos.removeAll("D4R4");
    type(w->registro, "DBEditCliente", "11444777000161");
    press(w->registro, "DBEditCliente", Qt::Key_Return);
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Browse);
    // The stored client is put back in the control only once pending events have run, so the text
    // is read after them.
    QApplication::processEvents();
    EXPECT_EQ(w->registro->edit("Cliente")->text(), "11222333000181"); // the record shown again
    acessos << "D4R4";
    prompts.clear();
    w->cpr().edit();
    // The audit row is written when the edit opens, before any save. A count of exactly 1 also
    // shows that the attempt refused above left no row.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Alterar'"), 1);
    // "&Cancela" without a change asks nothing.
    ASSERT_TRUE(click(w, "BtCancela"));
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Browse);
    // No answer was prepared, so the empty record of prompts is the proof that nothing was asked.
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(" / ").toStdString();
    // The client of a record with a slip stays, even with the same value.
    type(w->registro, "DBEditCliente", "11444777000161");
    // This time typing alone opened the edit, as the access is granted again.
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Edit);
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Não é possível alterar o cliente da CPR.\rCPR vínculada a um boleto "
                                                    "!\rSerá necessário cancelar o boleto primeiro !"));
    // The refusal keeps the edit and the typed client on the screen, while the row keeps the old
    // client.
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Edit);
    EXPECT_EQ(w->cpr().value("Cliente").toString(), "11444777000161");
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", r}}).toString(), "11222333000181");
}

TEST_P(EdicaoTelaCprTest, DeleteRefusesFirstThenTakesOnlyItsOwnPayments)
{
    acessos << "D6M6";
    // Twins: same document, number and client. Deleting payments by document would take both
    // payments; only the key separates them.
    const int primeira = cpr("20", "P", 3);
    const int gemea = cpr("20", "P", 3);
    const int b1 = baixa(primeira, "20");
    const int b2 = baixa(gemea, "20");
    const int comBoleto = cpr("21", "P", 0, 9);
    auto* w = abre("P");

    // A closed month: nothing deleted, not even the payments.
    db().exec("UPDATE Rirod_Default_ SET DT_FECHA_FIN = :d", {{"d", QDate(2026, 3, 31).startOfDay()}});
    // Month end 31 March covers the record's dates of 10 March and the payment's of 11 March.
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", primeira));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtApaga"));
    // The payment is checked before the record: if payments were deleted first and the record
    // refused afterwards, the payment would be lost while the payable stayed.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", b1}}), 1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", primeira}}), 1);
    // Reopens the period, so that the deletions below can be refused only for their own reasons.
    db().exec("UPDATE Rirod_Default_ SET DT_FECHA_FIN = NULL");

    // The instalment twin keeps its payment; the record's apportioned time sheets are let go.
    db().exec("INSERT INTO Rirod_RateioCPRFT_Hist (cpr_ident, numero_ft, cancelado) VALUES (:c, 5, 0), (:g, 6, 0)",
              {{"c", primeira}, {"g", gemea}});
    prompts.clear();
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", primeira));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtApaga"));
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", primeira}}), 0);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", b1}}), 0);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", b2}}), 1);
    // One audit row for one deleted payment: the attempt in the closed month wrote none, and the
    // twin's payment was not touched.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Tbaixa' AND Operacao = 'Apagar'"), 1);
    // The apportionment row is not deleted. It is marked as cancelled, with the user and the time,
    // so its history remains.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist WHERE cancelado = 1 AND usuariocancelado = 'U1' "
                       "AND datacancelado IS NOT NULL AND cpr_ident = :c", {{"c", primeira}}), 1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist WHERE cancelado = 0 AND cpr_ident = :g",
                       {{"g", gemea}}), 1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Apagar'"), 1);

    // An open slip refuses after the question; a cancelled one lets it go.
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", comBoleto));
    // The slip is examined after the confirmation, so an answer is needed even though the deletion
    // is then refused.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtApaga"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Esta CPR está vínculada a um boleto bancário, favor cancelar o boleto "
                                                    "antes de excluir este registro."));
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", comBoleto}}), 1);
    // Changed on the service already installed; the open screen asks again at the next deletion,
    // so it need not be reopened.
    boletos->situacao = 2;
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", comBoleto));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtApaga"));
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", comBoleto}}), 0);

    // An active invoice link refuses before the question.
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Status_Fatura) VALUES (:c, 'Ativo')", {{"c", gemea}});
    prompts.clear();
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", gemea));
    // No answer is prepared here, because the refusal must come before any question.
    ASSERT_TRUE(click(w, "BtApaga"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Esta fatura está vinculada a uma ficha tempo, debite ou processo, "
                                                    "portanto, não pode ser excluída."));
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", gemea}}), 1);
}

// The duplication dialog's boxes come from the installation's row.
TEST_P(EdicaoTelaCprTest, TheDuplicationDialogByInstallation)
{
    // What each profile must give: numeracao for chbAtualiza, both shown and ticked, and rateio
    // for chbRateio ticked. The empty profile expects neither.
    struct Caso {
        const char* perfil;
        bool numeracao, rateio;
    };
    for (const Caso& c : {Caso{"", false, false}, Caso{"Ulmo-SP", true, false}, Caso{"Orvane", true, false},
                          Caso{"Dravik", false, true}}) {
        SCOPED_TRACE(c.perfil);
        // Set before the dialog is built, and a new dialog is made on each pass, so no box keeps
        // its state from the previous profile.
        core::datamGer().setInstalacao(c.perfil);
        payables::TForm_Duplic d;
        // The dialog is never shown, so isVisible would be false in all cases. isVisibleTo tells
        // whether the box would appear once its dialog did.
        EXPECT_EQ(d.chbAtualiza->isVisibleTo(&d), c.numeracao);
        EXPECT_EQ(d.chbAtualiza->isChecked(), c.numeracao);
        EXPECT_EQ(d.chbRateio->isChecked(), c.rateio);
    }
}

TEST_P(EdicaoTelaCprTest, DuplicateThroughItsDialogAndTheManualStatus)
{
    const int f = cpr("30", "P", 2);
    // Its released value is 0, and that alone turns duplication off, although its gross value is
    // 100 like the other's. Its number, 31, is also one the copies will take.
    const int zero = cpr("31", "P", 2, 0, "0");
    auto* w = abre("P");
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", zero));
    EXPECT_FALSE(isEnabled(w, "BtDuplica"));
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", f));
    ASSERT_TRUE(isEnabled(w, "BtDuplica"));
    // Prepared before the click, because the dialog is modal and the click does not return until
    // it closes.
    test::OnModal<payables::TForm_Duplic> copia([](payables::TForm_Duplic* d) {
        EXPECT_EQ(d->edtNumero->text(), "30");
        // Only the number of copies and the unit of months are set. The step of one month and one
        // number comes from the dialog's defaults, as the confirmation text shows.
        d->Edit3->setText("2");
        d->rbMeses->setChecked(true);
        d->BitBtn1->click();
    });
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtDuplica"));
    // Three and not two: record 31 was already there, and the copies of 30 are numbered 31 and 32.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc IN ('31', '32') AND Tipodoc = 'FAT'"), 3);
    // The second copy is two months after the source: 10 March plus 2 months is 10 May 2026.
    EXPECT_EQ(scalar("SELECT Dt_Vencim FROM Rirod_ContaPR WHERE Numdoc = '32'").toDate(), QDate(2026, 5, 10));
    EXPECT_EQ(w->cpr().value("Cpr_ident").toInt(), f); // back on the source
    EXPECT_EQ(prompts.records().front().text,
              QString::fromUtf8("Você optou por fazer 2 cópias deste lançamento, somando 1 Mês(es) e 1 números a cada "
                                "documento Confirma?"));

    // "No" writes nothing.
    const int antes = contagem("SELECT COUNT(*) FROM Rirod_ContaPR");
    // The dialog is accepted as it opens; the refusal comes at the confirmation after it.
    test::OnModal<payables::TForm_Duplic> recusa([](payables::TForm_Duplic* d) { d->BitBtn1->click(); });
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BtDuplica"));
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR"), antes);

    // The manual status puts the record in edit with its history line; saving is the user's.
    acessos << "D7";
    // The tabs and buttons do not follow the access list by themselves, so they are worked out
    // again after the new grant.
    w->AjustaEdicaoPorStatus();
    EXPECT_TRUE(w->registro->isTabVisible(w->registro->indexOf(w->registro->tsControle)));
    w->StatusBoxChange(5);
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Edit);
    EXPECT_EQ(w->cpr().value("Status").toInt(), 5);
    // Only the start and the end of the history line are compared, since the date between them
    // changes from run to run.
    EXPECT_TRUE(w->cpr().value("Historico").toString().contains("- Alterado o status para: Cancelado  em: "));
    EXPECT_TRUE(w->cpr().value("Historico").toString().endsWith(" por: U1"));
}

TEST_P(EdicaoTelaCprTest, ACancellationItsInvoicingMustMakeIsNotSaved)
{
    const int r = cpr("40", "R", 0);
    // The link is active and carries a time sheet number, 12, which is why the refusal names the
    // time sheet invoicing.
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura) VALUES (:c, 12, 'Ativo')",
              {{"c", r}});
    acessos << "D7";
    auto* w = abre("R");
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", r));
    w->StatusBoxChange(5);
    ASSERT_TRUE(click(w, "BtGrava"));
    // Guards the index below: the last prompt is the general refusal, and the one before it gives
    // the reason.
    ASSERT_GE(prompts.texts().size(), 2);
    EXPECT_EQ(prompts.texts().at(prompts.texts().size() - 2),
              QString::fromUtf8("Essa é uma fatura de ficha tempo. Seu cancelamento deve ser realizado na tela de "
                                "faturamento de ficha tempo."));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Não foi possível prosseguir com a gravação da CPR."));
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Edit);
    // Reads the status itself and not a count: 0 is the status the record was created with.
    EXPECT_EQ(contagem("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", r}}), 0);
    // Its invoice cancelled, the record may be.
    db().exec("UPDATE Rirod_Faturamento_Assoc SET Status_Fatura = 'Cancelada'");
    // The same edit is saved again; the status chosen before the refusal is still in it, so it is
    // not chosen a second time.
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(contagem("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", r}}), 5);
}

TEST_P(EdicaoTelaCprTest, TypedRetentionsAreAppliedIntoTheReleasedValue)
{
    // The setting is changed in the table and then read again, before the screen opens, so the
    // screen works with the new value.
    db().exec("UPDATE Rirod_Default_ SET LiberaRetencao = 1");
    core::datamGer().RefreshSistema();
    // Released value 90 with 10 of Irrf retained, set below since the helper has no such field.
    // Together they make the 100 from which the new retentions are taken.
    const int r = cpr("50", "R", 0, 0, "90");
    db().exec("UPDATE Rirod_ContaPR SET Irrf = 10 WHERE Cpr_ident = :c", {{"c", r}});
    acessos << "D7";
    auto* w = abre("R");
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", r));
    w->registro->setCurrentWidget(w->registro->tsControle);
    // The fixture does not grant M6R6, so the button starts off even though the tab is open.
    EXPECT_FALSE(isEnabled(w, "btnLiberaRet")); // without its access
    acessos << "M6R6";
    // Called after the grant so that the buttons are worked out again; applying still waits until
    // the typing has been opened.
    w->AjustaEdicaoPorStatus();
    ASSERT_TRUE(isEnabled(w, "btnLiberaRet"));
    EXPECT_FALSE(isEnabled(w, "btnAplicaRet"));
    ASSERT_TRUE(click(w, "btnLiberaRet"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Edit);
    EXPECT_TRUE(w->cpr().value("Historico").toString().contains(
        QString::fromUtf8("\rValores de retenção alterados manualmente por U1 em ")));
    // While the typing is open the commands wait for "Aplicar" or "Cancelar".
    for (const char* b : {"BtGrava", "BtCancela", "BtOk", "btnLiberaRet"}) EXPECT_FALSE(isEnabled(w, b)) << b;
    EXPECT_TRUE(isEnabled(w, "btnCancelRet"));
    // The two retentions add up to 17: Irrf goes from 10 to 15, and PIS from nothing to 2.
    type(w->registro, "DBEditIrrf", "15,00");
    type(w->registro, "DBEditPIS", "2,00");
    ASSERT_TRUE(click(w, "btnAplicaRet"));
    // Applying also saves: the dataset is back in Browse without a click on "BtGrava".
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    // 90 + 10 retained before - 17 retained now; the typed values kept by the save.
    EXPECT_EQ(scalar("SELECT Valor FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", r}}).toDouble(), 83.0);
    EXPECT_EQ(scalar("SELECT Irrf FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", r}}).toDouble(), 15.0);
    EXPECT_EQ(scalar("SELECT PIS FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", r}}).toDouble(), 2.0);
    EXPECT_TRUE(scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", r}}).toString().contains(
        QString::fromUtf8("Valores de retenção alterados manualmente por U1")));
    EXPECT_TRUE(isEnabled(w, "btnLiberaRet"));
    EXPECT_TRUE(isEnabled(w, "BtInsere"));
    // The retention fields are locked again after the save, so another change needs the button
    // once more.
    EXPECT_TRUE(w->registro->edit("Irrf")->isReadOnly());

    // "Cancelar" closes the typing; the typed value stays in the record until it is cancelled.
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", r));
    ASSERT_TRUE(click(w, "btnLiberaRet"));
    type(w->registro, "DBEditIrrf", "20,00");
    ASSERT_TRUE(click(w, "btnCancelRet"));
    EXPECT_TRUE(w->registro->edit("Irrf")->isReadOnly());
    // Cancelling the typing does not cancel the edit. The record holds 20 and can still be saved
    // or cancelled as a whole.
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Edit);
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("Irrf")), Currency(20));
    EXPECT_TRUE(isEnabled(w, "BtCancela"));
    // The value 20 is a pending change, so the cancel asks, unlike an edit in which nothing was
    // changed.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtCancela"));
    // Still the 15 applied earlier: the 20 never reached the table.
    EXPECT_EQ(scalar("SELECT Irrf FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", r}}).toDouble(), 15.0);
}

TEST_P(EdicaoTelaCprTest, TheProfilesProgrammedDateFollowsTheEntryTypeAndItsField)
{
    // Chosen before the screen is created, so that the screen opens under this profile.
    core::datamGer().setInstalacao("Dravik");
    const int r = cpr("60", "R", 0);
    auto* w = abre("R");
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", r));
    // Due on Friday 13 March 2026: the programmed date moves to the Monday on leaving the entry type.
    type(w->registro, "DBEditVencim", "13032026");
    type(w->registro, "DBEditTipolan", "HON");
    // The sector is the one already stored. Typing it only moves the focus off the entry type,
    // which is what sets the programmed date: Friday 13 plus 3 days is Monday 16.
    type(w->registro, "DBEditCentro", "S1");
    EXPECT_EQ(w->cpr().value("Dt_Progr").toDate(), QDate(2026, 3, 16));
    // Typed again, entering the field proposes it again.
    type(w->registro, "DBEditProgr", "20032026");
    type(w->registro, "DBEditCentro", "S1");
    // Leaving the field keeps the typed date: the proposal belongs to entering it, not to leaving
    // it.
    EXPECT_EQ(w->cpr().value("Dt_Progr").toDate(), QDate(2026, 3, 20));
    // Focus arrives as if by the Tab key, and events are then processed before the date is read.
    // The typed 20 March gives way to the proposed 16 March.
    w->registro->edit("Dt_Progr")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(w->cpr().value("Dt_Progr").toDate(), QDate(2026, 3, 16));
}

TEST_P(EdicaoTelaCprTest, TheOwnNumberButtonSavesOnlyTheEditItStarted)
{
    // The profile and the extra access are both set before the screen opens, so the button can be
    // clicked without working out the access again.
    core::datamGer().setInstalacao("Ulmo-RJ");
    acessos << "D6R6";
    const int r = cpr("70", "R", 0);
    auto* w = abre("R");
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", r));
    w->registro->setCurrentWidget(w->registro->tsCobranca);
    ASSERT_TRUE(click(w, "btnNossoNumero"));
    // The record was in Browse, so the button opened the edit itself and also saved it.
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    const QString numero = scalar("SELECT nossonumero FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", r}}).toString();
    EXPECT_EQ(numero.size(), 15) << numero.toStdString(); // date and time, and its check digit
    EXPECT_TRUE(QRegularExpression("^[0-9]+$").match(numero).hasMatch()) << numero.toStdString();
    // A record already in edit keeps its edit: nothing saved.
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", r));
    // The user's own edit, with a new number not yet saved. Saving it from the button would store
    // a change the user had not confirmed.
    w->cpr().edit();
    w->cpr().setValue("Numdoc", "71");
    ASSERT_TRUE(click(w, "btnNossoNumero"));
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Edit);
    // The row still has the old number 70, so the pending 71 stays the user's to save or cancel.
    EXPECT_EQ(scalar("SELECT Numdoc FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", r}}).toString(), "70");
}

// Tests written with TEST_P run only when the suite is instantiated; without this line none of the
// above would be executed.
LAVRIX_INSTANTIATE_DB_TEST(EdicaoTelaCprTest);

} // namespace
