// Preparing the NFS-e engine for a business unit and for the two cities
// served by hand, on both engines.
#include "core/clock.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "invoices/data/consultasnfse.h"
#include "invoices/nfse/configuranfse.h"
#include "platform/crypto/secretbox.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "support/cityhallserver.h"
#include "support/screentest.h"

#include <QDir>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using invoices::NfseEngine;

// Drives the configuration of the NFS-e engine and checks what it leaves in m_motor.configuracao,
// on disk and in the audit table. SetUp stores six units, each but BH and DSF with one defect,
// plus the workstation's certificate entries and the default XML folder. Tests go through
// configura, which turns the three possible endings into one text, or call the city, TLS and
// provider functions directly. The engine, its clock and the remembered certificate last for a
// whole test, so the order of calls inside a test matters.
class ConfiguraNFSeTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(m_dir.isValid());
        // Both certificates are needed: the second supplies a serial number that the file of the
        // first cannot satisfy.
        ASSERT_TRUE(testA1Certificate().ok && otherTestA1Certificate().ok);
        setUpNFSeTestFolders(m_dir);
        m_xml = m_dir.filePath(QStringLiteral("xml"));
        QDir().mkpath(m_xml);
        const auto& a1 = testA1Certificate();
        // The municipality may already have a provider row, and the insert must then pass without
        // an error.
        db().exec("INSERT INTO Rirod_NFSe_Provedor (codigo_municipio, provedor) VALUES (3509502, 'IssDSF') ON CONFLICT DO NOTHING");
        // The password is stored sealed, as the configuration opens it from its seal; the tests
        // compare the opened text.
        const QString senha = crypto::seal(a1.password);
        // code, municipality, certificate serial, XML folder, AlteraTLS
        const QList<QStringList> unidades = {
            {"BH", "3106200", a1.serialNumber, m_xml, "1"},
            {"SEMMUN", "", a1.serialNumber, m_xml, "0"},
            {"DESCONHECIDO", "9999999", a1.serialNumber, m_xml, "0"},
            {"SEMCERT", "3106200", "", m_xml, "0"},
            {"OUTRASERIE", "3106200", otherTestA1Certificate().serialNumber, m_xml, "0"},
            {"DSF", "3509502", a1.serialNumber, m_dir.filePath(QStringLiteral("nao-existe")), "0"},
        };
        // Each unit's code doubles as its description, and all six share the same sealed password,
        // so the cases differ just in municipality, serial, folder and AlteraTLS.
        for (const QStringList& u : unidades)
            db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, codigo_municipio, nfse_num_certificado, "
                      "nfse_num_certificado_senha, nfse_path_xml, nfse_gerar_log_xml, AlteraTLS) "
                      "VALUES (:c, :c, :m, :s, :p, :x, 1, :t)",
                      {{"c", u[0]}, {"m", u[1]}, {"s", u[2]}, {"p", senha}, {"x", u[3]}, {"t", u[4].toInt()}});
        // The workstation's side of the certificate: the serial under the unit's code and the file
        // under the code with _Arquivo appended.
        core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("BH"), a1.serialNumber);
        core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("BH_Arquivo"), a1.pfxFile);
        core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("OUTRASERIE"),
                               otherTestA1Certificate().serialNumber);
        // A file holding another serial than the unit's.
        core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("OUTRASERIE_Arquivo"), a1.pfxFile);
        // The default folder is the one the city configuration uses, since that call names no
        // unit.
        db().exec("UPDATE Rirod_Default_ SET Rps_Path_Xml = :x", {{"x", m_xml}});
        // A fresh cache, so that values read before these rows were written cannot be served to
        // the test.
        core::datamGer().parametros() = core::ParameterCache();
        // The engine keeps a pointer to the fixture's clock, which lets a test move the date past
        // a certificate's end.
        m_motor.relogio = &m_relogio;
    }
    void TearDown() override
    {
        // The audit dataset is closed while its database is still open, before the base class
        // takes the screen and database down.
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
        tearDownNFSeTestFolders();
        ScreenTest::TearDown();
    }

    // Runs the configuration: "" when it went through, the warning's text
    // when it aborted, the error's text when it threw.
    QString configura(const QString& unidade)
    {
        // Callers queue their answers before calling this, so the clear is relied on to drop the
        // shown texts and leave those answers in place.
        prompts.clear();
        try {
            invoices::ConfiguraNFSeUnidade(db(), m_motor, unidade);
            return {};
        } catch (const ui::Abort&) {
            // An abort without any message gets a text of its own, since an empty result would
            // read as success.
            return prompts.lastText().isEmpty() ? QStringLiteral("<abort>") : prompts.lastText();
        } catch (const invoices::ErroNFSe& e) {
            // The error's text is UTF-8, and the messages compared contain accented letters.
            return QString::fromUtf8(e.what());
        }
    }

    // Declared first and so destroyed last, after the engine that works with folders inside it.
    QTemporaryDir m_dir;
    QString m_xml;
    // Declared before m_motor, which points to it, so the clock outlives the engine.
    core::ManualClock m_relogio{QDateTime::currentDateTime()};
    NfseEngine m_motor;
};

// Walks through the refusals and then two ways to succeed: SEMCERT with a file and password given
// by the user, and BH with nothing asked.
TEST_P(ConfiguraNFSeTest, UnitCases)
{
    const auto& a1 = testA1Certificate();
    struct Caso {
        const char* unidade;
        std::function<void(ScriptedPrompts&)> respostas;
        QString resultado;
    };
    // BH must stay last, because the checks after the loop read the configuration it leaves.
    // SEMCERT appears twice: an empty file name cancels the chooser and is refused, a real file
    // with its password goes through. OUTRASERIE has the right serial stored, but its file holds
    // another one.
    const QList<Caso> casos = {
        {"NAOHA", {}, QStringLiteral("Não encontrado configuração para a unidade de código : NAOHA")},
        {"SEMMUN", {}, QStringLiteral("Código do município IBGE não está preenchido no cadastro de unidade !\nUnidade : SEMMUN")},
        {"DESCONHECIDO", {}, QStringLiteral("Código do Municipio [9999999] não Encontrado.")},
        {"SEMCERT", [](ScriptedPrompts& p) { p.answerFile(QString()); },
         QStringLiteral("Certificado inválido, não foi possível localizar o número do certificado !")},
        {"OUTRASERIE", {}, QStringLiteral("Certificado inválido, não foi possível localizar o número do certificado !")},
        {"SEMCERT", [&a1](ScriptedPrompts& p) { p.answerFile(a1.pfxFile).answerInput(a1.password); }, QString()},
        {"BH", {}, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.unidade);
        // A certificate remembered from one case could otherwise satisfy the next, and its refusal
        // would not be seen.
        m_motor.certificadoLembrado.reset();
        prompts.clear();
        // An empty function tests false, so cases written with {} queue no answer.
        if (c.respostas) c.respostas(prompts);
        EXPECT_EQ(configura(QString::fromLatin1(c.unidade)), c.resultado);
    }
    // The last one: Belo Horizonte's unit with its own file and sealed password.
    const invoices::ConfiguracaoNFSe& cfg = m_motor.configuracao;
    EXPECT_EQ(cfg.provedor, "BHISS");
    EXPECT_EQ(cfg.municipio, 3106200);
    EXPECT_EQ(cfg.certificado.arquivo, a1.pfxFile);
    EXPECT_EQ(cfg.certificado.senha, a1.password);
    EXPECT_TRUE(cfg.pastaSchemas.endsWith(QStringLiteral("programa/Schemas/BHISS/")));
    // The unit's XML folder gets a subfolder named after the provider, and the log and cancelled
    // folders lie below that.
    EXPECT_EQ(cfg.pastaLog, m_xml + QStringLiteral("/BHISS/LogXML/"));
    EXPECT_EQ(cfg.pastaCanceladas, m_xml + QStringLiteral("/BHISS/NFSECanceladas/"));
    // The paths must also exist on disk, as the configuration creates them.
    for (const char* p : {"LogXML", "NFSe", "NFSECanceladas"})
        EXPECT_TRUE(QDir(m_xml + QStringLiteral("/BHISS/") + QLatin1String(p)).exists()) << p;
    // The count for BHISS; IssDSF gets twice as many in the next test.
    EXPECT_EQ(cfg.tentativas, 10);
}

// The DSF unit names an XML folder that does not exist, so the files go below the temporary folder
// instead, which in this test is tmp inside m_dir.
TEST_P(ConfiguraNFSeTest, IssDsfWaitsAndTemporaryFolder)
{
    // No certificate entry is stored under DSF and no answer is queued, so the configuration has
    // to go through without the chooser.
    ASSERT_EQ(configura(QStringLiteral("DSF")), QString());
    const invoices::ConfiguracaoNFSe& cfg = m_motor.configuracao;
    EXPECT_EQ(cfg.tentativas, 20);
    EXPECT_EQ(cfg.aguardarMs, 5000);
    EXPECT_EQ(cfg.intervaloMs, 3000);
    EXPECT_FALSE(cfg.ajustaAguardar);
    EXPECT_EQ(cfg.pastaXml, m_dir.filePath(QStringLiteral("tmp")) + QStringLiteral("/Lavrix/XMLNFSe/"));
    // The provider's subfolders are created below the replacement folder too.
    EXPECT_TRUE(QDir(cfg.pastaXml + QStringLiteral("IssDSF/NFSECanceladas")).exists());
}

TEST_P(ConfiguraNFSeTest, ExpiredCertificateIsAQuestion)
{
    // Ten days ahead is past the end of the test certificate, while the files themselves stay
    // unchanged.
    m_relogio.set(QDateTime::currentDateTime().addDays(10));
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(configura(QStringLiteral("BH")), QString());
    // Stops here if nothing was asked, since the next lines index the first record.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].caption, "Certificado");
    EXPECT_TRUE(prompts.records()[0].text.startsWith(QStringLiteral("Atenção ! \nCertificado digital ( CNPJ/CPF :12.345.678/0001-95 ) ")))
        << prompts.records()[0].text.toStdString();
    EXPECT_TRUE(prompts.records()[0].text.contains(QStringLiteral(" número de série ") + testA1Certificate().serialNumber +
                                                   QStringLiteral(" vencido em ")));
    // The earlier Yes is not kept: the same unit asks again, and No must end in some refusal,
    // whose text is left open.
    prompts.answer(ui::Answer::No);
    EXPECT_NE(configura(QStringLiteral("BH")), QString());
}

// Belo Horizonte is accepted both as 1 and by its municipality code, and both calls share the
// certificate remembered in the engine.
TEST_P(ConfiguraNFSeTest, BeloHorizonteRemembersTheChosenCertificate)
{
    const auto& a1 = testA1Certificate();
    prompts.answerFile(a1.pfxFile).answerInput(a1.password);
    // The last argument decides whether a remembered certificate is dropped first; here there is
    // none yet, so the chooser must appear.
    EXPECT_TRUE(invoices::ConfiguraNFSeCidade(db(), m_motor, QStringLiteral("1"), false));
    const invoices::ConfiguracaoNFSe& cfg = m_motor.configuracao;
    EXPECT_EQ(cfg.provedor, "BHISS");
    EXPECT_EQ(cfg.certificado.numeroSerie, a1.serialNumber);
    EXPECT_EQ(cfg.certificado.senha, a1.password);
    // The lot and the RPS must both be signed, unlike for Nova Lima further down.
    EXPECT_TRUE(cfg.assinaLote && cfg.assinaRps);
    // The RPS folder is the default XML folder itself, with a closing slash and no subfolder for
    // the provider.
    EXPECT_EQ(cfg.pastaRps, m_xml + QLatin1Char('/'));
    // Remembered: no chooser the second time; forgotten and cancelled: refused.
    prompts.clear();
    EXPECT_TRUE(invoices::ConfiguraNFSeCidade(db(), m_motor, QStringLiteral("3106200"), false));
    EXPECT_TRUE(prompts.records().isEmpty());
    prompts.answerFile(QString());
    EXPECT_THROW(invoices::ConfiguraNFSeCidade(db(), m_motor, QStringLiteral("1"), true), ui::Abort);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Certificado inválido !"));
    // Any other city only reloads the XML folder.
    m_motor.pastaXmlAtual.clear();
    EXPECT_TRUE(invoices::ConfiguraNFSeCidade(db(), m_motor, QStringLiteral("9"), false));
    EXPECT_EQ(m_motor.pastaXmlAtual, m_xml + QLatin1Char('/'));
}

TEST_P(ConfiguraNFSeTest, NovaLimaTakesItsCertificateFromTheParameters)
{
    const auto& a1 = testA1Certificate();
    // Serial, sealed password and schema folder come from three parameters instead of a unit's
    // row.
    const QList<QStringList> parametros = {{"Certificado_NovaLima", a1.serialNumber},
                                           {"SenhaCertificadoDigital", crypto::seal(a1.password)},
                                           {"SchemaNFSe_NL", m_dir.filePath(QStringLiteral("schemas-nl"))}};
    for (const QStringList& p : parametros)
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr) VALUES (:n, :v)", {{"n", p[0]}, {"v", p[1]}});
    // The parameters were added after SetUp renewed the cache, so it is renewed again before they
    // are read.
    core::datamGer().parametros() = core::ParameterCache();
    // The remembered certificate is dropped here as well, and still nothing is asked, because the
    // parameters settle the choice.
    EXPECT_TRUE(invoices::ConfiguraNFSeCidade(db(), m_motor, QStringLiteral("3144805"), true));
    EXPECT_TRUE(prompts.records().isEmpty());
    const invoices::ConfiguracaoNFSe& cfg = m_motor.configuracao;
    EXPECT_EQ(cfg.municipio, 3144805);
    EXPECT_EQ(cfg.provedor, "ISSDigital");
    // The file is the workstation's one holding that serial; the password is opened from its seal.
    EXPECT_EQ(cfg.certificado.arquivo, a1.pfxFile);
    EXPECT_EQ(cfg.certificado.senha, a1.password);
    EXPECT_EQ(cfg.pastaSchemas, m_dir.filePath(QStringLiteral("schemas-nl")) + QLatin1Char('/'));
    // Negates the or, so both flags must be false.
    EXPECT_FALSE(cfg.assinaLote || cfg.assinaRps);
    // ISSDigital's ABRASF 2.01; plain http stays refused unless the installation allows it.
    EXPECT_EQ(cfg.versaoLayout, "2.01");
    EXPECT_FALSE(cfg.permiteHttp);
}

// The same request is sent three times to one server, before, during and after the TLS change. The
// success in the middle shows that address, action and authority file are right, so the two
// failures come from the protocol version.
TEST_P(ConfiguraNFSeTest, AlteraTlsOpensTls10ForItsOwnExchanges)
{
    CityHallTestServer antigo(CityHallTestServer::Options{true, false});
    ASSERT_TRUE(antigo.isRunning()) << antigo.error().toStdString();
    antigo.answer(QStringLiteral("acao"), {"<ok/>"});
    // The engine is configured first; the authority file and time limit are set on it afterwards.
    ASSERT_EQ(configura(QStringLiteral("BH")), QString());
    // The test server's certificate comes from its own authority, which the engine has to know for
    // the middle exchange to complete.
    m_motor.arquivoCA = CityHallTestServer::caFile();
    m_motor.tempoLimiteMs = 20000;
    EXPECT_FALSE(m_motor.troca(QStringLiteral("t"), antigo.url(), "acao", "<a/>").concluida);
    invoices::HabilitaTLSNFSe(db(), m_motor, QStringLiteral("BH"));
    EXPECT_TRUE(m_motor.troca(QStringLiteral("t"), antigo.url(), "acao", "<a/>").concluida);
    // Takes back what the call for BH opened; the next exchange proves that the change does not
    // stay in the engine.
    invoices::RestauraTLSNFSe(db(), m_motor, QStringLiteral("BH"));
    EXPECT_FALSE(m_motor.troca(QStringLiteral("t"), antigo.url(), "acao", "<a/>").concluida);
    // A unit without AlteraTLS stays at TLS 1.2.
    invoices::HabilitaTLSNFSe(db(), m_motor, QStringLiteral("DSF"));
    EXPECT_FALSE(m_motor.tlsLegado);
    QStringList trilha;
    // The query has no order, so the operations are sorted before they are compared.
    db::Query q = db().select(QStringLiteral("SELECT Operacao FROM Rirod_AUDIT WHERE Arquivo = 'NFSeTLS'"));
    while (q.next()) trilha << q.text(QStringLiteral("Operacao"));
    trilha.sort();
    // Each of the two enabling calls writes a start and an end, but EntrouMudaTLS appears once,
    // for BH, since DSF has AlteraTLS 0. The single restoring call for BH adds three rows, which
    // makes 2 + 1 + 2 + 3 = 8.
    EXPECT_EQ(trilha, (QStringList{"EntrouMudaTLS", "EntrouRestauraTLS", "FimAlteraTLS", "FimAlteraTLS", "FimRestauraTLS",
                                   "InicioAlteraTLS", "InicioAlteraTLS", "InicioRestauraTLS"}));
}

TEST_P(ConfiguraNFSeTest, PrestadorOfTheUnitWithItsCredentialsOpened)
{
    // The municipal registration is stored with punctuation and comes out as digits, 123.456-7
    // becoming 1234567. The ampersand in name and phrase must arrive as it is, not escaped for
    // XML.
    db().exec("UPDATE Rirod_Unidade SET CNPJ = '12345678000195', inscricaom = '123.456-7', Razao = 'Escritório & Cia', "
              "nfse_senha_acesso = :s, nfse_frase_secreta = :f WHERE Codigo = 'DSF'",
              {{"s", crypto::seal(QStringLiteral("s3nh@"))}, {"f", crypto::seal(QStringLiteral("frase & secreta"))}});
    const auto p = invoices::PrestadorNFSeUnidade(db(), QStringLiteral("DSF"));
    // Ends the test when the unit is not found, before the result is dereferenced.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->cnpj, "12345678000195");
    EXPECT_EQ(p->inscricaoMunicipal, "1234567");
    EXPECT_EQ(p->razaoSocial, QStringLiteral("Escritório & Cia"));
    EXPECT_EQ(p->codigoMunicipio, "3509502");
    EXPECT_EQ(p->senha, "s3nh@");
    EXPECT_EQ(p->fraseSecreta, "frase & secreta");
    // Units without credentials send none; an unknown unit is nothing.
    const auto bh = invoices::PrestadorNFSeUnidade(db(), QStringLiteral("BH"));
    ASSERT_TRUE(bh);
    // BH does have a certificate password, so this also shows that it is not passed off as the
    // access password.
    EXPECT_TRUE(bh->senha.isEmpty());
    EXPECT_FALSE(invoices::PrestadorNFSeUnidade(db(), QStringLiteral("NAOHA")));
    // The municipalities of the DSF and Abaco services are seeded.
    EXPECT_EQ(invoices::RetornaProvedorNFSe(db(), QStringLiteral("3552205"), false), "IssDSF");
    EXPECT_EQ(invoices::RetornaProvedorNFSe(db(), QStringLiteral("5103403"), false), "Abaco");
}

// Gives the TEST_P cases above their engine parameter; without it they would not run.
LAVRIX_INSTANTIATE_DB_TEST(ConfiguraNFSeTest);

} // namespace
} // namespace lavrix::test
