// Registry texts holding characters XML 1.0 forbids (a control character
// pasted into a taker's name, a noncharacter or a lone surrogate in a
// description) still give a Belo Horizonte lot the published schema takes
// and whose signatures verify: the writer leaves them out.
#include "ferramentasnfse.h"
#include "invoices/nfse/provedorbhiss.h"
#include "platform/xml/xmldocument.h"
#include "platform/xml/xmlsignature.h"
#include "support/cityhallserver.h"

#include <gtest/gtest.h>

namespace lavrix::test {
namespace {

TEST(TextoProibidoNFSe, ALotWithForbiddenCharactersIsOneTheCityAccepts)
{
    ASSERT_TRUE(testA1Certificate().ok);
    invoices::LoteNFSe lote = LoteBHISSTeste();
    lote.rps[0].tomador.razaoSocial = QStringLiteral("Cliente\x01 Exemplo\x0B S/A\x1F");
    lote.rps[0].discriminacao = QStringLiteral("Honorários") + QChar(0xFFFF) + QStringLiteral(" de março") + QChar(0xD800) +
                                QStringLiteral("\x0C") + QChar(0xFFFE);
    invoices::ConfiguracaoNFSe c;
    c.provedor = QStringLiteral("BHISS");
    c.municipio = 3106200;
    c.assinaLote = c.assinaRps = true;
    const xml::SigningKey chave{testA1Certificate().certificatePem, testA1Certificate().keyPem};
    const invoices::PedidoNFSe p = invoices::ProvedorBHISS().enviarLote(lote, c, chave);
    EXPECT_EQ(ValidaComXmllint(p.documento, QStringLiteral(LAVRIX_SOURCE_DIR "/Schemas/BHISS/nfse.xsd")), QString());
    EXPECT_TRUE(xml::verifySignatures(p.documento, testA1Certificate().certificatePem));
    const auto doc = xml::parseXml(p.documento);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->find(QStringLiteral("Tomador"))->textAt(QStringLiteral("RazaoSocial")), QStringLiteral("Cliente  Exemplo  S/A"));
    EXPECT_EQ(doc->textAt(QStringLiteral("InfRps/Servico/Discriminacao")), QStringLiteral("Honorários de março"));
    // The envelope around it is XML too.
    EXPECT_TRUE(xml::parseXml(p.envelope));
}

} // namespace
} // namespace lavrix::test
