// The billing central's search without its window: the date routines over a
// century, the billing-day lists of a period, and the edge cases of the
// search on both engines (due days, stages, balances, owners).
#include "billing/rules/datascentralfat.h"
#include "billing/rules/pesquisacentralfat.h"
#include "core/money/faturamento.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "support/dbtest.h"

#include <gtest/gtest.h>

namespace lavrix::billing {
namespace {

using ::lavrix::text::s;

// Each day is checked by stepping one day forward, so the expected values come from QDate and not
// from a second copy of the rule. The range holds both kinds of century year: 2000 is a leap year,
// 2100 is not.
TEST(DatasCentralFat, AgreeWithTheCalendarFrom2000To2100)
{
    for (QDate d(2000, 1, 1); d <= QDate(2100, 12, 31); d = d.addDays(1)) {
        const QDate anterior = UltimoDiaMesAnterior(d);
        ASSERT_EQ(anterior.addDays(1).day(), 1) << d.toString().toStdString();
        ASSERT_EQ(anterior.addDays(1).month(), d.month());
        ASSERT_EQ(EhUltimoDiaMes(d), d.addDays(1).day() == 1) << d.toString().toStdString();
        // Once a month is enough for the date builder. A day beyond the month's end is pulled back
        // to its last day, so 31 gives 30 in April and 29 February gives 28 in a common year.
        if (d.day() == 1) {
            const QDate fim = MontaDataDia(31, d.month(), d.year());
            ASSERT_TRUE(EhUltimoDiaMes(fim));
            ASSERT_EQ(MontaDataDia(29, 2, d.year()).day(), QDate::isLeapYear(d.year()) ? 29 : 28);
            ASSERT_EQ(MontaDataDia(5, d.month(), d.year()), QDate(d.year(), d.month(), 5));
        }
    }
    EXPECT_TRUE(EhUltimoDiaMes(QDate(2100, 2, 28)));
    EXPECT_EQ(MontaDataDia(30, 2, 2100), QDate(2100, 2, 28));
    EXPECT_EQ(UltimoDiaMesAnterior(QDate(2024, 1, 15)), QDate(2023, 12, 31));
    // Only days that are too high are pulled back; day zero gives an invalid date.
    EXPECT_FALSE(MontaDataDia(0, 3, 2024).isValid());
}

// Business days are numbered within the month. 1 March 2024 is a Friday and counts as 1, so
// Tuesday the 5th is 3 and Friday the 8th is 6. A period that reaches the end of a short month
// also lists the days the month lacks, ahead of the others: 31 in April, 29 to 31 in February
// 2023. Contracts due on those days would otherwise be missed.
TEST(DiasPeriodoCentral, ListsOfAPeriod)
{
    core::Feriados nenhum;
    core::Feriados carnaval;
    // Day first, then month: 6 March. That Wednesday drops out of the business-day count, so the
    // 7th becomes 4 and the 8th becomes 5, while the calendar list keeps all four days.
    carnaval.adiciona(6, 3);
    struct Caso {
        QDate de, ate;
        const core::Feriados* feriados;
        const char* uteis;
        const char* corridos;
    } casos[] = {
        {QDate(2024, 3, 5), QDate(2024, 3, 8), &nenhum, "3, 4, 5, 6", "05, 06, 07, 08"},
        {QDate(2024, 3, 5), QDate(2024, 3, 8), &carnaval, "3, 4, 5", "05, 06, 07, 08"},
        {QDate(2024, 4, 29), QDate(2024, 4, 30), &nenhum, "31, 21, 22", "31, 29, 30"},
        {QDate(2023, 2, 27), QDate(2023, 2, 28), &nenhum, "29, 30, 31, 19, 20", "29, 30, 31, 27, 28"},
        {QDate(2024, 3, 9), QDate(2024, 3, 10), &nenhum, "", "09, 10"},
    };
    for (const Caso& c : casos) {
        const DiasPeriodoCentral d = DiasDoPeriodo(c.de, c.ate, *c.feriados);
        EXPECT_EQ(TextoDiasUteis(d), s(c.uteis)) << c.de.toString().toStdString();
        EXPECT_EQ(TextoDiasCorridos(d), s(c.corridos)) << c.de.toString().toStdString();
    }
}

// The dates arrive as typed text, and an input mask with no digits counts as not filled in.
// Impossible days such as 31 February are refused, not moved to the month's end. A whole month
// from the 1st to the 31st is accepted, with an empty message.
TEST(ValidaPeriodoCentral, ChecksInOrder)
{
    const struct {
        const char* de;
        const char* ate;
        const char* mensagem;
    } casos[] = {
        {"  /  /    ", "08/03/2024", "É necessário informar o período inicial e final"},
        {"31/02/2024", "08/03/2024", "Período inicial inválido"},
        {"01/03/2024", "32/03/2024", "Período final inválido"},
        {"01/03/2024", "01/04/2024", "O período inicial e final devem estar dentro de um mesmo mês. O período informado "
                                     "engloba mais de um mês."},
        {"01/03/2024", "31/03/2024", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(ValidaPeriodoCentral(s(c.de), s(c.ate)).mensagem, s(c.mensagem)) << c.de;
}

// Seeds a small billing database and runs the whole search against it. The helpers insert just the
// columns a case needs, pesquisa() fills the central's table for a user, and linhas() reads it
// back in a comparable form.
class PesquisaCentralTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // core::AtualizaCentralFat takes no database argument and works on the session's one, so
        // the session must point to the test's database.
        core::setDatabase(db());
    }
    void TearDown() override
    {
        // The session's handle is replaced before the base class tears the database down, so it
        // does not outlive the test that set it.
        core::setDatabase(db::Database());
        DbTest::TearDown();
    }
    void cliente(const QString& codigo, const QString& conta = {})
    {
        db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, ContaBancaria) VALUES (:c, :c, :c, 'Ativo', :b)"),
                  {{s("c"), codigo}, {s("b"), conta}});
    }
    // A contract with the general billing day (type 0 business day, 1 calendar day).
    void contrato(const QString& numero, const QString& cli, int dia, int tipo, bool master = false)
    {
        db().exec(s("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Master, UsaDataFatGeral, DataFatGeral, "
                    "TipoDataFatGeral) VALUES (:n, :c, 1, :m, 1, :d, :t)"),
                  {{s("n"), numero}, {s("c"), cli}, {s("m"), master ? 1 : 0}, {s("d"), dia}, {s("t"), tipo}});
    }
    // The sheet is stored with status 0 and may name a contract, a folder or neither; the master
    // contract case below uses one with neither.
    void ficha(const QString& cli, const QDate& data, const QString& contrato, const QString& pasta = {})
    {
        db().exec(s("INSERT INTO Rirod_FichaT (Cliente, Data, Status, contrato, Pasta) VALUES (:c, :d, 0, :k, :p)"),
                  {{s("c"), cli}, {s("d"), data.startOfDay()}, {s("k"), contrato}, {s("p"), pasta}});
    }
    // An expense names no contract. It reaches one through its folder, so a test must also call
    // pasta() with that folder and the contract.
    void debite(const QString& cli, const QDate& data, const QString& pasta)
    {
        db().exec(s("INSERT INTO Rirod_Debite (Cliente, Data, Status, Pasta) VALUES (:c, :d, 0, :p)"),
                  {{s("c"), cli}, {s("d"), data.startOfDay()}, {s("p"), pasta}});
    }
    void pasta(const QString& codigo, const QString& cli, const QString& contrato)
    {
        db().exec(s("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, Status) VALUES "
                    "(:p, :p, '1', :c, :k, 'Ativa')"),
                  {{s("p"), codigo}, {s("c"), cli}, {s("k"), contrato}});
    }
    // The entry belongs to client 'X' and not to the account's owner, so a balance that includes
    // it must have been found through the account in Portador.
    void entrada(const QString& conta, double valor, const QDate& data)
    {
        db().exec(s("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
                    "Dt_baixa, Portador) VALUES ('DEP', '1', 'X', 'R', 'DEP', '1', '1.01', :v, 'S', :d, :a)"),
                  {{s("v"), valor}, {s("d"), data.startOfDay()}, {s("a"), conta}});
    }
    // Takes the period as the text a user would type. The flags in ambiente are read at the call,
    // so a test sets them beforehand; an empty client means no restriction.
    ResultadoPesquisaCentral pesquisa(const char* de, const char* ate, const QString& usuario = s("ANA"),
                                      const QString& cli = {})
    {
        PedidoPesquisaCentral p;
        p.dataInicial = s(de);
        p.dataFinal = s(ate);
        p.usuario = usuario;
        p.cliente = cli;
        return PesquisaCentralFat(db(), p, ambiente);
    }
    // "Tipo Contrato dd/MM/yyyy" of the user's rows.
    QStringList linhas(const QString& usuario = s("ANA"))
    {
        QStringList out;
        for (const dados::LinhaCentralFat& l : dados::linhasCentral(db(), usuario))
            out << s("%1 %2 %3%4").arg(l.tipo, l.contrato, l.data.toString(s("dd/MM/yyyy")), l.diaUtil ? s(" util") : QString());
        out.sort();
        return out;
    }
    // GoogleTest builds a new fixture for each test, so flags set in one test do not reach the
    // next.
    AmbientePesquisaCentral ambiente;
};

TEST_P(PesquisaCentralTest, DueDaysGiveTheRowDates)
{
    cliente(s("C1"));
    contrato(s("K5"), s("C1"), 5, 0);
    contrato(s("K31"), s("C1"), 31, 1);
    contrato(s("K31U"), s("C1"), 31, 0);
    contrato(s("K9"), s("C1"), 9, 1);
    // The sheets lie more than a month before the earliest period searched, so the due day alone
    // decides which contracts appear.
    for (const char* k : {"K5", "K31", "K31U", "K9"}) ficha(s("C1"), QDate(2023, 1, 10), s(k));

    ASSERT_TRUE(pesquisa("05/03/2024", "08/03/2024").pronta());
    // K5 is due on business day 5, which is Thursday 7 March and lies in the period. The row's
    // date is still the day number placed in the month, 05/03, with the business-day mark beside
    // it. Days 9 and 31 fall outside.
    EXPECT_EQ(linhas(), QStringList{s("T K5 05/03/2024 util")});

    ASSERT_TRUE(pesquisa("01/04/2024", "30/04/2024").pronta());
    // Day 31 does not exist in April, so both contracts due then get the 30th, whether they count
    // business or calendar days.
    EXPECT_EQ(linhas(), (QStringList{s("T K31 30/04/2024"), s("T K31U 30/04/2024 util"), s("T K5 05/04/2024 util"),
                                     s("T K9 09/04/2024")}));

    // A period of just the month's last day picks up day 31 in a common and in a leap year, and
    // the row takes the real last day: the 28th or the 29th.
    ASSERT_TRUE(pesquisa("28/02/2023", "28/02/2023").pronta());
    EXPECT_EQ(linhas(), (QStringList{s("T K31 28/02/2023"), s("T K31U 28/02/2023 util")}));
    ASSERT_TRUE(pesquisa("29/02/2024", "29/02/2024").pronta());
    EXPECT_EQ(linhas(), (QStringList{s("T K31 29/02/2024"), s("T K31U 29/02/2024 util")}));
}

// The first search leaves one row for ANA. The two refused ones must return before the user's old
// rows are cleared, or the last check would find none.
TEST_P(PesquisaCentralTest, RefusedPeriodsLeaveTheTableAlone)
{
    cliente(s("C1"));
    contrato(s("K5"), s("C1"), 5, 0);
    ficha(s("C1"), QDate(2023, 1, 10), s("K5"));
    ASSERT_TRUE(pesquisa("05/03/2024", "08/03/2024").pronta());
    EXPECT_EQ(pesquisa("05/03/2024", "08/04/2024").situacao, ResultadoPesquisaCentral::Situacao::MesesDiferentes);
    // 9 and 10 March 2024 are a Saturday and a Sunday. The period has calendar days but no
    // business day, and that is enough to refuse it.
    const ResultadoPesquisaCentral fimDeSemana = pesquisa("09/03/2024", "10/03/2024");
    EXPECT_EQ(fimDeSemana.mensagem, s("Não foi selecionado um dia útil. Não é possível prosseguir."));
    EXPECT_EQ(linhas().size(), 1);
}

TEST_P(PesquisaCentralTest, ItemsAreCountedInStagesAndWindows)
{
    cliente(s("C1"));
    cliente(s("C2"));
    // The apostrophe in the code would break any statement that put it into the SQL text without
    // quoting; the filtered search at the end uses it as well.
    cliente(s("C'3"));
    contrato(s("M1"), s("C1"), 5, 1, true); // master: sheets without folder count
    // This sheet has neither contract nor folder, so it can reach M1 only through the client.
    ficha(s("C1"), QDate(2024, 2, 20), {});
    contrato(s("K2"), s("C2"), 5, 1);
    ficha(s("C2"), QDate(2024, 3, 1), s("K2")); // the final month: not counted
    pasta(s("P2"), s("C2"), s("K2"));
    debite(s("C2"), QDate(2024, 3, 4), s("P2")); // expenses up to the final date count
    contrato(s("K3"), s("C'3"), 5, 1);
    ficha(s("C'3"), QDate(2024, 2, 1), s("K3"));

    ASSERT_TRUE(pesquisa("05/03/2024", "08/03/2024").pronta());
    // K2 shows as an expense row (D) because its sheet of 1 March is left out, while its expense
    // of 4 March still falls before the final date. The sheets of February give the T rows of K3
    // and M1.
    EXPECT_EQ(linhas(), (QStringList{s("D K2 05/03/2024"), s("T K3 05/03/2024"), s("T M1 05/03/2024")}));
    // The search for one client replaces all three rows of the earlier run, not just the row of
    // that client.
    ASSERT_TRUE(pesquisa("05/03/2024", "08/03/2024", s("ANA"), s("C'3")).pronta());
    EXPECT_EQ(linhas(), QStringList{s("T K3 05/03/2024")});
}

// C1 has two contracts with expenses but a single account, so its balance must appear on one row
// and not be counted twice. C2 also has expenses, but its account stands at zero and gives no row.
TEST_P(PesquisaCentralTest, SingleCurrencyBalanceOncePerClient)
{
    ambiente.transConta = true;
    cliente(s("C1"), s("BC1"));
    cliente(s("C2"), s("BC2"));
    db().exec(s("INSERT INTO rirod_banco (Codigo, Descricao, codCliente, moeda) VALUES ('BC1', 'Conta Um', 'C1', 'R$'), "
                "('BC2', 'Conta Dois', 'C2', 'R$')"));
    for (const char* k : {"K1", "K2"}) {
        contrato(s(k), s("C1"), 5, 1);
        pasta(s("P") + s(k), s("C1"), s(k));
        debite(s("C1"), QDate(2024, 3, 1), s("P") + s(k));
    }
    contrato(s("K3"), s("C2"), 5, 1);
    pasta(s("P3"), s("C2"), s("K3"));
    debite(s("C2"), QDate(2024, 3, 1), s("P3"));
    entrada(s("BC1"), 500, QDate(2024, 2, 10));
    // The entry comes before the period's first day, 5 March, and is still left out: the balance
    // is 500, not 1400.
    entrada(s("BC1"), 900, QDate(2024, 3, 2)); // after the cut-off
    entrada(s("BC2"), 0, QDate(2024, 2, 10));

    ASSERT_TRUE(pesquisa("05/03/2024", "08/03/2024").pronta());
    const std::vector<dados::LinhaCentralFat> l = dados::linhasCentral(db(), s("ANA"));
    ASSERT_EQ(l.size(), 1u);
    // The first contract, K1, carries the client's balance; K2 has an expense of its own but gets
    // no row.
    EXPECT_EQ(l[0].contrato, s("K1"));
    EXPECT_EQ(l[0].conta, s("BC1"));
    EXPECT_EQ(l[0].descConta, s("Conta Um"));
    EXPECT_EQ(l[0].saldo, Currency::fromDouble(500));
    EXPECT_EQ(l[0].valorSaldoDebite, Currency::fromDouble(500));
}

TEST_P(PesquisaCentralTest, MultiCurrencyBalancePerAccountConverted)
{
    ambiente.transConta = true;
    ambiente.multiplasMoedas = true;
    cliente(s("C1"));
    // This is the entry type that the open invoice below carries in Tipolan; the two must agree
    // for its 70 to be counted as an open expense invoice.
    db().exec(s("UPDATE Rirod_Default_ SET LanIpi = '9.01'"));
    db().exec(s("INSERT INTO rirod_banco (Codigo, Descricao, codCliente, moeda) VALUES ('BUS', 'Dólar', 'C1', 'US$'), "
                "('BR2', 'Real', 'C1', 'R$')"));
    // The only rate is dated 1 February, so it has to serve the later movement of the 10th as
    // well.
    db().exec(s("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'US$', 5)"),
              {{s("d"), QDate(2024, 2, 1).startOfDay()}});
    contrato(s("K1"), s("C1"), 5, 1);
    pasta(s("P1"), s("C1"), s("K1"));
    debite(s("C1"), QDate(2024, 3, 1), s("P1"));
    // The movement is 1000 in R$ on an account kept in US$. At the rate of 5 it counts as 200 in
    // the account's currency.
    db().exec(s("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
                "Dt_baixa, Portador, moeda, Contrato) VALUES ('DEP', '1', 'C1', 'R', 'DEP', '1', '1.01', 1000, 'S', :d, 'BUS', "
                "'R$', 'K1')"),
              {{s("d"), QDate(2024, 2, 10).startOfDay()}});
    db().exec(s("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Centro, Tipolan, Valor, Valor_pg, Status, "
                "Portador, Moeda, Dt_Digit, Contrato) VALUES ('FAT', '7', 'C1', 'R', 'S', '9.01', 100, 30, 0, 'BUS', 'US$', "
                ":d, 'K1')"),
              {{s("d"), QDate(2024, 2, 12).startOfDay()}});

    ASSERT_TRUE(pesquisa("05/03/2024", "08/03/2024").pronta());
    const std::vector<dados::LinhaCentralFat> l = dados::linhasCentral(db(), s("ANA"));
    // One row for two accounts: BR2 has no movement and is not listed.
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].conta, s("BUS"));
    EXPECT_EQ(l[0].moeda, s("US$"));
    EXPECT_EQ(l[0].valorSaldoDebite, Currency::fromDouble(200));
    // The invoice is already in the account's currency and needs no conversion: 100 less the 30
    // paid leaves 70. The balance is then 200 - 70 = 130.
    EXPECT_EQ(l[0].valorSaldoFaturaDebiteAberto, Currency::fromDouble(70));
    EXPECT_EQ(l[0].saldo, Currency::fromDouble(130));
}

TEST_P(PesquisaCentralTest, EqualFixedFeeRowsAreListedOnceAndMarkedTogether)
{
    cliente(s("C1"));
    contrato(s("K1"), s("C1"), 5, 1);
    // The fee's type and sector match Tipolan and Centro of the two receivables below, which ties
    // them to the contract's fixed fee.
    db().exec(s("INSERT INTO Rirod_Fixo_Contrato (Contrato, Tipolan, Setor) VALUES ('K1', '1.05', 'S1')"));
    // The date text also serves as document number, so the two receivables differ in number and
    // acceptance date but agree in client, contract and type.
    for (const char* d : {"2024-01-10", "2024-02-10"})
        db().exec(s("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Centro, Tipolan, Valor, Status, Dt_aceite, "
                    "Contrato) VALUES ('FAT', :n, 'C1', 'R', 'S1', '1.05', 10, 0, :d, 'K1')"),
                  {{s("n"), s(d)}, {s("d"), QDate::fromString(s(d), Qt::ISODate).startOfDay()}});
    ASSERT_TRUE(pesquisa("05/03/2024", "08/03/2024").pronta());
    // Both receivables are written as rows of their own; they are equal in what the list shows, so
    // reading them back gives a single line.
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_CentralFat WHERE Tipo = 'X'")).toInt(), 2);
    EXPECT_EQ(linhas(), QStringList{s("X K1 05/03/2024")});
}

TEST_P(PesquisaCentralTest, UsersKeepEachOthersRowsAndMarksMatchByKeys)
{
    cliente(s("C1"));
    contrato(s("K5"), s("C1"), 5, 0);
    ficha(s("C1"), QDate(2023, 1, 10), s("K5"));
    ASSERT_TRUE(pesquisa("05/03/2024", "08/03/2024", s("ANA")).pronta());
    ASSERT_TRUE(pesquisa("05/03/2024", "08/03/2024", s("BIA")).pronta());
    // ANA's second search must replace her own row without doubling it and leave BIA's in place.
    ASSERT_TRUE(pesquisa("05/03/2024", "08/03/2024", s("ANA")).pronta());
    EXPECT_EQ(linhas(s("ANA")).size(), 1);
    EXPECT_EQ(linhas(s("BIA")).size(), 1);
    // The mark goes by contract, client, date and type and takes no user, so it reaches the rows
    // of both users. The date must be the row's own, the start of 5 March. A fully invoiced row
    // then leaves the list.
    core::AtualizaCentralFat(s("K5"), s("C1"), QDate(2024, 3, 5).startOfDay(), s("T"), s("77"), {}, false);
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_CentralFat WHERE Faturado = 1 AND NumDoc = '77'")).toInt(), 2);
    EXPECT_TRUE(linhas(s("ANA")).isEmpty());
}

TEST_P(PesquisaCentralTest, ProjectsByWorksheetAndAnInvoicedRowIsNotWrittenAgain)
{
    db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'C1', 'C1', 'Ativo'), "
                "('C2', 'C2', 'C2', 'Inativo')"));
    for (const char* k : {"K1", "K2", "K3"})
        db().exec(s("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, UsaDataFatGeral, DataFatGeral, TipoDataFatGeral, "
                    "Fat_Proj_Ativo) VALUES (:k, :c, 1, 1, 5, 1, 25)"),
                  {{s("k"), s(k)}, {s("c"), s(k) == QLatin1String("K2") ? s("C2") : s("C1")}});
    pasta(s("P1"), s("C1"), s("K1"));
    pasta(s("P2"), s("C2"), s("K2")); // an inactive client: no worksheet line
    pasta(s("P3"), s("C1"), s("K3"));

    dados::FiltroContratosCentral filtro;
    // The three contracts are due on calendar day 5, so the first list selects them; the
    // business-day list is filled as a search from 5 March would have it.
    filtro.diasCorridos = {5};
    filtro.diasUteis = {3};
    const std::vector<dados::CandidatoProjeto> candidatos =
        dados::candidatosProjetos(db(), filtro, QDate(2024, 2, 1), QDate(2024, 2, 29));
    // K2 is still a candidate here although its client is inactive; the worksheet step that
    // follows is what removes it.
    ASSERT_EQ(candidatos.size(), 3u);
    const auto contratos = [](const std::vector<dados::CandidatoProjeto>& v) {
        QStringList out;
        for (const auto& c : v) out << c.contrato;
        return out;
    };
    const auto lote = ProjetosComPlanilha(db(), candidatos, QDate(2024, 2, 1), QDate(2024, 2, 29), {}, {});
    EXPECT_EQ(contratos(lote), (QStringList{s("K1"), s("K3")}));
    // The batch version and the one that goes contract by contract must agree in result and order,
    // so a change to one has to be made in the other too.
    EXPECT_EQ(contratos(lote),
              contratos(ProjetosComPlanilhaPorContrato(db(), candidatos, QDate(2024, 2, 1), QDate(2024, 2, 29), {}, {})));

    // BIA's rows have the contract, client, type and date that ANA's search would write. K1 is
    // fully invoiced, K3 only in part.
    db().exec(s("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado, Parcial, DiaUtil, Usuario) VALUES "
                "(:d, 'K1', 'C1', 'P', 1, 0, 0, 'BIA'), (:d, 'K3', 'C1', 'P', 1, 1, 0, 'BIA')"),
              {{s("d"), QDate(2024, 3, 5).startOfDay()}});
    ASSERT_TRUE(pesquisa("05/03/2024", "08/03/2024").pronta());
    // Counts over all users: the search must add no open project row beside one that is already
    // invoiced, even in part.
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_CentralFat WHERE Tipo = 'P' AND Faturado = 0")).toInt(), 0);
    EXPECT_EQ(linhas(), QStringList{s("P K3 05/03/2024")}); // the partly invoiced row, listed for everyone
}

// Runs the fixture's tests on the database engines; the date, period and validation tests above
// are plain TESTs and need none.
LAVRIX_INSTANTIATE_DB_TEST(PesquisaCentralTest);

} // namespace
} // namespace lavrix::billing
