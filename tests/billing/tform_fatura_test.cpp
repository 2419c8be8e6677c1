// The time-sheet invoicing screen driven through its controls: the search
// and its empty result, the reset of a filter change, the exclusive
// grouping boxes, a contract's currency, the folder multi-selection, the
// time-sheet selection dialog, the central mode and the Excel export read
// back by openpyxl.
#include "faturafixture.h"

#include "billing/screens/acoesfaturaficha.h"
#include "billing/screens/panels/painelfiltrosfatura.h"
#include "billing/screens/panels/painelopcoesfatura.h"
#include "billing/screens/registrofaturaficha.h"
#include "billing/screens/tform_fatura.h"
#include "billing/screens/tfrm_faturamento_ft_selecionar.h"
#include "core/serviceregistry.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/shellopen.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>
#include <QItemSelectionModel>
#include <QTreeView>
#include <QTreeWidget>

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

// The preview as the invoicing screen hands it the time sheets chosen.
class AcoesGravadas : public AcoesFaturaFicha {
public:
    // One entry per VerFatura call, holding the list as it stood at that call, so a later change
    // to SelecaoFichasDialogo doesn't alter what was recorded.
    QList<QList<int>> vistas;
    void VerFatura(TForm_Fatura& tela) override { vistas << tela.SelecaoFichasDialogo; }
    void GerarCPR(TForm_Fatura&) override {}
    void Imprime(TForm_Fatura&, const QString&) override {}
};

// Takes the place of the folder dialog. The screen creates it by name and calls Inicia, which
// replaces the caller's list with the folders set beforehand and returns without waiting for a
// user.
class PastasEscolhidas : public QWidget, public ui_common::DialogoMultiSelecao {
public:
    // Static because the screen builds the dialog itself during the click and the test never holds
    // the object. Set it before that click.
    static inline QStringList marcar;
    void configura(const QString&, const QString&, const QString&, const db::SqlCondition&) override {}
    void Inicia(QStringList& lista) override { lista = marcar; }
};

// Opens the real invoicing screen by name, so SetUp has to register it before abre() is called.
// TearDown removes what a single test may have added, the preview service and the folder dialog;
// both live outside the fixture object and would otherwise reach the next test.
class TelaFatura : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        // A skip or fatal failure in the base SetUp just returns from that function, so it has to
        // be asked for here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        registraFaturaFicha();
    }
    void TearDown() override
    {
        core::installService<AcoesFaturaFicha>(nullptr);
        ui_common::unregisterScreen(QStringLiteral("TfrmMultiSelecao"));
        FaturaFixture::TearDown();
    }
    // The entry call travels as text with the creation request, so the screen comes back already
    // initialised. The cast gives null when the registry returns no screen or one of another type.
    TForm_Fatura* abre(const QString& entrada = QStringLiteral("inicia(1)"))
    {
        return show(dynamic_cast<TForm_Fatura*>(ui_common::createScreen(QStringLiteral("TForm_Fatura"), nullptr, entrada)));
    }
    // The client and the dates of a search that lists March 2026.
    void preenche(TForm_Fatura* w, const QString& cliente)
    {
        // The dates are typed as bare digits in the order day, month, year: 01032026 to 31032026
        // takes in the sheets that other tests date 10 March.
        type(w, "Editraz", cliente);
        type(w, "MaskEdit1", "01032026");
        type(w, "MaskEdit2", "31032026");
        type(w, "MaskEdit3", "10042026");
        type(w, "MaskEdit4", "10042026");
    }
    // The panel shows how many rows the last search found, as plain text: "0" for an empty result.
    QString status(TForm_Fatura* w) { return w->StatusBar1Panel2->text(); }
};

TEST_P(TelaFatura, AnEmptyResultDisablesThePreviewAndThePrintouts)
{
    ficha("C1");
    auto* w = abre();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Fatura Ficha Tempo");
    preenche(w, "C1");
    ASSERT_TRUE(click(w, "SpeedButton3"));
    EXPECT_EQ(status(w), "1");
    EXPECT_TRUE(isEnabled(w, "BitBtn1"));
    EXPECT_TRUE(isEnabled(w, "Btn_MultiFT"));
    EXPECT_FALSE(isEnabled(w, "BitBtn2"));
    // Without the preview installed the button says so.
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());

    // The same window searches again, for a client code with no sheets. The buttons enabled by the
    // first search must go off again, which a fresh window couldn't show.
    type(w, "Editraz", "C9");
    ASSERT_TRUE(click(w, "SpeedButton3"));
    EXPECT_EQ(status(w), "0");
    for (const char* b : {"BitBtn1", "BitBtn2", "Btn_MultiFT", "SpeedButton4", "SpeedButton6", "SpeedButton5", "SpeedButton7"})
        EXPECT_FALSE(isEnabled(w, b)) << b;
}

TEST_P(TelaFatura, TheFirstFailedCheckIsToldAndTheSearchDoesNotRun)
{
    ficha("C1");
    auto* w = abre();
    type(w, "Editraz", "C1");
    type(w, "MaskEdit1", "01032026");
    type(w, "MaskEdit2", "31032026");
    // MaskEdit3 and MaskEdit4 were left blank while client and period are filled, so the due date
    // is the first check to fail.
    ASSERT_TRUE(click(w, "SpeedButton3"));
    EXPECT_EQ(prompts.lastText(), "Data do vencimento inválida  !");
    EXPECT_FALSE(w->listaAberta());
    // Enter moves on to the next control.
    w->activateWindow();
    // QApplication reports focus within the active window, hence the activation first. The test
    // asks that the focus leaves the field, not which control gets it.
    w->filtros->Editraz->setFocus();
    press(w, "Editraz", Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), w->filtros->Editraz);
}

TEST_P(TelaFatura, TypingInTheFolderAfterASearchDiscardsItAndTheMultiSelection)
{
    ui_common::registerScreen("TfrmMultiSelecao", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* { return new PastasEscolhidas; });
    ficha("C1", "P1");
    auto* w = abre();
    preenche(w, "C1");
    ASSERT_TRUE(click(w, "sbtnMultiPastas"));
    EXPECT_EQ(prompts.lastText(), "Não é permitido faturamento em vários contratos diferentes. \rPortanto, deve ser informado um "
                                  "Contrato antes de selecionar várias pastas.");
    EXPECT_TRUE(w->SelecaoPastas.isEmpty());
    type(w, "EdtContrato", "K1");
    PastasEscolhidas::marcar = {"P1"};
    ASSERT_TRUE(click(w, "sbtnMultiPastas"));
    EXPECT_EQ(w->SelecaoPastas, QStringList{"P1"});
    EXPECT_TRUE(w->filtros->lblMultiSelecao->isVisible());
    EXPECT_FALSE(w->filtros->Edit11->isVisible());
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_TRUE(w->listaAberta());

    // The text is set directly because the field is hidden while a multi-selection stands. A
    // single character closes the list and turns the buttons off, so rows found under the old
    // filter can't go on to the preview.
    w->filtros->Edit11->setText("P");
    EXPECT_FALSE(w->listaAberta());
    EXPECT_TRUE(w->SelecaoPastas.isEmpty());
    EXPECT_FALSE(w->filtros->lblMultiSelecao->isVisible());
    for (const char* b : {"BitBtn1", "BitBtn2", "Btn_MultiFT"}) EXPECT_FALSE(isEnabled(w, b)) << b;
}

TEST_P(TelaFatura, GroupingBoxesExcludeEachOther)
{
    auto* w = abre();
    PainelOpcoesFatura* o = w->opcoes;
    // Gives the click something to undo: cbAgrupaPasta starts ticked. Ck_fatOutrocli starts
    // unticked, since its tick would hide cbAgrupaCaso, the box about to be clicked.
    o->cbAgrupaPasta->setChecked(true);
    o->Ck_fatOutrocli->setChecked(false);
    ASSERT_TRUE(click(w, "cbAgrupaCaso"));
    for (QCheckBox* c : {o->cbAgrupaPasta, o->cbAgrupaVarios, o->Ck_fatOutrocli}) {
        // Hiding isn't enough; a box left ticked while out of sight would keep a second grouping
        // in force.
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    }
    ASSERT_TRUE(click(w, "cbAgrupaCaso"));
    for (QCheckBox* c : {o->cbAgrupaPasta, o->cbAgrupaVarios, o->Ck_fatOutrocli}) EXPECT_TRUE(c->isVisible());

    ASSERT_TRUE(click(w, "Ck_fatOutrocli"));
    EXPECT_TRUE(o->EditOutro_cli->isVisible());
    EXPECT_FALSE(o->cbAgrupaCaso->isVisible());
    // Grouping by clients unticks Ck_fatOutrocli; its client field goes with it and cbAgrupaCaso
    // appears again, while the economic group list comes into view.
    ASSERT_TRUE(click(w, "chbAgrupaClientes"));
    EXPECT_FALSE(o->Ck_fatOutrocli->isChecked());
    EXPECT_FALSE(o->EditOutro_cli->isVisible());
    EXPECT_TRUE(o->dblGrupoEconomico->isVisible());
    EXPECT_TRUE(o->cbAgrupaCaso->isVisible());
}

TEST_P(TelaFatura, AForeignCurrencyContractFixesTheInvoiceCurrency)
{
    parametro("MultiplasMoedas");
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, tipo_correcao_taxa) VALUES (2, 'Dólar', 'US$', 0)");
    // Number 120 begins with 12 and holds another currency, so a lookup by prefix could pick the
    // wrong row. Both numbers also match the pattern 1% used further down.
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Moeda) VALUES ('12', 'C1', 'US$'), ('120', 'C1', 'R$')");
    auto* w = abre();
    QComboBox* moeda = w->filtros->DBLookupComboBox15;
    w->filtros->EdtContrato->setText("12");
    EXPECT_EQ(moeda->currentText(), "US$");
    EXPECT_FALSE(moeda->isEnabled());
    // A pattern is no contract: the field empties at once.
    w->filtros->EdtContrato->setText("1%");
    // With the field empty no contract fixes the currency, so the box falls back to R$ and is
    // unlocked, without a message.
    EXPECT_EQ(w->filtros->EdtContrato->text(), "");
    EXPECT_EQ(moeda->currentText(), "R$");
    EXPECT_TRUE(moeda->isEnabled());
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(TelaFatura, TheSelectionDialogHandsTheCheckedNumbersToThePreview)
{
    auto acoes = std::make_shared<AcoesGravadas>();
    core::installService<AcoesFaturaFicha>(acoes);
    // The numbers of the first and third sheets are kept. The one between stays unticked, so a
    // mix-up of rows would show in the list handed on.
    const int a = ficha("C1");
    ficha("C1");
    const int b = ficha("C1");
    auto* w = abre();
    preenche(w, "C1");
    ASSERT_TRUE(click(w, "SpeedButton3"));
    // The click on Btn_MultiFT doesn't return until the modal dialog closes, so the work inside
    // the dialog is queued beforehand and runs from the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TFrm_Faturamento_FT_Selecionar*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Faturamento de Ficha Tempo (Seleção)");
        auto* lista = d->findChild<QTreeWidget*>("clbFichas");
        ASSERT_EQ(lista->topLevelItemCount(), 3);
        EXPECT_EQ(lista->topLevelItem(0)->text(3), "100,00");
        lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        lista->topLevelItem(2)->setCheckState(0, Qt::Checked);
        click(d, "btnSelecionar");
    });
    ASSERT_TRUE(click(w, "Btn_MultiFT"));
    ASSERT_EQ(acoes->vistas.size(), 1);
    EXPECT_EQ(acoes->vistas.front(), (QList<int>{a, b}));

    // Marking a second row in the grid points to the dialog and clears the marks.
    QItemSelectionModel* marcas = w->DBGrid1->view()->selectionModel();
    const QAbstractItemModel* linhas = w->DBGrid1->view()->model();
    marcas->select(linhas->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(prompts.texts().filter("Selecionar Fichas T.").isEmpty());
    // Select without Clear adds to the marks, so two rows are now marked. One row is accepted in
    // silence; the second brings the message and clears both.
    marcas->select(linhas->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(prompts.lastText(), "Para multi-seleção, favor utilizar o botão 'Selecionar Fichas T.' ao lado direito desta tela.");
    EXPECT_FALSE(marcas->hasSelection());

    // Nothing checked: no preview, nothing handed on.
    QTimer::singleShot(0, [&] { click(QApplication::activeModalWidget(), "btnSelecionar"); });
    ASSERT_TRUE(click(w, "Btn_MultiFT"));
    // The size is still 1 from the first round. The selection must be empty as well, or the
    // numbers chosen earlier would linger for a later preview.
    EXPECT_EQ(acoes->vistas.size(), 1);
    EXPECT_TRUE(w->SelecaoFichasDialogo.isEmpty());
}

TEST_P(TelaFatura, CentralModeLocksTheUnitItGives)
{
    for (const QString& unidade : {QStringLiteral("U1"), QString()}) {
        auto* w = new TForm_Fatura(nullptr);
        // Set between construction and inicia(9), which is why createScreen isn't used here. With
        // U1 the unit field is filled and locked; with an empty unit it stays free to choose.
        w->UnidadeCentral = unidade;
        ASSERT_TRUE(w->inicia(9));
        show(w);
        EXPECT_TRUE(w->ModoCentral);
        EXPECT_EQ(w->filtros->unidade(), unidade);
        EXPECT_EQ(isEnabled(w, "DblUnidade"), unidade.isEmpty()) << unidade.toStdString();
    }
}

TEST_P(TelaFatura, TheListIsExportedToExcel)
{
    QStringList abertos;
    ui_common::setAbreArquivoHook([&](const QString& f) {
        abertos << f;
        return true;
    });
    const int n = ficha("C1", {}, {}, 1, QDate(2026, 3, 10), 0, 1234.5);
    auto* w = abre();
    preenche(w, "C1");
    ASSERT_TRUE(click(w, "SpeedButton3"));
    // Queued before the click, since the export asks its question while the click is still
    // running.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "SB_Exportar_Excel"));
    ui_common::setAbreArquivoHook({});
    const QString arquivo = ui_common::ultimaExportacaoExcel();
    ASSERT_FALSE(arquivo.isEmpty());
    QProcess p;
    // Prints the rows of the first worksheet as one JSON array of arrays. Dates are turned into
    // text because json can't write a datetime. With -c, the path after the script is sys.argv[1].
    p.start("/usr/bin/python3", {"-c",
                                 "import json, sys, datetime, openpyxl\n"
                                 "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                 "print(json.dumps([[str(c.value) if isinstance(c.value, datetime.datetime) else c.value "
                                 "for c in r] for r in ws.iter_rows()]))",
                                 arquivo});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile::remove(arquivo);
    const QJsonArray linhas = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas.at(0).toArray().at(0).toString(), "Número");
    EXPECT_EQ(linhas.at(0).toArray().at(1).toString(), "Cliente");
    const QJsonArray linha = linhas.at(1).toArray();
    EXPECT_EQ(linha.at(0).toInt(), n);
    EXPECT_EQ(linha.at(1).toString(), "Cliente Um SA");
    EXPECT_TRUE(linha.at(3).toString().startsWith("2026-03-10"));
    EXPECT_DOUBLE_EQ(linha.at(6).toDouble(), 1234.5);
}

TEST_P(TelaFatura, UnderSeveralCurrenciesTheAmountsCarryTheInvoiceCurrency)
{
    // The order matters: parametro() switches the setting on for the second round and nothing in
    // the loop switches it off. The rounds use different clients, so each search finds one row.
    for (const bool varias : {false, true}) {
        SCOPED_TRACE(varias);
        if (varias) {
            parametro("MultiplasMoedas");
            db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Moeda) VALUES ('K1', 'C1', 'R$')");
            ficha("C1", {}, {}, 1, QDate(2026, 3, 10), 0, 1234.5, "K1");
        } else {
            ficha("C2", {}, {}, 1, QDate(2026, 3, 10), 0, 1234.5);
        }
        auto* w = abre();
        preenche(w, varias ? "C1" : "C2");
        if (varias) w->filtros->EdtContrato->setText("K1");
        ASSERT_TRUE(click(w, "SpeedButton3"));
        ASSERT_EQ(status(w), "1") << prompts.lastText().toStdString();
        const QAbstractItemModel* linhas = w->DBGrid1->view()->model();
        EXPECT_EQ(linhas->index(0, 6).data(Qt::DisplayRole).toString(), varias ? " R$ 1.234,50" : "1.234,50");
        w->close();
    }
}

TEST_P(TelaFatura, ThePopupItemExportsUnderTheWaitWindow)
{
    // Without a delay the wait window is gone by the time the last lines look for it.
    ui::setCloseDelay(0);
    QString espera;
    // The hook is called while the export is still running, when the wait window is up and its
    // text can be read. The file isn't needed here, so it is deleted on the spot.
    ui_common::setAbreArquivoHook([&](const QString& f) {
        if (auto* j = ui::janelaMensagem()) espera = j->Lbl_processo->text();
        QFile::remove(f);
        return true;
    });
    ficha("C1");
    auto* w = abre();
    preenche(w, "C1");
    ASSERT_TRUE(click(w, "SpeedButton3"));
    QMenu* menu = w->DBGrid1->popupMenu();
    ASSERT_TRUE(menu);
    auto* item = menu->findChild<QAction*>("ExportarparaExcel1");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "Exportar para Excel");
    prompts.answer(ui::Answer::Yes);
    item->trigger();
    ui_common::setAbreArquivoHook({});
    ui::setCloseDelay(1000);
    EXPECT_FALSE(ui_common::ultimaExportacaoExcel().isEmpty());
    EXPECT_EQ(espera, "Aguarde exportação para Excel...");
    EXPECT_EQ(ui::janelaMensagem(), nullptr);
    EXPECT_FALSE(w->Gauge1->isVisible());
}

LAVRIX_INSTANTIATE_DB_TEST(TelaFatura);

} // namespace
} // namespace lavrix::test
