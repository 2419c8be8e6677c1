// Two bulk changes through the program as apps/lavrix assembles it: the
// utilities item moves a client's folder to another client with its time
// sheet, and the next item hands a lawyer's folder and open deadline to
// another lawyer.
#include "jornada.h"

#include "case_utilities/screens/tform_trocaadv.h"
#include "case_utilities/screens/tform_trocacli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>

namespace lavrix::test {
namespace {

// Carries one folder through two bulk changes in a single session: first its client goes from C1
// to C2, then its lawyer from L1 to L2. Each change is made by a modal handler that fills in the
// dialog, confirms and closes it while the menu command runs. The outcome is checked in the last
// message, in the changed tables and in the audit table. Both halves work on the same rows, so the
// second starts from what the first left behind.
class ClientAndLawyerSwap : public Journey {};

TEST_P(ClientAndLawyerSwap, AClientsFolderMovesWithItsTimeSheetAndALawyersDeadlineIsHandedOver)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Ana Souza', 'Ana', 'Ativo'), "
              "('C2', 'Bia Lima', 'Bia', 'Ativo')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status) VALUES ('L1', 'Luiz', 'Luiz Prado', 'Ativo'), "
              "('L2', 'Marta', 'Marta Reis', 'Ativo')");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Advogado) VALUES "
              "('P1', 'P1', 'P1', 'C1', 'L1')");
    db().exec("INSERT INTO Rirod_FichaT (Pasta, Cliente, Advogado, Status) VALUES ('P1', 'C1', 'L1', 0)");
    // Two deadlines that differ only in Status: the one with 0 must change hands and the one with
    // 1 must stay with L1.
    db().exec("INSERT INTO Rirod_Agenda_table (Pasta, Advogado, Advogado_or, Status) VALUES ('P1', 'L1', 'L1', 0), "
              "('P1', 'L1', 'L1', 1)");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    prompts.clear();

    bool viuCli = false;
    modals.on(QStringLiteral("TForm_TrocaCli"), [this, &viuCli](QWidget* w) {
        viuCli = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Troca Clientes nos Processos"));
        type(w, "Edit1", "C1");
        // Each code is entered with Return before moving on, so the dialog has handled both
        // clients when the change is requested.
        press(w, "Edit1", Qt::Key_Return);
        type(w, "Edit3", "C2");
        press(w, "Edit3", Qt::Key_Return);
        // Time sheets are included by this box, and the result message and the sheet's client are
        // checked for it below.
        find<QCheckBox>(w, "trocaFTD")->setChecked(true);
        prompts.answer(ui::Answer::Yes);
        click(w, "BitBtn1");
        click(w, "BitBtn2");
    });
    runCommand(QStringLiteral("N3TrocarClientesnosProcessos1"));
    ASSERT_TRUE(viuCli);
    // No expenses were inserted, so that line must report nothing changed while the other two
    // report success.
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Resultado da troca de dados de cliente:\n"
                                                     "- Dados em PASTAS trocados com sucesso\n"
                                                     "- Nenhum registro em DEBITES foi alterado\n"
                                                     "- Dados em FICHAS-TEMPO trocados com sucesso"));
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'").toString(), QStringLiteral("C2"));
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_FichaT WHERE Pasta = 'P1'").toString(), QStringLiteral("C2"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Troca_Cliente' AND Par2 = 'C2'").toInt(), 1);

    // Drops the messages of the client change, so that the last one read below belongs to the
    // lawyer change.
    prompts.clear();
    bool viuAdv = false;
    modals.on(QStringLiteral("TForm_TrocaAdv"), [this, &viuAdv](QWidget* w) {
        viuAdv = true;
        auto* origem = find<QComboBox>(w, "DBLookupComboBox1");
        // Selects by the code stored with the entry, not by the lawyer's displayed name.
        origem->setCurrentIndex(origem->findData(QStringLiteral("L1")));
        auto* destino = find<QComboBox>(w, "DBLookupComboBox2");
        destino->setCurrentIndex(destino->findData(QStringLiteral("L2")));
        // A real click also emits the clicked signal, which setChecked would not.
        find<QRadioButton>(w, "RTProc0")->click();
        find<QCheckBox>(w, "CheckPrazo")->setChecked(true);
        prompts.answer(ui::Answer::Yes);
        click(w, "BitBtn1");
        click(w, "BitBtn2");
    });
    runCommand(QStringLiteral("N4TrocaAdvogados1"));
    ASSERT_TRUE(viuAdv);
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Dados trocados com sucesso"));
    EXPECT_EQ(scalar("SELECT Advogado FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'").toString(), QStringLiteral("L2"));
    EXPECT_EQ(scalar("SELECT Advogado FROM Rirod_Agenda_table WHERE Status = 0").toString(), QStringLiteral("L2"));
    EXPECT_EQ(scalar("SELECT Advogado FROM Rirod_Agenda_table WHERE Status = 1").toString(), QStringLiteral("L1"));
    // The audit columns switch roles between the two jobs: here Par2 keeps the old lawyer and
    // Cliente the new one, whereas for clients Par2 holds the new code.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Troca_Adv' AND Par2 = 'L1' AND Cliente = 'L2'").toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ClientAndLawyerSwap);

} // namespace
} // namespace lavrix::test
