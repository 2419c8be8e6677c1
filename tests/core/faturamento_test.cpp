// Billing central marks, franchise balance, receivable history, hour budget
// and the launch-type group condition, on both engines.
#include "moneytest.h"

#include "core/money/faturamento.h"

namespace {

using namespace lavrix;
using namespace lavrix::core;
using test::dia;

// The helpers of this fixture feed and read one table: central() inserts marks, marcas() folds the
// whole table into one string. A single comparison therefore shows both the rows a call changed
// and the rows it had to leave alone.
class FaturamentoTest : public test::MoneyDbTest {
protected:
    // Date and client are the same for each row, so contract, type and account alone tell rows
    // apart. The account is a QVariant because NULL and an empty string are different stored
    // values and the tests need both.
    void central(const char* contrato, const char* tipo, QVariant conta)
    {
        db().exec("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Conta) VALUES (:d, :c, 'CLI', :t, :k)",
                  {{"d", dia(2024, 5, 10)}, {"c", contrato}, {"t", tipo}, {"k", conta}});
    }
    // A row reads contract/account=Faturado Parcial NumDoc with nothing between the last three:
    // K1/CX1=11F11 is Faturado 1, Parcial 1, document F11. Ordering by Ident keeps the rows in
    // insertion order, which the expected strings rely on.
    QString marcas()
    {
        db::Query q = db().select("SELECT Contrato, Conta, Faturado, Parcial, NumDoc FROM Rirod_CentralFat ORDER BY Ident");
        QStringList r;
        while (q.next())
            r << q.text("Contrato") + "/" + (q.isNull("Conta") ? "null" : q.text("Conta")) + "=" + q.text("Faturado") +
                     q.text("Parcial") + q.text("NumDoc");
        return r.join(' ');
    }
};

TEST_P(FaturamentoTest, CentralMarksByAccount)
{
    central("K1", "D", QVariant());
    central("K1", "D", "");
    central("K1", "D", "CX1");
    central("K1", "T", QVariant());
    central("K2", "D", QVariant());
    // An empty account covers both NULL and an empty string, so the first two rows are marked and
    // CX1 is not. The fourth row differs only in its type and the fifth only in its contract; both
    // stay at 00.
    AtualizaCentralFat("K1", "CLI", dia(2024, 5, 10), "D", "F10", "", false);
    EXPECT_EQ(marcas(), "K1/null=10F10 K1/=10F10 K1/CX1=00 K1/null=00 K2/null=00");
    // The final true sets Parcial along with Faturado, giving 11 where the call before gave 10.
    AtualizaCentralFat("K1", "CLI", dia(2024, 5, 10), "D", "F11", "CX1", true);
    EXPECT_EQ(marcas(), "K1/null=10F10 K1/=10F10 K1/CX1=11F11 K1/null=00 K2/null=00");
    // The account is a bound value.
    AtualizaCentralFat("K1", "CLI", dia(2024, 5, 10), "D", "F12", "CX1' OR '1'='1", false);
    // Spliced into the SQL text, the quote would turn the filter into a true OR and F12 would show
    // up in the rows. Bound, it is just an account that no row has.
    EXPECT_EQ(marcas(), "K1/null=10F10 K1/=10F10 K1/CX1=11F11 K1/null=00 K2/null=00");
    // Cancelling finds rows by document and type and clears Faturado alone: 11F11 becomes 01F11,
    // with Parcial and the document number kept.
    CancelaCentralFat("F11", "D");
    // F10 sits only on rows of type D, so asking for type T changes nothing.
    CancelaCentralFat("F10", "T");
    EXPECT_EQ(marcas(), "K1/null=10F10 K1/=10F10 K1/CX1=01F11 K1/null=00 K2/null=00");
}

TEST_P(FaturamentoTest, FranchiseBalance)
{
    // RETURNING hands back the generated key from the insert itself, so no second query is needed
    // to find the row.
    const int id = db().scalar("INSERT INTO Rirod_Franquia_Distribuida (IdPeriodo, Mes, Ano, Consumo, Saldo) "
                               "VALUES (1, 5, 2024, 0, 10) RETURNING Ident")
                       .toInt();
    // The balance is replaced, not added to: from 10 it becomes -1.25, where adding would give
    // 8.75. It may go below zero. Both numbers are exact in binary, so the tests below can compare
    // doubles for equality.
    AtualizaSaldoFranquia(id, 2.5, -1.25);
    EXPECT_EQ(db().scalar("SELECT Saldo FROM Rirod_Franquia_Distribuida WHERE Ident = :i", {{"i", id}}).toDouble(), -1.25);
    EXPECT_EQ(db().scalar("SELECT Consumo FROM Rirod_Franquia_Distribuida WHERE Ident = :i", {{"i", id}}).toDouble(), 2.5);
}

TEST_P(FaturamentoTest, HistorySnapshotIsAllOrNothing)
{
    // This starts a chain of four source rows: the receivable, its write-off linked by Ident_Cpr,
    // and a sector split for each of the two linked by Rateio_Or. Each row has its own history
    // table, and a value checked there later.
    const int cpr = conta({{"Tipo", "R"}, {"Cliente", "CLI"}, {"Valor", m("123.45")}, {"Historico", "linha 1"},
                           {"Dt_Vencim", dia(2024, 6, 1)}, {"Ident_Rate", 1}, {"id_substatus", 3}});
    const int bx = db().scalar("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, "
                               "Valor, Centro, Dt_baixa, Portador, Ident_Cpr, BxGerBoleto) VALUES ('DOC', 'B1', 'CLI', "
                               "'R', 'DOC', 'B1', '3.01', 100, '1', :d, 'CX', :c, 7) RETURNING B_Ident",
                               {{"d", dia(2024, 5, 20)}, {"c", cpr}})
                   .toInt();
    db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 23.45, :c)", {{"c", cpr}});
    db().exec("INSERT INTO Rirod_Rateio_CB_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S2', 100, :b)", {{"b", bx}});
    // The snapshot time is passed in rather than read from the clock, so DataHist can be compared
    // exactly.
    const QDateTime quando(QDate(2024, 5, 31), QTime(23, 0));
    GravaHistoricoCPR(quando);
    {
        db::Query q = db().select("SELECT * FROM Rirod_ContaPR_Hist");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.toInt("Cpr_ident"), cpr);
        EXPECT_EQ(q.dateTime("DataHist"), quando);
        EXPECT_EQ(q.money("Valor"), test::dinheiro("123.45"));
        EXPECT_EQ(q.text("Historico"), "linha 1");
        EXPECT_EQ(q.dateTime("Dt_Vencim"), dia(2024, 6, 1));
        EXPECT_EQ(q.toInt("id_substatus"), 3);
        // The insert above names no DCSLL, yet the history row reads as the text 0.0, so this pins
        // the text form and not only the number.
        EXPECT_EQ(q.text("DCSLL"), "0.0");
    }
    EXPECT_EQ(db().scalar("SELECT BxGerBoleto FROM Rirod_ContPrBx_Hist WHERE B_Ident = :b", {{"b", bx}}).toInt(), 7);
    EXPECT_EQ(db().scalar("SELECT Setor FROM Rirod_Rateio_CPR_Setor_Hist WHERE Rateio_Or = :c", {{"c", cpr}}).toString(), "S1");
    EXPECT_EQ(db().scalar("SELECT Setor FROM Rirod_Rateio_CB_Setor_Hist WHERE Rateio_Or = :b", {{"b", bx}}).toString(), "S2");

    // The third copy fails: none of the second snapshot stays.
    db().exec("DROP TABLE Rirod_Rateio_CPR_Setor_Hist");
    EXPECT_THROW(GravaHistoricoCPR(quando.addDays(1)), db::DbError);
    // The one row in each table comes from the first snapshot. A count of 2 would mean that the
    // second one's earlier copies outlived its failure.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR_Hist").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContPrBx_Hist").toInt(), 1);
    // The failed call must close its transaction before the exception reaches the caller;
    // otherwise later statements on this connection would run inside it.
    EXPECT_EQ(db().transactionDepth(), 0);
}

// This needs no database, so it is a plain TEST and does not run once per engine.
TEST(HoursText, MinutesToHours)
{
    // Hours are the whole part of minutes over 60, padded to two digits but free to grow: 450 is 7
    // x 60 + 30, so 07:30, and 6005 is 100 x 60 + 5, so 100:05. Zero gives five blanks, the width
    // of 00:00, instead of a time.
    const struct {
        int minutos;
        const char* texto;
    } casos[] = {{450, "07:30"}, {600, "10:00"}, {0, "     "}, {59, "00:59"}, {6005, "100:05"},
                 {-30, "00:30"}, {-5, "00:05"},  {-90, "-1:30"}};
    for (const auto& c : casos) EXPECT_EQ(Transforma_Min_Hora_Brisco(c.minutos), c.texto) << c.minutos;
}

TEST_P(FaturamentoTest, HourBudgetLeft)
{
    // With no budget row for the folder the answer is a notice, led by the same carriage return as
    // the balance lines.
    EXPECT_EQ(SaldoBudgetHoras("P-1"), "\rBudget de horas não utilizado");

    // The balance text shows descriptions while budgets store codes, so these rows turn G2 into
    // Tributário and I1 into Primeira. A time sheet names only its lawyer; the lawyer's row
    // supplies the group.
    db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo, Descricao) VALUES ('G1', 'Contencioso'), ('G2', 'Tributário')");
    db().exec("INSERT INTO Rirod_Instancia (Codigo, Descicao, nivel) VALUES ('I1', 'Primeira', 1)");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, GrupoAdv) VALUES ('A1', 'Ana', 'G1'), ('A2', 'Bia', 'G2')");
    // Hours are bound as text because the column takes what a user typed, such as 10:00 or 02,0.
    auto budget = [&](const char* pasta, const char* instancia, const char* grupo, const char* horas) {
        db().exec("INSERT INTO RIROD_PASTAS_BUDGET (PB_Codigo_Comp, PB_Instancia, PB_Grupo_adv, PB_horas) "
                  "VALUES (:p, :i, :g, :h)",
                  {{"p", pasta}, {"i", instancia}, {"g", grupo}, {"h", horas}});
    };
    auto ficha = [&](const char* pasta, const char* advogado, const char* instancia, const char* tempo) {
        db().exec("INSERT INTO Rirod_FichaT (Pasta, Advogado, Cliente, Instancia, Tempo) VALUES (:p, :a, 'CLI', :i, :t)",
                  {{"p", pasta}, {"a", advogado}, {"i", instancia}, {"t", tempo}});
    };
    budget("P-1", "Todas", "Todas", "10:00");
    ficha("P-1", "A1", "I1", "01:15");
    ficha("P-1", "A2", "I2", "01:15");
    ficha("P-2", "A1", "I1", "05:00");
    // In minutes: 600 - 75 - 75 = 450, which is 07:30. Todas counts sheets of both instances and
    // both groups, while the five hours on P-2 belong to another folder.
    EXPECT_EQ(SaldoBudgetHoras("P-1"), "\rRestante Todas - Grupo Todas : 07:30 hora(s)");

    // Without time sheets the whole budget is left.
    budget("P-3", "Todas", "Todas", "10:00");
    EXPECT_EQ(SaldoBudgetHoras("P-3"), "\rRestante Todas - Grupo Todas : 10:00 hora(s)");

    // Per instance, per group and both; a comma read as a decimal mark.
    budget("P-1", "I1", "Todas", "04:00");
    // 02,0 is two hours, 120 minutes. Only A2 belongs to G2, so 120 - 75 leaves 45, shown as
    // 00:45.
    budget("P-1", "Todas", "G2", "02,0");
    budget("P-1", "I1", "G1", "01:00");
    ficha("P-1", "A1", "I1", "00:30");
    // The new half hour lowers the general budget from 450 to 420 minutes, 07:00. Instance I1 has
    // 240 - 75 - 30 = 135, which is 02:15. Lines for Todas come before those of an instance,
    // although the I1 budget was inserted before the G2 one.
    EXPECT_EQ(SaldoBudgetHoras("P-1"), "\rRestante Todas - Grupo Todas : 07:00 hora(s)"
                                       "\rRestante Todas - Grupo Tributário : 00:45 hora(s)"
                                       "\rRestante Primeira - Grupo Todas : 02:15 hora(s)"
                                       "\rRestante Primeira - Grupo Contencioso : 00:45 hora(s)");
}

TEST_P(FaturamentoTest, LaunchTypeGroupsAsOneBoundCondition)
{
    EXPECT_TRUE(MultiplosGruposTipoLancto({}, "", "TipoLan").isEmpty());
    // A list of blank groups restricts nothing, so callers can append andClause() to a query
    // without testing for it.
    EXPECT_EQ(MultiplosGruposTipoLancto({"", ""}, "C.", "TipoLan").andClause(), QString());
    // A column name cannot be bound and ends up in the SQL text, so a name that is not a plain
    // identifier throws instead.
    EXPECT_THROW(MultiplosGruposTipoLancto({"1"}, "", "TipoLan; DELETE"), std::invalid_argument);
    // The types are picked as near misses: 1X2.001 would match 1_2 if the underscore worked as a
    // LIKE wildcard, and 3.011 shows that 3.01 is a prefix and not a whole code.
    for (const char* t : {"1_2.001", "1X2.001", "3.01", "3.011", "4.01"})
        conta({{"Tipo", "R"}, {"Cliente", "CLI"}, {"Tipolan", t}});
    // The clause goes into the text first and its values are bound afterwards, because the
    // placeholders must exist before bindTo() can fill them.
    auto tipos = [&](const db::SqlCondition& c) {
        db::Query q = db().query("SELECT C.Tipolan FROM Rirod_ContaPR C WHERE 1 = 1" + c.andClause() + " ORDER BY C.Tipolan");
        c.bindTo(q);
        q.exec();
        QStringList r;
        while (q.next()) r << q.text("Tipolan");
        return r;
    };
    // The blank entry in the middle is dropped. Used as a prefix it would match every type.
    EXPECT_EQ(tipos(MultiplosGruposTipoLancto({"1_2", "", "3.01"}, "C.", "TipoLan")),
              (QStringList{"1_2.001", "3.01", "3.011"}));
    // The alias works with or without its dot, as C. above and C here.
    EXPECT_EQ(tipos(MultiplosGruposTipoLancto({"4"}, "C", "TipoLan")), QStringList{"4.01"});
    EXPECT_EQ(tipos(MultiplosGruposTipoLancto({"4' OR '1'='1"}, "", "TipoLan")), QStringList());
}

LAVRIX_INSTANTIATE_DB_TEST(FaturamentoTest);

} // namespace
