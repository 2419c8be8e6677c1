// The payables/receivables screen's search panel buttons and its listing,
// headless: the pickers into their edits, the multi-selections bound by the
// search, the value edits rewritten when left, the totals below the grid
// (and the Ulmo-SP selection totals), the slip cell's editing, the striped
// rows the payments screen reads, the layout keys, the commission tab's
// switch and the payables ready for a payment remittance.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/registerpayables.h"
#include "payables/rules/gradecpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_baixas.h"
#include "payables/screens/tform_cpr.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/shellopen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

// Every registry picker answers the code it is given for its operation
// (none: the current text, as a cancelled picker does).
class SeletorGradeCpr : public ui_common::Seletores {
public:
    // Looked up by operation name. A missing key gives back the text the edit had, while a key
    // holding an empty string really answers with nothing, so the two ways of cancelling can be
    // told apart.
    QHash<QString, QString> respostas;
    // Each request is kept in call order, cancelled ones included, so a test can check both the
    // first and the latest.
    QList<ui_common::PedidoSeletor> pedidos;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p;
        return respostas.value(p.operacao, p.atual);
    }
};

// The check-list dialog ticking the codes it is told.
class MultiSelecaoGradeCpr : public QWidget, public ui_common::DialogoMultiSelecao {
public:
    // Static because the screen's button creates the dialog through the registered factory and the
    // test never holds the instance. The values outlive a test, so set marcar before each click.
    static inline QStringList configuracao;
    static inline QStringList marcar;
    void configura(const QString& t, const QString& chave, const QString& exibido, const db::SqlCondition&) override
    {
        configuracao = {t, chave, exibido};
    }
    // Replaces the caller's list with marcar as it stands, blanks and repeats included, which
    // leaves any tidying to the search panel.
    void Inicia(QStringList& lista) override { lista = marcar; }
};

// Fixture that opens the listing over a real database with pickers, access check and session under
// the test's control. Those are process-wide, so whatever SetUp or a test installs has to be
// undone in TearDown.
class GradeCprTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        ui_common::setAccessCheck([](const QString&, bool) { return true; });
        payables::registerPayables();
        core::installService<ui_common::Seletores>(seletor);
        // Deleting first lets the insert succeed even if a row with this code is already there.
        // Records made by cpr() all carry this entry type.
        db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('HON')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
        core::datamGer().RefreshSistema();
    }
    // GoogleTest calls this even when SetUp stopped early, so each step must also work when
    // nothing was installed. The multi-selection screen and the installation name are reset here
    // although only single tests set them.
    void TearDown() override
    {
        ScreenTest::TearDown();
        core::installService<ui_common::Seletores>(nullptr);
        ui_common::unregisterScreen("TfrmMultiSelecao");
        ui_common::setAccessCheck({});
        core::datamGer().setInstalacao(QString());
        core::session().clear();
    }
    // Inserts one record and returns the id that tests compare with Cpr_ident. The amount goes
    // into both Valor and Valor_Or, and the due date is the same for all, so records differ only
    // by what the caller passes.
    int cpr(const char* numero, const char* cliente, const char* tipo, int status, int valor, int valorPg = 0,
            QVariant envio = 0)
    {
        return InsereCPR(db(), {{"Tipodoc", "FAT"},
                                {"Numdoc", numero},
                                {"Cliente", cliente},
                                {"Tipo", tipo},
                                {"Tipolan", "HON"},
                                {"Centro", "S1"},
                                {"Valor", valor},
                                {"Valor_Or", valor},
                                {"Valor_pg", valorPg},
                                {"Moeda", "R$"},
                                {"Status", status},
                                {"status_envio_pagfor", envio},
                                {"Dt_Vencim", QDate(2026, 3, 10).startOfDay()}});
    }
    TForm_cpr* abre(bool procura = true)
    {
        auto* w = show(new TForm_cpr);
        EXPECT_TRUE(w->Inicia("R"));
        w->pesquisa->udata->setChecked(false);
        w->pesquisa->defineTipo(TipoPesquisaCPR::Todos);
        if (procura) EXPECT_TRUE(click(w->pesquisa, "procb"));
        return w;
    }
    static QString texto(QLabel* l) { return l->text().trimmed(); }
    // A press and release on the cell of that field in the row.
    static void clicaCelula(TForm_cpr* w, int linha, const char* campo)
    {
        ui_common::Grid* g = w->cxGridCprDBTableView;
        QTreeView* v = g->view();
        const QModelIndex i = v->model()->index(linha, g->columnByField(QString::fromLatin1(campo)));
        v->setCurrentIndex(i);
        // Scrolling comes before visualRect, since a cell outside the viewport cannot receive the
        // click. A hidden column gives an invalid rectangle and stops at the check below, which
        // leaves only this helper and not the calling test.
        v->scrollTo(i);
        const QRect r = v->visualRect(i);
        ASSERT_TRUE(r.isValid()) << campo;
        // The click lands a quarter of the width left of the centre: in a cell 80 pixels wide, 20
        // pixels to the left.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center() - QPoint(r.width() / 4, 0));
    }

    // Built with the fixture object, so it exists before SetUp installs it, and each test starts
    // with no answers and no recorded requests.
    std::shared_ptr<SeletorGradeCpr> seletor = std::make_shared<SeletorGradeCpr>();
};

TEST_P(GradeCprTest, EachPickerFillsItsEditAndACancelledOneLeavesIt)
{
    auto* w = abre(false);
    PainelPesquisaCPR* p = w->pesquisa;
    // Must be typed before the first click, because the first recorded request is checked for this
    // code at the end.
    p->Edit3->setText("C7");
    struct Caso {
        const char* botao;
        const char* operacao;
        QLineEdit* edit;
    };
    const Caso casos[] = {{"SpeedButton9", "IniciaCon", p->Edit11},
                          {"SpeedButton11", "IniciaLanCPR", p->Edit9},
                          {"SpeedButton12", "IniciaBan", p->edtBanco},
                          {"SpeedButton16", "Iniciafor", p->Edit12},
                          {"Spb_Setor_Pesquisa", "IniciaSet", p->Edt_Setor_Pesquisa}};
    for (const Caso& c : casos) {
        c.edit->setText("ANTES");
        // The assignment replaces the whole table, so only this button's operation has an answer.
        // A button asking for another operation would get "ANTES" back and fail the check.
        seletor->respostas = {{QString::fromLatin1(c.operacao), "NOVO"}};
        ASSERT_TRUE(click(p, c.botao)) << c.botao;
        EXPECT_EQ(seletor->pedidos.last().operacao, QString::fromLatin1(c.operacao));
        EXPECT_EQ(c.edit->text(), "NOVO") << c.botao;
        // Cancelled: the accounts picker answers nothing, the others the text they had.
        seletor->respostas = {{"IniciaCon", ""}};
        ASSERT_TRUE(click(p, c.botao));
        EXPECT_EQ(c.edit->text(), "NOVO") << c.botao;
    }
    // The accounts are the client's typed in "Cliente / Fornecedor".
    EXPECT_EQ(seletor->pedidos.first().argumento, "C7");
    // Without pickers installed the user is told and nothing changes.
    core::installService<ui_common::Seletores>(nullptr);
    ASSERT_TRUE(click(p, "SpeedButton12"));
    EXPECT_EQ(p->edtBanco->text(), "NOVO");
    EXPECT_EQ(prompts.lastText(), "Esta função não está disponível nesta versão do Lavrix.");
}

TEST_P(GradeCprTest, MultiSelectionsAreBoundByTheSearchAsLists)
{
    // The document number repeats the client code, one record for each client.
    for (const char* c : {"C1", "C2", "C3", "C4"}) cpr(c, c, "R", 2, 10);
    auto* w = abre();
    ASSERT_EQ(w->cpr().recordCount(), 4);
    // Until the dialog is installed: the message, and the list stays empty.
    ASSERT_TRUE(click(w->pesquisa, "SpeedButton20"));
    EXPECT_EQ(prompts.lastText(), "Esta função não está disponível nesta versão do Lavrix.");
    EXPECT_TRUE(w->pesquisa->clientesSelecao1.isEmpty());

    ui_common::registerScreen("TfrmMultiSelecao", [](QWidget* pai, const ui_common::ScreenRequest&) {
        auto* d = new MultiSelecaoGradeCpr;
        // The Dialog flag has to be passed again: setParent with a parent alone would turn the
        // widget into an embedded child instead of a window.
        d->setParent(pai, Qt::Dialog);
        return d;
    });
    // Five codes go in and three come out: the blank and the second C3 are dropped, and the order
    // of first appearance is kept.
    MultiSelecaoGradeCpr::marcar = {"C1", "C3", "C4", "", "C3"};
    ASSERT_TRUE(click(w->pesquisa, "SpeedButton20"));
    EXPECT_EQ(MultiSelecaoGradeCpr::configuracao, (QStringList{"vw_rirod_clientes", "codigo", "nome"}));
    EXPECT_EQ(w->pesquisa->clientesSelecao1, (QStringList{"C1", "C3", "C4"}));
    // A client with an apostrophe is a bound value, not SQL text.
    MultiSelecaoGradeCpr::marcar = {"C2", "O'Hara"};
    ASSERT_TRUE(click(w->pesquisa, "SpeedButton21"));
    EXPECT_EQ(MultiSelecaoGradeCpr::configuracao.first(), "vw_rirod_fornec");
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    // Both lists apply: only C3 would be in both, and none is; clear the suppliers.
    EXPECT_EQ(w->cpr().recordCount(), 0);
    w->pesquisa->clientesSelecao2.clear();
    // With only the first list left, C2 is the one record of the four that is filtered out.
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    QStringList listados;
    for (int i = 0; i < w->cpr().recordCount(); ++i) listados << w->cpr().valueAt(i, "Cliente").toString();
    // Sorted so that the check does not depend on the listing's order.
    listados.sort();
    EXPECT_EQ(listados, (QStringList{"C1", "C3", "C4"}));
    // Entry types show their code beside the description; the list keeps at most 5000 codes.
    QStringList muitos;
    // Three codes more than the limit, all different, so the cut comes from the limit and not from
    // the removal of repeats.
    for (int i = 0; i < MaximoMultiSelecaoCPR + 3; ++i) muitos << QString::number(i);
    MultiSelecaoGradeCpr::marcar = muitos;
    ASSERT_TRUE(click(w->pesquisa, "SpeedButton19"));
    EXPECT_EQ(MultiSelecaoGradeCpr::configuracao, (QStringList{"rirod_tipolan", "codigo", "descricao"}));
    EXPECT_EQ(w->pesquisa->tiposLan.size(), MaximoMultiSelecaoCPR);
}

TEST_P(GradeCprTest, ValueEditsAreRewrittenWhenLeftAndTheDatesFollowUsarDatas)
{
    struct Caso {
        const char* digitado;
        const char* reescrito;
    };
    // With a comma present, dots are thousands separators: "1.234,5" becomes 1234.50. Without one
    // the dot is the decimal mark, so an already rewritten "1234.50" is stable. Halves round up
    // (0,005 gives 0.01), text that is no number becomes 0.00, and an empty edit stays empty.
    const Caso casos[] = {{"1.234,5", "1234.50"}, {"1234.50", "1234.50"}, {"10", "10.00"},
                          {"0,005", "0.01"},      {"abc", "0.00"},        {"", ""}};
    auto* w = abre(false);
    for (const Caso& c : casos)
        for (const char* edit : {"Edit6", "Edit10"}) {
            type(w->pesquisa, edit, QString::fromUtf8(c.digitado));
            press(w->pesquisa, edit, Qt::Key_Return);
            EXPECT_EQ(find<QLineEdit>(w->pesquisa, edit)->text(), QString::fromUtf8(c.reescrito)) << c.digitado;
        }
    EXPECT_EQ(ValorPesquisaCPR("1.234,5"), Currency::parse(QStringLiteral("1234.5")));
    // A blank text yields no value at all, which differs from zero.
    EXPECT_FALSE(ValorPesquisaCPR(" "));

    // Switched on first because abre() left it unchecked, and setting a checkbox to the state it
    // already has emits no toggle.
    w->pesquisa->udata->setChecked(true);
    EXPECT_TRUE(w->pesquisa->Msk_DataInicio->isEnabled());
    w->pesquisa->udata->setChecked(false);
    EXPECT_FALSE(w->pesquisa->Msk_DataInicio->isEnabled());
    EXPECT_FALSE(w->pesquisa->Msk_DataFim->isEnabled());

    ASSERT_TRUE(click(w->pesquisa, "SB_Ajuda_Pesquisa"));
    EXPECT_EQ(prompts.lastText(), "Ao ativar esta opção, a pesquisa será realizada de forma mais rápida, porém o grid "
                                  "perderá todas suas funcionalidades como : \r1 - Ordenação\r2 - Filtros\r3 - "
                                  "Personalização");
}

TEST_P(GradeCprTest, TotalsLeaveSettledRecordsOutOfTheOpenAmountAndKeepTheCurrentRow)
{
    cpr("1", "C1", "R", 2, 1000);
    const int baixado = cpr("2", "C1", "R", 4, 50, 50);
    cpr("3", "C1", "R", 5, 30);      // cancelled: still counted
    cpr("4", "C1", "P", 3, 20, 5);   // partly paid: what remains
    auto* w = abre();
    ASSERT_EQ(w->cpr().recordCount(), 4);
    // Placed on a chosen record so that a totalling pass that lost the position would show in the
    // next check.
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", baixado));
    w->TotalizadorCPRs();
    EXPECT_EQ(w->cpr().value("Cpr_ident").toInt(), baixado);
    EXPECT_EQ(texto(w->lblContas), "4");
    // Open amount: 1000 + 0 for the settled record + 30 + (20 - 5) = 1045. "P" records are added,
    // not subtracted.
    EXPECT_EQ(texto(w->lblAtual), "1.045,00");
    // Full values whatever was paid: 1000 + 50 + 30 + 20 = 1100.
    EXPECT_EQ(texto(w->lblLiber), "1.100,00");
    EXPECT_EQ(w->StatusBar1->text(), "4");

    // Selecting rows changes nothing outside Ulmo-SP.
    ui_common::selecionaLinhas(w->cxGridCprDBTableView, {0, 1, 2});
    EXPECT_EQ(texto(w->lblContas), "4");
}

TEST_P(GradeCprTest, UlmoSpTotalsTheSelectedRows)
{
    core::datamGer().setInstalacao("Ulmo-SP");
    cpr("1", "C1", "R", 2, 100);
    cpr("2", "C1", "R", 3, 50, 20);
    cpr("3", "C1", "P", 2, 7);
    cpr("4", "C1", "R", 2, 1000);
    auto* w = abre();
    ASSERT_EQ(w->cpr().recordCount(), 4);
    QList<int> tres;
    // Rows are found by document number, since their position in the listing is not assumed.
    for (int i = 0; i < 4; ++i)
        if (w->cpr().valueAt(i, "Numdoc").toString() != "4") tres << i;
    ui_common::selecionaLinhas(w->cxGridCprDBTableView, tres);
    EXPECT_EQ(texto(w->lblContas), "3");
    // Selected rows only: 100 + (50 - 20) + 7 = 137 still open, and 100 + 50 + 7 = 157 in full.
    // The unselected 1000 is in neither.
    EXPECT_EQ(texto(w->lblAtual), "137,00");
    EXPECT_EQ(texto(w->lblLiber), "157,00");
    EXPECT_EQ(w->marcaRecargaBaixas, w->cpr().value("Cpr_ident").toInt());
}

TEST_P(GradeCprTest, TheSlipCellArmsTheGridsEditingAndAnotherColumnEndsIt)
{
    cpr("1", "C1", "R", 2, 100);
    auto* w = abre();
    // The column must be visible, otherwise the cell has no rectangle to click.
    w->cxGridCprDBTableView->setColumnVisible(w->cxGridCprDBTableView->columnByField("codigo_boleto"), true);
    EXPECT_FALSE(w->edicaoGradeCpr());
    clicaCelula(w, 0, "codigo_boleto");
    EXPECT_TRUE(w->edicaoGradeCpr());
    clicaCelula(w, 0, "Dt_Vencim");
    EXPECT_FALSE(w->edicaoGradeCpr());
    // The invoice number column arms editing just as the slip column does.
    clicaCelula(w, 0, "NumNf");
    EXPECT_TRUE(w->edicaoGradeCpr());

    // The kind column's colours.
    struct Caso {
        const char* tipo;
        std::optional<QColor> fundo;
    };
    // A kind other than R or P has no colours, so the result is empty; presence is compared first
    // and the colours are read only when both sides have them.
    for (const Caso& c : {Caso{"R", QColor(Qt::blue)}, Caso{"P", QColor(Qt::red)}, Caso{"X", std::nullopt}}) {
        const auto cores = CoresColunaTipoCPR(QString::fromLatin1(c.tipo));
        EXPECT_EQ(cores.has_value(), c.fundo.has_value()) << c.tipo;
        if (cores && c.fundo) {
            EXPECT_EQ(cores->fundo, *c.fundo);
            EXPECT_EQ(cores->texto, QColor(Qt::white));
        }
    }
}

TEST_P(GradeCprTest, TheStripedChoiceIsKeptForThePaymentsScreen)
{
    auto* w = abre(false);
    EXPECT_FALSE(w->gradeListrada());
    EXPECT_EQ(w->PopGridZebrado->text(), "Efeito listrado");
    for (bool ligada : {true, false}) {
        // Each trigger flips the state, so the two rounds go on and then off. The menu text names
        // what the next click will do, not the present state.
        w->PopGridZebrado->trigger();
        EXPECT_EQ(w->gradeListrada(), ligada);
        EXPECT_EQ(w->PopGridZebrado->text(), ligada ? "Retirar efeito listrado" : "Efeito listrado");
        EXPECT_EQ(core::LeConfigLocal("CPR", "GriZebrado"), ligada ? "1" : "0");
        // A fresh payments screen in each round, so its menu text comes from the stored setting
        // when inicia() runs.
        auto* baixas = show(new TForm_Baixas);
        baixas->inicia();
        EXPECT_EQ(baixas->PopGridZebrado->text(), ligada ? "Retirar efeito listrado" : "Efeito listrado");
        baixas->close();
    }
    // A new screen starts without stripes.
    EXPECT_FALSE(show(new TForm_cpr)->gradeListrada());
}

TEST_P(GradeCprTest, CustomisingTheGridKeepsItsMultipleSelection)
{
    auto* w = abre(false);
    ASSERT_TRUE(w->cxGridCprDBTableView->multiSelect());
    QString aberta;
    // Queued before the click because the modal dialog keeps click() from returning. The timer
    // fires inside the dialog's own event loop, notes its class and closes it. If no dialog opens,
    // aberta stays empty and the check below fails.
    QTimer::singleShot(0, [&aberta] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            aberta = QString::fromLatin1(m->metaObject()->className());
            m->close();
        }
    });
    ASSERT_TRUE(click(w, "SB_Customizar_Grid"));
    // Only the ending is compared, as Qt's class name includes the namespace.
    EXPECT_TRUE(aberta.endsWith("TFrm_Personalizar_Grid")) << aberta.toStdString();
    EXPECT_TRUE(w->cxGridCprDBTableView->multiSelect());
}

TEST_P(GradeCprTest, TheListingIsExportedToAWorkbook)
{
    cpr("1", "C1", "R", 2, 1234);
    cpr("2", "C1", "P", 2, 10);
    auto* w = abre();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("cpr.xlsx");
    QStringList abertos;
    // Records the file instead of opening it in an external program; returning true reports it as
    // opened.
    ui_common::setAbreArquivoHook([&](const QString& f) {
        abertos << f;
        return true;
    });
    // The file name has to be queued before the export is triggered, since the prompt is answered
    // during the trigger.
    prompts.answerFile(arquivo);
    w->ExportarparaExcel1->trigger();
    // Removed straight away because the hook refers to a local list of this test.
    ui_common::setAbreArquivoHook({});
    EXPECT_EQ(abertos, QStringList{arquivo});
    QProcess p;
    // The workbook is read back by an independent library and printed as JSON rows; default=str
    // turns values JSON cannot hold, such as dates, into text.
    p.start("/usr/bin/python3", {"-c",
                                 "import json, sys, openpyxl\n"
                                 "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                 "print(json.dumps([[c.value for c in r] for r in ws.iter_rows()], default=str))",
                                 arquivo});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QByteArray saida = p.readAllStandardOutput();
    const QJsonArray linhas = QJsonDocument::fromJson(saida).array();
    ASSERT_EQ(linhas.size(), 4) << saida.toStdString(); // captions, two records, the footer's sums
    const QJsonArray titulos = linhas.at(0).toArray();
    // Columns are found by caption, so their order is free. A missing caption gives -1, which the
    // assertions stop before it is used as an index.
    const int tp = int(titulos.toVariantList().indexOf(QVariant("Tp")));
    const int liberado = int(titulos.toVariantList().indexOf(QVariant("Valor Liberado")));
    ASSERT_GE(tp, 0);
    ASSERT_GE(liberado, 0);
    QStringList lidos;
    for (int i = 1; i < 3; ++i)
        lidos << linhas.at(i).toArray().at(tp).toString() + QString::number(linhas.at(i).toArray().at(liberado).toDouble());
    lidos.sort();
    EXPECT_EQ(lidos, (QStringList{"P10", "R1234"}));
    // The footer adds both kinds: 1234 + 10 = 1244.
    EXPECT_DOUBLE_EQ(linhas.at(3).toArray().at(liberado).toDouble(), 1244);
}

TEST_P(GradeCprTest, CtrlSSavesTheLayoutAndCtrlRRemovesIt)
{
    auto* w = abre(false);
    const auto layouts = [this] {
        return scalar("SELECT COUNT(*) FROM Rirod_GridPersonalizado WHERE usuario = 'U1'").toInt();
    };
    // Later counts are relative to this one, so layouts already stored for the user do no harm.
    const int antes = layouts();
    prompts.answer(ui::Answer::No);
    press(w, "cxGridCprDBTableView", Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(prompts.lastText(), "Deseja salvar a ordem das colunas do grid de prazos ?");
    EXPECT_EQ(layouts(), antes);
    prompts.answer(ui::Answer::Yes);
    press(w, "cxGridCprDBTableView", Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(layouts(), antes + 1);
    prompts.answer(ui::Answer::Yes);
    press(w, "cxGridCprDBTableView", Qt::Key_R, Qt::ControlModifier);
    // Restoring shows two messages, the confirmation and then the notice to reopen the form, so
    // the question is the last but one.
    EXPECT_EQ(prompts.texts().at(prompts.texts().size() - 2),
              "Deseja realmente restaurar as colunas por padrão ? \rSuas configurações serão apagadas !");
    EXPECT_EQ(prompts.lastText(), "Favor fechar o formulário e abrir novamente para que as novas configurações sejam aplicadas !");
    EXPECT_EQ(layouts(), antes);
}

TEST_P(GradeCprTest, PayablesReadyForARemittanceAndTheCommissionTabSwitch)
{
    struct Caso {
        int status;
        QVariant envio;
        bool listado;
    };
    // Only status 2 with a sending status of null or 0 is ready; 1 and 2 are left out, and so are
    // statuses 3 and 0.
    const Caso casos[] = {{2, QVariant(), true}, {2, 0, true}, {2, 1, false}, {2, 2, false}, {3, 0, false}, {0, 0, false}};
    QList<int> esperados;
    int n = 0;
    for (const Caso& c : casos) {
        const int id = cpr(QByteArray::number(++n).constData(), "F1", "P", c.status, 10, 0, c.envio);
        if (c.listado) esperados << id;
    }
    auto* w = abre();
    ASSERT_EQ(w->cpr().recordCount(), int(std::size(casos)));
    QList<int> ordem;
    // The expected ids are collected in listing order, because that is the order the method must
    // return, not the order of insertion.
    for (int i = 0; i < w->cpr().recordCount(); ++i)
        if (esperados.contains(w->cpr().valueAt(i, "Cpr_ident").toInt())) ordem << w->cpr().valueAt(i, "Cpr_ident").toInt();
    // The cursor is parked on the last row so the check after the call can tell whether the
    // position was restored.
    w->cpr().last();
    const int atual = w->cpr().value("Cpr_ident").toInt();
    EXPECT_EQ(w->ListaCPRsPagFor(), ordem);
    EXPECT_EQ(w->cpr().value("Cpr_ident").toInt(), atual);
    // A closed listing must give an empty list, not an error.
    w->cpr().close();
    EXPECT_TRUE(w->ListaCPRsPagFor().isEmpty());

    QList<bool> chamadas;
    w->listasComissoes = [&](bool abrir) { chamadas << abrir; };
    // The tab is made visible before it is selected. Entering it calls the callback with true, and
    // leaving it for the first tab calls it with false, once each.
    w->registro->setTabVisible(w->registro->indexOf(w->tsComissoes), true);
    w->registro->setCurrentWidget(w->tsComissoes);
    w->registro->setCurrentIndex(0);
    EXPECT_EQ(chamadas, (QList<bool>{true, false}));
}

// The tests above are parameterised, so they run only for the parameters supplied by this
// instantiation.
LAVRIX_INSTANTIATE_DB_TEST(GradeCprTest);

} // namespace
