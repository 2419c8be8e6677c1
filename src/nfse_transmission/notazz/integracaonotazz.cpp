/*
 * Runs create, consult and cancel against the gateway one invoice at a time: the invoice is read
 * and checked, a request is built and posted, and the reply decides what is written to the invoice
 * and audited. The three share PostaNotazz for the exchange and the helpers that pair a box with a
 * line of the error list. Consult and cancel wrap each invoice in guardaNotazz, so an ordinary
 * failure costs that invoice alone, while create lets exceptions out and stops. Consult also
 * stores the XML a reply links to and, for state 5, cancels the invoice locally.
 */
#include "nfse_transmission/notazz/integracaonotazz.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/clienteexterior.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "core/routines/tamanhocolunas.h"
#include "core/serviceregistry.h"
#include "core/services/boletos.h"
#include "core/session.h"
#include "invoices/data/envionfse.h"
#include "invoices/data/nfsenotaf.h"
#include "invoices/nfse/cancelanfse.h"
#include "invoices/reports/pdfnotazz.h"
#include "nfse_transmission/rules/pedidonotazz.h"
#include "platform/net/httpclient.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "registries/rules/unidade_regras.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace lavrix::nfse_transmission {

namespace {

// The method names of the audit rows; the XML download is audited under "Consulta" too, since it
// is a step of a consultation.
const QString kMetodoEnvioNotazz = QStringLiteral("Envio");
const QString kMetodoConsultaNotazz = QStringLiteral("Consulta");
const QString kMetodoCancelaNotazz = QStringLiteral("Cancela");
// Both texts stop right before the number, so the callers append it and, for the box only, a
// closing sentence.
const QString kSemChaveNotazz = QStringLiteral("Não há uma API KEY cadastrada na unidade da nota fiscal nº: ");
const QString kSemIdNotazz = QStringLiteral("Não há ID de Processamento da Notazz vinculado à nota fiscal nº: ");

QString usuarioNotazz() { return core::session().userCode; }

void auditaNotazz(db::Database& db, qint64 id, const QString& metodo, int ambiente, const QString& envio, const QString& retorno)
{
    GravaAuditoriaNotazz(db, id, metodo, ambiente, envio, retorno, usuarioNotazz());
}

// The audit of a failure inside a guard never hides the failure itself.
void auditaFalhaNotazz(db::Database& db, qint64 id, const QString& metodo, int ambiente, const QString& pedido,
                       const QString& resposta, const QString& mensagem)
{
    // Only the parts reached are joined: a failure before the request was built leaves the sent
    // text empty, one after the reply gives "request --- reply".
    QStringList partes;
    if (!pedido.isEmpty()) partes << pedido;
    if (!resposta.isEmpty()) partes << resposta;
    try {
        auditaNotazz(db, id, metodo, ambiente, partes.join(QStringLiteral(" --- ")), QStringLiteral("Exceção: ") + mensagem);
    } catch (const std::exception&) {
    }
}

// An error box and its line in the error list.
void erroNotazz(QStringList& erros, const QString& caixa, const QString& linha)
{
    ui::error(caixa);
    erros << linha;
}

// ok turns false for text that does not parse and also for valid JSON that is no object, such as
// an array. The returned object is then empty, so looking up a member gives nothing instead of
// failing.
QJsonObject objetoRespostaNotazz(const QString& resposta, bool* ok)
{
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(resposta.toUtf8(), &e);
    *ok = e.error == QJsonParseError::NoError && d.isObject();
    return d.object();
}

// Takes a member as text whether it comes as a string or as a number: an "id" of 1234567 and one
// of "1234567" both give "1234567". Absent, null, boolean and nested members give an empty text.
QString textoMembroNotazz(const QJsonObject& o, const char* nome)
{
    const QJsonValue v = o.value(QLatin1String(nome));
    if (v.isString()) return v.toString();
    // Fifteen significant digits keep an identifier of that length in plain form; the default of
    // six would turn 1234567 into 1.23457e+06.
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 15);
    return {};
}

// The invoice number names a file only when it is made of letters, digits, "-" and "_".
bool numeroArquivoNotazz(const QString& numero)
{
    // An empty number fails as well, because the pattern needs at least one character.
    static const QRegularExpression ok(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return ok.match(numero).hasMatch();
}

// Turns a missing invoice into an exception, so the callers can dereference the result without
// testing it. Under guardaNotazz it becomes an error line; in create it ends the run.
std::optional<NotaNotazz> abreNotaNotazz(db::Database& db, qint64 id)
{
    std::optional<NotaNotazz> n = LeNotaNotazz(db, id);
    if (!n) throw std::runtime_error("a nota fiscal de id " + std::to_string(id) + " não foi encontrada.");
    return n;
}

// The invoice read cancelled by the gateway carried into the system: its
// open slips cancelled, the receivables freed and the invoice cancelled,
// all or nothing.
void cancelamentoConfirmadoNotazz(db::Database& db, const NotaNotazz& n, const QString& motivo)
{
    // The slips are looked up and announced before the transaction opens, so none is held while a
    // box is on the screen.
    const QList<int> boletos = invoices::BoletosAbertosNotaNFSe(db, n.numero);
    const bool servico = core::service<core::ServicoBoletos>() != nullptr;
    if (!boletos.isEmpty()) {
        // Names the first open slip only; the whole list goes to CancelaBoletosNFSe below.
        ui::information(QStringLiteral("Boleto com ID ") + QString::number(boletos.front()) + QStringLiteral(" associado à NF ") +
                        n.numero + QStringLiteral(" será cancelado!"));
        if (!servico) ui::information(core::notAvailableMessage());
    }
    // commit is reached only when both steps have returned; an exception from either skips it and
    // goes up to guardaNotazz, which lists and audits it.
    db::Transaction t(db);
    invoices::CancelaBoletosNFSe(db, boletos);
    GravaCancelamentoConfirmadoNotazz(db, n.id, n.numero, usuarioNotazz(), motivo);
    t.commit();
}

// An error reply: the box with a line break, the line with ". ".
void erroApiNotazz(QStringList& erros, const char* texto, const QString& numero, const QString& resposta)
{
    const QString t = QString::fromUtf8(texto) + numero;
    erroNotazz(erros, t + QStringLiteral("\nErro API: ") + resposta, t + QStringLiteral(". Erro API: ") + resposta);
}

// A check of consult or cancel: when it fails, the box ends with its
// closing sentence and the line does not. True when it failed.
bool confereNotazz(bool falta, const QString& texto, const QString& fecho, QStringList& erros)
{
    if (falta) erroNotazz(erros, texto + fecho, texto);
    return falta;
}

// One invoice of consult or cancel inside its guard: any failure is a box,
// an error line and an audit row of the request and reply so far, and the
// run goes on.
template <class Passo>
void guardaNotazz(db::Database& db, const QString& metodo, int ambiente, const QString& caixa, const QString& linha,
                  QStringList& erros, Passo passo)
{
    // The step receives these by reference and fills them as it advances, so the handler audits
    // exactly what was reached. The id stays -1 when the invoice could not even be read.
    qint64 id = -1;
    QString pedido, resposta;
    try {
        passo(id, pedido, resposta);
    } catch (const ui::Abort&) {
        // Listed ahead of the general handler so that an abort leaves the loop over the invoices
        // instead of becoming an error line of one of them.
        throw;
    } catch (const std::exception& e) {
        const QString m = QString::fromUtf8(e.what());
        erroNotazz(erros, caixa + QStringLiteral("\nErro: ") + m, linha + QStringLiteral(" Erro: ") + m);
        auditaFalhaNotazz(db, id, metodo, ambiente, pedido, resposta, m);
    }
}

} // namespace

QString EnderecoNotazz() { return core::InstallationSettings::value(QStringLiteral("Notazz/Endereco")).toString().trimmed(); }

QString ChaveNotazz(db::Database& db, const QString& unidade, int ambiente)
{
    // Any environment other than 1 selects the homologation key, so an unexpected value does not
    // reach for the production one.
    return registries::SegredoUnidade(db, unidade, ambiente == 1 ? QStringLiteral("API_Key_Notazz") : QStringLiteral("API_Key_Notazz_Homolog"))
        .trimmed();
}

// Returns only a reply the callers can judge; an unusable address, an oversized or incomplete
// reply and an unrecognised HTTP error all throw ErroTrocaNotazz. What that means for the run
// depends on the caller: create stops, consult and cancel go on.
QString PostaNotazz(const QString& chave, const QString& pedido)
{
    QUrl url(EnderecoNotazz());
    // Checked before the request is built, since the API key travels in its headers.
    if (!url.isValid() || url.host().isEmpty() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        throw ErroTrocaNotazz("O endereço da Notazz (Notazz/Endereco) não está configurado com https.");
    // Trailing slashes go first, so the configured paths "/base" and "/base/" both lead to
    // "/base/api", and an empty one to "/api".
    QString caminho = url.path();
    while (caminho.endsWith(QLatin1Char('/'))) caminho.chop(1);
    url.setPath(caminho + QStringLiteral("/api"));
    // A null text removes a query left in the configured address together with its question mark.
    url.setQuery(QString());
    net::HttpRequest r;
    r.method = "POST";
    r.url = url.toString();
    r.headers = {{"Content-Type", "application/json; charset=UTF-8"},
                 {"Accept", "application/json"},
                 {"Accept-Charset", "UTF-8"},
                 {"API_KEY", chave.trimmed().toUtf8()}};
    r.body = pedido.toUtf8();
    // Each phase has its own limit of 30 seconds, so a whole exchange may take longer than that.
    r.connectTimeoutMs = 30000;
    r.sendTimeoutMs = 30000;
    r.receiveTimeoutMs = 30000;
    r.caFile = invoices::CaFileNotazz();
    r.maxBodyBytes = invoices::kTamanhoMaximoDocumentoNotazz;
    const net::HttpResponse resposta = net::httpExchange(r);
    // Tested before completed, so an oversized reply is reported by its size whatever the other
    // flag says.
    if (resposta.tooLarge) throw ErroTrocaNotazz("A resposta da Notazz passa do tamanho permitido.");
    if (!resposta.completed)
        throw ErroTrocaNotazz(("Falha na comunicação com a Notazz: " + (resposta.error.isEmpty() ? QStringLiteral("sem resposta.") : resposta.error))
                                  .toStdString());
    const QString texto = QString::fromUtf8(resposta.body);
    // An HTTP error whose body is the gateway's own error reply is returned like any other text,
    // so the caller lists it as "Erro API". With a different body, the status and the first 500
    // characters go into the exception.
    if ((resposta.status < 200 || resposta.status > 299) && !RespostaErroNotazz(texto))
        throw ErroTrocaNotazz(("A Notazz respondeu " + QString::number(resposta.status) + ": " + texto.left(500)).toStdString());
    return texto;
}

bool EnviaNFSeNotazz(db::Database& db, const QList<NotaIdNotazzTela>& notas, int ambiente, QStringList& erros, QStringList& sucessos)
{
    erros.clear();
    sucessos.clear();
    // Read once, so one run computes the withholdings of its invoices under the same mode.
    const int modo = core::datamGer().LeParametroInteiro(QStringLiteral("TruncRetencoesImpostos"));
    for (const NotaIdNotazzTela& sel : notas) {
        const NotaNotazz n = *abreNotaNotazz(db, sel.id);
        const QString chave = ChaveNotazz(db, n.unidade, ambiente);
        const QStringList falhas = ChecagensEnvioNotazz(n, chave);
        // Every failed check of the invoice is listed, not just the first, and the invoice is then
        // skipped before its counter moves or anything is posted.
        for (const QString& f : falhas)
            erroNotazz(erros, f + n.numero + QStringLiteral(". Essa nota não será enviada."), f + n.numero);
        if (!falhas.isEmpty()) continue;

        EntradaCriacaoNotazz e;
        e.chave = chave;
        e.modoRetencao = modo;
        // An invoice without the withholding flag counts as not withheld, and one without a value
        // as zero.
        e.aliquotas = AliquotasRetencaoNotazz(LeItensNotazz(db, n.numero), n.issRetido.value_or(false), n.valor.value_or(Currency()), modo);
        if (n.destaqueImpostos) e.textoImpostos = TextoImpostosNotazz(n, core::ClienteExterior(db, n.cliente));
        // The counter advances before the post, so a repeated attempt is built from a new value;
        // an exchange that fails does not give its value back.
        e.externalId = ExternalIdNotazz(n, AvancaContadorNotazz(db, n.id));
        // Taken once and used again after the reply, so the moment stored with the invoice is the
        // one its request was built from.
        e.emissao = QDateTime::currentDateTime();
        const PedidoNotazz pedido = PedidoCriacaoNotazz(n, e);
        const QString resposta = PostaNotazz(chave, pedido.texto());

        // Stands before the reply is judged, so it runs for a production attempt the gateway
        // refuses as well.
        if (ambiente == 1) LimpaHomologacaoNotazz(db, n.id);
        bool objeto = false;
        const QJsonObject o = objetoRespostaNotazz(resposta, &objeto);
        const QString idGateway = objeto ? textoMembroNotazz(o, "id") : QString();
        // A reply that is not an object holding "id" is reported as an error reply.
        if (RespostaErroNotazz(resposta) || idGateway.isEmpty()) {
            GravaErroEnvioNotazz(db, n.id, ambiente);
            erroApiNotazz(erros, "Erro na emissão da nota fiscal nº: ", n.numero, resposta);
        } else {
            // The sending moment is put into the gateway's format and read back as local time, so
            // the stored date went through the same conversion as the one sent and carries whole
            // seconds only.
            const QDateTime emissao = QDateTime::fromString(DataHoraNotazzParaLocal(FormataDataHoraNotazz(e.emissao)),
                                                            QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            GravaEnvioNotazz(db, n.id, idGateway, e.externalId, emissao, ambiente);
            sucessos << n.numero;
        }
        // Runs for accepted and refused replies alike, with the masked text, because the posted
        // one carries the API key.
        auditaNotazz(db, n.id, kMetodoEnvioNotazz, ambiente, pedido.textoMascarado(), resposta);
    }
    return erros.isEmpty();
}

// Each invoice goes through checks, post, reply checks, write and audit, then the XML and a
// possible local cancellation. The early returns come after their error was listed, so the final
// test of erros sees them.
bool ConsultaNFSeNotazz(db::Database& db, const QList<NotaIdNotazzTela>& notas, int ambiente, const QString& motivo,
                        QStringList& erros, QStringList& sucessos)
{
    erros.clear();
    sucessos.clear();
    for (const NotaIdNotazzTela& sel : notas)
        guardaNotazz(db, kMetodoConsultaNotazz, ambiente, QStringLiteral("Algumas notas podem não ter sido consultadas."),
                     QStringLiteral("Algumas notas podem não ter sido consultadsa."), erros,
                     [&](qint64& id, QString& pedidoTexto, QString& resposta) {
            const NotaNotazz n = *abreNotaNotazz(db, sel.id);
            // Set as soon as the invoice is read, so a later failure is audited under it and not
            // under -1.
            id = n.id;
            const QString chave = ChaveNotazz(db, n.unidade, ambiente);
            bool falhou = confereNotazz(chave.isEmpty(), kSemChaveNotazz + n.numero, QStringLiteral(". Essa nota não será consultada."), erros);
            // confereNotazz stands left of the || so that it runs even when the key check failed:
            // an invoice lacking both key and ID gets two error lines.
            falhou = confereNotazz(n.idProcessamento.isEmpty(), kSemIdNotazz + n.numero, QStringLiteral(". Essa nota não será consultadas."),
                                   erros) || falhou;
            if (falhou) return;
            const PedidoNotazz pedido = PedidoConsultaNotazz(n, chave);
            // Kept masked before the post, because the guard writes this text to the audit if the
            // exchange throws.
            pedidoTexto = pedido.textoMascarado();
            resposta = PostaNotazz(chave, pedido.texto());
            if (RespostaErroNotazz(resposta)) {
                erroApiNotazz(erros, "Erro na consulta da nota fiscal nº: ", n.numero, resposta);
                auditaNotazz(db, id, kMetodoConsultaNotazz, ambiente, pedidoTexto, resposta);
                return;
            }
            bool objeto = false;
            const QJsonObject o = objetoRespostaNotazz(resposta, &objeto);
            // Caught by the guard, which lists it and audits it together with the reply already
            // held.
            if (!objeto) throw std::runtime_error("a resposta da Notazz não é um objeto JSON.");
            const RetornoConsultaNotazz r = LeRetornoConsultaNotazz(o);
            // A reply that parses but brings no data counts as an error, and its raw text is
            // listed.
            if (r.vazio()) {
                erroApiNotazz(erros, "Não foram retornados dados da nota fiscal nº: ", n.numero, resposta);
                auditaNotazz(db, id, kMetodoConsultaNotazz, ambiente, pedidoTexto, resposta);
                return;
            }
            // A reply value longer than its column of the invoice is refused, not written.
            QList<core::ValorColuna> valores;
            for (const auto& [coluna, valor] : r.colunas) valores.append({coluna, valor});
            // The check covers all columns before the write, so one value too long keeps the whole
            // reply out of the invoice.
            if (const auto longo = core::ValorForaDaColuna(db, QStringLiteral("Rirod_NotaF"), valores)) {
                erroApiNotazz(erros, "Resposta fora do padrão na consulta da nota fiscal nº: ", n.numero, *longo);
                auditaNotazz(db, id, kMetodoConsultaNotazz, ambiente, pedidoTexto, resposta);
                return;
            }
            GravaConsultaNotazz(db, id, r.colunas);
            sucessos << n.numero + QStringLiteral(" => ") + r.palavraEstado;
            // Audited before the XML and the cancellation: if one of them throws, the guard adds
            // its own row and this one still shows that the consultation worked.
            auditaNotazz(db, id, kMetodoConsultaNotazz, ambiente, pedidoTexto, resposta);
            const QString xml = textoMembroNotazz(o, "xml");
            // Failures of the download go into erros, so an invoice can stand in both lists:
            // consulted, yet without its XML.
            if (!xml.isEmpty()) GravaXMLNotazz(db, id, xml, ambiente, erros);
            // temEstado is tested first, so a reply without a state is not judged by whatever
            // estado holds. This comes last because it needs the invoice as it was read, including
            // its number for the slips.
            if (r.temEstado && r.estado == 5) cancelamentoConfirmadoNotazz(db, n, motivo);
        });
    return erros.isEmpty();
}

// An accepted reply records the request only, with its user and motive. The slips and receivables
// are left alone until a consultation reads state 5.
bool CancelaNFSeNotazz(db::Database& db, const QList<NotaIdNotazzTela>& notas, int ambiente, const QString& motivo,
                       QStringList& erros, QStringList& sucessos)
{
    erros.clear();
    sucessos.clear();
    for (const NotaIdNotazzTela& sel : notas)
        guardaNotazz(db, kMetodoCancelaNotazz, ambiente, QStringLiteral("Algumas notas podem não ter sido canceladas."),
                     QStringLiteral("Algumas notas podem não ter sido canceladas."), erros,
                     [&](qint64& id, QString& pedidoTexto, QString& resposta) {
            const NotaNotazz n = *abreNotaNotazz(db, sel.id);
            id = n.id;
            const QString chave = ChaveNotazz(db, n.unidade, ambiente);
            const QString fecho = QStringLiteral(". Essa nota não será cancelada.");
            bool falhou = confereNotazz(chave.isEmpty(), kSemChaveNotazz + n.numero, fecho, erros);
            // The motive is demanded only where usaNFeUnidade is set; elsewhere an empty one goes
            // through. The sentence is already complete, so the closing part is empty and box and
            // line are equal.
            falhou = confereNotazz(motivo.trimmed().isEmpty() && n.usaNFeUnidade,
                                   QStringLiteral("Não foi informado o motivo do cancelamento, ele é obrigatório em algumas cidades. "
                                                  "A nota fiscal nº: ") +
                                       n.numero + QStringLiteral(" não será cancelada."),
                                   QString(), erros) ||
                     falhou;
            falhou = confereNotazz(n.idProcessamento.isEmpty(), kSemIdNotazz + n.numero, fecho, erros) || falhou;
            if (falhou) return;
            const PedidoNotazz pedido = PedidoCancelamentoNotazz(n, chave, motivo);
            pedidoTexto = pedido.textoMascarado();
            resposta = PostaNotazz(chave, pedido.texto());
            if (RespostaErroNotazz(resposta)) {
                erroApiNotazz(erros, "Erro no cancelamento da nota fiscal nº: ", n.numero, resposta);
            } else {
                GravaCancelamentoPedidoNotazz(db, id, usuarioNotazz(), motivo);
                sucessos << n.numero;
            }
            auditaNotazz(db, id, kMetodoCancelaNotazz, ambiente, pedidoTexto, resposta);
        });
    return erros.isEmpty();
}

// Works in three stages: look the invoice up, download into a temporary file, read that file back
// and store it. A failure found by its checks is listed, audited and ends in a plain return, so
// the consultation that called it carries on.
void GravaXMLNotazz(db::Database& db, qint64 id, const QString& link, int ambiente, QStringList& erros)
{
    const QString erroGravacao = QStringLiteral("Erro gravação XML");
    const std::optional<invoices::NotaIdNotazz> n = invoices::LeNotaPorIdNf(db, QString::number(id));
    if (!n) {
        const QString t = QStringLiteral("Não foi possível gravar o XML da nota fiscal nº: ") + QStringLiteral(" - NF não localizada.");
        erroNotazz(erros, t, t);
        auditaNotazz(db, id, kMetodoConsultaNotazz, ambiente, QStringLiteral("NF não localizada"), erroGravacao);
        return;
    }
    const QString arquivo = core::PastaTemp() + QStringLiteral("XML_") + n->numero + QStringLiteral(".TXT");
    QString falha;
    // The number becomes part of a path, so it is checked before a file is removed or fetched;
    // "12/3" stops here.
    if (!numeroArquivoNotazz(n->numero)) {
        falha = QStringLiteral("o número da nota fiscal não serve de nome de arquivo.");
    } else {
        // Removes what an earlier download for the same number left, so that the text read below
        // comes from this call.
        QFile::remove(arquivo);
        const QByteArray corpo = invoices::BaixaLinkNotazz(link, invoices::CaFileNotazz(), &falha);
        if (falha.isEmpty()) {
            // f closes at the end of this block, which flushes it before the file is opened again
            // for reading.
            QFile f(arquivo);
            // A short write counts as a failure too; otherwise a truncated XML would be stored as
            // the invoice's document.
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(corpo) != corpo.size())
                falha = QStringLiteral("não foi possível gravar o arquivo ") + arquivo + QLatin1Char('.');
        }
    }
    if (!falha.isEmpty()) {
        erroNotazz(erros, QStringLiteral("Não foi possível gravar o XML da nota fiscal nº: ") + n->numero + QStringLiteral("\nErro: ") + falha,
                   QStringLiteral("Não foi possível gravar o XML da nota fiscal nº: ") + n->numero + QStringLiteral(". Erro: ") + falha);
        auditaNotazz(db, id, kMetodoConsultaNotazz, ambiente, QString(), QStringLiteral("Exceção gravação XML: ") + falha);
        return;
    }
    QFile f(arquivo);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) {
        const QString t = QStringLiteral("Não foi feito download do XML da nota fiscal nº: ") + n->numero;
        erroNotazz(erros, t, t);
        auditaNotazz(db, id, kMetodoConsultaNotazz, ambiente, QStringLiteral("Não foi feito download do XML"), erroGravacao);
        return;
    }
    QString xml = QString::fromUtf8(f.readAll());
    f.close();
    // The XML is stored as a single line. A body made only of line breaks becomes empty here and
    // is caught by the next test.
    xml.remove(QLatin1Char('\r'));
    xml.remove(QLatin1Char('\n'));
    if (xml.isEmpty()) {
        const QString t = QStringLiteral("Não foram encontradas informações no XML da nota fiscal nº: ") + n->numero;
        erroNotazz(erros, t, t);
        auditaNotazz(db, id, kMetodoConsultaNotazz, ambiente, QStringLiteral("Não foram encontradas informações no XML"), erroGravacao);
        return;
    }
    // Success writes no audit row here, since the calling consultation has already written its
    // own.
    GravaXMLNotazzNaBase(db, n->numero, n->numeroNFSe, xml, usuarioNotazz());
}

} // namespace lavrix::nfse_transmission
