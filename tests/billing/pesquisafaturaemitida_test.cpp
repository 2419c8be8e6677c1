// The search of an issued time-sheet invoice, on both engines: by the time
// sheets' invoice column or through the links, a number of two clients,
// numbers compared for equality, the bound client, and the figures restored
// from the receivables.
#include "faturafixture.h"

#include "billing/rules/pesquisafaturaemitida.h"

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

// Every test starts from the invoices stored by SetUp. They differ in two respects: whether the
// time sheets carry the number in Fatura, and whether link rows tie them to the receivable.
class PesquisaFaturaEmitidaTest : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the statements below would still run.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("UPDATE Rirod_Default_ SET LanVenda = 'VEN'");
        // Comes after the UPDATE so that the refresh meets LanVenda = 'VEN', the value receita()
        // writes in Tipolan.
        core::datamGer().RefreshSistema();
        emitida("123", "C1", 2, true, true);
        emitida("456", "C1", 2, true, false);  // known only through the links
        emitida("77", "C1", 1, false, true);
        emitida("77", "C2", 2, false, true);
        emitida("12", "C1", 1, false, true);
        receita("999", "C1");                   // a receivable without time sheets
    }
    // Stores one receivable of 985 with 10 and 5 withheld, which makes 1000 before retentions, and
    // returns its key for the link rows.
    int receita(const QString& numero, const QString& cliente)
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Valor, IRRF, CSLL) "
                           "VALUES ('FAT', :n, :c, 'R', 'VEN', 2, 985, 10, 5) RETURNING Cpr_ident",
                           {{"n", numero}, {"c", cliente}})
            .toInt();
    }
    // Stores one receivable and its time sheets. With comNumero false the sheets get "X" in
    // Fatura, so a search by the column misses them; with ligada false no link row exists, so only
    // the column can find them.
    void emitida(const QString& numero, const QString& cliente, int fichas, bool ligada, bool comNumero)
    {
        const int cpr = receita(numero, cliente);
        for (int i = 0; i < fichas; ++i) {
            const int f = ficha(cliente, {}, {}, 1, QDate(2026, 3, 10), 1);
            db().exec("UPDATE Rirod_FichaT SET Fatura = :n WHERE Numero = :f", {{"n", comNumero ? numero : "X"}, {"f", f}});
            if (ligada)
                db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura) VALUES (:c, :f, 'Ativo')",
                          {{"c", cpr}, {"f", f}});
        }
    }
    FaturaEmitida procura(const QString& numero, const QString& cliente = {}, const QString& vinculado = {})
    {
        CriteriosFaturaEmitida c;
        c.numero = numero;
        c.tipoDoc = "FAT";
        c.cliente = cliente;
        c.clienteVinculado = vinculado;
        return PesquisaFaturaEmitida(db(), c);
    }
};

TEST_P(PesquisaFaturaEmitidaTest, FindsByTheNumberOnly)
{
    struct Caso {
        const char* numero;
        const char* cliente;
        const char* vinculado;
        FalhaFaturaEmitida falha;
        int fichas;
        bool pelosVinculos;
        const char* clientes; // of the listed time sheets
    };
    // "1_3" and "12%" would both match 123 if the number were used as a pattern, and "12" must not
    // bring 123 along. For "77" the bound client C1 prevails over the typed C2. "999" reaches its
    // receivable but has no time sheet to list.
    const std::vector<Caso> casos = {
        {"123", "", "", FalhaFaturaEmitida::Nenhuma, 2, false, "C1"},
        {"456", "", "", FalhaFaturaEmitida::Nenhuma, 2, true, "C1"},
        {"77", "", "", FalhaFaturaEmitida::VariosClientes, 0, false, ""},
        {"77", "C2", "", FalhaFaturaEmitida::Nenhuma, 2, false, "C2"},
        {"77", "C2", "C1", FalhaFaturaEmitida::Nenhuma, 1, false, "C1"},
        {"12", "", "", FalhaFaturaEmitida::Nenhuma, 1, false, "C1"},
        {"1_3", "", "", FalhaFaturaEmitida::NaoEncontrada, 0, false, ""},
        {"12%", "", "", FalhaFaturaEmitida::NaoEncontrada, 0, false, ""},
        {"", "", "", FalhaFaturaEmitida::SemNumero, 0, false, ""},
        {"999", "", "", FalhaFaturaEmitida::SemFichas, 0, true, ""},
        {"456", "", "C2", FalhaFaturaEmitida::NaoEncontrada, 0, false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + "/" + c.cliente + "/" + c.vinculado);
        const FaturaEmitida r = procura(c.numero, c.cliente, c.vinculado);
        EXPECT_EQ(r.falha, c.falha);
        EXPECT_EQ(int(r.fichas.size()), c.fichas);
        // A filled listaCpr is the sign that the search went through the links instead of the
        // invoice column.
        EXPECT_EQ(!r.listaCpr.isEmpty(), c.pelosVinculos);
        QStringList clientes;
        for (const FichaFaturamento& f : r.fichas)
            if (!clientes.contains(f.cliente)) clientes << f.cliente;
        // Each client is kept once, so an empty text means that nothing was listed.
        EXPECT_EQ(clientes.join(","), c.clientes);
    }
}

TEST_P(PesquisaFaturaEmitidaTest, RestoresTheFiguresAndTheLinkedTypeAndClient)
{
    CriteriosFaturaEmitida c;
    // The spaces around the number are dropped: numeroImpressa comes back as "123".
    c.numero = " 123 ";
    c.moedaFatura = "US$";
    const FaturaEmitida r = PesquisaFaturaEmitida(db(), c);
    ASSERT_EQ(r.falha, FalhaFaturaEmitida::Nenhuma);
    EXPECT_EQ(r.numeroImpressa, "123");
    EXPECT_EQ(r.totalBruto, Currency(200));
    EXPECT_EQ(r.retencoes.irrf, Currency(10));
    EXPECT_EQ(r.totalRetencao, Currency(15));
    ASSERT_TRUE(r.percentuais.has_value());
    EXPECT_EQ(r.percentuais->irrf, Currency(1));     // 10 of 985 + 15
    // 5 of 1000 is 0.5 per cent, which is 5000 in raw units of a ten-thousandth.
    EXPECT_EQ(r.percentuais->csll, Currency::fromRaw(5000));
    // The type left empty is named by the links.
    EXPECT_EQ(r.tipoDoc, "FAT");
    EXPECT_EQ(r.cliente, "C1");
    // Billed to another client: the list carries that client.
    c.outroCliente = "C10";
    // Only the client shown on the listed sheets changes; the search still finds the invoice of
    // C1.
    EXPECT_EQ(PesquisaFaturaEmitida(db(), c).fichas.front().cliente, "C10");
    c.outroCliente.clear();
    // In reais nothing is kept as a percentage.
    c.moedaFatura = "R$";
    // Under US$ the same invoice had percentages, so the currency alone decides whether the
    // optional is filled.
    EXPECT_FALSE(PesquisaFaturaEmitida(db(), c).percentuais.has_value());
}

LAVRIX_INSTANTIATE_DB_TEST(PesquisaFaturaEmitidaTest);

} // namespace
} // namespace lavrix::test
