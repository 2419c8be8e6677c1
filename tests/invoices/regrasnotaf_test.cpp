// The invoice's captions, derived values, transmission state and issue-date
// reader, without a database.
#include "invoices/data/legendasnotaf.h"
#include "invoices/rules/dataemissaorps.h"
#include "invoices/rules/estadonfse.h"
#include "invoices/rules/valoresnotaf.h"

#include <gtest/gtest.h>
#include <functional>

using namespace lavrix;
using namespace lavrix::invoices;

namespace {

Currency reaisNf(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

TEST(LegendasNotaF, CaptionsByCode)
{
    struct Caso {
        std::function<QString()> legenda;
        const char* esperado;
    };
    const Caso casos[] = {
        {[] { return LegendaStatus(2, "Brisco"); }, "Cancelada"},
        {[] { return LegendaStatus(3, "Ulvest"); }, "Cancelada"},
        {[] { return LegendaStatus(4, "Brisco"); }, "Cancelada\\Substituida"},
        {[] { return LegendaStatus(0, "Ulvest"); }, "Aguardando Impressão ou Geração da NFS-e"},
        {[] { return LegendaStatus(1, "Ulvest"); }, "Impressa ou Gerada NFS-e"},
        {[] { return LegendaStatus(0, "Brisco"); }, "Aguardando Impressão"},
        {[] { return LegendaRpsStatus(2); }, "Cancelado"},
        {[] { return LegendaRpsStatus(3); }, ""},
        {[] { return LegendaRpsStatus(7); }, ""},
        {[] { return LegendaCidadeNfse(4); }, "São Paulo"},
        {[] { return IbgeCidadeNfse(5); }, "2611606"},
        {[] { return LegendaNaturezaOperacao(9, LayoutNfse::SaoPaulo); }, "P - Exportação de Serviços"},
        {[] { return LegendaNaturezaOperacao(7, LayoutNfse::Geral); }, ""},
        {[] { return LegendaNaturezaOperacao(4, LayoutNfse::NovaLima); }, "Exportação"},
        {[] { return LegendaRegimeTributacao(8, LayoutNfse::Issdsf); }, "M - Micro Empreendedor Individual (MEI)"},
        {[] { return LegendaRegimeTributacao(8, LayoutNfse::Geral); }, ""},
        {[] { return LegendaOptanteSimples(2, LayoutNfse::Geral); }, "Não"},
        {[] { return LegendaOptanteSimples(0, LayoutNfse::SaoPaulo); }, "Não optante pelo Simples Federal nem Municipal"},
        {[] { return LegendaAmbienteGateway(1, 0); }, ""},
        {[] { return LegendaAmbienteGateway(0, 1); }, "Homologação"},
        {[] { return LegendaStatusGateway(6); }, "Aguardando Autorização"},
    };
    int i = 0;
    for (const Caso& c : casos) EXPECT_EQ(c.legenda(), QString::fromUtf8(c.esperado)) << "caso " << i++;
}

TEST(ValoresNotaF, NetTaxesAndToCollect)
{
    TotaisNotaF t;
    t.valor = reaisNf("1000.00");
    t.retencoes = reaisNf("61.50");
    t.desconto = reaisNf("10.00");
    t.valorIss = reaisNf("50.00");
    t.valorPis = reaisNf("6.50");
    t.valorCofins = reaisNf("30.00");
    t.valorCsll = reaisNf("10.00");
    t.valorIr = reaisNf("15.00");
    EXPECT_EQ(ValorLiquido(t), reaisNf("928.50"));
    EXPECT_EQ(ValorTributos(t), reaisNf("111.50"));
    EXPECT_EQ(ValorARecolher(t), reaisNf("50.00"));
}

TEST(ValoresNotaF, Cancelled)
{
    EXPECT_TRUE(NotaCancelada(2, 0));
    EXPECT_TRUE(NotaCancelada(3, -1));
    EXPECT_TRUE(NotaCancelada(1, 4));
    EXPECT_FALSE(NotaCancelada(4, 1));
    EXPECT_FALSE(NotaCancelada(0, 3));
}

TEST(EstadoNotaNfse, NoteAndCurrentLot)
{
    struct Caso {
        QString codVerificacao;
        std::optional<LoteAtual> lote;
        EstadoNfse esperado;
    };
    const Caso casos[] = {
        {"", std::nullopt, EstadoNfse::AEnviar},
        {"", LoteAtual{std::nullopt}, EstadoNfse::AEnviar},
        {"", LoteAtual{3}, EstadoNfse::AEnviar},
        {"", LoteAtual{1}, EstadoNfse::Aguardando},
        {"", LoteAtual{4}, EstadoNfse::Aguardando},
        {"", LoteAtual{2}, EstadoNfse::Aguardando},
        {"ABC123", LoteAtual{3}, EstadoNfse::Emitida},
        {"ABC123", std::nullopt, EstadoNfse::Emitida},
    };
    int i = 0;
    for (const Caso& c : casos) {
        NotaNfse nota;
        nota.codVerificacao = c.codVerificacao;
        EXPECT_EQ(EstadoDaNota(nota, c.lote), c.esperado) << "caso " << i++;
    }
    NotaNfse cancelada;
    cancelada.status = 3;
    cancelada.rpsStatus = 2;
    cancelada.codVerificacao = "ABC123";
    EXPECT_EQ(EstadoDaNota(cancelada, LoteAtual{2}), EstadoNfse::Cancelada);
}

TEST(DataEmissaoRps, BothStoredForms)
{
    const QDateTime esperado(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(LeDataEmissaoRps("05/03/2024 14:07:09"), esperado);
    EXPECT_EQ(LeDataEmissaoRps("2024-03-05T14:07:09"), esperado);
    EXPECT_FALSE(LeDataEmissaoRps("").isValid());
    EXPECT_FALSE(LeDataEmissaoRps("   ").isValid());
    EXPECT_FALSE(LeDataEmissaoRps("0").isValid());
    EXPECT_FALSE(LeDataEmissaoRps("31/02/2024 10:00:00").isValid());
}

} // namespace
