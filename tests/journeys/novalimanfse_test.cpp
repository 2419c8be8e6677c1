// A Nova Lima invoice sent from the program as apps/lavrix assembles it:
// the Nova Lima path on the program's connection and NFS-e engine sends the
// invoice to the test city hall (ISSDigital's ABRASF 2.01 messages),
// follows its batch to the issued NFS-e, and the invoice register opened
// from the menu then shows the invoice with its NFS-e number and stored
// document.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "core/routines/installation.h"
#include "core/routines/localsettings.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/screens/painelpesquisanotaf.h"
#include "invoices/screens/tform_notaf.h"
#include "nfse_transmission/novalima/tfrmnfse_novalima.h"
#include "platform/crypto/secretbox.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "support/cityhallserver.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace lavrix::test {
namespace {

// Drives one invoice through a scripted SOAP exchange and then reads the result back through the
// user's screen. The helper wraps each reply in the envelope of its operation, and the fixture
// undoes the wait hook the test installs. Parameters, certificate, customer, invoice and item must
// all be in place before the parameters are reloaded and the sending starts. The batch is accepted
// under protocol 55, the batch query returns number 2026001, and that number has to appear both in
// the sender's text and in the invoice row the register loads.
QByteArray soapNovaLimaJornada(const char* operacao, const QByteArray& documento)
{
    return cityHallAnswer(QString::fromLatin1(operacao), QStringLiteral("http://nfse.abrasf.org.br"), documento);
}

class NovaLimaNFSeJornada : public Journey {
protected:
    void TearDown() override
    {
        // The hook is set outside the fixture's own state, so it is cleared here for the tests
        // that follow. TearDown also runs when an ASSERT ends the test early, which a reset at the
        // end of the test body would not cover.
        ui::setAguarda({});
        Journey::TearDown();
    }
};

TEST_P(NovaLimaNFSeJornada, TheInvoiceIsSentAndTheRegisterShowsItsNFSe)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    ASSERT_TRUE(testA1Certificate().ok);
    // Answers are chosen by SOAP action. This one only acknowledges the batch: it brings a
    // protocol but no NFS-e number, so the sender has to ask again to learn the outcome.
    servidor.answer(QStringLiteral("http://nfse.abrasf.org.br/RecepcionarLoteRps"),
                    {soapNovaLimaJornada("RecepcionarLoteRps",
                                         "<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><NumeroLote>1"
                                         "</NumeroLote><DataRecebimento>2026-03-10T10:00:00</DataRecebimento>"
                                         "<Protocolo>55</Protocolo></EnviarLoteRpsResposta>")});
    // The first query already returns the issued document, so one round of asking is enough; the
    // list of actions checked below relies on that.
    servidor.answer(QStringLiteral("http://nfse.abrasf.org.br/ConsultarLoteRps"),
                    {soapNovaLimaJornada("ConsultarLoteRps",
                                         "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Situacao>4"
                                         "</Situacao><ListaNfse><CompNfse><Nfse versao=\"2.01\"><InfNfse Id=\"n1\">"
                                         "<Numero>2026001</Numero><CodigoVerificacao>NLCV1</CodigoVerificacao>"
                                         "<DataEmissao>2026-03-10T10:02:00</DataEmissao></InfNfse></Nfse></CompNfse>"
                                         "</ListaNfse></ConsultarLoteRpsResposta>")});
    // A hook that returns at once takes the place of the wait, so the test does not sit through
    // real pauses.
    ui::setAguarda([](int) {});

    // Nova Lima's parameters, its certificate on this workstation and the city hall's address.
    crypto::setKeyFile(dir.filePath(QStringLiteral("lavrix.key")));
    const auto& a1 = testA1Certificate();
    // The serial number kept for this workstation and the one in Certificado_NovaLima below come
    // from the same test certificate, so the two settings agree.
    core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("NL"), a1.serialNumber);
    core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("NL_Arquivo"), a1.pfxFile);
    // The municipality code 3144805 inside this key is the same one given in
    // RPS_NL_Codigo_Municipio and in the customer's row; change them together.
    core::InstallationSettings::setValue(QStringLiteral("NFSe/ISSDigital_3144805_Producao"), servidor.url(QStringLiteral("/nfe")));
    // This changes the program's shared engine, the same object handed to the sender below, so the
    // test server's certificate can be checked against its own authority.
    invoices::motorNFSe().arquivoCA = CityHallTestServer::caFile();
    // The password, the access password and the phrase are sealed with the key file set above; the
    // remaining values are stored as plain text.
    const QList<QStringList> parametros = {
        {"Certificado_NovaLima", a1.serialNumber}, {"SenhaCertificadoDigital", crypto::seal(a1.password)},
        {"Senha_NovaLima", crypto::seal(QStringLiteral("senha-nl"))}, {"FraseSecreta_NovaLima", crypto::seal(QStringLiteral("frase-nl"))},
        {"CNPJ_NovaLima", "12345678000195"}, {"InscricaoM_NL", "0123456001"}, {"RPS_NL_Codigo_Municipio", "3144805"},
        {"TipoServicoNovaLima", "17.14"}, {"CodigoCNAENovaLima", "6911701"}};
    for (const QStringList& p : parametros)
        db().exec(QStringLiteral("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr) VALUES (:n, :v)"),
                  {{QStringLiteral("n"), p[0]}, {QStringLiteral("v"), p[1]}});
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Numero, Bairro, Cidade, UF, Cep, codigo_municipio, Status, "
        "TipoCF) VALUES ('11222333000181', 'Tomador', 'Tomador SA', 'Rua Um', '10', 'Centro', 'Nova Lima', 'MG', '34000000', "
        "'3144805', 'Ativo', 'C');"));
    db().exec(QStringLiteral("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status, rps_tipo, rps_natureza_operacao, "
                             "Cidade_NFSe, Data, OBS) VALUES ('70', '11222333000181', 'Tomador SA', 800, 0, 1, 1, 2, :d, 'Honorários')"),
              {{QStringLiteral("d"), QDateTime(QDate::currentDate(), QTime())}});
    // The single item adds up to the invoice's total: 1 x 800 = 800.
    db().exec(QStringLiteral("INSERT INTO Rirod_NotaFDet (Numero, Descricao, Quantidade, Valor_Unit, Valor, A_ISS) "
                             "VALUES ('70', 'Consultoria', 1, 800, 800, 2.5)"));
    // The rows above were written by SQL after the login, so the parameters are read again before
    // the sender is built.
    core::datamGer().AtualizarParametros();

    // One invoice, one batch, on the program's connection and engine.
    nfse_transmission::TfrmNFSe_NovaLima nl(core::database(), invoices::motorNFSe());
    nl.Configura(false, dir.filePath(QStringLiteral("nl")));
    // The field takes the number with its single quotes included, '70' and not 70.
    nl.edtNF = QStringLiteral("'70'");
    // This one call both sends the batch and follows it up; the test makes no separate query.
    nl.btnGerarEnviarLoteClick();
    EXPECT_TRUE(nl.resposta.contains(QStringLiteral("NFSe 2026001 Aprovada na Prefeitura ")));
    QStringList acoes;
    for (const auto& r : servidor.requests()) acoes << r.action.section(QLatin1Char('/'), -1);
    // Comparing the whole list also rules out a batch sent twice or a second query.
    EXPECT_EQ(acoes, (QStringList{QStringLiteral("RecepcionarLoteRps"), QStringLiteral("ConsultarLoteRps")}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NFSe_XML WHERE codigo_nfse = '70'").toInt(), 1);

    // The register from the menu lists it issued.
    runCommand(QStringLiteral("NotasFiscais1"));
    auto* w = screen<invoices::TForm_Notaf>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    ASSERT_TRUE(click(w, "SpeedButton3"));
    // With exactly one invoice listed, the values read next can only be those of invoice 70.
    ASSERT_EQ(w->lblContagem->text(), QStringLiteral("1"));
    EXPECT_EQ(w->notas().value(QStringLiteral("Numero_NFSE")).toString().trimmed(), QStringLiteral("2026001"));
    EXPECT_EQ(w->notas().value(QStringLiteral("Status")).toInt(), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(NovaLimaNFSeJornada);

} // namespace
} // namespace lavrix::test
