// The search of the payables/receivables screen as one table of criteria
// over a dozen records, the apportionment mark after a search, the
// displayed values and the converted columns of a dollar record.
#include "payables/data/conversaocpr.h"
#include "payables/data/pesquisacprdados.h"
#include "payables/rules/exibicaocpr.h"
#include "payables/rules/pesquisacpr.h"
#include "payablesfixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

class PesquisaCPRTest : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        db().exec("INSERT INTO RIROD_BLOQUEIOTIPOLAN (USUARIO, TIPOLAN) VALUES ('U1', 'BLOQ'), ('U2', 'HON')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Um', 'Cliente Um SA')");
        // Each record is named by its origin number.
        a1 = registro("A1", {{"Cliente", "C1"}, {"Valor", 100}, {"Unidade", "U1"}, {"Dt_Vencim", dia(10)},
                             {"Dt_Digit", QDateTime(QDate(2026, 3, 31), QTime(23, 30))}});
        a2 = registro("A2", {{"Cliente", "C1"}, {"Valor", reais("50.559").toVariant()}, {"Status", 3},
                             {"Unidade", QVariant()}, {"Dt_baixa", dia(15)}, {"Dt_Vencim", dia(5)}});
        registro("A3", {{"Cliente", "C2"}, {"Tipodoc", "DOC"}, {"Valor", 200}, {"Status", 4}, {"Dt_baixa", dia(20)},
                        {"Obs", "Cobrança de Honorários"}, {"Dt_Vencim", dia(20)}});
        registro("B1", {{"Tipo", "P"}, {"Cliente", "F1"}, {"Tipolan", "BLOQ"}, {"Valor", 300}, {"Status", 0}});
        registro("B2", {{"Tipo", "P"}, {"Cliente", "F1"}, {"Tipolan", "DESP"}, {"NumNf", "77"}, {"Dt_baixa", dia(12)}});
        registro("U_1", {{"Cliente", "C_1"}});
        registro("UX1", {{"Cliente", "CX1"}});
        registro("AP", {{"Cliente", "D'A"}});
        g1 = registro("G1", {{"Cliente", "C1"}, {"Numdoc", "G"}});
        db().exec("INSERT INTO Rirod_GEDlig (Id_id_doc, Id_tabela_or, Id_codigo_or, Id_id_or) VALUES (1, 'CPR', '', :c)",
                  {{"c", g1}});
        registro("T1", {{"Cliente", "C3"}, {"Numdoc", "T"}, {"Valor", 60}});
        registro("T2", {{"Cliente", "C3"}, {"Numdoc", "T"}, {"Valor", 40}});
        const int p1 = registro("P1", {{"Cliente", "C4"}, {"cod_pasta", "PASTA-9"}});
        const int p2 = registro("P2", {{"Cliente", "C4"}});
        db().exec("INSERT INTO Rirod_FatProc_Assoc (Cpr_Ident, Codigo_Comp) VALUES (:c, 'PASTA-9')", {{"c", p2}});
        Q_UNUSED(p1);
    }

    int registro(const char* origem, std::initializer_list<std::pair<const char*, QVariant>> valores)
    {
        db::Params p{{"NumDocOr", origem}, {"Tipodoc", "FAT"},  {"Numdoc", origem},  {"Tipo", "R"},
                     {"Tipolan", "HON"},   {"Centro", "S1"},    {"Valor", 10},       {"Valor_pg", 0},
                     {"Status", 2},        {"Unidade", "U2"},   {"Moeda", "R$"}};
        for (const auto& [k, v] : valores) p.insert(QString::fromLatin1(k), v);
        return InsereCPR(db(), p);
    }

    QStringList lista(const CriteriosPesquisaCPR& c, const QString& usuario = QStringLiteral("U1"))
    {
        const ConsultaCPR q = MontaPesquisaCPR(c, {usuario, false});
        db::Query r = db().select(q.sql, q.params);
        QStringList l;
        while (r.next()) l << r.text("NumDocOr");
        if (c.ordem == OrdemPesquisaCPR::Nenhuma) l.sort();
        return l;
    }

    int a1 = 0, a2 = 0, g1 = 0;
};

TEST_P(PesquisaCPRTest, EachFilterListsItsRecords)
{
    const QStringList todos{"A1", "A2", "A3", "AP", "B2", "G1", "P1", "P2", "T1", "T2", "U_1", "UX1"};
    const auto menos = [&](QStringList fora) {
        QStringList l = todos;
        for (const QString& f : fora) l.removeAll(f);
        l.sort();
        return l;
    };
    using Ajuste = std::function<void(CriteriosPesquisaCPR&)>;
    const struct {
        const char* nome;
        Ajuste ajuste;
        QStringList esperados;
    } casos[] = {
        {"no criterion: the blocked entry type stays out", [](auto&) {}, menos({})},
        {"the blocked type asked for lists nothing", [](auto& c) { c.tipoLan = "BLOQ"; }, {}},
        {"Receber", [](auto& c) { c.tipo = TipoPesquisaCPR::Receber; }, menos({"B2"})},
        {"Pagar", [](auto& c) { c.tipo = TipoPesquisaCPR::Pagar; }, {"B2"}},
        {"Valor Total matching two documents", [](auto& c) { c.valorTotal = Currency(100); }, {"A1", "T1", "T2"}},
        {"Valor Total matching none", [](auto& c) { c.valorTotal = *Currency::parse(u"123.45"); }, {}},
        {"Valor truncated to cents", [](auto& c) { c.valor = *Currency::parse(u"50.55"); }, {"A2"}},
        {"Id CPR one number", [this](auto& c) { c.idCpr = QString::number(a2); }, {"A2"}},
        {"Id CPR two numbers", [this](auto& c) { c.idCpr = QStringLiteral("%1, %2").arg(a1).arg(a2); }, {"A1", "A2"}},
        {"Id CPR 0 adds nothing", [](auto& c) { c.idCpr = "0"; }, menos({})},
        {"Id CPR with a part that is no number", [this](auto& c) { c.idCpr = QStringLiteral("%1,x").arg(a1); }, {"A1"}},
        {"Digitação takes the whole end day",
         [](auto& c) {
             c.usarDatas = true;
             c.dataUsada = DataPesquisaCPR::Digitacao;
             c.inicio = QDate(2026, 3, 1);
             c.fim = QDate(2026, 3, 31);
         },
         {"A1"}},
        {"Baixa lists statuses 3 and 4 only",
         [](auto& c) {
             c.usarDatas = true;
             c.dataUsada = DataPesquisaCPR::Baixa;
             c.inicio = QDate(2026, 3, 1);
             c.fim = QDate(2026, 3, 31);
         },
         {"A2", "A3"}},
        {"Vencimento range",
         [](auto& c) {
             c.usarDatas = true;
             c.inicio = QDate(2026, 3, 5);
             c.fim = QDate(2026, 3, 10);
         },
         {"A1", "A2"}},
        {"a unit lists records without unit too", [](auto& c) { c.unidade = "U1"; }, {"A1", "A2"}},
        {"Inicia com takes _ literally", [](auto& c) { c.cliente = "C_"; }, {"U_1"}},
        {"Inicia com takes an apostrophe literally", [](auto& c) { c.cliente = "D'"; }, {"AP"}},
        {"Igual", [](auto& c) {
             c.cliente = "C1";
             c.clienteIgual = true;
         },
         {"A1", "A2", "G1"}},
        {"CPR com GED Sim", [](auto& c) { c.comGed = TriploCPR::Sim; }, {"G1"}},
        {"CPR com GED Não", [](auto& c) { c.comGed = TriploCPR::Nao; }, menos({"G1"})},
        {"Observação contains, accents and case folded", [](auto& c) { c.observacao = "HONORARIOS"; }, {"A3"}},
        {"Observação contains a % literally", [](auto& c) { c.observacao = "%"; }, {}},
        {"status list", [](auto& c) { c.status = {3, 4}; }, {"A2", "A3"}},
        {"CPR com NF Sim", [](auto& c) { c.comNF = TriploCPR::Sim; }, {"B2"}},
        {"document type and number begin with", [](auto& c) {
             c.tipoDoc = "FA";
             c.numDoc = "T";
         },
         {"T1", "T2"}},
        {"Excluir fornecedor", [](auto& c) { c.excluiFornecedor = "C1"; }, menos({"A1", "A2", "G1"})},
        {"Pasta: the folder or the billed-folder link", [](auto& c) { c.pasta = "PASTA-9"; }, {"P1", "P2"}},
        {"multi-selection of clients", [](auto& c) { c.clientesSelecao1 = {"C2", "C3"}; }, {"A3", "T1", "T2"}},
        {"entry-type groups", [](auto& c) { c.gruposTipoLan = {"DES"}; }, {"B2"}},
    };
    for (const auto& caso : casos) {
        CriteriosPesquisaCPR c;
        caso.ajuste(c);
        EXPECT_EQ(lista(c), caso.esperados) << caso.nome;
    }
    // Another user sees B1 and never the entry type blocked for them.
    EXPECT_EQ(lista({}, QStringLiteral("U2")), QStringList{"B1"} << "B2");
}

TEST_P(PesquisaCPRTest, OrdersAndTheEmptyStructure)
{
    CriteriosPesquisaCPR c;
    c.cliente = "C1";
    c.ordem = OrdemPesquisaCPR::Vencimento;
    c.usarDatas = true;
    c.inicio = QDate(2026, 3, 1);
    c.fim = QDate(2026, 3, 31);
    EXPECT_EQ(lista(c), (QStringList{"A2", "A1"}));
    const ConsultaCPR vazia = MontaPesquisaCPR(c, {"U1", false}, true);
    db::Query q = db().select(vazia.sql, vazia.params);
    EXPECT_FALSE(q.next());
    for (const char* coluna : {"NFSE", "razao", "ValorFatura", "CotacaoBaixa", "GrupoEconomico", "UnidadeDescricao"})
        EXPECT_GE(q.columnIndex(QString::fromLatin1(coluna)), 0) << coluna;
}

TEST_P(PesquisaCPRTest, AfterASearchEveryRecordWithLinesIsMarkedApportioned)
{
    db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S2', 10, :a), ('S3', 5, :a)",
              {{"a", a1}});
    EXPECT_EQ(MarcaRateadasCPR(db()), 1);
    EXPECT_EQ(db().scalar("SELECT Ident_Rate FROM Rirod_ContaPR WHERE Cpr_ident = :a", {{"a", a1}}).toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Ident_Rate = 1").toInt(), 1);
    EXPECT_EQ(MarcaRateadasCPR(db()), 0);
}

TEST_P(PesquisaCPRTest, ConvertedColumnsOfADollarRecordWithTwoPayments)
{
    const QDate hoje(2026, 4, 1);
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d1, 'US$', 4.8), (:d2, 'US$', 5.2)",
              {{"d1", QDateTime(QDate(2026, 1, 1), QTime(0, 0))}, {"d2", QDateTime(QDate(2026, 3, 30), QTime(0, 0))}});
    const int d = registro("USD", {{"Moeda", "US$"}, {"Valor", 100}, {"Valor_Or", 100}, {"Valor_pg", 100}, {"Status", 4},
                                   {"Dt_Digit", QDateTime(QDate(2026, 1, 10), QTime(0, 0))}, {"Dt_baixa", dia(20)}});
    baixa(d, "S1", "60", 0, dia(10), false, "US$", "5");
    baixa(d, "S1", "40", 0, dia(20), false, "US$", "5.5");
    RegistroConversaoCPR r;
    r.id = d;
    r.moeda = "US$";
    r.dtDigit = QDate(2026, 1, 10);
    r.dtBaixa = QDate(2026, 3, 20);
    r.valores.status = 4;
    r.valores.valor = Currency(100);
    r.valores.valorPg = Currency(100);
    r.valores.valorOr = Currency(100);
    RegistroConversaoCPR real;
    real.id = a1;
    real.valores.valor = Currency(100);
    const auto v = ConverteValoresCPR(db(), {r, real}, hoje);
    EXPECT_EQ(v[d].valorOr, Currency(480));
    EXPECT_EQ(v[d].valor, Currency(520));
    EXPECT_EQ(v[d].valorFatura, Currency(480)); // settled: at Dt_baixa, before the March 30 rate
    EXPECT_EQ(v[d].valorPg, Currency(300 + 220));
    EXPECT_EQ(v[a1].valor, Currency(100));
    EXPECT_EQ(v[a1].valorPg, Currency());
}

TEST(ExibicaoCPR, DisplayedValues)
{
    const QDate hoje(2026, 3, 10);
    EXPECT_EQ(GradeCPR(hoje.addDays(-1), {}, hoje), QStringLiteral("***"));
    EXPECT_EQ(GradeCPR(hoje, {}, hoje), QStringLiteral("<-"));
    EXPECT_EQ(GradeCPR(hoje.addDays(-1), hoje, hoje), QStringLiteral("<->"));
    EXPECT_EQ(GradeCPR(hoje.addDays(1), hoje.addDays(1), hoje), QString());
    EXPECT_EQ(NomeStatusCPR(0), QStringLiteral("Aguardando Departamento"));
    EXPECT_EQ(NomeStatusCPR(7), QStringLiteral("Aguardando Câmbio"));
    EXPECT_EQ(StatusEnvioPagForCPR("P", 1), QStringLiteral("Enviada/Bloqueada"));
    EXPECT_EQ(StatusEnvioPagForCPR("P", 0), QStringLiteral("Não Enviada/Desbloqueada"));
    EXPECT_EQ(StatusEnvioPagForCPR("R", 2), QString());
    EXPECT_EQ(CliForCPR("TRANSF", "P", "a", "b"), QStringLiteral("Transferencia de numerario"));
    EXPECT_EQ(CliForCPR("HON", "R", "a", "b"), QStringLiteral("a"));
    EXPECT_EQ(ValorAtualCPR(Currency(10), Currency(12)), Currency());
    EXPECT_EQ(ValorDescontoCPR(Currency(90), Currency(10)), Currency(10));
    EXPECT_FALSE(ValorDescontoCPR(Currency(90), Currency(100)));
    EXPECT_EQ(BoletoEmitidoCPR(0), QStringLiteral("Não"));
    EXPECT_EQ(RateadoCPR(1), QStringLiteral("Sim"));
    EXPECT_EQ(DiaSemanaCPR(QDate(2026, 3, 9)), QStringLiteral("(Segunda)"));
    EXPECT_EQ(DiaSemanaCPR({}), QString());
    EXPECT_EQ(IdsCPR(" 3, x,0, 12 "), (QList<int>{3, 12}));
}

LAVRIX_INSTANTIATE_DB_TEST(PesquisaCPRTest);

} // namespace
