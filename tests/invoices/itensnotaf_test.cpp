// An invoice's items, on both engines: the unit rates and the rates in use,
// the totaliser's table (discount, two rates, empty retentions, no items,
// ISS withheld, a unit without its own rates), the links and unlinks of
// receivables, and the check over many invoices.
#include "invoices/data/registronotaf.h"
#include "invoices/rules/exclusaonotaf.h"
#include "invoices/rules/itensnotaf.h"

#include "platform/text/texthelpers.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::invoices;

namespace {
using ::lavrix::text::s;
Currency cItens(const char* t) { return Currency::parse(QString::fromLatin1(t)).value(); }
} // namespace

class ItensNotaFDb : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().execBatch(s(
            "INSERT INTO Rirod_Unidade (Codigo, usar_aliquota_unidade, aliquota_iss_padrao, aliquota_irrf_padrao, "
            "aliquota_csll_padrao, aliquota_cofins_padrao, aliquota_pis_padrao, aliquota_inss_padrao, CliExtrAliqtISSPadrao, "
            "CliExtrAliqtIRRFPadrao, CliExtrAliqtCSLLPadrao, CliExtrAliqtCOFINSPadrao, CliExtrAliqtPISPadrao) VALUES "
            "('U1', 1, 5, 1.5, 1, 3, 0.65, 0, 2, 0, 0, 0, 0), ('U2', 0, 5, 1.5, 1, 3, 0.65, 0, 2, 0, 0, 0, 0);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status, Ing) VALUES ('C1', 'Um', 'C', 'Ativo', 0), "
            "('C2', 'Dois', 'C', 'Ativo', 0), ('EXT', 'Ext', 'C', 'Ativo', 1);"
            "UPDATE Rirod_Default_ SET A_ISS = 3, A_IR = 1, A_CSLL = 2, A_COFINS = 0, A_PIS = 0;"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Desconto, Status) VALUES ('10', 'C1', 'U1', 100, 0), "
            "('11', 'C1', 'U1', 0, 0), ('12', 'C2', 'U1', 0, 0);"));
    }
    void item(const char* nota, const char* valor, const char* aiss, const char* riss = "NULL", const char* rpis = "NULL",
              qint64 cpr = 0)
    {
        db().exec(s("INSERT INTO Rirod_NotaFDet (Numero, Valor, A_ISS, R_ISS, R_PIS, R_INSS, Cpr_Ident) VALUES (:n, :v, :a, ") +
                      s(riss) + s(", ") + s(rpis) + s(", NULL, :c)"),
                  {{s("n"), s(nota)}, {s("v"), s(valor)}, {s("a"), s(aiss)}, {s("c"), cpr > 0 ? QVariant(cpr) : QVariant()}});
    }
    qint64 cpr(const char* doc, const char* cliente, const char* numNf = "")
    {
        return db().scalar(s("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Unidade, Centro, Dt_Vencim, "
                             "NumNf) VALUES ('FAT', :d, :c, 'R', 'HON', 'U1', 'S1', :v, :nf) RETURNING Cpr_ident"),
                           {{s("d"), s(doc)}, {s("c"), s(cliente)}, {s("v"), QDate(2026, 5, 1).startOfDay()},
                            {s("nf"), *numNf ? QVariant(s(numNf)) : QVariant()}})
            .toLongLong();
    }
    QString numNf(qint64 id)
    {
        return db().scalar(s("SELECT NumNf FROM Rirod_ContaPR WHERE Cpr_ident = :i"), {{s("i"), id}}).toString();
    }
    test::ScriptedPrompts prompts;
};

TEST_P(ItensNotaFDb, RatesOfTheUnitAndInUse)
{
    const AliquotasNotaF u1 = AtualizaAliquota(db(), s("U1"), s("C1"), true);
    EXPECT_TRUE(u1.unidadePropria);
    EXPECT_EQ(u1.pis, 0.65);
    EXPECT_EQ(AtualizaAliquota(db(), s("U1"), s("EXT"), true).iss, 2.0);
    // A unit without its own rates: all 0, and so the taxes in use by unit.
    const AliquotasNotaF u2 = AtualizaAliquota(db(), s("U2"), s("C1"), true);
    EXPECT_FALSE(u2.unidadePropria);
    EXPECT_EQ(AliquotasEmUso(db(), u2).csll, 0.0);
    EXPECT_EQ(AtualizaAliquota(db(), QString(), s("C1"), true).iss, 0.0);
    // Without UsaNFSePorUnidade the settings row's rates.
    const AliquotasNotaF geral = AliquotasEmUso(db(), AtualizaAliquota(db(), s("U1"), s("C1"), false));
    EXPECT_EQ(geral.iss, 3.0);
    EXPECT_EQ(geral.csll, 2.0);
}

TEST_P(ItensNotaFDb, TheTotaliserTable)
{
    const AliquotasNotaF emUso = AliquotasEmUso(db(), AtualizaAliquota(db(), s("U1"), s("C1"), true));
    // One item of 1000 with a discount of 100 at 5 %: ISS 45.
    item("10", "1000", "5");
    TotalizacaoNotaF t = TotaisItensNotaF(db(), s("10"), Currency(100), emUso);
    EXPECT_EQ(t.grupos, 1);
    EXPECT_EQ(t.iss, Currency(45));
    EXPECT_EQ(t.pis, cItens("6.5"));
    EXPECT_EQ(t.ir, Currency(15));
    EXPECT_EQ(t.linhaRetencoes, s("Retenções :  ISS ( 4,50 ) - CSLL ( 1,00 ) - PIS ( 0,65 ) - COFINS ( 3,00 ) - IR ( 1,50 ) "));
    // Rates 2 and 5: Valor and Retencoes over both, ISS per group with the discount shared.
    item("11", "600", "2", "12", "NULL");
    item("11", "400", "5", "NULL", "3");
    t = TotaisItensNotaF(db(), s("11"), Currency(100), emUso);
    EXPECT_EQ(t.grupos, 2);
    EXPECT_EQ(t.valor, Currency(1000));
    EXPECT_EQ(t.retencoes, Currency(15));  // two of six retentions empty count as 0
    EXPECT_EQ(t.iss, cItens("28.8"));     // (600 - 60) × 2 % + (400 - 40) × 5 %
    EXPECT_EQ(t.aliquotaIss, 2.0);
    EXPECT_TRUE(t.issRetido);
    // No items: everything 0, no line.
    t = TotaisItensNotaF(db(), s("12"), Currency(), emUso);
    EXPECT_EQ(t.valor, Currency());
    EXPECT_EQ(t.iss, Currency());
    EXPECT_TRUE(t.linhaRetencoes.isEmpty());
    // A unit without its own rates under UsaNFSePorUnidade: federal taxes 0.
    t = TotaisItensNotaF(db(), s("10"), Currency(), AliquotasEmUso(db(), AtualizaAliquota(db(), s("U2"), s("C1"), true)));
    EXPECT_EQ(t.csll + t.pis + t.cofins + t.ir, Currency());

    // Into the row: the question for two rates, No stops.
    auto nota = AbreNotaF(db(), s("11"), {});
    prompts.answer(ui::Answer::No);
    EXPECT_FALSE(CalculaTotalizadorNF(db(), *nota, emUso));
    EXPECT_EQ(prompts.lastText(), s("Foi identificado duas ou mais alíquotas diferentes nos itens da NF, o sistema NÃO irá "
                                    "calcular os impostos corretamente !\rDeseja continuar ? "));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(CalculaTotalizadorNF(db(), *nota, emUso));
    EXPECT_EQ(Currency::fromVariant(nota->value(s("Valor"))), Currency(1000));
    EXPECT_EQ(nota->value(s("IssRetidoCliente")).toInt(), 1);
    EXPECT_EQ(nota->value(s("modo_calc_impo")).toInt(), 1);
    nota->cancel();
    // The items withholding ISS deleted: "ISS Retido" stays ticked.
    db().exec(s("UPDATE Rirod_NotaF SET IssRetidoCliente = 1 WHERE Numero = '10'"));
    auto dez = AbreNotaF(db(), s("10"), {});
    ASSERT_TRUE(CalculaTotalizadorNF(db(), *dez, emUso));
    EXPECT_EQ(dez->value(s("IssRetidoCliente")).toInt(), 1);
    dez->cancel();
}

TEST_P(ItensNotaFDb, LinksAndUnlinks)
{
    const qint64 a = cpr("A", "C1"), b = cpr("B", "C1"), outro = cpr("X", "C2");
    VinculoCPRNota v;
    v.numero = s("10");
    v.cliente = s("C1");
    v.tipo = s("Item");
    v.unidade = s("U1");
    v.cprIdent = a;
    VinculaCPRNotaFiscal(db(), v);  // by id and client
    EXPECT_EQ(numNf(a), s("10"));
    v.cprIdent = outro;
    VinculaCPRNotaFiscal(db(), v);  // another client's receivable is never linked
    EXPECT_EQ(numNf(outro), QString());
    v.cprIdent = 0;
    v.tipoDoc = s("FAT");
    v.numDoc = s("B");
    v.tipoLan = s("HON");
    v.centro = s("S1");
    v.vencimento = QDate(2026, 5, 1).startOfDay();
    VinculaCPRNotaFiscal(db(), v);  // by the document
    EXPECT_EQ(numNf(b), s("10"));
    item("10", "10", "5", "NULL", "NULL", a);
    item("10", "20", "5");

    // An item typed by hand deleted: nothing unlinked.
    VinculoCPRNota mao;
    mao.numero = s("10");
    mao.cliente = s("C1");
    mao.tipo = s("Item");
    mao.unidade = s("U1");
    mao.apagar = true;
    VinculaCPRNotaFiscal(db(), mao);
    EXPECT_EQ(numNf(a), s("10"));
    EXPECT_EQ(numNf(b), s("10"));
    // An item of a document unlinks that one.
    mao.tipoDoc = s("FAT");
    mao.numDoc = s("B");
    VinculaCPRNotaFiscal(db(), mao);
    EXPECT_EQ(numNf(b), QString());
    EXPECT_EQ(numNf(a), s("10"));
    // The whole invoice: its items' receivables unlinked, its items deleted.
    VinculoCPRNota nf;
    nf.numero = s("10");
    nf.cliente = s("C1");
    nf.tipo = s("NF");
    nf.unidade = s("U1");
    nf.apagar = true;
    VinculaCPRNotaFiscal(db(), nf);
    EXPECT_EQ(numNf(a), QString());
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Numero = '10'")).toInt(), 0);
}

TEST_P(ItensNotaFDb, ItemsOfOtherClients)
{
    const qint64 c2 = cpr("Y", "C2");
    item("11", "10", "5", "NULL", "NULL", c2);
    item("12", "10", "5", "NULL", "NULL", c2);
    EXPECT_EQ(ValidaClienteItens(db(), s("11"), s("C1")),
              std::optional<QString>(s("ALERTA! A nota nº 11 possui itens de outros clientes. Favor verificar.")));
    EXPECT_EQ(ValidaClienteItens(db(), s("12"), s("C2")), std::nullopt);
    EXPECT_EQ(ValidaClienteItensNotas(db(), s("C1")),
              std::optional<QString>(s("ALERTA! Foram identificadas notas com itens de outros clientes. Favor verificar: \n11\n12")));
    EXPECT_EQ(ValidaClienteItensNotas(db(), s("C1"), db::SqlCondition::equals(s("NF.Cliente"), s("C2"))),
              std::optional<QString>(s("ALERTA! Foram identificadas notas com itens de outros clientes. Favor verificar: \n12")));
    EXPECT_EQ(ValidaClienteItensNotas(db(), s("C2")), std::nullopt);
}

LAVRIX_INSTANTIATE_DB_TEST(ItensNotaFDb);
