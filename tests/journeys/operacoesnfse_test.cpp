// Belo Horizonte's NFS-e screen object in the program as apps/lavrix
// assembles it, pressed in the city wizard's order against the test city
// hall: the batch's "Gerar XML" and "RecepcionarLoteRps" (the protocol
// and production environment written into the invoice), then the
// cancellation's "Gerar XML" and "CancelarNfse" (the invoice cancelled by
// the logged user).
#include "certificadobhjornada.h"

#include "core/routines/installation.h"
#include "core/session.h"
#include "nfse_transmission/rules/tform_nfse.h"
#include "nfse_transmission/screens/tfrmselecaocertificado.h"

#include <QTableWidget>

namespace lavrix::test {
namespace {

using OperacoesNFSe = JornadaCertificadoBH;

// The city hall's SOAP answer with one ABRASF document.
QByteArray respostaJornadaBH(const QString& operacao, const QString& raiz, const QString& conteudo)
{
    return cityHallAnswer(operacao, QStringLiteral("http://ws.bhiss.pbh.gov.br"),
                          (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + raiz +
                           QStringLiteral(" xmlns=\"http://www.abrasf.org.br/nfse.xsd\">") + conteudo + QStringLiteral("</") + raiz +
                           QLatin1Char('>'))
                              .toUtf8());
}

TEST_P(OperacoesNFSe, TheWizardsBatchIsSentAndItsNFSeCancelledWithTheCityHallsAnswers)
{
    ASSERT_TRUE(entraComCertificadoBH());
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    core::InstallationSettings::setValue(QStringLiteral("NFSeBH/ArquivoCA"), CityHallTestServer::caFile());
    core::InstallationSettings::setValue(QStringLiteral("NFSeBH/NamespaceServico"), QStringLiteral("http://ws.bhiss.pbh.gov.br"));
    servidor.answer(QStringLiteral("http://ws.bhiss.pbh.gov.br/RecepcionarLoteRps"),
                    {respostaJornadaBH(QStringLiteral("RecepcionarLoteRps"), QStringLiteral("EnviarLoteRpsResposta"),
                                       QStringLiteral("<NumeroLote>41</NumeroLote><DataRecebimento>2026-12-19T10:00:00"
                                                      "</DataRecebimento><Protocolo>PBH-41</Protocolo>"))});
    servidor.answer(QStringLiteral("http://ws.bhiss.pbh.gov.br/CancelarNfse"),
                    {respostaJornadaBH(QStringLiteral("CancelarNfse"), QStringLiteral("CancelarNfseResposta"),
                                       QStringLiteral("<RetCancelamento><NfseCancelamento versao=\"1.00\"><Confirmacao><Pedido>"
                                                      "<InfPedidoCancelamento><IdentificacaoNfse><Numero>2026000000061</Numero>"
                                                      "<Cnpj>12345678000195</Cnpj><CodigoMunicipio>3106200</CodigoMunicipio>"
                                                      "</IdentificacaoNfse><CodigoCancelamento>1</CodigoCancelamento>"
                                                      "</InfPedidoCancelamento></Pedido><DataHora>2026-12-19T11:00:00</DataHora>"
                                                      "</Confirmacao></NfseCancelamento></RetCancelamento>"))});
    insereNotaBH();
    modals.on(QStringLiteral("TfrmSelecaoCertificado"), [&](QWidget* d) {
        auto* selecao = qobject_cast<nfse_transmission::TfrmSelecaoCertificado*>(d);
        ASSERT_TRUE(selecao);
        selecao->grdCertificados->selectRow(0);
        ASSERT_TRUE(click(selecao, "btnOk"));
    });
    prompts.answerInput(testA1Certificate().password);

    // Send by batch.
    nfse_transmission::CertificadoWizardNFSe wizard; // the wizard keeps the chosen certificate for its instances
    nfse_transmission::TForm_NFSe lote(core::database());
    lote.wizard = &wizard;
    lote.edtNF = {QStringLiteral("61")};
    lote.edtArqXML = dir.filePath(QStringLiteral("ENVIO_1.XML"));
    lote.edtArqXMLResposta = dir.filePath(QStringLiteral("RETORNO_1.XML"));
    lote.edtURL = servidor.url(QStringLiteral("/oficial"));
    lote.edtSerialCertificado = testA1Certificate().serialNumber;
    ASSERT_TRUE(lote.btnXMLRecepcionarLoteClick()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(lote.edtArqXML.endsWith(QStringLiteral("ENVIO_41.XML")));
    lote.btnRecepcionarLoteRpsClick();
    EXPECT_TRUE(lote.mmRespostaFormatada.contains(QStringLiteral("Protocolo: PBH-41")))
        << lote.mmRespostaFormatada.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lote.mmRespostaFormatada.contains(QStringLiteral("Protocolo vinculado às notas fiscais com sucesso.")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT protocolo_numero FROM Rirod_NotaF WHERE Numero = '61'")).toString(), QStringLiteral("PBH-41"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM Rirod_NotaF WHERE Numero = '61'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT rps_numero FROM Rirod_NotaF WHERE Numero = '61'")).toString(), QStringLiteral("41"));
    EXPECT_FALSE(scalar(QStringLiteral("SELECT rps_NumRPS FROM Rirod_NotaF WHERE Numero = '61'")).toString().isEmpty());

    // Cancellation, on its own instance.
    nfse_transmission::TForm_NFSe cancela(core::database());
    cancela.wizard = &wizard;
    cancela.edtNF = {QStringLiteral("61")};
    cancela.edtCodigoCancelamento = QStringLiteral("1");
    cancela.edtArqXML = dir.filePath(QStringLiteral("CANCELA_1.XML"));
    cancela.edtArqXMLResposta = dir.filePath(QStringLiteral("RETCANCELA_1.XML"));
    cancela.edtURL = servidor.url(QStringLiteral("/oficial"));
    cancela.edtSerialCertificado = testA1Certificate().serialNumber;
    ASSERT_TRUE(cancela.btnXMLCancelarNFSeClick()) << prompts.texts().join(QStringLiteral(" | ")).toStdString() << " / "
                                                    << modals.unexpected.join(QStringLiteral(", ")).toStdString();
    cancela.btnCancelarNfseClick();
    EXPECT_TRUE(cancela.mmRespostaFormatada.contains(QStringLiteral("Status das notas fiscais alterado com sucesso.")))
        << cancela.mmRespostaFormatada.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM Rirod_NotaF WHERE Numero = '61'")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT usuario_cancelamento FROM Rirod_NotaF WHERE Numero = '61'")).toString(),
              core::session().userCode);
    EXPECT_FALSE(core::session().userCode.isEmpty());
    EXPECT_EQ(servidor.requests().size(), 2);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(OperacoesNFSe);

} // namespace
} // namespace lavrix::test
