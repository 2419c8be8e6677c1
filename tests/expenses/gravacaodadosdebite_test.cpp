// The payment data dialog's statements on both engines: the supplier or
// client look-up by exact code, the client's balance, and the single entry
// with its links, expense updates and sector apportionment in one
// transaction.
#include "expenses/data/gravacaodadosdebite.h"
#include "expensesfixture.h"

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// Builds the requests that the tests hand to the statements under test and checks the rows these
// leave behind. pagamento() and transferencias() return filled structs, while tresSetores() and
// falhaAoInserir() prepare the database. Order matters: the structs carry data read from the
// tables when they are built, so the expenses must be stored first. A test then adjusts a few
// fields, runs one operation and reads the tables back.
class GravacaoDadosDebiteTest : public test::ExpensesTest {
protected:
    // Expects expenses 1, 2 and 3 to be stored already. data, competencia and hoje are three
    // different days, so a value dated from the wrong one can be told apart.
    PagamentoDebites pagamento(bool modoCPR)
    {
        PagamentoDebites p;
        p.modoCPR = modoCPR;
        p.tipoDoc = "FAT";
        p.numDoc = "500";
        p.tipoLan = "DESP";
        p.tipo = "P";
        p.centro = "S1";
        p.cliFor = "F1";
        p.portador = "CX";
        p.usuario = "U1";
        p.observacao = "1, 2, 3, ";
        p.data = QDate(2026, 3, 9);
        p.competencia = QDate(2026, 3, 1);
        p.hoje = QDate(2026, 3, 5);
        p.agora = QDateTime(p.hoje, QTime(10, 0));
        // The total is the sum of the three expenses, 3 x 12 = 36, and the net is a different 100.
        // An entry that mixed up the two amounts would therefore fail its test.
        p.total = Currency(36);
        p.liquido = Currency(100);
        p.debites = {1, 2, 3};
        p.cobrados = true;
        p.rateio = true;
        // Reads the expenses' sectors from the database right here, so calling pagamento() before
        // the inserts would build the groups without them.
        p.grupos = GruposSetorDebites(db(), p.debites, true);
        return p;
    }
    void tresSetores()
    {
        debite({.numero = 1, .setor = "A"});
        debite({.numero = 2, .setor = "B"});
        debite({.numero = 3, .setor = "C"});
    }
    // Inserts into the table fail (when the condition holds for the new row).
    void falhaAoInserir(const char* tabela, const char* quando = "1 = 1")
    {
        // SQLite's RAISE(ABORT) undoes the failing statement but leaves the transaction open, so
        // undoing the earlier statements is left to the code under test. The trigger has a fixed
        // name, so a second call on the same database would clash with the first.
        if (engine() == db::Engine::SQLite) {
            db().exec(QString("CREATE TRIGGER TR_Falha BEFORE INSERT ON %1 WHEN %2 BEGIN SELECT RAISE(ABORT, 'falha'); END")
                          .arg(tabela, quando));
        } else {
            // PostgreSQL triggers can't hold their body inline, hence the separate function. The
            // condition goes into WHEN on both engines, so it must name its columns with the NEW
            // prefix.
            db().exec("CREATE FUNCTION fn_falha() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha'; END $$ "
                      "LANGUAGE plpgsql");
            db().exec(QString("CREATE TRIGGER TR_Falha BEFORE INSERT ON %1 FOR EACH ROW WHEN (%2) EXECUTE FUNCTION fn_falha()")
                          .arg(tabela, quando));
        }
    }
    // Stores two expenses worth 100 each to the client, the second with only 90 for Valor_Adv.
    // With a balance of 150 the first is covered in full and the second for 50, and the second
    // also has a difference of 10 to adjust.
    TransferenciaDebites transferencias()
    {
        debite({.numero = 1, .status = 2, .setor = "A"});
        debite({.numero = 2, .status = 2, .setor = "B"});
        db().exec("UPDATE Rirod_Debite SET ValorT = 100, Valor_Adv = 100 WHERE Numero = 1");
        db().exec("UPDATE Rirod_Debite SET ValorT = 100, Valor_Adv = 90 WHERE Numero = 2");
        // The stored counter and the request's numero both start at 10, so the numbers handed out
        // can be predicted.
        db().exec("UPDATE Rirod_Default_ SET Numcpr = 10");
        TransferenciaDebites t;
        t.modoCPR = false;
        t.tipoDoc = "TRF";
        t.numero = "10";
        t.tipo = "P";
        t.centro = "S1";
        t.centrosOriginais = true;
        t.portador = "B1";
        t.destino = "CC1";
        t.lanIpi = "ACERTO";
        t.usuario = "U1";
        t.data = QDate(2026, 3, 9);
        t.hoje = QDate(2026, 3, 5);
        t.agora = QDateTime(t.hoje, QTime(10, 0));
        t.saldo = Currency(150);
        // Must follow the UPDATEs above: the list carries the amounts as they were when read.
        t.debites = LeDebitesAPagar(db(), {1, 2});
        return t;
    }
};

// A record of type 'A' answers for supplier and client alike, a 'Prospect' is not found, and a
// client is not accepted as a supplier.
TEST_P(GravacaoDadosDebiteTest, CliForPorCodigoExato)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('F1', 'Fornecedor', 'F', 'Ativo'), "
              "('A1', 'Ambos', 'A', 'Ativo'), ('P1', 'Prospecto', 'C', 'Prospect'), ('C1', 'Cliente', 'C', 'Ativo')");
    struct Caso {
        const char* codigo;
        const char* tipo;
        bool existe;
    };
    // The "%" and "F_" codes would match stored rows under LIKE, "F_" matching F1 for example.
    // Expecting false for them holds the look-up to plain equality.
    const Caso casos[] = {{"F1", "F", true}, {"A1", "F", true}, {"A1", "C", true}, {"C1", "C", true},
                          {"C1", "F", false}, {"P1", "C", false}, {"%", "F", false}, {"F_", "F", false},
                          {"%", "C", false}};
    for (const Caso& c : casos)
        EXPECT_EQ(ExisteCliFor(db(), c.codigo, c.tipo), c.existe) << c.codigo << " " << c.tipo;
}

TEST_P(GravacaoDadosDebiteTest, SaldoEContaDoCliente)
{
    db().exec("INSERT INTO rirod_banco (Codigo, codCliente, moeda) VALUES ('CC1', 'C10', 'R$'), ('CC2', 'C10', 'US$')");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, ContaBancaria) VALUES ('C10', 'Cliente', 'CC1')");
    // Without a currency the account in the client's own record is expected. With one, it is the
    // client's account in that currency, and an empty text when there is none.
    EXPECT_EQ(ContaBancariaCliente(db(), "C10", std::nullopt), "CC1");
    EXPECT_EQ(ContaBancariaCliente(db(), "C10", QString("US$")), "CC2");
    EXPECT_EQ(ContaBancariaCliente(db(), "C10", QString("EUR")), "");
    EXPECT_TRUE(ContaNaMoeda(db(), "US$", "CC2"));
    EXPECT_FALSE(ContaNaMoeda(db(), "R$", "CC2"));

    EXPECT_EQ(SaldoContaCliente(db(), "CC1"), Currency(0));
    const auto baixaTransf = [&](const char* portador, const char* cliente, int valor) {
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Tipo, TipodocOr, NumDocOr, Tipolan, Centro, Dt_baixa, "
                  "Portador, Cliente, Valor) VALUES ('TRF', '1', 'P', 'TRF', '1', 'TRANSF', 'S1', :d, :p, :c, :v)",
                  {{"d", dia(3, 1)}, {"p", portador}, {"c", cliente}, {"v", valor}});
    };
    baixaTransf("CC1", "B1", 300);
    baixaTransf("B1", "CC1", 50);
    // The balance adds what came in with the account as Portador and takes off what has it as
    // Cliente: 300 - 50 - 70 = 180. The 999 has another Tipolan than 'TRANSF' and must stay out of
    // the sum.
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor) VALUES "
              "('TRF', '2', 'CC1', 'P', 'TRANSF', 'S1', 70), ('TRF', '3', 'CC1', 'P', 'DESP', 'S1', 999)");
    EXPECT_EQ(SaldoContaCliente(db(), "CC1"), Currency(180));

    // The expense starts with status 1, so finding 0 afterwards proves that the status was written
    // along with the value.
    debite({.numero = 4, .status = 1});
    AtualizaValorFaturar(db(), 4, 0, Currency(50));
    EXPECT_EQ(conta("SELECT Status FROM Rirod_Debite WHERE Numero = 4"), 0);
    EXPECT_EQ(Currency::fromVariant(db().scalar("SELECT ValorFaturar FROM Rirod_Debite WHERE Numero = 4")), Currency(50));
}

TEST_P(GravacaoDadosDebiteTest, CPRUnicaComLigacoesERateio)
{
    tresSetores();
    // The list keeps the order asked for, 3 before 1, and number 99, which doesn't exist, is
    // dropped without an error.
    const QList<DebiteAPagar> lidos = LeDebitesAPagar(db(), {3, 1, 99});
    ASSERT_EQ(lidos.size(), 2);
    EXPECT_EQ(lidos[0].numero, 3);
    EXPECT_EQ(lidos[0].valorT, Currency(12));

    PagamentoDebites p = pagamento(true);
    // The withholding is recorded in its own column and not deducted again: Valor stays at the 100
    // given as liquido.
    p.retencoes.irrf = Currency(2);
    p.atualizaValorFaturar = true;
    const int cpr = GeraPagamentoDebites(db(), p);
    db::Query c = db().select("SELECT Valor, Valor_Or, IRRF, Tipo, Status, Ident_Rate, Obs, Historico, Unidade "
                              "FROM Rirod_ContaPR WHERE Cpr_Ident = :c",
                              {{"c", cpr}});
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.money("Valor"), Currency(100));
    EXPECT_EQ(c.money("Valor_Or"), Currency(36));
    EXPECT_EQ(c.money("IRRF"), Currency(2));
    EXPECT_EQ(c.value("Ident_Rate").toInt(), 1);
    EXPECT_EQ(c.text("Obs"), "Pag. do(s) debites 1, 2, 3, ");
    // The history carries hoje, 05/03/2026, and not the entry's date of 09/03.
    EXPECT_EQ(c.text("Historico"), "Conta posta em 05/03/2026 por: U1");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite_Assoc WHERE Cpr_Ident = :c AND Baixa_Ident IS NULL", {{"c", cpr}}), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite WHERE DebPago = 'S' AND Status = 1 AND NumDocPag = '500' "
                    "AND NomeBanco = 'CX' AND TipoDocPag = 'FAT'"),
              3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite WHERE ValorFaturar = 12"), 3);
    db::Query r = db().select("SELECT Setor, Valor_R FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :c ORDER BY Ident_Rat",
                              {{"c", cpr}});
    QStringList rateio;
    while (r.next()) rateio << r.text("Setor") + "=" + r.money("Valor_R").toString();
    // The net of 100 is split in proportion to the sectors' 12 out of 36. Two shares round to
    // 33.33 and the last takes the remaining 33.34, so the parts add up to exactly 100.
    EXPECT_EQ(rateio, (QStringList{"A=33.33", "B=33.33", "C=33.34"}));
}

// With modoCPR off the entry goes to Rirod_ContPrBx, takes the total of 36 rather than the net of
// 100, and is linked through Baixa_Ident with Cpr_Ident left null. Without cobrados the expenses
// are paid but end with status 0.
TEST_P(GravacaoDadosDebiteTest, BaixaUnicaSemCobrados)
{
    tresSetores();
    PagamentoDebites p = pagamento(false);
    p.cobrados = false;
    p.rateio = false;
    p.moeda = "US$";
    p.valorCambio = Currency::fromRaw(52000);
    const int bx = GeraPagamentoDebites(db(), p);
    db::Query b = db().select("SELECT Valor, Portador, moeda, valorCambioBX, hist_usuario FROM Rirod_ContPrBx "
                              "WHERE B_Ident = :b",
                              {{"b", bx}});
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.money("Valor"), Currency(36));
    EXPECT_EQ(b.text("Portador"), "CX");
    EXPECT_EQ(b.text("moeda"), "US$");
    EXPECT_EQ(b.money("valorCambioBX"), Currency::fromRaw(52000));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite_Assoc WHERE Baixa_Ident = :b AND Cpr_Ident IS NULL", {{"b", bx}}), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite WHERE DebPago = 'S' AND Status = 0"), 3);
}

TEST_P(GravacaoDadosDebiteTest, FalhaNoRateioNaoDeixaNada)
{
    tresSetores();
    // The apportionment depends on the entry's identifier, so by the time this trigger fires there
    // is earlier work to undo. The three counts below must then be 0.
    falhaAoInserir("Rirod_Rateio_CPR_Setor");
    EXPECT_ANY_THROW(GeraPagamentoDebites(db(), pagamento(true)));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite_Assoc"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite WHERE DebPago = 'S'"), 0);
}

TEST_P(GravacaoDadosDebiteTest, TransferenciasConsomemOSaldoENumeram)
{
    const TransferenciaDebites t = transferencias();
    // One number per expense, one for the adjustment, one after the last.
    EXPECT_EQ(GeraTransferenciasDebites(db(), t), "13");
    db::Query d = db().select("SELECT Numero, Status, ValorFaturar, NumDocPag, DebPago FROM Rirod_Debite ORDER BY Numero");
    QStringList debites;
    while (d.next())
        debites << QStringList{d.text("Numero"), d.text("Status"), d.money("ValorFaturar").toString(), d.text("NumDocPag"),
                               d.text("DebPago")}
                       .join('/');
    // Expense 1 uses 100 of the 150, so nothing is left to invoice and its status stays 2. Expense
    // 2 finds 50 left, keeps the other 50 to invoice and goes back to status 0. Its NumDocPag is
    // 12, the number of its adjustment, not the 11 of its transfer.
    EXPECT_EQ(debites, (QStringList{"1/2/0.00/10/S", "2/0/50.00/12/S"}));
    db::Query b = db().select("SELECT Numdoc, Tipolan, Centro, Cliente, Tipo, Valor FROM Rirod_ContPrBx ORDER BY B_Ident");
    QStringList baixas;
    while (b.next())
        baixas << QStringList{b.text("Numdoc"), b.text("Tipolan"), b.text("Centro"), b.text("Cliente"), b.text("Tipo"),
                              b.money("Valor").toString()}
                      .join('/');
    // With centrosOriginais the sectors A and B replace the request's S1. Expense 1 has no
    // difference and gets no adjustment; expense 2 gets one of 100 - 90 = 10, with the opposite
    // Tipo and the client as Cliente.
    EXPECT_EQ(baixas, (QStringList{"10/TRANSF/A/CC1/P/100.00", "11/TRANSF/B/CC1/P/100.00", "12/ACERTO/B/C10/R/10.00"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite_Assoc"), 0);
}

TEST_P(GravacaoDadosDebiteTest, TransferenciaQueFalhaNaoPagaNenhumDebite)
{
    const TransferenciaDebites t = transferencias();
    // Number 11 is the second transfer, so the first has already been inserted when the failure
    // comes. The whole batch shares one transaction, counter included: Numcpr must be back at 10.
    falhaAoInserir("Rirod_ContPrBx", "NEW.Numdoc = '11'");
    EXPECT_ANY_THROW(GeraTransferenciasDebites(db(), t));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContPrBx"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite WHERE DebPago = 'S' OR Status = 0"), 0);
    EXPECT_EQ(conta("SELECT Numcpr FROM Rirod_Default_"), 10);
}

TEST_P(GravacaoDadosDebiteTest, SeparacaoUmaEntradaPorGrupoCadaUmaSuaTransacao)
{
    debite({.numero = 1, .setor = "A"});
    debite({.numero = 2, .setor = "A"});
    debite({.numero = 3, .setor = "B"});
    debite({.numero = 4, .setor = "C"});
    falhaAoInserir("Rirod_ContaPR", "NEW.Centro = 'B'");
    PagamentoDebites p = pagamento(true);
    // Expenses 1 and 2 share sector A and form one group of 24; B and C have 12 each. Centre and
    // note come from the groups, not from the S1 and the list of numbers in p.
    const auto grupos = SeparaPorSetor(LeDebitesAPagar(db(), {1, 2, 3, 4}), true, false, false, "obs");
    int chamadas = 0;
    const auto falhas = GeraSeparacaoDebites(db(), p, grupos, [&](const GrupoSeparacao& g) {
        ++chamadas;
        core::ValoresRetencao r;
        r.iss = g.valor; // more than the net: the entry's value stops at 0
        r.irrf = Currency(1);
        return r;
    });
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_EQ(falhas[0].setor, "B");
    // The withholdings are asked for once per group, also for B, whose insert then fails. That
    // failure is returned in the list instead of thrown, and C is still processed.
    EXPECT_EQ(chamadas, 3);
    db::Query c = db().select("SELECT Centro, Numdoc, Valor, Valor_Or, Obs FROM Rirod_ContaPR ORDER BY Centro");
    QStringList entradas;
    while (c.next())
        entradas << QStringList{c.text("Centro"), c.text("Numdoc"), c.money("Valor").toString(),
                                c.money("Valor_Or").toString(), c.text("Obs")}
                        .join('/');
    EXPECT_EQ(entradas, (QStringList{"A/500/0.00/24.00/Pag. do(s) debites obs", "C/500/0.00/12.00/Pag. do(s) debites obs"}));
    // Expenses 1, 2 and 4 are paid; expense 3 belongs to the failed group and stays 'N'.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite WHERE DebPago = 'S'"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite WHERE Numero = 3 AND DebPago = 'N'"), 1);
    // No apportionment rows, although p.rateio is on: each of these groups has a single sector.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor"), 0);
}

// Three outcomes in one batch: expense 1 is reversed in full, expense 2 is skipped because its
// client has no bank account, and expense 3 gets its reversal entry but stays paid because it has
// an invoice.
TEST_P(GravacaoDadosDebiteTest, EstornoDeSaldoDaGlosa)
{
    debite({.numero = 1, .debPago = "S", .status = 1, .setor = "A"});
    debite({.numero = 2, .debPago = "S", .status = 1, .cliente = "C20"});
    debite({.numero = 3, .debPago = "S", .status = 1, .setor = "A"});
    db().exec("UPDATE Rirod_Debite SET Fatura = 'NF-7' WHERE Numero = 3");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, ContaBancaria) VALUES ('C10', 'Cliente', 'CC1'), ('C20', 'Sem conta', NULL)");
    db().exec("UPDATE Rirod_Default_ SET Numcpr = 20");
    EstornoSaldoDebites e;
    e.tipoDoc = "TRF";
    e.numero = "20";
    e.tipo = "P";
    e.tipoLan = "TRANSF";
    e.centro = "S9";
    e.origem = "CC1";
    e.destino = "B1";
    e.usuario = "U1";
    e.data = QDate(2026, 3, 9);
    e.agora = QDateTime(e.data, QTime(10, 0));
    e.debites = LeDebitesAPagar(db(), {1, 2, 3});
    const ResultadoEstornoSaldo r = EstornaSaldoDebites(db(), e);
    EXPECT_EQ(r.avisos, (QStringList{
                            "O cliente do debite C20 não possui conta bancária cadastrada. Este debite não foi estornado.",
                            "Existe fatura para este debite. Após o estorno do saldo do cliente, estorne o pagamento do "
                            "debite. Fatura: NF-7"}));
    // The skipped expense uses up no number: 20 goes to expense 1, 21 to expense 3, and 22 is
    // returned as the next one.
    EXPECT_EQ(r.numero, "22");
    db::Query b = db().select("SELECT Numdoc, Centro, Cliente, Portador, Valor, Obs FROM Rirod_ContPrBx ORDER BY B_Ident");
    QStringList baixas;
    while (b.next())
        baixas << QStringList{b.text("Numdoc"), b.text("Centro"), b.text("Cliente"), b.text("Portador"),
                              b.money("Valor").toString(), b.text("Obs")}
                      .join('/');
    EXPECT_EQ(baixas, (QStringList{"20/S9/CC1/B1/12.00/Estorno de saldo de cliente. Debite 1",
                                   "21/S9/CC1/B1/12.00/Estorno de saldo de cliente. Debite 3"}));
    db::Query d = db().select("SELECT Numero, Status, DebPago FROM Rirod_Debite ORDER BY Numero");
    QStringList debites;
    while (d.next()) debites << d.text("Numero") + "/" + d.text("Status") + "/" + d.text("DebPago");
    EXPECT_EQ(debites, (QStringList{"1/0/N", "2/1/S", "3/1/S"}));
}

// GoogleTest runs TEST_P bodies only through an instantiation, so the tests above depend on this
// line.
LAVRIX_INSTANTIATE_DB_TEST(GravacaoDadosDebiteTest);

} // namespace
