// Record-level security: each returned condition runs in a real query over a
// small firm (folders, documents of several owner types, users with and
// without a lawyer, sector, groups and unit), on both engines.
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "shell/security/record/u_seguranca_regras.h"
#include "ui_common/acesso.h"
#include "platform/text/texthelpers.h"

#include <algorithm>
#include <memory>

using namespace lavrix;
using shell::SegurancaRegras;

namespace {

using ::lavrix::text::s;

// Fills a small set of lawyers, users, groups, folders and documents, then writes rows into
// Rirod_Seguranca and checks which records each user can see or edit. regra() and regraPasta()
// write the rows; pastasVisiveis() and docsDoUsuario() set the session's user, build a fresh
// SegurancaRegras and run its condition in a query. todasMenos() gives the expected folders as the
// eight minus the hidden ones, and documents are named D1 to D7 in the order they were inserted.
// Database, session, service and prompts are global, so TearDown clears them.
class SegurancaRegrasTest : public test::DbTest {
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        core::setDatabase(db());
        core::session().clear();
        ui_common::setAccessCheck(nullptr);
        exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Setor, GrupoAdv, Unidade) VALUES "
             "('A1', 'Ana Advogada', '01.02', 'GA', 'U1'), ('A2', 'Carlos Advogado', '02', 'GB', 'U2')");
        // CPFCGC holds a lawyer's code here, which ties ana to A1 and carl to A2; the other three
        // users have no lawyer.
        exec("INSERT INTO Rirod_Sistema (Codigo, Nome, CPFCGC) VALUES ('ana', 'Ana', 'A1'), ('carl', 'Carlos', 'A2'), "
             "('bob', 'Roberto', NULL), ('x_y', 'Xis', NULL), ('xay', 'Xai', NULL)");
        // ana is in two groups, 8 and 10, so rules of her own groups can contradict each other;
        // bob and x_y are in none.
        exec("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) VALUES (7, 'xay'), (8, 'ana'), (9, 'carl'), (10, 'ana')");
        for (int i = 1; i <= 8; ++i)
            db().exec(s("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero) VALUES (:c, 'P', :n)"),
                      {{s("c"), s("P%1").arg(i)}, {s("n"), QString::number(i)}});
        const char* docs[][2] = {{"Pastas", "P1"},  {"Pastas", "P2"}, {"Clientes", "C1"}, {"Clientes", "C2"},
                                 {"NotaF", "N1"},   {"CPR", "R1"},    {"Pastas", "P3"}};
        // The generated ids are collected in insertion order: D1 is m_docs[0], and D4, owned by
        // client C2, is m_docs[3]. Tests go through this list because the database chooses the id
        // values.
        for (const auto& d : docs)
            m_docs << db().scalar(s("INSERT INTO Rirod_Ged_Main (Tabela_OR, Codigo_OR, Descricao) VALUES (:t, :c, 'doc') "
                                    "RETURNING ID_doc"),
                                  {{s("t"), s(d[0])}, {s("c"), s(d[1])}})
                          .toString();
    }
    void TearDown() override
    {
        core::installService<core::SegurancaRegistro>(nullptr);
        ui::setPrompts(nullptr);
        core::session().clear();
        core::setDatabase(db::Database());
        test::DbTest::TearDown();
    }

    void exec(const char* sql) { db().exec(s(sql)); }

    // Writes one rule row: table, column and value say which record it covers, tipo and sujeito
    // say for whom, and the two flags what is allowed. A null owner type or subject is stored as
    // empty text, not as NULL.
    void regra(const QString& tabela, const QString& campo, const QString& valor, const QString& tabelaOr, int tipo,
               const QString& sujeito, bool visualiza, bool edita, int modulo = 0)
    {
        db().exec(s("INSERT INTO Rirod_Seguranca (nome_tabela, campo_tabela, valor_campo, tabela_or, tipo_acesso, "
                    "reg_tipo_acesso, visualiza, edita, modulo) VALUES (:t, :c, :v, :o, :tipo, :r, :vis, :ed, :m)"),
                  {{s("t"), tabela},
                   {s("c"), campo},
                   {s("v"), valor},
                   {s("o"), tabelaOr.isNull() ? QStringLiteral("") : tabelaOr},
                   {s("tipo"), tipo},
                   {s("r"), sujeito.isNull() ? QStringLiteral("") : sujeito},
                   {s("vis"), visualiza ? 1 : 0},
                   {s("ed"), edita ? 1 : 0},
                   {s("m"), modulo}});
    }
    void regraPasta(const QString& pasta, int tipo, const QString& sujeito, bool visualiza, bool edita = false)
    {
        regra(s("Rirod_Pastas"), s("Codigo_Comp"), pasta, QString(), tipo, sujeito, visualiza, edita);
    }

    // Sorting here and not in SQL keeps the expected lists the same on both engines, whatever
    // their collation. `sql` must end in a WHERE clause, because the condition is joined on with
    // AND.
    QStringList linhas(const QString& sql, const db::SqlCondition& c)
    {
        QStringList r;
        db::Query q = db().select(sql + c.andClause(), c.params());
        while (q.next()) r << q.value(0).toString();
        std::sort(r.begin(), r.end());
        return r;
    }
    // The folders the user sees through the engine's condition.
    QStringList pastasVisiveis(const QString& usuario)
    {
        // The user must be in the session before the condition is built. The rules object is new
        // on each call, so no answer kept for another user or for older rules is used.
        core::session().userCode = usuario;
        SegurancaRegras regras;
        return linhas(s("SELECT P.Codigo_Comp FROM Rirod_Pastas P WHERE 1 = 1"),
                      regras.RetornaSegurancaSQL(s("Rirod_Pastas"), s("Codigo_Comp"), s("str"), QString(),
                                                 s("P.Codigo_Comp"), false));
    }
    QStringList todasMenos(const QStringList& ocultas)
    {
        QStringList r;
        for (int i = 1; i <= 8; ++i)
            if (!ocultas.contains(s("P%1").arg(i))) r << s("P%1").arg(i);
        return r;
    }
    QStringList docsVisiveis(const QString& usuario, const db::SqlCondition& c)
    {
        (void)usuario;
        // The ids are only looked up, and the names come out in m_docs order, so it does not
        // matter that text sorting puts id 10 before 9. A document missing from m_docs gets no
        // name.
        QStringList ids = linhas(s("SELECT G.ID_Doc FROM Rirod_Ged_Main G WHERE 1 = 1"), c);
        QStringList nomes;
        for (int i = 0; i < m_docs.size(); ++i)
            if (ids.contains(m_docs[i])) nomes << s("D%1").arg(i + 1);
        return nomes;
    }
    QStringList docsDoUsuario(const QString& usuario)
    {
        core::session().userCode = usuario;
        SegurancaRegras regras;
        return docsVisiveis(usuario, regras.RetornaSegurancaSQLGED(QString(), s("G")));
    }

    QStringList m_docs; // ID_Doc of D1..D7
};

TEST_P(SegurancaRegrasTest, AFolderWithoutRulesIsEditableAndNothingIsHidden)
{
    core::session().userCode = s("ana");
    SegurancaRegras regras;
    EXPECT_EQ(shell::RespostaEdicaoRegistro(db(), s("Rirod_Pastas"), s("Codigo_Comp"), s("P1"),
                                            shell::DadosUsuario(db(), s("ana"))),
              core::SemRegra);
    EXPECT_TRUE(regras.PodeMovimentarPasta(s("P1"), true));
    // No rule also means no SQL: the condition comes back empty, not as one that is true for each
    // row.
    EXPECT_TRUE(regras.RetornaSegurancaSQL(s("Rirod_Pastas"), s("Codigo_Comp"), s("str"), QString(), s("P.Codigo_Comp"), false)
                    .isEmpty());
    EXPECT_TRUE(regras.RetornaSegurancaSQLGED(QString(), s("G")).isEmpty());
    EXPECT_EQ(pastasVisiveis(s("ana")), todasMenos({}));
}

TEST_P(SegurancaRegrasTest, EverybodyHiddenWithAUserRuleThatMaySee)
{
    regraPasta(s("P1"), shell::AcessoTodos, QString(), false);
    regraPasta(s("P1"), shell::AcessoUsuario, s("ana"), true);
    EXPECT_EQ(pastasVisiveis(s("ana")), todasMenos({}));
    EXPECT_EQ(pastasVisiveis(s("bob")), todasMenos({s("P1")}));
    EXPECT_EQ(pastasVisiveis(s("carl")), todasMenos({s("P1")}));
    // A portal user's rule of the same code is not the program user's.
    regraPasta(s("P2"), shell::AcessoTodos, QString(), false);
    // The last argument puts the row in module 1, so bob's permission is not read and the rule for
    // everybody still hides P2.
    regra(s("Rirod_Pastas"), s("Codigo_Comp"), s("P2"), QString(), shell::AcessoUsuario, s("bob"), true, false, 1);
    EXPECT_EQ(pastasVisiveis(s("bob")), todasMenos({s("P1"), s("P2")}));
}

TEST_P(SegurancaRegrasTest, SubjectsDecideFromTheMostSpecific)
{
    // Ana: lawyer sector 01.02, groups 8 and 10, lawyer group GA, unit U1.
    regraPasta(s("P2"), 2, s("8"), false);            // her group hides ...
    regraPasta(s("P2"), 3, s("01"), true);            // ... over her sector showing
    regraPasta(s("P3"), 3, s("01"), false);           // sector 01 reaches 01.02
    regraPasta(s("P4"), 3, s("01.02.03"), false);     // a deeper sector does not
    regraPasta(s("P5"), 2, s("8"), false);            // two groups of hers: the one that shows wins
    regraPasta(s("P5"), 2, s("10"), true);
    regraPasta(s("P6"), 4, s("GA"), false);           // lawyer group
    regraPasta(s("P7"), 5, s("U1"), false);           // the lawyer's unit
    regraPasta(s("P8"), shell::AcessoTodos, QString(), false);
    regraPasta(s("P8"), 4, s("GA"), true);            // lawyer group over everybody
    EXPECT_EQ(pastasVisiveis(s("ana")), todasMenos({s("P2"), s("P3"), s("P6"), s("P7")}));
    // Carl has sector 02, group 9, lawyer group GB and unit U2, so none of the narrower rules
    // reach him and only the rule for everybody takes a folder away.
    EXPECT_EQ(pastasVisiveis(s("carl")), todasMenos({s("P8")}));
}

TEST_P(SegurancaRegrasTest, UnitOfTheSessionAndUsersWithoutALawyer)
{
    // Each folder is hidden from one unit, so the missing folder tells which unit was used: P1 for
    // the session's U9, P2 for U1 of lawyer A1.
    regraPasta(s("P1"), 5, s("U9"), false);
    regraPasta(s("P2"), 5, s("U1"), false);
    core::session().unit = s("U9");
    // The session's unit wins over the lawyer's.
    EXPECT_EQ(pastasVisiveis(s("ana")), todasMenos({s("P1")}));
    // Without a lawyer: no sector, group or unit, although the session has a unit.
    const shell::DadosUsuarioSeguranca bob = shell::DadosUsuario(db(), s("bob"));
    EXPECT_TRUE(bob.setor.isEmpty() && bob.grupoAdv.isEmpty() && bob.unidade.isEmpty());
    // Asked while the session still says U9: if that unit counted for bob, P1 would be missing.
    EXPECT_EQ(pastasVisiveis(s("bob")), todasMenos({}));
    core::session().unit.clear();
    EXPECT_EQ(pastasVisiveis(s("ana")), todasMenos({s("P2")}));
}

TEST_P(SegurancaRegrasTest, AnUnderscoreInTheUserCodeTakesNoOtherUsersGroups)
{
    // Group 7 belongs to xay alone. If x_y were matched as a LIKE pattern, its underscore would
    // also stand for the a in xay, and group 7 would hide P3 from the wrong user.
    regraPasta(s("P3"), 2, s("7"), false);
    regraPasta(s("P4"), shell::AcessoUsuario, s("xay"), false);
    EXPECT_TRUE(shell::DadosUsuario(db(), s("x_y")).grupos.isEmpty());
    EXPECT_EQ(pastasVisiveis(s("x_y")), todasMenos({}));
    EXPECT_EQ(pastasVisiveis(s("xay")), todasMenos({s("P3"), s("P4")}));
}

TEST_P(SegurancaRegrasTest, MayShowFlagKeepsTheRecordsARuleShows)
{
    regraPasta(s("P1"), shell::AcessoTodos, QString(), true);
    regraPasta(s("P2"), shell::AcessoTodos, QString(), true);
    regraPasta(s("P2"), shell::AcessoUsuario, s("ana"), false);
    regraPasta(s("P3"), shell::AcessoTodos, QString(), false);
    core::session().userCode = s("ana");
    SegurancaRegras regras;
    // The last argument turns the condition round: it keeps just the records a rule shows. P1
    // remains; P2 is taken back by ana's own rule, P3 is hidden, and P4 to P8 have no rule. The
    // lower-case names still find rules stored as Rirod_Pastas and Codigo_Comp.
    const db::SqlCondition c =
        regras.RetornaSegurancaSQL(s("rirod_pastas"), s("codigo_comp"), s("str"), QString(), s("Pasta"), true);
    // The caller's own column: here a derived table that names it Pasta.
    EXPECT_EQ(linhas(s("SELECT Pasta FROM (SELECT Codigo_Comp AS Pasta FROM Rirod_Pastas) X WHERE 1 = 1"), c),
              QStringList{s("P1")});
    // A column name cannot be bound as a parameter, so an argument that is not a column name ends
    // in an exception and yields no condition.
    EXPECT_THROW(regras.RetornaSegurancaSQL(s("Rirod_Pastas"), s("Codigo_Comp"), s("str"), QString(), s("1) OR (1"), false),
                 std::invalid_argument);
}

TEST_P(SegurancaRegrasTest, DocumentRulesOnTheDocumentOwnerOwnerFolderAndOwnerType)
{
    // Four kinds of rule can cover a document: on its ID_Doc, on its owner code with the owner
    // type in tabela_or, on the folder that owns it, and on its owner type, written with ** in
    // tabela_or.
    regra(s("Rirod_Ged_main"), s("ID_Doc"), m_docs[2], QString(), shell::AcessoTodos, QString(), false, false); // D3
    regra(s("Rirod_Ged_main"), s("Codigo_Or"), s("C2"), s("Clientes"), shell::AcessoTodos, QString(), false, false); // D4
    regraPasta(s("P2"), shell::AcessoTodos, QString(), false);                                                      // D2
    regra(s("Rirod_Ged_main"), s("Tabela_Or"), s("NotaF"), s("**"), shell::AcessoTodos, QString(), false, false);   // D5 ...
    regra(s("Rirod_Ged_main"), s("Tabela_Or"), s("CPR"), s("**"), shell::AcessoUsuario, s("ana"), false, false);   // D6 for ana ...
    regra(s("Rirod_Ged_main"), s("ID_Doc"), m_docs[5], QString(), shell::AcessoTodos, QString(), true, true);       // ... over everybody
    regra(s("Rirod_Ged_main"), s("Codigo_Or"), s("C2"), s("Pastas"), shell::AcessoTodos, QString(), false, false);  // another type's owner C2
    // bob loses D2 to D5. D6 stays for him, since the CPR rule names only ana and the document's
    // own rule shows it to everybody.
    EXPECT_EQ(docsDoUsuario(s("bob")), (QStringList{s("D1"), s("D6"), s("D7")}));
    // The subject is weighed before the kind of rule: ana's user rule on the type CPR beats the
    // rule for everybody on the document itself, so D6 goes.
    EXPECT_EQ(docsDoUsuario(s("ana")), (QStringList{s("D1"), s("D7")}));
    // The document's own rule wins over its owner type's within one subject.
    regra(s("Rirod_Ged_main"), s("ID_Doc"), m_docs[4], QString(), shell::AcessoTodos, QString(), true, false);
    EXPECT_EQ(docsDoUsuario(s("bob")), (QStringList{s("D1"), s("D5"), s("D6"), s("D7")}));

    // The key-column form on an owner's documents compares the owner type too.
    {
        // D3 has the owner code C1 but the type Clientes, so this row for Pastas must leave it
        // visible.
        regra(s("Rirod_Ged_main"), s("Codigo_Or"), s("C1"), s("Pastas"), shell::AcessoTodos, QString(), false, false);
        core::session().userCode = s("bob");
        SegurancaRegras regras;
        // This form looks at Codigo_Or rules alone, so D2 and D3 return although their folder and
        // ID_Doc rules hide them above. D4 is the one match, through C2 of Clientes.
        EXPECT_EQ(docsVisiveis(s("bob"), regras.RetornaSegurancaSQL(s("Rirod_Ged_main"), s("Codigo_Or"), s("str"), QString(),
                                                                   s("G.Codigo_Or"), false)),
                  (QStringList{s("D1"), s("D2"), s("D3"), s("D5"), s("D6"), s("D7")}));
    }

    // Origin 1: the visible documents of one folder.
    core::session().userCode = s("bob");
    SegurancaRegras regras;
    EXPECT_EQ(docsVisiveis(s("bob"), regras.RetornaSegurancaSQLGEDOrigem(QString(), s("P1"), s("G"), 1)),
              QStringList{s("D1")});
    // P2 owns D2, which the rule on the folder hides, so nothing is left to list.
    EXPECT_TRUE(docsVisiveis(s("bob"), regras.RetornaSegurancaSQLGEDOrigem(QString(), s("P2"), s("G"), 1)).isEmpty());
    // Without an alias the table's own name qualifies the columns.
    EXPECT_EQ(linhas(s("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE 1 = 1"), regras.RetornaSegurancaSQLGED(QString(), QString())),
              QStringList{s("4")});
}

TEST_P(SegurancaRegrasTest, DocumentEditAnswerFallsBackToTheOwner)
{
    const shell::DadosUsuarioSeguranca bob = shell::DadosUsuario(db(), s("bob"));
    // D4: no rule of its own nor of its type: the owner's rule answers.
    regra(s("Rirod_Ged_main"), s("Codigo_Or"), s("C2"), s("Clientes"), shell::AcessoTodos, QString(), true, false);
    EXPECT_EQ(shell::RespostaEdicaoGED(db(), m_docs[3], s("C2"), bob), core::EdicaoNegada);
    // Its own rule takes over from the owner.
    regra(s("Rirod_Ged_main"), s("ID_Doc"), m_docs[3], QString(), shell::AcessoTodos, QString(), true, true);
    // Rows pile up in this test. Both are for everybody, so the closer one, on the document,
    // decides.
    EXPECT_EQ(shell::RespostaEdicaoGED(db(), m_docs[3], s("C2"), bob), core::EdicaoPermitida);
    // The owner type's rule of a more specific subject wins over the document's.
    regra(s("Rirod_Ged_main"), s("Tabela_Or"), s("Clientes"), s("**"), shell::AcessoUsuario, s("bob"), true, false);
    EXPECT_EQ(shell::RespostaEdicaoGED(db(), m_docs[3], s("C2"), bob), core::EdicaoNegada);
    // No rule at all.
    EXPECT_EQ(shell::RespostaEdicaoGED(db(), m_docs[0], s("P1"), bob), core::SemRegra);
}

TEST_P(SegurancaRegrasTest, EditAnswersAreKeptUntilCleared)
{
    regraPasta(s("P1"), shell::AcessoTodos, QString(), true, true);
    core::session().userCode = s("bob");
    SegurancaRegras regras;
    EXPECT_TRUE(regras.PodeMovimentarPasta(s("P1"), false));
    // The rule changes; the kept answer stands until the list is reloaded.
    exec("UPDATE Rirod_Seguranca SET edita = 0");
    // The row now denies editing, yet the first answer is repeated from memory. The count of 1
    // below shows that asking twice stored a single answer.
    EXPECT_TRUE(regras.PodeMovimentarPasta(s("P1"), false));
    EXPECT_EQ(regras.respostasGuardadas(), 1);
    // Until this call the object goes on with the old answer, so code that changes rules while it
    // is in use has to clear it.
    regras.LimpaRegistraSemEditar();
    EXPECT_FALSE(regras.PodeMovimentarPasta(s("P1"), false));
    // A document with the same code as a folder has its own answer.
    EXPECT_EQ(regras.PodeMovimentarGED(s("P1"), QString(), false), core::SemRegra);
    // A blank folder code is allowed, even with the flag that asks for a warning on refusal.
    EXPECT_TRUE(regras.PodeMovimentarPasta(QString(), true));
}

TEST_P(SegurancaRegrasTest, ARefusalWithTheShowFlagWarnsAndStops)
{
    test::ScriptedPrompts prompts;
    regraPasta(s("P1"), shell::AcessoTodos, QString(), true, false);
    regra(s("Rirod_Ged_main"), s("ID_Doc"), m_docs[0], QString(), shell::AcessoTodos, QString(), true, false);
    core::session().userCode = s("bob");
    auto regras = std::make_shared<SegurancaRegras>();
    // From here the core:: functions reach this object through the registry.
    core::installService<core::SegurancaRegistro>(regras);
    EXPECT_FALSE(core::PodeMovimentarPasta(s("P1"), false));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_FALSE(core::PodeMovimentarPasta(s("P1"), true));
    // The two questions refuse differently with the flag on: the folder one warns and returns
    // false, while the document one warns and throws ui::Abort, so the caller's next steps do not
    // run.
    EXPECT_THROW(core::PodeMovimentarGED(m_docs[0], s("P1"), true), ui::Abort);
    ASSERT_EQ(prompts.records().size(), 2);
    for (const ui::PromptRecord& r : prompts.records()) {
        EXPECT_EQ(r.kind, ui::PromptKind::Warning);
        EXPECT_EQ(r.text, shell::MensagemSemPermissao());
    }
    EXPECT_EQ(core::PodeMovimentarGED(m_docs[0], s("P1"), false), core::EdicaoNegada);
    // The folder screens' visibility condition comes from the same rules.
    regraPasta(s("P2"), shell::AcessoTodos, QString(), false);
    // Seven of eight: P2 is hidden, while P1 still counts because its rule denies editing but
    // allows seeing.
    EXPECT_EQ(linhas(s("SELECT COUNT(*) FROM Rirod_Pastas SP WHERE 1 = 1"), core::CondicaoVisibilidadePastas(s("SP"))),
              QStringList{s("7")});
}

TEST_P(SegurancaRegrasTest, OwnerTypesTheUserMayNotSee)
{
    // The eighth document has no owner type. Comparing NULL with a list of types gives unknown in
    // SQL, so a plain exclusion would drop this row; the condition has to keep it.
    db().exec(s("INSERT INTO Rirod_Ged_Main (Tabela_OR, Codigo_OR) VALUES (NULL, 'X')"));
    // Returns whether the condition is empty, together with the owner types it lets through, NULL
    // written as a dash.
    auto visiveis = [&](const char* acesso) {
        core::session().access = s(acesso);
        SegurancaRegras regras;
        const db::SqlCondition c = regras.WhereTipoGEDAcesso(s("G"));
        return std::make_pair(c.isEmpty(), linhas(s("SELECT COALESCE(G.Tabela_Or, '-') FROM Rirod_Ged_Main G WHERE 1 = 1"), c));
    };
    const auto administrador = visiveis("R8M8P8B8D8A8C8T8");
    EXPECT_TRUE(administrador.first);
    EXPECT_EQ(administrador.second.size(), 8);
    // Lacking only D4R4: the service invoices' documents go.
    const auto semNotas = visiveis("P1D1R1T1");
    EXPECT_FALSE(semNotas.first);
    // CPR comes before Clientes because the sort compares character codes, where capitals precede
    // small letters.
    EXPECT_EQ(semNotas.second, (QStringList{s("-"), s("CPR"), s("Clientes"), s("Clientes"), s("Pastas"), s("Pastas"),
                                            s("Pastas")}));
    // Lacking D1R1M1 as well: the payables' and receivables' documents too.
    EXPECT_EQ(visiveis("P1T1C1").second,
              (QStringList{s("-"), s("Clientes"), s("Clientes"), s("Pastas"), s("Pastas"), s("Pastas")}));
}

// A plain TEST, since these lookups take no database and need not run per engine.
TEST(SegurancaRegrasTexto, OwnerTypeCodesByInstallationAndTableNames)
{
    auto codigo = [](const QString& instalacao, const char* tipo) {
        for (const shell::TipoGEDAcesso& t : shell::ListaTipoGED(instalacao))
            if (t.tipo == QLatin1String(tipo)) return t.codigo;
        // A type that is not in the list gives empty text, which fails the comparisons below.
        return QString();
    };
    EXPECT_EQ(codigo(QString(), "Pastas"), s("P1D1R1V1"));
    EXPECT_EQ(codigo(s("Tessar"), "Contrato"), s("C6D2T1"));
    EXPECT_EQ(codigo(s("Dravik"), "Advogados"), s("D1R4C2"));
    EXPECT_EQ(codigo(s("Mervot"), "Clientes"), s("D1R4P7C1"));
    EXPECT_EQ(codigo(s("Mervot"), "Advogados"), s("D1R4C1"));
    // Table names are looked up without regard to case, and a name with no description gives empty
    // text.
    EXPECT_EQ(shell::DescricaoTabelaSeguranca(s("RIROD_GED_MAIN")), s("GED"));
    EXPECT_EQ(shell::DescricaoTabelaSeguranca(s("Rirod_CliFor")), s("Cliente\\Fornecedor"));
    EXPECT_TRUE(shell::DescricaoTabelaSeguranca(s("Rirod_FichaT")).isEmpty());
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(SegurancaRegrasTest);
