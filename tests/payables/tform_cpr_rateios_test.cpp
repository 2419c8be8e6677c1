// The apportionment buttons "Rateio" and "Rateio FT" of the payables and
// receivables screen and the tab "Comissões" with its two lists, through
// their controls; the hour apportionment stands in by its name.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/data/comissoescpr.h"
#include "payables/data/gravacaocpr.h"
#include "payables/registerpayables.h"
#include "payables/screens/painelcomissoescpr.h"
#include "payables/screens/painelfichasrateiocpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "platform/db/query.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QPushButton>

using namespace lavrix;
using payables::TForm_cpr;

namespace {

// Fixture for the apportionments and commissions. The helpers write records straight to the
// tables, and procura() then loads them through the screen's own search.
class TelaCprRateiosTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        ui_common::setAccessCheck([](const QString&, bool) { return true; });
        payables::registerPayables();
        // Sets the type codes for sales (3.01) and commissions (2.09) that the records below use,
        // and the document counter: from 10, the first document created by a split is number 11.
        db().exec("UPDATE Rirod_Default_ SET LanVenda = '3.01', LanComissao = '2.09', Numcpr = 10");
        // Has to follow the UPDATE, so that the system settings held by the data module are read
        // again with the new values.
        core::datamGer().RefreshSistema();
        // C1 is the client whose receivables are split, D1 and D2 receive the shares, and V1 is
        // the party of the commission records.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Grupo', 'Ativo'), "
                  "('D1', 'Filial Um', 'Ativo'), ('D2', 'Filial Dois', 'Ativo'), ('V1', 'Vendedor', 'Ativo')");
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        ui_common::setAccessCheck({});
        ui_common::unregisterScreen("TForm_cpr");
        // One test registers this screen with a lambda that refers to its local variables, so the
        // registration must end with the test.
        ui_common::unregisterScreen("TfrmRatearCPRPorHoras");
        core::session().clear();
    }
    // Inserts an unpaid record of 100 and returns its identifier. origem points to the record it
    // derives from, which is how a commission is tied to its sale; 0 means none.
    int cpr(const char* numero, const char* tipo, int status, const char* tipolan = "HON", const char* cliente = "C1",
            int origem = 0, const char* tipodoc = "DUP")
    {
        return payables::InsereCPR(db(), {{"Tipodoc", tipodoc},
                                          {"Numdoc", numero},
                                          {"Cliente", cliente},
                                          {"Tipo", tipo},
                                          {"Tipolan", tipolan},
                                          {"Centro", "S1"},
                                          {"Valor", 100},
                                          {"Valor_Or", 100},
                                          {"Valor_pg", 0},
                                          {"Moeda", "R$"},
                                          {"Status", status},
                                          {"Origem_cpr", origem},
                                          {"Dt_Vencim", QDate(2026, 3, 10).startOfDay()}});
    }
    // Opens a new screen in the given mode and runs the search at once. Records and parameters
    // therefore have to be inserted before the call.
    TForm_cpr* procura(const char* modo)
    {
        auto* w = show(new TForm_cpr);
        EXPECT_TRUE(w->Inicia(QString::fromLatin1(modo)));
        w->pesquisa->udata->setChecked(false);
        w->procbClick();
        return w;
    }
    void parametro(const char* nome)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:n, 'V')", {{"n", nome}});
    }
    int contaSql(const char* sql) { return db().scalar(sql).toInt(); }
};

TEST_P(TelaCprRateiosTest, CaptionsByTheMultipleApportionment)
{
    auto* w = procura("R");
    EXPECT_EQ(w->btnRateio->text(), QStringLiteral("Rateio"));
    EXPECT_EQ(w->btnRateio->toolTip(), QStringLiteral("Rateio entre Clientes"));
    EXPECT_EQ(w->btnRateioGeral->text(), QStringLiteral("Rateio Geral"));
    EXPECT_EQ(w->btnRateioFT->text(), QStringLiteral("Rateio FT"));
    w->close();
    // The first screen is closed and a second one opened after the parameter is set, so the
    // captions are checked on a screen that starts with it.
    parametro("UsaRateioUCusteio");
    w = procura("R");
    EXPECT_EQ(w->btnRateio->text(), QStringLiteral("Rat.Cliente"));
    EXPECT_EQ(w->btnRateioGeral->text(), QStringLiteral("Rateios"));
}

TEST_P(TelaCprRateiosTest, RateioSplitsTheCurrentReceivable)
{
    const int origem = cpr("7", "R", 2);
    // Two halves of the receivable of 100, hence the two new records of 50 counted below.
    db().exec("INSERT INTO Rirod_Rateio_Cliente (cliente, rateio, percentual) VALUES ('C1', 'D1', 50), ('C1', 'D2', 50)");
    auto* w = procura("R");
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", origem));
    // Answering No must leave the table as it was, with the one original record.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnRateio"));
    EXPECT_EQ(contaSql("SELECT COUNT(*) FROM Rirod_ContaPR"), 1);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnRateio"));
    EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8("Operação concluída. Os seguintes documentos foram criados:")))
        << prompts.lastText().toStdString();
    // The counter stood at 10, so the first share becomes document 11.
    EXPECT_TRUE(prompts.lastText().contains("DUP 11")) << prompts.lastText().toStdString();
    EXPECT_EQ(contaSql("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Origem_cpr > 0 AND Valor = 50"), 2);
    // The cursor is still on the original after the split, and its status has gone from 2 to 6.
    EXPECT_EQ(w->cpr().value("Cpr_ident").toInt(), origem);
    EXPECT_EQ(w->cpr().value("Status").toInt(), 6);
    // Marked "Não Aprovado", it cannot be split again.
    ASSERT_TRUE(click(w, "btnRateio"));
    EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8("Somente contas com o status")));
}

TEST_P(TelaCprRateiosTest, RateioRefusesAPayableAndAClientWithoutFormula)
{
    cpr("P1", "P", 0);
    auto* w = procura("P");
    ASSERT_TRUE(click(w, "btnRateio"));
    // The kind of record is refused straight away: no answer was queued for a confirmation.
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Somente contas a receber podem ser rateadas."));
    w->close();
    // C1 has no rows in the apportionment table in this test, so there is nobody to split the
    // receivable among.
    cpr("R1", "R", 0);
    w = procura("R");
    ASSERT_TRUE(click(w, "btnRateio"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Este cliente não possui Clientes para realizar o rateio."));
}

TEST_P(TelaCprRateiosTest, RateioFTTakesExactlyOneRecord)
{
    const int a = cpr("A", "R", 2);
    cpr("B", "R", 2);
    QStringList entradas;
    // The double records how it was called and does the one thing the button relies on: it writes
    // the apportionment number to the receivable. The widget belongs to the parent it is given.
    ui_common::registerScreen("TfrmRatearCPRPorHoras", [&](QWidget* pai, const ui_common::ScreenRequest& r) {
        entradas << r.entry;
        // The apportionment by hours gives the receivable its apportionment.
        db().exec("UPDATE Rirod_ContaPR SET Ident_Rate = 77 WHERE Cpr_ident = :c", {{"c", r.argument().toInt()}});
        return new QWidget(pai);
    });
    // A settlement of record A that starts without an apportionment (Ident_Rate 0), to see whether
    // the button carries the number on to it.
    payables::InsereBaixa(db(), {{"Tipodoc", "DUP"}, {"Numdoc", "A"}, {"Cliente", "C1"}, {"Tipo", "R"}, {"TipodocOr", "DUP"}, {"NumDocOr", "A"}, {"Tipolan", "HON"}, {"Portador", "CX"},
                                 {"Centro", "S1"},  {"Valor", 10},    {"Ident_Cpr", a},    {"Ident_Rate", 0},
                                 {"Dt_baixa", QDate(2026, 3, 12).startOfDay()}});
    auto* w = procura("R");
    // With two rows selected the button must stop before the other screen opens, so entradas stays
    // empty.
    ui_common::selecionaLinhas(w->cxGridCprDBTableView, {0, 1});
    ASSERT_TRUE(click(w, "btnRateioFT"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Deve ser selecionada UMA CPR para ser rateada."));
    EXPECT_TRUE(entradas.isEmpty());
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", a));
    // The row is looked up after locate, so the test does not depend on the order in which the
    // search returns A and B.
    ui_common::selecionaLinhas(w->cxGridCprDBTableView, {w->cpr().row()});
    ASSERT_TRUE(click(w, "btnRateioFT"));
    EXPECT_EQ(entradas, QStringList{QStringLiteral("rateioFatura(%1)").arg(a)});
    // The double wrote 77 to the receivable alone. Finding it in the settlement shows that the
    // button passes it on after the other screen returns.
    EXPECT_EQ(contaSql("SELECT Ident_Rate FROM Rirod_ContPrBx"), 77);
}

// The lists of the tab "Comissões" for each kind of record.
TEST_P(TelaCprRateiosTest, CommissionListsOfEachRecord)
{
    // One sale with two commissions, one sale without any, and one record of another type (HON)
    // that nevertheless has a commission, c3.
    const int venda = cpr("V-1", "R", 2, "3.01", "C1", 0, "FAT");
    const int c1 = cpr("C-1", "P", 1, "2.09", "V1", venda, "COM");
    const int c2 = cpr("C-2", "P", 1, "2.09", "V1", venda, "COM");
    const int semComissao = cpr("V-2", "R", 2, "3.01");
    const int foraVendas = cpr("H-1", "R", 2, "HON");
    const int c3 = cpr("C-3", "P", 1, "2.09", "V1", foraVendas, "COM");
    const auto ids = [&](const payables::ConsultaComissoesCPR& c) {
        QList<int> l;
        // An empty SQL text means there is nothing to list, so it is turned into an empty result
        // instead of being run.
        if (c.sql.isEmpty()) return l;
        db::Query q = db().select(c.sql, c.params);
        while (q.next()) l << q.toInt("Cpr_ident");
        return l;
    };
    using R = payables::RegistroComissaoCPR;
    // A commission and its sale lead to the same two lists. Without a commission type the
    // receivables list is empty while the commissions remain. For c3 the origin is of type HON,
    // not 3.01, so it is not listed as a sale, but c3 itself is.
    const struct {
        R r;
        QString lanComissao;
        QList<int> receber, comissoes;
    } casos[] = {
        {R{c1, "P", venda}, "2.09", {venda}, {c1, c2}},
        {R{venda, "R", 0}, "2.09", {venda}, {c1, c2}},
        {R{semComissao, "R", 0}, "2.09", {}, {}},
        {R{c1, "P", venda}, "", {}, {c1, c2}},
        {R{c3, "P", foraVendas}, "2.09", {}, {c3}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ids(payables::MontaSQLReceberComissao(c.r, c.lanComissao)), c.receber) << c.r.id;
        EXPECT_EQ(ids(payables::MontaSQLComissoes(c.r)), c.comissoes) << c.r.id;
    }

    // On the screen: read when the tab becomes the page shown, with its sums.
    parametro("VinculaComissaoCPR");
    auto* w = show(new TForm_cpr);
    ASSERT_TRUE(w->Inicia("P"));
    w->pesquisa->udata->setChecked(false);
    w->procbClick();
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", c1));
    // Nothing has been read yet, although the record is already current: the lists wait until
    // their tab is shown.
    EXPECT_FALSE(w->comissoesCpr->aberta());
    w->registro->setCurrentWidget(w->tsComissoes);
    ASSERT_TRUE(w->comissoesCpr->aberta());
    EXPECT_EQ(w->comissoesCpr->comissoes().recordCount(), 2);
    EXPECT_EQ(w->comissoesCpr->receber().recordCount(), 1);
    EXPECT_EQ(w->comissoesCpr->comissoes().value("Status_Ext").toString(), QStringLiteral("Aguardando Diretoria"));
    const int coluna = w->comissoesCpr->grdComissoes->columnByField("Valor");
    // The two commissions of 100 add up to 200,00.
    EXPECT_TRUE(w->comissoesCpr->grdComissoes->footerText(coluna).contains("200,00"))
        << w->comissoesCpr->grdComissoes->footerText(coluna).toStdString();
    // Another record while the tab is shown: the lists follow it.
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", c3));
    // c3 is alone under its origin, and that origin is not a sale, so the receivables list
    // empties.
    EXPECT_EQ(w->comissoesCpr->comissoes().recordCount(), 1);
    EXPECT_EQ(w->comissoesCpr->receber().recordCount(), 0);
}

// The tab "Fichas Tempo Associadas": hidden without UsaHistRat; the
// record's fixed sheets, its billed ones when the box is unticked, and
// every sheet of the project when it is ticked.
TEST_P(TelaCprRateiosTest, TimeSheetsOfTheApportionment)
{
    const int a = cpr("A", "R", 2);
    const int b = cpr("B", "R", 2);
    db().exec("INSERT INTO Rirod_ProjetosCPR (Descricao) VALUES ('Projeto X')");
    const int projeto = db().scalar("SELECT MAX(Id_Projeto) FROM Rirod_ProjetosCPR").toInt();
    // No WHERE clause: both records join the project, which is what lets the ticked box bring in
    // the sheet fixed to B.
    db().exec("UPDATE Rirod_ContaPR SET Id_Projeto = :p", {{"p", projeto}});
    // Sheet 1 is fixed to A, sheet 2 to no record and sheet 3 to B.
    for (const auto& [numero, fixa] : {std::pair{1, a}, std::pair{2, 0}, std::pair{3, b}})
        db().exec("INSERT INTO Rirod_FichaT (Numero, Cliente, Tempo, Cpr_Ident_Fixa) VALUES (:n, 'C1', '01:00', :f)",
                  {{"n", numero}, {"f", fixa}});
    // Sheet 2 is billed to A. Sheet 3 is linked to A as well, but with a cancelling user, so it
    // must not count as billed.
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT) VALUES (:a, 2)", {{"a", a}});
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Usuario_Cancelamento) VALUES (:a, 3, 'U1')",
              {{"a", a}});
    auto* w = procura("R");
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", a));
    EXPECT_FALSE(w->registro->isTabVisible(w->registro->indexOf(w->tabRateioFT)));
    w->close();
    db().exec("UPDATE Rirod_Default_ SET UsaHistRat = 1");
    // The setting is read again before a new screen is opened; the first one was closed with the
    // tab still hidden.
    core::datamGer().RefreshSistema();
    w = procura("R");
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", a));
    EXPECT_TRUE(w->registro->isTabVisible(w->registro->indexOf(w->tabRateioFT)));
    payables::PainelFichasRateioCPR* p = w->tabRateioFT;
    EXPECT_EQ(p->lblProjeto->text(), QStringLiteral("Projeto: Projeto X"));
    // Reads the list afresh at each call, so the same lambda serves before and after the clicks.
    const auto numeros = [p] {
        QList<int> l;
        for (int i = 0; i < p->fichas().recordCount(); ++i) l << p->fichas().valueAt(i, "Numero").toInt();
        return l;
    };
    // On first display the fixed sheet stands alone; the billed sheet 2 is not in the list yet.
    EXPECT_EQ(numeros(), QList<int>{1});
    p->cbMostraFTProj->click();
    EXPECT_EQ(numeros(), (QList<int>{1, 2, 3}));
    p->cbMostraFTProj->click();
    // Once unticked, the list holds the fixed sheet 1 and the billed sheet 2. Sheet 3 drops out
    // again, because its link to A is cancelled and it is fixed to B.
    EXPECT_EQ(numeros(), (QList<int>{1, 2}));
}

// Creates the instances of the TEST_P cases above for the database parameters; a new case of this
// fixture needs no further registration.
LAVRIX_INSTANTIATE_DB_TEST(TelaCprRateiosTest);

} // namespace
