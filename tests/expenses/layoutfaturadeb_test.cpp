// The reimbursement invoice layouts: the layout each choice takes, and the
// Portuguese invoice, the English invoice and the receipt written as PDF
// and read back by pdftotext.
#include "expenses/reports/layoutfaturadeb.h"
#include "platform/report/render.h"
#include "support/textopdf.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

TEST(LayoutFaturaDebTest, EscolhaDoLayout)
{
    struct Caso {
        const char* tipo;
        bool ingles, relacionada;
        LayoutFaturaDeb esperado;
    } casos[] = {
        {"Simples", false, false, LayoutFaturaDeb::Portugues}, {"Simples", true, false, LayoutFaturaDeb::Ingles},
        {"Despesa 1", true, false, LayoutFaturaDeb::Despesa1}, {"Despesa 2", false, false, LayoutFaturaDeb::Despesa2},
        {"Simples", true, true, LayoutFaturaDeb::PastaRelacionada},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EscolheLayoutFaturaDeb(QString::fromLatin1(c.tipo), c.ingles, c.relacionada), c.esperado) << c.tipo;
}

FaturaDebImpressa faturaDeb()
{
    FaturaDebImpressa f;
    f.empresa.nome = "Escritório Modelo";
    f.empresa.cnpj = "11.222.333/0001-81";
    f.empresa.cidade = "Curitiba";
    f.empresa.rodape = "Rua Um, 10 - Curitiba";
    f.linhasRodape = {"Linha livre um", ""};
    f.numero = "57";
    f.inicio = QDate(2026, 3, 1);
    f.fim = QDate(2026, 3, 31);
    f.razaoCliente = "Cliente Um SA";
    f.pagador = "Cliente Um SA";
    f.codigoPagador = "C1";
    f.hoje = QDate(2026, 4, 2);
    for (int i = 0; i < 2; ++i) {
        DebiteFatura d;
        d.numero = 10 + i;
        d.cliente = "C1";
        d.data = QDateTime(QDate(2026, 3, 5 + i), QTime(0, 0));
        d.tipoExt = "Custas";
        d.obs = i ? "Cópias" : "Guia";
        d.advogado = "ANA";
        d.valorT = Currency(i ? 50 : 150);
        d.valorUS = d.valorT;
        f.debites.push_back(d);
    }
    f.totalBruto = Currency(200);
    f.textoFatura = "Texto da tela";
    f.desconto = Currency(20);
    f.liquido = Currency(180);
    return f;
}

TEST(LayoutFaturaDebTest, FaturaEmPortugues)
{
    FaturaDebImpressa f = faturaDeb();
    QString t = test::TextoPdfRelatorio(*Relat(f));
    for (const char* e : {"Fatura de Reembolso de Despesas 57", "CNPJ - 11.222.333/0001-81", "Cliente: Cliente Um SA",
                          "Período: 01/03/2026 a 31/03/2026", "Advogado", "Total a pagar", "200,00", "Texto da tela", "Desconto",
                          "R$ 20,00", "Valor Liq.", "R$ 180,00", "Rua Um, 10 - Curitiba", "Linha livre um"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << "\n" << t.toStdString();
    // A reprint with the stored texts prints them, whatever the screen holds.
    f.textoFatura = "Texto armazenado";
    f.textoDesconto = "Abatimento";
    f.liquido = Currency(190);
    f.desconto = Currency(10);
    f.empresa.removerCnpj = true;
    f.empresa.prestadora = true;
    t = test::TextoPdfRelatorio(*Relat(f));
    for (const char* e : {"Texto armazenado", "Abatimento", "R$ 10,00", "R$ 190,00", "Prestador"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains("CNPJ"));
    // Balance mode's total line; the export voucher has no summary.
    f.porSaldo = true;
    t = test::TextoPdfRelatorio(*Relat(f));
    EXPECT_TRUE(t.contains("Total a pagar(Inclui saldo de conta de despesas): 200,00")) << t.toStdString();
    f.titulo = "Comprovante de Exportação numero EXP1 de Debites ";
    f.comSumario = false;
    t = test::TextoPdfRelatorio(*Relat(f));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Comprovante de Exportação numero EXP1 de Debites"))) << t.toStdString();
    EXPECT_FALSE(t.contains("Total a pagar"));
}

// The detail as pdftotext reads it: a long type and a description of several
// lines each wrap in their own columns, the lawyer's name (not his code, a
// CPF) in its own, every word whole and in order.
TEST(LayoutFaturaDebTest, ColunasSeparadasNomeDoAdvogadoEDescricaoDaDespesa)
{
    FaturaDebImpressa f = faturaDeb();
    const QString cpf = "52998224725";
    for (DebiteFatura& d : f.debites) d.advogado = cpf;
    f.responsaveis.insert(cpf, "Ana Beatriz Souza");
    f.debites[0].tipoExt = "Custas judiciais e emolumentos cartorários";
    f.debites[0].obs = "Outra Parte: Banco Central\rProc.: 0001234-56.2026.8.16.0001 Vara/Comarca: 3ª Vara Cível de Curitiba\r"
                       "Tarefa: Cópias autenticadas da petição inicial e de todos os documentos que a acompanham";
    const QString t = test::TextoPdfRelatorio(*Relat(f));
    EXPECT_TRUE(t.contains("Ana Beatriz Souza")) << t.toStdString();
    EXPECT_FALSE(t.contains(cpf)) << t.toStdString();
    // Every word of the type, of the description and of the lawyer's name
    // stands alone in the text, each column's in its order.
    const QStringList palavras = t.split(' ', Qt::SkipEmptyParts);
    for (const QString& coluna : {f.debites[0].tipoExt, QString(f.debites[0].obs).replace('\r', ' '), QString("Ana Beatriz Souza")}) {
        qsizetype de = 0;
        for (const QString& w : coluna.split(' ', Qt::SkipEmptyParts)) {
            const qsizetype i = palavras.indexOf(w, de);
            EXPECT_GE(i, 0) << w.toStdString() << "\n" << t.toStdString();
            if (i >= 0) de = i + 1;
        }
    }
    test::EsperaEmOrdem(t, {"Tarefa: Cópias autenticadas", "acompanham", "Cópias", "Total a pagar"});
    // The rows grow with their lines: the second row prints below the first one's last line.
    const report::Document doc = Relat(f)->prepare();
    const auto topo = [&](const QString& texto, bool inteiro) {
        for (const report::Item& i : doc.pages.front().items)
            if (const auto* x = std::get_if<report::TextItem>(&i); x && (inteiro ? x->text == texto : x->text.contains(texto)))
                return x->rect.top();
        return -1.0;
    };
    ASSERT_GT(topo("acompanham", false), 0);
    EXPECT_GT(topo("Cópias", true), topo("acompanham", false));
}

TEST(LayoutFaturaDebTest, FaturaEmInglesEAlturaDoCabecalho)
{
    FaturaDebImpressa f = faturaDeb();
    f.nomeCliente = "Client One Ltd";
    f.taxaConversao = Currency(2);
    const QString t = test::TextoPdfRelatorio(*Relating(f));
    for (const char* e : {"Client: Client One Ltd", "From 01/03/2026 To 31/03/2026", "Expenses Report 57", "Amount in R$",
                          "Attorney", "Total", "200,00", "Discount", "10,00", "Net Value", "90,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << "\n" << t.toStdString();
    // AlturaBand moves the header down: the title's line lies lower by its height.
    auto topoTitulo = [](const FaturaDebImpressa& x) {
        const auto r = Relat(x); // the band lives in the report
        for (const report::Element& e : r->pageHeader().elements)
            if (e.text.startsWith("Fatura de Reembolso")) return e.rect.top();
        return -1.0;
    };
    FaturaDebImpressa alta = faturaDeb();
    alta.alturaBand = 20;
    EXPECT_NEAR(topoTitulo(alta) - topoTitulo(faturaDeb()), report::mmFromPixels(20), 0.01);
}

TEST(LayoutFaturaDebTest, Recibo)
{
    FaturaDebImpressa f = faturaDeb();
    const QString t = test::TextoPdfRelatorio(*QuickRep1(f));
    for (const char* e : {"Recibo de Despesas 57", "Despesas ....", "R$ 200,00", "Recebemos de Cliente Um SA (C1)",
                          "a quantia supra referida de CENTO E OITENTA REAIS", "Valor Total", "R$ 180,00",
                          "Curitiba _____ de ________________ de _______.", "CNPJ: 11.222.333/0001-81"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << "\n" << t.toStdString();
    // The screen's default text opens with "referente a": the words print once;
    // the payer's CNPJ with its punctuation.
    f.textoRecibo = "referente a reembolso de despesas.";
    f.codigoPagador = "11222333000181";
    const QString r = test::TextoPdfRelatorio(*QuickRep1(f));
    EXPECT_EQ(r.count("referente a"), 1) << r.toStdString();
    EXPECT_TRUE(r.contains("referente a reembolso de despesas.")) << r.toStdString();
    EXPECT_TRUE(r.contains("Recebemos de Cliente Um SA (11.222.333/0001-81)")) << r.toStdString();
}

// The English client line and columns by the options and the installation.
TEST(LayoutFaturaDebTest, LinhaDoClienteEColunasEmIngles)
{
    struct Caso {
        const char* perfil;
        bool grupo, outro;
        const char* conta;
        const char* esperado;
    } casos[] = {
        {"", false, false, "", "Client: Client One Ltd"},
        {"", false, false, "A1", "Client: Client One Ltd - A1"},
        {"", true, false, "A1", "Client: Grupo Ltd"},
        {"", false, true, "A1", "Client: Grupo Ltd"},
        {"Tobrin", false, false, "A1", "Client: Client One Ltd"},
        {"QuillonBH", false, false, "A1", "Client: Client One Ltd"},
    };
    for (const Caso& c : casos) {
        FaturaDebImpressa f = faturaDeb();
        f.perfil = c.perfil;
        f.porGrupo = c.grupo;
        f.outroCliente = c.outro;
        f.nomeCliente = "Grupo Ltd";
        EXPECT_EQ(LinhaClienteInglesDeb(f, "Client One Ltd", c.conta), c.esperado) << c.perfil << c.conta;
    }
    FaturaDebImpressa f = faturaDeb();
    for (DebiteFatura& d : f.debites) {
        d.cliExt = "Client One Ltd";
        d.prConta = "A1";
        d.solicitante = "Maria";
    }
    f.responsaveis = {{"ANA", "Ana Souza"}};
    QString t = test::TextoPdfRelatorio(*Relating(f));
    for (const char* e : {"Client: Client One Ltd - A1", "Attorney", "Requested by", "Ana Souza", "Maria"})
        EXPECT_TRUE(t.contains(e)) << e << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains("Number")); // "Exibir número Debite/FT" unchecked
    EXPECT_FALSE(t.contains("Folder"));
    f.exibeNumero = true;
    EXPECT_TRUE(test::TextoPdfRelatorio(*Relating(f)).contains("Number"));
    f.perfil = "Tobrin";
    f.empresa.creditos = {"Feito com Lavrix"};
    t = test::TextoPdfRelatorio(*Relating(f));
    for (const char* e : {"Number", "Attorney", "Requested by", "Feito com Lavrix"}) EXPECT_FALSE(t.contains(e)) << e;
    f.perfil = "Ulmo-SP";
    f.ordemPasta = true;
    EXPECT_TRUE(test::TextoPdfRelatorio(*Relating(f)).contains("Folder"));
}

} // namespace
