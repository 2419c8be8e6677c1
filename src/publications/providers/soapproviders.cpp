/*
 * Fetches publications from two SOAP services and later tells those services which ones were
 * stored. An import builds an envelope, posts it through postaSoap, saves the raw answer to a file
 * and reads that file back, so what is parsed is what was kept on disk. libxml2 then turns the
 * text into a tree, preenchePublicacao copies its elements into records, and GravaPublicacoes
 * receives the complete list. Confirmation is a separate call, made with a list whose Inserido and
 * JaInserido flags are already set. Reading errors travel as exceptions to the import's catch,
 * while transport errors come back as text in erro.
 */
#include "publications/providers/soapproviders.h"

#include "core/audit/audit.h"
#include "core/routines/datas.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "publications/providers/restproviders.h"
#include "publications/providers/tpublicador.h"
#include "publications/data/u_publicador.h"
#include "ui_common/janelascompartilhadas.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlwriter.h>
#include <memory>

namespace lavrix::publications {

using provedor::linha;

namespace {

using ::lavrix::text::s;

// Namespace names are compared character by character by whoever reads the XML. They are
// identifiers and not addresses this code fetches, so changing even one letter names a different
// vocabulary.
const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";
const char* kXsd = "http://www.w3.org/2001/XMLSchema";
const char* kSoapEnv = "http://schemas.xmlsoap.org/soap/envelope/";
const char* kSoapEnc = "http://schemas.xmlsoap.org/soap/encoding/";

// Returns a view into the array and not a copy, so the pointer is good only while the array lives.
// A temporary such as nome.toUtf8() lasts until the end of the full call expression, which is
// enough for the writer calls below but not for keeping the result.
const xmlChar* x(const QByteArray& b) { return reinterpret_cast<const xmlChar*>(b.constData()); }

// Writes an envelope with libxml2's writer: the values are escaped by it.
class Escritor {
public:
    Escritor()
    {
        m_buffer = xmlBufferCreate();
        m_w = xmlNewTextWriterMemory(m_buffer, 0);
        xmlTextWriterStartDocument(m_w, "1.0", "utf-8", nullptr);
    }
    ~Escritor()
    {
        // The writer goes before the buffer because freeing it can still flush output into that
        // buffer. After termina m_w is null and only the buffer is left to release.
        if (m_w) xmlFreeTextWriter(m_w);
        xmlBufferFree(m_buffer);
    }
    // Each inicia needs its own fecha, and atributo has to come before the element receives a
    // child or text. A prefix in the name is written literally, so the matching xmlns attribute
    // must be supplied by the caller.
    void inicia(const QByteArray& nome) { xmlTextWriterStartElement(m_w, x(nome)); }
    void atributo(const QByteArray& nome, const QByteArray& valor) { xmlTextWriterWriteAttribute(m_w, x(nome), x(valor)); }
    void elemento(const QString& nome, const QString& valor)
    {
        // An empty value still produces the element, so the service sees the parameter as present
        // but blank. Markup in a value is turned into text: "a<b" goes out as "a&lt;b".
        xmlTextWriterWriteElement(m_w, x(nome.toUtf8()), x(valor.toUtf8()));
    }
    void fecha() { xmlTextWriterEndElement(m_w); }
    QByteArray termina()
    {
        // Ends the object's useful life: the document is closed and the writer freed, which
        // flushes what it still holds, before the buffer is read. Nothing may be written
        // afterwards, as m_w is null.
        xmlTextWriterEndDocument(m_w);
        xmlFreeTextWriter(m_w);
        m_w = nullptr;
        return QByteArray(reinterpret_cast<const char*>(xmlBufferContent(m_buffer)), xmlBufferLength(m_buffer));
    }

private:
    xmlBufferPtr m_buffer = nullptr;
    xmlTextWriterPtr m_w = nullptr;
};

// Owns a parsed tree and frees it on scope exit, also when an exception passes through. Node
// pointers taken from the tree are borrowed and die with it. Keep one owner per tree, because a
// copy of this struct would free it a second time.
struct DocXml {
    xmlDocPtr doc = nullptr;
    ~DocXml()
    {
        if (doc) xmlFreeDoc(doc);
    }
};

xmlDocPtr leXml(const QByteArray& texto)
{
    // The explicit "UTF-8" overrides the encoding declared inside the text, which matters because
    // callers re-encode from QString with toUtf8. Blank nodes are dropped, network access is off
    // and parser messages are silenced, so failure shows only as a null result, which callers must
    // check.
    return xmlReadMemory(texto.constData(), int(texto.size()), nullptr, "UTF-8",
                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS);
}

// libxml2 stores a declared prefix apart from the name, so an element written as "ns1:return"
// compares equal to "return". A null node gives an empty string, which matches no element name.
QString nome(xmlNodePtr n) { return n && n->name ? QString::fromUtf8(reinterpret_cast<const char*>(n->name)) : QString(); }

QString textoNo(xmlNodePtr n)
{
    // The content joins the text of the node and its descendants in a newly allocated string that
    // the caller has to free, hence the copy into a QString first.
    xmlChar* c = xmlNodeGetContent(n);
    const QString t = c ? QString::fromUtf8(reinterpret_cast<const char*>(c)) : QString();
    xmlFree(c);
    return t;
}

xmlNodePtr primeiroElemento(xmlNodePtr pai)
{
    // Text and comment nodes are stepped over. A null parent gives null, so calls can be chained
    // down a tree and checked once at the end.
    for (xmlNodePtr c = pai ? pai->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return c;
    return nullptr;
}

QList<xmlNodePtr> elementosFilhos(xmlNodePtr pai)
{
    QList<xmlNodePtr> l;
    for (xmlNodePtr c = pai ? pai->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) l << c;
    return l;
}

QString filho(xmlNodePtr pai, const char* n)
{
    // Only direct children are searched and the first match wins. A present but empty element
    // returns an empty text; an absent one throws, and since the imports read their records inside
    // one try block, a single missing element ends the whole import.
    for (xmlNodePtr c : elementosFilhos(pai))
        if (nome(c) == QLatin1String(n)) return textoNo(c);
    throw provedor::ErroLeitura(s("O elemento \"") + s(n) + s("\" não foi encontrado"));
}

// dataHora expects the local date form, so the service's ISO text is converted first. A date that
// does not convert throws, just like a missing element.
QDateTime dataElemento(xmlNodePtr pai, const char* n) { return provedor::dataHora(ConverteDataISO(filho(pai, n))); }

// One publication element into a record of the provider.
void preenchePublicacao(TListaPublicadorItems& i, xmlNodePtr e, bool advise)
{
    i.NumProcesso = filho(e, "numeroProcesso");
    i.DataDisponibilizacao = dataElemento(e, "dataDivulgacao");
    i.DataPublicacao = dataElemento(e, "dataPublicacao");
    i.DataCadastro = dataElemento(e, "dataCadastro");
    i.Pagina = filho(e, "paginaInicial");
    i.Jornal = filho(e, "descricaoDiario");
    i.Orgao = filho(e, "orgaoDescricao");
    i.Vara = filho(e, "varaDescricao");
    i.Cidade = filho(e, "cidadePublicacao");
    // Order and dispatch are joined by one blank. With "A" in despachoPublicacao, "B" in
    // processoPublicacao and the corrected flag at "1", Texto becomes the correction heading, a
    // carriage return and "A B".
    QString t = filho(e, "despachoPublicacao") + s(" ") + filho(e, "processoPublicacao");
    if (filho(e, "publicacaoCorrigida") == QLatin1String("1")) t = s("PUBLICAÇÃO CORRIGIDA \r") + t;
    i.Texto = t;
    i.CodPublicacao = filho(e, "codPublicacao");
    // The year is stored here because ConfirmaPublicacoesAdvise sends it back together with
    // CodPublicacao. For the other service the element is not looked up at all, so its absence
    // there is no error.
    i.CodArquivo = advise ? filho(e, "anoPublicacao") : QString();
}

QString dataISOSoapproviders(const QString& dataBr)
{
    // "05/03/2024" becomes "2024-03-05"; text that is not a date becomes empty.
    // ImportaPublicacoesRodOdu relies on that empty result to choose its operation.
    const auto d = core::TextoParaDataHora(dataBr);
    return d ? d->date().toString(s("yyyy-MM-dd")) : QString();
}

// Posts an envelope; a SOAP fault (status 500) is an answer like any other.
void postaSoap(const QString& provedor, const QString& url, const QString& acao, const QByteArray& envelope,
               QString& resposta, QString& erro)
{
    // Callers test erro alone: when it is filled, resposta is empty. A refusal from RecusaHttp
    // returns before anything is sent.
    resposta.clear();
    const TransportePublicador t = enderecos::Transporte(provedor, url, true);
    erro = TPublicador::RecusaHttp(t);
    if (!erro.isEmpty()) return;
    net::HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.caFile = t.caFile;
    // SOAP 1.1 expects the action as a quoted string, so the quotation marks are part of the
    // header value.
    r.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"" + acao.toUtf8() + "\""}};
    r.body = envelope;
    const net::HttpResponse h = net::httpExchange(r);
    // The order separates an exchange that did not complete from one answered with a bad status. A
    // 500 whose body contains "Fault" passes as an answer so that loginRecusado can examine it; a
    // 500 with a plain error page ends as a status message, as a 404 does.
    if (!h.completed)
        erro = h.error;
    else if ((h.status >= 200 && h.status <= 299) || (h.status == 500 && h.body.contains("Fault")))
        resposta = QString::fromUtf8(h.body);
    else
        erro = TPublicador::MensagemStatus(h.status, h.body);
}

bool loginRecusado(const QString& resposta)
{
    // Both fragments are required, so a publication that merely quotes the phrase is not taken for
    // a refused login. The cut-off word "incorret" matches its singular and plural endings.
    return resposta.contains(s("Login ou senha incorret")) && resposta.contains(s("</faultstring>"));
}

void logRodOdu(const QString& texto)
{
    // The date in the name starts a new log each day, for example RodOdu_05-03-2024. PastaRodOdu
    // creates the folder on the way.
    core::GravaLog(soap::PastaRodOdu(), s("RodOdu_") + QDate::currentDate().toString(s("dd-MM-yyyy")), texto);
}

void auditoriaRodOdu(const QString& par1, const QString& par2, const QString& cliente = {})
{
    // par1 labels the entry and par2 holds its value. The third argument is the user in outcome
    // entries but the end date in the "Periodo" entry.
    core::GravaSeg(s("importPubWJ"), s("RodOdu"), par1, par2, cliente);
}

void auditoriaAdvise(const QString& par1, const QString& par2, const QString& cliente = {})
{
    core::GravaSeg(s("importPubADvise"), s("Advise"), par1, par2, cliente);
}

void gravaArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    // A file that cannot be opened is passed over silently; the import goes on without its display
    // copy.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(conteudo);
}

QString urlRodOdu(const QString& operacao)
{
    return enderecos::Endereco(s("RodOdu")) + s("/RododuServices/wsPublicacao.asmx?op=") + operacao;
}

// Both operations share this address and are told apart by the "#..." suffix of the action and by
// the envelope's element. EnvelopeAdvise also derives its namespace from it, so a change here
// alters the envelope too.
QString urlAdvise() { return enderecos::Endereco(s("Advise")) + s("/integracaoPublicacao.php"); }

} // namespace

namespace soap {

QByteArray EnvelopeRodOdu(const QString& operacao, const QList<QPair<QString, QString>>& filhos)
{
    Escritor w;
    w.inicia("soap:Envelope");
    w.atributo("xmlns:xsi", kXsi);
    w.atributo("xmlns:xsd", kXsd);
    w.atributo("xmlns:soap", kSoapEnv);
    w.inicia("soap:Body");
    w.inicia(operacao.toUtf8());
    // The default namespace on the operation element is inherited by its children, which is why
    // the parameters can be written with plain names. They go out in the order of the list.
    w.atributo("xmlns", enderecos::NamespaceRodOdu().toUtf8());
    for (const auto& [n, v] : filhos) w.elemento(n, v);
    w.fecha();
    w.fecha();
    w.fecha();
    return w.termina();
}

QByteArray EnvelopeAdvise(const QString& operacao, const QList<QPair<QString, QString>>& filhos)
{
    Escritor w;
    w.inicia("soapenv:Envelope");
    w.atributo("xmlns:xsi", kXsi);
    w.atributo("xmlns:xsd", kXsd);
    w.atributo("xmlns:soapenv", kSoapEnv);
    w.atributo("xmlns:int", (s("urn:") + urlAdvise()).toUtf8());
    // Opened and closed at once to give an empty Header, which must stand before the Body.
    w.inicia("soapenv:Header");
    w.fecha();
    w.inicia("soapenv:Body");
    // Only the operation carries the "int:" prefix bound above; the parameters are written without
    // a namespace.
    w.inicia((s("int:") + operacao).toUtf8());
    w.atributo("soapenv:encodingStyle", kSoapEnc);
    for (const auto& [n, v] : filhos) w.elemento(n, v);
    w.fecha();
    w.fecha();
    w.fecha();
    return w.termina();
}

QString PastaRodOdu()
{
    const QString pasta = core::PastaTemp() + s("IntegracaoRodOdu/");
    // One mkpath call creates both the base folder and its XML subfolder, and succeeds when they
    // exist. The returned path ends in a slash, so callers append file names directly.
    QDir().mkpath(pasta + s("XML"));
    return pasta;
}

std::function<void(const QString&)>& AbreArquivo()
{
    // The static lives for the whole process, so assigning through the returned reference changes
    // it for later callers. It is called without a check and must not be left empty.
    static std::function<void(const QString&)> f = [](const QString& c) { ui_common::ExecutaArquivo(c); };
    return f;
}

} // namespace soap

// --- RodOdu -----------------------------------------------------------------------------------

bool ImportaPublicacoesRodOdu(CaixaLog* log, const QString& usuario, const QString& senha, const QString& grupo,
                              const QString& dataInicio, const QString& dataFim, bool mostrarXml)
{
    try {
        const QString inicio = dataISOSoapproviders(dataInicio);
        const QString fim = dataISOSoapproviders(dataFim);
        // One unusable date is enough to drop the period: the other operation is then asked,
        // without dates and without intExportada.
        const bool periodo = !inicio.isEmpty() && !fim.isEmpty();
        const QString operacao = periodo ? s("getPublicacoes") : s("getPublicacoesNaoExportadas");
        const QString resultado = operacao + s("Result");
        const QString pasta = soap::PastaRodOdu();

        // The password is a parameter so that the display copy and the posted request come from
        // the same code and differ only in that value.
        const auto envelope = [&](const QString& senhaEnviada) {
            if (periodo)
                return soap::EnvelopeRodOdu(operacao, {{s("strUsuario"), usuario}, {s("dteDataInicial"), inicio},
                                                       {s("dteDataFinal"), fim}, {s("strSenha"), senhaEnviada},
                                                       {s("intCodGrupo"), grupo}, {s("intExportada"), s("1")}});
            return soap::EnvelopeRodOdu(operacao, {{s("strUsuario"), usuario}, {s("strSenha"), senhaEnviada},
                                                   {s("intCodGrupo"), grupo}});
        };
        // Computed once, so the request and answer copies of one import share the same time stamp.
        const QString base = pasta + s("XML/XML_") + QDateTime::currentDateTime().toString(s("yyyy-MM-dd-HH-mm-ss"));
        if (mostrarXml) gravaArquivo(base + s("_req.XML"), envelope(s("***")));

        auditoriaRodOdu(s("Grupo"), grupo);
        auditoriaRodOdu(s("User"), usuario);
        if (periodo) auditoriaRodOdu(s("Periodo"), inicio, fim);
        auditoriaRodOdu(s("Metodo"), operacao);

        QString resposta, erro;
        postaSoap(s("RodOdu"), urlRodOdu(operacao), enderecos::NamespaceRodOdu() + operacao, envelope(senha), resposta, erro);
        if (!erro.isEmpty()) {
            auditoriaRodOdu(s("Error"), erro, usuario);
            ui::error(s("Erro ao comunicar com o servidor da RodOdu.\rVerifique se o servidor da RodOdu está com sobrecarga ou "
                        "sua internet desconectada.\r")
                      + erro);
            return false;
        }
        // Tested after erro because a refused login arrives as a fault, which postaSoap hands over
        // as a normal answer.
        if (loginRecusado(resposta)) {
            auditoriaRodOdu(s("Error"), resposta, usuario);
            ui::warning(s("O login ou senha inválido!"));
            return false;
        }
        const QString caminho = SalvaArquivoPublicador(resposta, s("xml"), s("RodOdu"));
        UltimoArquivoPublicador() = caminho;
        if (caminho.isEmpty() || !QFile::exists(caminho)) {
            const QString m = s("O arquivo recebido não foi encontrado no diretório ") + caminho;
            ui::error(m);
            core::GravaLog({}, {}, m);
            return false;
        }
        const QString texto = LeArquivoTexto(caminho);
        if (mostrarXml) gravaArquivo(base + s("_ret.XML"), texto.toUtf8());

        // Cuts the result element out of the envelope, tags included, so that it becomes the root
        // of its own document. With the opening tag at 100 and the 23-character closing tag of
        // getPublicacoesResult at 500, the piece is 500 + 23 - 100 = 423 characters. The opening
        // tag has to match exactly, without attributes.
        const QString abre = s("<") + resultado + s(">");
        const QString fecha = s("</") + resultado + s(">");
        const qsizetype a = texto.indexOf(abre);
        const qsizetype f = a < 0 ? -1 : texto.indexOf(fecha, a);
        const QString parte = a < 0 || f < 0 ? QString() : texto.mid(a, f + fecha.size() - a);
        // A missing result and an empty one are treated alike: an audit entry and false, with no
        // message to the user.
        if (parte.isEmpty() || parte == abre + fecha) {
            if (mostrarXml) soap::AbreArquivo()(base + s("_ret.XML"));
            auditoriaRodOdu(s("Result"), s("Sem Registro"), usuario);
            return false;
        }
        DocXml doc{leXml(parte.toUtf8())};
        if (!doc.doc) throw provedor::ErroLeitura(s("O retorno da RodOdu não é um XML válido"));
        const xmlNodePtr raiz = xmlDocGetRootElement(doc.doc);
        const QList<xmlNodePtr> filhos = elementosFilhos(raiz);
        // Counts the child elements before the name filter below, so it can exceed the number of
        // records built.
        auditoriaRodOdu(s("RetQtdPub"), QString::number(filhos.size()), usuario);

        TListaPublicador lista;
        for (xmlNodePtr e : filhos) {
            if (nome(e) != QLatin1String("publicacao")) continue;
            TListaPublicadorItems registro;
            provedor::preencheComuns(registro, TextoTipoPublicador(TPublicadoresType::pubRodOdu));
            registro.PublicadorType = TPublicadoresType::pubRodOdu;
            preenchePublicacao(registro, e, false);
            registro.UsuarioPublicador = usuario;
            registro.ConfigParam1 = grupo;
            // A period is recorded in ISO form; otherwise the dates stay as typed, and two empty
            // ones leave just " - ".
            registro.ConfigParam2 = periodo ? inicio + s(" - ") + fim : dataInicio + s(" - ") + dataFim;
            lista.Add() = registro;
        }
        if (lista.isEmpty()) return false;
        return GravaPublicacoes(log, lista, usuario, cpRodOdu, senha) > 0;
    } catch (const std::exception& e) {
        // Reached before the store has received anything if reading failed, because the list is
        // handed over only after the loop finishes.
        const QString m = QString::fromUtf8(e.what());
        logRodOdu(s("Erro na rotina WS ") + m);
        ui::error(s("Erro ao processar as informações!\r") + m);
        return false;
    }
}

bool ConfirmaPublicacoesRodOdu(CaixaLog* log, const QString& usuario, const QString& senha, TListaPublicador& lista)
{
    soap::PastaRodOdu();
    QStringList ids;
    // Records already present count as well as new ones, so a publication stored earlier but left
    // unconfirmed can be confirmed now. Codes 101 and 102 are sent as "101|102".
    for (int k = 0; k < lista.Count(); ++k)
        if (lista.Items(k).Inserido || lista.Items(k).JaInserido) ids << lista.Items(k).CodPublicacao;
    if (ids.isEmpty()) {
        linha(log, s(" Nenhuma publicação para confirmar"));
        return false;
    }
    QString resposta, erro;
    postaSoap(s("RodOdu"), urlRodOdu(s("setPublicacoes")), enderecos::NamespaceRodOdu() + s("setPublicacoes"),
              soap::EnvelopeRodOdu(s("setPublicacoes"), {{s("strUsuario"), usuario}, {s("strSenha"), senha},
                                                         {s("strPublicacoes"), ids.join(QLatin1Char('|'))}}),
              resposta, erro);
    if (!erro.isEmpty()) {
        logRodOdu(s("Erro ao confirmar publicações ") + erro);
        return false;
    }
    // Confirmation is recognised by this exact text. A fault that came through as an answer does
    // not contain it and therefore gives false.
    const bool ok = resposta.contains(s("<setPublicacoesResult>0</setPublicacoesResult>"));
    if (!ok) {
        logRodOdu(s("Confirmação NÃO realizada"));
        logRodOdu(s("A RodOdu não detalha o motivo do erro, só retorna \"1\""));
    }
    return ok;
}

// --- Advise -----------------------------------------------------------------------------------

bool ImportaPublicacoesAdvise(CaixaLog* log, const QString& usuario, const QString& senha, const QString& dataInicio,
                              const QString& dataFim, const QString& grupo, bool jaImportadas, int& quantidade)
{
    // Stays at -1 on the failure paths, so a caller can tell a failed import from 0, an answer
    // without publications. Otherwise it takes the result of GravaPublicacoes.
    quantidade = -1;
    ui::MostraMensagem(s("COMUNICANDO COM O ADVISE, AGUARDE...."), 99);
    try {
        QString ini = dataInicio, fim = dataFim;
        // A blank start replaces both dates, even when an end was given. On 10/03/2024 the range
        // would be 01/01/2000 to 25/03/2024.
        if (ini.trimmed().isEmpty()) {
            ini = s("01/01/2000");
            fim = QDate::currentDate().addDays(15).toString(s("dd/MM/yyyy"));
        }
        ini = dataISOSoapproviders(ini);
        fim = dataISOSoapproviders(fim);
        QList<QPair<QString, QString>> filhos{{s("strUsuario"), usuario}, {s("strSenha"), senha},
                                              {s("dteDataInicial"), ini}, {s("dteDataFinal"), fim}};
        bool numero = false;
        // Blank or non-numeric text and negative numbers leave the group element out, while "0" is
        // sent. Going through int also normalises the text: " 007 " is sent as "7".
        const int codigoGrupo = grupo.trimmed().toInt(&numero);
        if (numero && codigoGrupo >= 0) filhos.append({s("intCodGrupo"), QString::number(codigoGrupo)});
        filhos.append({s("intExportada"), jaImportadas ? s("1") : s("0")});
        auditoriaAdvise(s("Grupo"), grupo);
        auditoriaAdvise(s("User"), usuario);
        auditoriaAdvise(s("Periodo"), ini, fim);

        QString resposta, erro;
        postaSoap(s("Advise"), urlAdvise(), urlAdvise() + s("#getPublicacoes"), soap::EnvelopeAdvise(s("getPublicacoes"), filhos),
                  resposta, erro);
        if (!erro.isEmpty()) {
            auditoriaAdvise(s("Error"), erro, usuario);
            // The waiting message opened at the start is closed before a dialog appears; a new
            // exit path has to do the same.
            ui::FechaMensagem(s("Fechando."));
            ui::error(s("Erro ao comunicar com o servidor da Advise.\rTalvez o servidor da Advise esteja sobrecarregado ou sua "
                        "internet desconectada.\r")
                      + erro);
            return false;
        }
        if (loginRecusado(resposta)) {
            auditoriaAdvise(s("Error"), resposta, usuario);
            ui::FechaMensagem(s("Fechando."));
            ui::warning(s("O login e\\ou senha inválido !"));
            return false;
        }
        const QString caminho = SalvaArquivoPublicador(resposta, s("xml"), s("Advise"));
        UltimoArquivoPublicador() = caminho;
        if (caminho.isEmpty() || !QFile::exists(caminho)) {
            ui::FechaMensagem(s("Fechando."));
            const QString m = s("O arquivo recebido não foi encontrado no diretório ") + caminho;
            ui::error(m);
            core::GravaLog({}, {}, m);
            return false;
        }
        DocXml doc{leXml(LeArquivoTexto(caminho).toUtf8())};
        if (!doc.doc) throw provedor::ErroLeitura(s("O retorno da Advise não é um XML válido"));
        xmlNodePtr n = primeiroElemento(xmlDocGetRootElement(doc.doc)); // the body
        // From here the search follows the first child element at each level until it meets
        // "return" or runs out of children.
        n = primeiroElemento(n);                                        // the operation's response
        while (n && nome(n) != QLatin1String("return")) n = primeiroElemento(n);
        // Faults other than a refused login end here: the descent goes through Fault into
        // faultcode, which holds only text, and finds no "return".
        if (!n) throw provedor::ErroLeitura(s("O elemento \"return\" não foi encontrado"));

        const QList<xmlNodePtr> itens = elementosFilhos(n);
        auditoriaAdvise(s("RetQtdPub"), QString::number(itens.size()), usuario);
        // User and group are remembered only once an answer has proved readable.
        core::GravaConfigLocal(s("AdviseIntegracao"), s("Usuario"), usuario);
        core::GravaConfigLocal(s("AdviseIntegracao"), s("Grupo"), grupo);
        TListaPublicador lista;
        for (xmlNodePtr e : itens) {
            if (nome(e) != QLatin1String("item")) continue;
            TListaPublicadorItems registro;
            provedor::preencheComuns(registro, s("Advise"));
            preenchePublicacao(registro, e, true);
            registro.UsuarioPublicador = usuario;
            registro.ConfigParam1 = grupo;
            registro.ConfigParam2 = ini + s(" - ") + fim;
            lista.Add() = registro;
        }
        ui::FechaMensagem(s("Fechando...."));
        quantidade = lista.Count();
        if (quantidade > 0) quantidade = GravaPublicacoes(log, lista, usuario, cpAdvise, senha);
        return quantidade > 0;
    } catch (const std::exception& e) {
        const QString m = QString::fromUtf8(e.what());
        auditoriaAdvise(s("Error"), m, usuario);
        // Needed because quantidade may already hold the list's count when the store throws.
        quantidade = -1;
        ui::FechaMensagem(s("Fechando."));
        ui::error(s("Erro ao processar ") + m);
        return false;
    }
}

bool ConfirmaPublicacoesAdvise(TListaPublicador& lista, CaixaLog* log, const QString& usuario, const QString& senha)
{
    QStringList pares;
    for (int k = 0; k < lista.Count(); ++k) {
        const TListaPublicadorItems& i = lista.Items(k);
        // Builds "code,year" pairs from the two fields preenchePublicacao filled, for example
        // "101,2024|102,2024" after joining. The list must therefore come back with CodArquivo
        // intact.
        if (i.Inserido || i.JaInserido) pares << i.CodPublicacao + s(",") + i.CodArquivo;
    }
    if (pares.isEmpty()) {
        linha(log, s(" Nenhuma publicação para confirmar"));
        return false;
    }
    QString resposta, erro;
    postaSoap(s("Advise"), urlAdvise(), urlAdvise() + s("#setPublicacoes"),
              soap::EnvelopeAdvise(s("setPublicacoes"), {{s("strUsuario"), usuario}, {s("strSenha"), senha},
                                                         {s("strCodAnoPublicacao"), pares.join(QLatin1Char('|'))}}),
              resposta, erro);
    if (!erro.isEmpty()) {
        core::GravaLog({}, {}, s("Erro ao confirmar publicações ") + erro);
        return false;
    }
    // The comparison includes the type attribute and its prefixes, so the same zero written in
    // another form counts as not confirmed.
    const bool ok = resposta.contains(s("<return xsi:type=\"xsd:int\">0</return>"));
    if (ok) {
        linha(log, s(" Publicações confirmadas com sucesso\""));
    } else {
        linha(log, s(" Confirmação NÃO realizada"));
        linha(log, s(" A Advise não detalha o motivo do erro, só retorna \"1\""));
    }
    return ok;
}

} // namespace lavrix::publications
