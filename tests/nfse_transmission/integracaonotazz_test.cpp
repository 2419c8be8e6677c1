// The Notazz gateway client against the local HTTPS test server on both
// engines: the "create" request read back by a strict JSON parser, its
// checks and the write-back, the stop of a run at a failed exchange, the
// consultation replies with the XML download and a cancellation carried
// into the system, and the cancellation request.
#include "core/serviceregistry.h"
#include "core/services/boletos.h"
#include "nfse_transmission/notazz/integracaonotazz.h"
#include "notazzfixture.h"
#include "platform/db/query.h"

#include <QJsonObject>
#include <QTcpServer>

using namespace lavrix;
using namespace lavrix::nfse_transmission;

namespace lavrix::test {
namespace {

// Cancels slips on the caller's connection; the one listed in recusa fails.
class BoletosNotazz : public core::ServicoBoletos {
public:
    // Only slips that were really cancelled are listed, in call order. The list is plain memory
    // and is not undone when a transaction rolls back.
    QList<int> cancelados;
    // Code of the slip to refuse; -1 matches none of the slips used here.
    int recusa = -1;
    void ReabreBoleto(int) override {}
    void QuitaBoletoCPRsBaixadas(int) override {}
    // The update runs on the connection passed in, so it belongs to the caller's transaction and
    // disappears if the caller rolls back. The cancellation test depends on this.
    bool CancelarBoleto(db::Database& db, int codigo) override
    {
        // The refusal comes before the write, so a refused slip keeps its situation.
        if (codigo == recusa) return false;
        db.exec(QStringLiteral("UPDATE Rirod_Boleto SET situacao = 2 WHERE codigo_boleto = :c"), {{QStringLiteral("c"), codigo}});
        cancelados << codigo;
        return true;
    }
    int RetornaSituacaoBoleto(int) override { return 0; }
    bool ExisteBancoGeraBoleto() override { return true; }
    void ImprimeBoletoTeste(const QString&) override {}
};

// Adds to the Notazz fixture the selection list and the two result lists that the client functions
// fill. A test prepares invoices, queues the server's replies, runs a function, and then compares
// the request, the columns and the audit rows.
class IntegracaoNotazz : public NotazzTest {
protected:
    // Pairs each number with the row id of its invoice, in the order given. The invoices must
    // already exist, since idDe looks them up.
    QList<NotaIdNotazzTela> sel(const QStringList& numeros)
    {
        QList<NotaIdNotazzTela> r;
        for (const QString& n : numeros) r.push_back({idDe(n), n});
        return r;
    }
    // Tests that call the consultation or the cancellation more than once count on these lists
    // starting empty in every call: they compare whole lists or read the first entry.
    QStringList erros, sucessos;
};

TEST_P(IntegracaoNotazz, CreateSendsTheMembersInOrderAndWritesTheReplyBack)
{
    nota(QStringLiteral("120"));
    // The counter at 2 makes this the third attempt. The text holds what JSON must escape, quotes,
    // a backslash and a line break, and also a euro sign.
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET ContadorEnviosNotazz = 2, OBS = :o WHERE Numero = '120'"),
              {{QStringLiteral("o"), QString::fromUtf8("Serviço \"jurídico\" C:\\pasta\nlinha 2 € fim")}});
    // The COFINS rate is worked out from amounts: 45 of 1500 gives 3.0000. The ISS rate comes from
    // A_ISS, here 5, even though the withheld R_ISS is 0.
    db().exec(QStringLiteral("INSERT INTO Rirod_NotaFDet (Numero, Valor, R_COFINS, R_ISS, A_ISS) VALUES ('120', 1500, 45, 0, 5)"));
    responde({HttpTestServer::Answer(200, "{\"statusProcessamento\":\"sucesso\",\"id\":\"doc-77\"}")});
    ASSERT_TRUE(EnviaNFSeNotazz(db(), sel({QStringLiteral("120")}), 1, erros, sucessos)) << erros.join('\n').toStdString();
    EXPECT_EQ(sucessos, QStringList{QStringLiteral("120")});

    ASSERT_EQ(servidor->requests().size(), 1);
    const HttpTestServer::Request r = servidor->requests().first();
    EXPECT_EQ(r.method, QStringLiteral("POST"));
    EXPECT_EQ(r.path, QStringLiteral("/api"));
    // The key travels twice, in this header and as the first member of the body.
    EXPECT_EQ(r.header(QStringLiteral("API_KEY")), QStringLiteral("chave-producao"));
    EXPECT_TRUE(r.header(QStringLiteral("Content-Type")).startsWith(QStringLiteral("application/json")));
    EXPECT_EQ(r.header(QStringLiteral("Accept")), QStringLiteral("application/json"));
    // The members are read as an array of pairs, because a QJsonObject sorts its keys and would
    // lose the order in which they were sent.
    const QJsonArray m = membrosPython(r.body);
    ASSERT_FALSE(m.isEmpty()) << r.body.toStdString();
    // Comparing the full list makes a missing, additional or moved member fail.
    EXPECT_EQ(nomes(m), QStringList({"API_KEY", "METHOD", "DESTINATION_NAME", "DESTINATION_TAXID", "DESTINATION_TAXTYPE",
                                     "DESTINATION_STREET", "DESTINATION_NUMBER", "DESTINATION_DISTRICT", "DESTINATION_CITY",
                                     "DESTINATION_UF", "DESTINATION_ZIPCODE", "DESTINATION_PHONE", "DESTINATION_EMAIL",
                                     "DOCUMENT_BASEVALUE", "DOCUMENT_DESCRIPTION", "DOCUMENT_COMPETENCE", "DOCUMENT_CNAE",
                                     "SERVICE_LIST_LC116", "WITHHELD_ISS", "CITY_SERVICE_CODE", "CITY_SERVICE_DESCRIPTION",
                                     "ALIQUOTAS", "CITY_SERVICE_INSTALLMENT", "STATE_SERVICE_INSTALLMENT", "EXTERNAL_ID",
                                     "DOCUMENT_ISSUE_DATE", "REQUEST_ORIGIN"}));
    EXPECT_EQ(valorDe(m, "API_KEY").toString(), QStringLiteral("chave-producao"));
    EXPECT_EQ(valorDe(m, "METHOD").toString(), QStringLiteral("create_nfse"));
    EXPECT_EQ(valorDe(m, "DESTINATION_TAXTYPE").toString(), QStringLiteral("J"));
    // Amounts are sent as strings with a decimal point and two places; the rates further down have
    // four.
    EXPECT_EQ(valorDe(m, "DOCUMENT_BASEVALUE").toString(), QStringLiteral("1500.00"));
    // Quotes and backslash survive the round trip. The line break becomes one blank, and so does
    // the euro sign, which together with the blanks on both sides gives three before "fim".
    EXPECT_EQ(valorDe(m, "DOCUMENT_DESCRIPTION").toString(), QString::fromUtf8("Serviço \"jurídico\" C:\\pasta linha 2   fim"));
    EXPECT_EQ(valorDe(m, "DOCUMENT_COMPETENCE").toString(), QStringLiteral("2026-03-05"));
    // R_ISS is 0 on the item, so nothing is withheld although the rate is 5.
    EXPECT_EQ(valorDe(m, "WITHHELD_ISS").toString(), QStringLiteral("0"));
    EXPECT_EQ(valorDe(m, "CITY_SERVICE_DESCRIPTION").toString(), QStringLiteral("Advocacia"));
    EXPECT_EQ(valorDe(m, "CITY_SERVICE_INSTALLMENT").toString(), QStringLiteral("Belo Horizonte"));
    const QJsonArray aliquotas = valorDe(m, "ALIQUOTAS").toArray();
    EXPECT_EQ(nomes(aliquotas), QStringList({"COFINS", "CSLL", "INSS", "IR", "PIS", "ISS"}));
    EXPECT_EQ(valorDe(aliquotas, "COFINS").toString(), QStringLiteral("3.0000"));
    EXPECT_EQ(valorDe(aliquotas, "ISS").toString(), QStringLiteral("5.0000"));
    // The third attempt of invoice 120.
    EXPECT_EQ(valorDe(m, "EXTERNAL_ID").toString(), QStringLiteral("Lavrix_99888777000166_120_3"));
    EXPECT_EQ(valorDe(m, "REQUEST_ORIGIN").toString(), QStringLiteral("Lavrix"));

    // The counter and the suffix of the external id agree: 2 before the call, 3 in both after it.
    EXPECT_EQ(coluna("120", "ContadorEnviosNotazz").toInt(), 3);
    // The reply's id is stored as the processing id, which the consultation and the cancellation
    // need later.
    EXPECT_EQ(coluna("120", "IdProcessamentoNotazz").toString(), QStringLiteral("doc-77"));
    EXPECT_EQ(coluna("120", "ExternalIdNotaz").toString(), QStringLiteral("Lavrix_99888777000166_120_3"));
    EXPECT_EQ(coluna("120", "StatusNotazz").toInt(), 1);
    EXPECT_EQ(coluna("120", "AmbienteNotazz").toInt(), 1);
    EXPECT_EQ(coluna("120", "ErroEnvioNotazz").toInt(), 0);
    // The stored issue date is compared with the one sent, so the row and the gateway must hold
    // the same moment, to the second.
    EXPECT_EQ(coluna("120", "DtEmissaoNotazz").toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
              valorDe(m, "DOCUMENT_ISSUE_DATE").toString());
    // The audit row holds the request with the key masked and the reply.
    const QString envio = scalar(QStringLiteral("SELECT Envio FROM Rirod_NotaFAuditNotazz WHERE Metodo = 'Envio'")).toString();
    // The real request carried the key in its body, so the mask is applied to the copy kept for
    // the audit.
    EXPECT_FALSE(envio.contains(QStringLiteral("chave-producao")));
    EXPECT_TRUE(envio.contains(QStringLiteral("\"EXTERNAL_ID\": \"Lavrix_99888777000166_120_3\"")));
    // The reply is kept exactly as received, without being formatted again.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Retorno FROM Rirod_NotaFAuditNotazz")).toString(),
              QStringLiteral("{\"statusProcessamento\":\"sucesso\",\"id\":\"doc-77\"}"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Usuario FROM Rirod_NotaFAuditNotazz")).toString(), QStringLiteral("ANA"));
}

TEST_P(IntegracaoNotazz, ChecksStopAnInvoiceBeforeTheGatewayAndTheTaxTextFollowsTheDescription)
{
    nota(QStringLiteral("7"));
    // The second argument is the invoice's value; 0 would be the divisor of the rates.
    nota(QStringLiteral("8"), 0);
    // Two faults on one invoice, an unknown client and an empty description, show that the checks
    // go on after the first finding.
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET OBS = '', Cliente = 'SEM' WHERE Numero = '7'"));
    // This flag of the unit adds the approximate taxes to the description.
    db().exec(QStringLiteral("UPDATE Rirod_Unidade SET destaque_impostos = 1 WHERE Codigo = 'UZ'"));
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET Valor_ISS = 12.5 WHERE Numero = '8'"));
    responde({HttpTestServer::Answer(200, "{\"id\":\"d8\"}")});
    // False because one invoice failed its checks, even though the other was sent and accepted.
    EXPECT_FALSE(EnviaNFSeNotazz(db(), sel({QStringLiteral("7"), QStringLiteral("8")}), 1, erros, sucessos));
    // Invoice 7: its client is unknown and it has no description.
    EXPECT_EQ(erros.first(), QStringLiteral("Não há Razão Social cadastrada no cliente da nota fiscal nº: 7"));
    EXPECT_EQ(erros.last(), QStringLiteral("Não há Descrição cadastrada na nota fiscal nº: 7"));
    // The message on screen adds a sentence that the error list does not have.
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Não há Descrição cadastrada na nota fiscal nº: 7. Essa nota não será enviada."));
    // An invoice stopped by the checks uses up no attempt number.
    EXPECT_EQ(coluna("7", "ContadorEnviosNotazz").toInt(), 0);
    // Invoice 8, of value 0, went with every rate at zero and the tax text.
    ASSERT_EQ(servidor->requests().size(), 1);
    const QJsonArray m = membrosPython(servidor->requests().first().body);
    EXPECT_EQ(valorDe(m, "DOCUMENT_BASEVALUE").toString(), QStringLiteral("0.00"));
    // Each rate is a pair of name and value, so index 1 is the value. With a base of 0 the rates
    // come out as 0.0000.
    for (const QJsonValue& a : valorDe(m, "ALIQUOTAS").toArray()) EXPECT_EQ(a.toArray().at(1).toString(), QStringLiteral("0.0000"));
    // The amount 12.5 prints as 12,50 in Brazilian format. The percentages here are not those of
    // ALIQUOTAS: the text says 5,00% for ISS while the list just checked has 0.0000.
    EXPECT_EQ(valorDe(m, "DOCUMENT_DESCRIPTION").toString(),
              QString::fromUtf8("Honorários  Valores aproximados de impostos : ISS = (R$ 12,50 / 5,00%) - CSLL = (R$ 0,00 / 1,00%)"
                                " - COFINS = (R$ 0,00 / 3,00%) - PIS = (R$ 0,00 / 0,65%) - IR = (R$ 0,00 / 1,50%)"));
    EXPECT_EQ(sucessos, QStringList{QStringLiteral("8")});
    // An invoice without items sends every rate as 0.0000, ISS included.
    nota(QStringLiteral("9"));
    // The value is 1500 this time, so the zero rates come from the missing items and not from a
    // zero base.
    EXPECT_TRUE(EnviaNFSeNotazz(db(), sel({QStringLiteral("9")}), 1, erros, sucessos));
    const QJsonArray nove = membrosPython(servidor->requests().last().body);
    EXPECT_EQ(valorDe(nove, "DOCUMENT_BASEVALUE").toString(), QStringLiteral("1500.00"));
    for (const QJsonValue& a : valorDe(nove, "ALIQUOTAS").toArray()) EXPECT_EQ(a.toArray().at(1).toString(), QStringLiteral("0.0000"));
}

TEST_P(IntegracaoNotazz, AnErrorReplyMarksTheInvoiceAndProductionClearsHomologationLeftovers)
{
    nota(QStringLiteral("30"));
    // The row looks as if it had been issued in the test environment: environment 0, status,
    // number, processing id and PDF link all filled.
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET AmbienteNotazz = 0, StatusNotazz = 2, Status = 1, Numero_NFSE = 'H1', "
                             "IdProcessamentoNotazz = 'hom-1', LinkPDFNotazz = 'https://h/p' WHERE Numero = '30'"));
    // Unlike the other replies, this one has a blank after the first colon, so a search for fixed
    // text without it would miss the error.
    const QByteArray erro = "{\"statusProcessamento\": \"erro\",\"motivo\":\"CNPJ inválido\"}";
    responde({HttpTestServer::Answer(200, erro)});
    EXPECT_FALSE(EnviaNFSeNotazz(db(), sel({QStringLiteral("30")}), 1, erros, sucessos));
    // The list keeps everything on one line, while the message puts the API text on a second one.
    // Both quote the reply unchanged.
    EXPECT_EQ(erros, QStringList{QStringLiteral("Erro na emissão da nota fiscal nº: 30. Erro API: ") + QString::fromUtf8(erro)});
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Erro na emissão da nota fiscal nº: 30\nErro API: ") + QString::fromUtf8(erro));
    EXPECT_EQ(coluna("30", "ErroEnvioNotazz").toInt(), 1);
    // The gateway refused the invoice, but the exchange itself worked. That is enough to move the
    // row to production and clear the old number, id and link.
    EXPECT_EQ(coluna("30", "AmbienteNotazz").toInt(), 1);
    EXPECT_EQ(coluna("30", "StatusNotazz").toInt(), 0);
    EXPECT_EQ(coluna("30", "Status").toInt(), 0);
    EXPECT_TRUE(coluna("30", "Numero_NFSE").isNull());
    EXPECT_TRUE(coluna("30", "IdProcessamentoNotazz").isNull());
    EXPECT_TRUE(coluna("30", "LinkPDFNotazz").isNull());
    // A refused invoice leaves an audit row just like an accepted one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NotaFAuditNotazz WHERE Metodo = 'Envio'")).toInt(), 1);
    // Homologation sends with its own key and keeps the row as it is.
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET AmbienteNotazz = 0, Numero_NFSE = 'H2' WHERE Numero = '30'"));
    responde({HttpTestServer::Answer(200, "{\"id\":\"hom-2\"}")});
    // The fourth argument is the environment: 0 for homologation, 1 for production. It selects the
    // key and decides whether leftovers are cleared.
    EXPECT_TRUE(EnviaNFSeNotazz(db(), sel({QStringLiteral("30")}), 0, erros, sucessos));
    EXPECT_EQ(servidor->requests().last().header(QStringLiteral("API_KEY")), QStringLiteral("chave-homolog"));
    EXPECT_EQ(coluna("30", "Numero_NFSE").toString(), QStringLiteral("H2"));
    EXPECT_EQ(coluna("30", "AmbienteNotazz").toInt(), 0);
}

TEST_P(IntegracaoNotazz, AFailedExchangeEndsTheRunAndTheInvoicesBeforeKeepWhatWasWritten)
{
    nota(QStringLiteral("1"));
    nota(QStringLiteral("2"));
    nota(QStringLiteral("3"));
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET AmbienteNotazz = 0, Numero_NFSE = 'H' WHERE Numero = '2'"));
    // Two replies for three invoices: the run has to stop at the 502, before the third is sent.
    responde({HttpTestServer::Answer(200, "{\"id\":\"d1\"}"), HttpTestServer::Answer(502, "Bad Gateway")});
    // A failed exchange leaves by exception, unlike an error reply, which is noted in the list and
    // makes the function return false.
    EXPECT_THROW(EnviaNFSeNotazz(db(), sel({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}), 1, erros, sucessos),
                 ErroTrocaNotazz);
    // Invoice 1 was written before the failure and the exception does not undo it.
    EXPECT_EQ(coluna("1", "StatusNotazz").toInt(), 1);
    // The counter goes up before the post, so it keeps the failed attempt. The next try would be
    // number 2 and carry a different external id.
    EXPECT_EQ(coluna("2", "ContadorEnviosNotazz").toInt(), 1);
    EXPECT_EQ(coluna("2", "Numero_NFSE").toString(), QStringLiteral("H"));  // a failed post keeps the leftovers
    EXPECT_EQ(coluna("3", "ContadorEnviosNotazz").toInt(), 0);
    // A refused connection: nothing listens on the address.
    QTcpServer livre;
    // Listening briefly makes the system hand out a free port. It is read before the close, and
    // connecting to it afterwards is refused.
    ASSERT_TRUE(livre.listen(QHostAddress::LocalHost));
    const QString endereco = QStringLiteral("https://127.0.0.1:%1").arg(livre.serverPort());
    livre.close();
    core::InstallationSettings::setValue(QStringLiteral("Notazz/Endereco"), endereco);
    EXPECT_THROW(EnviaNFSeNotazz(db(), sel({QStringLiteral("3")}), 1, erros, sucessos), ErroTrocaNotazz);
    // It was 0 after the first run, which did not get this far, so the 1 comes from the refused
    // connection alone.
    EXPECT_EQ(coluna("3", "ContadorEnviosNotazz").toInt(), 1);
    // An address that is not https never leaves.
    core::InstallationSettings::setValue(QStringLiteral("Notazz/Endereco"), QStringLiteral("http://127.0.0.1:1"));
    EXPECT_THROW(PostaNotazz(QStringLiteral("k"), QStringLiteral("{}")), ErroTrocaNotazz);
}

TEST_P(IntegracaoNotazz, ConsultationRepliesWriteOnlyTheirMembers)
{
    // Each row is one reply with the state expected after it, starting from StatusNotazz 1 and
    // Status 0.
    const struct {
        const char* resposta;
        const char* status;       // StatusNotazz after
        int statusNota;           // Status after
        const char* linha;        // the success or error line
    } casos[] = {
        {"{\"statusProcessamento\":\"erro\",\"motivo\":\"x\"}", "1", 0,
         "Erro na consulta da nota fiscal nº: 40. Erro API: {\"statusProcessamento\":\"erro\",\"motivo\":\"x\"}"},
        {"{\"statusNota\":\"PENDENTE\"}", "1", 0, "40 => PENDENTE"},
        {"{\"statusNota\":\"autorizada\",\"numero\":\"2026001\",\"codigoVerificacao\":\"CV1\",\"emissao\":\"2026-03-06 10:11:12\","
         "\"linkPrefeitura\":null}",
         "2", 1, "40 => autorizada"},
        {"{\"statusNota\":\"EMANALISE\"}", "7", 0, "40 => EMANALISE"},
        {"{\"id\":\"x\"}", "1", 0, "Não foram retornados dados da nota fiscal nº: 40. Erro API: {\"id\":\"x\"}"},
    };
    nota(QStringLiteral("40"));
    for (const auto& c : casos) {
        // The row is reset for each case, except for the verification code and emission date,
        // which are left alone so that they can be checked after the loop.
        db().exec(QStringLiteral("UPDATE Rirod_NotaF SET StatusNotazz = 1, Status = 0, IdProcessamentoNotazz = 'd40', "
                                 "ExternalIdNotaz = NULL, Numero_NFSE = NULL WHERE Numero = '40'"));
        responde({HttpTestServer::Answer(200, c.resposta)});
        ConsultaNFSeNotazz(db(), sel({QStringLiteral("40")}), 1, {}, erros, sucessos);
        // A case gives either a success line or an error line. The success is taken first, and
        // value(0) yields an empty text if both lists are empty.
        const QString linha = sucessos.isEmpty() ? erros.value(0) : sucessos.value(0);
        EXPECT_EQ(linha, QString::fromUtf8(c.linha)) << c.resposta;
        // PENDENTE keeps 1, a lower-case "autorizada" gives 2 and EMANALISE 7. An error or a reply
        // without statusNota leaves the column as it was.
        EXPECT_EQ(coluna("40", "StatusNotazz").toString(), QString::fromLatin1(c.status)) << c.resposta;
        // Only the authorised case raises the invoice's own Status to 1.
        EXPECT_EQ(coluna("40", "Status").toInt(), c.statusNota) << c.resposta;
    }
    // The code came with the third reply. The two after it lack that member, so finding it here
    // shows that an absent member does not clear its column.
    EXPECT_EQ(coluna("40", "rps_CodVerificacao").toString(), QStringLiteral("CV1"));
    // The reply's 2026-03-06 10:11:12 is stored as text with the day first.
    EXPECT_EQ(coluna("40", "rps_DataEmissao").toString(), QStringLiteral("06/03/2026 10:11:12"));
    // A JSON null must leave the column NULL, not store the word "null".
    EXPECT_TRUE(coluna("40", "LinkPDFPrefeituraNotazz").isNull());
    // Without an external id the request carries no DESTINATION_ID; every exchange is audited.
    const QJsonArray m = membrosPython(servidor->requests().last().body);
    EXPECT_EQ(nomes(m), QStringList({"API_KEY", "METHOD", "DOCUMENT_ID"}));
    EXPECT_EQ(valorDe(m, "METHOD").toString(), QStringLiteral("consult_nfse"));
    // Five cases give five rows, the error replies included, and none of them may contain the key.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NotaFAuditNotazz WHERE Metodo = 'Consulta' AND Envio NOT LIKE "
                                    "'%chave-producao%'"))
                  .toInt(),
              5);
}

TEST_P(IntegracaoNotazz, AReplyValueLongerThanItsColumnIsRefusedAndNothingWritten)
{
    nota(QStringLiteral("40"));
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET StatusNotazz = 1, Status = 0, IdProcessamentoNotazz = 'd40' WHERE Numero = '40'"));
    // The verification code is valid and stands before the oversized number. If members were
    // written one by one as they are read, it would already be stored when the number is refused.
    responde({HttpTestServer::Answer(200, "{\"statusNota\":\"autorizada\",\"codigoVerificacao\":\"CV9\",\"numero\":\"" +
                                              QByteArray(300, '9') + "\"}")});
    EXPECT_FALSE(ConsultaNFSeNotazz(db(), sel({QStringLiteral("40")}), 1, {}, erros, sucessos));
    ASSERT_EQ(erros.size(), 1);
    // The message names the column and begins to quote the value; its end is checked separately
    // because 300 digits lie in the reply.
    EXPECT_TRUE(erros[0].startsWith(QStringLiteral("Resposta fora do padrão na consulta da nota fiscal nº: 40. Erro API: O campo "
                                                   "Numero_NFSE (\"9999")))
        << erros[0].toStdString();
    EXPECT_TRUE(erros[0].endsWith(QStringLiteral("tem 300 caracteres; o máximo é 20."))) << erros[0].toStdString();
    EXPECT_TRUE(sucessos.isEmpty());
    // The status is untouched as well, so the invoice still counts as waiting and can be consulted
    // again.
    EXPECT_EQ(coluna("40", "StatusNotazz").toString(), QStringLiteral("1"));
    // NULL and an empty text both count as not written.
    EXPECT_TRUE(coluna("40", "rps_CodVerificacao").isNull() || coluna("40", "rps_CodVerificacao").toString().isEmpty());
}

TEST_P(IntegracaoNotazz, AConsultationFailureIsReportedPerInvoiceAndTheRunGoesOn)
{
    nota(QStringLiteral("41"));
    nota(QStringLiteral("42"));
    // Without a WHERE this reaches both invoices, but not 43, which is created afterwards and so
    // has no external id.
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET StatusNotazz = 1, IdProcessamentoNotazz = 'd', ExternalIdNotaz = 'ext'"));
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET IdProcessamentoNotazz = NULL WHERE Numero = '42'"));
    nota(QStringLiteral("43"));
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET StatusNotazz = 1, IdProcessamentoNotazz = 'd43' WHERE Numero = '43'"));
    // Two replies serve three invoices, because 42 has no processing id and is not sent. The
    // second reply therefore belongs to 43.
    responde({HttpTestServer::Answer(200, "isto não é JSON"), HttpTestServer::Answer(200, "{\"statusNota\":\"PENDENTE\"}")});
    EXPECT_FALSE(ConsultaNFSeNotazz(db(), sel({QStringLiteral("41"), QStringLiteral("42"), QStringLiteral("43")}), 1, {}, erros,
                                    sucessos));
    // Errors come in the order of the selection: the unreadable reply of 41, then the missing id
    // of 42.
    EXPECT_EQ(erros, QStringList({QStringLiteral("Algumas notas podem não ter sido consultadsa. Erro: a resposta da Notazz não é um objeto JSON."),
                                  QStringLiteral("Não há ID de Processamento da Notazz vinculado à nota fiscal nº: 42")}));
    // Invoice 43 is still consulted after two failures, where a failed exchange while sending
    // would have ended the run.
    EXPECT_EQ(sucessos, QStringList{QStringLiteral("43 => PENDENTE")});
    EXPECT_EQ(valorDe(membrosPython(servidor->requests().first().body), "DESTINATION_ID").toString(), QStringLiteral("ext"));
    // Sorted by Codigo, the first row is that of invoice 41.
    db::Query a = db().select(QStringLiteral("SELECT NF_ID, Envio, Retorno FROM Rirod_NotaFAuditNotazz ORDER BY Codigo"));
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.toLongLong(QStringLiteral("NF_ID")), idDe(QStringLiteral("41")));
    // A reply that cannot be parsed is appended to the request after " --- ", and Retorno holds
    // the exception's text in its place. The raw answer is thus not lost.
    EXPECT_TRUE(a.text(QStringLiteral("Envio")).endsWith(QString::fromUtf8(" --- isto não é JSON")));
    EXPECT_EQ(a.text(QStringLiteral("Retorno")), QStringLiteral("Exceção: a resposta da Notazz não é um objeto JSON."));
}

TEST_P(IntegracaoNotazz, TheXmlLinkIsDownloadedOnlyOverHttps)
{
    nota(QStringLiteral("50"));
    // The document has CRLF line ends, so that their removal shows in the stored text.
    servidor->route(QStringLiteral("GET"), QStringLiteral("/xml/50"), HttpTestServer::Answer(200, "<Nfse>\r\n<Numero>9</Numero>\r\n</Nfse>"));
    const struct {
        QString link;
        const char* erro;  // empty: stored
    } casos[] = {
        {servidor->baseUrl() + QStringLiteral("/xml/50"), ""},
        {QStringLiteral("file:///etc/passwd"), "Não foi possível gravar o XML da nota fiscal nº: 50. Erro: o endereço não é HTTPS: file:///etc/passwd"},
        {QStringLiteral("http://127.0.0.1/xml"), "Não foi possível gravar o XML da nota fiscal nº: 50. Erro: o endereço não é HTTPS: http://127.0.0.1/xml"},
    };
    // The stored XML is deleted in every round, so the count below concerns the current link only.
    for (const auto& c : casos) {
        db().exec(QStringLiteral("DELETE FROM Rirod_NFSe_XML"));
        db().exec(QStringLiteral("UPDATE Rirod_NotaF SET StatusNotazz = 1, IdProcessamentoNotazz = 'd50' WHERE Numero = '50'"));
        responde({HttpTestServer::Answer(200, QByteArray("{\"statusNota\":\"AUTORIZADA\",\"numero\":\"9\",\"xml\":\"") + c.link.toUtf8() + "\"}")});
        ConsultaNFSeNotazz(db(), sel({QStringLiteral("50")}), 1, {}, erros, sucessos);
        // The consultation succeeds with all three links: a refused download is reported as an
        // error but does not undo the authorisation.
        EXPECT_EQ(sucessos, QStringList{QStringLiteral("50 => AUTORIZADA")});
        EXPECT_EQ(erros.join(QLatin1Char('|')), QString::fromUtf8(c.erro)) << c.link.toStdString();
        // An empty error text starts with the terminating zero, so the case without an error
        // expects one stored row and the others none.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NFSe_XML")).toInt(), *c.erro ? 0 : 1);
    }
    // A second download of the same NFS-e updates its row.
    db().exec(QStringLiteral("INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, XML) VALUES ('50', '9', 'velho')"));
    // Called directly, without a consultation. The NFS-e number is not passed; the row with number
    // 9 is found because the loop left that number on the invoice.
    GravaXMLNotazz(db(), idDe(QStringLiteral("50")), servidor->baseUrl() + QStringLiteral("/xml/50"), 1, erros);
    // The CRLF pairs are gone and "velho" was replaced in the same row, identified by invoice and
    // NFS-e number.
    EXPECT_EQ(scalar(QStringLiteral("SELECT XML FROM Rirod_NFSe_XML WHERE codigo_nfse = '50' AND numero_nfse = '9'")).toString(),
              QStringLiteral("<Nfse><Numero>9</Numero></Nfse>"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT usuario FROM Rirod_NFSe_XML")).toString(), QStringLiteral("ANA"));
    // One row for each of the two refused links; the downloads that worked add none of this kind.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NotaFAuditNotazz WHERE Retorno LIKE 'Exceção gravação XML: %'")).toInt(), 2);
}

TEST_P(IntegracaoNotazz, ACancelledInvoiceCancelsItsOpenSlipsAndFreesItsReceivablesAllOrNothing)
{
    auto boletos = std::make_shared<BoletosNotazz>();
    // The service is registered globally, so the cancellation code finds this one in place of a
    // real one.
    core::installService<core::ServicoBoletos>(boletos);
    nota(QStringLiteral("60"));
    // Slip 73 is already cancelled (situation 2) and must be skipped. Slips 71 and 72, in
    // situations 0 and 1, have to be cancelled, and R1 is the receivable tied to the invoice.
    db().execBatch(QStringLiteral(
        "UPDATE Rirod_NotaF SET StatusNotazz = 2, Status = 1, IdProcessamentoNotazz = 'd60' WHERE Numero = '60';"
        "INSERT INTO Rirod_ContaPR (Numdoc, Tipo, Cliente, Valor_Or, NumNf) VALUES ('R1', 'R', '11222333000181', 1500, '60');"
        "INSERT INTO Rirod_Boleto (codigo_boleto, situacao) VALUES (71, 0), (72, 1), (73, 2);"
        "INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_nf) VALUES (71, '60'), (72, '60'), (73, '60');"));
    const QByteArray cancelada = "{\"statusNota\":\"CANCELADA\"}";
    responde({HttpTestServer::Answer(200, cancelada)});
    // The second slip refuses: nothing of the cancellation is kept.
    boletos->recusa = 72;
    EXPECT_FALSE(ConsultaNFSeNotazz(db(), sel({QStringLiteral("60")}), 1, QStringLiteral("Desistência"), erros, sucessos));
    // The user is told about each slip before it is cancelled, even in a run that is rolled back
    // later.
    EXPECT_EQ(prompts.texts().first(), QStringLiteral("Boleto com ID 71 associado à NF 60 será cancelado!"));
    // Back to 0: the update of slip 71 was undone with the rest.
    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = 71")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NumNf FROM Rirod_ContaPR")).toString(), QStringLiteral("60"));
    EXPECT_EQ(coluna("60", "Status").toInt(), 1);
    // Both slips cancelled, the receivable freed, the invoice cancelled.
    boletos->recusa = -1;
    // The failed run left 71 in this list, which the rollback does not touch.
    boletos->cancelados.clear();
    // The reply set above serves this second consultation too. The motive has 250 characters, more
    // than is kept.
    EXPECT_TRUE(ConsultaNFSeNotazz(db(), sel({QStringLiteral("60")}), 1, QString(250, QLatin1Char('m')), erros, sucessos));
    // Slip 73 does not appear, since its situation was already 2.
    EXPECT_EQ(boletos->cancelados, (QList<int>{71, 72}));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT NumNf FROM Rirod_ContaPR")).isNull());
    // Three columns record the cancellation with different codes: 3 for the invoice, 2 for the RPS
    // and 5 for Notazz.
    EXPECT_EQ(coluna("60", "Status").toInt(), 3);
    EXPECT_EQ(coluna("60", "rps_status").toInt(), 2);
    EXPECT_EQ(coluna("60", "StatusNotazz").toInt(), 5);
    EXPECT_EQ(coluna("60", "usuario_cancelamento").toString(), QStringLiteral("ANA"));
    // The motive is cut to 200 characters and not refused, unlike a reply value that is too long.
    EXPECT_EQ(coluna("60", "motivo_cancelamento").toString().size(), 200);
    EXPECT_FALSE(coluna("60", "data_cancelamento").isNull());
    // Unregisters the service, which would otherwise stay installed for the tests that follow.
    core::installService<core::ServicoBoletos>(nullptr);
}

TEST_P(IntegracaoNotazz, CancelAsksTheGatewayAndLeavesTheIssueStatusToTheConsultation)
{
    nota(QStringLiteral("70"));
    nota(QStringLiteral("71"));
    // Without a WHERE both invoices become authorised and share the same ids; the replies are told
    // apart by their order alone.
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET StatusNotazz = 2, Status = 1, IdProcessamentoNotazz = 'd7', ExternalIdNotaz = 'e7'"));
    responde({HttpTestServer::Answer(200, "{\"statusProcessamento\":\"sucesso\"}"),
              HttpTestServer::Answer(200, "{\"statusProcessamento\":\"erro\"}")});
    // One refusal makes the result false, although invoice 70 was accepted.
    EXPECT_FALSE(CancelaNFSeNotazz(db(), sel({QStringLiteral("70"), QStringLiteral("71")}), 1, QStringLiteral("Erro de valor"), erros,
                                   sucessos));
    EXPECT_EQ(sucessos, QStringList{QStringLiteral("70")});
    EXPECT_EQ(erros, QStringList{QStringLiteral("Erro no cancelamento da nota fiscal nº: 71. Erro API: {\"statusProcessamento\":\"erro\"}")});
    // The motive was given but the request has no REASON; this kind of unit only stores it.
    EXPECT_EQ(nomes(membrosPython(servidor->requests().first().body)), QStringList({"API_KEY", "METHOD", "DOCUMENT_ID", "DESTINATION_ID"}));
    // The same code 5 that a consultation writes for a cancelled invoice. Status stays at 1 until
    // that consultation, which also deals with slips and receivables.
    EXPECT_EQ(coluna("70", "StatusNotazz").toInt(), 5);
    EXPECT_EQ(coluna("70", "Status").toInt(), 1);
    EXPECT_EQ(coluna("70", "motivo_cancelamento").toString(), QStringLiteral("Erro de valor"));
    // A refused cancellation leaves the invoice authorised, so it can be tried again.
    EXPECT_EQ(coluna("71", "StatusNotazz").toInt(), 2);
    // A unit issuing model 55 needs the motive and sends it.
    db().exec(QStringLiteral("UPDATE Rirod_Unidade SET UsaNFe = 1 WHERE Codigo = 'UZ'"));
    // A single blank counts as no motive. The invoice is stopped before the gateway, so no reply
    // is queued for it.
    EXPECT_FALSE(CancelaNFSeNotazz(db(), sel({QStringLiteral("71")}), 1, QStringLiteral(" "), erros, sucessos));
    EXPECT_EQ(erros, QStringList{QStringLiteral("Não foi informado o motivo do cancelamento, ele é obrigatório em algumas cidades. "
                                                "A nota fiscal nº: 71 não será cancelada.")});
    // A reply without statusProcessamento counts as accepted; only an explicit "erro" was refused
    // above.
    responde({HttpTestServer::Answer(200, "{}")});
    EXPECT_TRUE(CancelaNFSeNotazz(db(), sel({QStringLiteral("71")}), 1, QStringLiteral("Duplicada"), erros, sucessos));
    const QJsonArray m = membrosPython(servidor->requests().last().body);
    // REASON goes between the method and the document id, and the method has another name for this
    // kind of unit.
    EXPECT_EQ(nomes(m), QStringList({"API_KEY", "METHOD", "REASON", "DOCUMENT_ID", "DESTINATION_ID"}));
    EXPECT_EQ(valorDe(m, "METHOD").toString(), QStringLiteral("cancel_nfe_55"));
    EXPECT_EQ(valorDe(m, "REASON").toString(), QStringLiteral("Duplicada"));
    // Invoice 70, the refused 71 and the accepted 71 make three. The attempt without a motive
    // leaves no row because nothing was sent.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NotaFAuditNotazz WHERE Metodo = 'Cancela'")).toInt(), 3);
}

// Without this line the parameterised tests above would not run; it supplies the engines.
LAVRIX_INSTANTIATE_DB_TEST(IntegracaoNotazz);

} // namespace
} // namespace lavrix::test
