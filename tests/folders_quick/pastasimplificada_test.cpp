// The simplified folder screen: the search with the record rules, the grid
// layout's numbering, the save checks, closing and reopening, deletion, the
// movements with their copies, the integration commands and the contract
// description box.
#include "core/routines/installation.h"
#include "core/serviceregistry.h"
#include "core/services/regrasmovimentacao.h"
#include "core/services/segurancaregistro.h"
#include "folders/movements/inseremovimentacao.h"
#include "folders_quick/contracts/tdesccontrato.h"
#include "folders_quick/simplified/regraspastasimplificada.h"
#include "folders_quick/simplified/tfrmpastasimplificada.h"
#include "partestest.h"
#include "platform/db/dberror.h"
#include "ui_common/shellopen.h"
#include "segurancafalsa.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using folders_quick::TfrmPastaSimplificada;

namespace {

using test::SegurancaFalsa;


// Plays the movement rules service in the tests. It keeps the ident of each movement it is applied
// to, or refuses by throwing. Tests hold their own shared pointer to the installed object, so they
// can read disparos or set recusa from outside the form.
class RegrasFalsas : public core::RegrasMovimentacao {
public:
    QList<int> disparos;
    bool recusa = false;
    bool AplicaRegras(db::Database&, const core::MovimentacaoInserida& mov) override
    {
        // The throw comes before the ident is recorded, so a refused movement leaves no trace in
        // disparos.
        if (recusa) throw core::MovimentacaoRecusada(QStringLiteral("recusada"));
        disparos << mov.ident;
        return true;
    }
};

// Shared ground for the tests below: a database with two clients, a temporary settings file and a
// launcher that only records. Services, hooks and the settings file name are set through free or
// static functions and would outlive a test, so SetUp and TearDown both clear the services and
// TearDown resets the rest.
class PastaSimplificadaTest : public test::ParteTest {
protected:
    void SetUp() override
    {
        ParteTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        limpaServicos();
        ASSERT_TRUE(config.isValid());
        // The settings file lies in the test's own temporary directory, so the test that writes
        // the list of allowed programs leaves a real installation's file alone.
        core::InstallationSettings::setFileName(config.filePath(QStringLiteral("Lavrix.ini")));
        // No program is started: each launch is kept as one list, the program first and its
        // arguments after it, and reported as successful. The lambda captures this fixture, which
        // is why TearDown must replace it before the fixture is destroyed.
        folders_quick::setLancadorIntegracao([this](const QString& p, const QStringList& a) {
            lancados << (QStringList{p} + a);
            return true;
        });
        // CLI has a short code equal to its client code, while LONGO has a ten-character short
        // code that differs from it. The numbering tests need the second one to tell client code
        // and folder code apart.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, Short_code) VALUES "
                  "('CLI', 'Cliente', 'Cliente Ltda', 'C', 'Ativo', 'CLI'), "
                  "('LONGO', 'Longo', 'Longo SA', 'C', 'Ativo', 'ABCDEFGHIJ')");
        core::datamGer().RefreshSistema();
    }
    void TearDown() override
    {
        limpaServicos();
        folders_quick::setLancadorIntegracao({});
        ui_common::setAbreArquivoHook({});
        core::InstallationSettings::setFileName({});
        ParteTest::TearDown();
    }
    void limpaServicos()
    {
        core::installService<core::SegurancaRegistro>(nullptr);
        core::installService<core::RegrasMovimentacao>(nullptr);
    }
    // Changes one system setting. A column name cannot be a bound parameter, so it is joined into
    // the SQL and must be a literal from the test; the value is bound. The refresh must follow the
    // update for the data manager to see the new value.
    void ajuste(const QString& coluna, const QVariant& valor)
    {
        db().exec("UPDATE Rirod_Default_ SET " + coluna + " = :v", {{"v", valor}});
        core::datamGer().RefreshSistema();
    }
    // Inserts a folder directly, without the form's checks, audit or numbering. The composite key
    // is code, hyphen and number, so "CLI" and "000001" give CLI-000001, the key that movements,
    // links and titles refer to.
    void pasta(const QString& codigo, const QString& numero, const QString& status = QStringLiteral("Ativa"),
               const QString& descricao = {}, const QString& cliente = QStringLiteral("CLI"))
    {
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status, Setor, Descricao, StatusPrc) "
                  "VALUES (:cc, :c, :n, :cli, :s, '01', :d, 'Ativo')",
                  {{"cc", codigo + "-" + numero}, {"c", codigo}, {"n", numero}, {"cli", cliente}, {"s", status}, {"d", descricao}});
    }
    // Opens the form in the grid layout or the single-folder layout. The setting is written before
    // the form is constructed, and in both cases, so the layout never depends on the default in
    // the database.
    TfrmPastaSimplificada* tela(bool grade = false)
    {
        ajuste("usa_grid_pasta_simplificada", grade ? 1 : 0);
        return show(new TfrmPastaSimplificada);
    }
    // Searches with the status "Todos" (answering the no-filter question).
    void procuraTodas(TfrmPastaSimplificada* w)
    {
        find<QComboBox>(w, "cbStatus")->setCurrentText("Todos");
        // The answer is queued before the click because the question is asked while the click is
        // still being handled.
        prompts.answer(ui::Answer::Yes);
        clica(w, "btnProcurar");
    }
    // Selects the rows in the grid, which the closing, reopening and copying commands take as
    // their set of folders in the grid layout.
    void selecionaTodas(TfrmPastaSimplificada* w) { find<QTableView>(w, "dxDBGrid1")->selectAll(); }
    // Shows the tab that holds the button, then clicks it as a user would.
    bool clica(TfrmPastaSimplificada* w, const char* botao)
    {
        // Returns false when the button or the tab control is missing, so a caller can tell a
        // click that never took place from one that had no effect.
        auto* b = find<QPushButton>(w, QString::fromLatin1(botao));
        auto* abas = find<QTabWidget>(w, "pgcPasta");
        if (!b || !abas) return false;
        // The button may sit on a tab page that is not showing, where a user could not reach it.
        // The page that contains it is found by ancestry and brought to the front first.
        for (int i = 0; i < abas->count(); ++i)
            if (abas->widget(i)->isAncestorOf(b)) abas->setCurrentIndex(i);
        return click(w, QString::fromLatin1(botao));
    }
    int conta(const char* sql, const db::Params& p = {}) { return scalar(sql, p).toInt(); }

    QTemporaryDir config;
    QList<QStringList> lancados;
};

// --- search ---

TEST_P(PastaSimplificadaTest, SearchAsksOnlyWithoutAnyFilter)
{
    pasta("CLI", "000001");
    pasta("CLI", "000002", "Inativa");
    auto* w = tela();
    clica(w, "btnProcurar"); // "Ativa" is a filter
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(w->qryPastas->recordCount(), 1);

    find<QComboBox>(w, "cbStatus")->setCurrentText("Todos");
    // Answering No must leave the previous result in place: the list still holds the one active
    // folder and is neither emptied nor reloaded.
    prompts.answer(ui::Answer::No);
    clica(w, "btnProcurar");
    EXPECT_EQ(prompts.lastText(), "Nenhum filtro informado. Todas as pastas serão selecionadas. Deseja continuar?");
    EXPECT_EQ(w->qryPastas->recordCount(), 1); // abandoned
    prompts.answer(ui::Answer::Yes);
    clica(w, "btnProcurar");
    EXPECT_EQ(w->qryPastas->recordCount(), 2);
}

// Quotes, semicolons and SQL words in a filter must be plain text to the search. The first
// folder's description carries all three, and a lone apostrophe has to find just that folder.
TEST_P(PastaSimplificadaTest, FiltersAreBoundValues)
{
    pasta("CLI", "000001", "Ativa", "Ação d'Ávila; DROP");
    pasta("CLI", "000002", "Ativa", "Outra");
    // The cases also fix how each filter matches. Description and client ignore case, accented
    // letters included; "0002" is found inside 000002; the sector matches from its start, so "0"
    // finds both folders in sector 01 and "1" finds none.
    const struct {
        const char* campo;
        QString valor;
        int esperado;
    } casos[] = {
        {"edtDescricaoPes", "d'ávila", 1},
        {"edtDescricaoPes", "'", 1},
        {"edtNumeroPes", "0002", 1},
        {"edtClientePes", "cli", 2},
        {"edtSetorPes", "0", 2},
        {"edtSetorPes", "1", 0},
    };
    auto* w = tela();
    for (const auto& c : casos) {
        // All four filters are emptied before each case, since one left over from the case before
        // would narrow the result as well.
        for (const char* n : {"edtDescricaoPes", "edtNumeroPes", "edtClientePes", "edtSetorPes"}) find<QLineEdit>(w, n)->clear();
        find<QLineEdit>(w, c.campo)->setText(c.valor);
        clica(w, "btnProcurar");
        EXPECT_EQ(w->qryPastas->recordCount(), c.esperado) << c.campo << " " << c.valor.toStdString();
    }
}

TEST_P(PastaSimplificadaTest, HiddenFolderIsNotListedAndCannotBeChanged)
{
    pasta("CLI", "000001");
    pasta("CLI", "000002");
    auto seg = std::make_shared<SegurancaFalsa>();
    // The test keeps its pointer to the installed service, so a key added to ocultas later takes
    // effect at once, without installing the service again.
    seg->ocultas << "CLI-000002";
    core::installService<core::SegurancaRegistro>(seg);
    auto* w = tela();
    clica(w, "btnProcurar");
    ASSERT_EQ(w->qryPastas->recordCount(), 1);
    EXPECT_EQ(w->qryPastas->value("Codigo_Comp").toString(), "CLI-000001");

    // Listed before the rule took effect: editing it is refused.
    seg->ocultas << "CLI-000001";
    clica(w, "btnCliente");
    EXPECT_FALSE(w->qryPastas->isEditing());
    EXPECT_EQ(prompts.lastText(), "Pasta bloqueada");
    // Holds either when the button cannot be clicked or when the click leaves the movements out of
    // edit mode; what counts is that no new movement is begun on the blocked folder.
    EXPECT_FALSE(clica(w, "bbtInsere") && w->qryMov->isEditing());
}

// --- grid-layout numbering ---

TEST_P(PastaSimplificadaTest, GridNumberingByMask)
{
    const struct {
        const char* mascara;
        QStringList numeros; // folders of code CLI already there
        QString tipo, tribunal;
        bool ok;
        QString esperado;
        QString mensagem; // the last prompt
    } casos[] = {
        {"CCCCCC", {"000041", "2019-3"}, "", "", true, "000042", ""},
        {"PP-SSS", {"TR-001", "TR-002", "TR-003"}, "TR", "", true, "TR-004", ""},
        {"PP-SSS", {"TR-001"}, "TRAB", "", true, "TR-002",
         "O campo Tipo de Projeto/Processo contem mais dados que o tamanho estipulado pela Máscara. O sistema irá numerar a "
         "pasta mas informacões podem ser perdidas."},
        {"TT/CC", {}, "", "", false, "",
         "O campo Tribunal/local, necessário para a numeração não foi preenchido. Preencha o campo e tente novamente."},
        {"XXC", {"XX5"}, "", "", true, "XX1", ""}, // X is a literal here; XX5 is not digits only
        {"", {"000009"}, "", "", true, "000010", ""},
    };
    for (const auto& c : casos) {
        // The result depends on the folders already stored, so each case starts from an empty
        // table.
        db().exec("DELETE FROM Rirod_Pastas");
        for (const QString& n : c.numeros) pasta("CLI", n);
        ajuste("Mask_Num_Proc", QString::fromLatin1(c.mascara));
        // Cases that expect no message compare the last prompt with an empty text, so prompts from
        // the case before must be dropped.
        prompts.clear();
        // The number starts as "x" so that the refused TT/CC case proves it is emptied and not
        // merely left as it was.
        QString cliente = "CLI", numero = "x";
        const bool ok = folders_quick::FNumero_pasta(db(), cliente, numero, c.tipo, c.tribunal, "SP");
        EXPECT_EQ(ok, c.ok) << c.mascara;
        EXPECT_EQ(numero, c.esperado) << c.mascara;
        EXPECT_EQ(prompts.lastText(), c.mensagem) << c.mascara;
        if (ok) {
            EXPECT_EQ(cliente, "CLI");
        }
    }
}

// The two refusals are checked in order: with no client at all the first message appears, and with
// a client whose short code was never filled in the second one does.
TEST_P(PastaSimplificadaTest, GridNumberingWithoutClientOrShortCode)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES ('SEM', 'Sem', 'Sem', 'C', 'Ativo')");
    QString cliente, numero;
    EXPECT_FALSE(folders_quick::FNumero_pasta(db(), cliente, numero, {}, {}, {}));
    EXPECT_EQ(prompts.lastText(), "O cliente não foi Preenchido. Impossivel Numerar.");
    cliente = "SEM";
    EXPECT_FALSE(folders_quick::FNumero_pasta(db(), cliente, numero, {}, {}, {}));
    EXPECT_EQ(prompts.lastText(), "O cliente não possui o Short Code Preenchido em seu Cadastro. Impossivel Numerar.");
}

// The client goes in as LONGO and comes back as its short code, which becomes the folder code.
// Were folders compared by the first eight characters alone, 0007 of ABCDEFGH would count too and
// the result would be 0008; only 0001 of the full code counts, so it is 0002.
TEST_P(PastaSimplificadaTest, LongShortCodeKeepsAdvancing)
{
    ajuste("Mask_Num_Proc", "CCCC");
    pasta("ABCDEFGHIJ", "0001", "Ativa", {}, "LONGO");
    pasta("ABCDEFGH", "0007", "Ativa", {}, "LONGO"); // another folder code sharing the first 8 characters
    QString cliente = "LONGO", numero;
    ASSERT_TRUE(folders_quick::FNumero_pasta(db(), cliente, numero, {}, {}, {}));
    EXPECT_EQ(cliente, "ABCDEFGHIJ");
    EXPECT_EQ(numero, "0002");
}

TEST_P(PastaSimplificadaTest, NumberTakenMeanwhileIsRenumbered)
{
    ajuste("Mask_Num_Proc", "CCCCCC");
    pasta("CLI", "000001");
    auto* w = tela(true);
    clica(w, "BtInsere");
    ASSERT_EQ(w->qryPastas->state(), db::DataSetState::Insert);
    w->qryPastas->setValue("Cliente", "CLI");
    w->qryPastas->setValue("Codigo", "CLI");
    w->qryPastas->setValue("Numero", "000002");
    w->qryPastas->setValue("Setor", "01");
    // The second connection acts as another user who saves 000002 after this form has taken that
    // number but before it is written.
    db::Database outra = secondConnection();
    outra.exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status, Setor) VALUES "
               "('CLI-000002', 'CLI', '000002', 'CLI', 'Ativa', '01')");
    clica(w, "BTgrava");
    EXPECT_FALSE(w->qryPastas->isEditing());
    // Saving must move on to 000003 instead of failing on the duplicate key. The Cad_Por condition
    // makes sure the row counted was written by this form, as the other connection left that
    // column unset.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = 'CLI-000003' AND Cad_Por = 'ana'"), 1);
}

// --- save checks ---

TEST_P(PastaSimplificadaTest, NewFolderDefaultsAndContract)
{
    // Each client gets one contract, so a lookup that ignored the client could pick 78 by mistake.
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Tipo_cli, Status, Master) VALUES (77, 'CLI', 'Cliente', 1, 1), "
              "(78, 'LONGO', 'Cliente', 1, 1)");
    auto* w = tela();
    // The first round leaves the contract blank and expects the client's contract 77 to be filled
    // in. The second types 12, which must be kept even though no such contract is stored.
    for (const QString& contrato : {QString(), QStringLiteral("12")}) {
        clica(w, "BtInsere");
        db::RecordSet& p = *w->qryPastas;
        EXPECT_EQ(p.value("Status").toString(), "Ativa");
        EXPECT_EQ(p.value("Moeda").toString(), "R$");
        EXPECT_EQ(p.value("DataPrazo").toDate(), QDate::currentDate().addDays(2));
        p.setValue("Cliente", "CLI");
        p.setValue("Codigo", "CLI");
        p.setValue("Numero", contrato.isEmpty() ? "000001" : "000002");
        p.setValue("Setor", "01");
        if (!contrato.isEmpty()) p.setValue("Contrato", contrato);
        clica(w, "BTgrava");
        ASSERT_FALSE(p.isEditing()) << prompts.lastText().toStdString();
    }
    EXPECT_EQ(scalar("SELECT Contrato FROM Rirod_Pastas WHERE Codigo_Comp = 'CLI-000001'").toString(), "77");
    EXPECT_EQ(scalar("SELECT Contrato FROM Rirod_Pastas WHERE Codigo_Comp = 'CLI-000002'").toString(), "12");
    // The test never sets a process status, so ND is what the form itself supplies for a new
    // folder.
    EXPECT_EQ(scalar("SELECT StatusPrc FROM Rirod_Pastas WHERE Codigo_Comp = 'CLI-000001'").toString(), "ND");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'qryPastas' AND Operacao = 'Inserir'"), 2);
}

TEST_P(PastaSimplificadaTest, SaveChecksRefuseWithTheirTexts)
{
    pasta("CLI", "000001");
    // A trailing dot marks a group, which a folder may not be assigned to, and a null sector
    // counts as not filled in. Each case changes one column and expects the folder to stay in edit
    // with exactly that message.
    const struct {
        const char* coluna;
        QVariant valor;
        QString mensagem;
    } casos[] = {
        {"Setor", QVariant(), "É obrigatório o preenchimento do Setor de Custo"},
        {"Setor", "01.", "Não são permitidos grupos no Setor de Custo"},
        {"Cliente", "CLI.", "Não são permitidos grupos no Cliente"},
    };
    auto* w = tela();
    clica(w, "btnProcurar");
    for (const auto& c : casos) {
        prompts.clear();
        clica(w, "btnCliente"); // puts the folder in edit
        ASSERT_TRUE(w->qryPastas->isEditing());
        w->qryPastas->setValue(QString::fromLatin1(c.coluna), c.valor);
        clica(w, "BTgrava");
        EXPECT_TRUE(w->qryPastas->isEditing());
        EXPECT_EQ(prompts.lastText(), c.mensagem);
        // The refused folder is still in edit, so it has to be cancelled for the next case to
        // start again from the stored values.
        clica(w, "BTcancel");
    }
}

TEST_P(PastaSimplificadaTest, StatusCouplingAnsweredNoKeepsProcessStatus)
{
    ajuste("Seg_AltaPastas", 1);
    pasta("CLI", "000001");
    auto* w = tela();
    clica(w, "btnProcurar");
    clica(w, "btnCliente");
    w->qryPastas->setValue("Status", "Inativa");
    // No declines just the process part: the folder is still saved as Inativa, while StatusPrc
    // keeps Ativo.
    prompts.answer(ui::Answer::No);
    clica(w, "BTgrava");
    EXPECT_EQ(prompts.texts().filter("Deseja também bloquear o processo?").size(), 1);
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_Pastas").toString(), "Inativa");
    EXPECT_EQ(scalar("SELECT StatusPrc FROM Rirod_Pastas").toString(), "Ativo");
}

TEST_P(PastaSimplificadaTest, UlmoExpenseChecksBeforeInactivating)
{
    // The expense checks depend on the installation name, so it is set before the form is opened.
    instalacao("Ulmo-SP");
    pasta("CLI", "000001");
    pasta("CLI", "000002");
    // One expense for each outcome: status 0 makes the save fail outright, and status 3 leads to a
    // question the user can answer.
    db().exec("INSERT INTO Rirod_Debite (Pasta, Status) VALUES ('CLI-000001', 0), ('CLI-000002', 3)");
    auto* w = tela();
    find<QComboBox>(w, "cbStatus")->setCurrentText("Todos");
    prompts.answer(ui::Answer::Yes);
    clica(w, "btnProcurar");
    // An expense ready for billing refuses.
    w->qryPastas->locate("Codigo_Comp", "CLI-000001");
    clica(w, "btnCliente");
    w->qryPastas->setValue("Status", "Inativa");
    clica(w, "BTgrava");
    EXPECT_TRUE(w->qryPastas->isEditing());
    EXPECT_TRUE(prompts.lastText().startsWith("Não foi possível Inativar a pasta"));
    clica(w, "BTcancel");
    // Any other expense asks.
    w->qryPastas->locate("Codigo_Comp", "CLI-000002");
    clica(w, "btnCliente");
    w->qryPastas->setValue("Status", "Inativa");
    // Here No abandons the whole save, unlike the question about the process, so the folder stays
    // in edit.
    prompts.answer(ui::Answer::No);
    clica(w, "BTgrava");
    EXPECT_EQ(prompts.lastText(), "Existem Debites vinculados à pasta! Deseja continuar?");
    EXPECT_TRUE(w->qryPastas->isEditing());
}

TEST_P(PastaSimplificadaTest, SaveMarksTheFolderTitles)
{
    pasta("CLI", "000001");
    // The second title belongs to a folder that is not being saved. The count of 1 further down
    // shows that the update is limited to the saved folder's key.
    db().exec("INSERT INTO Rirod_Titulo (codigo_comp, ajuizamento, exporta_titulo) VALUES ('CLI-000001', '01', 0), "
              "('OUTRA-1', '01', 0)");
    auto* w = tela();
    clica(w, "btnProcurar");
    clica(w, "btnCliente");
    w->qryPastas->setValue("Descricao", "Nova");
    clica(w, "BTgrava");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Titulo WHERE ajuizamento = '03' AND exporta_titulo = 1"), 1);
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_Pastas").toString(), "Nova");
}

// The type list is rebuilt as the current folder changes. For a client with Ing set it shows the
// English descriptions and leaves out T2, which has none; for other clients it shows the local
// ones in alphabetical order, so Cível comes before Trabalhista.
TEST_P(PastaSimplificadaTest, UlmoTypeListFollowsTheClientLanguage)
{
    instalacao("Ulmo-BH");
    db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao, DescricaoIngles) VALUES ('T1', 'Trabalhista', 'Labour'), "
              "('T2', 'Cível', NULL)");
    db().exec("UPDATE Rirod_CliFor SET Ing = 1 WHERE Codigo = 'LONGO'");
    pasta("CLI", "000001");
    pasta("ABCDEFGHIJ", "0001", "Ativa", {}, "LONGO");
    auto* w = tela();
    clica(w, "btnProcurar");
    const auto itens = [&] {
        QStringList l;
        auto* c = find<QComboBox>(w, "cbTipoP");
        for (int i = 0; i < c->count(); ++i)
            if (!c->itemText(i).isEmpty()) l << c->itemText(i);
        return l;
    };
    w->qryPastas->locate("Codigo_Comp", "ABCDEFGHIJ-0001");
    EXPECT_EQ(itens(), QStringList{"Labour"});
    w->qryPastas->locate("Codigo_Comp", "CLI-000001");
    EXPECT_EQ(itens(), (QStringList{"Cível", "Trabalhista"}));
}

// --- closing, reopening, deleting ---

TEST_P(PastaSimplificadaTest, GridCloseChangesOnlyActiveFoldersAndReopenWritesNoMovement)
{
    // Sets the movement code that closing from the grid writes. The test expects one FECH
    // movement, for the folder that was really closed.
    ajuste("movimentacao_fechamento", "FECH");
    pasta("CLI", "000001");
    pasta("CLI", "000002", "Inativa");
    auto regras = std::make_shared<RegrasFalsas>();
    core::installService<core::RegrasMovimentacao>(regras);
    auto* w = tela(true);
    procuraTodas(w);
    find<QTableView>(w, "dxDBGrid1")->clearSelection();
    clica(w, "btnFecha");
    EXPECT_EQ(prompts.lastText(), "Favor selecionar pelo menos um registro.");
    selecionaTodas(w);
    prompts.answer(ui::Answer::Yes); // the search that follows
    clica(w, "btnFecha");
    // Both folders are now Inativa, but only the one closed here has an exit date. The other was
    // inactive from the start and must keep its empty date, so the count is 1 and not 2.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas WHERE Status = 'Inativa' AND Dt_Saida IS NOT NULL"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = 'CLI-000001' AND CodMov = 'FECH' AND "
                    "Descricao = 'Fechamento automático da pasta.'"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 1);
    EXPECT_EQ(regras->disparos.size(), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Fechar1'"), 1);

    procuraTodas(w);
    selecionaTodas(w);
    prompts.answer(ui::Answer::Yes);
    clica(w, "btnReabre");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas WHERE Status = 'Ativa' AND Dt_Saida IS NULL"), 2);
    // Still the single movement from closing: reopening changes both folders but adds nothing to
    // their history.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 1);
}

// In the single-folder layout the buttons act on the current folder without a grid selection. No
// movement is written, and the audit names differ from the grid's: Fechar2 here against Fechar1
// there.
TEST_P(PastaSimplificadaTest, FormCloseAndReopenSaveTheFolder)
{
    pasta("CLI", "000001");
    auto* w = tela();
    clica(w, "btnProcurar");
    clica(w, "btnFecha");
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_Pastas").toString(), "Inativa");
    EXPECT_EQ(scalar("SELECT Dt_Saida FROM Rirod_Pastas").toDate(), QDate::currentDate());
    procuraTodas(w);
    prompts.answer(ui::Answer::Yes);
    clica(w, "btnReabre");
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_Pastas").toString(), "Ativa");
    EXPECT_TRUE(scalar("SELECT Dt_Saida FROM Rirod_Pastas").isNull());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao IN ('Fechar2', 'Reabrir2')"), 2);
}

// Deleting a folder also removes its movements and links. The folder row is made to fail first, to
// show that the rows depending on it come back with it, and then the same deletion is run with the
// obstacle gone.
TEST_P(PastaSimplificadaTest, DeleteIsOneTransaction)
{
    pasta("CLI", "000001");
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data) VALUES ('CLI-000001', :d)", {{"d", QDateTime::currentDateTime()}});
    db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('CLI-000001', 'X-1')");
    auto* w = tela();
    clica(w, "btnProcurar");
    // The database refuses the folder row: its movements and links stay.
    if (engine() == db::Engine::SQLite) {
        // The trigger aborts any delete on the folder table, so the failure comes from the
        // database itself in the middle of the work and not from a check in the form. PostgreSQL
        // needs a separate function for the same effect.
        db().exec("CREATE TRIGGER recusa_pasta BEFORE DELETE ON Rirod_Pastas BEGIN SELECT RAISE(ABORT, 'recusada'); END");
    } else {
        db().exec("CREATE FUNCTION recusa_pasta() RETURNS trigger LANGUAGE plpgsql AS "
                  "$$ BEGIN RAISE EXCEPTION 'recusada'; END $$");
        db().exec("CREATE TRIGGER recusa_pasta BEFORE DELETE ON Rirod_Pastas FOR EACH ROW EXECUTE FUNCTION recusa_pasta()");
    }
    prompts.answer(ui::Answer::Yes);
    clica(w, "Btapaga");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcLink"), 1);

    // PostgreSQL requires the table name when a trigger is dropped, and SQLite does not accept it.
    db().exec(engine() == db::Engine::SQLite ? "DROP TRIGGER recusa_pasta" : "DROP TRIGGER recusa_pasta ON Rirod_Pastas");
    clica(w, "btnProcurar");
    prompts.answer(ui::Answer::Yes);
    clica(w, "Btapaga");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcLink"), 0);
    EXPECT_TRUE(prompts.texts().contains("Os registros foram apagados. Fichas Tempo, Debites e Prazos foram mantidos por "
                                         "segurança. Se desejar apague-os manualmente"));
}

// --- movements ---

TEST_P(PastaSimplificadaTest, ExportMarkOfAChangedMovement)
{
    // Pairs of the mark before and after a change. An exported X or an empty mark becomes A, A
    // stays as it is, and E is kept, so changing a movement never turns a deletion mark back into
    // a change.
    const std::pair<const char*, const char*> casos[] = {{"X", "A"}, {"", "A"}, {"A", "A"}, {"E", "E"}};
    for (const auto& [antes, depois] : casos)
        EXPECT_EQ(folders_quick::MarcaExportado(QString::fromLatin1(antes)), depois) << antes;
}

TEST_P(PastaSimplificadaTest, ClosedProcessAsksBeforeANewMovement)
{
    pasta("CLI", "000001");
    db().exec("UPDATE Rirod_Pastas SET StatusPrc = 'Encerrado'");
    auto* w = tela();
    clica(w, "btnProcurar");
    prompts.answer(ui::Answer::No);
    clica(w, "bbtInsere");
    EXPECT_EQ(prompts.lastText(), "O processo desta pasta está suspenso ou encerrado. Deseja continuar a movimentação?");
    EXPECT_FALSE(w->qryMov->isEditing());
    EXPECT_EQ(w->qryMov->recordCount(), 0);
}

// Saving a new movement with several folders selected copies it to the others, runs the rules for
// each one and updates the deadline of the current folder alone. Saving a change to that movement
// does none of the copying.
TEST_P(PastaSimplificadaTest, NewMovementUpdatesTheFolderAndIsCopiedOnlyOnInsert)
{
    pasta("CLI", "000001");
    pasta("CLI", "000002");
    pasta("CLI", "000003");
    db().exec("UPDATE Rirod_Pastas SET DataPrazo = :d", {{"d", QDateTime(QDate(2020, 1, 1), QTime(0, 0))}});
    pasta("CLI", "000004"); // locked against this user: no copy
    auto regras = std::make_shared<RegrasFalsas>();
    core::installService<core::RegrasMovimentacao>(regras);
    auto* w = tela(true);
    // The search must run before the security service is installed. That way CLI-000004 is listed
    // and selected, four folders in all, and the lock is met only when the copies are made.
    clica(w, "btnProcurar");
    auto seg = std::make_shared<SegurancaFalsa>();
    seg->ocultas << "CLI-000004";
    core::installService<core::SegurancaRegistro>(seg);
    w->qryPastas->locate("Codigo_Comp", "CLI-000001");
    selecionaTodas(w);
    ASSERT_EQ(w->pastasSelecionadas().size(), 4);
    clica(w, "bbtInsere");
    ASSERT_TRUE(w->qryMov->isEditing());
    w->qryMov->setValue("Descricao", "Audiência");
    w->qryMov->setValue("Documento", "/tmp/x.doc");
    clica(w, "bbtGravar");
    ASSERT_FALSE(w->qryMov->isEditing()) << prompts.lastText().toStdString();
    // Three rows: the movement itself on CLI-000001 and copies on 000002 and 000003, each carrying
    // the document path. The rules run three times for the same reason.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Descricao = 'Audiência' AND Documento = '/tmp/x.doc'"), 3);
    EXPECT_EQ(regras->disparos.size(), 3);
    EXPECT_EQ(scalar("SELECT DataPrazo FROM Rirod_Pastas WHERE Codigo_Comp = 'CLI-000001'").toDate(), QDate::currentDate());
    EXPECT_EQ(scalar("SELECT DataPrazo FROM Rirod_Pastas WHERE Codigo_Comp = 'CLI-000002'").toDate(), QDate(2020, 1, 1));

    // A change is not copied and leaves the folder alone.
    db().exec("UPDATE Rirod_Pastas SET DataPrazo = :d", {{"d", QDateTime(QDate(2020, 1, 1), QTime(0, 0))}});
    w->qryMov->edit();
    w->qryMov->setValue("Descricao", "Audiência adiada");
    clica(w, "bbtGravar");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 3);
    // The edited movement takes the mark A, while its two copies, which were not touched, do not.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Exportado = 'A'"), 1);
    EXPECT_EQ(scalar("SELECT DataPrazo FROM Rirod_Pastas WHERE Codigo_Comp = 'CLI-000001'").toDate(), QDate(2020, 1, 1));
}

// The rule throws while the movement is being saved. Both the movement and any copies must be
// rolled back, and the form stays in edit so that the user's text is not lost.
TEST_P(PastaSimplificadaTest, RefusedRuleUndoesTheMovementAndItsCopies)
{
    pasta("CLI", "000001");
    pasta("CLI", "000002");
    auto regras = std::make_shared<RegrasFalsas>();
    regras->recusa = true;
    core::installService<core::RegrasMovimentacao>(regras);
    auto* w = tela(true);
    clica(w, "btnProcurar");
    selecionaTodas(w);
    clica(w, "bbtInsere");
    clica(w, "bbtGravar");
    EXPECT_TRUE(w->qryMov->isEditing());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 0);
}

TEST_P(PastaSimplificadaTest, DeletionLogOnlyForExportedClientMovements)
{
    pasta("CLI", "000001");
    // Three movements that differ only in what decides the log: a client movement never exported,
    // an exported client movement, and an exported internal one. Only the second meets both
    // conditions.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, MCliente, Exportado, Descricao) VALUES "
              "('CLI-000001', :d1, 1, NULL, 'nunca exportada'), ('CLI-000001', :d2, 1, 'X', 'exportada'), "
              "('CLI-000001', :d3, 0, 'X', 'interna')",
              {{"d1", QDateTime(QDate(2024, 1, 3), QTime(0, 0))},
               {"d2", QDateTime(QDate(2024, 1, 2), QTime(0, 0))},
               {"d3", QDateTime(QDate(2024, 1, 1), QTime(0, 0))}});
    auto* w = tela();
    clica(w, "btnProcurar");
    ASSERT_EQ(w->qryMov->recordCount(), 3);
    for (int i = 0; i < 3; ++i) {
        // The list shrinks with each deletion, so the first row is taken again every time, with a
        // fresh answer for each confirmation.
        w->qryMov->first();
        prompts.answer(ui::Answer::Yes);
        clica(w, "bbtApagar");
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcMov_DEL"), 1);
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_ProcMov_DEL").toString(), "exportada");
    // The logged row carries E in place of the X it had, which marks it as deleted for the next
    // export.
    EXPECT_EQ(scalar("SELECT Exportado FROM Rirod_ProcMov_DEL").toString(), "E");
}

TEST_P(PastaSimplificadaTest, FollowUpsNeedASavedMovement)
{
    pasta("CLI", "000001");
    auto* w = tela();
    clica(w, "btnProcurar");
    clica(w, "bbtInsere");
    // Prompts raised while inserting are dropped, so whatever is recorded afterwards can come only
    // from the two follow-up buttons.
    prompts.clear();
    for (const char* b : {"SpeedButton6", "BitBtn1"}) find<QPushButton>(w, b)->click();
    EXPECT_TRUE(prompts.records().isEmpty()); // nothing happens on an unsaved movement
}

// --- commands and files ---

TEST_P(PastaSimplificadaTest, IntegrationCommandRunsOnlyListedProgramsWithOneArgument)
{
    pasta("CLI", "000001");
    // The key contains a blank, a quote and a semicolon. Passed through a shell, or put in before
    // the template is split, it would break into several pieces; it has to arrive as one argument.
    db().exec("UPDATE Rirod_Pastas SET Codigo_Comp = :c", {{"c", "A B'C;D"}});
    ajuste("comando_jed", "/opt/jed/abre --pasta=%p");
    auto* w = tela();
    procuraTodas(w);
    clica(w, "btnIntegracaoGED");
    // The template alone is not enough: until the program is on the installation's list nothing is
    // started, and the message names the program that was refused.
    EXPECT_TRUE(lancados.isEmpty());
    EXPECT_TRUE(prompts.lastText().contains("/opt/jed/abre"));

    core::InstallationSettings::setValue(QString::fromLatin1(folders_quick::kProgramasIntegracao), "/usr/bin/x;/opt/jed/abre");
    clica(w, "btnIntegracaoGED");
    ASSERT_EQ(lancados.size(), 1);
    // The template is split first and %p replaced afterwards, so the whole key ends up inside the
    // single --pasta argument.
    EXPECT_EQ(lancados.at(0), (QStringList{"/opt/jed/abre", "--pasta=A B'C;D"}));

    // A template without a blank starts nothing.
    EXPECT_FALSE(folders_quick::MontaComandoIntegracao("/opt/jed/abre", "%p", "x").has_value());
}

// Opens three documents in turn: a desktop launcher, a text file that is really an executable
// script, and an ordinary text. Only the last may reach the opener, so the extension alone does
// not decide.
TEST_P(PastaSimplificadaTest, DocumentThatIsAProgramIsRefused)
{
    QTemporaryDir dir;
    const QString lancador = dir.filePath("abre.desktop");
    const QString script = dir.filePath("roda.txt");
    const QString texto = dir.filePath("peticao.txt");
    for (const QString& f : {lancador, script, texto}) {
        QFile arq(f);
        ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
        arq.write(f == lancador ? "[Desktop Entry]\nExec=sh\n" : f == script ? "#!/bin/sh\necho x\n" : "conteudo\n");
    }
    // The execute permission is added to the ones the new file already has, making the .txt file
    // one the system could run.
    QFile(script).setPermissions(QFile(script).permissions() | QFileDevice::ExeOwner);
    QStringList abertos;
    // Records the path instead of opening it. The lambda refers to a local list, so the hook must
    // not be used after this test; TearDown clears it.
    ui_common::setAbreArquivoHook([&](const QString& p) {
        abertos << p;
        return true;
    });
    pasta("CLI", "000001");
    auto* w = tela();
    clica(w, "btnProcurar");
    for (const QString& f : {lancador, script, texto}) {
        db().exec("UPDATE Rirod_Pastas SET Documento = :d", {{"d", f}});
        // The path was changed behind the form's back, so the current row is read again before the
        // button uses it.
        w->qryPastas->refresh();
        clica(w, "btnAbreArquivo");
    }
    EXPECT_EQ(abertos, QStringList{texto});
}

// --- contract box ---

TEST_P(PastaSimplificadaTest, ContractDescriptionBelongsToTheClient)
{
    // Contract 5 belongs to CLI. Asked for with LONGO, the box still shows the number and client
    // in its title but leaves the description empty, so one client's terms never appear under
    // another.
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Descricao) VALUES (5, 'CLI', 'Honorários mensais')");
    for (const char* cliente : {"CLI", "LONGO"}) {
        auto* caixa = show(new folders_quick::TDescContrato);
        caixa->abre("5", QString::fromLatin1(cliente));
        EXPECT_EQ(find<QLabel>(caixa, "lblContrato")->text(), QStringLiteral("Contrato 5 - ") + cliente);
        EXPECT_EQ(find<QPlainTextEdit>(caixa, "DBMemo1")->toPlainText(),
                  QString::fromLatin1(cliente) == "CLI" ? QStringLiteral("Honorários mensais") : QString());
    }
}

} // namespace

// TEST_P bodies run only once the suite is instantiated with parameters; without this line none of
// the tests above would be executed.
LAVRIX_INSTANTIATE_DB_TEST(PastaSimplificadaTest);
