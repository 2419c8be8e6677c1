// The two report dialogs through their controls: the required choices,
// the analytic check restricted to the user's own lawyer, and the report
// each hands to the runner.
#include "conferenciafixture.h"

#include "support/screentest.h"
#include "timesheets/registertimesheets.h"
#include "timesheets/rules/gravacaoficha.h"
#include "timesheets/screens/tfrmrelftanalitico.h"
#include "timesheets/screens/tfrmrelservicos.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/report/bandedreport.h"
#include "ui_common/acesso.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSet>

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

class TelasRelatoriosFTTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaConferencia(db());
        timesheets::registerTimesheets();
        core::session().userCode = QStringLiteral("ana");
        core::session().lawyerCode = QStringLiteral("123");
        ui_common::setAccessCheck([this](const QString& codigo, bool) { return acessos.contains(codigo); });
        ui_common::setExibeRelatorio([this](report::Report& r, const QString& titulo) {
            this->titulo = titulo;
            impresso = r.prepare().lines().join(QLatin1Char('\n'));
        });
    }
    void TearDown() override
    {
        ui_common::setExibeRelatorio(nullptr);
        ui_common::setAccessCheck({});
        timesheets::RemoveSequenciaGravacaoFicha();
        core::session().clear();
        core::datamGer().setInstalacao(QString());
        ScreenTest::TearDown();
    }
    QWidget* abre(const char* tela) { return show(ui_common::createScreen(QString::fromLatin1(tela), nullptr)); }
    void periodo(QWidget* w)
    {
        type(w, "edtInicio", "01032026");
        type(w, "edtFim", "31032026");
    }
    QSet<QString> acessos;
    QString titulo, impresso;
};

TEST_P(TelasRelatoriosFTTest, TheAnalyticCheckNeedsThePeriodAndPrintsEveryLawyer)
{
    QWidget* w = abre("TfrmRelFTAnalitico");
    EXPECT_EQ(w->windowTitle(), "Relatório de Fichas Tempo - Analítico");
    EXPECT_FALSE(find<QLineEdit>(w, "edtCliente")->isVisible());
    ASSERT_TRUE(click(w, "btnImprimir"));
    EXPECT_EQ(prompts.texts(), QStringList{"Favor informar o intervalo de datas."});
    EXPECT_TRUE(impresso.isEmpty());
    periodo(w);
    ASSERT_TRUE(click(w, "btnImprimir"));
    EXPECT_EQ(titulo, "Conferência de Faturamento - Analítico por Advogado");
    EXPECT_TRUE(impresso.contains(QStringLiteral("Ana Souza")));
    EXPECT_TRUE(impresso.contains(QStringLiteral("Bia Lima")));
}

TEST_P(TelasRelatoriosFTTest, WithoutP5ATobrinUserSeesOnlyHisOwnLawyer)
{
    core::datamGer().setInstalacao(QStringLiteral("Tobrin"));
    QWidget* w = abre("TfrmRelFTAnalitico");
    EXPECT_TRUE(find<QLineEdit>(w, "edtCliente")->isVisible());
    auto* advogados = find<QComboBox>(w, "cmbAdvogado");
    ASSERT_EQ(advogados->count(), 2); // empty, and his own
    EXPECT_EQ(advogados->itemData(1).toString(), "123");
    periodo(w);
    ASSERT_TRUE(click(w, "btnLimpaAdvogado"));
    ASSERT_TRUE(click(w, "btnImprimir"));
    EXPECT_TRUE(impresso.contains(QStringLiteral("Ana Souza")));
    EXPECT_FALSE(impresso.contains(QStringLiteral("Bia Lima")));
    EXPECT_FALSE(impresso.contains(QStringLiteral("125:30")));

    acessos.insert(QStringLiteral("P5"));
    QWidget* todos = abre("TfrmRelFTAnalitico");
    EXPECT_EQ(find<QComboBox>(todos, "cmbAdvogado")->count(), 3);
}

TEST_P(TelasRelatoriosFTTest, TheServicesReportNeedsTheLawyerAndThePeriod)
{
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES ('P1', 'P1', 1, 'C1')");
    db().exec("UPDATE Rirod_FichaT SET Pasta = 'P1'");
    QWidget* w = abre("TfrmRelServicos");
    EXPECT_EQ(w->windowTitle(), "Relatório de Serviços");
    ASSERT_TRUE(click(w, "btnImprimir"));
    periodo(w);
    auto* advogados = find<QComboBox>(w, "cmbAdvogado");
    advogados->setCurrentIndex(advogados->findData(QStringLiteral("1234")));
    type(w, "edtFim", "");
    ASSERT_TRUE(click(w, "btnImprimir"));
    EXPECT_EQ(prompts.texts(), (QStringList{"Favor informar o advogado.", "Favor informar o intervalo de datas."}));
    type(w, "edtFim", "31032026");
    ASSERT_TRUE(click(w, "btnImprimir"));
    EXPECT_EQ(titulo, "Relatório de Serviços");
    EXPECT_TRUE(impresso.contains(QStringLiteral("TOTAL HORAS ADVOGADO: 125:30"))) << impresso.toStdString();
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(TelasRelatoriosFTTest);
