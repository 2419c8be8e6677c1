// The requirement checks of the folder workflow: the comparison builder, the
// group walk, the fixed checks, the registered-table check and the further
// filter.
#include "core/clock.h"
#include "core/routines/trocacodigo.h"
#include "platform/db/query.h"
#include "support/dbtest.h"
#include "workflow/rules/tworkflow_regras.h"

using namespace lavrix;
using workflow::TWorkflow_Regras;

namespace {

// Checks the rules that decide whether a folder meets the requirements of a workflow action, from
// single comparisons up to whole groups, along with the label and type functions for the fields.
// The fixture stores two folders and one action; item adds a checklist row to that action, and
// verifica returns the ids of the unmet items, or an empty string when nothing is missing. Day
// counts are measured from this fixed moment, which feeds both the clock and the dates of the test
// rows. A last fixture checks that renamed client and lawyer codes reach the workflow tables.
const QDateTime kAgoraRegras(QDate(2026, 3, 5), QTime(10, 0));

// The folders differ on purpose: C1-1 has the lawyer ADV1 and C2-1 has NULL, so the same condition
// can be tried on a filled and on an empty field.
class TWorkflowRegrasTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Advogado) VALUES "
                  "('C1-1', 'C1', '1', 'C1', 'ADV1'), ('C2-1', 'C2', '1', 'C2', NULL)");
        acao = db().scalar("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo) VALUES ('Sentença', 1) "
                           "RETURNING PW_ID")
                   .toInt();
    }

    // Adds one checklist row and returns its WC_id, the number VerificaCondicoes reports when the
    // item is unmet. Extra columns and values are pasted into the SQL and must match in number; a
    // value may be a placeholder filled from p. Such placeholders must not be called a, g, t or o,
    // as those names carry the fixed columns.
    int item(int grupo, const QString& tabela, int operacao, const QString& colunas = {}, const QString& valores = {},
             const db::Params& p = {})
    {
        db::Params todos = p;
        todos.insert("a", acao);
        todos.insert("g", grupo);
        todos.insert("t", tabela);
        todos.insert("o", operacao);
        return db().scalar(QStringLiteral("INSERT INTO Rirod_pastas_workflow_Checklist (WC_PW_ID, WC_Descricao, Wc_grupo, "
                                          "Wc_table, Wc_operacao%1) VALUES (:a, 'Grupo', :g, :t, :o%2) RETURNING WC_id")
                               .arg(colunas.isEmpty() ? QString() : ", " + colunas,
                                    valores.isEmpty() ? QString() : ", " + valores),
                           todos)
            .toInt();
    }

    // Builds a new rules object per call, so no state passes from one check to the next. The
    // default tipo 0 covers items added without a WC_tipo_grupo.
    QString verifica(const QString& pasta = "C1-1", int tipo = 0)
    {
        TWorkflow_Regras r(db(), relogio);
        return r.VerificaCondicoes(pasta, acao, tipo);
    }

    // Has to stay on the same moment as the dates in the rows; moving one without the other shifts
    // the results of the day comparisons.
    core::ManualClock relogio{kAgoraRegras};
    int acao = 0;
};

// Table T holds a single row, so a condition is true when the count is 1 and false when it is 0. A
// false case therefore also shows that the condition is still valid SQL, because the query has to
// run.
TEST_P(TWorkflowRegrasTest, MontaCondicaoByKindAndOperator)
{
    db().exec("CREATE TEMP TABLE T (txt VARCHAR(50), cod VARCHAR(50), num INTEGER, dia TIMESTAMP, nada VARCHAR(5))");
    // The text contains an apostrophe, so the text cases also prove that quotes in a value do no
    // harm. The date lies three days before the clock, on 2 March 2026.
    db().exec("INSERT INTO T VALUES ('O''Brien', 'B', 5, :d, NULL)", {{"d", kAgoraRegras.addDays(-3)}});
    // For dates, valor is a number of days and sinal 1 counts backwards. "é menor que" 2 asks for
    // a date before 3 March, which 2 March meets; "é maior que" 5 asks for one after 28 February,
    // also met; "é maior que" 2 is not. With sinal 0, "é menor que" 1 compares with 6 March. A
    // written date such as 2026-01-01 is no day count and makes the condition false.
    struct Caso {
        const char* op;
        const char* coluna;
        const char* valor;
        const char* tipo;
        int sinal;
        bool verdade;
    } casos[] = {
        {"é igual a", "txt", "O'Brien", "texto", 0, true},
        {"é diferente de", "txt", "O'Brien", "texto", 0, false},
        {"é maior que", "txt", "A", "texto", 0, true},
        {"é maior ou igual a", "txt", "Z", "texto", 0, false},
        {"é menor que", "txt", "Z", "texto", 0, true},
        {"é menor ou igual a", "txt", "A", "texto", 0, false},
        {"está entre", "txt", "x,O'Brien,y", "texto", 0, true},
        {"não está entre", "txt", "x,O'Brien,y", "texto", 0, false},
        {"contém", "txt", "Bri", "texto", 0, true},
        {"não contém", "txt", "Bri", "texto", 0, false},
        {"vazio", "nada", "", "texto", 0, true},
        {"não vazio", "nada", "", "texto", 0, false},
        {"é igual a", "cod", "B", "consultaTexto", 0, true},
        {"está entre", "cod", "A,B,C", "consultaTexto", 0, true},
        {"está entre", "cod", "AB,C", "consultaTexto", 0, false},
        {"não está entre", "cod", "A,C", "consultaTexto", 0, true},
        {"contém", "cod", "B", "consultaTexto", 0, true},
        {"não vazio", "cod", "", "consultaTexto", 0, true},
        {"não vazio", "nada", "", "consultaTexto", 0, false},
        {"é igual a", "num", "5", "consultaInteiro", 0, true},
        {"é maior que", "num", "4", "consultaInteiro", 0, true},
        {"é menor ou igual a", "num", "4", "consultaInteiro", 0, false},
        {"é igual a", "num", "5.5", "consultaInteiro", 0, false},
        {"é diferente de", "num", "x", "consultaInteiro", 0, false},
        {"está entre", "num", "1,2,3", "consultaInteiro", 0, false},
        {"está entre", "num", "4,5,6", "consultaInteiro", 0, true},
        {"não está entre", "num", "1,2,3", "consultaInteiro", 0, true},
        {"está entre", "num", "4,5;drop", "consultaInteiro", 0, false},
        {"contém", "num", "5", "consultaInteiro", 0, false},
        {"não vazio", "num", "", "consultaInteiro", 0, true},
        {"é menor que", "dia", "2", "data", 1, true},
        {"é maior que", "dia", "5", "data", 1, true},
        {"é maior que", "dia", "2", "data", 1, false},
        {"é menor que", "dia", "1", "data", 0, true},
        {"é menor que", "dia", "2026-01-01", "data", 1, false},
        {"está entre", "dia", "1", "data", 1, false},
        {"vazio", "dia", "", "data", 0, false},
        {"não vazio", "dia", "x", "data", 0, false},
        {"não vazio", "dia", "3", "data", 0, true},
        {"parece com", "txt", "O'Brien", "texto", 0, false},
        {"é igual a", "txt", "O'Brien", "outro", 0, false},
    };
    TWorkflow_Regras r(db(), relogio);
    // A value that does not fit its type makes the condition false, even for a negative operator:
    // "é diferente de" x on a number does not match 5. One bad entry spoils a whole number list,
    // as in "4,5;drop". Text lists match whole entries, so "AB,C" does not contain B. Unknown
    // operators and types are false too.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.op + " " + c.valor);
        // The condition comes back as text plus parameters, and both must go to the query
        // together.
        const db::SqlCondition cond = r.MontaCondicao(QString::fromUtf8(c.op), c.coluna, QString::fromUtf8(c.valor), c.tipo, c.sinal);
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM T WHERE " + cond.text(), cond.params()).toInt() == 1, c.verdade);
    }
}

// One met item is enough for its group, while separate groups must all be met. Group 1 has a
// failing item a and a passing one, so a is not reported; group 2 fails with c, and group 3 with
// both d and e. The answer is "c,d,e" with their ids.
TEST_P(TWorkflowRegrasTest, OnlyTheFailedItemsOfUnmetGroupsComeBack)
{
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov) VALUES ('C1-1', 'SENT')");
    const int a = item(1, "Movimentacao", 0, "Wc_Textoprocura", "'RECURSO'");
    item(1, "Movimentacao", 0, "Wc_Textoprocura", "'SENT'");
    const int c = item(2, "Objetos", 0);
    const int d = item(3, "Distribuicao", 0);
    const int e = item(3, "Fichas Tempo", 0);
    EXPECT_NE(a, 0);
    EXPECT_EQ(verifica(), QStringLiteral("%1,%2,%3").arg(c).arg(d).arg(e));
    // Comparing with QString() also accepts an empty string, as Qt treats a null and an empty
    // QString as equal.
    EXPECT_EQ(verifica("C1-1", 1), QString());  // no items of that type
}

TEST_P(TWorkflowRegrasTest, FixedChecks)
{
    // C1-1 gets a deadline with Status 0 and C2-1 one with Status 1, so operations 2 and 3 must
    // give opposite answers for the two folders.
    db().exec("INSERT INTO Rirod_Agenda_table (Pasta, CodMov, Status, Data) VALUES ('C1-1', 'AUD', 0, :d), "
              "('C2-1', 'AUD', 1, :d)",
              {{"d", kAgoraRegras}});
    db().exec("UPDATE Rirod_Pastas SET Contrato = 'K1' WHERE Codigo_Comp = 'C1-1'");
    // Operation 0 asks that something is there and 1 that it is not: "Contrato na pasta" with 1
    // passes for C2-1, which has no contract, and fails for C1-1, which has K1. An unknown table
    // fails even with operation 1, so a mistyped name holds the action back instead of letting it
    // through. "Pasta" fails here because no field is given.
    struct Caso {
        const char* tabela;
        int operacao;
        const char* pasta;
        bool passa;
    } casos[] = {
        {"Prazos", 2, "C1-1", true},  {"Prazos", 3, "C1-1", false}, {"Prazos", 3, "C2-1", true},
        {"Prazos", 2, "C2-1", false}, {"Prazos", 1, "C1-1", false}, {"Prazos", 0, "C2-1", true},
        {"Contrato na pasta", 1, "C2-1", true}, {"Contrato na pasta", 1, "C1-1", false},
        {"Contrato na pasta", 0, "C1-1", true}, {"Objetos", 1, "C1-1", true}, {"Objetos", 2, "C1-1", false},
        {"Pasta", 0, "C1-1", false}, {"Tabela estranha", 1, "C1-1", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + " " + std::to_string(c.operacao) + " " + c.pasta);
        // Items of earlier cases have to go, since they would share group 1 and one that passes
        // would satisfy the group for the next case.
        db().exec("DELETE FROM Rirod_pastas_workflow_Checklist");
        const int id = item(1, QString::fromUtf8(c.tabela), c.operacao);
        EXPECT_EQ(verifica(c.pasta), c.passa ? QString() : QString::number(id));
    }
}

// With WC_check_ult_hist set, a movement counts only when it is later than the folder's entry into
// its current history row.
TEST_P(TWorkflowRegrasTest, CutOffCountsOnlyRowsAfterTheCurrentHistory)
{
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, Data_Mov) VALUES ('C1-1', 'SENT', :d)", {{"d", kAgoraRegras.addDays(-10)}});
    const int id = item(1, "Movimentacao", 0, "Wc_Textoprocura, WC_check_ult_hist", "'SENT', 1");
    EXPECT_EQ(verifica(), QString());  // no current history row: every row counts
    // The movement dates from 23 February. The current row starts on 28 February, so the movement
    // is too old and the item fails. The row with atual 0 starts on 13 February; had that one set
    // the limit, the movement would still count.
    db().exec("INSERT INTO Rirod_Pastas_workflow_Hist (pasta, data_entrada, atual) VALUES ('C1-1', :d, 0), ('C1-1', :e, 1)",
              {{"d", kAgoraRegras.addDays(-20)}, {"e", kAgoraRegras.addDays(-5)}});
    EXPECT_EQ(verifica(), QString::number(id));
}

TEST_P(TWorkflowRegrasTest, FieldConditionsAndSearchText)
{
    // One movement for all the cases: code SENT, decision PROC, dated two days before the clock.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, Descisao, Data) VALUES ('C1-1', 'SENT', 'PROC', :d)",
              {{"d", kAgoraRegras.addDays(-2)}});
    // Fields are named by their label, so 'Decisão' reads the column Descisao. The date case
    // counts five days back and passes, as 3 March is after 28 February. Two field conditions must
    // hold together: PROC matches but the code is not OUTRA, so that item fails. Without a field
    // the search text is compared with the code, and a part such as SE is enough for SENT. An
    // unknown label fails the item.
    struct Caso {
        const char* colunas;
        const char* valores;
        bool passa;
    } casos[] = {
        {"WC_campo, WC_oper_campo, Wc_Textoprocura", "'Decisão', 'é igual a', 'PROC'", true},
        {"WC_campo, WC_oper_campo, Wc_Textoprocura", "'Decisão', 'é igual a', 'IMPROC'", false},
        {"WC_campo, WC_oper_campo, Wc_Textoprocura, WC_oper_negativo", "'Data', 'é maior que', '5', 1", true},
        {"WC_campo, WC_oper_campo, Wc_Textoprocura, WC_campo_2, WC_oper_campo_2, Wc_Textoprocura_2",
         "'Decisão', 'é igual a', 'PROC', 'Movimentação', 'é igual a', 'OUTRA'", false},
        {"Wc_Textoprocura", "'SE'", true},
        {"Wc_Textoprocura", "'O''Neil'", false},
        {"WC_campo, WC_oper_campo, Wc_Textoprocura", "'Campo que não há', 'é igual a', 'X'", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valores);
        db().exec("DELETE FROM Rirod_pastas_workflow_Checklist");
        const int id = item(1, "Movimentacao", 0, c.colunas, c.valores);
        EXPECT_EQ(verifica(), c.passa ? QString() : QString::number(id));
    }
}

TEST_P(TWorkflowRegrasTest, FolderFieldsThroughTheRegisteredTable)
{
    // The field must be a column of the catalogue; Obs fails for that reason whatever the folder
    // holds, and so does a name with further SQL behind it. In "está entre" the list C9,C1 matches
    // the client C1. "vazio" needs no value and passes for C2-1, whose lawyer is NULL.
    struct Caso {
        const char* campo;
        const char* oper;
        const char* valor;
        const char* pasta;
        bool passa;
    } casos[] = {
        {"Advogado", "é igual a", "ADV1", "C1-1", true},
        {"Advogado", "é igual a", "ADV1", "C2-1", false},
        {"Advogado", "vazio", "", "C2-1", true},
        {"Cliente", "está entre", "C9,C1", "C1-1", true},
        {"", "", "", "C1-1", false},                      // no field: nothing to check
        {"Obs", "vazio", "", "C1-1", false},              // a column outside the catalogue
        {"Advogado; DROP TABLE x", "vazio", "", "C1-1", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.pasta);
        db().exec("DELETE FROM Rirod_pastas_workflow_Checklist");
        // The three texts are bound rather than pasted, so a case can hold quotes or separators
        // without changing the insert itself.
        const int id = item(1, "Pasta", 0, "WC_campo, WC_oper_campo, Wc_Textoprocura", ":campo, :oper, :valor",
                            {{"campo", QString::fromUtf8(c.campo)}, {"oper", QString::fromUtf8(c.oper)}, {"valor", c.valor}});
        EXPECT_EQ(verifica(c.pasta), c.passa ? QString() : QString::number(id));
    }
    // An inactive registered table checks nothing.
    db().exec("UPDATE Rirod_pastas_workflow_tabelas SET ativo = 0");
    db().exec("DELETE FROM Rirod_pastas_workflow_Checklist");
    // The same condition passed as the first case above. With the table inactive the item is
    // reported as unmet, not skipped.
    const int id = item(1, "Pasta", 0, "WC_campo, WC_oper_campo, Wc_Textoprocura", "'Advogado', 'é igual a', 'ADV1'");
    EXPECT_EQ(verifica(), QString::number(id));
}

TEST_P(TWorkflowRegrasTest, FurtherFilterNarrowsOrFailsTheItem)
{
    // The filters below are tried on this one movement, with decision PROC and value 10.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, Descisao, Valor) VALUES ('C1-1', 'SENT', 'PROC', 10)");
    // A filter must begin with "and", in either case, and name known columns, bare or with the
    // alias PM. In the second case PROC is in the list and 10 is neither over 100 nor NULL, so it
    // passes. In the fourth, 10 is below 11 and the code is SENT, so both halves are false. The
    // filters from "or 1=1" on break the form, and the item fails even where the condition itself
    // would hold, as with the missing "and".
    struct Caso {
        const char* filtro;
        bool passa;
    } casos[] = {
        {"and PM.Descisao = 'PROC'", true},
        {"AND Descisao IN ('X', 'PROC') AND NOT (Valor > 100 OR Valor IS NULL)", true},
        {"and PM.Descisao like 'IMP%'", false},
        {"and (PM.Valor >= 11 or PM.CodMov <> 'SENT')", false},
        {"or 1=1", false},
        {"PM.Descisao = 'PROC'", false},
        {"and 1=1) or exists(select 1 from Rirod_Sistema", false},
        {"and PM.Descisao = 'PROC'; DELETE FROM Rirod_Pastas", false},
        {"and X.Descisao = 'PROC'", false},
        {"and PM.Senha = 'x'", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        db().exec("DELETE FROM Rirod_pastas_workflow_Checklist");
        const int id = item(1, "Movimentacao", 0, "WC_filtros_plus", ":f", {{"f", QString::fromUtf8(c.filtro)}});
        EXPECT_EQ(verifica(), c.passa ? QString() : QString::number(id));
    }
    // Both folders from SetUp are still there, so the statement after the semicolon was never run.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Pastas").toInt(), 2);
}

// These are static functions that need no database, so this is a plain TEST. It has its own suite
// name because GoogleTest does not allow one suite to mix fixture classes.
TEST(TWorkflowRegrasVocabulario, DesignerFunctions)
{
    // Starts with an entry that must disappear: the list is replaced, not extended. The result
    // begins with a blank choice, and a table without fields, such as "Contrato na pasta", yields
    // that blank alone.
    QStringList campos{"lixo"};
    TWorkflow_Regras::ListaCamposTabela("Objetos", campos);
    EXPECT_EQ(campos, QStringList({"", "Objeto", "Valor provável", "Valor arbitrado", "Possib. de Perda"}));
    TWorkflow_Regras::ListaCamposTabela("Contrato na pasta", campos);
    EXPECT_EQ(campos, QStringList({""}));
    // The label depends on the table alone or on table and field: Prazos gives "Movimentação", but
    // its Status field gives "Status Prazo". An unknown table falls back to "Texto/Código" and
    // "textoComum". Folder fields have types of their own ending in Pst, so Setor becomes
    // SetorPst.
    struct Caso {
        const char* tabela;
        const char* campo;
        const char* rotulo;
        const char* rotuloCampo;
        const char* tipo;
    } casos[] = {
        {"Movimentacao", "Decisão", "Movimentação", "Decisão", "consultaDecisao"},
        {"Distribuicao", "Comarca", "Tribunal/Local", "Comarca", "consultaTribunal"},
        {"Prazos", "Status", "Movimentação", "Status Prazo", "statusPrazo"},
        {"Pasta", "Setor", "Pasta", "Setor", "SetorPst"},
        {"Pasta", "Id_Hierarquia", "Pasta", "Pasta", "Id_HierarquiaPst"},
        {"Fichas Tempo", "Status", "Texto/Código", "Texto/Código", "statusFicha"},
        {"GED", "Descrição", "Descrição", "Descrição", "textoComum"},
        {"Outra", "x", "Texto/Código", "Texto/Código", "textoComum"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + " " + c.campo);
        EXPECT_EQ(TWorkflow_Regras::RotuloTextoProcura(QString::fromUtf8(c.tabela)), QString::fromUtf8(c.rotulo));
        EXPECT_EQ(TWorkflow_Regras::RotuloTextoProcuraCampo(QString::fromUtf8(c.tabela), QString::fromUtf8(c.campo)),
                  QString::fromUtf8(c.rotuloCampo));
        EXPECT_EQ(TWorkflow_Regras::TipoConsultaCampo(QString::fromUtf8(c.tabela), QString::fromUtf8(c.campo)),
                  QString::fromUtf8(c.tipo));
    }
    EXPECT_TRUE(TWorkflow_Regras::MostraBotaoConsulta("Objetos", "Objeto"));
    EXPECT_TRUE(TWorkflow_Regras::MostraBotaoConsulta("Pasta", "Advogado"));
    EXPECT_FALSE(TWorkflow_Regras::MostraBotaoConsulta("Distribuicao", "UF"));
    // Having a type of its own does not bring a lookup button: Status of Prazos is typed
    // statusPrazo and still has none.
    EXPECT_FALSE(TWorkflow_Regras::MostraBotaoConsulta("Prazos", "Status"));
}

// TEST_P bodies run only through an instantiation, so a new parameterized fixture needs its own
// line like this one.
LAVRIX_INSTANTIATE_DB_TEST(TWorkflowRegrasTest);

} // namespace

namespace lavrix {
namespace {

class WorkflowCodigosTest : public test::DbTest {};

// A client or lawyer code changed elsewhere follows into the workflow rules.
TEST_P(WorkflowCodigosTest, RenamedCodesFollowIntoTheRules)
{
    // The lawyer code stands in two columns of the same row, so a rename that stops after the
    // first match would be noticed.
    const QVariant acao = db().scalar(
        "INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo, PW_Cliente_Codigo, PW_Advogado_Responsavel, "
        "PW_Advogado_Socio) VALUES ('Acordo', 1, 'C1', 'ADV1', 'ADV1') RETURNING PW_ID");
    // The client code is also kept in a separate table of clients per action, which the rename has
    // to reach as well.
    db().exec("INSERT INTO Rirod_Pastas_workflow_cliente (PWS_PW_ID, PWS_cliente) VALUES (:a, 'C1')", {{"a", acao}});
    // Takes the owning table and column, then the old and the new code. The client and lawyer
    // renames are separate calls.
    core::RenomeiaReferencias(db(), QStringLiteral("Rirod_CliFor"), QStringLiteral("Codigo"), "C1", "C9");
    core::RenomeiaReferencias(db(), QStringLiteral("Rirod_Advogado"), QStringLiteral("Codigo"), "ADV1", "ADV2");
    // Joins the three columns so that one comparison covers them. A NULL in one of them makes the
    // whole text NULL, so a code that was cleared instead of renamed fails the check too.
    EXPECT_EQ(db().scalar("SELECT PW_Cliente_Codigo || '|' || PW_Advogado_Responsavel || '|' || PW_Advogado_Socio "
                          "FROM Rirod_Pastas_workflow").toString(),
              QStringLiteral("C9|ADV2|ADV2"));
    EXPECT_EQ(db().scalar("SELECT PWS_cliente FROM Rirod_Pastas_workflow_cliente").toString(), QStringLiteral("C9"));
}

LAVRIX_INSTANTIATE_DB_TEST(WorkflowCodigosTest);

} // namespace
} // namespace lavrix
