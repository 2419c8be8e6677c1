// The slips of an account without managed rules, printed from the slip
// screen's typed values: the values of the title (agency, wallet, the
// bank's use field, discounts), the four ways with their own numbers, and
// the preview read back as a PDF (zbarimg the barcode, pdftotext the text),
// on both engines.
#include "support/screentest.h"
#include "support/textopdf.h"

#include "bankslips/registerbankslips.h"
#include "bankslips/rules/boletodigitado.h"
#include "bankslips/screens/tfrmboletos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/report/previewdialog.h"
#include "platform/report/render.h"
#include "shell/onmodal.h"
#include "ui_common/boleto.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace lavrix::bankslips::boletodigitado_test {

namespace {
QString bd(const char* x) { return QString::fromUtf8(x); }

BoletoDigitado digitado(const char* banco)
{
    BoletoDigitado b;
    b.numeroBanco = bd(banco);
    b.agencia = bd("1234");
    b.agenciaDv = bd("5");
    b.conta = bd("12345");
    b.contaDv = bd("67");
    b.carteira = bd("9");
    b.nomeCedente = bd("Firma Modelo Advogados");
    b.codigoCedente = bd("7654321");
    b.numeroTitulo = bd("F77");
    b.vencimento = QDate(2027, 3, 1);
    b.valor = *Currency::parse(u"150.25");
    b.abatimentos = *Currency::parse(u"10");
    b.deducoes = *Currency::parse(u"5");
    b.nossoNumero = bd("00000077");
    b.nomeSacado = bd("Cliente Um");
    b.cpfCnpjSacado = bd("12.345.678/0001-95");
    b.cep = bd("30.100-000");
    return b;
}

// The Interleaved 2 of 5 codes zbarimg reads on each page of the PDF.
QStringList barrasPdf(const QString& pdf)
{
    QTemporaryDir dir;
    QProcess p;
    p.start(bd("pdftoppm"), {bd("-r"), bd("300"), bd("-gray"), pdf, dir.filePath(bd("p"))});
    p.waitForFinished(120000);
    QStringList codigos;
    for (const QString& pgm : QDir(dir.path()).entryList({bd("*.pgm")}, QDir::Files, QDir::Name)) {
        QProcess z;
        z.start(bd("zbarimg"), {bd("--quiet"), bd("--raw"), bd("-Sdisable"), bd("-Si25.enable"), dir.filePath(pgm)});
        z.waitForFinished(120000);
        codigos << QString::fromUtf8(z.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return codigos;
}
} // namespace

TEST(BoletoDigitadoValores, TheTitleOfTheTypedValues)
{
    struct Caso {
        const char* banco;
        const char* carteira;
        const char* agencia;
        const char* carteiraFicha;
        const char* uso;
    };
    const Caso casos[] = {
        {"033", "9", "1234-5", "9", ""},  {"341", "9", "1234", "9", ""}, {"237", "9", "1234", "09", ""},
        {"237", "09", "1234", "09", ""},  {"409", "9", "1234", "9", "CVT 7744-5"},
    };
    for (const Caso& c : casos) {
        BoletoDigitado b = digitado(c.banco);
        b.carteira = bd(c.carteira);
        const FichaBoleto f = FichaDigitada(b, QDate(2027, 2, 10));
        SCOPED_TRACE(c.banco);
        EXPECT_EQ(f.cedente.agencia, bd(c.agencia));
        EXPECT_EQ(f.cedente.carteira, bd(c.carteiraFicha));
        EXPECT_EQ(f.titulo.carteira, bd(c.carteiraFicha));
        EXPECT_EQ(f.usoBanco, bd(c.uso));
        EXPECT_EQ(f.cedente.digitoConta, bd("6"));
        EXPECT_EQ(f.titulo.valorDesconto, *Currency::parse(u"15"));
        EXPECT_EQ(f.titulo.dataDocumento, QDate(2027, 2, 10));
        EXPECT_EQ(f.titulo.sacado.cpfCnpj, bd("12345678000195"));
        EXPECT_EQ(f.titulo.sacado.endereco.cep, bd("30100000"));
    }
    // 409 has no rules among the banks of collection: the print stops.
    const Resultado<FichaBoleto> unibanco = PreparaFichaDigitada(RegistroBancos::programa(), digitado("409"), QDate(2027, 2, 10));
    ASSERT_FALSE(unibanco);
    EXPECT_EQ(unibanco.erro(), bd("Classe não definida para o banco \"409\""));
    const Resultado<FichaBoleto> itau = PreparaFichaDigitada(RegistroBancos::programa(), digitado("341"), QDate(2027, 2, 10));
    ASSERT_TRUE(itau) << itau.erro().toStdString();
    EXPECT_EQ(itau->codigo44.codigoBarras.mid(9, 10), bd("0000015025"));
}

TEST(BoletoDigitadoValores, TheWayOfTheOriginFlagAndProfile)
{
    EXPECT_EQ(EscolheModoImpressao(4, true, bd("Wexil")), ModoImpressaoDigitado::Um);
    EXPECT_EQ(EscolheModoImpressao(1, false, QString()), ModoImpressaoDigitado::Um);
    EXPECT_EQ(EscolheModoImpressao(1, true, QString()), ModoImpressaoDigitado::PorCPR);
    EXPECT_EQ(EscolheModoImpressao(1, false, bd("Wexil")), ModoImpressaoDigitado::PorClienteContrato);
}

TEST(BoletoDigitadoValores, TheContractsMonthlyValuesAsThreeLines)
{
    const QList<ValorFixoContrato> valores = {{bd("ALUGUEL"), *Currency::parse(u"1500"), QDate(2027, 3, 1)},
                                              {bd("CONDOMINIO"), *Currency::parse(u"320.5"), QDate(2027, 4, 1)}};
    EXPECT_EQ(InstrucoesValoresContrato(valores),
              QStringList({bd("APOS O VENCIMENTO, MULTA DE 2% + MORA DIARIA DE 0.1% NAO ACEITAR APOS "),
                           bd("10 DIAS VENCIDO - LOCACAO REFERENTE AO PERIODO DE 01/03 31/03/2027"),
                           bd("ALUGUEL R$ 1500,00 + CONDOMINIO R$ 320,50")}));
    EXPECT_TRUE(InstrucoesValoresContrato({}).isEmpty());
}

class ImpressaoDigitada : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = bd("ADM");
        core::datamGer().lookup(bd("TAudit"))->close();
        registraTelaBoletos();
        db().execBatch(
            "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, b_conta, b_conta_dv, "
            "b_carteira, b_especietitulo, b_aceite, ger_boleto, layoutImpressao, NossoNumeroGer, b_mensagem, b_codigocedente) "
            "VALUES ('ITA', 'Itaú Livre', 'R$', '341', '4321', '1', '54321', '2', '109', 'DM', 'N', 0, '01 - Padrão', 1, "
            "'Não receber após 30 dias', '54321'), "
            "('UNI', 'Unibanco Livre', 'R$', '409', '1111', '1', '2222', '3', '1', 'DM', 'N', 0, '01 - Padrão', 1, '', '');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Status, TipoCF, Endereco, Numero, Bairro, CEP, Cidade, UF) VALUES "
            "('12345678000195', 'Cliente Um', 'Ativo', 'C', 'Rua A', '10', 'Centro', '30100-000', 'Belo Horizonte', 'MG'), "
            "('98765432000198', 'Cliente Dois', 'Ativo', 'C', 'Rua B', '20', 'Savassi', '30140-000', 'Belo Horizonte', 'MG');"
            "INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('ALU', 'ALUGUEL', 'R'), ('CON', 'CONDOMINIO', 'R');"
            "INSERT INTO Rirod_Fixo_Contrato (Contrato, Valor, Inicio, Tipolan) VALUES "
            "('K1', 1500, '2027-03-01', 'ALU'), ('K1', 300, '2027-03-01', 'CON'), ('K2', 900, '2027-05-01', 'ALU');");
    }
    void TearDown() override
    {
        core::datamGer().setInstalacao({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    int cpr(const char* numdoc, const char* cliente, const char* contrato, const char* valor, const QVariant& nosso = {})
    {
        return db().scalar(bd("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Contrato, Tipo, Valor, Valor_pg, Dt_Vencim, "
                              "Status, nossonumero) VALUES ('FAT', :n, :c, :k, 'R', :v, 0, :d, 0, :nn) RETURNING Cpr_Ident"),
                           {{bd("n"), bd(numdoc)},
                            {bd("c"), bd(cliente)},
                            {bd("k"), bd(contrato)},
                            {bd("v"), bd(valor)},
                            {bd("d"), QDate(2027, 3, 10).startOfDay()},
                            {bd("nn"), nosso}})
            .toInt();
    }
    QString nossoDe(int cpr)
    {
        return scalar(bd("SELECT nossonumero FROM Rirod_ContaPR WHERE Cpr_Ident = :i"), {{bd("i"), cpr}}).toString();
    }
    // "Gerar boleto" on the screen opened for the receivables; the preview's
    // pages as a PDF (empty when none showed).
    QString gera(const char* conta, int origem, bool todos, const QList<int>& cprs,
                 const std::function<void(TfrmBoletos*)>& antes = {})
    {
        const QString pdf = m_pasta.filePath(bd("previa") + QString::number(++m_previas) + bd(".pdf"));
        bool previa = false;
        test::OnModal<report::PreviewDialog> p([&](report::PreviewDialog* d) {
            EXPECT_EQ(d->windowTitle(), bd("Visualização de Boleto"));
            report::writePdf(d->document(), pdf);
            previa = true;
            d->reject();
        });
        test::OnModal<TfrmBoletos> tela([&](TfrmBoletos* w) {
            w->edtNomeCedente->setText(bd("Firma Modelo Advogados"));
            w->edtDescAbatimentos->setText(bd("10,00"));
            w->edtOutrasDeducoes->setText(bd("5,00"));
            if (antes) antes(w);
            w->btnNossoNumero->click();
            w->bbtConfirmar->click();
            w->reject();
        });
        ui_common::DadosBoleto d;
        d.numeroTitulo = bd("F77");
        d.vencimento = QDate(2027, 3, 1);
        d.valor = *Currency::parse(u"150.25");
        d.contaBancaria = bd(conta);
        d.cliente = bd("12345678000195");
        d.tipoOrigem = origem;
        d.marcador = todos;
        d.cprs = cprs;
        ui_common::AbreBoleto(d);
        EXPECT_EQ(tela.seen(), 1);
        return previa ? pdf : QString();
    }
    QTemporaryDir m_pasta;
    int m_previas = 0;
};

TEST_P(ImpressaoDigitada, OneSlipOfTheTypedValuesInThePreviewInsteadOfTheMessage)
{
    const int c1 = cpr("F77", "12345678000195", "K1", "150.25");
    const QString pdf = gera("ITA", 4, false, {c1});
    ASSERT_FALSE(pdf.isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(prompts.texts().contains(core::notAvailableMessage()));
    const QStringList barras = barrasPdf(pdf);
    ASSERT_EQ(barras.size(), 1);
    EXPECT_TRUE(barras[0].startsWith(bd("3419"))) << barras[0].toStdString();
    EXPECT_EQ(barras[0].mid(9, 10), bd("0000015025"));
    const QString texto = test::TextoPdf(pdf);
    for (const char* e : {"Firma Modelo Advogados", "Cliente Um", "F77", "Não receber após 30 dias", "15,00"})
        EXPECT_TRUE(texto.contains(bd(e))) << e << "\n" << texto.toStdString();
    EXPECT_EQ(scalar(bd("SELECT COUNT(*) FROM Rirod_Boleto")).toInt(), 0);
}

TEST_P(ImpressaoDigitada, EachReceivableOfTheSeriesKeepsItsNumberOrTakesItsOwn)
{
    const int c1 = cpr("D1", "12345678000195", "K1", "100", bd("00000077"));
    const int c2 = cpr("D2", "98765432000198", "K2", "250.5");
    const int c3 = cpr("D3", "98765432000198", "K2", "80");
    const QString pdf = gera("ITA", 1, true, {c1, c2, c3});
    ASSERT_FALSE(pdf.isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(nossoDe(c1), bd("00000077"));
    // The screen's button handed out 00000001; the series 00000002 and 00000003.
    EXPECT_EQ(nossoDe(c2), bd("00000002"));
    EXPECT_EQ(nossoDe(c3), bd("00000003"));
    const QStringList barras = barrasPdf(pdf);
    ASSERT_EQ(barras.size(), 3);
    EXPECT_EQ(barras[0].mid(9, 10), bd("0000010000"));
    EXPECT_EQ(barras[1].mid(9, 10), bd("0000025050"));
    EXPECT_NE(barras[1], barras[2]);
    const QString texto = test::TextoPdf(pdf);
    test::EsperaEmOrdem(texto, {bd("Cliente Um"), bd("D1"), bd("Cliente Dois"), bd("D2"), bd("D3")});
}

TEST_P(ImpressaoDigitada, WexilPrintsOneSlipPerClientAndContractWithItsOwnNumber)
{
    core::datamGer().setInstalacao(bd("Wexil"));
    const int a1 = cpr("A1", "12345678000195", "K1", "1800");
    const int a2 = cpr("A2", "12345678000195", "K2", "900");
    const int b1 = cpr("B1", "98765432000198", "K1", "1000");
    const int a3 = cpr("A3", "12345678000195", "K1", "200");
    const int b2 = cpr("B2", "98765432000198", "K2", "450");
    const QString pdf = gera("ITA", 1, false, {a1, a2, b1, a3, b2});
    ASSERT_FALSE(pdf.isEmpty()) << prompts.texts().join('|').toStdString();
    QStringList numeros = {nossoDe(a1), nossoDe(a2), nossoDe(b1), nossoDe(b2)};
    EXPECT_EQ(numeros, QStringList({bd("00000002"), bd("00000003"), bd("00000004"), bd("00000005")}));
    EXPECT_EQ(nossoDe(a3), nossoDe(a1));
    const QStringList barras = barrasPdf(pdf);
    ASSERT_EQ(barras.size(), 4);
    // Client 1 and contract K1: 1800 + 200.
    EXPECT_EQ(barras[0].mid(9, 10), bd("0000200000"));
    const QString texto = test::TextoPdf(pdf);
    test::EsperaEmOrdem(texto, {bd("A1"), bd("APOS O VENCIMENTO, MULTA DE 2% + MORA DIARIA DE 0.1% NAO ACEITAR APOS"),
                                bd("10 DIAS VENCIDO - LOCACAO REFERENTE AO PERIODO DE 01/03 31/03/2027"),
                                bd("ALUGUEL R$ 1500,00 + CONDOMINIO R$ 300,00"), bd("A2"), bd("ALUGUEL R$ 900,00"), bd("B1"),
                                bd("B2")});
}

TEST_P(ImpressaoDigitada, ABankWithoutRulesStopsAndAnEmptySeriesSaysSo)
{
    const int c1 = cpr("F77", "12345678000195", "K1", "150.25");
    EXPECT_TRUE(gera("UNI", 2, false, {c1}).isEmpty());
    EXPECT_TRUE(prompts.texts().contains(bd("Classe não definida para o banco \"409\""))) << prompts.texts().join('|').toStdString();
    // The number is stored before the print, as for every unmanaged slip.
    EXPECT_FALSE(nossoDe(c1).isEmpty());
    prompts.clear();
    EXPECT_TRUE(gera("ITA", 1, true, {}).isEmpty());
    EXPECT_TRUE(prompts.texts().contains(MensagemPreviaVazia())) << prompts.texts().join('|').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ImpressaoDigitada);

} // namespace lavrix::bankslips::boletodigitado_test
