// The synchronisation agent's configuration through the program as
// apps/lavrix assembles it: "Integrações" > "Lavsync - Sincronia de
// Registros" > "Configurar Servidores" saves this firm's server, then a
// client installation with a client of automatic registration chosen in the
// active-client picker; the client's registration row waits in the outbox
// for the agent.
#include "jornada.h"
#include "integrations/screens/tfrmconfiguracaosync.h"
#include "platform/db/query.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/pickers/tform_entrcad.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace lavrix::test {
namespace {

// Drives the configuration window in two stages that depend on each other: saving a server reveals
// the second tab, and the client installation is entered there. The picker's handler and the
// confirming answer are queued before the click that needs them, because both are consumed inside
// that click. The stored rows are then read back with SQL, so the test covers what reaches the
// tables as well as the messages on screen.
class SyncConfiguration : public Journey {};

TEST_P(SyncConfiguration, AServerAndAClientInstallationQueueTheClientsRegistration)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, Cidade, UF) VALUES "
              "('000123', 'Ana Souza', 'Souza Ltda', 'C', 'Ativo', 'Curitiba', 'PR')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    prompts.clear();

    runCommand(QStringLiteral("Servidores1"));
    auto* w = screen<integrations::TfrmConfiguracaoSync>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Configurações Sync"));
    // The client tab stays hidden until a server exists; the same check is made again, reversed,
    // after the save.
    EXPECT_FALSE(w->paginas()->isTabVisible(1));
    type(w, "Le_endereco_server", "srv1");
    find<QComboBox>(w, "Cb_Tipo_Servidor_Server")->setCurrentIndex(0);
    ASSERT_TRUE(click(w, "Btn_Salvar_Server"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Registro atualizado com sucesso !!!"));
    ASSERT_TRUE(w->paginas()->isTabVisible(1));

    w->paginas()->setCurrentIndex(1);
    ASSERT_TRUE(click(w, "BtnNovo"));
    type(w, "Le_endereco_client", "filial.exemplo");
    type(w, "Le_codigo_responsavel", "R1");
    modals.on(QStringLiteral("TForm_entrcad"), [](QWidget* m) {
        auto* d = static_cast<ui_common::TForm_entrcad*>(m);
        ui_common::GridModel* gm = d->cxGridEntrada->gridModel();
        // The column is found by field name, so a different column order in the picker does not
        // break the search for the code.
        const int coluna = d->cxGridEntrada->columnByField(QStringLiteral("Codigo"));
        for (int r = 0; r < gm->rowCount(); ++r)
            if (gm->index(r, coluna).data().toString().trimmed() == QLatin1String("000123"))
                d->cxGridEntrada->setCurrent(gm->index(r, 0));
        d->BitBtn1->click();
    });
    // Queued ahead of the click: the question comes up while SB_Add_Pasta is still being handled,
    // when the test can no longer step in.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "SB_Add_Pasta"));
    EXPECT_EQ(modals.seen(QStringLiteral("TForm_entrcad")), 1);
    ASSERT_EQ(find<QTreeWidget>(w, "Lst_Cliente")->topLevelItemCount(), 1);
    ASSERT_TRUE(click(w, "BtnSalvar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Registro salvo com sucesso !"));

    EXPECT_EQ(scalar("SELECT Codigo_Resp FROM Rirod_Sync_Config WHERE Endereco_Cli = 'filial.exemplo'").toString(), "R1");
    EXPECT_EQ(scalar("SELECT cad_auto FROM Rirod_Sync_ConfigCliente WHERE codigo_cliente = '000123'").toInt(), 1);
    db::Query q = db().select("SELECT Operacao_Sync, Condicao_Sync, Nome, Cidade, chaveSync, FlagProcessado_Sync "
                              "FROM Rirod_CliFor_Sync WHERE Codigo = '000123'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Operacao_Sync"), "I");
    EXPECT_EQ(q.text("Condicao_Sync"), "Valid:Codigo");
    EXPECT_EQ(q.text("Nome"), "Ana Souza");
    EXPECT_EQ(q.text("Cidade"), "Curitiba");
    // The key carries the server address typed above and the client's code: srv1 and 000123 give
    // CodCliSyncsrv1Client;;;000123. Changing either input changes this text.
    EXPECT_EQ(q.text("chaveSync"), "CodCliSyncsrv1Client;;;000123");
    EXPECT_EQ(q.toInt("FlagProcessado_Sync"), 0);
    // A second row would mean that the registration was queued twice.
    EXPECT_FALSE(q.next());
    expectFramesFit();
}

LAVRIX_INSTANTIATE_DB_TEST(SyncConfiguration);

} // namespace
} // namespace lavrix::test
