// The back office of service orders: the permission rules as one truth
// table, the transitions on both engines (accept, refuse, clone with its
// links and history, gloss) and the delegation of deadlines and orders.
#include "agendafixture.h"
#include "agenda/rules/delegacaoprazo.h"
#include "agenda/rules/multiselecaoprazos.h"
#include "agenda/rules/observacaoprazo.h"
#include "agenda/rules/tagendas_backoffice.h"
#include "platform/ui/failure.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

// status, sub-status, owner is me, back office, admin → the expected answers.
struct Caso {
    // The rows of the table are filled by position, so the order of these members is part of the
    // data. Swapping two of the flags would still compile and would quietly give each row another
    // meaning.
    int status, subStatus;
    // dono is a flag, not a code: the loop turns it into the profile's own code or into another
    // lawyer's. A row with false therefore means an order owned by someone else, not an order
    // without owner.
    bool dono, backOffice, admin;
    // The first three answers depend on profile, sub-status and owner; clonar and validar also
    // take the status. Compare the owner's rows 0/30 and 1/30: both may be refused, but only the
    // one with status 0 may be cloned.
    bool delegar, aceitar, recusar, clonar, validar;
};

// Needs no database: the rules are free functions of plain values. Each row is put to all five
// functions, so a change to one rule that leaks into another shows up here.
TEST(PermissoesBackOffice, TruthTable)
{
    // Example of reading a row: {0, 11, true, true, false, true, false, true, false, false} is an
    // order at 0/11 owned by the asking back-office lawyer, who is no administrator. He may
    // delegate and refuse it, but not accept, clone or validate.
    const Caso casos[] = {
        // sub-status 10: only accept/refuse, by back office or admin
        {0, 10, false, true, false, false, true, true, false, false},
        {0, 10, false, false, false, false, false, false, false, false},
        {0, 10, false, false, true, false, true, true, false, false},
        {0, 10, true, true, false, false, false, true, false, false},
        // sub-status 11: delegation by the back-office owner or admin
        {0, 11, true, true, false, true, false, true, false, false},
        {0, 11, false, true, false, false, true, false, false, false},
        {0, 11, false, true, true, true, true, true, false, false},
        {0, 11, false, false, true, true, true, true, false, false},
        {0, 11, true, false, false, false, false, false, false, false},
        // delegated to a correspondent: refuse and clone by the owner
        {0, 30, true, true, false, false, false, true, true, false},
        {0, 30, false, true, false, false, false, false, false, false},
        {0, 40, false, false, true, false, false, true, true, false},
        {0, 50, true, true, false, false, false, false, true, false},
        {0, 80, true, true, false, false, false, false, true, false},
        {1, 30, true, true, false, false, false, true, false, false},
        // reported by the correspondent: validate / persist / gloss
        {2, 70, true, true, false, false, false, false, false, true},
        {2, 70, false, true, false, false, false, false, false, false},
        {2, 70, false, false, true, false, false, false, false, true},
        {2, 70, true, false, false, false, false, false, false, false},
        {0, 70, true, true, true, false, false, false, false, false},
        {1, 60, true, true, true, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        const PerfilBackOffice p{QStringLiteral("EU"), c.backOffice, c.admin};
        // The profile's code is "EU" in every row, so ownership comes down to whether this string
        // equals it.
        const QString dono = c.dono ? QStringLiteral("EU") : QStringLiteral("OUTRO");
        // All rows fail on the same five lines below; the trace adds the row's inputs to the
        // message, which is the way to tell them apart.
        SCOPED_TRACE(testing::Message() << c.status << "/" << c.subStatus << " dono=" << c.dono
                                        << " bo=" << c.backOffice << " admin=" << c.admin);
        EXPECT_EQ(PodeDelegar(p, c.subStatus, dono), c.delegar);
        EXPECT_EQ(PodeAceitar(p, c.subStatus, dono), c.aceitar);
        EXPECT_EQ(PodeRecusar(p, c.subStatus, dono), c.recusar);
        // Status and sub-status are both ints and stand side by side, so the compiler would not
        // notice them exchanged.
        EXPECT_EQ(PodeClonar(p, c.status, c.subStatus, dono), c.clonar);
        EXPECT_EQ(PodeValidar(p, c.status, c.subStatus, dono), c.validar);
    }
    // An empty lawyer code owns nothing.
    EXPECT_FALSE(PodeDelegar(PerfilBackOffice{QString(), true, false}, 11, QString()));
}

// Stocks the database with lawyers A and B of a back-office group, S of an ordinary group,
// correspondents C and D and one folder. Tests write an order with ordem(), run a rule on it, and
// read the result back from the tables with campo() and historico().
class BackOfficeTest : public test::AgendaDbTest {
protected:
    void SetUp() override
    {
        AgendaDbTest::SetUp();
        // A skip or a fatal failure in the base set-up returns from the base function only.
        // Without this check the inserts below would run on a fixture that was not set up.
        if (IsSkipped() || HasFatalFailure()) return;
        login("ana", "");
        // Back-office membership hangs on the group's flag, not on having a group: S belongs to
        // 'ADV' with flag 0, while C and D have no group.
        db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo, BackOffice) VALUES ('BO', 1), ('ADV', 0)");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, GrupoAdv, Correspondente, Cidade) VALUES "
                  "('A', 'Ana', 'Ativo', 'BO', 0, NULL), ('B', 'Bruno', 'Ativo', 'BO', 0, NULL), "
                  "('S', 'Sol', 'Ativo', 'ADV', 0, NULL), ('C', 'Corresp', 'Ativo', NULL, 1, 'Santos'), "
                  "('D', 'Diego', 'Ativo', NULL, 1, 'Campinas')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Cliente Um', 'Ativo')");
        // State and district matter beyond the folder itself: the gloss test expects the price
        // registered for SP and Santos to win over the general one.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, UF, Comarca) "
                  "VALUES ('P1', '1', '1', 'C1', 'Ação um', 'SP', 'Santos')");
    }
    // The access callback denies every code, so whatever these tests find permitted comes from the
    // lawyer's code, his group or a parameter, and not from an administrator's right.
    static UsuarioPrazo usuario(const QString& advogado = "A")
    {
        UsuarioPrazo u;
        u.login = "ana";
        u.advogado = advogado;
        u.acesso = [](const QString&) { return false; };
        return u;
    }
    // Inserts an order and returns its Ident. A null QVariant as advogado stands for an order not
    // yet delegated; dono goes to Advogado_or, the column the workflow treats as the order's
    // owner.
    int ordem(int status, int subStatus, const QVariant& advogado, const QString& dono, const QVariantMap& extra = {})
    {
        QVariantMap v{{"Pasta", "P1"},         {"Advogado", advogado},     {"Advogado_or", dono},
                      {"Advogado_sol", "S"},   {"Status", status},         {"SubStatus", subStatus},
                      {"BackOffice", 1},       {"Ag_EOS", 1},              {"CodMov", "M1"},
                      {"Data", quando(1)},     {"Data_Prazo", quando(15)}, {"Data_backoffice", quando(2)}};
        // QVariantMap::insert replaces the value of an existing key, so extra wins over the
        // defaults. Passing BackOffice 0 and Ag_EOS 0 turns the order into an ordinary deadline
        // and keeps its folder, dates and movement.
        for (auto it = extra.begin(); it != extra.end(); ++it) v.insert(it.key(), it.value());
        return prazo(v);
    }
    // A column name cannot be a bound parameter, so it is joined into the SQL and must be a
    // literal from the test; the Ident is bound. Reading the table checks what was stored rather
    // than what an object remembers.
    QVariant campo(const QString& coluna, int ident)
    {
        return db().scalar("SELECT " + coluna + " FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", ident}});
    }
    // Renders each history line as description|status/sub-status|previous order, oldest first. A
    // line without a previous order ends in a bare "|", as in "...|0/11|". Comparing the whole
    // list also catches a line too many.
    QStringList historico(int ident)
    {
        QStringList r;
        db::Query q = db().query("SELECT descricao, status, SubStatus, ident_agenda_anterior FROM Rirod_Correspondente_Hist "
                                 "WHERE ident_agenda = :i ORDER BY codigo",
                                 {{"i", ident}});
        q.exec();
        // The four values go to a single arg() call, which replaces the markers in one pass.
        // Chained calls would also expand a "%1" that happened to stand in a description.
        while (q.next())
            r << QStringLiteral("%1|%2/%3|%4").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                    q.value(3).toString());
        return r;
    }
};

// Follows one order from 0/10 without owner to 0/11 owned by A, and then to B, who takes it over.
TEST_P(BackOfficeTest, BackOfficeGroupAndAcceptance)
{
    TAgendas_BackOffice bo(db(), usuario());
    EXPECT_TRUE(bo.UsuarioBackOffice());
    // Three different ways of not being back office: a group with the flag at 0, no group, and a
    // code with no lawyer behind it.
    EXPECT_FALSE(bo.EhBackOffice("S"));
    EXPECT_FALSE(bo.EhBackOffice("C"));
    EXPECT_FALSE(bo.EhBackOffice("NINGUEM"));

    const int os = ordem(0, 10, QVariant(), QString());
    EXPECT_TRUE(bo.Aceitar(os));
    EXPECT_EQ(campo("SubStatus", os).toInt(), 11);
    EXPECT_EQ(campo("Advogado_or", os).toString(), "A");
    // Acceptance writes exactly one line, carrying the state after the change (0/11) and no
    // previous order.
    EXPECT_EQ(historico(os), QStringList{"Aceita por Back Office: Ana|0/11|"});
    // The owner cannot accept his own order again; another back-office lawyer can.
    EXPECT_FALSE(bo.Aceitar(os));
    // A second object for user B, since the user is given at construction. At 0/11 the table lets
    // a back-office lawyer who is not the owner accept, so ownership passes from A to B.
    TAgendas_BackOffice outro(db(), usuario("B"));
    EXPECT_TRUE(outro.Aceitar(os));
    EXPECT_EQ(campo("Advogado_or", os).toString(), "B");

    // An ordinary deadline never enters the workflow.
    const int comum = ordem(0, 10, "S", QString(), {{"BackOffice", 0}});
    EXPECT_FALSE(bo.Aceitar(comum));
    // The refused call must also leave the row alone; 10 is the sub-status at which a back-office
    // order would have been accepted.
    EXPECT_EQ(campo("SubStatus", comum).toInt(), 10);
}

// Two transitions with a justification: refusing takes 0/30 to 1/20, and persisting takes a
// reported order from 2/70 back to the open state 0/80.
TEST_P(BackOfficeTest, RefuseAndPersistWriteTheJustification)
{
    TAgendas_BackOffice bo(db(), usuario());
    const int os = ordem(0, 30, "C", "A");
    EXPECT_TRUE(bo.Recusar(os, "sem correspondente"));
    EXPECT_EQ(campo("Status", os).toInt(), 1);
    EXPECT_EQ(campo("SubStatus", os).toInt(), 20);
    EXPECT_EQ(db().scalar("SELECT justificativa FROM Rirod_Correspondente_Hist WHERE ident_agenda = :i", {{"i", os}})
                  .toString(),
              "sem correspondente");

    const int relatada = ordem(2, 70, "C", "A");
    // A null justification is passed on purpose, to see how its absence is stored.
    EXPECT_TRUE(bo.Persistir(relatada, QString()));
    EXPECT_EQ(campo("Status", relatada).toInt(), 0);
    EXPECT_EQ(campo("SubStatus", relatada).toInt(), 80);
    EXPECT_EQ(historico(relatada),
              QStringList{"Delegada ao correspondente (Corresp) para complementação por Back Office: Ana|0/80|"});
    // Tests for SQL NULL, because toString() would give the same empty text for NULL and for ''.
    // The history comparison above has already shown that the line exists, so a null here is not a
    // missing row.
    EXPECT_TRUE(db().scalar("SELECT justificativa FROM Rirod_Correspondente_Hist WHERE ident_agenda = :i",
                            {{"i", relatada}})
                    .isNull());
}

// Cloning replaces the order: the source ends at 1/60, the clone starts at 0/11 without a lawyer,
// and the documents linked to the source point to the clone afterwards.
TEST_P(BackOfficeTest, CloneMovesTheLinksAndCancelsTheSource)
{
    TAgendas_BackOffice bo(db(), usuario());
    // 0/50 owned by A is a state where the table allows cloning but not refusing.
    const int os = ordem(0, 50, "C", "A");
    // A look-alike order written by someone else must not take the clone's history.
    const int parecida = ordem(0, 11, QVariant(), "B");
    // Three links separate the conditions of the move: the first belongs to the source, the second
    // to another order, and the third has the source's number but another table name. Only the
    // first may change.
    db().exec("INSERT INTO Rirod_GEDlig (Id_id_doc, Id_tabela_or, Id_codigo_or) VALUES (1, 'Agenda', :o), "
              "(2, 'Agenda', :p), (3, 'Pastas', :o)",
              {{"o", QString::number(os)}, {"p", QString::number(parecida)}});

    const int clone = bo.Clonar(os);
    // An assertion, since everything below reads the clone's row. The look-alike was inserted
    // last, so a greater Ident shows that a new row was created, and 0, the answer of a refused
    // clone, fails too.
    ASSERT_GT(clone, parecida);
    EXPECT_EQ(campo("Status", os).toInt(), 1);
    EXPECT_EQ(campo("SubStatus", os).toInt(), 60);
    EXPECT_EQ(campo("Status", clone).toInt(), 0);
    EXPECT_EQ(campo("SubStatus", clone).toInt(), 11);
    // The clone does not inherit the correspondent: it is back at the point where it can be
    // delegated again, while requester and folder are carried over.
    EXPECT_TRUE(campo("Advogado", clone).isNull());
    EXPECT_EQ(campo("Advogado_sol", clone).toString(), "S");
    EXPECT_EQ(campo("id_pasta", clone), campo("id_pasta", os));
    EXPECT_EQ(campo("Ag_StatusExecucao", clone).toString(), "Criado");
    EXPECT_EQ(historico(os), QStringList{"Cancelada por Back Office: Ana|1/60|"});
    // "%1" stands twice in the text and one arg() fills both: the number inside the description
    // and the previous-order column, which links the clone to its source.
    EXPECT_EQ(historico(clone), QStringList{QStringLiteral("Clonada da O.S. %1 por Back Office: Ana|0/11|%1").arg(os)});
    EXPECT_TRUE(historico(parecida).isEmpty());
    const auto doc = [&](int id) {
        return db().scalar("SELECT Id_codigo_or FROM Rirod_GEDlig WHERE Id_id_doc = :d", {{"d", id}}).toString();
    };
    // The link is read by document: document 1 now carries the clone's number, whereas 2 and 3
    // keep theirs.
    EXPECT_EQ(doc(1), QString::number(clone));
    EXPECT_EQ(doc(2), QString::number(parecida));
    EXPECT_EQ(doc(3), QString::number(os));
    // The source, now cancelled, cannot be cloned again.
    EXPECT_EQ(bo.Clonar(os), 0);
}

// The clone must be known by the Ident of its own insert. A search for a row with the same values
// could find the other user's order, and history and documents would land there.
TEST_P(BackOfficeTest, ConcurrentLookAlikeOrderKeepsItsOwnHistory)
{
    // SQLite lets one writer in at a time: no other connection can write
    // inside the clone's transaction there.
    if (GetParam() == db::Engine::SQLite) GTEST_SKIP() << "single writer";
    TAgendas_BackOffice bo(db(), usuario());
    const int os = ordem(0, 50, "C", "A");
    db().exec("INSERT INTO Rirod_GEDlig (Id_id_doc, Id_tabela_or, Id_codigo_or) VALUES (1, 'Agenda', :o)",
              {{"o", QString::number(os)}});
    // Another user writes an order with the clone's key values (folder,
    // requester, dates, kind) after the clone's insert, before its commit.
    db::Database outra = secondConnection();
    // Set by the callback below, which runs inside Clonar; a value still at 0 would mean that it
    // was not called.
    int parecida = 0;
    // The callback runs between the clone's insert and its commit. It writes through the second
    // connection, because a write on the first would belong to the clone's own transaction and
    // would not be a competing one.
    bo.setAposInserirClone([&](int) {
        parecida = ServicoPrazos(outra).insere({{"Pasta", "P1"}, {"Advogado_sol", "S"}, {"Status", 0}, {"SubStatus", 11},
                                                {"BackOffice", 1}, {"Ag_EOS", 1}, {"Data", quando(1)},
                                                {"Data_Prazo", quando(15)}, {"Data_backoffice", quando(2)}});
    });
    const int clone = bo.Clonar(os);
    // Shows both that the callback ran and that the foreign order has the higher Ident, so taking
    // the newest matching row would have picked the wrong one.
    ASSERT_GT(parecida, clone);
    EXPECT_EQ(historico(clone), QStringList{QStringLiteral("Clonada da O.S. %1 por Back Office: Ana|0/11|%1").arg(os)});
    EXPECT_TRUE(historico(parecida).isEmpty());
    EXPECT_EQ(db().scalar("SELECT Id_codigo_or FROM Rirod_GEDlig WHERE Id_id_doc = 1").toString(), QString::number(clone));
}

// Cancelling the source, inserting the clone and writing the history stand or fall together.
TEST_P(BackOfficeTest, FailedCloneLeavesTheSourceUntouched)
{
    TAgendas_BackOffice bo(db(), usuario());
    const int os = ordem(0, 30, "C", "A");
    const int antes = db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table").toInt();
    // With the history table renamed, the clone fails when it writes its history, which forces an
    // error inside the operation without any hook in the code under test.
    db().exec("ALTER TABLE Rirod_Correspondente_Hist RENAME TO Rirod_Correspondente_Hist_x");
    EXPECT_ANY_THROW(bo.Clonar(os));
    // Renamed back before the checks, so that the schema is whole again whatever they find.
    db().exec("ALTER TABLE Rirod_Correspondente_Hist_x RENAME TO Rirod_Correspondente_Hist");
    EXPECT_EQ(campo("Status", os).toInt(), 0);
    EXPECT_EQ(campo("SubStatus", os).toInt(), 30);
    // The row count shows that no clone was left behind; the two checks above show that the source
    // was not left cancelled.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table").toInt(), antes);
}

// Gloss takes two calls: GlosaProvidencia checks the entry and reports whether it glossed it, and
// RegistraGlosa then moves the order to 1/90 and writes the history.
TEST_P(BackOfficeTest, GlossRefusesAnInvoicedEntryAndHappensOnce)
{
    // One price for SP and Santos and a general one with null state and district, so that the
    // amount stored later tells which row was used.
    db().exec("INSERT INTO Rirod_Corresp_Servico (CS_Advogado, CS_TipoServico, CS_UF, CS_Comarca, CS_Valor) VALUES "
              "('C', 'M1', 'SP', 'Santos', 150), ('C', 'M1', NULL, NULL, 90)");
    const int faturada = ordem(2, 70, "C", "A", {{"Fatura", "F-77"}});
    // The returned text is the reason for refusing; nullopt means that there was no refusal.
    EXPECT_EQ(GlosaProvidencia(db(), faturada, usuario()),
              std::optional<QString>("Não é possivel Glosar pois esta já foi paga na fatura  F-77"));
    EXPECT_EQ(campo("SubStatus", faturada).toInt(), 70);

    TAgendas_BackOffice bo(db(), usuario());
    const int os = ordem(2, 70, "C", "A");
    bool glosado = false;
    EXPECT_EQ(GlosaProvidencia(db(), os, usuario(), &glosado), std::nullopt);
    EXPECT_TRUE(glosado);
    EXPECT_TRUE(bo.RegistraGlosa(os, "não compareceu"));
    EXPECT_EQ(campo("Status", os).toInt(), 1);
    EXPECT_EQ(campo("SubStatus", os).toInt(), 90);
    // 150 and not 90: the folder lies in SP, Santos, so the specific price goes before the general
    // one.
    EXPECT_EQ(Currency::fromVariant(campo("valor_agenda", os)), Currency(150));
    EXPECT_EQ(historico(os), QStringList{"Pagamento glosado por BackOffice: Ana|1/90|"});

    // glosado still holds true from the first call, so the false expected next must be written by
    // the function. A repeat is no refusal either: it returns nullopt and simply does nothing.
    EXPECT_EQ(GlosaProvidencia(db(), os, usuario(), &glosado), std::nullopt);
    EXPECT_FALSE(glosado);
    // Two calls on this order and one on the invoiced entry leave a single audit line.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Glosado'").toInt(), 1);
}

// Reuses the lawyers, the folder and the helpers of the base fixture and adds the parameters and
// the options that delegation depends on.
class DelegacaoTest : public BackOfficeTest {
protected:
    // Inserts the parameter as true and has the parameters reread at once, so a test may switch a
    // rule on halfway and compare both behaviours on the same deadline.
    void parametro(const char* sigla)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:s, 'V')", {{"s", sigla}});
        core::datamGer().AtualizarParametros();
    }
    // continua decides what a refusal does in DelegaPrazo: true returns false to the caller, false
    // throws ui::Abort. copia asks for a copy for the lawyer who loses the deadline.
    static OpcoesDelegacao opcoes(bool continua = true, bool copia = false, const QString& advogado = "A")
    {
        OpcoesDelegacao o;
        o.usuario = usuario(advogado);
        o.continua = continua;
        o.copia = copia;
        return o;
    }
};

TEST_P(DelegacaoTest, AnOrdinaryDeadlineBecomesUnreadAtSubStatus30)
{
    // Starts as already read, so that the 0 expected below is a real change: the new lawyer has
    // not seen the deadline yet.
    const int prazo = ordem(0, 0, "A", "S", {{"BackOffice", 0}, {"Ag_EOS", 0}, {"prazo_lido", 1}});
    EXPECT_TRUE(DelegaPrazo(db(), prazo, "B", opcoes()));
    EXPECT_EQ(campo("Advogado", prazo).toString(), "B");
    EXPECT_EQ(campo("SubStatus", prazo).toInt(), 30);
    EXPECT_EQ(campo("prazo_lido", prazo).toInt(), 0);
    EXPECT_EQ(campo("Advogado_or", prazo).toString(), "S");
    // Only the beginning is compared, because the text goes on with the moment of the delegation.
    // The original lawyer S stays in Advogado_or; just the responsible one changes.
    EXPECT_TRUE(db().scalar("SELECT texto FROM Rirod_agenda_table_hist WHERE ident_agenda = :i", {{"i", prazo}})
                    .toString()
                    .startsWith("Prazo repassado de Ana para Bruno por ana em "));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Delegado' AND Arquivo = 'TAgenda'").toInt(), 1);
}

TEST_P(DelegacaoTest, RefusalsOfTheTarget)
{
    const QString mensagem = QString::fromUtf8("O prazo não pode ser delegado para o advogado original\nou para o advogado destinatário.");
    // A is the current lawyer and S the original one, so the two refusals can be provoked
    // separately.
    const int prazo = ordem(0, 0, "A", "S", {{"BackOffice", 0}, {"Ag_EOS", 0}});
    // The current lawyer and the original one are refused; with the keep-going flag as false.
    EXPECT_FALSE(DelegaPrazo(db(), prazo, "A", opcoes()));
    EXPECT_EQ(prompts.lastText(), mensagem);
    EXPECT_FALSE(DelegaPrazo(db(), prazo, "S", opcoes()));
    // Without it the caller's operation is abandoned; the bulk variant ends its line with CR LF.
    EXPECT_THROW(DelegaPrazo(db(), prazo, "S", opcoes(false)), ui::Abort);
    // With the same options that made DelegaPrazo throw, the bulk variant returns false, so a
    // batch can report the row instead of being torn down.
    EXPECT_FALSE(DelegaPrazoLote(db(), prazo, "S", true, opcoes(false)));
    // replace() changes the string it is called on, hence the copy; mensagem itself keeps its
    // plain line feed.
    EXPECT_EQ(prompts.lastText(), QString(mensagem).replace("\n", "\r\n"));
    EXPECT_EQ(campo("SubStatus", prazo).toInt(), 0);
    EXPECT_EQ(campo("Advogado", prazo).toString(), "A");

    parametro("PermitirDelegarParaAdvOriginal");
    // The parameter lifts the ban on the original lawyer only. Once S is also the current lawyer,
    // the next call is refused again.
    EXPECT_TRUE(DelegaPrazoLote(db(), prazo, "S", true, opcoes()));
    EXPECT_EQ(campo("Advogado", prazo).toString(), "S");
    EXPECT_FALSE(DelegaPrazo(db(), prazo, "S", opcoes()));

    // An unknown target abandons with its warning; another user's deadline needs the administrator check.
    EXPECT_THROW(DelegaPrazo(db(), prazo, "NINGUEM", opcoes()), ui::Abort);
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Não foi encontrado o responsável para ser delegado !"));
    // The user is now C, who is neither the current nor the original lawyer, and the access
    // callback denies the administrator's right.
    EXPECT_FALSE(DelegaPrazo(db(), prazo, "B", opcoes(true, false, "C")));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Voce não tem acesso para delegar este prazo."));
    // No deadline has this number; the answer is false, without an exception.
    EXPECT_FALSE(DelegaPrazo(db(), prazo + 100, "B", opcoes()));
}

TEST_P(DelegacaoTest, ServiceOrdersFollowTheBackOffice)
{
    parametro("BackOfficeDeProvidencia");
    // At 0/10 the order has not been accepted, and the truth table lets nobody delegate it; the
    // message names the sub-status in words.
    const int pendente = ordem(0, 10, QVariant(), QString());
    EXPECT_FALSE(DelegaPrazo(db(), pendente, "C", opcoes()));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Você não tem acesso para delegar prazos no SubStatus: "
                                                    "Diligência pendente de solicitação"));
    // Accepted and owned by A, the order can be delegated, and it reaches 0/30 with the
    // correspondent as its lawyer.
    const int aceita = ordem(0, 11, QVariant(), "A");
    EXPECT_TRUE(DelegaPrazoLote(db(), aceita, "C", true, opcoes()));
    EXPECT_EQ(campo("Advogado", aceita).toString(), "C");
    EXPECT_EQ(campo("SubStatus", aceita).toInt(), 30);
    EXPECT_EQ(historico(aceita), QStringList{"Solicitada ao correspondente (Corresp) por BackOffice: Ana|0/30|"});
    // The bulk variant signs its audit line with another name than the single one, which uses
    // 'TAgenda'.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TAgendaMultiSelecao'").toInt(), 1);
}

TEST_P(DelegacaoTest, CopyForTheOldLawyer)
{
    // Counts the copies kept for A, the lawyer who gives the deadline away in each of the three
    // cases.
    const auto copias = [&](int ident) {
        return db().scalar("SELECT COUNT(*) FROM Rirod_Copia_prazo WHERE Ident_Agenda = :i AND Advogado = 'A'", {{"i", ident}})
            .toInt();
    };
    // The owner delegating keeps a copy; the bulk variant never copies.
    const int meu = ordem(0, 0, "A", "A", {{"BackOffice", 0}, {"Ag_EOS", 0}});
    EXPECT_TRUE(DelegaPrazo(db(), meu, "B", opcoes(true, true)));
    EXPECT_EQ(copias(meu), 1);
    const int lote = ordem(0, 0, "A", "A", {{"BackOffice", 0}, {"Ag_EOS", 0}});
    // Copying is requested in the options here as well, so the 0 below comes from the variant and
    // not from a missing request.
    EXPECT_TRUE(DelegaPrazoLote(db(), lote, "B", true, opcoes(true, true)));
    EXPECT_EQ(copias(lote), 0);
    // Someone else's deadline, delegated by its responsible lawyer: delegated, copy refused.
    const int alheio = ordem(0, 0, "A", "S", {{"BackOffice", 0}, {"Ag_EOS", 0}});
    // The result is true although the copy is refused: the delegation stands, and the user learns
    // about the copy from the message alone.
    EXPECT_TRUE(DelegaPrazo(db(), alheio, "B", opcoes(true, true)));
    EXPECT_EQ(copias(alheio), 0);
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Prazo delegado com sucesso. Porém o usuário não possui permissão "
                                                    "para adicionar \"Com cópia para:\"."));
}

TEST_P(DelegacaoTest, CorrespondentListByNameOrPrice)
{
    // C has a single price, for Santos. D has a general one of 90 and a lower one of 10 for
    // another state, which must not be chosen for a request in SP.
    db().exec("INSERT INTO Rirod_Corresp_Servico (CS_Advogado, CS_TipoServico, CS_UF, CS_Comarca, CS_Valor) VALUES "
              "('C', 'M1', 'SP', 'Santos', 1500), ('D', 'M1', NULL, NULL, 90), ('D', 'M1', 'RJ', 'Niterói', 10)");
    // Joins name and display text, so one comparison covers the order, the place and the formatted
    // price.
    const auto nomes = [](const QList<CorrespondenteLista>& l) {
        QStringList r;
        for (const auto& c : l) r << c.nome + "|" + TextoCorrespondente(c, true);
        return r;
    };
    EXPECT_EQ(nomes(ListaCorrespondentes(db(), "M1", "SP", "Santos", OrdemCorrespondentes::Alfabetica)),
              (QStringList{"Corresp|Santos - SP(1.500,00)", "Diego|Campinas(90,00)"}));
    // The same two entries as above in reverse: 90,00 goes before 1.500,00, which a comparison of
    // the texts would not give.
    EXPECT_EQ(nomes(ListaCorrespondentes(db(), "M1", "SP", "Santos", OrdemCorrespondentes::MenorPreco)),
              (QStringList{"Diego|Campinas(90,00)", "Corresp|Santos - SP(1.500,00)"}));
    // In another state C has no price that applies and drops out, while D stays through the
    // general price.
    EXPECT_EQ(nomes(ListaCorrespondentes(db(), "M1", "MG", "", OrdemCorrespondentes::Alfabetica)),
              (QStringList{"Diego|Campinas(90,00)"}));
    // Without a movement there is no price to show or to sort by; both correspondents are listed,
    // even though the cheapest first was asked for.
    EXPECT_EQ(nomes(ListaCorrespondentes(db(), "", "", "", OrdemCorrespondentes::MenorPreco)),
              (QStringList{"Corresp|Santos - UF", "Diego|Campinas - UF"}));
    EXPECT_EQ(TextoCorrespondente(ListaCorrespondentes(db(), "M1", "SP", "Santos", OrdemCorrespondentes::Alfabetica).at(0), false),
              "Santos - SP");
}

TEST_P(DelegacaoTest, ObservationsAreAppendedByWhoMayEdit)
{
    // The observation starts as three blanks. The result below begins without a line break, so
    // blanks count as no previous text.
    const int prazo = ordem(0, 0, "A", "S", {{"BackOffice", 0}, {"Ag_EOS", 0}, {"Obs", "   "}});
    // A fixed moment with one-digit values, which shows the padding: 09:05:07 and 04/03/2024.
    const QDateTime quando(QDate(2024, 3, 4), QTime(9, 5, 7));
    EXPECT_EQ(RecusaObservacaoPrazo(db(), prazo, usuario(), {}), std::nullopt);
    EXPECT_EQ(RecusaObservacaoPrazo(db(), prazo, usuario("B"), {}),
              std::optional<QString>(QString::fromUtf8("Você não tem acesso para editar prazos para outro usuário. ")));
    EXPECT_TRUE(InsereObservacaoPrazo(db(), prazo, "ligar", "ana", quando));
    EXPECT_TRUE(InsereObservacaoPrazo(db(), prazo, "feito", "bia", quando));
    // An empty text is turned down, and the comparison below shows that it adds no line.
    EXPECT_FALSE(InsereObservacaoPrazo(db(), prazo, "", "bia", quando));
    EXPECT_EQ(campo("Obs", prazo).toString(), "-- em  04/03/2024 09:05:07 por ana -> ligar\r\n"
                                              "-- em  04/03/2024 09:05:07 por bia -> feito");
    parametro("PermiteInserirObsAgenda");
    EXPECT_EQ(RecusaObservacaoPrazo(db(), prazo, usuario("B"), {}), std::nullopt);
}

// Drives the grid's sequence: load, check rows, apply a target, confirm. A failure in the middle
// must leave a state from which a second confirmation finishes the job without delegating any row
// twice.
TEST_P(DelegacaoTest, BulkDelegationResumesAfterAFailure)
{
    parametro("BackOfficeDeProvidencia");
    parametro("BackOfficeCumpriOSDelegadas");
    // Only movement M2 has a price. The order that keeps the default M1 therefore has none, and
    // that decides between the two service orders below.
    db().exec("INSERT INTO Rirod_Corresp_Servico (CS_Advogado, CS_TipoServico, CS_Valor) VALUES ('C', 'M2', 80)");
    const int p1 = ordem(0, 0, "A", "S", {{"BackOffice", 0}, {"Ag_EOS", 0}});
    const int p2 = ordem(0, 0, "A", "S", {{"BackOffice", 0}, {"Ag_EOS", 0}});
    const int semPreco = ordem(0, 11, QVariant(), "A");
    const int comPreco = ordem(0, 11, QVariant(), "A", {{"CodMov", "M2"}});
    const int cumprido = ordem(1, 0, "A", "S", {{"BackOffice", 0}, {"Ag_EOS", 0}});
    // Five numbers go in and four rows come out: the deadline with status 1 is left out.
    QList<LinhaMultiSelecao> linhas = CarregaMultiSelecao(db(), {p1, p2, semPreco, comPreco, cumprido});
    ASSERT_EQ(linhas.size(), 4);
    // Sorting by Ident fixes the positions used from here on: 0 is p1, 1 is p2, 2 is the order
    // without price and 3 the one with price.
    std::sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) { return a.ident < b.ident; });
    EXPECT_EQ(linhas[0].prazoPara, "Ana");
    EXPECT_EQ(linhas[2].backOffice, "True");

    TAgendas_BackOffice bo(db(), usuario());
    const auto preco = [&](int ident, const QString& codigo) { return bo.PrecoServico(ident, codigo); };
    for (auto& l : linhas) l.marcada = true;
    linhas[1].marcada = false;
    // Only prepares the rows; the database is not written before ConfirmaDelegacao.
    AplicaDelegacao(linhas, "C", "Corresp", preco);
    EXPECT_EQ(linhas[0].idDelegar, "C");
    EXPECT_EQ(linhas[1].marca, MarcaLinha::Nenhuma);
    // Without a price the order gets no target code and is marked as refused, although the chosen
    // name is still shown in delegarPara. A row with a name but without a code is not delegated.
    EXPECT_EQ(linhas[2].idDelegar, QString());
    EXPECT_EQ(linhas[2].marca, MarcaLinha::Recusada);
    EXPECT_EQ(linhas[2].delegarPara, "Corresp");
    EXPECT_EQ(linhas[3].delegarPara, "Corresp(80,00)");
    // Applying consumes the check marks, so the next target must be applied to freshly checked
    // rows.
    EXPECT_TRUE(std::none_of(linhas.begin(), linhas.end(), [](const auto& l) { return l.marcada; }));
    // The current lawyer as target makes the second row fail.
    linhas[1].marcada = true;
    AplicaDelegacao(linhas, "A", "Ana", preco);
    // Two groups and the grand total, which comes last and counts all four rows.
    const QList<LinhaTotalizador> total = Totaliza(linhas);
    ASSERT_EQ(total.size(), 3);
    EXPECT_EQ(total[0].quantidade, 2);
    EXPECT_EQ(total[2].responsavel, "Total Geral > ");
    EXPECT_EQ(total[2].quantidade, 4);

    // The adapter uses the bulk variant, whose refusals come back as false, so ConfirmaDelegacao
    // can turn them into a row number and a message.
    const auto delega = [&](int ident, const QString& alvo) { return DelegaPrazoLote(db(), ident, alvo, true, opcoes(false)); };
    ResultadoLote r = ConfirmaDelegacao(linhas, delega);
    // falha is the index counted from 0, while the message counts rows from 1: index 1 is "linha
    // 2".
    EXPECT_EQ(r.falha, 1);
    EXPECT_EQ(r.mensagem, QStringLiteral("Ocorreu um erro ao delegar um prazo !\r\nID do Prazo %1 linha 2").arg(p2));
    EXPECT_EQ(linhas[0].id, "ok");
    EXPECT_EQ(linhas[1].marca, MarcaLinha::Recusada);
    // "Limpar" with the code clears its rows even unchecked; the second run resumes.
    LimpaDelegacao(linhas, "A");
    EXPECT_EQ(linhas[1].idDelegar, QString());
    r = ConfirmaDelegacao(linhas, delega);
    // -1 stands for a run without failure.
    EXPECT_EQ(r.falha, -1);
    EXPECT_EQ(linhas[3].id, "ok");
    // The cleared row was passed over: its id is still its number and not "ok".
    EXPECT_EQ(linhas[1].id, QString::number(p2));
    const auto delegacoes = [&](int ident) {
        return db().scalar("SELECT COUNT(*) FROM Rirod_agenda_table_hist WHERE ident_agenda = :i", {{"i", ident}}).toInt();
    };
    // The second run met p1 again, and one history line shows that a row already marked "ok" is
    // not delegated a second time.
    EXPECT_EQ(delegacoes(p1), 1);
    EXPECT_EQ(delegacoes(p2), 0);
    EXPECT_EQ(campo("Advogado", comPreco).toString(), "C");
    EXPECT_EQ(campo("SubStatus", semPreco).toInt(), 11);
}

// Runs on rows built in memory with a callback in place of the database rule, so the number of
// calls can be counted.
TEST(MultiSelecao, ComplyingRunsTheCheckedRowsAndReportsTheReason)
{
    QList<LinhaMultiSelecao> linhas(3);
    for (int i = 0; i < 3; ++i) {
        linhas[i].ident = 10 + i;
        linhas[i].id = QString::number(10 + i);
    }
    int chamadas = 0;
    // Row 12 fails and gives its reason through the reference; the other rows succeed.
    const auto cumpre = [&](int ident, const QString&, QString& motivo) {
        ++chamadas;
        if (ident == 12) motivo = "bloqueado";
        return ident != 12;
    };
    // With no row checked there is nothing to do: no failure and no call.
    EXPECT_EQ(CumpreLote(linhas, cumpre).falha, -1);
    EXPECT_EQ(chamadas, 0);
    linhas[0].marcada = linhas[2].marcada = true;
    const ResultadoLote r = CumpreLote(linhas, cumpre);
    EXPECT_EQ(r.falha, 2);
    // This message separates its parts with a lone CR, unlike the CR LF of the delegation message,
    // and it counts the grid row from 1.
    EXPECT_EQ(r.mensagem, "Não foi possível cumprir o prazo !\rID do Prazo 12 linha 3 do Grid.\rbloqueado");
    EXPECT_EQ(linhas[0].id, "ok");
    CumpreLote(linhas, cumpre);
    // Two calls in the run before and one now: the row marked "ok" is not repeated, while the
    // failed one is tried again.
    EXPECT_EQ(chamadas, 3);
}

// Gives the parameterised tests their engines; without it they would have no parameter to run
// with. The derived fixture needs its own line, because its tests form a suite of their own.
LAVRIX_INSTANTIATE_DB_TEST(BackOfficeTest);
LAVRIX_INSTANTIATE_DB_TEST(DelegacaoTest);

} // namespace
