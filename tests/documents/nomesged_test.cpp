// Store names, versions, owner-kind spelling and the paths built from
// database text.
#include "documents/rules/nomesged.h"
#include "documents/record/documentoged.h"

#include <gtest/gtest.h>

using namespace lavrix::documents;

// A store name is the prefix, the id padded with zeros to nine digits, "_V" with the version, a
// point and the type. Id 123 becomes 000000123, so version 2 of a docx gives GED000000123_V2.docx.
TEST(NomesGed, StoreNames)
{
    struct Caso {
        const char* prefixo;
        qint64 id;
        int versao;
        const char* tipo;
        const char* nome;
    } casos[] = {
        {"GED", 123, 2, "docx", "GED000000123_V2.docx"},
        {"X", 1234567890, 10, "pdf", "X1234567890_V10.pdf"},  // a longer id is kept whole
        {"", 7, 1, "pdf", "000000007_V1.pdf"},
        {"GED", 5, 1, "README", "GED000000005_V1.README"}, // a name without a point
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NomeArquivoGed(QString::fromUtf8(c.prefixo), c.id, c.versao, QString::fromUtf8(c.tipo)), QString::fromUtf8(c.nome));
}

// The text after the last separator is taken, with its case unchanged: "a.tar.GZ" gives "GZ". A
// name without a point is its own type, which is where the README case above comes from.
TEST(NomesGed, TextAfterTheSeparator)
{
    EXPECT_EQ(Direita_caracter(QLatin1Char('\\'), QStringLiteral("C:\\a\\b.doc")), QStringLiteral("b.doc"));
    EXPECT_EQ(Direita_caracter(QLatin1Char('.'), QStringLiteral("b.doc")), QStringLiteral("doc"));
    EXPECT_EQ(TipoArquivoGed(QStringLiteral("README")), QStringLiteral("README"));
    EXPECT_EQ(TipoArquivoGed(QStringLiteral("a.tar.GZ")), QStringLiteral("GZ"));
}

// A first version still marked NaoProcessado keeps its number, so 1 stays 1. With another status
// it goes to 2, and version 4 goes to 5 even when marked NaoProcessado.
TEST(NomesGed, NextVersion)
{
    EXPECT_EQ(ProximaVersaoGed(1, status_ged::NaoProcessado), 1);
    EXPECT_EQ(ProximaVersaoGed(1, status_ged::Guardado), 2);
    EXPECT_EQ(ProximaVersaoGed(1, status_ged::Retirado), 2);
    EXPECT_EQ(ProximaVersaoGed(4, status_ged::NaoProcessado), 5);
}

// In the source literals four backslashes are two characters and two are one. A doubled backslash
// is reduced to one, and text that already has single ones comes back unchanged, so applying it
// twice does no harm.
TEST(NomesGed, OwnerKindWithSingleBackslashes)
{
    EXPECT_EQ(BarrasSimplesGed(QStringLiteral("CENTRO\\\\01")), QStringLiteral("CENTRO\\01"));
    EXPECT_EQ(BarrasSimplesGed(QStringLiteral("CENTRO\\01")), QStringLiteral("CENTRO\\01"));
    EXPECT_EQ(BarrasSimplesGed(QStringLiteral("Pastas")), QStringLiteral("Pastas"));
}

TEST(NomesGed, PathsStayUnderTheirRoot)
{
    // The backslash in the owner kind becomes a folder level: CENTRO\01 turns into CENTRO/01 below
    // the root.
    EXPECT_EQ(CaminhoArmazenadoGed(QStringLiteral("/srv/ged"), QStringLiteral("CENTRO\\01"), QStringLiteral("GED000000001_V1.pdf")),
              QStringLiteral("/srv/ged/CENTRO/01/GED000000001_V1.pdf"));
    EXPECT_EQ(CaminhoArmazenadoGed(QStringLiteral("/srv/ged/"), QStringLiteral("Pastas"), QStringLiteral("a.pdf")),
              QStringLiteral("/srv/ged/Pastas/a.pdf"));
    EXPECT_EQ(CaminhoTrabalhoGed(QStringLiteral("/home/u/ged"), QStringLiteral("contrato.docx")),
              QStringLiteral("/home/u/ged/contrato.docx"));
    EXPECT_EQ(CaminhoAtalhoGed(QStringLiteral("/w"), QStringLiteral("a.docx")), QStringLiteral("/w/a.docx.TESA"));
    EXPECT_EQ(CaminhoDownloadGed(QStringLiteral("/w"), QStringLiteral("a.pdf")), QStringLiteral("/w/DownloadGED/a.pdf"));
    // Refused: a parent part, an absolute part, a drive, an empty root or name.
    for (const char* nome : {"../a.pdf", "x/../../a.pdf", "/etc/passwd", "\\\\srv\\x", "C:\\a.doc", ""})
        EXPECT_FALSE(CaminhoTrabalhoGed(QStringLiteral("/w"), QString::fromUtf8(nome)).has_value()) << nome;
    EXPECT_FALSE(CaminhoArmazenadoGed(QString(), QStringLiteral("Pastas"), QStringLiteral("a.pdf")).has_value());
    // The owner kind is held to the same rule as the file name: its backslash separates parts, so
    // ".." counts as a parent folder.
    EXPECT_FALSE(CaminhoArmazenadoGed(QStringLiteral("/srv"), QStringLiteral("..\\x"), QStringLiteral("a.pdf")).has_value());
    EXPECT_TRUE(DentroDaRaiz(QStringLiteral("/srv/ged"), QStringLiteral("/srv/ged/a/b")));
    // Sharing leading characters is not enough: /srv/gedx begins with /srv/ged but is a sibling of
    // it, so the comparison must end at a separator.
    EXPECT_FALSE(DentroDaRaiz(QStringLiteral("/srv/ged"), QStringLiteral("/srv/gedx/a")));
}
