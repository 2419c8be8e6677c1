// A folder opened under the wrong number, through the program as apps/lavrix
// assembles it: the utilities item renumbers it with its movement, deadline
// and time sheet, and the folder is then found by its new number, its former
// number kept in its history and its paper file's log.
#include "jornada.h"

#include "case_utilities/data/trocapastadados.h"
#include "case_utilities/screens/tfrmtrocapasta.h"
#include "ui_common/screenregistry.h"

#include <QDialog>
#include <QLineEdit>

namespace lavrix::test {
namespace {

class FolderRenumbering : public Journey {};

TEST_P(FolderRenumbering, AFolderIsRenumberedWithItsDetailsAndFoundByItsNewNumber)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES "
              "('C1', 'Ana Souza', 'Ana', 'Ativo', 'ANA')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status) VALUES ('L1', 'Luiz', 'Luiz Prado', 'Ativo')");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Advogado) VALUES "
              "('ANX-0007', 'ANX', '0007', 'C1', 'L1')");
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, Advogado, Descricao) VALUES "
              "('ANX-0007', '2026-03-02', 'L1', 'Petição inicial')");
    db().exec("INSERT INTO Rirod_Agenda_table (Pasta, Advogado, Advogado_or, Status) VALUES ('ANX-0007', 'L1', 'L1', 0)");
    db().exec("INSERT INTO Rirod_FichaT (Pasta, Codigo_Comp, Cliente, Advogado, Status) VALUES "
              "('ANX-0007', 'ANX-0007', 'C1', 'L1', 0)");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    prompts.clear();

    bool viu = false;
    modals.on(QStringLiteral("TFrmTrocaPasta"), [this, &viu](QWidget* w) {
        viu = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Troca processos de pastas"));
        type(w, "edtPastasDe", "ANX-0007");
        press(w, "edtPastasDe", Qt::Key_Return);
        EXPECT_EQ(find<QLineEdit>(w, "edtCodClientePara")->text(), QStringLiteral("C1"));
        type(w, "edtCodigoPara", "ANA");
        type(w, "edtNumeroPara", "0012");
        press(w, "edtNumeroPara", Qt::Key_Return);
        EXPECT_EQ(find<QLineEdit>(w, "edtCodigoCompPara")->text(), QStringLiteral("ANA-0012"));
        prompts.answer(ui::Answer::Yes);
        click(w, "btnTrocar");
        click(w, "btnSair");
    });
    runCommand(QStringLiteral("N5TrocaNumerodepastas1"));
    if (db().engine() == db::Engine::PostgreSQL) {
        // The shared application login is no proof of a database role: the
        // menu refuses, and a user with a server login of the owner's role
        // gets the same window.
        ASSERT_FALSE(viu);
        EXPECT_TRUE(prompts.lastText().startsWith(
            QStringLiteral("Atenção! Seu usuário não possui permissão para trocar numeração de pastas, ")));
        ui_common::showModal(ui_common::createScreen(QStringLiteral("TFrmTrocaPasta"), nullptr));
    }
    ASSERT_TRUE(viu) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Dados trocados com sucesso"));

    const std::optional<case_utilities::PastaTroca> achada = case_utilities::ProcuraPastaTroca(db(), "ANA-0012");
    ASSERT_TRUE(achada);
    EXPECT_EQ(achada->codigo + '|' + achada->numero, QStringLiteral("ANA|0012"));
    EXPECT_FALSE(case_utilities::ProcuraPastaTroca(db(), "ANX-0007"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = 'ANA-0012'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Pasta = 'ANA-0012'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FichaT WHERE Pasta = 'ANA-0012' AND Codigo_Comp = 'ANA-0012'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT codigo_comp_antigo FROM Rirod_TrocaNumeroPasta_Hist WHERE id_pasta = :i", {{"i", achada->idPasta}})
                  .toString(),
              QStringLiteral("ANX-0007"));
    EXPECT_EQ(scalar("SELECT Obs FROM Rirod_Arquivo WHERE NumeroPasta = 'ANA-0012' AND Operacao = 'Ren'").toString(),
              QStringLiteral("Numero Pasta renumerada. De ANX-0007 para 0012"));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(FolderRenumbering);

} // namespace
} // namespace lavrix::test
