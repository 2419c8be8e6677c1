// The financial filter screen through the program as apps/lavrix assembles
// it: each of the four menu items opens it for its kind; the payables and
// receivables listing and the payments listing preview in the report
// runner (the payments listing's "&Imprime" over an empty period says so),
// the labels open the label screen on the matching records' clients, the
// kinds whose reports are still to come answer that the function is not
// available, and "&Cancela" closes the screen.
#include "jornada.h"

#include "ui_common/screenregistry.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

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
        {"PGeradorFinanceiro", "Gerador de Relatórios Financeiros", 9, nullptr},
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

LAVRIX_INSTANTIATE_DB_TEST(FinancialFilter);

} // namespace
} // namespace lavrix::test
