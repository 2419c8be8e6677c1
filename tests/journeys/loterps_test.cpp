// Belo Horizonte's manual road in the program as apps/lavrix assembles it:
// from the invoice register's "NFS-e" the batch screen builds a batch of
// the listed invoices, the certificate selection dialog installed at start
// offers the workstation's A1 file (its password asked once), the signed
// file is written, and the protocol typed in the upload dialog links the
// invoices.
#include "certificadobhjornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "invoices/screens/painelpesquisanotaf.h"
#include "invoices/screens/tform_notaf.h"
#include "nfse_transmission/screens/tfrmprotocolo.h"
#include "nfse_transmission/screens/tfrmselecaocertificado.h"
#include "nfse_transmission/screens/tform_nfe.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>

namespace lavrix::test {
namespace {

using LoteRpsRegistro = JornadaCertificadoBH;

TEST_P(LoteRpsRegistro, TheRegistersInvoicesBecomeASignedBatchFileAndTheProtocolLinksThem)
{
    ASSERT_TRUE(entraComCertificadoBH());
    const auto& a1 = testA1Certificate();
    db().execBatch(QStringLiteral(
        "UPDATE Rirod_Default_ SET inscricaom = '0123456001', rps_codigo_municipio = '3106200', "
        "rps_url = 'https://bhissdigital.pbh.gov.br/envio';"
        "INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ, inscricaom, codigo_municipio, usar_rps_automatico) VALUES "
        "('BH', 'Unidade BH', 'Escritorio', '12345678000195', '0123456001', '3106200', 1);"
        "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Numero, Bairro, UF, Cep, codigo_municipio, Status, TipoCF) "
        "VALUES ('11222333000181', 'Tomador', 'Tomador SA', 'Av. Afonso Pena', '1000', 'Centro', 'MG', '30130-003', '3106200', "
        "'Ativo', 'C');"
        "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Unidade, Valor, Status, rps_tipo, rps_natureza_operacao, "
        "rps_optante_simples, rps_incentivador_cultural, rps_lista_servico, Data, Obs) VALUES "
        "('51', '11222333000181', 'Tomador SA', 'BH', 800, 0, 1, 1, 2, 2, '17.14', '2026-12-10', 'Honorários'), "
        "('52', '11222333000181', 'Tomador SA', 'BH', 400, 0, 1, 1, 2, 2, '17.14', '2026-12-11', 'Parecer');"
        "INSERT INTO Rirod_NotaFDet (Numero, Descricao, Valor, A_ISS) VALUES ('51', 'Consultoria', 800, 5), "
        "('52', 'Parecer', 400, 5);"));
    core::datamGer().AtualizarParametros();

    runCommand(QStringLiteral("NotasFiscais1"));
    auto* w = screen<invoices::TForm_Notaf>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_EQ(w->lblContagem->text(), QStringLiteral("2"));

    const QString arquivo = dir.filePath(QStringLiteral("LOTE 1.XML"));
    bool loteVisto = false, certificadoVisto = false, protocoloVisto = false;
    modals.on(QStringLiteral("Tform_nfe"), [&](QWidget* t) {
        loteVisto = true;
        auto* tela = qobject_cast<nfse_transmission::Tform_nfe*>(t);
        ASSERT_TRUE(tela);
        EXPECT_EQ(tela->dbgNota->rowCount(), 2);
        ASSERT_TRUE(click(tela, "SpeedButton3"));
        EXPECT_EQ(tela->lstNota->count(), 2);
        prompts.answerInput(a1.password); // the file's password, asked once
        prompts.answerFile(arquivo);
        // Pressed once this handler has returned, so the windows it opens are answered too.
        QTimer::singleShot(0, tela, [this, tela] { EXPECT_TRUE(click(tela, "Button1")); });
    });
    modals.on(QStringLiteral("TfrmSelecaoCertificado"), [&](QWidget* d) {
        certificadoVisto = true;
        auto* selecao = qobject_cast<nfse_transmission::TfrmSelecaoCertificado*>(d);
        ASSERT_TRUE(selecao);
        EXPECT_EQ(selecao->windowTitle(), QStringLiteral("Certificados disponíveis"));
        ASSERT_EQ(selecao->grdCertificados->rowCount(), 1);
        selecao->grdCertificados->selectRow(0);
        ASSERT_TRUE(click(selecao, "btnOk"));
    });
    modals.on(QStringLiteral("TfrmProtocolo"), [&](QWidget* d) {
        protocoloVisto = true;
        type(d, QStringLiteral("edtProtocolo"), QStringLiteral("BH-2026-0001"));
        ASSERT_TRUE(click(d, "Button1"));
    });
    // Shown where the installation's screen rules show it.
    w->BtNFSeLegado->setVisible(true);
    ASSERT_TRUE(click(w, "BtNFSeLegado"));
    EXPECT_TRUE(loteVisto && certificadoVisto && protocoloVisto);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Arquivo gerado com sucesso.")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Protocolo vinculado às notas fiscais com sucesso."));

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray lote = f.readAll();
    EXPECT_TRUE(lote.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><EnviarLoteRpsEnvio"));
    EXPECT_EQ(lote.count("<X509Certificate>"), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NotaF WHERE protocolo_numero = 'BH-2026-0001' AND rps_numero = '1'"))
                  .toInt(),
              2);
}

LAVRIX_INSTANTIATE_DB_TEST(LoteRpsRegistro);

} // namespace
} // namespace lavrix::test
