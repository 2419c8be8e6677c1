// Printing issued NFS-e with the generic layout: the print order, the
// computed texts, the rows the print reads (both engines), the city-hall
// header table and the page model.
#include "invoices/data/impressaonfse.h"
#include "invoices/reports/layoutnfse.h"
#include "invoices/rules/ordemnfse.h"
#include "invoices/rules/prefeiturasnfse.h"

#include "platform/text/texthelpers.h"
#include "support/dbtest.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::invoices;

namespace {
using ::lavrix::text::s;
using K = ChaveOrdemNFSe;
} // namespace

// Table test of MontaOrdemNFSe, which splits an ordering text at its commas into pairs of a key
// and a flag. The flag is set by a "*" and means descending, as the sorted rows in
// RowsTotalsAndOrder show.
TEST(OrdemNFSe, OrderingTextsBecomeKeys)
{
    // A part that matches no caption still yields a key, NumeroRegistro, so "Valor" sorts by
    // number instead of being dropped. A text that is empty or all blanks yields no keys. The
    // leading blank in " Cliente" is enough to miss the caption, so code that builds these texts
    // must not put a blank after the comma.
    const struct {
        const char* texto;
        QList<OrdemNFSe> esperado;
    } casos[] = {
        {"Cliente,*Valor NF", {{K::Cliente, false}, {K::ValorNF, true}}},
        {"Valor", {{K::NumeroRegistro, false}}},              // no caption: the number
        {"", {}},
        {"   ", {}},
        {" Cliente", {{K::NumeroRegistro, false}}},           // not trimmed
        {"data emissão*", {{K::DataEmissao, true}}},          // case ignored, "*" anywhere
        {"Número NFSe,Número Registro", {{K::NumeroNFSe, false}, {K::NumeroRegistro, false}}},
    };
    for (const auto& c : casos) EXPECT_EQ(MontaOrdemNFSe(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
    EXPECT_EQ(RetornaDescricaoOrdemNFSe(4), s("Valor NF"));
    // Caption 4 is the last one: the next index gives an empty text and a negative index gives no
    // expression, so neither lookup fails on a number out of range.
    EXPECT_TRUE(RetornaDescricaoOrdemNFSe(5).isEmpty());
    EXPECT_FALSE(ExpressaoOrdemNFSe(-1).has_value());
}

// Loads the city-hall table twice, once from a missing file and once from a small ini, and
// compares the two to see which values the file may change.
TEST(PrefeiturasNFSe, TheFileReplacesOnlyTheKeysItGives)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(s("DadosPrefeitura.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One section names a known city with a new Nome and an empty Email, the other a code outside
    // the table. The size of 7 checked below shows that the unknown section adds no row.
    f.write("[3106200]\nNome=PREFEITURA DE TESTE\nEmail=\n[9999999]\nNome=Outra\n");
    f.close();
    // A missing file is no error: it returns the built-in table, which serves here as the baseline
    // for the values the ini leaves alone.
    const std::vector<DadosPrefeitura> padrao = CarregaDadosPrefeituras(dir.filePath(s("nenhum.ini")));
    const std::vector<DadosPrefeitura> t = CarregaDadosPrefeituras(ini);
    ASSERT_EQ(t.size(), 7u);
    const QStringList codigos = {s("3106200"), s("3144805"), s("4314902"), s("3550308"), s("2611606"), s("5002704"), s("3509502")};
    // The layout kind is not the position in the table: rows 0 and 2 share kind 0, and São Paulo
    // sits at index 3 with kind 2. Code must go from the IBGE code to the row and read tipoLayout
    // there.
    const QList<int> tipos = {0, 1, 0, 2, 3, 4, 5};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(t[std::size_t(i)].codigoIbge, codigos[i]);
        EXPECT_EQ(t[std::size_t(i)].tipoLayout, tipos[i]);
    }
    EXPECT_EQ(t[0].nome, s("PREFEITURA DE TESTE"));
    EXPECT_EQ(t[0].email, padrao[0].email);  // an empty key keeps the line
    EXPECT_TRUE(t[0].email.startsWith(s("E-mail: ")));
    EXPECT_TRUE(t[5].telefone.isEmpty());    // Campo Grande has no telephone line
    EXPECT_EQ(IndicePrefeitura(t, s("3550308")), 3);
    // The lookup needs the whole seven-digit code. A six-digit prefix finds nothing and returns
    // -1, which callers must test before indexing.
    EXPECT_EQ(IndicePrefeitura(t, s("355030")), -1);
}

namespace {

// The invoice that the cases below start from. Its numbers agree with each other: 1000 less the
// discount of 100 is a base of 900, and 5 % of that is the ISS of 45. Changing one of them means
// recomputing the expected texts.
LinhaImpressaoNFSe notaBase()
{
    LinhaImpressaoNFSe l;
    l.numero = s("1");
    l.numeroNFSe = s("201500000000123");
    l.data = QDateTime(QDate(2024, 3, 5), QTime(9, 30));
    l.valor = 1000;
    l.desconto = 100;
    l.valorISS = 45;
    l.aliquotaISS = 5;
    l.regime = s("3");
    l.natureza = s("1");
    return l;
}

} // namespace

// Each case takes a new notaBase, changes it with ajusta, computes the fields for the given
// municipality kind and checks them with confere. In the rate 0 case the raw value 123456 stands
// for 12.3456, because Currency keeps four decimals, and prints rounded as 12,35.
TEST(CamposImpressaoNFSe, TextsFollowTheMunicipalityKind)
{
    const struct {
        const char* caso;
        std::function<void(LinhaImpressaoNFSe&)> ajusta;
        std::optional<int> tipo;
        std::function<void(const CamposImpressaoNFSe&)> confere;
    } casos[] = {
        {"BH number and nature", [](auto&) {}, 0,
         [](const CamposImpressaoNFSe& c) {
             // Kind 0 splits the number into its first four digits and the rest without leading
             // zeros: 201500000000123 becomes 2015/123. Kind 1 and an unknown municipality print
             // the same number unchanged, as the next cases check.
             EXPECT_EQ(c.numeroNFSe, s("2015/123"));
             EXPECT_EQ(c.naturezaOperacao, s("Tributação no município"));
             EXPECT_TRUE(c.mostraRegime);
             EXPECT_EQ(c.regime, s("Sociedade de Profissionais"));
             EXPECT_EQ(c.baseCalculo, Currency(900));
             EXPECT_EQ(c.aliquotaCal, s("5,00 %"));
             EXPECT_EQ(c.valorISSCalc, s("R$ 45,00"));
         }},
        {"Nova Lima nature", [](auto& l) { l.natureza = s("4"); }, 1,
         [](const CamposImpressaoNFSe& c) {
             EXPECT_EQ(c.numeroNFSe, s("201500000000123"));
             EXPECT_EQ(c.naturezaOperacao, s("Exportação"));
         }},
        {"São Paulo: regime caption with no value", [](auto& l) { l.natureza = s("9"); }, 2,
         [](const CamposImpressaoNFSe& c) {
             // The nature code is read through a table that belongs to the municipality kind, so
             // the same code can print differently in another city. The blank at the end is part
             // of the expected text.
             EXPECT_EQ(c.naturezaOperacao, s("P - Exportação de Serviços "));
             EXPECT_TRUE(c.mostraRegime);
             // mostraRegime and regime are independent: here the caption prints with nothing after
             // it. A layout must test the flag, not whether the text is empty.
             EXPECT_TRUE(c.regime.isEmpty());
         }},
        {"unknown municipality", [](auto& l) { l.natureza = s("1"); }, std::nullopt,
         [](const CamposImpressaoNFSe& c) {
             EXPECT_EQ(c.numeroNFSe, s("201500000000123"));
             // Without a kind there is no table to read the nature from, so it stays empty even
             // though the invoice has code 1. This differs from a blank code under a known kind,
             // which prints "Não informado".
             EXPECT_TRUE(c.naturezaOperacao.isEmpty());
         }},
        {"blank nature and regime", [](auto& l) { l.natureza.clear(); l.regime = s(" "); }, 0,
         [](const CamposImpressaoNFSe& c) {
             EXPECT_EQ(c.naturezaOperacao, s("Não informado"));
             EXPECT_FALSE(c.mostraRegime);
         }},
        {"regime 0 under BH", [](auto& l) { l.regime = s("0"); }, 0,
         [](const CamposImpressaoNFSe& c) { EXPECT_FALSE(c.mostraRegime); }},
        {"Simples without withheld ISS", [](auto& l) { l.regime = s("5"); }, 0,
         [](const CamposImpressaoNFSe& c) {
             // Under regime 5 the rate and the ISS print as dashes, although the invoice holds 5
             // and 45. The next case shows that ISS withheld by the client brings the amount back
             // and also puts the 45 into valorIRCal.
             EXPECT_EQ(c.aliquotaCal, s("-"));
             EXPECT_EQ(c.valorISSCalc, s("-"));
             EXPECT_EQ(c.valorIRCal, Currency());
         }},
        {"Simples with ISS withheld by the client", [](auto& l) { l.regime = s("5"); l.issRetidoCliente = true; }, 0,
         [](const CamposImpressaoNFSe& c) {
             EXPECT_EQ(c.valorISSCalc, s("R$ 45,00"));
             EXPECT_EQ(c.valorIRCal, Currency(45));
         }},
        {"rate 0 prints the stored ISS", [](auto& l) { l.aliquotaISS = 0; l.valorISS = Currency::fromRaw(123456); }, 0,
         [](const CamposImpressaoNFSe& c) { EXPECT_EQ(c.valorISSCalc, s("R$ 12,35")); }},
        {"dates from the city hall", [](auto& l) { l.dataEmissaoRps = s("2024-03-06T10:11:12"); l.dataCompetenciaRps = s("2024-03-01T00:00:00"); }, 0,
         [](const CamposImpressaoNFSe& c) {
             // The city hall's dates arrive as ISO texts and win over the invoice's own date when
             // they are filled in.
             EXPECT_EQ(c.dataEmissao, s("06/03/2024 10:11:12"));
             EXPECT_EQ(c.dataCompetenciaForm, s("01/03/2024"));
         }},
        {"dates from the invoice", [](auto& l) { l.dataCompetenciaRps = s("0"); }, 0,
         [](const CamposImpressaoNFSe& c) {
             // A competence of "0" counts as no date, and the issue text of notaBase is empty, so
             // both fields fall back to l.data, 5 March 2024 at 09:30.
             EXPECT_EQ(c.dataEmissao, s("05/03/2024 09:30:00"));
             EXPECT_EQ(c.dataCompetenciaForm, s("05/03/2024"));
         }},
        {"addresses and documents",
         [](auto& l) {
             l.unidadeEndereco = s("Rua A");
             l.unidadeNumero = s("10");
             l.unidadeCEP = s("30100-000");
             l.endereco = s("Rua B");
             l.bairro = s("Centro");
             l.cpfCnpjTomador = s("12345678000195");
             l.codMunicIncISSQN = s("3144805");
             l.municipioIncISSQN = s("Nova Lima");
         },
         0,
         [](const CamposImpressaoNFSe& c) {
             // The address parts are joined with separators for the filled ones. The unit has a
             // number and a CEP but no district, the taker a district but no number, and neither
             // result shows a stray comma or dash.
             EXPECT_EQ(c.unidadeEndCompleto, s("Rua A, 10 - CEP: 30100-000"));
             EXPECT_EQ(c.enderecoTomador, s("Rua B - Centro"));
             EXPECT_EQ(c.cnpjTomadorForm, s("12.345.678/0001-95"));
             EXPECT_EQ(c.codigoMunicipioImpressao, s("3144805 / Nova Lima"));
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh copy for each case, so that what one ajusta changes cannot leak into the next.
        LinhaImpressaoNFSe l = notaBase();
        c.ajusta(l);
        c.confere(CalculaCamposImpressaoNFSe(l, c.tipo, false));
    }
}

// Checks the text of the services when the approximate taxes are printed with it, and the variant
// whose last argument makes the description start from the observation.
TEST(CamposImpressaoNFSe, DescriptionWithTheApproximateTaxes)
{
    LinhaImpressaoNFSe l = notaBase();
    l.descricaoServico = s(" - Honorários\nObs\nSócios");
    l.obs = s("Obs");
    l.destaqueImpostos = true;
    // Raw 12345678 is 1234.5678, which prints as 1234,57: two decimals, rounded, and no thousands
    // separator, unlike the amounts on the printed form.
    l.impostoISS = Currency::fromRaw(12345678);
    const CamposImpressaoNFSe c = CalculaCamposImpressaoNFSe(l, 0, false);
    // The taxes go on a new line after the description. Just the beginning is compared, so what
    // follows the ISS part is not fixed by this test.
    EXPECT_TRUE(c.descricao.startsWith(s(" - Honorários\nObs\nSócios\nValores aproximados de impostos : ISS = (R$ 1234,57 ) ")));
    // With true the item line is left out and the first line is the observation itself.
    // DescricaoNFSeSemSocios answers yes or no from the name it is given.
    EXPECT_EQ(CalculaCamposImpressaoNFSe(l, 0, true).descricao.section(QLatin1Char('\n'), 0, 0), s("Obs"));
    EXPECT_TRUE(DescricaoNFSeSemSocios(s("Ulvest")));
    EXPECT_FALSE(DescricaoNFSeSemSocios(s("Norvik")));
}

// Database fixture for the rows that the print reads. It holds two units and three clients, and
// nota and item add the invoices each test needs.
class ImpressaoNFSe : public test::DbTest {
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        db().exec(s("INSERT INTO Rirod_Municipio_ibge (codigo, nome) VALUES ('3106200', 'Belo Horizonte')"));
        db().exec(s("INSERT INTO Rirod_Unidade (Codigo, Razao, CNPJ, codigo_municipio, Rps_Socios) "
                    "VALUES ('U1', 'Escritório', '12345678000195', '3106200', 'Sócios: A e B')"));
        // Municipality 0000000 has no row in Rirod_Municipio_ibge. Invoices of this unit therefore
        // drop out of the print, which RowsTotalsAndOrder relies on.
        db().exec(s("INSERT INTO Rirod_Unidade (Codigo, Razao, codigo_municipio) VALUES ('U2', 'Sem município', '0000000')"));
        // The names sort in a different order from the codes (Alfa is C2, Zeta is C1), so a sort
        // by client code instead of name would show up.
        for (const char* c : {"C1|Zeta", "C2|Alfa", "C3|Beta"}) {
            const QStringList p = s(c).split(QLatin1Char('|'));
            db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES (:c, :n)"), {{s("c"), p[0]}, {s("n"), p[1]}});
        }
    }
    // Value 1000, discount 100 and ISS 50 are the same for each invoice, so the expected totals
    // differ just by the items and by whether the client withholds the ISS. The issue date is a
    // free text and may be empty.
    void nota(const char* numero, const char* cliente, const char* unidade, const char* emissao, int retidoCliente)
    {
        db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Valor, Desconto, Valor_ISS, IssRetidoCliente, "
                    "rps_DataEmissao, codigo_municipio_IBGE, Obs) VALUES (:n, :c, :u, 1000, 100, 50, :r, :e, '3106200', 'Obs')"),
                  {{s("n"), s(numero)}, {s("c"), s(cliente)}, {s("u"), s(unidade)}, {s("r"), retidoCliente}, {s("e"), s(emissao)}});
    }
    // A null QVariant stores NULL, which lets a test check that the sums treat a missing retention
    // as zero.
    void item(const char* numero, const char* descricao, int valor, const QVariant& iss, const QVariant& irrf)
    {
        db().exec(s("INSERT INTO Rirod_NotaFDet (Numero, Descricao, Valor, R_ISS, R_IRRF) VALUES (:n, :d, :v, :i, :r)"),
                  {{s("n"), s(numero)}, {s("d"), s(descricao)}, {s("v"), valor}, {s("i"), iss}, {s("r"), irrf}});
    }
    QStringList numeros(const std::vector<LinhaImpressaoNFSe>& v)
    {
        QStringList r;
        for (const auto& l : v) r << l.numero;
        return r;
    }
};

// Reads four invoices back through LeImpressaoNFSe, checks the totals worked out from their items,
// and then the row order under several ordering texts.
TEST_P(ImpressaoNFSe, RowsTotalsAndOrder)
{
    nota("10", "C1", "U1", "05/03/2024 10:00:00", 1);
    nota("9", "C2", "U1", "2024-03-04T10:00:00", 0);
    nota("11", "C3", "U1", "", 0);
    nota("12", "C1", "U2", "", 0);  // the unit's municipality is missing: not printed
    item("10", " Honorários ", 600, 30, QVariant());
    item("10", "  ", 400, QVariant(), 15);
    item("9", "Parecer", 2000, QVariant(), QVariant());

    const QStringList lista = {s("9"), s("10"), s("11"), s("12")};
    const auto linhas = LeImpressaoNFSe(db(), lista, {});
    // Invoice 12 was asked for but is left out without an error, so callers cannot assume one row
    // for each number. The order is not that of the texts, which would put "10" before "9".
    EXPECT_EQ(numeros(linhas), (QStringList{s("9"), s("10"), s("11")}));
    const LinhaImpressaoNFSe& dez = linhas.at(1);
    // The services are the sum of the items, 600 + 400, not the Valor column of the invoice. The
    // 30 of ISS on the item shows in totalISSRetido but does not lower the net value below.
    EXPECT_EQ(dez.totalServicos, Currency(1000));
    EXPECT_EQ(dez.totalISSRetido, Currency(30));
    EXPECT_EQ(dez.totalIRRF, Currency(15));
    // 1000 - 15 (federal) - 100 (discount) - 50 (ISS withheld by the client).
    EXPECT_EQ(dez.totalLiquido, Currency(835));
    // The item is trimmed and gets a " - " prefix, the blank item adds no line, and the
    // observation and the unit's Rps_Socios follow.
    EXPECT_EQ(dez.descricaoServico, s(" - Honorários\nObs\nSócios: A e B"));
    EXPECT_EQ(dez.unidadeCidade, s("Belo Horizonte"));
    EXPECT_EQ(linhas.at(0).totalLiquido, Currency(1900));  // ISS not withheld: not subtracted
    // The net value is not held at zero: no items less the discount of 100 gives -100, whatever
    // the invoice's own Valor says.
    EXPECT_EQ(linhas.at(2).totalLiquido, Currency(-100));  // no items

    // By client name: Alfa (9), Beta (11), Zeta (10).
    EXPECT_EQ(numeros(LeImpressaoNFSe(db(), lista, MontaOrdemNFSe(s("Cliente,*Valor NF")))),
              (QStringList{s("9"), s("11"), s("10")}));
    // Newest first: 5 March (10), 4 March (9), then the invoice without a date. The two dates are
    // written in different formats, and a comparison of the raw texts would put 9 before 10, so
    // they have to be compared as dates.
    EXPECT_EQ(numeros(LeImpressaoNFSe(db(), lista, MontaOrdemNFSe(s("*Data Emissão")))),
              (QStringList{s("10"), s("9"), s("11")}));
    EXPECT_TRUE(LeImpressaoNFSe(db(), {s("999")}, {}).empty());
}

LAVRIX_INSTANTIATE_DB_TEST(ImpressaoNFSe);

namespace {

// The path does not exist, so the layout tests run with the built-in headers and do not depend on
// an ini on the machine.
OpcoesLayoutNFSe opcoesTeste()
{
    OpcoesLayoutNFSe o;
    o.prefeituras = CarregaDadosPrefeituras(s("/nonexistent/DadosPrefeitura.ini"));
    return o;
}

} // namespace

// Prepares four invoices in one report and reads the pages back as text, to see that header, stamp
// and regime caption are decided again for each invoice.
TEST(LayoutNFSe, OnePagePerInvoiceWithItsOwnHeaderAndStamp)
{
    std::vector<LinhaImpressaoNFSe> notas(4, notaBase());
    notas[0].codigoMunicipio = s("3106200");
    // It has to come after a known city: header values left over from the previous page would show
    // up here.
    notas[1].codigoMunicipio = s("9999999");  // unknown after a known one
    notas[1].numeroNFSe = s("77");
    notas[2].codigoMunicipio = s("3550308");
    notas[2].status = 3;
    notas[3].codigoMunicipio = s("3144805");
    notas[3].status = 2;
    notas[3].regime.clear();
    const report::Document d = TQR_ImpressaoNFSe(notas, opcoesTeste())->prepare();
    ASSERT_EQ(d.pages.size(), 4u);
    const auto texto = [&d](int p) { return d.pages[std::size_t(p)].lines().join(QLatin1Char('\n')); };
    EXPECT_TRUE(texto(0).contains(s("BELO HORIZONTE")));
    EXPECT_TRUE(texto(0).contains(s("2015/123")));
    EXPECT_FALSE(texto(1).contains(s("PREFEITURA")));  // no header lines of the previous invoice
    EXPECT_TRUE(texto(1).contains(s("77")));
    EXPECT_TRUE(texto(2).contains(s("SÃO PAULO")));
    // Counts the lines that read CANCELADA once blanks are removed, so a stamp drawn with spaced
    // letters is found too. Status 3 gets one stamp, status 2 none.
    const auto carimbo = [&d](int p) {
        int letras = 0;
        for (const QString& l : d.pages[std::size_t(p)].lines())
            if (l.simplified().remove(QLatin1Char(' ')) == s("CANCELADA")) ++letras;
        return letras;
    };
    EXPECT_EQ(carimbo(2), 1);
    EXPECT_EQ(carimbo(3), 0);
    EXPECT_TRUE(texto(0).contains(s("Regime Especial de Tributação :")));
    EXPECT_FALSE(texto(3).contains(s("Regime Especial de Tributação :")));
}

// Prints the same long description with a fixed band and with a growing one.
TEST(LayoutNFSe, ALongDescriptionIsCutOnlyWhenTheBandIsFixed)
{
    LinhaImpressaoNFSe l = notaBase();
    l.codigoMunicipio = s("3106200");
    QString longa;
    // The words are numbered so that the end of the text can be recognised. The loop stops once
    // the text reaches 5000 characters, at palavra464.
    for (int i = 0; longa.size() < 5000; ++i) longa += s("palavra%1 ").arg(i);
    l.descricaoServico = longa;
    OpcoesLayoutNFSe o = opcoesTeste();
    o.cortaDescricao = true;
    EXPECT_EQ(TQR_ImpressaoNFSe({l}, o)->prepare().pages.size(), 1u);
    o.cortaDescricao = false;
    const report::Document d = TQR_ImpressaoNFSe({l}, o)->prepare();
    EXPECT_GT(d.pages.size(), 1u);
    QString tudo;
    for (const auto& p : d.pages) tudo += p.lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(tudo.contains(s("palavra0 ")) || tudo.contains(s("palavra0")));
    // The text ends in a blank, so without trimmed() the last section would be empty and the check
    // would pass on any output.
    EXPECT_TRUE(tudo.contains(longa.trimmed().section(QLatin1Char(' '), -1)));  // the last word prints
}

