// The value fields and the retention box of the payables/receivables
// screen through its controls: "Zerar", "Recalcular" and "Força Ret.", the
// value check of a save under MostraDesconto (and none without it), a
// discount typed on a new record, the audit row of a cancelled edit, the
// barcode field and its label, the installation's fields, the record's
// unit and client-account lists, the invoice value and commercial discount
// typed, a cancelled insert and the window maximised in the work area.
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/registerpayables.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/listarestrita.h"
#include "ui_common/screenregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace lavrix;
using payables::TForm_cpr;

namespace {

// Types into the value fields and presses the buttons of the record panel, then compares the
// pending record with the stored row. SetUp grants all access and inserts the entry type, sector
// and client that the record of retida refers to. abre opens a new window and makes that record
// current. Values read through w->cpr() may still be unsaved, while coluna reads the table and so
// shows what was written. Tests that change a parameter or a row by SQL call abre again to see it.
class ValoresTelaCprTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Stops here when the base has skipped or failed, before the inserts below need the
        // database.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        ui_common::setAccessCheck([](const QString&, bool) { return true; });
        payables::registerPayables();
        // Deleted before it is inserted, so that HON exists once and with type R, whatever the
        // database held.
        db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'HON'");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1)");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF) VALUES ('11222333000181', 'Cliente', "
                  "'Ativo', 'A')");
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        // The installation profile lives in the shared data module and would otherwise carry over
        // from TheInstallationsFields to the next test.
        core::datamGer().setInstalacao(QString());
        ui_common::setAccessCheck({});
        ui_common::unregisterScreen("TForm_cpr");
        core::session().clear();
    }
    // Switches a parameter on in the table and in memory. Call it before abre: the tests look for
    // its effect in a window opened afterwards.
    void parametro(const char* sigla)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:s, 'V')", {{"s", sigla}});
        // The data module keeps the parameters in memory, so the inserted row has no effect until
        // they are read again.
        core::datamGer().AtualizarParametros();
    }
    // A receivable of 1000.00 gross, 900.00 released and 100.00 retained.
    int retida(const char* numero = "10")
    {
        // The released value is the gross value less the retention: 1000 - 100 = 900. Removing the
        // retention must therefore bring Valor back to 1000, which several tests check. Tests that
        // need two records pass different numbers.
        return payables::InsereCPR(db(), {{"Tipodoc", "FAT"}, {"Numdoc", numero}, {"Cliente", "11222333000181"},
                                          {"Tipo", "R"}, {"Tipolan", "HON"}, {"Centro", "S1"}, {"Valor", 900},
                                          {"Valor_Or", 1000}, {"Irrf", 100}, {"Valor_pg", 0}, {"Moeda", "R$"},
                                          {"Status", 0}, {"Dt_Digit", QDate(2026, 3, 1).startOfDay()},
                                          {"Dt_aceite", QDate(2026, 3, 10).startOfDay()},
                                          {"Dt_Progr", QDate(2026, 3, 10).startOfDay()},
                                          {"Dt_Vencim", QDate(2026, 3, 10).startOfDay()}});
    }
    // Lists the receivables without the date filter and makes the given record current, since the
    // buttons work on the current one. Calling it again builds a new window, which reads the row
    // as it now stands.
    TForm_cpr* abre(int ident)
    {
        auto* w = show(new TForm_cpr);
        EXPECT_TRUE(w->Inicia("R"));
        w->pesquisa->udata->setChecked(false);
        EXPECT_TRUE(click(w->pesquisa, "procb"));
        EXPECT_TRUE(w->cpr().locate("Cpr_ident", ident));
        return w;
    }
    // With LAVRIX_FOTO_CPR set (a folder), the screen on the page as a picture.
    void foto(TForm_cpr* w, QWidget* pagina, const char* nome)
    {
        const QString pasta = qEnvironmentVariable("LAVRIX_FOTO_CPR");
        // Without the variable nothing is written and the page stays as it was.
        if (pasta.isEmpty()) return;
        w->registro->setCurrentWidget(pagina);
        // Lets the page just chosen be laid out and painted before it is grabbed.
        QApplication::processEvents();
        w->grab().save(pasta + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".png"));
    }
    QVariant coluna(int ident, const char* c)
    {
        // A column name cannot be bound as an SQL parameter, so it is put into the text, while the
        // identifier is bound. The callers pass literal column names.
        return scalar(QStringLiteral("SELECT %1 FROM Rirod_ContaPR WHERE Cpr_ident = :c").arg(QLatin1String(c)),
                      {{"c", ident}});
    }
};

// Button2 drops the retention and saves in one step: Valor goes from 900 to 1000 and Irrf from 100
// to 0.
TEST_P(ValoresTelaCprTest, ZerarSavesWithoutRetentionAndItsAuditRow)
{
    const int r = retida();
    auto* w = abre(r);
    w->registro->setCurrentWidget(w->registro->tsControle);
    ASSERT_TRUE(click(w, "Button2"));
    // Browse state shows that the button finished the save without BtGrava. When it did not, the
    // prompts in the message tell why.
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(Currency::fromVariant(coluna(r, "Valor")), Currency(1000));
    EXPECT_EQ(Currency::fromVariant(coluna(r, "Irrf")), Currency());
    // The count must be exactly 1, so both a missing audit row and a doubled one fail.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Editar' AND par2 = :p",
                     {{"p", QString::fromUtf8("Zerou retenção CPR")}})
                  .toInt(),
              1);
}

// Button1 computes and saves at once, while Button3 does so after a confirmation. Both start from
// 900 released and 100 retained and end at 1000 with nothing retained.
TEST_P(ValoresTelaCprTest, RecalcularHasTheSaveComputeThemAndForcarAsksFirst)
{
    const int r = retida();
    auto* w = abre(r);
    w->registro->setCurrentWidget(w->registro->tsControle);
    // The client does not retain: the fresh computation gives none.
    ASSERT_TRUE(click(w, "Button1"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(Currency::fromVariant(coluna(r, "Valor")), Currency(1000));
    EXPECT_EQ(Currency::fromVariant(coluna(r, "Irrf")), Currency());

    // The first half saved the record without retention, so it is put back by SQL and read by a
    // new window.
    db().exec("UPDATE Rirod_ContaPR SET Valor = 900, Irrf = 100 WHERE Cpr_ident = :c", {{"c", r}});
    w = abre(r);
    w->registro->setCurrentWidget(w->registro->tsControle);
    // Answers are queued before the click, because the prompt comes up while the click is being
    // handled.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "Button3"));
    EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8("A retenção dos impostos deve ser feita via o recalculo")));
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Browse);
    // After "No" the stored retention is untouched, which gives the second press the same starting
    // point.
    EXPECT_EQ(Currency::fromVariant(coluna(r, "Irrf")), Currency(100));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Button3"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(Currency::fromVariant(coluna(r, "Valor")), Currency(1000));
}

// Saves the same inconsistent record twice. Without the parameter it is written with no warning.
// With it, the divergence is reported and the user's "No" keeps the change out of the table.
TEST_P(ValoresTelaCprTest, TheValueCheckRunsOnlyUnderMostraDesconto)
{
    // 1000.00 gross and 900.00 released with 100.00 retained, but a 10 %
    // discount nobody took off: the third check fails.
    const int r = retida();
    // Desconto is a percentage. It is set by SQL so that no screen logic adjusts the other values
    // to it.
    db().exec("UPDATE Rirod_ContaPR SET Desconto = 10 WHERE Cpr_ident = :c", {{"c", r}});
    auto* w = abre(r);
    EXPECT_TRUE(find<QWidget>(w, "StatusBox")->isEnabled());
    w->cpr().edit();
    w->cpr().setValue("Historico", "x");
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_FALSE(prompts.texts().join(" ").contains("Detectada divergência"));
    EXPECT_EQ(coluna(r, "Historico").toString(), "x");

    parametro("MostraDesconto");
    w = abre(r);
    EXPECT_FALSE(find<QWidget>(w, "StatusBox")->isEnabled()) << "the status only by its buttons";
    w->cpr().edit();
    w->cpr().setValue("Historico", "y");
    // Two prompts follow each other in this save: the message naming the failed check takes "Ok",
    // the question about the divergence takes "No".
    prompts.answer(ui::Answer::Ok).answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BtGrava"));
    const QStringList textos = prompts.texts();
    // Guards the index below, which reads the last text but one.
    ASSERT_GE(textos.size(), 2);
    EXPECT_EQ(textos[textos.size() - 2],
              QString::fromUtf8("\"Valor Original/Bruto\" está diferente do \"Valor da Fatura + Desconto Comercial\""));
    EXPECT_TRUE(textos.last().contains(QString::fromUtf8("Detectada divergência entre os valores")));
    // "y" was typed but refused, so the table still holds the "x" of the first save.
    EXPECT_EQ(coluna(r, "Historico").toString(), "x");
}

// The gross value is not typed but derived from the net one: 900 / (1 - 0.10) = 1000. The
// commercial discount is the difference, 100, and the invoice value equals the 900 typed.
TEST_P(ValoresTelaCprTest, ADiscountTypedOnANewRecordDerivesTheGrossValue)
{
    parametro("MostraDesconto");
    const int r = retida();
    auto* w = abre(r);
    ASSERT_TRUE(click(w, "BtInsere"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Insert);
    // The percentage is typed before the value, so that it is already known when 900 is entered.
    type(w->registro, "DBEditDesconto", "10,00");
    type(w->registro, "DBEditValor", "900,00");
    // Typing in the next field takes the focus away from the value, so the derived fields are
    // compared after it has been left.
    type(w->registro, "DBEditNumdoc", "11");
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("Valor_Or")), Currency(1000));
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("DescontoComercial")), Currency(100));
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("ValorFatura")), Currency(900));
}

// Follows one edit from the change of document type to its cancelling: the label of the barcode
// field depends on the type, and the audit row keeps what was typed although the record is not
// saved.
TEST_P(ValoresTelaCprTest, ACancelledEditLeavesItsAuditRowAndTheBarcodeField)
{
    // The type needs its TipoTributo, since the label is expected to change for a tax payment
    // document.
    db().exec("INSERT INTO Rirod_Tipodoc (Codigo, Descricao, TipoTributo) VALUES ('DARF', 'Darf', 'DARF')");
    const int r = retida();
    auto* w = abre(r);
    QLabel* rotulo = w->registro->rotuloDe("codigo_barras");
    ASSERT_TRUE(rotulo);
    EXPECT_EQ(rotulo->text(), QString::fromUtf8("Código de Barras"));
    w->cpr().edit();
    type(w->registro, "DBEditTipodoc", "DARF");
    // Moves on from the document type. The new label is expected once that field has been left.
    type(w->registro, "DBEditNumdoc", "12");
    EXPECT_EQ(rotulo->text(), QString::fromUtf8("Código da Receita/Pagamento"));
    // A slip's 44-digit barcode typed with blanks becomes its typeable line.
    w->registro->setCurrentWidget(w->registro->tsCobranca);
    // The 44 digits become 47 because the typeable line adds a check digit to each of its first
    // three fields.
    type(w->registro, "DBEditCodigoBarras", "0019337370 0000001000 5009401448 1606068093 5031");
    // An empty entry that only moves the focus on from the barcode.
    type(w->registro, "DBEditNossoNumero", "");
    // Separators are stripped before counting, so the check does not depend on how the line is
    // formatted.
    EXPECT_EQ(w->cpr().value("codigo_barras").toString().remove(QRegularExpression("\\D")).size(), 47);
    // Confirms the question that BtCancela asks.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtCancela"));
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    // par1 holds DARF, the type typed in the edit, and not the FAT still stored in the record.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Alt.Cancel' AND par1 = 'DARF'").toInt(), 1);
}

// Shows the screen under several installation profiles and compares which optional fields each one
// leaves in place. The empty profile keeps just the representative.
TEST_P(ValoresTelaCprTest, TheInstallationsFields)
{
    struct Caso {
        const char* perfil;
        bool servico, processo, representante;
    } casos[] = {{"Pirk", true, false, true}, {"Ulmo-BH", false, true, true}, {"Marvik", false, false, false},
                 {"", false, false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.perfil);
        // Set before the window is created, so that both building and showing it happen under this
        // profile.
        core::datamGer().setInstalacao(c.perfil);
        auto* w = show(new TForm_cpr);
        ASSERT_TRUE(w->Inicia("R"));
        w->FormShow();
        // isHidden reports the field's own state. isVisible would also be false for a field on a
        // tab that is not in front.
        EXPECT_EQ(!w->registro->edit("cliente_servico")->isHidden(), c.servico);
        EXPECT_EQ(!w->registro->rotuloDe("cliente_servico")->isHidden(), c.servico);
        EXPECT_EQ(!w->registro->edit("numprocesso")->isHidden(), c.processo);
        EXPECT_EQ(!w->registro->rotuloDe("numprocesso")->isHidden(), c.processo);
        EXPECT_EQ(!w->registro->edit("Repr")->isHidden(), c.representante);
        w->close();
        // Each profile gets a new window, so nothing hidden for one profile carries over to the
        // next.
        delete w;
    }
}

TEST_P(ValoresTelaCprTest, TheRecordPanelsOwnOperations)
{
    // Both counters get known starting values, so the next numbers are 42 and 8. The plural label
    // is set and the singular is not, and the latter is expected to read "Cliente".
    db().exec("UPDATE Rirod_Default_ SET Numcpr = 41, NotaF = 7, label_rateio_plu = 'Empresas'");
    // The data module holds these settings in memory, so they are read again after the update.
    core::datamGer().RefreshSistema();
    const int r = retida();
    auto* w = abre(r);
    EXPECT_EQ(w->rotuloRateioPlural(), "Empresas");
    EXPECT_EQ(w->rotuloRateioSingular(), "Cliente");
    // The counters number the document; the second press takes the next one.
    ASSERT_TRUE(click(w, "Button4"));
    // Button4 counts on from Numcpr, 41 + 1. Button5 then replaces the number with the one from
    // NotaF, 7 + 1.
    EXPECT_EQ(w->cpr().value("Numdoc").toString(), "42");
    ASSERT_TRUE(click(w, "Button5"));
    EXPECT_EQ(w->cpr().value("Numdoc").toString(), "8");
    // The counter is already stored while the record is still being edited, so taking a number
    // does not wait for the save.
    EXPECT_EQ(scalar("SELECT Numcpr FROM Rirod_Default_").toInt(), 42);
    // Enter moves on from a field, not from the memo.
    QLineEdit* numero = w->registro->edit("Numdoc");
    numero->setFocus();
    press(w->registro, "DBEditNumdoc", Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), numero);
    prompts.answer(ui::Answer::Yes);
    // Ends the edit the number buttons started, because the next part expects the record in browse
    // state.
    ASSERT_TRUE(click(w, "BtCancela"));

    // Clearing the unit of a record without one saves nothing; with one, at once.
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", r));
    ASSERT_TRUE(click(w, "SpeedButton17"));
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Browse);
    // With no unit to clear, the button must not leave a save in the audit either.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Gravar'").toInt(), 0);
    db().exec("UPDATE Rirod_ContaPR SET Unidade = 'UN1' WHERE Cpr_ident = :c", {{"c", r}});
    w = abre(r);
    ASSERT_TRUE(click(w, "SpeedButton17"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    // NULL and an empty string both count as a cleared unit.
    EXPECT_TRUE(coluna(r, "Unidade").isNull() || coluna(r, "Unidade").toString().isEmpty());
}

// A closed list shows the record's own value even if inactive, while the choices offered are
// restricted to active rows, and for accounts also to the record's client.
TEST_P(ValoresTelaCprTest, TheUnitAndAccountListsOfferOnlyActiveRowsWhileOpen)
{
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('U1', 'Matriz', 0), ('U2', 'Filial', 1), "
              "('U3', 'Brasília', 0)");
    // The cached units are read again, on this test's database, when the screen shows.
    core::datamGer().lookup("QryUnidade")->close();
    // C1 is the account expected on offer: C2 belongs to the same client but is inactive, and C3
    // is active but belongs to another client.
    db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao, Ativo) VALUES ('11222333000181', 'C1', 'Um', "
              "'S'), ('11222333000181', 'C2', 'Dois', 'N'), ('99888777000166', 'C3', 'Outro', 'S')");
    const int r = retida();
    // The record is given an inactive unit and an inactive account, the case in which the closed
    // and the open list differ.
    db().exec("UPDATE Rirod_ContaPR SET Unidade = 'U2', PRConta = 'C2' WHERE Cpr_ident = :c", {{"c", r}});
    auto* w = abre(r);
    auto* unidade = find<ui_common::ListaRestrita>(w->registro, "DBLookupComboBox5");
    auto* conta = find<ui_common::ListaRestrita>(w->registro, "DBLookupComboBox3");
    ASSERT_TRUE(unidade && conta);
    // Closed, a list shows what the record holds, inactive or not.
    EXPECT_EQ(unidade->currentText(), "Filial");
    EXPECT_EQ(conta->currentText(), "C2");
    // The order is by description and not by code: Brasília (U3) comes before Matriz (U1).
    EXPECT_EQ(unidade->chavesOferecidas(), QStringList({QString::fromUtf8("U3"), QString::fromUtf8("U1")}));
    EXPECT_EQ(conta->textosOferecidos(), QStringList({"C1"}));
    foto(w, w->registro->tsConta, "conta");
    foto(w, w->registro->tsComplemento, "complemento");
    // A unit chosen goes into the record with its description.
    w->cpr().edit();
    const int i = unidade->findData("U1");
    unidade->setCurrentIndex(i);
    // Qt does not emit activated when the index is set from code, so the signal is sent by hand to
    // act as the user's choice.
    emit unidade->activated(i);
    EXPECT_EQ(w->cpr().value("Unidade").toString(), "U1");
    EXPECT_EQ(w->cpr().value("UnidadeDescricao").toString(), "Matriz");
    ASSERT_TRUE(click(w, "BtGrava"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(coluna(r, "Unidade").toString(), "U1");
    // A record without a client is offered every account.
    w->cpr().edit();
    w->cpr().setValue("Cliente", QVariant());
    // Without a client the count is 3, so the inactive C2 and the other client's C3 are on offer
    // too.
    EXPECT_EQ(conta->textosOferecidos().size(), 3);
}

// Types an invoice value, a discount and then an excessive invoice value in one unsaved edit. Each
// entry recomputes the others from the gross 1000, not from the previous result.
TEST_P(ValoresTelaCprTest, TheInvoiceValueAndTheCommercialDiscountAreTypedUnderMostraDesconto)
{
    const int r = retida();
    auto* w = abre(r);
    EXPECT_TRUE(w->registro->edit("ValorFatura")->isHidden());
    EXPECT_TRUE(w->registro->edit("DescontoComercial")->isHidden());

    parametro("MostraDesconto");
    // A new window is opened because the two fields were hidden when the first one was built
    // without the parameter.
    w = abre(r);
    ASSERT_FALSE(w->registro->edit("ValorFatura")->isHidden());
    foto(w, w->registro->tsConta, "conta-desconto");
    w->cpr().edit();
    // 1000.00 gross: an invoice of 800.00 takes 200.00 (20 %) off, the retentions go.
    type(w->registro, "dbEdtValorFatura", "800,00");
    // Enters the number the record already has. Its purpose is to leave the value field, so that
    // the amounts are worked out.
    type(w->registro, "DBEditNumdoc", "10");
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("DescontoComercial")), Currency(200));
    // 200 / 1000 = 20 %. The percentage and the amount are kept in step.
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("Desconto")), Currency(20));
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("Valor")), Currency(800));
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("Irrf")), Currency());
    // A discount of 100.00 brings the invoice to 900.00 (10 %).
    type(w->registro, "dbEdtDescontoComercial", "100,00");
    type(w->registro, "DBEditNumdoc", "10");
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("ValorFatura")), Currency(900));
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("Valor")), Currency(900));
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("Desconto")), Currency(10));
    // No invoice above the gross value.
    type(w->registro, "dbEdtValorFatura", "1200,00");
    type(w->registro, "DBEditNumdoc", "10");
    EXPECT_EQ(prompts.lastText(),
              QString::fromUtf8("O Valor da Fatura não pode ser maior que o Valor Bruto. Favor ajustar os valores."));
    // The refused 1200 changes nothing: Valor still holds the 900 of the step before.
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("Valor")), Currency(900));
}

// Inserts from the second of two records, so that coming back to the wrong row would show.
TEST_P(ValoresTelaCprTest, ACancelledInsertReturnsToTheRecordItLeft)
{
    retida("10");
    const int segunda = retida("11");
    auto* w = abre(segunda);
    EXPECT_EQ(w->cprIdentAtual(), segunda);
    ASSERT_TRUE(click(w, "BtInsere"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Insert);
    // The identifier is 0 while inserting, so callers cannot take the new record for the one left
    // behind.
    EXPECT_EQ(w->cprIdentAtual(), 0) << "a new record has no id yet";
    type(w->registro, "DBEditNumdoc", "12");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtCancela"));
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Browse);
    EXPECT_EQ(w->cpr().value("Cpr_ident").toInt(), segunda);
    EXPECT_EQ(w->cprIdentAtual(), segunda);
}

// Tests the window in a large and in a small work area, first when shown and again when activated
// after being restored.
TEST_P(ValoresTelaCprTest, TheWindowIsMaximisedInTheWorkArea)
{
    // A work area that holds the screen's least size maximises it; a smaller
    // one leaves it as it is, so the area scrolls instead of cutting it off.
    for (const bool cabe : {true, false}) {
        SCOPED_TRACE(cabe ? "large work area" : "small work area");
        QMdiArea area;
        area.resize(cabe ? QSize(1900, 1400) : QSize(400, 300));
        // The area takes the window over with addSubWindow, so both go away at the end of each
        // pass and need no delete here.
        auto* w = new TForm_cpr;
        QMdiSubWindow* sub = area.addSubWindow(w);
        area.show();
        sub->show();
        EXPECT_EQ(sub->isMaximized(), cabe);
        // Restored first, so that the last check shows the effect of FormActivate and not the
        // state left from showing the window.
        sub->showNormal();
        // Clearing the active window makes the next call a real activation.
        area.setActiveSubWindow(nullptr);
        area.setActiveSubWindow(sub);
        w->FormActivate();
        EXPECT_EQ(sub->isMaximized(), cabe);
    }
}

// Without this instantiation none of the TEST_P bodies above would run.
LAVRIX_INSTANTIATE_DB_TEST(ValoresTelaCprTest);

} // namespace
