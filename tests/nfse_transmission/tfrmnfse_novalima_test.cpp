// The Nova Lima NFS-e path on both engines against the test city hall
// speaking ISSDigital's messages, directly and from the city wizard's
// processing: every request is checked by xmllint with
// the ABRASF 2.01 schema kept beside this test, the certificate is the test
// A1 certificate and the parameters' secrets are sealed with a test key.
#include "certificadosteste.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/nfse/providers/provedorissdigital.h"
#include "nfse_transmission/data/notaswizardnfse.h"
#include "nfse_transmission/novalima/tfrmnfse_novalima.h"
#include "nfse_transmission/rules/processamentowizardnfse.h"
#include "platform/crypto/secretbox.h"
#include "platform/ui/failure.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "platform/xml/xmldocument.h"
#include "support/cityhallserver.h"
#include "support/screentest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using nfse_transmission::TfrmNFSe_NovaLima;

// The password and the phrase are stored sealed by SetUp. The send test searches the written files
// for these exact texts, so they have to be strings that could not turn up there by chance.
const QString kSenhaNL = QStringLiteral("s3nh@NovaLima");
const QString kFraseNL = QStringLiteral("frase muito secreta");
// Ends in a slash because the operation's name is appended to it. The sum is the SOAP action, used
// both to queue answers and to pick out requests. The namespace passed in soapNL has no slash.
const QString kAcaoNL = QStringLiteral("http://nfse.abrasf.org.br/");

// Puts a result document into the test city hall's answer for an operation. The builders below all
// go through it.
QByteArray soapNL(const QString& operacao, const QByteArray& documento)
{
    return cityHallAnswer(operacao, QStringLiteral("http://nfse.abrasf.org.br"), documento);
}

// An accepted batch. Its NumeroLote is fixed at 1, while the send test expects batch 8 on the
// screen, so the number shown is the sender's own and only the protocol is taken from here.
QByteArray protocoloNL(const char* protocolo)
{
    return soapNL(QStringLiteral("RecepcionarLoteRps"),
                  QByteArray("<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><NumeroLote>1</NumeroLote>"
                             "<DataRecebimento>2026-03-10T10:00:00</DataRecebimento><Protocolo>") +
                      protocolo + "</Protocolo></EnviarLoteRpsResposta>");
}

// A return message in place of a result. The root is passed apart from the operation because the
// two differ: RecepcionarLoteRps answers with EnviarLoteRpsResposta. The text goes in unescaped,
// so it must hold no XML markup characters.
QByteArray mensagemNL(const QString& operacao, const char* raiz, const char* codigo, const char* texto)
{
    // Starting from a QByteArray makes the rest of the sum a concatenation, as two plain char
    // pointers can't be added.
    return soapNL(operacao, QByteArray("<") + raiz + " xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaMensagemRetorno>"
                                "<MensagemRetorno><Codigo>" + codigo + "</Codigo><Mensagem>" + texto +
                      "</Mensagem></MensagemRetorno></ListaMensagemRetorno></" + raiz + ">");
}

// One issued NFS-e with fixed values: 1000.00 at 2.50 gives an ISS of 25.00. The verification code
// is "CV" plus the number, so 777 brings CV777. Emission on the 10th and competence on the 9th
// differ, which lets the tests tell the two stored dates apart.
QByteArray compNfseNL(const char* numero, const char* rps)
{
    return QByteArray("<CompNfse><Nfse versao=\"2.01\"><InfNfse Id=\"nfse") + numero + "\"><Numero>" + numero +
           "</Numero><CodigoVerificacao>CV" + numero + "</CodigoVerificacao><DataEmissao>2026-03-10T10:02:00</DataEmissao>"
           "<ValoresNfse><BaseCalculo>1000.00</BaseCalculo><Aliquota>2.50</Aliquota><ValorIss>25.00</ValorIss>"
           "<ValorLiquidoNfse>1000.00</ValorLiquidoNfse></ValoresNfse><DeclaracaoPrestacaoServico>"
           "<InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>" + rps + "</Numero><Serie>A</Serie><Tipo>1</Tipo>"
           "</IdentificacaoRps><DataEmissao>2026-03-10</DataEmissao><Status>1</Status></Rps>"
           "<Competencia>2026-03-09</Competencia></InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico>"
           "</InfNfse></Nfse></CompNfse>";
}

// A processed batch with a single NFS-e, since the sends here put one invoice in each batch. The
// rps argument should be the number the invoice was sent with.
QByteArray loteNL(const char* numero, const char* rps)
{
    return soapNL(QStringLiteral("ConsultarLoteRps"),
                  QByteArray("<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Situacao>4</Situacao>"
                             "<ListaNfse>") + compNfseNL(numero, rps) + "</ListaNfse></ConsultarLoteRpsResposta>");
}

// The same NFS-e as found by its RPS. It stands directly under the root, with neither a situation
// nor a list around it.
QByteArray rpsNL(const char* numero, const char* rps)
{
    return soapNL(QStringLiteral("ConsultarNfsePorRps"),
                  QByteArray("<ConsultarNfseRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">") + compNfseNL(numero, rps) +
                      "</ConsultarNfseRpsResposta>");
}

// The city's confirmation of NFS-e 777's cancel.
QByteArray cancelamentoNL()
{
    // The number is fixed, so a test using this answer cancels an invoice whose Numero_NFSE is
    // 777. The cancel code and DataHora reappear in the log line the cancel test looks for.
    return soapNL(QStringLiteral("CancelarNfse"),
                  "<CancelarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><RetCancelamento>"
                  "<NfseCancelamento versao=\"2.01\"><Confirmacao><Pedido><InfPedidoCancelamento>"
                  "<IdentificacaoNfse><Numero>777</Numero><CpfCnpj><Cnpj>12345678000195</Cnpj></CpfCnpj>"
                  "<CodigoMunicipio>3144805</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>1"
                  "</CodigoCancelamento></InfPedidoCancelamento></Pedido><DataHora>2026-03-11T09:00:00</DataHora>"
                  "</Confirmacao></NfseCancelamento></RetCancelamento></CancelarNfseResposta>");
}

// Has the shape of an error list, but code 999 makes the sender consult again, and the log records
// it as a plain return and not as an error.
QByteArray processandoNL()
{
    return mensagemNL(QStringLiteral("ConsultarLoteRps"), "ConsultarLoteRpsResposta", "999", "Lote em processamento");
}

// Joins a real engine to the local city hall, with the firm's parameters, one client and two
// unsent invoices, 500 and 501, in the database. Tests queue answers by SOAP action, run the Nova
// Lima object, and then read the invoice's columns, the requests received and the files written.
class NovaLimaNFSeTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // These stop SetUp early when the folder, certificate or server is not there. GoogleTest
        // still calls TearDown afterwards, so the cleanup has to work on a half-built fixture.
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(testA1Certificate().ok);
        ASSERT_TRUE(m_servidor.isRunning()) << m_servidor.error().toStdString();
        setUpNFSeTestFolders(m_dir);
        // Both environments of Nova Lima at the test city hall.
        const QString url = m_servidor.url(QStringLiteral("/nfe/snissdigitalsvc.dll/IuWebServiceIssDigital"));
        // Production and homologation share one address, so a test may choose either environment
        // and still reach the same server. What tells them apart afterwards is the stored
        // rps_Homologacao.
        core::InstallationSettings::setValue(QStringLiteral("NFSe/ISSDigital_3144805_Producao"), url);
        core::InstallationSettings::setValue(QStringLiteral("NFSe/ISSDigital_3144805_Homologacao"), url);
        core::session().userCode = QStringLiteral("ANA");
        const auto& a1 = testA1Certificate();
        // The serial number registered here is also the value of Certificado_NovaLima below. The
        // two must agree for the certificate to be found from the parameter.
        AmbienteCertificadosNFSe::registra(QStringLiteral("NL"), a1.pfxFile, a1.serialNumber);
        // Answers and generated files land here. It lies inside the temporary folder and so
        // disappears with it.
        m_salvar = m_dir.filePath(QStringLiteral("respostas"));
        QDir().mkpath(m_salvar);
        // The secrets go in sealed and the CNPJ and registration with their punctuation, which
        // lets the tests check that digits alone are sent: "12.345.678/0001-95" has to come out as
        // 12345678000195.
        const QList<QStringList> parametros = {
            {"Certificado_NovaLima", a1.serialNumber},
            {"SenhaCertificadoDigital", crypto::seal(a1.password)},
            {"Senha_NovaLima", crypto::seal(kSenhaNL)},
            {"FraseSecreta_NovaLima", crypto::seal(kFraseNL)},
            {"CNPJ_NovaLima", "12.345.678/0001-95"},
            {"InscricaoM_NL", "0123456-001"},
            {"RPS_NL_Codigo_Municipio", "3144805"},
            {"TipoServicoNovaLima", "17.14"},
            {"CodigoCNAENovaLima", "6911701"},
            {"SchemaNFSe_NL", QStringLiteral(LAVRIX_SOURCE_DIR "/Schemas/ISSDigital")},
        };
        for (const QStringList& p : parametros)
            db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr) VALUES (:n, :v)", {{"n", p[0]}, {"v", p[1]}});
        // The counters hold the last number used. From 40 and 7 the first send takes RPS 41 and
        // batch 8, the second 42 and 9, and the expected values throughout the tests follow from
        // these two rows.
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroInt) VALUES ('RPS_NL_Ultimo_Numero', 40)");
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroInt) VALUES ('RPS_NL_Ultimo_Lote', 7)");
        // The leading space does not survive into the request, where the partners' text follows
        // "marco" directly.
        db().exec("UPDATE Rirod_Default_ SET Rps_Socios = ' Socios: Ana e Bia'");
        // The accents and the phone's punctuation are there to be changed: the request is expected
        // to carry "Rua Sao Joao" and "3135410000".
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Numero, Bairro, Cidade, UF, Cep, Fone1, "
                  "codigo_municipio, Status, TipoCF, Ing) VALUES ('11222333000181', 'Tomador', 'Tomador SA', 'Rua São João', "
                  "'10', 'Centro', 'Nova Lima', 'MG', '34000-000', '(31) 3541-0000', '3144805', 'Ativo', 'C', 0)");
        for (const char* n : {"500", "501"}) notaNL(QString::fromLatin1(n), QStringLiteral("0"));
        // Emptied after the rows are written, so a value cached earlier can't hide them. Tests
        // that change a parameter by SQL have to do the same.
        core::datamGer().parametros() = core::ParameterCache();
        m_motor.tempoLimiteMs = 20000;
        // The engine checks the server's certificate against this authority, which is the one the
        // test city hall comes with.
        m_motor.arquivoCA = CityHallTestServer::caFile();
        // Waits are recorded and return at once, so ten consults cost no real time. The lambda
        // captures this fixture and is taken out first in TearDown.
        ui::setAguarda([this](int ms) { m_pausas << ms; });
    }
    void TearDown() override
    {
        // The wait function, the installation name and the session are shared by the whole
        // process, so a value left behind would change the next test. The database goes last, with
        // the base.
        ui::setAguarda({});
        core::datamGer().setInstalacao(QString());
        core::session().clear();
        tearDownNFSeTestFolders();
        ScreenTest::TearDown();
    }

    // An invoice of 1 000.00 at 2.5 % (the withheld ISS of its item, r_iss).
    void notaNL(const QString& numero, const QString& issRetido)
    {
        // Unidade is left out, so the provider's data comes from the parameters unless a test
        // assigns a unit. Data is a day earlier than the emission in the answers and becomes the
        // competence.
        db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status, rps_tipo, rps_natureza_operacao, "
                  "rps_optante_simples, rps_incentivador_cultural, Cidade_NFSe, Data, OBS, Desconto) VALUES (:n, "
                  "'11222333000181', 'Tomador SA', 1000, 0, 1, 1, 2, 2, 2, :d, 'Honorários de março', 0)",
                  {{"n", numero}, {"d", QDateTime(QDate(2026, 3, 9), QTime())}});
        // A_ISS is a rate and R_ISS an amount of money: 2.5 on 1000 gives 25.00 of ISS, and "0"
        // means none of it was withheld.
        db().exec("INSERT INTO Rirod_NotaFDet (Numero, Descricao, Quantidade, Valor_Unit, Valor, A_ISS, R_ISS) "
                  "VALUES (:n, 'Consultoria jurídica', 1, 1000, 1000, 2.5, :r)",
                  {{"n", numero}, {"r", issRetido}});
    }

    // A new object on the shared database and engine, owned by the caller. The number is put in
    // single quotes, 500 becoming '500', as the send and the cancel are given it here. Nothing
    // carries over between two calls except through the database, the files and the engine.
    std::unique_ptr<TfrmNFSe_NovaLima> tela(const QString& nota, bool homologacao = false)
    {
        auto t = std::make_unique<TfrmNFSe_NovaLima>(db(), m_motor);
        t->Configura(homologacao, m_salvar);
        t->edtNF = QLatin1Char('\'') + nota + QLatin1Char('\'');
        return t;
    }

    // Trims padding and turns NULL into an empty text, so comparing with QString() means "nothing
    // stored". Names go straight into the SQL, which suits the literals used in the tests.
    QString coluna(const char* coluna, const char* nota)
    {
        return scalar(QStringLiteral("SELECT %1 FROM Rirod_NotaF WHERE Numero = '%2'").arg(QLatin1String(coluna), QLatin1String(nota)))
            .toString()
            .trimmed();
    }

    // The requests of an operation, in order.
    QList<QByteArray> pedidos(const QString& operacao) const
    {
        QList<QByteArray> r;
        // The action must match in full, so a consult by RPS is not counted as a batch consult.
        // What is returned is the whole SOAP envelope; documento() takes the inner document out of
        // it.
        for (const auto& p : m_servidor.requests())
            if (p.action == kAcaoNL + operacao) r << p.body;
        return r;
    }

    // The document a request carries (escaped in nfseDadosMsg).
    static QByteArray documento(const QByteArray& envelope)
    {
        // Parsing the envelope undoes the escaping, so the element's text is the XML as it was
        // built. An envelope that can't be parsed or lacks the element gives an empty document,
        // which the schema check then reports.
        const auto raiz = xml::parseXml(envelope);
        const xml::XmlElement* dados = raiz ? raiz->find(QStringLiteral("nfseDadosMsg")) : nullptr;
        return dados ? dados->text.toUtf8() : QByteArray();
    }

    // xmllint against the published ABRASF 2.01 schema; empty when valid.
    QString valida(const QByteArray& doc) const
    {
        // Each call has a folder of its own, removed on return.
        QTemporaryDir d;
        const QString arquivo = d.filePath(QStringLiteral("pedido.xml"));
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("sem arquivo");
        f.write(doc);
        // Closed before xmllint starts, since buffered bytes might not be on disk yet.
        f.close();
        QProcess p;
        // xmllint writes its findings to the error channel. Merging the two lets readAll() return
        // them as the text of the failure.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("xmllint"),
                {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                 QStringLiteral(LAVRIX_SOURCE_DIR "/Schemas/ISSDigital/nfse_v2_01.xsd"), arquivo});
        // Also false when the program could not be started. The text returned is not empty, so a
        // missing tool fails the test and does not pass as a valid document.
        if (!p.waitForFinished(60000)) return QStringLiteral("xmllint não terminou");
        return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAll());
    }

    // xmlsec1 --verify of the document's signature, trusting only the test certificate.
    static int verificaAssinatura(const QByteArray& doc, const QString& elemento)
    {
        // Returns the tool's exit code, 0 for a good signature, or -1 when the file can't be
        // written or the tool does not finish.
        QTemporaryDir d;
        const QString arquivo = d.filePath(QStringLiteral("assinado.xml"));
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly)) return -1;
        f.write(doc);
        f.close();
        QProcess p;
        // The signature refers to the signed element by its Id. Without a schema loaded xmlsec1
        // can't know which attribute is an identifier, so the element's namespace and name are
        // given here.
        p.start(QStringLiteral("xmlsec1"),
                {QStringLiteral("--verify"), QStringLiteral("--id-attr:Id"),
                 QStringLiteral("http://www.abrasf.org.br/nfse.xsd:") + elemento, QStringLiteral("--trusted-pem"),
                 testA1Certificate().certificateFile, arquivo});
        if (!p.waitForFinished(60000)) return -1;
        return p.exitCode();
    }

    // Checks every request the server has received so far, whatever its operation, so it belongs
    // at the end of a test. The trace adds the action to a failure.
    void todosValidos()
    {
        for (const auto& p : m_servidor.requests()) {
            SCOPED_TRACE(p.action.toStdString());
            EXPECT_EQ(valida(documento(p.body)), QString());
        }
    }

    // Every file the run wrote (log, state file, saved exchanges and answers), joined.
    QString arquivosEscritos() const
    {
        // Gathers the text of both folders and their subfolders with nothing between the files, so
        // it suits questions of presence and not of position.
        QString tudo;
        for (const QString& pasta : {m_dir.filePath(QStringLiteral("tmp")), m_salvar}) {
            QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                if (f.open(QIODevice::ReadOnly)) tudo += QString::fromUtf8(f.readAll());
            }
        }
        return tudo;
    }

    // A log that does not exist reads as empty text, so a check that a line is absent needs
    // another one showing that the log was written.
    QString logNL() const
    {
        QFile f(QDir(core::PastaBaseLavrix()).filePath(QStringLiteral("LogNFSe.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Declared first and so destroyed last, after the server and the engine.
    QTemporaryDir m_dir;
    CityHallTestServer m_servidor;
    invoices::NfseEngine m_motor;
    QString m_salvar;
    // The waits asked for, in milliseconds and in order.
    QList<int> m_pausas;
};

// A plain TEST, as the function is static and needs neither database nor screen.
TEST(RoundTo5NovaLima, RoundsByTheDigitAfterTheCents)
{
    // The second argument, -2, keeps two decimals. The third decimal decides: 12.345 goes up to
    // 12.35 and 12.344 down to 12.34, while amounts without one stay as they are.
    const struct {
        Currency valor, esperado;
    } casos[] = {
        {Currency::fromDouble(25.0), Currency::fromDouble(25.0)},
        {Currency::fromDouble(12.345), Currency::fromDouble(12.35)},
        {Currency::fromDouble(12.344), Currency::fromDouble(12.34)},
        {Currency(10), Currency(10)},
    };
    for (const auto& c : casos) EXPECT_EQ(TfrmNFSe_NovaLima::RoundTo5(c.valor, -2), c.esperado) << c.valor.toString(4).toStdString();
    // 1 000.00 at 2.5 %.
    EXPECT_EQ(TfrmNFSe_NovaLima::RoundTo5(Currency(1000) * Currency::fromDouble(2.5) * Currency::fromDouble(0.01), -2),
              Currency(25));
}

TEST_P(NovaLimaNFSeTest, SendFollowsTheBatchToTheIssuedNFSe)
{
    m_servidor.answer(kAcaoNL + "RecepcionarLoteRps", {protocoloNL("9001"), protocoloNL("9002")});
    // Answers are taken in order across both invoices: 500 uses the first two, one still
    // processing and one issued, and 501 the third.
    m_servidor.answer(kAcaoNL + "ConsultarLoteRps", {processandoNL(), loteNL("777", "41"), loteNL("778", "42")});
    QStringList memo;
    for (const char* nota : {"500", "501"}) {
        // Each invoice gets a new object, so the second one can go on from 8 and 41 only through
        // the stored counters.
        auto t = tela(QString::fromLatin1(nota));
        t->aoResponder = [&memo](const QString& l) { memo << l; };
        t->btnGerarEnviarLoteClick();
        if (QLatin1String(nota) == QLatin1String("500")) {
            EXPECT_EQ(t->edtNumLote, "8");
            EXPECT_EQ(t->edtProtocolo, "9001");
        }
    }
    // Two invoices of one run: consecutive batch and RPS numbers.
    EXPECT_EQ(coluna("rps_numero", "500"), "8");
    // Despite its name, rps_numero holds the batch number; the number of the RPS itself is in
    // rps_NumRPS.
    EXPECT_EQ(coluna("rps_NumRPS", "500"), "41");
    EXPECT_EQ(coluna("rps_numero", "501"), "9");
    EXPECT_EQ(coluna("rps_NumRPS", "501"), "42");
    EXPECT_EQ(coluna("rps_SerieRPS", "500"), "A");
    EXPECT_EQ(coluna("rps_lista_servico", "500"), "17.14");
    EXPECT_EQ(coluna("rps_CNAE", "500"), "6911701");
    EXPECT_EQ(coluna("rps_Homologacao", "500"), "0");
    EXPECT_EQ(coluna("protocolo_numero", "500"), "9001");
    EXPECT_EQ(coluna("Numero_NFSE", "500"), "777");
    EXPECT_EQ(coluna("rps_CodVerificacao", "500"), "CV777");
    // The answer's ISO dates are stored as day/month/year.
    EXPECT_EQ(coluna("rps_DataEmissao", "500"), "10/03/2026");
    EXPECT_EQ(coluna("rps_DataCompetencia", "500"), "09/03/2026");
    EXPECT_EQ(coluna("Status", "500"), "1");
    EXPECT_EQ(coluna("rps_status", "500"), "1");
    EXPECT_EQ(coluna("Numero_NFSE", "501"), "778");
    EXPECT_EQ(scalar("SELECT descricao_servico FROM rirod_lista_servico WHERE codigo_servico = '17.14'").toString(), "Advocacia");
    // Both sends use item 17.14, and the second must not add its row to the service list again.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_lista_servico").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NFSe_XML").toInt(), 2);
    EXPECT_TRUE(QFile::exists(m_salvar + QStringLiteral("/NFSeGeradas/NFSe777.XML")));
    EXPECT_TRUE(memo.contains(QStringLiteral("NFSe 777 Aprovada na Prefeitura \n")));
    // Three consults: one still processing, then one per invoice.
    EXPECT_EQ(pedidos(QStringLiteral("ConsultarLoteRps")).size(), 3);
    todosValidos();

    // The RPS as sent: 2.01 with its element names, the invoice's competence, the ISS of
    // 1 000.00 at 2.5 %, the provider without credentials (2.01 has no place for them), the lot not signed.
    const QByteArray lote = documento(pedidos(QStringLiteral("RecepcionarLoteRps")).first());
    // Read as parsed XML and not as text, so the checks don't depend on prefixes or spacing.
    const auto raiz = xml::parseXml(lote);
    ASSERT_TRUE(raiz);
    EXPECT_EQ(raiz->find(QStringLiteral("LoteRps"))->attributes.value(QStringLiteral("versao")), "2.01");
    EXPECT_EQ(raiz->textAt(QStringLiteral("Valores/ValorIss")), "25.00");
    // The value 2 goes with a withheld ISS of 0 on the item.
    EXPECT_EQ(raiz->textAt(QStringLiteral("Servico/IssRetido")), "2");
    EXPECT_EQ(raiz->textAt(QStringLiteral("InfDeclaracaoPrestacaoServico/RegimeEspecialTributacao")), "1");
    EXPECT_EQ(raiz->textAt(QStringLiteral("LoteRps/CpfCnpj/Cnpj")), "12345678000195");
    EXPECT_EQ(raiz->textAt(QStringLiteral("InfDeclaracaoPrestacaoServico/Competencia")), "2026-03-09");
    EXPECT_EQ(raiz->textAt(QStringLiteral("Prestador/CpfCnpj/Cnpj")), "12345678000195");
    EXPECT_EQ(raiz->find(QStringLiteral("Senha")), nullptr);
    EXPECT_EQ(raiz->find(QStringLiteral("TomadorServico")), nullptr);
    EXPECT_EQ(raiz->textAt(QStringLiteral("Tomador/Endereco/Endereco")), "Rua Sao Joao");
    EXPECT_EQ(raiz->textAt(QStringLiteral("Tomador/Contato/Telefone")), "3135410000");
    EXPECT_EQ(raiz->textAt(QStringLiteral("Servico/Discriminacao")),
              "Consultoria juridica - Honorarios de marcoSocios: Ana e Bia");
    EXPECT_EQ(raiz->find(QStringLiteral("Signature")), nullptr);

    // No log line, state file or saved exchange holds the password or the phrase.
    const QString escrito = arquivosEscritos();
    // These two show that the joined text really holds the log. Without them the absence of the
    // secrets below would also hold for an empty text.
    EXPECT_TRUE(escrito.contains(QStringLiteral("Protocolo gerado do lote 8 :  9001")));
    EXPECT_TRUE(escrito.contains(QStringLiteral("NFSe retornada [ Número gerado prefeitura :  777]")));
    EXPECT_FALSE(escrito.contains(kSenhaNL));
    EXPECT_FALSE(escrito.contains(kFraseNL));
    // The state file keeps the last send, which is that of invoice 501.
    EXPECT_EQ(core::LeIniNFSe(QStringLiteral("EnvioRPS")), "42");
    EXPECT_EQ(core::LeIniNFSe(QStringLiteral("NumeroLavrix")), "501");
}

// The RPS's competence is the invoice's Data; without one the lot's Competencia is the emission's date.
TEST_P(NovaLimaNFSeTest, TheCompetenceIsTheInvoicesDateElseTheEmissions)
{
    db().exec("UPDATE Rirod_NotaF SET Data = NULL WHERE Numero = '501'");
    // An invalid QDate stands for "no date on the invoice" and is what the RPS itself must then
    // carry. The replacement happens later, when the document is built.
    for (const auto& [nota, competencia] : {std::pair{"500", QDate(2026, 3, 9)}, std::pair{"501", QDate()}}) {
        SCOPED_TRACE(nota);
        auto t = tela(QString::fromLatin1(nota));
        // Fills the lot from the database with the RPS and batch numbers given, and sends nothing.
        ASSERT_TRUE(t->PreencheRPSNovaLima(QStringLiteral("41"), QStringLiteral("8")));
        ASSERT_EQ(t->lote().rps.size(), 1);
        const invoices::RpsNFSe& r = t->lote().rps.first();
        EXPECT_EQ(r.competencia, competencia);
        // Builds the document straight from the lot, with no server in between, so the text
        // checked is what the provider makes of these values.
        const QByteArray lote = invoices::ProvedorISSDigital(QStringLiteral("2.01")).enviarLote(t->lote(), {}, std::nullopt).documento;
        const auto raiz = xml::parseXml(lote);
        ASSERT_TRUE(raiz);
        // The expected fallback is the RPS's own emission date and not today's, so a run around
        // midnight still agrees.
        EXPECT_EQ(raiz->textAt(QStringLiteral("InfDeclaracaoPrestacaoServico/Competencia")),
                  (competencia.isValid() ? competencia : r.dataEmissao.date()).toString(Qt::ISODate));
        EXPECT_EQ(valida(lote), QString());
    }
}

TEST_P(NovaLimaNFSeTest, TheWithheldIssLeavesTheNetValue)
{
    // With 25 withheld the ISS moves from valorIss, now zero, to valorIssRetido, and the net value
    // becomes 1000 - 25 = 975. The base stays at 1000.
    db().exec("UPDATE Rirod_NotaFDet SET R_ISS = 25 WHERE Numero = '500'");
    auto t = tela(QStringLiteral("500"));
    ASSERT_TRUE(t->PreencheRPSNovaLima(QStringLiteral("41"), QStringLiteral("8")));
    ASSERT_EQ(t->lote().rps.size(), 1);
    const invoices::RpsNFSe& r = t->lote().rps.first();
    EXPECT_TRUE(r.issRetido);
    EXPECT_EQ(r.valorIss, Currency());
    EXPECT_EQ(r.valorIssRetido, Currency(25));
    EXPECT_EQ(r.valorLiquido, Currency(975));
    EXPECT_EQ(r.baseCalculo, Currency(1000));
    EXPECT_EQ(r.municipioIncidencia, 0);  // not a service abroad ("-0000")
    EXPECT_EQ(r.tomador.cpfCnpj, "11222333000181");
}

TEST_P(NovaLimaNFSeTest, AClientAbroadHasNoDocumentButForMarvik)
{
    // Ing = 1 marks the client as foreign, and its document is then left out of the RPS although
    // the row has one.
    db().exec("UPDATE Rirod_CliFor SET Ing = 1");
    auto t = tela(QStringLiteral("500"));
    ASSERT_TRUE(t->PreencheRPSNovaLima(QStringLiteral("41"), QStringLiteral("8")));
    EXPECT_EQ(t->lote().rps.first().tomador.cpfCnpj, QString());
    core::datamGer().setInstalacao(QStringLiteral("Marvik"));
    // The same object is filled a second time. Reading the document from the first RPS shows that
    // the lot is rebuilt and not added to. TearDown puts the installation name back.
    ASSERT_TRUE(t->PreencheRPSNovaLima(QStringLiteral("41"), QStringLiteral("8")));
    EXPECT_EQ(t->lote().rps.first().tomador.cpfCnpj, "11222333000181");
}

TEST_P(NovaLimaNFSeTest, TheProviderCheckStopsOnItsUnits)
{
    // The unit asks to be used as provider through usar_rps_automatico but has no CNPJ. This must
    // stop the process with a message and not fall back to the parameters, which are complete at
    // this point.
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, inscricaom, codigo_municipio, Rps_Socios, usar_rps_automatico) "
              "VALUES ('NL', 'Unidade Nova Lima', NULL, '999', '3144805', 'S', 1)");
    db().exec("UPDATE Rirod_NotaF SET Unidade = 'NL' WHERE Numero = '500'");
    auto t = tela(QStringLiteral("500"));
    prompts.clear();
    EXPECT_FALSE(t->ValidaPrestadorNovaLima());
    EXPECT_EQ(prompts.lastText(), QStringLiteral("A unidade Unidade Nova Lima está com a opção \"Usar os dados desta unidade "
                                                 "automaticamente\" marcada, mas não foi preenchido o CNPJ desta unidade. "
                                                 "Favor verificar. Processo cancelado."));
    // With its data the unit is the provider, in digits, with its partners.
    db().exec("UPDATE Rirod_Unidade SET CNPJ = '12.345.678/0001-95', inscricaom = '0123456-001'");
    // Called again on the same object: the unit is read afresh, and the provider's fields are
    // filled with digits alone.
    EXPECT_TRUE(t->ValidaPrestadorNovaLima());
    EXPECT_EQ(t->cnpjPrestador, "12345678000195");
    EXPECT_EQ(t->inscricaoPrestador, "0123456001");
    EXPECT_EQ(t->sociosPrestador, "S");
    // Without unit, missing parameters stop it.
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'InscricaoM_NL'");
    // The row was deleted by SQL, so a cached copy would still answer for it.
    core::datamGer().parametros() = core::ParameterCache();
    // Invoice 501 has no unit, so here the parameters are what is checked.
    auto sem = tela(QStringLiteral("501"));
    EXPECT_FALSE(sem->ValidaPrestadorNovaLima());
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Não foi possível encontrar o CNPJ, Inscrição Municipal")));
}

TEST_P(NovaLimaNFSeTest, ARefusedSendWhoseRpsTheCityKnowsIsStoredWithTheMarker)
{
    m_servidor.answer(kAcaoNL + "RecepcionarLoteRps",
                      {mensagemNL(QStringLiteral("RecepcionarLoteRps"), "EnviarLoteRpsResposta", "E10", "RPS ja informado")});
    // After the refusal the sender asks for the same RPS, 41, and the city returns NFS-e 779 for
    // it. The invoice is thus stored as issued and not left as an error.
    m_servidor.answer(kAcaoNL + "ConsultarNfsePorRps", {rpsNL("779", "41")});
    tela(QStringLiteral("500"))->btnGerarEnviarLoteClick();
    // There is no protocol after a refusal, so a marker takes its place. It has 11 digits, while
    // the one written by a consult by RPS has 13.
    EXPECT_EQ(coluna("protocolo_numero", "500"), "99900000000");
    EXPECT_EQ(coluna("Numero_NFSE", "500"), "779");
    EXPECT_EQ(coluna("Status", "500"), "1");
    // The refusal's own code and message, written to the state file before they are read.
    EXPECT_EQ(coluna("codigo_retorno_nfse", "500"), "E10");
    EXPECT_EQ(coluna("mensagem_retorno_nfse", "500"), "RPS ja informado");
    // A batch consult needs a protocol, so none may be tried on this path.
    EXPECT_TRUE(pedidos(QStringLiteral("ConsultarLoteRps")).isEmpty());
    EXPECT_TRUE(logNL().contains(QStringLiteral("** Ocorreu um erro ao enviar a NFSe...... **")));
    todosValidos();
}

TEST_P(NovaLimaNFSeTest, TenConsultsStillProcessingThenALaterBatchConsult)
{
    m_servidor.answer(kAcaoNL + "RecepcionarLoteRps", {protocoloNL("9001")});
    // Twelve answers in all. The send uses ten of the eleven "processing" ones and gives up; the
    // later consult gets the eleventh, tries again and receives NFS-e 780.
    QList<QByteArray> consultas(11, processandoNL());
    consultas << loteNL("780", "41");
    m_servidor.answer(kAcaoNL + "ConsultarLoteRps", consultas);
    auto t = tela(QStringLiteral("500"));
    t->btnGerarEnviarLoteClick();
    EXPECT_EQ(pedidos(QStringLiteral("ConsultarLoteRps")).size(), 10);
    EXPECT_EQ(coluna("protocolo_numero", "500"), "9001");
    // The invoice counts as sent, with its protocol kept, but has no NFS-e number yet. That is
    // what lets a later consult finish it.
    EXPECT_EQ(coluna("rps_status", "500"), "1");
    EXPECT_EQ(coluna("Numero_NFSE", "500"), QString());
    // The engine's wait before the first consult, none between the attempts.
    EXPECT_EQ(m_pausas.first(), 5000);
    // Ten attempts have nine gaps between them, each asked for as a wait of 0.
    EXPECT_EQ(m_pausas.count(0), 9);

    auto consulta = tela(QStringLiteral("500"));
    // Here the invoice number goes in without the quotes that tela() adds, together with the batch
    // and the protocol the send stored.
    consulta->edtNF = QStringLiteral("500");
    consulta->edtNumLote = QStringLiteral("8");
    consulta->edtProtocolo = QStringLiteral("9001");
    consulta->btnConsultarLoteClick();
    EXPECT_EQ(coluna("Numero_NFSE", "500"), "780");
    EXPECT_EQ(coluna("protocolo_numero", "500"), "9001");
    EXPECT_EQ(coluna("Status", "500"), "1");
    // A "999" answer is a plain return.
    const QString log = logNL();
    EXPECT_TRUE(log.contains(QStringLiteral("Retorno  [ ")));
    EXPECT_TRUE(log.contains(QStringLiteral("      Codigo    : 999")));
    EXPECT_FALSE(log.contains(QStringLiteral("Retorno com erro [ ")));
    todosValidos();
}

TEST_P(NovaLimaNFSeTest, AFailedConsultCallStoresItsCodeAndMessage)
{
    m_servidor.answer(kAcaoNL + "RecepcionarLoteRps", {protocoloNL("9001")});
    // The first entry makes the server answer with HTTP status 404. The consult is tried again
    // after it and gets NFS-e 781.
    m_servidor.answer(kAcaoNL + "ConsultarLoteRps", {"HTTP-STATUS:404\nnada", loteNL("781", "41")});
    // A starting status other than 0 or 1 shows that the final 1 was written by this run.
    db().exec("UPDATE Rirod_NotaF SET Status = 9 WHERE Numero = '500'");
    tela(QStringLiteral("500"))->btnGerarEnviarLoteClick();
    // The failed call is stored under code -1 with the HTTP error as its message, and the success
    // that follows does not erase them.
    EXPECT_EQ(coluna("codigo_retorno_nfse", "500"), "-1");
    EXPECT_TRUE(coluna("mensagem_retorno_nfse", "500").contains(QStringLiteral("Not Found (404)")));
    EXPECT_EQ(coluna("Numero_NFSE", "500"), "781");
    EXPECT_EQ(coluna("Status", "500"), "1");
}

TEST_P(NovaLimaNFSeTest, ConsultByRpsStoresTheNFSeWithItsMarker)
{
    m_servidor.answer(kAcaoNL + "ConsultarNfsePorRps", {rpsNL("782", "41")});
    auto t = tela(QStringLiteral("500"));
    // The number is given in quotes, and the request must carry it without them.
    t->NumeroRPSConsulta = QStringLiteral("'41'");
    t->btnConsultarNFSeRPSClick();
    EXPECT_EQ(coluna("Numero_NFSE", "500"), "782");
    // A consult by RPS brings no protocol, so its own marker is stored in that column.
    EXPECT_EQ(coluna("protocolo_numero", "500"), "9990000000000");
    const auto raiz = xml::parseXml(documento(pedidos(QStringLiteral("ConsultarNfsePorRps")).first()));
    ASSERT_TRUE(raiz);
    EXPECT_EQ(raiz->textAt(QStringLiteral("IdentificacaoRps/Numero")), "41");
    todosValidos();
}

TEST_P(NovaLimaNFSeTest, CancelChangesTheInvoiceOnlyWhenTheCityAccepts)
{
    // Puts the invoice in the state a cancel starts from: issued as 777, the number the
    // confirmation carries.
    db().exec("UPDATE Rirod_NotaF SET Status = 1, Numero_NFSE = '777', rps_NumRPS = '41' WHERE Numero = '500'");
    m_servidor.answer(kAcaoNL + "CancelarNfse",
                      {mensagemNL(QStringLiteral("CancelarNfse"), "CancelarNfseResposta", "E79", "NFS-e fora do prazo"),
                       cancelamentoNL()});
    // The first answer refuses with E79, and the status has to stay at 1. The second attempt gets
    // the confirmation and moves it to 3.
    tela(QStringLiteral("500"))->btnCancNFSeClick();
    EXPECT_EQ(coluna("Status", "500"), "1");
    tela(QStringLiteral("500"))->btnCancNFSeClick();
    EXPECT_EQ(coluna("Status", "500"), "3");
    const auto raiz = xml::parseXml(documento(pedidos(QStringLiteral("CancelarNfse")).first()));
    ASSERT_TRUE(raiz);
    EXPECT_EQ(raiz->textAt(QStringLiteral("IdentificacaoNfse/Numero")), "777");
    EXPECT_EQ(raiz->textAt(QStringLiteral("InfPedidoCancelamento/CodigoCancelamento")), "1");
    // The request is signed with the firm's certificate.
    EXPECT_EQ(verificaAssinatura(documento(pedidos(QStringLiteral("CancelarNfse")).first()),
                                 QStringLiteral("InfPedidoCancelamento")),
              0);
    EXPECT_TRUE(logNL().contains(QStringLiteral("Nota Fiscal Cancelada com sucesso > Codigo Cancelamento : 1 Dh : 11/03/2026")));
    todosValidos();
}

TEST_P(NovaLimaNFSeTest, AnEmptyServiceItemStopsAfterTheNumbersWereTaken)
{
    // The service item is looked at after the counters have moved: they end at 41 and 8 although
    // no request goes out, and the invoice keeps no RPS number. The two numbers are simply skipped
    // by the next send.
    db().exec("UPDATE Rirod_Parametros SET ParametroStr = '' WHERE SiglaParametro = 'TipoServicoNovaLima'");
    core::datamGer().parametros() = core::ParameterCache();
    prompts.clear();
    tela(QStringLiteral("500"))->btnGerarEnviarLoteClick();
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Código do serviço não cadastrado, favor verificar na tela de parâmetros (ABA NFSE - Nova Lima)"));
    EXPECT_EQ(scalar("SELECT ParametroInt FROM Rirod_Parametros WHERE SiglaParametro = 'RPS_NL_Ultimo_Numero'").toInt(), 41);
    EXPECT_EQ(scalar("SELECT ParametroInt FROM Rirod_Parametros WHERE SiglaParametro = 'RPS_NL_Ultimo_Lote'").toInt(), 8);
    EXPECT_TRUE(m_servidor.requests().isEmpty());
    EXPECT_EQ(coluna("rps_NumRPS", "500"), QString());
}

TEST_P(NovaLimaNFSeTest, PlainHttpOnlyWhereTheInstallationAllowsIt)
{
    core::InstallationSettings::setValue(QStringLiteral("NFSe/ISSDigital_3144805_Producao"), QStringLiteral("http://127.0.0.1:9/ws"));
    auto t = tela(QStringLiteral("500"));
    // Configuring the object with an http address is accepted; the refusal comes when the address
    // is asked for. No request is made in this test.
    EXPECT_THROW(m_motor.enderecoServico(), invoices::ErroNFSe);
    core::InstallationSettings::setValue(QStringLiteral("NFSe/NovaLima_PermiteHttp"), true);
    // Configured again after the permission is stored, and the same address is then returned
    // unchanged.
    t->Configura(false, m_salvar);
    EXPECT_EQ(m_motor.enderecoServico(), "http://127.0.0.1:9/ws");
}

// Runs the tests of this fixture once for each database engine. The derived fixture further down
// needs an instantiation of its own.
LAVRIX_INSTANTIATE_DB_TEST(NovaLimaNFSeTest);

// The city NFS-e wizard's processing through the real Nova Lima object.
class WizardNFSeNLPrefeitura : public NovaLimaNFSeTest {
protected:
    void SetUp() override
    {
        NovaLimaNFSeTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The service wants a shared pointer, but the engine is a member of the fixture. Built
        // from an empty owner, this pointer refers to m_motor without owning it and never deletes
        // it, so it must be uninstalled before the fixture goes.
        core::installService<invoices::NfseEngine>(std::shared_ptr<invoices::NfseEngine>(std::shared_ptr<void>(), &m_motor));
        notaNL(QStringLiteral("502"), QStringLiteral("0"));
        notaNL(QStringLiteral("503"), QStringLiteral("0"));
        proc = std::make_unique<nfse_transmission::ProcessamentoWizardNFSe>(db());
        // Notes the folder it is asked for and then creates the real session, so the tests can
        // count the sessions opened and see where they save.
        proc->criaNL = [this](bool homologacao, const QString& pasta) {
            pastas << pasta;
            return nfse_transmission::CriaSessaoNFSeNL(db(), homologacao, pasta);
        };
        // Sends the wizard's lines to the file that logNL() reads.
        proc->gravaLog = [](const QString& linha) { core::GravaLog(QString(), QStringLiteral("LogNFSe"), linha); };
    }
    void TearDown() override
    {
        // Comes first, while m_motor still exists.
        core::installService<invoices::NfseEngine>(nullptr);
        NovaLimaNFSeTest::TearDown();
    }
    // Builds a request as the wizard would. The invoices are read from the database at this
    // moment, so a test has to prepare their rows before calling it.
    nfse_transmission::PedidoWizardNFSe pedido(nfse_transmission::OperacaoWizardNFSe op, const QStringList& notas)
    {
        nfse_transmission::PedidoWizardNFSe p;
        p.operacao = op;
        p.cidade = nfse_transmission::kCidadeNovaLima;
        p.url = m_servidor.url(QStringLiteral("/nfe/snissdigitalsvc.dll/wsdl/IuWebServiceIssDigital"));
        p.arquivoResposta = m_salvar + QStringLiteral("/Resposta_Lote_8.XML");
        p.selecao = nfse_transmission::LeNotasWizardNFSe(db(), notas);
        return p;
    }
    // Marks an invoice as already issued, with "CV" plus the number as its verification code. The
    // protocol stays empty, as no send took place.
    void emitida(const char* nota, const char* nfse, const char* rps)
    {
        db().exec("UPDATE Rirod_NotaF SET Numero_NFSE = :f, rps_CodVerificacao = :c, rps_NumRPS = :r, Status = 1 WHERE Numero = :n",
                  {{"f", nfse}, {"c", QByteArray("CV") + nfse}, {"r", rps}, {"n", nota}});
    }

    std::unique_ptr<nfse_transmission::ProcessamentoWizardNFSe> proc;
    QStringList pastas;
};

TEST_P(WizardNFSeNLPrefeitura, TheSendSkipsAnIssuedInvoiceAndFollowsEachBatchToItsNFSe)
{
    emitida("502", "900", "30");
    m_servidor.answer(kAcaoNL + "RecepcionarLoteRps", {protocoloNL("9001"), protocoloNL("9002")});
    m_servidor.answer(kAcaoNL + "ConsultarLoteRps", {loteNL("777", "41"), loteNL("778", "42")});
    // The issued invoice stands between the two unsent ones, so the run must go on after skipping
    // it.
    nfse_transmission::PedidoWizardNFSe p = pedido(nfse_transmission::OperacaoWizardNFSe::EnvioLote, {"500", "502", "501"});
    p.homologacao = true;
    ASSERT_TRUE(proc->Executa(p));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Processo finalizado."));
    // A single entry: one session serves the whole run, and its folder is that of the answer file
    // in the request.
    EXPECT_EQ(pastas, QStringList{m_salvar});
    // One batch per invoice sent, none for the issued one, each with the test certificate.
    const QList<QByteArray> lotes = pedidos(QStringLiteral("RecepcionarLoteRps"));
    ASSERT_EQ(lotes.size(), 2);
    // The second batch carries RPS 42, directly after 41, so the skipped invoice used up no
    // number.
    EXPECT_EQ(xml::parseXml(documento(lotes[1]))->textAt(QStringLiteral("IdentificacaoRps/Numero")), "42");
    for (const auto& r : m_servidor.requests()) EXPECT_TRUE(r.subject.contains(testA1Certificate().cnpj));
    todosValidos();
    const QString colunas = QStringLiteral("Numero_NFSE, protocolo_numero, Status, rps_Homologacao, rps_NumRPS");
    // The two sent invoices have homologation stored as 1. Invoice 502 keeps its empty protocol,
    // its 0 and its RPS 30, which shows that skipping writes nothing to those columns.
    for (const auto& [n, esperado] : QList<std::pair<const char*, QStringList>>{{"500", {"777", "9001", "1", "1", "41"}},
                                                                               {"501", {"778", "9002", "1", "1", "42"}},
                                                                               {"502", {"900", "", "1", "0", "30"}}}) {
        QStringList linha;
        for (const QString& c : colunas.split(QStringLiteral(", ")))
            linha << scalar(QStringLiteral("SELECT %1 FROM Rirod_NotaF WHERE Numero = '%2'").arg(c, QLatin1String(n))).toString();
        EXPECT_EQ(linha, esperado) << n;
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NFSe_XML").toInt(), 2);
    // The memo: each invoice's lines in front of the earlier ones.
    const QString& memo = proc->resposta;
    const qsizetype a = memo.indexOf(QStringLiteral("NFSe 778 Aprovada na Prefeitura"));
    const qsizetype b = memo.indexOf(QStringLiteral("Documento 502 ja transmitido, NFSe = 900"));
    const qsizetype c = memo.indexOf(QStringLiteral("NFSe 777 Aprovada na Prefeitura"));
    // The last invoice handled comes first: 501, then 502, then 500. indexOf gives -1 for a
    // missing text, so a >= 0 together with the rising order proves that all three are there.
    EXPECT_TRUE(a >= 0 && a < b && b < c) << memo.toStdString();
    EXPECT_TRUE(logNL().contains(QStringLiteral("NFSe (900) ja foi transmitida.")));
}

TEST_P(WizardNFSeNLPrefeitura, TheConsultsByProtocolAndByRps)
{
    db().exec("UPDATE Rirod_NotaF SET rps_numero = '8', protocolo_numero = '9001', rps_NumRPS = '41' WHERE Numero = '500'");
    db().exec("UPDATE Rirod_NotaF SET rps_numero = '9', protocolo_numero = '9002', rps_NumRPS = '42' WHERE Numero = '501'");
    m_servidor.answer(kAcaoNL + "ConsultarLoteRps", {loteNL("780", "41"), loteNL("781", "42")});
    // The selection is empty because this operation works from the list of protocols, which the
    // next line derives from the two invoices.
    nfse_transmission::PedidoWizardNFSe lote = pedido(nfse_transmission::OperacaoWizardNFSe::ConsultaLote, {});
    lote.protocolos = nfse_transmission::ProtocolosDaSelecao(nfse_transmission::LeNotasWizardNFSe(db(), {"500", "501"}));
    ASSERT_TRUE(proc->Executa(lote));
    const QList<QByteArray> consultas = pedidos(QStringLiteral("ConsultarLoteRps"));
    // One consult for each protocol, in the order of the selection.
    ASSERT_EQ(consultas.size(), 2);
    EXPECT_EQ(xml::parseXml(documento(consultas[0]))->textAt(QStringLiteral("Protocolo")), "9001");
    EXPECT_EQ(xml::parseXml(documento(consultas[1]))->textAt(QStringLiteral("Protocolo")), "9002");
    EXPECT_EQ(coluna("Numero_NFSE", "500"), "780");
    EXPECT_EQ(coluna("Numero_NFSE", "501"), "781");
    EXPECT_EQ(coluna("Status", "501"), "1");

    // By RPS: an invoice with its RPS is consulted, an issued one and one without RPS are not.
    db().exec("UPDATE Rirod_NotaF SET rps_NumRPS = '43' WHERE Numero = '502'");
    m_servidor.answer(kAcaoNL + "ConsultarNfsePorRps", {rpsNL("782", "43")});
    struct Caso {
        const char* nota;
        QString memo;
    };
    // The order matters for 500: it is refused as already transmitted because the batch consult
    // above has just given it NFS-e 780. Invoice 503 never had an RPS.
    for (const Caso& c : QList<Caso>{{"502", QStringLiteral("NFSe 782")},
                                     {"500", QStringLiteral("Documento 500 ja transmitido, NFSe = 780")},
                                     {"503", QStringLiteral("Não encontrado RPS para consulta.\n")}}) {
        SCOPED_TRACE(c.nota);
        ASSERT_TRUE(proc->Executa(pedido(nfse_transmission::OperacaoWizardNFSe::ConsultaPorRps, {QString::fromLatin1(c.nota)})));
        EXPECT_TRUE(proc->resposta.contains(c.memo)) << proc->resposta.toStdString();
    }
    const QList<QByteArray> porRps = pedidos(QStringLiteral("ConsultarNfsePorRps"));
    // Three runs but one request, so the other two were turned away before the city was called.
    ASSERT_EQ(porRps.size(), 1);
    EXPECT_EQ(xml::parseXml(documento(porRps.first()))->textAt(QStringLiteral("IdentificacaoRps/Numero")), "43");
    EXPECT_EQ(coluna("Numero_NFSE", "502"), "782");
    EXPECT_EQ(coluna("protocolo_numero", "502"), "9990000000000");
    EXPECT_EQ(coluna("Numero_NFSE", "503"), QString());
    EXPECT_TRUE(logNL().contains(QStringLiteral("Não encontrado RPS para consulta.")));
    todosValidos();
}

TEST_P(WizardNFSeNLPrefeitura, TheCancelGoesOnlyForTheIssuedInvoice)
{
    emitida("500", "777", "41");
    m_servidor.answer(kAcaoNL + "CancelarNfse",
                      {cancelamentoNL()});
    prompts.answer(ui::Answer::Yes);
    // Both invoices are selected, but 501 was never issued.
    ASSERT_TRUE(proc->Executa(pedido(nfse_transmission::OperacaoWizardNFSe::Cancelamento, {"500", "501"})));
    // The question counts the selection, 2, before the ones that can't be cancelled are dropped.
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Confirma o cancelamento das 2 notas selecionadas?")));
    const QList<QByteArray> k = pedidos(QStringLiteral("CancelarNfse"));
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(xml::parseXml(documento(k.first()))->textAt(QStringLiteral("IdentificacaoNfse/Numero")), "777");
    EXPECT_EQ(verificaAssinatura(documento(k.first()), QStringLiteral("InfPedidoCancelamento")), 0);
    todosValidos();
    EXPECT_EQ(coluna("Status", "500"), "3");
    // The invoice left out keeps its status, and its line in the memo ends without a number
    // because it has no NFS-e.
    EXPECT_EQ(coluna("Status", "501"), "0");
    EXPECT_TRUE(proc->resposta.contains(QStringLiteral("Documento 501 ja foi cancelada ou não transmitida, NFSe = ")));
    EXPECT_TRUE(logNL().contains(QStringLiteral("NFSe () ja foi cancelada ou não transmitida.")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Processo finalizado."));
}

// The base fixture's instantiation does not cover this suite, so it is given its own.
LAVRIX_INSTANTIATE_DB_TEST(WizardNFSeNLPrefeitura);

} // namespace
} // namespace lavrix::test
