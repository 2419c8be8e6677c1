// The contract billing worksheet on both engines: each fee-rule kind alone
// over a small firm, the final selection, the worksheet's ownership and the
// search's refusals.
#include "billing/rules/planilhafaturamento.h"
#include "billing/rules/tiposfaturamento.h"
#include "platform/text/texthelpers.h"
#include "support/dbtest.h"

#include <QDate>

namespace lavrix::billing {
namespace {

using ::lavrix::text::s;

// The helpers insert only the rows a rule needs. A test then either runs one kind through tipo(),
// or the whole search through pesquisa() when it needs several kinds together or the finished
// lines.
class PlanilhaFaturamentoTest : public test::DbTest {
protected:
    // The one name given fills both Nome and Razao. The status matters only to searches with
    // somenteClientesAtivos on.
    void cliente(const char* codigo, const char* razao, const char* status = "Ativo")
    {
        db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES (:c, :r, :r, :s)"),
                  {{s("c"), s(codigo)}, {s("r"), s(razao)}, {s("s"), s(status)}});
    }
    // Stores a contract with Status 1 and, when asked, extra columns: names in a comma-separated
    // text, values in the same order. "Fat_Proj_Ativo" with {25} adds that column and the marker
    // :v0, bound to 25.
    void contrato(const char* numero, const char* cli, const QString& colunas = {}, const QVariantList& valores = {})
    {
        QString nomes;
        QString marcas;
        db::Params p{{s("n"), s(numero)}, {s("c"), s(cli)}};
        const QStringList cols = colunas.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (int i = 0; i < cols.size(); ++i) {
            // A column name cannot be a bound parameter, so it goes into the statement text, while
            // its value is bound under a numbered marker.
            nomes += s(", ") + cols[i].trimmed();
            marcas += s(", :v%1").arg(i);
            // value(i) returns an empty QVariant past the end of the list, so a name without a
            // value does not read out of range.
            p.insert(s("v%1").arg(i), valores.value(i));
        }
        db().exec(s("INSERT INTO Rirod_Contratos (Numero, Cliente, Status%1) VALUES (:n, :c, 1%2)").arg(nomes, marcas), p);
    }
    // The folder is active and registered on 1 June 2025, before the January searched, so it
    // counts as active but not as new until a test moves Dt_Cad. Its process number is "000" plus
    // the code, hence 000P1 in the expected texts. An empty QVariant as contract leaves the folder
    // without one, the case that master contracts cover. City and court are set together or both
    // left NULL.
    void pasta(const QString& codigo, const char* cli, const QVariant& contrato, const char* setor = "S1",
               const QString& comarca = {})
    {
        db().exec(s("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, Setor, Status, StatusPrc, "
                    "Dt_Cad, NumPrc1, Comarca, UF, Varas) VALUES (:p, :p, '1', :c, :k, :s, 'Ativa', 'Ativo', :cad, :num, "
                    ":com, 'SP', :vara)"),
                  {{s("p"), codigo},
                   {s("c"), s(cli)},
                   {s("k"), contrato},
                   {s("s"), s(setor)},
                   {s("cad"), QDateTime(QDate(2025, 6, 1), QTime(10, 0))},
                   {s("num"), s("000") + codigo},
                   {s("com"), comarca.isEmpty() ? QVariant() : QVariant(comarca)},
                   {s("vara"), comarca.isEmpty() ? QVariant() : QVariant(s("V1"))}});
    }
    // One fee condition of a contract: the amount, the number of folders in franchise, the band
    // from ini to fim (0 and 0 where there is none) and the kind of band.
    void condicao(const char* contrato, int valor, int franquia, int ini, int fim, const char* tipo)
    {
        db().exec(s("INSERT INTO rirod_contrato_fatprocesso (Contrato, Valor, Franquia, FaixaIni, FaixaFim, "
                    "Tipo_FaixaSomada) VALUES (:c, :v, :f, :i, :e, :t)"),
                  {{s("c"), s(contrato)}, {s("v"), valor}, {s("f"), franquia}, {s("i"), ini}, {s("e"), fim}, {s("t"), s(tipo)}});
    }
    // January 2026 with inactive clients allowed and no group of fees chosen. A search with these
    // criteria alone is refused, so a test sets a group or goes through tipo().
    CriteriosFatCont janeiro()
    {
        CriteriosFatCont c;
        c.inicio = s("01/01/2026");
        c.fim = s("31/01/2026");
        c.somenteClientesAtivos = false;
        return c;
    }
    // Runs a single kind on a new worksheet and returns its raw lines, before the final selection
    // of linhas(). The worksheet lives only for the call, so two calls never add to each other.
    std::vector<LinhaPlanilha> tipo(int tipoFat, const CriteriosFatCont& c)
    {
        PlanilhaFaturamento p(db());
        CriteriosFatCont comGrupo = c;
        comGrupo.fatCond = true; // any group passes the check; only the kind asked runs
        // Opening comes first because it creates the table that aplicaTipo() fills.
        EXPECT_TRUE(p.abre(comGrupo).pronta());
        p.aplicaTipo(tipoFat);
        return p.linhasBrutas();
    }
};

TEST_P(PlanilhaFaturamentoTest, AmountTextIsTheSameOnBothEngines)
{
    // The expected descriptions carry amounts in this form, with a point and two decimals,
    // whichever engine builds them.
    EXPECT_EQ(db().scalar(s("SELECT ValorTexto(150)")).toString(), s("150.00"));
    EXPECT_EQ(db().scalar(s("SELECT ValorTexto(1234.5)")).toString(), s("1234.50"));
    // NULL stays NULL and does not turn into "0.00" or an empty text.
    EXPECT_TRUE(db().scalar(s("SELECT ValorTexto(NULL)")).isNull());
}

TEST_P(PlanilhaFaturamentoTest, ConditionBillsBeyondTheFranchiseAndTheFlatBandOnce)
{
    cliente("C1", "Alfa");
    contrato("K4", "C1");
    // Franchise of 2 and no band, so of the five folders below three are billed.
    condicao("K4", 150, 2, 0, 0, "Normal");
    for (int i = 1; i <= 5; ++i) pasta(s("P%1").arg(i), "C1", s("K4"));
    const auto quatro = tipo(4, janeiro());
    ASSERT_EQ(quatro.size(), 1u);
    // (5 - 2) x 150 = 450. The text still names all five processes and mentions the franchise
    // apart.
    EXPECT_EQ(*quatro[0].valor, Currency(450));
    EXPECT_EQ(quatro[0].descricao1, s("Fatura referente ao total de  5 processo(s) condicionado(s) ao valor unitário de "
                                      "150.00 sendo 2 Processo(s) em Franquia."));
    const auto cinco = tipo(5, janeiro());
    ASSERT_EQ(cinco.size(), 1u);
    // Kind 5 bills the amount once for the whole set, not once per folder: 150.
    EXPECT_EQ(*cinco[0].valor, Currency(150));
    EXPECT_EQ(cinco[0].descricao1,
              s("Fatura referente ao total de  5 processo(s) no valor total de 150.00 sendo 2 Processo(s) em Franquia."));
    CriteriosFatCont pirk = janeiro();
    pirk.perfil = s("Pirk");
    // The same data give no flat line under this profile.
    EXPECT_TRUE(tipo(5, pirk).empty());
    // Variant B: one line per folder, detailed.
    CriteriosFatCont b = janeiro();
    b.umPorProcesso = true;
    b.detalharProcessos = true;
    // A second condition without franchise. Its 90 is the amount expected in the per-folder text,
    // and the five folders give five lines.
    condicao("K4", 90, 0, 0, 0, "Normal");
    const auto porPasta = tipo(4, b);
    ASSERT_EQ(porPasta.size(), 5u);
    EXPECT_EQ(porPasta[0].descricao1, s("Referente ao total de 1 processo(s) condicionado(s) ao valor unitario de 90.00"));
}

TEST_P(PlanilhaFaturamentoTest, AccumulativeBandsUseTheFranchiseInTheFirstBand)
{
    cliente("C1", "Alfa");
    contrato("K6", "C1");
    // The three bands follow one another without a gap, and each repeats the franchise of 3, which
    // must nevertheless be deducted only once.
    condicao("K6", 100, 3, 1, 5, "Faixa Acumulativa");
    condicao("K6", 80, 3, 6, 10, "Faixa Acumulativa");
    condicao("K6", 60, 3, 11, 20, "Faixa Acumulativa");
    // The codes are padded to two digits, P01 to P12, so their text order is also their numeric
    // order.
    for (int i = 1; i <= 12; ++i) pasta(s("P%1").arg(i, 2, 10, QLatin1Char('0')), "C1", s("K6"));
    const auto linhas = tipo(6, janeiro());
    ASSERT_EQ(linhas.size(), 3u);
    // Twelve folders: the first band holds 5 less the franchise of 3, 2 x 100 = 200; the second is
    // full, 5 x 80 = 400; the third holds the last two, 2 x 60 = 120.
    const Currency esperado[] = {Currency(200), Currency(400), Currency(120)};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(*linhas[i].valor, esperado[i]) << i;
    EXPECT_TRUE(linhas[2].descricao1.endsWith(s(" na faixa entre 11 e 20, sendo 2 nesta faixa."))) << linhas[2].descricao1.toStdString();
    // The whole-contract kind takes only contracts that ignore the sector.
    EXPECT_TRUE(tipo(7, janeiro()).empty());
    // The column moves the contract from kind 6 to kind 7: the same three bands now come from 7,
    // and 6 finds nothing, so no contract is billed by both.
    db().exec(s("UPDATE Rirod_Contratos SET NaoAgrupaSetorFatFaixa = 1"));
    EXPECT_EQ(tipo(7, janeiro()).size(), 3u);
    EXPECT_TRUE(tipo(6, janeiro()).empty());
}

TEST_P(PlanilhaFaturamentoTest, MovementFeesReachBackToTheSettingsDate)
{
    cliente("C1", "Alfa");
    contrato("K9", "C1");
    pasta(s("P1"), "C1", s("K9"));
    db().exec(s("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD.1', 'Audiência')"));
    // The rule's code 'AUD.' is only the beginning of the movement's 'AUD.1', and the fee must
    // still apply.
    db().exec(s("INSERT INTO Rirod_Proc_Contrato (Contrato, Tipo, Codigo, Valor, Tipo_Valor, Sobre) "
                "VALUES ('K9', 'Movimentacao', 'AUD.', 300, 'Valor', 'Movimentacao')"));
    db().exec(s("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Valor) VALUES ('P1', :d, 'AUD.1', 0)"),
              {{s("d"), QDateTime(QDate(2025, 12, 5), QTime(9, 0))}});
    // The movement is of 5 December and the period starts on 1 January, so nothing is billed while
    // DataFatMov is not set.
    EXPECT_TRUE(tipo(9, janeiro()).empty());
    // With 1 December as the settings date the same search reaches back to the movement of the
    // 5th.
    db().exec(s("UPDATE Rirod_Default_ SET DataFatMov = :d"), {{s("d"), QDateTime(QDate(2025, 12, 1), QTime())}});
    const auto linhas = tipo(9, janeiro());
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(*linhas[0].valor, Currency(300));
    // The line keeps the key of its movement, which ties it to the Rirod_ProcMov row it bills.
    EXPECT_TRUE(linhas[0].identProcMov.has_value());
    EXPECT_EQ(linhas[0].descricao1, s("Fatura Referente a Movimentação: Audiência na data de 05/12/2025 Ocorrida no "
                                      "processo 000P1, Outra parte: Não informada"));
    // A movement marked as invoiced leaves the search, even though its date still qualifies.
    db().exec(s("UPDATE Rirod_ProcMov SET Faturada = 1"));
    EXPECT_TRUE(tipo(9, janeiro()).empty());
    // More lines than one insert statement carries.
    for (int dia = 1; dia <= 45; ++dia)
        db().exec(s("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Valor) VALUES ('P1', :d, 'AUD.1', 0)"),
                  {{s("d"), QDateTime(QDate(2026, 1, 1 + dia % 31), QTime(9, 0))}});
    Currency total;
    for (const LinhaPlanilha& l : tipo(9, janeiro())) total += *l.valor;
    // The days 1 + dia % 31 stay between 1 and 31, so all 45 movements fall in January. The
    // December one is already marked as invoiced, which leaves 45 x 300 = 13500; a lost or
    // repeated batch of inserts would change the sum.
    EXPECT_EQ(total, Currency(45 * 300));
}

// The movement and accumulative-band kinds read their rows by column
// position: every column a line takes lands in its own field, with the
// per-folder detail, the summary columns and the folder in the description.
TEST_P(PlanilhaFaturamentoTest, MovementAndBandLinesTakeEachColumnIntoItsField)
{
    cliente("C1", "Alfa");
    contrato("K9", "C1");
    // Sector, city, process number and court all have different values, so a column read from the
    // wrong position shows up in a field.
    pasta(s("P1"), "C1", s("K9"), "S7", s("Campinas"));
    // NumPrc2 differs from the 000P1 in NumPrc1, so the test can tell which of the two numbers a
    // text or field took.
    db().exec(s("UPDATE Rirod_Pastas SET Descricao = 'Ação revisional', OutraParte = 'Beta', NumPrc2 = '222'"));
    db().exec(s("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência')"));
    db().exec(s("INSERT INTO Rirod_Proc_Contrato (Contrato, Tipo, Codigo, Valor, Tipo_Valor, Sobre) "
                "VALUES ('K9', 'Movimentacao', 'AUD', 300, 'Valor', 'Movimentacao')"));
    db().exec(s("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Valor) VALUES ('P1', :d, 'AUD', 0)"),
              {{s("d"), QDateTime(QDate(2026, 1, 5), QTime(9, 0))}});
    // Serves the kind 6 search further down. It does not disturb kind 9, because tipo() runs one
    // kind at a time.
    condicao("K9", 100, 0, 1, 5, "Faixa Acumulativa");

    CriteriosFatCont c = janeiro();
    c.umPorProcesso = c.detalharProcessos = true;
    // Under this profile the description and processo show the second number, 222, while numPrc1
    // still holds 000P1.
    c.perfil = s("Brisco");
    auto linhas = tipo(9, c);
    ASSERT_EQ(linhas.size(), 1u);
    const LinhaPlanilha& m = linhas[0];
    EXPECT_EQ(m.cliente, s("C1"));
    EXPECT_EQ(m.setor, s("S7"));
    EXPECT_EQ(m.contrato, s("K9"));
    EXPECT_EQ(m.codigoPasta, s("P1"));
    EXPECT_EQ(m.numPrc1, s("000P1"));
    EXPECT_EQ(m.vara, s("V1"));
    EXPECT_EQ(m.comarca, s("Campinas"));
    EXPECT_EQ(m.uf, s("SP"));
    EXPECT_EQ(m.descricao1, s("Referente a Movimentação: Audiência na data de 05/01/2026 Ocorrida no processo 222, "
                              "Outra parte: Beta"));
    EXPECT_EQ(m.processo, s("222"));
    EXPECT_EQ(m.movimentacao, s("Audiência"));
    EXPECT_EQ(m.datamov.date(), QDate(2026, 1, 5));
    // A field that this line does not fill must stay empty and not receive a neighbouring column.
    EXPECT_TRUE(m.prConta.isEmpty());
    EXPECT_EQ(*m.valor, Currency(300));

    // One folder in the band from 1 to 5 without franchise gives 1 x 100.
    linhas = tipo(6, c);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].setor, s("S7"));
    EXPECT_EQ(linhas[0].contrato, s("K9"));
    EXPECT_EQ(linhas[0].codigoPasta, s("P1"));
    EXPECT_EQ(linhas[0].numPrc1, s("000P1"));
    EXPECT_EQ(linhas[0].comarca, s("Campinas"));
    EXPECT_EQ(*linhas[0].valor, Currency(100));

    CriteriosFatCont pastas = janeiro();
    // The description now names the folder and its own description in place of the process and the
    // other party.
    pastas.substituirPorPastas = true;
    linhas = tipo(9, pastas);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].descricao1, s("Fatura Referente a Movimentação: Audiência na data de 05/01/2026 Ocorrida na "
                                      "Pasta/projeto P1 Ação revisional"));
    // Without umPorProcesso the line is not tied to one folder, so its code stays empty even
    // though the text mentions P1.
    EXPECT_TRUE(linhas[0].codigoPasta.isEmpty());
}

TEST_P(PlanilhaFaturamentoTest, MovementFeesTakeEveryHourOfThePeriodsDays)
{
    cliente("C1", "Alfa");
    contrato("K9", "C1");
    pasta(s("P1"), "C1", s("K9"));
    db().exec(s("INSERT INTO Rirod_Proc_Contrato (Contrato, Tipo, Codigo, Valor, Tipo_Valor, Sobre) "
                "VALUES ('K9', 'Movimentacao', 'AUD', 1, 'Valor', 'Movimentacao')"));
    // Valor tells the rows apart: only the four inside January are billed.
    const QList<QPair<QVariant, int>> movimentos = {
        {QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)), 1},
        {QDateTime(QDate(2026, 1, 1), QTime(0, 0)), 10},
        {QDate(2026, 1, 1), 100},
        {QDateTime(QDate(2026, 1, 31), QTime(23, 59, 59)), 1000},
        {QDate(2026, 1, 31), 10000},
        {QDateTime(QDate(2026, 2, 1), QTime(0, 0)), 100000},
    };
    // Some dates are bound with a time and others as a plain date, so the limits are tested with
    // both forms of value on the first and last day.
    for (const auto& [data, valor] : movimentos)
        db().exec(s("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Valor) VALUES ('P1', :d, 'AUD', :v)"),
                  {{s("d"), data}, {s("v"), valor}});
    // At 100 per cent the fee equals the movement's own Valor, so the total shows which movements
    // were taken.
    db().exec(s("UPDATE Rirod_Proc_Contrato SET Tipo_Valor = 'Percentual', Valor = 100"));
    Currency total;
    for (const LinhaPlanilha& l : tipo(9, janeiro())) total += *l.valor;
    // 10 + 100 + 1000 + 10000. Each amount has its own decimal place, so the digits show which row
    // is absent or in excess: a final 1 would be 31 December, a sixth digit 1 February.
    EXPECT_EQ(total, Currency(11110));
}

TEST_P(PlanilhaFaturamentoTest, PercentageBandsBillEachMovementOnce)
{
    cliente("C1", "Alfa");
    contrato("K10", "C1");
    pasta(s("P1"), "C1", s("K10"));
    // Adds one percentage band for the code PAG. Every band has the same range of days, 0 to 1000,
    // so only the movement's amount sets them apart.
    auto faixa = [&](int ini, int fim, int pct) {
        db().exec(s("INSERT INTO Rirod_Proc_Contrato (Contrato, Tipo, Codigo, Valor, Tipo_Valor, Sobre, ValorInicial, "
                    "ValorFinal, DiasI, DiasF) VALUES ('K10', 'Movimentacao', 'PAG', :p, 'Percentual', 'Movimentacao', "
                    ":i, :f, 0, 1000)"),
                  {{s("p"), pct}, {s("i"), ini}, {s("f"), fim}});
    };
    // Marks the earlier movements as invoiced before adding the new one, so each search has a
    // single movement to bill.
    auto movimento = [&](int valor) {
        db().exec(s("UPDATE Rirod_ProcMov SET Faturada = 1"));
        db().exec(s("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Valor) VALUES ('P1', :d, 'PAG', :v)"),
                  {{s("d"), QDateTime(QDate(2026, 1, 10), QTime(9, 0))}, {s("v"), valor}});
    };
    CriteriosFatCont c = janeiro();
    // The expected amounts below hold for this profile.
    c.perfil = s("Marvik");
    faixa(0, 1000, 10);
    faixa(1000, 5000, 5);
    movimento(3000);
    auto linhas = tipo(10, c);
    ASSERT_EQ(linhas.size(), 1u);
    // 3000 crosses two bands: the first 1000 at 10 per cent is 100 and the other 2000 at 5 per
    // cent is 100. Both parts go into one line of 200.
    EXPECT_EQ(*linhas[0].valor, Currency(200));
    faixa(5000, 0, 2);
    movimento(6000);
    linhas = tipo(10, c);
    // Three bands now exist for the code, and the movement still makes a single line.
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(*linhas[0].valor, Currency(470));
    EXPECT_EQ(linhas[0].tipoFat, 10);
    EXPECT_TRUE(linhas[0].identProcMov.has_value());
}

TEST_P(PlanilhaFaturamentoTest, ActiveFoldersOfThePeriodUnderEveryMasterContract)
{
    cliente("C1", "Alfa");
    // The contract's own folders P1 and P2 are billed at 25 each, 50 in one line.
    contrato("K1", "C1", s("Fat_Proj_Ativo"), {25});
    contrato("M1", "C1", s("Master, Fat_Proj_Ativo"), {1, 10});
    contrato("M2", "C1", s("Master, Fat_Proj_Ativo"), {1, 10});
    pasta(s("P1"), "C1", s("K1"));
    pasta(s("P2"), "C1", s("K1"));
    // A folder without a contract falls to the client's master contracts. With M1 and M2 both
    // marked Master, each bills it, which makes three lines with that of K1.
    pasta(s("P3"), "C1", QVariant());
    const auto linhas = tipo(1, janeiro());
    ASSERT_EQ(linhas.size(), 3u);
    for (const LinhaPlanilha& l : linhas) {
        if (l.contrato == QLatin1String("K1")) {
            EXPECT_EQ(*l.valor, Currency(50));
            EXPECT_EQ(l.descricao1, s("Fatura referente a 2 processos ativos no período de 01/01/2026 a 31/01/2026 - "
                                      "Contrato: K1."));
        } else {
            // 10 for one folder: the masters do not count P1 and P2, which have their own
            // contract.
            EXPECT_EQ(*l.valor, Currency(10)) << l.contrato.toStdString();
        }
    }
    CriteriosFatCont invertido = janeiro();
    std::swap(invertido.inicio, invertido.fim);
    // A start later than the end passes the opening check but no folder fits the period, so the
    // result is empty and not an error.
    EXPECT_TRUE(tipo(1, invertido).empty());
}

TEST_P(PlanilhaFaturamentoTest, ClosedNewAndPhaseKindsDescribeBothVariants)
{
    // One kind with the change that makes the folder qualify for it, the description of the
    // grouped line (a), that of the line per folder (b) and the fee, which is the same in both.
    struct Caso {
        int tipoFat;
        const char* folder; // what the folder becomes
        const char* a;
        const char* b;
        int valor;
    };
    const Caso casos[] = {
        {2, "Status = 'Inativa', Dt_Saida = '2026-01-15 00:00:00'",
         "Fatura referente a 1 processos Encerrados no período de 01/01/2026 a 31/01/2026",
         "Processo número 000P1 encerrado no período de 01/01/2026 a 31/01/2026 R$ 30.00\r", 30},
        {3, "Dt_Cad = '2026-01-20 08:00:00'", "Fatura referente a 1 processos Novos no período de 01/01/2026 a 31/01/2026",
         "Processo novo 000P1 indicado na data 20/01/2026 R$ 40.00\r", 40},
        {11, "FaseP = 'F1'", "Fatura referente a processo em fase de: Sentença Ocorrida no processo 000P1",
         "Referente a processo em fase de: Sentença Ocorrida no processo 000P1", 500},
    };
    cliente("C1", "Alfa");
    // The fees are 30 per closed and 40 per new folder.
    contrato("K1", "C1", s("Fat_Proj_Encer, Fat_Proj_Novos, ImpEncerrados, ImpNovos"), {30, 40, 1, 1});
    db().exec(s("INSERT INTO Rirod_FaseP (Codigo, Descricao) VALUES ('F1', 'Sentença')"));
    db().exec(s("INSERT INTO Rirod_Proc_Contrato (Contrato, Tipo, Codigo, Valor, Tipo_Valor, Sobre) "
                "VALUES ('K1', 'Fase Projeto', 'F1', 500, 'Valor', 'Projeto Pedido')"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipoFat);
        // Only the folder of the current case may exist. The one from the round before, closed or
        // new in January, would otherwise remain in the table.
        db().exec(s("DELETE FROM Rirod_Pastas"));
        pasta(s("P1"), "C1", s("K1"));
        db().exec(s("UPDATE Rirod_Pastas SET ") + s(caso.folder));
        CriteriosFatCont c = janeiro();
        auto linhas = tipo(caso.tipoFat, c);
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(linhas[0].descricao1, s(caso.a));
        EXPECT_EQ(*linhas[0].valor, Currency(caso.valor));
        c.umPorProcesso = c.detalharProcessos = true;
        linhas = tipo(caso.tipoFat, c);
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(linhas[0].descricao1, s(caso.b));
        // The line per folder carries the folder's code, which the grouped variant does not check.
        EXPECT_EQ(linhas[0].codigoPasta, s("P1"));
    }
}

TEST_P(PlanilhaFaturamentoTest, SignedInvoicesAddNewFoldersToTheirActiveLine)
{
    cliente("C1", "Alfa");
    contrato("K1", "C1", s("Fat_Proj_Ativo, Fat_Proj_Novos, ImpAtivos, ImpNovos"), {10, 5, 1, 1});
    pasta(s("P1"), "C1", s("K1"));
    // Registered inside January, the folder is both active and new, so two fees fall on it.
    db().exec(s("UPDATE Rirod_Pastas SET Dt_Cad = '2026-01-20 08:00:00'"));
    CriteriosFatCont c = janeiro();
    c.perfil = s("Ulvest");
    // Two groups are switched on at once, so the test calls pesquisa() and not tipo(), which would
    // run only one kind.
    c.fatAtivos = c.fatNovos = c.umPorProcesso = true;
    PlanilhaFaturamento p(db());
    ASSERT_TRUE(p.pesquisa(c).pronta());
    const auto linhas = p.linhasBrutas();
    // The new folder's fee joins the active line: 10 + 5 = 15 in one line, with the two
    // descriptions separated by a carriage return.
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].descricao1, s("Processos ativos no período de 01/01/2026 a 31/01/2026 R$ 10.00\r"
                                      "Processos novos indicados na data 20/01/2026 R$ 5.00"));
    EXPECT_EQ(*linhas[0].valor, Currency(15));
    EXPECT_EQ(linhas[0].descricao3, s("Vara/comarca: Não informada"));
    // The printed text is the heading, the three descriptions in order and, after a blank line,
    // the signatories, one per line.
    EXPECT_EQ(ExtProcesso(linhas[0], c.perfil, {s("Ana"), s("Bruno")}),
              s("Honorários Advocatícios\r") + linhas[0].descricao1 + s("\r") + linhas[0].descricao2 +
                  s("\rVara/comarca: Não informada\r\rAna\rBruno"));
}

TEST_P(PlanilhaFaturamentoTest, CoLitigationIgnoresAccountAndUnit)
{
    cliente("C1", "Alfa");
    cliente("C2", "Beta");
    // The fee belongs to C2, while the folder belongs to C1 and has no contract. The Rirod_Litis
    // row is the only tie between them.
    contrato("L2", "C2", s("Master, usa_litis, fat_proj_litis"), {1, 1, 40});
    pasta(s("P1"), "C1", QVariant());
    db().exec(s("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente) VALUES ('P1', 'C2')"));
    CriteriosFatCont c = janeiro();
    // Nothing stored carries this account or unit. In a kind that applied the two filters they
    // would empty the result, yet the line must still appear.
    c.conta = s("X");
    c.unidade = s("U9");
    const auto linhas = tipo(8, c);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(*linhas[0].valor, Currency(40));
    EXPECT_EQ(linhas[0].descricao1, s("Fatura referente ao total de 1 processo(s) condicionado(s) ao valor unitário de "
                                      "40.00 pertencentes a LitisConsórcio."));
}

TEST_P(PlanilhaFaturamentoTest, CityWithApostropheGoesInBoundAndIntoTheDetail)
{
    cliente("C1", "Alfa");
    contrato("K6", "C1");
    condicao("K6", 100, 0, 1, 5, "Faixa Acumulativa");
    // The court's description replaces the code V1 in the detail; the contract and folder rows
    // hold only codes.
    db().exec(s("INSERT INTO Rirod_Varas (Codigo, Descricao) VALUES ('V1', '1ª Vara Cível')"));
    // Quoted into a statement, this city would end the text literal at its apostrophe. The name
    // must pass from the folder to the line and into descricao3 unchanged.
    pasta(s("P1"), "C1", s("K6"), "S1", s("Santa Bárbara d'Oeste"));
    CriteriosFatCont c = janeiro();
    c.fatCond = true;
    c.cliente = s("C1");
    c.umPorProcesso = true;
    c.detalharProcessos = true;
    PlanilhaFaturamento p(db());
    ASSERT_TRUE(p.pesquisa(c).pronta());
    const auto linhas = p.linhasBrutas();
    // The condition group is on as a whole, but the only condition is an accumulative band, so the
    // folder is billed once.
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].comarca, s("Santa Bárbara d'Oeste"));
    // An author's name that was not entered reads "Não informada" and does not leave the label
    // empty.
    EXPECT_EQ(linhas[0].descricao2, s("Número do Processo: 000P1\rCliente: Alfa\rNome da Parte Autora: Não informada"));
    EXPECT_EQ(linhas[0].descricao3, s("Vara/comarca: 1ª Vara Cível da comarca de Santa Bárbara d'Oeste/SP"));
}

TEST_P(PlanilhaFaturamentoTest, WorksheetsOfOneConnectionStayApartAndBoundClientSeesOnlyItsOwn)
{
    cliente("C1", "Alfa");
    cliente("C2", "Beta");
    contrato("K1", "C1", s("Fat_Proj_Ativo"), {25});
    contrato("K2", "C2", s("Fat_Proj_Ativo"), {30});
    pasta(s("P1"), "C1", s("K1"));
    pasta(s("P2"), "C2", s("K2"));
    CriteriosFatCont todos = janeiro();
    todos.fatAtivos = true;
    CriteriosFatCont vinculado = todos;
    // The bound client is the only difference between the two searches, so it alone accounts for
    // the line of C1 missing from the second.
    vinculado.clienteVinculado = s("C2");
    // Held by pointer so that it can be destroyed halfway through the test while the second
    // worksheet lives on.
    auto primeira = std::make_unique<PlanilhaFaturamento>(db());
    PlanilhaFaturamento segunda(db());
    ASSERT_TRUE(primeira->pesquisa(todos).pronta());
    ASSERT_TRUE(segunda.pesquisa(vinculado).pronta());
    // Both use the same connection, so only different table names keep their lines apart.
    EXPECT_NE(primeira->tabela(), segunda.tabela());
    EXPECT_EQ(primeira->linhas().size(), 2u);
    ASSERT_EQ(segunda.linhas().size(), 1u);
    EXPECT_EQ(segunda.linhas()[0].cliente, s("C2"));
    // Copied before the reset, because the name is still needed after its owner is gone.
    const QString nome = primeira->tabela();
    primeira.reset();
    EXPECT_EQ(segunda.linhas().size(), 1u);
    // Destroying the object drops its table, so reading it by name fails, while the second
    // worksheet still answers.
    EXPECT_THROW(db().scalar(s("SELECT COUNT(*) FROM %1").arg(nome)), db::DbError);
}

TEST_P(PlanilhaFaturamentoTest, FinalSelectionAddsUpFiltersClientsAndResolvesTheDefaultContract)
{
    cliente("C1", "Alfa");
    cliente("C3", "Gama", "Inativo");
    CriteriosFatCont c = janeiro();
    c.contaIdentificadora = true; // passes the first check, inserts nothing
    PlanilhaFaturamento p(db());
    ASSERT_TRUE(p.pesquisa(c).pronta());
    EXPECT_TRUE(p.linhas().empty());
    // Lines written straight into the worksheet's table give linhas() exact input without going
    // through the fee rules.
    db().exec(s("INSERT INTO %1 (Cliente, Setor, Descricao1, Valor, Contrato, Tipo, TipoFat) VALUES "
                "('C1', 'S1', 'x', 10, 'K1', 1, 1), ('C1', 'S2', 'x', 15, 'K1', 1, 1), "
                "('C1', 'S1', 'y', 7, '', 0, 11), ('C3', 'S1', 'x', 99, 'K3', 1, 1)")
                  .arg(p.tabela()));
    EXPECT_EQ(p.linhas().size(), 4u);
    // The setting takes effect on the next call of linhas(), with no new search. It adds up lines
    // that agree in the other columns, and S1 and S2 still keep the two "x" lines apart.
    db().exec(s("UPDATE Rirod_Default_ SET Gerar_Fat_Com_Rateio = 1"));
    EXPECT_EQ(p.linhas().size(), 4u); // sectors differ
    db().exec(s("UPDATE %1 SET Setor = 'S1'").arg(p.tabela()));
    // With the sector equal, 10 and 15 become one line of 25; the "y" line and that of C3 remain,
    // three in all.
    EXPECT_EQ(p.linhas().size(), 3u);
    c.somenteClientesAtivos = true;
    c.contrato = s("K1");
    // A new search on the same object starts with an empty table: the earlier lines do not enter
    // the total of 32 below.
    ASSERT_TRUE(p.pesquisa(c).pronta());
    db().exec(s("INSERT INTO %1 (Cliente, Setor, Descricao1, Valor, Contrato, Tipo, TipoFat) VALUES "
                "('C1', 'S1', 'x', 10, 'K1', 1, 1), ('C1', 'S1', 'x', 15, 'K1', 1, 1), "
                "('C1', 'S1', 'y', 7, '', 0, 11), ('C3', 'S1', 'x', 99, 'K1', 1, 1)")
                  .arg(p.tabela()));
    int consultas = 0;
    // Called for a line without a contract. Only the "y" line is one, hence a single call; the K1
    // it returns is what lets that line pass the contract filter.
    p.setContratoPadrao([&](const QString&, const QString&) {
        ++consultas;
        return s("K1");
    });
    const auto linhas = p.linhas();
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(consultas, 1);
    EXPECT_EQ(linhas[0].nomeCli, s("Alfa"));
    // The merged 25 plus 7. The 99 of C3 is out because that client is inactive, although its
    // contract matches the filter.
    EXPECT_EQ(*linhas[0].valor + *linhas[1].valor, Currency(32));
}

TEST_P(PlanilhaFaturamentoTest, SearchRefusals)
{
    struct Caso {
        std::function<void(CriteriosFatCont&)> muda;
        const char* mensagem;
    };
    // The first case chooses no group of fees. The others choose one, so they pass that check and
    // stop at the next: several currencies without a contract, a start date that does not exist,
    // an end date with only the mask's separators.
    const Caso casos[] = {
        {[](CriteriosFatCont&) {}, "É necessário selecionar ao menos um filtro para continuar com a pesquisa."},
        {[](CriteriosFatCont& c) { c.fatAtivos = c.multiplasMoedas = true; },
         "É necessário informar o contrato para realizar o faturamento usando o conceito de múltiplas moedas."},
        {[](CriteriosFatCont& c) { c.fatLitis = true; c.inicio = s("31/02/2026"); }, "Data Início inválida!"},
        {[](CriteriosFatCont& c) { c.fatNovos = true; c.fim = s("  /  /    "); }, "Data Fim inválida!"},
    };
    for (const Caso& caso : casos) {
        CriteriosFatCont c = janeiro();
        caso.muda(c);
        PlanilhaFaturamento p(db());
        const ResultadoPesquisa r = p.pesquisa(c);
        EXPECT_EQ(r.mensagem, s(caso.mensagem));
        // A refused search does not open the worksheet, so there is no table left to read or drop.
        EXPECT_FALSE(p.aberta());
    }
}

LAVRIX_INSTANTIATE_DB_TEST(PlanilhaFaturamentoTest);

TEST(VencimentoPeloDiaFaturamento, BillingDayAgainstToday)
{
    struct Caso {
        int dia;
        QDate hoje;
        const char* esperado;
    } casos[] = {
        {10, QDate(2026, 10, 3), "10/10/2026"},
        {31, QDate(2026, 1, 31), "28/02/2026"},
        {5, QDate(2026, 12, 20), "05/01/2027"},
        {31, QDate(2026, 11, 30), "30/12/2026"},
        {0, QDate(2026, 5, 5), ""},
    };
    // A day still ahead stays in this month: 10 on 3 October. A day reached today goes to the next
    // month, shortened to its length: 31 on 31 January gives 28 February. Day 5 on 20 December
    // crosses into 2027. Day 31 on 30 November gives 30 December, so the shortened day is the one
    // carried over. Day 0 gives an empty text.
    for (const Caso& c : casos) EXPECT_EQ(VencimentoPeloDiaFaturamento(c.dia, c.hoje), s(c.esperado)) << c.dia;
}

} // namespace
} // namespace lavrix::billing
