// Settling a month's payables at once through the program as apps/lavrix
// assembles it: the payables screen the menu opens lists two released
// records, both selected, "Baixa por &Seleção" opens "Baixa de Conta(s)"
// by name, "&Sim" with the mode's question settles each for its balance,
// and the screen lists them settled between the batch's audit rows.
#include "jornada.h"

#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tform_libera.h"
#include "shell/main/tmain_form.h"
#include "ui_common/grids/grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace lavrix::test {
namespace {

// Drives payables from open to settled through the program's own widgets, then checks the tables
// behind them. Both tests take their lookup rows from cadastros() and register a handler for
// TForm_LiberapgFX before clicking the button that opens it, since the handler does the typing and
// confirming and must have run by the time the click returns. One test starts from records
// inserted already released; the other types its record and releases it first. Both end with
// Status 4 on the payable and a matching row in Rirod_ContPrBx.
class BatchSettlementJourney : public Journey {
protected:
    // The entry type, sector, account and supplier the records use (the
    // finance lookups are loaded at login).
    void cadastros()
    {
        // Removing ALUG first leaves one row under that code, with Tipo 'P', whatever the database
        // held before the insert.
        db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'ALUG'");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('ALUG', 'Aluguel', 'P')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('ADM', 'Administrativo', 1)");
        db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda) VALUES ('BB', 'Banco', 'R$')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
                  "VALUES ('11222333000181', 'Imobiliária', 'Imobiliária Ltda', 'Ativo', 'F')");
    }
};

TEST_P(BatchSettlementJourney, TwoSelectedPayablesAreSettledAtOnce)
{
    cadastros();
    // Valor 300 with Valor_pg 0 leaves a balance of 300 on each record. Status 2 is the released
    // state, the same value the other test reaches through BTTodos, so these records can go
    // straight to settlement.
    for (const char* numero : {"8001", "8002"})
        db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, Valor_pg, "
                  "Moeda, Status, Dt_Digit, Dt_aceite, Dt_Progr, Dt_Vencim) VALUES ('REC', :n, '11222333000181', 'P', "
                  "'ALUG', 'ADM', 300, 300, 0, 'R$', 2, :d, :d, :d, :d)",
                  {{"n", numero}, {"d", QDate(2026, 3, 10).startOfDay()}});
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));

    runCommand(QStringLiteral("ContasaPagarRebecer1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    // The records carry the fixed date 10 March 2026, so the search must not depend on a date
    // range around the day the test runs.
    w->pesquisa->udata->setChecked(false);
    // "800" is the common start of 8001 and 8002, so one search brings both. The count of 2 is
    // asserted because the selection loop below addresses rows 0 and 1.
    w->pesquisa->proc->setText(QStringLiteral("800"));
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 2);
    w->registro->setCurrentWidget(w->registro->tsBaixa);
    QTreeView* v = w->cxGridCprDBTableView->view();
    // Select adds to the current selection, and Rows widens the column 0 index to the whole row.
    // With ClearAndSelect the second pass would drop row 0 and just one payable would reach the
    // dialog.
    for (int i = 0; i < 2; ++i)
        v->selectionModel()->select(v->model()->index(i, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    // The expectations inside the handler count for nothing if the dialog never opens; this flag,
    // checked after the click, turns that case into a failure.
    bool viu = false;
    modals.on(QStringLiteral("TForm_LiberapgFX"), [this, &viu](QWidget* m) {
        viu = true;
        // Qt gives keyboard focus to widgets of the active window, so the dialog is made active
        // before its fields are typed in.
        QApplication::setActiveWindow(m);
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Baixa de Conta por Seleção"));
        type(m, "DbEdit1", "DEP");
        type(m, "Edit2", "77");
        type(m, "MaskEdit1", "16/03/2026");
        type(m, "Edit1", "BB");
        // The answer is queued before the click because the question comes up while BitBtn1 is
        // still being handled.
        prompts.answer(ui::Answer::Yes);
        EXPECT_TRUE(click(m, "BitBtn1"));
        if (m->isVisible()) static_cast<QDialog*>(m)->reject(); // a refusal keeps it open
    });
    ASSERT_TRUE(click(w, "BitBtn4"));
    EXPECT_TRUE(viu);
    // Exactly one prompt may carry this word: the question covers the whole batch, so two selected
    // records must not bring two questions.
    EXPECT_TRUE(prompts.texts().filter(QStringLiteral("SELECIONADAS")).size() == 1) << prompts.texts().join(" / ").toStdString();
    // Each payable gets its own payment of 300. A single row of 600 for the batch, or a row for
    // just one record, would fail this count.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE NumDocOr IN ('8001', '8002') AND Valor = 300 "
                          "AND Portador = 'BB'")
                  .toInt(),
              2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc IN ('8001', '8002') AND Status = 4").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'BaixaFX_Sel_FIM'").toInt(), 1);
    // The tables were checked above; this reads the screen's own dataset, which must show the new
    // status without another search.
    for (int i = 0; i < w->cpr().recordCount(); ++i) EXPECT_EQ(w->cpr().valueAt(i, "Status").toInt(), 4);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

// A new installation: the payable is typed on the screen (its Valor_pg stays
// empty until it is paid), released with "&Todas" and settled by range, its
// document numbered by "<- Numerar" from the installation's first number.
TEST_P(BatchSettlementJourney, APayableTypedOnTheScreenIsSettledByRange)
{
    cadastros();
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));

    runCommand(QStringLiteral("ContasaPagarRebecer1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(click(w, "BtInsere"));
    type(w->registro, "DBEditTipodoc", "REC");
    type(w->registro, "DBEditNumdoc", "9001");
    type(w->registro, "DBEditTipolan", "ALUG");
    type(w->registro, "DBEditCliente", "11222333000181");
    type(w->registro, "DBEditCentro", "ADM");
    type(w->registro, "DBEditValor", "300,00");
    type(w->registro, "DBEditAceite", "15122026");
    type(w->registro, "DBEditVencim", "15122026");
    // The document type is typed a second time with the same value, so DBEditVencim is not the
    // last field typed in when BtGrava is clicked.
    type(w->registro, "DBEditTipodoc", "REC");
    ASSERT_TRUE(click(w, "BtGrava"));
    ASSERT_EQ(w->cpr().state(), db::DataSetState::Browse) << prompts.texts().join(" / ").toStdString();
    // The record was created by the screen, so its key has to be read back. A missing row converts
    // to 0, which the next assertion catches before the key is used in later queries.
    const int chave = db().scalar("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Numdoc = '9001'").toInt();
    ASSERT_GT(chave, 0);

    w->registro->setCurrentWidget(w->registro->tsLiberacao);
    // Both the handler that presses the release dialog's button and the Yes answer have to be in
    // place before BTTodos is clicked. The release must bring the record to Status 2, or the
    // settlement below has nothing to work on.
    modals.on(QStringLiteral("TForm_Libera"), [](QWidget* d) { static_cast<payables::TForm_Libera*>(d)->BitBtn1->click(); }, true);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BTTodos"));
    ASSERT_EQ(db().scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", chave}}).toInt(), 2)
        << prompts.texts().join(" / ").toStdString();
    // Drops the messages of the saving and release steps, so the later scan for settlement errors
    // sees those of the settlement alone.
    prompts.clear();

    w->registro->setCurrentWidget(w->registro->tsBaixa);
    bool viu = false;
    modals.on(QStringLiteral("TForm_LiberapgFX"), [this, &viu](QWidget* m) {
        viu = true;
        QApplication::setActiveWindow(m);
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Baixa de Conta por Faixa"));
        type(m, "DbEdit1", "DEP");
        // Button4 fills Edit2 with 1, and that number is followed to the end: the payment is
        // stored with NumDoc '1' and Numcpr in Rirod_Default_ stands at 1.
        EXPECT_TRUE(click(m, "Button4"));
        EXPECT_EQ(m->findChild<QLineEdit*>(QStringLiteral("Edit2"))->text(), QStringLiteral("1"));
        type(m, "MaskEdit1", "16122026");
        type(m, "Edit1", "BB");
        prompts.answer(ui::Answer::Yes);
        EXPECT_TRUE(click(m, "BitBtn1"));
        if (m->isVisible()) static_cast<QDialog*>(m)->reject(); // a refusal keeps it open
    });
    ASSERT_TRUE(click(w, "BitBtn2"));
    EXPECT_TRUE(viu);
    // Matching on the start of the message catches the error whatever detail follows it.
    for (const QString& texto : prompts.texts()) EXPECT_FALSE(texto.startsWith(QStringLiteral("Erro ao realizar a baixa"))) << texto.toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = :c AND Valor = 300 AND NumDoc = '1'",
                          {{"c", chave}})
                  .toInt(),
              1);
    EXPECT_EQ(db().scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", chave}}).toInt(), 4);
    EXPECT_EQ(db().scalar("SELECT Numcpr FROM Rirod_Default_").toInt(), 1);
    ASSERT_TRUE(click(w, "BtOk"));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(BatchSettlementJourney);

} // namespace
} // namespace lavrix::test
