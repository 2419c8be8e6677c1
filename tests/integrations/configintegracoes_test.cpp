// The configurations the outside case integrations read: the Pirel screen
// through its controls, the outside systems' screen with its detail
// completion, search, replication and passwords, and the agent's log.
#include "core/routines/crypt.h"
#include "core/serviceregistry.h"
#include "integrations/data/configpireldados.h"
#include "integrations/data/integracaodados.h"
#include "integrations/registerintegrations.h"
#include "integrations/rules/configuracaopirel.h"
#include "integrations/rules/integracaosistemas.h"
#include "integrations/screens/painelconfigpirel.h"
#include "integrations/screens/tfrm_configurapirel.h"
#include "integrations/screens/tfrmintegracaodados.h"
#include "integrations/screens/tfrmintegracaolog.h"
#include "platform/db/query.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::integrations;

namespace {

// Makes the UTF-8 decoding explicit for literals with accents or the "¨" separator, and for the
// const char* fields of the case tables below.
QString ciU8(const char* t) { return QString::fromUtf8(t); }

// Answers the screens' pickers from a script, so a test can choose a value without a dialog. An
// operation with no scripted answer gets back the value the request came with, which leaves the
// field as it was.
class SeletoresIntegracao : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        // Noted before the answer is looked up, so a picker without a scripted answer still shows
        // in the list.
        pedidos << p.operacao;
        return respostas.contains(p.operacao) ? respostas.value(p.operacao) : p.atual;
    }
    QHash<QString, QString> respostas;
    QStringList pedidos;
};

// Runs once per database engine. The fixture keeps its own pointer to the installed picker,
// because the tests write answers into it and read its requests after the screen has been created.
class ConfigIntegracoesTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        seletores = std::make_shared<SeletoresIntegracao>();
        core::installService<ui_common::Seletores>(seletores);
        // CLI1 and ADV1 are the codes configuracaoPreenchida works with. ADV1 in particular must
        // be findable in cbResponsavel, or escolhe stops at its assertion.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF) VALUES ('CLI1', 'Cliente Um', 'C')");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('ADV1', 'Ana Advogada')");
    }
    void TearDown() override
    {
        // The picker is withdrawn before the base fixture is torn down, the reverse of SetUp, so
        // scripted answers do not reach the next test.
        core::installService<ui_common::Seletores>(nullptr);
        ScreenTest::TearDown();
    }
    // Chooses a combo entry by its data, not by its visible text. Qt emits activated only for a
    // choice made by the user, not for setCurrentIndex, so it is emitted by hand for slots that
    // listen to it. A failed assertion leaves only this helper: the calling test goes on with the
    // failure recorded.
    void escolhe(QWidget* w, const char* combo, const QString& valor)
    {
        auto* c = find<QComboBox>(w, ciU8(combo));
        const int i = c->findData(valor);
        ASSERT_GE(i, 0) << combo;
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // A cell that never got an item reads as an empty string instead of dereferencing null. An
    // expectation of QString() therefore covers both a missing item and an empty text.
    QString celula(QWidget* w, const char* tabela, int r, int c)
    {
        auto* t = find<QTableWidget>(w, ciU8(tabela));
        return t->item(r, c) ? t->item(r, c)->text() : QString();
    }
    // A configuration of the first tab with every mandatory field.
    Tfrm_ConfiguraPirel* configuracaoPreenchida()
    {
        auto* w = show(new Tfrm_ConfiguraPirel);
        // The tab number carries its own quotes here, as it does inside the call string given to
        // createScreen; other tests pass a bare 1. Both forms have to open the first tab.
        w->ExibeAbas("\"1\"");
        // Answers have the form code¨name. Only the part before the separator reaches the table:
        // "CLI1¨Cliente Um" is later read back as CLI1.
        seletores->respostas["PesquisaCliente"] = ciU8("CLI1¨Cliente Um");
        // Which operation the sector button asks for depends on the profile (see
        // OperacaoSetorPirel), so both are scripted. With the wrong one alone the field would keep
        // its old value and the save would miss a mandatory field.
        seletores->respostas["IniciaSetMerrowPesquisa"] = ciU8("S1¨Setor Um");
        seletores->respostas["IniciaSetPesquisa"] = ciU8("S1¨Setor Um");
        // The client comes first because the first test expects the first recorded request to be
        // PesquisaCliente, the picker asked for while no row is being inserted yet.
        click(w, "btnCliente");
        click(w, "btnSetor");
        escolhe(w, "cbResponsavel", "ADV1");
        return w;
    }
    std::shared_ptr<SeletoresIntegracao> seletores;
};

// Three screens are opened in turn over the same single row: the first inserts it, the second sets
// a password, the third saves with the password box blank. Each step checks the table directly,
// since a later screen could hide what an earlier one wrote.
TEST_P(ConfigIntegracoesTest, PirelFirstPickerStartsTheRowAndASaveKeepsTheKeptColumnsOnly)
{
    auto* w = configuracaoPreenchida();
    EXPECT_EQ(w->painelConfiguracao()->estado(), PainelConfigPirel::Estado::Inserindo);
    EXPECT_EQ(seletores->pedidos.first(), "PesquisaCliente");
    // Once the row is being inserted the client picker offers active clients.
    click(w, "btnCliente");
    EXPECT_EQ(seletores->pedidos.last(), "IniciaCliAtivosPesquisa");
    click(w, "btnSalvar");
    EXPECT_EQ(prompts.lastText(), ciU8("Configuração salva com sucesso !"));
    EXPECT_EQ(scalar("SELECT cliente FROM Rirod_ImportPirelConfig").toString(), "CLI1");
    EXPECT_EQ(scalar("SELECT setor FROM Rirod_ImportPirelConfig").toString(), "S1");
    // No password was typed, so the column stays null instead of holding the encrypted form of an
    // empty text.
    EXPECT_TRUE(scalar("SELECT senha_ws FROM Rirod_ImportPirelConfig").isNull());

    // Written behind the screen's back. The next save must keep the two cod_litis columns and set
    // arquivo_local and diretorio back to null, so all four need a value beforehand for the
    // difference to show.
    db().exec("UPDATE Rirod_ImportPirelConfig SET cod_litis_consumidor = 'LC', cod_litis_revenda = 'LR', "
              "arquivo_local = 1, diretorio = 'C:/x'");
    auto* w2 = show(new Tfrm_ConfiguraPirel);
    w2->ExibeAbas("1");
    EXPECT_EQ(find<QLineEdit>(w2, "dbCliente")->text(), "CLI1");
    type(w2, "edtSenha", "segredo");
    click(w2, "btnSalvar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ImportPirelConfig").toInt(), 1);
    EXPECT_EQ(scalar("SELECT cod_litis_consumidor FROM Rirod_ImportPirelConfig").toString(), "LC");
    EXPECT_EQ(scalar("SELECT cod_litis_revenda FROM Rirod_ImportPirelConfig").toString(), "LR");
    EXPECT_TRUE(scalar("SELECT arquivo_local FROM Rirod_ImportPirelConfig").isNull());
    EXPECT_TRUE(scalar("SELECT diretorio FROM Rirod_ImportPirelConfig").isNull());
    // The stored text is kept for two checks: decrypted with "D" it must give what was typed, and
    // after the third screen's save it must be unchanged character for character.
    const QString guardada = scalar("SELECT senha_ws FROM Rirod_ImportPirelConfig").toString();
    EXPECT_EQ(core::CryptAvancada("D", guardada), "segredo");
    // The box never shows it, and a blank box keeps it.
    auto* w3 = show(new Tfrm_ConfiguraPirel);
    w3->ExibeAbas("1");
    EXPECT_EQ(find<QLineEdit>(w3, "edtSenha")->text(), QString());
    type(w3, "edtUsuarioWs", "robo");
    click(w3, "btnSalvar");
    EXPECT_EQ(scalar("SELECT senha_ws FROM Rirod_ImportPirelConfig").toString(), guardada);
    EXPECT_EQ(scalar("SELECT usuario_ws FROM Rirod_ImportPirelConfig").toString(), "robo");
}

// The clear button is used to get a row started without filling in anything mandatory. The message
// then lists client, sector and responsible, the same three fields configuracaoPreenchida fills.
TEST_P(ConfigIntegracoesTest, PirelMissingMandatoryFieldsAreListedAndNothingIsSaved)
{
    auto* w = show(new Tfrm_ConfiguraPirel);
    w->ExibeAbas("1");
    click(w, "btnLimpaRito");
    click(w, "btnSalvar");
    EXPECT_EQ(prompts.lastText(),
              ciU8("Campos obrigatórios não preenchidos:\n\n  - Cliente\n  - Setor\n  - Responsável\n"));
    EXPECT_EQ(prompts.records().last().caption, ciU8("Campos obrigatórios..."));
    // The clear button started the row and posted it; no save happened.
    EXPECT_TRUE(scalar("SELECT senha_ws FROM Rirod_ImportPirelConfig").isNull());
}

// There is no click on btnSalvar: the picked code must already be in the table and the panel back
// in Navegando, unlike the client picker, which leaves it in Inserindo. The answer "AUD" has no
// separator and is taken whole as the code.
TEST_P(ConfigIntegracoesTest, PirelHearingMovementIsPostedAtOnce)
{
    auto* w = show(new Tfrm_ConfiguraPirel);
    w->ExibeAbas("1");
    seletores->respostas["IniciaTipoMov"] = "AUD";
    click(w, "btnCodMov");
    EXPECT_EQ(scalar("SELECT cod_mov FROM Rirod_ImportPirelConfig").toString(), "AUD");
    EXPECT_EQ(w->painelConfiguracao()->estado(), PainelConfigPirel::Estado::Navegando);
}

// Follows two stored rows through load and save. Code 15 has an entry, is shown as "15 - Waiting
// for Hearing" and must be saved as plain 15 again. Code 99 has none, so its cell is blank and the
// save writes that row with an empty code; the row itself stays, which is why the count is still
// 2.
TEST_P(ConfigIntegracoesTest, PirelWorkflowStatusesShowTheirEntryAndAStatusThatIsNoNumberAddsNoRow)
{
    db().exec("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo) VALUES ('Em audiência', 0)");
    // The key is generated by the database, so it is read back as the highest one right after the
    // insert rather than assumed.
    const int st = scalar("SELECT MAX(PW_ID) FROM Rirod_Pastas_workflow").toInt();
    db().exec("INSERT INTO Rirod_ImportPirelworkflow (codigo_status_workflow, codigo_pirel, descricao) VALUES "
              "(:s, '15', 'Aguardando'), (9999, '99', 'Sem entrada')",
              {{"s", st}});
    auto* w = show(new Tfrm_ConfiguraPirel);
    w->ExibeAbas("3");
    ASSERT_EQ(find<QTableWidget>(w, "ls_configuracaoworkflow")->rowCount(), 2);
    EXPECT_EQ(celula(w, "ls_configuracaoworkflow", 0, 0), ciU8("15 - Waiting for Hearing"));
    EXPECT_EQ(celula(w, "ls_configuracaoworkflow", 0, 3), ciU8("Em audiência"));
    EXPECT_EQ(celula(w, "ls_configuracaoworkflow", 1, 0), QString());
    // A status that is not a whole number: told, no row, inputs cleared.
    find<QComboBox>(w, "cb_CodPirelWorkflow")->setCurrentIndex(1);
    type(w, "edtDescricaoWorkFlow", "Negociando");
    type(w, "edt_statusworkflow", "x1");
    click(w, "btnInserirWorkflow");
    EXPECT_EQ(find<QTableWidget>(w, "ls_configuracaoworkflow")->rowCount(), 2);
    // The message has to quote the rejected text, so the user can tell which input was refused.
    EXPECT_TRUE(prompts.lastText().contains("x1"));
    EXPECT_EQ(find<QLineEdit>(w, "edtDescricaoWorkFlow")->text(), QString());
    click(w, "btnSalvar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ImportPirelworkflow").toInt(), 2);
    EXPECT_EQ(scalar("SELECT codigo_pirel FROM Rirod_ImportPirelworkflow WHERE codigo_status_workflow = :s", {{"s", st}})
                  .toString(),
              "15");
    EXPECT_EQ(scalar("SELECT codigo_pirel FROM Rirod_ImportPirelworkflow WHERE codigo_status_workflow = 9999").toString(),
              QString());
}

// Each save writes only the list on the current tab. The OLD row of the additional table must
// survive the save made on the movement tab, and movement P1 must survive the save made on the
// additional tab.
TEST_P(ConfigIntegracoesTest, PirelMovementAndAdditionalTabsSaveOnlyTheActiveList)
{
    // Gives code M1 a description, which the grid has to look up and show in column 3 when the
    // movement is inserted.
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('M1', 'Audiência')");
    db().exec("INSERT INTO Rirod_ImportPirelCodMovConfigAdicional (cod_pirel, envia_historico_alteracao, "
              "envia_arquivo_ged) VALUES ('OLD', 1, 1)");
    auto* w = show(new Tfrm_ConfiguraPirel);
    w->ExibeAbas("2");
    EXPECT_EQ(find<QLineEdit>(w, "edtDescricao")->maxLength(), 50);
    click(w, "btnInserirMovimentacao");
    // Inserting with all inputs empty names every mandatory one in a single message, before any
    // row is added.
    EXPECT_EQ(prompts.lastText(), ciU8("Campos obrigatórios não preenchidos: \n  - Cód. Pirel \n  - Descrição \n"
                                       "  - Cód. Mov. \n  - Cód. mediação erro. \n"));
    type(w, "edtCodPirel", "P1");
    type(w, "edtDescricao", "Hearing");
    type(w, "edtCodMov", "M1");
    find<QComboBox>(w, "cbxMediacaoErro")->setCurrentIndex(2);
    click(w, "btnInserirMovimentacao");
    EXPECT_EQ(celula(w, "lstConfiguracaoMovimentacao", 0, 3), ciU8("Audiência"));
    EXPECT_EQ(celula(w, "lstConfiguracaoMovimentacao", 0, 4), "02");
    click(w, "btnSalvar");
    EXPECT_EQ(scalar("SELECT codigo_mediacao_erro FROM Rirod_ImportPirelCodMov WHERE cod_pirel = 'P1'").toString(), "02");
    EXPECT_EQ(scalar("SELECT cod_pirel FROM Rirod_ImportPirelCodMovConfigAdicional").toString(), "OLD");

    // The additional tab: a choice typed "sim" is stored as 0.
    find<QTabWidget>(w, "pgcConfiguracao")->setCurrentIndex(2);
    auto* cod = find<QComboBox>(w, "cbxCodPirelConfigAdicional");
    EXPECT_EQ(cod->count(), 1);
    cod->setEditText("P1");
    find<QComboBox>(w, "cb_EnviaHistoricoAlteracao")->setEditText("sim");
    find<QComboBox>(w, "cb_EnviaArquivoGED")->setEditText("Sim");
    click(w, "btnInserirAdicional");
    auto* lista = find<QTableWidget>(w, "ls_Configuracao_Adicional");
    // The list holds the loaded OLD row and the new P1 row. Deleting row 0 leaves one, so the
    // queries below can do without a WHERE. The remaining row is P1: its history flag is 0, while
    // OLD had 1.
    lista->selectRow(0);
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    prompts.answer(ui::Answer::Yes);
    click(w, "btnExcluirAdicional");
    EXPECT_EQ(lista->rowCount(), 1);
    click(w, "btnSalvar");
    EXPECT_EQ(scalar("SELECT envia_historico_alteracao FROM Rirod_ImportPirelCodMovConfigAdicional").toInt(), 0);
    EXPECT_EQ(scalar("SELECT envia_arquivo_ged FROM Rirod_ImportPirelCodMovConfigAdicional").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ImportPirelCodMov").toInt(), 1);
}

// Saving a list replaces the table's contents as one unit. Row B would be accepted, but C has the
// description 'X' and is refused, so neither the insertion of B nor the removal of A may remain:
// one row is left, and it is A.
TEST_P(ConfigIntegracoesTest, PirelARefusedListKeepsThePreviousRows)
{
    db().exec("INSERT INTO Rirod_ImportPirelCodMov (cod_pirel, descricao, codmov) VALUES ('A', 'Antes', 'M')");
    // A row the database refuses (no such column width on SQLite: a NULL
    // where the engine's trigger refuses it stands in for both).
    db().exec(engine() == db::Engine::SQLite
                  ? "CREATE TRIGGER TR_RecusaPirel BEFORE INSERT ON Rirod_ImportPirelCodMov WHEN NEW.descricao = 'X' "
                    "BEGIN SELECT RAISE(ABORT, 'recusado'); END"
                  : "ALTER TABLE Rirod_ImportPirelCodMov ADD CONSTRAINT CK_RecusaPirel CHECK (descricao <> 'X')");
    QString erro;
    EXPECT_FALSE(GravaMovimentacao(db(), {{"B", "Ok", "M", {}, {}}, {"C", "X", "M", {}, {}}}, &erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ImportPirelCodMov").toInt(), 1);
    EXPECT_EQ(scalar("SELECT cod_pirel FROM Rirod_ImportPirelCodMov").toString(), "A");
}

// Needs neither database nor screen: the functions decide from the structure and their arguments
// alone. For `outro` the last argument switches the client picker between active clients (true)
// and all of them (false), while `ulmo` gets PesquisaCliente even with true.
TEST(ConfiguracaoPirel, PickersFollowTheProfileAndSettings)
{
    SituacaoPirel ulmo{"Ulmo-SP", false, false, false};
    SituacaoPirel outro{"Merrow", false, true, true};
    SituacaoPirel quillon{"QuillonRJ", false, false, false};
    EXPECT_EQ(OperacaoClientePirel(ulmo, true), "PesquisaCliente");
    EXPECT_EQ(OperacaoClientePirel(outro, true), "IniciaCliAtivosPesquisa");
    EXPECT_EQ(OperacaoClientePirel(outro, false), "PesquisaCliente");
    EXPECT_EQ(OperacaoSetorPirel(quillon, false, true), "IniciaSetAtivosPesquisa");
    EXPECT_EQ(OperacaoSetorPirel(outro, true, false), "IniciaSetMerrowPesquisa");
    EXPECT_EQ(OperacaoSetorPirel(outro, false, true), "IniciaSetPesquisa");
    EXPECT_EQ(OperacaoContaPirel(outro, true), "IniciaConAtiva");
    EXPECT_EQ(OperacaoContaPirel(outro, false), "IniciaCon");
    EXPECT_EQ(OperacaoContratoPirel(outro), "IniciaContratoAtivo");
    EXPECT_EQ(EntradaStatusPirel("15"), ciU8("15 - Waiting for Hearing"));
    // A code without an entry gives an empty string, which matches the blank cell the workflow tab
    // shows for code 99.
    EXPECT_EQ(EntradaStatusPirel("99"), QString());
}

// What is refused is a negative value read under the column's type, not a text that cannot be
// read: "-1" fails as integer but passes as varchar, and "abc" passes as integer. The header grid
// test below relies on this same result for "abc".
TEST(IntegracaoSistemas, HeaderDefaultsAreCheckedByType)
{
    const struct {
        const char* tipo;
        const char* valor;
        bool ok;
    } cases[] = {{"integer", "-1", false}, {"integer", "abc", true}, {"integer", "5", true},
                 {"money", "-0,50", false}, {"money", "10,00", true}, {"datetime", "29/12/1899", false},
                 {"datetime", "01/01/2020", true}, {"varchar", "-1", true}};
    for (const auto& c : cases) EXPECT_EQ(ConteudoDefaultValido(c.tipo, c.valor), c.ok) << c.tipo << " " << c.valor;
}

// Adds builders for outside systems and their headers. It inherits the rows of the base SetUp too,
// so lawyer ADV1 is also in the catalogue; searches that count lawyers must not match it.
class IntegracaoDadosTest : public ConfigIntegracoesTest {
protected:
    // Returns the new system's id, which cabecalho needs. The password is stored encrypted with
    // "C", the counterpart of the "D" used to read it.
    int sistema(const char* nome)
    {
        SistemaIntegracao s;
        s.descricao = ciU8(nome);
        s.baseUrl = "https://x";
        s.usuario = "u";
        s.senha = core::CryptAvancada("C", "p");
        return InsereSistemaIntegracao(db(), s);
    }
    // Returns the generated header id through RETURNING. The field name decides which catalogue
    // the header's details come from; the table and type defaults suit the tests that care only
    // about the field.
    int cabecalho(int ips, const char* campo, const char* tabela = "Rirod_Pastas", const char* tipo = "key")
    {
        return db().scalar("INSERT INTO Rirod_Integracao_Cabecalho (IPS_Id, DescricaoTabelaLavrix, TabelaLavrix, "
                           "CampoLavrix, TipoCampoLavrix) VALUES (:s, 'Pastas', :t, :c, :y) RETURNING IPC_Id",
                           {{"s", ips}, {"c", ciU8(campo)}, {"t", ciU8(tabela)}, {"y", ciU8(tipo)}})
            .toInt();
    }
};

// Opening the screen adds the details that are missing. Two spheres give 2 rows; a third sphere
// and a second opening give 3, not 5.
TEST_P(IntegracaoDadosTest, OpeningCompletesTheDetailsOnceAndKeepsTheOutsideCodes)
{
    const int s = sistema("Alfa");
    cabecalho(s, "Esfera");
    db().exec("INSERT INTO Rirod_Esfera (Descricao) VALUES ('Cível'), ('Trabalhista')");
    show(new TfrmIntegracaoDados);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Integracao_Detalhe").toInt(), 2);
    // Marks both existing details. If the second opening deleted and recreated them instead of
    // only adding, the X1 codes would be gone.
    db().exec("UPDATE Rirod_Integracao_Detalhe SET CodigoIntegracao = 'X1'");
    db().exec("INSERT INTO Rirod_Esfera (Descricao) VALUES ('Penal')");
    show(new TfrmIntegracaoDados);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Integracao_Detalhe").toInt(), 3);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Integracao_Detalhe WHERE CodigoIntegracao = 'X1'").toInt(), 2);
    EXPECT_TRUE(scalar("SELECT CodigoIntegracao FROM Rirod_Integracao_Detalhe WHERE DescricaoCampoLavrix = 'Penal'").isNull());
}

// The further catalogues are offered for translation under their own field
// names: a city once although two states have it, a division with its status,
// a format's values only from the folders of the system's format, and the
// objects also under the custom fields.
TEST_P(IntegracaoDadosTest, TheFurtherCataloguesAreOfferedByTheirFields)
{
    const int s = sistema("Beta");
    db().exec("UPDATE Rirod_Integracao_Sistema SET CodigoFormato = 7");
    for (const char* campo : {"Psucesso_O", "D_Tribunal", "Descisao", "id_produto", "D_Comarca", "D_UF", "Cod_Vara",
                              "Valor_Formato_4", "Valor_Formato_5", "Objeto", "Objeto_Personalizado_2"})
        cabecalho(s, campo);
    db().exec("INSERT INTO Rirod_P_Sucesso (Codigo, Descricao) VALUES ('PR', 'Provável')");
    db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('TJSP', 'Tribunal de Justiça')");
    db().exec("INSERT INTO Rirod_decisoes (Codigo, Descricao) VALUES ('PROC', 'Procedente')");
    db().exec("INSERT INTO rirod_produto (codigo_produto, descricao) VALUES ('TV', 'Televisor')");
    // Five details follow from these three rows: the district field offers Bom Jesus and Recife,
    // the state field PE, PI and RS.
    db().exec("INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('Bom Jesus', 'PI'), ('Bom Jesus', 'RS'), ('Recife', 'PE')");
    // The flags run opposite ways: Inativo = 1 must come out as "Inativo", while Status = 1 on the
    // object below must come out as "Ativo".
    db().exec("INSERT INTO rirod_varas (Codigo, Descricao, Inativo) VALUES ('1VC', '1ª Vara Cível', 1)");
    db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao, Status) VALUES ('01', 'Dano moral', 1)");
    // Folders 1 and 2 share 'Lote A', which must be offered once, and the NULL of folder 1 must
    // add nothing to field 5. Folder 3 has format 8 while the system has 7, so 'Lote B' and
    // 'Outra' must not appear.
    db().exec("INSERT INTO Rirod_Pastas (Codigo, Numero, Codigo_Comp, codigo_formato, valor_formato_4, valor_formato_5) "
              "VALUES ('C1', '1', 'C1-1', 7, 'Lote A', NULL), ('C1', '2', 'C1-2', 7, 'Lote A', 'Safra'), "
              "('C1', '3', 'C1-3', 8, 'Lote B', 'Outra')");
    // Flattens a field's rows to code|description|status, joined by ";", so one comparison covers
    // both content and number of rows. Ordering by code keeps the text stable. The view is read
    // directly, without opening the screen or calling CompletaDetalheIntegracao.
    auto linhas = [&](const char* campo) {
        QStringList l;
        db::Query q = db().select("SELECT Codigo, Descricao, StatusRegistro FROM VW_Rirod_Integracao_Detalhe "
                                  "WHERE Campo = :c ORDER BY Codigo",
                                  {{"c", ciU8(campo)}});
        while (q.next()) l << q.text("Codigo") + "|" + q.text("Descricao") + "|" + q.text("StatusRegistro");
        return l.join(";");
    };
    const struct {
        const char* campo;
        const char* esperado;
    } casos[] = {{"Psucesso_O", "PR|Provável|Ativo"},
                 {"D_Tribunal", "TJSP|Tribunal de Justiça|Ativo"},
                 {"Descisao", "PROC|Procedente|Ativo"},
                 {"id_produto", "*|Televisor|Ativo"},
                 {"D_Comarca", "Bom Jesus|Bom Jesus|Ativo;Recife|Recife|Ativo"},
                 {"D_UF", "PE|PE|Ativo;PI|PI|Ativo;RS|RS|Ativo"},
                 {"Cod_Vara", "1VC|1ª Vara Cível|Inativo"},
                 {"Valor_Formato_4", "Lote A|Lote A|Ativo"},
                 {"Valor_Formato_5", "Safra|Safra|Ativo"},
                 {"Objeto", "01|Dano moral|Ativo"},
                 {"Objeto_Personalizado_2", "01|Dano moral|Ativo"}};
    // "*": the code is the catalogue's identity.
    for (const auto& c : casos) {
        const QString achado = linhas(c.campo), esperado = ciU8(c.esperado);
        // The generated identity cannot be known beforehand, so the part before the first "|" is
        // dropped on both sides and "Televisor|Ativo" is compared.
        if (esperado.startsWith('*')) EXPECT_EQ(achado.section('|', 1), esperado.section('|', 1)) << c.campo;
        else EXPECT_EQ(achado, esperado) << c.campo;
    }
}

TEST_P(IntegracaoDadosTest, SearchIsExactUnlessPercentAndReplicationStaysInSystemFieldAndCode)
{
    const int a = sistema("Alfa"), b = sistema("Beta");
    // The headers differ from h1 in one respect each: h2 in the table, h3 in the field, h4 in the
    // system. Only h2 may receive the replicated code.
    const int h1 = cabecalho(a, "Advogado"), h2 = cabecalho(a, "Advogado", "Rirod_Agenda_Table");
    const int h3 = cabecalho(a, "advogado_or"), h4 = cabecalho(b, "Advogado");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('MARIA', 'Maria'), ('ANA MARIA', 'Ana Maria')");
    // Creates the details to search, so it must run after both the headers and the lawyers are in
    // place.
    CompletaDetalheIntegracao(db());
    BuscaIntegracao busca{a, CampoBuscaIntegracao::De, "MARIA", {}, false};
    EXPECT_EQ(BuscaDetalhesIntegracao(db(), busca).size(), 3); // the three headers of system a
    // With percent signs the text also finds ANA MARIA, so each of the three headers gives two
    // details, 6 in all. ADV1 matches neither search.
    busca.texto = "%MARIA%";
    EXPECT_EQ(BuscaDetalhesIntegracao(db(), busca).size(), 6);
    busca.texto = "MARIA";
    const QList<DetalheIntegracao> achados = BuscaDetalhesIntegracao(db(), busca);
    DetalheIntegracao origem;
    // The order of the results is not relied on; the detail is picked by its header. The assertion
    // after the loop stops the test if none was found and `origem` is still a default one.
    for (const DetalheIntegracao& d : achados)
        if (d.cabecalho == h1) origem = d;
    ASSERT_EQ(origem.cabecalho, h1);
    // The origin gets its code first. The replication then reports 1, the detail of h2, so the
    // origin itself is not counted.
    GravaCodigoIntegracao(db(), origem.id, "77");
    EXPECT_EQ(ReplicaCodigoIntegracao(db(), origem, a, "77"), 1);
    // A detail without a code reads as an empty string, so QString() below means the replication
    // left it alone.
    auto codigo = [&](int h, const char* de) {
        return scalar("SELECT CodigoIntegracao FROM Rirod_Integracao_Detalhe WHERE IPC_Id = :h AND CodigoCampoLavrix = :d",
                      {{"h", h}, {"d", ciU8(de)}})
            .toString();
    };
    EXPECT_EQ(codigo(h2, "MARIA"), "77");
    EXPECT_EQ(codigo(h3, "MARIA"), QString());
    EXPECT_EQ(codigo(h4, "MARIA"), QString());
    EXPECT_EQ(codigo(h2, "ANA MARIA"), QString());
}

// The box is emptied after a save, so a second save sees no password. It must then keep the stored
// one, compared here in its encrypted form, while still writing the changed address.
TEST_P(IntegracaoDadosTest, ASystemSavedWithoutTouchingThePasswordKeepsIt)
{
    auto* w = show(new TfrmIntegracaoDados);
    click(w, "btnInserir");
    type(w, "edtSistema", "Gama");
    // Enter moves on to the next field.
    auto* sistemaEdit = find<QLineEdit>(w, "edtSistema");
    // The key press needs a starting focus. The result is read with focusWidget() of the screen,
    // which tells the focused child even when the window is not the active one.
    sistemaEdit->setFocus();
    QTest::keyClick(sistemaEdit, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), find<QLineEdit>(w, "edtUsuario"));
    type(w, "edtUsuario", "ws");
    type(w, "edtSenha", "segredo10c");
    type(w, "edtBaseURL", "https://gama");
    prompts.answer(ui::Answer::Yes);
    click(w, "btnGravar");
    const QString guardada = scalar("SELECT SenhaSOAP FROM Rirod_Integracao_Sistema").toString();
    EXPECT_EQ(core::CryptAvancada("D", guardada), "segredo10c");
    EXPECT_EQ(find<QLineEdit>(w, "edtSenha")->text(), QString());
    click(w, "btnEditar");
    type(w, "edtBaseURL", "https://gama2");
    prompts.answer(ui::Answer::Yes);
    click(w, "btnGravar");
    EXPECT_EQ(scalar("SELECT SenhaSOAP FROM Rirod_Integracao_Sistema").toString(), guardada);
    EXPECT_EQ(scalar("SELECT BaseURL FROM Rirod_Integracao_Sistema").toString(), "https://gama2");
    // A method of the system.
    click(w, "btnInserirMetodo");
    type(w, "edtTabela", "Rirod_Pastas");
    type(w, "edtMetodo", "ProcessoWS");
    prompts.answer(ui::Answer::Yes);
    click(w, "btnGravarMetodo");
    EXPECT_EQ(scalar("SELECT MetodoURL FROM Rirod_Integracao_Tabelas WHERE IPS_Id = :s",
                     {{"s", scalar("SELECT IPS_Id FROM Rirod_Integracao_Sistema")}})
                  .toString(),
              "ProcessoWS");
}

TEST_P(IntegracaoDadosTest, AHeaderDefaultRefusedByItsTypeIsNotWritten)
{
    const int s = sistema("Alfa");
    cabecalho(s, "Valor", "Rirod_Pastas", "integer");
    auto* w = show(new TfrmIntegracaoDados);
    // The header grid is on the second tab. The record count is asserted first because every cell
    // below is taken from row 0.
    find<QTabWidget>(w, "pgcIntegracao")->setCurrentIndex(1);
    auto* g = find<ui_common::Grid>(w, "grdCabecalho");
    ASSERT_EQ(g->gridModel()->recordCount(), 1);
    // Hides the fixture's celula, which reads a QTableWidget. The index is built anew at each
    // call, since a QModelIndex must not be kept across a change of the model.
    auto celula = [&](const char* campo) { return g->gridModel()->index(0, g->columnByField(campo)); };
    // A cell is edited in place (F2 opens its box over the cell).
    auto edita = [&](const char* campo, const char* texto) {
        // F2 acts on the current cell, so that is set first. The text is left in the open box
        // without Enter: the click on the save button has to take it in.
        g->setCurrent(celula(campo));
        QTest::keyClick(g->view(), Qt::Key_F2);
        auto* e = g->findChild<QLineEdit*>("edtCelulaGrade");
        ASSERT_NE(e, nullptr);
        e->setText(ciU8(texto));
    };
    edita("ConteudoDefault", "-1");
    click(w, "btnGravarCabecalho");
    EXPECT_EQ(prompts.lastText(), ciU8("Conteúdo Default inválido"));
    EXPECT_TRUE(scalar("SELECT ConteudoDefault FROM Rirod_Integracao_Cabecalho").isNull());
    EXPECT_EQ(celula("ConteudoDefault").data(Qt::EditRole).toString(), QString());
    edita("ConteudoDefault", "abc");
    prompts.answer(ui::Answer::Yes);
    click(w, "btnGravarCabecalho");
    EXPECT_EQ(scalar("SELECT ConteudoDefault FROM Rirod_Integracao_Cabecalho").toString(), "abc");
    // "Envia" is ticked in the grid; "no" to the question keeps it unticked.
    g->setCurrent(celula("Envia"));
    QTest::keyClick(g->view(), Qt::Key_Space);
    EXPECT_EQ(celula("Envia").data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    prompts.answer(ui::Answer::No);
    click(w, "btnGravarCabecalho");
    // Null and 0 both count as not ticked, so the check does not depend on which of them the
    // column holds.
    EXPECT_EQ(scalar("SELECT COALESCE(Envia, 0) FROM Rirod_Integracao_Cabecalho").toInt(), 0);
    EXPECT_EQ(celula("Envia").data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // After the "no" the cell is unticked again, so a single Space ticks it once more and the
    // "yes" can write 1.
    QTest::keyClick(g->view(), Qt::Key_Space);
    prompts.answer(ui::Answer::Yes);
    click(w, "btnGravarCabecalho");
    EXPECT_EQ(scalar("SELECT Envia FROM Rirod_Integracao_Cabecalho").toInt(), 1);
}

// The filters narrow the three rows step by step: the dates alone give 3, gravity 2 gives b and c,
// level 3 leaves c. The inserts name no date, and the rows are found under today's.
TEST_P(IntegracaoDadosTest, TheLogFiltersByGravityLevelAndALiteralFolderText)
{
    db().exec("INSERT INTO Rirod_Integracao_Log (IPS_Id, DescLog, IdGravidade, IdNivelLog, MsgLog, PayLoad) VALUES "
              "(1, 'a', 0, 0, 'Pasta 100% ok', '<x/>'), (1, 'b', 2, 2, 'Pasta 1000 erro', NULL), "
              "(1, 'c', 2, 3, 'Outra', NULL)");
    FiltroLogIntegracao f{QDate::currentDate(), QDate::currentDate(), {}, {}, {}};
    EXPECT_EQ(LeLogIntegracao(db(), f).size(), 3);
    f.gravidade = 2;
    EXPECT_EQ(LeLogIntegracao(db(), f).size(), 2);
    f.nivel = 3;
    ASSERT_EQ(LeLogIntegracao(db(), f).size(), 1);
    EXPECT_EQ(LeLogIntegracao(db(), f).first().nivel, ciU8("Crítico"));
    // Built anew so that gravity and level no longer apply; they would exclude row a. Taken as a
    // LIKE pattern, "100%" would also match 'Pasta 1000 erro' and give 2 rows, so a result of 1
    // shows that the percent sign is literal.
    f = FiltroLogIntegracao{QDate::currentDate(), QDate::currentDate(), {}, {}, "100%"};
    ASSERT_EQ(LeLogIntegracao(db(), f).size(), 1);
    EXPECT_EQ(LeLogIntegracao(db(), f).first().gravidade, "Baixa");
    f.inicio = f.fim = QDate::currentDate().addDays(-1);
    // With the text cleared, yesterday's dates are the only thing left that can exclude the rows.
    f.pasta.clear();
    EXPECT_EQ(LeLogIntegracao(db(), f).size(), 0);

    auto* w = show(new TfrmIntegracaoLog);
    EXPECT_EQ(find<QDateEdit>(w, "edtDataInicio")->date(), QDate::currentDate());
    // Each level present in the data occurs in exactly one row, so filtering by one of them leaves
    // a single line.
    find<QComboBox>(w, "cbNivel")->setCurrentIndex(2);
    click(w, "btnProcura");
    EXPECT_EQ(w->linhas(), 1);
}

TEST_P(IntegracaoDadosTest, TheScreensAreRegistered)
{
    // Registration must come first: createScreen finds a screen by its name in the registry.
    registerIntegrations();
    // The third argument is a call written as text. Its effect shows in the tabs: with "3" the
    // first tab is hidden and the one at index 3 is visible.
    QWidget* p = ui_common::createScreen("Tfrm_ConfiguraPirel", nullptr, "Tfrm_ConfiguraPirel.ExibeAbas(\"3\")");
    ASSERT_NE(p, nullptr);
    show(p);
    auto* abas = find<QTabWidget>(p, "pgcConfiguracao");
    EXPECT_FALSE(abas->isTabVisible(0));
    EXPECT_TRUE(abas->isTabVisible(3));
    QWidget* d = ui_common::createScreen("TfrmIntegracaoDados", nullptr);
    ASSERT_NE(d, nullptr);
    show(d);
    QWidget* l = ui_common::createScreen("TfrmIntegracaoLog", nullptr);
    ASSERT_NE(l, nullptr);
    show(l);
}

// Each parameterised fixture needs its own instantiation. IntegracaoDadosTest inherits the helpers
// of the base fixture but not its tests, so those do not run twice; the plain TEST cases need
// none.
LAVRIX_INSTANTIATE_DB_TEST(ConfigIntegracoesTest);
LAVRIX_INSTANTIATE_DB_TEST(IntegracaoDadosTest);

} // namespace
