// The activity tracker's import through the program as apps/lavrix
// assembles it: with the integration enabled, a lawyer opens "&H
// Integração Tornel", lists her records of a day from the tracker's
// database (a second database reached through ODBC, its address in the
// sealed "tessaradm.cfg"), selects two, and the time-sheet screen opens with
// their summed time and their applications and details; she saves it, and
// the records stay marked in the tracker.
#include "jornada.h"

#include "support/basetornel.h"

#include "case_utilities/screens/tfrm_tornel.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localfiles.h"
#include "core/routines/localsettings.h"
#include "timesheets/screens/tform_ficha.h"
#include "ui_common/grids/grid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeView>

namespace lavrix::test {
namespace {

// Covers the tracker command with the integration on and off. In the first test the records pass
// from a separate tracker database, through a modal list where two are selected, to a time sheet
// that is saved and read back from the program's own table. The settings folder, the tracker user
// and the usaTornel flag have to be in place before the menu command runs.
class TrackerImport : public Journey {
protected:
    void TearDown() override
    {
        // The user name and the settings folder are set outside the fixture's own members, so both
        // are put back here for the tests that follow.
        core::GravaConfigLocal(QStringLiteral("Tornel"), QStringLiteral("Usuario"), {});
        core::LocalFiles::setUserConfigFolder({});
        base.reset();
        Journey::TearDown();
    }
    // Stays null until the first test passes its skip check. The second test never creates it, and
    // resetting an empty pointer in TearDown does nothing.
    std::unique_ptr<BaseTornel> base;
    QTemporaryDir pasta;
};

TEST_P(TrackerImport, TwoRecordsOfTheDayBecomeOneSavedTimeSheetAndStayMarked)
{
    // Checked before anything is created; TearDown still runs after a skip.
    if (!TestDatabase::postgresConfigured()) GTEST_SKIP() << "the tracker's database needs the PostgreSQL test server";
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('1.1', 'Cível')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status, Setor) VALUES ('A1', 'Ana', 'Dra. Ana', 'Ativo', '1.1')");
    db().exec("INSERT INTO Rirod_Codigo (Codigo, Descricao, Ativo) VALUES ('CONS', 'Consulta', 1)");
    db().exec("UPDATE Rirod_Default_ SET usaTornel = 1, Permite_FT_NOID = 1");
    // The flags were written straight to the table, so the data module is refreshed before the
    // command depends on them.
    core::datamGer().RefreshSistema();
    base = std::make_unique<BaseTornel>();
    core::LocalFiles::setUserConfigFolder(pasta.path());
    core::GravaConfigLocal(QStringLiteral("Tornel"), QStringLiteral("Usuario"), QStringLiteral("ana"));
    BaseTornel::escreveArquivo(pasta.path(), base->linhas());
    const QDate dia(2026, 3, 10);
    // The first two records add up to 02:11:10, expected as 02:11 on the sheet. The seconds
    // matter: dropping them from each record first would give 01:20 + 00:50 = 02:10. Outlook's
    // five minutes would make it 02:16 if selected by mistake, and rui's record must not be listed
    // at all, which leaves three rows.
    base->registro("ana", "Word", "Parecer.docx", QDateTime(dia, QTime(9, 0)), "01:20:30");
    base->registro("ana", "Excel", "Custas.xlsx", QDateTime(dia, QTime(15, 0)), "00:50:40");
    base->registro("ana", "Outlook", "Caixa de entrada", QDateTime(dia, QTime(17, 0)), "00:05:00");
    base->registro("rui", "Word", "Alheio.docx", QDateTime(dia, QTime(10, 0)), "02:00:00");

    int linhas = 0;
    modals.on(QStringLiteral("TFrm_Tornel"), [&](QWidget* m) {
        QCoreApplication::processEvents();
        auto* t = qobject_cast<case_utilities::TFrm_Tornel*>(m);
        // An ASSERT inside this lambda leaves only the lambda, so the test body goes on and the
        // checks after runCommand still execute.
        ASSERT_TRUE(t && t->conectado()) << prompts.texts().join('|').toStdString();
        t->DDini->setText(dia.toString(QStringLiteral("dd/MM/yyyy")));
        ASSERT_TRUE(click(m, QStringLiteral("Btdados")));
        QTreeView* v = t->cxGrid1->view();
        linhas = v->model()->rowCount();
        for (int i = 0; i < linhas; ++i) {
            // A row of the view is mapped back to its source row before indexing registros(), so
            // the choice does not depend on the order the grid displays.
            const QModelIndex fonte = t->cxGrid1->gridModel()->sourceIndex(v->model()->index(i, 0));
            if (t->registros().at(size_t(fonte.row())).aplicacao != QLatin1String("Outlook"))
                v->selectionModel()->select(v->model()->index(i, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        EXPECT_TRUE(click(m, QStringLiteral("BitBtn1")));
    });
    runCommand(QStringLiteral("HIntegracaoTornel1"));
    EXPECT_EQ(modals.seen(QStringLiteral("TFrm_Tornel")), 1);
    EXPECT_EQ(linhas, 3);
    // Read before the time sheet is saved, so the marks come from confirming the list and not from
    // btnGravar.
    EXPECT_EQ(base->marcados(), (QStringList{"Custas.xlsx", "Parecer.docx"}));

    auto* ficha = screen<timesheets::TForm_ficha>();
    ASSERT_NE(ficha, nullptr) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(find<QLineEdit>(ficha, "edtHoras")->text(), "02:11");
    EXPECT_EQ(find<QLineEdit>(ficha, "edtData")->text(), "10/03/2026");
    const QString obs = find<QPlainTextEdit>(ficha, "memoObs")->toPlainText();
    EXPECT_TRUE(obs.contains("Tarefas executadas:")) << obs.toStdString();
    EXPECT_TRUE(obs.contains("Word  Parecer.docx")) << obs.toStdString();
    EXPECT_TRUE(obs.contains("Excel  Custas.xlsx")) << obs.toStdString();
    QWidget* dados = ficha->findChild<QWidget*>(QStringLiteral("PainelDados"));
    ASSERT_NE(dados, nullptr);
    auto* advogado = find<QComboBox>(dados, QStringLiteral("cmbAdvogado"));
    advogado->setCurrentIndex(advogado->findData(QStringLiteral("A1")));
    type(dados, "DBEdit1", "C1");
    auto* servico = find<QComboBox>(dados, QStringLiteral("cmbTipoServico"));
    // The entry is sought by its stored code, not its visible text, and the list is left alone
    // when it already holds that code.
    if (servico->currentData().toString() != QLatin1String("CONS")) servico->setCurrentIndex(servico->findData(QStringLiteral("CONS")));
    auto* setor = find<QComboBox>(dados, QStringLiteral("cmbSetor"));
    if (setor->currentData().toString() != QLatin1String("1.1")) setor->setCurrentIndex(setor->findData(QStringLiteral("1.1")));
    ASSERT_TRUE(click(ficha, "btnGravar")) << prompts.texts().join('|').toStdString();
    db::Query q = db().select("SELECT FT_Tornel, TempoSimplificado, Cliente FROM Rirod_FichaT");
    ASSERT_TRUE(q.next()) << prompts.texts().join('|').toStdString();
    // The saved row carries the tracker flag and the same 02:11 the screen showed.
    EXPECT_EQ(q.toInt("FT_Tornel"), 1);
    EXPECT_EQ(q.text("TempoSimplificado"), "02:11");
    EXPECT_EQ(q.text("Cliente"), "C1");
    EXPECT_FALSE(prompts.texts().contains(notAvailable())) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

// Needs no tracker database, so there is no skip. The flag is cleared explicitly, and a count of
// zero dialogs shows that the command stops at the message without opening the list.
TEST_P(TrackerImport, WithoutTheIntegrationTheCommandTellsWhereTheTrackerIs)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("UPDATE Rirod_Default_ SET usaTornel = 0");
    core::datamGer().RefreshSistema();
    runCommand(QStringLiteral("HIntegracaoTornel1"));
    EXPECT_EQ(modals.seen(QStringLiteral("TFrm_Tornel")), 0);
    EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8("A ferramenta Tornel não está habilitada."))) << prompts.lastText().toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(TrackerImport);

} // namespace
} // namespace lavrix::test
