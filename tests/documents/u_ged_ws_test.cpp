// The document web-service client against the test service on 127.0.0.1
// over TLS, on both engines: an upload read back byte for byte and by
// Python's e-mail parser, the download with its open step and audit row,
// the size, the answers and failures as tables, what is refused before any
// request, and the password kept out of the log and the audit rows.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "documents/data/configuracaoged.h"
#include "documents/data/gravacaoged.h"
#include "documents/registerdocuments.h"
#include "documents/rules/webserviceged.h"
#include "documents/screens/tfrm_ged_visualiza_arquivo.h"
#include "documents/webservice/u_ged_ws.h"
#include "platform/crypto/secretbox.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "support/gedserver.h"
#include "support/screentest.h"
#include "ui_common/reports/documentfetch.h"
#include "ui_common/shellopen.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTcpServer>
#include <QTreeWidget>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// The sources are UTF-8, and this keeps accented names such as "Petição" whole on their way into
// QString.
QString ug(const char* t) { return QString::fromUtf8(t); }

const char* const kUsuarioTeste = "conta-teste";
const char* const kSenhaTeste = "gravel58213";
// Sent along with the requests: it goes into the upload's body, and the value at the end of the
// download's path is computed from it.
const char* const kMarcadorTeste = "tpqzw";

// Fixture that starts a TLS service of its own and points the program's parameters at it. Key
// file, logs, ini file, work folder and clock all belong to the test, so the exact bytes of a
// request can be foretold and what was written can be searched afterwards.
class GedWSTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        // Comes before any seal call: the account is stored encrypted, and the client must open it
        // with the same key it was sealed with.
        crypto::setKeyFile(dir.filePath(ug("lavrix.key")));
        // With the logs inside dir, the first test can read every one of them when it looks for
        // passwords.
        core::log::setTempFolderForTesting(dir.filePath(ug("tmp")));
        // Has to precede the setValue below, which would otherwise write into the installation's
        // own ini file.
        core::InstallationSettings::setFileName(dir.filePath(ug("Lavrix.ini")));
        // The service's certificate comes from the test's own authority, so the client needs this
        // file to accept the connection.
        core::InstallationSettings::setValue(ug("GED/CaFile"), test::GedTestServer::caFile());
        core::session().userCode = ug("ana");
        // Started before the parameters are written, because its address goes into one of them.
        servidor = std::make_unique<test::GedTestServer>(ug(kUsuarioTeste), ug(kSenhaTeste), ug(kMarcadorTeste));
        ASSERT_TRUE(servidor->isRunning()) << servidor->error().toStdString();
        parametro(ug("GEDWebService"), servidor->address());
        parametro(kUsuarioServicoGed, crypto::seal(ug(kUsuarioTeste)));
        parametro(kSenhaServicoGed, crypto::seal(ug(kSenhaTeste)));
        parametro(kMarcadorServicoGed, crypto::seal(ug(kMarcadorTeste)));
        trabalho = dir.filePath(ug("trabalho"));
        db().exec(ug("UPDATE Rirod_Default_ SET GED_PathWorkPlace = :p"), {{ug("p"), trabalho}});
        // Follows the UPDATE, so that the work folder is among the settings the client sees.
        core::datamGer().RefreshSistema();
        // The audit rows go straight to this test's database.
        core::datamGer().lookup(ug("TAudit"))->close();
        ui_common::setAbreArquivoHook([this](const QString& p) {
            abertos << p;
            return true;
        });
        // Hands over a pointer to a member. The fixed time makes the upload's boundary
        // predictable, and TearDown must take the pointer back before the member is gone.
        setRelogioGedWS(&relogio);
    }
    void TearDown() override
    {
        setRelogioGedWS(nullptr);
        ui_common::setAbreArquivoHook(nullptr);
        ui::FechaMensagem();
        core::datamGer().lookup(ug("TAudit"))->close();
        servidor.reset();
        // Drops the cached parameters, so the next test does not start with the address and
        // account of a service that has stopped.
        core::datamGer().parametros() = core::ParameterCache();
        core::session().clear();
        crypto::setKeyFile({});
        core::log::setTempFolderForTesting({});
        core::InstallationSettings::setFileName({});
        ScreenTest::TearDown();
    }
    // Deletes and inserts, so it works whether or not the parameter exists and leaves one row for
    // the name. The cache is emptied last: a value read earlier would otherwise hide the new one
    // from the client.
    void parametro(const QString& sigla, const QString& texto)
    {
        db().exec(ug("DELETE FROM Rirod_Parametros WHERE SiglaParametro = :n"), {{ug("n"), sigla}});
        db().exec(ug("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool, ParametroStr) VALUES (:n, 'V', :t)"),
                  {{ug("n"), sigla}, {ug("t"), texto}});
        core::datamGer().parametros() = core::ParameterCache();
    }
    QString arquivo(const QString& nome, const QByteArray& conteudo)
    {
        // Sources are kept apart from the work folder, so a downloaded file of the same name
        // cannot be mistaken for the one that was sent.
        QDir().mkpath(dir.filePath(ug("origem")));
        const QString p = dir.filePath(ug("origem/") + nome);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        // The QFile goes out of scope on return, which writes out and closes the file before the
        // caller uses the path.
        return p;
    }
    // Inserts the row alone; the bytes are put into the service by an upload or by store. The
    // caller chooses the status and the stored name, while the user's file name stays "Petição nº
    // 1.docx".
    int documento(const QString& status, const QString& nick)
    {
        DocumentoGed d;
        d.tabelaOr = ug("Pastas");
        d.codigoOr = ug("P-1");
        d.descricao = ug("Petição");
        d.nome = ug("Petição nº 1.docx");
        d.responsavel = ug("ana");
        d.arqStatus = status;
        d.arqNick = nick;
        d.data = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
        return InsereDocumentoGed(db(), d, {});
    }
    // A port on 127.0.0.1 that nobody listens on.
    static QString enderecoFechado()
    {
        QTcpServer s;
        // The system picks a free port, and the server closes it when it goes out of scope at the
        // return. A connection to that port is then refused at once instead of waiting for a
        // timeout.
        s.listen(QHostAddress::LocalHost);
        return ug("127.0.0.1:%1").arg(s.serverPort());
    }
    // Gives empty text when there is no message window, so a comparison with the success text is
    // simply false.
    QString textoJanela() const
    {
        ui::TFrm_NFSe_Mensagem* j = ui::janelaMensagem();
        return j ? j->Lbl_processo->text() : QString();
    }

    QTemporaryDir dir;
    QString trabalho;
    std::unique_ptr<test::GedTestServer> servidor;
    // 9 March 2026, 14:05:07.042. Day and month differ, so swapping them in the boundary would
    // show.
    core::ManualClock relogio{QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7, 42))};
    QStringList abertos;
};

// One document goes all the way round: uploaded, compared with the request as sent, downloaded,
// opened and measured. The wrong password comes last, because it spoils the stored account for
// whatever would follow.
TEST_P(GedWSTest, UploadDownloadOpenAndSize)
{
    const QByteArray conteudo("PK\x03\x04 bin\xff\x00\r\nfim", 17);
    const QString origem = arquivo(ug("Petição nº 1.docx"), conteudo);
    const int id = documento(ug("Guardado"), ug("GED000000001_V1.docx"));
    ASSERT_TRUE(EnviaArquivoGED(id, 1, origem, ug("CENTRO\\01"), ug("GED000000001_V1.docx")));
    EXPECT_EQ(textoJanela(), ug("ARQUIVO SALVO NO SERVIDOR"));
    // Closes the success window, so its text cannot be taken for the result of a later call.
    ui::FechaMensagem();
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(servidor->stored(ug("GED000000001_V1.docx")), conteudo);

    const QList<test::GedTestServer::Request> pedidos = servidor->requests();
    ASSERT_EQ(pedidos.size(), 1);
    const auto& envio = pedidos[0];
    EXPECT_EQ(envio.method, ug("POST"));
    EXPECT_EQ(envio.path, ug("/datasnap/rest/TServerMethods_App/Upload"));
    // The digits are the fixture's clock as month, day, year, hour, minute, second and
    // milliseconds: 03 09 26 14 05 07 042. A change in the order or the padding breaks this line.
    const QByteArray limite("---------------------------030926140507042");
    EXPECT_EQ(envio.header(ug("Content-Type")), ug("multipart/form-data; boundary=") + QString::fromLatin1(limite) + ug(";utf-8"));
    EXPECT_EQ(envio.header(ug("Content-Encoding")), ug("multipart/form-data;utf-8"));
    EXPECT_EQ(envio.header(ug("Accept")), ug("application/json"));
    EXPECT_EQ(envio.header(ug("Accept-Language")), ug("pt-BR,pt;q=0.8,en-US;q=0.6,en;q=0.4"));
    // Byte for byte: the parts before the file, its bytes, the last part.
    CamposEnvioGed c{id, 1, origem, ug("CENTRO\\\\01"), ug("GED000000001_V1.docx"), ug(kMarcadorTeste)};
    // The body is built as two pieces around the file, from the fields, the file's size and the
    // boundary; the file's own bytes are not passed in.
    const CorpoEnvioGed corpo = MontaCorpoEnvioGed(c, conteudo.size(), limite);
    EXPECT_EQ(envio.body, corpo.antes + conteudo + corpo.depois);
    // Pins the end of the body as the service gets it, without a closing delimiter. The one the
    // Python parser needs is added on the reader's side alone.
    EXPECT_FALSE(envio.body.endsWith("--\r\n"));

    // An independent reader: Python's e-mail parser, the closing delimiter added.
    const QString corpoArquivo = dir.filePath(ug("corpo.bin"));
    {
        QFile f(corpoArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(envio.body);
    }
    QProcess leitor;
    leitor.start(ug("/usr/bin/python3"),
                 {ug(LAVRIX_TESTS_DIR "/support/read_multipart_ged.py"), corpoArquivo, QString::fromLatin1(limite)});
    ASSERT_TRUE(leitor.waitForFinished(30000));
    const QJsonArray partes = QJsonDocument::fromJson(leitor.readAllStandardOutput()).array();
    ASSERT_EQ(partes.size(), 8) << leitor.readAllStandardError().toStdString();
    // The order of the parts is checked, not just their names. "file" comes twice: part 6 has the
    // content and part 7 the full path of the source.
    const QStringList nomes{ug("nome"), ug("iddoc"), ug("versao"), ug("link"), ug("tabela"), ug("hash"), ug("file"), ug("file")};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(partes[i].toObject().value(ug("name")).toString(), nomes[i]) << i;
    // The reader gives every value in base64, since JSON text cannot carry the file's raw bytes.
    auto valor = [&](int i) { return QByteArray::fromBase64(partes[i].toObject().value(ug("value")).toString().toLatin1()); };
    EXPECT_EQ(valor(0), QByteArray("UGV0aefjbyBuuiAxLmRvY3g="));
    EXPECT_EQ(valor(1), QByteArray::number(id));
    EXPECT_EQ(valor(4), QByteArray("CENTRO\\\\01"));
    EXPECT_EQ(valor(6), conteudo);
    EXPECT_EQ(partes[6].toObject().value(ug("content_length")).toString(), QString::number(conteudo.size()));
    // The full path's bytes (Latin-1 and Windows-1252 agree on these letters).
    EXPECT_EQ(QByteArray::fromBase64(valor(7)), origem.toLatin1());

    // The download into the work folder, opened read-only with its audit row.
    ASSERT_TRUE(RecebeArquivoGED(id, 1, ug("Petição nº 1.docx"), true));
    const QString local = trabalho + ug("/Petição nº 1.docx");
    QFile baixado(local);
    ASSERT_TRUE(baixado.open(QIODevice::ReadOnly));
    EXPECT_EQ(baixado.readAll(), conteudo);
    EXPECT_FALSE(QFileInfo(local).permissions() & QFileDevice::WriteOwner);
    EXPECT_EQ(abertos, QStringList{local});
    // par2 is the name stored in the service, not the local name the user sees; par1 is the
    // document's id as text.
    EXPECT_EQ(scalar(ug("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'GED WS' AND Operacao = 'Visualizar' AND par1 = :p1 "
                       "AND par2 = 'GED000000001_V1.docx'"),
                     {{ug("p1"), QString::number(id)}})
                  .toInt(),
              1);
    // Request 0 was the upload. A download takes two: request 1 asks where the file is, and
    // request 2 fetches it from there.
    const auto download = servidor->requests()[1];
    // The path ends with id, version and a value derived from both and the shared marker, so a
    // change to any of the three gives another path.
    EXPECT_EQ(download.path, ug("/datasnap/rest/TServerMethods_App/Download/%1/1/").arg(id)
                                 + QString::fromLatin1(ValorDownloadGed(id, 1, ug(kMarcadorTeste))));
    EXPECT_EQ(download.header(ug("Content-Type")), ug("application/json"));
    // The file's own fetch carries the account too.
    EXPECT_TRUE(servidor->requests()[2].header(ug("Authorization")).startsWith(ug("Basic ")));

    EXPECT_EQ(RetornaTamanhoArquivoGED(id, 1), conteudo.size());
    // Version 9 was not stored; the answer is 0 and no message, which the empty prompt list below
    // confirms.
    EXPECT_EQ(RetornaTamanhoArquivoGED(id, 9), 0);
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();

    // A wrong password fails every request; it never reaches a log, an
    // audit row or a message.
    parametro(kSenhaServicoGed, crypto::seal(ug("errada99999")));
    EXPECT_FALSE(RecebeArquivoGED(id, 1, ug("Petição nº 1.docx"), false));
    // The two calls fail in different ways: the download returns false, while the size throws.
    // Code that asks for sizes in a loop has to catch this.
    EXPECT_THROW(RetornaTamanhoArquivoGED(id, 1), std::runtime_error);
    QString logs;
    QDirIterator it(dir.filePath(ug("tmp")), {ug("*.log")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) logs += QString::fromUtf8(f.readAll());
    }
    // Shows that the logs were written and found; without it the searches for the passwords below
    // would also pass on empty text.
    EXPECT_TRUE(logs.contains(ug("GED WS"))) << logs.toStdString();
    db::Query q = db().select(ug("SELECT Arquivo, Operacao, par1, par2, Cliente FROM Rirod_AUDIT"));
    QString auditoria;
    // The bound 5 must match the number of columns in the SELECT above.
    while (q.next())
        for (int i = 0; i < 5; ++i) auditoria += q.value(i).toString() + ug("|");
    // Both passwords are looked for, the right one and the wrong one, in the logs, the audit rows
    // and the messages.
    for (const char* segredo : {kSenhaTeste, "errada99999"}) {
        EXPECT_FALSE(logs.contains(ug(segredo)));
        EXPECT_FALSE(auditoria.contains(ug(segredo)));
        EXPECT_FALSE(prompts.texts().join(ug("\n")).contains(ug(segredo)));
    }
}

// Runs the same upload against different answers. An HTTP 200 is not enough for success: the JSON
// must also carry status 200 in its result. A refusal brings a message just when the service sent
// a text.
TEST_P(GedWSTest, UploadAnswersAndFailures)
{
    const QString origem = arquivo(ug("ata.pdf"), "%PDF-1.4");
    struct {
        const char* nome;
        int status;       // HTTP status of the scripted answer; 0: no service
        const char* corpo;
        const char* aviso; // the one message, empty for none
    } casos[] = {
        {"saved", 200, R"({"result":[{"status":200,"msg":""}]})", ""},
        {"refused with its text", 200, R"({"result":[{"status":500,"msg":"Versão já existe"}]})", "Versão já existe"},
        {"refused without text", 200, R"({"result":[{"status":500,"msg":""}]})", ""},
        {"not JSON", 200, "<html>ok</html>", ""},
        {"HTTP error", 500, "erro", "Erro ao enviar arquivo para o servidor.\rHTTP 500"},
        {"no service", 0, "", "Serviço GED não está ativo. Verifique."},
    };
    for (const auto& c : casos) {
        prompts.clear();
        // This case must stay the last one: it points the parameter at a closed port and nothing
        // puts the service's address back.
        if (c.status == 0) parametro(ug("GEDWebService"), enderecoFechado());
        else servidor->fail(ug("Upload"), c.status, c.corpo);
        const bool ok = EnviaArquivoGED(3, 2, origem, ug("Pastas"), ug("GED000000003_V2.pdf"));
        EXPECT_EQ(ok, QByteArray(c.nome) == "saved") << c.nome;
        // The success window must show exactly when the call returns true, so a refused upload
        // cannot look saved.
        EXPECT_EQ(textoJanela() == ug("ARQUIVO SALVO NO SERVIDOR"), ok) << c.nome;
        ui::FechaMensagem();
        if (*c.aviso) EXPECT_EQ(prompts.texts(), QStringList{ug(c.aviso)}) << c.nome;
        else EXPECT_TRUE(prompts.records().isEmpty()) << c.nome << " " << prompts.lastText().toStdString();
    }
}

// Covers what the client turns down by itself: file names with "%" or "#", plain HTTP without
// permission, and a blank address. The service's own list of requests is the proof that nothing
// went out.
TEST_P(GedWSTest, RefusedBeforeAnyRequest)
{
    struct {
        const char* arquivo;
        const char* endereco; // "" keeps the service's
        bool permiteHttp;
        const char* mensagem;
    } casos[] = {
        {"ata#2.pdf", "", false, "Atenção! O nome do arquivo não pode conter \"%,#\" para envio."},
        {"50%.pdf", "", false, "Atenção! O nome do arquivo não pode conter \"%,#\" para envio."},
        {"ata.pdf", "http://127.0.0.1:1", false, ""},
        {"ata.pdf", "   ", false, "Servidor webservice GED não configurado no parâmetro."},
    };
    for (const auto& c : casos) {
        prompts.clear();
        // An address stays in force for the cases after it. The two file name cases therefore come
        // first, while the service's real address still stands.
        if (*c.endereco) parametro(ug("GEDWebService"), ug(c.endereco));
        const QString origem = arquivo(ug(c.arquivo), "x");
        EXPECT_FALSE(EnviaArquivoGED(1, 1, origem, ug("Pastas"), ug("GED000000001_V1.pdf"))) << c.arquivo;
        ASSERT_EQ(prompts.records().size(), 1) << c.arquivo;
        // Where the table gives no text, the message just has to name the setting PermiteHttp,
        // which would allow the address.
        if (*c.mensagem) EXPECT_EQ(prompts.lastText(), ug(c.mensagem));
        else EXPECT_TRUE(prompts.lastText().contains(ug("PermiteHttp"))) << prompts.lastText().toStdString();
    }
    parametro(ug("GEDWebService"), ug(""));
    prompts.clear();
    EXPECT_FALSE(RecebeArquivoGED(1, 1, ug("a.pdf"), false));
    EXPECT_EQ(RetornaTamanhoArquivoGED(1, 1), 0);
    // One message from the download and one from the size; both refuse an empty address, with
    // false and 0.
    EXPECT_EQ(prompts.texts(), QStringList(2, ug("Servidor webservice GED não configurado no parâmetro.")));
    // The list has been growing since SetUp, so being empty here covers every case above at once.
    EXPECT_TRUE(servidor->requests().isEmpty());

    // An address stored with a line break: the upload sends it with a
    // blank, the download as it stands; neither is a valid address.
    parametro(ug("GEDWebService"), servidor->address() + ug("\r\n"));
    prompts.clear();
    EXPECT_FALSE(EnviaArquivoGED(1, 1, arquivo(ug("ata.pdf"), "x"), ug("Pastas"), ug("GED000000001_V1.pdf")));
    // An upload and a download report the same bad address with different texts, so both are
    // pinned.
    EXPECT_TRUE(prompts.lastText().startsWith(ug("Erro ao enviar arquivo para o servidor.\r"))) << prompts.lastText().toStdString();
    EXPECT_FALSE(RecebeArquivoGED(1, 1, ug("a.pdf"), false));
    EXPECT_EQ(prompts.lastText(), ug("Não foi possível estabelecer conexão com o servidor. Verifique."));
    EXPECT_TRUE(servidor->requests().isEmpty());

    // Plain HTTP when the installation allows it.
    test::GedTestServer simples(ug(kUsuarioTeste), ug(kSenhaTeste), ug(kMarcadorTeste), false);
    ASSERT_TRUE(simples.isRunning());
    simples.store(4, 1, ug("GED000000004_V1.pdf"), "%PDF");
    parametro(ug("GEDWebService"), ug("http://") + simples.address());
    prompts.clear();
    // The same call is made before and after the setting changes, so the setting alone explains
    // the different outcome.
    EXPECT_FALSE(RecebeArquivoGED(4, 1, ug("a.pdf"), false));
    EXPECT_TRUE(simples.requests().isEmpty());
    // Written to the ini file inside dir, so the permission does not outlive the test.
    core::InstallationSettings::setValue(ug("GED/PermiteHttp"), true);
    EXPECT_TRUE(RecebeArquivoGED(4, 1, ug("a.pdf"), false));
    // The refused attempt added no request; the two are the question for the file and its fetch.
    EXPECT_EQ(simples.requests().size(), 2);
}

// First the ways a download can fail, then the rules for the local file: replacing, prefix,
// explicit target and one that cannot be written.
TEST_P(GedWSTest, DownloadAnswersAndFailures)
{
    // A folder, a blank and accents in the stored name give the encoding of the fetch's path
    // something to work on.
    servidor->store(5, 1, ug("Pastas/Petição inicial.pdf"), "%PDF-5");
    // Not found, not JSON, the file's fetch failing, no service.
    struct {
        const char* operacao;
        int status;
        const char* corpo;
        const char* mensagem;
    } casos[] = {
        {"Download", 200, R"({"result":[""]})", "Arquivo a.pdf não encontrado no servidor."},
        {"Download", 200, "Not JSON", "Não foi possível realizar o download do arquivo."},
        {"Download", 503, "", "Não foi possível estabelecer conexão com o servidor. Verifique."},
        {"docs", 404, "", "Não foi possível realizar o download do arquivo a.pdf."},
        {"", 0, "", "Serviço GED não está ativo. Verifique."},
    };
    for (const auto& c : casos) {
        prompts.clear();
        // A scripted answer serves one request. That is why the "docs" case gets past its Download
        // step although earlier cases scripted failures for that step.
        if (*c.operacao) servidor->fail(ug(c.operacao), c.status, c.corpo);
        else parametro(ug("GEDWebService"), enderecoFechado());
        EXPECT_FALSE(RecebeArquivoGED(5, 1, ug("a.pdf"), true)) << c.mensagem;
        EXPECT_EQ(prompts.texts(), QStringList{ug(c.mensagem)});
        // Opening was asked for in every case, yet a failure must leave neither a local file nor
        // an opened one.
        EXPECT_FALSE(QFileInfo::exists(trabalho + ug("/a.pdf"))) << c.mensagem;
        EXPECT_TRUE(abertos.isEmpty());
    }
    parametro(ug("GEDWebService"), servidor->address());

    // Blanks and accents reach "/docs/" encoded; a read-only copy there is
    // replaced; the prefix goes before the name.
    QDir().mkpath(trabalho);
    const QString local = trabalho + ug("/TMP1_a.pdf");
    {
        QFile velho(local);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("velho");
    }
    // A read-only file cannot simply be opened for writing, so the client has to clear the way
    // before it saves the new bytes.
    QFile::setPermissions(local, QFileDevice::ReadOwner);
    prompts.clear();
    // The empty fifth argument means no explicit target: the file goes to the work folder as
    // prefix plus name, "TMP1_" + "a.pdf".
    ASSERT_TRUE(RecebeArquivoGED(5, 1, ug("a.pdf"), false, {}, ug("TMP1_")));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    QFile novo(local);
    ASSERT_TRUE(novo.open(QIODevice::ReadOnly));
    EXPECT_EQ(novo.readAll(), QByteArray("%PDF-5"));
    // Without opening, the copy stays writable; in the first test, where opening was asked for, it
    // became read-only.
    EXPECT_TRUE(QFileInfo(local).permissions() & QFileDevice::WriteOwner);
    // Letters outside ASCII go as the percent codes of their UTF-8 bytes, so "ç" is %C3%A7 and "ã"
    // is %C3%A3. The blank becomes %20, and the slash between folder and name stays.
    EXPECT_EQ(servidor->requests().last().path, ug("/docs/Pastas/Peti%C3%A7%C3%A3o%20inicial.pdf"));

    // An explicit target ignores the prefix; the work folder is still made.
    QDir(trabalho).removeRecursively();
    const QString alvo = dir.filePath(ug("alvo.pdf"));
    ASSERT_TRUE(RecebeArquivoGED(5, 1, ug("a.pdf"), false, alvo, ug("TMP2_")));
    EXPECT_TRUE(QFileInfo(alvo).isFile());
    EXPECT_TRUE(QFileInfo(trabalho).isDir());
    EXPECT_FALSE(QFileInfo::exists(trabalho + ug("/TMP2_a.pdf")));

    // A local file that cannot be created.
    prompts.clear();
    // The target is the work folder itself: an existing directory cannot be opened as a file. The
    // cause is shown first and the general failure after it.
    EXPECT_FALSE(RecebeArquivoGED(5, 1, ug("a.pdf"), false, trabalho));
    EXPECT_EQ(prompts.texts(), (QStringList{ug("O arquivo já está aberto"), ug("Não foi possível realizar o download do arquivo a.pdf.")}));

    // The program's fetch is this download.
    registerDocuments();
    ASSERT_NE(ui_common::documentFetch(), nullptr);
    const QString copia = dir.filePath(ug("copia.pdf"));
    EXPECT_TRUE(ui_common::documentFetch()->fetch(5, 1, ug("a.pdf"), copia));
    EXPECT_TRUE(QFileInfo(copia).isFile());
    // TearDown does not touch this registration, so it is undone here.
    ui_common::setDocumentFetch(nullptr);
}

// The viewer in web-service mode: a size request answering an error among
// three rows leaves the tree whole and the wait window closed; each shown
// version is downloaded into the work folder with the "TMP" prefix and
// made read-only, with its own bytes.
TEST_P(GedWSTest, VisualizadorBaixaCadaVersao)
{
    parametro(ug("PrefixoNomeGED"), ug(""));
    QList<int> ids;
    for (const char* nick : {"GED000000001_V1.pdf", "GED000000002_V1.pdf", "GED000000003_V1.pdf"}) {
        const int id = documento(ug("Guardado"), ug(nick));
        // documento does not set a version, and the viewer needs one to ask for; the description
        // with the id tells the rows apart.
        db().exec(ug("UPDATE Rirod_Ged_Main SET Arq_Versao = 1, Descricao = :d WHERE ID_doc = :i"),
                  {{ug("d"), ug("Doc ") + QString::number(id)}, {ug("i"), id}});
        // Every document gets its own bytes, so showing the wrong one would be noticed in the
        // comparison below.
        servidor->store(id, 1, ug(nick), "%PDF-" + QByteArray::number(id));
        ids << id;
    }
    // Scripted before inicia, because the sizes are asked for while the tree is filled. The first
    // request takes the error and the next ones get real answers.
    servidor->fail(ug("RetTamanhoArquivo"), 500, "erro");
    auto* v = show(new TFrm_GED_Visualiza_Arquivo);
    v->inicia(ug("Pastas"), ug("P-1"));
    ASSERT_EQ(v->arvore().entradas.size(), 3);
    // The failed size counts as 0 and the row stays. The next one is 6: the five characters of
    // "%PDF-" and a one-digit id.
    EXPECT_EQ(v->arvore().entradas[0].tamanho, 0);
    EXPECT_EQ(v->arvore().entradas[1].tamanho, 6);
    // Holds both when the wait window was destroyed and when it is merely hidden.
    EXPECT_FALSE(ui::janelaMensagem() && ui::janelaMensagem()->isVisible());
    auto* arvore = v->findChild<QTreeWidget*>(ug("TreeView"));
    QTreeWidgetItem* grupo = arvore->topLevelItem(0)->child(0);
    for (int i = 0; i < 2; ++i) {
        QTreeWidgetItem* doc = grupo->child(i);
        arvore->setCurrentItem(doc);
        // Making an item current from code does not emit a click, so the signal is sent by hand to
        // start the download.
        emit arvore->itemClicked(doc, 0);
        const QString exibido = v->arquivoExibido();
        EXPECT_TRUE(exibido.startsWith(trabalho + ug("/TMP"))) << exibido.toStdString();
        QFile f(exibido);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared with this document's id, which ties the shown file to the clicked row and not
        // just to some downloaded one.
        EXPECT_EQ(f.readAll(), "%PDF-" + QByteArray::number(ids[i]));
        EXPECT_FALSE(QFileInfo(exibido).permissions() & QFileDevice::WriteOwner);
    }
    // The failed size request is passed over without a word to the user.
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(GedWSTest);

} // namespace
