// The folder data module: follow-up flags of a movement code, the link
// questions, a folder's dependencies, formulas, deadline fields, products
// and the labour record's check.
#include "core/coretest.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "folders_quick/folder_data_module/tdm_pastas.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lavrix;
using lavrix::folders_quick::TDM_Pastas;

namespace {

// Each test gets a fresh module, built once the base fixture has its database. The tests reach the
// module's datasets by name through ds().
class TDMPastasTest : public test::CoreDbTest {
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        modulo = std::make_unique<TDM_Pastas>();
    }
    void TearDown() override
    {
        // The module goes first, in the reverse order of SetUp, so that it does not outlive the
        // base fixture it was built on.
        modulo.reset();
        CoreDbTest::TearDown();
    }
    // dataset() gives null for a name it does not know. Turning that into an exception with the
    // name makes a misspelt dataset fail the test legibly instead of dereferencing null.
    db::RecordSet& ds(const char* nome)
    {
        db::RecordSet* rs = modulo->dataset(QString::fromLatin1(nome));
        if (!rs) throw std::runtime_error(nome);
        return *rs;
    }
    std::unique_ptr<TDM_Pastas> modulo;
};

// A "$name" becomes the prefix, an underscore and the name, spaces are dropped and a decimal comma
// becomes a point: " $valor_corrigido * 0,1 " gives "Valor_valor_corrigido*0.1". A formula with
// anything beyond plain arithmetic, such as a semicolon, "||" or a function call like MAX, gives
// an empty text as a whole and not a shortened formula.
TEST(TDMPastasFormula, RewritesFormulasForTheStatement)
{
    const std::pair<const char*, const char*> casos[] = {
        {"($valor1+$valor2)*2", "(Valor_valor1+Valor_valor2)*2"},
        {"( 1 + 2 ) * 3", "(1+2)*3"},
        {" $valor_corrigido * 0,1 ", "Valor_valor_corrigido*0.1"},
        {"$valor1); DELETE FROM Rirod_Pastas; --", ""},
        {"$valor1 || $valor2", ""},
        {"MAX($valor1)", ""},
    };
    for (const auto& [formula, esperado] : casos)
        EXPECT_EQ(TDM_Pastas::MontaFormula(QString::fromUtf8(formula), QStringLiteral("Valor")), QString::fromUtf8(esperado))
            << formula;
    // The prefix is checked as well: "Valor x" contains a space, so even the valid formula "$a"
    // gives nothing.
    EXPECT_EQ(TDM_Pastas::MontaFormula(QStringLiteral("$a"), QStringLiteral("Valor x")), QString());
}

// Status 1 is the one that makes a deadline "Inativo". For the fulfilment text the status decides
// first: 1 gives "Cumprido" even with the execution "Criado", and 2 gives "A Conf.". Status 0
// passes the execution text on, except that "Criado" counts as nothing to show. Status 3 gives an
// empty text.
TEST(TDMPastasPrazo, DeadlineFields)
{
    struct Caso {
        QVariant status;
        const char* execucao;
        const char* statusExt;
        const char* cumpriu;
    };
    const Caso casos[] = {
        {0, "Criado", "Ativo", ""},          {0, "Em andamento", "Ativo", "Em andamento"},
        {1, "Criado", "Inativo", "Cumprido"}, {2, "", "Ativo", "A Conf."},
        {3, "Criado", "Ativo", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(TDM_Pastas::StatusExtPrazo(c.status), QString::fromLatin1(c.statusExt)) << c.status.toInt();
        EXPECT_EQ(TDM_Pastas::CumpriuPrazo(c.status, QString::fromLatin1(c.execucao)), QString::fromLatin1(c.cumpriu))
            << c.status.toInt() << c.execucao;
    }
    EXPECT_EQ(TDM_Pastas::TipoOSPrazo(1), QStringLiteral("Prov./OS"));
    EXPECT_EQ(TDM_Pastas::TipoOSPrazo(0), QString());
}

TEST_P(TDMPastasTest, NothingOpensAtCreationAndDeadlinesOpenOnRequest)
{
    // Datasets are created closed, so building the module reads no folder data; a screen opens
    // what it needs.
    for (const QString& nome : modulo->nomesDatasets()) EXPECT_FALSE(modulo->dataset(nome)->isActive()) << nome.toStdString();
    // The static accessor and the service registry must both lead to this one object, since
    // callers may use either way.
    EXPECT_EQ(TDM_Pastas::instancia(), modulo.get());
    EXPECT_EQ(core::service<core::DadosPastas>(), modulo.get());
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('1.1', 'Audiência')");
    db().exec("INSERT INTO Rirod_Agenda_table (Pasta, CodMov, Status, Ag_StatusExecucao, Ag_EOS, Obs) "
              "VALUES ('C-1', '1.1', 0, 'Criado', 1, 'Levar documentos')");
    db::RecordSet& prazos = ds("QrPrazopasta");
    prazos.open();
    ASSERT_EQ(prazos.recordCount(), 1);
    // These fields are not columns inserted above but are worked out for the row: the movement's
    // description is found through CodMov '1.1', OBS2 carries the text of Obs, status 0 with
    // "Criado" gives "Ativo" and an empty fulfilment, and Ag_EOS 1 gives "Prov./OS".
    EXPECT_EQ(prazos.value("lk_movimentacaonome").toString(), QStringLiteral("Audiência"));
    EXPECT_EQ(prazos.value("OBS2").toString(), QStringLiteral("Levar documentos"));
    EXPECT_EQ(prazos.value("Status_ext").toString(), QStringLiteral("Ativo"));
    EXPECT_EQ(prazos.value("Cumpriu").toString(), QString());
    EXPECT_EQ(prazos.value("TipoOS").toString(), QStringLiteral("Prov./OS"));
}

// The kind is compared with its exact spelling: "FT" and "Ged" are answered from the flags, while
// "ft" and "GED" give false although both flags are 1. An unknown code gives false too.
TEST_P(TDMPastasTest, FollowUpFlagsOfAMovementCode)
{
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, AlertaGed, AlertaFT) VALUES ('1.1', 'Audiência', 1, 1), "
              "('1.2', 'Outra', 0, 0)");
    const std::pair<const char*, bool> casos[] = {{"ft", false},     {"FT", true},      {"Ged", true},
                                                  {"Debite", false}, {"Objeto", false}, {"WorkFlow", false},
                                                  {"GED", false},    {"", false}};
    for (const auto& [tipo, esperado] : casos) EXPECT_EQ(modulo->VerificaAlertaCodMov("1.1", tipo), esperado) << tipo;
    EXPECT_FALSE(modulo->VerificaAlertaCodMov("9.9", "FT"));

    // A run of questions about one code reads it once: a change made
    // meanwhile shows only after another code was asked.
    EXPECT_FALSE(modulo->VerificaAlertaCodMov("1.2", "Debite"));
    // The update has no WHERE, so both codes change. '1.2' was asked last and still answers from
    // the values read before; asking '1.1' replaces them, and the next question about '1.2' reads
    // the table again and sees the flag.
    db().exec("UPDATE Rirod_CodMov SET AlertaDebite = 1");
    EXPECT_FALSE(modulo->VerificaAlertaCodMov("1.2", "Debite"));
    EXPECT_TRUE(modulo->VerificaAlertaCodMov("1.1", "Debite"));
    EXPECT_TRUE(modulo->VerificaAlertaCodMov("1.2", "Debite"));
}

// Callers hold the service interface and not the module class. Destroying the module must also
// withdraw the service, otherwise the registry would hand out a dangling pointer.
TEST_P(TDMPastasTest, TheFolderScreensReachItWhileItLives)
{
    core::DadosPastas* servico = core::service<core::DadosPastas>();
    ASSERT_EQ(servico, modulo.get());
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov) VALUES ('C-1', '1.1')");
    QString mensagem;
    EXPECT_FALSE(servico->VerificaDependenciasPasta("C-1", mensagem));
    modulo.reset();
    EXPECT_EQ(core::service<core::DadosPastas>(), nullptr);
}

// Each refused question catches one mistake: "0%" would match '01' if the value were used as a
// pattern, 3 exists just as a real cause and not as a cause of action, and "obj" differs from
// 'OBJ' in case.
TEST_P(TDMPastasTest, LinkQuestions)
{
    db().exec("INSERT INTO Rirod_CausaPedir_Setor_Assoc (Id_Causa_Pedir, Cod_Setor) VALUES (7, '01')");
    db().exec("INSERT INTO Rirod_CausaPedir_CausaReal_Assoc (Id_Causa_Pedir, Id_Causa_Real) VALUES (7, 3)");
    db().exec("INSERT INTO Rirod_Objeto_Deicsao_Assoc (Cod_Objeto, Cod_Decisao) VALUES ('OBJ', 'D1')");
    EXPECT_TRUE(modulo->SetorTemCausaPedir("01"));
    EXPECT_FALSE(modulo->SetorTemCausaPedir("0%"));
    EXPECT_TRUE(modulo->CausaPedirTemCausaReal(7));
    EXPECT_FALSE(modulo->CausaPedirTemCausaReal(3));
    EXPECT_TRUE(modulo->ObjetoTemDecisao("OBJ"));
    EXPECT_FALSE(modulo->ObjetoTemDecisao("obj"));
}

// True means nothing depends on the folder. The message is replaced and not appended to, so
// "anterior" disappears, and it ends up empty when there is nothing to report. A kind with no rows
// gets no line.
TEST_P(TDMPastasTest, DependenciesOfAFolderBeforeItIsDeleted)
{
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov) VALUES ('C-1', '1.1'), ('C-1', '1.2'), ('C-2', '1.1')");
    db().exec("INSERT INTO Rirod_FichaT (Pasta) VALUES ('C-1')");
    // This document has the folder's code but belongs to the table 'Clientes', so it must not
    // count as a dependency of the folder.
    db().exec("INSERT INTO Rirod_Ged_Main (Tabela_OR, Codigo_OR) VALUES ('Clientes', 'C-1')");
    QString mensagem = "anterior";
    EXPECT_FALSE(modulo->VerificaDependenciasPasta("C-1", mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("Existe(m) 2 movimentações.\nExiste(m) 1 ficha(s) tempo.\n"));
    EXPECT_TRUE(modulo->VerificaDependenciasPasta("C-9", mensagem));
    EXPECT_EQ(mensagem, QString());

    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp) VALUES ('C-2')");
    db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp) VALUES ('C-2')");
    db().exec("INSERT INTO Rirod_Agenda_table (Pasta) VALUES ('C-2'), ('C-2')");
    db().exec("INSERT INTO Rirod_Ged_Main (Tabela_OR, Codigo_OR) VALUES ('Pastas', 'C-2')");
    db().exec("INSERT INTO Rirod_Debite (Pasta) VALUES ('C-2')");
    // C-2 already had one movement from the first insert. The lines come in the function's own
    // order and not in the order of the inserts, and no time sheet line appears because C-2 has
    // none.
    EXPECT_FALSE(modulo->VerificaDependenciasPasta("C-2", mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("Existe(m) 1 distribuições.\nExiste(m) 1 objeto(s).\nExiste(m) 1 movimentações.\n"
                                       "Existe(m) 2 prazo(s).\nExiste(m) 1 GED(s).\nExiste(m) 1 debite(s).\n"));
}

TEST_P(TDMPastasTest, ProductsDriveTheirButtonsAndOrders)
{
    // expand() replaces {{IDENTITY}} with the automatic key of the database under test. The orders
    // refer to products 1 and 2 by number, so the generated keys have to start at 1.
    db().execBatch(db().dialect().expand(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Rirod_Produto_Marca (id_marca {{IDENTITY}}, descricao VARCHAR(100));"
        "CREATE TABLE IF NOT EXISTS Rirod_Pasta_Produto (id_pasta_produto {{IDENTITY}}, id_pasta INTEGER, id_produto INTEGER, "
        "  id_marca INTEGER, ano_fab INTEGER, cod_msn VARCHAR(30), cor VARCHAR(30), data_compra DATE, garantia INTEGER, "
        "  modelo VARCHAR(50), serie VARCHAR(50), valor_prod NUMERIC(18,2));"
        "CREATE TABLE IF NOT EXISTS Rirod_Produto_OS (id_produto_os {{IDENTITY}}, id_pasta_produto INTEGER, num_os VARCHAR(20));"
        "INSERT INTO Rirod_Produto_Marca (descricao) VALUES ('Marca A');"
        "INSERT INTO Rirod_Pasta_Produto (id_pasta, id_produto, id_marca, modelo) VALUES (5, 1, 1, 'M1'), (5, 2, 1, 'M2');"
        "INSERT INTO Rirod_Produto_OS (id_pasta_produto, num_os) VALUES (1, 'OS-1'), (2, 'OS-2'), (2, 'OS-3');")));
    // A signal spy records just what is emitted after it is created, so it must exist before the
    // first edit.
    QSignalSpy botoes(modulo.get(), &TDM_Pastas::botoesProdutoMudaram);
    db::RecordSet& produto = ds("qryProduto");
    // MarcaDesc below shows the brand's description for id_marca 1, taken from the brands opened
    // here.
    ds("qryMarcaProduto").open();
    produto.setSql("SELECT * FROM Rirod_Pasta_Produto WHERE id_pasta = :cod ORDER BY id_pasta_produto");
    produto.setParam("cod", 5);
    produto.open();
    EXPECT_EQ(produto.value("MarcaDesc").toString(), QStringLiteral("Marca A"));
    db::RecordSet& ordens = ds("qryOSProduto");
    // The test does not open this dataset itself: opening the products does, and moving between
    // them refreshes it. Product 1 has one order and product 2 has two.
    ASSERT_TRUE(ordens.isActive());
    EXPECT_EQ(ordens.recordCount(), 1);
    produto.next();
    EXPECT_EQ(ordens.recordCount(), 2);

    produto.edit();
    // last() needs a non-empty list, hence the ASSERT before it.
    ASSERT_FALSE(botoes.isEmpty());
    // The two flags swap with the editing state: {false, true} while the row is being edited and
    // {true, false} once it is saved.
    EXPECT_EQ(botoes.last(), (QList<QVariant>{false, true}));
    produto.setValue("modelo", "M2b");
    ASSERT_TRUE(core::SalvaDataSet(produto, "Rirod_Pasta_Produto"));
    EXPECT_EQ(botoes.last(), (QList<QVariant>{true, false}));
    EXPECT_EQ(db().scalar("SELECT modelo FROM Rirod_Pasta_Produto WHERE id_pasta_produto = 2").toString(), QStringLiteral("M2b"));

    produto.append();
    produto.setValue("id_pasta", 5);
    produto.setValue("id_produto", 3);
    ASSERT_TRUE(core::SalvaDataSet(produto, "Rirod_Pasta_Produto"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Pasta_Produto WHERE id_pasta = 5").toInt(), 3);
    // The key was left unset. After the save the row must carry the value the database generated,
    // which lies above the two existing ones.
    EXPECT_GT(produto.value("id_pasta_produto").toInt(), 2);
}

// The folder code works as a pattern: "P-1" finds one record and not 'P-10', while "P-1%" finds
// both. Callers that want a single folder therefore pass the code without wildcards.
TEST_P(TDMPastasTest, LabourListAndMandatoryFieldCheck)
{
    db().exec("INSERT INTO Rirod_Trabalhista (codigo_comp) VALUES ('P-1'), ('P-10'), ('Q-1')");
    modulo->AbreListaTrabalhista("P-1");
    EXPECT_EQ(ds("qryListaRegTrabalhista").recordCount(), 1);
    modulo->AbreListaTrabalhista("P-1%");
    EXPECT_EQ(ds("qryListaRegTrabalhista").recordCount(), 2);

    bool preenchido = false;
    int chamadas = 0;
    // The check is asked on each attempt to save, and its answer decides whether the row is
    // written.
    modulo->defineVerificacaoTrabalhista([&](db::RecordSet&) {
        ++chamadas;
        return preenchido;
    });
    db::RecordSet& trabalhista = ds("qryTrabalhista");
    trabalhista.open();
    trabalhista.append();
    trabalhista.setValue("codigo_comp", "P-2");
    EXPECT_FALSE(core::SalvaDataSet(trabalhista, "Rirod_Trabalhista"));
    // A refused save leaves the new row in insert state with its values, so it can be completed
    // and saved again. That second attempt is the second call counted below.
    EXPECT_EQ(trabalhista.state(), db::DataSetState::Insert);
    preenchido = true;
    EXPECT_TRUE(core::SalvaDataSet(trabalhista, "Rirod_Trabalhista"));
    EXPECT_EQ(chamadas, 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Trabalhista WHERE codigo_comp = 'P-2'").toInt(), 1);
}

TEST_P(TDMPastasTest, FolderContactsListTheClientsContacts)
{
    db().execBatch("INSERT INTO Rirod_Contato_Cli (Cliente, Nome, Descricao, Fone1) VALUES ('C1', 'Paulo', 'Gerente', '1234');"
                   "INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, TipoOutraParte, Fone) VALUES ('O1', 'Outra', 1, '99');");
    // I_Cod is generated, so the expected key is built from the stored row: "CC" followed by that
    // number.
    const QString chave = QStringLiteral("CC") + db().scalar("SELECT I_Cod FROM Rirod_Contato_Cli").toString();
    db::RecordSet& contatos = ds("qryContatoPasta");
    contatos.open();
    ASSERT_TRUE(contatos.locate(QStringLiteral("Codigo"), chave));
    EXPECT_EQ(contatos.value("fone").toString(), QStringLiteral("1234"));
    // The names shift on the way: the contact's Nome appears as Descricao, and its own Descricao
    // as Desc_Contato.
    EXPECT_EQ(contatos.value("Descricao").toString(), QStringLiteral("Paulo"));
    EXPECT_EQ(contatos.value("Desc_Contato").toString(), QStringLiteral("Gerente"));
}

// TDMPastasFormula and TDMPastasPrazo test static functions without a database, so this suite
// alone is instantiated.
LAVRIX_INSTANTIATE_DB_TEST(TDMPastasTest);

} // namespace
