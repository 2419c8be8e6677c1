// The synthetic and per-process invoices, Yelvar's receipt and the cover,
// written as PDF and read back by pdftotext; where the headers sit by
// GRF_usar and AlturaBand; the Word receipt's template check; the PDF
// export of an invoice into a folder yet to be made.
#include "expenses/reports/exportafaturapdf.h"
#include "expenses/reports/layoutsdespesadeb.h"
#include "expenses/rules/reciboworddeb.h"
#include "platform/report/render.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// Runs the external pdftotext on the file and takes its standard output, which the final "-" asks
// for. simplified() turns every run of blanks and line breaks into one space, so expected texts
// are written with single spaces and may span printed lines or columns: "Subtotal R$ 150,50"
// matches however far apart the two parts stand.
QString pdfParaTextoDesp(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    // The output is complete only once the process has ended. If the tool can't start, this
    // expectation fails and the text comes back empty, so the searches that follow fail as well.
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Takes a non-const reference because prepare() is not const. The tests dereference the layout
// function's result inside the call, and that temporary lives until the full expression ends. The
// temporary folder goes away on return, after the text has been read.
QString textoDesp(report::Report& r)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("r.pdf");
    report::writePdf(r.prepare(), pdf);
    return pdfParaTextoDesp(pdf);
}

// Each expected text found after the previous one.
void emOrdemDesp(const QString& t, std::initializer_list<const char*> esperados)
{
    // The next search starts one character after the start of the last match, so a text listed
    // twice needs two occurrences: the two "R$ 20,00" after "Cópias" are the detail row and its
    // subtotal. After a miss the position stays put, and the remaining texts are still checked.
    qsizetype de = 0;
    for (const char* e : esperados) {
        const qsizetype i = t.indexOf(QString::fromUtf8(e), de);
        EXPECT_GE(i, 0) << e << "\n" << t.toStdString();
        if (i >= 0) de = i + 1;
    }
}

// The number doubles as the day of March 2026, so it has to lie between 1 and 31 for the date to
// be valid: number 5 gives 05/03/2026.
DebiteFatura debiteDesp(int numero, const char* tipo, Currency valor, QStringList processos)
{
    DebiteFatura d;
    d.numero = numero;
    d.cliente = "c1";
    d.cliExt = "Cliente Um SA";
    d.data = QDateTime(QDate(2026, 3, numero), QTime(0, 0));
    d.tipoExt = tipo;
    d.advogado = "ANA";
    d.valorT = valor;
    d.valorFaturar = valor;
    d.processos = processos;
    return d;
}

// Two types in three expenses: Custas 100 + 50,50 = 150,50 and Cópias 20, together 170,50. No
// total is set here, so the subtotals and the total the tests expect have to be added up from the
// expenses.
FaturaDebImpressa faturaDesp()
{
    FaturaDebImpressa f;
    f.empresa.nome = "Escritório Modelo";
    f.empresa.cnpj = "11.222.333/0001-81";
    f.empresa.usoLogo = 1;
    f.empresa.rodape = "Rua Um, 10 - Curitiba";
    f.empresa.creditos = {"Feito com Lavrix", ""};
    f.linhasRodape = {"Linha livre um", "Linha livre dois"};
    f.numero = "57";
    f.inicio = QDate(2026, 3, 1);
    f.fim = QDate(2026, 3, 31);
    f.razaoCliente = "Cliente Um SA";
    f.hoje = QDate(2026, 4, 2);
    f.responsaveis = {{"ANA", "Ana Souza"}};
    // NumPrc1, NumPrc3, NumPrc2, NumPrc4: the last filled of 4, 3, 2, 1 prints.
    f.debites = {debiteDesp(5, "Custas", Currency(100), {"111", "333", "222", ""}),
                 debiteDesp(6, "Custas", Currency::fromDouble(50.5), {"111", "", "", ""}),
                 debiteDesp(7, "Cópias", Currency(20), {"", "", "", "444"})};
    return f;
}

// The English rows share an altura of 30, and with uso 1 everything lies 30 lower than with uso 0:
// 1 becomes 31, the band 117 becomes 147. Between the synthetic rows with uso 1 and 2, altura
// grows from 10 to 30 and each position by 20, 59 to 79. Uso 2 drops the firm's name; uso 0 drops
// the logo, except in the per-process layout.
TEST(LayoutsDespesaDebTest, CabecalhoPorLogoEAlturaBand)
{
    using C = CabecalhoFaturaDeb;
    struct Caso {
        C layout;
        int uso, altura;
        // Expected height of the whole band, compared with p.altura; the altura above is the
        // input.
        int banda;
        // Compared as a list, so count and order matter: five positions for English, seven for
        // synthetic and four for per-process.
        QList<int> topos;
        bool logo, nome;
    } casos[] = {
        {C::Ingles, 0, 30, 117, {1, 37, 57, 77, 100}, false, true},
        {C::Ingles, 1, 30, 147, {31, 67, 87, 107, 130}, true, true},
        {C::Ingles, 2, 30, 147, {31, 67, 87, 107, 130}, true, false},
        {C::Sintetico, 1, 10, 163, {59, 77, 96, 113, 130, 145, 148}, true, true},
        {C::Sintetico, 2, 30, 183, {79, 97, 116, 133, 150, 165, 168}, true, true},
        {C::Sintetico, 0, 30, 147, {40, 56, 74, 91, 110, 127, 130}, false, true},
        {C::Processo, 0, 20, 160, {79, 95, 112, 129}, true, true},
    };
    for (const Caso& c : casos) {
        const PosicaoCabecalhoDeb p = PosicaoCabecalhoFaturaDeb(c.layout, c.uso, c.altura);
        EXPECT_EQ(p.altura, c.banda) << int(c.layout) << " " << c.uso;
        EXPECT_EQ(p.topos, c.topos) << int(c.layout) << " " << c.uso;
        EXPECT_EQ(p.logo, c.logo) << int(c.layout) << " " << c.uso;
        EXPECT_EQ(p.nomeFirma, c.nome) << int(c.layout) << " " << c.uso;
    }
}

TEST(LayoutsDespesaDebTest, FaturaSinteticaEDescontos)
{
    FaturaDebImpressa f = faturaDesp();
    // The account is joined to the client line, "Cliente Um SA - A1", and the sector's code and
    // name make one line, "S1 - Contencioso".
    f.conta = "A1";
    f.setor = "S1";
    f.nomeSetor = "Contencioso";
    f.mascaraDespesa = " R$ #,##0.00";
    QString t = textoDesp(*Qrpsintetico(f));
    // Each type prints its name, column heading, expenses and subtotal before the next type
    // begins. The first expense shows 333 because its fourth number is blank and the third is the
    // next one tried.
    emOrdemDesp(t, {"CNPJ - 11.222.333/0001-81", "Fatura de Reembolso de Despesas 57", "Cliente: Cliente Um SA - A1",
                    "Período: 01/03/2026 a 31/03/2026", "Setor de Custo: S1 - Contencioso", "Processo", "Responsável", "Data",
                    "Valor", "Custas", "Nº Processo", "333", "Ana Souza", "05/03/2026", "R$ 100,00", "111", "R$ 50,50",
                    "R$ 150,50", "Cópias", "444", "07/03/2026", "R$ 20,00", "R$ 20,00", "Total a pagar", "R$ 170,50", "Rua Um, 10 - Curitiba",
                    "Linha livre um", "Linha livre dois", "Feito com Lavrix"});
    // With no discount set, both the discount line and the net line are left out.
    EXPECT_FALSE(t.contains("Desconto"));
    EXPECT_FALSE(t.contains("Valor Liq."));
    // A blank discount text prints "Desconto"; the amounts as currency.
    f.desconto = Currency(20);
    // The net is set by hand to agree with the total: 170,50 - 20 = 150,50.
    f.liquido = Currency::fromDouble(150.5);
    // An empty code is enough to drop the sector line, though nomeSetor still holds a name.
    f.setor.clear();
    f.empresa.removerCnpj = true;
    // This profile leaves out the credits even though empresa.creditos is still filled.
    f.perfil = "Tobrin";
    t = textoDesp(*Qrpsintetico(f));
    emOrdemDesp(t, {"Total a pagar", "Desconto", "R$ 20,00", "Valor Liq.", "R$ 150,50"});
    EXPECT_FALSE(t.contains("Setor de Custo"));
    EXPECT_FALSE(t.contains("CNPJ"));
    EXPECT_FALSE(t.contains("Feito com Lavrix"));
    f.textoDesconto = "Abatimento";
    EXPECT_TRUE(textoDesp(*Qrpsintetico(f)).contains("Abatimento R$ 20,00"));
}

TEST(LayoutsDespesaDebTest, FaturaPorProcessoComUnidadeNoRodape)
{
    FaturaDebImpressa f = faturaDesp();
    // The unit's data replace the firm's in two places, the CNPJ at the top and the address at the
    // foot, while the free footer lines still print. The two negative checks below make sure the
    // firm's own data don't appear beside them.
    f.empresa.rodapeUnidade = true;
    f.empresa.cnpjUnidade = "99.888.777/0001-66";
    f.empresa.rodapeDaUnidade = "Filial BH - Av. Dois, 20";
    const QString t = textoDesp(*qrReembolsodespesaOstrem(f));
    emOrdemDesp(t, {"CNPJ: 99.888.777/0001-66", "Fatura de Reembolso de Despesas", "Cliente: Cliente Um SA",
                    "Período: 01/03/2026 a 31/03/2026", "Tipo de Despesa", "Nº do Processo", "Data", "Valor", "Custas", "333",
                    "R$ 100,00", "111", "R$ 50,50", "Subtotal R$ 150,50", "Cópias", "444", "R$ 20,00", "Subtotal R$ 20,00",
                    "Total a pagar R$ 170,50", "Filial BH - Av. Dois, 20", "Linha livre um"});
    EXPECT_FALSE(t.contains("Rua Um"));
    EXPECT_FALSE(t.contains("11.222.333"));
}

TEST(LayoutsDespesaDebTest, ReciboYelvarDaSomaDosSelecionados)
{
    FaturaDebImpressa f = faturaDesp();
    // Without the Cópias expense the sum is 100 + 50,50 = 150,50, the same value the sentence
    // below is built from.
    f.debites.pop_back();
    // Name and code are passed in mixed and lower case and come out in capitals, c1 as C1. The
    // sentence opens with 23 blanks as its indent, which is why the next check simplifies it
    // first.
    const QString frase = FraseReciboYelvar("Cliente Um SA", "c1", Currency::fromDouble(150.5));
    EXPECT_TRUE(frase.startsWith(QString(23, ' ') + "Recebemos de CLIENTE UM SA, inscrita no C.N.P.J./M.F. sob o nº C1, "
                                                     "o valor de R$ 150,50 ("))
        << frase.toStdString();
    EXPECT_TRUE(frase.simplified().contains("(CENTO E CINQUENTA REAIS E CINQUENTA CENTAVOS")) << frase.toStdString();
    EXPECT_TRUE(frase.endsWith("), referente ao reembolso de despesas e custas processuais, conforme comprovantes em anexo. "));
    // The date line is f.hoje written out in Portuguese, 02 de Abril de 2026. The fixture sets no
    // city, so Belo Horizonte comes from the layout itself.
    const QString t = textoDesp(*qrFatYelvar(f, {"Yelvar Advogados - OAB 123", "", "Banco 1 - Ag. 2 - C/C 3"}));
    emOrdemDesp(t, {"Recibo de Reembolso de Despesas", "Número: 57", "Valor Reembolso", "(+)", "R$", "150,50",
                    "Recebemos de CLIENTE UM SA", "o valor de R$ 150,50", "CINQUENTA CENTAVOS", "Belo Horizonte, 02 de Abril de 2026", "Yelvar Advogados - OAB 123", "Banco 1 - Ag. 2 - C/C 3"});
    EXPECT_FALSE(t.contains("100,00")); // the first expense alone is stated nowhere
}

TEST(LayoutsDespesaDebTest, CapaComESemFax)
{
    // The last field is the fax. While it is empty its label and separator disappear too, and the
    // line ends with the telephone.
    EnderecoCapaDeb e{"Rua Um, 10", "Centro", "Curitiba", "PR", "80000-000", "41 3333-0000", ""};
    EXPECT_EQ(LinhaEnderecoCapaDeb(e), "Rua Um, 10 - Centro - Curitiba - PR - CEP 80000-000 - Tel. 41 3333-0000");
    e.fax = "41 3333-0001";
    EXPECT_EQ(LinhaEnderecoCapaDeb(e), "Rua Um, 10 - Centro - Curitiba - PR - CEP 80000-000 - Tel. 41 3333-0000 - Fax 41 3333-0001");

    CapaFaturaDeb c;
    c.nomeFirma = "Escritório Modelo";
    c.cnpj = "11222333000181";
    c.numero = "57";
    c.emissao = QDate(2026, 4, 2);
    // The due date is ready-made text, whereas the issue date is a QDate that the cover formats.
    c.vencimento = "10/04/2026";
    c.cliente = "Cliente Um SA";
    c.web = "www.modelo.adv.br";
    c.endereco = e;
    // The cover adds up these rows itself: 100 + 50,50 = 150,50.
    c.totais = {{"Conta Alfa", Currency(100)}, {"Conta Beta", Currency::fromDouble(50.5)}};
    QString t = textoDesp(*repCapa(c));
    emOrdemDesp(t, {"Escritório Modelo", "11222333000181", "FATURA DE REEMBOLSO DE DESPESAS Nº 57", "EMISSÃO: 02/04/2026",
                    "VENCIMENTO: 10/04/2026", "Cliente Um SA", "Conta Alfa", "100,00", "Conta Beta", "50,50", "150,50",
                    "Rua Um, 10 - Centro", "Fax 41 3333-0001", "www.modelo.adv.br"});
    EXPECT_FALSE(t.contains("BANCO"));
    // The unit's footer takes the place of both the address line and the web address, although c
    // still holds them.
    c.rodapeUnidade = true;
    c.rodapeDaUnidade = "Filial BH - Av. Dois, 20";
    t = textoDesp(*repCapa(c));
    EXPECT_TRUE(t.contains("Filial BH - Av. Dois, 20"));
    EXPECT_FALSE(t.contains("www.modelo.adv.br"));
    EXPECT_FALSE(t.contains("Rua Um"));
}

TEST(LayoutsDespesaDebTest, ModeloDoReciboWord)
{
    QTemporaryDir dir;
    // A path made only of blanks counts as not registered, which has a different message from a
    // path where no file exists.
    EXPECT_TRUE(AvisoModeloReciboWordDeb("  ").startsWith("Favor cadastrar um arquivo-modelo do Word"));
    EXPECT_TRUE(AvisoModeloReciboWordDeb("  ").endsWith("item \n'Caminho do Word para o Recibo de Reembolso de Despesas'."));
    const QString caminho = dir.filePath("recibo.docx");
    EXPECT_EQ(AvisoModeloReciboWordDeb(caminho), "Arquivo-modelo do word não encontrado no caminho " + caminho +
                                                     ". Favor verificar.\nPara cadastro, utilize o menu Arquivo\\Z Parâmetros, "
                                                     "aba Novos Parâmetros, item \n'Caminho do Word para o Recibo de Reembolso "
                                                     "de Despesas'.");
    // An empty file is enough to silence the warning, so the check looks at whether the file
    // exists and not at its content.
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(AvisoModeloReciboWordDeb(caminho), "");
}

// Fails in prepare(), before there are pages to write, to drive the export's failure path.
class RelatorioQueFalhaDesp : public report::Report {
public:
    report::Document prepare() override { throw std::runtime_error("sem dados"); }
    QString title() const override { return "Falha"; }
};

TEST(LayoutsDespesaDebTest, ExportaFaturaPDFCriaAPasta)
{
    QTemporaryDir dir;
    // Neither faturas nor 2026 exists yet, so the export has to create both levels.
    const QString pasta = dir.filePath("faturas/2026");
    FaturaDebImpressa f = faturaDesp();
    ASSERT_TRUE(ExportaFaturaPDF(*qrReembolsodespesaOstrem(f), pasta, "Fatura_57.pdf"));
    emOrdemDesp(pdfParaTextoDesp(QDir(pasta).filePath("Fatura_57.pdf")),
                {"Fatura de Reembolso de Despesas", "Cliente: Cliente Um SA", "Custas", "Total a pagar R$ 170,50"});
    // The exception must not reach the caller: the export answers false and leaves no file under
    // that name.
    RelatorioQueFalhaDesp falha;
    EXPECT_FALSE(ExportaFaturaPDF(falha, pasta, "Fatura_58.pdf"));
    EXPECT_FALSE(QFile::exists(QDir(pasta).filePath("Fatura_58.pdf")));
}

} // namespace
