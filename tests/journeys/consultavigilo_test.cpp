// The robot's results reached from the menu: "Consulta de Processos" lists
// the events of a folder's monitored lawsuit and imports the chosen one as a
// folder movement with the code its keyword gives.
#include "jornada.h"

#include "monitoring/screens/tfrm_consulta_pluvo.h"
#include "ui_common/grids/grid.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeView>

namespace lavrix::test {
namespace {

// Fills the robot's tables by SQL and works on them through the consultation window. One test
// follows a single event from the grid into the folder's movements, the other follows the choice
// of courts from the check list back to the window. Each test logs in, seeds its own rows and ends
// by closing its screens. Handlers for modal windows are set before the click that opens them.
class ConsultaVigilo : public Journey {};

TEST_P(ConsultaVigilo, SearchesAndImportsAnEvent)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    // The rows form a chain: the event's chave leads to the monitored lawsuit, whose codigo_comp
    // P-7 names the folder. The keyword 'sentença' must match the event text 'Sentença publicada
    // no diário' despite the capital letter, which gives the code 1.02 expected below.
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('1.02', 'Sentença publicada');"
        "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Status) VALUES ('P-7', 'P-7', 'P-7', 'Ativa');"
        "INSERT INTO Rirod_PluvoConfigMov (palavra_chave, cod_movimentacao) VALUES ('sentença', '1.02');"
        "INSERT INTO Rirod_PluvoMovimento (chave, codigo_comp, nr_processo, peca) VALUES ('Tessar_And_77', 'P-7', '77', 0);"
        "INSERT INTO Rirod_PluvoHistorico (id, chave, Texto, data, instancia, importado) "
        "VALUES (9001, 'Tessar_And_77', 'Sentença publicada no diário', '2026-03-10 10:00:00', 0, 0);"));
    prompts.clear();
    // The wait window shows while the search runs.
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);
    runCommand(QStringLiteral("ConsultadeProcessos1"));
    auto* w = screen<monitoring::TFrm_Consulta_Pluvo>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Consulta Vigilo"));
    ASSERT_TRUE(click(w, QStringLiteral("Btn_Pesquisa")));
    auto* grade = find<ui_common::Grid>(w, QStringLiteral("cxGridVigilo"));
    ASSERT_EQ(grade->sourceModel()->rowCount(), 1);
    // With one row in the grid, selecting everything is the same as choosing that event.
    grade->view()->selectAll();
    ASSERT_TRUE(click(w, QStringLiteral("SB_Add_Pasta")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Registro importado com sucesso !"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CodMov FROM Rirod_ProcMov WHERE Codigo_Comp = 'P-7'")).toString(), QStringLiteral("1.02"));
    // The event was seeded with importado 0, so the 1 shows that the import also marks its source
    // row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT importado FROM Rirod_PluvoHistorico WHERE id = 9001")).toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
    closeScreens();
}

// The courts' "+" opens the program's check-list dialog: the courts checked
// there lock the single-court list.
TEST_P(ConsultaVigilo, CourtsPickedInTheCheckList)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec(QStringLiteral("INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('TJSP', 'Tribunal de Justiça SP'), "
                             "('TRT2', 'Tribunal Regional do Trabalho')"));
    prompts.clear();
    runCommand(QStringLiteral("ConsultadeProcessos1"));
    auto* w = screen<monitoring::TFrm_Consulta_Pluvo>();
    ASSERT_TRUE(w);
    QStringList linhas;
    modals.on(QStringLiteral("TfrmMultiSelecao"), [&](QWidget* d) {
        auto* lista = d->findChild<QListWidget*>(QStringLiteral("clbDescricao"));
        // ASSERT_TRUE leaves only this handler, not the test, and it compiles here because the
        // lambda returns void.
        ASSERT_TRUE(lista);
        for (int i = 0; i < lista->count(); ++i) linhas << lista->item(i)->text();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Local / Tribunais"));
        // Item 1 is TJSP although it was inserted first: after 'Tribunal ' the byte of 'R' (0x52)
        // sorts before that of 'd' (0x64), so the regional court takes item 0.
        lista->item(1)->setCheckState(Qt::Checked);
        EXPECT_TRUE(click(d, QStringLiteral("BitBtn1")));
    });
    ASSERT_TRUE(click(w, QStringLiteral("SB_Multi_Tribunal")));
    EXPECT_EQ(modals.seen(QStringLiteral("TfrmMultiSelecao")), 1);
    // By description, byte-wise on both engines.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("Tribunal Regional do Trabalho"), QStringLiteral("Tribunal de Justiça SP")}));
    EXPECT_FALSE(w->findChild<QComboBox*>(QStringLiteral("Cb_Tribunal"))->isEnabled());
    // Looks through the whole list of prompts, so the message is found even if another one
    // followed it.
    EXPECT_FALSE(prompts.texts().contains(notAvailable()));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
    closeScreens();
}

LAVRIX_INSTANTIATE_DB_TEST(ConsultaVigilo);

} // namespace
} // namespace lavrix::test
