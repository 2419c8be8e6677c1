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

TEST(VencimentoDiaFaturamento, ClipsToTheMonthAndMovesPastDatesAMonthOn)
{
    struct Caso {
        const char* diaFat;
        QDate digitado, hoje, esperado;
    };
    const QDate abr10(2026, 4, 10);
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

TEST(VencimentoDiaFaturamento, ProgrammedDateIsTheNextWorkingDay)
{
    core::Feriados semFeriado;
    core::Feriados segundaFeriado;
    segundaFeriado.adiciona(6, 4);
    const QDate sabado(2026, 4, 4);
    EXPECT_EQ(core::ProximoDiaUtil(sabado, semFeriado), QDate(2026, 4, 6));
    EXPECT_EQ(core::ProximoDiaUtil(sabado, segundaFeriado), QDate(2026, 4, 7));
}

TEST(ValoresSetorFatura, TwoSectorsShareDiscountAndRetentions)
{
    // S1 600,00 and S2 400,00, no discount, retentions 15,00.
    EXPECT_EQ(ValorRateioSetor(600, 0, 15, 1000, 0), Currency(591));
    EXPECT_EQ(ValorRateioSetor(400, 0, 15, 1000, 0), Currency(394));
    EXPECT_EQ(ValorRateioSetor(400, 10, 15, 1000, 0), Currency(354));
    EXPECT_EQ(ValorRateioSetor(400, 0, 15, 0, 0), Currency(400));

    const ParteSetor s1 = ParteDoSetor(600, 1000, 0, 15, 0);
    const ParteSetor s2 = ParteDoSetor(400, 1000, 0, 15, 0);
    EXPECT_EQ(s1.liquido, Currency(591));
    EXPECT_EQ(s2.liquido, Currency(394));
    EXPECT_EQ(RetencaoDoSetor(*Currency::parse(u"10.00"), s1.fracao), Currency(6));
    EXPECT_EQ(RetencaoDoSetor(*Currency::parse(u"10.00"), s2.fracao), Currency(4));
    EXPECT_EQ(ParteDoSetor(400, 0, 0, 15, 0).liquido, Currency(400));
}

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
    const QDateTime agora{QDate(2026, 4, 1), QTime(10, 0)};
};

TEST_P(GravacaoFatura, WritesReceivableLinksApportionmentAndMarks)
{
    db().exec("UPDATE Rirod_Default_ SET Notaf = 1234");
    const QList<int> fichas{ficha("C1"), ficha("C2"), ficha("C1")};
    db::Transaction t(db());
    const QString numero = NumeroNovaFatura(db(), 0);
    EXPECT_EQ(numero, "1235");
    const int cpr = InsereReceitaFatura(db(), receita(numero));
    GravaRateioFatura(db(), cpr, {{"S1", Currency(591)}, {"S2", Currency(394)}});
    VinculaFichasFatura(db(), cpr, fichas, "ANA", agora);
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
    EXPECT_EQ(conta("SELECT SUM(Valor_R) FROM Rirod_Rateio_CPR_Setor"), 985);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc WHERE Status_Fatura = 'Ativo'"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist WHERE cancelado = 0"), 3);
    EXPECT_EQ(contador(), 1235);
    db::Query f = db().select("SELECT Cliente, Status, Fatura, Hist FROM Rirod_FichaT ORDER BY Numero");
    while (f.next()) {
        EXPECT_EQ(f.toInt("Status"), 1);
        EXPECT_EQ(f.text("Fatura"), "1235");
        EXPECT_TRUE(f.text("Hist").contains("Ficha Faturada em 01/04/2026 10:00:00 por ANA na Fatura 1235"));
        EXPECT_EQ(f.text("Hist").contains("Faturado para o cliente :C1-Um"), f.text("Cliente") != "C1");
    }
}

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
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura, Usuario) "
              "VALUES (999, :f, 'Ativo', 'BIA')",
              {{"f", fichas[2]}});
    {
        db::Transaction t(db());
        const QString numero = NumeroNovaFatura(db(), 0);
        const int cpr = InsereReceitaFatura(db(), receita(numero));
        GravaRateioFatura(db(), cpr, {{"S1", Currency(985)}});
        EXPECT_ANY_THROW(VinculaFichasFatura(db(), cpr, fichas, "ANA", agora));
        t.rollback();
    }
    EXPECT_EQ(contador(), 10);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FichaT WHERE Status <> 0"), 0);
}

TEST_P(GravacaoFatura, SheetsInvoicedMeanwhileAreNotMarkedAgain)
{
    const QList<int> fichas{ficha("C1"), ficha("C1")};
    db::Database outra = secondConnection();
    EXPECT_EQ(MarcaFichasFaturadas(outra, {fichas[1]}, "7", agora, "BIA", "C1", "Um"), 1);
    EXPECT_EQ(MarcaFichasFaturadas(db(), fichas, "8", agora, "ANA", "C1", "Um"), 1);
    EXPECT_EQ(db().scalar("SELECT Fatura FROM Rirod_FichaT WHERE Numero = :n", {{"n", fichas[1]}}).toString(), "7");
}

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
