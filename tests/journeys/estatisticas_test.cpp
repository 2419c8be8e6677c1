// The statistics screen through the program as apps/lavrix assembles it:
// "&5 Estatísticas e Saneamentos de Processos" opens one window (the item
// disabled while it is open), a count of the folders by sector, a listing
// with their movements as rows (a movement's corrected value among them),
// the listing exported to a workbook read back by openpyxl, a double click
// opening the folder screen on the folder (in every status where the
// installation says so), and the item enabled again when the window closes.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "folders/screen/tform_pastas.h"
#include "platform/money/currency.h"
#include "reports/screens/painelresultadoestatistica.h"
#include "reports/screens/tform_graf.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/grids/grid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QMdiArea>
#include <QProcess>
#include <QRadioButton>
#include <QTreeView>

namespace lavrix::test {
namespace {

class Statistics : public Journey {
protected:
    static void marca(QWidget* w, const char* grupo, int i)
    {
        w->findChild<QGroupBox*>(QString::fromLatin1(grupo))->findChildren<QRadioButton*>()[i]->setChecked(true);
    }
    static QStringList linhas(reports::Tform_graf* w, const QStringList& campos)
    {
        ui_common::Grid* g = w->resultado()->grade();
        QStringList r;
        for (const QModelIndex& i : g->gridModel()->recordIndexes()) {
            QStringList t;
            for (const QString& c : campos) {
                const QVariant v = g->gridModel()->value(i, g->columnByField(c));
                t << (v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().toString(2) : v.toString());
            }
            r << t.join('|');
        }
        return r;
    }
};

TEST_P(Statistics, ACountByDepartmentAListingWithMovementsAndItsWorkbook)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C1')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Contencioso'), ('02', 'Trabalhista')");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, ValorCausa) VALUES "
              "('C1-1', 'C1', '1', 'C1', '01', 'Despejo', 1000), ('C1-2', 'C1', '2', 'C1', '01', 'Cobrança', 1000), "
              "('C1-3', 'C1', '3', 'C1', '02', 'Reclamação', 250.5)");
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência')");
    // The first movement: a deposit of 100 by an index that went from 100 to 110.
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice, Correcao, Periodo_correcao, tipo_correcao_taxa) "
              "VALUES (1, 'Índice', 'IDX', 1, 0, 1, 0)");
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'IDX', 100), (:b, 'IDX', 110)",
              {{"a", QDate(2026, 3, 1).startOfDay()}, {"b", QDate(2026, 3, 9).startOfDay()}});
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao, MCliente, Valor, moeda_correcao) VALUES "
              "('C1-1', :a, 'AUD', 'Primeira', 1, 100, 'IDX'), ('C1-1', :b, 'AUD', 'Segunda', 1, NULL, NULL)",
              {{"a", QDate(2026, 3, 2).startOfDay()}, {"b", QDate(2026, 3, 9).startOfDay()}});

    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true); // the wait window
    runCommand(QStringLiteral("mnuEstatisticasProcessos"));
    auto* w = screen<reports::Tform_graf>();
    ASSERT_TRUE(w);
    QAction* item = program.menu->action(QStringLiteral("mnuEstatisticasProcessos"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Estatísticas e Saneamentos de Processos"));
    expectFramesFit();

    // How many folders each department holds, and what they are worth.
    auto* catalogo = w->findChild<QListWidget*>(QStringLiteral("C_Agrupa"));
    catalogo->findItems(QStringLiteral("Setor (24)"), Qt::MatchExactly).first()->setSelected(true);
    ASSERT_TRUE(click(w, "Button31"));
    prompts.clear();
    ASSERT_TRUE(click(w, "Button1"));
    expectNoMessages();
    EXPECT_EQ(linhas(w, {"Setor", "quantidade", "ValorCausa"}),
              QStringList({QString::fromUtf8("Contencioso|2|2000.00"), QString::fromUtf8("Trabalhista|1|250.50")}));

    // The folders with their movements as rows, newest first.
    ASSERT_TRUE(click(w, "Button32"));
    marca(w, "rdmostrar", 1);
    marca(w, "rdgMovimentacoes", 0);
    marca(w, "cbmostramov", 1);
    w->findChild<QCheckBox*>(QStringLiteral("ChkPastasLeftJoinMovimentacoes"))->setChecked(true);
    ASSERT_TRUE(click(w, "Button1"));
    expectNoMessages();
    EXPECT_EQ(linhas(w, {"Pastas", "Descricao_mov"}),
              QStringList({"C1-1|Segunda", "C1-1|Primeira", "C1-2|", "C1-3|"}));
    EXPECT_TRUE(linhas(w, {"Descricao_mov", "Valor_mov", "Valor_corrigido_Mov"}).contains("Primeira|100.00|110.00"));

    // The listing as a workbook.
    const QString arquivo = dir.filePath(QStringLiteral("estatisticas.xlsx"));
    prompts.answerFile(arquivo);
    ASSERT_TRUE(click(w, "Spexcel"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Exportação finalizada!"));
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"), QStringLiteral("import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                                   "print(ws.max_row)"),
              arquivo});
    ASSERT_TRUE(py.waitForFinished(60000));
    // The caption row, the four rows and the footer's sums (of the movement values).
    EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).trimmed(), QStringLiteral("6")) << py.readAllStandardError().toStdString();

    // A double click opens the folder screen on the folder; where the
    // installation's table says so, its search in every status.
    const QString instalacao = core::datamGer().instalacao();
    core::datamGer().setInstalacao(QStringLiteral("Mervot"));
    ui_common::Grid* g = w->resultado()->grade();
    g->setCurrent(g->gridModel()->indexOfSource(g->gridModel()->recordIndexes().at(2)));
    emit g->view()->doubleClicked(g->currentIndex());
    core::datamGer().setInstalacao(instalacao);
    auto* pastas = screen<folders::TForm_Pastas>();
    ASSERT_TRUE(pastas);
    EXPECT_EQ(pastas->pastaAtual(), QStringLiteral("C1-2"));
    EXPECT_EQ(pastas->findChild<QComboBox*>(QStringLiteral("cbxStatusPasta"))->currentText(), QStringLiteral("Todos"));
    pastas->close();

    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<reports::Tform_graf>(), nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(Statistics);

} // namespace
} // namespace lavrix::test
