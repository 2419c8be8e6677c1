// The invoice print without a database: the computed values, the payment
// sentences by option and installation, the five layouts read through their
// page text, and one PDF read back by pdftotext.
#include "billing/reports/layoutsfatura.h"
#include "billing/rules/calculofatura.h"
#include "billing/rules/frasespagamento.h"

#include "platform/report/render.h"

#include <QProcess>
#include <functional>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::billing;

namespace {

Currency reaisFat(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

LinhaFaturaCpr linhaLayout()
{
    LinhaFaturaCpr l;
    l.razao = QStringLiteral("Acme Comércio SA");
    l.cliente = QStringLiteral("11222333000181");
    l.endereco = QStringLiteral("Rua Direita");
    l.numero = QStringLiteral("10");
    l.bairro = QStringLiteral("Centro");
    l.cidade = QStringLiteral("Campinas");
    l.uf = QStringLiteral("SP");
    l.cobEndereco = QStringLiteral("Caixa Postal 99");
    l.cobCidade = QStringLiteral("Sorocaba");
    l.contato = QStringLiteral("Beatriz");
    l.moeda = QStringLiteral("R$");
    l.numdoc = QStringLiteral("F-77");
    l.unidade = QStringLiteral("U1");
    l.dtVencim = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    l.valor = reaisFat("1000");
    l.valorOr = reaisFat("1000");
    return l;
}

ImpressaoFatura impressaoLayout()
{
    ImpressaoFatura f;
    f.linha = linhaLayout();
    f.campos = CalculaCamposFatura(f.linha, {});
    f.textos = TextosDaFatura(false, {}, false);
    f.formaAviso = FormaAvisoPadrao;
    f.observacao = QStringLiteral("Honorários de março");
    f.impressoEm = QDateTime(QDate(2026, 3, 1), QTime(9, 30, 15));
    f.empresa.nome = QStringLiteral("Souza Advogados");
    f.empresa.cnpj = QStringLiteral("12.345.678/0001-90");
    f.empresa.cidade = QStringLiteral("São Paulo");
    f.empresa.uf = QStringLiteral("SP");
    f.empresa.telefone = QStringLiteral("11 3333-4444");
    f.empresa.rodape = QStringLiteral("Av. Paulista, 1000");
    f.bancoAtual = {QStringLiteral("B1"), QStringLiteral("Banco Azul"), QStringLiteral("0001"), QStringLiteral("12345-6")};
    f.bancoDeposito = f.bancoAtual;
    return f;
}

QString textoLayout(report::Report& r) { return r.prepare().lines().join(QLatin1Char('\n')); }

} // namespace

TEST(CalculoFatura, ComputedValuesFollowDiscountRetentionAndTheBoxes)
{
    struct Caso {
        const char* nome;
        const char* desconto;
        const char* valor;
        const char* valorOr;
        const char* irrf;
        OpcoesCalculoFatura opcoes;
        const char* valorFat;
        const char* descontoVal;
        const char* valorLiq;
        const char* valorRet;
    };
    OpcoesCalculoFatura semRet;
    semRet.semRetencao = true;
    OpcoesCalculoFatura ingles;
    ingles.ingles = true;
    OpcoesCalculoFatura inglesImpostos = ingles;
    inglesImpostos.exibirImpostos = true;
    const Caso casos[] = {
        {"total discount", "100", "0", "500", "0", {}, "500", "500", "0", "0"},
        {"20 percent", "20", "800", "1000", "0", {}, "1000", "200", "800", "0"},
        {"no discount", "0", "985", "1000", "15", {}, "1000", "0", "985", "15"},
        {"retention off", "0", "985", "1000", "15", semRet, "1000", "0", "1000", "0"},
        {"english", "0", "985", "1000", "15", ingles, "1000", "0", "1000", "15"},
        {"english with taxes", "0", "985", "1000", "15", inglesImpostos, "1000", "0", "985", "15"},
    };
    for (const Caso& c : casos) {
        LinhaFaturaCpr l;
        l.desconto = reaisFat(c.desconto);
        l.valor = reaisFat(c.valor);
        l.valorOr = reaisFat(c.valorOr);
        l.irrf = reaisFat(c.irrf);
        const CamposFatura r = CalculaCamposFatura(l, c.opcoes);
        EXPECT_EQ(r.valorFat, reaisFat(c.valorFat)) << c.nome;
        EXPECT_EQ(r.descontoVal, reaisFat(c.descontoVal)) << c.nome;
        EXPECT_EQ(r.valorLiq, reaisFat(c.valorLiq)) << c.nome;
        EXPECT_EQ(r.valorRet, reaisFat(c.valorRet)) << c.nome;
    }
}

TEST(CalculoFatura, EstimatesUseTheUnitsRatesElseTheSettingsRow)
{
    LinhaFaturaCpr l;
    l.valorOr = reaisFat("1000");
    l.aliquotaISS = reaisFat("5");
    l.aliquotaINSS = reaisFat("11");
    OpcoesCalculoFatura o;
    o.aliquotasSistema.iss = reaisFat("2");
    o.aliquotasSistema.pis = reaisFat("0.65");
    const CamposFatura semUnidade = CalculaCamposFatura(l, o);
    EXPECT_EQ(semUnidade.impostoISS, reaisFat("20"));
    EXPECT_EQ(semUnidade.impostoINSS, Currency());
    EXPECT_EQ(semUnidade.impostosTotal, reaisFat("26.5"));
    l.unidade = QStringLiteral("U1");
    const CamposFatura comUnidade = CalculaCamposFatura(l, o);
    EXPECT_EQ(comUnidade.impostoISS, reaisFat("50"));
    EXPECT_EQ(comUnidade.impostoINSS, reaisFat("110"));
    EXPECT_EQ(comUnidade.impostosTotal, reaisFat("160"));
    EXPECT_EQ(comUnidade.vencIngles, QString());
    l.dtVencim = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    EXPECT_EQ(CalculaCamposFatura(l, o).vencIngles, QStringLiteral("March 5, 2026"));
    l.prConta = QStringLiteral("P-1");
    l.razao = QStringLiteral("Acme");
    EXPECT_EQ(CalculaCamposFatura(l, o).extCliente, QStringLiteral("Acme - P-1"));
}

TEST(CalculoFatura, TheGroupingCheckAndTheTextsByKind)
{
    EXPECT_TRUE(VerificaGrupoFatura(SelecaoFatura::Selecionada, 2).isEmpty());
    EXPECT_EQ(VerificaGrupoFatura(SelecaoFatura::Selecionada, 0), MensagemFaturaInconsistente());
    EXPECT_EQ(VerificaGrupoFatura(SelecaoFatura::Documento, 0), MensagemFaturaInconsistente());
    EXPECT_TRUE(VerificaGrupoFatura(SelecaoFatura::Documento, 1).isEmpty());
    EXPECT_EQ(VerificaGrupoFatura(SelecaoFatura::Documento, 3), MensagemAgrupamentoDocumento());
    EXPECT_EQ(VerificaGrupoFatura(SelecaoFatura::Todas, 2), MensagemAgrupamentoTodas());
    EXPECT_TRUE(MensagemAgrupamentoDocumento().contains(QStringLiteral("- Unidade \r- Nº Pasta \r")));
    EXPECT_TRUE(MensagemFaturaInconsistente().startsWith(
        QStringLiteral("Foi detectada uma inconsistência na fatura a ser impressa. \rConfira seus dados. \r")));

    EXPECT_EQ(TextosDaFatura(true, {}, false).tituloDocumento, QStringLiteral("Fatura de Prestação de Serviços"));
    EXPECT_EQ(TextosDaFatura(false, {}, false).tituloRecibo, QStringLiteral("Recibo de Honorários"));
    EXPECT_EQ(TextosDaFatura(false, QStringLiteral("Drovin"), false).referente,
              QStringLiteral("aos serviços profissionais prestados :"));
    EXPECT_EQ(TextosDaFatura(false, QStringLiteral("Zeph"), false).descricaoCabecalho, QStringLiteral("Honorários Advocatícios"));
    EXPECT_EQ(TextosDaFatura(true, QStringLiteral("Zeph"), true).tituloDocumento, QStringLiteral("Fatura de Reembolso de Despesas"));
}

TEST(FrasesPagamento, OneSentencePerOptionAndInstallation)
{
    struct Caso {
        FormaPagamento forma;
        const char* perfil;
        bool comBanco;
        const char* inicio;
        const char* contem;
    };
    const Caso casos[] = {
        {FormaPagamento::DepositoConta, "", true, "O pagamento poderá ser feito mediante remessa de cheque à Souza Advogados, ou depósito",
         "do Banco Azul de nº 12345-6 (Ag. 0001), caso em que pedimos SEJAMOS AVISADOS DESSE DEPÓSITO, pelo telefone 11 3333-4444."},
        {FormaPagamento::DepositoConta, "", false, "O pagamento poderá ser feito mediante remessa de cheque à Souza Advogados.", ""},
        {FormaPagamento::DepositoConta, "Norvik", true,
         "O pagamento deverá ser efetuado mediante remessa de cheque ou dinheiro à Souza Advogados.", ""},
        {FormaPagamento::DepositoConta, "Zeph", true, "O pagamento poderá", "11 3333-4444 ou pelo e-mail fin@souza.adv.br."},
        {FormaPagamento::Boleta, "", true, "O pagamento poderá ser feito via ficha de compensação",
         "somente nas agências do Banco Azul.\n\n, ou por carta"},
        {FormaPagamento::Carteira, "", true, "O pagamento poderá ser feito em carteira.\n\n, ou por carta", ""},
        {FormaPagamento::BoletaCheque, "", true,
         "O pagamento poderá ser feito mediante quitação da boleta anexa ou por remessa de cheque à Souza Advogados, ou depósito", ""},
        {FormaPagamento::BoletaCheque, "Erlum", true,
         "O pagamento poderá ser feito mediante quitação da boleta anexa ou por remessa de cheque à Souza Advogados, ou ainda, por "
         "depósito em nossa conta corrente do Banco Azul",
         "pelo telefone 11 3333-4444, ramal 21."},
    };
    for (const Caso& c : casos) {
        DadosPagamento d;
        d.forma = c.forma;
        d.perfil = QString::fromLatin1(c.perfil);
        d.empresa = QStringLiteral("Souza Advogados");
        d.telefone = QStringLiteral("11 3333-4444");
        d.email = QStringLiteral("fin@souza.adv.br");
        d.ramal = QStringLiteral("21");
        d.formaAviso = FormaAvisoPadrao;
        d.bancoAtual = {QStringLiteral("B1"), QStringLiteral("Banco Azul"), QStringLiteral("0001"), QStringLiteral("12345-6")};
        if (c.comBanco) d.bancoDeposito = d.bancoAtual;
        const QString frase = FrasePagamento(d);
        EXPECT_TRUE(frase.startsWith(QString::fromUtf8(c.inicio))) << c.perfil << " " << int(c.forma) << ": " << frase.toStdString();
        EXPECT_TRUE(frase.contains(QString::fromUtf8(c.contem))) << c.perfil << " " << int(c.forma) << ": " << frase.toStdString();
    }
    DadosPagamento semBanco;
    semBanco.forma = FormaPagamento::Boleta;
    EXPECT_TRUE(FrasePagamento(semBanco).contains(QStringLiteral("somente nas agências do .")));
    DadosPagamento ingles;
    ingles.empresa = QStringLiteral("Souza Advogados");
    ingles.cidade = QStringLiteral("São Paulo");
    ingles.uf = QStringLiteral("SP");
    EXPECT_TRUE(FrasePagamentoIngles(ingles).contains(QStringLiteral("wire transfer to Souza Advogados'´s  account")));
    EXPECT_TRUE(FrasePagamentoIngles(ingles).contains(QStringLiteral("), in São Paulo SP, Brazil. ")));
    ingles.forma = FormaPagamento::BoletaCheque;
    EXPECT_TRUE(FrasePagamentoIngles(ingles).isEmpty());
    ingles.forma = FormaPagamento::Boleta;
    ingles.perfil = QStringLiteral("Drovin");
    EXPECT_TRUE(FrasePagamentoIngles(ingles).isEmpty());
}

TEST(LayoutsFatura, ThePortugueseInvoiceByClientAndOptions)
{
    struct Caso {
        const char* nome;
        std::function<void(ImpressaoFatura&)> ajusta;
        QStringList contem;
        QStringList falta;
    };
    const auto comRetencao = [](ImpressaoFatura& f) {
        f.linha.irrf = reaisFat("15");
        f.linha.valor = reaisFat("985");
        f.campos = CalculaCamposFatura(f.linha, {});
        f.retencoes.nomes = QStringList{QStringLiteral("IRRF")};
        f.retencoes.aliquotas = QStringList{QStringLiteral("1,50 %")};
        f.retencoes.valores = QStringList{QStringLiteral("R$ 15,00")};
    };
    const Caso casos[] = {
        {"14 digits", [](ImpressaoFatura&) {}, {"CNPJ : 11.222.333/0001-81", "A Acme Comércio SA", "Rua Direita 10  - Centro",
                                                 "Total a pagar", "R$ 1.000,00", "Vencimento : 05/03/2026",
                                                 "Impresso em 01/03/2026 09:30:15", "Souza Advogados", "CNPJ: 12.345.678/0001-90"},
         {"CPF :", "Total Retido", "À Vista"}},
        {"11 digits", [](ImpressaoFatura& f) { f.linha.cliente = QStringLiteral("12345678901"); }, {"CPF : 123.456.789-01"}, {"CNPJ :"}},
        {"abroad", [](ImpressaoFatura& f) { f.linha.ing = true; }, {"A Acme"}, {"CPF :", "CNPJ :"}},
        {"due on entry", [](ImpressaoFatura& f) { f.aVista = true; }, {"Vencimento : À Vista"}, {"05/03/2026"}},
        {"billing address", [](ImpressaoFatura& f) { f.empresa.enderecoCobranca = true; }, {"Caixa Postal 99", "Sorocaba"}, {"Campinas"}},
        {"retention", comRetencao, {"Total Retido", "--->", "IRRF", "1,50 %", "R$ 15,00", "R$ 985,00"}, {}},
        {"retention off", [&](ImpressaoFatura& f) { comRetencao(f); f.semRetencao = true; }, {}, {"Total Retido", "--->"}},
        {"unit footer without CNPJ",
         [](ImpressaoFatura& f) {
             f.empresa.rodapeUnidade = true;
             f.empresa.removerCnpj = true;
             f.empresa.cnpjUnidade = QStringLiteral("99.888.777/0001-66");
             f.empresa.rodapeDaUnidade = QStringLiteral("Unidade Campinas - Rua Um");
         },
         {"Unidade Campinas - Rua Um"}, {"CNPJ: ", "Av. Paulista"}},
        {"without letter", [](ImpressaoFatura& f) { f.perfil = QStringLiteral("Nestol"); }, {"A Acme", "Total a pagar", "Souza Advogados"},
         {"Prezados Senhores,", "O pagamento", "Contra o pagamento"}},
        {"issqn", [](ImpressaoFatura& f) { f.issqn = true; },
         {"ISSQN recolhido por número de profissionais liberais conforme legislação em vigor.", "Dispensado de retenção."}, {}},
    };
    for (const Caso& c : casos) {
        ImpressaoFatura f = impressaoLayout();
        c.ajusta(f);
        const QString texto = textoLayout(*QuickRep1(f));
        for (const QString& t : c.contem) EXPECT_TRUE(texto.contains(t)) << c.nome << ": " << t.toStdString() << "\n" << texto.toStdString();
        for (const QString& t : c.falta) EXPECT_FALSE(texto.contains(t)) << c.nome << ": " << t.toStdString() << "\n" << texto.toStdString();
    }
    // With the logo alone the header leaves out the firm's name.
    ImpressaoFatura comNome = impressaoLayout();
    ImpressaoFatura soLogo = impressaoLayout();
    soLogo.empresa.usoLogo = 2;
    EXPECT_EQ(textoLayout(*QuickRep1(comNome)).count(QStringLiteral("Souza Advogados")),
              textoLayout(*QuickRep1(soLogo)).count(QStringLiteral("Souza Advogados")) + 1);
}

TEST(LayoutsFatura, EnglishInvoiceReceiptsAndTheOneRowInvoice)
{
    ImpressaoFatura f = impressaoLayout();
    f.ingles = true;
    f.campos = CalculaCamposFatura(f.linha, {});
    const QString ingles = textoLayout(*QuickRep4(f));
    for (const char* t : {"Invoice", "To: Acme Comércio SA", "BILL FOR LEGAL SERVICES", "Due Date :  March 5, 2026", "TOTAL FEES",
                          "Very truly yours ,", "Printed: 01/03/2026 09:30:15"})
        EXPECT_TRUE(ingles.contains(QString::fromUtf8(t))) << t << "\n" << ingles.toStdString();
    EXPECT_FALSE(ingles.contains(QStringLiteral("CNPJ")));
    f.despesas = true;
    EXPECT_TRUE(textoLayout(*QuickRep4(f)).contains(QStringLiteral("BILL FOR EXPENSES")));

    ImpressaoFatura r = impressaoLayout();
    r.reciboSimples = true;
    const QString simples = textoLayout(*QuickRep2(r));
    EXPECT_TRUE(simples.contains(QStringLiteral("Recibo de Honorários")));
    EXPECT_TRUE(simples.contains(QStringLiteral("Total a pagar")));
    EXPECT_FALSE(simples.contains(QStringLiteral("Honorários......")));
    EXPECT_TRUE(simples.contains(QStringLiteral("Recebemos de : Acme Comércio SA")));
    EXPECT_TRUE(simples.contains(QStringLiteral("HUM MIL  REAIS")));
    EXPECT_TRUE(simples.contains(QStringLiteral("São Paulo _____  de ________________ de _______.")));

    ImpressaoFatura d = impressaoLayout();
    d.empresa.removerCnpj = true;
    const QString despesas = textoLayout(*QuickRep3(d));
    EXPECT_TRUE(despesas.contains(QStringLiteral("Recibo de Despesas")));
    EXPECT_TRUE(despesas.contains(QStringLiteral("Despesas .....")));
    // The expense receipt keeps the firm's CNPJ even when it is removed elsewhere.
    EXPECT_TRUE(despesas.contains(QStringLiteral("CNPJ: 12.345.678/0001-90")));

    ImpressaoFatura o = impressaoLayout();
    o.perfil = QStringLiteral("Orvane");
    o.dataDocumento = QDateTime(QDate(2026, 2, 20), QTime(0, 0));
    o.campos.calcObservacao = QStringLiteral("Processo 123");
    const QString orvane = textoLayout(*repOrvane(o));
    for (const char* t : {"FATURA Nº F-77", "Emissão: 20/02/2026", "Honorários Advocatícios", "Total a pagar", "Processo 123",
                          "CNPJ: 11.222.333/0001-81", "nas agências do Banco Real."})
        EXPECT_TRUE(orvane.contains(QString::fromUtf8(t))) << t << "\n" << orvane.toStdString();
    EXPECT_FALSE(orvane.contains(QStringLiteral("Total retido")));
}

TEST(LayoutsFatura, TheInvoicePdfReadsBack)
{
    ImpressaoFatura f = impressaoLayout();
    f.frenteVerso = true;
    auto rep = QuickRep1(f);
    const report::Document doc = rep->prepare();
    EXPECT_TRUE(doc.duplex);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("fatura.pdf"));
    report::writePdf(doc, pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const char* t : {"Fatura de Honorários Advocatícios", "CNPJ : 11.222.333/0001-81", "Total a pagar", "R$ 1.000,00",
                          "Prezados Senhores,", "Banco Azul"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}
