// The consolidated cash flow through the program as apps/lavrix assembles
// it: "Consulta" › "2 Fluxo de Caixa Consolidado" opens the one window (its
// item disabled while it lives), "&Procurar" sums the month per launch
// type, a double-click on a row shows the payments behind it, the print
// shows the result, and closing gives the item back.
#include "jornada.h"

#include "finance_reports/screens/tform_fluxoconsol.h"
#include "finance_reports/screens/tform_fluxoconsolav.h"
#include "core/datamodule/tdatam_ger.h"
#include "platform/dataset/recordset.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/grids/grid.h"
#include "ui_common/reports/relatorios.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QRadioButton>

namespace lavrix::test {
namespace {

// Two journeys share one pattern: rows are written straight to the database, the screen is opened
// by its menu command, a period is typed and searched, and the figures are compared as the text a
// user would read. Dialogs, questions and prints are answered by handlers and scripted replies,
// which have to be in place before the action that raises them. Closing the window ends each pass,
// because the menu item's state depends on the window's lifetime.
class ConsolidatedCashFlow : public Journey {};

TEST_P(ConsolidatedCashFlow, TheMenuOpensOneWindowThatSumsTheMonthAndShowsTheRows)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    // The group '8.' and its member '8.01' may already be in the database; the conflict clause
    // keeps the setup from failing on them.
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao) VALUES ('8.', 'Despesas da jornada'), ('8.01', 'Aluguel da jornada') "
              "ON CONFLICT DO NOTHING");
    // The paid side: 1200 settled on 10 March, inside the period searched below.
    db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Centro, Dt_baixa, "
              "Dt_Compet, Portador, Valor) VALUES ('NF', '7', 'F1', 'P', 'NF', '7', '8.01', 'S1', :d, :d, 'BJ1', 1200)",
              {{"d", QDate(2026, 3, 10).startOfDay()}});
    // The open side of the same launch type: 300 with nothing paid, and its three dates on 20
    // March, so that it falls in the same month.
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Moeda, Valor, Valor_pg, "
              "Dt_aceite, Dt_Progr, Dt_Vencim, Desconto) VALUES ('NF', '8', 'F1', 'P', '8.01', 0, 'S1', 'R$', 300, 0, :d, :d, :d, 0)",
              {{"d", QDate(2026, 3, 20).startOfDay()}});

    runCommand(QStringLiteral("FluxodeCaixaConsolidado1"));
    auto* w = screen<finance_reports::TForm_FluxoConsol>();
    ASSERT_TRUE(w);
    // The pointer is kept for the whole test: the same action must be disabled now and enabled
    // again after the close.
    QAction* item = program.menu->action(QStringLiteral("FluxodeCaixaConsolidado1"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    expectFramesFit();

    // Dates go in as bare digits, day, month and year: 01032026 is 1 March 2026.
    type(w, "MaskEdit3", "01032026");
    type(w, "MaskEdit4", "31032026");
    ASSERT_TRUE(click(w, "BtnProcurar"));
    const int linhas = w->resultado()->recordCount();
    ASSERT_GE(linhas, 2);
    int membro = -1;
    for (int i = 0; i < linhas; ++i)
        if (w->resultado()->valueAt(i, "Codigo").toString() == QLatin1String("8.01")) membro = i;
    // Stays -1 when no row carries 8.01; stopping here keeps a negative index away from the reads
    // and the setRow below.
    ASSERT_GE(membro, 0);
    // Column 2 of the row holds the paid 1200 alone, while Edit6 adds the open amount: 1200 + 300
    // = 1.500,00.
    EXPECT_EQ(w->resultado()->displayTextAt(membro, 2), "1.200,00");
    EXPECT_EQ(w->Edit6->text(), "1.500,00");

    // The row holds paid and open amounts: the question, then the payments.
    QString titulo;
    // The handler notes the title and rejects the dialog; a modal left open would keep
    // abreDetalheLinha from returning.
    modals.on(QStringLiteral("TForm_flux_det"), [&](QWidget* d) {
        titulo = d->windowTitle();
        static_cast<QDialog*>(d)->reject();
    });
    // Queued before the detail is asked for. Choice 1 leads to the settled accounts, as the
    // "baixadas" in the title confirms.
    prompts.answerChoice(1);
    w->resultado()->setRow(membro);
    w->abreDetalheLinha();
    EXPECT_EQ(prompts.lastText(), "Deseja ver as Contas  :");
    EXPECT_EQ(titulo, "Detalhe das contas baixadas tipo 8.01");

    QStringList impressos;
    // Stands in for the preview and records the title plus the second prepared line; value(1)
    // gives an empty string if the report is shorter, so the comparison fails without an
    // out-of-range read.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) { impressos << t + " " + r.prepare().lines().value(1); });
    ASSERT_TRUE(click(w, "BtnImprimir"));
    // The hook outlives this block and refers to a local list, so it is emptied as soon as the
    // print is done.
    ui_common::setExibeRelatorio({});
    EXPECT_EQ(impressos, QStringList{"Fluxo de Caixa Consolidado Fluxo de Caixa Consolidado"});

    w->close();
    // processEvents alone does not carry out deletions deferred with deleteLater; sending them
    // explicitly destroys the window before the test looks for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<finance_reports::TForm_FluxoConsol>(), nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

// "Consulta" › "3 Fluxo de Caixa Consolidado - Avançado": the standard
// window (its item disabled while it lives) breaks the month down by
// sector, a double-click shows the payments behind a row, the print groups
// by sector; for Orvane the same item opens the budget twin.
TEST_P(ConsolidatedCashFlow, TheAdvancedItemBreaksTheMonthDownBySectorAndOrvaneGetsTheBudget)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao) VALUES ('8.', 'Despesas da jornada'), ('8.01', 'Aluguel da jornada') "
              "ON CONFLICT DO NOTHING");
    // Two payments alike in all but the sector, so only a real split by sector can tell them
    // apart.
    for (const char* setor : {"SJ1", "SJ2"})
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Centro, Dt_baixa, "
                  "Dt_Compet, Portador, Valor) VALUES ('NF', '7', 'F1', 'P', 'NF', '7', '8.01', :s, :d, :d, 'BJ1', 1200)",
                  {{"s", setor}, {"d", QDate(2026, 3, 10).startOfDay()}});

    const QString nome = QStringLiteral("N3FluxodecaixaConsolidadeAvanado1");
    runCommand(nome);
    auto* w = screen<finance_reports::TForm_FluxoConsolAv>();
    ASSERT_TRUE(w);
    // The null cast proves that this is the standard window and not the budget twin expected at
    // the end.
    EXPECT_EQ(qobject_cast<finance_reports::TForm_FluxoConsolAvOrc*>(w), nullptr);
    QAction* item = program.menu->action(nome);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    expectFramesFit();

    type(w, "MaskEdit3", "01032026");
    type(w, "MaskEdit4", "31032026");
    w->findChild<QRadioButton*>(QStringLiteral("TipoData_0"))->setChecked(true);
    // Set before the search, whose rows are then expected once per sector.
    w->USetor->setChecked(true);
    ASSERT_TRUE(click(w, "BtnProcurar"));
    QStringList linhas;
    int membro = -1;
    for (int i = 0; i < w->resultado()->recordCount(); ++i) {
        const QString codigo = w->resultado()->valueAt(i, "Codigo").toString();
        // Launch types outside group 8 are passed over, so other data in the database cannot
        // disturb the exact comparison below.
        if (!codigo.startsWith(QLatin1String("8."))) continue;
        linhas << codigo + ' ' + w->resultado()->valueAt(i, "T_Setor").toString() + ' ' + w->resultado()->displayTextAt(i, 2);
        // Keeps the first 8.01 row, the one of SJ1; the same code comes back for SJ2.
        if (codigo == QLatin1String("8.01") && membro < 0) membro = i;
    }
    // Order counts too: within each sector the group line precedes its member, and both show
    // 1.200,00 because the group has that single member.
    EXPECT_EQ(linhas, (QStringList{"8. SJ1 1.200,00", "8.01 SJ1 1.200,00", "8. SJ2 1.200,00", "8.01 SJ2 1.200,00"}));

    QString titulo;
    modals.on(QStringLiteral("TForm_flux_det"), [&](QWidget* d) {
        titulo = d->windowTitle();
        static_cast<QDialog*>(d)->reject();
    });
    w->resultado()->setRow(membro);
    w->abreDetalheLinha();
    EXPECT_EQ(titulo, "Detalhe das contas baixadas tipo 8.01");

    QStringList impressos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        // Counts the lines naming a sector of this test: SJ1 and SJ2 give the 2 expected after the
        // title.
        impressos << t + " " + QString::number(r.prepare().lines().filter(QStringLiteral("Setor SJ")).size());
    });
    ASSERT_TRUE(click(w, "Sb_Imprimir"));
    ui_common::setExibeRelatorio({});
    EXPECT_EQ(impressos, QStringList{"Fluxo de Caixa Consolidado 2"});

    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<finance_reports::TForm_FluxoConsolAv>(), nullptr);
    EXPECT_TRUE(item->isEnabled());

    const QString instalacao = core::datamGer().instalacao();
    core::datamGer().setInstalacao(QStringLiteral("Orvane"));
    runCommand(nome);
    auto* orc = screen<finance_reports::TForm_FluxoConsolAvOrc>();
    // Restored before the assertion, which leaves the test on failure and would otherwise leave
    // Orvane set for whatever runs next.
    core::datamGer().setInstalacao(instalacao);
    ASSERT_TRUE(orc);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(orc->grade->objectName(), "dxDBGrid1");
    orc->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

// TEST_P only declares the cases; they run through this instantiation.
LAVRIX_INSTANTIATE_DB_TEST(ConsolidatedCashFlow);

} // namespace
} // namespace lavrix::test
