// Belo Horizonte's NFS-e screen object: the answers of the city (recorded
// fixtures that the published ABRASF 1.00 schema takes) walked into the
// summary and the invoices, one table of the edge cases and one of
// the environment; the walker's flags as they are kept; "Busca dados"; the
// file names; the calls through the test city hall (HTTPS with the client
// certificate), the answer file kept as received and its signature
// verified by xmlsec1; a call that fails.
#include "core/datamodule/tdatam_ger.h"
#include "documentosbhteste.h"
#include "loterpsteste.h"
#include "nfse_transmission/rules/percorreretorno.h"
#include "nfse_transmission/rules/tform_nfse.h"
#include "platform/xml/xmlsignature.h"

#include <QFile>

namespace lavrix::test {

using namespace nfse_transmission;

namespace {

const QString kNsAbrasfOp = QStringLiteral("http://www.abrasf.org.br/nfse.xsd");

// Ends with NfseCancelamento and RetCancelamento still open; each user appends the two closing
// tags. The number is the one SetUp gives invoice 101, and Id c1 is what the signing step refers
// to.
const QString kCancelamentoOk = QStringLiteral(
    "<RetCancelamento><NfseCancelamento versao=\"1.00\"><Confirmacao Id=\"c1\"><Pedido><InfPedidoCancelamento Id=\"p1\">"
    "<IdentificacaoNfse><Numero>2026000000123</Numero><Cnpj>12345678000195</Cnpj><InscricaoMunicipal>0123456001"
    "</InscricaoMunicipal><CodigoMunicipio>3106200</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>2"
    "</CodigoCancelamento></InfPedidoCancelamento></Pedido><DataHora>2026-12-19T11:00:00</DataHora></Confirmacao>");

} // namespace

// Starts from invoices that were already sent: 101 and 102 share batch 30 but have their own RPS
// numbers, and 101 alone has an NFS-e number. An update by batch therefore reaches both, one by
// RPS or NFS-e number a single invoice.
class OperacoesNFSeBHTest : public LoteRpsFixture {
protected:
    void SetUp() override
    {
        LoteRpsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().execBatch(QStringLiteral(
            "UPDATE Rirod_NotaF SET rps_NumRPS = '202600000000801', rps_numero = '30', rps_Homologacao = 0 WHERE Numero = '101';"
            "UPDATE Rirod_NotaF SET rps_NumRPS = '202600000000802', rps_numero = '30', rps_Homologacao = 0 WHERE Numero = '102';"
            "UPDATE Rirod_NotaF SET Numero_NFSE = '2026000000123' WHERE Numero = '101';"));
    }
    void TearDown() override
    {
        // The data module is shared beyond the test, so it is closed before the base fixtures
        // clean up what it works on.
        core::datamGer().Fecha();
        LoteRpsFixture::TearDown();
    }
    // Builds a new screen object for each use, so no field of an earlier analysis carries over.
    // The 1 in the file names is a placeholder that taking a batch number replaces, and ANA is the
    // user later expected on a cancelled invoice.
    std::unique_ptr<TForm_NFSe> tela(const QStringList& notas)
    {
        auto t = std::make_unique<TForm_NFSe>(db());
        t->edtNF = notas;
        t->perfil = QString();
        t->cnpjFirma = QStringLiteral("12.345.678/0001-95");
        t->namespaceAbrasf = kNsAbrasfOp;
        t->usuario = QStringLiteral("ANA");
        t->edtArqXML = m_dir.filePath(QStringLiteral("ENVIO_1.XML"));
        t->edtArqXMLResposta = m_dir.filePath(QStringLiteral("RESPOSTA_1.XML"));
        return t;
    }
    // Returns the columns as texts in the order asked, or an empty list when the invoice does not
    // exist. Null and empty text look the same here, so tests that need the difference read the
    // column with scalar.
    QStringList linha(const QString& nota, const QString& colunas)
    {
        db::Query q = db().select(QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM Rirod_NotaF WHERE Numero = :n"),
                                  {{QStringLiteral("n"), nota}});
        QStringList r;
        // The number of columns is the number of commas plus one, so "Status, rps_status" gives
        // two. An expression with a comma of its own would be counted wrong; callers pass plain
        // names.
        if (q.next())
            for (int i = 0; i < colunas.count(QLatin1Char(',')) + 1; ++i) r << q.value(i).toString();
        return r;
    }
    QTemporaryDir m_dir;
};

TEST_P(OperacoesNFSeBHTest, TheAnswersGiveTheirSummaryAndInvoiceColumns)
{
    const QString listaLote = QStringLiteral(
        "<ListaMensagemRetornoLote><MensagemRetorno><IdentificacaoRps><Numero>202600000000801</Numero><Serie>ABCDZ</Serie>"
        "<Tipo>1</Tipo></IdentificacaoRps><Codigo>E10</Codigo><Mensagem>RPS ja informado</Mensagem></MensagemRetorno>"
        "</ListaMensagemRetornoLote>");
    // n and v go to AnalisaRetorno as they are. In this table n is 2 for a generation, 3 for the
    // situation of a batch, 4 for a consultation by RPS and 7 for a cancellation.
    struct Caso {
        const char* nome;
        int n, v;
        QString resposta, numRps;
        QStringList linhas;                        // expected lines, in order, among the summary
        QStringList nota101, nota102;              // Numero_NFSE, rps_CodVerificacao, rps_DataEmissao, rps_status, Status, protocolo_numero
    };
    // The order must match that of nota101 and nota102, which are compared position by position;
    // the position 3 used further down is rps_status.
    const QString colunas = QStringLiteral("Numero_NFSE, rps_CodVerificacao, rps_DataEmissao, rps_status, Status, protocolo_numero");
    // A protocol marks both invoices of the batch even when the answer also lists errors, and 101
    // keeps the NFS-e number it had. With two NFS-e, the RPS number inside each one decides the
    // invoice, not the order: the first, with RPS 802, goes to 102. In a consultation the RPS
    // asked for decides instead, so 102 takes the NFS-e although the answer names 999. A
    // cancellation moves Status to 3 and rps_status to 2.
    const QList<Caso> casos{
        {"batch answer with errors and a protocol", 2, 1,
         respostaBH(QStringLiteral("GerarNfseResposta"),
                    QStringLiteral("<NumeroLote>31</NumeroLote><DataRecebimento>2026-12-19T10:00:00</DataRecebimento>"
                                   "<Protocolo>PRT-77</Protocolo>") +
                        listaLote),
         {},
         {QStringLiteral("Numero Lote: 31"), QStringLiteral("Data Recebimento: 2026-12-19T10:00:00"), QStringLiteral("Protocolo: PRT-77"),
          QStringLiteral("MENSAGEM DE RETORNO DE LOTE"), QStringLiteral("Identificação do RPS"), QStringLiteral("Numero: 202600000000801"),
          QStringLiteral("Serie: ABCDZ"), QStringLiteral("Tipo: 1"), QStringLiteral("Codigo: E10"), QStringLiteral("Mensagem: RPS ja informado"),
          QStringLiteral("Protocolo vinculado às notas fiscais com sucesso.")},
         {QStringLiteral("2026000000123"), QString(), QString(), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("PRT-77")},
         {QString(), QString(), QString(), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("PRT-77")}},
        {"GerarNfse with two NFS-e", 2, 1,
         respostaBH(QStringLiteral("GerarNfseResposta"),
                    QStringLiteral("<ListaNfse>") +
                        compNfseBH(QStringLiteral("2026000000201"), QStringLiteral("AB12"), QStringLiteral("202600000000802"),
                                   QStringLiteral("2026-12-19T10:01:00")) +
                        compNfseBH(QStringLiteral("2026000000200"), QStringLiteral("CD34"), QStringLiteral("202600000000801"),
                                   QStringLiteral("2026-12-19T10:02:00")) +
                        QStringLiteral("</ListaNfse>")),
         {},
         {QStringLiteral("NFS-e"), QStringLiteral("Informacoes da NFS-e"), QStringLiteral("Numero: 2026000000201"),
          QStringLiteral("OptanteSimplesNacional: Nao"), QStringLiteral("IncentivadorCultural: Sim"), QStringLiteral("Serviço prestado"),
          QStringLiteral("IssRetido: Nao"), QStringLiteral("Prestador do servico"), QStringLiteral("Endereco"),
          QStringLiteral("Numero: 1000"), QStringLiteral("Orgao gerador")},
         {QStringLiteral("2026000000200"), QStringLiteral("CD34"), QStringLiteral("2026-12-19T10:02:00"), QStringLiteral("1"),
          QStringLiteral("0"), QString()},
         {QStringLiteral("2026000000201"), QStringLiteral("AB12"), QStringLiteral("2026-12-19T10:01:00"), QStringLiteral("1"),
          QStringLiteral("0"), QString()}},
        {"consultation by RPS naming another RPS", 4, 1,
         respostaBH(QStringLiteral("ConsultarNfseRpsResposta"),
                    compNfseBH(QStringLiteral("2026000000300"), QStringLiteral("EF56"), QStringLiteral("202600000000999"),
                               QStringLiteral("2026-12-19T10:03:00"))),
         QStringLiteral("202600000000802"),
         {QStringLiteral("NFS-e")},
         {QStringLiteral("2026000000123"), QString(), QString(), QString(), QStringLiteral("0"), QString()},
         {QStringLiteral("2026000000300"), QStringLiteral("EF56"), QStringLiteral("2026-12-19T10:03:00"), QStringLiteral("1"),
          QStringLiteral("0"), QString()}},
        {"cancellation answer with a message", 7, 2,
         respostaBH(QStringLiteral("CancelarNfseResposta"),
                    QStringLiteral("<ListaMensagemRetorno><MensagemRetorno><Codigo>E79</Codigo><Mensagem>NFS-e já cancelada"
                                   "</Mensagem><Correcao>Nenhuma</Correcao></MensagemRetorno></ListaMensagemRetorno>")),
         {},
         {QStringLiteral("MENSAGEM DE RETORNO"), QStringLiteral("Codigo: E79"), QStringLiteral("Mensagem: NFS-e ja cancelada"),
          QStringLiteral("Correcao: Nenhuma")},
         {QStringLiteral("2026000000123"), QString(), QString(), QString(), QStringLiteral("0"), QString()},
         {QString(), QString(), QString(), QString(), QStringLiteral("0"), QString()}},
        {"cancellation confirmed", 7, 2, respostaBH(QStringLiteral("CancelarNfseResposta"), kCancelamentoOk + QStringLiteral("</NfseCancelamento></RetCancelamento>")),
         {},
         {QStringLiteral("Cancelamento de NFS-e"), QStringLiteral("Confirmacao de cancelamento de NFS-e assinada"),
          QStringLiteral("Identificacao da NFS-e"), QStringLiteral("Numero: 2026000000123"), QStringLiteral("DataHora: 2026-12-19T11:00:00"),
          QStringLiteral("Identificação da NFS-e cancelada"), QStringLiteral("Numero: 2026000000123"), QStringLiteral("Cnpj: 12345678000195"),
          QStringLiteral("Status das notas fiscais alterado com sucesso.")},
         {QStringLiteral("2026000000123"), QString(), QString(), QStringLiteral("2"), QStringLiteral("3"), QString()},
         {QString(), QString(), QString(), QString(), QStringLiteral("0"), QString()}},
        {"situation starting with 4", 3, 0,
         respostaBH(QStringLiteral("ConsultarSituacaoLoteRpsResposta"),
                    QStringLiteral("<NumeroLote>30</NumeroLote><Situacao>4</Situacao>")),
         {},
         {QStringLiteral("Numero Lote: 30"), QStringLiteral("Situação do lote de RPS: 4- Processado com sucesso")},
         {QStringLiteral("2026000000123"), QString(), QString(), QString(), QStringLiteral("0"), QString()},
         {QString(), QString(), QString(), QString(), QStringLiteral("0"), QString()}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so each starts from cleared columns. 101 then gets its
        // NFS-e number back, because the cancellation looks for it.
        db().execBatch(QStringLiteral(
            "UPDATE Rirod_NotaF SET Numero_NFSE = NULL, rps_CodVerificacao = NULL, rps_DataEmissao = NULL, rps_status = NULL, "
            "Status = 0, protocolo_numero = NULL, data_cancelamento = NULL, usuario_cancelamento = NULL, rps_numero = '30', "
            "mensagem_retorno_nfse = NULL WHERE Numero IN ('101', '102');"
            "UPDATE Rirod_NotaF SET Numero_NFSE = '2026000000123' WHERE Numero = '101';"));
        // Both cancellation cases have n 7; the confirmed one is known by its last expected line.
        // It is signed over the confirmation c1. The other cases pass the same three NFS-e
        // numbers, whichever of them the answer holds.
        const QByteArray documento = c.n == 7 && c.linhas.last().startsWith(QStringLiteral("Status"))
                                         ? xml::signElement(c.resposta.toUtf8(), QStringLiteral("c1"),
                                                            {testA1Certificate().certificatePem, testA1Certificate().keyPem})
                                         : assinaNfses(c.resposta.toUtf8(), {QStringLiteral("2026000000201"), QStringLiteral("2026000000200"),
                                                                             QStringLiteral("2026000000300")});
        ASSERT_FALSE(documento.isEmpty());
        // Checked after signing, so the walk is tested on a document of the form the schema
        // accepts, signature included.
        EXPECT_EQ(validaSchemaBH(documento).toStdString(), "");
        // A cancellation is made from one invoice, while the other answers concern the two of the
        // batch.
        auto t = tela(c.n == 7 ? QStringList{QStringLiteral("101")} : QStringList{QStringLiteral("101"), QStringLiteral("102")});
        t->NumeroLote = 30;
        t->edtNumRps = c.numRps;
        t->edtCodigoCancelamento = QStringLiteral("2");
        // Text taken from the test's own bytes; the accents in the answer's values lose their
        // marks in the summary, while fixed labels such as "Identificação do RPS" keep theirs.
        t->mmResposta = QString::fromUtf8(documento);
        t->AnalisaRetorno(c.n, c.v);
        // The expected lines appear in this order.
        qsizetype desde = 0;
        for (const QString& l : c.linhas) {
            // The search starts after the previous match, so a line listed twice, such as the
            // NFS-e number in the confirmed cancellation, has to appear twice. After a miss the
            // position stays, and the remaining lines are still checked.
            const qsizetype i = t->mmRespostaFormatada.indexOf(l, desde);
            EXPECT_GE(i, 0) << l.toStdString() << "\n" << t->mmRespostaFormatada.join(QLatin1Char('\n')).toStdString();
            if (i >= 0) desde = i + 1;
        }
        EXPECT_EQ(linha(QStringLiteral("101"), colunas), c.nota101);
        EXPECT_EQ(linha(QStringLiteral("102"), colunas), c.nota102);
        // Of the cancellation cases, the confirmed one alone expects an rps_status. User and
        // reason must be those of the screen, ANA and 2.
        if (c.n == 7 && !c.nota101.at(3).isEmpty()) {
            EXPECT_EQ(linha(QStringLiteral("101"), QStringLiteral("usuario_cancelamento, codigo_cancelamento")),
                      (QStringList{QStringLiteral("ANA"), QStringLiteral("2")}));
            EXPECT_FALSE(scalar(QStringLiteral("SELECT data_cancelamento FROM Rirod_NotaF WHERE Numero = '101'")).isNull());
        }
        // A code in the summary is kept on the batch's invoices from "Codigo" on.
        const QString texto = t->mmRespostaFormatada.join(QStringLiteral("\r\n"));
        // The search ignores case and takes the first "codigo" of the summary, wherever it stands,
        // not just an error code. Without one, the column has to be empty.
        const qsizetype codigo = texto.toUpper().indexOf(QStringLiteral("CODIGO"));
        // Read from 102 although a cancellation selects 101 alone: the message is stored by batch,
        // and both invoices have rps_numero 30.
        EXPECT_EQ(scalar(QStringLiteral("SELECT mensagem_retorno_nfse FROM Rirod_NotaF WHERE Numero = '102'")).toString(),
                  codigo >= 0 ? texto.mid(codigo, 500) : QString());
        // Compares bytes, not characters: an accented letter takes two bytes in UTF-8, so a file
        // written in another encoding would differ in size.
        EXPECT_EQ(QFileInfo(t->edtArqXMLResposta).size(), documento.size());
    }
}

// Only an answer that confirms the cancellation of the invoice's own NFS-e
// number cancels it; anything else leaves both invoices as they were and
// shows what the city answered.
TEST_P(OperacoesNFSeBHTest, OnlyTheConfirmedNumberIsCancelled)
{
    // replace changes its string in place, so it works on a copy of the constant and the constant
    // keeps its number for the next case.
    const auto confirmacao = [](const QString& numero) {
        return respostaBH(QStringLiteral("CancelarNfseResposta"),
                          QString(kCancelamentoOk).replace(QStringLiteral("2026000000123"), numero) +
                              QStringLiteral("</NfseCancelamento></RetCancelamento>"));
    };
    struct Caso {
        const char* nome;
        QString resposta;
        bool cancela101;
        QString linha;  // expected among the summary
    };
    // The number is compared by value, so 002026000000123 still confirms 2026000000123. The first
    // HTML page is well formed and is read as XML, its texts joined into one line; the second has
    // an unclosed br, fails to parse and raises FalhaNFSe, but its text is shown all the same.
    const QList<Caso> casos{
        {"confirmed", confirmacao(QStringLiteral("2026000000123")), true, QStringLiteral("Status das notas fiscais alterado com sucesso.")},
        {"confirmed with leading zeros", confirmacao(QStringLiteral("002026000000123")), true,
         QStringLiteral("Status das notas fiscais alterado com sucesso.")},
        {"an HTML error page", QStringLiteral("<html><head><title>Erro</title></head><body><h1>500</h1><p>Servico indisponivel</p></body></html>"),
         false, QStringLiteral("Resposta da prefeitura: Erro 500 Servico indisponivel")},
        {"another number", confirmacao(QStringLiteral("2026000000999")), false, QStringLiteral("Resposta da prefeitura: 2026000000999")},
        {"no confirmation", respostaBH(QStringLiteral("CancelarNfseResposta"), QStringLiteral("<RetCancelamento/>")), false,
         QStringLiteral("==> A prefeitura não confirmou o cancelamento da NFS-e; as notas fiscais não foram alteradas.")},
        {"not XML", QStringLiteral("<html><body>Erro interno<br></body></html>"), false,
         QStringLiteral("Resposta da prefeitura: Erro interno")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Numero_NFSE is left alone, since the cancellation depends on 101 still having the number
        // that SetUp gave it.
        db().exec(QStringLiteral("UPDATE Rirod_NotaF SET Status = 0, rps_status = NULL, data_cancelamento = NULL, "
                                 "usuario_cancelamento = NULL WHERE Numero IN ('101', '102')"));
        // Both invoices are selected, so a cancellation that went by the selection instead of the
        // confirmed number would also change 102.
        auto t = tela({QStringLiteral("101"), QStringLiteral("102")});
        t->NumeroLote = 30;
        t->edtCodigoCancelamento = QStringLiteral("2");
        t->mmResposta = c.resposta;
        try {
            t->AnalisaRetorno(7, 2);
        } catch (const FalhaNFSe&) {
            // Of these answers, the malformed page alone may raise the failure; a throw in another
            // case is reported here.
            EXPECT_EQ(QLatin1String(c.nome), QLatin1String("not XML"));
        }
        // Read after the exception too: the city's answer has to reach the summary even when the
        // analysis fails.
        const QString resumo = t->mmRespostaFormatada.join(QLatin1Char('\n'));
        EXPECT_TRUE(resumo.contains(c.linha)) << resumo.toStdString();
        const QStringList esperado101 =
            c.cancela101 ? QStringList{QStringLiteral("3"), QStringLiteral("2")} : QStringList{QStringLiteral("0"), QString()};
        EXPECT_EQ(linha(QStringLiteral("101"), QStringLiteral("Status, rps_status")), esperado101);
        // The invoice without that NFS-e number is never cancelled.
        EXPECT_EQ(linha(QStringLiteral("102"), QStringLiteral("Status, rps_status")), (QStringList{QStringLiteral("0"), QString()}));
        // The date follows the outcome: filled when 101 was cancelled and null otherwise.
        EXPECT_EQ(scalar(QStringLiteral("SELECT data_cancelamento FROM Rirod_NotaF WHERE Numero = '101'")).isNull(), !c.cancela101);
    }
}

TEST_P(OperacoesNFSeBHTest, ALongAnswerWithACodeKeepsFiveHundredCharacters)
{
    QString mensagens;
    // Each message gives "Codigo: E1" and a line of 160 characters, about 174 with the line
    // breaks, so five of them come to some 870 and have to be cut.
    for (int i = 1; i <= 5; ++i)
        mensagens += QStringLiteral("<MensagemRetorno><Codigo>E%1</Codigo><Mensagem>%2</Mensagem></MensagemRetorno>")
                         .arg(i)
                         .arg(QString(150, QLatin1Char('x')));
    const QString resposta = respostaBH(QStringLiteral("CancelarNfseResposta"),
                                        QStringLiteral("<ListaMensagemRetorno>") + mensagens + QStringLiteral("</ListaMensagemRetorno>"));
    EXPECT_EQ(validaSchemaBH(resposta.toUtf8()).toStdString(), "");
    auto t = tela({QStringLiteral("101")});
    t->NumeroLote = 30;
    t->mmResposta = resposta;
    t->AnalisaRetorno(7, 2);
    // 102 was not selected; it gets the text because it belongs to batch 30.
    const QString guardado = scalar(QStringLiteral("SELECT mensagem_retorno_nfse FROM Rirod_NotaF WHERE Numero = '102'")).toString();
    EXPECT_EQ(guardado.size(), 500);
    EXPECT_TRUE(guardado.startsWith(QStringLiteral("Codigo: E1\r\nMensagem: xxx")));
    // An answer that carries messages but no confirmation leaves the invoice active.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM Rirod_NotaF WHERE Numero = '101'")).toInt(), 0);
}

TEST_P(OperacoesNFSeBHTest, TheEnvironmentOfABatchAnswer)
{
    struct Caso {
        const char* nome;
        bool homologacao, comProtocolo;
        QStringList esperado; // Status, rps_Homologacao, rps_numero, protocolo_numero, rps_status
    };
    // A protocol moves the invoices to the answered batch 45 in either environment, but Status
    // becomes 1 in production alone. Without a protocol the five columns stay exactly as they were
    // reset.
    const QList<Caso> casos{
        {"production with protocol", false, true,
         {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("45"), QStringLiteral("P-45"), QStringLiteral("0")}},
        {"homologation with protocol", true, true,
         {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("45"), QStringLiteral("P-45"), QStringLiteral("0")}},
        {"without protocol", false, false,
         {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("30"), QString(), QString()}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // 5 is neither 0 nor 1, the two values the analysis writes, so a column it did not touch
        // can be recognized.
        db().exec(QStringLiteral("UPDATE Rirod_NotaF SET Status = 0, rps_Homologacao = 5, rps_numero = '30', protocolo_numero = NULL, "
                                 "rps_status = NULL WHERE Numero IN ('101', '102')"));
        const QString resposta =
            respostaBH(QStringLiteral("EnviarLoteRpsResposta"),
                       c.comProtocolo ? QStringLiteral("<NumeroLote>45</NumeroLote><DataRecebimento>2026-12-19T10:00:00</DataRecebimento>"
                                                       "<Protocolo>P-45</Protocolo>")
                                      : QStringLiteral("<ListaMensagemRetorno><MensagemRetorno><Codigo>E4</Codigo><Mensagem>Erro"
                                                       "</Mensagem></MensagemRetorno></ListaMensagemRetorno>"));
        EXPECT_EQ(validaSchemaBH(resposta.toUtf8()).toStdString(), "");
        auto t = tela({QStringLiteral("101"), QStringLiteral("102")});
        // The invoices still say batch 30, so they are reached through the selection and then
        // given number 45.
        t->NumeroLote = 45;
        t->cbHomologacao = c.homologacao;
        t->mmResposta = resposta;
        t->btnAnalisaRetornoRecepcionarLoteRPSClick();
        for (const char* nota : {"101", "102"})
            EXPECT_EQ(linha(QString::fromLatin1(nota), QStringLiteral("Status, rps_Homologacao, rps_numero, protocolo_numero, rps_status")),
                      c.esperado)
                << nota;
    }
}

TEST(PercorreRetornoNFSe, AFlagLeftSetByAnEarlierElementChangesALaterLine)
{
    // Outside a batch message the RPS identification turns the message flag
    // off and the walk does not restore it: the code after it gives no line.
    const auto raiz = xml::parseXml("<R><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><IdentificacaoRps><Numero>7"
                                    "</Numero></IdentificacaoRps><Codigo>E2</Codigo><Mensagem>Falha</Mensagem></MensagemRetorno>"
                                    "</ListaMensagemRetorno><NumeroLote>9</NumeroLote><Situacao>7</Situacao></R>");
    ASSERT_TRUE(raiz);
    // The walker keeps its flags from one element to the next and beyond the walk, so this test
    // uses a new one. It needs neither database nor screen, hence the plain TEST.
    PercorreRetornoNFSe p;
    p.PercorreRetorno(*raiz);
    EXPECT_EQ(p.retorno.Mensagens, (QStringList{QStringLiteral("MENSAGEM DE RETORNO"), QStringLiteral("Codigo: E1")}));
    // The RPS number goes to its own list, although its identification is what silences the
    // message lines after it.
    EXPECT_EQ(p.retorno.NumerosRps, QStringList{QStringLiteral("7")});
    // The batch number is read whatever state the message flag was left in.
    EXPECT_EQ(p.retorno.NumeroLote, QStringLiteral("9"));
    // 7 has no description of its own and falls to the general text; compare situation 4, which
    // reads "4- Processado com sucesso".
    EXPECT_EQ(p.retorno.Situacao, QStringLiteral("Situacao nao identificada"));
}

TEST_P(OperacoesNFSeBHTest, BuscaDadosTakesABatchNumberForTheFileNames)
{
    auto t = tela({});
    // U2 has its own CNPJ, so the provider comes from the unit and not from cnpjFirma, and without
    // punctuation.
    t->edtUnidade = QStringLiteral("U2");
    t->edtArqXML = m_dir.filePath(QStringLiteral("CONSULTA_5.XML"));
    t->edtArqXMLResposta = m_dir.filePath(QStringLiteral("RETORNO.XML"));
    ASSERT_TRUE(t->btnDadosConsultarSituacaoLoteClick());
    EXPECT_EQ(t->NumeroLote, 17);
    EXPECT_EQ(scalar(QStringLiteral("SELECT rps_ultimo_lote FROM Rirod_Default_")).toInt(), 17);
    EXPECT_EQ(t->CnpjPrestador, QStringLiteral("99888777000166"));
    // The number after the underscore is replaced: CONSULTA_5 becomes CONSULTA_17. A name without
    // one, like RETORNO, gets the number at its end.
    EXPECT_EQ(QFileInfo(t->edtArqXML).fileName(), QStringLiteral("CONSULTA_17.XML"));
    EXPECT_EQ(QFileInfo(t->edtArqXMLResposta).fileName(), QStringLiteral("RETORNO17.XML"));
    // A second search takes another number, and the 17 set by the first is replaced in turn, so
    // numbers do not pile up in the name.
    ASSERT_TRUE(t->btnDadosConsultarSituacaoLoteClick());
    EXPECT_EQ(QFileInfo(t->edtArqXML).fileName(), QStringLiteral("CONSULTA_18.XML"));

    t->edtNumRps = QStringLiteral("202600000000999");
    EXPECT_FALSE(t->btnDadosConsultarNFSeRPSClick());
    EXPECT_EQ(prompts.texts().value(0), QStringLiteral("Não foram encontradas notas com o número de RPS informado."));
    t->edtNumRps = QStringLiteral("202600000000801");
    EXPECT_TRUE(t->btnDadosConsultarNFSeRPSClick());
    // RPS 801 belongs to invoice 101 alone.
    EXPECT_EQ(t->QuantidadeRps, 1);
    // Two batch searches and one by RPS: the search that found nothing leaves no audit row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'NFSe WS' AND Operacao IN ('Consulta lote', "
                                    "'Consulta NFe por RPS') AND Par1 = 'Buscou dados'"))
                  .toInt(),
              3);
}

// The calls through the test city hall.
class ChamadasNFSeBHTest : public OperacoesNFSeBHTest {
protected:
    void SetUp() override
    {
        OperacoesNFSeBHTest::SetUp();
        // The checks repeat at each level of SetUp, because a return in the parent does not end
        // this function.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
        core::InstallationSettings::setValue(QStringLiteral("NFSeBH/ArquivoCA"), CityHallTestServer::caFile());
        // The namespace is also the start of the SOAP action under which the test below registers
        // its answer, so the two have to agree.
        core::InstallationSettings::setValue(QStringLiteral("NFSeBH/NamespaceServico"), QStringLiteral("http://ws.bhiss.pbh.gov.br"));
    }
    // A member, so it starts with the fixture's construction, before SetUp reads its state and CA
    // file.
    CityHallTestServer servidor;
};

TEST_P(ChamadasNFSeBHTest, TheGenerationIsSentAndTheSignedAnswerIsKeptAsReceived)
{
    // An invoice that already has a batch is refused for a new one, so the numbers given by SetUp
    // are removed first.
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_NumRPS = NULL, rps_numero = NULL WHERE Numero IN ('101', '102')"));
    auto t = tela({QStringLiteral("101")});
    t->edtSerialCertificado = testA1Certificate().serialNumber;
    t->edtURL = servidor.url(QStringLiteral("/homologa"));
    // The generation asks the chooser for the signing certificate; edtSerialCertificado above is
    // the screen's own field and does not answer that question.
    certificados.seletor->escolhas.enqueue(testA1Certificate().serialNumber);
    ASSERT_TRUE(t->btnXMLGerarNFSeClick()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(QFileInfo(t->edtArqXML).fileName(), QStringLiteral("ENVIO_17.XML"));
    // The invoice has its batch and is marked as sent once the file is built, before the call to
    // the city is made.
    EXPECT_EQ(linha(QStringLiteral("101"), QStringLiteral("rps_numero, rps_Enviada")), (QStringList{QStringLiteral("17"), QStringLiteral("1")}));
    // The number contains the current year, so it is read back and put into the answer; the
    // analysis finds the invoice by it.
    const QString rps = scalar(QStringLiteral("SELECT rps_NumRPS FROM Rirod_NotaF WHERE Numero = '101'")).toString();
    ASSERT_FALSE(rps.isEmpty());

    const QByteArray documento = assinaNfses(
        respostaBH(QStringLiteral("GerarNfseResposta"),
                   QStringLiteral("<NumeroLote>17</NumeroLote><DataRecebimento>2026-12-19T10:00:00</DataRecebimento><Protocolo>BH-17"
                                  "</Protocolo><ListaNfse>") +
                       compNfseBH(QStringLiteral("2026000000401"), QStringLiteral("GH78"), rps, QStringLiteral("2026-12-19T10:05:00"),
                                  QStringLiteral("Honorários – ação de cobrança")) +
                       QStringLiteral("</ListaNfse>"))
            .toUtf8(),
        {QStringLiteral("2026000000401")});
    EXPECT_EQ(validaSchemaBH(documento).toStdString(), "");
    // Has to be registered before the click below, which makes the call and analyses the answer in
    // one go.
    servidor.answer(QStringLiteral("http://ws.bhiss.pbh.gov.br/GerarNfse"), {respostaSoapBH(QStringLiteral("GerarNfse"), QString::fromUtf8(documento))});
    t->btnGerarNfseClick();

    ASSERT_EQ(servidor.requests().size(), 1);
    // The subject is that of the client certificate, which shows that the call presented the
    // chosen one.
    EXPECT_EQ(servidor.requests().first().subject.contains(testA1Certificate().cnpj), true);
    // The document travels as escaped text inside the SOAP body, so its tags appear with &lt; and
    // not as elements.
    EXPECT_TRUE(servidor.requests().first().body.contains("&lt;GerarNfseEnvio xmlns=")) << servidor.requests().first().body.left(600).toStdString();
    EXPECT_TRUE(servidor.requests().first().body.contains("&lt;NumeroLote&gt;17&lt;/NumeroLote&gt;"));
    // The answer file holds the city's bytes, whose signature verifies.
    QFile resposta(t->edtArqXMLResposta);
    ASSERT_TRUE(resposta.open(QIODevice::ReadOnly));
    const QByteArray guardada = resposta.readAll();
    // Compared byte by byte because the signature covers the content: parsing and writing the
    // document again could change it and break the digest.
    EXPECT_EQ(guardada, documento);
    QTemporaryDir dir;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // No schema tells xmlsec1 that Id is an identifier, so --id-attr declares it for InfNfse;
    // without it the signature's reference would not resolve. The test certificate is passed as
    // the trusted one.
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--id-attr:Id"), kNsAbrasfOp + QStringLiteral(":InfNfse"),
                                        QStringLiteral("--trusted-pem"), testA1Certificate().certificateFile, gravaDocumentoBH(dir, guardada)});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    // The summary shows the plain letters; the invoice its NFS-e and the protocol.
    EXPECT_TRUE(t->mmRespostaFormatada.contains(QStringLiteral("Discriminacao: Honorarios  acao de cobranca")))
        << t->mmRespostaFormatada.join(QLatin1Char('\n')).toStdString();
    // rps_Homologacao is 0 although the path called contains homologa: the column does not follow
    // the address, and the screen's cbHomologacao was not set.
    EXPECT_EQ(linha(QStringLiteral("101"), QStringLiteral("Numero_NFSE, rps_CodVerificacao, protocolo_numero, rps_status, rps_Homologacao")),
              (QStringList{QStringLiteral("2026000000401"), QStringLiteral("GH78"), QStringLiteral("BH-17"), QStringLiteral("1"),
                           QStringLiteral("0")}));
    // Two rows for the generation, the XML built and the invoice sent, and one for the answer with
    // its protocol.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'NFSe WS' AND ((Operacao = 'Geracao da NFSe' AND "
                                    "Par1 IN ('Gerou XML', 'Nota enviada/gerada') AND Par2 = '17') OR (Operacao = 'Retorno PBH' AND "
                                    "Par1 = '17' AND Par2 = 'BH-17'))"))
                  .toInt(),
              3);
}

// A built document the published schema refuses (an RPS without its
// description) is not sent: the failure names the element.
TEST_P(ChamadasNFSeBHTest, ADocumentTheSchemaRefusesNeverLeaves)
{
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_NumRPS = NULL, rps_numero = NULL WHERE Numero IN ('101', '102')"));
    auto t = tela({QStringLiteral("101")});
    t->edtSerialCertificado = testA1Certificate().serialNumber;
    t->edtURL = servidor.url(QStringLiteral("/homologa"));
    certificados.seletor->escolhas.enqueue(testA1Certificate().serialNumber);
    // Builds a complete, signed batch first, so the later refusal comes from the one change made
    // to the file.
    ASSERT_TRUE(t->btnXMLRecepcionarLoteClick()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
    QFile arquivo(t->edtArqXML);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QByteArray documento = arquivo.readAll();
    arquivo.close();
    const qsizetype inicio = documento.indexOf("<Discriminacao>");
    const qsizetype fim = documento.indexOf("</Discriminacao>");
    // indexOf gives -1 when the tag is missing, and the replacement below would then work on a
    // wrong range.
    ASSERT_GT(inicio, 0);
    // 16 is the length of the closing tag, so the range runs from the opening tag to the end of
    // the closing one and the element stays, empty.
    documento.replace(inicio, fim + 16 - inicio, "<Discriminacao></Discriminacao>");
    // Truncate is needed because the new document is shorter than the old one, whose last bytes
    // would otherwise remain.
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(documento);
    arquivo.close();
    try {
        // The send reads the request from the file, so the edit made on disk is what gets checked.
        t->btnRecepcionarLoteRpsClick();
        FAIL() << "the document left";
    } catch (const FalhaWsNFSe& e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("Discriminacao"))) << e.texto().toStdString();
    }
    // The document is checked before the connection, so the server has not seen a single request.
    EXPECT_TRUE(servidor.requests().isEmpty());
}

TEST_P(ChamadasNFSeBHTest, AFailedCallRaisesErroAndKeepsTheAnswer)
{
    auto t = tela({QStringLiteral("101")});
    t->edtSerialCertificado = testA1Certificate().serialNumber;
    t->edtUnidade = QStringLiteral("BH");
    t->edtProtocolo = QStringLiteral("P-1");
    // Port 1 of the local machine, where no service is expected, makes the call fail without
    // leaving the machine.
    t->edtURL = QStringLiteral("https://127.0.0.1:1/ws");
    // A marker for the earlier answer: a failed call must not overwrite it.
    t->mmResposta = QStringLiteral("anterior");
    // The consultation needs the provider's data and the batch number, which this step fills in.
    ASSERT_TRUE(t->btnDadosConsultarSituacaoLoteClick());
    try {
        t->btnConsultarLoteRpsClick();
        FAIL() << "no failure";
    } catch (const FalhaWsNFSe& e) {
        EXPECT_TRUE(e.texto().startsWith(QStringLiteral("Erro : "))) << e.texto().toStdString();
    }
    EXPECT_EQ(t->mmResposta, QStringLiteral("anterior"));
    EXPECT_TRUE(t->mmRespostaFormatada.isEmpty());

    // A request file without lines ends the send silently.
    QFile(t->edtArqXML).open(QIODevice::WriteOnly | QIODevice::Truncate);
    // Stands outside the try block, so an exception here would fail the test.
    t->btnRecepcionarLoteRpsClick();
    EXPECT_EQ(t->mmResposta, QStringLiteral("anterior"));
}

LAVRIX_INSTANTIATE_DB_TEST(OperacoesNFSeBHTest);
// Tests belong to the suite they are written for: this line runs those of the calls and does not
// repeat the parent's.
LAVRIX_INSTANTIATE_DB_TEST(ChamadasNFSeBHTest);

} // namespace lavrix::test
