// The expense migrator through the program as apps/lavrix assembles it:
// "Utilidades" > "O - Migrador" > "1 - Migrador de Debite" opens the
// migrator; its template is filled by openpyxl with two expenses, one of a
// client code of the other program; the import stages them, the review
// blocks on the unknown code until the mapping dialog maps it, and the
// final step inserts both expenses with their audit rows.
#include "jornada.h"

#include "integrations/screens/tform_migdebites.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>

namespace lavrix::test {
namespace {

// Each stage of this journey feeds the next: seeded lookup rows, an exported workbook, two
// expenses written into it by a Python script, the staged import, one mapping and the final
// insert. Prompt answers and the dialog handler are queued before the step that uses them. The
// outcome is judged mainly by counting database rows.
class ExpenseMigrator : public Journey {};

// The rows travel to the script as one compact JSON argument. A failed ASSERT leaves only this
// helper, so the test body still goes on.
void preencheModeloDebites(const QString& caminho, const QJsonArray& linhas)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(LAVRIX_TESTS_DIR "/integrations/planilha_migracao.py"), QStringLiteral("fill"), caminho,
             QString::fromUtf8(QJsonDocument(QJsonObject{{"rows", linhas}}).toJson(QJsonDocument::Compact))});
    // Waits up to 60 seconds, because the import must not read the workbook before the script has
    // written it.
    p.waitForFinished(60000);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

TEST_P(ExpenseMigrator, AFilledTemplateIsStagedMappedAndMigrated)
{
    // BET and ADV2 exist in the lookup tables and C-0091 does not, which leaves exactly one code
    // to map.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES "
              "('BET', 'Beta Comércio', 'Beta Comércio Ltda', 'Ativo', 'C')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('ADV2', 'Bruno Lima')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    runCommand(QStringLiteral("OMigradorDados"));
    auto* w = screen<integrations::TForm_migDebites>();
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);

    prompts.answer(ui::Answer::Yes).answerFile(dir.path());
    EXPECT_TRUE(click(w, QStringLiteral("Btexporta")));
    const QString modelo = dir.filePath(QStringLiteral("Rirod_debite.xlsx"));
    ASSERT_TRUE(QFile::exists(modelo));
    auto linha = [](const char* cliente, const char* valor) {
        return QJsonObject{{"cliente", QString::fromLatin1(cliente)}, {"advogado", "ADV2"},
                           {"data", QJsonObject{{"date", "2025-02-03"}}}, {"valort", QString::fromLatin1(valor)},
                           {"status", 0}};
    };
    preencheModeloDebites(modelo, {linha("C-0091", "80,10"), linha("BET", "19,90")});

    prompts.answer(ui::Answer::Yes).answerFile(modelo);
    EXPECT_TRUE(click(w, QStringLiteral("Btimporta")));
    // Both rows are staged, yet migration stays locked while C-0091 has no counterpart.
    EXPECT_FALSE(isEnabled(w, QStringLiteral("btnMIgra")));
    auto* grade = w->findChild<QTableWidget*>(QStringLiteral("dbgrd1"));
    ASSERT_EQ(grade->rowCount(), 2);
    // The column is found by its caption, so its position may change; -1 means not found and stops
    // the test before the mapping.
    int coluna = -1;
    for (int c = 0; c < grade->columnCount(); ++c)
        if (grade->horizontalHeaderItem(c)->text() == QLatin1String("CLIENTE")) coluna = c;
    ASSERT_GE(coluna, 0);
    bool mapeou = false;
    // One row is expected because BET is already known. The flag proves only that the dialog
    // opened; the enabled button afterwards proves that the mapping took effect.
    modals.on(QStringLiteral("TMIG_Formmapa"), [&](QWidget* d) {
        mapeou = true;
        auto* g = d->findChild<QTableWidget*>(QStringLiteral("dbgrdmapa"));
        ASSERT_EQ(g->rowCount(), 1);
        g->item(0, 2)->setText(QStringLiteral("BET"));
        d->findChild<QPushButton*>(QStringLiteral("btnGravar"))->click();
    });
    w->mapeiaColuna(coluna);
    EXPECT_TRUE(mapeou);
    EXPECT_TRUE(isEnabled(w, QStringLiteral("btnMIgra")));

    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, QStringLiteral("btnMIgra")));
    // One row was BET from the start and the other became BET through the mapping, hence 2.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE Cliente = 'BET' AND Advogado = 'ADV2'").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Audit WHERE Operacao = 'INS_MIGRA'").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_mig_mapeamento WHERE MG_ValorExcel = 'C-0091'").toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ExpenseMigrator);

} // namespace
} // namespace lavrix::test
