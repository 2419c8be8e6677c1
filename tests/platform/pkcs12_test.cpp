// A certificate that asks more iterations than the ceiling, of its MAC or
// of the encryption of its parts, is refused before any key is derived,
// with the message of a wrong password, even with the right one. The
// fixtures were made once with the openssl command (password "teste"):
//   openssl pkcs12 -export -inkey k.pem -in c.pem -passout pass:teste [options] -out <file>
// iteracoes-mac: -iter 2000000 (MAC and PBES2); iteracoes-pbes2: -iter 2000000
// -nomaciter; iteracoes-pbes1: the same with -keypbe/-certpbe PBE-SHA1-3DES;
// iteracoes-normal: the defaults (2048).
#include "platform/crypto/pkcs12.h"

#include <gtest/gtest.h>

using namespace lavrix::crypto;

TEST(Pkcs12, IterationsAboveTheCeilingAreRefusedBeforeThePasswordIsTried)
{
    const QString pasta = QStringLiteral(LAVRIX_TESTS_DIR "/platform/data/");
    ASSERT_LT(kMaxPkcs12Iterations, 2000000);
    for (const char* nome : {"iteracoes-mac.p12", "iteracoes-pbes2.p12", "iteracoes-pbes1.p12"}) {
        SCOPED_TRACE(nome);
        QString erro;
        EXPECT_FALSE(readPkcs12File(pasta + QString::fromLatin1(nome), QStringLiteral("teste"), &erro));
        EXPECT_EQ(erro, QStringLiteral("Senha inválida ou certificado danificado."));
    }
    QString erro;
    const auto normal = readPkcs12File(pasta + QStringLiteral("iteracoes-normal.p12"), QStringLiteral("teste"), &erro);
    ASSERT_TRUE(normal) << erro.toStdString();
    EXPECT_EQ(normal->cnpj, QStringLiteral("12345678000195"));
    EXPECT_FALSE(normal->privateKeyPem.isEmpty());
    EXPECT_FALSE(readPkcs12File(pasta + QStringLiteral("iteracoes-normal.p12"), QStringLiteral("errada"), &erro));
    EXPECT_EQ(erro, QStringLiteral("Senha inválida ou certificado danificado."));
}
