// The one writer with its default apportionment, the optimistic update on
// two connections, the status consistency check and the derived values
// computed by the database.
#include "payables/rules/valoresderivados.h"
#include "payablesfixture.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

using Linhas = QList<QPair<QString, Currency>>;

class GravacaoCPRTest : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        const int ativa = db().scalar("INSERT INTO Rirod_Rateio (Descricao, Status_Rate) VALUES ('Ativa', '1') "
                                      "RETURNING Ident_Rate").toInt();
        const int parada = db().scalar("INSERT INTO Rirod_Rateio (Descricao, Status_Rate) VALUES ('Parada', '0') "
                                       "RETURNING Ident_Rate").toInt();
        db().exec("INSERT INTO Rirod_Rateio_Det (Ident_Rate, Setor, Percentual, Unidade, TipoLan, TipoCusteio, "
                  "CodCusteio) VALUES (:a, 'S2', 33.3333, 'U1', 'HON', 1, 'C1'), (:a, 'S3', 66.6667, NULL, NULL, "
                  "NULL, NULL), (:p, 'S2', 100, NULL, NULL, NULL, NULL)",
                  {{"a", ativa}, {"p", parada}});
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ident_Rate) VALUES ('S1', 'Cível', :a), "
                  "('S9', 'Parado', :p), ('S2', 'Dois', NULL), ('S3', 'Três', NULL)",
                  {{"a", ativa}, {"p", parada}});
    }

    Linhas linhas(const char* tabela, int origem)
    {
        Linhas l;
        db::Query q = db().select(QStringLiteral("SELECT Setor, Valor_R FROM %1 WHERE Rateio_Or = :o ORDER BY Ident_Rat")
                                      .arg(QLatin1String(tabela)),
                                  {{"o", origem}});
        while (q.next()) l << qMakePair(q.text("Setor"), q.money("Valor_R"));
        return l;
    }
    int identRate(const char* tabela, const char* chave, int k)
    {
        return db().scalar(QStringLiteral("SELECT Ident_Rate FROM %1 WHERE %2 = :k").arg(QLatin1String(tabela),
                                                                                          QLatin1String(chave)),
                           {{"k", k}})
            .toInt();
    }
};

TEST_P(GravacaoCPRTest, DefaultApportionmentAfterEachInsert)
{
    const int rateado = cpr("S1", "1000");
    const int inativo = cpr("S9", "1000");
    const int jaRateado = cpr("S1", "1000", 1);
    const int quarto = baixa(rateado, "S1", "250", 1);
    const int zero = cpr("S1", "0", 1);
    db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S2', 10, :k)", {{"k", zero}});
    const int sobreZero = baixa(zero, "S1", "5", 1);
    const int avulsa = baixa(0, "S1", "200", 0);

    const struct {
        const char* nome;
        const char* tabela;
        int origem;
        Linhas esperadas;
        int identRate;
    } casos[] = {
        {"active formula", "Rirod_Rateio_CPR_Setor", rateado, {{"S2", reais("333.333")}, {"S3", reais("666.667")}}, 1},
        {"inactive formula", "Rirod_Rateio_CPR_Setor", inativo, {}, 0},
        {"already apportioned", "Rirod_Rateio_CPR_Setor", jaRateado, {}, 1},
        {"a quarter, four decimals", "Rirod_Rateio_CB_Setor", quarto, {{"S2", reais("83.3333")}, {"S3", reais("166.6668")}}, 1},
        {"record of value 0", "Rirod_Rateio_CB_Setor", sobreZero, {{"S2", Currency(10)}}, 1},
        {"stand-alone payment", "Rirod_Rateio_CB_Setor", avulsa, {{"S2", reais("66.6666")}, {"S3", reais("133.3334")}}, 1},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(linhas(c.tabela, c.origem), c.esperadas) << c.nome;
        const bool deBaixa = QLatin1String(c.tabela) == QLatin1String("Rirod_Rateio_CB_Setor");
        EXPECT_EQ(identRate(deBaixa ? "Rirod_ContPrBx" : "Rirod_ContaPR", deBaixa ? "B_Ident" : "Cpr_ident", c.origem),
                  c.identRate)
            << c.nome;
    }
    // Asked again, a payment that has its lines gets no second set.
    RateiaBaixaPadrao(db(), quarto);
    EXPECT_EQ(linhas("Rirod_Rateio_CB_Setor", quarto).size(), 2);
    db::Query det = db().select("SELECT Unidade, TipoLan, TipoCusteio, CodCusteio FROM Rirod_Rateio_CPR_Setor "
                                "WHERE Rateio_Or = :k AND Setor = 'S2'",
                                {{"k", rateado}});
    ASSERT_TRUE(det.next());
    EXPECT_EQ(det.text("Unidade"), "U1");
    EXPECT_EQ(det.text("TipoLan"), "HON");
    EXPECT_EQ(det.toInt("TipoCusteio"), 1);
    EXPECT_EQ(det.text("CodCusteio"), "C1");
}

TEST_P(GravacaoCPRTest, InsertRefusesAnUnknownColumnAndKeepsNothing)
{
    EXPECT_THROW(InsereCPR(db(), {{"Numdoc", "1"}, {"Valor; DROP TABLE Rirod_ContaPR", 1}}), db::DbError);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR").toInt(), 0);
}

TEST_P(GravacaoCPRTest, ARecordChangedMeanwhileIsNotOverwritten)
{
    const int k = cpr("S2", "100");
    const db::Params lidos = LeCPR(db(), k);
    db::Database outra = secondConnection();
    const db::Params lidosOutra = LeCPR(outra, k);
    ASSERT_EQ(AtualizaCPR(outra, k, lidosOutra, {{"Valor", 150}}, "\r\n- Valor alterado"),
              ResultadoAtualizacao::Gravado);
    EXPECT_EQ(AtualizaCPR(db(), k, lidos, {{"Valor", 120}}), ResultadoAtualizacao::AlteradoPorOutro);
    EXPECT_EQ(Currency::fromVariant(db().scalar("SELECT Valor FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", k}})),
              Currency(150));
    // Read again, the update goes through and the history grows.
    EXPECT_EQ(AtualizaCPR(db(), k, LeCPR(db(), k), {{"Valor", 120}}, "\r\n- Outra"), ResultadoAtualizacao::Gravado);
    EXPECT_EQ(db().scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", k}}).toString(),
              "\r\n- Valor alterado\r\n- Outra");
}

TEST_P(GravacaoCPRTest, StatusConsistencyCheck)
{
    const int liberadoComBaixa = cpr("S2", "100", 0, "R$", 2);
    baixa(liberadoComBaixa, "S2", "10", 0);
    const int parcial = cpr("S2", "100", 0, "R$", 3);
    baixa(parcial, "S2", "10", 0);
    const int liberado = cpr("S2", "100", 0, "R$", 2);
    EXPECT_EQ(CPRsComStatusIncorreto(db(), "R"), QList<int>{liberadoComBaixa});
    EXPECT_TRUE(CPRsComStatusIncorreto(db(), "P").isEmpty());
    EXPECT_TRUE(CPRComStatusIncorreto(db(), liberadoComBaixa));
    EXPECT_FALSE(CPRComStatusIncorreto(db(), parcial));
    EXPECT_FALSE(CPRComStatusIncorreto(db(), liberado));
}

TEST_P(GravacaoCPRTest, DerivedValuesInSqlMatchTheRule)
{
    const struct {
        int status;
        const char* pago;
    } casos[] = {{4, "90"}, {4, "110"}, {3, "30"}, {3, "120"}};
    for (const auto& c : casos) {
        db().exec("DELETE FROM Rirod_ContaPR");
        db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Tipo, Valor, Valor_pg, Valor_Or, Desconto, Irrf, ISS, "
                  "Status) VALUES ('FAT', '1', 'R', 100, :pg, 200, 2.5, 1.5, 5, :st)",
                  {{"pg", reais(c.pago).toVariant()}, {"st", c.status}});
        db::Query q = db().select("SELECT Status, Valor, Valor_pg, Valor_Or, Desconto, Irrf, ISS, " +
                                  expressoesValoresDerivados("C").join(", ") + " FROM Rirod_ContaPR C");
        ASSERT_TRUE(q.next());
        ValoresCPR v;
        v.status = q.toInt("Status");
        v.valor = q.money("Valor");
        v.valorPg = q.money("Valor_pg");
        v.valorOr = q.money("Valor_Or");
        v.desconto = q.money("Desconto");
        v.irrf = q.money("Irrf");
        v.iss = q.money("ISS");
        const ValoresDerivados d = calculaValoresDerivados(v);
        EXPECT_EQ(q.money("Tot_Retido"), d.totRetido) << c.pago;
        EXPECT_EQ(q.money("ValorFatura"), d.valorFatura) << c.pago;
        EXPECT_EQ(q.money("DescontoComercial"), d.descontoComercial) << c.pago;
        EXPECT_EQ(q.money("DescontoFinanceiro"), d.descontoFinanceiro) << c.pago;
        EXPECT_EQ(q.money("DescontoTotal"), d.descontoTotal) << c.pago;
        EXPECT_EQ(q.money("ValorAtualCalculado"), d.valorAtualCalculado) << c.pago;
        EXPECT_EQ(q.money("ValorJurosBaixa"), d.valorJurosBaixa) << c.pago;
        EXPECT_EQ(q.money("Valoratu"), d.valoratu) << c.pago;
    }
}

LAVRIX_INSTANTIATE_DB_TEST(GravacaoCPRTest);

} // namespace
