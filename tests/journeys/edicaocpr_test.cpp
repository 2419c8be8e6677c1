// A payable typed, saved, copied into instalments and deleted through the
// payables screen the menu opens, in the program as apps/lavrix assembles
// it: "&Inserir", the field checks on leaving each field, "&Gravar", the
// retentions typed by hand and applied, "&Duplicar" through its registered
// dialog, "&Apagar" with its question; and payables approved on the tab
// "Liberação" through the dialog the program creates at start: the
// department's step on one record, then "&Todas" over the listing with
// "Liberar por faixa"; and a payable whose slip line is checked against its
// value and due date; an invoice receivable renumbered with what it billed,
// its retention buttons and a discount typed on a new one; the record
// panel's billing tabs coming and going between a receivable billed by
// time sheets and a payable paying expenses, a time sheet opened from its
// tab, a note on "Controle" and the receipt printed to the preview.
#include "jornada.h"

#include "payables/screens/painelliberacaocpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "shell/main/tmain_form.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tform_duplic.h"
#include "payables/screens/painelfaturamentocpr.h"
#include "payables/screens/tform_libera.h"
#include "platform/report/render.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/tform_obsger.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lavrix::test {
namespace {

// Drives one accounts screen from login to database and checks each step twice, in the screen's
// dataset and in the Rirod_ tables behind it. Each test first writes its lookup and account rows,
// then logs in, opens the screen by a menu command, finds or inserts a record and clicks the
// screen's own buttons. Answers to questions and handlers for dialogs have to be registered before
// the click that raises them, because the click does not return until they are dealt with. The
// fixture adds nothing to Journey; the tests share only its database, window, prompts and modals.
class EdicaoContas : public Journey {};

// Follows one record through its whole life. The key read after the first save is what later steps
// use to tell the original from its copies.
TEST_P(EdicaoContas, APayableIsTypedCopiedAndDeleted)
{
    // The finance lookups the save reads are loaded at start.
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'ALUG'");
    // The code is deleted first so that this insert works whether or not the database already
    // holds an ALUG row, and so that its Tipo is certainly 'P'.
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('ALUG', 'Aluguel', 'P')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('ADM', 'Administrativo', 1)");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
              "VALUES ('11222333000181', 'Imobiliária', 'Imobiliária Ltda', 'Ativo', 'F')");
    // Retentions may be typed by hand in this installation.
    db().exec("UPDATE Rirod_Default_ SET LiberaRetencao = 1");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));

    runCommand(QStringLiteral("ContasaPagarRebecer1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    // The user works in the main window: leaving a field runs its checks.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(click(w, "BtInsere"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Insert);
    // The document type is typed here and again after the due date. The second time takes the
    // focus off the due date, so that field's leaving check has run before the save.
    type(w->registro, "DBEditTipodoc", "REC");
    type(w->registro, "DBEditNumdoc", "7001");
    type(w->registro, "DBEditTipolan", "ALUG");
    type(w->registro, "DBEditCliente", "11222333000181");
    type(w->registro, "DBEditCentro", "ADM");
    // The caption of the contact field depends on the kind of record, so it is checked while the
    // record is still being inserted.
    EXPECT_EQ(w->registro->rotuloDe("Cliente")->text(), QStringLiteral("Fornecedor"));
    type(w->registro, "DBEditValor", "1500,00");
    type(w->registro, "DBEditAceite", "05012026");
    type(w->registro, "DBEditVencim", "10012026");
    type(w->registro, "DBEditTipodoc", "REC");
    ASSERT_TRUE(click(w, "BtGrava"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    // The key is given by the database on insert, so it is looked up by document number. A missing
    // row would turn into 0, which the next assertion stops.
    const int chave = db().scalar("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Numdoc = '7001'").toInt();
    ASSERT_GT(chave, 0);
    // None of the fields typed above is the record's Tipo. It has to come out as 'P', the same
    // direction as the ALUG entry.
    EXPECT_EQ(db().scalar("SELECT Tipo FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", chave}}).toString(),
              QStringLiteral("P"));
    // After the save the dataset must still stand on the new record, because the retention and
    // copy steps below act on the current row without searching for it.
    EXPECT_EQ(w->cpr().value("Cpr_ident").toInt(), chave);

    // The withheld income tax typed by hand: the released value gives it up.
    w->registro->setCurrentWidget(w->registro->tsControle);
    ASSERT_TRUE(click(w, "btnLiberaRet"));
    // While the retentions are open for typing the ordinary save is disabled, so the only way on
    // used here is btnAplicaRet, which also stores the record.
    EXPECT_FALSE(isEnabled(w, "BtGrava"));
    type(w->registro, "DBEditIrrf", "100,00");
    ASSERT_TRUE(click(w, "btnAplicaRet"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    // 1500,00 less the 100,00 withheld leaves 1400,00. Both amounts are whole numbers, which a
    // double holds exactly, so comparing with equality is sound.
    EXPECT_EQ(db().scalar("SELECT Valor FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", chave}}).toDouble(), 1400.0);
    EXPECT_EQ(db().scalar("SELECT Irrf FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", chave}}).toDouble(), 100.0);
    EXPECT_TRUE(isEnabled(w, "BtDuplica"));

    // Two monthly instalments.
    modals.on(QStringLiteral("TForm_Duplic"), [](QWidget* d) {
        // The cast is unchecked and relies on the handler being registered under this very class
        // name. The handler fills in two copies at monthly steps and confirms, which lets the
        // BtDuplica click below return.
        auto* dialogo = static_cast<payables::TForm_Duplic*>(d);
        dialogo->Edit3->setText(QStringLiteral("2"));
        dialogo->rbMeses->setChecked(true);
        dialogo->BitBtn1->click();
    });
    // Queued ahead of the click, since the question comes up while the click is still running.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtDuplica"));
    // The copies take the numbers that follow the original: 7001 gives 7002 and 7003.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc IN ('7002', '7003')").toInt(), 2);
    // The original is due on 10/01/2026, so the second copy, two months on, is due on 10/03/2026.
    EXPECT_EQ(db().scalar("SELECT Dt_Vencim FROM Rirod_ContaPR WHERE Numdoc = '7003'").toDate(), QDate(2026, 3, 10));
    // Copying must leave the user on the record that was copied, not on the last copy.
    EXPECT_EQ(w->cpr().value("Cpr_ident").toInt(), chave);

    // The last instalment goes, with its question.
    w->pesquisa->udata->setChecked(false);
    w->pesquisa->proc->setText(QStringLiteral("7003"));
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    // BtApaga works on the current record. Making sure the search left a single row stops the test
    // before it could delete the original or the other copy.
    ASSERT_EQ(w->cpr().recordCount(), 1);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtApaga"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc = '7003'").toInt(), 0);
    // The deletion must leave exactly one audit entry, so neither a missing nor a doubled one
    // passes.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Apagar'").toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

// A supplier's slip due after the factor's 2025 restart, its typeable line
// typed as printed: saved with its due date; the same slip on a payable a
// cent above its value refused.
TEST_P(EdicaoContas, APayableCarriesItsSlipLine)
{
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'ALUG'");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('ALUG', 'Aluguel', 'P')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('ADM', 'Administrativo', 1)");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
              "VALUES ('11222333000181', 'Imobiliária', 'Imobiliária Ltda', 'Ativo', 'F')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    runCommand(QStringLiteral("ContasaPagarRebecer1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(window);
    // Bradesco, 1.500,00, factor 1322: 10/01/2026 (21/05/2001 without the restart).
    const QString linha = QStringLiteral("23793.38102 90000.012345 56007.654306 5 13220000150000");
    // Types a whole slip payable, leaving only number and value to the caller, so the two cases
    // below differ in nothing else that matters. The lambda has to return void, because
    // ASSERT_TRUE leaves its function with a plain return.
    const auto digita = [&](const char* numero, const char* valor) {
        ASSERT_TRUE(click(w, "BtInsere"));
        type(w->registro, "DBEditTipodoc", "BOL");
        type(w->registro, "DBEditNumdoc", QString::fromLatin1(numero));
        type(w->registro, "DBEditTipolan", "ALUG");
        type(w->registro, "DBEditCliente", "11222333000181");
        type(w->registro, "DBEditCentro", "ADM");
        type(w->registro, "DBEditValor", QString::fromLatin1(valor));
        type(w->registro, "DBEditAceite", "05012026");
        type(w->registro, "DBEditVencim", "10012026");
        type(w->registro, "DBEditTipodoc", "BOL");
        w->registro->setCurrentWidget(w->registro->tsControle);
        // The slip line goes in last, when value and due date are already on the record and there
        // is something to compare it with.
        type(w->registro, "DBEditCodigoBarras", linha);
    };
    digita("7101", "1500,00");
    ASSERT_TRUE(click(w, "BtGrava"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    // The typed date and the slip agree: counting began again at 1000 on 22/02/2025, so factor
    // 1322 lies 322 days later, on 10/01/2026.
    EXPECT_EQ(db().scalar("SELECT Dt_Vencim FROM Rirod_ContaPR WHERE Numdoc = '7101'").toDate(), QDate(2026, 1, 10));
    // The line is stored as typed, with its dots and spaces, not reduced to its digits.
    EXPECT_EQ(db().scalar("SELECT codigo_barras FROM Rirod_ContaPR WHERE Numdoc = '7101'").toString(), linha);

    // Drops the messages of the first payable, so that the text looked for below can only come
    // from the second.
    prompts.clear();
    // The last ten digits of the line, 0000150000, are 1.500,00 in cents. A value of 1500,01 is
    // therefore one cent off, the smallest difference there can be.
    digita("7102", "1500,01");
    ASSERT_TRUE(click(w, "BtGrava"));
    // The click itself succeeds even when the save is refused. The refusal shows in the dataset,
    // which stays out of Browse with the typed record still open, and in the table, which gains no
    // row.
    EXPECT_NE(w->cpr().state(), db::DataSetState::Browse);
    EXPECT_TRUE(prompts.texts().join(" / ").contains(
        QStringLiteral("Foi identificado que o valor dessa CPR subtraído das retenções de impostos será 1.500,01. "
                       "Essa valor está diferente do valor informado no código de barras (1.500,00).")))
        << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc = '7102'").toInt(), 0);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

// Takes three payables from Status 0 to 2 along two routes: one passes through 1 on its own, then
// the listing is taken in a single run that has to cope with records at different steps.
TEST_P(EdicaoContas, PayablesAreApprovedOneByOneAndByRange)
{
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'ALUG'");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('ALUG', 'Aluguel', 'P')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('ADM', 'Administrativo', 1)");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
              "VALUES ('11222333000181', 'Imobiliária', 'Imobiliária Ltda', 'Ativo', 'F')");
    // The three rows differ only in number. Status 0 means no approval step has been taken yet,
    // and the common prefix 800 lets one search list them all.
    for (const char* numero : {"8001", "8002", "8003"})
        db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, Valor_pg, "
                  "Moeda, Status, Baixado, Dt_Digit, Dt_aceite, Dt_Progr, Dt_Vencim) VALUES ('REC', :n, "
                  "'11222333000181', 'P', 'ALUG', 'ADM', 300, 300, 0, 'R$', 0, 0, :d, :d, :d, :d)",
                  {{"n", QString::fromLatin1(numero)}, {"d", QDate(2026, 1, 10).startOfDay()}});
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    // The confirmation dialog is one of the program's modules.
    ASSERT_TRUE(qobject_cast<payables::TForm_Libera*>(window->modulo(QStringLiteral("TForm_Libera"))));

    runCommand(QStringLiteral("ContasaPagarRebecer1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    w->pesquisa->proc->setText(QStringLiteral("800"));
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 3);
    w->registro->setCurrentWidget(w->registro->tsLiberacao);
    // The order of the listing is not assumed: whichever record the search lands on is the one
    // approved singly, and its key is kept to recognise it afterwards.
    const int primeira = w->cpr().value("Cpr_ident").toInt();
    // This one handler has to serve both the single approval and the run over the listing.
    modals.on(QStringLiteral("TForm_Libera"), [](QWidget* d) { static_cast<payables::TForm_Libera*>(d)->BitBtn1->click(); }, true);
    ASSERT_TRUE(click(w, "BtDep"));
    // The department's step alone leads to 1, not to the final 2 that the range approval reaches
    // below.
    EXPECT_EQ(db().scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", primeira}}).toInt(), 1);
    EXPECT_TRUE(isEnabled(w, "BtVolta")); // now waiting for the directors

    // The rest approved at once over the listing.
    ASSERT_EQ(w->cpr().value("Cpr_ident").toInt(), primeira);
    // Moves to a record other than the one just approved: from row 0 to row 1, from any other row
    // to row 0. The run then starts from a record still at Status 0, which the next line confirms.
    w->cpr().setRow(w->cpr().row() == 0 ? 1 : 0);
    ASSERT_EQ(w->cpr().value("Status").toInt(), 0);
    w->liberacao->chkFaixa->setChecked(true);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BTTodos"));
    // All three must end at 2: the record approved singly goes up from 1 and the other two from 0.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc LIKE '800%' AND Status = 2").toInt(), 3)
        << prompts.texts().join(" / ").toStdString();
    // Two openings cover the whole test. If the run asked again for each of its three records, the
    // count would be higher.
    EXPECT_EQ(modals.seen(QStringLiteral("TForm_Libera")), 2);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

// An invoice receivable billed by a time sheet and a service order is
// renumbered: both follow the new number. "Recalcular" has the save compute
// its retentions afresh and "Força Ret." forces them after its question;
// a new receivable typed with a 10 % discount derives its gross value.
TEST_P(EdicaoContas, AnInvoiceIsRenumberedAndItsValuesFollowTheirRules)
{
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'HONR'");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HONR', 'Honorários', 'R')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('ADM', 'Administrativo', 1)");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
              "VALUES ('11222333000181', 'Cliente', 'Cliente Ltda', 'Ativo', 'C')");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('MostraDesconto', 'V')");
    // The amounts already fit together: 1000 gross less 100 of income tax gives the 900 released.
    // The recalculation below has to undo just that.
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, Irrf, "
              "Valor_pg, Moeda, Status, Baixado, Dt_Digit, Dt_aceite, Dt_Progr, Dt_Vencim) VALUES ('FAT', '9001', "
              "'11222333000181', 'R', 'HONR', 'ADM', 900, 1000, 100, 0, 'R$', 0, 0, :d, :d, :d, :d)",
              {{"d", QDate(2026, 1, 12).startOfDay()}});
    const int cpr = db().scalar("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Numdoc = '9001'").toInt();
    db().exec("INSERT INTO Rirod_FichaT (Cliente, Fatura) VALUES ('11222333000181', '9001')");
    db().exec("INSERT INTO Rirod_Agenda_table (Fatura) VALUES ('9001')");
    // Both rows were inserted just above, so the highest number in each table is taken as the new
    // row's key.
    const int ficha = db().scalar("SELECT MAX(Numero) FROM Rirod_FichaT").toInt();
    const int os = db().scalar("SELECT MAX(Ident) FROM Rirod_Agenda_table").toInt();
    // The association rows point to the receivable by its key, which renumbering does not change.
    // The time sheet and the order also carry the invoice number as text in Fatura, and that copy
    // is what the save must update.
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura) VALUES (:c, :f, 'Ativo')",
              {{"c", cpr}, {"f", ficha}});
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_OS, Status_Fatura) VALUES (:c, :o, 'Ativo')",
              {{"c", cpr}, {"o", os}});
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    runCommand(QStringLiteral("ContasaReceber1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(window);
    w->pesquisa->udata->setChecked(false);
    w->pesquisa->proc->setText(QStringLiteral("9001"));
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 1);

    // Typing straight into a found record is enough to start editing it; no button comes first.
    type(w->registro, "DBEditNumdoc", "9002");
    ASSERT_TRUE(click(w, "BtGrava"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(db().scalar("SELECT Fatura FROM Rirod_FichaT WHERE Numero = :n", {{"n", ficha}}).toString(), "9002");
    EXPECT_EQ(db().scalar("SELECT Fatura FROM Rirod_Agenda_table WHERE Ident = :n", {{"n", os}}).toString(), "9002");

    // The client retains nothing: the fresh computation leaves the whole value released.
    w->registro->setCurrentWidget(w->registro->tsControle);
    ASSERT_TRUE(click(w, "Button1"));
    // Button1 stores its result by itself: the dataset is back in Browse without BtGrava.
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    // Reads one amount of the receivable straight from the table, as Currency, so sums and
    // comparisons are made on decimal amounts and not on doubles. A column name cannot be a bound
    // parameter, so it is put into the text; the callers pass literals.
    const auto valor = [&](const char* coluna) {
        return Currency::fromVariant(db().scalar(QStringLiteral("SELECT %1 FROM Rirod_ContaPR WHERE Cpr_ident = :c")
                                                     .arg(QLatin1String(coluna)),
                                                 {{"c", cpr}}));
    };
    // With the 100 of income tax gone, the released value rises from 900 to the full 1000.
    EXPECT_EQ(valor("Valor"), Currency(1000));
    EXPECT_EQ(valor("Irrf"), Currency());
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Button3"));
    EXPECT_TRUE(prompts.texts().join(" / ").contains(QString::fromUtf8("Tem certeza que deseja forçar a retenção")));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    // The split between the taxes is left open. What must hold is that the released value and the
    // six retentions still add up to the gross 1000, so no cent is lost or counted twice.
    EXPECT_EQ(valor("Valor") + valor("Irrf") + valor("CSLL") + valor("PIS") + valor("COFINS") + valor("ISS") +
                  valor("INSS"),
              Currency(1000));

    // A new receivable: 10 % and 900,00 released make 1.000,00 gross.
    ASSERT_TRUE(click(w, "BtInsere"));
    type(w->registro, "DBEditTipodoc", "FAT");
    type(w->registro, "DBEditNumdoc", "9003");
    type(w->registro, "DBEditTipolan", "HONR");
    type(w->registro, "DBEditCliente", "11222333000181");
    type(w->registro, "DBEditCentro", "ADM");
    // The discount is typed before the value, so that leaving the value field finds both numbers:
    // 900 / (1 - 0,10) = 1000.
    type(w->registro, "DBEditDesconto", "10,00");
    type(w->registro, "DBEditValor", "900,00");
    type(w->registro, "DBEditAceite", "05012026");
    // Checked before the save: the gross value must already be on the record once the user has
    // moved on to the next field.
    EXPECT_EQ(Currency::fromVariant(w->cpr().value("Valor_Or")), Currency(1000));
    type(w->registro, "DBEditVencim", "12012026");
    type(w->registro, "DBEditProgr", "12012026");
    type(w->registro, "DBEditTipodoc", "FAT");
    ASSERT_TRUE(click(w, "BtGrava"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(Currency::fromVariant(db().scalar("SELECT Valor_Or FROM Rirod_ContaPR WHERE Numdoc = '9003'")), Currency(1000));
    EXPECT_EQ(Currency::fromVariant(db().scalar("SELECT Valor FROM Rirod_ContaPR WHERE Numdoc = '9003'")), Currency(900));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

// A payable goes back to the department, a supplier's recurring value
// changes on every open payable due on the same day, and a record is
// cancelled for good ("Cancelar CPR", shown under MostraDesconto).
TEST_P(EdicaoContas, PayablesGoBackChangeTheirRecurringValueAndAreCancelled)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('MostraDesconto', 'V')");
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'ALUG'");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('ALUG', 'Aluguel', 'P')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('ADM', 'Administrativo', 1)");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
              "VALUES ('11222333000181', 'Imobiliária', 'Imobiliária Ltda', 'Ativo', 'F')");
    // Only 8101 starts at Status 2, so it is the one that can be sent back. The due dates fall on
    // the 10th of January, February and March: the same day in different months, which the
    // recurring change has to match.
    const struct {
        const char* numero;
        int status, mes;
    } contas[] = {{"8101", 2, 1}, {"8102", 0, 2}, {"8103", 0, 3}};
    for (const auto& c : contas)
        db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, Valor_pg, "
                  "Moeda, Status, Baixado, Dt_Digit, Dt_aceite, Dt_Progr, Dt_Vencim) VALUES ('REC', :n, "
                  "'11222333000181', 'P', 'ALUG', 'ADM', 300, 300, 0, 'R$', :s, 0, :d, :d, :d, :d)",
                  {{"n", QString::fromLatin1(c.numero)}, {"s", c.status}, {"d", QDate(2026, c.mes, 10).startOfDay()}});
    const auto chave = [this](const char* numero) {
        return db().scalar("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Numdoc = :n", {{"n", QString::fromLatin1(numero)}}).toInt();
    };
    // Reads one column of a record by key from the table, so the checks do not depend on what the
    // screen has loaded.
    const auto coluna = [this](const char* col, int k) {
        return db().scalar(QStringLiteral("SELECT %1 FROM Rirod_ContaPR WHERE Cpr_ident = :k").arg(QString::fromLatin1(col)), {{"k", k}});
    };
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    runCommand(QStringLiteral("ContasaPagarRebecer1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    w->pesquisa->proc->setText(QStringLiteral("810"));
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 3);
    w->registro->setCurrentWidget(w->registro->tsLiberacao);

    // Back to the department.
    const int liberada = chave("8101");
    // The buttons act on the current record, so each step first goes to its own by key, whatever
    // the order of the listing.
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", liberada));
    ASSERT_TRUE(isEnabled(w, "BtVolta"));
    modals.on(QStringLiteral("TForm_Libera"), [](QWidget* d) { static_cast<payables::TForm_Libera*>(d)->BitBtn1->click(); }, true);
    ASSERT_TRUE(click(w, "BtVolta"));
    EXPECT_EQ(coluna("Status", liberada).toInt(), 0);
    // The expected text includes the two spaces after "em", so a change in the wording or spacing
    // of the history entry shows up here.
    EXPECT_TRUE(coluna("Historico", liberada).toString().contains(QStringLiteral("- Reaberto para o Departamento em  ")));

    // The recurring value: all three are open, due on the 10th.
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", chave("8102")));
    // The new value is written behind the screen's back, so the loaded dataset still holds 300.
    // The search is run again to fetch 350, and the record is located afresh because a reload need
    // not keep the current row.
    db().exec("UPDATE Rirod_ContaPR SET Valor = 350, Valor_Or = 350 WHERE Numdoc = '8102'");
    w->procbClick();
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", chave("8102")));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnAlterarValor"));
    EXPECT_TRUE(prompts.texts().join(" / ").contains(QStringLiteral("Esta operação é irreversível."))) << prompts.texts().join(" / ").toStdString();
    // The 350 of 8102 must reach 8101 and 8103, which both held 300. It counts 8101 too, because
    // the step before reopened it.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc LIKE '810%' AND Valor = 350").toInt(), 3);

    // Cancelled for good.
    const int ultima = chave("8103");
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", ultima));
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCancelarCPR"));
    // A cancelled record is not deleted: the row stays in the table with Status 5 and a note in
    // its history.
    EXPECT_EQ(coluna("Status", ultima).toInt(), 5) << prompts.texts().join(" / ").toStdString();
    EXPECT_TRUE(coluna("Historico", ultima).toString().contains(QStringLiteral("- CPR cancelada em: ")));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

TEST_P(EdicaoContas, TheRecordPanelShowsWhatARecordBilledOrPaidAndPrintsItsReceipt)
{
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('ALUG', 'HONO')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('ALUG', 'Aluguel', 'P'), ('HONO', 'Honorários', 'R')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('ADM', 'Administrativo', 1)");
    // The same contact stands on both a receivable and a payable here, hence a TipoCF other than
    // the 'F' and 'C' of the earlier tests.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
              "VALUES ('11222333000181', 'Imobiliária', 'Imobiliária Ltda', 'Ativo', 'A')");
    // Inserts an account and returns the key the database gave it, through RETURNING, so no second
    // query is needed. The value serves as both gross and released amount, which means no
    // retention.
    const auto conta = [this](const char* numero, const char* tipo, const char* tipolan, int valor, int pago) {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, "
                           "Valor_pg, Moeda, Status, Baixado, Dt_Digit, Dt_aceite, Dt_Progr, Dt_Vencim) VALUES ('FAT', :n, "
                           "'11222333000181', :t, :l, 'ADM', :v, :v, :p, 'R$', 2, 0, :d, :d, :d, :d) RETURNING Cpr_ident",
                           {{"n", QString::fromLatin1(numero)}, {"t", QString::fromLatin1(tipo)}, {"l", QString::fromLatin1(tipolan)},
                            {"v", valor}, {"p", pago}, {"d", QDate(2026, 5, 10).startOfDay()}})
            .toInt();
    };
    // The receivable is fully paid, 1500 of 1500, while the payable has nothing paid. The receipt
    // at the end is printed for the first.
    const int receber = conta("8201", "R", "HONO", 1500, 1500);
    const int pagar = conta("8202", "P", "ALUG", 200, 0);
    const int ficha = db().scalar("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Status, Valor, ValorT, Tempo) "
                                  "VALUES ('A1', '11222333000181', :d, 2, 90, 90, '01:30') RETURNING Numero",
                                  {{"d", QDate(2026, 5, 2).startOfDay()}})
                          .toInt();
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT) VALUES (:c, :f)", {{"c", receber}, {"f", ficha}});
    const int debite = db().scalar("INSERT INTO Rirod_Debite (Cliente, Advogado, Data, Status, TipoDeb, ValorT, DebPago) "
                                   "VALUES ('11222333000181', 'A1', :d, 1, 'COP', 200, 'S') RETURNING Numero",
                                   {{"d", QDate(2026, 5, 3).startOfDay()}})
                           .toInt();
    db().exec("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Cpr_Ident) VALUES (:d, :c)", {{"d", debite}, {"c", pagar}});
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    runCommand(QStringLiteral("ContasaPagarRebecer1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    // The screen was opened by the payables command, yet the search has to bring both kinds of
    // record; the count of two below depends on this choice.
    w->pesquisa->CrBox->setCurrentIndex(0);
    w->pesquisa->udata->setChecked(false);
    w->pesquisa->proc->setText(QStringLiteral("820"));
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 2);

    // The tabs come and go with the record.
    const auto visivel = [w](QWidget* aba) { return w->registro->isTabVisible(w->registro->indexOf(aba)); };
    // The receivable is visited twice, before and after the payable, so the test also catches a
    // tab that hides correctly but does not come back.
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", receber));
    EXPECT_TRUE(visivel(w->faturamento->Tab_Faturamento_FT));
    EXPECT_FALSE(visivel(w->faturamento->tabPagDebite));
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", pagar));
    EXPECT_FALSE(visivel(w->faturamento->Tab_Faturamento_FT));
    EXPECT_TRUE(visivel(w->faturamento->tabPagDebite));
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", receber));
    EXPECT_TRUE(visivel(w->faturamento->Tab_Faturamento_FT));

    // The time sheet from its tab, on the program's own time-sheet screen.
    w->registro->setCurrentWidget(w->faturamento->Tab_Faturamento_FT);
    w->faturamento->abreFicha();
    QWidget* fichas = nullptr;
    // The time-sheet screen is found by its class name among the children of all top-level
    // windows, which spares this test its header. If nothing matches, the pointer stays null and
    // the assertion below reports the prompts.
    for (QWidget* t : QApplication::topLevelWidgets())
        for (QWidget* f : t->findChildren<QWidget*>())
            if (f->inherits("lavrix::timesheets::TForm_ficha")) fichas = f;
    ASSERT_TRUE(fichas) << prompts.texts().join(" / ").toStdString();
    fichas->close();
    QApplication::processEvents();

    // A note on "Controle", through the program's observation dialog.
    w->registro->setCurrentWidget(w->registro->tsControle);
    modals.on(QStringLiteral("TForm_ObsGer"), [](QWidget* d) {
        auto* obs = static_cast<ui_common::TForm_ObsGer*>(d);
        obs->Obs->setPlainText(QStringLiteral("Cliente avisado"));
        obs->btnOK->click();
    });
    ASSERT_TRUE(click(w, "Spb_insereControle"));
    // Checked on the dataset and not in the table, since the note is still unsaved. The entry
    // carries the login name in capitals before the typed text.
    EXPECT_TRUE(w->cpr().value("Historico").toString().contains(QStringLiteral(" por NORVIK --- Cliente avisado")))
        << w->cpr().value("Historico").toString().toStdString();
    prompts.answer(ui::Answer::Yes); // saving is the user's: the note goes with the cancel
    ASSERT_TRUE(click(w, "BtCancela"));

    // The receipt in the preview, read back from its PDF.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("recibo.pdf"));
    QString titulo;
    // Takes the place of the preview: the report is laid out and written to a PDF, and its title
    // kept. The function refers to local variables of this test, so it must be removed again
    // before they go out of scope.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulo = t;
        report::writePdf(r.prepare(), pdf);
    });
    prompts.answerInput(QStringLiteral("São Paulo, 12 de maio de 2026"));
    ASSERT_TRUE(click(w, "SpeedButton24"));
    // The hook is held outside the test object, so without this reset a later report would call a
    // function whose variables no longer exist.
    ui_common::setExibeRelatorio({});
    EXPECT_EQ(titulo, QStringLiteral("Recibo"));
    QProcess p;
    // Needs the pdftotext program on the search path; the "-" sends the text to standard output.
    // If it cannot be started, waitForFinished returns false and the test stops there.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Runs of spaces and line breaks become single spaces, so a sentence that wraps on the page
    // can still be matched whole.
    const QString lido = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    // Each piece comes from the data above: the CNPJ with its punctuation, the 1500 paid, the
    // description of HONO, the month of 10/05/2026, and the place and date just as answered to the
    // prompt.
    for (const char* esperado : {"Recebemos de Imobiliária Ltda (CNPJ 11.222.333/0001-81)", "R$ 1.500,00",
                                 "relativa a Honorários referentes ao mês de Maio/2026", "São Paulo, 12 de maio de 2026"})
        EXPECT_TRUE(lido.contains(QString::fromUtf8(esperado))) << esperado << "\n" << lido.toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'ImpRecibo/CPR'").toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

// A TEST_P body runs only for the parameters it is instantiated with, so without this line none of
// the tests above would be executed.
LAVRIX_INSTANTIATE_DB_TEST(EdicaoContas);

} // namespace
} // namespace lavrix::test
