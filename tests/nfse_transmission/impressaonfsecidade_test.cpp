// The Belo Horizonte prints of TForm_NFSe and the Nova Lima print of
// TForm_ImpNFSeNL, on both engines: the pages as text (order, stamp,
// number, regime, nature, dates, phones, the service code missing from the
// list), the one-NFS-e print, the empty selection, and Yelvar's mail with a
// recording mail dialog, its PDF read back with pdftotext.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "invoices/data/xmlnfse.h"
#include "mail/mailhelpers.h"
#include "nfse_transmission/novalima/tform_impnfsenl.h"
#include "nfse_transmission/rules/tform_nfse.h"
#include "platform/text/texthelpers.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::nfse_transmission;
using ::lavrix::text::s;

// The page's text without blanks: the stamp's letters stand apart.
QString semEspacosImpCidade(const QString& t)
{
    // Dropping blanks and line breaks turns letters set apart, such as "C A N", into "CAN". The
    // checks that the stamp is absent go through here too, because a plain search would miss a
    // spaced stamp and pass wrongly.
    QString r = t;
    r.remove(QRegularExpression(s("\\s")));
    return r;
}

// Fixture that swaps the report viewer and the mail dialog for recorders. A test inserts invoices
// with nota(), clicks a form's button and then reads the titles, pages and mail requests that the
// hooks kept.
class ImpressaoNFSeCidade : public ScreenTest {
protected:
    void SetUp() override
    {
        // The base comes first because db() is used below. A skip or a fatal failure inside it
        // leaves only that function, so it has to be checked again here before going on.
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(m_dir.isValid());
        // Settings go to a file in the temporary folder, which keeps the machine's own settings
        // out of the tests.
        core::InstallationSettings::setFileName(m_dir.filePath(s("Lavrix.ini")));
        // The gaps in these rows matter. Service 1714 is listed for Belo Horizonte only. Zeta has
        // a billing address and just the second phone, while Alfa has no billing address, just the
        // first phone and an empty mail address. The firm, the units and the Nova Lima parameters
        // carry different registration numbers, so a page shows which source it used.
        db().execBatch(s(
            "INSERT INTO Rirod_Municipio_ibge (codigo, nome) VALUES ('3106200', 'Belo Horizonte'), ('3144805', 'Nova Lima');"
            "UPDATE Rirod_Default_ SET InscricaoM = '998877', rps_codigo_municipio = '3106200', eMail_NFSe = 'nfse@firma.com.br';"
            "INSERT INTO rirod_lista_servico (codigo_servico, descricao_servico, codigo_municipio) VALUES "
            "('1714', 'Advocacia', 3106200);"
            "INSERT INTO Rirod_Unidade (Codigo, Razao, CNPJ, InscricaoM, Endereco, Bairro, CEP, Cidade, UF, codigo_municipio, "
            "usar_rps_automatico) VALUES "
            "('UB', 'Escritório Savassi', '12345678000195', '1234567', 'Rua A', 'Savassi', '30100000', 'Belo Horizonte', "
            "'MG', '3106200', 1), "
            "('UN', 'Unidade Nova Lima', '11222333000181', '555', 'Rua N', 'Centro', '34000000', 'Nova Lima', 'MG', '3144805', 1);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Numero, Bairro, Cep, Cob_Endereco, Cob_Numero, "
            "Cob_Bairro, Cob_CEP, Fone1, Fone2, email_nfse) VALUES "
            "('98765432000110', 'Zeta', 'Zeta Comércio SA', 'Rua Principal', '10', 'Centro', '30110000', "
            "'Rua da Cobrança', '20', 'Funcionários', '30130000', '', '(31) 9999-0000', 'zeta@cliente.test'), "
            "('11444777000161', 'Alfa', 'Alfa Serviços Ltda', 'Rua Alfa', '1', 'Lourdes', '30140000', '', NULL, '', '', "
            "'(31) 1111-2222', '', '');"
            "INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr) VALUES ('CNPJ_NovaLima', '44555666000172'), "
            "('InscricaoM_NL', '7778889'), ('RPS_NL_Codigo_Municipio', '3144805');"));
        // The cache is replaced after the inserts, so that values held from an earlier test cannot
        // hide the parameter rows just written.
        core::datamGer().parametros() = core::ParameterCache();
        // Titles pile up from print to print, but the pages are replaced, so m_paginas describes
        // the latest print only.
        ui_common::setExibeRelatorio([this](report::Report& r, const QString& titulo) {
            m_titulos << titulo;
            const report::Document d = r.prepare();
            m_paginas.clear();
            // The lines of a page are joined with line breaks, which lets a test check what
            // directly follows a label.
            for (const report::Page& p : d.pages) m_paginas << p.lines().join(QLatin1Char('\n'));
        });
        // The request is copied into the list and no dialog opens.
        mail::setTelaEnvioEmail([this](const mail::PedidoEmail& p) { m_emails << p; });
    }
    void TearDown() override
    {
        // Both hooks hold this fixture's pointer and must go before it is destroyed. GoogleTest
        // calls TearDown even when SetUp left early, so these resets may also run with nothing
        // installed.
        ui_common::setExibeRelatorio(nullptr);
        mail::setTelaEnvioEmail({});
        // One test sets an installation name that adds a mail question to the prints. Left in
        // place, it would reach the tests that follow.
        core::datamGer().setInstalacao({});
        core::InstallationSettings::setFileName({});
        ScreenTest::TearDown();
    }
    // An issued invoice: 1000 of services, 15 of IR withheld.
    void nota(const char* numero, const char* unidade, const char* cliente, const char* nfse, const char* ibge,
              const char* extras = "")
    {
        // The defaults are status 1, regime 0, nature 1 and service 1714. The RPS number is 77 on
        // every invoice, and the mailed PDF takes its name from it.
        db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Valor, Desconto, Data, Numero_NFSE, rps_numero, "
                    "rps_CodVerificacao, rps_DataEmissao, rps_DataCompetencia, codigo_municipio_IBGE, rps_regime_tributacao, "
                    "rps_natureza_operacao, rps_lista_servico, Obs, Status) VALUES (:n, :c, :u, 1000, 50, '2015-06-05', :f, 77, "
                    "'ABCD', '2015-06-05T10:11:12', '2015-06-05T00:00:00', :i, 0, 1, '1714', 'Honorários', 1)"),
                  {{s("n"), s(numero)}, {s("c"), s(cliente)}, {s("u"), s(unidade)}, {s("f"), s(nfse)}, {s("i"), s(ibge)}});
        // The item's description and the invoice's Obs are separate texts, which the one-invoice
        // print joins as "Consultoria - Honorários".
        db().exec(s("INSERT INTO Rirod_NotaFDet (Numero, Descricao, Valor, A_ISS, R_IRRF) VALUES (:n, 'Consultoria', 1000, 5, 15)"),
                  {{s("n"), s(numero)}});
        // The fragment is a list of SET assignments applied after the insert, so it overrides the
        // defaults above. It enters the statement as written, and text values in it bring their
        // own quotes.
        if (*extras) db().exec(s("UPDATE Rirod_NotaF SET ") + s(extras) + s(" WHERE Numero = :n"), {{s("n"), s(numero)}});
    }

    // Holds the settings file and is removed together with the fixture.
    QTemporaryDir m_dir;
    QStringList m_titulos, m_paginas;
    QList<mail::PedidoEmail> m_emails;
};

TEST_P(ImpressaoNFSeCidade, BeloHorizonteSeveralInTheClientsOrderWithTheStampOnTheCancelledOne)
{
    // Invoice 1 belongs to Zeta and comes first by number, so finding Alfa on the first page
    // proves the ordering by client.
    nota("1", "UB", "98765432000110", "201100000000434", "3106200",
         "Status = 3, rps_regime_tributacao = 0, rps_natureza_operacao = 7");
    nota("2", "UB", "11444777000161", "201100000000435", "3106200", "rps_lista_servico = '9999', rps_regime_tributacao = 3");
    TForm_NFSe f(db());
    f.edtNF = {s("1"), s("2")};
    // "1" orders by client and "3", used further down, by NFS-e number.
    f.edtOrdenacaoImp = s("1");
    ASSERT_TRUE(f.btnImprimirVariasClick());
    EXPECT_EQ(m_titulos, QStringList{s("NOTAS FISCAIS DE BELO HORIZONTE-MG")});
    ASSERT_EQ(m_paginas.size(), 2);

    // Alfa before Zeta; the code missing from the service list still prints.
    const QString alfa = m_paginas[0];
    // The stored 201100000000435 prints as 2011/435: the first four digits, a slash, then the rest
    // without its leading zeros. The client's name comes out in capitals, and the unlisted 9999
    // keeps its slash.
    for (const char* t : {"2011/435", "ALFA SERVIÇOS LTDA", "9999 /", "Regime Especial de Tributação:", "Sociedade de Profissionais",
                          "Telefone: (31) 1111-2222", "Tributação no município", "Prefeitura de Belo Horizonte - Secretaria Municipal de Finanças"})
        EXPECT_TRUE(alfa.contains(s(t))) << t << "\n" << alfa.toStdString();
    EXPECT_FALSE(semEspacosImpCidade(alfa).contains(s("CANCELADA")));

    const QString zeta = m_paginas[1];
    // Zeta's first phone is empty, so the second stands alone. The main address is expected
    // because the billing option is still off.
    for (const char* t : {"2011/434", "ZETA COMÉRCIO SA", "05/06/2015 às 10:11:12", "1714 / Advocacia", "Telefone: (31) 9999-0000",
                          "Rua Principal, 10"})
        EXPECT_TRUE(zeta.contains(s(t))) << t << "\n" << zeta.toStdString();
    EXPECT_TRUE(semEspacosImpCidade(zeta).contains(s("CANCELADA")));
    EXPECT_FALSE(zeta.contains(s("Regime Especial de Tributação:")));  // regime 0
    // Nature 7 is none of the six texts, nor the empty one's.
    for (const char* t : {"Tributação no município", "Tributação fora do município", "Não informado"})
        EXPECT_FALSE(zeta.contains(s(t))) << t;

    // Ordered by NFS-e number, the billing address.
    f.edtOrdenacaoImp = s("3");
    // The same form prints again with only the order and the address changed. Zeta's 434 now
    // precedes Alfa's 435, the reverse of the first print.
    f.cbImpEnderecoCob = true;
    ASSERT_TRUE(f.btnImprimirVariasClick());
    ASSERT_EQ(m_paginas.size(), 2);
    EXPECT_TRUE(m_paginas[0].contains(s("2011/434")));
    EXPECT_TRUE(m_paginas[0].contains(s("Rua da Cobrança, 20, Funcionários"))) << m_paginas[0].toStdString();
    // Neither print may raise a message or a question; the texts are shown if one did.
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();
}

TEST_P(ImpressaoNFSeCidade, BeloHorizonteOneNFSeIsTheFirstInvoiceWithoutStampAndTheFirmAsProvider)
{
    // Status 3 put the stamp on the page in the print of several invoices. Here the same status
    // must leave it out.
    nota("1", "UB", "98765432000110", "201100000000434", "3106200", "Status = 3, rps_natureza_operacao = 2");
    nota("2", "UB", "11444777000161", "201100000000435", "3106200");
    TForm_NFSe f(db());
    f.edtNF = {s("1"), s("2")};
    // Two invoices are selected, yet this button prints one page, for the first number in edtNF.
    ASSERT_TRUE(f.btnImprimirClick());
    ASSERT_EQ(m_paginas.size(), 1);
    const QString p = m_paginas[0];
    // The billing address, the firm's municipality whatever the nature, items then observation.
    for (const char* t : {"2011/434", "Rua da Cobrança, 20, Funcionários", "3106200 / Belo Horizonte", "Consultoria - Honorários",
                          "Inscrição Municipal: 99/887-7", "CNAE/BH:"})
        EXPECT_TRUE(p.contains(s(t))) << t << "\n" << p.toStdString();
    // The search runs on the text without blanks, so a stamp with its letters apart would still be
    // found.
    EXPECT_FALSE(semEspacosImpCidade(p).contains(s("CANCELADA")));
    // The provider is the firm: its 998877 prints as 99/887-7, where the unit would have given
    // 1234567. The unit's name is searched in capitals, the way these pages print names.
    EXPECT_FALSE(p.contains(s("ESCRITÓRIO SAVASSI")));
}

TEST_P(ImpressaoNFSeCidade, NothingToPrintSaysSo)
{
    TForm_NFSe f(db());
    // No invoice 404 was inserted, so the query behind each button comes back empty.
    f.edtNF = {s("404")};
    EXPECT_FALSE(f.btnImprimirVariasClick());
    EXPECT_FALSE(f.btnImprimirClick());
    TForm_ImpNFSeNL nl(db());
    nl.edtNF = {s("404")};
    EXPECT_FALSE(nl.btnImprimirVariasClick());
    // One message for each of the three clicks, and no other. The whole list is compared, so an
    // extra prompt fails as well.
    EXPECT_EQ(prompts.texts(), QStringList(3, s("Não foram retornados dados para impressão da nota")));
    // The viewer was not reached, so no empty report is shown.
    EXPECT_TRUE(m_titulos.isEmpty());
}

TEST_P(ImpressaoNFSeCidade, NovaLimaDatesStampRegimePhonesAndOrder)
{
    // A stored emission date that is no date, no regime, cancelled; then a regime.
    nota("1", "UN", "98765432000110", "88", "3144805", "Status = 3, rps_DataEmissao = 'sem data', rps_regime_tributacao = NULL");
    // This invoice keeps a valid emission date and has a regime, the counterpart of the one before
    // it.
    nota("2", "UN", "11444777000161", "89", "3144805", "rps_regime_tributacao = 2, rps_natureza_operacao = 2");
    TForm_ImpNFSeNL nl(db());
    nl.edtNF = {s("1"), s("2")};
    nl.edtOrdenacaoImp = s("1");
    ASSERT_TRUE(nl.btnImprimirVariasClick());
    EXPECT_EQ(m_titulos, QStringList{s("NOTAS FISCAIS DE NOVA LIMA-MG")});
    ASSERT_EQ(m_paginas.size(), 2);

    const QString alfa = m_paginas[0];  // Alfa Serviços before Zeta
    // The provider's numbers come from the parameters: 44555666000172 prints as 44.555.666/0001-72
    // and 7778889 as 777/888-9, not the unit's 555. The unit still appears by name, and regime 2
    // reads "Estimativa".
    for (const char* t : {"ALFA SERVIÇOS LTDA", "Estimativa", "Regime Especial de Tributação:", "05/06/2015",
                          "44.555.666/0001-72", "Inscrição Municipal: 777/888-9", "UNIDADE NOVA LIMA", "Prefeitura Municipal de Nova Lima / MG"})
        EXPECT_TRUE(alfa.contains(s(t))) << t << "\n" << alfa.toStdString();
    EXPECT_FALSE(semEspacosImpCidade(alfa).contains(s("CANCELADA")));

    const QString zeta = m_paginas[1];
    EXPECT_TRUE(semEspacosImpCidade(zeta).contains(s("CANCELADA")));
    // A NULL regime hides the label, as regime 0 does on the Belo Horizonte page.
    EXPECT_FALSE(zeta.contains(s("Regime Especial de Tributação:")));
    // The line break right after "Emitida em:" shows that the date was left blank. The competence
    // date has its own column and still prints.
    EXPECT_TRUE(zeta.contains(s("Emitida em:\nCompetência: 05/06/2015"))) << zeta.toStdString();  // no false date
    EXPECT_TRUE(zeta.contains(s("Telefone: (31) 9999-0000")));           // only the second phone
    EXPECT_TRUE(zeta.contains(s("3144805 / Nova Lima"))) << zeta.toStdString();
}

TEST_P(ImpressaoNFSeCidade, YelvarMailsThePdfAndTheInvoicesOwnXml)
{
    // The installation name brings in the mail step; the prints in the other tests run without it
    // and ask nothing.
    core::datamGer().setInstalacao(s("Yelvar"));
    nota("1", "UB", "98765432000110", "201100000000434", "3106200");
    nota("2", "UB", "11444777000161", "201100000000435", "3106200");
    // Each invoice gets its own XML, so the attachment shows whose was picked.
    ASSERT_TRUE(invoices::InsereXMLNFSeSeAusente(db(), s("1"), s("201100000000434"), s("<CompNfse>434</CompNfse>"), s("T")));
    ASSERT_TRUE(invoices::InsereXMLNFSeSeAusente(db(), s("2"), s("201100000000435"), s("<CompNfse>435</CompNfse>"), s("T")));

    // Unticked: the print, then the question; No sends nothing.
    TForm_NFSe f(db());
    f.edtNF = {s("1"), s("2")};
    f.edtOrdenacaoImp = s("0");
    // The answer is set before the click because the question is asked during it.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(f.btnImprimirVariasClick());
    EXPECT_EQ(m_titulos.size(), 1);
    EXPECT_EQ(prompts.lastText(), s("Deseja enviar a NF e o XML para o e-mail do cliente?\nCertifique-se que o arquivo XML "
                                    "contenha apenas informações do respectivo cliente."));
    EXPECT_TRUE(m_emails.isEmpty());

    // Yes: the mail of the first invoice of the print.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(f.btnImprimirVariasClick());
    ASSERT_EQ(m_emails.size(), 1);
    // A reference into the list: m_emails must not be cleared or extended until the last use of e.
    const mail::PedidoEmail& e = m_emails[0];
    EXPECT_EQ(e.destinatario, s("zeta@cliente.test"));
    EXPECT_TRUE(e.assunto.startsWith(s("NFS-e - ")));
    EXPECT_FALSE(e.automatico);
    // The order is fixed, PDF first and XML second, and the checks below index by it. The PDF is
    // named after RPS number 77, the XML after the NFS-e number.
    ASSERT_EQ(e.anexos.size(), 2);
    EXPECT_EQ(QFileInfo(e.anexos[0]).fileName(), s("NFSe_Lote_77.pdf"));
    EXPECT_EQ(QFileInfo(e.anexos[1]).fileName(), s("201100000000434.XML"));
    QFile xml(e.anexos[1]);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_TRUE(xml.readAll().contains("434")) ;
    QProcess p;
    // The "-" sends the text to standard output. The tool has to be installed where the tests run,
    // or the wait below fails.
    p.start(s("pdftotext"), {e.anexos[0], s("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    // The PDF is the whole print with both invoices, although the recipient and the XML belong to
    // the first one.
    EXPECT_TRUE(texto.contains(s("2011/434")) && texto.contains(s("2011/435"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(s("NFS-e NOTA FISCAL DE SERVIÇOS ELETRÔNICA")));

    // Ticked: mailed at once without the print; an invoice without XML gets the PDF alone.
    m_titulos.clear();
    m_emails.clear();
    // The codigo_nfse column holds the invoice number, here 2, and not the number of the NFS-e.
    db().exec(s("DELETE FROM Rirod_NFSe_XML WHERE codigo_nfse = '2'"));
    TForm_ImpNFSeNL nl(db());
    // The invoice moves to the Nova Lima unit and municipality, to be printed by that city's form.
    db().exec(s("UPDATE Rirod_NotaF SET Unidade = 'UN', codigo_municipio_IBGE = '3144805' WHERE Numero = '2'"));
    nl.edtNF = {s("2")};
    nl.chkEnviaEmail = true;
    // Prompts from the earlier clicks are still recorded, so the check compares the count before
    // and after instead of expecting none.
    const int perguntas = prompts.records().size();
    ASSERT_TRUE(nl.btnImprimirVariasClick());
    EXPECT_TRUE(m_titulos.isEmpty());
    EXPECT_EQ(prompts.records().size(), perguntas);
    ASSERT_EQ(m_emails.size(), 1);
    EXPECT_EQ(m_emails[0].anexos.size(), 1);
    // Alfa has no mail address. The request still reaches the dialog, with the recipient empty.
    EXPECT_EQ(m_emails[0].destinatario, s(""));
}

} // namespace

// TEST_P bodies run only once they are instantiated; this line supplies the engines as their
// parameter.
LAVRIX_INSTANTIATE_DB_TEST(ImpressaoNFSeCidade);

} // namespace lavrix::test
