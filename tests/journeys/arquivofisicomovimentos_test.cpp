// The paper file and the client's movement file through the program as
// apps/lavrix assembles it: a folder is withdrawn from the archive and
// returned, and two movements of its client go out in the movement file and
// are not offered again.
#include "jornada.h"

#include "case_utilities/screens/tform_controlearquivo.h"
#include "case_utilities/screens/tfrmexportamov.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

// Drives two modal screens of the running program by widget name and checks what they leave in the
// database and in a file. The rows seeded before the login serve both halves: folder P1 is lent
// and returned, then the movements of its client are exported. Each dialog is handled by a
// callback that must be registered before the menu command, because the command comes back only
// after the dialog has closed. A flag set in the callback proves that the dialog opened at all.
class PaperArchiveAndMovementFile : public Journey {};

TEST_P(PaperArchiveAndMovementFile, AFolderIsWithdrawnAndReturnedAndItsClientsMovementsGoOutOnce)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Ana Souza', 'Ana', 'Ativo')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status) VALUES ('L1', 'Luiz', 'Luiz Prado', 'Ativo'), "
              "('L2', 'Marta', 'Marta Reis', 'Ativo')");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, RefCliente) VALUES "
              "('P1', 'P1', 'P1', 'C1', 'REF-1')");
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, MCliente, Descricao) VALUES "
              "('P1', '2026-04-01 00:00:00', 1, 'Citação'), ('P1', '2026-04-02 00:00:00', 1, 'Audiência')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    prompts.clear();

    bool viuArquivo = false;
    modals.on(QStringLiteral("TForm_ControleArquivo"), [this, &viuArquivo](QWidget* w) {
        viuArquivo = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Controle de Arquivos"));
        auto* operacao = find<QComboBox>(w, "dbcbOperacao");
        auto* destino = find<QComboBox>(w, "DBLookupComboBox1");
        auto* retirante = find<QComboBox>(w, "DBLookupComboBox2");
        ASSERT_TRUE(click(w, "btnInserir"));
        type(w, "dbeNumeroPasta", "P1");
        operacao->setCurrentText(QStringLiteral("Retirada"));
        // The lawyers are picked by code, but the folder's row receives a name: L1 turns up in
        // Local as Luiz.
        destino->setCurrentIndex(destino->findData(QStringLiteral("L1")));
        retirante->setCurrentIndex(retirante->findData(QStringLiteral("L2")));
        ASSERT_TRUE(click(w, "btnGravar"));
        // Checked while the dialog is open: btnGravar saves and leaves it ready for the next
        // operation.
        EXPECT_EQ(scalar("SELECT Status_Arquivo || '|' || Local FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'").toString(),
                  QStringLiteral("Retirada|Luiz"));
        ASSERT_TRUE(click(w, "btnInserir"));
        type(w, "dbeNumeroPasta", "P1");
        operacao->setCurrentText(QStringLiteral("Devolucao"));
        type(w, "dbeObs", "Estante 3");
        // btnOK saves the pending return and also closes the dialog, so no btnGravar is needed
        // before it.
        ASSERT_TRUE(click(w, "btnOK"));
    });
    runCommand(QStringLiteral("ControledeArquivos1"));
    ASSERT_TRUE(viuArquivo);
    // A return has no destination; Local takes the text typed in dbeObs.
    EXPECT_EQ(scalar("SELECT Status_Arquivo || '|' || Local FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'").toString(),
              QStringLiteral("No Arquivo|Estante 3"));
    // Each operation keeps its own row, so the return does not overwrite the withdrawal.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Arquivo WHERE NumeroPasta = 'P1'").toInt(), 2);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString arquivo = dir.filePath(QStringLiteral("C1.txt"));
    prompts.clear();
    bool viuExporta = false;
    modals.on(QStringLiteral("TFrmExportaMov"), [&](QWidget* w) {
        viuExporta = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Exporta Movimentos"));
        type(w, "edit1", "C1");
        type(w, "edtInicial", "01/04/2026");
        type(w, "edtFinal", "30/04/2026");
        type(w, "EdtArqTrans", arquivo);
        ASSERT_TRUE(click(w, "btnProcurar"));
        EXPECT_EQ(find<QLabel>(w, "lblNumMov")->text(), QStringLiteral("2"));
        // The answer to the confirmation is queued before the click that asks for it.
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, "btnTransferir"));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Transferencia efetuada com sucesso."));
        // Searches again with the same client and dates: the two movements are now marked as
        // exported, so the count drops from 2 to 0.
        ASSERT_TRUE(click(w, "btnProcurar"));
        EXPECT_EQ(find<QLabel>(w, "lblNumMov")->text(), QStringLiteral("0"));
        click(w, "btnOK");
    });
    runCommand(QStringLiteral("N1ExportarMovimentacoes1"));
    ASSERT_TRUE(viuExporta);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    // Two lines, each ending in a line break, split into three parts, the last one empty.
    ASSERT_EQ(linhas.size(), 3);
    // The client's reference is filled with zeros on the left to 13 characters: eight zeros and
    // the five of REF-1.
    EXPECT_TRUE(linhas.at(0).startsWith("00000000REF-1|P1"));
    // The file is in a single-byte encoding, where ê is the byte EA. The carriage return is still
    // there because the split was made at the line feed alone.
    EXPECT_TRUE(linhas.at(1).contains("|02/04/2026||Audi\xEAncia|I\r"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Exportado = 'T'").toInt(), 2);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(PaperArchiveAndMovementFile);

} // namespace
} // namespace lavrix::test
