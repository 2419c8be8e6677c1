// The cash flow by launch type on both engines: a three-level tree of
// launch types summed by the prefix rule against sums taken apart, the
// indentation, a failure after the deletion leaving the old rows, a partly
// paid record at two rates taken at today's rate, and the period's totals.
#include "finance_reports/data/dadosfluxodet.h"
#include "finance_reports/rules/fluxodet.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

QDate diaDet(int d) { return QDate(2026, 6, d); }
// The parse result is dereferenced directly, so the literals passed in must be valid amounts with
// a decimal point.
Currency brlDet(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// Makes inserts into the result table fail while deletions still pass, which places the error in
// the middle of a rebuild. PostgreSQL needs a function behind the trigger; the other branch raises
// the error in the trigger body. Both use the same message, which the test looks for.
void criaFalhaNaInsercaoDet(db::Database& db)
{
    if (db.engine() == db::Engine::PostgreSQL) {
        db.exec(QStringLiteral("CREATE OR REPLACE FUNCTION falha_fluxodet() RETURNS trigger AS $$ BEGIN "
                               "RAISE EXCEPTION 'falha na gravação'; END $$ LANGUAGE plpgsql"));
        db.exec(QStringLiteral("CREATE TRIGGER trg_falha_fluxodet BEFORE INSERT ON Rirod_FluxoDet FOR EACH ROW "
                               "EXECUTE FUNCTION falha_fluxodet()"));
    } else {
        db.exec(QStringLiteral("CREATE TRIGGER trg_falha_fluxodet BEFORE INSERT ON Rirod_FluxoDet "
                               "BEGIN SELECT RAISE(ABORT, 'falha na gravação'); END"));
    }
}

void removeFalhaNaInsercaoDet(db::Database& db)
{
    if (db.engine() == db::Engine::PostgreSQL) {
        // The trigger goes first, since PostgreSQL refuses to drop a function that a trigger still
        // depends on.
        db.exec(QStringLiteral("DROP TRIGGER IF EXISTS trg_falha_fluxodet ON Rirod_FluxoDet"));
        db.exec(QStringLiteral("DROP FUNCTION IF EXISTS falha_fluxodet()"));
    } else {
        db.exec(QStringLiteral("DROP TRIGGER IF EXISTS trg_falha_fluxodet"));
    }
}

// The tests insert records with cpr(), rebuild with AtualFluxDet() and read the stored table back,
// so linhas() shows the state of the last rebuild.
class FluxoDetTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec("DELETE FROM Rirod_Tipolan");
        // Type 3 never gets a record, so its absence from the expected lists shows that types
        // without movement produce no row.
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao) VALUES ('1.', 'Despesas'), ('1.01.', 'Pessoal'), "
                  "('1.01.001', 'Salários'), ('1.01.002', 'Encargos'), ('1.02', 'Aluguel'), ('2.', 'Receitas'), "
                  "('2.01', 'Honorários'), ('3', 'Sem movimento')");
    }
    // The defaults describe an unpaid record in the middle of the period, so a call spells out
    // only what matters to its test. The generated key is returned for linking payments to the
    // record.
    int cpr(const char* tipo, const char* tipolan, const char* valor, const char* pago = "0", int status = 0,
            QDate d = diaDet(10), const char* moeda = "R$", const char* centro = "S1")
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Unidade, Moeda, "
                           "Valor, Valor_pg, Dt_Progr, Desconto) VALUES ('FAT', '1', 'C1', :t, :tl, :s, :ce, '', :m, :v, :p, "
                           ":d, 0) RETURNING Cpr_ident",
                           {{"t", tipo}, {"tl", tipolan}, {"s", status}, {"ce", centro}, {"m", moeda},
                            {"v", QVariant::fromValue(brlDet(valor))}, {"p", QVariant::fromValue(brlDet(pago))}, {"d", d.startOfDay()}})
            .toInt();
    }
    ParametrosFluxoDet parametros(const char* centro = "")
    {
        ParametrosFluxoDet p;
        p.filtro = {diaDet(1), diaDet(30), QString::fromLatin1(centro), {}};
        // A fixed day decides which exchange rate counts as today's, independent of the clock.
        p.hoje = diaDet(15);
        return p;
    }
    QStringList linhas()
    {
        QStringList r;
        for (const LinhaFluxoDet& l : LeFluxoDet(db()))
            r << QStringLiteral("%1 %2 %3").arg(l.tipo, l.Pagar.toString(2), l.Receber.toString(2));
        return r;
    }
    // The open amount of the codes starting with a prefix, summed apart.
    QString somaAparte(const char* tipo, const char* prefixo)
    {
        Currency s;
        // The end is exclusive at midnight after the 30th, so the whole last day counts. The
        // prefix is compared here in C++ and not in the query, which keeps this sum independent of
        // the rule under test.
        db::Query q = db().select("SELECT Tipolan, Valor, Valor_pg FROM Rirod_ContaPR WHERE Tipo = :t AND Status < 4 "
                                  "AND Dt_Progr >= :de AND Dt_Progr < :ate",
                                  {{"t", tipo}, {"de", diaDet(1).startOfDay()}, {"ate", diaDet(30).addDays(1).startOfDay()}});
        while (q.next())
            if (q.text("Tipolan").startsWith(QString::fromLatin1(prefixo))) s += q.money("Valor") - q.money("Valor_pg");
        return s.toString(2);
    }
};

TEST_P(FluxoDetTest, ATreeOfLaunchTypesSumsByPrefix)
{
    cpr("P", "1.01.001", "1000.10");
    cpr("P", "1.01.001", "500", "200", 3);
    cpr("P", "1.01.002", "250.45");
    cpr("P", "1.02", "800");
    cpr("P", "1.02", "90", "0", 4);               // paid: left out
    cpr("P", "1.02", "70", "0", 0, diaDet(1).addDays(-1)); // before the period
    cpr("R", "2.01", "3000");
    cpr("R", "1.02", "15");                       // a receivable of an expense type
    AtualFluxDet(db(), parametros());
    // The open part of the second record is 500 - 200 = 300, so 1.01.001 has 1300.10. With 250.45
    // the group 1.01. reaches 1550.55, and with the 800 of 1.02 the top group reaches 2350.55.
    EXPECT_EQ(linhas(), (QStringList{"1. 2350.55 15.00", "1.01. 1550.55 0.00", "1.01.001 1300.10 0.00",
                                      "1.01.002 250.45 0.00", "1.02 800.00 15.00", "2. 0.00 3000.00", "2.01 0.00 3000.00"}));
    for (const LinhaFluxoDet& l : LeFluxoDet(db())) {
        EXPECT_EQ(l.Pagar.toString(2), somaAparte("P", l.tipo.toLatin1().constData())) << l.tipo.toStdString();
        EXPECT_EQ(l.Receber.toString(2), somaAparte("R", l.tipo.toLatin1().constData())) << l.tipo.toStdString();
    }
    // The description's indentation: a group one level less than its members.
    EXPECT_EQ(TipoExtFluxoDet("1.", "Despesas"), "Despesas");
    // Each level adds eight spaces. The point that closes a group code does not count as a level,
    // so 1.01. and 1.02 are indented alike.
    EXPECT_EQ(TipoExtFluxoDet("1.01.", "Pessoal"), QString(8, ' ') + "Pessoal");
    EXPECT_EQ(TipoExtFluxoDet("1.01.001", "Salários"), QString(16, ' ') + "Salários");
    EXPECT_EQ(TipoExtFluxoDet("1.02", "Aluguel"), QString(8, ' ') + "Aluguel");
    EXPECT_EQ(TipoExtFluxoDet("3", "Sem movimento"), "Sem movimento");
    // The totals equal the independent sums of the fixture.
    const TotaisFluxoDet t = LeTotaisFluxoDet(db(), parametros().filtro);
    EXPECT_EQ(t.debitos.toString(2), somaAparte("P", ""));
    EXPECT_EQ(t.creditos.toString(2), somaAparte("R", ""));
    // Credits less debits: 3000 + 15 - 2350.55 = 664.45.
    EXPECT_EQ(t.total().toString(2), "664.45");
}

TEST_P(FluxoDetTest, TheSectorLimitsTheRebuild)
{
    cpr("P", "1.02", "100", "0", 0, diaDet(10), "R$", "S1");
    cpr("P", "1.02", "40", "0", 0, diaDet(10), "R$", "S2");
    // The rebuild takes the sector from the filter, so the 100 of S1 is missing from the leaf and
    // from its group alike.
    AtualFluxDet(db(), parametros("S2"));
    EXPECT_EQ(linhas(), (QStringList{"1. 40.00 0.00", "1.02 40.00 0.00"}));
    EXPECT_EQ(LeTotaisFluxoDet(db(), parametros("S2").filtro).debitos.toString(2), "40.00");
}

TEST_P(FluxoDetTest, AFailureAfterTheDeletionKeepsTheOldRows)
{
    cpr("P", "1.02", "100");
    AtualFluxDet(db(), parametros());
    const QStringList antes = linhas();
    // With an empty list the final comparison would also hold if the old rows had been lost.
    ASSERT_FALSE(antes.isEmpty());
    // A rebuild that went through would now store 150, so old and new rows can be told apart.
    cpr("P", "1.02", "50");
    criaFalhaNaInsercaoDet(db());
    try {
        AtualFluxDet(db(), parametros());
        // This records the failure without leaving the test, so the trigger is still removed
        // below.
        ADD_FAILURE() << "the rebuild did not fail";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("falha na gravação")) << e.what();
    }
    // The trigger has to go before another test rebuilds the table, or that rebuild would fail
    // too.
    removeFalhaNaInsercaoDet(db());
    EXPECT_EQ(linhas(), antes);
}

TEST_P(FluxoDetTest, APartlyPaidRecordAtTwoRatesIsTakenAtTodaysRate)
{
    // The rate is dated the 1st and today is the 15th, so the latest rate up to today has to be
    // found.
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'US$', 5)", {{"d", diaDet(1).startOfDay()}});
    const int id = cpr("P", "1.02", "100", "20", 3, diaDet(10), "US$");
    // Adds a payment with its own exchange rate and ties it to the record through its key. The two
    // payments of 10 match the 20 stored as paid.
    const auto baixa = [&](const char* valor, const char* cambio, int dia) {
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
                  "Dt_baixa, Portador, Ident_Cpr, moeda, Desconto, dataCambioBX, valorCambioBX) VALUES ('FAT', '1', 'C1', 'P', "
                  "'FAT', '1', '1.02', :v, 'S1', :d, 'B1', :c, 'US$', 0, :d, :t)",
                  {{"v", QVariant::fromValue(brlDet(valor))}, {"d", diaDet(dia).startOfDay()}, {"c", id},
                   {"t", QVariant::fromValue(brlDet(cambio))}});
    };
    baixa("10", "4", 2);
    baixa("10", "6", 3);
    cpr("R", "2.01", "30", "0", 0, diaDet(12), "R$");
    ParametrosFluxoDet p = parametros();
    p.multiplasMoedas = true;
    p.moeda = QStringLiteral("R$");
    AtualFluxDet(db(), p);
    // 100 x 5 (today) less 10 x 4 and 10 x 6; a type without records sums 0.
    EXPECT_EQ(linhas(), (QStringList{"1. 400.00 0.00", "1.02 400.00 0.00", "2. 0.00 30.00", "2.01 0.00 30.00"}));
    EXPECT_EQ(LeFluxoDet(db()).front().Moeda, "R$");
    // Without several currencies the stored amounts are summed as they are.
    p.multiplasMoedas = false;
    // The second rebuild replaces the converted rows; the first now shows 100 - 20 = 80 with no
    // rate applied.
    AtualFluxDet(db(), p);
    EXPECT_EQ(linhas().front(), "1. 80.00 0.00");
}

LAVRIX_INSTANTIATE_DB_TEST(FluxoDetTest);

} // namespace
} // namespace lavrix::test
