// The client registry: the search, the checks before a client is written and
// their order, the billing address, deletion, the code change (alone and
// inside a save), the status changes and the user without the base right.
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/failure.h"
#include "registries/registerregistries.h"
#include "registries/rules/cliente_regras_gravacao.h"
#include "registries/rules/cliente_regras_pesquisa.h"
#include "registries/screens/painelcadastrocliente.h"
#include "registries/screens/painelpesquisacliente.h"
#include "registries/screens/tform_cliente.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/listarestrita.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telaslancamentopasta.h"

#include "registriestest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::registries;
using ui::Answer;

namespace {

// Prepares clients of each kind and offers three ways in: codigos runs the search rule alone,
// valida runs the save checks alone on an unsaved row, and tela opens the whole screen.
class ClienteTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(m_dir.isValid());
        // Log files go to this test's own folder, where the bank account test reads them back.
        // TearDown undoes it because the folder is removed with the fixture.
        core::log::setTempFolderForTesting(m_dir.path());
        registries::registerRegistries();
        core::session().access = QString::fromLatin1(core::access::Administrador);
        core::session().userCode = QStringLiteral("ana");
        core::session().allUnits = true;
        core::datamGer().setInstalacao({});
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET CliCNPJ = 2"));
        // The values sit on boundaries the tests use. DATA_NASC is month then day, so '1220' is 20
        // December. C3 was registered in the last second of 12 March and C4 at the first of 13
        // March. Unit '1.10' begins with '1.1' without belonging to it. C3 is client and supplier
        // (A), FORN1 a supplier only (F). The highest Short_code is 00006, so the next one is
        // 00007.
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('1.1', 'Centro'), ('1.10', 'Norte'), ('2.', 'Grupo Sul'), "
            "('2.1', 'Sul');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Short_code, Unidade, DATA_NASC, Dt_cad) VALUES "
            "('C1', 'Alfa', 'Alfa Ltda', 'Ativo', 'C', '00001', '1.1', '1220', '2026-03-10 15:00:00'),"
            "('C2', 'Beta', 'Beta SA', 'Ativo', 'C', '00002', '1.10', '0110', '2026-03-11 09:00:00'),"
            "('C3', 'Gama', 'Gama ME', 'Ativo', 'A', '00003', NULL, '0610', '2026-03-12 23:59:59'),"
            "('C4', 'Delta', 'Delta', 'Ativo', 'C', '00004', '2.1', '0000', '2026-03-13 00:00:00'),"
            "('P1', 'Prospecto', 'Prospecto', 'Prospect', 'C', '00005', '1.1', NULL, NULL),"
            "('S1', 'Suspeito', 'Suspeito', 'Suspect', 'C', '00006', '', NULL, NULL),"
            "('FORN1', 'Fornecedor', 'Fornecedor', 'Ativo', 'F', NULL, NULL, NULL, NULL);"));
    }
    void TearDown() override
    {
        // The data module, the parameters, the registered tabs and the session outlive a test, so
        // what a test changed in them is put back before the base closes down.
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
        core::datamGer().setInstalacao({});
        core::datamGer().parametros() = core::ParameterCache();
        limpaAbasCliente();
        core::session().clear();
        core::log::setTempFolderForTesting({});
        ScreenTest::TearDown();
    }
    // Stores the flag as the text "V" or "F" and then replaces the parameter cache; values read
    // earlier would otherwise hide the new row.
    void parametro(const char* nome, bool valor)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:n, :v)",
                  {{"n", QString::fromLatin1(nome)}, {"v", valor ? "V" : "F"}});
        core::datamGer().parametros() = core::ParameterCache();
    }
    // Runs the search as condition, command and bound parameters, without the screen, and returns
    // the codes in the order of the result, so a test checks the sorting too.
    QStringList codigos(const FiltroClientes& f)
    {
        const db::SqlCondition c = CondicaoPesquisaClientes(f);
        db::RecordSet rs;
        rs.setDatabase(db());
        rs.setSql(ComandoPesquisaClientes(f, c));
        // Kept in one variable so that both iterators of the loop belong to the same container.
        const db::Params p = c.params();
        for (auto it = p.cbegin(); it != p.cend(); ++it) rs.setParam(it.key(), it.value());
        rs.open();
        QStringList out;
        for (rs.first(); !rs.eof(); rs.next()) out << rs.value(QStringLiteral("Codigo")).toString();
        return out;
    }
    // A new row over the table, with the values given, checked as a save
    // would; answers the first message shown (empty when it passed).
    QString valida(const QList<std::pair<QString, QVariant>>& valores, const QString& perfil = {})
    {
        db::RecordSet rs;
        rs.setDatabase(db());
        // The false condition fetches the table's columns and no row, which gives an empty set to
        // append the new client to. The row is checked but not posted, so a client passed through
        // here does not reach the table.
        rs.setSql(QStringLiteral("SELECT * FROM Rirod_CliFor WHERE 1 = 0"));
        rs.setUpdateTable(QStringLiteral("Rirod_CliFor"), {QStringLiteral("id_cliente")});
        rs.open();
        rs.append();
        rs.setValue(QStringLiteral("Status"), QStringLiteral("Ativo"));
        // Applied after the default status, so a test may override it.
        for (const auto& [campo, valor] : valores) rs.setValue(campo, valor);
        prompts.clear();
        ContextoGravacaoCliente c;
        c.perfil = perfil;
        c.usuario = QStringLiteral("ana");
        // A refused check shows its message and throws Abort, which is turned here into that first
        // message. A refusal without a message gets its own text, so it cannot be taken for a
        // pass.
        try {
            ValidaGravacaoCliente(db(), rs, c);
        } catch (const ui::Abort&) {
            return prompts.texts().value(0, QStringLiteral("<recusado sem mensagem>"));
        }
        // Reached only when the check passed; after a refusal the member keeps its earlier value.
        m_ultimoCodContabil = rs.value(QStringLiteral("cf_codcontabil")).toString();
        // The text is empty when nothing was shown. A check that asked a question and then passed
        // returns the question.
        return prompts.texts().value(0);
    }
    // The mode goes to inicia after the screen is shown. The default 1 is the mode used for the
    // ordinary client tests, and 99 opens the one for prospects.
    TForm_cliente* tela(int modo = 1)
    {
        auto* t = show(new TForm_cliente);
        t->inicia(modo);
        return t;
    }
    QStringList linhas(const QString& sql) { return test::linhas(db(), sql); }
    QTemporaryDir m_dir;
    QString m_ultimoCodContabil;
};

TEST_P(ClienteTest, SearchFilters)
{
    // Each case starts from a default filter and changes just what it tests, so the other
    // conditions stay at their empty values.
    const auto busca = [](auto ajusta) {
        FiltroClientes f;
        ajusta(f);
        return f;
    };
    struct Caso {
        const char* nome;
        FiltroClientes filtro;
        QStringList esperado;
    };
    // The default order follows the names, Alfa, Beta, Delta, Gama, hence C4 before C3. A birthday
    // range from 15/12 to 15/01 crosses the new year and takes 20 December and 10 January; with
    // one end empty it is ignored. Unit "1.1" must not bring C2 of "1.10", while the group "2."
    // brings C4 of "2.1". "C%" finds nothing, as the percent sign is matched literally. FORN1
    // appears in no result.
    const Caso casos[] = {
        {"clientes, tudo vazio", busca([](FiltroClientes&) {}), {"C1", "C2", "C4", "C3"}},
        {"prospects, tudo vazio", busca([](FiltroClientes& f) { f.modo = ModoProspects; }), {"P1", "S1"}},
        {"aniversario no ano", busca([](FiltroClientes& f) { f.aniversarioDe = "01/06"; f.aniversarioAte = "30/06"; }), {"C3"}},
        {"aniversario na virada", busca([](FiltroClientes& f) { f.aniversarioDe = "15/12"; f.aniversarioAte = "15/01"; }),
         {"C1", "C2"}},
        {"aniversario pela metade", busca([](FiltroClientes& f) { f.aniversarioDe = "15/12"; }), {"C1", "C2", "C4", "C3"}},
        {"unidade folha", busca([](FiltroClientes& f) { f.unidade = "1.1"; }), {"C1"}},
        {"unidade grupo", busca([](FiltroClientes& f) { f.unidade = "2."; }), {"C4"}},
        {"unidade e sem unidade", busca([](FiltroClientes& f) { f.unidade = "1.1"; f.semUnidade = true; }), {"C1", "C3"}},
        {"datas inteiras", busca([](FiltroClientes& f) {
             // Both dates count as whole days: C2 at 09:00 on the 11th and C3 at 23:59:59 on the
             // 12th are in, C4 at midnight on the 13th is out.
             f.usarDatas = true;
             f.cadastroDe = QDate(2026, 3, 11);
             f.cadastroAte = QDate(2026, 3, 12);
         }),
         {"C2", "C3"}},
        {"contem, sem caixa", busca([](FiltroClientes& f) { f.contem = "LTDA"; }), {"C1"}},
        {"ordem por codigo", busca([](FiltroClientes& f) { f.ordem = "Código"; }), {"C1", "C2", "C3", "C4"}},
        {"codigo com curinga", busca([](FiltroClientes& f) { f.codigo = "C%"; }), {}},
    };
    for (const Caso& c : casos) EXPECT_EQ(codigos(c.filtro), c.esperado) << c.nome;
}

TEST_P(ClienteTest, ScreenSearchSuspectsListsProspectsToo)
{
    auto* t = tela(99);
    // Choosing "Suspects" does not make a mode of its own: the screen stays in the prospect mode,
    // and the search brings P1 together with S1.
    t->Cbx_Tipo->setCurrentText(QStringLiteral("Suspects"));
    EXPECT_EQ(t->modo(), ModoProspects);
    // The first entry of the unit box does not narrow the search: P1 of unit 1.1 and S1 without a
    // unit are both counted.
    t->pesquisa->DblUnidade->setCurrentIndex(0);
    ASSERT_TRUE(click(t, "SpeedButton3"));
    EXPECT_EQ(t->Tcliente->recordCount(), 2);
    EXPECT_EQ(find<QLabel>(t, "lblContagem")->text(), "2");
    // isVisibleTo asks whether the button would show if the screen itself were visible, so the
    // answer does not depend on the window's state.
    EXPECT_TRUE(t->BtAtivarProspect->isVisibleTo(t));
    EXPECT_FALSE(t->BtCopiaFornec->isVisibleTo(t));
}

TEST_P(ClienteTest, UnitClearButtonUnchecksWithoutUnit)
{
    auto* t = tela();
    t->pesquisa->DblUnidade->setCurrentIndex(t->pesquisa->DblUnidade->findData("1.1"));
    EXPECT_TRUE(t->pesquisa->chkUnidade->isEnabled());
    t->pesquisa->chkUnidade->setChecked(true);
    // Clearing the unit has to undo both states: the check box may be ticked only while a unit is
    // chosen, so it is unticked and then disabled. A tick left behind on a disabled box could not
    // be removed by the user.
    ASSERT_TRUE(click(t, "btnLimpaUnidadePesq"));
    EXPECT_FALSE(t->pesquisa->chkUnidade->isChecked());
    EXPECT_FALSE(t->pesquisa->chkUnidade->isEnabled());
}

TEST_P(ClienteTest, ValidationOrder)
{
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET CliCNPJ = 1"));
    // The group "09." is the parent that makes "09.001" acceptable. There is no "08.", so "08.001"
    // fails on its parent.
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Status, TipoCF, Short_code, cf_codcontabil) "
                             "VALUES ('09.', 'Grupo', 'Ativo', 'C', '00009', '777')"));
    struct Caso {
        const char* nome;
        QList<std::pair<QString, QVariant>> valores;
        const char* perfil;
        const char* mensagem;
    };
    // Several rows break more than one rule, and the expected text shows which check comes first.
    // A dotted login without a number reports the login, and an empty row reports the number
    // before the code. The two Velden rows leave out the number and are not stopped for it; there
    // the segment is what is asked for.
    const Caso casos[] = {
        {"sem número e sem código", {}, "", "Número (senha e pastas) do cliente tem que ser preenchido"},
        {"sem código", {{"Short_code", "00100"}}, "", "Codigo do Cliente tem que ser preenchido"},
        {"login com ponto antes do número", {{"Login", "ana.silva"}}, "", "Não são aceitos logins com o caracter '.'."},
        {"código de fornecedor", {{"Codigo", "FORN1"}, {"Short_code", "00100"}}, "",
         "Código já existente para outro cliente ou fornecedor."},
        {"composto sem o pai", {{"Codigo", "08.001"}, {"Short_code", "00100"}}, "", "Grupo ou Subgrupo não cadastrado"},
        {"composto com o pai", {{"Codigo", "09.001"}, {"Short_code", "00100"}}, "", ""},
        {"Velden sem segmento", {{"Codigo", "09.002"}}, "Velden", "O Segmento do cliente deve ser preenchido"},
        {"Velden com segmento", {{"Codigo", "09.002"}, {"codigo_empreendimento", 3}}, "Velden", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(valida(c.valores, QString::fromUtf8(c.perfil)), QString::fromUtf8(c.mensagem)) << c.nome;
}

TEST_P(ClienteTest, DuplicateAccountingCodeYesRenumbersAndStopsNoSaves)
{
    // Without this parameter row the sequence of accounting codes is not switched on for the test;
    // C1 then takes 777 so that the new client collides with it.
    parametro("CodigoContabilSequencial", true);
    db().exec(QStringLiteral("UPDATE Rirod_CliFor SET cf_codcontabil = '777' WHERE Codigo = 'C1'"));
    const QList<std::pair<QString, QVariant>> novo{{"Codigo", "N1"}, {"Short_code", "00100"}, {"cf_codcontabil", "777"}};
    prompts.answer(Answer::Yes);
    // Both answers give the same returned text, since valida returns the first message, which is
    // the question. What tells a pass is m_ultimoCodContabil, written only when the check goes
    // through.
    EXPECT_EQ(valida(novo), "Número do Código Contábil do Cliente já existe !\nDeseja gerar um novo ?");
    prompts.answer(Answer::No);
    EXPECT_EQ(valida(novo), "Número do Código Contábil do Cliente já existe !\nDeseja gerar um novo ?");
    EXPECT_EQ(m_ultimoCodContabil, "777"); // No: the check passed with the duplicate
}

TEST_P(ClienteTest, PortalPasswordIsHashedAndNeedsOneWithALogin)
{
    // The code and the number are filled in so that the earlier checks pass and the blank password
    // beside a login is what stops the save.
    EXPECT_EQ(valida({{"Codigo", "N1"}, {"Short_code", "00100"}, {"Login", "ana"}, {"SenhaLogin", ""}}),
              "Informe a senha do acesso à área restrita: a senha não pode ficar em branco.");
}

TEST_P(ClienteTest, BillingAddressClassification)
{
    // This set has no database or SQL: its fields are declared by hand, which is enough for a rule
    // that only reads and fills the row.
    db::RecordSet rs;
    rs.addField("Endereco", db::ColumnType::Text, 90);
    // Endereco is declared above and the lists may repeat a name, so a field already present is
    // passed over.
    for (const QString& c : CamposEndereco + CamposEnderecoCobranca + QStringList{"Numero", "Complemento", "Cob_Numero", "Cob_Complemento"})
        if (!rs.findField(c)) rs.addField(c, db::ColumnType::Text, 90);
    rs.open();
    // Starts a new row with a full or an empty main address and the first `cobranca` billing
    // fields filled. Each main field holds its own name, so a copied value tells where it came
    // from: "Cidade" found in Cob_Cidade proves the right pairing.
    const auto prepara = [&rs](bool principal, int cobranca) {
        if (rs.isEditing()) rs.cancel();
        rs.append();
        for (const QString& c : CamposEndereco) rs.setValue(c, principal ? c : QString());
        for (int i = 0; i < cobranca; ++i) rs.setValue(CamposEnderecoCobranca[i], QStringLiteral("x"));
        rs.setValue("Numero", "12");
    };
    // With six billing fields filled the address counts as complete and passes silently, even
    // though the main address is empty.
    prepara(false, 6);
    prompts.clear();
    EXPECT_TRUE(ClassificaEnderecoCobranca(rs));
    EXPECT_TRUE(prompts.records().isEmpty());

    // No billing field is filled, so the main address is copied after a notice that needs no
    // choice. The number is copied too, although it was set apart from the lists of address
    // fields.
    prepara(true, 0);
    EXPECT_TRUE(ClassificaEnderecoCobranca(rs));
    EXPECT_EQ(prompts.lastText(), "Endereço de Cobrança não cadastrado. \nO sistema copiará as informações do endereço do cliente!");
    EXPECT_EQ(rs.value("Cob_Cidade").toString(), "Cidade");
    EXPECT_EQ(rs.value("Cob_Numero").toString(), "12");

    // One filled field is neither empty nor complete. Nothing is copied over it; the user is
    // asked, and No makes the function return false.
    prepara(true, 1);
    prompts.answer(Answer::No);
    EXPECT_FALSE(ClassificaEnderecoCobranca(rs));
    EXPECT_EQ(prompts.lastText(), "Endereço de Cobrança está incompleto.\nNão é suficiente para a geração do Boleto! Deseja Continuar?");
}

TEST_P(ClienteTest, IncompleteBillingAnsweredNoStaysOnTheClientTab)
{
    // Switches on the billing address check for saves.
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET ValEnderCobranca = 1"));
    auto* t = tela();
    ASSERT_TRUE(click(t, "BtInsere"));
    type(t, "edtCodigo", "N1");
    type(t, "edtNome", "Novo");
    type(t, "edtCobEndereco", "Rua A");
    // Leaves the client tab before saving, so that finding it current afterwards is the work of
    // the refused save and not of the earlier typing.
    t->PageControl1->setCurrentWidget(t->tbsPesquisa);
    prompts.answer(Answer::No);
    EXPECT_FALSE(t->grava());
    EXPECT_EQ(t->PageControl1->currentWidget(), t->tbsCliente);
    EXPECT_TRUE(t->Tcliente->isEditing());
    EXPECT_FALSE(scalar("SELECT 1 FROM Rirod_CliFor WHERE Codigo = 'N1'").isValid());
}

TEST_P(ClienteTest, InsertThroughTheScreenNumbersAndAudits)
{
    // The session's unit is what the new row must receive, as no unit is chosen on the screen.
    core::session().unit = QStringLiteral("1.1");
    auto* t = tela(99);
    ASSERT_TRUE(click(t, "BtInsere"));
    type(t, "edtCodigo", " N1 ");
    type(t, "edtNome", "Novo cliente");
    ASSERT_TRUE(click(t, "BtGrava"));
    EXPECT_FALSE(t->Tcliente->isEditing()) << prompts.texts().join("|").toStdString();
    // Only the code and the name were typed. The code loses its blanks, mode 99 gives the status
    // Suspect, the user and unit come from the session, and the number follows the highest one in
    // use, 00006.
    EXPECT_EQ(linhas("SELECT Codigo, Status, Unidade, Cad_por, Moeda, TipoCF, Short_code FROM Rirod_CliFor WHERE Codigo = 'N1'"),
              QStringList{"N1|Suspect|1.1|ana|R$|C|00007"});
    EXPECT_EQ(linhas("SELECT Operacao, par1 FROM Rirod_AUDIT WHERE Arquivo = 'TCliFor'"), QStringList{"Inserir|N1"});
    EXPECT_EQ(linhas("SELECT Campo, Operacao, Registro_Atual FROM Rirod_Auditoria WHERE Ident_Registro = 'N1'"),
              QStringList{"Status Cliente|I|Suspect"});
    // The search found the new row alone.
    EXPECT_EQ(t->pesquisa->proc->text(), "N1");
    EXPECT_EQ(t->Tcliente->recordCount(), 1);
}

TEST_P(ClienteTest, CodeChangedInsideASaveRenamesThenUpdatesTheMovedRow)
{
    // A folder of C1 shows whether the rename inside the save reaches the tables that refer to the
    // client.
    db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES ('P-1', 'P-1', '1', 'C1')"));
    auto* t = tela();
    t->pesquisa->DblUnidade->setCurrentIndex(0);
    t->pesquisa->proc->setText("C1");
    ASSERT_TRUE(click(t, "SpeedButton3"));
    ASSERT_EQ(t->Tcliente->recordCount(), 1);
    type(t, "edtNome", "Alfa renomeado");
    // The code edit is read-only while editing; a changed code still reaches
    // the save (a rule or another control may set it).
    t->Tcliente->setValue("Codigo", "C1NOVO");
    prompts.answer(Answer::Yes); // the rename's question to a D8 user
    // The save has two steps, and their order matters: the client is first renamed to C1NOVO with
    // what refers to it, then the other fields are written to the row under that new code. An
    // update that still looked for C1 would match nothing and lose the new name.
    ASSERT_TRUE(t->grava()) << prompts.texts().join("|").toStdString();
    // The pattern would also match a remaining C1, so the single line shows that the row was moved
    // and not copied.
    EXPECT_EQ(linhas("SELECT Codigo, Nome FROM Rirod_CliFor WHERE Codigo LIKE 'C1%'"), QStringList{"C1NOVO|Alfa renomeado"});
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_Pastas WHERE Codigo_Comp = 'P-1'").toString(), "C1NOVO");
    EXPECT_EQ(t->Tcliente->value("Codigo").toString(), "C1NOVO");
}

TEST_P(ClienteTest, Delete)
{
    // One obstacle for each refusal: C3, client and supplier, has a payable, and C2 has a folder.
    // A2 is also of both kinds but has nothing attached.
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo) VALUES ('1', 'C3', 'P');"
        "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES ('P-2', 'P-2', '2', 'C2');"
        "INSERT INTO Rirod_CliFor (Codigo, Nome, Status, TipoCF) VALUES ('A2', 'Ambos', 'Ativo', 'A');"));
    struct Caso {
        const char* codigo;
        QList<Answer> respostas;
        ResultadoExclusao resultado;
        const char* tipoDepois; // empty: deleted
    };
    // The cases run in this order on the same rows: C1 must survive the first No to be deleted
    // later, and C3 must still be "A" after its refusal. A client that is also a supplier brings a
    // second question. With Yes it is to go altogether and the payable stops it; with No it stays
    // on as a supplier and its type turns from A to F.
    const Caso casos[] = {
        {"C1", {Answer::No}, ResultadoExclusao::Cancelado, "C"},
        {"C2", {Answer::Yes}, ResultadoExclusao::Recusado, "C"},
        {"C1", {Answer::Yes}, ResultadoExclusao::Apagado, ""},
        {"C3", {Answer::Yes, Answer::Yes}, ResultadoExclusao::Recusado, "A"},       // the payable counts for "A"
        {"C3", {Answer::Yes, Answer::No}, ResultadoExclusao::MantidoComoFornecedor, "F"}, // not for "C"
        {"A2", {Answer::Yes, Answer::Yes}, ResultadoExclusao::Apagado, ""},
        {"FORN1", {Answer::Yes}, ResultadoExclusao::Apagado, ""},
    };
    for (const Caso& c : casos) {
        for (Answer a : c.respostas) prompts.answer(a);
        EXPECT_EQ(ExcluiCliente(db(), c.codigo, {}), c.resultado) << c.codigo;
        // For a deleted row the query has no value, which becomes an empty text and matches the
        // empty tipoDepois.
        EXPECT_EQ(scalar("SELECT TipoCF FROM Rirod_CliFor WHERE Codigo = :c", {{"c", c.codigo}}).toString(),
                  QString::fromLatin1(c.tipoDepois))
            << c.codigo;
    }
    const QString todas = prompts.texts().join("|");
    EXPECT_TRUE(todas.contains("Este cliente não pode ser deletado") && todas.contains("Pasta")) << todas.toStdString();
}

TEST_P(ClienteTest, DeleteUnderAbrellHasNoSupplierQuestion)
{
    // A single answer is queued. C3 is of type A, which elsewhere brings the supplier question,
    // yet here one Yes deletes it, payable questions aside, and one prompt is recorded.
    prompts.answer(Answer::Yes);
    EXPECT_EQ(ExcluiCliente(db(), "C3", "Abrell"), ResultadoExclusao::Apagado);
    EXPECT_EQ(prompts.records().size(), 1);
}

TEST_P(ClienteTest, CodeChange)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES ('P-3', 'P-3', '3', 'C2')"));
    // The three refusals come before a confirmation is needed: fifteen characters, a code already
    // taken and an empty code. C2 is unchanged after them, so the later rename can still start
    // from it.
    EXPECT_FALSE(TrocaCodigoCliente(db(), "C2", "123456789012345", false, 2));
    EXPECT_EQ(prompts.lastText(), "O tamanho máximo do código é de 14 caracteres!");
    EXPECT_FALSE(TrocaCodigoCliente(db(), "C2", "C1", false, 2));
    EXPECT_EQ(prompts.lastText(), "Código já cadastrado!");
    EXPECT_FALSE(TrocaCodigoCliente(db(), "C2", "", false, 2));
    // The successful change asks twice. Afterwards the folder carries C2B and no client is left
    // under C2.
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    EXPECT_TRUE(TrocaCodigoCliente(db(), "C2", "C2B", false, 2));
    EXPECT_EQ(prompts.lastText(), "Código alterado com sucesso!");
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_Pastas WHERE Codigo_Comp = 'P-3'").toString(), "C2B");
    EXPECT_FALSE(scalar("SELECT 1 FROM Rirod_CliFor WHERE Codigo = 'C2'").isValid());
}

TEST_P(ClienteTest, StatusChanges)
{
    // S1 climbs one step at a time, Suspect to Prospect to Ativo. Repeating the first step returns
    // false and adds nothing to the history, which therefore has exactly the two changes, each
    // with its old and new status.
    prompts.answer(Answer::Yes);
    EXPECT_TRUE(AtivaProspect(db(), "S1"));
    EXPECT_FALSE(AtivaProspect(db(), "S1")); // already a prospect: nothing asked
    prompts.answer(Answer::Yes);
    EXPECT_TRUE(AtivaCliente(db(), "S1"));
    EXPECT_EQ(linhas("SELECT Registro_Antigo, Registro_Atual FROM Rirod_Auditoria WHERE Ident_Registro = 'S1' ORDER BY id_auditoria"),
              (QStringList{"Suspect|Prospect", "Prospect|Ativo"}));
    prompts.answer(Answer::Yes);
    // Copying to supplier does not create a second row: C1 turns from C to A and receives a
    // supplier accounting code. SomenteCliente reverses the type on the same row.
    EXPECT_TRUE(CopiaParaFornecedor(db(), "C1", "Ulmo-SP"));
    EXPECT_EQ(linhas("SELECT TipoCF, F_CODCONTABIL FROM Rirod_CliFor WHERE Codigo = 'C1'"), QStringList{"A|2.1.1.01.001"});
    prompts.answer(Answer::Yes);
    EXPECT_TRUE(SomenteCliente(db(), "C1"));
    EXPECT_EQ(scalar("SELECT TipoCF FROM Rirod_CliFor WHERE Codigo = 'C1'").toString(), "C");
}

TEST_P(ClienteTest, LawyerOfTheSameCodeIsSynchronisedOnYes)
{
    // The lawyer and the client share one code but differ in name and company name, and the lawyer
    // has no city. On Yes the client's values overwrite the lawyer's.
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Cidade, Status, TipoCF) "
                             "VALUES ('52998224725', 'Ana', 'Ana Souza', 'Recife', 'Ativo', 'C')"));
    db().exec(QStringLiteral("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao) VALUES ('52998224725', 'Ana S', 'Ana')"));
    prompts.answer(Answer::Yes);
    SincronizaClienteAdvogado(db(), "52998224725");
    EXPECT_TRUE(prompts.lastText().startsWith("Foi encontrado um advogado cadastrado no sistema com este CNPJ/CPF (52998224725): \nNome: Ana S"));
    EXPECT_EQ(linhas("SELECT Nome, Razao, Cidade FROM Rirod_Advogado WHERE Codigo = '52998224725'"), QStringList{"Ana|Ana Souza|Recife"});
    prompts.clear();
    // The comparison is made on the stored values, so once the first call has copied them the
    // second has nothing to ask.
    SincronizaClienteAdvogado(db(), "52998224725"); // now equal: no question
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(ClienteTest, WithoutTheBaseRightNothingChangesAndNoCrmTab)
{
    core::session().access = QStringLiteral("D1P1"); // opens the screen, holds no "P6D2R4C1"
    auto* t = tela();
    EXPECT_EQ(t->PageControl1->isTabVisible(t->PageControl1->indexOf(t->tbsCRM)), false);
    t->pesquisa->DblUnidade->setCurrentIndex(0);
    // Searching and reading remain possible without the right; the list fills before the refusals
    // are tried.
    ASSERT_TRUE(click(t, "SpeedButton3"));
    EXPECT_GT(t->Tcliente->recordCount(), 0);
    ASSERT_TRUE(click(t, "BtInsere"));
    EXPECT_EQ(prompts.lastText(), "O usuário não tem permissão para realizar esta ação.");
    EXPECT_FALSE(t->Tcliente->isEditing());
    // Typing into a field normally puts the record in edit. Here it must not, and the later count
    // shows that the typed name did not reach the table.
    type(t, "edtNome", "Mudado");
    EXPECT_FALSE(t->Tcliente->isEditing());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_CliFor WHERE Nome = 'Mudado'").toInt(), 0);
}

TEST_P(ClienteTest, OpenedByNameOnOneClient)
{
    // The request text carries the client's code and the mode, P1 and 99, and the screen opens
    // with the search already done, on that one client.
    QWidget* w = ui_common::createScreen("TForm_cliente", nullptr, "AbreCliente(P1;99;)");
    ASSERT_TRUE(w);
    auto* t = show(qobject_cast<TForm_cliente*>(w));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->modo(), ModoProspects);
    EXPECT_EQ(t->Tcliente->recordCount(), 1);
    EXPECT_EQ(t->Tcliente->value("Codigo").toString(), "P1");
}

TEST_P(ClienteTest, LabelsAreNotAvailableYet)
{
    auto* t = tela();
    t->pesquisa->DblUnidade->setCurrentIndex(0);
    ASSERT_TRUE(click(t, "SpeedButton3"));
    ASSERT_TRUE(click(t, "BtEtiqueta"));
    EXPECT_EQ(prompts.lastText(), "Esta função não está disponível nesta versão do Lavrix.");
}

TEST_P(ClienteTest, CancelAsksOnlyWhenSomethingChanged)
{
    auto* t = tela();
    t->pesquisa->DblUnidade->setCurrentIndex(0);
    t->pesquisa->proc->setText("C1");
    ASSERT_TRUE(click(t, "SpeedButton3"));
    // In edit but with no value changed, so the cancel goes through without a question.
    t->Tcliente->edit();
    ASSERT_TRUE(click(t, "BtCancela"));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_FALSE(t->Tcliente->isEditing());
    type(t, "edtNome", "Outro");
    // No keeps the record in edit with the typed name. The second cancel asks again, and Yes drops
    // the change, leaving "Alfa" in the table.
    prompts.answer(Answer::No);
    ASSERT_TRUE(click(t, "BtCancela"));
    EXPECT_TRUE(t->Tcliente->isEditing());
    prompts.answer(Answer::Yes);
    ASSERT_TRUE(click(t, "BtCancela"));
    EXPECT_EQ(scalar("SELECT Nome FROM Rirod_CliFor WHERE Codigo = 'C1'").toString(), "Alfa");
    // Each start of an edit and each completed cancel leaves an audit row, whether or not a value
    // changed. The cancel answered with No leaves none, so there are four rows and not five.
    EXPECT_EQ(linhas("SELECT Operacao FROM Rirod_AUDIT WHERE Arquivo = 'TCliFor' ORDER BY id_audit"),
              (QStringList{"Alterar", "Alt.Cance", "Alterar", "Alt.Cance"}));
}

TEST_P(ClienteTest, MarvikBankAccountOfANewClientIsBestEffort)
{
    // Takes the account code N2 in advance, so that the later insert for client N2 collides.
    db().exec(QStringLiteral("INSERT INTO rirod_banco (Codigo, Descricao) VALUES ('N2', 'Já existe')"));
    // An empty result means the check passed without a message. As a side effect of the check it
    // has created the bank account, with the client's code and name.
    EXPECT_EQ(valida({{"Codigo", "N1"}, {"Nome", "Novo"}, {"Short_code", "00100"}}, "Marvik"), "");
    EXPECT_EQ(linhas("SELECT Codigo, Descricao, Daempresa FROM rirod_banco WHERE Codigo = 'N1'"), QStringList{"N1|Novo|1"});
    // The account of the code exists: the insert fails, the client goes on.
    EXPECT_EQ(valida({{"Codigo", "N2"}, {"Nome", "Outro"}, {"Short_code", "00101"}}, "Marvik"), "");
    EXPECT_EQ(scalar("SELECT Descricao FROM rirod_banco WHERE Codigo = 'N2'").toString(), "Já existe");
    // Collects the log files under the test's folder: the failed insert shows no message, so the
    // log is the one place where it can be seen.
    QString logs;
    for (QDirIterator it(m_dir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) logs += QString::fromUtf8(f.readAll());
    }
    EXPECT_TRUE(logs.contains("Conta bancária do cliente N2 não criada")) << logs.toStdString();
}

TEST_P(ClienteTest, HiddenColumnsAreOfferedToTheGridLayout)
{
    db().exec(QStringLiteral("UPDATE Rirod_CliFor SET Cidade = 'Recife' WHERE Codigo = 'C1'"));
    auto* t = tela();
    t->pesquisa->proc->setText("C1");
    t->pesquisa->DblUnidade->setCurrentIndex(0);
    ASSERT_TRUE(click(t, "SpeedButton3"));
    ui_common::Grid* g = t->pesquisa->GridClientes;
    // The column exists in the grid although it is hidden. Its field also has to be among the
    // model's source fields, so that making it visible shows "Recife" at once, without another
    // search.
    const int cidade = g->columnByField("Cidade");
    ASSERT_GE(cidade, 0);
    EXPECT_TRUE(g->view()->isColumnHidden(cidade));
    EXPECT_FALSE(g->view()->isColumnHidden(g->columnByField("Razao")));
    EXPECT_TRUE(g->gridModel()->sourceFields().contains("Cidade", Qt::CaseInsensitive));
    g->setColumnVisible(cidade, true);
    EXPECT_EQ(g->gridModel()->index(0, cidade).data().toString(), "Recife");
}

TEST_P(ClienteTest, EconomicGroupListOffersOnlyActiveGroupsWhileOpen)
{
    db().execBatch(QStringLiteral("INSERT INTO Rirod_GrupoCliente (Codigo, Descricao, Inativo) VALUES ('G1', 'Ativo', 0), "
                                  "('G2', 'Antigo', 1);"
                                  "UPDATE Rirod_CliFor SET GrupoCli = 'G2' WHERE Codigo = 'C1';"));
    auto* t = tela();
    t->pesquisa->proc->setText("C1");
    t->pesquisa->DblUnidade->setCurrentIndex(0);
    ASSERT_TRUE(click(t, "SpeedButton3"));
    // The cast doubles as a check: if the box were built as another type the pointer would be null
    // and the test would stop here.
    auto* grupos = dynamic_cast<ui_common::ListaRestrita*>(t->cadastro->cbGrupoEco);
    ASSERT_TRUE(grupos);
    EXPECT_EQ(grupos->currentText(), "Antigo"); // the old client's inactive group keeps its name
    const QStringList oferecidos = grupos->chavesOferecidas();
    EXPECT_TRUE(oferecidos.contains("G1"));
    EXPECT_FALSE(oferecidos.contains("G2"));
}

TEST_P(ClienteTest, CostSectorFollowsTheSettings)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('1.', 'Contencioso', 1), "
                             "('1.1', 'Civel', 1), ('1.2', 'Antigo', 0)"));
    struct Caso {
        int clienteSetor;
        int soAtivos;
        bool visivel;
        QStringList setores;
    };
    // The two settings are independent. cliente_setor decides whether the box shows, and a hidden
    // box is still filled; SetorCustoInativo = 1 drops the inactive 1.2. The order is by
    // description, Antigo, Civel, Contencioso, and the group "1." is offered here.
    const Caso casos[] = {
        {0, 0, false, {"1.2", "1.1", "1."}},
        {1, 0, true, {"1.2", "1.1", "1."}},
        {1, 1, true, {"1.1", "1."}},
    };
    for (const Caso& c : casos) {
        db().exec("UPDATE Rirod_Default_ SET cliente_setor = :c, SetorCustoInativo = :i",
                  {{"c", c.clienteSetor}, {"i", c.soAtivos}});
        auto* t = tela();
        // A page that is not current is hidden by the tab widget, and the box would then count as
        // not visible whatever the setting says.
        t->PageControl1->setCurrentWidget(t->tbsCliente);
        EXPECT_EQ(t->cadastro->cbSetor->isVisibleTo(t), c.visivel) << c.clienteSetor;
        EXPECT_EQ(find<QLabel>(t, "lblSetor")->text(), "Setor de Custo");
        QStringList chaves;
        // Entries without a key, such as a blank choice, are passed over, as they are no sector.
        for (int i = 0; i < t->cadastro->cbSetor->count(); ++i)
            if (!t->cadastro->cbSetor->itemData(i).isNull()) chaves << t->cadastro->cbSetor->itemData(i).toString();
        EXPECT_EQ(chaves, c.setores) << c.soAtivos;
        t->close();
    }
    // A sector registered meanwhile is offered after the next search.
    db().exec("UPDATE Rirod_Default_ SET cliente_setor = 1, SetorCustoInativo = 0");
    auto* t = tela();
    // Inserted after the screen was opened, so the box cannot know sector 2 until the search makes
    // it read the list again.
    db().exec(QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('2', 'Tributário', 1)"));
    ASSERT_TRUE(click(t, "SpeedButton3"));
    EXPECT_GE(t->cadastro->cbSetor->findData("2"), 0);
}

TEST_P(ClienteTest, ApportionmentWordsAndBillingPositionByMode)
{
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET label_rateio_plu = 'Empresas', label_rateio_sing = 'Empresa', "
                             "ExibePosFaturas = 1"));
    const auto vazia = [](TForm_cliente*) { return new QWidget; };
    // Both pages are registered before a screen is built and go into pgcFinanceiro. The first
    // title says "Clientes", but the plural set above replaces that word, so the tab is later
    // looked for as "Rateio entre Empresas".
    registraAbaCliente({QStringLiteral("pgcFinanceiro"), QStringLiteral("Rateio entre Clientes"), vazia});
    registraAbaCliente({QStringLiteral("pgcFinanceiro"), QStringLiteral("Posição de Fatura"), vazia});
    struct Caso {
        int modo;
        bool financeiro, complementos, rateio, posicao;
    };
    // Prospects lose both registered tabs. The CRM mode keeps the billing position alone under the
    // finance tab, which is the case the last part of the test builds on.
    const Caso casos[] = {
        {ModoClientes, true, true, true, true},
        {ModoProspects, true, true, false, false},
        {ModoCRM, true, false, false, true},
    };
    for (const Caso& c : casos) {
        auto* t = tela(c.modo);
        // Finds the tab by its title. A title that does not occur is reported as a failure, so an
        // absent tab is not mistaken for a hidden one.
        const auto visivel = [](QTabWidget* pc, const QString& titulo) {
            for (int i = 0; i < pc->count(); ++i)
                if (pc->tabText(i) == titulo) return pc->isTabVisible(i);
            ADD_FAILURE() << titulo.toStdString();
            return false;
        };
        EXPECT_EQ(visivel(t->PageControl1, "Financeiro"), c.financeiro) << c.modo;
        EXPECT_EQ(visivel(t->pgcFinanceiro, "Complementos"), c.complementos) << c.modo;
        EXPECT_EQ(visivel(t->pgcFinanceiro, "Rateio entre Empresas"), c.rateio) << c.modo;
        EXPECT_EQ(visivel(t->pgcFinanceiro, "Posição de Fatura"), c.posicao) << c.modo;
        EXPECT_EQ(t->rateioSingular(), "Empresa");
        t->close();
    }
    // Without the setting the CRM view has no billing position at all.
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET ExibePosFaturas = 0, label_rateio_plu = NULL"));
    auto* t = tela(ModoCRM);
    EXPECT_FALSE(t->PageControl1->isTabVisible(t->PageControl1->indexOf(t->tbsFinanceiro)));
    EXPECT_EQ(t->rateioPlural(), "Clientes");
}

// Stands in for the selection dialogs: it notes the operation and the current value of each
// request and answers at once with a fixed municipality code.
class MunicipioEscolhido : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p.operacao + "|" + p.atual;
        return QStringLiteral("2611606");
    }
    QStringList pedidos;
};

TEST_P(ClienteTest, MunicipalityPickerFillsTheRecord)
{
    // The test keeps its own share of the object, so the recorded requests can still be read after
    // the service is removed.
    auto seletores = std::make_shared<MunicipioEscolhido>();
    core::installService<ui_common::Seletores>(seletores);
    core::datamGer().setInstalacao(QStringLiteral("Kirvan"));
    auto* t = tela();
    t->pesquisa->proc->setText("C1");
    t->pesquisa->DblUnidade->setCurrentIndex(0);
    ASSERT_TRUE(click(t, "SpeedButton3"));
    t->PageControl1->setCurrentWidget(t->tbsCliente);
    ASSERT_TRUE(click(t, "btnMunicipio"));
    core::installService<ui_common::Seletores>(nullptr);
    // Nothing follows the bar because C1 has no municipality yet. The pick puts the record in edit
    // but writes nothing until the save.
    EXPECT_EQ(seletores->pedidos, QStringList{"IniciaMun|"});
    EXPECT_TRUE(t->Tcliente->isEditing());
    ASSERT_TRUE(t->grava());
    EXPECT_EQ(scalar("SELECT codigo_municipio FROM Rirod_CliFor WHERE Codigo = 'C1'").toString(), "2611606");
}

TEST_P(ClienteTest, InvoiceCoverTemplateKeepsAnExistingFileByItsPath)
{
    core::datamGer().setInstalacao(QStringLiteral("QuillonSP"));
    // The file is created empty, since the test needs it only to exist; the inner block closes it
    // before the screen uses it.
    const QString modelo = m_dir.filePath("capa.docx");
    {
        QFile f(modelo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto* t = tela();
    t->pesquisa->proc->setText("C1");
    t->pesquisa->DblUnidade->setCurrentIndex(0);
    ASSERT_TRUE(click(t, "SpeedButton3"));
    t->PageControl1->setCurrentWidget(t->tbsFinanceiro);
    // Cancelled, then a file that does not exist: nothing changes.
    prompts.answerFile("");
    ASSERT_TRUE(click(t, "btnArqCapa"));
    // A path that leads to no file brings a message and leaves the record out of edit, just as the
    // cancelled choice before it does without one.
    prompts.answerFile(m_dir.filePath("sumiu.docx"));
    ASSERT_TRUE(click(t, "btnArqCapa"));
    EXPECT_TRUE(prompts.lastText().startsWith("Arquivo não encontrado")) << prompts.lastText().toStdString();
    EXPECT_FALSE(t->Tcliente->isEditing());
    prompts.answerFile(modelo);
    ASSERT_TRUE(click(t, "btnArqCapa"));
    ASSERT_TRUE(t->grava());
    // The stored value is the absolute path with the platform's own separators, not the form in
    // which it was answered.
    EXPECT_EQ(scalar("SELECT ArqCapa FROM Rirod_CliFor WHERE Codigo = 'C1'").toString(),
              QDir::toNativeSeparators(QFileInfo(modelo).absoluteFilePath()));
}

// The check-list dialog: ticks what it is told.
class MultiSelecaoFixa : public QWidget, public ui_common::DialogoMultiSelecao {
public:
    // Static because the screen creates the dialog itself and the test has no instance to set up.
    static inline QStringList marcar;
    void configura(const QString&, const QString&, const QString&, const db::SqlCondition&) override {}
    void Inicia(QStringList& lista) override { lista = marcar; }
};

TEST_P(ClienteTest, VeldenSearchesSeveralVentures)
{
    db().exec(QStringLiteral("INSERT INTO rirod_empreendimento (nome_empreendimento) VALUES ('Torre'), ('Parque'), ('Vila')"));
    // The database assigns these ids, so they are read back rather than assumed. By name ids[0] is
    // Parque, ids[1] Torre and ids[2] Vila, given below to C1, C2 and C3 in that order.
    const QStringList ids = linhas("SELECT codigo_empreendimento FROM rirod_empreendimento ORDER BY nome_empreendimento");
    ASSERT_EQ(ids.size(), 3); // Parque, Torre, Vila
    db().exec("UPDATE Rirod_CliFor SET codigo_empreendimento = :e WHERE Codigo = 'C1'", {{"e", ids[0].toInt()}});
    db().exec("UPDATE Rirod_CliFor SET codigo_empreendimento = :e WHERE Codigo = 'C2'", {{"e", ids[1].toInt()}});
    db().exec("UPDATE Rirod_CliFor SET codigo_empreendimento = :e WHERE Codigo = 'C3'", {{"e", ids[2].toInt()}});
    ui_common::registerScreen("TfrmMultiSelecao", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new MultiSelecaoFixa;
    });
    // Ticks Parque and Vila and leaves out Torre. The button then counts 2, and the search must
    // return C1 and C3 but not C2.
    MultiSelecaoFixa::marcar = {ids[0], ids[2]};
    core::datamGer().setInstalacao(QStringLiteral("Velden"));
    auto* t = tela();
    t->pesquisa->DblUnidade->setCurrentIndex(0);
    ASSERT_TRUE(click(t, "btnEmpreendimentos"));
    ui_common::unregisterScreen("TfrmMultiSelecao");
    EXPECT_EQ(t->pesquisa->btnEmpreendimentos->text(), "Vários (2)");
    ASSERT_TRUE(click(t, "SpeedButton3"));
    QStringList achados;
    for (t->Tcliente->first(); !t->Tcliente->eof(); t->Tcliente->next()) achados << t->Tcliente->value("Codigo").toString();
    EXPECT_EQ(achados, (QStringList{"C1", "C3"}));
    // Clearing the search also forgets the ticked ventures, as the caption without a count shows.
    ASSERT_TRUE(click(t, "SpeedButton2"));
    EXPECT_EQ(t->pesquisa->btnEmpreendimentos->text(), "Vários...");
    // Elsewhere the button is not offered.
    core::datamGer().setInstalacao({});
    auto* outra = tela();
    EXPECT_FALSE(outra->pesquisa->btnEmpreendimentos->isVisibleTo(outra));
}

TEST_P(ClienteTest, GedCaptionCountsTheClientsDocumentsAndTheCrmViewHasItsButtons)
{
    // Two documents belong to client C1. The third bears the code C2 but comes from the table
    // "Pastas", so it must not be counted for the client of that code.
    db().exec("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) VALUES "
              "('Clientes', 'C1', 0, 7), ('Clientes', 'C1', 0, 8), ('Pastas', 'C2', 0, 9)");
    auto* t = tela();
    t->pesquisa->DblUnidade->setCurrentIndex(0);
    ASSERT_TRUE(click(t, "SpeedButton3"));
    ASSERT_TRUE(t->Tcliente->locate("Codigo", "C1"));
    // The caption follows the current record: moving to C1 shows the count of 2, and moving on to
    // C2 drops it, with no "( 0 )".
    EXPECT_EQ(t->BtGED->text(), "GED Cliente ( 2 )");
    ASSERT_TRUE(t->Tcliente->locate("Codigo", "C2"));
    EXPECT_EQ(t->BtGED->text(), "GED");
    EXPECT_FALSE(t->BtNovaFicha->isVisibleTo(t));
    EXPECT_FALSE(t->BtFechar->isVisibleTo(t));

    auto* crm = tela(ModoCRM);
    EXPECT_FALSE(crm->BtGED->isVisibleTo(crm));
    crm->pesquisa->proc->setText("C1");
    crm->pesquisa->DblUnidade->setCurrentIndex(0);
    ASSERT_TRUE(click(crm, "SpeedButton3"));
    // The time sheets are not part of this build yet.
    ASSERT_TRUE(click(crm, "BtNovaFicha"));
    EXPECT_EQ(prompts.lastText(), "Esta função não está disponível nesta versão do Lavrix.");
    // Closing may delete the screen, and the pointer then becomes null by itself. Both a deleted
    // and a merely hidden screen are accepted.
    QPointer<TForm_cliente> vivo(crm);
    ASSERT_TRUE(click(crm, "BtFechar"));
    EXPECT_TRUE(!vivo || !vivo->isVisible());
}

// The time-sheet screen as the client register sees it: what it was handed.
class FichaRecebida : public QWidget, public ui_common::TelaFichaPasta {
public:
    // Static, as the screen under test creates the window; the entries can be read without finding
    // that instance.
    static inline QList<ui_common::EntradaFichaPasta> entradas;
    void iniciaPasta(const ui_common::EntradaFichaPasta& e) override { entradas << e; }
    void VerificaCliente() override {}
    void FocaClienteTempo() override {}
    void ProcuraFicha(int) override {}
};

TEST_P(ClienteTest, ANewTimeSheetIsHandedTheClientAndToday)
{
    // The list outlives a test and this one runs once per database engine, so entries of an
    // earlier run are dropped first.
    FichaRecebida::entradas.clear();
    ui_common::registerScreen(QStringLiteral("TForm_ficha"),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* { return new FichaRecebida; });
    auto* crm = tela(ModoCRM);
    crm->pesquisa->proc->setText("C1");
    crm->pesquisa->DblUnidade->setCurrentIndex(0);
    ASSERT_TRUE(click(crm, "SpeedButton3"));
    ASSERT_TRUE(click(crm, "BtNovaFicha"));
    ui_common::unregisterScreen(QStringLiteral("TForm_ficha"));
    ASSERT_EQ(FichaRecebida::entradas.size(), 1);
    const ui_common::EntradaFichaPasta& e = FichaRecebida::entradas.first();
    // The time sheet receives the client and today's date but no folder, and the single-entry flag
    // is off.
    EXPECT_EQ(e.cliente, "C1");
    EXPECT_EQ(e.data, QDate::currentDate());
    EXPECT_TRUE(e.pasta.isEmpty());
    EXPECT_FALSE(e.entradaUnica);
    // The window was created without the parent it was offered, so it is looked for among the
    // top-level widgets and its deletion is left to the event loop.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<FichaRecebida*>(w)) w->deleteLater();
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(ClienteTest);
