// The financial filter screen through the program as apps/lavrix assembles
// it: each of the four menu items opens it for its kind; the payables and
// receivables listing and the payments listing preview in the report
// runner (the payments listing's "&Imprime" over an empty period says so),
// the labels open the label screen on the matching records' clients, the
// generator opens its window of three pages, and "&Cancela" closes the
// screen. The generator keeps the layout its user gave a page.
#include "jornada.h"

#include "core/session.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/screenregistry.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace lavrix::test {
namespace {

class FinancialFilter : public Journey {};

TEST_P(FinancialFilter, EachMenuItemOpensTheScreenForItsKind)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    const struct {
        const char* comando;
        const char* titulo;
        int itensOrdem;
        const char* listagem; // the report runner's title; nullptr: not available
    } casos[] = {
        {"ContasaPagareReceber1", "Relatório de Contas a Pagar e Receber", 11, "RELATÓRIO DE CONTAS A PAGAR E RECEBER"},
        {"ContasBaixadas1", "Relatório de Baixas", 12, "RELATÓRIO DE BAIXA"},
        {"BEtiquetaFinanceira1", "Etiqueta Financeira", 9, "Configurações da etiqueta de Clientes"},
        {"PGeradorFinanceiro", "Gerador de Relatórios Financeiros", 9, "Gerador de Relatórios Financeiros"},
    };
    for (const auto& c : casos) {
        bool viu = false;
        modals.on(QStringLiteral("TRel_CPR"), [&](QWidget* m) {
            viu = true;
            EXPECT_EQ(m->windowTitle(), QString::fromUtf8(c.titulo));
            EXPECT_EQ(m->findChild<QComboBox*>(QStringLiteral("OrdemBox"))->count(), c.itensOrdem);
            type(m, "DataI", "01032026");
            type(m, "DataF", "31032026");
            prompts.clear();
            // The report runner opens inside this handler: answered by a timer of its own.
            QString relatorio;
            QTimer runner;
            runner.setInterval(10);
            QObject::connect(&runner, &QTimer::timeout, [&] {
                QWidget* r = QApplication::activeModalWidget();
                if (r && r->objectName() == QLatin1String("frmGeradorFinanceiro")) {
                    relatorio = r->windowTitle();
                    auto* paginas = r->findChild<QTabWidget*>(QStringLiteral("pcDatasets"));
                    EXPECT_EQ(paginas ? paginas->count() : 0, 3);
                    static_cast<QDialog*>(r)->reject();
                    return;
                }
                if (r && r->objectName() == QLatin1String("FrmEtiquetaPadrao")) {
                    relatorio = r->windowTitle();
                    static_cast<QDialog*>(r)->reject();
                    return;
                }
                if (!r || r->objectName() != QLatin1String("Frm_ExecutaRelatorio")) return;
                relatorio = r->findChild<QLabel*>(QStringLiteral("lbl_nome_relatorio"))->text();
                static_cast<QDialog*>(r)->reject();
            });
            runner.start();
            EXPECT_TRUE(click(m, "BitBtn4"));
            runner.stop();
            if (c.listagem) {
                EXPECT_EQ(relatorio.trimmed(), QString::fromUtf8(c.listagem));
            } else {
                EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Esta função não está disponível nesta versão do Lavrix."));
            }
            if (QLatin1String(c.comando) == QLatin1String("ContasBaixadas1")) {
                type(m, "DataI", "01011990");
                type(m, "DataF", "31011990");
                prompts.clear();
                EXPECT_TRUE(click(m, "BitBtn1"));
                EXPECT_EQ(prompts.lastText(),
                          QString::fromUtf8("Período da pesquisa não possui dados para a geração do relatório."));
            }
            EXPECT_TRUE(click(m, "BitBtn2"));
            if (m->isVisible()) static_cast<QDialog*>(m)->reject();
        });
        runCommand(QString::fromLatin1(c.comando));
        EXPECT_TRUE(viu) << c.comando;
    }
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

// The generator's saved filters: "Salvar filtro" stores the controls under a
// name, "Selecionar filtro" brings them back after they were cleared (the
// screen shown from the test, so its dialogs are answered one at a time).
TEST_P(FinancialFilter, AGeneratorFilterIsSavedAndSelectedAgain)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    QWidget* m = ui_common::createScreen(QStringLiteral("TRel_CPR"), nullptr, QStringLiteral("inicia(6)"));
    ASSERT_NE(m, nullptr);
    // The screen is modal itself: it stays open under its dialogs.
    modals.on(QStringLiteral("TRel_CPR"), [](QWidget*) {}, true);
    show(m);
    type(m, "EditLan", "HON");
    modals.on(QStringLiteral("TfrmPesquisaRelatorio"), [&](QWidget* d) {
        type(d, "edtPesquisa", "Honorários do mês");
        EXPECT_TRUE(click(d, "btnOk"));
    });
    prompts.clear();
    EXPECT_TRUE(click(m, "btnSalvaFiltro"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Filtro salvo."));
    m->findChild<QLineEdit*>(QStringLiteral("EditLan"))->clear();
    modals.on(QStringLiteral("TfrmListaPesquisa"), [&](QWidget* l) { EXPECT_TRUE(click(l, "Button1")); });
    EXPECT_TRUE(click(m, "btnSelecionarFiltro"));
    EXPECT_EQ(m->findChild<QLineEdit*>(QStringLiteral("EditLan"))->text(), QStringLiteral("HON"));
    EXPECT_EQ(m->findChild<QLabel*>(QStringLiteral("lblPesquisa"))->text(),
              QString::fromUtf8("Filtro utilizado: Honorários do mês"));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

// The generator from the menu's screen: the month's receivable in the
// "CPR" page titled by its labels; the user groups it by "Nome do cliente",
// keeps the layout and finds it again on the next run.
TEST_P(FinancialFilter, TheGeneratorListsTheMonthAndKeepsTheUsersLayout)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    core::database().exec(
        "INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_pg, Status, Dt_Vencim, Dt_aceite, "
        "Portador, Moeda) SELECT 'FAT', 'G-251', (SELECT MIN(Codigo) FROM Rirod_CliFor), 'R', (SELECT MIN(Codigo) FROM Rirod_Tipolan), "
        "'S1', 123.45, 0, 2, :d, :d, '', 'R$'",
        {{"d", QDate(2026, 3, 10).startOfDay()}});
    QWidget* m = ui_common::createScreen(QStringLiteral("TRel_CPR"), nullptr, QStringLiteral("inicia(6)"));
    ASSERT_NE(m, nullptr);
    modals.on(QStringLiteral("TRel_CPR"), [](QWidget*) {}, true);
    show(m);
    type(m, "DataI", "01032026");
    type(m, "DataF", "31032026");
    int vezes = 0;
    QStringList agrupamentos;
    modals.on(QStringLiteral("TfrmGeradorFinanceiro"), [&](QWidget* r) {
        auto* g = r->findChild<ui_common::Grid*>(QStringLiteral("gridCPR"));
        const int nome = g->columnByField(QStringLiteral("DESC_CLIENTE"));
        EXPECT_EQ(g->column(nome).caption, QStringLiteral("Nome do cliente"));
        bool achou = false;
        for (const QModelIndex& i : g->gridModel()->recordIndexes())
            achou = achou || g->gridModel()->value(i, g->columnByField(QStringLiteral("NUMDOC"))).toString() == QLatin1String("G-251");
        EXPECT_TRUE(achou);
        agrupamentos << QString::number(g->gridModel()->grouping().value(0, -1) == nome);
        if (vezes++ == 0) {
            g->setGrouping({nome});
            prompts.clear();
            EXPECT_TRUE(click(r, "btnGravarLayout"));
            EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Layout da página \"CPR\" gravado."));
        }
        static_cast<QDialog*>(r)->reject();
    }, true);
    EXPECT_TRUE(click(m, "BitBtn4"));
    EXPECT_TRUE(click(m, "BitBtn4"));
    EXPECT_EQ(agrupamentos, (QStringList{"0", "1"}));
    EXPECT_TRUE(click(m, "BitBtn2"));
    if (m->isVisible()) static_cast<QDialog*>(m)->reject();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(FinancialFilter);

} // namespace
} // namespace lavrix::test
