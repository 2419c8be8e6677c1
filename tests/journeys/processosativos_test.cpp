// The monitoring billing dashboard reached from the menu: "Consulta de
// Processos", the tab "Consulta Processos Ativos", and the month drawn from
// the monitoring server's figures.
#include "jornada.h"

#include "core/routines/installation.h"
#include "monitoring/screens/painelprocessosativos.h"
#include "monitoring/screens/tfrm_consulta_pluvo.h"
#include "support/httpserver.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineSeries>
#include <QTabWidget>

namespace lavrix::test {
namespace {

// Runs the billing tab end to end against a local HTTP server that plays the monitoring service:
// the test stores the server's address, serves a month of made-up figures, then presses the query
// button first without and then with an account on file.
class ProcessosAtivos : public Journey {};

TEST_P(ProcessosAtivos, TheMonthsBillingIsDrawn)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    HttpTestServer servidor(false);
    ASSERT_TRUE(servidor.isRunning());
    core::InstallationSettings::setValue(QStringLiteral("Vigilo/ServidorUrl"), servidor.baseUrl());
    core::InstallationSettings::setValue(QStringLiteral("Vigilo/ServidorPermiteHttp"), true);
    const QDate hoje = QDate::currentDate();
    const QDate inicio(hoje.year(), hoje.month(), 1);
    // One entry per day of the current month, with FATURAMENTO rising by one a day from the
    // `anterior` of 20: day 1 gives 21 and day 30 gives 50, which agrees with NOVO 1 and EXCLUIDO
    // 0 on each day.
    QJsonArray dias;
    for (int d = 1; d <= inicio.daysInMonth(); ++d)
        dias.append(QJsonObject{{QStringLiteral("DATA"), inicio.addDays(d - 1).toString(Qt::ISODate) + QStringLiteral("T00:00:00")},
                                {QStringLiteral("FATURAMENTO"), 20 + d},
                                {QStringLiteral("MONITORADO"), 20 + d},
                                {QStringLiteral("NOVO"), 1},
                                {QStringLiteral("EXCLUIDO"), 0}});
    const QJsonObject r{{QStringLiteral("anterior"), 20}, {QStringLiteral("dias"), dias}, {QStringLiteral("dados"), QJsonArray{}}};
    servidor.route(QStringLiteral("GET"), QStringLiteral("/datasnap/rest/TServerMethods1/gerarGraficoFaturamento"),
                   HttpTestServer::Answer(200, QJsonDocument(QJsonObject{{QStringLiteral("result"), QJsonArray{r}}}).toJson()));
    prompts.clear();
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);

    runCommand(QStringLiteral("ConsultadeProcessos1"));
    auto* w = screen<monitoring::TFrm_Consulta_Pluvo>();
    ASSERT_TRUE(w);
    auto* abas = find<QTabWidget>(w, QStringLiteral("PageControl1"));
    const int aba = abas->indexOf(w->processosAtivos());
    // indexOf gives -1 when the panel is not a page of this tab widget, so the test stops here
    // before the index is used.
    ASSERT_GE(aba, 0);
    EXPECT_EQ(abas->tabText(aba), QStringLiteral("Consulta Processos Ativos"));
    abas->setCurrentIndex(aba);
    EXPECT_EQ(find<QComboBox>(w, QStringLiteral("Cb_Ano"))->currentText(), QString::number(hoje.year()));

    // No monitoring account yet.
    ASSERT_TRUE(click(w, QStringLiteral("btnConsultaProcessosAtivos")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não existe usuário/senha do Vigilo cadastrado."));
    // The missing account has to be noticed before anything goes over the network.
    EXPECT_TRUE(servidor.requests().isEmpty());

    // The row goes in while the screen is already open, so the second click must pick up the
    // account without the screen being reopened.
    db().exec(QStringLiteral("INSERT INTO Rirod_PluvoConfig (usu_bot, sen_bot) VALUES ('robo.firma', 'senha')"));
    // Drops the message of the first click, which would otherwise fail the check for no prompts
    // below.
    prompts.clear();
    ASSERT_TRUE(click(w, QStringLiteral("btnConsultaProcessosAtivos")));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    // This stops the test when no request came, because the next line reads element 0.
    ASSERT_EQ(servidor.requests().size(), 1);
    EXPECT_EQ(servidor.requests()[0].header(QStringLiteral("usuario")), QStringLiteral("robo.firma"));
    EXPECT_EQ(w->processosAtivos()->serieFaturado()->count(), inicio.daysInMonth());
    // The total equals the last day's figure: 50 in a month of 30 days, 51 in one of 31.
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("Lbl_Total_Faturar"))->text(), QString::number(20 + inicio.daysInMonth()));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
    closeScreens();
}

LAVRIX_INSTANTIATE_DB_TEST(ProcessosAtivos);

} // namespace
} // namespace lavrix::test
