// The rules every invoice generation shares: the billing-day due date, the
// sector amounts, and on both engines the number taken inside the
// generation's transaction, the receivable, its links and the guarded
// time-sheet marks, all gone with a rollback.
#include "faturafixture.h"

#include "billing/data/receitafatura.h"
#include "billing/rules/regrasgeracaofatura.h"
#include "core/routines/datas.h"

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

// The billing day replaces the day of the typed date, is cut to the length of that month, and
// moves one month on when the result is not after today.
TEST(VencimentoDiaFaturamento, ClipsToTheMonthAndMovesPastDatesAMonthOn)
{
    struct Caso {
        const char* diaFat;
        QDate digitado, hoje, esperado;
    };
    const QDate abr10(2026, 4, 10);
    // The move starts from the date already cut: day 31 in April gives 30/04, and with today at
    // 30/04 it becomes 30/05, not 31/05. In the same way February's 28 leads to 28/03. A day
    // before the typed one is kept while it is still ahead of today (05/04 seen from 04/04). Text
    // that is no number, zero or blank leaves the typed date as it is.
    const Caso casos[] = {
        {"31", abr10, QDate(2026, 4, 1), QDate(2026, 4, 30)},
        {"31", abr10, QDate(2026, 4, 30), QDate(2026, 5, 30)},
        {"30", QDate(2026, 1, 5), QDate(2026, 1, 30), QDate(2026, 2, 28)},
        {"31", QDate(2026, 2, 3), QDate(2026, 3, 1), QDate(2026, 3, 28)},
        {"31", QDate(2026, 12, 1), QDate(2026, 12, 31), QDate(2027, 1, 31)},
        {" 29", QDate(2028, 2, 1), QDate(2028, 2, 28), QDate(2028, 2, 29)},
        {"5", abr10, QDate(2026, 4, 4), QDate(2026, 4, 5)},
        {"abc", abr10, QDate(2026, 4, 20), abr10},
        {"0", abr10, QDate(2026, 4, 1), abr10},
        {"", abr10, QDate(2026, 4, 1), abr10},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VencimentoDiaFaturamento(QString::fromLatin1(c.diaFat), c.digitado, c.hoje), c.esperado)
            << c.diaFat << " " << c.hoje.toString().toStdString();
}

// 4 April 2026 is a Saturday, so the next working day is Monday the 6th. With that Monday
// registered as a holiday the search goes on to Tuesday the 7th.
TEST(VencimentoDiaFaturamento, ProgrammedDateIsTheNextWorkingDay)
{
    core::Feriados semFeriado;
    core::Feriados segundaFeriado;
    // The arguments are day, then month: 6 April.
    segundaFeriado.adiciona(6, 4);
    const QDate sabado(2026, 4, 4);
    EXPECT_EQ(core::ProximoDiaUtil(sabado, semFeriado), QDate(2026, 4, 6));
    EXPECT_EQ(core::ProximoDiaUtil(sabado, segundaFeriado), QDate(2026, 4, 7));
}

// The parse result is dereferenced without a check, so pass only literals that parse, written with
// a decimal point.
Currency valor(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

// Adds in Currency and not in floating point, so the totals below can be compared for equality to
// the cent.
Currency soma(const QList<Currency>& l)
{
    Currency t;
    for (const Currency& v : l) t += v;
    return t;
}

TEST(ValoresSetorFatura, TwoSectorsShareDiscountAndRetentions)
{
    // S1 600,00 and S2 400,00, retentions 15,00 (IRRF 10,00 and CSLL 5,00).
    const core::ValoresRetencao impostos{10, 5, 0, 0, 0, 0};
    // The fields are gross, discount, retentions and rounding mode, filled by position. The net to
    // share is 1000 - 15 = 985, which at 60% and 40% gives 591 and 394. With a discount of 100 it
    // is 885, giving 531 and 354.
    const TotaisFatura semDesconto{1000, 0, 15, 0};
    EXPECT_EQ(RateioSetores({600, 400}, semDesconto, 985), (QList<Currency>{591, 394}));
    EXPECT_EQ(RateioSetores({600, 400}, {1000, 100, 15, 0}, 885), (QList<Currency>{531, 354}));
    // A gross of zero leaves no proportion to share by, so the sector's own 400 comes back
    // unchanged and neither the 385 nor the retentions touch it.
    EXPECT_EQ(RateioSetores({400}, {0, 0, 15, 0}, 385), (QList<Currency>{400}));

    // Every tax is split in the same proportion as the net: IRRF 10 becomes 6 and 4, and the
    // second sector's part of CSLL 5 is 2.
    const QList<ParteSetor> partes = PartesPorSetor({600, 400}, semDesconto, impostos);
    ASSERT_EQ(partes.size(), 2);
    EXPECT_EQ(partes[0].liquido, Currency(591));
    EXPECT_EQ(partes[1].liquido, Currency(394));
    EXPECT_EQ(partes[0].bruto, Currency(600));
    EXPECT_EQ(partes[0].retencoes.irrf, Currency(6));
    EXPECT_EQ(partes[1].retencoes.irrf, Currency(4));
    EXPECT_EQ(partes[1].retencoes.csll, Currency(2));
    EXPECT_EQ(PartesPorSetor({400}, {0, 0, 15, 0}, impostos).value(0).liquido, Currency(400));
}

// Whatever the mode does with each share, the last sector takes the difference, so the shares add
// up to the invoice to the cent.
TEST(ValoresSetorFatura, SharesAreCentsByTheRoundingModeAndAddUpToTheInvoice)
{
    // Three equal sectors of 1 000,00; retentions 184,50 (or 284,50 with
    // an ISS of 100,00 that does not split in thirds); truncation (mode 2)
    // or rounding (mode 0); an amount of discount that neither does.
    const struct {
        const char* nome;
        const char* desconto;
        const char* iss;
        int modo;
        const char *liquido, *ultimo, *issSetor, *issUltimo, *rateio, *rateioUltimo;
    } casos[] = {
        {"no discount, truncation", "0", "0", 2, "938.50", "938.50", "0", "0", "938.50", "938.50"},
        {"discount and ISS, truncation", "100", "100", 2, "871.83", "871.84", "33.33", "33.34", "871.83", "871.84"},
        {"discount and ISS, rounding", "100", "100", 0, "871.83", "871.84", "33.33", "33.34", "871.84", "871.82"},
        {"discount, rounding", "100", "0", 0, "905.17", "905.16", "0", "0", "905.17", "905.16"},
    };
    for (const auto& c : casos) {
        // Filled by position as well: PIS is the third value and ISS the fifth. Without the ISS
        // the others make 45 + 30 + 19,50 + 90 = 184,50.
        const core::ValoresRetencao impostos{45, 30, valor("19.50"), 90, valor(c.iss), 0};
        const TotaisFatura t{3000, valor(c.desconto), impostos.total(), c.modo};
        const QList<Currency> setores{1000, 1000, 1000};
        const QList<ParteSetor> partes = PartesPorSetor(setores, t, impostos);
        ASSERT_EQ(partes.size(), 3) << c.nome;
        QList<Currency> liquidos, iss, brutos;
        for (const ParteSetor& p : partes) {
            liquidos << p.liquido;
            iss << p.retencoes.iss;
            brutos << p.bruto;
            // PIS divides evenly (19,50 / 3 = 6,50), so no sector may differ here in either mode.
            EXPECT_EQ(p.retencoes.pis, valor("6.50")) << c.nome;
        }
        EXPECT_EQ(liquidos, (QList<Currency>{valor(c.liquido), valor(c.liquido), valor(c.ultimo)})) << c.nome;
        EXPECT_EQ(iss, (QList<Currency>{valor(c.issSetor), valor(c.issSetor), valor(c.issUltimo)})) << c.nome;
        // This is the rule the whole table protects: the sectors' nets may not lose or gain a cent
        // against the invoice's net.
        EXPECT_EQ(soma(liquidos), t.liquido()) << c.nome;
        EXPECT_EQ(soma(brutos), Currency(3000)) << c.nome;
        const QList<Currency> rateio = RateioSetores(setores, t, t.liquido());
        EXPECT_EQ(rateio, (QList<Currency>{valor(c.rateio), valor(c.rateio), valor(c.rateioUltimo)})) << c.nome;
        EXPECT_EQ(soma(rateio), t.liquido()) << c.nome;
    }
}

TEST(ValoresSetorFatura, TheRestGoesToTheLastPartWithAWeight)
{
    // The parts add up to 3 of 10, so 7 are left over. They go to the second part (2 + 7 = 9),
    // since the third has weight zero and must stay at zero. When no part has a weight the last
    // one takes the rest, and an empty list stays empty even though the total is 10.
    EXPECT_EQ(PartesComResto({1, 2, 0}, {1, 1, 0}, 10), (QList<Currency>{1, 9, 0}));
    EXPECT_EQ(PartesComResto({1, 2}, {0, 0}, 10), (QList<Currency>{1, 9}));
    EXPECT_TRUE(PartesComResto({}, {}, 10).isEmpty());
}

// Gives the tests a receivable whose figures agree with each other, and short readers for the
// invoice counter and for row counts.
class GravacaoFatura : public FaturaFixture {
protected:
    qint64 contador() { return db().scalar("SELECT Notaf FROM Rirod_Default_").toLongLong(); }
    int conta(const char* sql) { return db().scalar(QString::fromLatin1(sql)).toInt(); }
    ReceitaFatura receita(const QString& numero)
    {
        ReceitaFatura r;
        r.numdoc = numero;
        r.cliente = "C1";
        r.moeda = "R$";
        // Net and original value differ by the retention set below: 1000 - 15 = 985. The due date
        // is a Saturday and the programmed date the Monday after it.
        r.valor = 985;
        r.valorOr = 1000;
        r.aceite = r.digitado = QDate(2026, 4, 1);
        r.vencimento = QDate(2026, 4, 4);
        r.programada = QDate(2026, 4, 6);
        r.centro = "S1";
        r.tipolan = "VEN";
        r.identRate = 1;
        r.retencoes.irrf = 15;
        r.nossoNumero = "123";
        return r;
    }
    // A fixed moment, because the history text written on each sheet repeats it to the second.
    const QDateTime agora{QDate(2026, 4, 1), QTime(10, 0)};
};

// Runs the steps of a generation in one transaction: number, receivable, apportionment, links,
// marks. The receivable comes before its apportionment and links because both need the identifier
// it returns.
TEST_P(GravacaoFatura, WritesReceivableLinksApportionmentAndMarks)
{
    db().exec("UPDATE Rirod_Default_ SET Notaf = 1234");
    // The middle sheet belongs to another client than the invoice, which is what brings the extra
    // history line checked at the end.
    const QList<int> fichas{ficha("C1"), ficha("C2"), ficha("C1")};
    db::Transaction t(db());
    const QString numero = NumeroNovaFatura(db(), 0);
    EXPECT_EQ(numero, "1235");
    const int cpr = InsereReceitaFatura(db(), receita(numero));
    GravaRateioFatura(db(), cpr, {{"S1", Currency(591)}, {"S2", Currency(394)}});
    VinculaFichasFatura(db(), cpr, fichas, "ANA", agora);
    // Returns how many sheets were really marked, here all three.
    EXPECT_EQ(MarcaFichasFaturadas(db(), fichas, numero, agora, "ANA", "C1", "Um"), 3);
    t.commit();

    db::Query q = db().select("SELECT Tipodoc, Numdoc, Tipo, Status, Valor, Valor_Or, Irrf, Centro, Ident_Rate, nossonumero, "
                              "Dt_Progr FROM Rirod_ContaPR WHERE Cpr_ident = :c",
                              {{"c", cpr}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Tipodoc"), "FAT");
    EXPECT_EQ(q.text("Numdoc"), "1235");
    EXPECT_EQ(q.text("Tipo"), "R");
    EXPECT_EQ(q.toInt("Status"), 2);
    EXPECT_EQ(q.money("Valor"), Currency(985));
    EXPECT_EQ(q.money("Valor_Or"), Currency(1000));
    EXPECT_EQ(q.money("Irrf"), Currency(15));
    EXPECT_EQ(q.toInt("Ident_Rate"), 1);
    EXPECT_EQ(q.text("nossonumero"), "123");
    EXPECT_EQ(q.date("Dt_Progr"), QDate(2026, 4, 6));
    // 591 + 394 gives back the receivable's net value.
    EXPECT_EQ(conta("SELECT SUM(Valor_R) FROM Rirod_Rateio_CPR_Setor"), 985);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc WHERE Status_Fatura = 'Ativo'"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist WHERE cancelado = 0"), 3);
    EXPECT_EQ(contador(), 1235);
    db::Query f = db().select("SELECT Cliente, Status, Fatura, Hist FROM Rirod_FichaT ORDER BY Numero");
    while (f.next()) {
        EXPECT_EQ(f.toInt("Status"), 1);
        EXPECT_EQ(f.text("Fatura"), "1235");
        EXPECT_TRUE(f.text("Hist").contains("Ficha Faturada em 01/04/2026 10:00:00 por ANA na Fatura 1235"));
        // Only the sheet of C2 may say that it was invoiced to C1. On sheets of the invoice's own
        // client the sentence must be absent.
        EXPECT_EQ(f.text("Hist").contains("Faturado para o cliente :C1-Um"), f.text("Cliente") != "C1");
    }
}

// The first invoice of a new database is number 1, and so is the first of an
// older one whose counter was never set.
TEST_P(GravacaoFatura, TheFirstInvoiceOfANewDatabaseIsNumberOne)
{
    // The empty string stands for the database as created, and the second round puts NULL in the
    // counter. Both must give number 1.
    for (const char* antes : {"", "UPDATE Rirod_Default_ SET Notaf = NULL"}) {
        if (*antes) db().exec(antes);
        else ASSERT_EQ(contador(), 0);
        db::Transaction t(db());
        EXPECT_EQ(NumeroNovaFatura(db(), 0), "1") << antes;
        t.commit();
        EXPECT_EQ(contador(), 1) << antes;
        // Takes the counter back from 1, so that no round starts from the number used by the one
        // before it.
        db().exec("UPDATE Rirod_Default_ SET Notaf = 0");
    }
}

// A number other than zero is taken as already reserved and returned as it is. Zero asks for the
// next one, which is the only case that moves the counter.
TEST_P(GravacaoFatura, AReservedNumberLeavesTheCounter)
{
    db().exec("UPDATE Rirod_Default_ SET Notaf = 50");
    db::Transaction t(db());
    EXPECT_EQ(NumeroNovaFatura(db(), 77), "77");
    t.commit();
    EXPECT_EQ(contador(), 50);
}

TEST_P(GravacaoFatura, ALinkFailureAtTheThirdSheetLeavesNothing)
{
    db().exec("UPDATE Rirod_Default_ SET Notaf = 10");
    const QList<int> fichas{ficha("C1"), ficha("C1"), ficha("C1")};
    // Planted before the transaction opens: the third sheet already has an active link to another
    // receivable, so linking it again must fail after two sheets have gone through.
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura, Usuario) "
              "VALUES (999, :f, 'Ativo', 'BIA')",
              {{"f", fichas[2]}});
    {
        db::Transaction t(db());
        const QString numero = NumeroNovaFatura(db(), 0);
        const int cpr = InsereReceitaFatura(db(), receita(numero));
        GravaRateioFatura(db(), cpr, {{"S1", Currency(985)}});
        // By now the number, the receivable, the apportionment and the first links have been
        // written, so the rollback has real work to undo.
        EXPECT_ANY_THROW(VinculaFichasFatura(db(), cpr, fichas, "ANA", agora));
        t.rollback();
    }
    // The counter is back at 10, not 11, so the failed attempt does not use up a number.
    EXPECT_EQ(contador(), 10);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor"), 0);
    // The one row left is the planted link, which was never part of the transaction.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FichaT WHERE Status <> 0"), 0);
}

// Marking skips a sheet that is already invoiced. The second call gets two sheets and returns 1,
// and the sheet taken first keeps invoice 7. The returned count is how a caller can tell that a
// sheet was missed.
TEST_P(GravacaoFatura, SheetsInvoicedMeanwhileAreNotMarkedAgain)
{
    const QList<int> fichas{ficha("C1"), ficha("C1")};
    db::Database outra = secondConnection();
    EXPECT_EQ(MarcaFichasFaturadas(outra, {fichas[1]}, "7", agora, "BIA", "C1", "Um"), 1);
    EXPECT_EQ(MarcaFichasFaturadas(db(), fichas, "8", agora, "ANA", "C1", "Um"), 1);
    EXPECT_EQ(db().scalar("SELECT Fatura FROM Rirod_FichaT WHERE Numero = :n", {{"n", fichas[1]}}).toString(), "7");
}

// The first transaction commits before the second opens on another connection, which must then go
// on from the stored 21 and not from the 20 it could have seen earlier.
TEST_P(GravacaoFatura, TwoGenerationsGetConsecutiveNumbers)
{
    db().exec("UPDATE Rirod_Default_ SET Notaf = 20");
    db::Database outra = secondConnection();
    {
        db::Transaction t(db());
        EXPECT_EQ(NumeroNovaFatura(db(), 0), "21");
        t.commit();
    }
    db::Transaction t2(outra);
    EXPECT_EQ(NumeroNovaFatura(outra, 0), "22");
    t2.commit();
}

LAVRIX_INSTANTIATE_DB_TEST(GravacaoFatura);

} // namespace
} // namespace lavrix::test
