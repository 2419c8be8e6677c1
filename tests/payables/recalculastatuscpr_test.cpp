// The recompute after a payment is deleted, on both engines: the status
// cases, a payment in another currency, the slip reopened through the slip
// service, and the conversion a payment is counted with.
#include "core/services/boletos.h"
#include "payables/data/recalculastatuscpr.h"
#include "payables/rules/conversaobaixa.h"
#include "payablesfixture.h"

#include <gtest/gtest.h>
#include <memory>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

// Stands in for the slip service and records the codes it is asked to reopen; the other calls do
// nothing or return fixed values.
class BoletosDuble : public core::ServicoBoletos {
public:
    QList<int> reabertos;
    void ReabreBoleto(int codigo) override { reabertos << codigo; }
    void QuitaBoletoCPRsBaixadas(int) override {}
    bool CancelarBoleto(db::Database&, int) override { return false; }
    int RetornaSituacaoBoleto(int) override { return 0; }
    bool ExisteBancoGeraBoleto() override { return true; }
    void ImprimeBoletoTeste(const QString&) override {}
};

// Installs the slip double and the exchange rates of day 10, then offers estado to read back the
// columns that the recompute writes.
class RecalculaStatusTest : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        // The fixture keeps its own pointer, so tests can inspect the same object that the service
        // registry hands out.
        boletos = std::make_shared<BoletosDuble>();
        core::installService<core::ServicoBoletos>(boletos);
        // These rates serve conversions at a payment's date; the tables below put their foreign
        // payments on day 10 for that reason.
        db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'U$', 5), (:d, 'EUR', 6)",
                  {{"d", dia(10)}});
    }
    void TearDown() override
    {
        // The service registry outlives one test, so the double is removed before the next one
        // starts.
        core::installService<core::ServicoBoletos>(nullptr);
        PayablesTest::TearDown();
    }

    struct Estado {
        int status;
        Currency valorPg;
        QDateTime dtBaixa;
        bool baixado;
        int pagfor;
        QString historico;
    };
    Estado estado(int k)
    {
        db::Query q = db().select("SELECT Status, Valor_pg, Dt_baixa, Baixado, status_envio_pagfor, Historico "
                                  "FROM Rirod_ContaPR WHERE Cpr_ident = :k",
                                  {{"k", k}});
        // Moves to the single row; the values below then fill Estado in the order of its fields,
        // which must match.
        q.next();
        return {q.toInt("Status"), q.money("Valor_pg"), q.dateTime("Dt_baixa"), q.toInt("Baixado") == 1,
                q.toInt("status_envio_pagfor"), q.text("Historico")};
    }

    std::shared_ptr<BoletosDuble> boletos;
};

struct PagamentoCaso {
    const char* valor;
    int dia;
    bool estorno;
    // The defaults let cases in reais leave out currency and rate.
    const char* moeda = "R$";
    const char* cambio = "0";
};

TEST_P(RecalculaStatusTest, StatusAfterAPaymentIsDeleted)
{
    const struct {
        const char* nome;
        const char* valor;
        int statusAntes;
        int boleto;
        QList<PagamentoCaso> pagamentos;
        // Position in pagamentos of the payment to delete, counted from 0.
        int excluido;
        int status;
        // Reversals subtract, but the total stops at zero: with the 20 deleted, 50 - 80 = -30 is
        // expected as 0. The date then is day 10, that of the remaining payment, not day 12 of the
        // reversal.
        const char* valorPg;
        int diaBaixa;  // 0: none
        bool baixado;
        // Expected to be 0 once no payment is left and 1 while some remain.
        int pagfor;
    } casos[] = {
        {"only payment of a settled record", "100", 4, 0, {{"100", 10, false}}, 0, 2, "0", 0, false, 0},
        {"one of two of 100 on 300", "300", 3, 0, {{"100", 10, false}, {"100", 12, false}}, 1, 3, "100", 10, false, 1},
        {"the reversal of a settled payment", "100", 3, 0, {{"100", 10, false}, {"100", 12, true}}, 1, 4, "100", 10, true, 1},
        {"two of 100 on 100, one deleted", "100", 4, 0, {{"100", 10, false}, {"100", 12, false}}, 1, 3, "100", 10, false, 1},
        {"50 paid, 80 reversed", "100", 3, 0, {{"50", 10, false}, {"20", 11, false}, {"80", 12, true}}, 1, 3, "0", 10, false, 1},
        {"dollars counted at their rate", "1000", 3, 0, {{"100", 10, false, "U$", "5"}, {"200", 11, false}}, 1, 3, "500", 10, false, 1},
        {"with a slip", "100", 4, 7, {{"100", 10, false}}, 0, 2, "0", 0, false, 0},
    };
    for (const auto& c : casos) {
        // The double lives through the whole table, so codes from an earlier case would otherwise
        // be counted again.
        boletos->reabertos.clear();
        const int k = cpr("S2", c.valor, 0, "R$", c.statusAntes, c.boleto);
        // Keys are kept in the order of pagamentos, which is what makes excluido a valid index.
        QList<int> chaves;
        for (const PagamentoCaso& p : c.pagamentos)
            chaves << baixa(k, "S2", p.valor, 0, dia(p.dia), p.estorno, QString::fromUtf8(p.moeda), p.cambio);
        // The last argument turns on multiple currencies, so 100 dollars at 5 count as 500.
        ExcluiBaixa(db(), chaves.at(c.excluido), true);
        const Estado e = estado(k);
        EXPECT_EQ(e.status, c.status) << c.nome;
        EXPECT_EQ(e.valorPg, reais(c.valorPg)) << c.nome;
        // Day 0 in the table stands for an invalid QDateTime, which is how an empty date reads
        // back.
        EXPECT_EQ(e.dtBaixa, c.diaBaixa ? dia(c.diaBaixa) : QDateTime()) << c.nome;
        EXPECT_EQ(e.baixado, c.baixado) << c.nome;
        EXPECT_EQ(e.pagfor, c.pagfor) << c.nome;
        EXPECT_TRUE(e.historico.startsWith("\r\n- Baixa Cancelada em  ")) << c.nome;
        EXPECT_TRUE(e.historico.endsWith(" por: U1")) << c.nome;
        // A record with a slip must reopen it exactly once, and one without must not call the
        // service.
        EXPECT_EQ(boletos->reabertos, c.boleto ? QList<int>{c.boleto} : QList<int>{}) << c.nome;
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = :k", {{"k", k}}).toInt(),
                  c.pagamentos.size() - 1)
            << c.nome;
    }
}

TEST_P(RecalculaStatusTest, APaymentCountsWhatItsConversionGives)
{
    const struct {
        const char* nome;
        const char* moedaCPR;
        PagamentoCaso pagamento;
        // In the euro case the payment's own rate of 6 is not used: 60 dollars at the day's 5 make
        // 300 reais, and 300 / 6 = 50 euros. Using the 6 would give 60.
        const char* convertido;
    } casos[] = {
        {"record in reais, payment in dollars", "R$", {"100", 10, false, "U$", "5"}, "500"},
        {"record in dollars, payment in reais", "U$", {"500", 10, false, "R$", "5"}, "100"},
        {"both in dollars", "U$", {"100", 10, false, "U$", "5"}, "100"},
        {"record in euros, payment in dollars at its date", "EUR", {"60", 10, false, "U$", "6"}, "50"},
    };
    for (const auto& c : casos) {
        const QString moedaCPR = QString::fromUtf8(c.moedaCPR);
        const PagamentoCaso& p = c.pagamento;
        const BaixaEmMoeda emMoeda{reais(p.valor), QString::fromUtf8(p.moeda), dia(p.dia), reais(p.cambio)};
        // Checks the conversion by itself first; the rest of the loop checks that the recompute
        // arrives at the same figure.
        EXPECT_EQ(converteBaixa(db(), emMoeda, moedaCPR), reais(c.convertido)) << c.nome;

        const int k = cpr("S2", "10000", 0, moedaCPR, 3);
        baixa(k, "S2", p.valor, 0, dia(p.dia), false, emMoeda.moeda, p.cambio);
        // A throwaway payment in the record's own currency: deleting it triggers the recompute and
        // leaves just the converted payment to be counted.
        const int outra = baixa(k, "S2", "1", 0, dia(11), false, moedaCPR);
        ExcluiBaixa(db(), outra, true);
        EXPECT_EQ(estado(k).valorPg, reais(c.convertido)) << c.nome;
    }
}

TEST_P(RecalculaStatusTest, WithoutMultipleCurrenciesValuesAddAsTheyAre)
{
    const int k = cpr("S2", "1000", 0, "R$", 3);
    baixa(k, "S2", "100", 0, dia(10), false, "U$", "5");
    const int outra = baixa(k, "S2", "1", 0, dia(11));
    // With the flag off the rate of 5 is ignored, so 100 dollars count as 100 and not 500.
    ExcluiBaixa(db(), outra, false);
    EXPECT_EQ(estado(k).valorPg, Currency(100));
}

// Without this line the TEST_P bodies above would not run on either engine.
LAVRIX_INSTANTIATE_DB_TEST(RecalculaStatusTest);

} // namespace
