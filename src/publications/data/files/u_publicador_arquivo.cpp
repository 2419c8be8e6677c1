/*
 * Reads provider files into a TListaPublicador, which GravaPublicacoes then stores in one call.
 * RodOdu text goes from ImportaArquivoPublicador to LeArquivoRodOdu, which decodes the bytes,
 * splits the lines and fills one item per line; Destaque XML fills its items from a libxml2 tree.
 * InfoCons XML is not stored here but rewritten as a RodOdu layout-04 text file. A bad RodOdu line
 * or Destaque element is reported and skipped while the rest goes on, whereas an unreadable
 * InfoCons date abandons the whole conversion.
 */
#include "publications/data/files/u_publicador_arquivo.h"

#include "core/audit/audit.h"
#include "core/routines/datas.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/ui/prompt.h"
#include "publications/rules/numeroprocessocnj.h"
#include "publications/data/u_publicador.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <stdexcept>

namespace lavrix::publications {

namespace {

// The trailing blank belongs to the marker: the date is read right after the marker's length, so
// dropping the blank would shift the ten characters.
const QString kMarcaDisponibilizacao = QStringLiteral("Data Disponibilização: ");

// Windows-1252 at 0x80-0x9F; unassigned bytes as U+FFFD.
constexpr char16_t kCp1252AltoArquivo[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Years up to 1899 count as no date, so 30/12/1899 is handled like a missing one.
bool dataValida(const QDate& d) { return d.isValid() && d.year() > 1899; }

// Anything after ten characters is ignored, so "15/03/2024 10:30" gives the day alone. "5/3/2024"
// is invalid, since day and month need two digits.
QDate dataBr(const QString& texto) { return QDate::fromString(texto.trimmed().left(10), QStringLiteral("dd/MM/yyyy")); }

// dd/mm/yyyy, or yyyymmdd (first eight characters) when there is no "/".
QDate dataPublicacaoRodOdu(const QString& campo)
{
    const QString t = campo.trimmed();
    if (t.contains(QLatin1Char('/'))) return dataBr(t);
    // The cut also drops the comma that ConverteXMLInfoCons puts after the date: "20240315," is
    // read as 15 March 2024.
    return QDate::fromString(t.left(8), QStringLiteral("yyyyMMdd"));
}

// Frees the tree on every way out of the scope, early returns and exceptions included. Nodes
// belong to the tree, so node pointers must not outlive this holder, and it must not be copied, or
// the same tree would be freed twice.
struct DocXml {
    xmlDocPtr doc = nullptr;
    ~DocXml() { if (doc) xmlFreeDoc(doc); }
};

xmlDocPtr carregaXml(const QString& caminho)
{
    const QByteArray nome = QFile::encodeName(caminho);
    // The options forbid network access while parsing and silence the parser's own messages; a
    // failed parse shows up as a null document, which callers must test.
    return xmlReadFile(nome.constData(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
}

QString nomeElemento(xmlNodePtr n) { return QString::fromUtf8(reinterpret_cast<const char*>(n->name)); }

// Looks at direct children, not deeper ones, and returns the first with that exact name, case
// included. Null means there is none.
xmlNodePtr filho(xmlNodePtr pai, const char* nome)
{
    for (xmlNodePtr c = pai->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, reinterpret_cast<const xmlChar*>(nome)) == 0) return c;
    return nullptr;
}

// Accepts null, so it can be chained with filho for optional elements. The content includes the
// text of nested elements, and libxml2 hands it over as a buffer that the caller must free.
QString textoNo(xmlNodePtr n)
{
    if (!n) return {};
    xmlChar* t = xmlNodeGetContent(n);
    const QString r = t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
    xmlFree(t);
    return r;
}

// The value of a child element; a missing element is an error.
QString obrigatorio(xmlNodePtr pai, const char* nome)
{
    // Absence is what throws; an element that is present but empty passes as an empty text.
    xmlNodePtr n = filho(pai, nome);
    if (!n) throw std::runtime_error(std::string("elemento ausente: ") + nome);
    return textoNo(n);
}

QDateTime dataHoraCurta(const QString& texto)
{
    const QString t = texto.trimmed();
    // Each format must match the whole text: "15/03/2024 10:30" fails the first and is read by the
    // second. A date alone becomes midnight.
    for (const char* f : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

bool extensaoXml(const QString& caminho) { return caminho.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive); }

} // namespace

QString DecodificaArquivoRodOdu(const QByteArray& bytes)
{
    // Being stateless, the decoder counts a multi-byte sequence cut off at the end of the input as
    // an error instead of holding it for a later call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (!utf8.hasError()) return texto;
    // One invalid sequence anywhere sends the entire input through the fallback, so a single text
    // never mixes the two encodings.
    texto.clear();
    texto.reserve(bytes.size());
    for (char c : bytes) {
        // A plain char may be signed, which would make bytes from 0x80 up negative and defeat the
        // range test below.
        const auto b = static_cast<unsigned char>(c);
        // Byte 0x93 takes entry 0x93 - 0x80 = 19 of the table. Bytes below 0x80 or from 0xA0 up
        // have the same number in Unicode and are used directly.
        texto.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252AltoArquivo[b - 0x80]) : QChar(b));
    }
    return texto;
}

QStringList CamposLinhaRodOdu(const QString& linha)
{
    // Empty parts are kept because fields are found by position: "04;;;;;;X" gives "04", an empty
    // field and "X".
    return linha.split(QStringLiteral(";;;"), Qt::KeepEmptyParts);
}

// False means the file could not be read. A line that fails is logged and skipped and the result
// stays true, so callers must expect an empty or shorter list. Items are appended; the list is not
// cleared first.
bool LeArquivoRodOdu(const QString& caminho, CaixaLog* log, TListaPublicador& lista, int tipoArquivo)
{
    const QString usuario = core::session().userCode;
    QStringList linhas;
    try {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(f.errorString().toStdString());
        const QString texto = DecodificaArquivoRodOdu(f.readAll());
        for (QString l : texto.split(QLatin1Char('\n'))) {
            // Files with CR LF or plain LF endings give the same lines. Blank lines are dropped
            // here, so the line numbers in the log count the non-blank ones.
            if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
            if (!l.trimmed().isEmpty()) linhas << l;
        }
    } catch (const std::exception& e) {
        const QString msg = QString::fromUtf8(e.what());
        AdicionaLinhaLogHora(log, QStringLiteral(" [Falha] Não foi possível importar o arquivo Rododu, verifique se o layout está correto"));
        core::GravaSegPar5(QStringLiteral("ImpRodOduTxt"), QStringLiteral("RodOduTxt"), QStringLiteral("ErroImpArq"), msg,
                           {}, usuario);
        return false;
    }
    // Every kind other than cpRodOdu03 is read as layout 04.
    const bool v3 = tipoArquivo == cpRodOdu03;
    const int n = static_cast<int>(linhas.size());
    AdicionaLinhaLogHora(log, QStringLiteral(" Extraindo as publicações recebidas (%1) ").arg(n));
    for (int k = 1; k <= n; ++k) {
        AdicionaLinhaLogHora(log, QStringLiteral(" Extraindo as publicações recebidas (%1/%2) ").arg(k).arg(n));
        try {
            QString l = linhas.at(k - 1);
            l.remove(QChar(0));
            const QStringList c = CamposLinhaRodOdu(l);
            // The highest index read below, counted from 0. Layout 04 thus needs 17 fields: a line
            // with 16 is rejected, because 16 <= 16, while extra fields are accepted. This check
            // is what keeps each c.at() below in range.
            const int ultimo = v3 ? 9 : 16;
            if (c.size() <= ultimo)
                throw std::runtime_error(QStringLiteral("a linha tem %1 campos; o layout pede %2")
                                             .arg(c.size()).arg(ultimo + 1).toStdString());
            QString alertas;
            // Positions count from 0 here, so 4 and 11 are the fields that RegistroRodOdu numbers
            // 5 and 12.
            QDate publicacao = dataPublicacaoRodOdu(c.at(v3 ? 4 : 11));
            if (!dataValida(publicacao)) {
                // A bad date does not lose the line. The substitute must be settled before the
                // availability date, which may copy it below.
                publicacao = core::RecuaDiasUteis(1, QDate::currentDate());
                alertas += QStringLiteral("Data de publicação inválida, foi substituída pelo dia útil anterior à data da importação. ");
            }
            const QString texto = c.at(v3 ? 9 : 16);
            QDate disponibilizacao;
            const qsizetype marca = texto.indexOf(kMarcaDisponibilizacao);
            if (marca >= 0) disponibilizacao = dataBr(texto.mid(marca + kMarcaDisponibilizacao.size(), 10));
            if (!dataValida(disponibilizacao)) {
                disponibilizacao = publicacao;
                alertas += QStringLiteral("Não foi encontrada uma data de disponibilização válida nessa publicação, foi assumida a mesma data da publicação. ");
            }
            QString alerta;
            if (!alertas.isEmpty()) {
                // The alert goes to three places: the log, the audit record and the item itself,
                // so it stays with the publication.
                alerta = QStringLiteral("***** ATENÇÃO!!! ALERTA: ") + alertas + QStringLiteral(" ***** ");
                AdicionaLinhaLogHora(log, QStringLiteral(" Alerta ao extrair linha %1: ").arg(k) + alerta);
                core::GravaSegPar5(QStringLiteral("ImpPublicacao"), QStringLiteral("RodOduTxt"),
                                   QStringLiteral("AlertaExtrairLin"), QStringLiteral("TrataData"), alerta, usuario);
            }
            AdicionaLinhaLogHora(log, QStringLiteral(" Extraindo arquivo (%1/%2)").arg(k).arg(n));
            // Added after the field count is checked, so a line that is too short leaves no
            // half-filled item in the list.
            TListaPublicadorItems& i = lista.Add();
            i.PublicadorType = v3 ? TPublicadoresType::pubRodOdu3 : TPublicadoresType::pubRodOdu4;
            i.Publicador = TextoTipoPublicador(i.PublicadorType);
            i.UsuarioPublicador = usuario;
            i.Usuario = usuario;
            i.DataRecebimento = QDateTime::currentDateTime();
            i.NumProcesso = c.at(v3 ? 2 : 9);
            i.Pagina = c.at(v3 ? 5 : 8);
            // Layout 03 has one field for both, so Jornal and Tribunal take the same value there;
            // layout 04 has one for each.
            i.Jornal = c.at(v3 ? 6 : 12);
            i.Tribunal = c.at(v3 ? 6 : 13);
            i.Vara = c.at(v3 ? 7 : 14);
            if (!v3) i.Cidade = c.at(15);
            i.Texto = texto;
            i.Status = 0;
            i.CodPublicacao = QStringLiteral("-1");
            i.CodArquivo = QStringLiteral("ARQUIVO");
            i.Alerta = alerta;
            i.DataPublicacao = QDateTime(publicacao, QTime(0, 0));
            i.DataCadastro = i.DataPublicacao;
            i.DataDisponibilizacao = QDateTime(disponibilizacao, QTime(0, 0));
        } catch (const std::exception& e) {
            const QString msg = QString::fromUtf8(e.what());
            AdicionaLinhaLogHora(log, QStringLiteral(" Erro ao extrair linha %1: ").arg(k) + msg);
            core::GravaSegPar5(QStringLiteral("ImpRodOduTxt"), QStringLiteral("RodOduTxt"), QStringLiteral("ErroExtrairLin"),
                               msg, {}, usuario);
        }
    }
    return true;
}

// Returns 0 both when the file cannot be read and when nothing new was stored; the log is what
// tells the two apart.
int ImportaArquivoPublicador(CaixaLog* log, int tipoArquivo, const QString& caminho)
{
    AdicionaLinhaLogHora(log, QStringLiteral(" Extraindo arquivo...."));
    TListaPublicador lista;
    int novos = 0;
    if (LeArquivoRodOdu(caminho, log, lista, tipoArquivo)) {
        if (!lista.isEmpty()) novos = GravaPublicacoes(log, lista, {}, tipoArquivo, {});
        AdicionaLinhaLogHora(log, QStringLiteral(" Registros importados: %1").arg(novos));
    } else {
        AdicionaLinhaLogHora(log, QStringLiteral(" [Falha] O arquivo não foi importado"));
    }
    return novos;
}

// Treats every child element of the root as one publication, whatever its name. The result does
// not report success: publications are stored inside the function, and problems with single ones
// are shown to the user.
bool ImportaXMLDestaque(CaixaLog* log, const QString& caminho, QString& arquivoConvertido)
{
    arquivoConvertido.clear();
    if (!QFileInfo::exists(caminho) || !extensaoXml(caminho)) return false;
    DocXml xml;
    xml.doc = carregaXml(caminho);
    if (!xml.doc) return false;
    xmlNodePtr raiz = xmlDocGetRootElement(xml.doc);
    if (!raiz) return false;
    TListaPublicador lista;
    const QString usuario = core::session().userCode;
    for (xmlNodePtr e = raiz->children; e; e = e->next) {
        if (e->type != XML_ELEMENT_NODE) continue;
        try {
            const QString dataTexto = obrigatorio(e, "DataPublicacao");
            const QDateTime data = dataHoraCurta(dataTexto);
            if (!data.isValid()) throw std::runtime_error("data de publicação ilegível: " + dataTexto.toStdString());
            // Built apart and moved into the list as the last step, so an element missing halfway
            // through adds nothing.
            TListaPublicadorItems item;
            item.Publicador = QStringLiteral("Destaque");
            item.ConfigParam2 = dataTexto;
            item.DataRecebimento = QDateTime::currentDateTime();
            item.Usuario = usuario;
            item.NumProcesso = cnj::DigitosProcesso(obrigatorio(e, "Processo"));
            item.DataPublicacao = data;
            item.DataCadastro = data;
            // Derived from the publication date through SubtraiDias and set to midnight, while the
            // publication date keeps any time read from the file.
            item.DataDisponibilizacao = QDateTime(core::SubtraiDias(1, true, data.date()), QTime(0, 0));
            item.Pagina = obrigatorio(e, "Pagina");
            item.Jornal = obrigatorio(e, "Diario");
            item.Texto = obrigatorio(e, "Obs") + QStringLiteral("\n\r") + obrigatorio(e, "Texto");
            item.Status = 0;
            item.CodPublicacao = obrigatorio(e, "Codigo");
            item.CodArquivo = obrigatorio(e, "CodigoRelacional");
            lista.Add() = std::move(item);
        } catch (const std::exception&) {
            // Codigo may be the very element that is missing, so it is read here without
            // obrigatorio; a throw inside this handler would end the whole import.
            ui::error(QStringLiteral("Erro ao processar a publicação ") + textoNo(filho(e, "Codigo")));
        }
    }
    // Publications that were read are stored even when others in the file failed.
    if (!lista.isEmpty()) GravaPublicacoes(log, lista, {}, cpDestaque, {});
    return false;
}

bool ConverteXMLInfoCons(const QString& caminho, QString& arquivoConvertido, QList<QStringList>* campos)
{
    arquivoConvertido.clear();
    if (campos) campos->clear();
    if (!QFileInfo::exists(caminho) || !extensaoXml(caminho)) return false;
    try {
        DocXml xml;
        xml.doc = carregaXml(caminho);
        if (!xml.doc) return false;
        xmlNodePtr raiz = xmlDocGetRootElement(xml.doc);
        if (!raiz) return false;
        QStringList linhas;
        QList<QStringList> todos;
        for (xmlNodePtr e = raiz->children; e; e = e->next) {
            // Other elements, and text between the elements, are passed over.
            if (e->type != XML_ELEMENT_NODE || nomeElemento(e) != QLatin1String("Publicacoes")) continue;
            QString dataTexto = textoNo(filho(e, "DataPub")).trimmed();
            // DataPub wins and DataDiv is the fallback. With neither, the publication is left out,
            // while a date that is present but unreadable ends the conversion with false, before
            // any file has been written.
            if (dataTexto.isEmpty()) dataTexto = textoNo(filho(e, "DataDiv")).trimmed();
            if (dataTexto.isEmpty()) continue;
            const QDate data = dataBr(dataTexto);
            if (!data.isValid()) throw std::runtime_error("data ilegível");
            const QString materia = textoNo(filho(e, "Materia"));
            const QString processo = textoNo(filho(e, "Processo"));
            QString texto = materia.isEmpty() ? QString() : materia + QStringLiteral("\n\r");
            texto += textoNo(filho(e, "Publicacao"));
            // The order is the layout itself: 19 entries that put the digits at index 9, the date
            // at 11 and the text at 16, where LeArquivoRodOdu reads them. Moving, adding or
            // removing an entry would shift everything after it.
            const QStringList c = {
                QStringLiteral("04"), QString(), textoNo(filho(e, "Nome")), QString(), QStringLiteral("''"),
                QString(), QString(), QStringLiteral("''"), QStringLiteral("''"), cnj::DigitosProcesso(processo),
                processo, DataParaAAAAMMDD(data) + QLatin1Char(','), QStringLiteral("'0'"),
                textoNo(filho(e, "Diario")), textoNo(filho(e, "Identificacao")), QString(), texto,
                QStringLiteral("infocons"), QStringLiteral("''"),
            };
            // Line breaks must go, because the readers take one line as one record.
            linhas << RemoveQuebrasLinha(c.join(QStringLiteral(";;;")));
            QStringList limpos;
            for (const QString& campo : c) limpos << RemoveQuebrasLinha(campo);
            todos << limpos;
        }
        if (linhas.isEmpty()) return false;
        const QString pasta = core::PastaTemp() + QStringLiteral("IntegracaoInfoCons/");
        if (!QDir().mkpath(pasta)) return false;
        const QString nome = pasta + QStringLiteral("integracaoinfocons_")
                             + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyy_HHmmss")) + QStringLiteral(".txt");
        QFile f(nome);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        f.write(linhas.join(QStringLiteral("\r\n")).toUtf8());
        f.write("\r\n");
        f.close();
        if (!QFileInfo::exists(nome)) return false;
        // Set as the last step: on every false return the path stays empty, and so does campos if
        // it was given.
        arquivoConvertido = nome;
        if (campos) *campos = todos;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace lavrix::publications
