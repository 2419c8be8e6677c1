// The designer's rules without its window: choice-list conversions, the
// scope lists, the number of a new condition group, the advanced-filter
// check and the sub-status uses.
#include "support/dbtest.h"
#include "workflow/rules/regrascadastroworkflow.h"

using namespace lavrix;
using namespace lavrix::workflow;

namespace {

// The code CIV sits at positions 0 and 3, so a code can stand for several positions, while each
// position stands for one code.
ListaEscolha setores()
{
    ListaEscolha l;
    l.adiciona("CIV - Cível", "CIV");
    l.adiciona("TRAB - Trabalhista", "TRAB");
    l.adiciona("TRI - Tributário", "TRI");
    l.adiciona("CIV - Cível (antigo)", "CIV");
    return l;
}

class RegrasCadastroWorkflowTest : public test::DbTest {
protected:
    // Inserts a row of kind 0 and returns its generated PW_ID, so tests never assume a fixed id.
    int status(const QString& nome)
    {
        return db().scalar("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo) VALUES (:n, 0) RETURNING PW_ID", {{"n", nome}}).toInt();
    }
};

} // namespace

TEST(ListaEscolhaConversoes, CodesPositionsAndDisplay)
{
    const ListaEscolha l = setores();
    // The order of the input is kept: "TRI,TRAB" gives "2,1" although TRAB comes first in the
    // list. Captions are joined by a carriage return, and a repeated code shows only its first
    // caption, so CIV gives two positions but one line of text.
    struct Caso {
        const char* codigos;
        const char* posicoes;
        const char* exibicao;
    } casos[] = {
        {"", "", ""},
        {"TRI", "2", "TRI - Tributário"},
        {"TRI,TRAB", "2,1", "TRI - Tributário\rTRAB - Trabalhista"},
        {"CIV", "0,3", "CIV - Cível"},        // every position holding the code
        {"XYZ,TRAB", "1", "TRAB - Trabalhista"}, // unknown codes drop out
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(codigosParaPosicoes(c.codigos, l), c.posicoes) << c.codigos;
        EXPECT_EQ(codigosParaExibicao(c.codigos, l), QString::fromUtf8(c.exibicao)) << c.codigos;
    }
    // On the way back, 2 gives TRI and 0 gives CIV. 9 lies past the last position, 3, and x is no
    // number, so both drop out without an error.
    EXPECT_EQ(posicoesParaCodigos("2,0,9,x", l), "TRI,CIV");
}

TEST_P(RegrasCadastroWorkflowTest, NewGroupNeverJoinsAnExistingOne)
{
    const int s = status("Em análise");
    const int outro = status("Outro");
    EXPECT_EQ(proximoGrupoChecagem(db(), s), 1);
    // Groups 1, 3 and 3 must lead to 4. Filling the gap would give 2, and counting distinct groups
    // would give 3, which is already taken.
    for (int g : {1, 3, 3})
        db().exec("INSERT INTO Rirod_pastas_workflow_Checklist (WC_PW_ID, WC_Descricao, Wc_grupo) VALUES (:s, 'x', :g)",
                  {{"s", s}, {"g", g}});
    // Group 7 belongs to another status. If the search were not limited to the status asked for,
    // the result would be 8.
    db().exec("INSERT INTO Rirod_pastas_workflow_Checklist (WC_PW_ID, WC_Descricao, Wc_grupo) VALUES (:s, 'x', 7)", {{"s", outro}});
    EXPECT_EQ(proximoGrupoChecagem(db(), s), 4);
}

TEST_P(RegrasCadastroWorkflowTest, ScopeListIsRewrittenWhole)
{
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('CIV', 'Cível'), ('TRAB', 'Trabalhista'), ('TRI', 'Tributário')");
    const int s = status("Em análise");
    // TRI is written before CIV and must be read back that way, although CIV comes first both by
    // code and by insertion.
    gravaEscopo(db(), Escopo::Setores, s, "TRI,CIV");
    EXPECT_EQ(leEscopo(db(), Escopo::Setores, s), "TRI,CIV");
    gravaEscopo(db(), Escopo::Setores, s, "TRAB");
    EXPECT_EQ(leEscopo(db(), Escopo::Setores, s), "TRAB");
    // An empty list deletes the rows of the status. Counting the whole table is enough here,
    // because no other status has written to it.
    gravaEscopo(db(), Escopo::Setores, s, "");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Pastas_workflow_setor").toInt(), 0);
    gravaEscopo(db(), Escopo::Clientes, s, "C1,C2");
    EXPECT_EQ(leEscopo(db(), Escopo::Clientes, s), "C1,C2");
}

TEST_P(RegrasCadastroWorkflowTest, AdvancedFilterFollowsTheEvaluatorsGrammar)
{
    // An accepted filter is empty or opens with AND, names existing columns of a known table, and
    // holds no second statement after a semicolon. The PM. prefix is accepted for Movimentacao.
    struct Caso {
        const char* tabela;
        const char* filtro;
        bool aceito;
    } casos[] = {
        {"GED", "", true},
        {"GED", "AND Descricao = 'Petição'", true},
        {"Movimentacao", "AND PM.CodMov IN ('A1', 'B2')", true},
        {"GED", "AND Descricao = 'x'; DELETE FROM Rirod_Pastas", false},
        {"GED", "AND ColunaQueNaoExiste = 1", false},
        {"GED", "Descricao = 'x'", false},
        {"Tabela desconhecida", "AND Descricao = 'x'", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(filtroAvancadoAceito(db(), QString::fromUtf8(c.tabela), QString::fromUtf8(c.filtro)), c.aceito) << c.filtro;
}

TEST_P(RegrasCadastroWorkflowTest, SubStatusUsesAreCountedAndListed)
{
    db().exec("INSERT INTO Rirod_pastas_Workflow_subStatus (WSub_descricao) VALUES ('Aguardando'), ('Livre')");
    const int s = status("Em análise");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, PA_WSub_Descricao) VALUES "
              "('C1-1', 'C1', '1', 'C1', 'Aguardando'), ('C1-2', 'C1', '2', 'C1', 'Aguardando')");
    // The status offers itself only to fill both id columns; the text in Pwm_WSub is what makes
    // this row a use of the sub-status.
    db().exec("INSERT INTO Rirod_pastas_workflow_Mostrar (PWM_PW_ID, PWM_PW_ID_mostra, Pwm_WSub) VALUES (:s, :s, 'Aguardando')",
              {{"s", s}});
    EXPECT_EQ(avisoExclusaoSubStatus(db(), "Aguardando"),
              QString::fromUtf8("Existem 2 Pasta(s) vinculadas com o SubStatus selecionado.\r\r"
                                "Existem 1 Ações de WorkFlow vinculadas com o SubStatus selecionado.\r\r"
                                "Não será possível realizar a exclusão do registro."));
    // An empty text means that nothing stands in the way of the deletion.
    EXPECT_TRUE(avisoExclusaoSubStatus(db(), "Livre").isEmpty());
    EXPECT_EQ(usoSubStatusRenomear(db(), "Aguardando"), 2); // the offered actions do not block a rename
    EXPECT_EQ(usoSubStatusRenomear(db(), "Livre"), 0);
}

// The TEST_P cases of this class run only through this line; the plain TEST above needs no
// database and runs without it.
LAVRIX_INSTANTIATE_DB_TEST(RegrasCadastroWorkflowTest);
