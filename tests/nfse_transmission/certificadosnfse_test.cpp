// The workstation's A1 certificates and the three choices of the city
// NFS-e screens.
#include "certificadosteste.h"

namespace lavrix::test {

using namespace nfse_transmission;

class CertificadosNFSeTest : public CertificadosNFSeFixture {};

TEST_F(CertificadosNFSeTest, APasswordIsAskedOnceAndKeptSealedOnlyFilesWithAKeyThatOpenCount)
{
    const auto& a1 = testA1Certificate();
    const auto& outro = otherTestA1Certificate();
    registra(QStringLiteral("BH"), a1.pfxFile, a1.serialNumber);
    registra(QStringLiteral("NL"), outro.pfxFile, outro.serialNumber);
    registra(QStringLiteral("SC"), semChave(), a1.serialNumber, a1.password);
    prompts.answerInput(a1.password).answerInput(QStringLiteral("errada"));
    QList<CertificadoDigital> lista = CertificadosDisponiveis();
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].arquivo, a1.pfxFile);
    EXPECT_EQ(lista[0].numeroSerie, a1.serialNumber);
    EXPECT_FALSE(lista[0].chave.privateKeyPem.isEmpty());
    const QString guardada = core::LeConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("BH_Senha"));
    EXPECT_TRUE(crypto::isSealed(guardada));
    EXPECT_FALSE(guardada.contains(a1.password));
    EXPECT_TRUE(core::LeConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("NL_Senha")).isEmpty());

    // Later listings ask only for the file whose password was wrong.
    prompts.clear();
    prompts.answerInput(std::nullopt);
    lista = CertificadosDisponiveis();
    EXPECT_EQ(lista.size(), 1);
    EXPECT_EQ(prompts.records().size(), 1);
}

TEST_F(CertificadosNFSeTest, TheDialogsTitleFollowsTheList)
{
    EXPECT_EQ(TituloSelecaoCertificado(0), QStringLiteral("Certificado disponível"));
    EXPECT_EQ(TituloSelecaoCertificado(1), QStringLiteral("Certificados disponíveis"));
    EXPECT_EQ(TituloSelecaoCertificado(3), QStringLiteral("Certificados disponíveis"));
}

TEST_F(CertificadosNFSeTest, ChoicesAsATable)
{
    const auto& a1 = testA1Certificate();
    const auto& outro = otherTestA1Certificate();
    const QString copia = copiaDoTeste(QStringLiteral("copia.pfx"));
    registra(QStringLiteral("A_BH"), a1.pfxFile, a1.serialNumber, a1.password);
    registra(QStringLiteral("B_BH"), copia, a1.serialNumber, a1.password);
    registra(QStringLiteral("C_NL"), outro.pfxFile, outro.serialNumber, outro.password);
    registra(QStringLiteral("D_SC"), semChave(), a1.serialNumber, a1.password);

    // The batch screen: the last file holding the chosen serial, chosen in any case.
    seletor->escolhas.enqueue(a1.serialNumber.toLower());
    std::optional<CertificadoDigital> c = PegaCertificado();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->arquivo, copia);
    ASSERT_EQ(seletor->exibicoes.size(), 1);
    EXPECT_EQ(seletor->exibicoes[0].arquivos, (QStringList{a1.pfxFile, copia, outro.pfxFile}));
    EXPECT_EQ(seletor->exibicoes[0].titulo, QStringLiteral("Certificados disponíveis"));
    EXPECT_EQ(seletor->exibicoes[0].instrucao, QStringLiteral("Selecione o Certificado Digital para uso"));
    seletor->escolhas.enqueue(std::nullopt);
    EXPECT_FALSE(PegaCertificado());

    // The connection: a serial typed in lower case is found without the dialog (the first file holding it).
    QString edt = a1.serialNumber.toLower();
    CertificadoWizardNFSe wizard;
    EXPECT_EQ(CertificadoConexao(edt, &wizard).arquivo, a1.pfxFile);
    EXPECT_EQ(seletor->exibicoes.size(), 2);
    EXPECT_TRUE(wizard.SerialCertificado.isEmpty());

    // The wizard's serial goes into an empty edit.
    wizard.SerialCertificado = outro.serialNumber;
    edt.clear();
    EXPECT_EQ(CertificadoConexao(edt, &wizard).numeroSerie, outro.serialNumber);
    EXPECT_EQ(edt, outro.serialNumber);

    // A serial no usable file holds: the dialog, and the choice remembered by the edit and the wizard.
    edt = QStringLiteral("ABCDEF");
    seletor->escolhas.enqueue(outro.serialNumber);
    EXPECT_EQ(CertificadoConexao(edt, &wizard).arquivo, outro.pfxFile);
    EXPECT_EQ(edt, outro.serialNumber);
    EXPECT_EQ(wizard.SerialCertificado, outro.serialNumber);
    EXPECT_EQ(CertificadoConexao(edt, &wizard).arquivo, outro.pfxFile);
    EXPECT_EQ(seletor->exibicoes.size(), 3);

    // No choice.
    edt = QStringLiteral("ABCDEF");
    seletor->escolhas.enqueue(std::nullopt);
    try {
        CertificadoConexao(edt, nullptr);
        ADD_FAILURE() << "no failure";
    } catch (const FalhaCertificadoNFSe& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Certificado Digital não encontrado!"));
    }
}

TEST_F(CertificadosNFSeTest, TheNFSeScreenKeepsItsSigningCertificateAndTheWizardItsSerial)
{
    const auto& a1 = testA1Certificate();
    const QString copia = copiaDoTeste(QStringLiteral("copia.pfx"));
    registra(QStringLiteral("A"), a1.pfxFile, a1.serialNumber, a1.password);
    registra(QStringLiteral("B"), copia, a1.serialNumber, a1.password);

    CertificadoWizardNFSe wizard;
    std::optional<CertificadoDigital> instancia;
    seletor->escolhas.enqueue(a1.serialNumber);
    ASSERT_TRUE(CertificadoAssinatura(instancia, &wizard));
    EXPECT_EQ(instancia->arquivo, copia);
    EXPECT_EQ(wizard.SerialCertificado, a1.serialNumber);
    EXPECT_TRUE(CertificadoAssinatura(instancia, &wizard)); // kept: no dialog
    EXPECT_EQ(seletor->exibicoes.size(), 1);

    // Another instance under the same wizard takes the wizard's serial without asking.
    std::optional<CertificadoDigital> outra;
    EXPECT_TRUE(CertificadoAssinatura(outra, &wizard));
    EXPECT_EQ(seletor->exibicoes.size(), 1);

    // Without a wizard and no choice: nothing.
    std::optional<CertificadoDigital> sem;
    seletor->escolhas.enqueue(std::nullopt);
    EXPECT_FALSE(CertificadoAssinatura(sem, nullptr));
}

TEST_F(CertificadosNFSeTest, AFileAddedInTheDialogIsKeptWithItsPasswordSealed)
{
    const auto& outro = otherTestA1Certificate();
    QString erro;
    EXPECT_FALSE(GuardaCertificadoLocal(semChave(), testA1Certificate().password, &erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(GuardaCertificadoLocal(outro.pfxFile, QStringLiteral("errada"), &erro));
    const auto c = GuardaCertificadoLocal(outro.pfxFile, outro.password, &erro);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->numeroSerie, outro.serialNumber);
    const QList<CertificadoDigital> lista = CertificadosDisponiveis(); // no password asked
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].arquivo, outro.pfxFile);
}

} // namespace lavrix::test
