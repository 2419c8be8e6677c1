// The cash flow's release of payables on both engines: each status under
// "Liberar" and "Cancelar", the directors' level asked by the services, a
// unit-restricted user's account of another unit, a reason with quotes,
// payables sharing their document keys, a failure in the middle of a run,
// and the bank grid's sums.
#include "core/access/access.h"
#include "finance_reports/data/dadosfinanceiros.h"
#include "finance_reports/data/dadosliberacao.h"
#include "finance_reports/rules/liberacaofluxo.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

// Dates in these tests fall in April 2026, so d must be from 1 to 30; 31 would make an invalid
// date.
QDate diaLib(int d) { return QDate(2026, 4, d); }
// The parse result is dereferenced directly, so t must be a valid number.
Currency brlLib(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// A trigger that fails the update of one payable (a write failing mid-run).
void criaFalhaNaAtualizacao(db::Database& db, int cprIdent)
{
    if (db.engine() == db::Engine::PostgreSQL) {
        // The id is put into the text because a function body takes no bound parameters; as an int
        // it needs no quoting. RETURN NEW lets the updates of the other rows through.
        db.exec(QStringLiteral("CREATE OR REPLACE FUNCTION falha_lib_fluxo() RETURNS trigger AS $$ BEGIN "
                               "IF OLD.Cpr_ident = %1 THEN RAISE EXCEPTION 'falha forçada'; END IF; RETURN NEW; END $$ "
                               "LANGUAGE plpgsql")
                    .arg(cprIdent));
        // PostgreSQL needs the function to exist before a trigger can name it.
        db.exec(QStringLiteral("CREATE TRIGGER trg_falha_lib_fluxo BEFORE UPDATE ON Rirod_ContaPR FOR EACH ROW "
                               "EXECUTE FUNCTION falha_lib_fluxo()"));
    } else {
        // SQLite keeps condition and body in the trigger itself. The message is the same as in the
        // other branch, because the test looks for it in the returned error on both engines.
        db.exec(QStringLiteral("CREATE TRIGGER trg_falha_lib_fluxo BEFORE UPDATE ON Rirod_ContaPR WHEN OLD.Cpr_ident = %1 "
                               "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END")
                    .arg(cprIdent));
    }
}

void removeFalhaNaAtualizacao(db::Database& db)
{
    if (db.engine() == db::Engine::PostgreSQL) {
        // The trigger goes first: PostgreSQL refuses to drop a function that a trigger still
        // depends on.
        db.exec(QStringLiteral("DROP TRIGGER IF EXISTS trg_falha_lib_fluxo ON Rirod_ContaPR"));
        db.exec(QStringLiteral("DROP FUNCTION IF EXISTS falha_lib_fluxo()"));
    } else {
        db.exec(QStringLiteral("DROP TRIGGER IF EXISTS trg_falha_lib_fluxo"));
    }
}

// Accounts and an access check shared by the tests, plus helpers that insert payables and payments
// and read the stored result back from the tables. The services get their connection and context
// as arguments.
class LiberacaoFluxoTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Grants each code except D7, which follows comD7. The lambda holds this, so TearDown has
        // to remove it before the fixture goes away.
        core::setAccessCheck([this](const QString& codigo, bool) { return codigo != QLatin1String("D7") || comD7; });
        // One account per unit, a third party's (daempresa 1) and a group, recognisable by the dot
        // that ends its code. The last two must not appear in the bank grid.
        db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, daempresa, Unidade) VALUES ('B1', 'Banco Um', 0, 'U1'), "
                  "('B2', 'Banco Dois', 0, 'U2'), ('B9', 'Banco de Terceiro', 1, ''), ('G.', 'Grupo', 0, '')");
    }
    void TearDown() override
    {
        core::setAccessCheck({});
        DbTest::TearDown();
    }
    // Inserts a payable and returns its generated key. The document type and client are fixed, so
    // calls with the same numdoc share their document keys and differ by Cpr_ident alone. The
    // history starts as "H", to which later text is expected to be appended.
    int pagar(int status, const char* numdoc = "1", const char* valor = "100", const char* pago = "0",
              const char* portador = "", QDate progr = diaLib(10), const char* tipolan = "ALU", const char* unidade = "")
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Unidade, Moeda, "
                           "Valor, Valor_pg, Dt_Progr, Desconto, Portador, Historico) VALUES ('NF', :n, 'F1', 'P', :tl, :s, "
                           "'S1', :u, 'R$', :v, :p, :d, 0, :b, 'H') RETURNING Cpr_ident",
                           {{"n", numdoc}, {"tl", tipolan}, {"s", status}, {"u", unidade}, {"v", QVariant::fromValue(brlLib(valor))},
                            {"p", QVariant::fromValue(brlLib(pago))}, {"d", progr.startOfDay()}, {"b", portador}})
            .toInt();
    }
    // Inserts a payment. For a transfer, cliente holds the code of the receiving account instead
    // of a client's.
    void baixa(const char* tipo, const char* tipolan, const char* portador, const char* cliente, QDate dia, const char* valor)
    {
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Centro, "
                  "Dt_baixa, Portador, Valor) VALUES ('FAT', '1', :c, :t, 'FAT', '1', :tl, 'S1', :d, :p, :v)",
                  {{"c", cliente}, {"t", tipo}, {"tl", tipolan}, {"d", dia.startOfDay()}, {"p", portador},
                   {"v", QVariant::fromValue(brlLib(valor))}});
    }
    struct Estado {
        int status;
        QString portador, autoriz, historico;
    };
    // Reads the row afresh, so the tests check what was stored and not what the service reported.
    Estado estado(int id)
    {
        db::Query q = db().select("SELECT Status, Portador, Autoriz, Historico FROM Rirod_ContaPR WHERE Cpr_ident = :id", {{"id", id}});
        EXPECT_TRUE(q.next());
        return {q.toInt("Status"), q.text("Portador"), q.text("Autoriz"), q.text("Historico")};
    }
    // Counts over the whole table. A test that runs the services several times has to compare with
    // an earlier count.
    int auditorias()
    {
        return db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Alterar'").toInt();
    }
    // User and moment are fixed, which makes the line added to the history predictable to the
    // second. Account and unit restrictions stay at their defaults; the tests that need them set
    // them.
    ContextoLiberacao contexto()
    {
        ContextoLiberacao c;
        c.usuario = QStringLiteral("ANA");
        c.momento = QDateTime(diaLib(20), QTime(9, 30, 5));
        return c;
    }
    // GoogleTest builds a new fixture for each test, so a test that switches this off does not
    // affect the next one.
    bool comD7 = true;
};

TEST_P(LiberacaoFluxoTest, EachStatusUnderReleaseAndCancel)
{
    // The line break before the dash and the two spaces after "em" belong to the stored text.
    const QString linha = QStringLiteral("H\r\n- Reaberto para o Departamento em  20/04/2026 09:30:05 por ANA");
    // Release takes 0 and 1 to 2 and leaves 2 and 3 as they are. Cancel takes 2 back to 0 and
    // leaves 1 and 3 alone; on 0 the status stays but the history line is still written, so that
    // case counts as a change.
    struct Caso {
        int status;
        bool libera;
        int statusDepois;
        bool comBanco;
        bool comLinha;
    } casos[] = {
        {0, true, 2, true, false}, {1, true, 2, true, false}, {2, true, 2, false, false}, {3, true, 3, false, false},
        {0, false, 0, false, true}, {1, false, 1, false, false}, {2, false, 0, false, true}, {3, false, 3, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "status " << c.status << (c.libera ? " Liberar" : " Cancelar"));
        // The payable starts with B2, so a release to B1 can be told from one that left the
        // account untouched.
        const int id = pagar(c.status, "1", "100", "0", "B2");
        // The payables are deleted after each case but the audit rows are not, hence the count
        // taken beforehand.
        const int antes = auditorias();
        const ResultadoLiberacaoFluxo r = c.libera ? LiberaContasFluxo(db(), contexto(), QStringLiteral("B1"), {id})
                                                   : CancelaLiberacaoFluxo(db(), contexto(), {id}, QString());
        // A status that does not qualify is passed over without an error; the row itself shows
        // that nothing happened.
        EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
        const Estado e = estado(id);
        EXPECT_EQ(e.status, c.statusDepois);
        EXPECT_EQ(e.portador, c.comBanco ? "B1" : "B2");
        if (c.comBanco) {
            // A release stores five characters, each from 0 to 8. Their exact value is not
            // checked, only length and range.
            ASSERT_EQ(e.autoriz.size(), 5);
            for (QChar ch : e.autoriz) EXPECT_TRUE(ch >= QLatin1Char('0') && ch <= QLatin1Char('8')) << e.autoriz.toStdString();
        } else {
            EXPECT_TRUE(e.autoriz.isEmpty());
        }
        EXPECT_EQ(e.historico, c.comLinha ? linha : QStringLiteral("H"));
        // One audit row goes with each changed payable, and none with a payable passed over.
        EXPECT_EQ(auditorias() - antes, (c.comBanco || c.comLinha) ? 1 : 0);
        db().exec("DELETE FROM Rirod_ContaPR");
    }
}

TEST_P(LiberacaoFluxoTest, WithoutTheDirectorsLevelNothingIsWritten)
{
    const int liberado = pagar(2);
    const int aberto = pagar(0, "2");
    // Switched off after the payables exist. Both services must then refuse by themselves, leaving
    // status, history and audit as they were.
    comD7 = false;
    const ResultadoLiberacaoFluxo l = LiberaContasFluxo(db(), contexto(), QStringLiteral("B1"), {aberto});
    const ResultadoLiberacaoFluxo c = CancelaLiberacaoFluxo(db(), contexto(), {liberado}, QStringLiteral("x"));
    EXPECT_TRUE(l.recusado);
    EXPECT_TRUE(c.recusado);
    EXPECT_EQ(l.erro, "Nível de segurança insuficiente para acesso a esta função.");
    EXPECT_EQ(estado(aberto).status, 0);
    EXPECT_EQ(estado(liberado).status, 2);
    EXPECT_EQ(estado(liberado).historico, "H");
    EXPECT_EQ(auditorias(), 0);
}

TEST_P(LiberacaoFluxoTest, TheTypedAccountIsChecked)
{
    const int id = pagar(0);
    // A unit-restricted user of U1 works with U1's accounts only.
    const ContasPermitidas contas = LeContasPermitidas(db(), true, QStringLiteral("U1"), false);
    // B2 is registered but belongs to U2, and gives the same message as the unknown XX. An empty
    // message means the account is accepted.
    struct Caso {
        const char* banco;
        const char* erro;
    } casos[] = {{"", "Nenhum banco foi selecionado."}, {"G.", "Não é permitido selecionar grupos."},
                 {"XX", "Banco não Cadastrado."}, {"B2", "Banco não Cadastrado."}, {"B1", ""}};
    for (const Caso& c : casos)
        EXPECT_EQ(ValidaBancoLiberacao(db(), QString::fromLatin1(c.banco), contas), QString::fromUtf8(c.erro)) << c.banco;
    ContextoLiberacao ctx = contexto();
    ctx.contas = contas;
    // The release repeats the account check with the context's list, so a caller that skipped
    // ValidaBancoLiberacao is refused as well.
    EXPECT_TRUE(LiberaContasFluxo(db(), ctx, QStringLiteral("B2"), {id}).recusado);
    EXPECT_EQ(estado(id).status, 0);
    EXPECT_EQ(LiberaContasFluxo(db(), ctx, QStringLiteral("B1"), {}).erro, "Nenhuma conta a Pagar foi selecionada.");
    // Works only because the refused calls above left the payable at status 0.
    EXPECT_EQ(LiberaContasFluxo(db(), ctx, QStringLiteral("B1"), {id}).gravados, 1);
}

TEST_P(LiberacaoFluxoTest, AReasonWithQuotesIsStoredAsTyped)
{
    const int id = pagar(2);
    // Holds a quote, the same *** that the service puts round a reason, and text that would end an
    // SQL literal. It must come back character for character.
    const QString motivo = QStringLiteral("d'Ávila pediu ***revisão*** '); DROP TABLE x; --");
    EXPECT_EQ(CancelaLiberacaoFluxo(db(), contexto(), {id}, motivo).gravados, 1);
    EXPECT_EQ(estado(id).historico,
              QStringLiteral("H\r\n- Reaberto para o Departamento em  20/04/2026 09:30:05 por ANA\r\n***") + motivo + "***");
}

TEST_P(LiberacaoFluxoTest, OnlyTheSelectedPayableOfTheSameDocumentChanges)
{
    // The four rows are alike in type, number, client and kind, so an update addressed by document
    // keys would also change b or d.
    const int a = pagar(0, "77");
    const int b = pagar(0, "77");
    const int c = pagar(2, "77");
    const int d = pagar(2, "77");
    EXPECT_EQ(LiberaContasFluxo(db(), contexto(), QStringLiteral("B1"), {a}).gravados, 1);
    EXPECT_EQ(estado(a).status, 2);
    EXPECT_EQ(estado(b).status, 0);
    EXPECT_EQ(CancelaLiberacaoFluxo(db(), contexto(), {c}, {}).gravados, 1);
    EXPECT_EQ(estado(c).status, 0);
    EXPECT_EQ(estado(d).status, 2);
    // A receivable or another unit's payable is never addressed.
    const int outra = pagar(0, "78", "100", "0", "", diaLib(10), "ALU", "U2");
    ContextoLiberacao ctx = contexto();
    ctx.unidade = QStringLiteral("U1");
    // The payable belongs to U2 while the context is limited to U1, so it is passed over and the
    // written count stays 0.
    EXPECT_EQ(LiberaContasFluxo(db(), ctx, QStringLiteral("B1"), {outra}).gravados, 0);
    EXPECT_EQ(estado(outra).status, 0);
}

TEST_P(LiberacaoFluxoTest, AFailureStopsTheRunAndKeepsTheFirstReleased)
{
    const int a = pagar(0, "1");
    const int b = pagar(0, "2");
    const int c = pagar(0, "3");
    // Comes after the inserts, since the trigger is built round the key of b.
    criaFalhaNaAtualizacao(db(), b);
    const ResultadoLiberacaoFluxo r = LiberaContasFluxo(db(), contexto(), QStringLiteral("B1"), {a, b, c});
    // Removed before the checks, so the trigger is gone whatever they find.
    removeFalhaNaAtualizacao(db());
    EXPECT_FALSE(r.recusado);
    // The run goes in the order of the list: a is stored with its audit row, b fails and c is not
    // reached. recusado stays false, which tells a failed run from a refused one.
    EXPECT_EQ(r.gravados, 1);
    EXPECT_TRUE(r.erro.contains("falha forçada")) << r.erro.toStdString();
    EXPECT_EQ(estado(a).status, 2);
    EXPECT_EQ(estado(b).status, 0);
    EXPECT_EQ(estado(c).status, 0);
    EXPECT_EQ(auditorias(), 1);
}

TEST_P(LiberacaoFluxoTest, TheBankGridSumsPerAccount)
{
    // Payments count up to this day, while payables count by the period passed to
    // LeSaldosLiberacao, here 1 to 20 April.
    const QDate hoje = diaLib(15);
    baixa("R", "HON", "B1", "C1", diaLib(1), "1000");
    baixa("P", "ALU", "B1", "F1", diaLib(2), "300");
    // Written "Transf" here and "TRANSF" in the payable below; both spellings are taken as
    // transfers.
    baixa("P", "Transf", "B1", "B2", diaLib(3), "200"); // out of B1, into B2
    baixa("R", "HON", "B2", "C1", diaLib(4), "50");
    baixa("R", "HON", "B1", "C1", diaLib(16), "999");  // after today
    baixa("R", "HON", "B9", "C1", diaLib(4), "70");    // a third party's account
    pagar(2, "5", "120", "20", "B1", diaLib(10));
    pagar(3, "6", "80", "30", "B1", diaLib(12));
    pagar(1, "7", "500", "0", "B1", diaLib(12));        // not released
    pagar(2, "8", "400", "0", "B1", diaLib(25));        // outside the period
    pagar(2, "9", "60", "0", "B1", diaLib(12), "TRANSF"); // a transfer
    const auto saldos = LeSaldosLiberacao(db(), hoje, diaLib(1), diaLib(20), {});
    ASSERT_EQ(saldos.size(), 2u);
    EXPECT_EQ(saldos[0].codigo, "B2"); // "Banco Dois" before "Banco Um"
    // 50 received plus the 200 transferred from B1.
    EXPECT_EQ(SaldoLiberacao(saldos[0]).toString(2), "250.00");
    EXPECT_EQ(saldos[0].Usado.toString(2), "0.00");
    EXPECT_EQ(saldos[1].codigo, "B1");
    // 300 paid plus the 200 transferred out, leaving 1000 - 500 = 500 as the balance.
    EXPECT_EQ(saldos[1].Pagar.toString(2), "500.00");
    EXPECT_EQ(saldos[1].Receber.toString(2), "1000.00");
    EXPECT_EQ(SaldoLiberacao(saldos[1]).toString(2), "500.00");
    // The open parts of the released payables: (120 - 20) + (80 - 30) = 150, so 500 - 150 = 350
    // remains.
    EXPECT_EQ(saldos[1].Usado.toString(2), "150.00");
    EXPECT_EQ(RestanteLiberacao(saldos[1]).toString(2), "350.00");
    // The unit condition on the account: U1's only.
    const auto u1 = LeSaldosLiberacao(db(), hoje, diaLib(1), diaLib(20), QStringLiteral("U1"));
    ASSERT_EQ(u1.size(), 1u);
    EXPECT_EQ(u1[0].codigo, "B1");
}

TEST_P(LiberacaoFluxoTest, ThePayablesOfThePeriodByStatus)
{
    const int s0 = pagar(0, "1");
    const int s1 = pagar(1, "2");
    const int s2 = pagar(2, "3", "100", "0", "B1");
    const int s3 = pagar(3, "4");
    pagar(4, "5");
    pagar(0, "6", "100", "0", "", diaLib(25));
    // The block holds for ANA, the user passed in the queries below, so payable 7 stays out
    // although its date and status fit.
    db().exec("INSERT INTO RIROD_BLOQUEIOTIPOLAN (USUARIO, TIPOLAN) VALUES ('ANA', 'BLQ')");
    pagar(0, "7", "100", "0", "", diaLib(10), "BLQ");
    const auto ids = [&](int status) {
        QList<int> r;
        for (const CprLiberacao& c : LeCprLiberacao(db(), {diaLib(1), diaLib(20), status, {}, QStringLiteral("ANA")}))
            r << c.Cpr_ident;
        return r;
    };
    EXPECT_EQ(ids(0), QList<int>{s0});
    EXPECT_EQ(ids(1), QList<int>{s1});
    // Status 2 asks for more than its own value: it lists 0 to 3, leaving out the payable of
    // status 4 and the one dated the 25th.
    EXPECT_EQ(ids(2), (QList<int>{s0, s1, s2, s3}));
    const auto linhas = LeCprLiberacao(db(), {diaLib(1), diaLib(20), 2, {}, QStringLiteral("ANA")});
    EXPECT_EQ(linhas[2].Portador_ext, "Banco Um");
    // F1 is not registered as a client or supplier in this fixture.
    EXPECT_EQ(CliFOrLiberacao(linhas[0]), "Nao Encontrado");
    // Changes a copy in memory. The lower-case launch type is enough to replace the name by the
    // transfer text.
    CprLiberacao t = linhas[0];
    t.Tipolan = QStringLiteral("transf");
    EXPECT_EQ(CliFOrLiberacao(t), "Transferencia de numerario");
}

LAVRIX_INSTANTIATE_DB_TEST(LiberacaoFluxoTest);

} // namespace
} // namespace lavrix::test
