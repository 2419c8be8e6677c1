// The city NFS-e wizard's processing through the real Belo Horizonte
// object against the test city hall, on both engines: each request checked
// by xmllint with the published schema (signatures by xmlsec1) and made
// with the test A1 certificate, asked for once per wizard; the answers,
// built from the same schema, walked into the invoices, the answer files
// and the stored NFS-e XML; the connection-error mark and the integrity
// analysis that recovers the numbers of a refused batch.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "documentosbhteste.h"
#include "invoices/nfse/emailnfse.h"
#include "loterpsteste.h"
#include "nfse_transmission/data/loterps.h"
#include "nfse_transmission/data/notaswizardnfse.h"
#include "nfse_transmission/rules/processamentowizardnfse.h"
#include "nfse_transmission/rules/wsnfse.h"
#include "platform/xml/xmldocument.h"
#include "shell/main/instalacao.h"

#include <QDir>
#include <QFile>

namespace lavrix::test {

using namespace nfse_transmission;

namespace {

// Runs ProcessamentoWizardNFSe from request to database against a local server that answers with
// scripted SOAP documents. The helpers here build those answers and unpack the requests the server
// recorded. The fixture prepares the installation, the invoices and the processor's hooks, and
// each test then queues the server answers, the certificate choice and the replies to the prompts
// before calling Executa. What follows is checked in three places: the requests sent, the invoice
// rows, and the answer files read back. This constant is the prefix that, joined with an operation
// name, keys both the scripted answers and the recorded requests.
const QString kAcaoBH = QStringLiteral("http://ws.bhiss.pbh.gov.br/");

// The document a request carries (escaped in nfseDadosMsg), its RPS signatures' names made schema-valid.
QByteArray documentoPedidoBH(const QByteArray& envelope)
{
    // raiz has to stay alive while dados is used, since dados points into its tree. An envelope
    // that does not parse or has no nfseDadosMsg gives an empty array, so the later contains() and
    // count() checks fail instead of reading a null pointer.
    const auto raiz = xml::parseXml(envelope);
    const xml::XmlElement* dados = raiz ? raiz->find(QStringLiteral("nfseDadosMsg")) : nullptr;
    return dados ? dados->text.toUtf8() : QByteArray();
}

// Builds one scripted answer: the content goes inside the root element, the NFS-e named in nfses
// are signed, and only then is the document checked and wrapped. Signing comes before the schema
// check so that the check covers the document exactly as it is sent. nfses stays empty for answers
// that carry no NFS-e, such as errors or protocols. A schema mismatch fails the test but still
// returns the answer.
QByteArray soapBH(const QString& operacao, const QString& raiz, const QString& conteudo, const QStringList& nfses = {})
{
    const QByteArray documento = assinaNfses(respostaBH(raiz, conteudo).toUtf8(), nfses);
    EXPECT_EQ(validaSchemaBH(documento).toStdString(), "") << operacao.toStdString();
    return respostaSoapBH(operacao, QString::fromUtf8(documento));
}

// Gives the list of NFS-e from pairs of NFS-e number and RPS number. With a protocolo, the batch
// header goes in front: "17" fills both places of %1 and gives NumeroLote 17 and Protocolo BH-17.
// Without one the text starts at ListaNfse.
QString listaNfseBH(const QList<std::pair<QString, QString>>& nfseRps, const QString& protocolo = {})
{
    QString r = protocolo.isEmpty() ? QString()
                                    : QStringLiteral("<NumeroLote>%1</NumeroLote><DataRecebimento>2026-12-19T10:00:00"
                                                     "</DataRecebimento><Protocolo>BH-%1</Protocolo>")
                                          .arg(protocolo);
    r += QStringLiteral("<ListaNfse>");
    // The verification code comes from the last three digits of the number, so 2026000000601 gets
    // CV601, the value a test later looks for in the invoice row.
    for (const auto& [nfse, rps] : nfseRps)
        r += compNfseBH(nfse, QStringLiteral("CV") + nfse.right(3), rps, QStringLiteral("2026-12-19T10:05:00"));
    return r + QStringLiteral("</ListaNfse>");
}

// Both texts are read as Latin-1 and inserted without escaping, so callers pass plain ASCII with
// no markup characters. An accented letter in a UTF-8 source would come out as two wrong
// characters.
QString erroBH(const char* codigo, const char* mensagem)
{
    return QStringLiteral("<ListaMensagemRetorno><MensagemRetorno><Codigo>%1</Codigo><Mensagem>%2</Mensagem></MensagemRetorno>"
                          "</ListaMensagemRetorno>")
        .arg(QLatin1String(codigo), QLatin1String(mensagem));
}

} // namespace

// Adds to the batch fixture a running city hall server, a folder for the XML files and a processor
// whose hooks lead back into the fixture. The helpers below build requests from the database as it
// stands and read back what a run changed.
class WizardNFSeBHPrefeitura : public LoteRpsFixture {
protected:
    void SetUp() override
    {
        LoteRpsFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be looked for here, or the rest would run on a half-built fixture.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
        ASSERT_TRUE(pastaXml.isValid());
        core::InstallationSettings::setValue(QStringLiteral("NFSeBH/ArquivoCA"), CityHallTestServer::caFile());
        {
            // The firm of this installation, as the program reads it.
            QFile f(certificados.m_dir.filePath(QStringLiteral("Instalacao.ini")));
            // The inner block closes the file through the QFile destructor, so its content is on
            // disk before carregaInstalacao runs.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("[Instalacao]\r\nCNPJ=12.345.678/0001-95\r\n");
        }
        // The settings file, PATH and the schemas are all in place before the installation is
        // loaded. The CNPJ check then stops the test here if the loaded profile is not the one
        // just written.
        core::InstallationSettings::setValue(QStringLiteral("PATH"), certificados.m_dir.path());
        copySchemasBesideProgram(certificados.m_dir.path());
        shell::carregaInstalacao();
        ASSERT_EQ(shell::programa().perfil.CNPJ, QStringLiteral("12.345.678/0001-95"));
        // The cancel test expects this code in usuario_cancelamento.
        core::session().userCode = QStringLiteral("ANA");
        // Gives the existing invoices their city, and 103 the same client as 104. Invoice 104 is
        // inserted afterwards and brings its own city and client.
        db().execBatch(QStringLiteral(
            "UPDATE Rirod_NotaF SET Cidade_NFSe = 1;"
            "UPDATE Rirod_NotaF SET Cliente = '98765432000110' WHERE Numero = '103';"));
        novaNota(104);
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET Rps_Path_Xml = :p"), {{QStringLiteral("p"), pastaXml.path()}});
        proc = std::make_unique<ProcessamentoWizardNFSe>(db());
        proc->criaBH = [this] { return CriaSessaoNFSeBH(db()); };
        // Notes the bare file name and then really stores the file. gravados therefore shows which
        // answer files were read back and in what order, while the rows in Rirod_NFSe_XML show
        // what they contained.
        proc->gravaRetorno = [this](const QString& cidade, const QString& arquivo) {
            gravados << QFileInfo(arquivo).fileName();
            invoices::GravaRetornoXMLNFSe(db(), cidade, arquivo);
        };
        // registro is read when the hook is called, not when it is set, so the current content of
        // the list counts.
        proc->notasRegistro = [this] { return LeNotasWizardNFSe(db(), registro); };
        proc->enderecoOficial = servidor.url(QStringLiteral("/bhiss-ws/nfse?wsdl"));
        // The two addresses differ only in their path, so the path of a recorded request tells
        // which of them was used.
        proc->enderecoHomologacao = servidor.url(QStringLiteral("/homologa/bhiss-ws/nfse?wsdl"));
        // The year comes from the database server's date, not from the local clock, and rps() puts
        // it before an eleven-digit number. With 2026, rps(1) is 2026 followed by 00000000791,
        // that is 202600000000791.
        ano = core::DataServidor(db()).date().year();
    }
    // Runs also when SetUp stopped early, so each step has to cope with things that were never set
    // up. The settings file is removed before the installation is loaded again; otherwise this
    // firm's profile would be read once more and stay for the tests that follow.
    void TearDown() override
    {
        QFile::remove(certificados.m_dir.filePath(QStringLiteral("Instalacao.ini")));
        shell::carregaInstalacao();
        core::session().clear();
        core::datamGer().Fecha();
        LoteRpsFixture::TearDown();
    }

    // Another invoice of the firm's unit.
    void novaNota(int numero)
    {
        const db::Params n{{QStringLiteral("n"), QString::number(numero)}};
        // The header and its single detail line carry the same value, 80, so the total agrees with
        // the items. Status 0 and no protocol make it an invoice not yet sent.
        db().exec(QStringLiteral("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status, Unidade, Data, rps_tipo, "
                                 "rps_natureza_operacao, rps_regime_tributacao, rps_optante_simples, rps_incentivador_cultural, "
                                 "rps_lista_servico, Obs, Cidade_NFSe) VALUES (:n, '98765432000110', 'Cliente A', 80, 0, 'BH', "
                                 "'2026-12-06', 1, 1, 0, 2, 2, '17.14', 'Recurso', 1)"),
                  n);
        db().exec(QStringLiteral("INSERT INTO Rirod_NotaFDet (Numero, Descricao, Valor, A_ISS) VALUES (:n, 'Recurso', 80, 5)"), n);
    }
    // Builds a request for the official address with batch 17 in both file names, 17 being the
    // number the first batch of a test receives. The selection is read from the database at this
    // moment, so invoices must be inserted or updated before the call. An empty notas is for
    // consults that name their protocols instead.
    PedidoWizardNFSe pedido(OperacaoWizardNFSe op, const QStringList& notas)
    {
        PedidoWizardNFSe p;
        p.operacao = op;
        p.cidade = kCidadeBeloHorizonte;
        p.url = proc->enderecoOficial;
        p.arquivoEnvio = pastaXml.filePath(QStringLiteral("Lote_17.XML"));
        p.arquivoResposta = pastaXml.filePath(QStringLiteral("Resposta_Lote_17.XML"));
        p.pastaXml = PastaXmlWizard(pastaXml.path());
        p.selecao = LeNotasWizardNFSe(db(), notas);
        return p;
    }
    // The RPS the object numbers n-th from 790 on.
    QString rps(int n) const { return QStringLiteral("%1%2").arg(ano).arg(790 + n, 11, 10, QLatin1Char('0')); }
    // Reads the given columns of one invoice as text, in the order written. The number of values
    // is the number of commas plus one: "Numero_NFSE, rps_CodVerificacao, rps_status" has two
    // commas and gives three values. A column expression that itself contains a comma would upset
    // that count. An invoice that does not exist gives an empty list.
    QStringList nota(const char* numero, const QString& colunas)
    {
        db::Query q = db().select(QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM Rirod_NotaF WHERE Numero = :n"),
                                  {{QStringLiteral("n"), QString::fromLatin1(numero)}});
        QStringList r;
        if (q.next())
            for (int i = 0; i <= colunas.count(QLatin1Char(',')); ++i) r << q.value(i).toString();
        return r;
    }
    // The requests of an operation, in order, each made with the test certificate.
    QList<QByteArray> pedidos(const QString& operacao)
    {
        QList<QByteArray> r;
        // The server keeps the requests of the whole test, so the sizes add up over several calls
        // of Executa. The certificate check sits in this loop, so every request picked here is
        // checked for the CNPJ of the test certificate.
        for (const auto& p : servidor.requests())
            if (p.action == kAcaoBH + operacao) {
                EXPECT_TRUE(p.subject.contains(testA1Certificate().cnpj)) << p.subject.toStdString();
                r << documentoPedidoBH(p.body);
            }
        return r;
    }
    // Counts the whole table, not one invoice, so the expected numbers are totals for the test so
    // far.
    int xmlsGuardados() { return scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NFSe_XML")).toInt(); }

    // Members are destroyed in reverse order, so the server and the folder declared here outlive
    // the processor that was given their addresses and paths.
    CityHallTestServer servidor;
    QTemporaryDir pastaXml;
    std::unique_ptr<ProcessamentoWizardNFSe> proc;
    // The invoices the integrity analysis looks through. 104 is the one SetUp inserts.
    QStringList registro{"101", "102", "103", "104"};
    QStringList gravados;
    int ano = 0;
};

// The send is refused with E4, which leaves three invoices without a protocol. The analysis then
// asks for each RPS separately: two come back with a number and are issued, and the third stays as
// the refusal left it.
TEST_P(WizardNFSeBHPrefeitura, ARefusedBatchIsMarkedAndTheIntegrityAnalysisRecoversItsNumbers)
{
    servidor.answer(kAcaoBH + "RecepcionarLoteRps",
                    {soapBH(QStringLiteral("RecepcionarLoteRps"), QStringLiteral("EnviarLoteRpsResposta"), erroBH("E4", "Erro"))});
    // Once the user agrees to the analysis the RPS numbers are known: 101 and 103 come back numbered, 102 is unknown.
    proc->aoAnalisar = [this] {
        // n is the position of the invoice in the batch, so 1 stands for invoice 101 and 3 for
        // 103, and rps(n) ties the answer to the RPS that was sent.
        auto numerada = [this](const char* nfse, const char* codigo, int n) {
            return soapBH(QStringLiteral("ConsultarNfsePorRps"), QStringLiteral("ConsultarNfseRpsResposta"),
                          compNfseBH(QString::fromLatin1(nfse), QString::fromLatin1(codigo), rps(n), QStringLiteral("2026-12-19T10:05:00")),
                          {QString::fromLatin1(nfse)});
        };
        // The answers follow the order of the consults, 101, 102 and 103, so the error in the
        // middle belongs to 102.
        servidor.answer(kAcaoBH + "ConsultarNfsePorRps",
                        {numerada("2026000000501", "AA01", 1),
                         soapBH(QStringLiteral("ConsultarNfsePorRps"), QStringLiteral("ConsultarNfseRpsResposta"),
                                erroBH("E92", "RPS nao encontrado")),
                         numerada("2026000000503", "AA03", 3)});
    };
    PedidoWizardNFSe p = pedido(OperacaoWizardNFSe::EnvioLote, {"101", "102", "103"});
    p.conferir = true;
    certificados.seletor->escolhas.enqueue(testA1Certificate().serialNumber);
    // The first Yes lets the batch go after the XML has been checked; the second starts the
    // integrity analysis.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(proc->Executa(p)) << prompts.texts().join(QStringLiteral(" | ")).toStdString();

    const QStringList textos = prompts.texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("O XML foi gerado com 3 notas. Faça sua conferência!")));
    EXPECT_TRUE(textos.contains(QStringLiteral("O XML está correto? O envio pode ser realizado?")));
    EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [](const QString& t) {
        return t.startsWith(QStringLiteral("Existem 3 notas que não receberam o protocolo da prefeitura!"));
    })) << textos.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Processo finalizado. Leia as informações retornadas pelo serviço."));
    // One certificate choice for the send and the three consults.
    EXPECT_EQ(certificados.seletor->exibicoes.size(), 1);

    const QList<QByteArray> lote = pedidos(QStringLiteral("RecepcionarLoteRps"));
    ASSERT_EQ(lote.size(), 1);
    EXPECT_EQ(validaSchemaBH(lote.first()).toStdString(), "");
    EXPECT_EQ(verificaAssinaturaBH(lote.first(), 4), 0);
    EXPECT_TRUE(lote.first().contains("<NumeroLote>17</NumeroLote>"));
    const QList<QByteArray> consultas = pedidos(QStringLiteral("ConsultarNfsePorRps"));
    ASSERT_EQ(consultas.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(validaSchemaBH(consultas[i]).toStdString(), "");
        EXPECT_TRUE(consultas[i].contains("<Numero>" + rps(i + 1).toUtf8() + "</Numero>")) << consultas[i].toStdString();
    }
    for (const auto& r : servidor.requests()) EXPECT_EQ(r.path, QStringLiteral("/bhiss-ws/nfse?wsdl"));

    // The refusal's code on the batch; the recovered invoices issued with a recovery protocol, the unknown one still marked.
    const QString colunas = QStringLiteral("Numero_NFSE, rps_CodVerificacao, Status, rps_numero, Erro_Conexao");
    // rps_numero holds the number of the batch, 17, not that of the RPS, which is kept in
    // rps_NumRPS. Erro_Conexao goes back to 0 only for the two invoices that were found.
    EXPECT_EQ(nota("101", colunas), (QStringList{"2026000000501", "AA01", "1", "17", "0"}));
    EXPECT_EQ(nota("102", colunas), (QStringList{"", "", "0", "17", "1"}));
    EXPECT_EQ(nota("103", colunas), (QStringList{"2026000000503", "AA03", "1", "17", "0"}));
    for (const char* n : {"101", "103"})
        EXPECT_TRUE(nota(n, QStringLiteral("protocolo_numero")).value(0).startsWith(QStringLiteral("REC"))) << n;
    EXPECT_TRUE(nota("102", QStringLiteral("protocolo_numero")).value(0).isEmpty());
    // 102 keeps the E4 of the refused batch, not the E92 its own consult returned.
    EXPECT_TRUE(nota("102", QStringLiteral("mensagem_retorno_nfse")).value(0).startsWith(QStringLiteral("Codigo: E4")));
    // Each consult's answer file, kept with its NFS-e.
    EXPECT_TRUE(QFile::exists(pastaXml.filePath(QStringLiteral("NFSE_RPS_") + rps(1) + QStringLiteral(".XML"))));
    // Two, not three, because the answer for 102 carries no NFS-e.
    EXPECT_EQ(xmlsGuardados(), 2);
    EXPECT_TRUE(proc->resposta.contains(QStringLiteral("NFS-e"))) << proc->resposta.toStdString();
}

// Sends a batch and then runs both consults over two protocols, one from each unit. The second
// protocol is answered with an error, so the test also shows that the failure of one does not
// disturb the other.
TEST_P(WizardNFSeBHPrefeitura, AnAcceptedBatchIsConsultedByItsProtocolsEachWithItsUnit)
{
    // Invoice 201 belongs to the other unit and is set up as already sent, in batch 9 with
    // protocol P-U2. It gives the consults a second provider to ask with.
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET protocolo_numero = 'P-U2', rps_numero = '9', rps_NumRPS = '202600000000700', "
                             "rps_Enviada = 1 WHERE Numero = '201'"));
    servidor.answer(kAcaoBH + "RecepcionarLoteRps",
                    {soapBH(QStringLiteral("RecepcionarLoteRps"), QStringLiteral("EnviarLoteRpsResposta"),
                            QStringLiteral("<NumeroLote>17</NumeroLote><DataRecebimento>2026-12-19T10:00:00</DataRecebimento>"
                                           "<Protocolo>P-17</Protocolo>"))});
    certificados.seletor->escolhas.enqueue(testA1Certificate().serialNumber);
    prompts.answer(ui::Answer::No); // the integrity analysis: the batch is still being processed
    ASSERT_TRUE(proc->Executa(pedido(OperacaoWizardNFSe::EnvioLote, {"101", "102"})));
    // The protocol alone is enough for Status 1, since this answer holds no NFS-e yet.
    EXPECT_EQ(nota("101", QStringLiteral("protocolo_numero, Status, Erro_Conexao, rps_Homologacao")),
              (QStringList{"P-17", "1", "0", "0"}));
    EXPECT_TRUE(proc->resposta.contains(QStringLiteral("Protocolo vinculado às notas fiscais com sucesso.")));
    EXPECT_TRUE(gravados.isEmpty()); // a last group short of ten is not read back

    // The answers are queued in the order of the protocols, P-17 first and P-U2 second. The batch
    // consult below follows the same order.
    servidor.answer(kAcaoBH + "ConsultarSituacaoLoteRps",
                    {soapBH(QStringLiteral("ConsultarSituacaoLoteRps"), QStringLiteral("ConsultarSituacaoLoteRpsResposta"),
                            QStringLiteral("<NumeroLote>17</NumeroLote><Situacao>4</Situacao>")),
                     soapBH(QStringLiteral("ConsultarSituacaoLoteRps"), QStringLiteral("ConsultarSituacaoLoteRpsResposta"),
                            QStringLiteral("<NumeroLote>9</NumeroLote><Situacao>2</Situacao>"))});
    servidor.answer(kAcaoBH + "ConsultarLoteRps",
                    {soapBH(QStringLiteral("ConsultarLoteRps"), QStringLiteral("ConsultarLoteRpsResposta"),
                            listaNfseBH({{QStringLiteral("2026000000601"), rps(1)}, {QStringLiteral("2026000000602"), rps(2)}}),
                            {QStringLiteral("2026000000601"), QStringLiteral("2026000000602")}),
                     soapBH(QStringLiteral("ConsultarLoteRps"), QStringLiteral("ConsultarLoteRpsResposta"),
                            erroBH("E180", "Lote em processamento"))});
    // Each protocol appears once, quoted and separated by commas: 101 and 102 share P-17, so three
    // invoices give two entries.
    const QString protocolos = ProtocolosDaSelecao(LeNotasWizardNFSe(db(), {"101", "102", "201"}));
    ASSERT_EQ(protocolos, QStringLiteral("'P-17','P-U2'"));
    for (const OperacaoWizardNFSe op : {OperacaoWizardNFSe::ConsultaSituacaoLote, OperacaoWizardNFSe::ConsultaLote}) {
        // The invoice list is left empty on purpose; protocolos alone says what is consulted.
        PedidoWizardNFSe p = pedido(op, {});
        p.protocolos = protocolos;
        ASSERT_TRUE(proc->Executa(p));
    }
    EXPECT_TRUE(proc->resposta.contains(QStringLiteral("Codigo: E180"))) << proc->resposta.toStdString();
    // Each protocol asked with the provider of its invoices' unit.
    for (const char* operacao : {"ConsultarSituacaoLoteRps", "ConsultarLoteRps"}) {
        const QList<QByteArray> docs = pedidos(QString::fromLatin1(operacao));
        ASSERT_EQ(docs.size(), 2) << operacao;
        for (const QByteArray& d : docs) EXPECT_EQ(validaSchemaBH(d).toStdString(), "") << operacao;
        EXPECT_TRUE(docs[0].contains("<Cnpj>12345678000195</Cnpj>") && docs[0].contains("<Protocolo>P-17</Protocolo>"));
        EXPECT_TRUE(docs[1].contains("<Cnpj>99888777000166</Cnpj>") && docs[1].contains("<Protocolo>P-U2</Protocolo>"));
    }
    EXPECT_EQ(nota("101", QStringLiteral("Numero_NFSE, rps_CodVerificacao, rps_status")), (QStringList{"2026000000601", "CV601", "1"}));
    EXPECT_EQ(nota("102", QStringLiteral("Numero_NFSE")), QStringList{"2026000000602"});
    // The E180 answer for P-U2 must leave 201 without a number, although the protocol before it
    // was answered in full.
    EXPECT_EQ(nota("201", QStringLiteral("Numero_NFSE")), QStringList{""});
    // The batch consult's answer file read back after each protocol.
    EXPECT_EQ(gravados.size(), 2);
    // Only the answer for P-17 has NFS-e, one for each of its two invoices. The file for P-U2 was
    // read back as well but added none.
    EXPECT_EQ(xmlsGuardados(), 2);
    // One choice serves three runs of the same processor: the send and the two consults.
    EXPECT_EQ(certificados.seletor->exibicoes.size(), 1);
}

// Registro brings 101 to 104 and the loop adds 105 to 111, eleven in all. The first ten go in
// batch 17, which leaves 111 alone in batch 18.
TEST_P(WizardNFSeBHPrefeitura, ElevenInvoicesGoInABatchOfTenAndOneOfOne)
{
    // These rows must exist before pedido() reads the selection.
    for (int n = 105; n <= 111; ++n) novaNota(n);
    QStringList onze = registro;
    for (int n = 105; n <= 111; ++n) onze << QString::number(n);
    auto protocolo = [](int lote) {
        return soapBH(QStringLiteral("RecepcionarLoteRps"), QStringLiteral("EnviarLoteRpsResposta"),
                      QStringLiteral("<NumeroLote>%1</NumeroLote><DataRecebimento>2026-12-19T10:00:00</DataRecebimento>"
                                     "<Protocolo>P-%1</Protocolo>")
                          .arg(lote));
    };
    servidor.answer(kAcaoBH + "RecepcionarLoteRps", {protocolo(17), protocolo(18)});
    certificados.seletor->escolhas.enqueue(testA1Certificate().serialNumber);
    prompts.answer(ui::Answer::No); // the integrity analysis
    // Names the user chose: the object puts each batch's number into them.
    PedidoWizardNFSe p = pedido(OperacaoWizardNFSe::EnvioLote, onze);
    // A name without a number gets the batch number before its extension, so Retorno.XML becomes
    // Retorno17.XML and Retorno18.XML. A name that already ends in the number has it replaced, as
    // Resposta_Lote_17.XML becomes Resposta_Lote_18.XML in the GerarNfse test.
    p.arquivoEnvio = pastaXml.filePath(QStringLiteral("Envio.XML"));
    p.arquivoResposta = pastaXml.filePath(QStringLiteral("Retorno.XML"));
    ASSERT_TRUE(proc->Executa(p));
    const QList<QByteArray> lotes = pedidos(QStringLiteral("RecepcionarLoteRps"));
    ASSERT_EQ(lotes.size(), 2);
    // The search text includes both angle brackets, so closing tags and longer element names are
    // not counted.
    EXPECT_EQ(lotes[0].count("<Rps>"), 10);
    EXPECT_EQ(lotes[1].count("<Rps>"), 1);
    // 110 and 111 are the two sides of the split: the tenth invoice still has batch 17 and the
    // eleventh already has 18.
    EXPECT_EQ(nota("110", QStringLiteral("rps_numero, protocolo_numero")), (QStringList{"17", "P-17"}));
    EXPECT_EQ(nota("111", QStringLiteral("rps_numero, protocolo_numero")), (QStringList{"18", "P-18"}));
    // The full batch's own answer file is read back, the last group's is not.
    EXPECT_EQ(gravados, QStringList{QStringLiteral("Retorno17.XML")});
    EXPECT_TRUE(QFile::exists(pastaXml.filePath(QStringLiteral("Retorno18.XML"))));
    EXPECT_TRUE(QFile::exists(pastaXml.filePath(QStringLiteral("Envio18.XML"))));
}

// Four invoices make one group of three and one of one. Here the answer to the send brings the
// NFS-e themselves, so numbers and protocol reach the invoices in a single run with no consult
// afterwards.
TEST_P(WizardNFSeBHPrefeitura, GerarNfseInGroupsOfThreeKeepsEveryGroupsNFSe)
{
    servidor.answer(kAcaoBH + "GerarNfse",
                    {soapBH(QStringLiteral("GerarNfse"), QStringLiteral("GerarNfseResposta"),
                            listaNfseBH({{QStringLiteral("2026000000701"), rps(1)},
                                         {QStringLiteral("2026000000702"), rps(2)},
                                         {QStringLiteral("2026000000703"), rps(3)}},
                                        QStringLiteral("17")),
                            {QStringLiteral("2026000000701"), QStringLiteral("2026000000702"), QStringLiteral("2026000000703")}),
                     soapBH(QStringLiteral("GerarNfse"), QStringLiteral("GerarNfseResposta"),
                            listaNfseBH({{QStringLiteral("2026000000704"), rps(4)}}, QStringLiteral("18")),
                            {QStringLiteral("2026000000704")})});
    certificados.seletor->escolhas.enqueue(testA1Certificate().serialNumber);
    ASSERT_TRUE(proc->Executa(pedido(OperacaoWizardNFSe::GerarNfse, registro)));
    const QList<QByteArray> docs = pedidos(QStringLiteral("GerarNfse"));
    ASSERT_EQ(docs.size(), 2);
    for (const QByteArray& d : docs) {
        EXPECT_EQ(validaSchemaBH(d).toStdString(), "");
        EXPECT_EQ(verificaAssinaturaBH(d, 1), 0);
    }
    EXPECT_EQ(docs[0].count("<Rps>"), 3);
    EXPECT_TRUE(docs[1].contains("<NumeroLote>18</NumeroLote>"));
    const QString colunas = QStringLiteral("Numero_NFSE, rps_numero, protocolo_numero, Erro_Conexao");
    EXPECT_EQ(nota("101", colunas), (QStringList{"2026000000701", "17", "BH-17", "0"}));
    EXPECT_EQ(nota("104", colunas), (QStringList{"2026000000704", "18", "BH-18", "0"}));
    // Every group's answer file is read back: the four NFS-e are kept.
    EXPECT_EQ(gravados, (QStringList{"Resposta_Lote_17.XML", "Resposta_Lote_18.XML"}));
    EXPECT_EQ(xmlsGuardados(), 4);
    // The last batch number used is stored, so it has moved from 17 to 18 with the second group.
    EXPECT_EQ(scalar(QStringLiteral("SELECT rps_ultimo_lote FROM Rirod_Default_")).toInt(), 18);
}

// The two halves depend on each other: the consult writes the NFS-e number into invoice 201, and
// the cancel request then needs that number.
TEST_P(WizardNFSeBHPrefeitura, TheConsultByRpsAndTheCancelWithItsCode)
{
    const QString rpsU2 = QStringLiteral("202600000000700");
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET protocolo_numero = 'P-U2', rps_numero = '9', rps_NumRPS = :r, rps_SerieRPS = "
                             "'ABCDZ', rps_Enviada = 1, rps_Homologacao = 0 WHERE Numero = '201'"),
              {{QStringLiteral("r"), rpsU2}});
    servidor.answer(kAcaoBH + "ConsultarNfsePorRps",
                    {soapBH(QStringLiteral("ConsultarNfsePorRps"), QStringLiteral("ConsultarNfseRpsResposta"),
                            compNfseBH(QStringLiteral("2026000000801"), QStringLiteral("BB01"), rpsU2,
                                       QStringLiteral("2026-12-19T10:05:00")),
                            {QStringLiteral("2026000000801")})});
    certificados.seletor->escolhas.enqueue(testA1Certificate().serialNumber);
    PedidoWizardNFSe consulta = pedido(OperacaoWizardNFSe::ConsultaPorRps, {"201"});
    consulta.rps = rpsU2;
    ASSERT_TRUE(proc->Executa(consulta));
    const QList<QByteArray> c = pedidos(QStringLiteral("ConsultarNfsePorRps"));
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(validaSchemaBH(c.first()).toStdString(), "");
    // The provider in the request is the unit of the invoice, 99888777000166, while the
    // certificate is that of the firm with CNPJ 12345678000195.
    EXPECT_TRUE(c.first().contains("<Cnpj>99888777000166</Cnpj>"));
    EXPECT_EQ(nota("201", QStringLiteral("Numero_NFSE, rps_CodVerificacao")), (QStringList{"2026000000801", "BB01"}));
    // A consult by RPS names its answer file after the RPS, not after the arquivoResposta of the
    // request.
    EXPECT_EQ(gravados, QStringList{QStringLiteral("NFSE_RPS_") + rpsU2 + QStringLiteral(".XML")});
    EXPECT_EQ(xmlsGuardados(), 1);

    const QString confirmacao = QStringLiteral(
        "<RetCancelamento><NfseCancelamento versao=\"1.00\"><Confirmacao Id=\"c1\"><Pedido><InfPedidoCancelamento Id=\"p1\">"
        "<IdentificacaoNfse><Numero>2026000000801</Numero><Cnpj>99888777000166</Cnpj><InscricaoMunicipal>5550001"
        "</InscricaoMunicipal><CodigoMunicipio>3106200</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>2"
        "</CodigoCancelamento></InfPedidoCancelamento></Pedido><DataHora>2026-12-19T11:00:00</DataHora></Confirmacao>"
        "</NfseCancelamento></RetCancelamento>");
    // The signature refers to the element whose Id is c1, so the Id in the text above and the one
    // given here must agree. Signing comes before the schema check, which covers the signature
    // too.
    const QByteArray cancelada = xml::signElement(respostaBH(QStringLiteral("CancelarNfseResposta"), confirmacao).toUtf8(),
                                                  QStringLiteral("c1"), {testA1Certificate().certificatePem, testA1Certificate().keyPem});
    ASSERT_EQ(validaSchemaBH(cancelada).toStdString(), "");
    servidor.answer(kAcaoBH + "CancelarNfse", {respostaSoapBH(QStringLiteral("CancelarNfse"), QString::fromUtf8(cancelada))});
    // Built only after the consult, because pedido() reads the invoice again and now finds the
    // number 2026000000801 in it.
    PedidoWizardNFSe cancela = pedido(OperacaoWizardNFSe::Cancelamento, {"201"});
    // Only the code before the dash goes to the city: "2- Serviço não concluído" is sent as
    // CodigoCancelamento 2 and stored as 2 in the invoice.
    cancela.codigoCancelamento = QStringLiteral("2- Serviço não concluído");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(proc->Executa(cancela));
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Confirma o cancelamento da nota selecionada?")));
    const QList<QByteArray> k = pedidos(QStringLiteral("CancelarNfse"));
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(validaSchemaBH(k.first()).toStdString(), "");
    EXPECT_EQ(verificaAssinaturaBH(k.first(), 1), 0);
    EXPECT_TRUE(k.first().contains("<Numero>2026000000801</Numero><Cnpj>99888777000166</Cnpj>"));
    EXPECT_TRUE(k.first().contains("<CodigoCancelamento>2</CodigoCancelamento>"));
    EXPECT_EQ(nota("201", QStringLiteral("Status, rps_status, codigo_cancelamento, usuario_cancelamento")),
              (QStringList{"3", "2", "2", "ANA"}));
    EXPECT_TRUE(proc->resposta.contains(QStringLiteral("Status das notas fiscais alterado com sucesso.")));
    // The consult's certificate served the cancel's signature.
    EXPECT_EQ(certificados.seletor->exibicoes.size(), 1);
}

// Two runs share one processor. In the first the request leaves but no usable answer comes; in the
// second the user stops the batch before it leaves. The marks on the invoices must tell the two
// cases apart.
TEST_P(WizardNFSeBHPrefeitura, AFailedCallKeepsItsMarkAndADeclinedBatchIsNotMarkedSent)
{
    // The call fails: the batch may have reached the city, so it is marked; the certificate chosen stays chosen.
    certificados.seletor->escolhas.enqueue(testA1Certificate().serialNumber);
    // No answer is scripted for this operation, so the call ends in an exception. The request was
    // still recorded by the server, as the next line shows.
    EXPECT_THROW(proc->Executa(pedido(OperacaoWizardNFSe::EnvioLote, {"104"})), FalhaWsNFSe);
    EXPECT_EQ(pedidos(QStringLiteral("RecepcionarLoteRps")).size(), 1);
    EXPECT_EQ(nota("104", QStringLiteral("rps_Enviada, Erro_Conexao")), (QStringList{"1", "1"}));
    EXPECT_EQ(proc->serialCertificado, testA1Certificate().serialNumber);

    // The conference declined: nothing sent and only an earlier probable send (103) stays marked.
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_Enviada = 1, rps_NumRPS = '202600000000042' WHERE Numero = '103'"));
    // Built after the update of 103, so the selection already carries its earlier RPS number and
    // sent mark, which lead to the duplicate question.
    PedidoWizardNFSe p = pedido(OperacaoWizardNFSe::EnvioLote, {"101", "102", "103"});
    p.conferir = true;
    // Drops the texts of the first run, so those examined below come from the second run only.
    prompts.clear();
    // 103's duplicate question (go on), the conference (do not send), the integrity analysis (not now).
    prompts.answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::No);
    ASSERT_TRUE(proc->Executa(p)) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
    // Still the one request of the first run, as the server's record covers the whole test.
    EXPECT_EQ(pedidos(QStringLiteral("RecepcionarLoteRps")).size(), 1);
    // Batch number 18 stays with the invoice although nothing was sent, 17 having gone to the
    // failed send. Both marks are 0, so the integrity analysis does not take 101 for a lost send.
    EXPECT_EQ(nota("101", QStringLiteral("rps_Enviada, Erro_Conexao, rps_numero")), (QStringList{"0", "0", "18"}));
    // 103 keeps the RPS number it had before. A new one would lose the link to the RPS that may
    // already be at the city.
    EXPECT_EQ(nota("103", QStringLiteral("rps_Enviada, Erro_Conexao, rps_NumRPS")), (QStringList{"1", "1", "202600000000042"}));
    const QStringList textos = prompts.texts();
    EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [](const QString& t) {
        // The two are 103, marked earlier, and 104, from the failed call. 101 and 102 were never
        // sent and do not count.
        return t.startsWith(QStringLiteral("Existem 2 notas que não receberam o protocolo da prefeitura!"));
    })) << textos.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(certificados.seletor->exibicoes.size(), 1);
}

// The TEST_P bodies above run only through this line, which supplies the database engines as their
// parameter.
LAVRIX_INSTANTIATE_DB_TEST(WizardNFSeBHPrefeitura);

} // namespace lavrix::test
