// "Fluxo de Caixa Consolidado" through its controls: the filter panel by
// profile, "&Procurar" filling the grid and the boxes (a bad date keeping
// the previous result), a typed account outside the user's refused, the
// double-click's questions answered by script, and the print read back by
// its lines (the sector title, Tobrin's columns, nothing when empty).
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/reports/repdetfluxo.h"
#include "finance_reports/screens/tform_flux_det.h"
#include "finance_reports/screens/tform_fluxoconsol.h"
#include "platform/dataset/recordset.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/reports/relatorios.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTreeView>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

// Midnight of day d in June 2026. abre() searches 01/06 to 30/06, so the rows seeded on days 5 to
// 9 fall inside the period.
QDateTime junTela(int d) { return QDate(2026, 6, d).startOfDay(); }

// Each test starts from the same six movements, entered by baixa() and cpr(), then opens the
// screen with abre(), clicks its buttons and reads the outcome through grade(), the boxes or
// duploClique(). Session, installation and parameter cache are global, so SetUp puts them in a
// known state before a screen is built and TearDown resets the session and installation.
class TelaFluxoConsol : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        core::session() = core::Session();
        core::session().userCode = QStringLiteral("U1");
        core::session().allUnits = true;
        core::datamGer().setInstalacao(QString());
        // A new cache makes the screen read its parameters again instead of keeping values loaded
        // by an earlier test.
        core::datamGer().parametros() = core::ParameterCache();
        // The existing types are removed because the tests count rows and address them by
        // position: "3." is row 0, "3.1" row 1, "4." row 2 and "4.1" row 3.
        db().exec("DELETE FROM Rirod_Tipolan");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao) VALUES ('3.', 'Despesas'), ('3.1', 'Pessoal'), "
                  "('4.', 'Receitas'), ('4.1', 'Honorários'), ('TRANSF', 'Transferências')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Setor Um')");
        // Both accounts have the same flags and differ by unit, which is what lets the account
        // test refuse B2 and accept B1 for a user of U1.
        db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, daempresa, Unidade) VALUES ('B1', 'Conta Um', 0, 'U1'), "
                  "('B2', 'Conta Dois', 0, 'U2')");
        // Settled: 100 + 40 = 140 paid and 900 received. The 40 is a payment on "4.1", which gives
        // that type both sides for the double-click test. The 300 on TRANSF is in none of the
        // expected totals. Still open: 250 to pay and 75 to receive.
        baixa("P", "3.1", "100", 5);
        baixa("R", "4.1", "900", 6);
        baixa("P", "4.1", "40", 7);
        baixa("P", "TRANSF", "300", 7);
        cpr("P", "3.1", "250", 8);
        cpr("R", "4.1", "75", 9);
    }
    void TearDown() override
    {
        // The print test's handler captures its local variables by reference, so it must be
        // removed once the test body has ended.
        ui_common::setExibeRelatorio({});
        core::datamGer().setInstalacao(QString());
        core::session() = core::Session();
        ScreenTest::TearDown();
    }
    // Inserts a settled movement. Settlement and accrual dates are the same day, so a search by
    // either date finds it. The value must be text that Currency::parse accepts, because its
    // result is dereferenced directly.
    void baixa(const char* tipo, const char* tipolan, const char* valor, int dia)
    {
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
                  "Dt_baixa, Dt_Compet, Portador, moeda) VALUES ('FAT', '1', 'C1', :t, 'FAT', '1', :tl, :v, 'S1', :d, :d, 'B1', 'R$')",
                  {{"t", tipo}, {"tl", tipolan}, {"v", QVariant::fromValue(*Currency::parse(QString::fromLatin1(valor)))},
                   {"d", junTela(dia)}});
    }
    // Inserts an open account: status 0 and nothing paid yet. Acceptance, scheduled and due dates
    // coincide, so the date a mode filters by does not change which rows are found.
    void cpr(const char* tipo, const char* tipolan, const char* valor, int dia)
    {
        db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Moeda, Valor, Valor_pg, "
                  "Dt_aceite, Dt_Progr, Dt_Vencim, Desconto) VALUES ('NF', '2', 'C1', :t, :tl, 0, 'S1', 'R$', :v, 0, :d, :d, :d, 0)",
                  {{"t", tipo}, {"tl", tipolan}, {"v", QVariant::fromValue(*Currency::parse(QString::fromLatin1(valor)))},
                   {"d", junTela(dia)}});
    }
    // Opens the screen with June 2026 and the given mode, named by its radio button's object name.
    // It does not search, so a test can still change filters before clicking "BtnProcurar".
    TForm_FluxoConsol* abre(const char* modo = "TipoData_2")
    {
        auto* t = show(new TForm_FluxoConsol);
        t->MaskEdit3->setText(QStringLiteral("01/06/2026"));
        t->MaskEdit4->setText(QStringLiteral("30/06/2026"));
        find<QRadioButton>(t, QString::fromLatin1(modo))->setChecked(true);
        return t;
    }
    // One string per row: the code, then the display texts of columns 2 and 3, the settled and
    // open payments. "3.1 100,00 250,00" means 100 paid and 250 still to pay.
    QStringList grade(TForm_FluxoConsol* t)
    {
        QStringList r;
        for (int i = 0; i < t->resultado()->recordCount(); ++i)
            r << t->resultado()->valueAt(i, "Codigo").toString() + ' ' + t->resultado()->displayTextAt(i, 2) + ' ' +
                     t->resultado()->displayTextAt(i, 3);
        return r;
    }
    // Double-clicks the row and answers the detail dialog: its title and rows ("" when none opened).
    QString duploClique(TForm_FluxoConsol* t, int linha)
    {
        QString visto;
        // The timer is queued before the double-click because a modal dialog blocks the caller: it
        // fires inside the dialog's own event loop, reads it and rejects it so that the call can
        // return.
        QTimer::singleShot(0, [&visto] {
            if (auto* d = qobject_cast<TForm_flux_det*>(QApplication::activeModalWidget())) {
                visto = d->windowTitle() + QStringLiteral(" / %1").arg(d->DBGrid2->view()->model()->rowCount());
                d->reject();
            }
        });
        // The detail opens for the current row of the result, so the row is set first.
        t->resultado()->setRow(linha);
        t->abreDetalheLinha();
        // When no dialog opened, the timer is still pending. It has to run here, while visto
        // exists, since the lambda writes to it by reference. It then finds no detail dialog and
        // visto stays empty.
        QApplication::processEvents();
        return visto;
    }
};

TEST_P(TelaFluxoConsol, TheFilterPanelByProfile)
{
    auto* t = show(new TForm_FluxoConsol);
    EXPECT_EQ(t->windowTitle(), "Fluxo de Caixa Consolidado");
    EXPECT_TRUE(find<QRadioButton>(t, "TipoData_2")->isChecked());
    EXPECT_EQ(find<QRadioButton>(t, "TipoData_2")->text(), "Comp Com CPR/DRE");
    EXPECT_TRUE(find<QRadioButton>(t, "CustoG_2")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(t, "Inativo_2")->isChecked());
    EXPECT_TRUE(t->TipoData->isVisible());
    EXPECT_FALSE(t->TipoDataDorsal->isVisible());
    EXPECT_FALSE(t->chbRateio->isVisible());
    EXPECT_FALSE(t->p_conversao_moeda->isVisible());
    EXPECT_EQ(t->Edit8->text(), "0,00");
    QStringList titulos;
    for (int c : t->cxGridFluxoCaixa->columnsInPositionOrder()) titulos << t->cxGridFluxoCaixa->column(c).caption;
    EXPECT_EQ(titulos, (QStringList{"Código", "Descrição", "Pagas", "A Pagar", "Total Pago", "Recebidas", "A Receber", "Total Recebido"}));

    // The installation is set before a new screen is built, and the expectations are checked on
    // that new screen. Dravik swaps the mode group for its own and shows the apportioning box;
    // Mervot shows the box but keeps the standard group.
    core::datamGer().setInstalacao(QStringLiteral("Dravik"));
    auto* d = show(new TForm_FluxoConsol);
    EXPECT_FALSE(d->TipoData->isVisible());
    EXPECT_TRUE(d->TipoDataDorsal->isVisible());
    EXPECT_TRUE(find<QRadioButton>(d, "TipoDataDorsal_1")->isChecked());
    EXPECT_TRUE(d->chbRateio->isVisible());
    EXPECT_FALSE(d->chbRateio->isChecked());
    core::datamGer().setInstalacao(QStringLiteral("Mervot"));
    auto* m = show(new TForm_FluxoConsol);
    EXPECT_TRUE(m->chbRateio->isVisible());
    EXPECT_TRUE(m->TipoData->isVisible());
    // The installation's wording.
    core::datamGer().setInstalacao(QStringLiteral("Tobrin"));
    auto* tb = show(new TForm_FluxoConsol);
    EXPECT_EQ(tb->windowTitle(), "Relatório Sintético Receitas X Despesas");
    EXPECT_FALSE(tb->chbRateio->isVisible());
}

TEST_P(TelaFluxoConsol, TheUnitListAndItsCheckBoxKeptPerUser)
{
    // The trailing dot marks "U." as a group. It is left out of the list until the check box asks
    // for all units.
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U.', 'Grupo de unidades'), ('U.1', 'Filial')");
    core::session().unit = QStringLiteral("U.1");
    auto* t = show(new TForm_FluxoConsol);
    EXPECT_EQ(t->DblUnidade->count(), 2); // the empty item and the unit, not the group
    EXPECT_EQ(t->DblUnidade->currentData().toString(), "U.1");
    t->chkMostrarTodasUnidades->setChecked(true);
    // Ticking the box adds the group to the list, and the unit already selected must survive the
    // change.
    EXPECT_EQ(t->DblUnidade->count(), 3);
    EXPECT_EQ(t->DblUnidade->currentData().toString(), "U.1");
    t->close();
    auto* outra = show(new TForm_FluxoConsol);
    // The second screen is never ticked by the test: it starts from the state left by the first,
    // and its list already has the group.
    EXPECT_TRUE(outra->chkMostrarTodasUnidades->isChecked());
    EXPECT_EQ(outra->DblUnidade->count(), 3);
    // Without the all-units flag the unit stays as the session has it.
    core::session().allUnits = false;
    auto* presa = show(new TForm_FluxoConsol);
    EXPECT_FALSE(presa->DblUnidade->isEnabled());
    EXPECT_FALSE(isEnabled(presa, "BtnLimpaUnidade"));
}

TEST_P(TelaFluxoConsol, SearchFillsTheGridAndTheBoxesAndABadDateKeepsThem)
{
    auto* t = abre();
    ASSERT_TRUE(click(t, "BtnProcurar"));
    // A group row adds up its members: "3." repeats the 100 and 250 of "3.1", and "4." the 40 of
    // "4.1". TRANSF has no row. The 900 and 75 received do not show here because grade() reads the
    // payment columns.
    EXPECT_EQ(grade(t), (QStringList{"3. 100,00 250,00", "3.1 100,00 250,00", "4. 40,00 0,00", "4.1 40,00 0,00"}));
    // The description is indented to show the level: eight spaces for "3.1", a member of "3.".
    EXPECT_EQ(t->resultado()->valueAt(1, "Desc_ext2").toString(), QString(8, ' ') + "Pessoal");
    // Payments: 140 settled + 250 open = 390 in Edit6. Receipts: 900 settled + 75 open = 975 in
    // Edit7. Edit8 is the difference, 975 - 390 = 585.
    EXPECT_EQ(t->Edit2->text(), "140,00");
    EXPECT_EQ(t->Edit4->text(), "250,00");
    EXPECT_EQ(t->Edit3->text(), "900,00");
    EXPECT_EQ(t->Edit5->text(), "75,00");
    EXPECT_EQ(t->Edit6->text(), "390,00");
    EXPECT_EQ(t->Edit7->text(), "975,00");
    EXPECT_EQ(t->Edit8->text(), "585,00");
    // The footer counts each payment once, not the group and its member.
    EXPECT_EQ(t->cxGridFluxoCaixa->footerText(t->cxGridFluxoCaixa->columnByField("Pagar")), "140,00");
    EXPECT_EQ(t->cxGridFluxoCaixa->footerText(t->cxGridFluxoCaixa->columnByField("Tptalrec")), "975,00");
    EXPECT_TRUE(prompts.records().isEmpty());

    // February has no day 31, so the search must stop with a message before it touches the rows
    // and totals already shown.
    t->MaskEdit4->setText(QStringLiteral("31/02/2026"));
    ASSERT_TRUE(click(t, "BtnProcurar"));
    EXPECT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(t->resultado()->recordCount(), 4);
    EXPECT_EQ(t->Edit8->text(), "585,00");
}

TEST_P(TelaFluxoConsol, ATypedAccountOutsideTheUsersIsRefused)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('RestringeUsuarioUnidadeBanco', 'V')");
    // The parameter was just inserted into the table, so the cache is replaced for the screen to
    // see it.
    core::datamGer().parametros() = core::ParameterCache();
    core::session().allUnits = false;
    core::session().unit = QStringLiteral("U1");
    auto* t = abre();
    t->EditRep->setText(QStringLiteral("B2"));
    ASSERT_TRUE(click(t, "BtnProcurar"));
    EXPECT_EQ(prompts.lastText(), "Banco não Cadastrado.");
    EXPECT_EQ(t->resultado()->recordCount(), 0);
    // Cleared so that the empty check below speaks for the second search alone.
    prompts.clear();
    t->EditRep->setText(QStringLiteral("B1"));
    ASSERT_TRUE(click(t, "BtnProcurar"));
    EXPECT_TRUE(prompts.records().isEmpty());
    // The seeded settlements are all on B1, so the four rows appear.
    EXPECT_EQ(t->resultado()->recordCount(), 4);
}

TEST_P(TelaFluxoConsol, TheDoubleClickAsksAsTheRowNeeds)
{
    // A realised-only mode never asks about open accounts: "4.1" has both sides.
    auto* t = abre("TipoData_0");
    ASSERT_TRUE(click(t, "BtnProcurar"));
    // Guards the row number used below. "4.1" has 40 paid and 900 received, so the screen must ask
    // which side to show.
    ASSERT_EQ(t->resultado()->valueAt(3, "Codigo").toString(), "4.1");
    // Answers are queued before the double-click, since the question is asked during it. In both
    // questions of this test, choice 2 is the cancel.
    prompts.answerChoice(1);
    EXPECT_EQ(duploClique(t, 3), "Detalhe das contas baixadas tipo 4.1 / 1");
    EXPECT_EQ(prompts.texts(), QStringList{"Deseja ver as baixas  :"});
    // Cancelling the side abandons.
    prompts.clear();
    prompts.answerChoice(2);
    EXPECT_EQ(duploClique(t, 3), "");
    EXPECT_EQ(prompts.texts(), QStringList{"Deseja ver as baixas  :"});
    // Only paid: no question.
    prompts.clear();
    // In this mode "3.1" has just its settled payment of 100, so there is nothing to choose and
    // the detail opens at once.
    EXPECT_EQ(duploClique(t, 1), "Detalhe das contas baixadas tipo 3.1 / 1");
    EXPECT_TRUE(prompts.records().isEmpty());

    // An open mode with both kinds: "Em Aberto" or "Baixadas"; cancel leaves all as it was.
    find<QRadioButton>(t, "TipoData_2")->setChecked(true);
    // The new mode takes effect with a new search, after which "3.1" has 100 settled and 250 open,
    // hence the other question.
    ASSERT_TRUE(click(t, "BtnProcurar"));
    const QString antes = t->Edit8->text();
    prompts.answerChoice(2);
    EXPECT_EQ(duploClique(t, 1), "");
    EXPECT_EQ(prompts.texts(), QStringList{"Deseja ver as Contas  :"});
    EXPECT_EQ(t->Edit8->text(), antes);
    EXPECT_EQ(t->resultado()->row(), 1);
    prompts.clear();
    prompts.answerChoice(0);
    EXPECT_EQ(duploClique(t, 1), "Detalhe das contas baixadas tipo 3.1 / 1");
    EXPECT_EQ(prompts.texts(), QStringList{"Deseja ver as Contas  :"});
}

TEST_P(TelaFluxoConsol, ThePrintReadBackByItsLines)
{
    QStringList lidas;
    int vezes = 0;
    bool duplex = false;
    // Stands in for the preview: it prepares the report and keeps its lines and duplex flag, and
    // the counter shows whether a click printed at all.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& titulo) {
        ++vezes;
        const report::Document doc = r.prepare();
        duplex = doc.duplex;
        lidas = doc.lines();
        EXPECT_EQ(titulo, "Fluxo de Caixa Consolidado");
    });
    auto* t = abre();
    // Nothing searched yet: nothing printed.
    ASSERT_TRUE(click(t, "BtnImprimir"));
    EXPECT_EQ(vezes, 0);
    // The seeded movements all belong to S1, so this filter adds the sector title without changing
    // the totals.
    t->Edit1->setText(QStringLiteral("S1"));
    t->chkBoxFrenteVerso->setChecked(true);
    ASSERT_TRUE(click(t, "BtnProcurar"));
    ASSERT_TRUE(click(t, "BtnImprimir"));
    ASSERT_EQ(vezes, 1);
    EXPECT_TRUE(duplex);
    const QString texto = lidas.join('\n');
    EXPECT_TRUE(texto.contains("Período: 01/06/2026 a 30/06/2026")) << texto.toStdString();
    EXPECT_TRUE(lidas.contains("Setor de Custo: S1 - Setor Um")) << texto.toStdString();
    EXPECT_TRUE(lidas.contains("Tipo Descricao Pagas Pagar Recebidas Receber Resultado")) << texto.toStdString();
    // The result column is receipts less payments, settled and open together: 0 + 0 - 100 - 250 =
    // -350.
    EXPECT_TRUE(texto.contains("3.1 Pessoal 100,00 250,00 0,00 0,00 -350,00")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Diferença 585,00 390,00 250,00 900,00 975,00 585,00")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Impresso em :")) << texto.toStdString();

    // An unknown sector; Tobrin without the open columns.
    core::datamGer().setInstalacao(QStringLiteral("Tobrin"));
    // There is no new search here: the sector title follows the box at the time of printing, while
    // the rows and totals are those of the last search.
    t->Edit1->setText(QStringLiteral("S9"));
    ASSERT_TRUE(click(t, "BtnImprimir"));
    // The line as printed (the page's lines end trimmed) and its text.
    EXPECT_TRUE(lidas.contains("Setor de Custo:  -")) << lidas.join('\n').toStdString();
    CabecalhoRepDetFluxo desconhecido;
    desconhecido.setor = QStringLiteral("S9");
    EXPECT_EQ(tituloSetorRepDetFluxo(desconhecido), "Setor de Custo:  - ");
    // With no sector in the header there is no title at all, unlike an unknown sector, which keeps
    // the label with an empty code and name.
    EXPECT_EQ(tituloSetorRepDetFluxo(CabecalhoRepDetFluxo{}), "");
    EXPECT_TRUE(lidas.contains("Tipo Descricao Pagas Recebidas Resultado")) << lidas.join('\n').toStdString();
    EXPECT_TRUE(lidas.join('\n').contains("Diferença 585,00 390,00 900,00 585,00")) << lidas.join('\n').toStdString();

    // An empty result prints nothing and shows 0,00.
    t->MaskEdit3->setText(QStringLiteral("01/01/2020"));
    t->MaskEdit4->setText(QStringLiteral("31/01/2020"));
    ASSERT_TRUE(click(t, "BtnProcurar"));
    EXPECT_EQ(t->resultado()->recordCount(), 0);
    // A valid search that finds nothing resets all seven boxes, whereas a bad date leaves them
    // alone.
    for (QLineEdit* e : {t->Edit2, t->Edit3, t->Edit4, t->Edit5, t->Edit6, t->Edit7, t->Edit8}) EXPECT_EQ(e->text(), "0,00");
    ASSERT_TRUE(click(t, "BtnImprimir"));
    // Still two, the S1 and S9 prints: the screen does not reach the handler for an empty result.
    EXPECT_EQ(vezes, 2);
    const auto vazio = MontaRepDetFluxo({}, {}, CabecalhoRepDetFluxo{});
    EXPECT_EQ(vazio->prepare().detailCount, 0);
}

// googletest runs TEST_P cases only through an instantiation of their fixture, so this line is
// needed for the tests above to run.
LAVRIX_INSTANTIATE_DB_TEST(TelaFluxoConsol);

} // namespace
} // namespace lavrix::test
