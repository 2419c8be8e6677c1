// The daily cash flow's tabs "Grafico", "Descritivo" and "Liberação" and
// its print, through their controls: the chart's series and clicks, the
// auxiliary line, QRFLUXO's monthly and grand totals, the launch types
// rebuilt by "&Procurar", and a release from the tab.
#include "core/access/access.h"
#include "core/session.h"
#include "finance_reports/data/dadosfluxo.h"
#include "finance_reports/reports/qrfluxo.h"
#include "finance_reports/rules/fluxocaixa.h"
#include "finance_reports/screens/paineldescritivofluxo.h"
#include "finance_reports/screens/painelgraficofluxo.h"
#include "finance_reports/screens/painelliberacaofluxo.h"
#include "finance_reports/screens/tform_disp_fluxo.h"
#include "platform/dataset/recordset.h"
#include "support/screentest.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/reports/relatorios.h"

#include <QBarSet>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

// The month comes second and defaults to May, so diaAba(30, 4) is 30 April.
QDate diaAba(int d, int m = 5) { return QDate(2026, m, d); }

class AbasFluxoCaixa : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The session is global, so it is emptied before being filled; otherwise a user or unit
        // left by an earlier test would leak into the screens built here.
        core::session() = core::Session();
        core::session().userCode = QStringLiteral("U1");
        core::session().allUnits = true;
        // Grants every access request, which keeps permissions from deciding what the buttons
        // under test do.
        core::setAccessCheck([](const QString&, bool) { return true; });
    }
    // Both hooks are global and outlive the fixture. The print test's hook captures that test's
    // locals by reference, so leaving it installed would let a later report write to variables
    // that no longer exist.
    void TearDown() override
    {
        core::setAccessCheck({});
        ui_common::setExibeRelatorio({});
        core::session() = core::Session();
        ScreenTest::TearDown();
    }
    // Stores the balance exactly as given and computes nothing, so a test must pass a consistent
    // running balance or recalculate. The row goes straight to the database, where a form already
    // open does not see it until it re-reads.
    void diaFluxo(QDate d, int pagar, int receber, int saldo, const char* moeda = "")
    {
        DiaFluxo r;
        r.Data = d;
        r.Pagar = pagar;
        r.Receber = receber;
        r.Saldo = saldo;
        r.Moeda = QString::fromLatin1(moeda);
        InsereDiaFluxo(db(), r);
    }
};

TEST_P(AbasFluxoCaixa, TheChartShowsTheDaysAndItsClicksOpenThem)
{
    diaFluxo(diaAba(2), 100, 0, -100);
    // The balance carries on from the day before: -100 + 400 - 0 = 300.
    diaFluxo(diaAba(3), 0, 400, 300);
    auto* t = show(new TForm_Disp_Fluxo);
    PainelGraficoFluxo* g = t->Grafico;
    // The series hold one entry per day in date order, so index 0 is 2 May and index 1 is 3 May in
    // the line and in both bar sets.
    ASSERT_EQ(g->serieSaldo->count(), 2);
    EXPECT_EQ(g->serieSaldo->at(1).y(), 300);
    EXPECT_EQ(g->barrasReceitas->at(1), 400);
    EXPECT_EQ(g->barrasDespesas->at(0), 100);
    EXPECT_TRUE(g->serieSaldo->isVisible());
    EXPECT_FALSE(g->BtnReceitas->isChecked());
    EXPECT_TRUE(g->serieSaldo->pointLabelsVisible());

    QStringList abertos;
    // Records each request instead of opening the detail dialog. The side letter and the day are
    // joined, so the payables of 3 May become "P 03".
    g->abreDetalhe = [&](const QString& lado, const QDate& d) { abertos << lado + d.toString(QStringLiteral(" dd")); };
    t->PageControl1->setCurrentWidget(t->TabGrafico);
    ASSERT_TRUE(click(g, "BtnDespesas"));
    // With only the expense bars switched on there is no doubt about the side, so the click opens
    // the payables without a question.
    g->clicaPonto(1);
    EXPECT_EQ(abertos, QStringList{"P 03"});
    EXPECT_TRUE(prompts.records().isEmpty());
    // The day table returns to the day it stood on.
    EXPECT_EQ(t->dias()->row(), 0);

    // Both bars: the question; cancel opens nothing.
    ASSERT_TRUE(click(g, "BtnReceitas"));
    // The answer is queued before the click because the question is asked inside clicaPonto.
    // Choice 2 cancels and the list keeps its single entry; choice 1, queued next, opens the
    // receivables as "R 02".
    prompts.answerChoice(2);
    g->clicaPonto(0);
    EXPECT_EQ(prompts.lastText(), "Deseja ver as Contas do dia 02/05/2026 :");
    EXPECT_EQ(abertos.size(), 1);
    prompts.answerChoice(1);
    g->clicaPonto(0);
    EXPECT_EQ(abertos.last(), "R 02");

    // "Legendas" up: no value marks.
    ASSERT_TRUE(click(g, "BtnLegendas"));
    EXPECT_FALSE(g->serieSaldo->pointLabelsVisible());

    // "Linha Aux." keeps the digits alone.
    g->EditLinhaAux->setText(QStringLiteral("2.000"));
    ASSERT_TRUE(click(g, "BtnLinhaAux"));
    EXPECT_EQ(g->EditLinhaAux->text(), "2000");
    EXPECT_TRUE(g->serieZero->isVisible());
    // The typed figure is drawn below zero: "2.000" loses its point, becomes 2000 and puts the
    // line at -2000.
    EXPECT_EQ(g->serieZero->at(0).y(), -2000);
    ASSERT_TRUE(click(g, "BtnLinhaAux"));
    EXPECT_FALSE(g->serieZero->isVisible());

    // A recalculation refreshes the chart.
    diaFluxo(diaAba(4), 0, 50, 0);
    t->recalcula();
    ASSERT_EQ(g->serieSaldo->count(), 3);
    EXPECT_EQ(g->serieSaldo->at(2).y(), 350);
}

TEST_P(AbasFluxoCaixa, ThePrintTotalsEachMonthAndTheReport)
{
    // The balances run across the month change: 100 - 10 = 90, then 90 - 20 = 70, then 70 + 300 -
    // 5 = 365.
    diaFluxo(diaAba(30, 4), 10, 100, 90);
    diaFluxo(diaAba(2), 20, 0, 70);
    diaFluxo(diaAba(3), 5, 300, 365);
    auto r = MontaQrFluxo(LeDiasFluxo(db(), {}), QString(), false);
    const QStringList linhas = r->prepare().lines();
    const QString texto = linhas.join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains("Fluxo de Caixa"));
    EXPECT_TRUE(texto.contains("Data A Pagar A Receber Saldo Dia Saldo Acumulado Mod Observ")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Moeda :")) << texto.toStdString();
    // April's sums, May's, then the report's.
    const qsizetype abril = linhas.indexOf(QStringLiteral("10,00 100,00"));
    const qsizetype maio = linhas.indexOf(QStringLiteral("25,00 300,00"));
    const qsizetype geral = linhas.indexOf(QStringLiteral("35,00 400,00"));
    // A missing line gives -1. Requiring April to be at 0 or later and the others strictly after
    // it proves that all three exist, as well as their order.
    EXPECT_GE(abril, 0) << texto.toStdString();
    EXPECT_GT(maio, abril);
    EXPECT_GT(geral, maio);
    // The gap between label and currency may come out as one or two spaces in the extracted text,
    // so either form is accepted.
    EXPECT_TRUE(MontaQrFluxo(LeDiasFluxo(db(), {}), QStringLiteral("US$"), true)->prepare().lines().join(' ').contains("Moeda :  US$") ||
                MontaQrFluxo(LeDiasFluxo(db(), {}), QStringLiteral("US$"), true)->prepare().lines().join(' ').contains("Moeda : US$"));

    // The print button: duplex from the check box, nothing for an empty table.
    QStringList vistos;
    bool frenteVerso = false;
    // Takes the place of the preview, so the test can count the reports shown and read the duplex
    // setting from the prepared pages.
    ui_common::setExibeRelatorio([&](report::Report& rel, const QString& titulo) {
        vistos << titulo;
        frenteVerso = rel.prepare().duplex;
    });
    auto* t = show(new TForm_Disp_Fluxo);
    EXPECT_FALSE(t->CheckFrenteVerso->toolTip().isEmpty());
    t->CheckFrenteVerso->setChecked(true);
    ASSERT_TRUE(click(t, "SpeedButton3"));
    EXPECT_EQ(vistos, QStringList{"Fluxo de Caixa"});
    EXPECT_TRUE(frenteVerso);
    // This empties the table behind the form's back, so the form must reopen its data before the
    // button can find nothing to print.
    ZeraFluxo(db(), {});
    t->reabre();
    ASSERT_TRUE(click(t, "SpeedButton3"));
    EXPECT_EQ(vistos.size(), 1);
}

TEST_P(AbasFluxoCaixa, DescritivoRebuildsTheLaunchTypesForItsPeriod)
{
    // Any types already in the table would add rows to the result; with them gone the count must
    // be exactly the three inserted next.
    db().exec("DELETE FROM Rirod_Tipolan");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao) VALUES ('1.', 'Despesas'), ('1.01', 'Aluguel'), ('2.', 'Receitas')");
    // The payable has 20 of its 120 already paid, so 100 is still open and 500 is to be received.
    // The difference is receivable minus payable: 500 - 100 = 400.
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Moeda, Valor, Valor_pg, "
              "Dt_Progr, Desconto) VALUES ('NF', '1', 'F1', 'P', '1.01', 0, 'S1', 'R$', 120, 20, :d, 0), "
              "('NF', '2', 'C1', 'R', '2.', 0, 'S2', 'R$', 500, 0, :d, 0)",
              {{"d", diaAba(10).startOfDay()}});
    auto* t = show(new TForm_Disp_Fluxo);
    PainelDescritivoFluxo* d = t->Descritivo;
    t->PageControl1->setCurrentWidget(t->TabDescritivo);
    d->MaskEdit3->setText(QStringLiteral("01/05/2026"));
    d->MaskEdit4->setText(QStringLiteral("31/05/2026"));
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(d, "BtnProcurarDet"));
    EXPECT_EQ(prompts.lastText(),
              "Ao selecionar o novo periodo, voce estara desvinculando este modulo, do fluxo principal. Deseja Continuar?");
    // Answering No leaves the table unbuilt, so the question has to come before any work.
    EXPECT_EQ(d->TFluxoDet->recordCount(), 0);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(d, "BtnProcurarDet"));
    ASSERT_EQ(d->TFluxoDet->recordCount(), 3);
    d->TFluxoDet->first();
    d->TFluxoDet->next();
    EXPECT_EQ(d->TFluxoDet->value("tipo").toString(), "1.01");
    // The type under a group is indented by eight spaces in front of its description.
    EXPECT_EQ(d->TFluxoDet->value("Tipo_ext").toString(), QString(8, ' ') + "Aluguel");
    EXPECT_EQ(Currency::fromVariant(d->TFluxoDet->value("Pagar")), Currency(100));
    EXPECT_EQ(d->EditAPagar->text(), "100,00");
    EXPECT_EQ(d->EditAReceber->text(), "500,00");
    EXPECT_EQ(d->EditDiferenca->text(), "400,00");
    EXPECT_FALSE(d->PanelProgresso->isVisible());
    // A bad date stops before anything is asked.
    prompts.clear();
    d->MaskEdit3->setText(QStringLiteral("99/99/2026"));
    click(d, "BtnProcurarDet");
    EXPECT_EQ(d->TFluxoDet->recordCount(), 3);
    EXPECT_TRUE(prompts.lastText().contains("não é uma data válida")) << prompts.lastText().toStdString();
}

TEST_P(AbasFluxoCaixa, TheReleaseTabReleasesTheSelectedPayables)
{
    db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, daempresa) VALUES ('B1', 'Banco Um', 0)");
    // This receipt gives account B1 its balance of 1000. It is dated three days before the real
    // current date, so it lies in the past whenever the test runs.
    db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Centro, Dt_baixa, "
              "Portador, Valor) VALUES ('FAT', '1', 'C1', 'R', 'FAT', '1', 'HON', 'S1', :d, 'B1', 1000)",
              {{"d", QDate::currentDate().addDays(-3).startOfDay()}});
    // Inserts a payable of account B1 due on 10 May and returns its identity, which the selection
    // and the status checks need to tell the two payables apart.
    const auto pagar = [&](const char* numdoc, int status, int valor) {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Moeda, Valor, "
                           "Valor_pg, Dt_Progr, Desconto, Portador) VALUES ('NF', :n, 'F1', 'P', 'ALU', :s, 'S1', 'R$', :v, 0, "
                           ":d, 0, 'B1') RETURNING Cpr_ident",
                           {{"n", numdoc}, {"s", status}, {"v", valor}, {"d", diaAba(10).startOfDay()}})
            .toInt();
    };
    const int a = pagar("1", 0, 300);
    const int b = pagar("2", 1, 200);
    auto* t = show(new TForm_Disp_Fluxo);
    PainelLiberacaoFluxo* l = t->Liberacao;
    t->PageControl1->setCurrentWidget(t->TabLiberacao);
    l->MaskEdit5->setText(QStringLiteral("01/05/2026"));
    l->MaskEdit6->setText(QStringLiteral("31/05/2026"));
    ASSERT_TRUE(click(l, "BtnProcurarLib"));
    ASSERT_EQ(l->TcprLibera->recordCount(), 2);
    // Payables of status 0 and status 1 are both listed, hence 300 + 200 = 500.
    EXPECT_EQ(l->LblTotalContas->text(), "500,00");
    EXPECT_EQ(l->LblTotalSaldo->text(), "1.000,00");
    // The account of the current payable fills "Banco a ser usado".
    EXPECT_EQ(l->EditBan->text(), "B1");

    // With the account cleared and then the selection cleared, the two refusals show up one at a
    // time; both come before the release is asked for.
    l->EditBan->clear();
    ASSERT_TRUE(click(l, "BtnLiberar"));
    EXPECT_EQ(prompts.lastText(), "Nenhum banco foi selecionado.");
    l->EditBan->setText(QStringLiteral("B1"));
    l->GridLibera->view()->clearSelection();
    ASSERT_TRUE(click(l, "BtnLiberar"));
    EXPECT_EQ(prompts.lastText(), "Nenhuma conta a Pagar foi selecionada.");
    ui_common::selecionaLinhas(l->GridLibera, {0});
    EXPECT_EQ(l->GetCPRSelecionadas(), QList<int>{a});
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(l, "BtnLiberar"));
    EXPECT_EQ(prompts.lastText(), "Deseja liberar as contas selecionadas?");
    // The selected payable goes from status 0 to 2, while the unselected one keeps its 1.
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :id", {{"id", a}}).toInt(), 2);
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :id", {{"id", b}}).toInt(), 1);
    // Re-read: the release now takes its part of the account.
    l->TcprLibera->first();
    EXPECT_EQ(l->TcprLibera->value("Status_ext").toString(), "liberado p/ Baixa");
    // Only the released payable counts against the account: 300 is used and 1000 - 300 = 700
    // remains.
    EXPECT_EQ(l->LblTotalUsado->text(), "300,00");
    EXPECT_EQ(l->LblTotalRestante->text(), "700,00");
}

LAVRIX_INSTANTIATE_DB_TEST(AbasFluxoCaixa);

} // namespace
} // namespace lavrix::test
