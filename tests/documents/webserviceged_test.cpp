// What the document web-service client sends and reads: the check values
// (Windows-1252 bytes, RFC 4648 vectors worked out by hand), the address and
// its scheme, the owner kind's spelling, the names refused, the golden
// multipart body, and the three answers.
#include "documents/rules/webserviceged.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Decodes the literal as UTF-8 explicitly, so accented test names become the right characters
// before the client converts them itself.
QString ur(const char* t) { return QString::fromUtf8(t); }

TEST(WebServiceGed, CheckValuesOverWindows1252Bytes)
{
    // "ç", "ã" and "º" are one byte each in Windows-1252.
    EXPECT_EQ(Base64Ged(ur("Petição nº 1.docx")), QByteArray("UGV0aefjbyBuuiAxLmRvY3g="));
    // The golden body further down calls HashEnvioGed to build its expectation, so this literal is
    // what pins the hash value itself.
    EXPECT_EQ(HashEnvioGed(ur("GED000000010_V2.docx"), ur("Petição nº 1.docx"), ur("qwert")),
              QByteArray("UjBWRU1EQXdNREF3TURFd1gxWXlMbVJ2WTNnPVZVZFdNR0ZsWm1waWVVSjFkV2xCZUV4dFVuWlpNMmM5Y1hkbGNuUT0="));
    struct {
        int id, versao;
        // Id 10 with version 2 and id 11 with version 1 share one value, both adding up to 12,
        // while 2 and 1 give another. The value alone does not identify a document; the download
        // path carries id and version as well.
        const char* valor;
    } casos[] = {{10, 2, "MTJxd2VydA=="}, {11, 1, "MTJxd2VydA=="}, {2, 1, "M3F3ZXJ0"}};
    for (const auto& c : casos) EXPECT_EQ(ValorDownloadGed(c.id, c.versao, ur("qwert")), QByteArray(c.valor)) << c.id;
}

TEST(WebServiceGed, AddressSchemeAndCleaning)
{
    // The trailing line break becomes a single space and is not trimmed away.
    EXPECT_EQ(EnderecoEnvioGed(ur("ged.firma:8080\r\n")), ur("ged.firma:8080 "));
    // An address without a scheme gets https, or http when that is permitted. A written http is
    // refused unless permitted, and an upper-case scheme comes back in lower case.
    struct {
        const char* texto;
        bool permiteHttp;
        const char* base; // empty: refused
    } casos[] = {
        {"ged.firma:8080", false, "https://ged.firma:8080"},
        {"ged.firma:8080", true, "http://ged.firma:8080"},
        {"https://ged.firma", false, "https://ged.firma"},
        {"http://ged.firma", false, ""},
        {"HTTP://ged.firma", true, "http://ged.firma"},
    };
    for (const auto& c : casos) {
        QString recusa;
        EXPECT_EQ(BaseServicoGed(ur(c.texto), c.permiteHttp, &recusa), ur(c.base)) << c.texto;
        // The refusal text must be empty exactly when a base is returned, so callers can go by
        // either one.
        EXPECT_EQ(recusa.isEmpty(), *c.base != 0) << c.texto;
    }
    // The slash stays a folder separator while the # is escaped, since a bare # would start a
    // fragment and cut the path. Accents are escaped from UTF-8 here, two bytes for ç, unlike the
    // one-byte check values.
    EXPECT_EQ(CaminhoDocsGed(ur("Pastas/Petição inicial#1.pdf")), ur("/docs/Pastas/Peti%C3%A7%C3%A3o%20inicial%231.pdf"));
    EXPECT_EQ(CaminhoDownloadGed(10, 2, "MTJx"), ur("/datasnap/rest/TServerMethods_App/Download/10/2/MTJx"));
    EXPECT_EQ(CaminhoTamanhoGed(7, 3), ur("/datasnap/rest/TServerMethods_App/RetTamanhoArquivo/7/3"));
}

TEST(WebServiceGed, OwnerKindAndNames)
{
    // A single backslash is doubled, but one already doubled is left alone, so applying the
    // function twice does no harm.
    EXPECT_EQ(TabelaEnvioGed(ur("CENTRO\\01")), ur("CENTRO\\\\01"));
    EXPECT_EQ(TabelaEnvioGed(ur("CENTRO\\\\01")), ur("CENTRO\\\\01"));
    EXPECT_EQ(TabelaEnvioGed(ur("Pastas")), ur("Pastas"));
    EXPECT_FALSE(NomeEnviavelGed(ur("ata#2.doc")));
    EXPECT_FALSE(NomeEnviavelGed(ur("50%.doc")));
    EXPECT_TRUE(NomeEnviavelGed(ur("ata 2.doc")));
}

TEST(WebServiceGed, GoldenBody)
{
    // The digits are month, day, two-digit year, hour, minute, second and three-digit
    // milliseconds: 03 09 26 14 05 07 042. With 27 dashes before these 15 digits the length is 42.
    const QByteArray limite = LimiteEnvioGed(QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7, 42)));
    EXPECT_EQ(limite, QByteArray("---------------------------030926140507042"));
    EXPECT_EQ(limite.size(), 42);
    CamposEnvioGed c;
    c.idDoc = 10;
    c.versao = 2;
    c.arquivo = ur("/tmp/x/a.txt");
    c.tabela = ur("CENTRO\\\\01");
    c.link = ur("GED000000010_V2.txt");
    c.marcador = ur("qwert");
    // The body comes in two pieces because the file's bytes go between them; the 3 is their count
    // and reappears as the Content-Length.
    const CorpoEnvioGed corpo = MontaCorpoEnvioGed(c, 3, limite);
    // The delimiter starts with a line break of its own, which is what ends the value of the
    // preceding field.
    const QByteArray d = "\r\n--" + limite + "\r\nContent-Disposition: form-data; name=";
    const QByteArray esperado = d + "\"nome\"\r\n\r\nYS50eHQ=" + d + "\"iddoc\"\r\n\r\n10" + d + "\"versao\"\r\n\r\n2" + d
                              + "\"link\"\r\n\r\nGED000000010_V2.txt" + d + "\"tabela\"\r\n\r\nCENTRO\\\\01" + d + "\"hash\"\r\n\r\n"
                              + HashEnvioGed(c.link, ur("a.txt"), c.marcador) + d
                              + "\"file\"; filename=\"a.txt\"\r\nContent-Length: 3\r\nContent-Type: \r\n\r\n";
    EXPECT_EQ(corpo.antes, esperado);
    EXPECT_EQ(corpo.depois, d + "\"file\"\r\n\r\nL3RtcC94L2EudHh0");
    EXPECT_EQ(corpo.contentType, "multipart/form-data; boundary=" + limite + ";utf-8");
}

TEST(WebServiceGed, Answers)
{
    // A status may arrive as a number or as text. An object without a usable status still counts
    // as an answer, with status 0, while a body that is no JSON object gives no answer at all.
    struct {
        const char* corpo;
        bool objeto;
        int status;
        const char* msg;
    } envios[] = {
        {R"({"result":[{"status":200,"msg":"ok"}]})", true, 200, "ok"},
        {R"({"result":[{"status":"500","msg":"Disco cheio"}]})", true, 500, "Disco cheio"},
        {R"({"result":[{"status":500,"msg":""}]})", true, 500, ""},
        {R"({"status":"x"})", true, 0, ""},
        {"<html>erro</html>", false, 0, ""},
    };
    for (const auto& e : envios) {
        const auto r = LeRespostaEnvioGed(e.corpo);
        ASSERT_EQ(r.has_value(), e.objeto) << e.corpo;
        if (!r) continue;
        EXPECT_EQ(r->status, e.status) << e.corpo;
        EXPECT_EQ(r->msg, ur(e.msg)) << e.corpo;
    }
    EXPECT_EQ(LeRespostaDownloadGed(R"({"result":["Pastas/a b.pdf"]})"), std::optional<QString>(ur("Pastas/a b.pdf")));
    // An empty name is an answer in its own right and stays distinct from the missing value given
    // for text that cannot be read.
    EXPECT_EQ(LeRespostaDownloadGed(R"({"result":[""]})"), std::optional<QString>(QString()));
    EXPECT_FALSE(LeRespostaDownloadGed("Not Found").has_value());
    // The size is accepted wrapped in a result or as a bare number; anything else reads as 0.
    EXPECT_EQ(LeRespostaTamanhoGed(R"({"result":[12345]})"), 12345);
    EXPECT_EQ(LeRespostaTamanhoGed("987"), 987);
    EXPECT_EQ(LeRespostaTamanhoGed(R"({"result":["x"]})"), 0);
}

} // namespace
