// The labour-case side of the folder screen: the check of the labour data a
// movement code requires and the deletion of a labour record go through the
// labour module (core::ModuloTrabalhista, tested with its rules in the
// simplified-folders tests), the "Trabalhista" tab through its controls and
// the configurable lookups; on both engines.
#include "pastatest.h"

#include "contextofalso.h"
#include "core/routines/log.h"
#include "core/services/modulotrabalhista.h"
#include "folders/movements/abamovimentacao.h"
#include "folders/screen/tform_pastas.h"
#include "folders/tabs/abatrabalhista.h"
#include "folders/tabs/lookupstrabalhistas.h"
#include "folders/tabs/trabalhistapasta.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telapastastrabalhista.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace lavrix;
using lavrix::test::ContextoFalso;
using lavrix::test::PastaTest;

namespace {

// Composite code of the folder that every labour record here belongs to. SetUp() looks up its
// id_pasta, and the expected module requests and dialog calls are built from both values.
const char* const kPastaAbatrabalhista = "00042-000001";

// Refuses every folder and warns only when asked to. A test installs it midway, after the
// permitted clicks, to show that the same buttons then do nothing.
struct SegurancaQueRecusaAbatrabalhista : core::SegurancaRegistro {
    bool PodeMovimentarPasta(const QString&, bool mensagem) override
    {
        if (mensagem) ui::warning("Usuário sem permissão para movimentar o registro !");
        return false;
    }
    void LimpaRegistraSemEditar() override {}
};

// The labour module as the folder screen sees it: records what it is asked;
// "missing" answers a movement code; the deletion deletes the record row
// (or, with falhaApagar, fails in the database).
struct ModuloFalso : core::ModuloTrabalhista {
    // Movement code to the list of unmet requirements. A code that is not in the map has none, so
    // a test fills in only the codes that should fail.
    QMap<QString, QStringList> faltando;
    // One text per call in call order: "TRB 00042-000001 7" for a check of folder id 7, "apaga 7"
    // for the deletion of record 7.
    QStringList pedidos;
    bool falhaApagar = false;
    QStringList RequisitosFaltando(db::Database&, const QString& codMov, const QString& codigoPasta, int idPasta) override
    {
        // The two strings are filled in by one arg() call and the number by a second, so the
        // result is code, folder code and folder id with single spaces.
        pedidos << QStringLiteral("%1 %2 %3").arg(codMov, codigoPasta).arg(idPasta);
        // value() returns an empty list for an unknown code, which the caller takes as nothing
        // left to fill in.
        return faltando.value(codMov);
    }
    QList<QPair<QString, QString>> CamposExigiveis() const override { return {}; }
    // The "Faltam:" heading belongs to this fake, so finding it in a prompt proves that the text
    // came from the module.
    QString MensagemFaltando(const QStringList& f) override { return "Faltam:\n" + f.join('\n'); }
    void ApagaRegistro(db::Database& db, int id) override
    {
        // Recorded before the delete is tried, so a failed deletion leaves its request in the list
        // too.
        pedidos << QStringLiteral("apaga %1").arg(id);
        // The table does not exist, so the statement raises a real database error and the delete
        // below is not reached; the record therefore stays.
        if (falhaApagar) db.exec("DELETE FROM Rirod_Trabalhista_Inexistente WHERE id = :id", {{"id", id}});
        // Deletes the record row alone. Rows added by listas() are left, so tests that use them
        // check the request and the tab's list, not linhas() after the deletion.
        db.exec("DELETE FROM Rirod_Trabalhista WHERE id = :id", {{"id", id}});
    }
};

// Bringing a tab to the front loads it, as on the screen.
struct ContextoQueCarrega : ContextoFalso {
    using ContextoFalso::ContextoFalso;
    void mostraAbaPrincipal(const QString& legenda) override { carrega(legenda); }
};

// Fixture with one folder and a fake labour module in place of the real one. Tests add records
// with registro(), and the tab tests then call abre(), which loads what is stored at that moment.
// Rows inserted later would need another load.
class AbaTrabalhistaTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // The base SetUp() may have skipped or failed, and its return does not stop this function
        // by itself.
        if (IsSkipped() || HasFatalFailure()) return;
        existente(kPastaAbatrabalhista);
        idPasta = int(conta("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", kPastaAbatrabalhista}}));
        // Sends the log to a folder of this test, so the log read by the deletion test holds no
        // lines from other runs.
        core::log::setTempFolderForTesting(m_temp.path() + "/");
        modulo = std::make_shared<ModuloFalso>();
        // Installed before any tab is built. The fixture keeps its own pointer so that tests can
        // change the answers and read the requests.
        core::installService<core::ModuloTrabalhista>(modulo);
    }
    void TearDown() override
    {
        core::installService<core::ModuloTrabalhista>(nullptr);
        // The tab was built on *ctx and has to be gone before it.
        aba.reset();
        ctx.reset();
        // The registered factory captures a list that is local to the test body and no longer
        // exists here, so it must not remain callable.
        ui_common::unregisterScreen("TFrm_Pastas_Trabalhista");
        // An empty path ends the redirection before m_temp removes its directory along with the
        // fixture.
        core::log::setTempFolderForTesting({});
        PastaTest::TearDown();
    }
    // Adds a bare record, without list rows, and returns its generated id. A folder may be given
    // more than one by calling it again.
    int registro()
    {
        return scalar("INSERT INTO Rirod_Trabalhista (id_pasta, codigo_comp) VALUES (:i, :p) RETURNING id",
                      {{"i", idPasta}, {"p", kPastaAbatrabalhista}})
            .toInt();
    }
    // One row in each of the five lists of the record.
    void listas(int id)
    {
        // The same three values serve all five inserts, tying each row to the record, the folder
        // id and the folder code.
        const db::Params p{{"t", id}, {"i", idPasta}, {"p", kPastaAbatrabalhista}};
        db().exec("INSERT INTO Rirod_Trabalhista_Funcoes (id_trabalhista, id_pasta, codigo_comp, codigo_funcao) "
                  "VALUES (:t, :i, :p, 1)", p);
        db().exec("INSERT INTO Rirod_Trabalhista_Horario (id_trabalhista, id_pasta, codigo_comp) VALUES (:t, :i, :p)", p);
        db().exec("INSERT INTO Rirod_Trabalhista_Testemunhas (id_trabalhista, id_pasta, codigo_comp, nome, tipo) "
                  "VALUES (:t, :i, :p, 'Ana', 0)", p);
        db().exec("INSERT INTO Rirod_Trabalhista_AgentesInsalu (id_trabalhista, id_pasta, codigo_comp, "
                  "codigo_agenteinsalubre) VALUES (:t, :i, :p, 1)", p);
        db().exec("INSERT INTO Rirod_Trabalhista_AgentesPeric (id_trabalhista, id_pasta, codigo_comp, codigo_agenteperic) "
                  "VALUES (:t, :i, :p, 1)", p);
    }
    // Counts the record row plus its rows in the five lists: 1 for a bare record, 6 after
    // listas(), 0 once everything is gone.
    qint64 linhas(int id)
    {
        qint64 n = conta("SELECT COUNT(*) FROM Rirod_Trabalhista WHERE id = :t", {{"t", id}});
        // A table name cannot be bound as a parameter, so the suffix is spliced into the text from
        // this fixed list; the id is still bound.
        for (const char* t : {"Funcoes", "Horario", "Testemunhas", "AgentesInsalu", "AgentesPeric"})
            n += conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_Trabalhista_%1 WHERE id_trabalhista = :t").arg(t),
                       {{"t", id}});
        return n;
    }
    // Records must be stored before this call if the tab is to show them. The loading context is
    // used so that a request to bring a tab to the front also loads it.
    folders::AbaTrabalhista& abre()
    {
        ctx = std::make_unique<ContextoQueCarrega>(*pastas);
        aba = std::make_unique<folders::AbaTrabalhista>(*ctx);
        ctx->carrega("Trabalhista");
        return *aba;
    }

    // Holds the log during the test. The directory is removed when the fixture is destroyed, which
    // is after TearDown().
    QTemporaryDir m_temp;
    std::shared_ptr<ModuloFalso> modulo;
    int idPasta = 0;
    std::unique_ptr<ContextoFalso> ctx;
    std::unique_ptr<folders::AbaTrabalhista> aba;
};

// The labour record window, recording what the tab asks of it.
struct DialogoTrabalhistaFalso : QWidget, ui_common::TelaPastasTrabalhista {
    explicit DialogoTrabalhistaFalso(QStringList& e) : entradas(e) {}
    // Notes the folder code and folder id as one text and then closes itself, so the test needs no
    // user to end the dialog.
    void insereRegistro(const QString& pasta, const QString& idPasta) override
    {
        entradas << "Inserir(" + pasta + "," + idPasta + ")";
        // The window is created without a parent, so it has to free itself. Deletion is deferred
        // because the caller is still using the object when this returns.
        deleteLater();
    }
    // Here the second value is the id of the labour record, not of the folder as in
    // insereRegistro().
    void abreRegistro(const QString& pasta, const QString& id) override
    {
        entradas << "ListarRegistro(" + pasta + "," + id + ")";
        deleteLater();
    }
    // Refers to the test's own list, which must outlive every window. The texts therefore remain
    // after the window is deleted.
    QStringList& entradas;
};

TEST_P(AbaTrabalhistaTest, TheCheckAsksTheLabourModuleAndAudits)
{
    modulo->faltando["TRB"] = QStringList{"\"Cadastro de função não realizado, favor cadastrar.\""};
    db::Database d = db();
    EXPECT_FALSE(folders::ValidaCamposTrabalhistas(d, "TRB", idPasta));
    // The check is given the folder id alone, yet the module must receive the folder code as well,
    // so the code is looked up on the way.
    EXPECT_EQ(modulo->pedidos, QStringList{QStringLiteral("TRB %1 %2").arg(kPastaAbatrabalhista).arg(idPasta)});
    EXPECT_EQ(prompts.lastText(), "Faltam:\n\"Cadastro de função não realizado, favor cadastrar.\"");
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Warning);
    // The refusal must also leave an audit row: the folder code in par1, the movement code within
    // par2 and the folder's client in Cliente.
    EXPECT_EQ(scalar("SELECT par2 FROM Rirod_AUDIT WHERE Arquivo = 'Trabalhista' AND Operacao = 'Mensagem' "
                     "AND par1 = :p AND Cliente = 'CLI'",
                     {{"p", kPastaAbatrabalhista}})
                  .toString(),
              "Campos obrigatórios para Mov : TRB");
    // A code requiring nothing passes quietly, and so does every code
    // without a labour module.
    prompts.clear();
    EXPECT_TRUE(folders::ValidaCamposTrabalhistas(d, "NADA", idPasta));
    core::installService<core::ModuloTrabalhista>(nullptr);
    EXPECT_TRUE(folders::ValidaCamposTrabalhistas(d, "TRB", idPasta));
    EXPECT_TRUE(prompts.records().isEmpty());
    // Still the one row from the refused check: the two passes above must not add any.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Trabalhista'"), 1);
}

TEST_P(AbaTrabalhistaTest, FlagOfTheMovementCode)
{
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, CredDeb, Status, exibi_aba_trabalhista) VALUES "
              "('TRB', 'Trabalhista', 'C', 'Ativo', 1), ('NEU', 'Neutro', 'C', 'Ativo', 0)");
    db::Database d = db();
    EXPECT_TRUE(folders::ExibeAbaTrabalhista(d, "TRB"));
    EXPECT_FALSE(folders::ExibeAbaTrabalhista(d, "NEU"));
    // A code that is not in the table counts as not flagged, instead of raising an error.
    EXPECT_FALSE(folders::ExibeAbaTrabalhista(d, "XXX"));
}

TEST_P(AbaTrabalhistaTest, DeleteGoesThroughTheLabourModuleAndReportsItsFailure)
{
    const int id = registro();
    db::Database d = db();
    EXPECT_TRUE(folders::ExcluiRegistroTrabalhista(d, id));
    EXPECT_EQ(modulo->pedidos, QStringList{QStringLiteral("apaga %1").arg(id)});
    EXPECT_EQ(linhas(id), 0);

    const int outro = registro();
    modulo->falhaApagar = true;
    // The database error must not leave the function; it comes back as false, with a prompt for
    // the user and an entry in the log.
    EXPECT_FALSE(folders::ExcluiRegistroTrabalhista(d, outro));
    // The second record is used because the first is already gone, and it must still be there
    // after the failure.
    EXPECT_EQ(linhas(outro), 1);
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Error);
    // Only the beginning is compared, as the rest is the engine's own error text and differs
    // between databases.
    EXPECT_TRUE(prompts.lastText().startsWith("Erro ao excluir registro : ")) << prompts.lastText().toStdString();
    QFile log(core::PastaBaseLavrix() + "/LogLavrix.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(" Log Componente [ "));
}

TEST_P(AbaTrabalhistaTest, TabListsTheRecordsWithTheirDates)
{
    const int id = registro();
    // Dates are stored in ISO form; the grid must show them day first, so 2024-03-25 becomes
    // 25/03/2024.
    db().exec("UPDATE Rirod_Trabalhista SET numero_matricula = 'M-1', data_admissao = '2024-03-25', "
              "data_demissao = '2025-01-02', valor_total = 1234.5 WHERE id = :t",
              {{"t", id}});
    abre();
    auto* grade = find<ui_common::Grid>(ctx->pagina, "grdTrabalhista");
    ASSERT_TRUE(grade);
    QAbstractItemView* v = grade->view();
    ASSERT_EQ(v->model()->rowCount(), 1);
    // Finds the column by its field name, so the test does not depend on the order of the grid's
    // columns.
    const auto celula = [&](const char* campo) {
        return v->model()->index(0, grade->columnByField(campo)).data().toString();
    };
    EXPECT_EQ(celula("data_admissao"), "25/03/2024");
    EXPECT_EQ(celula("data_demissao"), "02/01/2025");
    EXPECT_EQ(celula("numero_matricula"), "M-1");
}

TEST_P(AbaTrabalhistaTest, TabOpensTheLabourDialogByName)
{
    const int id = registro();
    QStringList entradas;
    // The tab knows the window by this name alone, so registering a factory under it is enough to
    // put the fake in its place.
    ui_common::registerScreen("TFrm_Pastas_Trabalhista", [&](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new DialogoTrabalhistaFalso(entradas);
    });
    abre();
    ASSERT_TRUE(click(ctx->pagina, "btnInserirTrabalhista"));
    ASSERT_TRUE(click(ctx->pagina, "btnEditarTrabalhista"));
    // Insert passes the folder code with the folder id, edit the folder code with the id of the
    // selected record. Comparing the whole list also shows that each click opened one window.
    EXPECT_EQ(entradas, (QStringList{QStringLiteral("Inserir(%1,%2)").arg(kPastaAbatrabalhista).arg(idPasta),
                                     QStringLiteral("ListarRegistro(%1,%2)").arg(kPastaAbatrabalhista).arg(id)}));

    // Without the folder's record permission nothing opens.
    core::installService<core::SegurancaRegistro>(std::make_shared<SegurancaQueRecusaAbatrabalhista>());
    entradas.clear();
    // The refusal has to come before the window is created and before the module is asked to
    // delete, so neither the list nor the record may change.
    ASSERT_TRUE(click(ctx->pagina, "btnInserirTrabalhista"));
    ASSERT_TRUE(click(ctx->pagina, "btnApagarTrabalhista"));
    EXPECT_TRUE(entradas.isEmpty());
    EXPECT_EQ(linhas(id), 1);
    EXPECT_EQ(prompts.lastText(), "Usuário sem permissão para movimentar o registro !");
}

TEST_P(AbaTrabalhistaTest, TabDeletesAfterConfirmation)
{
    const int id = registro();
    listas(id);
    abre();
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(ctx->pagina, "btnApagarTrabalhista"));
    // The record and its five list rows are all still there after the answer No.
    EXPECT_EQ(linhas(id), 6);
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(prompts.records().last().text, "Deseja realmente excluir o registro ?");
    EXPECT_EQ(prompts.records().last().caption, "** ATENÇÃO **");
    // Answering No must stop the tab before the module is called at all, not merely undo the
    // deletion.
    EXPECT_TRUE(modulo->pedidos.isEmpty());
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(ctx->pagina, "btnApagarTrabalhista"));
    EXPECT_EQ(modulo->pedidos, QStringList{QStringLiteral("apaga %1").arg(id)});
    // The tab has to read its list again after the deletion, or the deleted record would stay on
    // screen.
    EXPECT_EQ(aba->lista().recordCount(), 0);
}

TEST_P(AbaTrabalhistaTest, ConfiguredLookupsAreBoundToTheGivenCombos)
{
    const QVariant funcoes =
        scalar("INSERT INTO Rirod_Trabalhista_Categoria (codigo, descricao) VALUES ('F', 'Funções') RETURNING id");
    const QVariant outra =
        scalar("INSERT INTO Rirod_Trabalhista_Categoria (codigo, descricao) VALUES ('O', 'Outra') RETURNING id");
    // Pedreiro is stored first but has the higher code and the later name, so insertion order
    // would give the wrong sequence in the combo.
    const QVariant pedreiro = scalar("INSERT INTO Rirod_Trabalhista_Cadastro (codigo, codigo_categoria, descricao) "
                                     "VALUES ('2', :c, 'Pedreiro') RETURNING id",
                                     {{"c", funcoes}});
    const QVariant analista = scalar("INSERT INTO Rirod_Trabalhista_Cadastro (codigo, codigo_categoria, descricao) "
                                     "VALUES ('1', :c, 'Analista') RETURNING id",
                                     {{"c", funcoes}});
    // Belongs to the second category, so it must not turn up among the functions.
    db().exec("INSERT INTO Rirod_Trabalhista_Cadastro (codigo, codigo_categoria, descricao) VALUES ('3', :c, 'Alheio')",
              {{"c", outra}});
    const QVariant tipo = scalar("INSERT INTO Rirod_Tipo_OutraParte (Descricao) VALUES ('Perito') RETURNING Tipo");
    const QVariant perito = scalar("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, TipoOutraParte) VALUES "
                                   "('P1', 'Dr. Perito', :t) RETURNING I_Cod",
                                   {{"t", tipo}});
    db().exec("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao) VALUES ('JZ', 'Juiz')");
    // The first code carries a form prefix and must still match the key "codigo_funcao". The types
    // differ on purpose: 0 fills from the register by category, 1 from the other parties by their
    // type, and 2 leaves the combo alone.
    db().exec("INSERT INTO Rirod_Trabalhista_Config (codigo, codigo_categoria, tipo) VALUES "
              "('Frm_Pastas_Trabalhista.codigo_funcao', :f, 0), ('codigo_perito', :t, 1), ('codigo_laudo', :f, 2)",
              {{"f", funcoes.toString()}, {"t", tipo.toString()}});

    QComboBox funcao, peritoCombo, laudo, juiz;
    // A marker item: if it is still the single entry afterwards, the combo was not touched.
    laudo.addItem("intocado");
    juiz.addItem("intocado");
    funcao.addItem("Analista", analista); // a key already chosen stays chosen
    funcao.setCurrentIndex(0);
    // The key in capitals checks that the match with "codigo_perito" ignores case. The last combo
    // has no configuration row at all.
    const QMap<QString, QComboBox*> combos{{"codigo_funcao", &funcao},
                                           {"CODIGO_PERITO", &peritoCombo},
                                           {"codigo_laudo", &laudo},
                                           {"codigo_juiz_primeirainsta", &juiz}};
    db::Database d = db();
    // The result is the number of combos bound. Of the four given, the function and expert ones
    // count; the type 2 and the unconfigured one do not, which gives 2.
    EXPECT_EQ(folders::ConfigurarAbaTrabalhistaConsulta(d, combos), 2);
    // Writes each item as text=key, so one comparison covers captions, keys and order. An item
    // without a key ends in a bare "=".
    const auto itens = [](const QComboBox& c) {
        QStringList r;
        for (int i = 0; i < c.count(); ++i) r << c.itemText(i) + "=" + c.itemData(i).toString();
        return r;
    };
    // An empty item leads the list so that the field can be left blank. Analista was already in
    // the combo and must appear once, not twice.
    EXPECT_EQ(itens(funcao), (QStringList{"=", "Analista=" + analista.toString(), "Pedreiro=" + pedreiro.toString()}));
    EXPECT_EQ(funcao.currentData().toString(), analista.toString());
    EXPECT_EQ(itens(peritoCombo), (QStringList{"=", "Dr. Perito=" + perito.toString()}));
    EXPECT_EQ(itens(laudo), QStringList{"intocado="});
    EXPECT_EQ(itens(juiz), QStringList{"intocado="});

    // One configuration by its code binds that one only.
    QComboBox outraFuncao, outroPerito;
    EXPECT_EQ(folders::ConfigurarAbaTrabalhistaConsulta(d, {{"codigo_funcao", &outraFuncao}, {"codigo_perito", &outroPerito}},
                                                        "codigo_perito"),
              1);
    EXPECT_EQ(outraFuncao.count(), 0);
    // The empty item plus the one expert.
    EXPECT_EQ(outroPerito.count(), 2);
}

TEST_P(AbaTrabalhistaTest, AStoredMovementChecksTheLabourDataAndOpensTheRecord)
{
    // Decision and value are not required for these codes, so no other check can hold up the save.
    // Only EXI carries the labour flag, which separates it from TRB, whose record opens because of
    // a requirement.
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, CredDeb, Status, obriga_decisao, obriga_vlr_mov, "
              "exibi_aba_trabalhista) VALUES ('TRB', 'Audiência', NULL, 'Ativo', 0, 0, 0), "
              "('NEU', 'Despacho', NULL, 'Ativo', 0, 0, 0), ('EXI', 'Reclamação', NULL, 'Ativo', 0, 0, 1)");
    modulo->faltando["TRB"] = QStringList{"\"Cadastro de função não realizado, favor cadastrar.\""};
    const int id = registro();
    QStringList entradas;
    ui_common::registerScreen("TFrm_Pastas_Trabalhista", [&](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new DialogoTrabalhistaFalso(entradas);
    });
    abre();
    // Shares the context with the labour tab, which is how a saved movement can bring that tab
    // forward and have it loaded. Being local, it is destroyed before TearDown() releases the
    // context.
    folders::AbaMovimentacao mov(*ctx);
    ctx->carrega("Movimentação");
    // Stores one movement the way a user would. The failed ASSERT inside returns from the lambda
    // alone; the calling test goes on. The last check shows that the movement was saved even when
    // labour data is still lacking.
    const auto grava = [&](const char* codigo) {
        mov.bbtInsereClick();
        ASSERT_TRUE(mov.qryProcMov().isEditing());
        mov.qryProcMov().setValue("CodMov", codigo);
        mov.qryProcMov().setValue("Descricao", "Texto");
        mov.bbtGravarClick();
        ASSERT_FALSE(mov.qryProcMov().isEditing());
    };
    // Nothing required and no flag: no prompt, no dialog.
    grava("NEU");
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(" / ").toStdString();
    EXPECT_TRUE(entradas.isEmpty());

    // A missing list: the warning, then the folder's one record is edited.
    grava("TRB");
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_TRUE(prompts.texts().join("\n").contains("\"Cadastro de função não realizado, favor cadastrar.\""));
    // One record exists, so it is opened for editing; an insert would have been noted as
    // "Inserir(...)".
    EXPECT_EQ(entradas, QStringList{QStringLiteral("ListarRegistro(%1,%2)").arg(kPastaAbatrabalhista).arg(id)});

    // The flag alone opens it too, once the requirement is met.
    modulo->faltando.clear();
    prompts.clear();
    entradas.clear();
    grava("EXI");
    // The same call as for TRB, but with no prompt, since the flag asks for the tab and not for
    // any data.
    EXPECT_EQ(entradas, QStringList{QStringLiteral("ListarRegistro(%1,%2)").arg(kPastaAbatrabalhista).arg(id)});
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(" / ").toStdString();
}

TEST_P(AbaTrabalhistaTest, TheFolderScreenLoadsTheTabWhenItIsChosen)
{
    // Set before the screen is created, so that the labour tab is part of it when the folder
    // opens.
    parametro("AbaTrabalhistaPastas", true);
    const int id = registro();
    db().exec("UPDATE Rirod_Trabalhista SET numero_matricula = 'M-9', data_admissao = '2023-11-30' WHERE id = :t",
              {{"t", id}});
    auto* t = show(new folders::TForm_Pastas);
    t->inicia();
    t->abreext(kPastaAbatrabalhista);
    auto* grade = find<ui_common::Grid>(t, "grdTrabalhista");
    ASSERT_TRUE(grade);
    // Goes through the real screen instead of the fake context, so choosing the tab is what must
    // load the grid.
    t->ExibeAba("Trabalhista");
    QAbstractItemView* v = grade->view();
    ASSERT_EQ(v->model()->rowCount(), 1);
    EXPECT_EQ(v->model()->index(0, grade->columnByField("data_admissao")).data().toString(), "30/11/2023");
}

// Turns the parameterised tests above into runs against the configured databases; a TEST_P body
// does not execute without it.
LAVRIX_INSTANTIATE_DB_TEST(AbaTrabalhistaTest);

} // namespace
