// Apportionment of receivables over cost sectors by time sheets: the
// weights and cents, the hours-mode run (settled receivables, chunks of
// linked sheets, a failing receivable, a cancelled run, a firm-sized run
// against the former one-receivable-at-a-time reads), the one-invoice
// apportionment and its undoing, and the screen in both modes.
#include "contracts/data/parcelasfixas.h"
#include "contracts/registercontracts.h"
#include "contracts/rules/contascontrato.h"
#include "contracts/rules/rateiofatura.h"
#include "contracts/rules/rateiogeral.h"
#include "contracts/screens/tfrmratearcprporhoras.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"

#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// Expects a valid amount with a decimal point, since the result of parse is dereferenced without a
// test. Use it with literals.
Currency reaisRateio(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// These rules work on plain values, so they are tested without a database.
TEST(RateioCprRegras, MinutesChunksAndCents)
{
    // Hours times 60 plus minutes: 12:05 gives 725. An empty time counts as zero and is not an
    // error.
    EXPECT_EQ(minutosTempo("01:30"), 90);
    EXPECT_EQ(minutosTempo("12:05"), 725);
    EXPECT_EQ(minutosTempo(""), 0);
    struct Lote {
        int candidatos, contas, lote;
    };
    // The chunk is the sheets divided by the receivables, with halves going to the even number:
    // 2.5 gives 2, 3.5 gives 4, 1.5 gives 2 and 4.5 gives 4. It is at least 1, so one sheet over
    // three receivables still gives a chunk of one.
    for (const Lote& c : {Lote{5, 2, 2}, Lote{7, 2, 4}, Lote{3, 2, 2}, Lote{9, 2, 4}, Lote{1, 3, 1}, Lote{6, 3, 2}})
        EXPECT_EQ(tamanhoLote(c.candidatos, c.contas), c.lote) << c.candidatos << "/" << c.contas;
    const QList<SetorRateio> iguais{{"A", Currency(1)}, {"B", Currency(1)}, {"C", Currency(1)}};
    // The last sector takes what is left instead of its own rounded share: 100 less twice 33.33 is
    // 33.34. That keeps the sum equal to the amount.
    EXPECT_EQ(distribuiValor(reaisRateio("100"), iguais), (QList<Currency>{reaisRateio("33.33"), reaisRateio("33.33"), reaisRateio("33.34")}));
    const QList<SetorRateio> zerados{{"A", Currency{}}, {"B", Currency{}}};
    // With a total weight of zero there is no proportion to work out, so each sector gets zero and
    // the amount is not divided.
    EXPECT_EQ(distribuiValor(reaisRateio("100"), zerados), (QList<Currency>{Currency{}, Currency{}}));
    EXPECT_EQ(percentualSetor(Currency(1), Currency(3)), reaisRateio("33.33"));
    // A total of zero gives a percentage of zero, where a plain division would fail.
    EXPECT_EQ(percentualSetor(Currency(1), Currency{}), Currency{});
}

// The weight of a sheet is the lawyer's rate times its minutes, added up by sector. For S1 that is
// 100 times 60, 60 and 30 minutes.
TEST(RateioCprRegras, EverySheetWeighsAndLeadingSectorlessRowsJoinTheFirstSector)
{
    const FichaHoras a{1, "K", "S1", "ANA", Currency(100), "01:00"};
    // Same contract, sector, lawyer, rate and time as the first sheet, with another number.
    // Dropping equal rows would lose an hour of S1.
    FichaHoras gemea = a;
    gemea.numero = 2;
    // Has no sector of its own. Its 30 minutes must count for S1, the first sector of the result,
    // and not make a third entry.
    const FichaHoras semSetor{3, "K", "", "BIA", Currency(100), "00:30"};
    const FichaHoras outra{4, "K", "S2", "ANA", Currency(100), "01:00"};
    const QList<SetorRateio> l = setoresPorHoras({a, gemea, semSetor, outra});
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].setor, "S1");
    EXPECT_EQ(l[0].peso, Currency(100 * 150)); // two identical sheets and the leading sectorless half hour
    EXPECT_EQ(l[1].setor, "S2");
    EXPECT_EQ(l[1].peso, Currency(100 * 60));
}

// The base for the apportionment tests: clients, lawyers and sectors, and makers for receivables,
// payments and sheets. The makers share client, contract K1 and March 2026, so their rows match
// each other unless a test changes something.
class RateioCprTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        core::session().userCode = "U1";
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Um', 'Cliente Um'), "
                  "('C2', 'Dois', 'Cliente Dois'), ('C3', 'Tres', 'Cliente Tres')");
        // ANA and BIA cost 100 an hour. ZE costs 0, so his sheets are found by the run but weigh
        // nothing.
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Hora) VALUES ('ANA', 'Ana', 100), ('BIA', 'Bia', 100), "
                  "('ZE', 'Ze', 0)");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível'), ('S2', 'Trabalhista'), "
                  "('S3', 'Tributário')");
    }

    // Inserts a receivable under contract K1 that is not yet apportioned and returns its key. A
    // settled one gets status 4 and the Baixado mark but no payment row; the test adds those with
    // pagamento().
    int conta(const QString& numdoc, const QString& cliente, const char* valor, bool baixado = false)
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_pg, Status, Baixado, "
                           "Ident_Rate, Dt_Progr, Contrato) VALUES ('FAT', :n, :c, 'R', :v, 0, :st, :b, 0, :d, 'K1') "
                           "RETURNING Cpr_ident",
                           {{"n", numdoc}, {"c", cliente}, {"v", reaisRateio(valor).toVariant()}, {"st", baixado ? 4 : 0},
                            {"b", baixado ? 1 : 0}, {"d", QDateTime(QDate(2026, 3, 10), QTime())}})
            .toInt();
    }

    // Inserts a payment of the receivable, not yet apportioned, and returns its own key. The
    // payment's sector rows point to that key, not to the receivable's.
    int pagamento(int cpr, const char* valor)
    {
        return db().scalar("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Tipo, TipodocOr, NumDocOr, Tipolan, Centro, "
                           "Dt_baixa, Portador, Valor, Ident_Cpr, Ident_Rate) VALUES ('FAT', 'X', 'R', '', '', 'T', '', "
                           ":d, 'B', :v, :cpr, 0) RETURNING B_Ident",
                           {{"d", QDateTime(QDate(2026, 3, 10), QTime())}, {"v", reaisRateio(valor).toVariant()}, {"cpr", cpr}})
            .toInt();
    }

    // Inserts a time sheet and returns its number. The defaults give one the hours run can use:
    // day 5 of March, zero value, status 0 and no invoice. An empty fatura is stored as NULL,
    // since a sheet without an invoice is told by NULL. dia has to be a day of March.
    int ficha(const QString& cliente, const QString& adv, const QString& setor, const QString& tempo, int dia = 5,
              const char* valorT = "0", const char* faturavel = "0", int status = 0, const QString& fatura = {})
    {
        return db().scalar("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Setor, Tempo, TempoSimplificado, ValorT, "
                           "ValorT_Se_Faturavel, Status, contrato, Fatura) VALUES (:a, :c, :d, :s, :t, :t, :v, :f, :st, "
                           "'K1', :fat) RETURNING Numero",
                           {{"a", adv}, {"c", cliente}, {"d", QDateTime(QDate(2026, 3, dia), QTime(9, 0))}, {"s", setor},
                            {"t", tempo}, {"v", reaisRateio(valorT).toVariant()}, {"f", reaisRateio(faturavel).toVariant()},
                            {"st", status}, {"fat", fatura.isEmpty() ? QVariant() : QVariant(fatura)}})
            .toInt();
    }

    // Asks for the sheets of the whole of March. The user and the moment are fixed, so the notes
    // written by the run can be compared as exact text.
    PedidoRateioHoras pedido(const QList<int>& contas)
    {
        PedidoRateioHoras p;
        p.contas = contas;
        p.inicioFichas = QDate(2026, 3, 1);
        p.fimFichas = QDate(2026, 3, 31);
        p.usuario = "U1";
        p.agora = QDateTime(QDate(2026, 4, 1), QTime(10, 0));
        return p;
    }

    // A NULL comes back as 0 through toInt, so a mark that was never set and one set to 0 read the
    // same.
    int contagem(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }
};

// Each of the two sheets fails one condition: the first has a value of its own and the second lies
// outside the period. With nothing to weigh, the run reports no change and leaves the receivable
// unmarked.
TEST_P(RateioCprTest, NoZeroValueSheetWritesNothing)
{
    const int c = conta("F1", "C1", "100");
    ficha("C1", "ANA", "S1", "01:00", 5, "50"); // valued
    const int fora = ficha("C1", "ANA", "S1", "01:00");
    // ficha() dates its sheets in March, so the one outside the period has to be moved afterwards.
    db().exec("UPDATE Rirod_FichaT SET Data = :d WHERE Numero = :n", {{"d", QDateTime(QDate(2026, 5, 1), QTime())}, {"n", fora}});
    const ResultadoRateioHoras r = rateiaPorHoras(db(), pedido({c}));
    EXPECT_FALSE(r.alterou);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor"), 0);
    EXPECT_EQ(contagem("SELECT Ident_Rate FROM Rirod_ContaPR WHERE Cpr_ident = :id", {{"id", c}}), 0);
}

// Follows all that one successful receivable leaves behind: sector rows, mark, note, linked
// sheets, link history and audit.
TEST_P(RateioCprTest, UnsettledReceivableSplitsInCentsAndLinksItsSheets)
{
    const int c = conta("F1", "C1", "100");
    for (const char* setor : {"S1", "S2", "S3"}) ficha("C1", "ANA", setor, "01:00");
    const ResultadoRateioHoras r = rateiaPorHoras(db(), pedido({c}));
    EXPECT_TRUE(r.alterou);
    db::Query q = db().select("SELECT Setor, Valor_R FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :id ORDER BY Setor",
                              {{"id", c}});
    QStringList linhas;
    while (q.next()) linhas << q.text("Setor") + "=" + q.money("Valor_R").toString(2);
    // Three equal hours share 100, and S3 takes the odd cent.
    EXPECT_EQ(linhas, (QStringList{"S1=33.33", "S2=33.33", "S3=33.34"}));
    EXPECT_EQ(contagem("SELECT Ident_Rate FROM Rirod_ContaPR WHERE Cpr_ident = :id", {{"id", c}}), 1);
    // The history was empty, so the note stands at its start with nothing before it.
    EXPECT_TRUE(db().scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :id", {{"id", c}})
                    .toString()
                    .startsWith("- Rateada por Horas Trabalhadas nos Setores de Custo em 01/04/2026 10:00:00 por U1"));
    // Linking gives the sheet three things together: the receivable's key, its document number as
    // the invoice, and status 1.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_FichaT WHERE Cpr_Ident_Fixa = :id AND Fatura = 'F1' AND Status = 1",
                       {{"id", c}}),
              3);
    // One history row per linked sheet. A link counts as active while cancelado is 0.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist WHERE cpr_ident = :id AND cancelado = 0", {{"id", c}}), 3);
    // One audit row for each sector row written.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Rirod_Rateio_CPR_Setor'"), 3);
}

// A settled receivable is apportioned on its payments. Its own sector rows are added only when
// ratearBaixada asks for them.
TEST_P(RateioCprTest, SettledReceivableGoesOnItsPaymentsAndOptionallyOnItself)
{
    for (const bool tambemConta : {false, true}) {
        const int c = conta(tambemConta ? "B2" : "B1", "C1", "90", true);
        pagamento(c, "60");
        pagamento(c, "30");
        // The first pass linked its sheets to B1, so they are removed to give the second pass
        // three fresh ones.
        db().exec("DELETE FROM Rirod_FichaT");
        for (const char* setor : {"S1", "S2", "S3"}) ficha("C1", "ANA", setor, "01:00");
        PedidoRateioHoras p = pedido({c});
        p.ratearBaixada = tambemConta;
        EXPECT_TRUE(rateiaPorHoras(db(), p).alterou);
        // Two payments times three sectors. The join goes through the payment because Rateio_Or
        // holds the payment's key in this table.
        EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Rateio_CB_Setor R JOIN Rirod_ContPrBx B ON B.B_Ident = R.Rateio_Or "
                           "WHERE B.Ident_Cpr = :id",
                           {{"id", c}}),
                  6);
        EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = :id AND Ident_Rate = 1", {{"id", c}}), 2);
        EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :id", {{"id", c}}),
                  tambemConta ? 3 : 0);
        const QString hist = db().scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :id", {{"id", c}}).toString();
        // One note per payment, all kept in the history of the receivable.
        EXPECT_EQ(hist.count("- Baixa Rateada por Horas Trabalhadas"), 2);
        // The two counts do not mix: "- Baixa Rateada" does not contain "- Rateada", because the
        // dash stands before another word.
        EXPECT_EQ(hist.count("- Rateada por Horas Trabalhadas"), tambemConta ? 1 : 0);
    }
}

// With rate 0 both weights are zero and so is their total. The sectors are still recorded, each
// with the amount zero, and the run counts as a change.
TEST_P(RateioCprTest, ZeroRatesWriteZeroRows)
{
    const int c = conta("F1", "C1", "100");
    ficha("C1", "ZE", "S1", "01:00");
    ficha("C1", "ZE", "S2", "02:00");
    EXPECT_TRUE(rateiaPorHoras(db(), pedido({c})).alterou);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :id AND Valor_R = 0", {{"id", c}}), 2);
}

// First the search and its filters, then a run that regenerates. A receivable already marked is
// hidden from the search until regerar is on.
TEST_P(RateioCprTest, ApportionedReceivableIsListedOnlyToRegenerate)
{
    const int c = conta("F1", "C1", "100");
    db().exec("UPDATE Rirod_ContaPR SET Ident_Rate = 1 WHERE Cpr_ident = :id", {{"id", c}});
    FiltroRateioCPR f;
    // The period is the single day of the receivable's Dt_Progr, so both ends of it are included.
    f.inicio = f.fim = QDate(2026, 3, 10);
    EXPECT_TRUE(contasRateio(db(), f).isEmpty());
    f.regerar = true;
    ASSERT_EQ(contasRateio(db(), f).size(), 1);
    f.valorTotal = reaisRateio("100");
    EXPECT_EQ(contasRateio(db(), f).size(), 1);
    // Capitals with accents must find the small letters of "ação". SQLite's own LIKE ignores case
    // for ASCII letters only, so a plain LIKE would not be enough there.
    f.obs = "AÇÃO";
    db().exec("UPDATE Rirod_ContaPR SET Obs = 'Honorários da ação revisional' WHERE Cpr_ident = :id", {{"id", c}});
    EXPECT_EQ(contasRateio(db(), f).size(), 1);
    f.obs = "recurso";
    EXPECT_TRUE(contasRateio(db(), f).isEmpty());
    // Cleared so that the amount alone decides the next search.
    f.obs.clear();
    // The amount has to match exactly: one cent less finds nothing.
    f.valorTotal = reaisRateio("99.99");
    EXPECT_TRUE(contasRateio(db(), f).isEmpty());
    // Regenerating replaces the earlier rows.
    db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S9', 100, :id)", {{"id", c}});
    ficha("C1", "ANA", "S1", "01:00");
    PedidoRateioHoras p = pedido({c});
    // The S9 row inserted above has no sheet behind it. It has to go, and the one row left is that
    // of S1.
    p.regerar = true;
    rateiaPorHoras(db(), p);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :id AND Setor = 'S9'", {{"id", c}}), 0);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :id", {{"id", c}}), 1);
}

// The chunk is 5 over 2, rounded to 2. The first receivable links two sheets and the last one
// takes the remaining three, so none is left over.
TEST_P(RateioCprTest, TwoReceivablesShareFiveSheetsInChunksOfTwoAndThree)
{
    const int a = conta("F1", "C1", "100");
    const int b = conta("F2", "C1", "100");
    for (int i = 0; i < 5; ++i) ficha("C1", "ANA", "S1", "01:00", 1 + i);
    // Were this one counted too, six sheets would give chunks of three and three.
    ficha("C1", "ANA", "S1", "01:00", 7, "0", "0", 0, "NF9"); // invoiced: not linked
    rateiaPorHoras(db(), pedido({a, b}));
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_FichaT WHERE Cpr_Ident_Fixa = :id", {{"id", a}}), 2);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_FichaT WHERE Cpr_Ident_Fixa = :id", {{"id", b}}), 3);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_FichaT WHERE Fatura = 'NF9' AND Cpr_Ident_Fixa IS NULL"), 1);
}

// Three clients with one receivable and one sheet each, and the middle one made to fail. Its
// neighbours show that neither the work before nor after it is lost.
TEST_P(RateioCprTest, FailingReceivableIsLeftAsItWasAndTheRunGoesOn)
{
    const int a = conta("F1", "C1", "100");
    const int b = conta("F2", "C2", "100");
    const int c = conta("F3", "C3", "100");
    for (const char* cli : {"C1", "C2", "C3"}) ficha(cli, "ANA", "S1", "01:00");
    // The trigger refuses the link history of receivable b alone. SQLite takes the error inside
    // the trigger, while PostgreSQL needs a function first, and so a batch of two statements.
    if (engine() == db::Engine::SQLite) {
        db().exec(QString("CREATE TRIGGER falha_rateio BEFORE INSERT ON Rirod_RateioCPRFT_Hist WHEN NEW.cpr_ident = %1 "
                          "BEGIN SELECT RAISE(ABORT, 'falha'); END")
                      .arg(b));
    } else {
        db().execBatch(QString("CREATE FUNCTION falha_rateio() RETURNS trigger AS $$ BEGIN IF NEW.cpr_ident = %1 THEN "
                               "RAISE EXCEPTION 'falha'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql; "
                               "CREATE TRIGGER falha_rateio BEFORE INSERT ON Rirod_RateioCPRFT_Hist FOR EACH ROW "
                               "EXECUTE FUNCTION falha_rateio();")
                           .arg(b));
    }
    const ResultadoRateioHoras r = rateiaPorHoras(db(), pedido({a, b, c}));
    // The failure is reported by key in the result; the run itself does not throw.
    EXPECT_EQ(r.falhas, QList<int>{b});
    EXPECT_TRUE(r.alterou);
    for (const int id : {a, b, c}) {
        // Each good receivable has one sector row, the mark 1 and one linked sheet, so a single
        // number serves the three checks. For b each of them must be 0.
        const int esperado = id == b ? 0 : 1;
        EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :id", {{"id", id}}), esperado);
        EXPECT_EQ(contagem("SELECT Ident_Rate FROM Rirod_ContaPR WHERE Cpr_ident = :id", {{"id", id}}), esperado);
        EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_FichaT WHERE Cpr_Ident_Fixa = :id", {{"id", id}}), esperado);
    }
}

// The run as it read and wrote before its reads were taken together: each
// receivable read on its own, its sheets by two statements, in its own
// transaction. Kept here to compare the rows written.
ResultadoRateioHoras rateiaPorHorasUmaAUma(db::Database& db, const PedidoRateioHoras& pedido)
{
    ResultadoRateioHoras r;
    // Zero means not worked out yet. The chunk is fixed by the first receivable that finds free
    // sheets and then kept for the rest of the run.
    int lote = 0;
    for (int i = 0; i < pedido.contas.size(); ++i) {
        const int id = pedido.contas[i];
        const bool ultima = i + 1 == pedido.contas.size();
        // One transaction for each receivable. If something throws before the commit below, this
        // receivable is not committed and the error ends the loop.
        db::Transaction t(db);
        const std::optional<ContaRateio> conta = contaRateio(db, id);
        if (conta) {
            // One selection serves both reads: the sheets that weigh and the ones that can be
            // linked.
            SelecaoFichasConta sel{conta->cliente, conta->contrato, conta->conta, pedido.porConta, pedido.inicioFichas,
                                   pedido.fimFichas};
            const QList<SetorRateio> setores = setoresPorHoras(fichasHoras(db, sel));
            // Without sectors nothing is apportioned, but the sheets further down are still looked
            // for and linked.
            if (!setores.isEmpty()) {
                OpcoesGravacaoRateio o;
                o.ratearBaixada = pedido.ratearBaixada;
                o.apagaAnteriores = pedido.regerar;
                o.usuario = pedido.usuario;
                o.agora = pedido.agora;
                // The call stands before the ||. The other way round, once r.alterou was true the
                // rest would be skipped and the following receivables would not be written.
                r.alterou = gravaRateioConta(db, *conta, setores, o) || r.alterou;
            }
            // Read anew for each receivable, so the sheets linked by the earlier ones are no
            // longer among the free ones.
            QList<int> livres = fichasLivres(db, sel, pedido.vinculaComFatura);
            if (!livres.isEmpty()) {
                // Divides by the number of receivables asked for, not by those that turn out to
                // have sheets.
                if (lote == 0) lote = tamanhoLote(int(livres.size()), int(pedido.contas.size()));
                // The last receivable takes all that is still free; the others take the first lote
                // sheets, or fewer when there are not as many.
                if (!ultima) livres = livres.mid(0, lote);
                const QString nota = "Valor dessa FT rateado na fatura " + conta->numDoc + " por " + pedido.usuario + " em " +
                                     pedido.agora.toString("dd/MM/yyyy hh:mm:ss");
                for (int n : livres) {
                    // Both writes belong together: the first marks the sheet, the second records
                    // the link that a later undoing marks as cancelled.
                    vinculaFicha(db, n, id, conta->numDoc, nota);
                    registraVinculoFicha(db, id, n, pedido.usuario);
                }
                // Linking counts as a change even when no sector row was written.
                r.alterou = true;
            }
        }
        t.commit();
    }
    return r;
}

// Runs both versions on the same data and compares what they leave in seven queries. Each run is
// rolled back, so the second starts where the first did.
TEST_P(RateioCprTest, AFirmSizedRunWritesTheSameRowsAsOneReceivableAtATime)
{
    // 240 receivables of 40 clients (some with two or three, some settled
    // with payments, some with an account or no contract) over 1 600 sheets
    // of mixed lawyers, sectors, contracts, accounts and invoices.
    db::Transaction carga(db());
    // C1 to C3 come from SetUp.
    for (int k = 4; k <= 40; ++k)
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES (:c, :c, :c)", {{"c", QString("C%1").arg(k)}});
    QList<int> contas;
    for (int i = 0; i < 240; ++i) {
        // The remainder of 40 gives each client six of the 240 receivables, so they compete for
        // the same sheets.
        const QString cliente = QString("C%1").arg(1 + i % 40);
        // The steps 11, 3, 7 and 5 have no common factor, so settled, odd amount, no contract and
        // own account meet in changing combinations. 333.33 is there to force the rounding of
        // cents.
        const bool baixada = i % 11 == 0;
        const int id = conta(QString("F%1").arg(i), cliente, i % 3 ? "1000" : "333.33", baixada);
        if (i % 7 == 0) db().exec("UPDATE Rirod_ContaPR SET Contrato = NULL WHERE Cpr_ident = :id", {{"id", id}});
        if (i % 5 == 0) db().exec("UPDATE Rirod_ContaPR SET PRConta = 'A1' WHERE Cpr_ident = :id", {{"id", id}});
        if (baixada) {
            pagamento(id, "600");
            pagamento(id, "400");
        }
        contas << id;
    }
    // NINGUEM is not among the registered lawyers, and the last sector is empty, so both gaps are
    // covered.
    const char* advogados[] = {"ANA", "BIA", "ZE", "NINGUEM"};
    const char* setores[] = {"S1", "S2", "S3", ""};
    for (int i = 0; i < 1600; ++i) {
        // Multiplying by 7 still reaches all 40 clients, with 40 sheets each. Client and lawyer
        // both repeat every 40 sheets, so the sheets of one client come from one lawyer, and ten
        // clients have only ZE with his rate of 0. The days stop at 28, every thirteenth sheet has
        // a value of its own and every seventeenth an invoice.
        const int n = ficha(QString("C%1").arg(1 + (i * 7) % 40), advogados[i % 4], setores[(i / 3) % 4],
                            QString("0%1:%2").arg(1 + i % 8).arg(i % 2 ? "30" : "15"), 1 + i % 28, i % 13 ? "0" : "10", "0",
                            0, i % 17 == 0 ? "NF1" : QString());
        if (i % 9 == 0) db().exec("UPDATE Rirod_FichaT SET contrato = NULL WHERE Numero = :n", {{"n", n}});
        if (i % 6 == 0) db().exec("UPDATE Rirod_FichaT SET PRConta = 'A1' WHERE Numero = :n", {{"n", n}});
    }
    // Committed before the runs, so that their rollbacks return to this data and not to an empty
    // database.
    carga.commit();
    // Turns the tables into lines of text, each row joined with bars, in a fixed order. The keys
    // made by the run are left out, since a rollback does not set PostgreSQL sequences back and
    // they would differ between the two runs.
    const auto retrato = [this] {
        QStringList l;
        for (const char* sql :
             {"SELECT Rateio_Or, Setor, Valor_R FROM Rirod_Rateio_CPR_Setor ORDER BY Rateio_Or, Setor, Valor_R",
              "SELECT B.Ident_Cpr, R.Setor, R.Valor_R FROM Rirod_Rateio_CB_Setor R JOIN Rirod_ContPrBx B ON B.B_Ident = "
              "R.Rateio_Or ORDER BY B.Ident_Cpr, B.B_Ident, R.Setor",
              "SELECT Cpr_ident, Ident_Rate, Historico FROM Rirod_ContaPR ORDER BY Cpr_ident",
              "SELECT Ident_Cpr, B_Ident, Ident_Rate FROM Rirod_ContPrBx ORDER BY B_Ident",
              "SELECT Numero, Cpr_Ident_Fixa, Status, Hist, Fatura FROM Rirod_FichaT ORDER BY Numero",
              "SELECT cpr_ident, numero_ft, usuario, cancelado FROM Rirod_RateioCPRFT_Hist ORDER BY cpr_ident, numero_ft",
              "SELECT usuario, Arquivo, Operacao, par1, par2, Cliente, valor FROM Rirod_AUDIT ORDER BY id_audit"}) {
            db::Query q = db().select(sql);
            while (q.next()) {
                QStringList linha;
                for (int c = 0; c < q.columnCount(); ++c) linha << q.value(c).toString();
                l << linha.join('|');
            }
        }
        return l;
    };
    // The second pass turns on two switches together: sheets chosen by account, and settled
    // receivables apportioned on themselves as well.
    for (const bool porConta : {false, true}) {
        SCOPED_TRACE(porConta ? "by account" : "by contract");
        PedidoRateioHoras p = pedido(contas);
        p.porConta = porConta;
        p.ratearBaixada = porConta;
        QStringList antes;
        {
            // Encloses the commits made inside the run, so the rollback below can take all of them
            // back.
            db::Transaction t(db());
            const ResultadoRateioHoras r = rateiaPorHorasUmaAUma(db(), p);
            EXPECT_TRUE(r.alterou);
            // Taken before the rollback, while the rows are still there.
            antes = retrato();
            t.rollback();
        }
        db::Transaction t(db());
        const ResultadoRateioHoras r = rateiaPorHoras(db(), p);
        EXPECT_TRUE(r.alterou);
        EXPECT_TRUE(r.falhas.isEmpty());
        const QStringList depois = retrato();
        t.rollback();
        // Guards against two empty pictures being equal. The sheets, receivables and payments
        // alone give 1600, 240 and 44 lines, so the runs must have written more than a hundred
        // rows.
        EXPECT_GT(depois.size(), 2000);
        EXPECT_EQ(depois, antes);
    }
}

// The same run is made with one receivable to a block and with fifty. The rows, their order, the
// failure and the progress reported must not depend on the block size.
TEST_P(RateioCprTest, BlocksOfReceivablesWriteWhatEachReceivablesOwnWritesWrite)
{
    // 300 receivables of 60 clients (some settled with payments, some
    // already apportioned, one failing on its links) over 900 sheets: the
    // run in blocks against the run one receivable at a time.
    db::Transaction carga(db());
    for (int k = 4; k <= 60; ++k)
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES (:c, :c, :c)", {{"c", QString("C%1").arg(k)}});
    // Filled in the order of insertion, which is also the order the run works in and the one
    // contas[77] refers to.
    QList<int> contas;
    for (int i = 0; i < 300; ++i) {
        const bool baixada = i % 13 == 0;
        // Sixty clients with five receivables each.
        const int id = conta(QString("F%1").arg(i), QString("C%1").arg(1 + i % 60), i % 3 ? "1000" : "333.33", baixada);
        if (baixada) {
            pagamento(id, "700");
            pagamento(id, "300");
        }
        // These start out marked, with a row of their own and a history, so the regenerating pass
        // has something to replace and the notes have something to follow.
        if (i % 17 == 0) {
            insereRateioConta(db(), id, "S2", reaisRateio("1"));
            db().exec("UPDATE Rirod_ContaPR SET Ident_Rate = 1, Historico = 'antes' WHERE Cpr_ident = :id", {{"id", id}});
        }
        contas << id;
    }
    const char* advogados[] = {"ANA", "BIA", "ZE"};
    const char* setores[] = {"S1", "S2", "S3", ""};
    // Fifteen sheets for each client. Every eleventh starts with status 2 instead of 0.
    for (int i = 0; i < 900; ++i)
        ficha(QString("C%1").arg(1 + (i * 7) % 60), advogados[i % 3], setores[(i / 2) % 4],
              QString("0%1:%2").arg(1 + i % 8).arg(i % 2 ? "30" : "15"), 1 + i % 28, "0", "0", i % 11 ? 0 : 2);
    carga.commit();
    // Number 77 is neither settled nor already apportioned, so it fails on its links and for no
    // other reason. In blocks of fifty it falls in the second, which holds 50 to 99.
    const int falha = contas[77];
    // Refuses the link history of this receivable in both engines. It stays in place for all four
    // runs below.
    if (engine() == db::Engine::SQLite) {
        db().exec(QString("CREATE TRIGGER falha_bloco BEFORE INSERT ON Rirod_RateioCPRFT_Hist WHEN NEW.cpr_ident = %1 "
                          "BEGIN SELECT RAISE(ABORT, 'falha'); END")
                      .arg(falha));
    } else {
        db().execBatch(QString("CREATE FUNCTION falha_bloco() RETURNS trigger AS $$ BEGIN IF NEW.cpr_ident = %1 THEN "
                               "RAISE EXCEPTION 'falha'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql; "
                               "CREATE TRIGGER falha_bloco BEFORE INSERT ON Rirod_RateioCPRFT_Hist FOR EACH ROW "
                               "EXECUTE FUNCTION falha_bloco();")
                           .arg(falha));
    }
    // Unlike the picture in the test above, sector rows are ordered here by their own key within
    // the receivable, and links by theirs over the whole run. So the order of writing is compared
    // as well as the content.
    const auto retrato = [this] {
        QStringList l;
        for (const char* sql :
             {"SELECT Rateio_Or, Setor, Valor_R FROM Rirod_Rateio_CPR_Setor ORDER BY Rateio_Or, Ident_Rat",
              "SELECT B.Ident_Cpr, R.Setor, R.Valor_R FROM Rirod_Rateio_CB_Setor R JOIN Rirod_ContPrBx B ON B.B_Ident = "
              "R.Rateio_Or ORDER BY B.Ident_Cpr, B.B_Ident, R.Setor",
              "SELECT Cpr_ident, Ident_Rate, Historico FROM Rirod_ContaPR ORDER BY Cpr_ident",
              "SELECT Ident_Cpr, B_Ident, Ident_Rate FROM Rirod_ContPrBx ORDER BY B_Ident",
              "SELECT Numero, Cpr_Ident_Fixa, Status, Hist, Fatura FROM Rirod_FichaT ORDER BY Numero",
              "SELECT cpr_ident, numero_ft, usuario, cancelado FROM Rirod_RateioCPRFT_Hist ORDER BY id",
              "SELECT usuario, Arquivo, Operacao, par1, par2, Cliente, valor FROM Rirod_AUDIT ORDER BY id_audit"}) {
            db::Query q = db().select(sql);
            while (q.next()) {
                QStringList linha;
                for (int c = 0; c < q.columnCount(); ++c) linha << q.value(c).toString();
                l << linha.join('|');
            }
        }
        return l;
    };
    // The regenerating pass also apportions settled receivables on themselves.
    for (const bool regerar : {false, true}) {
        SCOPED_TRACE(regerar ? "regenerating" : "first run");
        PedidoRateioHoras p = pedido(contas);
        p.regerar = regerar;
        p.ratearBaixada = regerar;
        QList<int> feitas;
        // Returning true lets the run go on; the numbers are kept to be checked at the end.
        p.avanca = [&feitas](int n, int) {
            feitas << n;
            return true;
        };
        // A block of one is the reference: each receivable is written by itself.
        p.contasPorBloco = 1;
        QStringList antes;
        QList<int> falhasAntes;
        {
            db::Transaction t(db());
            const ResultadoRateioHoras r = rateiaPorHoras(db(), p);
            EXPECT_TRUE(r.alterou);
            falhasAntes = r.falhas;
            antes = retrato();
            t.rollback();
        }
        // Checked for the reference run first, so that the comparison below is not between two
        // wrong lists.
        EXPECT_EQ(falhasAntes, QList<int>{falha});
        p.contasPorBloco = 50;
        // The reference run has reported its progress too, and only the second one is to be
        // counted.
        feitas.clear();
        db::Transaction t(db());
        const ResultadoRateioHoras r = rateiaPorHoras(db(), p);
        EXPECT_TRUE(r.alterou);
        EXPECT_EQ(r.falhas, falhasAntes);
        // A failure inside a block makes the run do that block again, so its other 49 receivables
        // are not lost. The remaining five blocks go through at the first attempt.
        EXPECT_EQ(r.blocosRefeitos, 1); // only the failing receivable's block
        const QStringList depois = retrato();
        t.rollback();
        EXPECT_GT(depois.size(), 2000);
        EXPECT_EQ(depois, antes);
        // One report for each receivable, even with a block done twice: the repetition is not
        // counted again.
        EXPECT_EQ(feitas.size(), 300);
        EXPECT_EQ(feitas.last(), 300);
    }
}

// A cancel takes back the whole run, including the first receivable, which was already finished. A
// failing receivable, in contrast, costs only itself.
TEST_P(RateioCprTest, ACancelledRunLeavesEveryReceivableAsItWas)
{
    const int a = conta("F1", "C1", "100");
    const int b = conta("F2", "C2", "100");
    const int c = conta("F3", "C3", "100");
    for (const char* cli : {"C1", "C2", "C3"}) ficha(cli, "ANA", "S1", "01:00");
    PedidoRateioHoras p = pedido({a, b, c});
    QList<int> feitas;
    p.avanca = [&](int n, int total) {
        EXPECT_EQ(total, 3);
        feitas << n;
        // Goes on after the first receivable and stops at the second, so the third is not reached
        // and 3 does not appear in feitas.
        return n < 2;
    };
    const ResultadoRateioHoras r = rateiaPorHoras(db(), p);
    EXPECT_TRUE(r.cancelado);
    EXPECT_FALSE(r.alterou);
    EXPECT_EQ(feitas, (QList<int>{1, 2}));
    // Each query counts traces of one kind, so a table left out of the undoing is named by the
    // message.
    for (const char* sql : {"SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor", "SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist",
                            "SELECT COUNT(*) FROM Rirod_FichaT WHERE Cpr_Ident_Fixa IS NOT NULL",
                            "SELECT COUNT(*) FROM Rirod_ContaPR WHERE Ident_Rate <> 0 OR Historico IS NOT NULL",
                            "SELECT COUNT(*) FROM Rirod_AUDIT"})
        EXPECT_EQ(contagem(sql), 0) << sql;
}

// Adds the request for a single receivable, where the user picks the sheets, and a way to set up
// links made earlier.
class RateioFaturaTest : public RateioCprTest {
protected:
    // marcadas are the sheets to apportion by. desmarcadas are those linked before and now
    // unticked, which have to be released.
    PedidoRateioFatura pedidoFatura(int cpr, const QList<int>& marcadas, const QList<int>& desmarcadas = {})
    {
        PedidoRateioFatura p;
        p.cprIdent = cpr;
        p.marcadas = marcadas;
        p.vinculadasDesmarcadas = desmarcadas;
        p.usuario = "U1";
        p.agora = QDateTime(QDate(2026, 4, 2), QTime(11, 0));
        return p;
    }
    // A sheet linked to the receivable as an earlier apportionment left it.
    void vincula(int numero, int cpr)
    {
        // Leaves the status as ficha() set it, so a test can choose the state the sheet is
        // released from.
        db().exec("UPDATE Rirod_FichaT SET Cpr_Ident_Fixa = :c, Fatura = 'F1' WHERE Numero = :n", {{"c", cpr}, {"n", numero}});
        // Signed by U0, so an earlier link can be told from what U1 does in the test.
        registraVinculoFicha(db(), cpr, numero, "U0");
    }
};

// Three linked sheets are released from different states while a fourth is linked in their place.
TEST_P(RateioFaturaTest, UntickedLinkedSheetsAreReleasedByTheirInvoiceState)
{
    const int c = conta("F1", "C1", "100");
    const int emFatura = ficha("C1", "ANA", "S1", "01:00", 5, "10", "10", 1);
    const int bloqueada = ficha("C1", "ANA", "S1", "01:00", 5, "10", "10", 2);
    const int livre = ficha("C1", "ANA", "S2", "01:00", 5, "10", "10", 1);
    const int marcada = ficha("C1", "ANA", "S3", "01:00", 5, "10", "30");
    for (int n : {emFatura, bloqueada, livre}) vincula(n, c);
    // Ties the first sheet to an active invoice of another receivable. That row is the only
    // difference in kind between emFatura and livre, which both have status 1.
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura) VALUES (999, :n, 'Ativo')",
              {{"n", emFatura}});
    EXPECT_TRUE(rateiaFatura(db(), pedidoFatura(c, {marcada}, {emFatura, bloqueada, livre})));
    struct Caso {
        int numero, status;
    };
    // Only the sheet with status 1 and no active invoice goes back to 0. The one in an active
    // invoice keeps 1 and the one with status 2 keeps 2, but all three lose the receivable and the
    // invoice number.
    for (const Caso& k : {Caso{emFatura, 1}, Caso{bloqueada, 2}, Caso{livre, 0}}) {
        db::Query q = db().select("SELECT Status, Cpr_Ident_Fixa, Fatura, Hist FROM Rirod_FichaT WHERE Numero = :n",
                                  {{"n", k.numero}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.toInt("Status"), k.status) << k.numero;
        EXPECT_TRUE(q.isNull("Cpr_Ident_Fixa"));
        EXPECT_TRUE(q.isNull("Fatura"));
        EXPECT_TRUE(q.text("Hist").contains("Ficha tempo desvinculada da CPR F1 em 02/04/2026 11:00:00 por U1"));
    }
    // The three old links are cancelled and the new one is the single active row.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist WHERE cpr_ident = :c AND cancelado = 0", {{"c", c}}), 1);
    db::Query q = db().select("SELECT Setor, Valor_R FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :c", {{"c", c}});
    ASSERT_TRUE(q.next());
    // Only the ticked sheet weighs, so its sector S3 gets the whole 100 and S1 and S2 get no row.
    EXPECT_EQ(q.text("Setor"), "S3");
    EXPECT_EQ(q.money("Valor_R"), reaisRateio("100"));
    EXPECT_TRUE(db().scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", c}})
                    .toString()
                    .contains("- Rateada por Valores Trabalhados nos Setores de Custo em "));
}

// The trigger refuses the link of the new sheet. The release of the old one and the sector rows
// must be taken back with it.
TEST_P(RateioFaturaTest, FailureLeavesTheLinksAsTheyWere)
{
    const int c = conta("F1", "C1", "100");
    const int antiga = ficha("C1", "ANA", "S1", "01:00", 5, "10", "10");
    const int nova = ficha("C1", "ANA", "S2", "01:00", 5, "10", "10");
    vincula(antiga, c);
    if (engine() == db::Engine::SQLite) {
        db().exec(QString("CREATE TRIGGER falha_vinculo BEFORE INSERT ON Rirod_RateioCPRFT_Hist WHEN NEW.numero_ft = %1 "
                          "BEGIN SELECT RAISE(ABORT, 'falha'); END")
                      .arg(nova));
    } else {
        db().execBatch(QString("CREATE FUNCTION falha_vinculo() RETURNS trigger AS $$ BEGIN IF NEW.numero_ft = %1 THEN "
                               "RAISE EXCEPTION 'falha'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql; "
                               "CREATE TRIGGER falha_vinculo BEFORE INSERT ON Rirod_RateioCPRFT_Hist FOR EACH ROW "
                               "EXECUTE FUNCTION falha_vinculo();")
                           .arg(nova));
    }
    // Here the error reaches the caller. The hours run catches it and lists the receivable
    // instead.
    EXPECT_ANY_THROW(rateiaFatura(db(), pedidoFatura(c, {nova}, {antiga})));
    // The old sheet is still linked and its history row is still active, so the two agree.
    EXPECT_EQ(contagem("SELECT Cpr_Ident_Fixa FROM Rirod_FichaT WHERE Numero = :n", {{"n", antiga}}), c);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist WHERE numero_ft = :n AND cancelado = 0", {{"n", antiga}}),
              1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor"), 0);
}

// Starts from a settled receivable with sector rows both on its payment and on itself, so the
// undoing has to clear the two tables.
TEST_P(RateioFaturaTest, UndoingReleasesEverySheetAndClearsTheRows)
{
    const int c = conta("F1", "C1", "100", true);
    const int pg = pagamento(c, "100");
    const int n = ficha("C1", "ANA", "S1", "01:00", 5, "10", "10");
    vincula(n, c);
    db().exec("INSERT INTO Rirod_Rateio_CB_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 100, :p)", {{"p", pg}});
    db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 100, :c)", {{"c", c}});
    db().exec("UPDATE Rirod_ContaPR SET Ident_Rate = 1 WHERE Cpr_ident = :c", {{"c", c}});
    excluiRateioFatura(db(), c, "U1", QDateTime(QDate(2026, 4, 3), QTime(8, 0)));
    // Adding the two counts is enough, as neither can be negative.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Rateio_CB_Setor") + contagem("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor"),
              0);
    EXPECT_EQ(contagem("SELECT Ident_Rate FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", c}}), 0);
    // The rows of the link history are not asked to disappear, only to be active no longer.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist WHERE cancelado = 0"), 0);
    db::Query q = db().select("SELECT Cpr_Ident_Fixa, Fatura, Hist FROM Rirod_FichaT WHERE Numero = :n", {{"n", n}});
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.isNull("Cpr_Ident_Fixa"));
    EXPECT_TRUE(q.isNull("Fatura"));
    EXPECT_TRUE(q.text("Hist").contains("Ficha tempo desvinculada da CPR F1 em 03/04/2026 08:00:00 por U1"));
}


// Takes over the makers of rows from the classes above. In GoogleTest the tests of a base suite
// are not inherited, so they do not run again under this name.
class ContasContratoTest : public RateioFaturaTest {
protected:
    // Every write of the kind to the table fails.
    void falhaNaTabela(const QString& tabela, const QString& evento)
    {
        // The trigger carries the name of the table, so a test can drop it by that name later. It
        // has no condition, which makes every row fail.
        if (engine() == db::Engine::SQLite) {
            db().exec(QString("CREATE TRIGGER falha_%1 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'falha'); END").arg(tabela, evento));
        } else {
            db().execBatch(QString("CREATE FUNCTION falha_%1() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha'; END $$ "
                                   "LANGUAGE plpgsql; CREATE TRIGGER falha_%1 BEFORE %2 ON %1 FOR EACH ROW "
                                   "EXECUTE FUNCTION falha_%1();")
                               .arg(tabela, evento));
        }
    }
};

// Two switches give four lists for one contract: its receivables with or without the settled and
// cancelled ones, and the one of another client. A contract without a number gives an empty list.
TEST_P(ContasContratoTest, TheTabsFourListsAndNoContract)
{
    const int propria = conta("A", "C1", "10");
    const int paga = conta("B", "C1", "10", true);
    const int cancelada = conta("C", "C1", "10");
    const int outra = conta("D", "C2", "10");
    db().exec("UPDATE Rirod_ContaPR SET Status = 5 WHERE Cpr_ident = :c", {{"c", cancelada}});
    int dia = 20;
    // The due dates run from 20 March back to 17 March in the order of entry, so a list by due
    // date comes out as D, C, B, A.
    for (int id : {propria, paga, cancelada, outra}) // listed by due date: the reverse of entry
        db().exec("UPDATE Rirod_ContaPR SET Dt_Vencim = :d WHERE Cpr_ident = :c",
                  {{"d", QDateTime(QDate(2026, 3, dia--), QTime())}, {"c", id}});
    struct Caso {
        QString contrato;
        bool semRateio, rateadas;
        QStringList linhas; // numdoc, "*" when another client's
    };
    // With both switches off only the open receivable A is left. With semRateio B and C join it,
    // and rateadas alone gives D. The star appears only when both lists are shown together.
    for (const Caso& k : {Caso{"K1", false, false, {"A"}}, Caso{"K1", true, false, {"C", "B", "A"}},
                          Caso{"K1", false, true, {"D"}}, Caso{"K1", true, true, {"D*", "C", "B", "A"}},
                          Caso{"", true, true, {}}}) {
        QStringList linhas;
        for (const ContaContrato& c : dados::contasAbaContrato(db(), k.contrato, "C1", k.semRateio, k.rateadas))
            linhas << c.numdoc + (c.rateada ? "*" : "");
        EXPECT_EQ(linhas, k.linhas) << k.semRateio << k.rateadas << k.contrato.toStdString();
    }
}

// Of a settled, an open and a partly paid receivable only the open one is cancelled. Then a list
// whose second item fails shows that the first is taken back too.
TEST_P(ContasContratoTest, CancellingKeepsSettledReceivablesAndAFailureChangesNothing)
{
    const int paga = conta("B", "C1", "10", true);
    const int aberta = conta("A", "C1", "10");
    const int parcial = conta("P", "C1", "10");
    db().exec("UPDATE Rirod_ContaPR SET Status = 3 WHERE Cpr_ident = :c", {{"c", parcial}});
    const QDateTime agora(QDate(2026, 4, 1), QTime(10, 0));
    // The result is the number cancelled, not the number asked for.
    EXPECT_EQ(CancelaContasContrato(db(), {paga, aberta, parcial}, "U1", agora), 1);
    // Status 4 and status 3 stay as they were, and the open one goes to 5.
    for (const auto& [id, status] : {std::pair{paga, 4}, std::pair{aberta, 5}, std::pair{parcial, 3}})
        EXPECT_EQ(contagem("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", id}}), status);
    EXPECT_EQ(db().scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", aberta}}).toString(),
              "Cancelada no contrato em 01/04/2026 10:00:00 por U1");
    // The order matters: outra is changed before ultima fails, so there is something to take back.
    const int outra = conta("E", "C1", "10");
    const int ultima = conta("F", "C1", "10");
    if (engine() == db::Engine::SQLite)
        db().exec(QString("CREATE TRIGGER falha_cancela BEFORE UPDATE ON Rirod_ContaPR WHEN NEW.Cpr_ident = %1 "
                          "BEGIN SELECT RAISE(ABORT, 'falha'); END").arg(ultima));
    else
        db().execBatch(QString("CREATE FUNCTION falha_cancela() RETURNS trigger AS $$ BEGIN IF NEW.Cpr_ident = %1 THEN "
                               "RAISE EXCEPTION 'falha'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql; CREATE TRIGGER "
                               "falha_cancela BEFORE UPDATE ON Rirod_ContaPR FOR EACH ROW EXECUTE FUNCTION falha_cancela();")
                           .arg(ultima));
    // One failure stops the whole list and is passed on to the caller.
    EXPECT_ANY_THROW(CancelaContasContrato(db(), {outra, ultima}, "U1", agora));
    EXPECT_EQ(contagem("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", outra}}), 0);
}

// The same undoing is tried twice. With the sheets blocked it must change nothing; with the
// trigger gone it must clear the rows and marks and release each sheet according to its state.
TEST_P(ContasContratoTest, UndoingTheApportionmentReleasesTheSheetsByStateOrChangesNothing)
{
    const int c = conta("F1", "C1", "100", true);
    const int pg = pagamento(c, "100");
    const int emFatura = ficha("C1", "ANA", "S1", "01:00", 5, "10", "10", 1);
    const int bloqueada = ficha("C1", "ANA", "S1", "01:00", 5, "10", "10", 2);
    const int livre = ficha("C1", "ANA", "S2", "01:00", 5, "10", "10", 1);
    for (int n : {emFatura, bloqueada, livre}) vincula(n, c);
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura) VALUES (999, :n, 'Ativo')",
              {{"n", emFatura}});
    db().exec("INSERT INTO Rirod_Rateio_CB_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 100, :p)", {{"p", pg}});
    db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 100, :c)", {{"c", c}});
    db().exec("UPDATE Rirod_ContaPR SET Ident_Rate = 1 WHERE Cpr_ident = :c", {{"c", c}});
    db().exec("UPDATE Rirod_ContPrBx SET Ident_Rate = 1 WHERE B_Ident = :p", {{"p", pg}});
    const QDateTime agora(QDate(2026, 4, 3), QTime(8, 0));
    // A failure on the sheets (the last step) leaves everything as it was.
    falhaNaTabela("Rirod_FichaT", "UPDATE");
    EXPECT_ANY_THROW(ApagaRateioContrato(db(), c, "U1", agora));
    // The sector rows of the payment and of the receivable are both still there, so their deletion
    // was taken back.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Rateio_CB_Setor") + contagem("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor"), 2);
    EXPECT_EQ(contagem("SELECT Ident_Rate FROM Rirod_ContPrBx WHERE B_Ident = :p", {{"p", pg}}), 1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist WHERE cancelado = 0"), 3);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_FichaT WHERE Cpr_Ident_Fixa = :c", {{"c", c}}), 3);
    // PostgreSQL wants the table in DROP TRIGGER, while SQLite does not accept it.
    if (engine() == db::Engine::SQLite)
        db().exec("DROP TRIGGER falha_Rirod_FichaT");
    else
        db().exec("DROP TRIGGER falha_Rirod_FichaT ON Rirod_FichaT");

    ApagaRateioContrato(db(), c, "U1", agora);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Rateio_CB_Setor") + contagem("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor"), 0);
    // The payment has a mark of its own, which must be cleared along with the one of the
    // receivable.
    EXPECT_EQ(contagem("SELECT Ident_Rate FROM Rirod_ContPrBx WHERE B_Ident = :p", {{"p", pg}}), 0);
    EXPECT_EQ(contagem("SELECT Ident_Rate FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", c}}), 0);
    // The links are kept as history, with who cancelled them and when.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist WHERE cancelado = 1 AND usuariocancelado = 'U1' "
                       "AND datacancelado IS NOT NULL"),
              3);
    // The same rule as when sheets are unticked: an active invoice keeps 1, status 2 stays, and
    // the free sheet returns to 0.
    for (const auto& [numero, status] : {std::pair{emFatura, 1}, std::pair{bloqueada, 2}, std::pair{livre, 0}}) {
        db::Query q = db().select("SELECT Status, Cpr_Ident_Fixa, Fatura, Hist FROM Rirod_FichaT WHERE Numero = :n", {{"n", numero}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.toInt("Status"), status) << numero;
        EXPECT_TRUE(q.isNull("Cpr_Ident_Fixa"));
        EXPECT_TRUE(q.isNull("Fatura"));
        EXPECT_TRUE(q.text("Hist").contains("Ficha tempo desvinculada da CPR F1 em 03/04/2026 08:00:00 por U1"));
    }
}

// Adds the general apportionment, where the payments of several receivables are split by the
// sheets of all of them together.
class RateioGeralTest : public RateioFaturaTest {
protected:
    // Writes each sector row of the payment as sector and amount with two decimals, sorted by
    // sector, so that one comparison covers the whole split.
    QStringList linhasPagamento(int pg)
    {
        db::Query q = db().select("SELECT Setor, Valor_R FROM Rirod_Rateio_CB_Setor WHERE Rateio_Or = :p ORDER BY Setor",
                                  {{"p", pg}});
        QStringList l;
        while (q.next()) l << q.text("Setor") + "=" + q.money("Valor_R").toString(2);
        return l;
    }
    // The fields are filled by position. The first list holds the receivables whose payments are
    // split, and the second those stamped with the project; they need not be the same.
    PedidoRateioGeral pedidoGeral(const QList<int>& baixadas, const QList<int>& carimbar, int projeto)
    {
        return PedidoRateioGeral{baixadas, carimbar, projeto, "U1", QDateTime(QDate(2026, 4, 5), QTime(9, 30))};
    }
};

// The sheets of both receivables make one set of weights, 10 for each of S1, S2 and S3. Each
// payment is split by that set, even in sectors its own receivable has no sheet for.
TEST_P(RateioGeralTest, ThreeEqualSectorsSplitEveryPaymentTheLastByCodeTakingTheCent)
{
    const int projeto = insereProjetoCPR(db(), "Fusão");
    const int a = conta("F1", "C1", "150", true);
    const int b = conta("F2", "C2", "150", true);
    const int pa = pagamento(a, "100");
    const int pb = pagamento(b, "50");
    // The weight comes from the billable value, 10 here. The sheet's own value is 0, and the hours
    // play no part, being the same for all.
    vincula(ficha("C1", "ANA", "S3", "01:00", 5, "0", "10"), a);
    vincula(ficha("C1", "ANA", "S1", "01:00", 5, "0", "10"), a);
    vincula(ficha("C2", "ANA", "S2", "01:00", 5, "0", "10"), b);
    const int cancelada = ficha("C2", "ANA", "S2", "01:00", 5, "0", "90"); // its link was undone: it does not weigh
    vincula(cancelada, b);
    // The sheet itself still points to b, so it is the link history that decides. If it counted,
    // S2 would weigh 100 out of 120.
    db().exec("UPDATE Rirod_RateioCPRFT_Hist SET cancelado = 1, datacancelado = :d WHERE numero_ft = :n",
              {{"d", QDateTime(QDate(2026, 4, 1), QTime())}, {"n", cancelada}});
    // An earlier row that must be replaced and not added to.
    db().exec("INSERT INTO Rirod_Rateio_CB_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S9', 100, :p)", {{"p", pa}});
    GeraRateioGeral(db(), pedidoGeral({a, b}, {a, b}, projeto));
    EXPECT_EQ(linhasPagamento(pa), (QStringList{"S1=33.33", "S2=33.33", "S3=33.34"}));
    // The rounding can also go down for the last sector: two shares of 16.67 leave 16.66 of the
    // 50.
    EXPECT_EQ(linhasPagamento(pb), (QStringList{"S1=16.67", "S2=16.67", "S3=16.66"}));
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Rate = 1"), 2);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Id_Projeto = :p", {{"p", projeto}}), 2);
    EXPECT_TRUE(db().scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", a}})
                    .toString()
                    .contains("- Rateio geral da baixa realizado em 05/04/2026 09:30:00 por U1"));
    // Two payments times three sectors, one audit row for each.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Rateio_Geral2' AND Operacao = 'Incluir'"), 6);
    // Stamping the project is audited once for the run, not once for each receivable.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Rateio_Geral' AND Operacao = 'GravaProj'"), 1);
}

// Three requests with little or nothing to split. An empty list, settled receivables without
// sheets and sheets worth zero are each answered differently.
TEST_P(RateioGeralTest, StampOnlyNoSheetsAndAZeroTotal)
{
    const int projeto = insereProjetoCPR(db(), "Fusão");
    // Nothing settled: only the stamp.
    const int aberta = conta("F1", "C1", "100");
    GeraRateioGeral(db(), pedidoGeral({}, {aberta}, projeto));
    EXPECT_EQ(contagem("SELECT Id_Projeto FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", aberta}}), projeto);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_Rateio_CB_Setor"), 0);
    // Settled without linked sheets: earlier rows go, none come, the marks and notes are written.
    const int paga = conta("F2", "C1", "100", true);
    const int pg = pagamento(paga, "100");
    db().exec("INSERT INTO Rirod_Rateio_CB_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S9', 100, :p)", {{"p", pg}});
    // The second list is empty, so this receivable is split without being stamped. The count at
    // the end relies on that.
    GeraRateioGeral(db(), pedidoGeral({paga}, {}, projeto));
    EXPECT_TRUE(linhasPagamento(pg).isEmpty());
    // The payment is marked as apportioned although no sector row was written for it.
    EXPECT_EQ(contagem("SELECT Ident_Rate FROM Rirod_ContPrBx WHERE B_Ident = :p", {{"p", pg}}), 1);
    EXPECT_TRUE(db().scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", paga}})
                    .toString()
                    .contains("- Rateio geral da baixa realizado em "));
    // Linked sheets of no billable value: refused before anything is written.
    db().exec("INSERT INTO Rirod_Rateio_CB_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S8', 100, :p)", {{"p", pg}});
    // Now there is a linked sheet, but its billable value is 0. Unlike having no sheets at all,
    // this is an error.
    vincula(ficha("C1", "ANA", "S1", "01:00", 5, "0", "0"), paga);
    // Written out with a catch because the text of the error is checked too; EXPECT_THROW would
    // see only the type.
    try {
        GeraRateioGeral(db(), pedidoGeral({paga}, {paga}, projeto));
        ADD_FAILURE() << "a zero total was accepted";
    } catch (const FalhaRateioGeral& e) {
        EXPECT_STREQ(e.what(), "O valor total das fichas tempo vinculadas é zero.");
    }
    // The S8 row is untouched, so the total is checked before the earlier rows are deleted.
    EXPECT_EQ(linhasPagamento(pg), QStringList{"S8=100.00"});
    // The one stamp is that of the open receivable from the first request. The refused request
    // left none.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Id_Projeto IS NOT NULL"), 1);
}

// Recalculating takes the receivables from the project's stamps, so no list is passed. A
// receivable of another project stands by to show that neither step reaches it.
TEST_P(RateioGeralTest, RecalculatingAProjectKeepsTheStampsAndDeletingItFreesTheReceivables)
{
    const int projeto = insereProjetoCPR(db(), "Fusão");
    const int outro = insereProjetoCPR(db(), "Cisão");
    const int a = conta("F1", "C1", "100", true);
    const int fora = conta("F2", "C1", "100", true);
    const int aberta = conta("F3", "C1", "100");
    const int pa = pagamento(a, "100");
    const int pf = pagamento(fora, "100");
    // One settled and one open receivable in the project; only the first has a payment to split.
    for (int id : {a, aberta}) carimbaProjetoConta(db(), id, projeto);
    carimbaProjetoConta(db(), fora, outro);
    vincula(ficha("C1", "ANA", "S1", "01:00", 5, "0", "10"), a);
    GeraRateioProjeto(db(), projeto, 0, "U1", QDateTime(QDate(2026, 4, 5), QTime(9, 30)));
    EXPECT_EQ(linhasPagamento(pa), QStringList{"S1=100.00"});
    EXPECT_TRUE(linhasPagamento(pf).isEmpty());
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Id_Projeto = :p", {{"p", projeto}}), 2);
    // The stamps already exist and are not written again, so there is no audit row for them.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Rateio_Geral'"), 0);
    ExcluiProjetoCPR(db(), projeto);
    // Deleting the project clears its two stamps and keeps the receivables.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Id_Projeto IS NULL"), 2);
    EXPECT_EQ(contagem("SELECT Id_Projeto FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", fora}}), outro);
    EXPECT_EQ(projetosCPR(db()).size(), 1);
}

// Each suite needs its own line, including those derived from another; otherwise its TEST_P bodies
// would not run.
LAVRIX_INSTANTIATE_DB_TEST(RateioCprTest);
LAVRIX_INSTANTIATE_DB_TEST(RateioFaturaTest);
LAVRIX_INSTANTIATE_DB_TEST(ContasContratoTest);
LAVRIX_INSTANTIATE_DB_TEST(RateioGeralTest);

// Seeds one receivable and one sheet of the same client, neither with a contract, for tests that
// work through the controls of the screen.
class TelaRateioCprTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        core::session().userCode = "U1";
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Um', 'Cliente Um')");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Hora) VALUES ('ANA', 'Ana', 100)");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível')");
        // Dated today, because the tests search right after inicia() without typing a period, so
        // the one the screen starts with has to include these rows.
        const QDateTime hoje(QDate::currentDate(), QTime(9, 0));
        m_conta = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_pg, Status, Baixado, "
                              "Ident_Rate, Dt_Progr, Tipolan) VALUES ('FAT', 'F7', 'C1', 'R', 50, 0, 0, 0, 0, :d, 'TRANSF') "
                              "RETURNING Cpr_ident",
                              {{"d", hoje}})
                      .toInt();
        // The zero value makes the sheet fit for the hours mode, and the billable 40 gives it
        // weight in the one-invoice mode.
        db().exec("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Setor, Tempo, TempoSimplificado, ValorT, "
                  "ValorT_Se_Faturavel, Status) VALUES ('ANA', 'C1', :d, 'S1', '01:00', '01:00', 0, 40, 0)",
                  {{"d", hoje}});
    }
    // Key of the seeded receivable, kept to check its rows and to open the screen for it.
    int m_conta = 0;
};

// The button to apportion is disabled until there is something to work on. From there the test
// searches, marks, confirms and looks at the rows written.
TEST_P(TelaRateioCprTest, HoursModeSearchesAndApportionsTheSelection)
{
    auto* t = show(new TfrmRatearCPRPorHoras);
    t->inicia();
    EXPECT_FALSE(isEnabled(t, "btnRatear"));
    ASSERT_TRUE(click(t, "btnProcurar"));
    auto* grade = find<QTableWidget>(t, "grdContas");
    ASSERT_EQ(grade->rowCount(), 1);
    // The grid shows captions where the table holds codes: TRANSF and status 0 appear as words.
    EXPECT_EQ(grade->item(0, 4)->text(), "Transferência de numerário");
    EXPECT_EQ(grade->item(0, 7)->text(), "Aguardando Departamento");
    EXPECT_EQ(find<QLabel>(t, "lblContas")->text(), "1");
    ASSERT_TRUE(click(t, "btnMarcarTodos"));
    // Set before the click, since the confirmation appears while the click is being handled.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(t, "btnRatear"));
    EXPECT_EQ(prompts.records().last().text, "Processo Finalizado ! ");
    // The list follows the run, and a receivable that has been apportioned is no longer offered.
    EXPECT_EQ(grade->rowCount(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :c", {{"c", m_conta}}).toInt(), 1);
}

// Cancels from inside the run, at the moment the progress bar moves, which a test cannot do from
// outside because click() returns only when the run is over.
TEST_P(TelaRateioCprTest, TheHoursRunCountsAndItsCancelWritesNothing)
{
    auto* t = show(new TfrmRatearCPRPorHoras);
    t->inicia();
    ASSERT_TRUE(click(t, "btnProcurar"));
    ASSERT_TRUE(click(t, "btnMarcarTodos"));
    auto* barra = find<QProgressBar>(t, "pbProgresso");
    QStringList contagens;
    QObject::connect(barra, &QProgressBar::valueChanged, t, [&](int feitas) {
        // Setting the bar back to zero sends the signal too, and that is not a receivable done.
        if (feitas == 0) return;
        contagens << find<QLabel>(t, "lblProgresso")->text();
        // The button has to be enabled and react during the run, or the cancel would come too
        // late.
        EXPECT_TRUE(click(t, "btnCancelar"));
    });
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(t, "btnRatear"));
    // The label is already up to date when the bar moves, so it shows the same count.
    EXPECT_EQ(contagens, QStringList{"1 de 1"});
    EXPECT_EQ(prompts.records().last().text, "Rateio cancelado: nenhuma conta foi rateada.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :c", {{"c", m_conta}}).toInt(), 0);
    EXPECT_EQ(find<QTableWidget>(t, "grdContas")->rowCount(), 1); // the list as it was
    EXPECT_TRUE(t->isVisible());
}

// Opened for one receivable, the screen leaves out the search and shows only the sheets to choose
// from.
TEST_P(TelaRateioCprTest, OneInvoiceModeOpensUntickedAndApportionsTheTickedSheet)
{
    auto* t = new TfrmRatearCPRPorHoras;
    // Has to come before show, since it sets the mode and the receivable the screen opens with.
    t->preparaFatura(m_conta);
    show(t);
    // The message comes on opening, because no sheet is ticked yet.
    EXPECT_EQ(prompts.records().last().text, "Nenhuma FT selecionada!");
    EXPECT_FALSE(find<QWidget>(t, "gbContas")->isVisible());
    EXPECT_FALSE(find<QWidget>(t, "btnProcurar")->isVisible());
    auto* lista = find<QTreeWidget>(t, "lvFichas");
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->checkState(0), Qt::Unchecked);
    ASSERT_TRUE(click(t, "btnMarcarTodasFT"));
    auto* pct = find<QTableWidget>(t, "grdPercentuais");
    ASSERT_EQ(pct->rowCount(), 1);
    // Ticking recalculates the percentages at once. The only sheet gives its sector the whole,
    // written with a decimal comma.
    EXPECT_EQ(pct->item(0, 3)->text(), "100,00");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(t, "btnRatear"));
    EXPECT_EQ(prompts.records().last().text, "Processo Finalizado ! ");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FichaT WHERE Cpr_Ident_Fixa = :c", {{"c", m_conta}}).toInt(), 1);
}

// The payables screen's "Rateio FT" opens it by name for one receivable.
TEST_P(TelaRateioCprTest, TheEntryRateioFaturaPreparesOneInvoice)
{
    // The screen can be created by name only after the module has registered it.
    contracts::registerContracts();
    // The entry carries the key in brackets, so the caller needs to know only the name of the
    // screen and this text.
    QWidget* w = ui_common::createScreen("TfrmRatearCPRPorHoras", nullptr, QStringLiteral("rateioFatura(%1)").arg(m_conta));
    auto* t = qobject_cast<TfrmRatearCPRPorHoras*>(w);
    ASSERT_TRUE(t);
    show(t);
    EXPECT_FALSE(find<QWidget>(t, "btnProcurar")->isVisible());
    EXPECT_EQ(find<QTreeWidget>(t, "lvFichas")->topLevelItemCount(), 1);
}

// One project from beginning to end: creation, refused without a description, then apportioning,
// unlinking the receivable and deletion.
TEST_P(TelaRateioCprTest, ValueModeManagesProjectsAndApportionsTheSelection)
{
    auto* t = show(new TfrmRatearCPRPorHoras);
    t->inicia();
    find<QRadioButton>(t, "rbPorValor")->click();
    EXPECT_TRUE(find<QWidget>(t, "gbProjetos")->isVisible());
    EXPECT_FALSE(find<QWidget>(t, "cbStatus")->isVisible());
    ASSERT_TRUE(click(t, "btnNovoProjeto"));
    EXPECT_EQ(prompts.texts(), QStringList{"Não foi informada uma descrição para o projeto."});
    // The blanks on both sides must not reach the table, where plain "Fusão" is expected.
    type(t, "edtDescricaoProjeto", "  Fusão  ");
    ASSERT_TRUE(click(t, "btnNovoProjeto"));
    EXPECT_EQ(prompts.lastText(), "Projeto inserido com sucesso!");
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_ProjetosCPR").toString(), "Fusão");
    prompts.clear();
    ASSERT_TRUE(click(t, "btnProcurar"));
    auto* grade = find<QTableWidget>(t, "grdContas");
    ASSERT_EQ(grade->rowCount(), 1);
    ASSERT_TRUE(click(t, "btnMarcarTodos"));
    ASSERT_TRUE(click(t, "btnRatear"));
    // The list holds this one text, so the run was stopped before the confirmation was asked.
    EXPECT_EQ(prompts.texts(), QStringList{"Não foi selecionado um projeto para geração de rateios."});
    prompts.clear();
    auto* projetos = find<QListWidget>(t, "lstProjetos");
    // Chooses the project the run will use; it also stays chosen for the deletion at the end.
    projetos->setCurrentRow(0);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(t, "btnRatear"));
    EXPECT_EQ(prompts.texts(), (QStringList{"Confirma a geração do rateio geral do projeto Fusão, para todas as baixas das CPRs "
                                            "selecionadas abaixo?",
                                            "Rateio finalizado!"}));
    // In this mode the receivable stays in the list and shows its project. It has no payment, so
    // the stamp is what the run leaves on it.
    EXPECT_EQ(grade->item(0, 9)->text(), "Fusão");
    const int projeto = scalar("SELECT Id_Projeto FROM Rirod_ProjetosCPR").toInt();
    EXPECT_EQ(scalar("SELECT Id_Projeto FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", m_conta}}).toInt(), projeto);
    prompts.clear();
    // Unlinking works on the selected row, whose document number appears in the question.
    grade->selectRow(0);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(t, "btnDesvincularCPR"));
    EXPECT_EQ(prompts.texts(), (QStringList{"Confirma a desvinculação da CPR F7 de seu projeto?", "CPR desvinculada do projeto!"}));
    // The project is set back to NULL and not to 0, which would look like a key.
    EXPECT_TRUE(scalar("SELECT Id_Projeto FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", m_conta}}).isNull());
    EXPECT_EQ(grade->item(0, 9)->text(), "");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(t, "btnExcluirProjeto"));
    EXPECT_EQ(prompts.texts(), (QStringList{"Confirma exclusão do projeto Fusão?", "Projeto excluído!"}));
    EXPECT_EQ(projetos->count(), 0);
}

// Runs the screen tests through the same instantiation as the rule tests above.
LAVRIX_INSTANTIATE_DB_TEST(TelaRateioCprTest);

} // namespace
