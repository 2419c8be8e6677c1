// A contract invoice from the worksheet: the billing menu opens the contract
// billing screen, the firm's search lists the client's active folders and
// its conditions, and the "Detalhes" tab turns the selected line into one
// receivable and its service-invoice draft, and its cancellation tab
// cancels it.
#include "jornada.h"

#include "billing/screens/tform_fatcont.h"
#include "platform/db/query.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

namespace lavrix::test {
namespace {

// The test seeds one client with one contract, one active folder and one condition, then takes
// them through a single screen: search, selection, generation and cancellation. The order matters,
// since generation works on the row selected in the grid and cancellation looks up the document
// number typed for the generation. Answers to the prompts are queued before the click that asks
// for them. The outcome is read back from the receivable and invoice tables as well as from the
// screen.
class ContractInvoice : public Journey {};

TEST_P(ContractInvoice, TheSelectedLineBecomesOneReceivable)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Alfa', 'Alfa SA', 'Ativo', 'C')");
    // The 25 is the contract's amount for an active folder; with one such folder it gives the
    // first line's 25,00.
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Fat_Proj_Ativo) VALUES ('K1', 'C1', 1, 25)");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, Setor, Status) VALUES "
              "('P1', 'P1', '1', 'C1', 'K1', 'S1', 'Ativa')");
    // Both ends of the band are 0, which means no band, so this one condition gives two lines of
    // 40,00 each.
    db().exec("INSERT INTO rirod_contrato_fatprocesso (Contrato, Valor, Franquia, FaixaIni, FaixaFim, Tipo_FaixaSomada) "
              "VALUES ('K1', 40, 0, 0, 0, 'Normal')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
    // The number of the last service invoice; the draft generated below takes the next one, 101.
    db().exec("UPDATE Rirod_Default_ SET UltimaNotaFiscal = '100'");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    runCommand(QStringLiteral("N3FaturadeProjetosProcessos1"));
    auto* tela = screen<billing::TForm_FatCont>();
    ASSERT_TRUE(tela);
    type(tela, "MaskEdit1", "01012026");
    type(tela, "MaskEdit2", "31012026");
    // A click, unlike setChecked, also emits clicked, as a user's action would.
    find<QCheckBox>(tela, "FatAtivos")->click();
    find<QCheckBox>(tela, "FatCond")->click();
    ASSERT_TRUE(click(tela, "Button1"));
    auto* grade = find<QTableWidget>(tela, "DBGrid1");
    // The active folder's line, then the condition's, unit and band (a
    // condition without a band is both).
    ASSERT_EQ(grade->rowCount(), 3);
    // Each entry joins the amount in column 3 with the description in column 4. The amount column
    // uses a decimal comma, while the values inside the descriptions use a point.
    const QStringList linhas = {
        QStringLiteral("25,00|Fatura referente a 1 processos ativos no período de 01/01/2026 a 31/01/2026 - Contrato: K1."),
        QStringLiteral("40,00|Fatura referente ao total de  1 processo(s) condicionado(s) ao valor unitário de 40.00"),
        QStringLiteral("40,00|Fatura referente ao total de  1 processo(s) no valor total de 40.00")};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grade->item(i, 3)->text() + QLatin1Char('|') + grade->item(i, 4)->text(), linhas[i]) << i;
    ASSERT_TRUE(find<QWidget>(tela, "PainelGeracao")->isVisibleTo(tela));
    // Only this row is billed, so the receivable must be for 25 and neither of the 40s may add to
    // it.
    grade->selectRow(0);

    // This number identifies the receivable in the queries below and again on the cancellation
    // tab.
    type(tela, "Edit26", "F-77");
    type(tela, "MaskEdit3", "10022026");
    type(tela, "MaskEdit4", "01022026");
    type(tela, "Edit30", "HON");
    // Confirmed, its draft written; the invoice not printed.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::No);
    ASSERT_TRUE(click(tela, "Button2"));
    // The texts are checked for presence only, not for their order.
    const QStringList textos = prompts.texts();
    for (const char* texto : {"Confirma a geração no contas a Receber?", "Conta criada com sucesso.",
                              "Deseja gerar as notas fiscais?", "Foi gerada uma nota fiscal com sucesso.",
                              "Deseja imprimir a fatura?"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(texto))) << textos.join('|').toStdString();

    db::Query q = db().select("SELECT Tipodoc, Cliente, Centro, Contrato, Valor, Status FROM Rirod_ContaPR WHERE Numdoc = 'F-77'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Tipodoc"), "FAT");
    EXPECT_EQ(q.text("Cliente"), "C1");
    // S1 is the sector of the contract's folder, the only place in the seeded rows where it
    // occurs.
    EXPECT_EQ(q.text("Centro"), "S1");
    EXPECT_EQ(q.text("Contrato"), "K1");
    EXPECT_EQ(q.money("Valor"), Currency(25));
    EXPECT_EQ(q.toInt("Status"), 2);
    // A second row would mean that an unselected line had been billed too.
    EXPECT_FALSE(q.next());
    EXPECT_EQ(find<QLabel>(tela, "lblGerada")->text(), "1");
    EXPECT_FALSE(find<QWidget>(tela, "pbNotas")->isVisible());
    // The receivable carries its draft's number, 100 + 1, and the draft in turn names the
    // receivable in Fatura, so the link is checked from both sides.
    EXPECT_EQ(db().scalar("SELECT NumNf FROM Rirod_ContaPR WHERE Numdoc = 'F-77'").toString(), "101");
    EXPECT_EQ(db().scalar("SELECT Cliente FROM Rirod_NotaF WHERE Numero = '101' AND Fatura = 'F-77' AND Status = 0").toString(),
              "C1");

    // The cancellation tab cancels it again; its draft stays.
    find<QTabWidget>(tela, "PageControl1")->setCurrentIndex(1);
    type(tela, "edtcanc", "F-77");
    // The search must find the document before the next button can cancel it.
    ASSERT_TRUE(click(tela, "btnProcurar"));
    ASSERT_TRUE(click(tela, "SpeedButton7"));
    EXPECT_EQ(prompts.lastText(), "Operação Realizada com sucesso.");
    // Cancelling keeps the row and moves its status from 2 to 5.
    EXPECT_EQ(db().scalar("SELECT Status FROM Rirod_ContaPR WHERE Numdoc = 'F-77'").toInt(), 5);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_NotaF WHERE Numero = '101'").toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ContractInvoice);

} // namespace
} // namespace lavrix::test
