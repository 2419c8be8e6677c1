// The register's NFS-e tabs and the stored NFS-e leaving and entering the
// database: the option groups of each provider, the unit's settings and
// service association, the lot buttons, the e-mail per client through a
// test mail screen, a returned city-hall file stored, the gateway's XML
// downloaded from a local HTTPS server, and the transmission screens
// opened by name with what they need.
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "invoices/data/nfsenotaf.h"
#include "invoices/nfse/documentoxmlnfse.h"
#include "invoices/nfse/emailnfse.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/rules/nfsenotaf.h"
#include "invoices/screens/painellotenotaf.h"
#include "invoices/screens/painelnfsenotaf.h"
#include "invoices/screens/painelpesquisanotaf.h"
#include "invoices/screens/tform_notaf.h"
#include "mail/mailhelpers.h"
#include "platform/text/texthelpers.h"
#include "support/httpserver.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telasnfse.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::invoices;
using ::lavrix::text::s;

TEST(NFSeNotaF, TheOptionGroupsOfEachProvider)
{
    // The default-constructed value is the general set, and the other sets are written as
    // differences from it. A new member with a default therefore reaches all four expectations at
    // once.
    GruposOpcoesNFSe geral;
    GruposOpcoesNFSe novaLima = geral;
    novaLima.padraoGeral = novaLima.naturezaGeral = false;
    novaLima.naturezaNovaLima = true;
    GruposOpcoesNFSe dsf = geral;
    dsf.padraoGeral = dsf.naturezaGeral = dsf.regimeGeral = dsf.listaServico = false;
    dsf.naturezaIssDsf = dsf.regimeIssDsf = true;
    GruposOpcoesNFSe sp = geral;
    sp.incentivoFiscal = sp.incentivadorCultural = sp.naturezaGeral = sp.optanteSimples = false;
    sp.naturezaSaoPaulo = sp.optanteSimplesSP = true;
    // A provider may come as a name or as a city number in text: "1" gives the general groups and
    // "2" the Nova Lima ones. "Nenhum" gets the general groups too.
    const struct {
        const char* provedor;
        GruposOpcoesNFSe esperado;
    } casos[] = {{"BHISS", geral}, {"1", geral}, {"Nenhum", geral}, {"Recife", geral}, {"ISSDigital", novaLima},
                 {"Abaco", novaLima}, {"2", novaLima}, {"IssDSF", dsf}, {"Prodam", sp}};
    for (const auto& c : casos) EXPECT_EQ(GruposOpcoesDoProvedor(s(c.provedor)), c.esperado) << c.provedor;
    // Porto Alegre (3) shows the suspension process for natures 5 and 6 only.
    EXPECT_TRUE(MostraProcessoSuspensao(3, s("5")));
    EXPECT_TRUE(MostraProcessoSuspensao(3, s("6")));
    EXPECT_FALSE(MostraProcessoSuspensao(3, s("1")));
    // The same nature 5 under city 1 stays hidden, so both the city and the nature have to match.
    EXPECT_FALSE(MostraProcessoSuspensao(1, s("5")));
}

TEST(NFSeNotaF, CitiesLotsSubjectsAndTheReturnedElement)
{
    // An empty municipality counts as city 1, the same as 3106200, but a filled code outside the
    // list gives no city at all.
    const struct {
        const char* municipio;
        std::optional<int> cidade;
    } cidades[] = {{"", 1}, {"3106200", 1}, {"3144805", 2}, {"4314902", 3}, {"3550308", 4}, {"2611606", 5}, {"5300108", std::nullopt}};
    for (const auto& c : cidades) EXPECT_EQ(CidadeEmissaoDoMunicipio(s(c.municipio)), c.cidade) << c.municipio;
    // Surrounding blanks are dropped before the number is read. Trailing letters, an empty text
    // and a negative number give no value, so a caller has to test the result before using it as a
    // lot.
    EXPECT_EQ(NumeroLoteNotaF(s(" 12 ")), 12);
    EXPECT_FALSE(NumeroLoteNotaF(s("12A")).has_value());
    EXPECT_FALSE(NumeroLoteNotaF(s("")).has_value());
    EXPECT_FALSE(NumeroLoteNotaF(s("-3")).has_value());

    // The installation in the first argument decides which name follows the prefix: the second
    // argument here, the third one in the next case.
    EXPECT_EQ(AssuntoEmailNFSe(s("Ulvest"), s("Escritório Ulvest"), s("Yel")), s("NFS-e - Escritório Ulvest"));
    EXPECT_EQ(AssuntoEmailNFSe(s("Yelvar"), s("Razão Yelvar Ltda"), s("Yelvar Advogados")), s("NFS-e - Yelvar Advogados"));
    // The prefix "NFS-e - " has 8 characters, so the full subject would have 108. It is cut to 78.
    EXPECT_EQ(AssuntoEmailNFSe(s("X"), QString(100, QLatin1Char('a')), {}).size(), 78);

    // Only the first CompNfse is returned, and the response tags inside it are removed, both the
    // one with a namespace and the empty pair without one. What remains is the bare Nfse element
    // in its CompNfse.
    EXPECT_EQ(CompNfseDoRetorno("<a><CompNfse><ConsultarNfseRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Nfse/>"
                                "</ConsultarNfseRpsResposta><ConsultarNfseRpsResposta></ConsultarNfseRpsResposta></CompNfse>"
                                "<CompNfse>2</CompNfse></a>"),
              QByteArray("<CompNfse><Nfse/></CompNfse>"));
    EXPECT_TRUE(CompNfseDoRetorno("<Nfse/>").isEmpty());
}

TEST(NFSeNotaF, EmailsGoOnePerClientToTheLastRowsAddress)
{
    // C1 has two different addresses, C2 has none, and C3 has one on its first row but not on its
    // last. The rows of a client stand next to each other.
    const std::vector<DocumentoEmailNFSe> linhas = {
        {s("C1"), s("Um"), s("1"), s("101"), s("a@um.test")}, {s("C1"), s("Um"), s("2"), s("102"), s("b@um.test")},
        {s("C2"), s("Dois"), s("3"), s("103"), s("")},         {s("C3"), s("Tres"), s("4"), s("104"), s("c@tres.test")},
        {s("C3"), s("Tres"), s("5"), s("105"), s("")}};
    const std::vector<GrupoEmailNFSe> g = AgrupaEmailsNFSe(linhas);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].email, s("b@um.test"));
    // Both of C1's documents stay in the group, although only the second one's address is used.
    ASSERT_EQ(g[0].documentos.size(), 2u);
    EXPECT_EQ(g[0].documentos[1].numeroNFSe, s("102"));
    EXPECT_TRUE(g[1].email.isEmpty());
    // The client's last row has no address: the client is warned about, nothing sent.
    EXPECT_TRUE(g[2].email.isEmpty());
    EXPECT_TRUE(g[2].documentos.empty());
}

// The per-unit transmission and the city wizard as registered test screens.
struct TelasAbertasNFSe {
    // What the test screens were given. It is kept outside them because the screens are closed
    // again before the test looks at the result.
    QStringList notas;
    QString cidade, acao, lote;
    int aberturas = 0;
};
// One record shared by the screens and the tests. It lives as long as the process, so SetUp
// empties it before each test.
TelasAbertasNFSe& telasAbertasNFSe()
{
    static TelasAbertasNFSe t;
    return t;
}
// Stands in for a transmission screen: it notes the invoices it receives, counts how often it is
// shown and closes itself.
class TelaEnvioTesteNFSe : public QDialog, public ui_common::TelaNotasNFSe {
public:
    using QDialog::QDialog;
    // The callback is ignored, so nothing in these tests depends on the screen calling back to the
    // register.
    void defineNotas(const QStringList& notas, std::function<void()>) override { telasAbertasNFSe().notas = notas; }
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        ++telasAbertasNFSe().aberturas;
        // Queued so that the dialog closes once its event loop is running. A direct reject() here
        // would come while the dialog is still being shown, before exec() has a loop to leave, and
        // the test could hang.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
    }
};
// Implements the three screen interfaces together, so that one factory can serve every screen name
// the register opens.
class TelaWizardTesteNFSe : public TelaEnvioTesteNFSe, public ui_common::TelaWizardNFSe, public ui_common::TelaLoteNFSe {
public:
    using TelaEnvioTesteNFSe::TelaEnvioTesteNFSe;
    void inicia(const QString& cidade, const QString& acao) override
    {
        telasAbertasNFSe().cidade = cidade;
        telasAbertasNFSe().acao = acao;
    }
    // Overload for the lot screen, told apart from the wizard's inicia by the list in second
    // place. Only the lot is noted.
    void inicia(const QString& lote, const QStringList&, std::function<void()>) override { telasAbertasNFSe().lote = lote; }
};

// Screen fixture over a register of four invoices. It replaces several process-wide settings (temp
// folder, session user, access check), which TearDown has to put back.
class NFSeRegistro : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a failed assertion in the base SetUp only returns from that function, so
        // without this line the code below would go on to use a database that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(m_dir.isValid());
        // Exported files and copies then land in m_dir, which is deleted with the fixture.
        core::log::setTempFolderForTesting(m_dir.filePath(s("tmp")));
        core::session().userCode = s("ANA");
        // Grants every access, so that no button is refused because of the user's rights.
        core::setAccessCheck([](const QString&, bool) { return true; });
        telasAbertasNFSe() = {};
        // Unit SP has its settings filled in, RE has them empty, and DF lies in a municipality
        // with no emission city. Invoices 1 and 2 share lot 12, 3 is alone in lot 13, and 4 has
        // the unusable lot '12A' and no NFS-e. Client C2 has no address, and only invoice 2
        // carries one of its own.
        db().execBatch(s(
            "INSERT INTO Rirod_Unidade (Codigo, Razao, CNPJ, codigo_municipio, nfse_tipo_rps, nfse_natureza_operacao, "
            "nfse_regime_tributacao, nfse_codigo_cnae, nfse_tributacao, nfse_tipo_servico, aliquota_iss) VALUES "
            "('SP', 'Unidade SP', '12345678000195', '3550308', 2, 3, 1, '6911701', '123', '17.14', 5), "
            "('RE', 'Unidade Recife', '12345678000195', '2611606', NULL, NULL, NULL, '', '', '', 0), "
            "('DF', 'Unidade Brasília', '12345678000195', '5300108', 1, NULL, NULL, '', '', '', 0);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, email_nfse) VALUES ('C1', 'Cliente Um', 'Um SA', 'nfse@um.test'), "
            "('C2', 'Cliente Dois', 'Dois SA', NULL);"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status, Unidade, Numero_NFSE, rps_CodVerificacao, rps_numero, "
            "protocolo_numero, codigo_municipio_IBGE, email_cliente) VALUES "
            "('1', 'C1', 'Um SA', 100, 1, 'SP', '201', 'V1', '12', 'P12', '3106200', NULL), "
            "('2', 'C1', 'Um SA', 100, 1, 'SP', '202', 'V2', '12', 'P12', '3106200', 'outro@um.test'), "
            "('3', 'C2', 'Dois SA', 100, 1, 'SP', '203', 'V3', '13', 'P13', '3106200', NULL), "
            "('4', 'C2', 'Dois SA', 100, 0, 'SP', NULL, NULL, '12A', NULL, '3106200', NULL);"
            "INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, usuario, XML) VALUES ('1', '201', 'ANA', '<CompNfse>1</CompNfse>'), "
            "('2', '202', 'ANA', '<CompNfse>2</CompNfse>'), ('3', '203', 'ANA', '<CompNfse>3</CompNfse>');"));
    }
    // Undoes the process-wide hooks before the base class closes down. The mail hook matters most:
    // the tests' lambdas hold references to local lists that no longer exist by now.
    void TearDown() override
    {
        mail::setTelaEnvioEmail({});
        core::datamGer().setInstalacao({});
        // Only the last test registers these names, but the loop runs after each test.
        for (const char* t : {"TFrm_NFSe_Envio", "TForm_NFSe_Wizard", "TfrmIntegracaoNotaZZ", "Tform_nfe"})
            ui_common::unregisterScreen(s(t));
        core::InstallationSettings::setFileName({});
        core::session().clear();
        core::setAccessCheck({});
        core::log::setTempFolderForTesting({});
        ScreenTest::TearDown();
    }
    // Deletes the parameter before inserting it, so repeated calls leave one row. The flag is
    // stored as the text 'V' or 'F'.
    void parametro(const char* nome, bool ligado)
    {
        db().exec(s("DELETE FROM Rirod_Parametros WHERE SiglaParametro = :p"), {{s("p"), s(nome)}});
        db().exec(s("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:p, :b)"),
                  {{s("p"), s(nome)}, {s("b"), ligado ? s("V") : s("F")}});
        // Starts an empty cache, because a value read earlier would otherwise hide the change just
        // written.
        core::datamGer().parametros() = core::ParameterCache();
    }
    // Opens the register with the seeded invoices listed. They are inserted without any date, so
    // the date filter is unticked before Abre() runs the search.
    TForm_Notaf* abre()
    {
        auto* w = show(new TForm_Notaf);
        w->inicia();
        w->pesquisa->udata->setChecked(false);
        w->Abre();
        return w;
    }
    QTemporaryDir m_dir;
};

TEST_P(NFSeRegistro, OneMessagePerClientWithItsFilesAndAWarningForAClientWithoutAddress)
{
    QList<mail::PedidoEmail> mostrados;
    mail::setTelaEnvioEmail([&](const mail::PedidoEmail& p) { mostrados << p; });
    // Three invoices of two clients and a number, 9, that does not exist. The result counts
    // messages, not invoices: one for C1, none for C2.
    EXPECT_EQ(EnviaEmailNFSeOutlook(db(), {s("1"), s("2"), s("3"), s("9")}), 1);
    ASSERT_EQ(mostrados.size(), 1);
    // Client C1's rows by NFS-e number: the last one's own address.
    EXPECT_EQ(mostrados[0].destinatario, s("outro@um.test"));
    EXPECT_TRUE(mostrados[0].assunto.startsWith(s("NFS-e - ")));
    EXPECT_TRUE(mostrados[0].corpo.isEmpty());
    EXPECT_FALSE(mostrados[0].automatico);
    const QString pasta = PastaExportacaoEmailNFSe();
    ASSERT_GE(mostrados[0].anexos.size(), 2);
    // The files are named after the NFS-e number, not the invoice number: invoice 1 gives 201.XML.
    EXPECT_EQ(mostrados[0].anexos[0], QDir(pasta).filePath(s("201.XML")));
    EXPECT_TRUE(mostrados[0].anexos.contains(QDir(pasta).filePath(s("202.XML"))));
    // The attachment has to exist on disk with the stored XML unchanged, since the message only
    // carries its path.
    QFile xml(QDir(pasta).filePath(s("202.XML")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll(), QByteArray("<CompNfse>2</CompNfse>"));
    EXPECT_TRUE(prompts.texts().contains(s("Não existe e-mail cadastrado para o cliente Cliente Dois")))
        << prompts.texts().join(QLatin1Char('|')).toStdString();

    // Yelvar's subject is its trading name.
    QTemporaryDir ini;
    // The settings file is redirected before anything is written, so that setValue goes to the
    // temporary folder and not to the machine's own file.
    core::InstallationSettings::setFileName(ini.filePath(s("Instalacao.ini")));
    core::InstallationSettings::setValue(s("Yelvar/NomeFantasia"), s("Yelvar Advogados"));
    core::datamGer().setInstalacao(s("Yelvar"));
    mostrados.clear();
    EnviaEmailNFSeOutlook(db(), {s("1")});
    ASSERT_EQ(mostrados.size(), 1);
    EXPECT_EQ(mostrados[0].assunto, s("NFS-e - Yelvar Advogados"));
    // Invoice 1 has no address of its own, so the client's email_nfse is used. Above, invoice 2's
    // own address came before it.
    EXPECT_EQ(mostrados[0].destinatario, s("nfse@um.test"));
}

TEST_P(NFSeRegistro, TheRegistersOwnEmailAttachesTheInvoicesFiles)
{
    QList<mail::PedidoEmail> mostrados;
    mail::setTelaEnvioEmail([&](const mail::PedidoEmail& p) { mostrados << p; });
    // Here the caller hands over the number, the address and the unit, and the message is for a
    // single invoice. Only the attachments come from the stored XML.
    ASSERT_TRUE(EnviaEmailNFSeNota(db(), s("2"), s("202"), s("outro@um.test"), s("SP")));
    ASSERT_EQ(mostrados.size(), 1);
    EXPECT_EQ(mostrados[0].assunto, s("NFSe 202"));
    EXPECT_EQ(mostrados[0].corpo, s("Segue em anexo a NFSe de número 202"));
    EXPECT_TRUE(mostrados[0].confirmacao);
    EXPECT_EQ(mostrados[0].modulo, s("NFSE"));
    EXPECT_EQ(mostrados[0].unidade, s("SP"));
    // Nothing stored: nothing to attach.
    EXPECT_FALSE(EnviaEmailNFSeNota(db(), s("4"), s("204"), s("x@y.test"), s("SP")));
    EXPECT_EQ(prompts.lastText(), s("Não foi encontrado arquivos para anexar o e-mail !"));
    // Still the one message from before, so the refused call did not open the mail screen.
    EXPECT_EQ(mostrados.size(), 1);
}

TEST_P(NFSeRegistro, AReturnedFileStoresTheNFSeThatHaveAnInvoice)
{
    // Emptied first, so that finding the document again further down proves it came from the file.
    db().exec(s("UPDATE Rirod_NFSe_XML SET XML = '' WHERE codigo_nfse = '1'"));
    // A lot answer with three NFS-e. 201/V1 and 203/V3 agree with invoices 1 and 3, while 777/ZZ
    // belongs to none.
    const QByteArray arquivo =
        "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaNfse>"
        "<CompNfse><Nfse><InfNfse><Numero>201</Numero><CodigoVerificacao>V1</CodigoVerificacao></InfNfse></Nfse></CompNfse>"
        "<CompNfse><Nfse><InfNfse><Numero>777</Numero><CodigoVerificacao>ZZ</CodigoVerificacao></InfNfse></Nfse></CompNfse>"
        "<CompNfse><Nfse><InfNfse><Numero>203</Numero><CodigoVerificacao>V3</CodigoVerificacao></InfNfse></Nfse></CompNfse>"
        "</ListaNfse></ConsultarLoteRpsResposta>";
    // Writes the same content under the given name and returns its path, so the two calls below
    // differ only in the file name.
    const auto grava = [&](const char* nome) {
        const QString caminho = m_dir.filePath(s(nome));
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(arquivo);
        f.close();
        return caminho;
    };
    // The extension decides: as .txt nothing is read, and as .XML, in capitals too, two of the
    // three documents are stored.
    EXPECT_EQ(GravaRetornoXMLNFSe(db(), s("1"), grava("retorno.txt")), 0);
    EXPECT_EQ(GravaRetornoXMLNFSe(db(), s("1"), grava("RETORNO.XML")), 2);
    EXPECT_TRUE(scalar(s("SELECT XML FROM Rirod_NFSe_XML WHERE codigo_nfse = '1'")).toString().contains(s("<Numero>201</Numero>")));
    // The count stays at the three seeded rows, so existing rows were updated and none was added
    // for 777.
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_NFSe_XML")).toInt(), 3);
    const QDir copias(QDir(core::PastaTemp()).filePath(s("Lavrix/XML")));
    // A copy of each stored document is left in the temp folder under its NFS-e number. The one
    // without an invoice gets no copy.
    EXPECT_EQ(copias.entryList(QDir::Files), (QStringList{s("201.xml"), s("203.xml")}));
    QFile c(copias.filePath(s("203.xml")));
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    // The copy holds the single document, without the envelope of the lot answer around it.
    EXPECT_TRUE(c.readAll().startsWith("<CompNfse"));
}

TEST_P(NFSeRegistro, TheGatewaysXmlIsStoredAndReplacedOnlyWhenAgreed)
{
    // Passing true makes the local server answer over HTTPS, so its CA file is entered in the
    // settings below for the certificate check.
    HttpTestServer servidor(true);
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    QTemporaryDir ini;
    core::InstallationSettings::setFileName(ini.filePath(s("Instalacao.ini")));
    core::InstallationSettings::setValue(s("Notazz/CaFile"), HttpTestServer::caFile());
    // The three answers are served one per request, in this order: a document with line breaks,
    // its replacement, and a server error.
    servidor.route(s("GET"), s("/xml/4"), {HttpTestServer::Answer(200, "<Nfse>\r\n<N>1</N>\r\n</Nfse>"),
                                           HttpTestServer::Answer(200, "<Nfse>novo</Nfse>"), HttpTestServer::Answer(500, "")});
    // Invoice 4 is seeded without an NFS-e number and without a stored document, so after this the
    // first download has nothing to replace.
    db().exec(s("UPDATE Rirod_NotaF SET Numero_NFSE = '204' WHERE Numero = '4'"));
    // The download is asked for by id_nf, the row's own key, while the stored document is found
    // under the invoice number.
    const QString id = scalar(s("SELECT id_nf FROM Rirod_NotaF WHERE Numero = '4'")).toString();
    const QString link = servidor.baseUrl() + s("/xml/4");
    const auto guardado = [&] { return scalar(s("SELECT XML FROM Rirod_NFSe_XML WHERE codigo_nfse = '4'")).toString(); };
    ASSERT_TRUE(BaixaXMLNotazz(db(), id, link));
    // The line breaks between the elements are gone from what is stored.
    EXPECT_EQ(guardado(), s("<Nfse><N>1</N></Nfse>"));
    EXPECT_EQ(scalar(s("SELECT usuario FROM Rirod_NFSe_XML WHERE codigo_nfse = '4'")).toString(), s("ANA"));
    EXPECT_TRUE(servidor.requests().first().header(s("Accept")).startsWith(s("text/html,application/xhtml+xml")));
    // The answer has to be queued before the call, because the question is asked while the call
    // runs. The first download needed none, as nothing was stored yet.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(BaixaXMLNotazz(db(), id, link));
    EXPECT_EQ(prompts.lastText(), s("Essa nota já possui um XML armazenado no Lavrix. Deseja realmente fazer novo download?"));
    EXPECT_EQ(guardado(), s("<Nfse>novo</Nfse>"));
    // A failure keeps the stored document.
    EXPECT_FALSE(BaixaXMLNotazz(db(), id, link));
    EXPECT_TRUE(prompts.lastText().startsWith(s("Não foi possível fazer o download do XML da nota fiscal nº: 4\rErro: ")));
    EXPECT_EQ(guardado(), s("<Nfse>novo</Nfse>"));
    // Replacing changed the existing row, so after three downloads there is still one.
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_NFSe_XML WHERE codigo_nfse = '4'")).toInt(), 1);
}

TEST_P(NFSeRegistro, TheLotButtonsTouchOnlyTheirLot)
{
    auto* w = abre();
    ASSERT_TRUE(w->notas().locate(s("Numero"), s("1")));
    prompts.answer(ui::Answer::Yes);
    w->painelLote->eliminarLoteClick();
    EXPECT_EQ(prompts.lastText(), s("Lote eliminado com sucesso."));
    // Invoices 1 and 2, both of lot 12, although only invoice 1 was selected. Invoice 4 has no
    // protocol either but keeps its '12A', so it is not counted.
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_NotaF WHERE rps_numero IS NULL AND protocolo_numero IS NULL")).toInt(), 2);
    EXPECT_EQ(scalar(s("SELECT rps_numero FROM Rirod_NotaF WHERE Numero = '3'")).toString(), s("13"));
    // A lot number that is not a whole number is refused.
    ASSERT_TRUE(w->notas().locate(s("Numero"), s("4")));
    w->painelLote->eliminarLoteClick();
    EXPECT_TRUE(prompts.lastText().contains(s("12A")));
    EXPECT_EQ(scalar(s("SELECT rps_numero FROM Rirod_NotaF WHERE Numero = '4'")).toString(), s("12A"));
    // Back to invoice 1, whose lot was removed above, so there is nothing left to validate.
    ASSERT_TRUE(w->notas().locate(s("Numero"), s("1")));
    w->painelLote->validarLoteClick();
    EXPECT_EQ(prompts.lastText(), s("Esta nota não está vinculada a um lote RPS."));
    ASSERT_TRUE(w->notas().locate(s("Numero"), s("3")));
    w->painelLote->validarLoteClick();
    EXPECT_EQ(prompts.lastText(), s("Lote validado com sucesso."));
    // Validating also writes to the database: the invoice of lot 13 gets rps_status 1.
    EXPECT_EQ(scalar(s("SELECT rps_status FROM Rirod_NotaF WHERE Numero = '3'")).toInt(), 1);
}

// The unit picker on the invoice tab: the chosen unit's NFS-e settings come
// with it, as when the unit is typed.
class SeletorUnidadeNFSe : public ui_common::Seletores {
public:
    // Answers SP for the unit operation only. Other requests get their current value back, as if
    // the user had changed nothing.
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        return p.operacao == QLatin1String("IniciaUnidadeAtiva") ? QStringLiteral("SP") : p.atual;
    }
};

TEST_P(NFSeRegistro, AUnitChosenInThePickerBringsItsNFSeSettings)
{
    parametro("UsaNFSePorUnidade", true);
    // Installed before the screen is opened, so that the click below finds this picker.
    core::installService<ui_common::Seletores>(std::make_shared<SeletorUnidadeNFSe>());
    auto* w = abre();
    ASSERT_TRUE(w->notas().locate(s("Numero"), s("4")));
    // The unit is emptied in the table and in the open row alike, so the SP found afterwards can
    // only come from the picker.
    db().exec(s("UPDATE Rirod_NotaF SET Unidade = NULL WHERE Numero = '4'"));
    w->notas().edit();
    w->notas().setValue(s("Unidade"), QVariant());
    w->unidadeClick();
    EXPECT_EQ(w->notas().value(s("Unidade")).toString(), s("SP"));
    // These two come from the unit's settings: municipality 3550308, which is emission city 4.
    EXPECT_EQ(w->notas().value(s("codigo_municipio_IBGE")).toString(), s("3550308"));
    EXPECT_EQ(w->notas().value(s("Cidade_NFSe")).toInt(), 4);
    // The picker is registered for the whole process and TearDown does not remove it, so the test
    // does.
    core::installService<ui_common::Seletores>(nullptr);
    w->cancelaClick();
}

TEST_P(NFSeRegistro, TheUnitsSettingsAndItsOneServiceAssociation)
{
    parametro("UsaNFSePorUnidade", true);
    // Invoice 4's receivable has type HONFIX, which begins with SP's 'HON'. RE gets two
    // associations with an empty type, so there is no single one to choose.
    db().execBatch(s("INSERT INTO Rirod_NFSe_Assoc_Servico (codigo_unidade, codigo_tipo_lan, codigo_servico_nfse, codigo_cnae_nfse, "
                     "codigo_ctiss) VALUES ('SP', 'HON', '17.01', '', '999'), ('RE', '', '1.01', '', ''), ('RE', '', '1.02', '', '');"
                     "INSERT INTO Rirod_ContaPR (Numdoc, Tipolan, NumNf) VALUES ('D1', 'HONFIX', '4');"));
    auto* w = abre();
    ASSERT_TRUE(w->notas().locate(s("Numero"), s("4")));
    // RetInfoUnidade writes its values into the current row, so the row has to be in edit mode
    // first.
    w->notas().edit();
    PainelNFSeNotaF* p = w->painelNFSe;
    p->RetInfoUnidade(s("SP"));
    EXPECT_EQ(w->notas().value(s("rps_tipo")).toString(), s("2"));
    EXPECT_EQ(w->notas().value(s("codigo_municipio_IBGE")).toString(), s("3550308"));
    EXPECT_EQ(w->notas().value(s("Cidade_NFSe")).toInt(), 4);
    EXPECT_TRUE(p->cbxCidadeNFSe->isEnabled());
    // isHidden() reads the widget's own flag. isVisible() would also be false just because the tab
    // is not the one in front.
    EXPECT_FALSE(p->chkSemTomador->isHidden());
    // The association whose entry type prefixes the invoice's receivable.
    EXPECT_EQ(w->notas().value(s("rps_lista_servico")).toString(), s("17.01"));
    EXPECT_EQ(w->notas().value(s("tributacaom")).toString(), s("999"));
    // The association's CNAE is empty, so the unit's own code stays.
    EXPECT_EQ(w->notas().value(s("rps_CNAE")).toString(), s("6911701"));
    // Recife: empty settings kept, the two associations apply nothing.
    p->RetInfoUnidade(s("RE"));
    // The 2 set by unit SP is still there, because RE's rps type is NULL.
    EXPECT_EQ(w->notas().value(s("rps_tipo")).toString(), s("2"));
    EXPECT_EQ(w->notas().value(s("Cidade_NFSe")).toInt(), 5);
    // The 17.01 from SP is cleared here, unlike rps_tipo above, which is kept.
    EXPECT_TRUE(w->notas().value(s("rps_lista_servico")).isNull());
    EXPECT_TRUE(p->chkSemTomador->isHidden());
    // Another municipality: the emission city cleared and disabled.
    p->RetInfoUnidade(s("DF"));
    EXPECT_TRUE(w->notas().value(s("Cidade_NFSe")).isNull());
    EXPECT_FALSE(p->cbxCidadeNFSe->isEnabled());
    w->notas().cancel();
}

TEST_P(NFSeRegistro, TheGroupsTheServiceListAndTheDefaults)
{
    // Three services belong to 3106200 and one to another municipality. The defaults are written
    // before the screen opens.
    db().execBatch(s("INSERT INTO rirod_lista_servico (codigo_servico, descricao_servico, codigo_municipio) VALUES "
                     "('17.14', 'Advocacia', 3106200), ('1', 'Um', 3106200), ('1401', 'Catorze', 3106200), ('9', 'Outro', 3550308);"
                     "UPDATE Rirod_Default_ SET rps_tipo = 3, rps_natureza_operacao = 1, tributacaom = '55', Rps_Codigo_Cnae = '';"));
    QStringList codigos;
    for (const ServicoMunicipalNFSe& sv : ListaServicosNFSe(db(), s("3106200"))) codigos << sv.codigo;
    // Sorted as text: "1401" comes before "17.14" because '4' is below '7'. Service 9 is left out,
    // as it belongs to 3550308.
    EXPECT_EQ(codigos, (QStringList{s("1"), s("1401"), s("17.14")}));
    auto* w = abre();
    PainelNFSeNotaF* p = w->painelNFSe;
    EXPECT_EQ(p->cbxListaServico->count(), 3);
    // Code 2 swaps the general nature group for the Nova Lima one and takes away the button for
    // the general defaults.
    p->AtualizarNatOperacao(s("2"));
    EXPECT_TRUE(p->grpNaturezaGeral->isHidden());
    EXPECT_FALSE(p->grpNaturezaNovaLima->isHidden());
    EXPECT_TRUE(p->btnPadraoGeral->isHidden());
    // Choosing a city puts the invoice in edit mode: Recife applies the Nova
    // Lima groups, Belo Horizonte the general ones, Campo Grande stores no code.
    ASSERT_TRUE(w->notas().locate(s("Numero"), s("4")));
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the user, so
    // the signal is emitted by hand.
    const auto escolhe = [p](const char* cidade) {
        const int i = p->cbxCidadeNFSe->findText(s(cidade));
        p->cbxCidadeNFSe->setCurrentIndex(i);
        emit p->cbxCidadeNFSe->activated(i);
    };
    // Back to the general groups first, so that the change seen after Recife comes from that
    // choice.
    p->AtualizarNatOperacao(s("1"));
    escolhe("Recife");
    EXPECT_TRUE(w->notas().isEditing());
    EXPECT_EQ(w->notas().value(s("Cidade_NFSe")).toInt(), 5);
    EXPECT_FALSE(p->grpNaturezaNovaLima->isHidden());
    escolhe("Belo Horizonte");
    EXPECT_FALSE(p->grpNaturezaGeral->isHidden());
    escolhe("Campo Grande");
    EXPECT_TRUE(w->notas().value(s("Cidade_NFSe")).isNull());
    // Campo Grande left the city empty, so a city with the general groups is chosen before their
    // defaults are applied.
    escolhe("Belo Horizonte");
    p->usarPadraoGeralClick();
    // 3 and '55' are the values written to Rirod_Default_ at the start of the test.
    EXPECT_EQ(w->notas().value(s("rps_tipo")).toInt(), 3);
    EXPECT_EQ(w->notas().value(s("tributacaom")).toString(), s("55"));
    w->notas().cancel();
}

TEST_P(NFSeRegistro, TheNFSeButtonOpensTheTransmissionScreensByName)
{
    // One class answers to all four names, so the checks below look at what a screen received and
    // not at which name was opened.
    const auto fabrica = [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* { return new TelaWizardTesteNFSe(pai); };
    for (const char* t : {"TFrm_NFSe_Envio", "TForm_NFSe_Wizard", "TfrmIntegracaoNotaZZ", "Tform_nfe"})
        ui_common::registerScreen(s(t), fabrica);
    // Set before the register is opened, so that the loaded row already carries city 2.
    db().exec(s("UPDATE Rirod_NotaF SET Cidade_NFSe = 2 WHERE Numero = '1'"));
    auto* w = abre();
    ASSERT_TRUE(w->notas().locate(s("Numero"), s("1")));
    // Off: the city wizard with the invoice's city and the pending action, cleared after.
    w->executaNFSe(s("imprimir"));
    EXPECT_EQ(telasAbertasNFSe().cidade, s("2"));
    EXPECT_EQ(telasAbertasNFSe().acao, s("imprimir"));
    ASSERT_TRUE(w->notas().locate(s("Numero"), s("1")));
    w->nfseClick();
    // The empty action shows that "imprimir" was used up by the first opening and does not reach
    // the next one.
    EXPECT_TRUE(telasAbertasNFSe().acao.isEmpty());
    // With the parameter off, this button only shows a message.
    w->notazzClick();
    EXPECT_TRUE(prompts.lastText().startsWith(s("Para utilizar a integração com a Notazz")));
    // On: every listed invoice, as a list of numbers.
    parametro("UsaNFSePorUnidade", true);
    w->Abre();
    // Screens were already opened above, so the checks compare with this count and not with zero.
    int antes = telasAbertasNFSe().aberturas;
    w->nfseClick();
    EXPECT_EQ(telasAbertasNFSe().aberturas, antes + 1);
    EXPECT_EQ(telasAbertasNFSe().notas, (QStringList{s("1"), s("2"), s("3"), s("4")}));
    // Printing per unit opens the per-unit screen too.
    telasAbertasNFSe().notas.clear();
    w->executaNFSe(s("imprimir"));
    EXPECT_EQ(telasAbertasNFSe().notas.size(), 4);
    // Accounts for the opening by executaNFSe. If the count was n at the start, it is now n + 2
    // and antes is n + 1, so the menu item brings it to n + 3, which is antes + 2.
    ++antes;
    // The menu item "Abrir NFSe WS" runs the same button.
    auto* abrirWS = w->findChild<QAction*>(s("AbrirNFSeWS1"));
    ASSERT_TRUE(abrirWS);
    EXPECT_EQ(abrirWS->text(), s("Abrir NFSe WS"));
    abrirWS->trigger();
    EXPECT_EQ(telasAbertasNFSe().aberturas, antes + 2);
    telasAbertasNFSe().notas.clear();
    w->notazzClick();
    EXPECT_EQ(telasAbertasNFSe().notas.size(), 4);
    // "Reenviar lote": the list narrowed to the lot, the lot screen in resend mode.
    ASSERT_TRUE(w->notas().locate(s("Numero"), s("3")));
    w->painelLote->reenviarLoteClick();
    EXPECT_EQ(telasAbertasNFSe().lote, s("13"));
    // Lot 13 holds only invoice 3, so one row is left in the register's list.
    EXPECT_EQ(w->notas().recordCount(), 1);
}

// Runs the TEST_P cases of this fixture on the database engines. The plain TEST cases above need
// no database and run once.
LAVRIX_INSTANTIATE_DB_TEST(NFSeRegistro);

} // namespace
} // namespace lavrix::test
