// The certificate selection dialog, driven through its controls.
#include "certificadosteste.h"
#include "nfse_transmission/screens/tfrmselecaocertificado.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace lavrix::test {

using namespace nfse_transmission;

// Clicks through the dialog in two cases: a list that grows while the dialog is open, and an empty
// one. The file and password that btnAdicionar asks for are queued in prompts before each click,
// so the queueing order must match the order of the questions. The choice is read back through
// result() and escolhido() after the dialog closes, and a fresh CertificadosDisponiveis() shows
// that an added file outlives the dialog.
class TfrmSelecaoCertificadoTest : public CertificadosNFSeFixture {};

TEST_F(TfrmSelecaoCertificadoTest, ListsAddsAFileAndAnswersTheChosenRow)
{
    const auto& a1 = testA1Certificate();
    const auto& outro = otherTestA1Certificate();
    registra(QStringLiteral("BH"), a1.pfxFile, a1.serialNumber, a1.password);
    TfrmSelecaoCertificado d(CertificadosDisponiveis(), InstrucaoSelecaoCertificado());
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Certificados disponíveis"));
    EXPECT_EQ(d.lblInstrucao->text(), QStringLiteral("Selecione o Certificado Digital para uso"));
    // Asserted rather than expected, because item(0, 0) gives a null pointer when the row is
    // missing.
    ASSERT_EQ(d.grdCertificados->rowCount(), 1);
    EXPECT_EQ(d.grdCertificados->item(0, 0)->text(), a1.serialNumber);
    EXPECT_EQ(d.grdCertificados->item(0, 1)->text(), QStringLiteral("12.345.678/0001-95"));

    // A wrong password is told and adds nothing; the right one adds and selects the file.
    prompts.answerFile(outro.pfxFile).answerInput(QStringLiteral("errada"));
    d.btnAdicionar->click();
    EXPECT_EQ(d.grdCertificados->rowCount(), 1);
    prompts.answerFile(outro.pfxFile).answerInput(outro.password);
    d.btnAdicionar->click();
    ASSERT_EQ(d.grdCertificados->rowCount(), 2);
    EXPECT_EQ(d.grdCertificados->currentRow(), 1);
    d.btnOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_TRUE(d.escolhido());
    EXPECT_EQ(d.escolhido()->numeroSerie, outro.serialNumber);

    // Kept: the next listing holds both without asking.
    EXPECT_EQ(CertificadosDisponiveis().size(), 2);
}

// Ok without a choice leaves the dialog open, so the same dialog can then be cancelled, which
// gives Rejected and an empty escolhido().
TEST_F(TfrmSelecaoCertificadoTest, AnEmptyListIsTitledInTheSingularAndCancelAnswersNothing)
{
    TfrmSelecaoCertificado d({}, InstrucaoSelecaoCertificado());
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Certificado disponível"));
    d.btnOk->click(); // nothing chosen: stays
    EXPECT_TRUE(d.isVisible());
    d.btnCancelar->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(d.escolhido());
}

} // namespace lavrix::test
