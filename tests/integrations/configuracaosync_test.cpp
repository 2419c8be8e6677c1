// The synchronisation configuration on both engines: the outbox keys, the
// code mapping function, the structure carried from the earlier tables, the
// server page, the associations with their registration and cancellation
// rows, the support login of the hidden option and the one transaction of
// a save.
#include "core/routines/installation.h"
#include "core/serviceregistry.h"
#include "integrations/data/syncconfigdados.h"
#include "integrations/rules/configuracaosync.h"
#include "integrations/screens/paineldeparasync.h"
#include "integrations/screens/tfrmconfiguracaosync.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"
#include "shell/security/passwordhash.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace lavrix;
using namespace lavrix::integrations;

namespace {

// The server goes between the fixed parts and the code comes last, with no separator before the
// server. An empty server therefore leaves "CodCliSyncClient;;;X'9", and the quote in X'9 stays as
// it is, so the keys are not escaped for use inside SQL text.
TEST(ChavesSyncTest, KeysAndMarkerAreThePlainConcatenations)
{
    struct Caso {
        const char* servidor;
        const char* codigo;
        const char* cadastro;
        const char* cancelamento;
    };
    for (const Caso& c : {Caso{"srv1", "000123", "CodCliSyncsrv1Client;;;000123", "DesChaveSyncsrv1;;;000123"},
                          Caso{"", "X'9", "CodCliSyncClient;;;X'9", "DesChaveSync;;;X'9"}}) {
        EXPECT_EQ(ChaveCadastroSync(c.servidor, c.codigo), c.cadastro);
        EXPECT_EQ(ChaveCancelamentoSync(c.servidor, c.codigo), c.cancelamento);
    }
    // Day, month, hour, minute and second are padded to two digits: 7 March 2026 at 9:05:04
    // becomes 07032026 and 090504, followed directly by the second argument.
    EXPECT_EQ(MarcadorInclusaoSync(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)), "ADM"), "NvReg07032026090504ADM");
}

// Cancellations stay in memory until the save, which is why adding the code back can still
// withdraw one.
TEST(ListaAssociacoesSyncTest, RemovingAndAddingTheSameCodeBeforeSavingQueuesNoCancellation)
{
    ListaAssociacoesSync l;
    l.carrega({{"A", "", false, false, "srv"}, {"B", "", false, false, "srv"}});
    // The first argument is a position in the list. The second goes into the cancellation key: it
    // reads "srv1" although the entry itself carries "srv".
    l.remove(0, "srv1");
    ASSERT_EQ(l.cancelamentos().size(), 1u);
    EXPECT_EQ(l.cancelamentos()[0].chave, "DesChaveSyncsrv1;;;A");
    // B differs from the loaded entry in its third field and still counts as already listed, so
    // the list is left as it was.
    EXPECT_EQ(l.adiciona({"B", "", true, false, "srv"}), ListaAssociacoesSync::Inclusao::JaNaLista);
    EXPECT_EQ(l.adiciona({"A", "", true, false, "srv"}), ListaAssociacoesSync::Inclusao::Incluida);
    // Adding A again drops the cancellation queued by remove. Otherwise the save would cancel a
    // code that is still associated. The list ends with two entries, B and the new A.
    EXPECT_TRUE(l.cancelamentos().empty());
    EXPECT_EQ(l.entradas().size(), 2u);
}

class SyncDeParaTest : public test::DbTest {};

// The order of precedence matters because one code can match several rows. SUM fits both 'SU%' and
// '**', and the pattern must win over the star row.
TEST_P(SyncDeParaTest, ExactThenPatternThenTheStarRowThenTheCodeItself)
{
    // Only cli1 has a star row. cli2 has none, so it shows what an unmatched code gives when there
    // is no fallback.
    db().exec("INSERT INTO Rirod_Sync_DePara (servidor, tabela_ident, reg_de, reg_para) VALUES "
              "('cli1', 'Rirod_Rito', 'ORD', 'ORDINARIO'), ('cli1', 'Rirod_Rito', 'SU%', 'SUMARIO'), "
              "('cli1', 'Rirod_Rito', '**', 'OUTRO'), ('cli2', 'Rirod_Varas', 'V1', 'VARA1')");
    struct Caso {
        const char* servidor;
        const char* tabela;
        const char* codigo;
        const char* esperado;
    };
    // ORD is found exactly, SUM through 'SU%', and XYZ only through '**'. V2 matches nothing for
    // cli2 and comes back unchanged. ORD also comes back unchanged for cli3, since the rows of
    // cli1 do not apply to another server.
    for (const Caso& c : {Caso{"cli1", "Rirod_Rito", "ORD", "ORDINARIO"}, Caso{"cli1", "Rirod_Rito", "SUM", "SUMARIO"},
                          Caso{"cli1", "Rirod_Rito", "XYZ", "OUTRO"}, Caso{"cli2", "Rirod_Varas", "V2", "V2"},
                          Caso{"cli3", "Rirod_Rito", "ORD", "ORD"}})
        EXPECT_EQ(AvaliaSyncDePara(db(), c.servidor, c.tabela, c.codigo).toString(), c.esperado) << c.codigo;
    // A null code stays null and does not become an empty string.
    EXPECT_TRUE(AvaliaSyncDePara(db(), "cli2", "Rirod_Varas", QVariant()).isNull());
    // Used in a statement over rows, as the agent does: each row's own
    // reg_de finds itself ("SU%" and "**" match themselves too).
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Sync_DePara WHERE SyncDePara(servidor, tabela_ident, reg_de) = reg_para")
                  .toInt(),
              4);
}

LAVRIX_INSTANTIATE_DB_TEST(SyncDeParaTest);

// Starts from the structure below the named version, so that a test can fill the earlier tables
// and then apply the remaining sections over real rows.
class SyncEstruturaTest : public test::DbTest {
protected:
    QString structureBelow() const override { return QStringLiteral("4.81.D001"); }
};

TEST_P(SyncEstruturaTest, TheServerRowsAndTheConfigurationNumbersAreCarried)
{
    // These rows must go in before the sections run, while the configuration table still has its
    // id_config column.
    db().exec("INSERT INTO Rirod_Sync_Serv (servidor) VALUES ('srvA')");
    db().exec("INSERT INTO Rirod_Sync_Config (Status, exclui_reg_servidor_dest, Endereco_Cli) VALUES (1, 0, 'cli.a')");
    // The number is read under its old column name and compared with Codigo afterwards, so a
    // configuration must keep its number when the structure changes.
    const qint64 antes = db().scalar("SELECT id_config FROM Rirod_Sync_Config").toLongLong();
    db().exec("INSERT INTO Rirod_Sync_ConfigCliente (codigo_cliente, endereco_cli) VALUES ('C1', 'cli.a')");
    // Applies the sections in the order they are returned, over the rows inserted above.
    for (const db::ScriptSection& s : test::sectionsFrom(structureBelow())) db::schema::applySection(db(), s);
    db::Query q = db().select("SELECT Codigo, Servidor, Tipo, envia_email FROM Rirod_Sync_Serv");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Servidor"), "srvA");
    EXPECT_EQ(q.toInt("Tipo"), 0);
    // The row was inserted without a number, so the new structure has to supply one for existing
    // servers too.
    EXPECT_GT(q.toLongLong("Codigo"), 0);
    db::Query c = db().select("SELECT Codigo, Status, Endereco_Cli, Tipo, ExportCadBasicos FROM Rirod_Sync_Config");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.toLongLong("Codigo"), antes);
    EXPECT_EQ(c.text("Endereco_Cli"), "cli.a");
    EXPECT_EQ(c.toInt("Status"), 1);
    EXPECT_EQ(c.toInt("Tipo"), 0);
    // This insert names only the address. Ultima_Atualizacao must be filled in by the database
    // itself, also for rows created after the change.
    db().exec("INSERT INTO Rirod_Sync_Config (Endereco_Cli) VALUES ('cli.b')");
    EXPECT_FALSE(db().scalar("SELECT Ultima_Atualizacao FROM Rirod_Sync_Config WHERE Endereco_Cli = 'cli.b'").isNull());
    EXPECT_EQ(db().scalar("SELECT endereco_cli FROM Rirod_Sync_ConfigCliente WHERE codigo_cliente = 'C1'").toString(),
              "cli.a");
}

LAVRIX_INSTANTIATE_DB_TEST(SyncEstruturaTest);

// The pickers answer from a queue of codes.
class SeletorFilaSync : public ui_common::Seletores {
public:
    QStringList fila;
    QStringList operacoes;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        // The request is recorded before the answer is chosen, so a test can check which picker
        // was opened even when the queue is empty. An empty queue answers with an empty code,
        // which also keeps takeFirst from running on an empty list.
        operacoes << p.operacao;
        return fila.isEmpty() ? QString() : fila.takeFirst();
    }
};

// Gives each screen test a fresh picker queue, three clients and one lawyer. The server row is
// left out on purpose: a test calls servidor() before abre(), because the pages after the first
// stay hidden until a server exists.
class ConfiguracaoSyncTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        seletor = std::make_shared<SeletorFilaSync>();
        core::installService<ui_common::Seletores>(seletor);
        // Failed support logins are counted in static state that outlives a screen. The hidden
        // option test uses up the limit and runs once per engine, so without this reset its next
        // run would start locked.
        AcessoSuporteSync::reinicia();
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, Cidade, UF) VALUES "
                  "('000123', 'Ana Souza', 'Ana Souza ME', 'C', 'Ativo', 'Curitiba', 'PR'), "
                  "('GRP', 'Grupo', 'Grupo SA', 'C', 'Ativo', NULL, NULL), "
                  "('IDC', 'Conta Grupo', 'Conta', 'C', 'Ativo', NULL, NULL)");
        // Puts IDC in the group GRP. This is the account that must never receive a registration,
        // even when the question is answered Yes.
        db().exec("UPDATE Rirod_CliFor SET GrupoCli = 'GRP' WHERE Codigo = 'IDC'");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('ADV1', 'Dr. Paulo')");
    }
    void servidor(const char* endereco = "srv1")
    {
        // The default "srv1" reappears in the outbox keys, so the expected chaveSync values depend
        // on it.
        db().exec("INSERT INTO Rirod_Sync_Serv (Servidor, Tipo) VALUES (:s, 0)", {{"s", endereco}});
    }
    // Needs a server row beforehand, since page 1 is not visible without one.
    TfrmConfiguracaoSync* abre()
    {
        auto* t = show(new TfrmConfiguracaoSync);
        t->paginas()->setCurrentIndex(1);
        return t;
    }
    // Adds a client through the picker with the automatic registration answer.
    void adiciona(TfrmConfiguracaoSync* t, const char* codigo, std::optional<ui::Answer> automatico)
    {
        // The code and the answer are queued before the click because the picker and the question
        // both run inside it. Pass std::nullopt where no question is expected, as for a lawyer.
        seletor->fila << codigo;
        if (automatico) prompts.answer(*automatico);
        click(t, "SB_Add_Pasta");
    }
    int pendentes(const char* codigo)
    {
        // Counts only rows still to be processed. Rows with flag 1 are history and are checked
        // separately.
        return scalar("SELECT COUNT(*) FROM Rirod_CliFor_Sync WHERE Codigo = :c AND FlagProcessado_Sync = 0", {{"c", codigo}})
            .toInt();
    }
    std::shared_ptr<SeletorFilaSync> seletor;
};

TEST_P(ConfiguracaoSyncTest, WithoutAServerOnlyItsPageShowsAndSavingItShowsTheOthers)
{
    auto* t = show(new TfrmConfiguracaoSync);
    EXPECT_FALSE(t->paginas()->isTabVisible(1));
    EXPECT_FALSE(t->paginas()->isTabVisible(2));
    // The address is checked before the type: with both empty only the address is reported, and
    // the type message appears once the address is filled.
    click(t, "Btn_Salvar_Server");
    EXPECT_EQ(prompts.lastText(), "Endereço do servidor inválido !");
    type(t, "Le_endereco_server", "srv1");
    click(t, "Btn_Salvar_Server");
    EXPECT_EQ(prompts.lastText(), "Tipo do servidor inválido !");
    find<QComboBox>(t, "Cb_Tipo_Servidor_Server")->setCurrentIndex(1);
    // A malformed e-mail does not stop the server from being saved. It is refused only when the
    // notice is requested with SB_Email_Sinc.
    type(t, "Le_email", "semarroba");
    click(t, "Btn_Salvar_Server");
    EXPECT_EQ(prompts.lastText(), "Registro atualizado com sucesso !!!");
    EXPECT_TRUE(t->paginas()->isTabVisible(1));
    EXPECT_TRUE(t->paginas()->isTabVisible(2));
    click(t, "SB_Email_Sinc");
    EXPECT_EQ(prompts.lastText(), "E-mail inválido !");
    find<QLineEdit>(t, "Le_email")->setText("ti@firma.com.br");
    // The corrected address is saved first and the notice requested afterwards, which leaves
    // envia_email at 1.
    click(t, "Btn_Salvar_Server");
    click(t, "SB_Email_Sinc");
    EXPECT_EQ(prompts.lastText(), "Comunicado solicitado com sucesso !");
    // The window count returns the total number of rows beside the row's own columns, showing that
    // the second save updated the server and did not add another.
    db::Query q = db().select("SELECT COUNT(*) OVER () AS n, Servidor, Tipo, email_comunicado, envia_email FROM Rirod_Sync_Serv");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.toInt("n"), 1);
    EXPECT_EQ(q.text("Servidor"), "srv1");
    EXPECT_EQ(q.toInt("Tipo"), 1);
    EXPECT_EQ(q.text("email_comunicado"), "ti@firma.com.br");
    EXPECT_EQ(q.toInt("envia_email"), 1);
    delete t;
}

// Covers a new configuration and then an edit with nothing changed. Both saves must leave exactly
// one pending registration, and only for the client that was answered Yes and is not in a group.
TEST_P(ConfiguracaoSyncTest, SavingTwiceQueuesTheRegistrationAgainAndNeverForAnIdentifierAccount)
{
    servidor();
    auto* t = abre();
    click(t, "BtnSalvar");
    EXPECT_FALSE(isEnabled(t, "BtnSalvar"));
    click(t, "BtnNovo");
    click(t, "BtnSalvar");
    EXPECT_EQ(prompts.lastText(), "Endereço do servidor inválido !");
    type(t, "Le_endereco_client", "cli.a");
    adiciona(t, "000123", ui::Answer::Yes);
    adiciona(t, "IDC", ui::Answer::Yes);
    adiciona(t, "GRP", ui::Answer::No);
    // The rule is locked while the list has entries, so clients and lawyers cannot be mixed under
    // one rule. Emptying the list unlocks it again.
    EXPECT_FALSE(find<QWidget>(t, "Rdg_Regra_Sync")->isEnabled());
    EXPECT_EQ(seletor->operacoes.value(0), "IniciaCliAtivos");
    auto* lista = find<QTreeWidget>(t, "Lst_Cliente");
    ASSERT_EQ(lista->topLevelItemCount(), 3);
    EXPECT_EQ(lista->topLevelItem(0)->text(1), "Ana Souza");
    EXPECT_EQ(lista->topLevelItem(0)->text(2), "Sim");
    EXPECT_EQ(lista->topLevelItem(2)->text(2), "Não");
    // Seeds one pending and one processed row for the same client. The save must replace the first
    // and leave the second alone.
    db().exec("INSERT INTO Rirod_CliFor_Sync (Codigo, FlagProcessado_Sync, Operacao_Sync) VALUES ('000123', 0, 'U'), "
              "('000123', 1, 'U')");
    click(t, "BtnSalvar");
    EXPECT_EQ(prompts.lastText(), "Registro salvo com sucesso !");
    const qint64 codigo = scalar("SELECT Codigo FROM Rirod_Sync_Config").toLongLong();
    EXPECT_TRUE(scalar("SELECT sessao FROM Rirod_Sync_Config").toString().startsWith("NvReg"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Sync_ConfigCliente WHERE codigo_config = :c AND endereco_cli = 'cli.a'",
                     {{"c", codigo}})
                  .toInt(),
              3);
    // The pending row now has operation I, not the seeded U, and carries data copied from
    // Rirod_CliFor. Its key uses the server address srv1, not the client address cli.a. The later
    // q.next() check proves that neither IDC nor GRP was queued.
    db::Query q = db().select("SELECT * FROM Rirod_CliFor_Sync WHERE FlagProcessado_Sync = 0");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Operacao_Sync"), "I");
    EXPECT_EQ(q.text("Condicao_Sync"), "Valid:Codigo");
    EXPECT_EQ(q.text("Codigo"), "000123");
    EXPECT_EQ(q.text("Nome"), "Ana Souza");
    EXPECT_EQ(q.text("Razao"), "Ana Souza ME");
    EXPECT_EQ(q.text("Cidade"), "Curitiba");
    EXPECT_EQ(q.text("Status"), "Ativo");
    EXPECT_EQ(q.text("chaveSync"), "CodCliSyncsrv1Client;;;000123");
    EXPECT_FALSE(q.dateTime("DataOperacao_Sync").isNull());
    EXPECT_FALSE(q.next());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_CliFor_Sync WHERE FlagProcessado_Sync = 1").toInt(), 1);

    click(t, "BtnEditar");
    EXPECT_EQ(find<QTreeWidget>(t, "Lst_Cliente")->topLevelItemCount(), 3);
    // Saving again replaces the pending registration, so the count stays at 1 and does not grow
    // with each save.
    click(t, "BtnSalvar");
    EXPECT_EQ(prompts.lastText(), "Registro editado com sucesso !");
    EXPECT_EQ(pendentes("000123"), 1);
    EXPECT_EQ(pendentes("IDC"), 0);
    EXPECT_EQ(pendentes("GRP"), 0);
    // The two seeded rows take the first identifiers, 1 and 2, so a higher minimum shows that the
    // pending row was written by the screen.
    EXPECT_GT(scalar("SELECT MIN(Id_Sync) FROM Rirod_CliFor_Sync WHERE FlagProcessado_Sync = 0").toLongLong(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Sync_ConfigCliente").toInt(), 3);
    delete t;
}

TEST_P(ConfiguracaoSyncTest, RemovingAnEntryQueuesItsCancellationAndALawyerNeverARegistration)
{
    servidor();
    auto* t = abre();
    click(t, "BtnNovo");
    type(t, "Le_endereco_client", "cli.b");
    // The rule is chosen before anything is added, because the group is disabled once the list has
    // an entry. It also decides which picker opens and is stored as tipo_consulta 1.
    find<QRadioButton>(t, "Rb_Responsavel_Pasta")->setChecked(true);
    adiciona(t, "ADV1", std::nullopt);
    EXPECT_EQ(seletor->operacoes.value(0), "IniciaAdv");
    EXPECT_EQ(find<QTreeWidget>(t, "Lst_Cliente")->topLevelItem(0)->text(1), "Dr. Paulo");
    click(t, "BtnSalvar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_CliFor_Sync").toInt(), 0);
    EXPECT_EQ(scalar("SELECT tipo_consulta FROM Rirod_Sync_Config").toInt(), 1);

    click(t, "BtnEditar");
    prompts.answer(ui::Answer::Yes);
    click(t, "SpeedButton3");
    EXPECT_EQ(prompts.records().last().text, "Deseja excluir o Responsável da Pasta da lista ?");
    EXPECT_TRUE(find<QWidget>(t, "Rdg_Regra_Sync")->isEnabled());
    // The removal reaches the outbox only with this save. Its operation is I, as for a
    // registration; the two differ in the condition, "Codigo" against "Valid:Codigo", and in the
    // key prefix.
    click(t, "BtnSalvar");
    db::Query q = db().select("SELECT Codigo, Condicao_Sync, chaveSync, Operacao_Sync FROM Rirod_CliFor_Sync");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Codigo"), "ADV1");
    EXPECT_EQ(q.text("Condicao_Sync"), "Codigo");
    EXPECT_EQ(q.text("Operacao_Sync"), "I");
    EXPECT_EQ(q.text("chaveSync"), "DesChaveSyncsrv1;;;ADV1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Sync_ConfigCliente").toInt(), 0);
    delete t;
}

TEST_P(ConfiguracaoSyncTest, ACodeOfAnotherConfigurationOfTheSameRuleIsRefusedNewOrEdited)
{
    servidor();
    // cli.x and cli.y share rule 0 and cli.z has rule 1. Only cli.y holds 000123, so cli.x and a
    // new configuration must be refused while cli.y is not in conflict with itself.
    db().exec("INSERT INTO Rirod_Sync_Config (Endereco_Cli, tipo_consulta) VALUES ('cli.x', 0), ('cli.y', 0), ('cli.z', 1)");
    const qint64 y = scalar("SELECT Codigo FROM Rirod_Sync_Config WHERE Endereco_Cli = 'cli.y'").toLongLong();
    db().exec("INSERT INTO Rirod_Sync_ConfigCliente (codigo_config, codigo_cliente, endereco_cli) VALUES "
              "(:y, '000123', 'cli.y')",
              {{"y", y}});
    auto* t = abre();
    const QString recusa =
        "Cliente já associado em outro Client, não é possível associar um cliente/advogado em mais de um Client !";
    click(t, "BtnNovo");
    adiciona(t, "000123", ui::Answer::No);
    EXPECT_EQ(prompts.lastText(), recusa);
    click(t, "BtnCancelar");
    // cli.x edited: cli.y holds the code.
    find<ui_common::Grid>(t, "DBGrid1")->setCurrent(find<ui_common::Grid>(t, "DBGrid1")->view()->model()->index(0, 0));
    click(t, "BtnEditar");
    // Clears the recorded texts. Otherwise the refusal from the new configuration would still be
    // the last text and satisfy the check below by itself.
    prompts.clear();
    adiciona(t, "000123", ui::Answer::No);
    EXPECT_EQ(prompts.lastText(), recusa);
    EXPECT_EQ(find<QTreeWidget>(t, "Lst_Cliente")->topLevelItemCount(), 0);
    click(t, "BtnCancelar");
    // cli.y itself may keep it.
    find<ui_common::Grid>(t, "DBGrid1")->setCurrent(find<ui_common::Grid>(t, "DBGrid1")->view()->model()->index(1, 0));
    click(t, "BtnEditar");
    prompts.clear();
    adiciona(t, "000123", ui::Answer::No);
    EXPECT_NE(prompts.lastText(), recusa);
    delete t;
}

TEST_P(ConfiguracaoSyncTest, TheHiddenOptionAsksForTheSupportLoginAndUntouchedWritesZero)
{
    QTemporaryDir pasta;
    // Points the settings at a temporary file, so the login written here stays out of the real
    // installation file. The name is put back at the end, after the screen is deleted.
    core::InstallationSettings::setFileName(pasta.filePath("lavrix.ini"));
    core::InstallationSettings::setValue(AcessoSuporteSync::ChaveUsuario, "Suporte");
    core::InstallationSettings::setValue(AcessoSuporteSync::ChaveSenha, shell::hashPassword("12345"));
    servidor();
    db().exec("INSERT INTO Rirod_Sync_Config (Endereco_Cli, exclui_reg_servidor_dest) VALUES ('cli.a', 1)");
    auto* t = abre();
    click(t, "BtnEditar");
    EXPECT_TRUE(find<QCheckBox>(t, "Chq_Exclui_Reg_Serv_Dest")->isChecked());
    // The stored 1 shows as checked, but saving without touching the option asks for no login and
    // writes 0.
    click(t, "BtnSalvar");
    EXPECT_EQ(prompts.lastText(), "Registro editado com sucesso !");
    EXPECT_EQ(scalar("SELECT exclui_reg_servidor_dest FROM Rirod_Sync_Config").toInt(), 0);

    click(t, "BtnEditar");
    find<QCheckBox>(t, "Chq_Exclui_Reg_Serv_Dest")->setChecked(true);
    // The user name matches in another letter case, so it is the password that fails here. The
    // screen stays in edit mode, and the next attempt works with "SUPORTE".
    prompts.answerInput(QString("suporte")).answerInput(QString("12346"));
    click(t, "BtnSalvar");
    EXPECT_EQ(prompts.lastText(), "Acesso não autorizado !");
    EXPECT_TRUE(isEnabled(t, "BtnSalvar"));
    prompts.answerInput(QString("SUPORTE")).answerInput(QString("12345"));
    click(t, "BtnSalvar");
    EXPECT_EQ(prompts.lastText(), "Registro editado com sucesso !");
    EXPECT_EQ(scalar("SELECT exclui_reg_servidor_dest FROM Rirod_Sync_Config").toInt(), 0);

    // Uses up the allowed failures directly, without going through the screen.
    for (int i = 0; i < AcessoSuporteSync::MaxFalhas; ++i) AcessoSuporteSync::confere("x", "00000");
    click(t, "BtnEditar");
    find<QCheckBox>(t, "Chq_Exclui_Reg_Serv_Dest")->setChecked(true);
    prompts.clear();
    click(t, "BtnSalvar");
    // Once the limit is reached the refusal is the only text recorded, and even the correct user
    // and password are rejected.
    EXPECT_EQ(prompts.texts(), QStringList{"Acesso não autorizado !"});
    EXPECT_FALSE(AcessoSuporteSync::confere("Suporte", "12345"));
    delete t;
    core::InstallationSettings::setFileName({});
}

TEST_P(ConfiguracaoSyncTest, AFailedOutboxInsertLeavesNoConfigurationAndDeleteTakesTheAssociations)
{
    servidor();
    auto* t = abre();
    click(t, "BtnNovo");
    type(t, "Le_endereco_client", "cli.a");
    // The Yes matters: without a registration to queue, the save would not need the outbox insert
    // that is made to fail below.
    adiciona(t, "000123", ui::Answer::Yes);
    db().exec("DROP TABLE Rirod_CliFor_Sync");
    // The replacement table lacks columns such as chaveSync and Condicao_Sync, so the registration
    // insert fails. The configuration and its association must then be undone as well, since the
    // save is one transaction.
    db().exec("CREATE TABLE Rirod_CliFor_Sync (Id_Sync INTEGER, Codigo VARCHAR(20), FlagProcessado_Sync SMALLINT)");
    click(t, "BtnSalvar");
    // Only the fixed first line is compared; the text after it is left open. The save button stays
    // enabled so the user can try again.
    EXPECT_TRUE(prompts.lastText().startsWith("Erro ao gravar registro !\n")) << prompts.lastText().toStdString();
    EXPECT_TRUE(isEnabled(t, "BtnSalvar"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Sync_Config").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Sync_ConfigCliente").toInt(), 0);
    delete t;

    // Written directly and with the registration flag false, so this configuration can be saved
    // although the outbox table is still the reduced one. The returned number identifies the row
    // that the deletion must remove.
    const qint64 c = GravaConfigSync(db(), ConfigSync{0, "cli.b", "", 0, true, false, false, RegraSync::ClienteDaPasta, "m"},
                                     {{"GRP", "", false, false, "srv1"}}, {}, "srv1");
    t = abre();
    prompts.answer(ui::Answer::Yes);
    click(t, "BtnExcluir");
    EXPECT_EQ(prompts.lastText(), "Registro excluido com sucesso !");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Sync_Config WHERE Codigo = :c", {{"c", c}}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Sync_ConfigCliente").toInt(), 0);
    delete t;
}

TEST_P(ConfiguracaoSyncTest, TheMappingPageChecksInOrderAndTheChooserWritesTheTableName)
{
    servidor();
    // The mapping page offers the client addresses of saved configurations as servers, so one is
    // needed before the screen opens. This is why the saved mapping has cli.a as its servidor.
    GravaConfigSync(db(), ConfigSync{0, "cli.a", "", 0, true, false, false, RegraSync::ClienteDaPasta, "m"},
                    {{"GRP", "", false, false, "srv1"}}, {}, "srv1");
    auto* t = show(new TfrmConfiguracaoSync);
    t->paginas()->setCurrentIndex(2);
    EXPECT_GE(t->height(), TfrmConfiguracaoSync::AlturaDemais);
    EXPECT_EQ(PainelDeParaSync::tabelas().size(), 17);
    click(t, "BtnNovoDePara");
    // Each failed save reports only the first missing field, in the order server, table, reg.De,
    // reg.Para. Filling one field at a time walks through the whole sequence.
    click(t, "BtnSalvarDePara");
    EXPECT_EQ(prompts.lastText(), "Favor selecionar o servidor !");
    find<QComboBox>(t, "DBLookupComboBox")->setCurrentIndex(0);
    click(t, "BtnSalvarDePara");
    EXPECT_EQ(prompts.lastText(), "Favor preencher a tabela !");
    auto* cb = find<QComboBox>(t, "Cb_Tabelas");
    cb->setCurrentIndex(cb->findText("Rirod_labels ( formato )"));
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the signal is sent by hand to run the screen's handler.
    emit cb->activated(cb->currentIndex());
    EXPECT_EQ(find<QLineEdit>(t, "DBEdit2")->text(), "Rirod_labels");
    // The chooser only fills DBEdit2: it writes the name without the " ( formato )" part and then
    // returns to no selection.
    EXPECT_EQ(cb->currentIndex(), -1);
    click(t, "BtnSalvarDePara");
    EXPECT_EQ(prompts.lastText(), "Favor preencher o reg.De !");
    type(t, "DBEdit3", "A1");
    click(t, "BtnSalvarDePara");
    EXPECT_EQ(prompts.lastText(), "Favor preencher o reg.Para !");
    type(t, "DBEdit4", "B1");
    click(t, "BtnSalvarDePara");
    EXPECT_EQ(scalar("SELECT servidor || '|' || tabela_ident || '|' || reg_de || '|' || reg_para FROM Rirod_Sync_DePara")
                  .toString(),
              "cli.a|Rirod_labels|A1|B1");
    // Reads the new row back through the mapping function, proving that what the page stores is
    // what the lookup uses: A1 becomes B1 for cli.a.
    EXPECT_EQ(AvaliaSyncDePara(db(), "cli.a", "Rirod_labels", "A1").toString(), "B1");
    prompts.answer(ui::Answer::Yes);
    click(t, "BtnExcluirDePara");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Sync_DePara").toInt(), 0);
    t->paginas()->setCurrentIndex(0);
    delete t;
}

LAVRIX_INSTANTIATE_DB_TEST(ConfiguracaoSyncTest);

} // namespace
