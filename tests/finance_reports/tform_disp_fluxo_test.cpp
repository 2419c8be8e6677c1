// The daily cash flow's screens through their controls: the day grid and
// its columns, a transfer through the parameter dialog, a subtraction on
// "Receber" through the amount dialog, the Dravik merge of a second row,
// zeroing and deleting with their questions, the parameter dialog's dates,
// the amount dialog's keys, and the detail dialog of each kind.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/data/dadosfluxo.h"
#include "finance_reports/reports/repdetalhefluxo.h"
#include "finance_reports/screens/tform_disp_fluxo.h"
#include "finance_reports/screens/tform_flux_det.h"
#include "finance_reports/screens/tform_obs.h"
#include "finance_reports/screens/tform_soma.h"
#include "finance_reports/screens/trel_flux.h"
#include "platform/dataset/recordset.h"
#include "support/screentest.h"
#include "support/textopdf.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

QDate diaTela(int d) { return QDate(2026, 5, d); }

class TelaFluxoCaixa : public ScreenTest {
protected:
    // The session, the installation name and the parameter cache are shared by the whole program
    // and steer what the screens do, so each test starts from blank ones.
    void SetUp() override
    {
        ScreenTest::SetUp();
        core::session() = core::Session();
        core::session().userCode = QStringLiteral("U1");
        core::session().allUnits = true;
        core::datamGer().setInstalacao(QString());
        core::datamGer().parametros() = core::ParameterCache();
    }
    // Some tests switch the installation to "Dravik" or "Orvane"; without this reset the name
    // would stay set for whatever runs next.
    void TearDown() override
    {
        core::datamGer().setInstalacao(QString());
        core::session() = core::Session();
        ScreenTest::TearDown();
    }
    // Inserts an open account with nothing paid and Dt_Progr as its only date, so a transfer has
    // to take both the day and the full amount from here.
    void cpr(const char* tipo, QDate d, int valor, const char* numdoc = "1", const char* moeda = "R$")
    {
        db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Moeda, Valor, Valor_pg, "
                  "Dt_Progr, Desconto) VALUES ('FAT', :n, 'C1', :t, 'HON', 0, 'S1', :m, :v, 0, :d, 0)",
                  {{"n", numdoc}, {"t", tipo}, {"m", moeda}, {"v", valor}, {"d", d.startOfDay()}});
    }
    // Leaves the stored balance at its default; a balance of 0.00 in a later check therefore means
    // that no recalculation has touched the row.
    void diaFluxo(QDate d, int pagar, int receber, const char* obs = "")
    {
        DiaFluxo r;
        r.Data = d;
        r.Pagar = pagar;
        r.Receber = receber;
        r.OBS = QString::fromUtf8(obs);
        InsereDiaFluxo(db(), r);
    }
    // Reads the table and not the grid, so it proves what was saved. Each day becomes "day payable
    // receivable receivable-adjustment balance" with a decimal point, for example "11 100.00
    // 300.00 0.00 200.00".
    QStringList linhas()
    {
        QStringList r;
        for (const DiaFluxo& d : LeDiasFluxo(db(), {}))
            r << QStringLiteral("%1 %2 %3 %4 %5").arg(d.Data.day()).arg(d.Pagar.toString(2), d.Receber.toString(2), d.ModRec.toString(2), d.Saldo.toString(2));
        return r;
    }
    // The add and subtract buttons work on the grid's current column. The row is taken from the
    // day table, so move that table first and then call this.
    void selecionaColuna(TForm_Disp_Fluxo* t, const char* campo)
    {
        const int c = t->DBGrid1->columnByField(QString::fromLatin1(campo));
        t->DBGrid1->view()->setCurrentIndex(t->DBGrid1->view()->model()->index(t->dias()->row(), c));
    }
    void parametro(const char* nome)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:n, 'V')", {{"n", QString::fromLatin1(nome)}});
        // A fresh cache forces the parameters to be read again; values loaded before the insert
        // would hide the new row. Call this before building the form.
        core::datamGer().parametros() = core::ParameterCache();
    }
};

TEST_P(TelaFluxoCaixa, ShowsTheDayTableWithItsColumns)
{
    // The later day is inserted first, so finding 2 May on the first row shows that the table is
    // ordered by date.
    diaFluxo(diaTela(3), 10, 0, "uma observação longa do dia");
    diaFluxo(diaTela(2), 0, 50);
    auto* t = show(new TForm_Disp_Fluxo);
    EXPECT_EQ(t->windowTitle(), "Fluxo de Caixa");
    EXPECT_EQ(t->PageControl1->count(), 4);
    QStringList titulos;
    for (int c : t->DBGrid1->columnsInPositionOrder())
        if (t->DBGrid1->column(c).visible) titulos << t->DBGrid1->column(c).caption;
    EXPECT_EQ(titulos, (QStringList{"Data", "Pagar", "Receber", "Saldo no Dia", "Saldo Acumulado", "I", "Observações"}));
    ASSERT_EQ(t->dias()->recordCount(), 2);
    t->dias()->first();
    EXPECT_EQ(t->dias()->value("Receber").value<Currency>(), Currency(50));
    t->dias()->last();
    // The short text keeps the first 16 characters of the remark, "uma observação l", and adds
    // three dots.
    EXPECT_EQ(t->dias()->fieldByName("OBS1").asString(), "uma observação l...");
    // This is the day's own result, 0 - 10 = -10. An accumulated figure would have added the 50 of
    // the day before and given 40.
    EXPECT_EQ(Currency::fromVariant(t->dias()->value("SaldoDia")), Currency(-10));
    EXPECT_TRUE(t->CheckAutoRecalculo->isChecked());
    EXPECT_FALSE(isEnabled(t, "BtnGravar"));
    EXPECT_TRUE(isEnabled(t, "BtnApagar"));
}

TEST_P(TelaFluxoCaixa, TheCurrencyColumnWithSeveralCurrencies)
{
    parametro("MultiplasMoedas");
    auto* t = show(new TForm_Disp_Fluxo);
    const int c = t->DBGrid1->columnByField("Moeda");
    EXPECT_TRUE(t->DBGrid1->column(c).visible);
    EXPECT_EQ(t->DBGrid1->column(c).width, 50);
}

TEST_P(TelaFluxoCaixa, TransfersThroughTheDialogAndSubtractsFromReceber)
{
    cpr("R", diaTela(11), 300);
    cpr("P", diaTela(11), 100);
    auto* t = show(new TForm_Disp_Fluxo);
    // The dialog runs its own event loop inside the click, which does not return until the dialog
    // closes. The timer has to be armed beforehand; it fires inside that loop and works the dialog
    // from there.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TRel_Flux*>(QApplication::activeModalWidget());
        if (!d) return;
        d->DataI->setText("10/05/2026");
        d->DataF->setText("20/05/2026");
        d->TiporelNaoUsar->setChecked(true);
        d->BancgrpNaoUsar->setChecked(true);
        d->BtnOk->click();
    });
    ASSERT_TRUE(click(t, "BtnTransferir"));
    // The two accounts of 11 May become one row, with 300 - 100 = 200 as its balance.
    EXPECT_EQ(linhas(), QStringList{"11 100.00 300.00 0.00 200.00"});
    EXPECT_TRUE(t->CheckAutoRecalculo->isChecked());

    t->dias()->first();
    selecionaColuna(t, "Receber");
    QTimer::singleShot(0, [] {
        auto* s = qobject_cast<TForm_soma*>(QApplication::activeModalWidget());
        if (!s) return;
        s->MaskEdit1->setText("30,5");
        s->BtnOk->click();
    });
    ASSERT_TRUE(click(t, "SpeedButton2"));
    // Subtracting 30.50 lowers the receivable to 269.50, records -30.50 as the adjustment and,
    // through the recalculation, brings the balance to 269.50 - 100 = 169.50.
    EXPECT_EQ(linhas(), QStringList{"11 100.00 269.50 -30.50 169.50"});
    EXPECT_EQ(t->dias()->fieldByName("ins").asString(), "X");
    EXPECT_EQ(TForm_soma::instancia()->MaskEdit1->inputMask(), "9999999999;_");
    // The last amount comes back the next time.
    QString proposto;
    selecionaColuna(t, "Receber");
    QTimer::singleShot(0, [&proposto] {
        auto* s = qobject_cast<TForm_soma*>(QApplication::activeModalWidget());
        if (!s) return;
        // Only the proposal is read here and the dialog is then cancelled. The 30,5 typed earlier
        // returns as 30,50 because the dialog is one shared instance that keeps its amount.
        proposto = s->MaskEdit1->text();
        s->BtnCancela->click();
    });
    ASSERT_TRUE(click(t, "SpeedButton1"));
    EXPECT_EQ(proposto, "30,50");
}

TEST_P(TelaFluxoCaixa, ZeroesAndDeletesAfterAsking)
{
    diaFluxo(diaTela(2), 0, 50);
    diaFluxo(diaTela(3), 0, 60);
    auto* t = show(new TForm_Disp_Fluxo);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(t, "BtnApagar"));
    EXPECT_EQ(prompts.lastText(), "Apagar este registro?");
    EXPECT_EQ(linhas().size(), 1);
    // The refusal is tried first, while a row is still there to prove that nothing was deleted.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(t, "BtnZerar"));
    EXPECT_EQ(prompts.lastText(), "Zerar o fluxo?");
    EXPECT_EQ(linhas().size(), 1);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(t, "BtnZerar"));
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_EQ(t->dias()->recordCount(), 0);
}

TEST_P(TelaFluxoCaixa, InsertsAndMergesUnderDravik)
{
    diaFluxo(diaTela(4), 5, 0, "a;");
    // The installation name decides whether saving a second row for the same date merges it, so it
    // is set before the form is built and changed again further down.
    core::datamGer().setInstalacao("Dravik");
    auto* t = show(new TForm_Disp_Fluxo);
    ASSERT_TRUE(click(t, "BtnInserir"));
    EXPECT_TRUE(isEnabled(t, "BtnGravar"));
    EXPECT_FALSE(isEnabled(t, "BtnApagar"));
    // The values go into the dataset's pending record and not through the grid's editor; nothing
    // is stored until the save button is clicked.
    t->dias()->setValue("Data", diaTela(4).startOfDay());
    t->dias()->setValue("Pagar", QVariant::fromValue(Currency(7)));
    t->dias()->setValue("OBS", "b");
    ASSERT_TRUE(click(t, "BtnGravar"));
    EXPECT_EQ(prompts.lastText(), "Já existe um cadastro nessa mesma data. Os dados serão somados ao registro já existente.");
    // The payables add up to 5 + 7 = 12. The balance stays at 0.00 instead of -12.00 because the
    // automatic recalculation is off after saving.
    EXPECT_EQ(linhas(), QStringList{"4 12.00 0.00 0.00 0.00"});
    // The remarks are joined with nothing between them; the semicolon was already part of the
    // first one.
    EXPECT_EQ(LeDiasFluxo(db(), {}).front().OBS, "a;b");
    EXPECT_FALSE(t->CheckAutoRecalculo->isChecked()); // "&Gravar" leaves it off
    EXPECT_EQ(t->dias()->recordCount(), 1);
    // Under another installation the second row stays.
    core::datamGer().setInstalacao(QString());
    ASSERT_TRUE(click(t, "BtnInserir"));
    t->dias()->setValue("Data", diaTela(4).startOfDay());
    t->dias()->setValue("Receber", QVariant::fromValue(Currency(1)));
    ASSERT_TRUE(click(t, "BtnGravar"));
    // The same date now appears twice with the amounts kept apart, and the earlier merged row is
    // unchanged.
    EXPECT_EQ(linhas(), (QStringList{"4 12.00 0.00 0.00 0.00", "4 0.00 1.00 0.00 0.00"}));
}

TEST_P(TelaFluxoCaixa, TheParameterDialogsDates)
{
    TRel_Flux d;
    // A start date that is no date and an empty end date do not block the dialog. They open the
    // period to its widest, from 1 January 1900 to 31 December 2300.
    d.DataI->setText("99/99/9999");
    d.DataF->setText("");
    d.TiporelVencApos->setChecked(true);
    d.MaskEdit1->setText("05/05/2026");
    d.BtnOk->click();
    EXPECT_EQ(d.parametros().inicio, QDate(1900, 1, 1));
    EXPECT_EQ(d.parametros().fim, QDate(2300, 12, 31));
    EXPECT_EQ(d.parametros().vencApos, diaTela(5));
    EXPECT_EQ(d.parametros().atraso, ContasEmAtraso::VencApos);
    // A bad due-after date shows the conversion error; the previous one stays.
    d.MaskEdit1->setText("31/02/2026");
    d.BtnOk->click();
    EXPECT_EQ(d.parametros().vencApos, diaTela(5));
    EXPECT_TRUE(prompts.lastText().contains("não é uma data válida")) << prompts.lastText().toStdString();
}

TEST_P(TelaFluxoCaixa, TheAmountDialogsKeys)
{
    TForm_soma s;
    // With the mask gone, the field's own key handling is what drops the letters: "1a2,5x" leaves
    // "12,5".
    s.MaskEdit1->setInputMask(QString());
    s.MaskEdit1->clear();
    s.show();
    QCoreApplication::processEvents();
    type(&s, "MaskEdit1", "1a2,5x");
    EXPECT_EQ(s.MaskEdit1->text(), "12,5");
    // The exit handler is called directly, so no focus change is needed. It completes the amount
    // to two decimals and turns an empty field into 0,00.
    s.MaskEdit1Exit();
    EXPECT_EQ(s.MaskEdit1->text(), "12,50");
    s.MaskEdit1->clear();
    s.MaskEdit1Exit();
    EXPECT_EQ(s.MaskEdit1->text(), "0,00");
}

TEST_P(TelaFluxoCaixa, TheDetailDialogOfEachKind)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) VALUES ('C1', 'Um', 'Cliente Um', 'C')");
    DetalheCprFluxo a;
    a.Cpr_Ident = 7;
    a.Numdoc = "N1";
    a.Cliente = "C1";
    a.Valor = 300;
    a.Valor_pg = 50;
    a.moeda = "US$";
    DiaFluxo dia;
    dia.Data = diaTela(11);
    dia.Pagar = 400;
    dia.ModPag = 30;
    TForm_flux_det d;
    // The data has to be set before prepara, which builds the caption, totals and visible grids
    // from it.
    d.setDetalheCpr({a}, dia, true);
    d.prepara(1, QString());
    EXPECT_EQ(d.windowTitle(), "Detalhe de Contas a Pagar e receber em 11/05/2026");
    // The total counts what is still open, 300 - 50 = 250.
    EXPECT_EQ(d.Edit1->text(), "250,00");
    EXPECT_EQ(d.DBEdit1->text(), "400,00");
    EXPECT_EQ(d.DBEdit2->text(), "30,00");
    // This is the part of the day's figure that the listed accounts do not explain: 400 less the
    // adjustment of 30 is 370, and 370 - 250 = 120. The empty detail below explains nothing and so
    // shows the full 370,00.
    EXPECT_EQ(d.Edit2->text(), "120,00");
    // The dialog has not been shown, and a child of an unshown window never counts as visible.
    // isHidden tells whether the widget itself was hidden, which works before showing too.
    EXPECT_FALSE(d.btnGED->isHidden());
    EXPECT_TRUE(d.DBGrid2->isHidden());
    // The empty detail.
    TForm_flux_det vazio;
    vazio.setDetalheCpr({}, dia, true);
    vazio.prepara(1, QString());
    EXPECT_EQ(vazio.Edit1->text(), "0,00");
    EXPECT_EQ(vazio.Edit2->text(), "370,00");
    // The GED button without a number does nothing.
    a.Numdoc.clear();
    TForm_flux_det semNumero;
    semNumero.setDetalheCpr({a}, dia, true);
    semNumero.prepara(1, QString());
    semNumero.btnGEDClick();
    EXPECT_TRUE(prompts.records().isEmpty());

    // Kinds 2 and 4: the payments, the caption from the launch type when the text is empty.
    BaixaDetalheFluxo b;
    b.Numdoc = "9";
    b.Valor = 1234;
    b.Tipolan = "Honorários";
    TForm_flux_det k2;
    k2.setBaixas({b});
    k2.prepara(2, QString());
    EXPECT_EQ(k2.windowTitle(), "Detalhe das contas baixadas tipo Honorários");
    EXPECT_FALSE(k2.DBGrid2->isHidden());
    EXPECT_TRUE(k2.dbgOrc->isHidden());
    EXPECT_TRUE(k2.Panel2->isHidden());
    TForm_flux_det k4;
    k4.setBaixas({b});
    k4.prepara(4, "Despesas");
    EXPECT_EQ(k4.windowTitle(), "Detalhe das contas baixadas tipo Despesas");
    EXPECT_FALSE(k4.DBGrid2->isHidden());
    // Under this installation kind 4 uses the other payments grid, so the two visibility checks
    // are the reverse of those for k4.
    core::datamGer().setInstalacao("Orvane");
    TForm_flux_det orc;
    orc.setBaixas({b});
    orc.prepara(4, QString());
    EXPECT_TRUE(orc.DBGrid2->isHidden());
    EXPECT_FALSE(orc.dbgOrc->isHidden());
    orc.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(orc.dbgOrc->footerText(orc.dbgOrc->columnByField("Valor")).toStdString(), "Valor Total = R$ 1.234,00");
}

TEST_P(TelaFluxoCaixa, TheDetailsCurrencyColumn)
{
    DetalheCprFluxo a;
    a.Cliente = "C1";
    const struct {
        bool multiplas;
        const char* moeda;
        bool visivel;
    } casos[] = {{false, "US$", true}, {true, "US$", false}, {true, "R$", true}, {true, "", true}};
    for (const auto& c : casos) {
        a.moeda = c.moeda;
        TForm_flux_det d;
        d.setDetalheCpr({a}, DiaFluxo(), false);
        // The switch is set before prepara so that it is known when the columns are laid out.
        d.setColunaMoedaFluxo(c.multiplas, true);
        d.prepara(1, QString());
        d.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(d.DBGrid1->column(d.DBGrid1->columnByField("moeda")).visible, c.visivel) << c.moeda << c.multiplas;
        d.hide();
    }
}

TEST_P(TelaFluxoCaixa, TheHistoryIsTheRecordsOwnNotASiblingInstalments)
{
    // The two instalments share document type, number and client and differ only in their remark
    // and identity. A lookup by document could return the first one; only Cpr_ident leads to the
    // second.
    const auto parcela = [this](const char* obs) {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Valor, Obs, "
                           "Historico) VALUES ('FAT', '5', 'C1', 'R', 'HON', 0, 'S1', 10, :o, 'hist') RETURNING Cpr_ident",
                           {{"o", obs}})
            .toInt();
    };
    parcela("primeira parcela");
    DetalheCprFluxo d;
    d.Cpr_Ident = parcela("segunda parcela");
    d.Numdoc = "5";
    d.Cliente = "C1";
    TForm_flux_det det;
    det.setDetalheCpr({d}, DiaFluxo(), false);
    det.prepara(1, QString());
    QString obs, hist;
    bool historicoVisivel = false;
    QTimer::singleShot(0, [&] {
        auto* o = qobject_cast<TForm_obs*>(QApplication::activeModalWidget());
        if (!o) return;
        obs = o->DBMemo1->toPlainText();
        hist = o->DBMemo2->toPlainText();
        // Visibility is read while the dialog is open, since accepting hides it. The accept also
        // ends the modal loop, without which Show_Hist would not return.
        historicoVisivel = o->DBMemo2->isVisible();
        o->accept();
    });
    det.Show_Hist();
    EXPECT_EQ(obs, "segunda parcela");
    EXPECT_EQ(hist, "hist");
    EXPECT_TRUE(historicoVisivel);
}

TEST_P(TelaFluxoCaixa, ThePaymentsPrintReadBack)
{
    BaixaDetalheFluxo a;
    a.Tipodoc = "FAT";
    a.Numdoc = "77";
    a.Dt_baixa = diaTela(2);
    a.CliFor = "Cliente Um";
    a.Valor = *Currency::parse(QStringLiteral("1234.5"));
    a.Portador = "BC1";
    a.Obs = "parcela";
    // A copy of the first payment with its own number and amount, so the shared columns repeat and
    // the total has two values to add.
    BaixaDetalheFluxo b = a;
    b.Numdoc = "78";
    b.Valor = 100;
    auto r = MontaRepDetalhe("Detalhe das contas baixadas tipo HON", {a, b});
    EXPECT_EQ(r->orientation(), QPageLayout::Landscape);
    // The checks run on text taken from the finished PDF, so they cover what is really printed:
    // dates day first, amounts with a decimal comma and the total 1.234,50 + 100,00 = 1.334,50.
    const QString texto = TextoPdfRelatorio(*r);
    EsperaEmOrdem(texto, {"Detalhe das contas baixadas tipo HON", "Documento", "Data", "Cliente/Fornecedor", "Valor",
                          "Documento (Origem)", "Banco", "Moeda", "Setor de Custo", "Observação", "FAT 77", "02/05/2026",
                          "Cliente Um", "1.234,50", "BC1", "FAT 78", "100,00", "1.334,50", "Página 1 de 1"});
}

LAVRIX_INSTANTIATE_DB_TEST(TelaFluxoCaixa);

} // namespace
} // namespace lavrix::test
