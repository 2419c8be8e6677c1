// The service-order printouts read back from their page models: the
// discount cases of the simple invoice, the firm header's CNPJ and footer
// lines, the detailed invoice's folder pages and observation line, the
// receipt's title, discount lines and amount in words; and the print
// actions' footer unit on both engines.
#include "expenses/reports/faturaos/faturaos.h"
#include "expenses/screens/impressaofaturaos.h"

#include "core/routines/verificacoes.h"
#include "core/serviceregistry.h"
#include "expensesfixture.h"
#include "platform/report/render.h"
#include "ui_common/reports/relatorios.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// Parses an amount written the Brazilian way, such as "1.250,50", so the tests state money as the
// printouts show it. The result is unwrapped with value() and no check, so the literal has to be
// one that parseBr accepts.
Currency brOS(const char* t) { return Currency::parseBr(QString::fromUtf8(t)).value(); }

// Builds an order in which only folder, number, amount and unit vary. The number is also written
// into the note, so "Obs da 8" in a printout proves which order's note was printed, and the fixed
// date 9 March 2026 lies inside the period of valoresOS.
OrdemFaturaOS ordemOS(const QString& pasta, const QString& numero, const char* valor, const QString& unidade = "U1")
{
    OrdemFaturaOS o;
    o.pasta = pasta;
    o.advogado = "Correspondente Ltda";
    o.numero = numero;
    o.tipoServico = "Audiência";
    o.solicitante = "Dra. Ana";
    o.dataPrazo = QDate(2026, 3, 9);
    o.valor = brOS(valor);
    o.obs = "Obs da " + numero;
    o.unidade = unidade;
    o.outraParte = "Banco X";
    o.numProcesso = "1234-56";
    o.tribunal = "TJSP";
    o.comarca = "Santos";
    o.uf = "SP";
    return o;
}

// The firm and its unit get different CNPJs and different footers, so the printed text alone shows
// which of the two was taken. The flags that choose between them, rodapeUnidade and removerCnpj,
// are left at their defaults for each test to set.
EmpresaFaturaOS empresaOS()
{
    EmpresaFaturaOS e;
    e.nome = "Escritório Modelo";
    e.cnpj = "11.222.333/0001-81";
    e.cidade = "São Paulo";
    e.rodape = "Rua Um, 10 - São Paulo";
    e.rodapeFatura1 = "Linha extra um";
    e.rodapeFatura2 = "Linha extra dois";
    e.cnpjUnidade = "44.555.666/0001-99";
    e.rodapeDaUnidade = "Unidade Santos - Av. Dois";
    return e;
}

// Total, number, period and print time are fixed, which lets the expectations quote them whole,
// for instance "01/04/2026 09:00:00" or receipt 120. No discount is set here; a test that needs
// one assigns it on its own copy.
ValoresFaturaOS valoresOS()
{
    ValoresFaturaOS v;
    v.total = brOS("200,00");
    v.numeroFatura = "120";
    v.inicio = QDate(2026, 3, 1);
    v.fim = QDate(2026, 3, 31);
    v.impressoEm = QDateTime(QDate(2026, 4, 1), QTime(9, 0));
    return v;
}

// Reads the page model directly, with no PDF in between. Lines are joined with a newline, so an
// expected string without one matches only if all its words stand on the same printed line.
QString textoOS(report::Report& r) { return r.prepare().lines().join('\n'); }

// Pins which source wins. With a payable at 10 %, 200,00 gives a discount of 20,00, a typed 15,00
// is shown in its place, and the total stays at the payable's 180,00 either way. With a payable at
// 0 % the typed discount is ignored and the total is the run's 200,00, not 180,00. Without a
// payable the typed value is subtracted: 200,00 - 15,00 = 185,00.
TEST(FaturaOSTotais, QuatroCasosDoDescontoEDoTotal)
{
    struct Caso {
        const char* nome;
        const char* digitado;
        bool comPagavel;
        const char* percentual;
        const char* desconto;
        const char* total;
    };
    const std::vector<Caso> casos{
        {"pagável com 10 % e nada digitado", "0,00", true, "10", "20,00", "180,00"},
        {"pagável com 10 % e desconto digitado", "15,00", true, "10", "15,00", "180,00"},
        {"pagável sem desconto: o total da execução", "15,00", true, "0", "R$ 0,00", "200,00"},
        {"prévia com desconto digitado", "15,00", false, "0", "15,00", "185,00"},
        {"prévia sem desconto", "0,00", false, "0", "R$ 0,00", "200,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ValoresFaturaOS v = valoresOS();
        v.desconto = brOS(c.digitado);
        std::vector<PagavelFaturaOS> p;
        // An empty list is what makes a case a preview. The payable's own amounts never change
        // between cases; only its percentage does.
        if (c.comPagavel) p.push_back({1, brOS("180,00"), brOS("200,00"), brOS(c.percentual)});
        const TotaisFaturaOS t = TotaisFaturaOSSimples(v, p);
        EXPECT_EQ(t.desconto, QString::fromUtf8(c.desconto));
        EXPECT_EQ(t.totalAPagar, QString::fromUtf8(c.total));
    }
}

// Two independent switches are crossed. The unit switch moves both the CNPJ and the footer to the
// unit; the removal switch drops the CNPJ line in all three layouts but leaves the footer as the
// unit switch chose it. The receipt writes "CNPJ: " before the firm's number and "CNPJ - " before
// the unit's, while the invoices use the dash for both, hence the separate columns.
TEST(FaturaOSLayouts, CnpjERodapeDaEmpresaOuDaUnidadeEmTodosOsLayouts)
{
    struct Caso {
        const char* nome;
        bool unidade;
        bool remover;
        const char* cnpjFatura;  // "" : no CNPJ line
        const char* cnpjRecibo;
        const char* rodape;
    };
    const std::vector<Caso> casos{
        {"a empresa", false, false, "CNPJ - 11.222.333/0001-81", "CNPJ: 11.222.333/0001-81", "Rua Um, 10 - São Paulo"},
        {"a unidade do rodapé", true, false, "CNPJ - 44.555.666/0001-99", "CNPJ - 44.555.666/0001-99", "Unidade Santos - Av. Dois"},
        {"Remover_CNPJ com a unidade", true, true, "", "", "Unidade Santos - Av. Dois"},
        {"Remover_CNPJ sem a unidade", false, true, "", "", "Rua Um, 10 - São Paulo"},
    };
    // One order and one payable are enough, but neither list may be empty: the simple invoice and
    // the receipt come back as null for empty input, and the results below are dereferenced at
    // once.
    const std::vector<OrdemFaturaOS> ordens{ordemOS("P1", "7", "200,00")};
    const std::vector<PagavelFaturaOS> pagaveis{{1, brOS("200,00"), brOS("200,00"), {}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EmpresaFaturaOS e = empresaOS();
        e.rodapeUnidade = c.unidade;
        e.removerCnpj = c.remover;
        const QString cnpjFatura = QString::fromUtf8(c.cnpjFatura), cnpjRecibo = QString::fromUtf8(c.cnpjRecibo);
        const QString simples = textoOS(*FaturaOSSimples(ordens, valoresOS(), {}, e));
        const QString detalhada = textoOS(*FaturaOSDetalhada(ordens, valoresOS(), {}, e));
        const QString recibo = textoOS(*ReciboFaturaOS(pagaveis, valoresOS(), e));
        for (const QString* t : {&simples, &detalhada, &recibo}) {
            EXPECT_TRUE(t->contains(QString::fromUtf8(c.rodape))) << t->toStdString();
            // Looks for the bare word, so a leftover label without a number would fail too. The
            // invoice's expectation can stand for the receipt as well because both columns are
            // empty in the same cases.
            EXPECT_EQ(t->contains("CNPJ"), !cnpjFatura.isEmpty()) << t->toStdString();
        }
        // An empty string is contained in every text, so without this guard the checks below would
        // pass while proving nothing in the removal cases.
        if (!cnpjFatura.isEmpty()) {
            EXPECT_TRUE(simples.contains(cnpjFatura));
            EXPECT_TRUE(detalhada.contains(cnpjFatura));
            EXPECT_TRUE(recibo.contains(cnpjRecibo));
        }
    }
}

TEST(FaturaOSLayouts, FaturaSimplesCabecalhoDetalheSubtotalEResumo)
{
    ValoresFaturaOS v = valoresOS();
    // Set to the sum of the two orders, 1.000,00 + 250,50, so the subtotal and the original total
    // must print the same 1.250,50.
    v.total = brOS("1.250,50");
    // Without orders the simple invoice yields no report at all, unlike the detailed one, which
    // still prints. Callers have to test the pointer.
    EXPECT_EQ(FaturaOSSimples({}, v, {}, empresaOS()), nullptr);
    auto r = FaturaOSSimples({ordemOS("P1", "7", "1.000,00"), ordemOS("P2", "8", "250,50")}, v, {}, empresaOS());
    // Has to be an ASSERT: the lines after it dereference the pointer, and an EXPECT would carry
    // on with a null one.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title(), "Fatura de Reembolso de Despesas");
    const report::Document d = r->prepare();
    EXPECT_EQ(d.orientation, QPageLayout::Portrait);
    const QStringList l = d.lines();
    const QString t = l.join('\n');
    // Each string is searched for on its own, so this list checks presence and not sequence. The
    // full row starting with "P1" also checks that the cells of one row come out as a single line,
    // in column order and one space apart.
    for (const char* esperado :
         {"Escritório Modelo", "Fatura de Providências/OS", "Pag. 1", "01/04/2026 09:00:00",
          "Período de: 01/03/2026  a  31/03/2026", "Pasta Advogado Número Tipo Serviço Solicitante Data Valor",
          "P1 Correspondente Ltda 7 Audiência Dra. Ana 09/03/2026 1.000,00", "Obs da 8", "Subtotal 1.250,50",
          "Total Vl.Original 1.250,50", "Desconto R$ 0,00", "Total a pagar 1.250,50", "Linha extra um", "Linha extra dois"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
}

// Folder P1 holds 100,00 + 50,00 = 150,00 and P2 holds 25,00. Together they make the original
// total of 175,00, and the discount of 5,00 leaves 170,00 to pay. The same figures must appear
// whether the folders share a page or take one each.
TEST(FaturaOSLayouts, DetalhadaUmaPaginaPorPastaEObservacao)
{
    const std::vector<OrdemFaturaOS> ordens{ordemOS("P1", "7", "100,00"), ordemOS("P1", "8", "50,00"), ordemOS("P2", "9", "25,00")};
    ValoresFaturaOS v = valoresOS();
    v.total = brOS("175,00");
    v.desconto = brOS("5,00");
    struct Caso {
        // The first two fields are handed on in this order to OpcoesFaturaOS, so swapping them
        // would exchange page breaking and observation without a compile error.
        bool pagina, obs;
        std::size_t paginas;
    };
    // Both options are switched together. Their effects stay distinguishable because one is
    // checked through the page count and the other through the observation line.
    for (const Caso c : {Caso{false, false, 1}, Caso{true, true, 2}}) {
        SCOPED_TRACE(c.pagina);
        auto r = FaturaOSDetalhada(ordens, v, OpcoesFaturaOS{c.pagina, c.obs}, empresaOS());
        EXPECT_EQ(r->title(), "Faturamento de Providência/OS");
        const report::Document d = r->prepare();
        EXPECT_EQ(d.orientation, QPageLayout::Landscape);
        EXPECT_EQ(d.pages.size(), c.paginas);
        const QString t = d.lines().join('\n');
        for (const char* esperado : {"Fatura de Providências/OS", "Outra Parte Setor Custo Unidade Conta Ident", "150,00", "25,00",
                                     "Nº Processo : 1234-56 Tribunal TJSP", "Comarca Santos UF SP", "Total Vl.Original 175,00",
                                     "Desconto 5,00", "Total a pagar 170,00"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
        EXPECT_EQ(t.contains("Obs : Obs da 7"), c.obs);
        // The folder heading is painted in the button face, its sum in grey.
        int cinzas = 0;
        // Walks every page and counts the rectangles filled with exactly this grey. The colour is
        // compared by value, so a changed shade counts as none.
        for (const report::Page& p : d.pages)
            for (const report::Item& i : p.items)
                if (const auto* b = std::get_if<report::RectItem>(&i); b && b->fill == QColor(181, 181, 181)) ++cinzas;
        // One grey sum per folder, two folders, in both cases: paging may move the sums but must
        // not add or lose one.
        EXPECT_EQ(cinzas, 2);
    }
    // Printed even without orders.
    const report::Document vazio = FaturaOSDetalhada({}, v, {}, empresaOS())->prepare();
    EXPECT_TRUE(vazio.lines().join('\n').contains("Total Vl.Original"));
}

// The payable is 180,00 out of 200,00 in both cases and only the percentage differs. That
// percentage alone decides whether the discount lines appear, while the amount in words is the
// payable's 180,00 each time.
TEST(FaturaOSLayouts, ReciboTituloDescontoEExtenso)
{
    // A receipt needs at least one payable; an empty list gives a null pointer instead of a blank
    // page.
    EXPECT_EQ(ReciboFaturaOS({}, valoresOS(), empresaOS()), nullptr);
    struct Caso {
        const char* nome;
        Currency percentual;
        bool linhasDesconto;
    };
    for (const Caso& c : {Caso{"sem desconto", {}, false}, Caso{"com desconto de 10 %", Currency(10), true}}) {
        SCOPED_TRACE(c.nome);
        auto r = ReciboFaturaOS({{1, brOS("180,00"), brOS("200,00"), c.percentual}}, valoresOS(), empresaOS());
        EXPECT_EQ(r->title(), "Recibo de Despesas");
        const QString t = textoOS(*r);
        EXPECT_TRUE(t.contains("Recibo de Providências 120")) << t.toStdString();
        EXPECT_TRUE(t.contains("200,00"));
        EXPECT_EQ(t.contains("Desconto"), c.linhasDesconto);
        // The 20,00 is 10 % of 200,00. The search is not fooled by the original amount, since
        // "200,00" does not contain the characters "20,00" in a row.
        EXPECT_EQ(t.contains("20,00"), c.linhasDesconto);
        EXPECT_EQ(t.contains("R$ 180,00"), c.linhasDesconto);
        EXPECT_TRUE(t.contains("Recebemos de Escritório Modelo"));
        EXPECT_TRUE(t.contains("a quantia supra referida de"));
        // The two parts are looked for separately, so the amount in words may wrap onto another
        // line between them.
        EXPECT_TRUE(t.contains("CENTO E OITENTA") && t.contains("REAIS")) << t.toStdString();
        // The place comes from the firm's city; the date after it stays blank on paper.
        EXPECT_TRUE(t.contains("São Paulo _____  de ________________ de _______."));
    }
}

// Goes the whole way through a written file, which the other layout tests skip. It needs the
// pdftotext program on the path. The payable carries 10 % of 250,00, so 25,00 is the discount and
// 225,00 remains.
TEST(FaturaOSLayouts, PdfLidoDeVoltaPeloPdftotext)
{
    ValoresFaturaOS v = valoresOS();
    v.total = brOS("250,00");
    const std::vector<PagavelFaturaOS> p{{1, brOS("225,00"), brOS("250,00"), Currency(10)}};
    // The directory and the PDFs in it are removed when this object goes out of scope, so it has
    // to outlive the loop.
    QTemporaryDir dir;
    struct Caso {
        const char* arquivo;
        std::unique_ptr<report::BandedReport> relatorio;
        std::vector<const char*> esperados;
    };
    // Filled by push_back because each case owns its report through a unique_ptr: a braced
    // initialiser list would copy its elements, which a move-only member forbids.
    std::vector<Caso> casos;
    casos.push_back({"fatura.pdf", FaturaOSSimples({ordemOS("P1", "7", "250,00")}, v, p, empresaOS()),
                     {"Fatura de Providências/OS", "Subtotal 250,00", "Desconto 25,00", "Total a pagar 225,00"}});
    casos.push_back({"recibo.pdf", ReciboFaturaOS(p, v, empresaOS()),
                     {"Recibo de Providências 120", "Valor Total", "R$ 225,00", "DUZENTOS E VINTE E CINCO"}});
    for (Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        const QString pdf = dir.filePath(QString::fromLatin1(c.arquivo));
        report::writePdf(c.relatorio->prepare(), pdf);
        QProcess leitor;
        // The final "-" sends the text to standard output, and -layout keeps cells of one row on
        // one line, without which a label and its amount could be read far apart.
        leitor.start("pdftotext", {"-layout", pdf, "-"});
        // Also false when the program cannot be started, so a machine without it fails here and
        // not with puzzling text mismatches below.
        ASSERT_TRUE(leitor.waitForFinished(60000));
        // Collapses each run of blanks and line breaks to one space. The column padding kept by
        // -layout disappears, and "Subtotal 250,00" can be searched for as written.
        const QString lido = QString::fromUtf8(leitor.readAllStandardOutput()).simplified();
        for (const char* e : c.esperados) EXPECT_TRUE(lido.contains(QString::fromUtf8(e))) << e << "\n" << lido.toStdString();
    }
}

TEST(FaturaOSLayouts, CabecalhoDoReciboPeloLogoEAlturaBand)
{
    struct Caso {
        int usoLogo;
        int alturaBand;
        qreal topoNome, topoTitulo; // pixels below the header's top
        bool nome;
    };
    // Without a logo the name sits at 2 and the title at 38. In the second case both are 84 pixels
    // lower, and in the third the title is 64 lower; the difference of 20 is also the difference
    // in alturaBand. The 66 of the last row is not compared, because the header has no name there.
    const std::vector<Caso> casos{{0, 20, 2, 38, true}, {1, 20, 86, 122, true}, {2, 0, 66, 102, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usoLogo);
        EmpresaFaturaOS e = empresaOS();
        e.usoLogo = c.usoLogo;
        e.alturaBand = c.alturaBand;
        // The document is kept in a named variable because findText hands out pointers to items
        // inside it; chaining the calls on a temporary would leave them dangling.
        const report::Document d = ReciboFaturaOS({{1, Currency(10), Currency(10), {}}}, valoresOS(), e)->prepare();
        ASSERT_FALSE(d.pages.empty());
        const report::TextItem* titulo = d.pages.front().findText("Recibo de Providências 120");
        ASSERT_TRUE(titulo);
        // Positions are in millimetres from the page's top and the header starts at 10, so that is
        // taken off before comparing with the converted pixels. The tolerance absorbs rounding in
        // the conversion.
        EXPECT_NEAR(titulo->rect.top() - 10, report::mmFromPixels(c.topoTitulo), 0.01);
        const report::TextItem* nome = d.pages.front().findText("Escritório Modelo");
        ASSERT_TRUE(nome);
        // With the logo alone the name stands only under the signature.
        if (c.nome) EXPECT_NEAR(nome->rect.top() - 10, report::mmFromPixels(c.topoNome), 0.01);
        else EXPECT_GT(nome->rect.top(), titulo->rect.top());
    }
}

// Grouping by folder matters only for the first print of the invoice, where it selects the
// detailed layout and title. A reprinted invoice stays simple even when grouped. The receipt after
// a generation is the one action here that does not ask for a unit.
TEST(FaturaOSAcoes, TabelaDasAcoes)
{
    struct Caso {
        AcaoImpressaoOS acao;
        bool agrupada;
        bool pergunta;
        LayoutFaturaOS layout;
        const char* titulo;
    };
    const std::vector<Caso> casos{
        {AcaoImpressaoOS::Fatura, false, true, LayoutFaturaOS::Simples, "Faturamento de Providência/OS"},
        {AcaoImpressaoOS::Fatura, true, true, LayoutFaturaOS::Detalhada, "Faturamento de Providência/OS Detalhada"},
        {AcaoImpressaoOS::ReciboAposGeracao, true, false, LayoutFaturaOS::Recibo, "Faturamento de Providência/OS"},
        {AcaoImpressaoOS::FaturaReimpressao, true, true, LayoutFaturaOS::Simples, "Faturamento de Providência/OS"},
        {AcaoImpressaoOS::ReciboReimpressao, false, true, LayoutFaturaOS::Recibo, "Faturamento de Providência/OS"},
    };
    for (const Caso& c : casos) {
        const ImpressaoOS i = ImpressaoDaAcaoOS(c.acao, c.agrupada);
        EXPECT_EQ(i.perguntaUnidade, c.pergunta);
        EXPECT_EQ(i.layout, c.layout);
        EXPECT_EQ(i.tituloExecucao, QString::fromUtf8(c.titulo));
    }
    EXPECT_EQ(ImpressaoDaAcaoOS(AcaoImpressaoOS::FaturaReimpressao, false).tituloLinha, "Fatura de Providências/OS");
}

// The unit picker of the billing screens, answering one script.
class SelecaoUnidadeOS final : public core::SelecaoUnidade {
public:
    // Counts every call before answering, so a test can tell "not asked" from "asked and
    // cancelled".
    QVariant unidadeEscolhida() const override
    {
        ++vezes;
        return resposta;
    }
    // Left unset it is an invalid QVariant, which plays the part of a cancelled picker.
    QVariant resposta;
    // Mutable because the overridden method is const and still has to count.
    mutable int vezes = 0;
};

// Replaces the two points where printing would meet a user: the unit picker becomes the scripted
// one, and the report display becomes a recorder. Tests then read which titles were shown and what
// the last report said.
class ImpressaoFaturaOSTest : public test::ExpensesTest {
protected:
    void SetUp() override
    {
        ExpensesTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before anything is installed.
        if (IsSkipped() || HasFatalFailure()) return;
        core::installService<core::SelecaoUnidade>(seletor);
        // The recorder captures this fixture, so it must not stay registered after the test.
        // Titles accumulate over a test, whereas the text is overwritten by each report.
        ui_common::setExibeRelatorio([this](report::Report& r, const QString& titulo) {
            titulos << titulo;
            impresso = r.prepare().lines().join('\n');
        });
    }
    void TearDown() override
    {
        // Runs even when SetUp stopped early, because GoogleTest calls TearDown after a skip or a
        // failure too. Both hooks are cleared before the base class takes down its own part.
        ui_common::setExibeRelatorio(nullptr);
        core::installService<core::SelecaoUnidade>(nullptr);
        ExpensesTest::TearDown();
    }
    void utilizaRodapeUnidade()
    {
        // The row goes in first and the parameters are refreshed after it; tests that never call
        // this method run with the parameter absent.
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UtilizaRodapeUnidade', 'V')");
        core::datamGer().AtualizarParametros();
    }
    // Makes one order of 10,00 per unit in the list, numbered from 1, so {"U3", "U3"} means two
    // orders of the same unit. The payable stays at 20,00 whatever the list's length.
    DadosImpressaoOS dados(const QStringList& unidades) const
    {
        DadosImpressaoOS d;
        for (int i = 0; i < unidades.size(); ++i) d.ordens.push_back(ordemOS("P1", QString::number(i + 1), "10,00", unidades[i]));
        d.valores = valoresOS();
        d.pagaveis = {{5, brOS("20,00"), brOS("20,00"), {}}};
        return d;
    }
    // Shared with the service registry, so a test can change the answer after installation and the
    // next question sees it.
    std::shared_ptr<SelecaoUnidadeOS> seletor = std::make_shared<SelecaoUnidadeOS>();
    QStringList titulos;
    QString impresso;
};

TEST_P(ImpressaoFaturaOSTest, SemOParametroNadaEPerguntado)
{
    // Starts with a stale value on purpose: with the parameter off, printing must clear it and not
    // pass an old unit on.
    QString unidade = "velha";
    EXPECT_TRUE(ImprimeFaturaOS(AcaoImpressaoOS::Fatura, dados({"U1", "U2"}), unidade));
    EXPECT_EQ(seletor->vezes, 0);
    EXPECT_TRUE(unidade.isEmpty());
    EXPECT_EQ(titulos, QStringList{"Faturamento de Providência/OS"});
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// Follows one unit variable through four prints, so the order of the steps matters: each
// expectation on the unit and on the number of questions builds on the print before it. The count
// goes 1, 2, 2, 2.
TEST_P(ImpressaoFaturaOSTest, DuasUnidadesPerguntamEUmaNao)
{
    utilizaRodapeUnidade();
    QString unidade;
    // Two units, the picker cancelled: the print stops with the message.
    EXPECT_FALSE(ImprimeFaturaOS(AcaoImpressaoOS::Fatura, dados({"U1", "U2"}), unidade));
    EXPECT_EQ(seletor->vezes, 1);
    EXPECT_EQ(prompts.lastText(), "O parâmetro que seleciona uma unidade para exibir no rodapé do relatório está ativado.\r"
                                  "Nesse caso, é obrigatória a seleção de uma unidade para prosseguir com a impressão.");
    EXPECT_TRUE(titulos.isEmpty());
    // Two units, one picked.
    seletor->resposta = "U2";
    // The order data is the same as in the cancelled print; only the picker's answer and the
    // grouping changed.
    DadosImpressaoOS d = dados({"U1", "U2"});
    d.agrupadaPorPasta = true;
    EXPECT_TRUE(ImprimeFaturaOS(AcaoImpressaoOS::Fatura, d, unidade));
    EXPECT_EQ(unidade, "U2");
    EXPECT_EQ(titulos.value(0), "Faturamento de Providência/OS Detalhada");
    // The receipt after a generation keeps the unit and asks nothing.
    EXPECT_TRUE(ImprimeFaturaOS(AcaoImpressaoOS::ReciboAposGeracao, dados({"U1", "U3"}), unidade));
    // The orders were of U1 and U3, so a U2 here can only be the unit kept from the previous
    // print.
    EXPECT_EQ(unidade, "U2");
    EXPECT_EQ(seletor->vezes, 2);
    EXPECT_TRUE(impresso.contains("Recibo de Providências 120"));
    // One unit: nothing asked, that unit taken.
    EXPECT_TRUE(ImprimeFaturaOS(AcaoImpressaoOS::FaturaReimpressao, dados({"U3", "U3"}), unidade));
    // Two orders of one unit count as a single unit, so the picker stays at two calls although the
    // list has two entries.
    EXPECT_EQ(seletor->vezes, 2);
    EXPECT_EQ(unidade, "U3");
    EXPECT_TRUE(impresso.contains("Fatura de Providências/OS")) << impresso.toStdString();
}

TEST_P(ImpressaoFaturaOSTest, ReimpressaoDoReciboLevaONumeroImpresso)
{
    // Invoice 121 was generated after 120: reprinting 120 gives its receipt.
    QString unidade;
    DadosImpressaoOS d = dados({"U1"});
    d.valores.numeroFatura = "121";
    EXPECT_TRUE(ImprimeFaturaOS(AcaoImpressaoOS::ReciboAposGeracao, d, unidade));
    // The same data object is reused with only the number changed, so the receipt's title must
    // follow the number handed in.
    d.valores.numeroFatura = "120";
    EXPECT_TRUE(ImprimeFaturaOS(AcaoImpressaoOS::ReciboReimpressao, d, unidade));
    EXPECT_TRUE(impresso.contains("Recibo de Providências 120"));
    // Holds because the recorder keeps the last report only; the text of receipt 121 was
    // overwritten by the reprint.
    EXPECT_FALSE(impresso.contains("121"));
}

// TEST_P bodies do not run until their suite is instantiated with parameters, so this line is what
// puts the three print tests to work.
LAVRIX_INSTANTIATE_DB_TEST(ImpressaoFaturaOSTest);

} // namespace
