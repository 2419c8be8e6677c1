// The daily cash flow through the program as apps/lavrix assembles it:
// "Consulta" › "1 Fluxo de Caixa" opens the one window (its item disabled
// while it lives), "&Transferir dados" rebuilds the day table through the
// session's parameter dialog, the ellipsis of "Receber" shows the records
// behind the day, and "&OK" closes the window and gives the item back.
#include "jornada.h"

#include "finance_reports/screens/paineldescritivofluxo.h"
#include "finance_reports/screens/painelgraficofluxo.h"
#include "finance_reports/screens/painelliberacaofluxo.h"
#include "finance_reports/screens/tform_disp_fluxo.h"
#include "finance_reports/screens/tform_flux_det.h"
#include "finance_reports/screens/trel_flux.h"
#include "platform/dataset/recordset.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/reports/relatorios.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLabel>
#include <QLineSeries>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeView>

namespace lavrix::test {
namespace {

// Adds nothing to Journey. The alias gives both tests a suite of their own, which TEST_P needs and
// which the instantiation at the end names.
class DailyCashFlow : public Journey {};

TEST_P(DailyCashFlow, TheMenuOpensOneWindowThatRebuildsTheDays)
{
    // ASSERT rather than EXPECT, because everything below works on the logged-in session and a
    // failed login would only produce misleading failures.
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    // A receivable of 1500 with 500 already paid, so 1000 is still open. Its date has to fall
    // inside the period typed into the dialog below, or the transfer would have no day to build.
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Moeda, Valor, Valor_pg, "
              "Dt_Progr, Desconto) VALUES ('FAT', '10', 'C1', 'R', 'HON', 0, 'S1', 'R$', 1500, 500, :d, 0)",
              {{"d", QDate(2026, 3, 12).startOfDay()}});
    EXPECT_NE(window->modulo(QStringLiteral("TRel_Flux")), nullptr);
    EXPECT_NE(window->modulo(QStringLiteral("TForm_soma")), nullptr);

    runCommand(QStringLiteral("FluxodeCaixa1"));
    auto* w = screen<finance_reports::TForm_Disp_Fluxo>();
    ASSERT_TRUE(w);
    // The action is kept because it is checked twice: disabled while the window lives, and enabled
    // again after the window is gone.
    QAction* item = program.menu->action(QStringLiteral("FluxodeCaixa1"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(window->mdiArea->subWindowList().size(), 1);
    expectFramesFit();

    // The handler is registered before the click, since the dialog opens and is answered while the
    // click is still running. The digits are typed without separators: 01032026 to 31032026 covers
    // March 2026, which includes the 12th.
    modals.on(QStringLiteral("TRel_Flux"), [&](QWidget* d) {
        type(d, "DataI", "01032026");
        type(d, "DataF", "31032026");
        EXPECT_TRUE(click(d, "BtnOk"));
    });
    ASSERT_TRUE(click(w, "BtnTransferir"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Fluxo").toInt(), 1);
    // Receber holds the open part, 1500 - 500 = 1000, not the face value. The single row counted
    // above also shows that days of the month without movement get no row.
    EXPECT_EQ(Currency::fromVariant(db().scalar("SELECT Receber FROM Rirod_Fluxo")), Currency(1000));
    ASSERT_EQ(w->dias()->recordCount(), 1);

    QString titulo, valorNoDia;
    // The dialog's texts are copied into outer variables while it is open, so they can be compared
    // after it has closed. The reject ends the dialog and lets Abredet return.
    modals.on(QStringLiteral("TForm_flux_det"), [&](QWidget* d) {
        titulo = d->windowTitle();
        valorNoDia = d->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text();
        static_cast<QDialog*>(d)->reject();
    });
    w->Abredet(QStringLiteral("R"), QDate(2026, 3, 12));
    EXPECT_EQ(titulo, QStringLiteral("Detalhe de Contas a Pagar e receber em 12/03/2026"));
    EXPECT_EQ(valorNoDia, QStringLiteral("1.000,00"));

    ASSERT_TRUE(click(w, "BtnOK"));
    // Deferred deletions are flushed explicitly, because processEvents alone does not deliver them
    // at this loop level. From here w may dangle, so the next check looks the screen up again
    // instead of using the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<finance_reports::TForm_Disp_Fluxo>(), nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

// The transfer also breaks the period down by launch type; the chart shows
// the days and opens a day's payables; the day table prints; a director
// releases a payable against the account's cash and takes it back.
TEST_P(DailyCashFlow, TheTabsReleaseChartAndBreakDownTheDays)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    // The payable below is booked on 9.01 only; 9. is the group above it. ON CONFLICT DO NOTHING
    // keeps the insert from failing where the codes already exist.
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao) VALUES ('9.', 'Despesas gerais'), ('9.01', 'Aluguel') "
              "ON CONFLICT DO NOTHING");
    db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, daempresa) VALUES ('BJ1', 'Conta Jornada', 0)");
    // A receipt of 5000 into account BJ1, which is the cash the release draws on later. It is
    // dated the day before the run, so it lies in the past whenever the test is executed.
    db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Centro, Dt_baixa, "
              "Portador, Valor) VALUES ('FAT', '1', 'C1', 'R', 'FAT', '1', 'HON', 'S1', :d, 'BJ1', 5000)",
              {{"d", QDate::currentDate().addDays(-1).startOfDay()}});
    // The generated key is kept so that the later checks read exactly this payable, whatever else
    // the table holds.
    const int pagavel = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Moeda, "
                                    "Valor, Valor_pg, Dt_Progr, Desconto, Historico) VALUES ('NF', '55', 'F1', 'P', '9.01', 0, "
                                    "'S1', 'R$', 800, 0, :d, 0, 'H') RETURNING Cpr_ident",
                                    {{"d", QDate(2026, 3, 12).startOfDay()}})
                              .toInt();

    runCommand(QStringLiteral("FluxodeCaixa1"));
    auto* w = screen<finance_reports::TForm_Disp_Fluxo>();
    ASSERT_TRUE(w);
    modals.on(QStringLiteral("TRel_Flux"), [&](QWidget* d) {
        type(d, "DataI", "01032026");
        type(d, "DataF", "31032026");
        EXPECT_TRUE(click(d, "BtnOk"));
    });
    ASSERT_TRUE(click(w, "BtnTransferir"));
    // "Descritivo": the group and its member, with the period's totals.
    finance_reports::PainelDescritivoFluxo* det = w->Descritivo;
    // One payable yields two rows, the group and its member. The group row carries the member's
    // 800, while the period total stays at 800 rather than 1600, so the amount is not counted once
    // per level.
    ASSERT_EQ(det->TFluxoDet->recordCount(), 2);
    det->TFluxoDet->first();
    EXPECT_EQ(det->TFluxoDet->value("tipo").toString(), "9.");
    EXPECT_EQ(Currency::fromVariant(det->TFluxoDet->value("Pagar")), Currency(800));
    EXPECT_EQ(det->EditAPagar->text(), "800,00");

    // "Grafico": one point a day; with only "Despesas" down a click opens the payables.
    finance_reports::PainelGraficoFluxo* g = w->Grafico;
    ASSERT_EQ(g->serieSaldo->count(), w->dias()->recordCount());
    w->PageControl1->setCurrentWidget(w->TabGrafico);
    ASSERT_TRUE(click(g, "BtnDespesas"));
    QString titulo;
    modals.on(QStringLiteral("TForm_flux_det"), [&](QWidget* d) {
        titulo = d->windowTitle();
        static_cast<QDialog*>(d)->reject();
    });
    // The point is given by index instead of by mouse position. Index 0 is the first day, here 12
    // March, as the title confirms.
    g->clicaPonto(0);
    EXPECT_EQ(titulo, QStringLiteral("Detalhe de Contas a Pagar e receber em 12/03/2026"));

    // The print of the day table.
    QStringList impressos;
    // The hook takes the place of the report display and records the title with the first prepared
    // line. value(0) gives an empty string if the report has no lines, so the size check still
    // counts the print.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) { impressos << t + " " + r.prepare().lines().value(0); });
    ASSERT_TRUE(click(w, "SpeedButton3"));
    // The hook captures a local list by reference and is set outside this test's scope, so it must
    // be cleared before the list dies.
    ui_common::setExibeRelatorio({});
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_TRUE(impressos.first().startsWith("Fluxo de Caixa")) << impressos.first().toStdString();

    // "Liberação": the payable released with the account, then taken back.
    finance_reports::PainelLiberacaoFluxo* lib = w->Liberacao;
    w->PageControl1->setCurrentWidget(w->TabLiberacao);
    lib->MaskEdit5->setText(QStringLiteral("01/03/2026"));
    lib->MaskEdit6->setText(QStringLiteral("31/03/2026"));
    ASSERT_TRUE(click(lib, "BtnProcurarLib"));
    ASSERT_EQ(lib->TcprLibera->recordCount(), 1);
    EXPECT_EQ(lib->LblTotalSaldo->text(), "5.000,00");
    lib->EditBan->setText(QStringLiteral("BJ1"));
    // The release works on the selected grid rows. The Yes is supplied before the click because
    // the question is asked while the click runs.
    ui_common::selecionaLinhas(lib->GridLibera, {0});
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(lib, "BtnLiberar"));
    EXPECT_EQ(db().scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :id", {{"id", pagavel}}).toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT Portador FROM Rirod_ContaPR WHERE Cpr_ident = :id", {{"id", pagavel}}).toString(), "BJ1");
    // The release uses 800 of the 5000 balance, leaving 4200. In the database the payable moves
    // from status 0 to 2 and takes on the account's code.
    EXPECT_EQ(lib->LblTotalUsado->text(), "800,00");
    EXPECT_EQ(lib->LblTotalRestante->text(), "4.200,00");

    modals.on(QStringLiteral("TForm_Libera"), [&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Cancelamento de Liberação"));
        d->findChild<QPlainTextEdit*>(QStringLiteral("Editrestr"))->setPlainText(QStringLiteral("pagar na semana que vem"));
        EXPECT_TRUE(click(d, "BitBtn1"));
    });
    // The row is selected again for the cancellation instead of relying on the selection surviving
    // the release.
    ui_common::selecionaLinhas(lib->GridLibera, {0});
    ASSERT_TRUE(click(lib, "BtnCancelarLib"));
    EXPECT_EQ(db().scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :id", {{"id", pagavel}}).toInt(), 0);
    const QString historico = db().scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :id", {{"id", pagavel}}).toString();
    // The two spaces at the end belong to the expected text. The typed reason must close the
    // history between triple asterisks; what stands between the two parts is not checked.
    EXPECT_TRUE(historico.contains("- Reaberto para o Departamento em  ")) << historico.toStdString();
    EXPECT_TRUE(historico.endsWith("***pagar na semana que vem***")) << historico.toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

// TEST_P only defines the bodies; without an instantiation neither test would run.
LAVRIX_INSTANTIATE_DB_TEST(DailyCashFlow);

} // namespace
} // namespace lavrix::test
