// The gateway's texts: the character filter, the number and date forms,
// the JSON strings, the error reply, the state words, what a consultation
// reply writes back and the retention rates.
#include "nfse_transmission/rules/pedidonotazz.h"
#include "nfse_transmission/rules/textonotazz.h"
#include "platform/text/texthelpers.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace lavrix;
using namespace lavrix::nfse_transmission;

namespace {

using ::lavrix::text::s;

// The filter puts one space in place of each character it does not keep, so the text keeps its
// length.
TEST(TextoNotazz, TheFilterKeepsAsciiAndTheListedLatinLettersAndSigns)
{
    // CR and LF become two spaces and a tab becomes one. In the row of unlisted signs, six signs,
    // the six spaces between them and the opening quote make the thirteen leading spaces. Quotes
    // and backslashes pass unchanged, because escaping belongs to the request writer.
    const struct {
        const char* entrada;
        const char* saida;
    } casos[] = {
        {"Honorários de março", "Honorários de março"},
        {"ÀÁÂÃÄ ÇÈÉÊËÌÍÎÏ ÑÒÓÔÕÖ ÙÚÛÜ", "ÀÁÂÃÄ ÇÈÉÊËÌÍÎÏ ÑÒÓÔÕÖ ÙÚÛÜ"},
        {"àáâãä çèéêëìíîï ñòóôõö ùúûü", "àáâãä çèéêëìíîï ñòóôõö ùúûü"},
        {"§ ¨ ª ° ´ º", "§ ¨ ª ° ´ º"},
        {"linha 1\r\nlinha 2\tfim", "linha 1  linha 2 fim"},
        {"Å Ø ß ÿ Ý € “aspas”", "             aspas "},
        {"\"a\\b\"", "\"a\\b\""},
    };
    for (const auto& c : casos) EXPECT_EQ(LimpaTextoNotazz(s(c.entrada)), s(c.saida)) << c.entrada;
}

TEST(TextoNotazz, ValuesHaveAPointAndExactlyTheDecimals)
{
    // The first argument is the number of decimals, padded with zeros when the value has fewer,
    // and no thousands separator is written.
    EXPECT_EQ(FormataValorNotazz(2, Currency(1500), 0), QStringLiteral("1500.00"));
    // A tie is where the last argument, the rounding mode, shows: 1234567.125 gives .13 with 0 and
    // .12 with 2.
    EXPECT_EQ(FormataValorNotazz(2, *Currency::parse(u"1234567.125"), 0), QStringLiteral("1234567.13"));
    EXPECT_EQ(FormataValorNotazz(2, *Currency::parse(u"1234567.125"), 2), QStringLiteral("1234567.12"));
    EXPECT_EQ(FormataValorNotazz(4, *Currency::parse(u"4.65"), 0), QStringLiteral("4.6500"));
    EXPECT_EQ(FormataValorNotazz(4, Currency(), 0), QStringLiteral("0.0000"));
}

TEST(TextoNotazz, DatesAndTheLocalFormOfTheGatewaysMoments)
{
    EXPECT_EQ(FormataDataNotazz(QDate(2026, 3, 5)), QStringLiteral("2026-03-05"));
    EXPECT_EQ(FormataDataHoraNotazz(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))), QStringLiteral("2026-03-05 14:07:09"));
    // Just the notation changes, from year first to day first. The clock time stays 14:07:09, so
    // no time zone is applied.
    EXPECT_EQ(DataHoraNotazzParaLocal(QStringLiteral("2026-03-05 14:07:09")), QStringLiteral("05/03/2026 14:07:09"));
}

TEST(TextoNotazz, RequestsAreMembersInOrderWithEscapedStringsAndTheKeyMasked)
{
    PedidoNotazz p;
    p.membro(QStringLiteral("API_KEY"), QStringLiteral("chave-secreta"));
    p.membro(QStringLiteral("DOCUMENT_DESCRIPTION"), s("a \"b\" c\\d\ne\u0001"));
    // A value of blanks counts as absent, so the member is missing from the expected text instead
    // of being sent empty.
    p.membroSePresente(QStringLiteral("DESTINATION_IE"), QStringLiteral("  "));
    p.objeto(QStringLiteral("ALIQUOTAS"), {{QStringLiteral("ISS"), QStringLiteral("5.0000")}});
    EXPECT_EQ(p.texto(), s("{\"API_KEY\": \"chave-secreta\",\"DOCUMENT_DESCRIPTION\": \"a \\\"b\\\" c\\\\d\\ne\\u0001\","
                            "\"ALIQUOTAS\": {\"ISS\": \"5.0000\"}}"));
    // The masked form is the one to use wherever the request is shown or logged, since texto()
    // holds the key in full.
    EXPECT_FALSE(p.textoMascarado().contains(QStringLiteral("chave-secreta")));
    // Reading the request back with Qt's parser checks the escapes independently of the literal
    // above: the decoded string must equal the one put in.
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(p.texto().toUtf8(), &e);
    ASSERT_EQ(e.error, QJsonParseError::NoError);
    EXPECT_EQ(d.object().value(QStringLiteral("DOCUMENT_DESCRIPTION")).toString(), s("a \"b\" c\\d\ne\u0001"));
}

TEST(TextoNotazz, AnErrorReplyIsTheMemberStatusProcessamentoErro)
{
    // The test is on the member and its value, so spacing after the colon does not matter. A bare
    // "erro" is not such a member and gives false, which means that false alone does not prove
    // success.
    EXPECT_TRUE(RespostaErroNotazz(QStringLiteral("{\"statusProcessamento\":\"erro\",\"motivo\":\"x\"}")));
    EXPECT_TRUE(RespostaErroNotazz(QStringLiteral("{\"statusProcessamento\": \"erro\"}")));
    EXPECT_FALSE(RespostaErroNotazz(QStringLiteral("{\"statusProcessamento\":\"sucesso\",\"id\":\"9\"}")));
    EXPECT_FALSE(RespostaErroNotazz(QStringLiteral("erro")));
}

TEST(TextoNotazz, StateWordsMapWithoutRegardToCase)
{
    // An empty word falls into state 7, the same as EMPROCESSAMENTO, so a reply without a usable
    // state leaves the invoice in process.
    const struct {
        const char* palavra;
        int estado;
    } casos[] = {{"PENDENTE", 1}, {"autorizada", 2}, {"Rejeitada", 3}, {"SUBSTITUIDA", 4},
                 {"cancelada", 5}, {"AguardandoAutorizacao", 6}, {"EMPROCESSAMENTO", 7}, {"", 7}};
    for (const auto& c : casos) EXPECT_EQ(EstadoNotazz(QString::fromLatin1(c.palavra)), c.estado) << c.palavra;
}

TEST(TextoNotazz, AConsultationReplyWritesOnlyTheMembersPresent)
{
    // Qt turns malformed JSON into an empty object, so a typing slip in one of these literals
    // would look like a reply without members.
    const auto le = [](const char* json) {
        return LeRetornoConsultaNotazz(QJsonDocument::fromJson(QByteArray(json)).object());
    };
    // A pending state writes its own column and nothing else. The Status column joins it for
    // "autorizada", as the next reply shows.
    RetornoConsultaNotazz r = le("{\"statusNota\":\"PENDENTE\"}");
    ASSERT_EQ(r.colunas.size(), 1);
    EXPECT_EQ(r.colunas.at(0).first, QStringLiteral("StatusNotazz"));
    EXPECT_EQ(r.colunas.at(0).second.toInt(), 1);
    // The empty pdf, the null link and the unknown member must yield no column, so that stored
    // values are not overwritten with blanks. The columns come in a fixed order, number first,
    // although the reply starts with the state.
    r = le("{\"statusNota\":\"autorizada\",\"numero\":\"2026123\",\"emissao\":\"2026-03-05 14:07:09\",\"pdf\":\"\","
           "\"linkPrefeitura\":null,\"outro\":\"x\"}");
    EXPECT_EQ(r.palavraEstado, QStringLiteral("autorizada"));
    QStringList colunas;
    for (const auto& c : r.colunas) colunas << c.first + QLatin1Char('=') + c.second.toString();
    EXPECT_EQ(colunas, QStringList({QStringLiteral("Numero_NFSE=2026123"), QStringLiteral("rps_DataEmissao=05/03/2026 14:07:09"),
                                    QStringLiteral("StatusNotazz=2"), QStringLiteral("Status=1")}));
    // Members are present but none maps to a column, so the caller can tell that there is nothing
    // to write.
    EXPECT_TRUE(le("{\"id\":\"9\",\"motivo\":\"nada\"}").vazio());
}

TEST(TextoNotazz, RatesAreTheItemSumsOverTheValueAndZeroForAValueOfZero)
{
    // INSS is left unset to show that a missing sum gives 0.0000. For the others the rate is sum /
    // value * 100: COFINS 30 over 1000 is 3.0000, PIS 6.5 is 0.6500.
    ItensNotazz i;
    i.cofins = *Currency::parse(u"30");
    i.csll = *Currency::parse(u"10");
    i.irrf = *Currency::parse(u"15");
    i.pis = *Currency::parse(u"6.5");
    i.iss = *Currency::parse(u"50");
    // ISS has two sources. With the flag false the highest item rate, 2.5, is taken as it is; with
    // the flag true the rate is worked out from the sum.
    i.maiorAliquotaISS = *Currency::parse(u"2.5");
    const auto textos = [](const QList<QPair<QString, QString>>& l) {
        QStringList r;
        for (const auto& [n, v] : l) r << n + QLatin1Char('=') + v;
        return r;
    };
    EXPECT_EQ(textos(AliquotasRetencaoNotazz(i, false, Currency(1000), 0)),
              QStringList({"COFINS=3.0000", "CSLL=1.0000", "INSS=0.0000", "IR=1.5000", "PIS=0.6500", "ISS=2.5000"}));
    // 50 / 3000 * 100 = 1.6667. last() depends on ISS closing the list.
    EXPECT_EQ(textos(AliquotasRetencaoNotazz(i, true, Currency(3000), 0)).last(), QStringLiteral("ISS=1.6667"));
    // The sums are still set here, so the zeros show that a value of 0 is caught before the
    // division.
    EXPECT_EQ(textos(AliquotasRetencaoNotazz(i, true, Currency(0), 0)),
              QStringList({"COFINS=0.0000", "CSLL=0.0000", "INSS=0.0000", "IR=0.0000", "PIS=0.0000", "ISS=0.0000"}));
    EXPECT_EQ(textos(AliquotasRetencaoNotazz(ItensNotazz{}, false, Currency(500), 0)),
              QStringList({"COFINS=0.0000", "CSLL=0.0000", "INSS=0.0000", "IR=0.0000", "PIS=0.0000", "ISS=0.0000"}));
}

} // namespace
