// The client's sheets a limit counts: the selection answered from the rows
// a recalculation run keeps gives what the statement gives, case by case,
// and after a save of the run the kept rows follow it.
#include "support/dbtest.h"

#include "contracts/data/consumofichas.h"
#include "core/routines/fichasdaexecucao.h"
#include "platform/money/currency.h"

#include <functional>

namespace lavrix::test {
namespace {

using namespace contracts::dados;

// Each check compares a selection read straight from the database with the same selection read
// while a core::FichasDaExecucao object lives. The lists are plain text built by linhas, so a
// difference in day, minutes, quantity, status, sector or either value shows up in the failure.
class ConsumoFichasTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Numbers follow the insert order; two on 10/03, one without a
        // contract, one of another contract and folder, an empty-string
        // contract, a blocked one, a sector with spaces and another client.
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Tempo, Status, Setor, ValorT, ValorT_Se_Faturavel, contrato, Pasta) VALUES "
            "('A', 'C1', '2026-03-02 00:00:00', '01:30', 0, 'S1', 150.10, 150.10, 'K1', 'P1'),"
            "('A', 'C1', '2026-03-10 00:00:00', '00:45', 0, 'S1', 75.05, 0, 'K1', 'P1'),"
            "('A', 'C1', '2026-03-10 00:00:00', '00:45', 0, 'S1 ', 75.05, 75.05, NULL, 'P2'),"
            "('A', 'C1', '2026-03-10 00:00:00', '02:00', 1, 'S2', 200.00, 200.00, 'K2', 'P3'),"
            "('A', 'C1', '2026-03-11 00:00:00', '00:15', 2, 'S1', 25.01, 25.01, '', 'P1'),"
            "('A', 'C1', '2026-02-27 00:00:00', '03:00', 0, 'S1', 300.00, 300.00, 'K1', 'P1'),"
            "('A', 'C2', '2026-03-10 00:00:00', '09:00', 0, 'S1', 900.00, 900.00, 'K1', 'P1');"));
    }
    // Sheets become text lines so that two readings can be compared with one EXPECT_EQ. Equal
    // lines are not merged, so a sheet that is lost or counted twice still changes the list.
    QStringList linhas(const SelecaoFichas& sel)
    {
        QStringList r;
        for (const FichaConsumo& f : fichasConsumo(db(), sel))
            r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(f.data.toString(Qt::ISODate))
                     .arg(f.minutos)
                     .arg(f.quantidade)
                     .arg(f.status)
                     .arg(f.setor, f.valorT.toString(), f.valorTSeFaturavel.toString());
        // Sorting takes the order of the rows out of the comparison: the two sources may deliver
        // the same sheets in a different order.
        r.sort();
        return r;
    }
    // Looks a sheet's number up by day and time instead of assuming it. MIN settles the case of
    // several matches, such as the two 00:45 sheets of 10/03, and no match ends as 0. The client
    // is fixed to C1 because C2 also has a sheet on 10/03.
    int numero(const char* data, const char* tempo)
    {
        return db().scalar(QStringLiteral("SELECT MIN(Numero) FROM Rirod_FichaT WHERE Cliente = 'C1' AND Data = :d AND Tempo = :t"),
                           {{QStringLiteral("d"), QString::fromLatin1(data)}, {QStringLiteral("t"), QString::fromLatin1(tempo)}})
            .toInt();
    }
};

TEST_P(ConsumoFichasTest, TheKeptRowsAnswerAsTheStatement)
{
    // The 02:00 sheet is a useful limit: the sheet of 27/02 was inserted after it, so it has an
    // earlier day but a later place in the insert order. Limits by number and by day therefore
    // part ways around it.
    const int segunda = numero("2026-03-10 00:00:00", "02:00");
    struct Caso {
        const char* nome;
        // Changes just what the case is about, on a selection that already has client C1 and
        // contract K1.
        std::function<void(SelecaoFichas&)> ajusta;
    };
    // The date limits fall on days that have sheets (02/03, 10/03 and 11/03), so a bound taken as
    // inclusive by one source and exclusive by the other makes a case fail.
    const QList<Caso> casos{
        {"the whole client", [](SelecaoFichas&) {}},
        {"only the contract", [](SelecaoFichas& s) { s.filtro = FiltroContrato::SoContrato; }},
        {"the contract or none", [](SelecaoFichas& s) { s.filtro = FiltroContrato::ContratoOuSem; }},
        {"a month to a day", [](SelecaoFichas& s) { s.de = QDate(2026, 3, 1), s.ate = QDate(2026, 3, 10); }},
        {"up to a day", [](SelecaoFichas& s) { s.ate = QDate(2026, 3, 2); }},
        {"from a day", [](SelecaoFichas& s) { s.de = QDate(2026, 3, 11); }},
        {"one left out", [&](SelecaoFichas& s) { s.exceto = segunda; }},
        {"stored before on its day", [&](SelecaoFichas& s) { s.numeroLimite = segunda, s.diaLimite = QDate(2026, 3, 10); }},
        {"numbered before", [&](SelecaoFichas& s) { s.numeroLimite = segunda; }},
        {"a folder group", [](SelecaoFichas& s) { s.pastas = {QStringLiteral("P1"), QStringLiteral("P3")}; }},
    };
    for (const Caso& c : casos) {
        SelecaoFichas sel;
        sel.cliente = QStringLiteral("C1");
        sel.contrato = QStringLiteral("K1");
        c.ajusta(sel);
        // This reading must come before execucao is built, as it is the reference taken without a
        // run. The run object ends with each pass of the loop, so the next case again starts
        // without one.
        const QStringList lidas = linhas(sel);
        const core::FichasDaExecucao execucao(db());
        EXPECT_EQ(linhas(sel), lidas) << c.nome;
        // Asked a second time in the same run, so that an answer given once the rows are already
        // kept is compared too, and not just the one that may have had to load them.
        EXPECT_EQ(linhas(sel), lidas) << c.nome << " (kept)";
    }
}

TEST_P(ConsumoFichasTest, TheKeptRowsFollowTheRunsSave)
{
    SelecaoFichas sel;
    sel.cliente = QStringLiteral("C1");
    sel.de = QDate(2026, 3, 1);
    const core::FichasDaExecucao execucao(db());
    // Reading before the UPDATE is what puts the old rows in the run. Without it the next check
    // would have no kept rows to show that an untold write goes unseen.
    const QStringList antes = linhas(sel);
    const int n = numero("2026-03-02 00:00:00", "01:30");
    db().exec(QStringLiteral("UPDATE Rirod_FichaT SET ValorT = 99.99, Status = 1 WHERE Numero = :n"), {{QStringLiteral("n"), n}});
    EXPECT_EQ(linhas(sel), antes) << "a write not told is not seen";
    // The values told must be those the UPDATE stored: raw amounts carry four decimals, so 999900
    // is 99.99 and 1501000 is the 150.10 inserted in SetUp, which the UPDATE left alone.
    core::fichaGravadaNaExecucao(db(), QStringLiteral("C1"),
                                 {n, QDate(2026, 3, 2), QStringLiteral("01:30"), 1, QStringLiteral("S1"),
                                  Currency::fromRaw(999900), Currency::fromRaw(1501000),
                                  QStringLiteral("K1"), QStringLiteral("P1")});
    const QStringList seguida = linhas(sel);
    // Dropping the client's kept rows forces the next reading back to the table, so the equality
    // below proves that the told sheet and the stored one agree.
    core::esqueceFichasNaExecucao(db(), QStringLiteral("C1"));
    EXPECT_EQ(linhas(sel), seguida);
    // Guards against both readings missing the change, which would also make them equal.
    EXPECT_NE(seguida, antes);

    // Saved again on other days, past the others of its own and back before
    // them: the kept rows take it to its place each time.
    for (const QDate& dia : {QDate(2026, 3, 10), QDate(2026, 3, 12), QDate(2026, 3, 1)}) {
        db().exec(QStringLiteral("UPDATE Rirod_FichaT SET Data = :d WHERE Numero = :n"),
                  {{QStringLiteral("d"), dia.startOfDay()}, {QStringLiteral("n"), n}});
        core::fichaGravadaNaExecucao(db(), QStringLiteral("C1"),
                                     {n, dia, QStringLiteral("01:30"), 1, QStringLiteral("S1"), Currency::fromRaw(999900),
                                      Currency::fromRaw(1501000), QStringLiteral("K1"), QStringLiteral("P1")});
        // Since linhas sorts, a sheet kept in the wrong place could go unnoticed in the full list.
        // A selection that ends on 10/03 exposes it: the sheet is in on 10/03, out on 12/03 and in
        // again on 01/03.
        SelecaoFichas ate = sel;
        ate.ate = QDate(2026, 3, 10);
        // Both lists have to be taken before the rows are forgotten; afterwards they would come
        // from the table and compare it with itself.
        const QStringList todas = linhas(sel), ateODia = linhas(ate);
        core::esqueceFichasNaExecucao(db(), QStringLiteral("C1"));
        EXPECT_EQ(linhas(sel), todas) << dia.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(linhas(ate), ateODia) << dia.toString(Qt::ISODate).toStdString();
    }
}

LAVRIX_INSTANTIATE_DB_TEST(ConsumoFichasTest);

} // namespace
} // namespace lavrix::test
