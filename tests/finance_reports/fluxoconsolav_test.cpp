// The advanced consolidated cash flow on both engines over one fixture: two
// sectors, two units, a payment and a record split over two sectors (and
// split otherwise at a history date), a three-level launch-type tree and
// budget rows from November to February. The breakdowns as a table of rows,
// the totals against sums taken apart, the twins' deletions, the budget
// columns and colours, and the grouped print's footers.
#include "finance_reports/data/dadosfluxoconsolav.h"
#include "finance_reports/reports/quickrepfluxoconsolav.h"
#include "finance_reports/rules/fluxoconsolav.h"
#include "support/dbtest.h"

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

QDateTime junAv(int d) { return QDateTime(QDate(2026, 6, d), QTime(0, 0)); }
// The history rows are stored under exactly this stamp and the history case filters by it, so both
// sides must keep using the one constant.
const QDateTime kHistAv(QDate(2026, 7, 1), QTime(0, 0));

// SetUp writes the rows through SQL and the tests call the rules on them, so each expected figure
// below can be traced back to an insert here. Changing one value moves the group rows, the boxes
// and the print footers together.
class FluxoConsolAvTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The tests compare complete lists of codes, so launch types already in the table would
        // add rows to them.
        db().exec("DELETE FROM Rirod_Tipolan");
        // Codes ending in a point are groups and the others are leaves. The flags are mixed on
        // purpose: group 3.1. is fixed but holds the variable leaf 3.1.2, and 3.2 is the one
        // inactive type. The cost and activity cases depend on exactly this mixture.
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Ativo, Custo) VALUES ('3.', 'Despesas', 1, 'V'), "
                  "('3.1.', 'Pessoal', 1, 'F'), ('3.1.1', 'Salários', 1, 'F'), ('3.1.2', 'Bônus', 1, 'V'), "
                  "('3.2', 'Aluguel', 0, 'F'), ('4.', 'Receitas', 1, 'V'), ('4.1', 'Honorários', 1, 'V'), "
                  "('TRANSF', 'Transferências', 1, 'V')");
        db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Unidade Um'), ('U2', 'Unidade Dois')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Setor Um'), ('S2', 'Setor Dois')");
        // Payments: tipo, launch type, value, sector, unit.
        const char* const baixas[][5] = {{"P", "3.1.1", "100", "S1", "U1"}, {"P", "3.1.2", "50", "S2", "U2"},
                                          {"P", "3.2", "20", "S1", "U1"},    {"R", "4.1", "300", "S1", "U1"},
                                          {"P", "TRANSF", "500", "S1", "U1"}};
        // The counter runs on through both loops, so the payments are numbered 1 to 5 and the
        // records 6 to 8 and no number repeats.
        int n = 0;
        for (const auto& b : baixas)
            db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, Dt_baixa, "
                      "Dt_Compet, Portador, Unidade, moeda) VALUES ('FAT', :n, 'C1', :t, 'FAT', :n, :tl, :v, :s, :d, :d, 'B1', :u, 'R$')",
                      {{"n", QString::number(++n)}, {"t", b[0]}, {"tl", b[1]}, {"v", QString::fromLatin1(b[2]).toDouble()},
                       {"s", b[3]}, {"d", junAv(10)}, {"u", b[4]}});
        // Records: tipo, launch type, value, paid, status, sector, unit.
        const char* const cprs[][7] = {{"P", "3.1.1", "200", "50", "3", "S2", "U2"},
                                       {"R", "4.1", "100", "0", "0", "S2", "U1"},
                                       {"R", "4.1", "80", "80", "4", "S1", "U1"}};
        // What counts as open is the value less the paid part: 200 - 50 = 150 to pay for the first
        // record and 100 to receive for the second. The third has status 4 and is fully paid, so
        // it must not show up in any breakdown.
        for (const auto& c : cprs)
            db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Unidade, Moeda, Valor, "
                      "Valor_pg, Dt_aceite, Dt_Vencim, Desconto, Portador) VALUES ('NF', :n, 'C1', :t, :tl, :s, :c, :u, 'R$', :v, "
                      ":p, :d, :d, 0, 'B1')",
                      {{"n", QString::number(++n)}, {"t", c[0]}, {"tl", c[1]}, {"s", QString::fromLatin1(c[4]).toInt()}, {"c", c[5]},
                       {"u", c[6]}, {"v", QString::fromLatin1(c[2]).toDouble()}, {"p", QString::fromLatin1(c[3]).toDouble()},
                       {"d", junAv(12)}});
        // The first payment and the first record split over both sectors.
        m_baixa = db().scalar("SELECT MIN(B_Ident) FROM Rirod_ContPrBx WHERE Tipolan = '3.1.1'");
        // The keys are generated by the database, so they are read back rather than assumed. One
        // record has type 3.1.1, which makes MIN pick exactly that one. The shares and history
        // rows below refer to these keys and have to be inserted afterwards.
        m_cpr = db().scalar("SELECT MIN(Cpr_ident) FROM Rirod_ContaPR WHERE Tipolan = '3.1.1'");
        // The shares add up to the payment's 100. The payment itself keeps sector S1, so without
        // the split all 100 counts there, and with it S1 gets 60 and S2 gets 40.
        db().exec("INSERT INTO Rirod_Rateio_CB_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 60, :b), ('S2', 40, :b)", {{"b", m_baixa}});
        // These shares add up to the full value of 200, not to the open 150, so the open amount is
        // divided in proportion: 150 x 150 / 200 = 112.50 for S1 and 150 x 50 / 200 = 37.50 for
        // S2.
        db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 150, :c), ('S2', 50, :c)", {{"c", m_cpr}});
        // The same two stored at the history date with other shares.
        db().exec("INSERT INTO Rirod_ContPrBx_Hist (B_Ident, DataHist, Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
                  "Dt_baixa, Dt_Compet, Unidade, moeda) SELECT B_Ident, :h, Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, "
                  "Valor, Centro, Dt_baixa, "
                  "Dt_Compet, Unidade, moeda FROM Rirod_ContPrBx WHERE B_Ident = :b",
                  {{"h", kHistAv}, {"b", m_baixa}});
        // Just this record and the payment above are copied to the history. That is why the
        // history case lists 3.1.1 and its two groups and nothing of 3.1.2, 3.2 or 4.1.
        db().exec("INSERT INTO Rirod_ContaPR_Hist (Cpr_ident, DataHist, Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Centro, Unidade, "
                  "Moeda, Valor, Valor_pg, Dt_aceite, Dt_Vencim) SELECT Cpr_ident, :h, Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, "
                  "Centro, Unidade, Moeda, Valor, Valor_pg, Dt_aceite, Dt_Vencim FROM Rirod_ContaPR WHERE Cpr_ident = :c",
                  {{"h", kHistAv}, {"c", m_cpr}});
        // Shares of 10 and 90 instead of 60 and 40 show which table was read: a history run that
        // used the current shares would give S1 60.
        db().exec("INSERT INTO Rirod_Rateio_CB_Setor_Hist (Ident_Rat, DataHist, Setor, Valor_R, Rateio_Or) VALUES "
                  "(1, :h, 'S1', 10, :b), (2, :h, 'S2', 90, :b)",
                  {{"h", kHistAv}, {"b", m_baixa}});
        // Equal shares of 100 halve the open 150, giving 75 to each sector.
        db().exec("INSERT INTO Rirod_Rateio_CPR_Setor_Hist (Ident_Rat, DataHist, Setor, Valor_R, Rateio_Or) VALUES "
                  "(1, :h, 'S1', 100, :c), (2, :h, 'S2', 100, :c)",
                  {{"h", kHistAv}, {"c", m_cpr}});
        // The budget, November to February (and a March row outside).
        const char* const orcamentos[][6] = {{"4.1", "R", "11", "2025", "U1", "S1.A"}, {"4.1", "R", "2", "2026", "U1", "S1"},
                                             {"4.1", "R", "3", "2026", "U1", "S1"},    {"3.1.1", "P", "12", "2025", "U1", "S1"}};
        // The values are matched to the rows above by index. The 999 belongs to March, so a period
        // that reaches one month too far changes the total visibly, and the 0 gives a type whose
        // budget exists but is empty.
        const double valores[] = {100, 20, 999, 0};
        // The bound must equal the length of both arrays; a new budget row needs an entry in each
        // and a larger bound.
        for (int i = 0; i < 4; ++i)
            db().exec("INSERT INTO rirod_orcames (tipolan, tipo, mes, ano, unidade, setor, valor) VALUES (:t, :p, :m, :a, :u, :s, :v)",
                      {{"t", orcamentos[i][0]}, {"p", orcamentos[i][1]}, {"m", QString::fromLatin1(orcamentos[i][2]).toInt()},
                       {"a", QString::fromLatin1(orcamentos[i][3]).toInt()}, {"u", orcamentos[i][4]}, {"s", orcamentos[i][5]},
                       {"v", valores[i]}});
    }
    // The base that the tests adjust: the whole of June 2026, which contains the payments of the
    // 10th and the records of the 12th. The current day is fixed so that results do not follow the
    // clock.
    FiltroFluxoConsolAv filtro(GemeoConsolAv g = GemeoConsolAv::Padrao)
    {
        FiltroFluxoConsolAv f;
        f.gemeo = g;
        f.inicio = QDate(2026, 6, 1);
        f.fim = QDate(2026, 6, 30);
        f.usuario = QStringLiteral("U1");
        f.hoje = QDate(2026, 6, 15);
        return f;
    }
    // Turns a result into one text per row, in the order paid, received, to pay, to receive. The
    // row order is kept, so comparing the lists also checks the sorting.
    static QStringList linhas(const ResultadoFluxoConsolAv& r)
    {
        QStringList l;
        for (const LinhaFluxoConsolAv& x : r.linhas)
            l << QStringLiteral("%1|%2|%3 %4 %5 %6 %7")
                     .arg(x.Codigo, x.T_Setor, x.T_Unidade, x.Pagar.toString(2), x.Receber.toString(2), x.APagar.toString(2),
                          x.AReceber.toString(2));
        return l;
    }
    // Kept as QVariant so that they can be bound to the share and history inserts just as the
    // database returned them.
    QVariant m_baixa, m_cpr;
};

// Runs the same data through four combinations of sector, unit, shares and history date, then
// narrows one of them to a single sector.
TEST_P(FluxoConsolAvTest, EachBreakdownGivesItsRows)
{
    struct Caso {
        bool setor, unidade, rateio, historico;
        QStringList esperado;
    };
    // A group row repeats its leaves: 3. shows 100 + 50 + 20 = 170 paid, and the 500 of TRANSF
    // appears nowhere. The order changes with the breakdown: with sector and unit the rows run by
    // unit, code and sector, with the sector alone by sector and then code.
    const std::vector<Caso> casos = {
        {false, false, false, false,
         {"3.|| 170.00 0.00 150.00 0.00", "3.1.|| 150.00 0.00 150.00 0.00", "3.1.1|| 100.00 0.00 150.00 0.00",
          "3.1.2|| 50.00 0.00 0.00 0.00", "3.2|| 20.00 0.00 0.00 0.00", "4.|| 0.00 300.00 0.00 100.00",
          "4.1|| 0.00 300.00 0.00 100.00"}},
        {true, true, false, false,
         {"3.|S1|U1 120.00 0.00 0.00 0.00", "3.1.|S1|U1 100.00 0.00 0.00 0.00", "3.1.1|S1|U1 100.00 0.00 0.00 0.00",
          "3.2|S1|U1 20.00 0.00 0.00 0.00", "4.|S1|U1 0.00 300.00 0.00 0.00", "4.|S2|U1 0.00 0.00 0.00 100.00",
          "4.1|S1|U1 0.00 300.00 0.00 0.00", "4.1|S2|U1 0.00 0.00 0.00 100.00", "3.|S2|U2 50.00 0.00 150.00 0.00",
          "3.1.|S2|U2 50.00 0.00 150.00 0.00", "3.1.1|S2|U2 0.00 0.00 150.00 0.00", "3.1.2|S2|U2 50.00 0.00 0.00 0.00"}},
        // The shares: the payment 60/40, the record's 150 open split 112.50/37.50 by the shares' values.
        {true, false, true, false,
         {"3.|S1| 80.00 0.00 112.50 0.00", "3.1.|S1| 60.00 0.00 112.50 0.00", "3.1.1|S1| 60.00 0.00 112.50 0.00",
          "3.2|S1| 20.00 0.00 0.00 0.00", "4.|S1| 0.00 300.00 0.00 0.00", "4.1|S1| 0.00 300.00 0.00 0.00",
          "3.|S2| 90.00 0.00 37.50 0.00", "3.1.|S2| 90.00 0.00 37.50 0.00", "3.1.1|S2| 40.00 0.00 37.50 0.00",
          "3.1.2|S2| 50.00 0.00 0.00 0.00", "4.|S2| 0.00 0.00 0.00 100.00", "4.1|S2| 0.00 0.00 0.00 100.00"}},
        // At the history date only what was stored then, with its shares.
        {true, false, true, true,
         {"3.|S1| 10.00 0.00 75.00 0.00", "3.1.|S1| 10.00 0.00 75.00 0.00", "3.1.1|S1| 10.00 0.00 75.00 0.00",
          "3.|S2| 90.00 0.00 75.00 0.00", "3.1.|S2| 90.00 0.00 75.00 0.00", "3.1.1|S2| 90.00 0.00 75.00 0.00"}},
    };
    for (const Caso& c : casos) {
        FiltroFluxoConsolAv f = filtro();
        f.usaSetor = c.setor;
        f.usaUnidade = c.unidade;
        f.rateio = c.rateio;
        // The date is set for the history case alone; the other cases leave the field as the
        // filter creates it and read the current tables.
        if (c.historico) f.dataHist = kHistAv;
        const ResultadoFluxoConsolAv r = CalculaFluxoConsolAv(db(), f);
        // The four flags are printed on failure, for example 1010 for the sector with shares, to
        // tell which case broke.
        EXPECT_EQ(linhas(r), c.esperado) << c.setor << c.unidade << c.rateio << c.historico;
        // The figures below belong to the current tables; the history holds one payment and one
        // record, so they would not match there.
        if (c.historico) continue;
        // The boxes: the fixture's payments and open records but TRANSF and the paid record.
        EXPECT_EQ(r.resumo.pagos.toString(2), "170.00");
        EXPECT_EQ(r.resumo.recebidos.toString(2), "300.00");
        EXPECT_EQ(r.resumo.aPagar.toString(2), "150.00");
        EXPECT_EQ(r.resumo.aReceber.toString(2), "100.00");
        // Received and to receive less paid and to pay: 300 + 100 - 170 - 150 = 80. Like the other
        // boxes it must not change with the breakdown.
        EXPECT_EQ(r.resumo.diferenca().toString(2), "80.00");
    }
    // The sector prefix keeps the rows of that sector only; the descriptions come along.
    FiltroFluxoConsolAv f = filtro();
    f.usaSetor = f.usaUnidade = true;
    f.setor = QStringLiteral("S2");
    const ResultadoFluxoConsolAv r = CalculaFluxoConsolAv(db(), f);
    // These are the six S2 rows of the second case: 4. and 4.1 in U1, then 3., 3.1., 3.1.1 and
    // 3.1.2 in U2. An assertion is needed because front() on an empty list is undefined.
    ASSERT_EQ(r.linhas.size(), 6u);
    EXPECT_EQ(r.linhas.front().Setor_ext, "Setor Dois");
    // U1 sorts before U2, so the first row is group 4. of sector S2 in unit U1.
    EXPECT_EQ(r.linhas.front().UNidade_ext, "Unidade Um");
}

// Both twins start from the same sums but drop different rows, and the expected lists pin down
// these differences.
TEST_P(FluxoConsolAvTest, CostAndActivityDeletionsFollowTheTwin)
{
    struct Caso {
        GemeoConsolAv gemeo;
        TipoCustoConsol custo;
        AtivoConsol ativo;
        QStringList codigos;
    };
    const auto P = GemeoConsolAv::Padrao, O = GemeoConsolAv::Orcamento;
    // With fixed costs the standard twin drops group 3.1., while the budget twin keeps it because
    // the group itself is marked fixed. Its 150 paid still includes the 50 of the variable 3.1.2,
    // so the groups are summed before rows are deleted.
    const std::vector<Caso> casos = {
        {P, TipoCustoConsol::Fixo, AtivoConsol::Ignorar, {"3.1.1 100.00 150.00", "3.2 20.00 0.00"}},
        {O, TipoCustoConsol::Fixo, AtivoConsol::Ignorar, {"3.1. 150.00 150.00", "3.1.1 100.00 150.00", "3.2 20.00 0.00"}},
        // The standard screen reads only the payments of that activity and keeps the groups.
        {P, TipoCustoConsol::Todos, AtivoConsol::Inativo, {"3. 20.00 150.00", "3.1. 0.00 150.00", "3.2 20.00 0.00", "4. 0.00 0.00"}},
        {O, TipoCustoConsol::Todos, AtivoConsol::Inativo, {"3.2 20.00 0.00"}},
        {P, TipoCustoConsol::Variavel, AtivoConsol::Ativo, {"3.1.2 50.00 0.00", "4.1 0.00 0.00"}},
    };
    for (const Caso& c : casos) {
        FiltroFluxoConsolAv f = filtro(c.gemeo);
        f.custo = c.custo;
        f.ativo = c.ativo;
        // Only the paying side is written, which is why 4. and 4.1 appear with zeros although the
        // fixture has receipts for them.
        QStringList l;
        // The loop runs over a member of a temporary result; binding to that member keeps the
        // whole result alive until the loop ends.
        for (const LinhaFluxoConsolAv& x : CalculaFluxoConsolAv(db(), f).linhas)
            l << QStringLiteral("%1 %2 %3").arg(x.Codigo, x.Pagar.toString(2), x.APagar.toString(2));
        EXPECT_EQ(l, c.codigos) << int(c.gemeo) << int(c.custo) << int(c.ativo);
    }
}

// The rows are built by hand, so the test covers the budget lookup, the percentages and the
// colours without depending on the consolidation.
TEST_P(FluxoConsolAvTest, TheBudgetOfNovemberToFebruaryWithItsPercentagesAndColours)
{
    FiltroFluxoConsolAv f = filtro(GemeoConsolAv::Orcamento);
    // The period crosses a year end, so month and year have to be compared together: month 11 of
    // 2025 comes before month 2 of 2026.
    f.inicio = QDate(2025, 11, 1);
    f.fim = QDate(2026, 2, 28);
    f.unidade = QStringLiteral("U1");
    // The November row is stored under S1.A, so the 120 is reached only if the sector works as a
    // prefix: 100 + 20.
    f.setor = QStringLiteral("S1");
    LinhaFluxoConsolAv receita;
    receita.Codigo = QStringLiteral("4.1");
    // The realised total takes both amounts, 200 + 100 = 300, and 300 / 120 gives the 250 %.
    receita.Receber = 200;
    receita.AReceber = 100;
    LinhaFluxoConsolAv despesa;
    despesa.Codigo = QStringLiteral("3.1.1");
    despesa.Pagar = 50;
    LinhaFluxoConsolAv semOrcamento;
    semOrcamento.Codigo = QStringLiteral("3.2");
    const auto o = OrcamentoFluxoConsolAv(db(), f, {receita, despesa, semOrcamento});
    ASSERT_EQ(o.size(), 3u);
    // November and February (not March): 120; 300 is 250 %, shown as the 150 over it, blue.
    EXPECT_EQ(o[0].calc_orcamento.toString(2), "120.00");
    EXPECT_EQ(o[0].calc_totalgeral.toString(2), "300.00");
    EXPECT_DOUBLE_EQ(o[0].calc_orca_perc_total, 250.0);
    EXPECT_DOUBLE_EQ(o[0].calc_orca_perc, 150.0);
    EXPECT_EQ(corOrcamentoConsolAv(o[0]), CorOrcamentoConsolAv::Azul);
    // A budget of 0: 0 %, black.
    EXPECT_EQ(o[1].calc_tipo, "P");
    EXPECT_DOUBLE_EQ(o[1].calc_orca_perc, 0.0);
    EXPECT_EQ(corOrcamentoConsolAv(o[1]), CorOrcamentoConsolAv::Preto);
    // An empty type marks a row without any budget entry, whereas the budget of 0 above still
    // carries its type P. Both end up black.
    EXPECT_TRUE(o[2].calc_tipo.isEmpty());
    EXPECT_EQ(corOrcamentoConsolAv(o[2]), CorOrcamentoConsolAv::Preto);
    // Another unit finds none.
    f.unidade = QStringLiteral("U2");
    EXPECT_TRUE(OrcamentoFluxoConsolAv(db(), f, {receita})[0].calc_orcamento.isZero());
    // The colours' table.
    const auto cor = [](const char* tipo, double perc) {
        OrcamentoLinhaConsolAv x;
        // The percentage is set directly below and is not worked out from this 10.
        x.calc_orcamento = 10;
        x.calc_tipo = QString::fromLatin1(tipo);
        x.calc_orca_perc_total = perc;
        return corOrcamentoConsolAv(x);
    };
    // The limit lies on different sides of 100 %: a receipt at exactly 100 is already brown, while
    // a payment at 100 is still green and turns brown at 101.
    EXPECT_EQ(cor("R", 100), CorOrcamentoConsolAv::Marrom);
    EXPECT_EQ(cor("P", 101), CorOrcamentoConsolAv::Marrom);
    EXPECT_EQ(cor("P", 100), CorOrcamentoConsolAv::Verde);
}

TEST_P(FluxoConsolAvTest, TheTwinsLaunchTypeChoiceLimitsTheRows)
{
    FiltroFluxoConsolAv f = filtro(GemeoConsolAv::Orcamento);
    // Codes are matched as they stand: choosing group 3.1. does not bring in 3.1.1 or 3.1.2, and
    // choosing 4.1 does not bring in group 4.
    f.tiposEscolhidos = {QStringLiteral("4.1"), QStringLiteral("3.1.")};
    QStringList l;
    for (const LinhaFluxoConsolAv& x : CalculaFluxoConsolAv(db(), f).linhas) l << x.Codigo;
    // The rows come out in code order, not in the order in which the types were chosen.
    EXPECT_EQ(l, (QStringList{"3.1.", "4.1"}));
    // The standard screen has no choice.
    f.gemeo = GemeoConsolAv::Padrao;
    // The choice is still set in the filter here, yet all seven rows of the plain breakdown come
    // back.
    EXPECT_EQ(CalculaFluxoConsolAv(db(), f).linhas.size(), 7u);
}

TEST_P(FluxoConsolAvTest, TheGroupedPrintSumsEachGroupsLeavesAndPrintsThePeriod)
{
    FiltroFluxoConsolAv f = filtro();
    f.usaSetor = f.rateio = true;
    // One calculation serves both prints, because the twin chosen in the header is what varies
    // between the passes.
    const ResultadoFluxoConsolAv r = CalculaFluxoConsolAv(db(), f);
    for (GemeoConsolAv g : {GemeoConsolAv::Padrao, GemeoConsolAv::Orcamento}) {
        CabecalhoFluxoConsolAv c;
        c.gemeo = g;
        c.inicio = QStringLiteral("01/06/2026");
        c.fim = QStringLiteral("30/06/2026");
        const auto rel = MontaQuickRep1ConsolAv(r.linhas, r.resumo, c);
        // The report is reduced to plain text, so the checks below find a figure wherever it is
        // printed. The columns run paid, to pay, received, to receive, unlike the order used in
        // linhas().
        const QString texto = rel->prepare().lines().join(QLatin1Char('\n'));
        EXPECT_TRUE(texto.contains(rotuloPeriodoConsolAv(g) + QStringLiteral("01/06/2026 a 30/06/2026"))) << qPrintable(texto);
        for (const char* t : {"Tipo", "Descricao", "Pagas", "Pagar", "Recebidas", "Receber", "Setor"})
            EXPECT_TRUE(texto.contains(QString::fromLatin1(t))) << t;
        // S1's leaves: paid 60 + 20, to pay 112.50, received 300; S2's: 40 + 50, 37.50, to receive 100.
        EXPECT_TRUE(texto.contains(QStringLiteral("80,00 112,50 300,00 0,00"))) << qPrintable(texto);
        // Adding the group rows as well would count the leaves again: S2 would show 90 + 90 + 40 +
        // 50 = 270 paid instead of 90.
        EXPECT_TRUE(texto.contains(QStringLiteral("90,00 37,50 0,00 100,00"))) << qPrintable(texto);
    }
}

LAVRIX_INSTANTIATE_DB_TEST(FluxoConsolAvTest);

} // namespace
} // namespace lavrix::test
