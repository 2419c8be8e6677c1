/*
 * Talks to the GED web service: sends a version in one POST, receives one in two requests, and
 * asks for a stored version's size. Both transfers read the service settings, take the single
 * transfer slot, turn the configured address into a base URL and then exchange on a worker thread,
 * showing and closing the wait window around it. A download first asks the service to name the
 * file and then fetches that name into the local path. Failed exchanges are logged; transfers
 * report them by message and a false result, while the size query throws.
 */
#include "documents/webservice/u_ged_ws.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/routines/workstation.h"
#include "core/session.h"
#include "documents/data/configuracaoged.h"
#include "documents/data/gravacaoged.h"
#include "documents/record/documentoged.h"
#include "documents/rules/nomesged.h"
#include "documents/rules/webserviceged.h"
#include "platform/net/httpclient.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/janelascompartilhadas.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <exception>
#include <optional>
#include <stdexcept>

namespace lavrix::documents {

namespace {

// Not owned: a clock set here must outlive its use. Null means the system clock.
const core::Clock* g_relogioGedWS = nullptr;
// A plain flag without a lock, which relies on transfers being started from the main thread only.
// TransferenciaGedWS alone reads and changes it.
bool g_transferenciaGedWS = false;

// The JSON answers are small; a longer one is not the service's.
constexpr qint64 kRespostaMaximaGedWS = 64 * 1024;

// The message literals hold accented letters, so they are decoded explicitly as UTF-8.
QString sGedWS(const char* t) { return QString::fromUtf8(t); }

const char* const kNaoConfiguradoGedWS = "Servidor webservice GED não configurado no parâmetro.";
const char* const kInativoGedWS = "Serviço GED não está ativo. Verifique.";

// Runs the exchange on a worker thread of its own while this (main) thread
// keeps painting and holds user input back; an exception of the exchange
// reaches the caller here.
net::HttpResponse trocaNoTrabalhadorGedWS(const net::HttpRequest& pedido)
{
    // The worker writes resposta and falha by reference, so both must stay alive until wait()
    // returns; this thread reads them only after that.
    net::HttpResponse resposta;
    std::exception_ptr falha;
    QThread* t = QThread::create([&] {
        try {
            resposta = net::httpExchange(pedido);
        } catch (...) {
            // An exception that left the thread function would end the program, so it is kept and
            // rethrown on the calling thread.
            falha = std::current_exception();
        }
    });
    QEventLoop espera;
    // Connected before start() so the signal cannot be missed. It is emitted on the worker thread,
    // so quit is queued to this thread and still ends the loop if the worker finishes between the
    // isFinished() test and exec().
    QObject::connect(t, &QThread::finished, &espera, &QEventLoop::quit);
    t->start();
    if (!t->isFinished()) espera.exec(QEventLoop::ExcludeUserInputEvents);
    // The finished signal comes slightly before the thread has really ended, and deleting a
    // running QThread aborts the program, so the wait must precede the delete.
    t->wait();
    delete t;
    if (falha) std::rethrow_exception(falha);
    return resposta;
}

// Marks the one transfer running; a second one asked meanwhile (from an
// event handled while the first waits) is refused.
class TransferenciaGedWS {
public:
    // m_livre takes the flag's old value before the body sets it. The first instance sees false
    // and becomes free; a second one built while the first waits sees true and is not.
    TransferenciaGedWS() : m_livre(!g_transferenciaGedWS) { g_transferenciaGedWS = true; }
    ~TransferenciaGedWS()
    {
        // Only the instance that took the slot gives it back. If a refused one cleared the flag, a
        // third transfer could start while the first was still running.
        if (m_livre) g_transferenciaGedWS = false;
    }
    bool livre() const { return m_livre; }

private:
    bool m_livre;
};

void recusaOcupadoGedWS() { ui::warning(sGedWS("Aguarde o fim da transferência de arquivo do GED em andamento.")); }

void registraGedWS(const QString& linha) { core::GravaLog({}, {}, sGedWS("GED WS: ") + linha); }

// Carries the address, account and CA file common to all the requests here. The method is left at
// its default, which only the upload changes to POST.
net::HttpRequest pedidoGedWS(const ServicoGed& s, const QString& url)
{
    net::HttpRequest p;
    p.url = url;
    p.user = s.usuario;
    p.password = s.senha;
    p.caFile = s.caFile;
    return p;
}

// The failed exchange's text: the transport's, or the status the service answered.
QString textoFalhaGedWS(const net::HttpResponse& r)
{
    return r.completed ? sGedWS("HTTP ") + QString::number(r.status) : r.error;
}

// Anything outside 200 to 299 is a failure even when the exchange completed: 204 passes, 304 and
// 404 do not.
bool falhouGedWS(const net::HttpResponse& r) { return !r.completed || r.status < 200 || r.status >= 300; }

// The local file loses its read-only mode and goes, so the download replaces it.
void liberaArquivoLocalGedWS(const QString& caminho)
{
    if (!QFileInfo::exists(caminho)) return;
    // The permissions come first because Windows does not delete a read-only file, and
    // abreArquivoGedWS leaves such files behind for "Guardado" documents. The added bits are
    // joined to the present ones, so the other permissions stay.
    QFile::setPermissions(caminho, QFile::permissions(caminho) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    QFile::remove(caminho);
}

// Normal attributes: the owner reads and writes.
void modoNormalGedWS(const QString& caminho)
{
    QFile::setPermissions(caminho, QFile::permissions(caminho) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
}

// Without a document record (idDoc of 0 or less, or no row found) the file is still opened, but no
// audit row is written and its permissions are left as they are.
void abreArquivoGedWS(int idDoc, int versao, const QString& local)
{
    ui::MostraMensagem(sGedWS("ABRINDO O ARQUIVO, AGUARDE....."), 99);
    const std::optional<DocumentoGed> d = idDoc > 0 ? LeDocumentoGed(core::database(), idDoc) : std::nullopt;
    if (d) {
        core::GravaSeg(sGedWS("GED WS"), sGedWS("Visualizar"), QString::number(idDoc), d->arqNick, {}, double(versao));
        // Every write bit is removed before the program that shows the file starts, so that
        // program already finds it read-only.
        if (d->arqStatus == status_ged::Guardado)
            QFile::setPermissions(local, QFile::permissions(local)
                                             & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup
                                                 | QFileDevice::WriteOther));
    }
    ui_common::ExecutaArquivo(local);
    ui::FechaMensagem(sGedWS("Fechando...."));
}

} // namespace

void setRelogioGedWS(const core::Clock* relogio) { g_relogioGedWS = relogio; }

// The checks run from configuration to slot, file name and address, and nothing is sent until all
// have passed. The HTTP status and the status inside the JSON answer are judged separately, and
// only a JSON status of 200 counts as saved.
bool EnviaArquivoGED(int idDoc, int versao, const QString& arquivo, const QString& tabela, const QString& link)
{
    core::LiberaMemoria();
    const ServicoGed servico = LeServicoGed();
    const QString endereco = EnderecoEnvioGed(servico.endereco);
    if (endereco.trimmed().isEmpty()) {
        ui::warning(sGedWS(kNaoConfiguradoGedWS));
        return false;
    }
    // Held until the function returns, so the slot also covers the messages shown after the
    // exchange.
    TransferenciaGedWS vez;
    if (!vez.livre()) {
        recusaOcupadoGedWS();
        return false;
    }
    const QString nomeArquivo = QFileInfo(arquivo).fileName();
    // Only the name without its folder is checked; characters in the folder path do not stop the
    // upload.
    if (!NomeEnviavelGed(nomeArquivo)) {
        ui::FechaMensagem(sGedWS("Fechando.."));
        ui::error(sGedWS("Atenção! O nome do arquivo não pode conter \"%,#\" para envio."));
        return false;
    }
    QString recusa;
    // An empty base means the address was refused, and recusa then holds the text for the user.
    const QString base = BaseServicoGed(endereco, servico.permiteHttp, &recusa);
    if (base.isEmpty()) {
        ui::FechaMensagem(sGedWS("Fechando.."));
        ui::error(recusa);
        return false;
    }
    ui::MostraMensagem(sGedWS("ENVIANDO ARQUIVO PARA O SERVIDOR..."), 99);

    CamposEnvioGed campos;
    campos.idDoc = idDoc;
    campos.versao = versao;
    campos.arquivo = arquivo;
    campos.tabela = TabelaEnvioGed(tabela);
    campos.link = link;
    campos.marcador = servico.marcador;
    const QDateTime agora = (g_relogioGedWS ? *g_relogioGedWS : core::systemClock()).now();
    // The multipart body is built as the text before and after the file, and the request names the
    // file to go between them, so the document is not read into memory here. The size goes in
    // separately for that reason.
    const CorpoEnvioGed corpo = MontaCorpoEnvioGed(campos, QFileInfo(arquivo).size(), LimiteEnvioGed(agora));

    net::HttpRequest pedido = pedidoGedWS(servico, base + CaminhoEnvioGed());
    pedido.method = "POST";
    pedido.bodyFile = arquivo;
    pedido.bodyPrefix = corpo.antes;
    pedido.bodySuffix = corpo.depois;
    // Caps the answer at 64 * 1024 = 65536 bytes; it does not limit the uploaded file.
    pedido.maxBodyBytes = kRespostaMaximaGedWS;
    pedido.headers = {{"Content-Type", corpo.contentType},
                      {"Content-Encoding", "multipart/form-data;utf-8"},
                      {"Accept", "application/json"},
                      {"Accept-Language", "pt-BR,pt;q=0.8,en-US;q=0.6,en;q=0.4"}};
    const net::HttpResponse r = trocaNoTrabalhadorGedWS(pedido);
    core::LiberaMemoria();
    if (falhouGedWS(r)) {
        registraGedWS(sGedWS("envio do documento %1 versão %2 falhou: %3").arg(idDoc).arg(versao).arg(textoFalhaGedWS(r)));
        ui::FechaMensagem(sGedWS("Fechando.."));
        // A service that cannot be reached gets its own message; other failures add the
        // transport's text or the HTTP status.
        if (r.couldNotConnect) ui::error(sGedWS(kInativoGedWS));
        else ui::error(sGedWS("Erro ao enviar arquivo para o servidor.") + QLatin1Char('\r') + textoFalhaGedWS(r));
        return false;
    }
    const std::optional<RespostaEnvioGed> resposta = LeRespostaEnvioGed(r.body);
    // Only the log tells of this case; the user sees no message from here, so the caller must
    // report the false result.
    if (!resposta) {
        registraGedWS(sGedWS("envio do documento %1 versão %2: a resposta não é um objeto JSON").arg(idDoc).arg(versao));
        ui::FechaMensagem();
        return false;
    }
    // This status comes from the JSON body. An HTTP 200 whose body says 500 passes falhouGedWS but
    // ends below as a refused upload.
    if (resposta->status == 200) {
        ui::ProgressoMensagem(0, sGedWS("ARQUIVO SALVO NO SERVIDOR"));
        return true;
    }
    // Not saved: the service's own text when it gave one; without it the
    // caller's failure message tells it.
    ui::FechaMensagem();
    if (!resposta->msg.isEmpty()) ui::warning(resposta->msg);
    registraGedWS(sGedWS("envio do documento %1 versão %2 recusado: status %3").arg(idDoc).arg(versao).arg(resposta->status));
    return false;
}

// The first exchange returns a short JSON answer naming the file, the second writes the file
// itself to the local path. The existing local copy is left alone until the first has succeeded,
// so a service that is down or lacks the file does not cost the user that copy.
bool RecebeArquivoGED(int idDoc, int versao, const QString& nomeArquivo, bool abrir, const QString& destino,
                      const QString& prefixo)
{
    const ServicoGed servico = LeServicoGed();
    if (servico.endereco.trimmed().isEmpty()) {
        ui::warning(sGedWS(kNaoConfiguradoGedWS));
        return false;
    }
    TransferenciaGedWS vez;
    if (!vez.livre()) {
        recusaOcupadoGedWS();
        return false;
    }
    const QString falhaDownload = sGedWS("Não foi possível realizar o download do arquivo.");
    QString recusa;
    const QString base = BaseServicoGed(servico.endereco, servico.permiteHttp, &recusa);
    if (base.isEmpty()) {
        ui::error(recusa);
        return false;
    }
    const QString pastaTrabalho = LeConfiguracaoGed().pathWorkPlace;
    // The default place is checked like every path made of stored text.
    const std::optional<QString> local =
        destino.isEmpty() ? CaminhoTrabalhoGed(pastaTrabalho, prefixo + nomeArquivo) : std::optional<QString>(destino);
    // The work folder is required even when destino is given, because it is created below in both
    // cases. A missing local means the path built from the prefix and file name was not accepted.
    if (!local || pastaTrabalho.trimmed().isEmpty()) {
        ui::error(falhaDownload);
        return false;
    }

    ui::MostraMensagem(sGedWS("RECEBENDO O ARQUIVO DO SERVIDOR..."), 99);
    ui::ProgressoMensagem(0, sGedWS("REALIZANDO DOWNLOAD DO ARQUIVO, AGUARDE....."));
    net::HttpRequest pedido =
        pedidoGedWS(servico, base + CaminhoDownloadGed(idDoc, versao, ValorDownloadGed(idDoc, versao, servico.marcador)));
    pedido.headers = {{"Content-Type", "application/json"}};
    // The cap suits this JSON answer only; the file request further down sets none, since a
    // document may well be larger than 64 KiB.
    pedido.maxBodyBytes = kRespostaMaximaGedWS;
    const net::HttpResponse r = trocaNoTrabalhadorGedWS(pedido);
    if (falhouGedWS(r)) {
        registraGedWS(sGedWS("download do documento %1 versão %2 falhou: %3").arg(idDoc).arg(versao).arg(textoFalhaGedWS(r)));
        ui::FechaMensagem();
        ui::error(r.couldNotConnect ? sGedWS(kInativoGedWS) : sGedWS("Não foi possível estabelecer conexão com o servidor. Verifique."));
        return false;
    }
    const std::optional<QString> resultado = LeRespostaDownloadGed(r.body);
    // No value means the answer could not be used; an empty value, handled next, means the service
    // answered but has no such file. The two get different messages.
    if (!resultado) {
        ui::FechaMensagem();
        ui::error(falhaDownload);
        return false;
    }
    if (resultado->isEmpty()) {
        ui::FechaMensagem();
        ui::error(sGedWS("Arquivo ") + nomeArquivo + sGedWS(" não encontrado no servidor."));
        return false;
    }
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // stops here.
    if (!QDir().mkpath(pastaTrabalho)) {
        ui::FechaMensagem();
        ui::error(falhaDownload);
        return false;
    }
    ui::MaximoMensagem(1);

    // Must come before the second exchange, which creates the file at this same path.
    liberaArquivoLocalGedWS(*local);
    net::HttpRequest arquivo = pedidoGedWS(servico, base + CaminhoDocsGed(*resultado));
    // The answer goes straight to disk instead of into the response body.
    arquivo.responseFile = *local;
    const net::HttpResponse f = trocaNoTrabalhadorGedWS(arquivo);
    if (falhouGedWS(f)) {
        registraGedWS(sGedWS("arquivo do documento %1 versão %2 não recebido: %3").arg(idDoc).arg(versao).arg(textoFalhaGedWS(f)));
        // When the local file could not be created, nothing was received, so whatever stands at
        // that path is left in place. In the other branch a partial file may exist and is removed,
        // or it could later pass for the version.
        if (f.responseFileNotCreated) {
            ui::FechaMensagem(sGedWS("Fechando...."));
            ui::warning(sGedWS("O arquivo já está aberto"));
        } else {
            // What arrived is not the version: nothing of it stays.
            if (!f.responseFileError.isEmpty()) ui::error(sGedWS("erro: ") + f.responseFileError);
            QFile::remove(*local);
            ui::FechaMensagem();
        }
        // Shown in both cases, after the more specific message if there was one.
        ui::error(sGedWS("Não foi possível realizar o download do arquivo ") + nomeArquivo + sGedWS("."));
        return false;
    }
    // The file on disk, not the HTTP status alone, decides the result.
    const bool existe = QFileInfo(*local).isFile();
    if (existe) {
        ui::ProgressoMensagem(0, sGedWS("ARQUIVO RECEBIDO"));
        // Write access is given first; abreArquivoGedWS may take it away again for a "Guardado"
        // document, so this has to come before the opening step.
        modoNormalGedWS(*local);
    }
    ui::FechaMensagem();
    if (abrir) {
        if (existe) abreArquivoGedWS(idDoc, versao, *local);
        else ui::error(sGedWS("Arquivo não encontrado no diretório temporário!"));
    }
    // Reports that the file arrived; the opening step does not change it.
    return existe;
}

// Runs its exchange directly on the calling thread, which blocks until the answer comes, and does
// not take the transfer slot. Callers must be ready for an exception, both for a refused address
// and for a failed request.
qint64 RetornaTamanhoArquivoGED(int idDoc, int versao)
{
    const ServicoGed servico = LeServicoGed();
    if (servico.endereco.trimmed().isEmpty()) {
        ui::warning(sGedWS(kNaoConfiguradoGedWS));
        return 0;
    }
    QString recusa;
    const QString base = BaseServicoGed(servico.endereco, servico.permiteHttp, &recusa);
    if (base.isEmpty()) throw std::runtime_error(recusa.toStdString());
    net::HttpRequest pedido = pedidoGedWS(servico, base + CaminhoTamanhoGed(idDoc, versao));
    pedido.headers = {{"Content-Type", "application/json"}};
    pedido.maxBodyBytes = kRespostaMaximaGedWS;
    const net::HttpResponse r = net::httpExchange(pedido);
    if (falhouGedWS(r)) {
        registraGedWS(sGedWS("tamanho do documento %1 versão %2 falhou: %3").arg(idDoc).arg(versao).arg(textoFalhaGedWS(r)));
        throw std::runtime_error(textoFalhaGedWS(r).toStdString());
    }
    return LeRespostaTamanhoGed(r.body);
}

} // namespace lavrix::documents
