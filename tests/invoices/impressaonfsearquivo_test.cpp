// Printing issued NFS-e into files, on both engines: the Belo Horizonte and
// Nova Lima prints of several units in one PDF with the issuer and taker
// rules, and the gateway invoices whose PDFs are downloaded from a local
// HTTPS server and appended after the generated pages. The files are read
// back with pdfinfo and pdftotext.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "invoices/data/impressaonfsecidade.h"
#include "invoices/reports/impressaonfse.h"
#include "invoices/reports/impressaonfsecidade.h"
#include "invoices/rules/impressaonfsenota.h"
#include "platform/report/previewdialog.h"
#include "platform/text/texthelpers.h"
#include "support/httpserver.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/shellopen.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::invoices;
using ::lavrix::text::s;

// Runs a command-line reader on the file with "-" as its output, which makes pdftotext write to
// standard output. A program that does not start or finish in a minute gives an empty text, so the
// checks on the content fail instead of hanging.
QString leituraPdfNFSe(const char* programa, const QString& arquivo)
{
    QProcess p;
    p.start(s(programa), {arquivo, s("-")});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the number from the "Pages:" line of pdfinfo. -1 stands for no answer and cannot be
// mistaken for a real page count.
int paginasPdfNFSe(const QString& arquivo)
{
    QProcess p;
    p.start(s("pdfinfo"), {arquivo});
    if (!p.waitForFinished(60000)) return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(s("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A one-page PDF with a text, as the gateway serves it.
QByteArray pdfGatewayNFSe(const QString& texto)
{
    QTemporaryDir d;
    const QString f = d.filePath(s("n.pdf"));
    {
        // The inner block matters: the painter and then the writer are destroyed at its end, and
        // that is what completes the PDF. Reading the file inside the block could return an
        // unfinished document.
        QPdfWriter w(f);
        QPainter p(&w);
        p.setFont(QFont(s("Arial"), 14));
        p.drawText(QPointF(500, 1000), texto);
    }
    QFile l(f);
    // The bytes are read before the temporary folder goes away with the function. An empty array
    // means the file could not be opened.
    return l.open(QIODevice::ReadOnly) ? l.readAll() : QByteArray();
}

// Fixture for prints that end in a file, a window or the browser. It adds to ScreenTest a folder
// of its own, a settings file inside it, the units and clients, and the recorded prompts through
// which the tests see messages.
class ImpressaoNFSeArquivo : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base SetUp just returns from that function. Without
        // this line the inserts below would run without a usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(m_dir.isValid());
        // Settings go to a file in the temporary folder, so the test neither reads nor changes
        // those of the machine. The CA file is what lets the download accept the certificate of
        // the local server.
        core::InstallationSettings::setFileName(m_dir.filePath(s("Lavrix.ini")));
        core::InstallationSettings::setValue(s("Notazz/CaFile"), HttpTestServer::caFile());
        // The differences between the rows are what the tests use. UB issues its own invoices and
        // UN does not, UX belongs to neither printed city, and service 1714 is listed for two
        // cities, so a join on the code alone would double the rows. EXT1 is a foreign client, and
        // the local client has both a main and a billing address.
        db().execBatch(s(
            "INSERT INTO Rirod_Municipio_ibge (codigo, nome) VALUES ('3106200', 'Belo Horizonte'), ('3144805', 'Nova Lima'), "
            "('3550308', 'São Paulo');"
            "UPDATE Rirod_Default_ SET InscricaoM = '998877', rps_codigo_municipio = '3106200', eMail_NFSe = 'nfse@firma.com.br';"
            "INSERT INTO rirod_lista_servico (codigo_servico, descricao_servico, codigo_municipio) VALUES "
            "('1714', 'Advocacia', 3106200), ('1714', 'Advocacia', 3144805);"
            "INSERT INTO Rirod_Unidade (Codigo, Razao, CNPJ, InscricaoM, Endereco, Bairro, CEP, Cidade, UF, codigo_municipio, "
            "usar_rps_automatico) VALUES "
            "('UB', 'Escritório Savassi', '12345678000195', '1234567', 'Rua A', 'Savassi', '30100000', 'Belo Horizonte', "
            "'MG', '3106200', 1), "
            "('UN', 'Unidade Nova Lima', '11222333000181', '555', 'Rua N', 'Centro', '34000000', 'Nova Lima', 'MG', '3144805', 0), "
            "('UX', 'Unidade Paulista', '11222333000181', '', '', '', '', '', 'SP', '3550308', 1);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Ing, Endereco, Numero, Bairro, Cep, Cob_Endereco, Cob_Numero, "
            "Cob_Bairro, Cob_CEP) VALUES "
            "('EXT1', 'Cliente Exterior', 'Foreign Client Ltd', 1, 'Main St', '5', 'Downtown', '', '', NULL, '', ''), "
            "('98765432000110', 'Cliente Local', 'Cliente Local SA', 0, 'Rua Principal', '10', 'Centro', '30110000', "
            "'Rua da Cobrança', '20', 'Funcionários', '30130000');"));
    }
    void TearDown() override
    {
        // The hooks are global and the lambdas set by a test hold references to its local lists.
        // They must be removed before another test can trigger them.
        ui_common::setExibeRelatorio(nullptr);
        ui_common::setAbreArquivoHook(nullptr);
        core::InstallationSettings::setFileName({});
        ScreenTest::TearDown();
    }
    // Stores a boolean parameter in the form the program reads, "V" or "F".
    void parametro(const char* nome, bool valor)
    {
        db().exec(s("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:n, :v)"),
                  {{s("n"), s(nome)}, {s("v"), valor ? s("V") : s("F")}});
        // Parameters are cached, so a value read earlier would hide the row just inserted. An
        // empty cache forces the next read to go to the database.
        core::datamGer().parametros() = core::ParameterCache();
    }
    // An issued invoice of a unit for a client, 1000 of services.
    void nota(const char* numero, const char* unidade, const char* cliente, const char* nfse, const char* ibge,
              int cidade, int regime, const char* extras = "")
    {
        // Value 1000, discount 50, dates and verification code are fixed. The unit, the client,
        // the NFS-e number and the city are what decide which layout and which issuer an invoice
        // gets.
        db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Valor, Desconto, Numero_NFSE, rps_CodVerificacao, "
                    "rps_DataEmissao, rps_DataCompetencia, codigo_municipio_IBGE, Cidade_NFSe, rps_regime_tributacao, "
                    "rps_natureza_operacao, rps_lista_servico, Obs) VALUES (:n, :c, :u, 1000, 50, :f, 'ABCD', "
                    "'2015-06-05T10:11:12', '2015-06-05T00:00:00', :i, :k, :r, 1, '1714', 'Honorários de junho')"),
                  {{s("n"), s(numero)}, {s("c"), s(cliente)}, {s("u"), s(unidade)}, {s("f"), s(nfse)}, {s("i"), s(ibge)},
                   {s("k"), cidade}, {s("r"), regime}});
        db().exec(s("INSERT INTO Rirod_NotaFDet (Numero, Descricao, Valor, A_ISS, R_IRRF) VALUES (:n, 'Consultoria', 1000, 5, 15)"),
                  {{s("n"), s(numero)}});
        // The extras are SQL assignments pasted into the statement, so they must be literals
        // written in the test. They run after the insert and can therefore also replace a value
        // set above.
        if (*extras) db().exec(s("UPDATE Rirod_NotaF SET ") + s(extras) + s(" WHERE Numero = :n"), {{s("n"), s(numero)}});
    }
    // Uses at(), so a missing page raises an exception instead of reading past the end.
    QString pagina(const report::Document& d, std::size_t i) { return d.pages.at(i).lines().join(QLatin1Char('\n')); }

    QTemporaryDir m_dir;
};

// Builds one report from four invoices of three units and checks each page for the data of its
// issuer and taker, then prints the same list again through ImprimeNFSe and reads the PDF.
TEST_P(ImpressaoNFSeArquivo, CityPrintsOfTwoUnitsGoIntoOnePdf)
{
    nota("1", "UB", "EXT1", "201500000000045", "3106200", 1, 0);
    // The payer's data are filled in and UsaPRConta is on, so this page must show the payer in
    // place of the client.
    nota("2", "UB", "98765432000110", "201500000000046", "3106200", 1, 2,
         "UsaPRConta = 1, CPFRespPRConta = '12345678901', NomeRespPRConta = 'Pagador da Conta', EnderecoPRConta = 'Av. Paga', "
         "BairroPRConta = 'Lourdes', CEPPRConta = '30140000'");
    nota("3", "UN", "98765432000110", "88", "3144805", 2, 3);
    nota("4", "UX", "98765432000110", "99", "3550308", 3, 3);  // neither city: its unit prints nothing

    // Replaces the name of the Nova Lima city hall alone. Finding it on the third page shows that
    // the options reach the city layout.
    QFile ini(m_dir.filePath(s("DadosPrefeitura.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[3144805]\nNome=SECRETARIA DE TESTE DE NOVA LIMA\n");
    ini.close();
    OpcoesLayoutNFSe o;
    o.prefeituras = CarregaDadosPrefeituras(ini.fileName());
    shell::PerfilInstalacao firma;
    firma.RazaoSocial = s("Firma Modelo Advogados");
    firma.CNPJ = s("98.765.432/0001-10");
    firma.Endereco = s("Rua da Firma");
    firma.Telefone = s("(31) 3333-4444");

    const QStringList lista = {s("1"), s("2"), s("3"), s("4")};
    // Each unit appears once, although UB has two invoices. UX is listed too: it is dropped later,
    // when no city layout takes its invoice.
    EXPECT_EQ(UnidadesNotasNFSe(db(), lista), (QStringList{s("UB"), s("UN"), s("UX")}));
    const report::Document d = MontaNFSeCidades(db(), lista, true, o, firma)->prepare();
    ASSERT_EQ(d.pages.size(), 3u);  // one row per invoice though the service code is listed twice

    // The foreign client has no Brazilian document, so the page says "Não Informado" instead of
    // printing the code EXT1. The issuer is the unit itself, yet the telephone comes from the
    // firm's profile.
    const QString bh = pagina(d, 0);
    for (const char* t : {"2015/45", "05/06/2015 às 10:11:12", "CPF/CNPJ: Não Informado", "FOREIGN CLIENT LTD",
                          "ESCRITÓRIO SAVASSI", "12.345.678/0001-95", "Telefone: (31) 3333-4444"})
        EXPECT_TRUE(bh.contains(s(t))) << t << "\n" << bh.toStdString();
    EXPECT_FALSE(bh.contains(s("Regime Especial de Tributação:")));  // regime 0

    // The payer's document is formatted as a CPF because it has 11 digits. EnderecoPRConta came
    // without a number, and the address prints 0 in its place.
    const QString conta = pagina(d, 1);
    for (const char* t : {"PAGADOR DA CONTA", "123.456.789-01", "Av. Paga, 0, Lourdes - Cep: 30140-000", "Estimativa"})
        EXPECT_TRUE(conta.contains(s(t))) << t << "\n" << conta.toStdString();

    // UN does not issue for itself, so the firm's name and CNPJ stand as issuer. The taker's
    // address is the billing one here, and the date prints without the time that the Belo
    // Horizonte page has.
    const QString nl = pagina(d, 2);
    for (const char* t : {"FIRMA MODELO ADVOGADOS", "98.765.432/0001-10", "SECRETARIA DE TESTE DE NOVA LIMA",
                          "Rua da Cobrança, 20, Funcionários", "Sociedade de Profissionais", "05/06/2015"})
        EXPECT_TRUE(nl.contains(s(t))) << t << "\n" << nl.toStdString();
    EXPECT_FALSE(nl.contains(s("às")));

    // The whole print through the entry, without per-unit issuing: one file.
    const QString arquivo = m_dir.filePath(s("nfse.pdf"));
    // Returns the path it wrote, which is how the caller knows that there is a file.
    EXPECT_EQ(ImprimeNFSe(db(), lista, false, arquivo), arquivo);
    EXPECT_EQ(paginasPdfNFSe(arquivo), 3);
    const QString texto = leituraPdfNFSe("pdftotext", arquivo);
    // "Rua Principal, 10" can come from invoice 3 alone: invoice 1 is for the foreign client and
    // invoice 2 shows the payer. This print therefore uses the main address, where the report
    // built above used the billing one.
    EXPECT_TRUE(texto.contains(s("2015/45")) && texto.contains(s("2015/46")) && texto.contains(s("Rua Principal, 10")))
        << texto.toStdString();
    // A message shown to the user would be recorded here, so an empty list means the print ran
    // without asking or warning.
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();
}

// DadosEmitenteNFSe picks the issuer either from the unit or from the firm, and the two sources
// must not mix.
TEST_P(ImpressaoNFSeArquivo, IssuerFromTheSettingsAndTheFirmWhenTheUnitDoesNotIssue)
{
    db().exec(s("UPDATE Rirod_Default_ SET Caminho_Img_NFSe = '/logos/nfse.png', Rps_Socios = 'Sócios da firma'"));
    shell::PerfilInstalacao firma;
    firma.RazaoSocial = s("Firma Modelo");
    firma.CNPJ = s("98.765.432/0001-10");
    firma.Cidade = s("Belo Horizonte");
    // UB issues for itself, so logo and partners stay empty even though the settings have them.
    // For UN, and for a code that does not exist, name and CNPJ come from the profile, the CNPJ
    // reduced to its digits, and registration, logo and partners from Rirod_Default_.
    const struct {
        const char* unidade;
        const char* nome, *cnpj, *im, *logo, *socios;
    } casos[] = {
        {"UB", "Escritório Savassi", "12345678000195", "1234567", "", ""},
        {"UN", "Firma Modelo", "98765432000110", "998877", "/logos/nfse.png", "Sócios da firma"},
        {"ZZ", "Firma Modelo", "98765432000110", "998877", "/logos/nfse.png", "Sócios da firma"},  // no such unit
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.unidade);
        const EmitenteNFSe e = DadosEmitenteNFSe(db(), s(c.unidade), firma);
        EXPECT_EQ(e.nome, s(c.nome));
        EXPECT_EQ(e.cnpj, s(c.cnpj));
        EXPECT_EQ(e.inscricaoM, s(c.im));
        EXPECT_EQ(e.logo, s(c.logo));
        EXPECT_EQ(e.socios, s(c.socios));
    }
}

// Prints one ordinary invoice and one whose PDF the gateway holds, first into a file, then to the
// screen, then with the download failing. The steps share the same two invoices and the same
// server, so their order matters.
TEST_P(ImpressaoNFSeArquivo, GatewayPdfsAreAppendedAfterTheGeneratedPages)
{
    HttpTestServer servidor(true);
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    servidor.route(s("GET"), s("/nota/6.pdf"), HttpTestServer::Answer(200, pdfGatewayNFSe(s("GATEWAY 98765")),
                                                                         {{s("Content-Type"), s("application/pdf")}}));
    // Turns on issuing by unit, which the first test of this class leaves off.
    parametro("UsaNFSePorUnidade", true);
    nota("5", "UB", "98765432000110", "777", "3550308", 3, 3);
    // No NFS-e number: what makes this a gateway invoice is the link set on the next line. The
    // link needs the server's address, which is known once the server runs.
    nota("6", "UB", "98765432000110", "", "3550308", 3, 3);
    db().exec(s("UPDATE Rirod_NotaF SET LinkPDFNotazz = :l WHERE Numero = '6'"), {{s("l"), servidor.baseUrl() + s("/nota/6.pdf")}});
    // The gateway invoice is first in the list on purpose. Its page still comes last in the PDF,
    // because downloaded files are appended after the generated pages.
    const QStringList lista = {s("6"), s("5")};

    const QString arquivo = m_dir.filePath(s("lista.pdf"));
    EXPECT_EQ(ImprimeNFSe(db(), lista, false, arquivo), arquivo);
    // One generated page plus the one downloaded page.
    EXPECT_EQ(paginasPdfNFSe(arquivo), 2);
    const QString texto = leituraPdfNFSe("pdftotext", arquivo);
    EXPECT_TRUE(texto.contains(s("777"))) << texto.toStdString();
    EXPECT_GT(texto.indexOf(s("GATEWAY 98765")), texto.indexOf(s("777")));  // downloaded after the generated page
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();

    // Without a file the link opens in the browser and the rest is shown.
    QStringList abertos;
    QStringList exibidos;
    // Records the address instead of starting a browser, and returns true to report that the
    // opening worked.
    ui_common::setAbreArquivoHook([&abertos](const QString& a) {
        abertos << a;
        return true;
    });
    // The report is prepared inside the hook because it arrives as a reference. Each shown report
    // adds two entries, its title and its text, so a size of 2 below means a single report.
    ui_common::setExibeRelatorio([&exibidos](report::Report& r, const QString& titulo) {
        exibidos << titulo << r.prepare().lines().join(QLatin1Char(' '));
    });
    // The result is a file path, so a print that goes to the browser and the screen returns an
    // empty text. Here that is no sign of failure.
    EXPECT_TRUE(ImprimeNFSePorUnidade(db(), lista, {}, {}, SaidaNFSe::Arquivo).isEmpty());
    EXPECT_EQ(abertos, QStringList{servidor.baseUrl() + s("/nota/6.pdf")});
    ASSERT_EQ(exibidos.size(), 2);
    EXPECT_EQ(exibidos[0], s("NOTAS FISCAIS DE SERVIÇO"));
    EXPECT_TRUE(exibidos[1].contains(s("777")));
    // The preview: the layout's own window, maximised, with the ordinary invoice only.
    EXPECT_TRUE(ImprimeNFSePorUnidade(db(), lista, {}, {}, SaidaNFSe::Visualizacao).isEmpty());
    // The preview opens the link once more, which makes two openings in all.
    EXPECT_EQ(abertos.size(), 2);
    report::PreviewDialog* previa = nullptr;
    // The dialog is not returned to the caller, so it is looked up among the top-level windows by
    // its object name. Renaming that object breaks this search.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == s("PreviewNFSe")) previa = qobject_cast<report::PreviewDialog*>(w);
    ASSERT_NE(previa, nullptr);
    EXPECT_TRUE(previa->isMaximized());
    EXPECT_EQ(previa->windowTitle(), s("NOTAS FISCAIS DE SERVIÇO"));
    EXPECT_EQ(previa->document().pages.size(), 1u);
    previa->close();

    // A failed download: the message, and no file.
    servidor.route(s("GET"), s("/nota/6.pdf"), HttpTestServer::Answer(404, "nada"));
    const QString outro = m_dir.filePath(s("falha.pdf"));
    EXPECT_TRUE(ImprimeNFSe(db(), lista, false, outro).isEmpty());
    EXPECT_EQ(prompts.lastText(), s("Erro na impressão da nota fiscal integrada com a Notazz. Não foi possível baixar o PDF "
                                    "da nota.\nErro: o servidor respondeu 404."));
    // The whole print is given up, although invoice 5 could have been generated. Neither the
    // requested file nor the working file with the .~pdf ending stays behind.
    EXPECT_FALSE(QFile::exists(outro));
    EXPECT_FALSE(QFile::exists(outro + s(".~pdf")));
}

// The rule needs no database, so it is a plain TEST and runs once rather than for each engine.
TEST(ImpressaoNFSeNotaRegra, TheRegisterPrintsByLinkAndCode)
{
    // The link decides first: it is opened even when the invoice has no verification code.
    EXPECT_EQ(DecideImpressaoNFSeNota(s("https://x/p.pdf"), {}), ImpressaoNFSeNota::AbreLinkNotazz);
    // Link and code made of blanks count as missing, and with neither the invoice is taken as not
    // sent.
    EXPECT_EQ(DecideImpressaoNFSeNota(s("  "), s(" ")), ImpressaoNFSeNota::NaoEnviada);
    EXPECT_EQ(DecideImpressaoNFSeNota({}, s("ABCD")), ImpressaoNFSeNota::Imprime);
}

LAVRIX_INSTANTIATE_DB_TEST(ImpressaoNFSeArquivo);

} // namespace
} // namespace lavrix::test
