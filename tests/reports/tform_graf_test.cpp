// The statistics screen through its controls: the layout's defaults, the
// grouping list (a duplicate, an item moved up), the search's checks, a
// count by sector and a listing in the grid, the folder tab's failing lines
// leaving the previous result, the limit that is not a number, saving
// before any search, the workflow lock and the unit after "Limpar filtro"
// and after a restore (the condition lines coming back), the project types
// in force after "Limpar filtro", the three exports read back by
// independent readers, an export that cannot be written, and the double
// click opening the folder.
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "core/session.h"
#include "platform/money/currency.h"
#include "reports/data/filtrossalvos.h"
#include "reports/registerreports.h"
#include "reports/data/resultadoestatistica.h"
#include "reports/data/selecaoestatistica.h"
#include "reports/screens/controlesfiltro.h"
#include "reports/screens/painelfiltrocondicoes.h"
#include "reports/screens/painelresultadoestatistica.h"
#include "reports/screens/tform_graf.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>

namespace lavrix::test {
namespace {

using reports::Tform_graf;

// Answers the multiple-selection request without showing a window: Inicia replaces the caller's
// list with escolha. The list is static because the registered factory makes a new object for each
// opening, which a test could not reach beforehand. It keeps its value from one test to the next,
// so set it before clicking a button that opens the dialog.
class MultiSelecaoGraf : public QWidget, public ui_common::DialogoMultiSelecao {
public:
    static QStringList escolha;
    void configura(const QString&, const QString&, const QString&, const db::SqlCondition&) override {}
    void Inicia(QStringList& lista) override { lista = escolha; }
};
QStringList MultiSelecaoGraf::escolha;

class PastasGraf : public core::FormPastas {
public:
    QString aberta;
    bool todosStatus = false;
    QWidget* telaAberta() const override { return nullptr; }
    QWidget* abreextTodosStatus(const QString& codigo) override
    {
        todosStatus = true;
        aberta = codigo;
        return nullptr;
    }
    QWidget* inicia() override { return nullptr; }
    QWidget* abreext(const QString& codigo) override
    {
        aberta = codigo;
        return nullptr;
    }
    void PesquisaPastas() override {}
    QString pastaAtual() const override { return {}; }
    int movimentacaoAtual() const override { return 0; }
    void AjustaAoPainel() override {}
    void AbreContasCliente() override {}
    bool gravaLitisconsorcio(const QVariant&, const QVariant&) override { return false; }
};

class TformGrafTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base SetUp only ends that function. Without this check
        // the inserts below would still run against a database that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        reports::registerReports();
        // Has to come after registerReports(), which registers the real dialog under the same
        // name; the other way round the tests would meet a modal window.
        ui_common::registerScreen(QStringLiteral("TfrmMultiSelecao"),
                                  [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* { return new MultiSelecaoGraf; });
        pastas = std::make_shared<PastasGraf>();
        // The test keeps its own pointer to the service it installs, so it can read what the
        // screen asked of it.
        core::installService<core::FormPastas>(pastas);
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('C1', 'Um', 'C', 'Ativo')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível'), ('S2', 'Trabalhista')");
        db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('T1', 'Um'), ('T2', 'Dois')");
        // The later expectations are worked out from these three rows: sector S1 holds F1 and F2
        // (100 + 50 = 150), S2 holds F3 (10), 160 in all; type T2 is F2 alone; unit U2 is F2 and
        // F3. Changing a row changes the results of several tests.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, ValorCausa, TipoP, Descricao, Unidade) VALUES "
                  "('F1', 'C1', '1', 'C1', 'S1', 100, 'T1', 'Primeira', 'U1'), ('F2', 'C1', '2', 'C1', 'S1', 50, 'T2', 'Segunda', 'U2'), "
                  "('F3', 'C1', '3', 'C1', 'S2', 10, 'T1', 'Terceira', 'U2')");
    }
    void TearDown() override
    {
        // The service, the installation, the screen registration and the session are global and
        // would reach the next test, so each is put back before the base class takes down its own
        // part.
        core::installService<core::FormPastas>(nullptr);
        core::datamGer().setInstalacao(QString());
        ui_common::unregisterScreen(QStringLiteral("TfrmMultiSelecao"));
        core::session() = core::Session();
        ScreenTest::TearDown();
    }
    Tform_graf* abre() { return show(new Tform_graf); }
    static int radio(QWidget* w, const char* nome)
    {
        // The position counts in child order, the order in which the buttons were added to the
        // group, and not by any id. The result is -1 when none is checked.
        const QList<QRadioButton*> b = w->findChild<QGroupBox*>(QString::fromLatin1(nome))->findChildren<QRadioButton*>();
        for (int i = 0; i < b.size(); ++i)
            if (b[i]->isChecked()) return i;
        return -1;
    }
    static void marca(QWidget* w, const char* nome, int i)
    {
        // setChecked emits toggled but not clicked, so only handlers tied to the change of state
        // run. The index must exist in the group, as nothing checks it here.
        w->findChild<QGroupBox*>(QString::fromLatin1(nome))->findChildren<QRadioButton*>()[i]->setChecked(true);
    }
    // Adds the catalogue field of that name to the grouping list.
    void agrupa(Tform_graf* w, const QString& campo)
    {
        auto* c = find<QListWidget>(w, "C_Agrupa");
        // Items left selected by an earlier call would otherwise be added again together with the
        // new one.
        c->clearSelection();
        const QList<QListWidgetItem*> itens = c->findItems(campo, Qt::MatchStartsWith);
        // An ASSERT in a helper leaves only the helper; the calling test goes on and fails later
        // for want of the grouping.
        ASSERT_FALSE(itens.isEmpty()) << campo.toStdString();
        itens.first()->setSelected(true);
        ASSERT_TRUE(click(w, "Button31"));
    }
    static QStringList itens(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    // The grid's records, "a|b" of the named fields.
    static QStringList grade(Tform_graf* w, const QStringList& campos)
    {
        ui_common::Grid* g = w->resultado()->grade();
        QStringList r;
        // Walks the records of the source model, so group rows are not part of the result.
        for (const QModelIndex& i : g->gridModel()->recordIndexes()) {
            QStringList t;
            for (const QString& c : campos) {
                const QVariant v = g->gridModel()->value(i, g->columnByField(c));
                // Amounts are written with two fixed decimals, so the expected text, such as
                // "150.00", does not depend on how a Currency converts itself to a string.
                t << (v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().toString(2) : v.toString());
            }
            r << t.join('|');
        }
        return r;
    }
    std::shared_ptr<PastasGraf> pastas;
};

TEST_P(TformGrafTest, AbreComOsControlesEOsPadroes)
{
    auto* w = abre();
    EXPECT_EQ(w->windowTitle(), "Estatísticas e Saneamentos de Processos");
    auto* main = find<QTabWidget>(w, "pgcMain");
    ASSERT_EQ(main->count(), 10);
    EXPECT_EQ(main->tabText(6), "Prazos/OS");
    auto* pag = find<QTabWidget>(w, "pgcRelatorios");
    ASSERT_EQ(pag->count(), 9);
    EXPECT_EQ(pag->tabText(8), "Formato");
    EXPECT_EQ(find<QGroupBox>(w, "rdgData")->findChildren<QRadioButton*>().size(), 8);
    EXPECT_EQ(radio(w, "rdgData"), 0);
    EXPECT_TRUE(find<QCheckBox>(w, "cbPastasSemUnidade")->isChecked());
    EXPECT_EQ(radio(w, "rdgMovimentacoes"), 1);
    EXPECT_EQ(radio(w, "rdgMovDatas"), 1);
    EXPECT_EQ(find<QComboBox>(w, "cbxProcStatus")->currentText(), "Todos");
    EXPECT_EQ(find<QComboBox>(w, "cbxStatus")->currentIndex(), -1);
    // The list offers the whole field catalogue, so this number has to follow when a field is
    // added or removed.
    EXPECT_EQ(find<QListWidget>(w, "C_Agrupa")->count(), 209);
    EXPECT_TRUE(find<QGroupBox>(w, "cbmostramov")->isHidden());
    EXPECT_TRUE(find<QCheckBox>(w, "ckfiltraobj")->isHidden());
    EXPECT_TRUE(find<QWidget>(w, "SpExpandColapse")->isHidden());
    QStringList menu;
    for (QAction* a : w->resultado()->grade()->popupMenu()->actions()) menu << a->text();
    EXPECT_EQ(menu, QStringList({"Copiar", "Customizar"}));
    EXPECT_TRUE(find<QCheckBox>(w, "ChkLeftJoinContagemPor")->isHidden());
    // "Processos (Muitos dados)" shows the show-as-rows pairs and hides "Contagem por".
    marca(w, "rdmostrar", 1);
    EXPECT_TRUE(find<QGroupBox>(w, "rgusarprc")->isHidden());
    EXPECT_FALSE(find<QGroupBox>(w, "cbmostramov")->isHidden());
    EXPECT_FALSE(find<QCheckBox>(w, "ckfiltraobj")->isHidden());
    marca(w, "cbmostramov", 1);
    EXPECT_FALSE(find<QCheckBox>(w, "ChkPastasLeftJoinMovimentacoes")->isHidden());
    // A click and not setChecked, so that the handlers of both signals run as they do for the
    // user. No movement filter is filled in, hence the notice, and ckfiltramov is disabled all the
    // same.
    find<QCheckBox>(w, "cbPastaNotIn")->click();
    EXPECT_EQ(prompts.lastText(), "Não há filtro de movimentações selecionado, portanto, a seleção dessa opção não fará efeitos em sua consulta.");
    EXPECT_FALSE(find<QCheckBox>(w, "ckfiltramov")->isEnabled());
    marca(w, "rdmostrar", 0);
    // The caption of the left-join box follows the chosen "Contagem por" option; the third one
    // makes it speak of movements.
    marca(w, "rgusarprc", 2);
    EXPECT_FALSE(find<QCheckBox>(w, "ChkLeftJoinContagemPor")->isHidden());
    EXPECT_EQ(find<QCheckBox>(w, "ChkLeftJoinContagemPor")->text(), "Pastas sem Movimentações");
}

TEST_P(TformGrafTest, AgrupamentoDuplicadoEOrdem)
{
    auto* w = abre();
    // Nothing is selected yet, so the button must answer with the request for a field and add
    // nothing.
    ASSERT_TRUE(click(w, "Button31"));
    EXPECT_EQ(prompts.lastText(), "Favor selecionar um campo.");
    agrupa(w, "Setor (24)");
    agrupa(w, "Observação (06)");
    // The second request for the same field is refused with a message naming the full column, and
    // the list stays at two lines.
    agrupa(w, "Setor (24)");
    EXPECT_EQ(prompts.lastText(), "O agrupamento VW_Rirod_Pastas_Comp_Estatisticas.Setor já existe na seleção.");
    auto* l = find<QListWidget>(w, "Lagrupa");
    ASSERT_EQ(l->count(), 2);
    l->setCurrentRow(1);
    ASSERT_TRUE(click(w, "SB_OrdenarCima"));
    // The leading comma belongs to the position and not to the field: Setor was added first, and
    // receives the comma once Obs moves above it. The lines are pieces of SQL that follow one
    // another, so a comma left on the first would break the statement.
    EXPECT_EQ(itens(l), QStringList({"CAST(VW_Rirod_Pastas_Comp_Estatisticas.Obs AS VARCHAR(MAX)) AS  Obs",
                                     ",VW_Rirod_Pastas_Comp_Estatisticas.Setor"}));
}

TEST_P(TformGrafTest, ProcurarContaListaEConfere)
{
    auto* w = abre();
    // The checks before the search.
    find<QLineEdit>(w, "edtProcCausaIni")->setText("abc");
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(prompts.lastText(), "Foram informados valores financeiros inválidos.");
    find<QLineEdit>(w, "edtProcCausaIni")->setText("0");
    find<QLineEdit>(w, "edtDataMov1")->setText("01/03/2026");
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(prompts.lastText(), "Favor informar as datas de movimentações corretamente.");
    // Besides the message, the refused search brings forward the tab that holds the faulty dates.
    EXPECT_EQ(find<QTabWidget>(w, "pgcRelatorios")->currentIndex(), 3);
    find<QLineEdit>(w, "edtDataMov1")->clear();
    find<QLineEdit>(w, "edtDataMov2")->setText("01/03/2026");  // an end date alone is ignored

    // A count by sector.
    agrupa(w, "Setor (24)");
    // Drops the messages of the refused searches, so that the empty list checked below speaks of
    // this search alone.
    prompts.clear();
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    // Cível adds F1 and F2, 100 + 50; Trabalhista has only F3.
    EXPECT_EQ(grade(w, {"Setor", "quantidade", "ValorCausa"}), QStringList({"Cível|2|150.00", "Trabalhista|1|10.00"}));
    ui_common::Grid* g = w->resultado()->grade();
    EXPECT_FALSE(g->column(g->columnByField("pastas")).visible);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("SELECT ")) << "the statement on the clipboard";

    // The folder tab's failing lines leave the result.
    auto* pastasTab = w->condicoes(reports::AbaEstatistica::Pastas);
    // A lone opening parenthesis makes the folder condition invalid SQL, which is the simplest way
    // to have the filter fail when it is executed.
    pastasTab->adiciona("(");
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(prompts.lastText(), "Ocorreu um erro ao executar o filtro direto de Pastas. \nFavor validar o filtro");
    // The two sector rows of the previous search are still there, so a failing filter must not
    // empty the grid first.
    EXPECT_EQ(grade(w, {"Setor"}).size(), 2);
    // Without this the broken line would stop the searches that follow as well.
    pastasTab->limpa();

    // A listing hides "quantidade"; a limit that is not a number tells why.
    marca(w, "rdmostrar", 1);
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(grade(w, {"Pastas", "Descricao"}), QStringList({"F1|Primeira", "F2|Segunda", "F3|Terceira"}));
    EXPECT_FALSE(g->column(g->columnByField("quantidade")).visible);
    // Nothing but the limit is wrong here, so the cause given in the message must come from it.
    // The three rows of the last listing stay on display.
    find<QLineEdit>(w, "edtQtdMovimentacao")->setText("x");
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(prompts.lastText(), "Não foi possível carregar os dados na tela.\nCausa: Qtd. de movimentações inválida.");
    EXPECT_EQ(grade(w, {"Pastas"}).size(), 3) << "the grid keeps what it shows";
    find<QLineEdit>(w, "edtQtdMovimentacao")->setText("0");

    // The double click opens the folder of the row.
    ASSERT_TRUE(click(w, "Button1"));
    const QModelIndex primeira = g->gridModel()->recordIndexes().first();
    // recordIndexes() gives source indexes while setCurrent() takes one of the view, so the index
    // has to be translated first.
    g->setCurrent(g->gridModel()->indexOfSource(primeira));
    // The signal is emitted directly, so no mouse event moves the current row; it has to be set
    // beforehand.
    emit g->view()->doubleClicked(g->currentIndex());
    EXPECT_EQ(pastas->aberta, "F1");
    EXPECT_FALSE(pastas->todosStatus);
    // Where the installation's table says so, the folder search takes every status.
    core::datamGer().setInstalacao(QStringLiteral("Mervot"));
    // Emptied so that the second "F1" proves a new call and is not the one left from the first
    // double click.
    pastas->aberta.clear();
    emit g->view()->doubleClicked(g->currentIndex());
    EXPECT_EQ(pastas->aberta, "F1");
    EXPECT_TRUE(pastas->todosStatus);
}

// A listing in the grid a page of folders at a time: the next page when the
// list is scrolled to its end, every page for the export; a listing with an
// amount column whole at once, so its footer sums the whole listing.
TEST_P(TformGrafTest, ListagemPorPaginasNaGrade)
{
    reports::PainelResultadoEstatistica painel;
    painel.resize(900, 400);
    painel.show();
    ui_common::Grid* g = painel.grade();
    reports::PedidoResultadoEstatistica p;
    p.selecao = reports::MontaSQLView({}, {}, std::nullopt);
    p.mostrar = reports::MostrarEstatistica::Processos;
    // With a page size of 1, each step over the three folders can be told apart: one record at
    // first, two after a fetch, three after the export.
    painel.mostraListagem(std::make_unique<reports::ListagemEstatistica>(db(), p, 1), QStringLiteral("teste_1"));
    EXPECT_EQ(g->gridModel()->recordCount(), 1);
    g->gridModel()->fetchMoreRecords();  // as the grid does when its list is scrolled to the end
    EXPECT_EQ(g->gridModel()->recordCount(), 2);
    QTemporaryDir dir;
    prompts.answerFile(dir.filePath("lista.xml"));
    painel.exporta(reports::FormatoExportacaoEstatistica::Xml);
    EXPECT_EQ(prompts.lastText(), "Exportação finalizada!");
    EXPECT_EQ(g->gridModel()->recordCount(), 3) << "the export reads every page";
    QFile xml(dir.filePath("lista.xml"));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QByteArray texto = xml.readAll();
    // The file is searched for every folder, since the record count of the grid alone would not
    // show that the later pages were written too.
    for (const char* pasta : {"F1", "F2", "F3"}) EXPECT_TRUE(texto.contains(pasta)) << pasta;

    // The same page size of 1 is asked for again, yet the amount column must bring in all three
    // records: a footer over the first page would show 100.00 instead of 160.00.
    p.agrupamento = {reports::CampoAgrupamento{QStringLiteral("ValorCausa"), false}};
    painel.mostraListagem(std::make_unique<reports::ListagemEstatistica>(db(), p, 1), QStringLiteral("teste_1"));
    EXPECT_EQ(g->gridModel()->recordCount(), 3);
    EXPECT_TRUE(g->column(g->columnByField("ValorCausa")).footerSum);
    EXPECT_EQ(g->gridModel()->columnSum(g->columnByField("ValorCausa")).value<Currency>().toString(2), "160.00");
}

TEST_P(TformGrafTest, ExportacoesLidasDeVolta)
{
    auto* w = abre();
    agrupa(w, "Setor (24)");
    marca(w, "rdmostrar", 1);
    ASSERT_TRUE(click(w, "Button1"));
    ui_common::Grid* g = w->resultado()->grade();
    // Grouping the grid adds sector rows between the records, so the counts below also show that
    // the exports keep to the data.
    g->setGrouping({g->columnByField("Setor")});
    QTemporaryDir dir;
    const QString base = dir.filePath("estat");
    // The name is given without an extension here; the file is then read as base + ".xlsx", so the
    // export has to append it.
    prompts.answerFile(base);
    ASSERT_TRUE(click(w, "Spexcel"));
    EXPECT_EQ(prompts.lastText(), "Exportação finalizada!");
    QProcess py;
    // Counts the sheet rows whose text contains a capital F, that is the codes F1 to F3. A caption
    // or other value with a capital F would be counted too and upset the result.
    py.start("/usr/bin/python3", {"-c", "import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                        "print(sum(1 for r in ws.iter_rows(values_only=True) if 'F' in str(r)))",
                                  base + ".xlsx"});
    ASSERT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).trimmed(), "3") << py.readAllStandardError().toStdString();
    prompts.answerFile(base + ".xml");
    ASSERT_TRUE(click(w, "Spxml"));
    // xmllint ends with 0 only for well-formed XML. QProcess::execute returns a negative number if
    // the program cannot be started, so a machine without it fails here as well.
    EXPECT_EQ(QProcess::execute("xmllint", {"--noout", base + ".xml"}), 0);
    prompts.answerFile(base + ".html");
    ASSERT_TRUE(click(w, "Shtml"));
    QProcess html;
    // Counts the opening tr tags: one for the captions and one for each folder. Sector rows or a
    // footer written as table rows would raise the number above 4.
    html.start("/usr/bin/python3", {"-c", "import sys\nfrom html.parser import HTMLParser\nclass P(HTMLParser):\n"
                                          "  n=0\n  def handle_starttag(self,t,a):\n    if t=='tr': P.n+=1\n"
                                          "P().feed(open(sys.argv[1],encoding='utf-8').read())\nprint(P.n)",
                                    base + ".html"});
    ASSERT_TRUE(html.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(html.readAllStandardOutput()).trimmed(), "4") << "the caption row and three folders";
    // A file that cannot be written.
    prompts.answerFile(dir.filePath("nao/existe/x.xml"));
    // The directory does not exist, so opening the file fails. Only the beginning of the message
    // is compared, as the cause after it depends on the system.
    ASSERT_TRUE(click(w, "Spxml"));
    EXPECT_TRUE(prompts.lastText().startsWith("Não foi possível exportar os dados para XML.\nCausa: ")) << prompts.lastText().toStdString();
}

TEST_P(TformGrafTest, SalvarAntesDeProcurarDaColunasAoGrid)
{
    // With the name unregistered, no dialog can be opened under it by the click below, which would
    // otherwise wait for an answer.
    ui_common::unregisterScreen(QStringLiteral("TfrmPesquisaRelatorio"));
    auto* w = abre();
    EXPECT_LE(w->resultado()->colunasDaVisao(), 1);
    ASSERT_TRUE(click(w, "Button11"));
    // No search was made by the test, so the columns can only come from the click itself.
    EXPECT_GT(w->resultado()->colunasDaVisao(), 1);
    // The search behind it returns a single record with a count of 0, although the database holds
    // three folders.
    EXPECT_EQ(grade(w, {"quantidade"}), QStringList({"0"})) << "an empty search";
}

TEST_P(TformGrafTest, TravasDepoisDeLimparERestaurar)
{
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Matriz'), ('U2', 'Filial')");
    db().exec("INSERT INTO Rirod_Pastas_workflow (PW_ID, PW_Descricao, PW_Tipo) VALUES (7, 'Revisão', 0), (8, 'Outro', 0)");
    // Group 70 ties user ANA to workflow 7, which is what locks the status box; workflow 8 is
    // there to give the box another value it could wrongly show.
    db().exec("INSERT INTO Rirod_Sec_Grupos (SecG_id, Codigo_Workflow) VALUES (70, 7)");
    db().exec("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) VALUES (70, 'ANA')");
    // Every folder gets the locked status, so the lock itself removes none of them from the final
    // listing.
    db().exec("UPDATE Rirod_Pastas SET PA_Workflowstatus = 7");
    db().exec("UPDATE Rirod_Default_ SET RestringeUsuarioUnidade = 1");
    // The settings are read into memory, so the reload must follow the UPDATE and come before the
    // screen opens. The unit lock needs the restriction on and a user without access to all units.
    core::datamGer().RefreshSistema();
    core::session().userCode = "ANA";
    core::session().allUnits = false;
    core::session().unit = "U2";
    auto* w = abre();
    // A lock means two things at once: the box shows the user's value, and it cannot be changed.
    // Both are checked at the start, after clearing and after restoring, since clearing or
    // refilling the controls could undo either.
    const auto confere = [&](const char* quando) {
        EXPECT_EQ(find<QComboBox>(w, "dblStatusWorkflow")->currentData().toString(), "7") << quando;
        EXPECT_FALSE(find<QWidget>(w, "dblStatusWorkflow")->isEnabled()) << quando;
        EXPECT_EQ(find<QComboBox>(w, "dblUnidade")->currentData().toString(), "U2") << quando;
        EXPECT_FALSE(find<QWidget>(w, "dblUnidade")->isEnabled()) << quando;
    };
    confere("at start");
    // Project types in force after "Limpar filtro".
    MultiSelecaoGraf::escolha = {"T2"};
    find<QTabWidget>(w, "pgcRelatorios")->setCurrentIndex(1);
    ASSERT_TRUE(click(w, "SpeedButton3"));
    EXPECT_EQ(w->ListaTipoP(), QStringList({"T2"}));
    find<QLineEdit>(w, "edtPasta")->setText("F");
    auto* mov = w->condicoes(reports::AbaEstatistica::Pastas);
    // Builds a folder line on the description with "Seg", which among the three folders suits only
    // "Segunda" (F2).
    mov->cbxCampo->setCurrentIndex(mov->cbxCampo->findText("Descrição Pasta (05)"));
    mov->cbxOperador->setCurrentIndex(4);
    mov->edtValor1->setText("Seg");
    mov->adiciona({});
    ASSERT_EQ(mov->lista().size(), 1);
    // Saved through the rule and not through the screen, so no dialog takes part; the number it
    // returns is what Busca needs later. It has to be done before Button12 empties the controls
    // and lines being saved.
    const reports::GravacaoFiltro gr = reports::GravaFiltro(db(), core::FamiliaFiltro::Estatistica, "Revisões", -1,
                                                            reports::ColetaControlesFiltro(*w), w->filtrosDiretos());
    ASSERT_TRUE(gr.gravou) << gr.recusa.toStdString();
    ASSERT_TRUE(click(w, "Button12"));
    confere("after Limpar filtro");
    // The line must be gone at this point, otherwise finding one line after Busca would prove
    // nothing about the restore.
    EXPECT_TRUE(mov->lista().isEmpty());
    EXPECT_EQ(w->ListaTipoP(), QStringList({"T2"})) << "the dialog's codes stay in force";
    w->Busca(gr.numero);
    confere("after a restore");
    EXPECT_EQ(find<QLabel>(w, "lblPesquisa")->text(), "Filtro utilizado: Revisões");
    EXPECT_EQ(w->IdFiltroAtual(), gr.numero);
    ASSERT_EQ(mov->lista().size(), 1) << "the lines come back";
    EXPECT_EQ(find<QListWidget>(w, "lstDescritivo")->count(), 1);
    marca(w, "rdmostrar", 1);
    // Emptied so that the listing rests on the type, the unit and the restored line: F1 has type
    // T1 and unit U1, F3 has unit U2 but type T1, which leaves F2.
    find<QLineEdit>(w, "edtPasta")->clear();
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(grade(w, {"Pastas"}), QStringList({"F2"})) << "type T2, unit U2 and the restored line";
    // The settings in memory outlive this test and TearDown does not reload them, so the
    // restriction is lifted and read again here; the unit box would otherwise stay restricted for
    // later tests.
    db().exec("UPDATE Rirod_Default_ SET RestringeUsuarioUnidade = 0");
    core::datamGer().RefreshSistema();
}

// TEST_P bodies run only once the suite is instantiated with its parameters.
LAVRIX_INSTANTIATE_DB_TEST(TformGrafTest);

} // namespace
} // namespace lavrix::test
