// The client selector: the tree of groups, clients, active contracts and
// active accounts for a development or a client, the literal search, what
// choosing each kind of node gives, and the window driven headless.
#include "folders_quick/quick_entry/tfrm_cliente_selecionar_grupo.h"
#include "support/screentest.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::folders_quick;

namespace {

// Each row is there to be listed or left out for one reason, so a change to this data changes the
// expected trees of several tests below.
void criaGrupos(db::Database& db)
{
    db.exec("INSERT INTO Rirod_GrupoCliente (Codigo, Descricao) VALUES ('G1', 'Grupo Alfa'), ('G2', 'Grupo 100% Beta')");
    // C4 is left out by its status and C6 by its development (7 instead of 5). C2 and C5 have
    // neither contract nor account.
    db.exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status, GrupoCli, codigo_empreendimento) VALUES "
            "('C1', 'Cliente Um', 'Ativo', 'G1', 5), ('C2', 'Cliente Dois', 'Ativo', 'G1', 5), "
            "('C3', 'Cliente Tres', 'Ativo', 'G1', 5), ('C4', 'Cliente Quatro', 'Inativo', 'G1', 5), "
            "('C5', 'Cliente Cinco', 'Ativo', 'G2', 5), ('C6', 'Cliente Seis', 'Ativo', 'G1', 7)");
    // Status 1 is the active one; contract 11 has status 2 and stays out of the tree.
    db.exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Descricao, Status) VALUES "
            "(10, 'C1', 'Consultoria tributária', 1), (11, 'C1', 'Encerrado', 2), (12, 'C1', 'Societário', 1), "
            "(30, 'C3', 'Contencioso', 1)");
    // An account belongs to a client and not to a contract, which is why A1 is drawn under both
    // contract 10 and contract 12. Of the values 'S', 'X' and 'N', just 'S' counts as active.
    db.exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao, Ativo) VALUES "
            "('C1', 'A1', 'Conta Alfa', 'S'), ('C1', 'A2', 'Conta suspensa', 'X'), ('C3', 'A3', 'Conta velha', 'N')");
}

// Each node as "caption" with its children indented below it.
QStringList desenho(const QList<NoArvoreCliente>& nos, int nivel = 0)
{
    // Works depth first: a node's line is followed at once by the lines of its children, two
    // spaces deeper. A group starts at column 0, a client at 2, a contract at 4 and an account at
    // 6.
    QStringList linhas;
    for (const NoArvoreCliente& no : nos) {
        linhas << QString(nivel * 2, QLatin1Char(' ')) + no.rotulo.trimmed();
        linhas << desenho(no.filhos, nivel + 1);
    }
    return linhas;
}

class ArvoreClientesTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        criaGrupos(db());
    }
    QStringList arvore(const QString& pesquisa, const QString& cliente = {})
    {
        // Reading the rows and building the tree are separate steps; the tests compare the result
        // of both together.
        return desenho(MontaArvoreClientes(LeArvoreClientes(db(), QStringLiteral("5"), cliente, pesquisa)));
    }
};

// C2 stays as a bare client because it has no accounts, whereas C3 disappears with its active
// contract because its one account is inactive. Groups and clients follow their captions and not
// their codes, so G2 "Grupo 100% Beta" precedes G1 "Grupo Alfa".
TEST_P(ArvoreClientesTest, ActiveContractsAndAccountsUnderTheirClients)
{
    // C3's only account is inactive: absent. C4 is inactive, C6 of another development.
    const QStringList esperado = {"Grupo de Cliente : Grupo 100% Beta",
                                  "  Cliente : Cliente Cinco",
                                  "Grupo de Cliente : Grupo Alfa",
                                  "  Cliente : Cliente Dois",
                                  "  Cliente : Cliente Um",
                                  "    Contrato : 10 - Consultoria tributária",
                                  "      Conta Ident : Conta Alfa",
                                  "    Contrato : 12 - Societário",
                                  "      Conta Ident : Conta Alfa"};
    EXPECT_EQ(arvore({}), esperado);
    // C6 belongs to development 7 while the helper passes 5. It is still found, so a given client
    // takes the place of the development filter.
    EXPECT_EQ(arvore({}, QStringLiteral("C6")), (QStringList{"Grupo de Cliente : Grupo Alfa", "  Cliente : Cliente Seis"}));
}

TEST_P(ArvoreClientesTest, SearchIsLiteralInsideAnyOfTheFiveTexts)
{
    // "alfa" reaches Cliente Dois through the group alone. Cliente Tres is in that group too but
    // stays absent because of its inactive account.
    const struct {
        const char* texto;
        QStringList clientes;
    } casos[] = {
        {"100%", {"Cliente Cinco"}},          // group, "%" taken literally
        {"1%B", {}},                          // would match "100% Beta" as a wildcard
        {"TRIBUTARIA", {"Cliente Um"}},       // contract description, case and accents aside
        {"12", {"Cliente Um"}},               // contract number
        {"alfa", {"Cliente Dois", "Cliente Um"}}, // group and account
        {"nada", {}},
    };
    for (const auto& c : casos) {
        QStringList clientes;
        // The prefix "  Cliente : " is 12 characters long (2 + 7 + 3), so mid(12) leaves the bare
        // name. Contracts and accounts are indented deeper and groups start at column 0, so
        // neither matches.
        for (const QString& linha : arvore(QString::fromUtf8(c.texto)))
            if (linha.startsWith("  Cliente : ")) clientes << linha.mid(12);
        EXPECT_EQ(clientes, c.clientes) << c.texto;
    }
}

// A choice holds client, contract and account. Blanks in the last two mean a client node, which
// gives the refusal text in the variant. A contract with an empty account is accepted, and the
// caption "SEM CONTRATO" is turned into an empty contract while the account is kept.
TEST(ArvoreClientes, ChoosingANode)
{
    const auto recusa = EscolheNoCliente({"C1", " ", " "});
    ASSERT_TRUE(std::holds_alternative<QString>(recusa));
    EXPECT_EQ(std::get<QString>(recusa), "Não é possível selecionar Grupo de Cliente e Cliete!");
    const struct {
        SelecaoCliente no;
        QString contrato, conta;
    } casos[] = {{{"C1", "10", ""}, "10", ""}, {{"C1", "10", "A1"}, "10", "A1"}, {{"C1", "SEM CONTRATO", "A1"}, "", "A1"}};
    for (const auto& c : casos) {
        const auto r = EscolheNoCliente(c.no);
        ASSERT_TRUE(std::holds_alternative<SelecaoCliente>(r));
        EXPECT_EQ(std::get<SelecaoCliente>(r).contrato, c.contrato);
        EXPECT_EQ(std::get<SelecaoCliente>(r).conta, c.conta);
    }
}

class SelecionarClienteTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        criaGrupos(db());
    }
    TFrm_Cliente_Selecionar_Grupo* abre()
    {
        auto* w = show(new TFrm_Cliente_Selecionar_Grupo(QStringLiteral("5"), QString()));
        QCoreApplication::processEvents(); // the first load, queued after the show
        EXPECT_TRUE(isEnabled(w, "Btn_Selecionar"));
        return w;
    }
    // The first node containing the text wins. "Conta Alfa" hangs under contracts 10 and 12, and
    // the test that chooses it counts on getting the one under 10. The ASSERT leaves this helper
    // before first() could be called on an empty list.
    void marca(QWidget* w, const QString& rotulo)
    {
        auto* arvore = find<QTreeWidget>(w, "TreeView");
        const auto itens = arvore->findItems(rotulo, Qt::MatchRecursive | Qt::MatchContains);
        ASSERT_FALSE(itens.isEmpty()) << rotulo.toStdString();
        arvore->setCurrentItem(itens.first());
    }
};

// The refusal must leave the selection empty and the window usable: the same window then accepts
// the account node and takes its client and contract from the nodes above it.
TEST_P(SelecionarClienteTest, AClientNodeIsRefusedAndAnAccountNodeChosen)
{
    auto* w = abre();
    EXPECT_TRUE(find<QTreeWidget>(w, "TreeView")->topLevelItem(0)->isExpanded());
    marca(w, "Cliente Um");
    ASSERT_TRUE(click(w, "Btn_Selecionar"));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, "Não é possível selecionar Grupo de Cliente e Cliete!");
    EXPECT_TRUE(w->selecao().vazia());
    marca(w, "Conta Alfa");
    ASSERT_TRUE(click(w, "Btn_Selecionar"));
    EXPECT_EQ(w->selecao().cliente, "C1");
    EXPECT_EQ(w->selecao().contrato, "10");
    EXPECT_EQ(w->selecao().conta, "A1");
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

// A contract node is current when the window is closed, but a highlighted node is not yet a
// choice; without Btn_Selecionar the caller must get an empty selection.
TEST_P(SelecionarClienteTest, ClosingWithoutAChoiceGivesNoClient)
{
    auto* w = abre();
    type(w, "Le_pesquisa", "Societário");
    ASSERT_TRUE(click(w, "Btn_Localizar"));
    marca(w, "Societário");
    w->reject();
    EXPECT_TRUE(w->selecao().vazia());
}

// The two suites have separate fixtures, so each needs its own instantiation; TEST(ArvoreClientes,
// ...) needs none because it uses no database.
LAVRIX_INSTANTIATE_DB_TEST(ArvoreClientesTest);
LAVRIX_INSTANTIATE_DB_TEST(SelecionarClienteTest);

} // namespace
