// Belo Horizonte's NFS-e screen object in the program as apps/lavrix
// assembles it, as the city wizard drives it: the ABRASF namespace of the
// installation settings, the certificate selection dialog installed at
// start (the workstation's A1 file, its password asked once), the batch
// document signed into the request file, then a cancellation request on
// the same instance without asking for the certificate again.
#include "certificadobhjornada.h"

#include "core/session.h"
#include "nfse_transmission/rules/tform_nfse.h"
#include "nfse_transmission/screens/tfrmselecaocertificado.h"

#include <QFile>
#include <QTableWidget>

namespace lavrix::test {
namespace {

using DocumentosNFSe = JornadaCertificadoBH;

TEST_P(DocumentosNFSe, TheWizardsBatchAndCancellationAreSignedWithTheInstalledCertificateDialog)
{
    ASSERT_TRUE(entraComCertificadoBH());
    const auto& a1 = testA1Certificate();
    insereNotaBH();

    int certificados = 0;
    modals.on(QStringLiteral("TfrmSelecaoCertificado"), [&](QWidget* d) {
        ++certificados;
        auto* selecao = qobject_cast<nfse_transmission::TfrmSelecaoCertificado*>(d);
        ASSERT_TRUE(selecao);
        ASSERT_EQ(selecao->grdCertificados->rowCount(), 1);
        selecao->grdCertificados->selectRow(0);
        ASSERT_TRUE(click(selecao, "btnOk"));
    });
    prompts.answerInput(a1.password);

    nfse_transmission::TForm_NFSe tela(core::database());
    tela.edtNF = {QStringLiteral("61")};
    tela.edtArqXML = dir.filePath(QStringLiteral("ENVIO_41.XML"));
    ASSERT_TRUE(tela.GeraXMLLote(false)) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(tela.NumeroLote, 41);
    QFile lote(tela.edtArqXML);
    ASSERT_TRUE(lote.open(QIODevice::ReadOnly));
    const QByteArray assinado = lote.readAll();
    EXPECT_TRUE(assinado.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><EnviarLoteRpsEnvio "
                                    "xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><LoteRps Id=\"lote\" versao=\"1.00\">"
                                    "<NumeroLote>41</NumeroLote><Cnpj>12345678000195</Cnpj>"));
    EXPECT_TRUE(assinado.contains("<RazaoSocial>Tomador e Filhos SA</RazaoSocial>"));
    EXPECT_EQ(assinado.count("<X509Certificate>"), 2);

    tela.edtCodigoCancelamento = QStringLiteral("1");
    tela.edtArqXML = dir.filePath(QStringLiteral("CANCELA_42.XML"));
    ASSERT_TRUE(tela.GeraXMLCancelamento()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
    QFile cancelamento(tela.edtArqXML);
    ASSERT_TRUE(cancelamento.open(QIODevice::ReadOnly));
    const QByteArray pedido = cancelamento.readAll();
    EXPECT_TRUE(pedido.contains("<IdentificacaoNfse><Numero>2026000000061</Numero>"));
    EXPECT_EQ(pedido.count("<X509Certificate>"), 1);
    EXPECT_EQ(certificados, 1); // the instance keeps its certificate
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(DocumentosNFSe);

} // namespace
} // namespace lavrix::test
