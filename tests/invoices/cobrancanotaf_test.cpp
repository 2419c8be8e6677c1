// "Emitir Boleto(s)" and "&Listagem NF" on both engines: which invoices open
// the slip screen with which account, mode and value, and the three layouts
// of the listing with its count and total.
#include "invoices/reports/listagemnotaf.h"
#include "invoices/rules/cobrancanotaf.h"

#include "boletosnotaduble.h"
#include "platform/report/page.h"
#include "platform/text/texthelpers.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::invoices;
using ::lavrix::text::s;

namespace {

// Checks which invoices lead to a bank slip, with which account, mode and net value, and then how
// the printed listing lays out its rows. The database tests share five invoices and a double that
// reports invoice C as charged by slip 31. BoletoDaNotaF works on one number and finds the account
// itself, while BoletosDasNotasF takes a selection and one account for the whole of it. The
// listing test stands apart: it builds its rows in memory and needs neither database nor fixture.
class CobrancaNotaF : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        boletos = std::make_shared<test::BoletosNotaDuble>(31);
        boletos->nota = s("C");
        core::installService<core::ServicoBoletos>(boletos);
        // The net value is Valor less Retencoes less Desconto, a NULL counting as zero. A gives
        // 120.0049 - 15 - 5 = 100.0049, B gives 10 - 10 = 0, and D has no value at all.
        db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Fatura, Valor, Retencoes, Desconto, UsaPRConta, "
                    "PRConta, ContratoPRConta, Numero_NFSE) VALUES "
                    "('A', 'C1', 'U1', 'FA', 120.0049, 15, 5, 1, 'CT1', 'K1', '77'), "
                    "('B', 'C1', 'U1', 'FB', 10, 10, NULL, 0, 'CT2', 'K2', NULL), "
                    "('C', 'C1', 'U1', 'FC', 50, NULL, NULL, 0, NULL, NULL, NULL), "
                    "('D', 'C1', NULL, 'FD', NULL, NULL, NULL, 0, NULL, NULL, NULL), "
                    "('E', 'C2', 'U2', 'FE', 30, NULL, NULL, 0, NULL, NULL, NULL)"));
        // 002 is stored before 001 on purpose: the expected account for U1 is 001, so insertion
        // order must not decide. 009 belongs to no unit.
        db().exec(s("INSERT INTO rirod_banco (Codigo, Unidade) VALUES ('002', 'U1'), ('001', 'U1'), ('009', NULL)"));
        // The fallback account, used for E because no bank row names its unit U2.
        db().exec(s("UPDATE Rirod_Default_ SET Banco = '341'"));
    }
    void TearDown() override
    {
        // The service is global, so it is removed before the next test can find this one's double.
        core::installService<core::ServicoBoletos>(nullptr);
        DbTest::TearDown();
    }
    std::shared_ptr<test::BoletosNotaDuble> boletos;
    test::ScriptedPrompts prompts;
};

TEST_P(CobrancaNotaF, OneInvoiceTakesItsUnitsAccount)
{
    const struct {
        const char* numero;
        const char* conta;  // nullptr: no slip
        const char* valor;
    } casos[] = {{"A", "001", "100.00"}, {"E", "341", "30.00"}, {"C", nullptr, ""}, {"Z", nullptr, ""}};
    // Z is not stored and C is already charged; both yield no slip, but they differ in whether the
    // user is told.
    for (const auto& c : casos) {
        prompts.clear();
        const std::optional<BoletoNotaF> b = BoletoDaNotaF(db(), s(c.numero));
        // Must be an ASSERT: it ends the test on a mismatch, so the value is not read from an
        // empty optional further down.
        ASSERT_EQ(b.has_value(), c.conta != nullptr) << c.numero;
        // The charged invoice is told; one not stored is not.
        EXPECT_EQ(prompts.texts(), QString::fromLatin1(c.numero) == s("C")
                                       ? QStringList{s("Nota Fiscal já está associada ao boleto de ID ( 31 ) ")}
                                       : QStringList())
            << c.numero;
        if (!b) continue;
        EXPECT_EQ(b->conta, s(c.conta)) << c.numero;
        EXPECT_EQ(b->modo, 4);
        // The four decimals of the stored value are gone here: 100.0049 is offered as 100.00.
        EXPECT_EQ(b->valor.toString(), s(c.valor)) << c.numero;
    }
    // Dereferenced without a check because the loop has already asserted that A yields a slip.
    const BoletoNotaF a = *BoletoDaNotaF(db(), s("A"));
    EXPECT_EQ(QStringList({a.nota.fatura, a.nota.contrato, a.nota.conta, a.nota.nfse}),
              QStringList({s("FA"), s("K1"), s("CT1"), s("77")}));
    // Without the client account its columns stay empty.
    EXPECT_TRUE(BoletoDaNotaF(db(), s("E"))->nota.conta.isEmpty());
}

// The selection is E, B, C, D, A and the result E, A, so the order chosen by the user is kept. B
// and D drop out silently with a net value of zero, and C drops out with its message.
TEST_P(CobrancaNotaF, SeveralSelectedLeaveOutNetZeroAndCharged)
{
    const QList<BoletoNotaF> b = BoletosDasNotasF(db(), {s("E"), s("B"), s("C"), s("D"), s("A")}, s("009"));
    QStringList numeros;
    for (const BoletoNotaF& x : b) {
        numeros << x.nota.numero;
        EXPECT_EQ(x.modo, 41);
        // The account passed in wins over the unit's: A alone would get 001, and here it gets 009.
        EXPECT_EQ(x.conta, s("009"));
    }
    EXPECT_EQ(numeros, QStringList({s("E"), s("A")}));
    EXPECT_EQ(prompts.texts(), QStringList{s("Nota Fiscal já está associada ao boleto de ID ( 31 ) ")});
}

// Covers the TEST_P cases above; the layout test below is a plain TEST and runs once.
LAVRIX_INSTANTIATE_DB_TEST(CobrancaNotaF);

TEST(ListagemNotaFLayouts, ColumnsCountAndTotal)
{
    LinhaListagemNotaF um;
    um.numero = s("1");
    um.fatura = s("F1");
    um.nome = s("Cliente Um");
    um.status = s("Impressa");
    um.data = QDate(2024, 1, 5);
    um.vencimento = QDate(2024, 2, 5);
    um.valor = Currency::fromDouble(1500);
    um.pis = Currency::fromDouble(9.75);
    um.cofins = Currency::fromDouble(45);
    um.csll = Currency::fromDouble(15);
    um.irrf = Currency::fromDouble(22.5);
    // A copy of the first row with another number and value, so the total must be 1500 + 234.56 =
    // 1734.56, printed as 1.734,56.
    LinhaListagemNotaF dois = um;
    dois.numero = s("2");
    dois.valor = Currency::fromDouble(234.56);
    const struct {
        LayoutListagemNotaF layout;
        const char* cabecalho;
        const char* linha;
    } casos[] = {
        {LayoutListagemNotaF::Padrao, "Numero Data Nome Valor Status", "1 05/01/2024 Cliente Um 1.500,00 Impressa"},
        {LayoutListagemNotaF::Pirk, "Numero Data Vencimento Documento Nome Valor Status",
         "1 05/01/2024 05/02/2024 F1 Cliente Um 1.500,00 Impressa"},
        {LayoutListagemNotaF::Mervot, "Numero Data Nome Valor Status PIS COFINS CSLL IRRF",
         "1 05/01/2024 Cliente Um 1.500,00 Impressa 9,75 45,00 15,00 22,50"},
    };
    for (const auto& c : casos) {
        auto rel = ListagemNotaF({um, dois}, c.layout, false, {s("Firma"), s("Rua da Firma, 1"), {}});
        // The report is compared as text lines, in which the columns are separated by single
        // spaces.
        const QStringList linhas = rel->prepare().lines();
        // On a list, contains looks for an equal element, so the heading must match a whole line
        // and an extra or missing column fails. The join is just for the failure output.
        EXPECT_TRUE(linhas.contains(s(c.cabecalho))) << linhas.join('\n').toStdString();
        EXPECT_TRUE(linhas.contains(s(c.linha))) << linhas.join('\n').toStdString();
        EXPECT_TRUE(linhas.contains(s("Quantidade de notas neste relatório: 2"))) << linhas.join('\n').toStdString();
        EXPECT_TRUE(linhas.contains(s("Valor total: R$ 1.734,56"))) << linhas.join('\n').toStdString();
        EXPECT_TRUE(linhas.contains(s("Listagem de Notas Fiscais")));
        // Searched in the joined text instead, so the address may share its line with other text.
        EXPECT_TRUE(linhas.join('\n').contains(s("Rua da Firma, 1")));
    }
    EXPECT_EQ(LayoutListagemNotaFDoPerfil(s("Pirk")), LayoutListagemNotaF::Pirk);
    EXPECT_EQ(LayoutListagemNotaFDoPerfil(s("Mervot")), LayoutListagemNotaF::Mervot);
    // A profile without a layout of its own falls back to Padrao.
    EXPECT_EQ(LayoutListagemNotaFDoPerfil(s("Ulmo")), LayoutListagemNotaF::Padrao);
}

} // namespace
