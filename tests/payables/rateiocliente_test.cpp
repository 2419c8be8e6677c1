// The apportionment of a receivable among the clients of its client's
// formula: the refusals, the copies with their values, numbers, retentions
// and sector rows, and the whole run undone by a failure.
#include "payables/data/rateiocliente.h"
#include "payables/rules/rateiocliente.h"
#include "payablesfixture.h"
#include "platform/money/exactamount.h"

#include <gtest/gtest.h>

using namespace lavrix;
using payables::CotaRateioCliente;
using payables::SetorRateioCPR;

namespace {

Currency rsv(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

QList<CotaRateioCliente> formula(std::initializer_list<const char*> percentuais)
{
    QList<CotaRateioCliente> l;
    int i = 0;
    for (const char* p : percentuais) l << CotaRateioCliente{QStringLiteral("D%1").arg(++i), rsv(p)};
    return l;
}

TEST(RateioClienteRegras, TheTotalMustBeExactlyAHundred)
{
    const struct {
        std::initializer_list<const char*> p;
        bool completo;
    } casos[] = {{{"33.3333", "33.3333", "33.3334"}, true},
                 {{"33.33", "33.33", "33.33"}, false},
                 {{"50", "50"}, true},
                 {{"100.004"}, true},   // at two decimals
                 {{"100.005"}, false},
                 {{"60", "50"}, false}};
    for (const auto& c : casos) EXPECT_EQ(payables::PercentualRateioCompleto(formula(c.p)), c.completo);
}

TEST(RateioClienteRegras, RefusesInTheOrderOfTheChecks)
{
    using S = payables::SituacaoRateioCliente;
    const QList<CotaRateioCliente> meio = formula({"50", "50"});
    const struct {
        S st;
        QList<CotaRateioCliente> f;
        const char* inicio;   // nullptr: may run
        bool aviso;
    } casos[] = {
        {S{false, false, false, "R", 0}, meio, "Execute a pesquisa de CPRs", true},
        {S{true, true, true, "R", 0}, meio, "Conclua a inclusão/alteração na conta atual antes de realizar um rateio entre Grupos.", false},
        {S{true, false, false, "R", 0}, meio, "Selecione uma conta para realizar um rateio entre Grupos.", false},
        {S{true, false, true, "P", 0}, meio, "Somente contas a receber podem ser rateadas.", false},
        {S{true, false, true, "R", 3}, meio, "Somente contas com o status \"Aguard. Departamento\", \"Aguard. Diretoria\"\r\nou", false},
        {S{true, false, true, "R", 2}, {}, "Este cliente não possui Grupos para realizar o rateio.", false},
        {S{true, false, true, "R", 1}, formula({"33.33", "33.33", "33.33"}), "O percentual total deve ser exatamente 100%", false},
        {S{true, false, true, "R", 0}, meio, nullptr, false},
    };
    for (const auto& c : casos) {
        const auto r = payables::VerificaRateioCliente(c.st, c.f, QStringLiteral("Grupos"));
        if (!c.inicio) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        ASSERT_TRUE(r.has_value()) << c.inicio;
        EXPECT_TRUE(r->texto.startsWith(QString::fromUtf8(c.inicio))) << r->texto.toStdString();
        EXPECT_EQ(r->aviso, c.aviso);
    }
}

TEST(RateioClienteRegras, SharesAndSectorRowsSumToTheWhole)
{
    const db::Params origem{{"VALOR", rsv("100").toVariant()}, {"irrf", rsv("0.01").toVariant()}, {"Valor_Or", rsv("100").toVariant()}};
    const auto v = payables::ValoresRateioCliente(origem, formula({"33.3333", "33.3333", "33.3334"}));
    ASSERT_EQ(v.size(), 3);
    EXPECT_EQ(v[0].valor, rsv("33.3366"));
    EXPECT_EQ(v[0].valor + v[1].valor + v[2].valor, rsv("100.01"));
    EXPECT_EQ(v[0].valorOr + v[1].valorOr + v[2].valorOr, rsv("100"));
    // The source's rows as shares of its value, applied to the copy's.
    const QList<SetorRateioCPR> setores{{"S1", rsv("60")}, {"S2", rsv("40")}};
    const auto copia = payables::SetoresDaCopia(setores, rsv("100"), rsv("33.3333"));
    ASSERT_EQ(copia.size(), 2);
    EXPECT_EQ(copia[0].valor, rsv("20.0000"));
    EXPECT_EQ(copia[0].valor + copia[1].valor, rsv("33.3333"));
    // A source of value 0: each row's value taken as its percent.
    const auto zero = payables::SetoresDaCopia({{"S1", rsv("0.5")}, {"S2", rsv("0.5")}}, Currency(), rsv("80"));
    EXPECT_EQ(zero[0].valor, rsv("40"));
    EXPECT_EQ(zero[1].valor, rsv("40"));
    EXPECT_EQ(payables::PercentualTexto(rsv("33.3333")), QStringLiteral("33,3333"));
    EXPECT_EQ(payables::PercentualTexto(rsv("50")), QStringLiteral("50"));
}

class RateioClienteTest : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        db().exec("UPDATE Rirod_Default_ SET Numcpr = 70, Notaf = 500");
        for (const char* d : {"D1", "D2"})
            db().exec("INSERT INTO Rirod_Rateio_Cliente (cliente, rateio, percentual) VALUES ('C1', :d, 50)", {{"d", d}});
    }
    int fonte(const char* tipodoc = "FAT")
    {
        const int c = cpr("S1", "1000");
        db().exec("UPDATE Rirod_ContaPR SET Irrf = 15, Valor_Or = 1015, Tipodoc = :t, Historico = 'Linha 1', Obs = 'Nota'"
                  " WHERE Cpr_ident = :c",
                  {{"t", tipodoc}, {"c", c}});
        return c;
    }
    payables::PedidoRateioCliente pedido(int origem)
    {
        payables::PedidoRateioCliente p;
        p.origem = origem;
        p.rotuloPlural = QStringLiteral("Clientes");
        p.usuario = QStringLiteral("U1");
        p.agora = dia(15);
        p.condicoes = [](const payables::RegistroCPR&) { return false; };
        return p;
    }
    int conta(const char* sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }
};

TEST_P(RateioClienteTest, SplitsFiftyFiftyWithoutRetention)
{
    const int c = fonte("fat");
    const payables::ResultadoRateioCliente r = payables::RateiaEntreClientes(db(), pedido(c));
    ASSERT_EQ(r.copias.size(), 2);
    EXPECT_EQ(r.documentos, QStringList({"fat 501", "fat 502"}));
    int i = 0;
    for (int k : r.copias) {
        db::Query q = db().select("SELECT * FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", k}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.money("Valor"), rsv("507.50"));
        EXPECT_EQ(q.money("Valor_Or"), rsv("507.50"));
        EXPECT_EQ(q.money("Irrf"), Currency());
        EXPECT_EQ(q.text("Cliente"), QStringLiteral("D%1").arg(++i));
        EXPECT_EQ(q.toInt("Origem_cpr"), c);
        EXPECT_EQ(q.toInt("Status"), 2);
        EXPECT_EQ(q.text("Historico"), QStringLiteral("Linha 1"));
        EXPECT_EQ(q.text("Obs"), QString::fromUtf8("Nota\n\r*** Conta criada através de rateio da conta fat 1. Esta conta "
                                                   "equivale a 50% do documento original."));
        EXPECT_EQ(q.text("Tipolan"), QStringLiteral("HON"));
    }
    db::Query s = db().select("SELECT Status, Historico FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", c}});
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.toInt("Status"), 6);
    EXPECT_EQ(s.text("Historico"), QStringLiteral("Linha 1\n\r*** Documento rateado entre Clientes em 15/03/2026 00:00:00 por: U1"));
    EXPECT_EQ(conta("SELECT Numcpr FROM Rirod_Default_"), 70);
}

TEST_P(RateioClienteTest, ALongHistoryIsKeptWhole)
{
    const int c = fonte();
    const QString longo(9000, QLatin1Char('h'));
    db().exec("UPDATE Rirod_ContaPR SET Historico = :h WHERE Cpr_ident = :c", {{"h", longo}, {"c", c}});
    payables::RateiaEntreClientes(db(), pedido(c));
    EXPECT_TRUE(db().scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", c}})
                    .toString()
                    .startsWith(longo + QStringLiteral("\n\r*** Documento rateado")));
    EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 502);
}

TEST_P(RateioClienteTest, RetentionsOfACopyThatRetains)
{
    const int c = fonte("DUP");
    payables::PedidoRateioCliente p = pedido(c);
    p.condicoes = [](const payables::RegistroCPR& r) { return r.cliente == QLatin1String("D2"); };
    p.calcula = [](const core::PedidoRetencao& pr) {
        core::ResultadoRetencao res;
        res.impostos.irrf = mulDiv(pr.valor, Currency(15), Currency(1000));
        return res;
    };
    const auto r = payables::RateiaEntreClientes(db(), p);
    EXPECT_EQ(r.documentos, QStringList({"DUP 71", "DUP 72"}));
    db::Query q = db().select("SELECT Valor, Irrf FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", r.copias[1]}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.money("Irrf"), rsv("7.6125"));
    EXPECT_EQ(q.money("Valor"), rsv("499.8875"));
}

TEST_P(RateioClienteTest, SectorRowsFollowTheSourceAndTheDeletion)
{
    const int c = fonte();
    db().exec("DELETE FROM Rirod_Rateio_CPR_Setor");
    payables::InsereSetoresRateioCPR(db(), c, {{"S1", rsv("600")}, {"S2", rsv("400")}});
    payables::PedidoRateioCliente p = pedido(c);
    p.excluiOrigem = true;
    const auto r = payables::RateiaEntreClientes(db(), p);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", c}}), 0);
    EXPECT_EQ(r.numdocExcluido, QStringLiteral("1"));
    EXPECT_TRUE(payables::MensagemRateioConcluido(r).endsWith(QString::fromUtf8("A CPR original de nº 1 foi excluída.")));
    for (int k : r.copias) {
        const auto l = payables::SetoresRateioCPR(db(), k);
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0].setor, QStringLiteral("S1"));
        EXPECT_EQ(l[0].valor, rsv("304.50"));   // 60 % of 507.50
        EXPECT_EQ(l[1].valor, rsv("203.00"));
    }
}

TEST_P(RateioClienteTest, AFailureOnTheSecondCopyLeavesNothing)
{
    const int c = fonte();
    if (engine() == db::Engine::SQLite) {
        db().exec("CREATE TRIGGER falha_rc BEFORE INSERT ON Rirod_ContaPR WHEN NEW.Cliente = 'D2' "
                  "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END");
    } else {
        db().exec("CREATE FUNCTION falha_rc() RETURNS trigger AS $$ BEGIN IF NEW.cliente = 'D2' THEN "
                  "RAISE EXCEPTION 'falha simulada'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        db().exec("CREATE TRIGGER falha_rc BEFORE INSERT ON Rirod_ContaPR FOR EACH ROW EXECUTE FUNCTION falha_rc()");
    }
    EXPECT_ANY_THROW(payables::RateiaEntreClientes(db(), pedido(c)));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 1);
    EXPECT_EQ(conta("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", c}}), 2);
    EXPECT_EQ(db().scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", c}}).toString(),
              QStringLiteral("Linha 1"));
    EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 500);
    EXPECT_TRUE(payables::MensagemErroRateio(QStringLiteral("x")).startsWith(QStringLiteral("Erro ao ratear a conta: \"x\"\r")));
}

LAVRIX_INSTANTIATE_DB_TEST(RateioClienteTest);

} // namespace
