// The guaranteed minimum through the program: from the folder screen's
// "Opções" tab the folder's minimum-billing dialog takes its first month,
// then the contract billing screen in its minimum mode lists the folder's
// month, turns it into a receivable, and does not offer the month again.
#include "jornada.h"

#include "billing/screens/tform_fatcont.h"
#include "folders/screen/tform_pastas.h"
#include "platform/db/query.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>

namespace lavrix::test {
namespace {

// Carries one amount from a contract rule to a receivable. SQL seeds the client, contract and
// minimum rule, the folder screen creates the folder and its dialog stores the starting month, and
// the billing screen then bills March. The steps depend on each other: the folder's code ties the
// later checks to it, and the final search relies on the billing done just before.
class GuaranteedMinimum : public Journey {};

TEST_P(GuaranteedMinimum, TheFolderTakesPartAndItsMonthIsBilledOnce)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code, TipoCF) VALUES "
              "('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C1', 'C')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Contencioso')");
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Master) VALUES ('K1', 'C1', 1, 1)");
    const int regra = db().scalar("INSERT INTO Rirod_FatMinimo (Numero_Contrato, TipoMinimo) VALUES ('K1', 0) RETURNING Id").toInt();
    // The single range runs from 1 to 12 at 400. With a start of 01/2026, the search for 03/2026
    // is expected to show that same 400,00 in the grid and to store it with the receivable.
    db().exec("INSERT INTO Rirod_FatMinimo_Valores (Id_FatMinimo, FaixaIni, FaixaFim, Valor) VALUES (:r, 1, 12, 400)",
              {{"r", regra}});
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));

    // A new folder of the client, active in its process.
    runCommand(QStringLiteral("N1ControledePastasProcessos1"));
    auto* pastas = screen<folders::TForm_Pastas>();
    ASSERT_TRUE(pastas);
    ASSERT_TRUE(click(pastas, "BtInsere"));
    type(pastas, "edtClientePasta", "C1");
    type(pastas, "edtSetorPasta", "01");
    type(pastas, "edtDescricaoPasta", "Cobrança");
    ASSERT_TRUE(click(pastas, "btnNumerar"));
    ASSERT_TRUE(click(pastas, "btnGravar"));
    // The code is assigned while the folder is numbered and saved, so it is read back from the
    // screen. An empty value stops the test here, since the update and the join below find the
    // folder by it.
    const QString pasta = pastas->pastaAtual();
    ASSERT_FALSE(pasta.isEmpty()) << prompts.texts().join('|').toStdString();
    db().exec("UPDATE Rirod_Pastas SET StatusPrc = 'Ativo', NumPrc1 = '0001234' WHERE Codigo_Comp = :p", {{"p", pasta}});

    // Its minimum-billing settings from the "Opções" tab.
    prompts.clear();
    pastas->selecionaAba(QStringLiteral("Opções"));
    bool visto = false;
    // The handler is registered before the button is clicked because it acts while the dialog is
    // open. It must end by closing the dialog; reject comes after btnGravar, so the saved row
    // stays. The flag visto proves that the handler ran, as its own expectations would otherwise
    // be skipped silently.
    modals.on(QStringLiteral("TfrmFatMinimoPastas"), [&](QWidget* d) {
        visto = true;
        EXPECT_TRUE(click(d, "btnInserir"));
        type(d, "edtMesAnoIni", "012026");
        EXPECT_TRUE(click(d, "btnGravar"));
        EXPECT_FALSE(isEnabled(d, "btnInserir"));
        qobject_cast<QDialog*>(d)->reject();
    });
    ASSERT_TRUE(click(pastas, "btnFatMinimo"));
    ASSERT_TRUE(visto);
    expectNoMessages();
    // The typed digits 012026 are stored as the text 01/2026.
    EXPECT_EQ(db().scalar("SELECT f.MesAnoIni FROM Rirod_FatMinimo_Pastas f JOIN Rirod_Pastas p ON p.id_pasta = f.Id_Pasta "
                          "WHERE p.Codigo_Comp = :p",
                          {{"p", pasta}})
                  .toString(),
              "01/2026");

    // March in the contract billing's minimum mode.
    runCommand(QStringLiteral("N3FaturadeProjetosProcessos1"));
    auto* tela = screen<billing::TForm_FatCont>();
    ASSERT_TRUE(tela);
    find<QCheckBox>(tela, "cbFatMinimo")->click();
    type(tela, "edtMesAno", "032026");
    ASSERT_TRUE(click(tela, "Button1"));
    expectNoMessages();
    auto* grade = find<QTableWidget>(tela, "DBGrid1");
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 3)->text(), "400,00");
    grade->selectRow(0);
    type(tela, "Edit26", "F-90");
    type(tela, "MaskEdit3", "10032026");
    type(tela, "MaskEdit4", "01032026");
    type(tela, "Edit30", "HON");
    // The answers are queued before the click, since the prompts come up while it runs.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No).answer(ui::Answer::No);
    ASSERT_TRUE(click(tela, "Button2"));
    EXPECT_TRUE(prompts.texts().contains("Conta criada com sucesso.")) << prompts.texts().join('|').toStdString();
    // The link row joins the billed month to its receivable through Cpr_Ident. The second next
    // must fail, so billing March leaves exactly one such row.
    db::Query m = db().select("SELECT m.MesAnoFat, m.Valor, c.Numdoc FROM Rirod_FatMinimo_CPR m "
                              "JOIN Rirod_ContaPR c ON c.Cpr_Ident = m.Cpr_Ident");
    ASSERT_TRUE(m.next());
    EXPECT_EQ(m.text("MesAnoFat"), "03/2026");
    EXPECT_EQ(m.money("Valor"), Currency(400));
    EXPECT_EQ(m.text("Numdoc"), "F-90");
    EXPECT_FALSE(m.next());

    // The billed month is not offered again.
    prompts.clear();
    // The month and mode are not entered again; the same search that gave one row must now give
    // none and leave the worksheet closed.
    ASSERT_TRUE(click(tela, "Button1"));
    EXPECT_EQ(grade->rowCount(), 0);
    EXPECT_FALSE(tela->planilha().aberta());
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(GuaranteedMinimum);

} // namespace
} // namespace lavrix::test
