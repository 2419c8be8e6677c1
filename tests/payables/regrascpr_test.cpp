// The payables rules without a database: the status after a payment is
// deleted, the entry-type display columns, the derived values and the
// history line.
#include "payables/rules/historicocpr.h"
#include "payables/rules/listasfinanceiras.h"
#include "payables/rules/statusaposbaixa.h"
#include "payables/rules/valoresderivados.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

Currency reaisRegras(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

TEST(StatusAposBaixa, DecidesFromTheRemainingPayments)
{
    const QDateTime d1(QDate(2026, 3, 10), QTime(0, 0));
    struct Caso {
        const char* nome;
        BaixasRestantes restantes;
        int valor;
        bool estorno;
        int status;
        bool baixado;
        QDateTime dtBaixa;
        int valorPg;
        bool zeraPagfor;
    };
    const Caso casos[] = {
        {"only payment deleted", {Currency(), 0, {}, Currency()}, 100, false, 2, false, {}, 0, true},
        {"one of two of 100 on 300", {Currency(100), 1, d1, Currency()}, 300, false, 3, false, d1, 100, false},
        {"reversal deleted restores settled", {Currency(100), 1, d1, Currency()}, 100, true, 4, true, d1, 100, false},
        {"ordinary deletion never settles", {Currency(100), 1, d1, Currency()}, 100, false, 3, false, d1, 100, false},
        {"50 paid, 80 reversed", {Currency(50), 1, d1, Currency(80)}, 100, true, 3, false, d1, 0, false},
        {"reversal deleted, no payment left", {Currency(), 0, {}, Currency()}, 100, true, 2, false, {}, 0, true},
    };
    for (const Caso& c : casos) {
        const StatusAposBaixa r = decideStatusAposBaixa(c.restantes, Currency(c.valor), c.estorno);
        EXPECT_EQ(r.status, c.status) << c.nome;
        EXPECT_EQ(r.baixado, c.baixado) << c.nome;
        EXPECT_EQ(r.dtBaixa, c.dtBaixa) << c.nome;
        EXPECT_EQ(r.valorPg, Currency(c.valorPg)) << c.nome;
        EXPECT_EQ(r.zeraStatusPagfor, c.zeraPagfor) << c.nome;
    }
}

TEST(ListasFinanceiras, EntryTypeIndentAndKind)
{
    const struct {
        const char* codigo;
        int blanks;
    } recuos[] = {{"1.", 0}, {"1.01", 3}, {"1.01.", 3}, {"1.01.001", 6}, {"7", 0}};
    for (const auto& r : recuos)
        EXPECT_EQ(descExtTipoLancamento(QString::fromLatin1(r.codigo), QStringLiteral("Honorários")),
                  QString(r.blanks, QLatin1Char(' ')) + QStringLiteral("Honorários"))
            << r.codigo;
    EXPECT_EQ(tipolTipoLancamento(QStringLiteral("P")), QStringLiteral("Débito"));
    EXPECT_EQ(tipolTipoLancamento(QStringLiteral("R")), QStringLiteral("Crédito"));
    EXPECT_EQ(tipolTipoLancamento(QString()), QStringLiteral("Crédito"));
}

TEST(ValoresDerivados, SettledShortOverAndOpen)
{
    struct Caso {
        int status;
        const char* pago;
        const char* financeiro;
        const char* juros;
        const char* atual;
        const char* valoratu;
    };
    const Caso casos[] = {
        {4, "90", "10", "0", "0", "10"},     // settled short: the shortfall is a discount
        {4, "110", "0", "10", "0", "0"},     // settled over: interest received
        {3, "30", "0", "0", "70", "70"},     // partly paid
        {3, "120", "0", "0", "-20", "0"},    // paid beyond the value while open
    };
    for (const Caso& c : casos) {
        ValoresCPR v;
        v.status = c.status;
        v.valor = Currency(100);
        v.valorPg = reaisRegras(c.pago);
        v.valorOr = Currency(200);
        v.desconto = reaisRegras("2.5");
        v.irrf = reaisRegras("1.5");
        v.iss = Currency(5);
        const ValoresDerivados d = calculaValoresDerivados(v);
        EXPECT_EQ(d.totRetido, reaisRegras("6.5"));
        EXPECT_EQ(d.valorFatura, reaisRegras("106.5"));
        EXPECT_EQ(d.descontoComercial, Currency(5));
        EXPECT_EQ(d.descontoFinanceiro, reaisRegras(c.financeiro)) << c.pago;
        EXPECT_EQ(d.descontoTotal, reaisRegras(c.financeiro) + Currency(5)) << c.pago;
        EXPECT_EQ(d.valorJurosBaixa, reaisRegras(c.juros)) << c.pago;
        EXPECT_EQ(d.valorAtualCalculado, reaisRegras(c.atual)) << c.pago;
        EXPECT_EQ(d.valoratu, reaisRegras(c.valoratu)) << c.pago;
    }
}

TEST(HistoricoCPR, LineStartsWithABreakAndNamesMomentAndUser)
{
    EXPECT_EQ(linhaHistorico(QStringLiteral("- Baixa Cancelada em  "), QDateTime(QDate(2026, 12, 18), QTime(0, 0)),
                             QStringLiteral("ANA")),
              QStringLiteral("\r\n- Baixa Cancelada em  18/12/2026 00:00:00 por: ANA"));
}

} // namespace
