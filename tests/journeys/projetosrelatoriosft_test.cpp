// A lawyer's time-sheet project from the tool bar, and the two time-sheet
// reports from the reports menu, through the program as apps/lavrix
// assembles it.
#include "jornada.h"

#include "timesheets/screens/tfrm_projftbase.h"
#include "ui_common/reports/relatorios.h"

#include "platform/report/bandedreport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

namespace lavrix::test {
namespace {

class TimeSheetProjectsAndReports : public Journey {};

TEST_P(TimeSheetProjectsAndReports, TheToolBarCreatesAProjectWhoseTimerOpens)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Cliente Um', 'Ativo')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('1.1', 'Cível')");
    db().exec("UPDATE Rirod_Default_ SET Permite_FT_NOID = 1");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    modals.on(QStringLiteral("TForm_ftprojeto"), [this](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Criação de Ficha tempo - projetos"));
        find<QLineEdit>(w, "edtCliente")->setText(QStringLiteral("C1"));
        find<QLineEdit>(w, "edtSetor")->setText(QStringLiteral("1.1"));
        type(w, "edtNome", "Diligencia Santos");
        prompts.answer(ui::Answer::Yes);
        click(w, "SpeedButton4");
    });
    runCommand(QStringLiteral("SpeedButton19"));
    EXPECT_EQ(modals.seen(QStringLiteral("TForm_ftprojeto")), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ftprojetos WHERE FTP_form = 'DiligenciaSantos' AND FTP_RegP = 1").toInt(), 1);
    QWidget* timer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("DiligenciaSantos") && qobject_cast<timesheets::TFrm_projftBase*>(w)) timer = w;
    EXPECT_TRUE(timer);
    delete timer;
}

TEST_P(TimeSheetProjectsAndReports, TheReportsMenuPrintsBothTimeSheetReports)
{
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ANA', 'Ana Souza', 'Ativo')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    QStringList titulos;
    ui_common::setExibeRelatorio([&](report::Report&, const QString& titulo) { titulos << titulo; });
    const auto imprime = [this](QWidget* w) {
        type(w, "edtInicio", "01032026");
        type(w, "edtFim", "31032026");
        if (auto* advogados = w->findChild<QComboBox*>(QStringLiteral("cmbAdvogado")))
            advogados->setCurrentIndex(advogados->findData(QStringLiteral("ANA")));
        click(w, "btnImprimir");
        static_cast<QDialog*>(w)->reject();
    };
    modals.on(QStringLiteral("TfrmRelFTAnalitico"), imprime);
    modals.on(QStringLiteral("TfrmRelServicos"), imprime);
    runCommand(QStringLiteral("EFTAnalticoporAdvogado1"));
    runCommand(QStringLiteral("FRelatriodeServios1"));
    ui_common::setExibeRelatorio(nullptr);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Conferência de Faturamento - Analítico por Advogado"),
                                    QStringLiteral("Relatório de Serviços")}));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(TimeSheetProjectsAndReports);

} // namespace lavrix::test
