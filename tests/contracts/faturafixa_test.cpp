// Fixed fees: the instalments' dates and numbers, the receivables they
// generate with retentions, commissions and apportionment, the removal of
// instalments and the tabs that drive them.
#include "telacontratostest.h"
#include "contracts/data/fixocontrato.h"
#include "contracts/rules/comissoesfatura.h"
#include "contracts/rules/faturafixa.h"
#include "core/serviceregistry.h"
#include "core/services/rateiopadrao.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"

#include <QCheckBox>
#include <algorithm>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// Tests fixed fees from plain date and money arithmetic up to the screen that drives them. The
// plain tests pass rows built by serie() straight to the rule functions. The database tests seed a
// client, its contract and a commission rule, generate receivables through gera() and compare the
// rows read back by valores(). Session user, cached defaults and installed services live outside
// the database, so the order in SetUp and the resets in TearDown matter. Amounts go through
// reais(), whose literals must parse because its result is dereferenced at once.
Currency reais(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// Gives a row that passes every check of recusaFixo, so a test changes just the field it is about.
// Due and competence dates start on the same day, and the row counts as a current rule.
FixoContrato serie(int parcelas, const char* valor, QDate inicio, int tipo = passofixo::Meses)
{
    FixoContrato f;
    f.contrato = "K-F";
    f.parcelas = parcelas;
    f.valor = reais(valor);
    f.inicio = inicio;
    f.inicioCompet = inicio;
    f.dataTipo = tipo;
    f.tipolan = "3.01.001";
    f.setor = "S1";
    f.regraAtual = true;
    return f;
}

TEST(FaturaFixaDatas, DueCompetenceAndScheduledDatesAndNumbers)
{
    core::Feriados feriados;
    // Given as day and month, without a year.
    feriados.adiciona(21, 4);  // a Monday in 2025
    struct Caso {
        const char* nome;
        FixoContrato f;
        int i;
        // Chooses the variant in which a weekend due date is scheduled for Tuesday instead of
        // Monday.
        bool dravik;
        QDate vencimento, programada;
        const char* numero;
    };
    FixoContrato mesma = serie(12, "10", QDate(2025, 3, 1));
    mesma.eAMesma = true;
    // Steps of 15 days from 30 January: the third instalment falls on 1 March, a Saturday, and is
    // scheduled for Monday the 3rd.
    FixoContrato dias = serie(3, "10", QDate(2025, 1, 30), passofixo::Dias);
    dias.dataQuant = 15;
    // Each due date is counted from the start and not from the previous instalment, which is why
    // March returns to the 31st after February was cut to the 28th. In the holiday case, Saturday
    // 19 April would go to Monday the 21st, but that is the holiday, so it goes on to the 22nd.
    const Caso casos[] = {
        {"primeira", serie(12, "10", QDate(2025, 1, 31)), 0, false, {2025, 1, 31}, {2025, 1, 31}, "1/25(1/12)-3"},
        {"fevereiro cortado", serie(12, "10", QDate(2025, 1, 31)), 1, false, {2025, 2, 28}, {2025, 2, 28}, "2/25(2/12)-3"},
        {"março volta a 31", serie(12, "10", QDate(2025, 1, 31)), 2, false, {2025, 3, 31}, {2025, 3, 31}, "3/25(3/12)-3"},
        {"sábado vai a segunda", serie(12, "10", QDate(2025, 1, 31)), 4, false, {2025, 5, 31}, {2025, 6, 2}, "5/25(5/12)-3"},
        {"feriado na segunda", serie(2, "10", QDate(2025, 3, 19)), 1, false, {2025, 4, 19}, {2025, 4, 22}, "4/25(2/2)-3"},
        {"Dravik: sábado a terça", serie(2, "10", QDate(2025, 5, 31)), 0, true, {2025, 5, 31}, {2025, 6, 3}, "5/25(1/2)-3"},
        {"Dravik: domingo a terça", serie(2, "10", QDate(2025, 6, 1)), 0, true, {2025, 6, 1}, {2025, 6, 3}, "6/25(1/2)-3"},
        {"sem sufixo", mesma, 9, false, {2025, 12, 1}, {2025, 12, 1}, "12/25(10/12)"},
        {"anual de 29/02", serie(2, "10", QDate(2024, 2, 29), passofixo::Anos), 1, false, {2025, 2, 28}, {2025, 2, 28},
         "2/25(2/2)-3"},
        {"dias", dias, 2, false, {2025, 3, 1}, {2025, 3, 3}, "3/25(3/3)-3"},
    };
    for (const Caso& c : casos) {
        const QDate v = vencimentoParcela(c.f, c.i);
        EXPECT_EQ(v, c.vencimento) << c.nome;
        EXPECT_EQ(programadaParcela(v, c.dravik, feriados), c.programada) << c.nome;
        // The number takes month and year from the due date, not from the scheduled one: the
        // instalment due on 31 May and scheduled for 2 June stays "5/25(5/12)-3". The last
        // argument is the suffix, left out when eAMesma is set.
        EXPECT_EQ(numeroParcela(v, c.i, c.f.parcelas, c.f.eAMesma, 3), QString::fromUtf8(c.numero)) << c.nome;
    }
    FixoContrato fixa = serie(3, "10", QDate(2025, 1, 31));
    // With 1 the competence stays at its start for later instalments too; with 0 it advances like
    // the due date, so index 2 gives 31 March.
    fixa.dataCompet = 1;
    EXPECT_EQ(competenciaParcela(fixa, 2), QDate(2025, 1, 31));
    fixa.dataCompet = 0;
    EXPECT_EQ(competenciaParcela(fixa, 2), QDate(2025, 3, 31));
}

TEST(FaturaFixaDatas, SaveChecksInOrder)
{
    struct Caso {
        const char* nome;
        std::function<void(FixoContrato&)> muda;
        std::optional<QString> esperado;
    };
    // Two cases break two fields at once to fix the order of the checks: with zero instalments and
    // no value the instalments are reported, and with neither start date nor entry type the date
    // is.
    const Caso casos[] = {
        {"válida", [](FixoContrato&) {}, std::nullopt},
        {"parcelas", [](FixoContrato& f) { f.parcelas = 0; f.valor = {}; }, QString("Parcela inválida !")},
        {"valor", [](FixoContrato& f) { f.valor = reais("-1"); }, QString("Valor inválido !")},
        {"início", [](FixoContrato& f) { f.inicio = {}; f.tipolan.clear(); }, QString("Venc.1a. Parc. inválido !")},
        {"tipo", [](FixoContrato& f) { f.tipolan.clear(); }, QString("Favor selecionar o tipo de lançamento !")},
        {"setor", [](FixoContrato& f) { f.setor.clear(); }, QString("Favor selecionar o setor !")},
        {"grupo em silêncio", [](FixoContrato& f) { f.setor = "S."; }, QString()},
    };
    for (const Caso& c : casos) {
        FixoContrato f = serie(1, "10", QDate(2025, 1, 1));
        c.muda(f);
        // The optionals are compared as they are because there are two kinds of empty result: no
        // value means accepted, while an empty text, as for the sector "S.", is a refusal without
        // a message.
        EXPECT_EQ(recusaFixo(f), c.esperado) << c.nome;
    }
}

TEST(FaturaFixaDatas, ApportionmentLinesAndCommissionRules)
{
    const auto textos = [](const QList<Currency>& l) {
        QStringList t;
        for (const Currency& c : l) t << c.toString();
        return t.join(' ');
    };
    // The last line takes what rounding and percentages leave over. Three times 33.33 % of 100
    // makes 99.99, so the third line becomes 33.34.
    EXPECT_EQ(textos(valoresRateio(reais("100"), {reais("33.33"), reais("33.33"), reais("33.33")})), "33.33 33.33 33.34");
    // Here the remainder goes the other way: 1.6665 rounds to 1.67 twice, and 5.00 − 3.34 leaves
    // 1.66.
    EXPECT_EQ(textos(valoresRateio(reais("5"), {reais("33.33"), reais("33.33"), reais("33.33")})), "1.67 1.67 1.66");
    EXPECT_EQ(textos(valoresRateio(reais("0"), {reais("50"), reais("50")})), "0.00 0.00");

    const QList<QPair<QDate, QDate>> trimestres{
        {{2025, 1, 15}, {2025, 3, 15}}, {{2025, 1, 16}, {2025, 3, 15}}, {{2025, 3, 16}, {2025, 6, 15}},
        {{2025, 4, 15}, {2025, 6, 15}}, {{2025, 8, 16}, {2025, 9, 15}}, {{2025, 12, 15}, {2025, 12, 15}},
        {{2025, 12, 16}, {2026, 3, 15}},
    };
    // Quarters close on the 15th of March, June, September and December. The 15th still belongs to
    // the closing quarter, the 16th to the next, and 16 December runs over into March of the
    // following year.
    for (const auto& [de, para] : trimestres) EXPECT_EQ(dataTrimestre(de), para) << de.toString().toStdString();

    ComissaoContrato regra;
    regra.tipoValor = "Percentual";
    regra.valor = reais("5");
    ContaComissionada conta;
    conta.valor = reais("1000");
    conta.valorOr = reais("1000");
    conta.retencoes = reais("50");
    // With no total percentage the base is the account's value alone: 5 % of 1,000, the 50 of
    // retentions not added.
    EXPECT_EQ(valorComissao(regra, conta).toString(), "50.00");
    // Now the retentions return to the base, 1,000 + 50, of which 10 % is taken off before the
    // rule's own 5 %; the fixed discount comes off last.
    regra.percentualTotal = reais("10");
    regra.valorDesconto = reais("2");
    EXPECT_EQ(valorComissao(regra, conta).toString(), "45.25");  // 5 % × 90 % × 1,050 − 2
    regra.percentualTotal = {};
    regra.valorDesconto = {};
    // The third argument is deducted from the base first: 5 % of 1,000 − 400.
    EXPECT_EQ(valorComissao(regra, conta, reais("400")).toString(), "30.00");
    // A deduction above the base gives zero, not a negative commission.
    EXPECT_EQ(valorComissao(regra, conta, reais("1200")).toString(), "0.00");
    regra.tipoValor = "Valor";
    // For this type the rule's value is the amount itself, whatever the account is worth.
    EXPECT_EQ(valorComissao(regra, conta).toString(), "5.00");
    // An unknown type yields no commission and no error.
    regra.tipoValor = "Outro";
    EXPECT_EQ(valorComissao(regra, conta).toString(), "0.00");
}

// A legal-person client that retains 1.5 % IRRF, its contract K-F, the
// sales entry types and a commission of 5 % to supplier F1.
class FaturaFixaTest : public test::TelaContratosTest {
protected:
    void SetUp() override
    {
        TelaContratosTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // IRRF is the one retention above zero, so an expected net value follows from 1.5 % alone:
        // 1,000 becomes 985.
        for (const auto& [coluna, valor] : QList<QPair<QString, QVariant>>{{"R_IRRF", 1.5},
                                                                           {"R_CSLL", 0},
                                                                           {"R_COFINS", 0},
                                                                           {"R_PIS", 0},
                                                                           {"R_ISS", 0},
                                                                           {"R_INSS", 0},
                                                                           {"LanVenda", "3.01"},
                                                                           {"Lan_G_Venda", "3."},
                                                                           {"LanComissao", "2.09"},
                                                                           {"GeraCom", 1}})
            db().exec("UPDATE Rirod_Default_ SET " + coluna + " = :v", {{"v", valor}});
        // Must come after the updates, so that the system data held in memory reflects the new
        // defaults.
        core::datamGer().RefreshSistema();
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Retem, Status) VALUES "
                  "('11222333000181', 'Fixa', 'Fixa Ltda', 'C', 1, 'Ativo'), ('F1', 'Fornecedor', 'Forn SA', 'F', 0, "
                  "'Ativo'), ('F2', 'Outro', 'Outro SA', 'F', 0, 'Ativo')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('3.01.001', 'Honorários', 'R'), "
                  "('2.09', 'Comissões', 'P')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Civel', 1), ('S2', 'Trab', 1), "
                  "('S3', 'Trib', 1)");
        Contrato c = test::contratoValido("K-F", "11222333000181");
        c.moeda = "R$";
        dados::gravaContrato(db(), c, true);
        // The basis 'Por Fatura' makes the rule apply to each generated instalment.
        db().exec("INSERT INTO Rirod_Comis_Contrato (Contrato, Fornecedor, Valor, Tipo_Valor, Sobre) "
                  "VALUES ('K-F', 'F1', 5, 'Percentual', 'Por Fatura')");
        core::session().userCode = "U1";
    }
    void TearDown() override
    {
        // One test installs the real generator; taking it out here keeps it from serving later
        // tests.
        core::installService<core::GeradorComissoesFatura>(nullptr);
        core::session().userCode.clear();
        TelaContratosTest::TearDown();
    }
    OpcoesFaturaFixa opcoes(bool rateio = false) const
    {
        OpcoesFaturaFixa o;
        o.usuario = "U1";
        // A fixed clock makes the generated rows independent of the day the tests run.
        o.agora = QDateTime(QDate(2025, 1, 10), QTime(9, 0));
        o.geraComRateio = rateio;
        return o;
    }
    ResultadoFaturaFixa gera(const QList<FixoContrato>& linhas, bool rateio = false)
    {
        // The contract is read anew for each call and dereferenced without a check, so K-F must be
        // in the database.
        return FaturaFixa(db(), *dados::leContrato(db(), "K-F"), linhas, opcoes(rateio));
    }
    // Flattens a result into one string, with a space between columns and " | " between rows. The
    // statements need an ORDER BY when several rows are expected.
    QString valores(const QString& sql)
    {
        QStringList l;
        db::Query q = db().select(sql);
        while (q.next()) {
            QStringList linha;
            for (int i = 0; i < q.columnCount(); ++i) {
                const QVariant v = q.value(i);
                // Text columns are kept as they are and the rest goes through Currency, so a
                // status or a count also shows two decimals, such as 0.00 or 3.00.
                linha << (v.metaType().id() == QMetaType::QString ? v.toString() : Currency::fromVariant(v).toString());
            }
            l << linha.join(' ');
        }
        return l.join(" | ");
    }
};

TEST_P(FaturaFixaTest, GenerationWritesInstalmentsOnceWithRetentionsAndCommissions)
{
    FixoContrato mesmo = serie(2, "500", QDate(2025, 3, 10));
    mesmo.eAMesma = true;
    mesmo.setor = "S2";
    const ResultadoFaturaFixa r = gera({serie(12, "1000", QDate(2025, 1, 31)), mesmo});
    EXPECT_TRUE(r.recusas.isEmpty()) << r.recusas.join('\n').toStdString();
    // Twelve instalments of the first row and two of the second.
    ASSERT_EQ(r.geradas.size(), 14);
    // Valor_Or keeps the gross amount and Valor the net one: 1,000.00 − 15.00 = 985.00. The
    // instalment of 500 is expected whole, with nothing retained.
    EXPECT_EQ(valores("SELECT Numdoc, Valor_Or, Valor, Irrf, Tipo, Status FROM Rirod_ContaPR WHERE Tipodoc = 'FAT' "
                      "AND Numdoc IN ('1/25(1/12)-0', '2/25(2/12)-0', '3/25(1/2)') ORDER BY Dt_Vencim"),
              "1/25(1/12)-0 1000.00 985.00 15.00 R 0.00 | 2/25(2/12)-0 1000.00 985.00 15.00 R 0.00 | "
              "3/25(1/2) 500.00 500.00 0.00 R 0.00");
    EXPECT_EQ(scalar("SELECT Obs FROM Rirod_ContaPR WHERE Numdoc = '2/25(2/12)-0'").toString(), "Parcela 2/12 ");
    // One audit entry per instalment; the commissions are not counted under this operation.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Contratos' AND Operacao = 'Inclusão'").toInt(), 14);
    // A commission payable per instalment: 5 % of the net value.
    EXPECT_EQ(valores("SELECT c.Cliente, c.Valor, c.Tipolan FROM Rirod_ContaPR c JOIN Rirod_ContaPR r ON r.Cpr_ident = "
                      "c.Origem_cpr WHERE c.Tipodoc = 'COM' AND r.Numdoc = '1/25(1/12)-0'"),
              "F1 49.25 2.09");

    // A second generation reports every instalment and writes nothing.
    const ResultadoFaturaFixa segunda = gera({serie(12, "1000", QDate(2025, 1, 31)), mesmo});
    EXPECT_TRUE(segunda.geradas.isEmpty());
    // Refused instalments come back as texts in recusas, one for each, and do not stop the rest.
    ASSERT_EQ(segunda.recusas.size(), 14);
    EXPECT_EQ(segunda.recusas.first(), "A Conta 1/25(1/12)-0 não pode ser gravada. Geralmente isto ocorre quando já "
                                       "existe um tipo de documento igual no sistema. Favor verificar.");
    // 14 receivables and their 14 commissions, all from the first run.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR").toInt(), 28);
}

TEST_P(FaturaFixaTest, ARowChangedMeanwhileIsNotOverwritten)
{
    dados::insereFixo(db(), serie(3, "100", QDate(2025, 1, 5)));
    FixoContrato antiga = serie(1, "50", QDate(2025, 1, 5));
    antiga.regraAtual = false;
    dados::insereFixo(db(), antiga);
    // The flag separates current rows from former ones; the list returns one kind or the other,
    // never both.
    ASSERT_EQ(dados::fixosContrato(db(), "K-F", true).size(), 1);
    const FixoContrato lida = dados::fixosContrato(db(), "K-F", false).first();
    EXPECT_EQ(lida.descricaoTipolan, "Honorários");
    FixoContrato outro = lida;
    outro.valor = reais("200");
    // The update gets the row as it was read beside the new one, and goes through because the
    // stored row still matches lida.
    EXPECT_TRUE(dados::alteraFixo(db(), lida, outro));
    FixoContrato meu = lida;
    meu.parcelas = 5;
    // Refused although it changes another field: the stored value is now 200 and lida still says
    // 100.
    EXPECT_FALSE(dados::alteraFixo(db(), lida, meu));
    // The first change stands and the second left no trace: 3 instalments, not 5.
    EXPECT_EQ(valores("SELECT Valor, Parcelas FROM Rirod_Fixo_Contrato WHERE Regra_Atual = 1"), "200.00 3.00");
}

TEST_P(FaturaFixaTest, RecalculationStartsFromTheGrossValueWithItsDiscount)
{
    const auto conta = [this](const char* numdoc, const char* moeda, const char* valorOr, const char* valor,
                              const char* desconto, const char* irrf) {
        db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Moeda, Valor_Or, Valor, Desconto, Irrf, "
                  "Tipolan, Status, Contrato, Dt_aceite, Dt_Vencim) VALUES ('FAT', :n, '11222333000181', 'R', :m, :vo, "
                  ":v, :d, :i, '3.01.001', 0, 'K-F', :dt, :dt)",
                  {{"n", numdoc}, {"m", moeda}, {"vo", reais(valorOr).toVariant()}, {"v", reais(valor).toVariant()},
                   {"d", reais(desconto).toVariant()}, {"i", reais(irrf).toVariant()},
                   {"dt", QDateTime(QDate(2025, 2, 1), QTime(0, 0))}});
    };
    // Three accounts: A without a discount, B with a discount of 10 %, and C in another currency
    // with an IRRF of 7 already entered.
    conta("A", "R$", "1000", "1000", "0", "0");
    conta("B", "R$", "1000", "1000", "10", "0");
    conta("C", "US$", "1000", "1000", "0", "7");
    // The second round must repeat the first. Starting from the net value instead, A would fall
    // from 985.00 to about 970.22.
    for (int vez = 0; vez < 2; ++vez) {
        RecalculaRetencoes(db(), "K-F", "11222333000181");
        // B is discounted before the retention: 1,000 − 10 % = 900, less 13.50 of IRRF, gives
        // 886.50. C is left as it was, since its currency is not R$.
        EXPECT_EQ(valores("SELECT Numdoc, Valor, Irrf FROM Rirod_ContaPR ORDER BY Numdoc"),
                  "A 985.00 15.00 | B 886.50 13.50 | C 1000.00 7.00")
            << vez;
    }
}

TEST_P(FaturaFixaTest, TemplateApportionsTheReceivableAndItsCommission)
{
    const int modelo = db().scalar("INSERT INTO Rirod_Rateio (Descricao, Status_Rate) VALUES ('Três', '1') "
                                   "RETURNING Ident_Rate")
                           .toInt();
    // The percentages add up to 99.99, so the last sector has to take the missing cent.
    for (const char* setor : {"S1", "S2", "S3"})
        db().exec("INSERT INTO Rirod_Rateio_Det (Ident_Rate, Setor, Percentual) VALUES (:r, :s, 33.33)",
                  {{"r", modelo}, {"s", setor}});
    FixoContrato f = serie(1, "100", QDate(2025, 2, 3));
    // The row names the template, and the second argument of gera() below switches apportionment
    // on.
    f.identRate = modelo;
    const ResultadoFaturaFixa r = gera({f}, true);
    ASSERT_EQ(r.geradas.size(), 1);
    // The commission of 5.00 is split by the same template as its receivable, with its own
    // rounding: 1.67, 1.67 and 1.66. Descending order puts FAT before COM.
    EXPECT_EQ(valores("SELECT c.Tipodoc, r.Setor, r.Valor_R FROM Rirod_Rateio_CPR_Setor r JOIN Rirod_ContaPR c ON "
                      "c.Cpr_ident = r.Rateio_Or ORDER BY c.Tipodoc DESC, r.Ident_Rat"),
              "FAT S1 33.33 | FAT S2 33.33 | FAT S3 33.34 | COM S1 1.67 | COM S2 1.67 | COM S3 1.66");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Ident_Rate = 1").toInt(), 2);
}

// Records which rows the default apportionment was asked for, and whether
// each was still inside the writer's transaction.
class RateioPadraoAnotado : public core::RateioPadrao {
public:
    QList<int> registros;
    // Counts the calls made at transaction depth 0, after or outside the writing of the row.
    int foraDaTransacao = 0;
    void RateiaCPR(db::Database& db, int cprIdent) override
    {
        registros << cprIdent;
        if (db.transactionDepth() == 0) ++foraDaTransacao;
    }
    void RateiaBaixa(db::Database&, int) override {}
};

TEST_P(FaturaFixaTest, EveryInstalmentAndCommissionGetsTheDefaultApportionmentInItsTransaction)
{
    // The test keeps its own reference, so the records can still be read after the service is
    // taken out.
    const auto rateio = std::make_shared<RateioPadraoAnotado>();
    core::installService<core::RateioPadrao>(rateio);
    const ResultadoFaturaFixa r = gera({serie(2, "1000", QDate(2025, 2, 3))});
    // Taken out before the first ASSERT, which would leave the function on failure and keep the
    // service installed for later tests.
    core::installService<core::RateioPadrao>(nullptr);
    ASSERT_EQ(r.geradas.size(), 2);
    QList<int> todas;
    db::Query q = db().select("SELECT Cpr_ident FROM Rirod_ContaPR ORDER BY Cpr_ident");
    while (q.next()) todas << q.toInt("Cpr_ident");
    EXPECT_EQ(todas.size(), 4);  // two instalments and their commissions
    QList<int> pedidas = rateio->registros;
    // The order of the calls does not matter, but comparing whole lists also catches an account
    // apportioned twice or an unknown id.
    std::sort(pedidas.begin(), pedidas.end());
    EXPECT_EQ(pedidas, todas);
    EXPECT_EQ(rateio->foraDaTransacao, 0);
}

TEST_P(FaturaFixaTest, DeletingInstalmentsKeepsReleasedOnesAndFreesTheirTimeSheets)
{
    ASSERT_EQ(gera({serie(2, "1000", QDate(2025, 2, 3))}).geradas.size(), 2);
    QList<ContaContrato> contas = dados::contasContrato(db(), "K-F", "11222333000181", 4);
    ASSERT_EQ(contas.size(), 2);
    db().exec("UPDATE Rirod_ContaPR SET Status = 2 WHERE Cpr_ident = :id", {{"id", contas[1].id}});
    // ApagarParcelas receives the list as well as the database, so both must agree on the released
    // status.
    contas[1].status = 2;
    // Both time sheets are tied to the first instalment, but only A carries its number as invoice;
    // B names another one.
    db().exec("INSERT INTO Rirod_FichaT (Advogado, Cpr_Ident_Fixa, Status, Fatura) VALUES ('A', :id, 3, :n), "
              "('B', :id, 3, 'OUTRA')",
              {{"id", contas[0].id}, {"n", contas[0].numdoc}});

    // Only released rows: nothing is deleted.
    EXPECT_EQ(ApagarParcelas(db(), "K-F", {contas[1]}, true, "U1"), 0);
    // The return value counts instalments, not the commission deleted along with the first one.
    EXPECT_EQ(ApagarParcelas(db(), "K-F", contas, true, "U1"), 1);
    EXPECT_EQ(valores("SELECT Tipodoc, Numdoc FROM Rirod_ContaPR ORDER BY Cpr_ident"), "FAT 3/25(2/2)-0 | COM 3/25(2/2)-0");
    // Both sheets lose the tie and go back to status 0. The invoice number is cleared only where
    // it was that of the deleted instalment, so B keeps OUTRA.
    EXPECT_EQ(valores("SELECT Advogado, COALESCE(Fatura, '-') FROM Rirod_FichaT WHERE Cpr_Ident_Fixa IS NULL AND "
                      "Status = 0 ORDER BY Advogado"),
              "A - | B OUTRA");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Contratos' AND Operacao = 'Exclusão'").toInt(), 1);
}

TEST_P(FaturaFixaTest, ACommissionFailureRollsBackTheRowAndItsTimeSheets)
{
    ASSERT_EQ(gera({serie(1, "1000", QDate(2025, 2, 3))}).geradas.size(), 1);
    const QList<ContaContrato> contas = dados::contasContrato(db(), "K-F", "11222333000181", 4);
    db().exec("INSERT INTO Rirod_FichaT (Advogado, Cpr_Ident_Fixa, Status) VALUES ('A', :id, 3)", {{"id", contas[0].id}});
    // A row elsewhere still points to the commission: its removal fails.
    db().exec("CREATE TABLE Teste_Trava (Cpr INTEGER REFERENCES Rirod_ContaPR (Cpr_ident))");
    // The foreign key makes the database refuse to delete the commission, which brings the failure
    // into the middle of the removal.
    db().exec("INSERT INTO Teste_Trava (Cpr) SELECT Cpr_ident FROM Rirod_ContaPR WHERE Tipodoc = 'COM'");
    EXPECT_THROW(ApagarParcelas(db(), "K-F", contas, true, "U1"), ui::Abort);
    // Receivable and time sheet are both as before, so the two changes share one transaction with
    // the commission.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Tipodoc = 'FAT'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_FichaT").toInt(), 3);
}

TEST_P(FaturaFixaTest, InvoiceCommissionsPerRuleAndTheirFailures)
{
    // F2 gets two rules. The second has the basis 'Mensal' and must add nothing when an invoice is
    // processed.
    db().exec("INSERT INTO Rirod_Comis_Contrato (Contrato, Fornecedor, Valor, Tipo_Valor, Sobre, Percentual_Total, "
              "valor_desconto) VALUES ('K-F', 'F2', 5, 'Percentual', 'Por Fatura', 10, 2), "
              "('K-F', 'F2', 9, 'Valor', 'Mensal', 0, 0)");
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Moeda, Valor, Valor_Or, ISS, Tipolan, Centro, "
              "Status, Dt_Vencim) VALUES ('NF', '77', '11222333000181', 'R', 'R$', 1000, 1050, 50, '3.9.1', 'S1', 0, "
              ":d)",
              {{"d", QDateTime(QDate(2025, 2, 3), QTime(0, 0))}});
    // The options come from a callable, which lets the test fix the user and the date.
    GeradorComissoesContrato gerador([] { return OpcoesComissoes{{}, false, "U1", QDateTime(QDate(2025, 2, 3), {})}; });
    core::PedidoComissoesFatura p;
    p.tipodoc = "NF";
    p.numdoc = "77";
    p.cliente = "11222333000181";
    p.setor = "S1";
    p.contrato = "K-F";
    // The sales group in the defaults is "3.", and "4.01" does not begin with it.
    p.tipolan = "4.01";  // not a sale: nothing
    gerador.Gera_Comissoes_Fatura(p);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Tipodoc = 'COM'").toInt(), 0);
    p.tipolan = "3.9.1";  // inside the sales group
    gerador.Gera_Comissoes_Fatura(p);
    // F1 gets 5 % of the net 1,000. F2's rule has a total percentage, so the 50 of ISS returns to
    // its base: 5 % × 90 % × 1,050 − 2 = 45.25.
    EXPECT_EQ(valores("SELECT Cliente, Valor, Tipo, Numdoc FROM Rirod_ContaPR WHERE Tipodoc = 'COM' ORDER BY Cliente"),
              "F1 50.00 P 77 | F2 45.25 P 77");

    // A payable that cannot be written: outside a transaction the next rule
    // goes on; inside the caller's billing everything is cancelled.
    db().exec("CREATE UNIQUE INDEX UX_Teste_Comissao ON Rirod_ContaPR (Tipodoc, Numdoc, Cliente)");
    prompts.clear();
    gerador.Gera_Comissoes_Fatura(p);
    // Both payables already exist from the call above. Two messages show that the second rule was
    // tried after the first had failed.
    EXPECT_EQ(prompts.texts().count(QString("Já existe uma comissão com o número 77 para este cliente. Favor verificar.")), 2);
    {
        // An open transaction is how the generator can tell that it runs inside a caller's
        // billing. This one is never committed.
        db::Transaction t(db());
        EXPECT_THROW(gerador.Gera_Comissoes_Fatura(p), ui::Abort);
    }
    EXPECT_TRUE(prompts.texts().contains(QString("Erro na geração da comissão. Faturamento cancelado.")));
    // The two entries belong to the call without a transaction; the cancelled one leaves none.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'FalhaIns'").toInt(), 2);
}

TEST_P(FaturaFixaTest, TheTabsSaveARowGenerateAndDeleteItsInstalments)
{
    // The tab reaches the commission generator through the service registry, so the real one is
    // installed for the whole path.
    core::installService<core::GeradorComissoesFatura>(std::make_shared<GeradorComissoesContrato>());
    auto* w = abreAba("K-F", "TabFixo");
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "btInserirFixo"));
    // The screen does not get the fixed clock of opcoes(), so the dates are set relative to today
    // and stay in the future.
    const QDate inicio = QDate::currentDate().addMonths(1);
    type(w, "edtParcelas", "3");
    // Typed the way a user would, with a point for thousands and a comma for decimals.
    type(w, "edtValorFixo", "1.000,00");
    type(w, "edtInicioFixo", inicio.toString("dd/MM/yyyy"));
    type(w, "edtInicioCompet", inicio.toString("dd/MM/yyyy"));
    type(w, "edtTipolanFixo", "3.01.001");
    type(w, "edtSetorFixo", "S1");
    ASSERT_TRUE(click(w, "btGravarFixo"));
    ASSERT_EQ(dados::fixosContrato(db(), "K-F", true).size(), 1) << prompts.texts().join('\n').toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCont_Fixo' AND Operacao = 'Inserir'").toInt(), 1);

    // An empty value is refused before anything is written.
    ASSERT_TRUE(click(w, "btInserirFixo"));
    type(w, "edtParcelas", "2");
    prompts.clear();
    click(w, "btGravarFixo");
    // The instalments are filled in, so the value is the next check to fail, and only the first
    // failure is shown.
    EXPECT_EQ(prompts.texts(), QStringList{"Valor inválido !"});
    click(w, "btCancelarFixo");

    // Opening the other tab returns a new widget pointer, which the later clicks must use.
    w = abreAba("K-F", "TabContasPR");
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btGerarFatFixo"));
    auto* grade = find<QTableWidget>(w, "cxGridContasPR");
    // Three instalments; their commissions are not listed in this grid.
    ASSERT_EQ(grade->rowCount(), 3);
    // The grid shows the net value, 1,000 less 1.5 %, and below it a new account's status as
    // awaiting release.
    EXPECT_EQ(grade->item(0, 3)->text(), "985,00");
    EXPECT_EQ(grade->item(0, 7)->text(), "Aguard. Liberação");

    prompts.clear();
    ASSERT_TRUE(click(w, "btApagarParcelas"));
    // Without a selection the deletion ends with this message and leaves the rows alone.
    EXPECT_EQ(prompts.texts(), QStringList{"Nenhuma conta foi selecionado."});
    grade->selectAll();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btApagarParcelas"));
    EXPECT_EQ(grade->rowCount(), 0);
    EXPECT_EQ(prompts.texts().last(), QString("Contas Apagadas. Contas que já foram liberadas NÃO foram apagadas."));
    // The commissions went with their instalments, although they were never visible in the grid.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR").toInt(), 0);
}

LAVRIX_INSTANTIATE_DB_TEST(FaturaFixaTest);

} // namespace
