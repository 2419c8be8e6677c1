// The guaranteed minimum of the contract billing worksheet on both engines:
// the month's line of each kind of rule over a small firm, the rule's five
// folder filters, the panel's filters, one line per governing contract, the
// worksheet's own columns and its refusals, and a month billed by an
// invoice that is never offered again.
#include "faturafixture.h"

#include "billing/rules/faturamentominimo.h"
#include "billing/rules/geracaofaturacontrato.h"
#include "billing/rules/planilhafaturamento.h"

#include <QHash>
#include <optional>

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

// The helpers chain through ids: contrato() makes the contract, regra() returns the rule id that
// faixa() and faturado() take, and pasta() returns the folder id that participa() and faturado()
// take. Months travel as "MM/yyyy" text throughout. Each helper inserts just the columns these
// tests depend on, so a rule without a faixa() row has no value to bill.
class FaturamentoMinimoTest : public FaturaFixture {
protected:
    // tipo is a QVariant and not an int so that a case can store NULL, a rule with no minimum
    // kind, which must not be confused with kind 0. The id comes back through RETURNING, in the
    // same statement as the insert.
    int regra(const QString& contrato, const QVariant& tipo, int minimo = 0, int periodo = 0, bool acumulado = false,
              double desconto = 0)
    {
        return db().scalar("INSERT INTO Rirod_FatMinimo (Numero_Contrato, Descricao, TipoMinimo, ValorMinimoFat, "
                           "PeriodoMinimoFat, Acumulado, Desconto) VALUES (:k, 'Regra', :t, :v, :p, :a, :d) RETURNING Id",
                           {{"k", contrato}, {"t", tipo}, {"v", minimo}, {"p", periodo}, {"a", acumulado ? 1 : 0}, {"d", desconto}})
            .toInt();
    }
    // ini and fim count billed months, not calendar months, and both ends belong to the band: with
    // 1 to 12 and 13 to 24, month 12 takes the first value and month 13 the second.
    void faixa(int idRegra, int ini, int fim, int valor)
    {
        db().exec("INSERT INTO Rirod_FatMinimo_Valores (Id_FatMinimo, FaixaIni, FaixaFim, Valor) VALUES (:r, :i, :f, :v)",
                  {{"r", idRegra}, {"i", ini}, {"f", fim}, {"v", valor}});
    }
    // Status 1 is an active contract. A contract is not a master unless asked for, so it governs
    // the folders that name it and is not handed to folders without a contract.
    void contrato(const QString& numero, const QString& cliente = "C1", int master = 0)
    {
        db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Master) VALUES (:n, :c, 1, :m)",
                  {{"n", numero}, {"c", cliente}, {"m", master}});
    }
    // contrato may be a null QVariant, which leaves the folder to its client's master contracts.
    // The fixed sector, city, state, court and process type are the values the filter test matches
    // against, so changing one here breaks that test. The process number is "000" plus the code,
    // which lets the expected texts be written by hand.
    int pasta(const QString& codigo, const QVariant& contrato, const QString& statusPrc = "Ativo", const QString& cliente = "C1")
    {
        return db().scalar("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, Setor, Status, StatusPrc, "
                           "NumPrc1, Comarca, UF, Varas, Tribunal, TipoP) VALUES (:p, :p, '1', :c, :k, 'S1', 'Ativa', :st, :n, "
                           "'Campinas', 'SP', 'V1', 'TJSP', 'TRAB') RETURNING id_pasta",
                           {{"p", codigo}, {"c", cliente}, {"k", contrato}, {"st", statusPrc}, {"n", "000" + codigo}})
            .toInt();
    }
    // meses and valor are what had been billed before the recorded months begin, and they add to
    // the rows of faturado(). acaoNova goes to ParticipaFatMinimo, which decides for closed
    // folders: the active cases leave it false and still get their line.
    void participa(int idPasta, const QString& inicio, int meses = 0, int valor = 0, bool acaoNova = false)
    {
        db().exec("INSERT INTO Rirod_FatMinimo_Pastas (Id_Pasta, MesAnoIni, MesesFaturados, ValorFaturado, ParticipaFatMinimo) "
                  "VALUES (:p, :m, :n, :v, :a)",
                  {{"p", idPasta}, {"m", inicio}, {"n", meses}, {"v", valor}, {"a", acaoNova ? 1 : 0}});
    }
    // Records one billed month of a folder under a rule. Valor and ValorOr get the same amount, so
    // a recorded month never carries a discount of its own here. cancelada takes the month out of
    // the count, and saldo marks it as the balance that settles the rule.
    void faturado(int idPasta, int idRegra, const QString& mes, int valorOr, int cancelada = 0, int saldo = 0)
    {
        db().exec("INSERT INTO Rirod_FatMinimo_CPR (Cpr_Ident, Id_Pasta, MesAnoFat, Cancelada, FatSaldo, Id_FatMinimo, "
                  "Valor, ValorOr) VALUES (1, :p, :m, :c, :s, :r, :v, :v)",
                  {{"p", idPasta}, {"m", mes}, {"c", cancelada}, {"s", saldo}, {"r", idRegra}, {"v", valorOr}});
    }
    // The base criteria: both active and closed folders, minimum billing, March 2026. Tests copy
    // it and change a field, so a new default here reaches every search in the file.
    static CriteriosFatCont marco()
    {
        CriteriosFatCont c;
        c.fatAtivos = true;
        c.fatEncerrados = true;
        c.fatMinimo = true;
        c.mesAno = "03/2026";
        c.somenteClientesAtivos = false;
        return c;
    }
    // Keyed by folder code, so a folder with several lines keeps just the last one. It suits tests
    // with one line per folder; the test of two master contracts walks the list instead.
    QHash<QString, LinhaPlanilha> porPasta(const std::vector<LinhaPlanilha>& linhas)
    {
        QHash<QString, LinhaPlanilha> h;
        for (const LinhaPlanilha& l : linhas) h.insert(l.codigoPasta, l);
        return h;
    }
};

// The edge cases of the rules, one folder and contract each, billed for March 2026.
TEST_P(FaturamentoMinimoTest, EachRuleKindGivesTheMonthsLine)
{
    // valorOr is the amount before the discount and valor the amount after it, as in 300 and 270
    // with 10%. tipoFat is 12 for an active folder and 13 for a closed one.
    struct Esperado {
        int valor, valorOr;
        bool saldo;
        int tipoFat;
    };
    struct Caso {
        const char* nome;
        const char* status;
        QVariant tipo;
        // For kind 0 the minimum is an amount: 1000 at entry against a minimum of 1000 gives no
        // line, while 400 still gets the band's 100. For kind 1 the period is a number of months:
        // two billed of six leaves a line, two of two leaves none.
        int minimo, periodo;
        // An accumulated rule bills all that is left at once. Kind 1 with a period of 6 and three
        // months billed gives 3 x 100 = 300. Kind 0 with a minimum of 1000, 300 at entry and 100
        // recorded gives 600, whatever the band's value is.
        bool acumulado;
        // A percentage taken off closed folders: 300 less 10% is 270. The "first month" case sets
        // 10 on an active folder and still expects the full 500.
        double desconto;
        QList<std::tuple<int, int, int>> faixas;
        const char* inicio;
        // Added to the recorded months to find the month's number: 10 at entry and two recorded
        // make March the 13th, which falls in the 13 to 24 band and gives 300. With 12 at entry
        // and a single band ending at 12 there is no value, hence no line.
        int mesesEntrada, valorEntrada;
        bool acaoNova;
        QList<std::tuple<const char*, int, int, int>> meses; // month, ValorOr, cancelled, balance
        // Empty when the folder must have no line at all, which is not the same as a line of zero.
        std::optional<Esperado> esperado;
    };
    // "start in an earlier year" guards the month comparison: as text "11/2025" sorts after
    // "03/2026", though it comes before it. In "cancelled month" the cancelled March row neither
    // blocks March nor counts, so 11 + 1 makes it month 13. "kind 1 after its balance" has two
    // months of six billed, yet the balance row ends the rule.
    const QList<Caso> casos = {
        {"13th month", "Ativo", 0, 0, 0, false, 0, {{1, 12, 500}, {13, 24, 300}}, "01/2025", 10, 0, false,
         {{"01/2026", 500, 0, 0}, {"02/2026", 500, 0, 0}}, Esperado{300, 300, false, 12}},
        {"cancelled month", "Ativo", 0, 0, 0, false, 0, {{1, 12, 500}, {13, 24, 300}}, "01/2025", 11, 0, false,
         {{"02/2026", 500, 0, 0}, {"03/2026", 300, 1, 0}}, Esperado{300, 300, false, 12}},
        {"billed this month", "Ativo", 0, 0, 0, false, 0, {{1, 12, 500}}, "01/2026", 0, 0, false, {{"03/2026", 500, 0, 0}},
         std::nullopt},
        {"first month", "Ativo", 0, 0, 0, false, 10, {{1, 12, 500}}, "03/2026", 0, 0, false, {}, Esperado{500, 500, false, 12}},
        {"start ahead", "Ativo", 0, 0, 0, false, 0, {{1, 12, 500}}, "04/2026", 0, 0, false, {}, std::nullopt},
        {"start in an earlier year", "Ativo", 0, 0, 0, false, 0, {{1, 12, 500}}, "11/2025", 0, 0, false, {},
         Esperado{500, 500, false, 12}},
        {"no value row", "Ativo", 0, 0, 0, false, 0, {{1, 12, 500}}, "01/2025", 12, 0, false, {}, std::nullopt},
        {"kind 1 accumulated", "Encerrado", 1, 0, 6, true, 10, {{1, 24, 100}}, "01/2025", 0, 0, true,
         {{"12/2025", 100, 0, 0}, {"01/2026", 100, 0, 0}, {"02/2026", 100, 0, 0}}, Esperado{270, 300, true, 13}},
        {"kind 1 after its balance", "Encerrado", 1, 0, 6, true, 10, {{1, 24, 100}}, "01/2025", 0, 0, true,
         {{"01/2026", 100, 0, 0}, {"02/2026", 270, 0, 1}}, std::nullopt},
        {"kind 1 monthly", "Encerrado", 1, 0, 6, false, 0, {{1, 6, 150}}, "01/2025", 2, 0, true, {},
         Esperado{150, 150, false, 13}},
        {"kind 1 period reached", "Encerrado", 1, 0, 2, false, 0, {{1, 6, 150}}, "01/2025", 2, 0, true, {}, std::nullopt},
        {"kind 0 monthly at the minimum", "Encerrado", 0, 1000, 0, false, 0, {{1, 24, 100}}, "01/2025", 0, 1000, true, {},
         std::nullopt},
        {"kind 0 monthly below", "Encerrado", 0, 1000, 0, false, 10, {{1, 24, 100}}, "01/2025", 0, 400, true, {},
         Esperado{90, 100, false, 13}},
        {"kind 0 accumulated", "Encerrado", 0, 1000, 0, true, 0, {{1, 24, 100}}, "01/2025", 0, 300, true,
         {{"02/2026", 100, 0, 0}}, Esperado{600, 600, false, 13}},
        {"closed not taking part", "Encerrado", 0, 1000, 0, false, 0, {{1, 24, 100}}, "01/2025", 0, 0, false, {}, std::nullopt},
        {"no minimum kind", "Encerrado", QVariant(), 1000, 6, false, 0, {{1, 24, 100}}, "01/2025", 0, 0, true, {},
         std::nullopt},
    };
    // All cases share one database and one search, so each gets its own contract, rule and folder,
    // numbered by its index. The index is part of the codes checked below (P0, P3, P7): new cases
    // belong at the end of the list, or those checks will look at other folders.
    for (int i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        const QString k = QString("K%1").arg(i);
        contrato(k);
        const int r = regra(k, c.tipo, c.minimo, c.periodo, c.acumulado, c.desconto);
        for (const auto& [ini, fim, valor] : c.faixas) faixa(r, ini, fim, valor);
        const int p = pasta(QString("P%1").arg(i), k, c.status);
        participa(p, c.inicio, c.mesesEntrada, c.valorEntrada, c.acaoNova);
        for (const auto& [mes, valor, cancelada, saldo] : c.meses) faturado(p, r, mes, valor, cancelada, saldo);
    }
    PlanilhaFaturamento planilha(db());
    ASSERT_TRUE(planilha.pesquisa(marco()).pronta());
    ASSERT_TRUE(planilha.aberta());
    const std::vector<LinhaPlanilha> brutas = planilha.linhasBrutas();
    const QHash<QString, LinhaPlanilha> linhas = porPasta(brutas);
    for (int i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.nome);
        const QString codigo = QString("P%1").arg(i);
        // Fatal on purpose: the lookup below on a const hash gives a default line for a missing
        // key, and every later check would then fail with misleading values.
        ASSERT_EQ(linhas.contains(codigo), c.esperado.has_value());
        if (!c.esperado) continue;
        // operator[] on a const QHash returns a copy; binding it to a const reference keeps that
        // copy alive until the end of the iteration.
        const LinhaPlanilha& l = linhas[codigo];
        EXPECT_EQ(l.valor, Currency(c.esperado->valor));
        EXPECT_EQ(l.valorOr, Currency(c.esperado->valorOr));
        EXPECT_EQ(l.fatSaldo, c.esperado->saldo);
        EXPECT_EQ(l.tipoFat, c.esperado->tipoFat);
        EXPECT_EQ(l.tipo, 1);
        EXPECT_EQ(l.contrato, QString("K%1").arg(i));
        EXPECT_EQ(l.idPasta, db().scalar("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :c", {{"c", codigo}}).toInt());
        // Each case has a single rule per contract, so looking it up by contract number gives one
        // id.
        EXPECT_EQ(l.idFatMinimo,
                  db().scalar("SELECT Id FROM Rirod_FatMinimo WHERE Numero_Contrato = :k", {{"k", l.contrato}}).toInt());
    }
    // Active folders come first; the texts of each side.
    bool encerradas = false;
    // Once a closed line has been seen, an active one after it fails. This reads the list as
    // returned, because the hash has lost the order.
    for (const LinhaPlanilha& l : brutas) {
        if (l.tipoFat == 13) encerradas = true;
        EXPECT_FALSE(encerradas && l.tipoFat == 12) << l.codigoPasta.toStdString();
    }
    // P0 is the "13th month" case, P3 "first month" and P7 "kind 1 accumulated".
    EXPECT_EQ(linhas["P0"].descricao1, "Faturamento mensal - processo 000P0 ativo no mês 03/2026");
    EXPECT_TRUE(linhas["P3"].descricao2.isEmpty()); // an active line gets no discount
    EXPECT_EQ(linhas["P7"].descricao1, "Faturamento mínimo garantido - processo 000P7 inativo no mês 03/2026");
    EXPECT_EQ(linhas["P7"].descricao2, ". Faturado com desconto de '10'%");
    EXPECT_EQ(linhas["P7"].prConta, "Nenhuma informada");
    EXPECT_EQ(linhas["P7"].numPrc1, "000P7");
    EXPECT_EQ(linhas["P7"].comarca, "Campinas");
}

TEST_P(FaturamentoMinimoTest, NoLineLeavesTheWorksheetClosedAndTheMonthIsChecked)
{
    PlanilhaFaturamento planilha(db());
    // Finding nothing is not a refusal: the search still answers ready, and it is aberta() that
    // tells there are no lines to show.
    EXPECT_TRUE(planilha.pesquisa(marco()).pronta());
    EXPECT_FALSE(planilha.aberta());
    // The first entry is an input mask left blank, which gets its own message rather than the
    // invalid month one. "03/202 " has a year of three digits and a blank, and must be refused as
    // a year, not read as 202.
    const QList<std::pair<const char*, const char*>> meses = {{"  /    ", "Não foi informado o mês/ano de faturamento."},
                                                              {"13/2026", "Mês inválido!"},
                                                              {"00/2026", "Mês inválido!"},
                                                              {"03/1899", "Ano inválido!"},
                                                              {"03/202 ", "Ano inválido!"}};
    for (const auto& [mes, mensagem] : meses) {
        CriteriosFatCont c = marco();
        c.mesAno = mes;
        const ResultadoPesquisa r = planilha.pesquisa(c);
        EXPECT_EQ(r.situacao, ResultadoPesquisa::Situacao::MesAnoInvalido) << mes;
        EXPECT_EQ(r.mensagem, QString::fromUtf8(mensagem)) << mes;
    }
}

TEST_P(FaturamentoMinimoTest, TheRulesFiveFiltersEachWithAndWithoutRows)
{
    contrato("K1");
    const int p = pasta("P1", "K1");
    // The folder holds the process type as a code and the city as a name, while the rule's filter
    // tables hold ids. These rows give the link between the two: TRAB is 41 and Campinas is 71.
    db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao, Id_TipoProcesso) VALUES ('TRAB', 'Trabalhista', 41), "
              "('CIV', 'Cível', 42)");
    db().exec("INSERT INTO Rirod_Capitais (Id, Cidade, UF) VALUES (71, 'Campinas', 'SP'), (72, 'Santos', 'SP')");
    struct Caso {
        const char* filtro;
        const char* tabela;
        const char* coluna;
        QVariant passa, falha;
    };
    const QList<Caso> casos = {{"sector", "Rirod_FatMinimo_Setor", "Setor", "S1", "S2"},
                               {"process type", "Rirod_FatMinimo_TipoP", "Id_TipoProcesso", 41, 42},
                               {"city", "Rirod_FatMinimo_Capitais", "Id_Capitais", 71, 72},
                               {"state", "Rirod_FatMinimo_UF", "UF", "SP", "RJ"},
                               {"court", "Rirod_FatMinimo_Tribunais", "Codigo_Tribunal", "TJSP", "TJRJ"}};
    // A rule with no row in any filter table accepts every folder, so an empty filter means no
    // restriction.
    EXPECT_TRUE(PastaAtendeFiltrosFatMinimo(db(), p, regra("K1", 0))) << "no filter rows";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        const QString insere = QString("INSERT INTO %1 (Id_FatMinimo, %2) VALUES (:r, :v)").arg(c.tabela, c.coluna);
        const int bate = regra("K1", 0);
        db().exec(insere, {{"r", bate}, {"v", c.passa}});
        // The second row does not match the folder. One matching row is enough, since the rows of
        // one filter are alternatives.
        db().exec(insere, {{"r", bate}, {"v", c.falha}});
        EXPECT_TRUE(PastaAtendeFiltrosFatMinimo(db(), p, bate));
        // The same filter with just the row that does not match, which must reject the folder.
        const int foge = regra("K1", 0);
        db().exec(insere, {{"r", foge}, {"v", c.falha}});
        EXPECT_FALSE(PastaAtendeFiltrosFatMinimo(db(), p, foge));
    }
    // The worksheet offers only the rules the folder passes.
    participa(p, "01/2026");
    // Gives all eleven rules a value, so those missing from the worksheet can be missing only
    // because of their filters.
    db().exec("INSERT INTO Rirod_FatMinimo_Valores (Id_FatMinimo, FaixaIni, FaixaFim, Valor) "
              "SELECT Id, 1, 12, 100 FROM Rirod_FatMinimo");
    PlanilhaFaturamento planilha(db());
    ASSERT_TRUE(planilha.pesquisa(marco()).pronta());
    // One folder yields a line for each rule it passes: the unfiltered rule plus five matching
    // ones makes 6, and the five rejecting rules add none.
    EXPECT_EQ(planilha.linhasBrutas().size(), 6u); // the rule without rows and one of each filter
}

TEST_P(FaturamentoMinimoTest, PanelFiltersAndOneLinePerGoverningContract)
{
    // A folder without contract takes each active master contract of its client.
    contrato("M1", "C1", 1);
    contrato("M2", "C1", 1);
    faixa(regra("M1", 0), 1, 12, 100);
    // The null contract is what sends PM1 to the masters M1 and M2, both with client C1.
    participa(pasta("PM1", QVariant()), "01/2026");
    // Clients whose codes differ by a "_".
    contrato("KS", "C_1");
    faixa(regra("KS", 0), 1, 12, 70);
    participa(pasta("PS", "KS", "Ativo", "C_1"), "01/2026");
    // In a LIKE pattern "C_1" would also match "CA1", so this client shows whether an equal search
    // treats the "_" literally.
    contrato("KA", "CA1");
    faixa(regra("KA", 0), 1, 12, 80);
    participa(pasta("PA", "KA", "Ativo", "CA1"), "01/2026");
    // The apostrophe is in both the client and the folder code, so it passes through the filters
    // and the line's text.
    contrato("KO", "O'B");
    faixa(regra("KO", 0), 1, 12, 90);
    participa(pasta("PO'1", "KO", "Ativo", "O'B"), "01/2026");

    PlanilhaFaturamento planilha(db());
    ASSERT_TRUE(planilha.pesquisa(marco()).pronta());
    QStringList contratos;
    // Walks the lines directly because PM1 is expected twice, once for each master.
    for (const LinhaPlanilha& l : planilha.linhasBrutas())
        if (l.codigoPasta == "PM1") contratos << l.contrato;
    contratos.sort();
    EXPECT_EQ(contratos, (QStringList{"M1", "M2"}));

    struct Caso {
        const char* nome;
        CriteriosFatCont c;
        QStringList pastas;
    };
    CriteriosFatCont igual = marco();
    igual.cliente = "C_1";
    igual.clienteIgual = true;
    CriteriosFatCont inicia = marco();
    inicia.cliente = "C";
    CriteriosFatCont pastaC = marco();
    // The folder filter is a pattern used as typed: "P_" matches the two-character codes PA and
    // PS, but not PM1 or PO'1, so nothing is appended to it.
    pastaC.pasta = "P_";
    CriteriosFatCont contratoC = marco();
    contratoC.contrato = "M2";
    CriteriosFatCont apostrofo = marco();
    apostrofo.cliente = "O'B";
    apostrofo.clienteIgual = true;
    // The lists are in sorted order because the found codes are sorted before comparing. PM1
    // appears twice under the client prefix, one line per master, and once when contract M2 is
    // asked for. The prefix "C" leaves out O'B.
    const QList<Caso> casos = {{"client equal to a code with _", igual, {"PS"}},
                               {"client with an apostrophe", apostrofo, {"PO'1"}},
                               {"client prefix", inicia, {"PA", "PM1", "PM1", "PS"}},
                               {"folder LIKE as typed", pastaC, {"PA", "PS"}},
                               {"one contract", contratoC, {"PM1"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(planilha.pesquisa(c.c).pronta());
        QStringList pastas;
        for (const LinhaPlanilha& l : planilha.linhas()) pastas << l.codigoPasta;
        pastas.sort();
        EXPECT_EQ(pastas, c.pastas);
    }
    // Texts holding quotes go in as values.
    ASSERT_TRUE(planilha.pesquisa(apostrofo).pronta());
    ASSERT_EQ(planilha.linhas().size(), 1u);
    EXPECT_EQ(planilha.linhas().front().descricao1, "Faturamento mensal - processo 000PO'1 ativo no mês 03/2026");
}

TEST_P(FaturamentoMinimoTest, AGeneratedMonthIsNotOfferedNorBilledAgain)
{
    contrato("K1");
    const int r = regra("K1", 0);
    faixa(r, 1, 12, 100);
    participa(pasta("P1", "K1"), "01/2026");
    PlanilhaFaturamento planilha(db());
    ASSERT_TRUE(planilha.pesquisa(marco()).pronta());
    // A copy of the lines, which still holds the March line after the later search comes back
    // empty. The second invoice is attempted with it.
    const std::vector<LinhaPlanilha> linhas = planilha.linhas();
    ASSERT_EQ(linhas.size(), 1u);

    PedidoFaturaContrato p;
    p.usuario = "ANA";
    p.agora = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
    p.numdoc = "900";
    p.vencimento = "10/03/2026";
    p.competencia = "01/03/2026";
    p.tipolan = "VEN";
    p.dataCambio = QDate(2026, 3, 1);
    p.fatMinimo = true;
    p.mesAno = "03/2026";
    p.selecionadas = linhas;
    p.linhasPlanilha = 1;
    // Stands in for the withholding calculation and returns the whole amount as net, so the
    // outcome here does not depend on tax rules.
    p.calculaRetencao = [](const core::PedidoRetencao& pr) {
        core::ResultadoRetencao out;
        out.liquido = pr.valor;
        return out;
    };
    const ResultadoFaturaContrato g = GeraFaturaContrato(db(), p);
    ASSERT_TRUE(g.gerada) << g.erro.toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_FatMinimo_CPR WHERE MesAnoFat = '03/2026' AND Cancelada = 0").toInt(), 1);

    ASSERT_TRUE(planilha.pesquisa(marco()).pronta());
    EXPECT_FALSE(planilha.aberta()); // nothing left to bill this month
    // A new document number, so a refusal cannot come from repeating the first one; the selected
    // lines are the same as before.
    p.numdoc = "901";
    const ResultadoFaturaContrato segunda = GeraFaturaContrato(db(), p);
    EXPECT_FALSE(segunda.gerada);
    // Counts every row, cancelled or not, so the refused attempt must leave nothing behind.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_FatMinimo_CPR").toInt(), 1);
    // The next month is billed on from the recorded one.
    CriteriosFatCont abril = marco();
    // One month is now recorded, so April is the second month of the 1 to 12 band and gets a line.
    abril.mesAno = "04/2026";
    ASSERT_TRUE(planilha.pesquisa(abril).pronta());
    ASSERT_EQ(planilha.linhas().size(), 1u);
}

// Over a few hundred folders (contracts of other clients, masters, an empty
// contract number, inactive contracts, contracts without client, rules
// without contract, folders without a settings row or starting later,
// months billed, cancelled and billed as a balance, accounts with
// descriptions), the folders' join in memory gives, line for line and in
// order, what the whole join in the engine gives: every panel filter, with
// the rules' filter tables empty and holding rows.
TEST_P(FaturamentoMinimoTest, TheJoinInMemoryGivesTheWholeJoinsLines)
{
    // Prefixes a statement with a table n holding i from 1 to n, so sql has to read from n. The
    // text is appended after arg() has run, so the "%" operators and LIKE patterns in it are never
    // taken as placeholders.
    const auto serie = [&](int n, const QString& sql) {
        db().exec(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(n) + sql);
    };
    // The numbers in the names run against those in the codes (X1 is "Cliente X12"), so ordering
    // by one is not mistaken for ordering by the other.
    serie(12, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) SELECT 'X' || i, 'X' || i, 'Cliente X' || (13 - i) FROM n");
    serie(36, "INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Master, PRConta) SELECT 'K' || i, "
              "CASE WHEN i = 36 THEN NULL ELSE 'X' || ((i - 1) % 12 + 1) END, CASE WHEN i % 11 = 0 THEN 0 ELSE 1 END, "
              "CASE WHEN i % 3 = 0 OR i = 36 THEN 1 ELSE 0 END, CASE WHEN i % 4 = 0 THEN 'A1' END FROM n");
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Master) VALUES ('', 'X2', 1, 0)");
    // Contracts with i % 5 = 2 get no rule from the first part, and each sixth contract gets one
    // from the second, so K6 has two rules and K2 none. The amounts and discounts with decimals
    // bring out differences in rounding.
    serie(36, "INSERT INTO Rirod_FatMinimo (Numero_Contrato, TipoMinimo, ValorMinimoFat, PeriodoMinimoFat, Acumulado, "
              "Desconto) SELECT 'K' || i, i % 2, 1200.5, 5, CASE WHEN i % 4 < 2 THEN 1 ELSE 0 END, "
              "CASE WHEN i % 3 = 0 THEN 12.5 ELSE 0 END FROM n WHERE i % 5 <> 2 "
              "UNION ALL SELECT 'K' || i, 0, 300, 0, 0, 7 FROM n WHERE i % 6 = 0");
    db().exec("INSERT INTO Rirod_FatMinimo (Numero_Contrato, TipoMinimo, ValorMinimoFat) VALUES (NULL, 0, 100), "
              "('K99', 0, 100), ('', 1, 0)");
    // Every rule covers months 1 to 3, but only those with an even id go on to month 12. A folder
    // in its fourth month thus has a line under one rule and none under another.
    db().exec("INSERT INTO Rirod_FatMinimo_Valores (Id_FatMinimo, FaixaIni, FaixaFim, Valor) SELECT Id, 1, 3, 400.33 "
              "FROM Rirod_FatMinimo UNION ALL SELECT Id, 4, 12, 250 FROM Rirod_FatMinimo WHERE Id % 2 = 0");
    // Folder i: contract K((i - 1) % 36 + 1) of its client, every 13th of
    // another client, every 7th none, every 7th from the 1st an empty text.
    serie(300, "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, Setor, Status, StatusPrc, NumPrc1, "
               "Comarca, UF, Varas, Tribunal, Unidade, PRConta) SELECT 'P' || i, 'P' || i, '1', "
               "CASE WHEN i % 37 = 0 THEN NULL WHEN i % 13 = 0 THEN 'X' || (i % 12 + 1) "
               "ELSE 'X' || ((i - 1) % 36 % 12 + 1) END, "
               "CASE WHEN i % 7 = 0 THEN NULL WHEN i % 7 = 1 THEN '' ELSE 'K' || ((i - 1) % 36 + 1) END, 'S' || (i % 3), "
               "'Ativa', CASE WHEN i % 10 = 0 THEN 'Encerrado' WHEN i % 23 = 0 THEN 'Suspenso' ELSE 'Ativo' END, "
               "CASE WHEN i % 11 = 0 THEN NULL ELSE '000' || i END, CASE WHEN i % 2 = 0 THEN 'Campinas' ELSE 'Santos' END, "
               "'SP', 'V' || (i % 2), CASE WHEN i % 3 = 0 THEN 'TJSP' ELSE 'TJRJ' END, "
               "CASE i % 4 WHEN 0 THEN 'U1' WHEN 1 THEN NULL ELSE 'U2' END, CASE WHEN i % 5 = 0 THEN 'A1' END FROM n");
    // X5 is left without a description for account A1, so a folder or contract may point to an
    // account that has none.
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Descricao) SELECT 'A1', Codigo, 'Conta de ' || Codigo "
              "FROM Rirod_CliFor WHERE Codigo LIKE 'X%' AND Codigo <> 'X5'");
    // These shares go by id_pasta, not by the number in the code. The start "xx" is no month at
    // all; the test sets no outcome for it, just that both ways treat it alike.
    db().exec("INSERT INTO Rirod_FatMinimo_Pastas (Id_Pasta, MesAnoIni, MesesFaturados, ValorFaturado, ParticipaFatMinimo) "
              "SELECT id_pasta, CASE WHEN id_pasta % 17 = 0 THEN '05/2026' WHEN id_pasta % 29 = 0 THEN 'xx' "
              "ELSE '01/2025' END, id_pasta % 5, 100 * (id_pasta % 4), CASE WHEN id_pasta % 20 = 0 THEN 0 ELSE 1 END "
              "FROM Rirod_Pastas WHERE id_pasta % 19 <> 0");
    // The join writes a row for each rule of the folder's contract. January goes to every third
    // folder and March to every sixth, so some folders are already billed for the month searched
    // and others have just an earlier month.
    db().exec("INSERT INTO Rirod_FatMinimo_CPR (Cpr_Ident, Id_Pasta, MesAnoFat, Cancelada, FatSaldo, Id_FatMinimo, Valor, "
              "ValorOr) SELECT 1, p.id_pasta, m.mes, CASE WHEN p.id_pasta % 9 = 0 THEN 1 ELSE 0 END, "
              "CASE WHEN p.id_pasta % 8 = 0 THEN 1 ELSE 0 END, r.Id, 400.33, 400.33 FROM Rirod_Pastas p "
              "JOIN Rirod_FatMinimo r ON r.Numero_Contrato = p.Contrato CROSS JOIN (SELECT '01/2026' AS mes "
              "UNION ALL SELECT '03/2026') m WHERE p.id_pasta % 3 = 0 AND (m.mes = '01/2026' OR p.id_pasta % 2 = 0)");

    // A missing amount is written as "-", so it cannot pass for zero. Four decimals keep small
    // differences visible.
    const auto texto = [](const std::optional<Currency>& v) { return v ? v->toString(4) : QString("-"); };
    // Turns each line into one text with every field compared, so a failure shows the whole line.
    // A null process is told apart from an empty one, and a missing id becomes -1. The list is not
    // sorted, because the order is part of what must agree.
    const auto lista = [&](const QList<LinhaPlanilha>& linhas) {
        QStringList out;
        for (const LinhaPlanilha& l : linhas)
            out << QStringList{l.cliente, l.setor, l.descricao1, l.descricao2, texto(l.valor), l.contrato,
                               QString::number(l.tipo), QString::number(l.tipoFat), l.prConta,
                               l.processo.isNull() ? "(nulo)" : l.processo, l.codigoPasta, l.numPrc1, l.vara, l.comarca,
                               l.uf, QString::number(l.idPasta.value_or(-1)), QString::number(l.idFatMinimo.value_or(-1)),
                               l.fatSaldo ? "1" : "0", texto(l.valorOr)}
                       .join('|');
        return out;
    };
    QList<std::pair<const char*, CriteriosFatCont>> casos;
    // Each case starts from fresh base criteria, so one filter never leaks into the next.
    const auto caso = [&](const char* nome, auto muda) {
        CriteriosFatCont c = marco();
        muda(c);
        casos.append({nome, c});
    };
    caso("the whole firm", [](CriteriosFatCont&) {});
    caso("client equal", [](CriteriosFatCont& c) { c.cliente = "X1"; c.clienteIgual = true; });
    caso("client prefix", [](CriteriosFatCont& c) { c.cliente = "X1"; });
    caso("bound client", [](CriteriosFatCont& c) { c.clienteVinculado = "X3"; });
    caso("account", [](CriteriosFatCont& c) { c.conta = "A1"; });
    caso("folder", [](CriteriosFatCont& c) { c.pasta = "P1%"; });
    caso("sector", [](CriteriosFatCont& c) { c.setor = "S1"; });
    caso("unit", [](CriteriosFatCont& c) { c.unidade = "U1"; });
    caso("April", [](CriteriosFatCont& c) { c.mesAno = "04/2026"; });

    // Runs every case through both functions against the data as it stands, so it can be called
    // again after the tables change. The whole join is the reference and the join in memory is
    // what is being checked.
    const auto compara = [&](const char* etapa, int minimoLinhas) {
        SCOPED_TRACE(etapa);
        for (const auto& [nome, c] : casos) {
            SCOPED_TRACE(nome);
            const QStringList antes = lista(LinhasFaturamentoMinimoPelaJuncao(db(), c));
            const QStringList agora = lista(LinhasFaturamentoMinimo(db(), c));
            EXPECT_EQ(agora, antes);
            // True just for the unfiltered March case. The minimum number of lines is needed there
            // because two empty lists would also be equal and prove nothing.
            if (c.cliente.isEmpty() && c.pasta.isEmpty() && c.clienteVinculado.isEmpty() && c.conta.isEmpty() &&
                c.setor.isEmpty() && c.unidade.isEmpty() && c.mesAno == "03/2026")
                EXPECT_GE(antes.size(), minimoLinhas);
        }
    };
    // Must run before the inserts below, as it covers the rules' filter tables while they are
    // empty.
    compara("no filter rows", 150);
    // Filters of some rules: a sector, a state no folder is in, a court;
    // and a row of no rule.
    db().exec("INSERT INTO Rirod_FatMinimo_Setor (Id_FatMinimo, Setor) SELECT Id, 'S1' FROM Rirod_FatMinimo WHERE Id % 3 = 0");
    // Makes the state table non-empty without tying the row to a rule, which tells "the table has
    // rows" apart from "this rule has rows".
    db().exec("INSERT INTO Rirod_FatMinimo_UF (Id_FatMinimo, UF) VALUES (NULL, 'SP')");
    // Every folder of this test is in SP, so these rules lose all their lines.
    db().exec("INSERT INTO Rirod_FatMinimo_UF (Id_FatMinimo, UF) SELECT Id, 'RJ' FROM Rirod_FatMinimo WHERE Id % 7 = 0");
    db().exec("INSERT INTO Rirod_FatMinimo_Tribunais (Id_FatMinimo, Codigo_Tribunal) SELECT Id, 'TJSP' FROM Rirod_FatMinimo "
              "WHERE Id % 4 = 1");
    // The minimum is lower than before because the filters now remove lines.
    compara("filter rows", 100);
}

// The TEST_P bodies above are patterns that run only once the suite is instantiated.
LAVRIX_INSTANTIATE_DB_TEST(FaturamentoMinimoTest);

} // namespace
} // namespace lavrix::test
