// The time-sheet invoice layouts without a database: which layout a print
// uses, the franchise box, the invoice's pages and groups, the receipt's
// total and words, the installation's own invoice, and one PDF read back
// by pdftotext.
#include "billing/reports/layoutfaturaficha.h"
#include "support/textopdf.h"
#include "billing/reports/recibohonorarios.h"
#include "billing/rules/escolhalayoutfatura.h"

#include "platform/report/render.h"

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::billing;
using namespace lavrix::billing::timesheet;

namespace {

Currency reaisFicha(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

FichaFaturamento fichaLayout(int numero, int tipoF, const char* tempo, const char* quant, const char* valorT, const char* pasta)
{
    FichaFaturamento f;
    f.numero = numero;
    f.tipoF = tipoF;
    f.tempo = QString::fromLatin1(tempo);
    f.quant = reaisFicha(quant);
    f.valor = reaisFicha("100");
    f.valorT = f.valorConvT = reaisFicha(valorT);
    f.valorConv = f.valor;
    f.advogado = QStringLiteral("ANA");
    f.nomeExt = QStringLiteral("Ana Lima");
    f.cliente = QStringLiteral("C1");
    f.cliExt = QStringLiteral("Cliente Um SA");
    f.data = QDate(2026, 3, 10).startOfDay();
    f.obs = QStringLiteral("Reunião ") + QString::number(numero);
    f.tipoExt = QStringLiteral("Consultoria");
    f.pasta = QString::fromLatin1(pasta);
    f.descPasta = QStringLiteral("Pasta ") + f.pasta;
    return f;
}

FaturaFichaImpressa faturaLayout()
{
    FaturaFichaImpressa f;
    f.fichas = {fichaLayout(1, 0, "01:30", "0", "150", "P1"), fichaLayout(2, 0, "00:45", "0", "75", "P2"),
                fichaLayout(3, 1, "", "1.5", "300", "P1")};
    f.empresa.nome = QStringLiteral("Souza Advogados");
    f.empresa.cnpj = QStringLiteral("12.345.678/0001-90");
    f.empresa.rodape = QStringLiteral("Av. Paulista, 1000");
    f.empresa.cidade = QStringLiteral("São Paulo");
    f.empresa.usoLogo = 1;
    f.cliente = QStringLiteral("C1");
    f.razaoCliente = QStringLiteral("Cliente Um SA");
    f.nomeCliente = QStringLiteral("Client One");
    f.inicio = QDate(2026, 3, 1);
    f.fim = QDate(2026, 3, 31);
    f.linhasRodape = {QStringLiteral("Rodapé um"), QString()};
    f.hoje = QDate(2026, 4, 10);
    return f;
}

QStringList paginasTexto(report::Report& r)
{
    QStringList paginas;
    for (const report::Page& p : r.prepare().pages) {
        QStringList linhas;
        for (const QString& l : p.lines()) linhas << l.simplified();
        paginas << linhas.join(QLatin1Char('\n'));
    }
    return paginas;
}

} // namespace

TEST(EscolhaLayoutFatura, ByPathOptionsClientAndProfile)
{
    OpcoesLayoutFatura agrupa;
    agrupa.agrupaContaPastaProcesso = true;
    OpcoesLayoutFatura relacionada = agrupa;
    relacionada.pastaRelacionada = true;
    OpcoesLayoutFatura reimpressaoAgrupada;
    reimpressaoAgrupada.reimpressaoAgrupada = true;
    OpcoesLayoutFatura reais;
    reais.inglesRetencaoReais = true;
    using C = CaminhoFatura;
    using L = LayoutFaturaFicha;
    struct Caso {
        C caminho;
        OpcoesLayoutFatura opcoes;
        bool ingles;
        const char* perfil;
        L esperado;
    };
    const Caso casos[] = {
        {C::Previa, {}, false, "", L::QuickRep2},
        {C::Previa, agrupa, false, "", L::repGrupo},
        {C::Previa, relacionada, true, "", L::repRelac},
        {C::AposGeracao, agrupa, false, "Ostrem", L::repGrupo},
        {C::ReimpressaoFatura, agrupa, false, "", L::QuickRep2},
        {C::ReimpressaoFatura, reimpressaoAgrupada, true, "", L::repGrupo},
        {C::Previa, {}, true, "Ostrem", L::Relating},
        {C::Previa, {}, false, "Ostrem", L::qrFaturaHonorarioOstrem},
        {C::AposGeracao, {}, false, "Ostrem", L::QuickRep2},
        {C::Impressora, relacionada, false, "Ostrem", L::QuickRep2},
        {C::Impressora, {}, true, "", L::Relating},
        {C::ReimpressaoFatura, reais, false, "Drovin", L::Relating},
        {C::AposGeracao, reais, false, "Drovin", L::Relating},
        {C::Previa, reais, false, "Drovin", L::QuickRep2},
        {C::Recibo, agrupa, true, "Ostrem", L::QuickRep1},
        {C::ReciboImpressora, {}, false, "", L::QuickRep1},
        {C::ReimpressaoRecibo, {}, false, "", L::QuickRep1},
        {C::Capa, {}, false, "", L::repCapa},
        {C::Capa, {}, false, "QuillonBH", L::CapaCliente},
    };
    int i = 0;
    for (const Caso& c : casos)
        EXPECT_EQ(EscolheLayoutFatura(c.caminho, c.opcoes, c.ingles, QString::fromLatin1(c.perfil)), c.esperado) << "case " << i++;
}

TEST(FranquiaFaturaFicha, HoursUsedAndBalance)
{
    struct Caso {
        double horas, usados;
        const char *franquia, *utilizadas, *saldo;
    };
    const Caso casos[] = {
        {10.5, 480, "10:30", "08:00", "02:30"},
        {10.5, 700, "10:30", "11:40", "-01:10"},
        {0, 30, "00:00", "00:30", "-00:30"},
        {2, 0, "02:00", "00:00", "02:00"},
    };
    for (const Caso& c : casos) {
        const TextosFranquia t = TextosDaFranquia({c.horas, c.usados});
        EXPECT_EQ(t.franquia, QLatin1String(c.franquia));
        EXPECT_EQ(t.utilizadas, QLatin1String(c.utilizadas));
        EXPECT_EQ(t.saldo, QLatin1String(c.saldo));
    }
}

TEST(FaturaFichaLayout, EachKindOnItsOwnPageWithItsSubtotal)
{
    FaturaFichaImpressa f = faturaLayout();
    f.agrupamento = AgrupamentoFatura::Pasta;
    auto r = QuickRep2(f);
    const QStringList paginas = paginasTexto(*r);
    ASSERT_EQ(paginas.size(), 2);
    // Time sheets first, "h:mm" subtotal; the task on the next page.
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Fatura de Honorários Advocatícios"))) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Tempo"))) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Total Ficha Tempo 2:15"))) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("SubTotal R$ 150,00"))) << paginas[0].toStdString();
    EXPECT_FALSE(paginas[0].contains(QStringLiteral("Reunião 3")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Quant."))) << paginas[1].toStdString();
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Total Tarefa 1,50 R$ 300,00"))) << paginas[1].toStdString();
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Total a pagar R$ 525,00"))) << paginas[1].toStdString();
    for (const QString& p : paginas) {
        EXPECT_TRUE(p.contains(QStringLiteral("Cliente : Cliente Um SA")));
        EXPECT_TRUE(p.contains(QStringLiteral("Rodapé um")));
        EXPECT_TRUE(p.contains(QStringLiteral("CNPJ: 12.345.678/0001-90")));
    }
    // No number before generation; the number after it.
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Fatura de Honorários Advocatícios\n")));
    f.opcoes.numero = QStringLiteral("F-77");
    EXPECT_TRUE(paginasTexto(*QuickRep2(f))[0].contains(QStringLiteral("Fatura de Honorários Advocatícios F-77")));
    f.opcoes.titulo = QStringLiteral("Comprovante de Exportação");
    EXPECT_FALSE(paginasTexto(*QuickRep2(f))[0].contains(QStringLiteral("F-77")));
}

TEST(FaturaFichaLayout, LogoUseFirmNameAndCnpjLine)
{
    FaturaFichaImpressa f = faturaLayout();
    f.empresa.logo = QImage(20, 20, QImage::Format_RGB32);
    f.empresa.logo.fill(Qt::red);
    f.alturaBand = 40;
    struct Caso {
        int uso;
        bool nome;
        bool logo;
    };
    for (const Caso c : {Caso{0, true, false}, Caso{1, true, true}, Caso{2, false, true}}) {
        f.empresa.usoLogo = c.uso;
        const report::Document d = QuickRep2(f)->prepare();
        EXPECT_EQ(d.lines().join(QLatin1Char('\n')).contains(QStringLiteral("Souza Advogados")), c.nome) << c.uso;
        const bool temImagem = std::any_of(d.pages[0].items.begin(), d.pages[0].items.end(),
                                           [](const report::Item& i) { return std::holds_alternative<report::ImageItem>(i); });
        EXPECT_EQ(temImagem, c.logo) << c.uso;
        // Without logo the header keeps its plain height whatever AlturaBand holds.
        const report::TextItem* titulo = d.pages[0].findText(QStringLiteral("Fatura de Honorários Advocatícios  "));
        ASSERT_TRUE(titulo);
        EXPECT_NEAR(titulo->rect.top(), 10 + report::mmFromPixels(c.uso == 0 ? 37 : 77), 0.01) << c.uso;
    }
    // The footer unit's CNPJ and footer; Remover_CNPJ removes the line all the same.
    f.empresa.rodapeUnidade = true;
    f.empresa.cnpjUnidade = QStringLiteral("99.888.777/0001-66");
    f.empresa.rodapeDaUnidade = QStringLiteral("Rua da Filial, 5");
    f.opcoes.unidadeRodape = QStringLiteral("U2");
    QString texto = QuickRep2(f)->prepare().lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(QStringLiteral("CNPJ: 99.888.777/0001-66")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Rua da Filial, 5")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Av. Paulista")));
    f.empresa.removerCnpj = true;
    texto = QuickRep2(f)->prepare().lines().join(QLatin1Char('\n'));
    EXPECT_FALSE(texto.contains(QStringLiteral("CNPJ:")));
}

TEST(FaturaFichaLayout, TheFranchiseBoxFollowsTheTimeSheetsSubtotal)
{
    FaturaFichaImpressa f = faturaLayout();
    f.franquia = [](const FichaFaturamento& x) -> std::optional<FranquiaFatura> {
        if (x.tipoF == 1) return std::nullopt;
        return FranquiaFatura{10.5, 700};
    };
    const QStringList paginas = paginasTexto(*QuickRep2(f));
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Franquia: 10:30"))) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Horas Utilizadas: 11:40")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Saldo Final do Período: -01:10")));
    EXPECT_FALSE(paginas[1].contains(QStringLiteral("Franquia:")));
}

TEST(FaturaFichaLayout, TheLawyerColumnWithItsGroup)
{
    struct Caso {
        const char* perfil;
        bool grupoAdvogado, nome, grupo;
        const char* esperado;
    };
    const Caso casos[] = {
        {"", false, false, false, "Ana Lima Consultoria"},
        {"", true, false, false, "Ana Lima (SOC) Consultoria"},
        {"Lumor", false, true, true, "Ana Lima (SOC) Consultoria"},
        {"Lumor", true, true, false, "Ana Lima Consultoria"},
        {"Lumor", false, false, true, "SOC Consultoria"},
    };
    for (const Caso& c : casos) {
        FaturaFichaImpressa f = faturaLayout();
        f.perfil = QString::fromLatin1(c.perfil);
        f.gruposAdvogado = {{QStringLiteral("ANA"), QStringLiteral("SOC")}};
        f.grupoAdvogado = c.grupoAdvogado;
        f.exibeNomeAdvogado = c.nome;
        f.exibeGrupoAdvogado = c.grupo;
        const QString pagina = paginasTexto(*QuickRep2(f)).value(0);
        EXPECT_TRUE(pagina.contains(QString::fromLatin1(c.esperado) + QStringLiteral(" 10/03/2026"))) << c.esperado << "\n"
                                                                                                     << pagina.toStdString();
    }
    // The installation's captions of the lawyer and type columns.
    FaturaFichaImpressa f = faturaLayout();
    f.perfil = QStringLiteral("Ostrem");
    EXPECT_TRUE(paginasTexto(*QuickRep2(f)).value(0).contains(QStringLiteral("Advogado/Estagiário Atividade Data Tempo")));
}

TEST(FaturaFichaLayout, TheEnglishInvoiceHasItsCaptionsAndPlainAmounts)
{
    FaturaFichaImpressa f = faturaLayout();
    f.opcoes.numero = QStringLiteral("F-9");
    const QStringList paginas = paginasTexto(*Relating(f));
    ASSERT_EQ(paginas.size(), 2);
    for (const char* t : {"Invoice F-9", "Cliente : Client One", "From 01/03/2026 To 31/03/2026", "Amount in R$", "Attorney",
                          "Rate/Hour", "Total Time 2:15 225,00"})
        EXPECT_TRUE(paginas[0].contains(QString::fromUtf8(t))) << t << "\n" << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Rate/Un.")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Total 525,00"))) << paginas[1].toStdString();

    // Where the installation asks, with "Fatura em inglês com retenções em reais": the lines and the total less them.
    f.perfil = QStringLiteral("Drovin");
    f.inglesRetencaoReais = true;
    f.figura.RetIRRF = reaisFicha("7.88");
    f.figura.TotalRetencao = reaisFicha("7.88");
    f.retencoes.nomes = QStringList{QStringLiteral("IRRF")};
    f.retencoes.aliquotas = QStringList{QStringLiteral("1.50 %")};
    f.retencoes.valores = QStringList{QStringLiteral("R$ 7,88")};
    const QString drovin = paginasTexto(*Relating(f)).value(1);
    for (const char* t : {"Retentions :", "IRRF 1.50 % R$ 7,88", "Total 517,12"})
        EXPECT_TRUE(drovin.contains(QString::fromLatin1(t))) << t << "\n" << drovin.toStdString();
}

TEST(FaturaFichaLayout, RetentionPercentAndTheCompanyNote)
{
    struct Caso {
        bool sobreBruto, semDesconto;
        const char* desconto;
        const char* esperado;
    };
    const Caso casos[] = {
        {false, false, "0", "6,00 %"},     // 30 of 500
        {false, false, "50", "12,00 %"},   // 30 of 250
        {false, true, "50", "6,00 %"},
        {true, false, "50", "6,00 %"},
        {false, false, "100", " 0.00 %"},  // nothing left to retain on
        {true, false, "100", "6,00 %"},
    };
    for (const Caso& c : casos) {
        FaturaFichaImpressa f = faturaLayout();
        f.fichas = {fichaLayout(1, 0, "05:00", "0", "500", "P1")};
        f.retencaoSobreBruto = c.sobreBruto;
        f.percRetSemDesc = c.semDesconto;
        f.desconto = DescontoFatura::percentual(reaisFicha(c.desconto));
        f.figura.TotalRetencao = reaisFicha("30");
        EXPECT_EQ(PercentualRetencaoFatura(f, QStringLiteral(" 0.00 %")).simplified(), QString::fromLatin1(c.esperado).simplified())
            << c.desconto << c.sobreBruto << c.semDesconto;
    }
    // The exemption note: for a company, not for a person.
    FaturaFichaImpressa f = faturaLayout();
    f.perfil = QStringLiteral("Zeph");
    for (const bool pessoa : {false, true}) {
        f.pessoaFisica = pessoa;
        EXPECT_EQ(paginasTexto(*QuickRep2(f)).join('\n').contains(QStringLiteral("É dispensada a retenção")), !pessoa) << pessoa;
    }
}

TEST(FaturaFichaLayout, AReprintInAnotherCurrencyRecomputesItsRetentions)
{
    struct Caso {
        const char* nome;
        bool reimpressao, converte, semDesconto;
        const char* moeda;
        const char* perfil;
        const char* irrf;
        const char* total;
    };
    const Caso casos[] = {
        {"after the discount", true, false, false, "USD", "", "13.5", "40.5"},
        {"on the gross", true, false, true, "USD", "", "15", "45"},
        {"in reais", true, false, false, "R$", "", "1", "5"},
        {"converted", true, true, false, "USD", "", "1", "5"},
        {"own layout", true, false, false, "USD", "Ostrem", "1", "5"},
        {"not a reprint", false, false, false, "USD", "", "1", "5"},
    };
    for (const Caso& c : casos) {
        FaturaFichaImpressa f = faturaLayout();
        f.fichas = {fichaLayout(1, 0, "10:00", "0", "1000", "P1")};
        f.opcoes.reimpressao = c.reimpressao;
        f.converte = c.converte;
        f.percRetSemDesc = c.semDesconto;
        f.moedaFatura = QString::fromLatin1(c.moeda);
        f.perfil = QString::fromLatin1(c.perfil);
        f.desconto = DescontoFatura::percentual(reaisFicha("10"));
        f.figura.RetIRRF = reaisFicha("1");
        f.figura.RetCOFINS = reaisFicha("4");
        f.figura.TotalRetencao = reaisFicha("5");
        core::ValoresRetencao p;
        p.irrf = reaisFicha("1.5");
        p.cofins = reaisFicha("3");
        f.percentuaisEmitidos = p;
        RecalculaRetencaoReimpressao(f);
        EXPECT_EQ(f.figura.RetIRRF, reaisFicha(c.irrf)) << c.nome;
        EXPECT_EQ(f.figura.TotalRetencao, reaisFicha(c.total)) << c.nome;
    }
}

TEST(ReciboHonorarios, TotalToPayAndAmountInWords)
{
    FaturaFichaImpressa f = faturaLayout();
    f.fichas = {fichaLayout(1, 0, "10:00", "0", "1000", "P1")};
    f.desconto = DescontoFatura::percentual(reaisFicha("10"));
    f.figura.RetIRRF = reaisFicha("15");
    f.figura.RetCOFINS = reaisFicha("46.5");
    f.figura.TotalRetencao = reaisFicha("61.5");
    EXPECT_EQ(TotalReciboFatura(f), reaisFicha("838.5"));
    f.opcoes.numero = QStringLiteral("F-77");
    const QString texto = paginasTexto(*QuickRep1(f)).join(QLatin1Char('\n'));
    for (const char* t : {"Recibo de Honorários F-77", "Honorários...... 1.000,00", "Desconto...... 100,00 10,0 %",
                          "Total a pagar...... 838,50", "OITOCENTOS E TRINTA E OITO",
                          "Recebemos de C1 - Cliente Um SA", "São Paulo _____ de ________________ de _______.",
                          "Este recibo só terá valor após a quitação da fatura."})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // The PDF holds the amounts in Brazilian form whatever the machine's locale.
    const QLocale antes;
    for (const QLocale& l : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(l);
        const QString pdf = test::TextoPdfRelatorio(*QuickRep1(f));
        for (const char* t : {"Honorários...... 1.000,00", "Desconto...... 100,00 10,0 %", "Total a pagar...... 838,50"})
            EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << l.name().toStdString() << ": " << t << "\n" << pdf.toStdString();
    }
    QLocale::setDefault(antes);
    // "Não Reter": no retention line.
    f.naoReter = true;
    EXPECT_FALSE(paginasTexto(*QuickRep1(f)).join(QLatin1Char('\n')).contains(QStringLiteral("--->")));
}

TEST(FaturaOstrem, ATaxOfZeroShowsADashUnlessItsRateIs999)
{
    FaturaFichaImpressa f = faturaLayout();
    f.perfil = QStringLiteral("Ostrem");
    f.aliquotas = {1.5, 999, 0.65, 1};
    f.figura.RetIRRF = reaisFicha("7.88");
    f.figura.TotalRetencao = reaisFicha("7.88");
    QString texto = paginasTexto(*qrFaturaHonorarioOstrem(f)).join(QLatin1Char('\n'));
    for (const char* t : {"I.R.R.F. - 1,50 % 7,88", "PIS - -", "CSLL - -", "Total Tempo 2:15", "Total a pagar 517,12"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("% 0,00"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("COFINS - -")));
    // Without retention the fixed captions.
    f.naoReter = true;
    texto = paginasTexto(*qrFaturaHonorarioOstrem(f)).join(QLatin1Char('\n'));
    for (const char* t : {"I.R.R.F. - 1,5% -", "COFINS - 3% -", "PIS - 0,65% -", "CSLL - 1% -"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

// A layout written as PDF and read back by pdftotext.
static QString textoPdfFicha(report::Report& r)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("layout.pdf"));
    report::writePdf(r.prepare(), pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

TEST(ReciboHonorarios, TheClientsCnpjWithItsPunctuationAndTheReceiptTextOnce)
{
    FaturaFichaImpressa f = faturaLayout();
    f.cliente = QStringLiteral("11222333000181");
    for (FichaFaturamento& x : f.fichas) x.cliente = f.cliente;
    struct Caso {
        const char* texto;
        const char* linha;
    } casos[] = {
        {"referente a honorários de serviços profissionais prestados.", "referente a honorários de serviços profissionais prestados."},
        {"honorários de março.", "referente a honorários de março."},
    };
    for (const Caso& c : casos) {
        f.textoRecibo = QString::fromUtf8(c.texto);
        const QString texto = textoPdfFicha(*QuickRep1(f));
        EXPECT_TRUE(texto.contains(QStringLiteral("CNPJ/CPF: 11.222.333/0001-81"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Recebemos de 11.222.333/0001-81 - Cliente Um SA"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.linha))) << c.texto << "\n" << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("referente a")), 1) << c.texto << "\n" << texto.toStdString();
    }
}

TEST(FaturaFichaLayout, OneInvoiceWrittenAsPdf)
{
    FaturaFichaImpressa f = faturaLayout();
    f.opcoes.numero = QStringLiteral("F-77");
    f.vencimento = QDate(2026, 4, 20);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("fatura.pdf"));
    report::writePdf(QuickRep2(f)->prepare(), pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const char* t : {"Fatura de Honorários Advocatícios F-77", "Cliente : Cliente Um SA", "Vencimento: 20/04/2026", "R$ 225,00",
                          "Total a pagar", "R$ 525,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // No due date known: none printed.
    f.vencimento = QDate();
    EXPECT_FALSE(textoPdfFicha(*QuickRep2(f)).contains(QStringLiteral("Vencimento")));
}
