/*
 * Holds a .docx package in memory as a list of zip entries, appends the body of another package to
 * it, fills in variables and writes it out again. appendBody works on libxml2 trees: it copies the
 * item's body nodes, then brings along the parts, styles, lists and notes they refer to,
 * renumbered or renamed to fit this document. Styles come before lists, because a copied style can
 * name a list too. Variables are replaced only in the main document part as it stands at that
 * moment, so text appended afterwards keeps its placeholders.
 */
#include "platform/docx/docxassembly.h"

#include "platform/xml/xmlinternal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <functional>
#include <memory>
#include <unzip.h>
#include <zip.h>

namespace lavrix::docx {

namespace {

using lavrix::xml::internal::documentBytes;
using lavrix::xml::internal::fromXmlChar;
using lavrix::xml::internal::readSafely;

const char* const kMontagemW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// The namespace of the elements inside a .rels part. kMontagemRNs below is that of the attributes
// in the text, such as r:id and r:embed, that name a relationship.
const char* const kMontagemRelsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
const char* const kMontagemRNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const kMontagemTiposNs = "http://schemas.openxmlformats.org/package/2006/content-types";
const char* const kMontagemTipoEstilos = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
const char* const kMontagemTipoNumeracao = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering";

// Part names as the zip stores them, without a leading slash. The content types and absolute
// relationship targets write the same names with one, so code that passes between the two adds or
// removes it.
const QByteArray kMontagemDocumento = QByteArrayLiteral("word/document.xml");
const QByteArray kMontagemRelsDocumento = QByteArrayLiteral("word/_rels/document.xml.rels");
const QByteArray kMontagemEstilos = QByteArrayLiteral("word/styles.xml");
const QByteArray kMontagemNumeracao = QByteArrayLiteral("word/numbering.xml");
const QByteArray kMontagemTipos = QByteArrayLiteral("[Content_Types].xml");

QString montagemMensagemLeitura(const QString& path)
{
    return QString::fromUtf8("Não foi possível ler o documento \"%1\": o arquivo não é um documento do Word (.docx) ou está danificado.")
        .arg(QDir::toNativeSeparators(path));
}

const xmlChar* montagemX(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

struct MontagemDocLivre {
    void operator()(xmlDocPtr d) const { xmlFreeDoc(d); }
};
using MontagemDoc = std::unique_ptr<xmlDoc, MontagemDocLivre>;

// Bytes that do not parse and a document without a root element end in the same TemplateError, so
// callers use the root of the result without a null check.
MontagemDoc montagemLe(const QByteArray& bytes, const QString& path)
{
    QString erro;
    xmlDocPtr d = readSafely(bytes, &erro);
    if (!d || !xmlDocGetRootElement(d)) {
        // No MontagemDoc owns the tree yet, so it has to be freed by hand before the throw.
        if (d) xmlFreeDoc(d);
        throw TemplateError(montagemMensagemLeitura(path));
    }
    return MontagemDoc(d);
}

// Compares the namespace and not the prefix, so an element matches whatever prefix its file uses.
// A null node, a text node and an element without a namespace give false.
bool montagemE(const xmlNode* n, const char* ns, const char* nome)
{
    return n && n->type == XML_ELEMENT_NODE && n->ns && xmlStrEqual(n->ns->href, montagemX(ns)) &&
           xmlStrEqual(n->name, montagemX(nome));
}

// Looks at direct children only and returns the first match; a null pai gives null, so lookups can
// be chained.
xmlNodePtr montagemFilho(xmlNodePtr pai, const char* ns, const char* nome)
{
    for (xmlNodePtr c = pai ? pai->children : nullptr; c; c = c->next)
        if (montagemE(c, ns, nome)) return c;
    return nullptr;
}

// A null ns reads an attribute without a namespace, as the relationships and content types have
// them; the default reads those of the word/ parts. libxml2 hands over a string of its own, freed
// here once converted.
QString montagemAtributo(xmlNodePtr n, const char* nome, const char* ns = kMontagemW)
{
    xmlChar* v = ns ? xmlGetNsProp(n, montagemX(nome), montagemX(ns)) : xmlGetNoNsProp(n, montagemX(nome));
    const QString s = fromXmlChar(v);
    xmlFree(v);
    return s;
}

// Adds the attribute or overwrites its value. The namespace is looked up from n, so the attribute
// uses the declaration in force at that node.
void montagemDefine(xmlNodePtr n, const char* nome, const QString& valor)
{
    xmlNsPtr ns = xmlSearchNsByHref(n->doc, n, montagemX(kMontagemW));
    xmlSetNsProp(n, ns, montagemX(nome), montagemX(valor.toUtf8().constData()));
}

// Every element under (and including) n, depth first.
void montagemPercorre(xmlNodePtr n, const std::function<void(xmlNodePtr)>& f)
{
    // The loop also goes through the siblings after n. It reads n->children and n->next after f
    // has run, so f must not unlink or free its node; callers gather nodes in a list and remove
    // them after the walk.
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        f(n);
        montagemPercorre(n->children, f);
    }
}

// Keeps to n and what is under it, without its siblings. This matters for nodes already linked
// into a tree, such as the copied styles.
void montagemPercorreUm(xmlNodePtr n, const std::function<void(xmlNodePtr)>& f)
{
    if (!n || n->type != XML_ELEMENT_NODE) return;
    f(n);
    montagemPercorre(n->children, f);
}

// The part a relationship of word/document.xml points at.
QByteArray montagemParteAlvo(const QString& alvo)
{
    if (alvo.startsWith(QLatin1Char('/'))) return QDir::cleanPath(alvo.mid(1)).toUtf8();
    // A relative target counts from the folder of word/document.xml: "media/image1.png" gives
    // "word/media/image1.png" and "../customXml/item1.xml" gives "customXml/item1.xml".
    return QDir::cleanPath(QStringLiteral("word/") + alvo).toUtf8();
}

// The way back from montagemParteAlvo: "word/media/image1.png" becomes "media/image1.png", and a
// part outside word/ becomes an absolute target, "/customXml/item1.xml".
QString montagemAlvoRelativo(const QByteArray& parte)
{
    const QString p = QString::fromUtf8(parte);
    return p.startsWith(QLatin1String("word/")) ? p.mid(5) : QLatin1Char('/') + p;
}

// The content types: the overrides by part and the defaults by extension.
struct MontagemTipos {
    // Both pointers are borrowed: the MontagemDoc they come from must outlive this object.
    xmlDocPtr doc;
    xmlNodePtr raiz;
    // The type given to this one part by name, or an empty text. The lookup adds the slash that
    // PartName starts with and ignores case, as part names do.
    QString override(const QByteArray& parte) const
    {
        const QString nome = QLatin1Char('/') + QString::fromUtf8(parte);
        for (xmlNodePtr c = raiz->children; c; c = c->next)
            if (montagemE(c, kMontagemTiposNs, "Override") && montagemAtributo(c, "PartName", nullptr).compare(nome, Qt::CaseInsensitive) == 0)
                return montagemAtributo(c, "ContentType", nullptr);
        return {};
    }
    // The type shared by parts with this extension (given without a dot), or an empty text when
    // none is declared.
    QString padrao(const QString& extensao) const
    {
        for (xmlNodePtr c = raiz->children; c; c = c->next)
            if (montagemE(c, kMontagemTiposNs, "Default") && montagemAtributo(c, "Extension", nullptr).compare(extensao, Qt::CaseInsensitive) == 0)
                return montagemAtributo(c, "ContentType", nullptr);
        return {};
    }
    // Appends without looking for an existing entry, so the caller must know that the part or
    // extension has none yet.
    void adiciona(const char* elemento, const char* chave, const QString& valor, const QString& tipo)
    {
        xmlNodePtr n = xmlNewChild(raiz, raiz->ns, montagemX(elemento), nullptr);
        xmlNewProp(n, montagemX(chave), montagemX(valor.toUtf8().constData()));
        xmlNewProp(n, montagemX("ContentType"), montagemX(tipo.toUtf8().constData()));
    }
};

// The relationships of a part, with new ids that clash with none.
struct MontagemRels {
    xmlDocPtr doc;
    xmlNodePtr raiz;
    // The ids in use. adiciona keeps the set up to date, but only le fills it from the file.
    QSet<QString> ids;
    int proximo = 1;
    // Must run before the first adiciona, or a new id could repeat one from the file. A list that
    // is only read does not need it.
    void le()
    {
        for (xmlNodePtr c = raiz->children; c; c = c->next)
            if (montagemE(c, kMontagemRelsNs, "Relationship")) ids.insert(montagemAtributo(c, "Id", nullptr));
    }
    xmlNodePtr busca(const QString& id) const
    {
        for (xmlNodePtr c = raiz->children; c; c = c->next)
            if (montagemE(c, kMontagemRelsNs, "Relationship") && montagemAtributo(c, "Id", nullptr) == id) return c;
        return nullptr;
    }
    // The target of the first relationship of this type, as written in the file; empty when there
    // is none.
    QString doTipo(const char* tipo) const
    {
        for (xmlNodePtr c = raiz->children; c; c = c->next)
            if (montagemE(c, kMontagemRelsNs, "Relationship") && montagemAtributo(c, "Type", nullptr) == QLatin1String(tipo))
                return montagemAtributo(c, "Target", nullptr);
        return {};
    }
    QString adiciona(const QString& tipo, const QString& alvo, bool externo)
    {
        QString id;
        // Tries rIdPeca1, rIdPeca2 and so on until one is free. When an earlier append already
        // left rIdPeca1 and rIdPeca2 in the document, the next id is rIdPeca3.
        do id = QStringLiteral("rIdPeca%1").arg(proximo++);
        while (ids.contains(id));
        ids.insert(id);
        xmlNodePtr n = xmlNewChild(raiz, raiz->ns, montagemX("Relationship"), nullptr);
        xmlNewProp(n, montagemX("Id"), montagemX(id.toUtf8().constData()));
        xmlNewProp(n, montagemX("Type"), montagemX(tipo.toUtf8().constData()));
        xmlNewProp(n, montagemX("Target"), montagemX(alvo.toUtf8().constData()));
        if (externo) xmlNewProp(n, montagemX("TargetMode"), montagemX("External"));
        return id;
    }
};

// A document with just its root element. A null prefix makes ns the default namespace, as the
// relationships use it; the definition parts pass "w".
MontagemDoc montagemNovo(const char* raiz, const char* ns, const char* prefixo)
{
    MontagemDoc d(xmlNewDoc(montagemX("1.0")));
    d->standalone = 1;
    xmlNodePtr r = xmlNewDocNode(d.get(), nullptr, montagemX(raiz), nullptr);
    xmlNsPtr n = xmlNewNs(r, montagemX(ns), prefixo ? montagemX(prefixo) : nullptr);
    xmlSetNs(r, n);
    xmlDocSetRootElement(d.get(), r);
    return d;
}

// The highest id among the root's children of this name, never below 0. Callers add 1, so a part
// without entries starts at 1; a missing or non-numeric id counts as 0.
int montagemMaior(xmlNodePtr raiz, const char* elemento, const char* atributo)
{
    int maior = 0;
    for (xmlNodePtr c = raiz->children; c; c = c->next)
        if (montagemE(c, kMontagemW, elemento)) maior = qMax(maior, montagemAtributo(c, atributo).toInt());
    return maior;
}

} // namespace

// Reads the whole archive into memory and closes it before returning. A package that comes back
// has both a main document and a content types part, which the other methods rely on when they use
// entry() without a null check.
Package Package::open(const QString& path)
{
    QFile arquivo(path);
    if (!arquivo.open(QIODevice::ReadOnly)) throw TemplateError(montagemMensagemLeitura(path));
    const QByteArray inicio = arquivo.read(8);
    arquivo.close();
    // Checked before the zip is opened, so that a file in the old Word format gets its own message
    // instead of the one for a damaged document.
    if (isOldWordFile(path, inicio)) throw TemplateError(oldFormatMessage(path));
    Package p;
    p.m_path = path;
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip) throw TemplateError(montagemMensagemLeitura(path));
    // An archive without entries skips the loop and is refused further down, where the main
    // document is looked for.
    bool ok = unzGoToFirstFile(zip) == UNZ_OK;
    while (ok) {
        Entry e;
        unz_file_info64 info{};
        char nome[1024];
        if (unzGetCurrentFileInfo64(zip, &info, nome, sizeof nome, nullptr, 0, nullptr, 0) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK) {
            unzClose(zip);
            throw TemplateError(montagemMensagemLeitura(path));
        }
        e.name = nome;
        e.dosDate = info.dosDate;
        e.externalAttributes = info.external_fa;
        char bloco[16384];
        int n = 0;
        while ((n = unzReadCurrentFile(zip, bloco, sizeof bloco)) > 0) e.data.append(bloco, n);
        // A negative n is a read error. Closing can fail as well, since minizip compares the
        // checksum there once all the data has been read, so both are tested before the entry is
        // accepted.
        const bool fechou = unzCloseCurrentFile(zip) == UNZ_OK;
        if (n < 0 || !fechou) {
            unzClose(zip);
            throw TemplateError(montagemMensagemLeitura(path));
        }
        p.m_entries.push_back(std::move(e));
        ok = unzGoToNextFile(zip) == UNZ_OK;
    }
    unzClose(zip);
    if (!p.entry(kMontagemDocumento) || !p.entry(kMontagemTipos)) throw TemplateError(montagemMensagemLeitura(path));
    // A Word template declares its main part with a template content type. It is changed to the
    // document one, because Word expects the type to agree with a file saved as .docx.
    for (Entry& e : p.m_entries)
        if (e.name == kMontagemTipos) e.data.replace("wordprocessingml.template.main+xml", "wordprocessingml.document.main+xml");
    return p;
}

// Matches the name exactly, case included, and returns null when there is none. Do not keep the
// pointer across an ensureEntry call, which can add to the list.
Package::Entry* Package::entry(const QByteArray& name)
{
    for (Entry& e : m_entries)
        if (e.name == name) return &e;
    return nullptr;
}

const Package::Entry* Package::entry(const QByteArray& name) const
{
    for (const Entry& e : m_entries)
        if (e.name == name) return &e;
    return nullptr;
}

// The new entry has no data until the caller sets it. Use the returned reference at once, since a
// later call can add another entry.
Package::Entry& Package::ensureEntry(const QByteArray& name)
{
    if (Entry* e = entry(name)) return *e;
    Entry e;
    e.name = name;
    // Takes the date of the first entry, as the zip would otherwise store a date of zero for it.
    if (!m_entries.empty()) e.dosDate = m_entries.front().dosDate;
    m_entries.push_back(std::move(e));
    return m_entries.back();
}

// The item itself is only read. Its text goes in after this document's own, and the trees parsed
// here reach the entries only at the end of the method.
void Package::appendBody(const Package& item)
{
    const QString origem = item.m_path;
    MontagemDoc doc = montagemLe(entry(kMontagemDocumento)->data, m_path);
    MontagemDoc docItem = montagemLe(item.entry(kMontagemDocumento)->data, origem);
    xmlNodePtr corpo = montagemFilho(xmlDocGetRootElement(doc.get()), kMontagemW, "body");
    xmlNodePtr corpoItem = montagemFilho(xmlDocGetRootElement(docItem.get()), kMontagemW, "body");
    if (!corpo) throw TemplateError(montagemMensagemLeitura(m_path));
    if (!corpoItem) throw TemplateError(montagemMensagemLeitura(origem));

    // The item's paragraphs and tables, copied without section properties.
    QList<xmlNodePtr> copias;
    for (xmlNodePtr c = corpoItem->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE || montagemE(c, kMontagemW, "sectPr")) continue;
        // Copied for doc but linked nowhere yet, so the steps below can change ids in the copies
        // without touching the text this document already had.
        xmlNodePtr copia = xmlDocCopyNode(c, doc.get(), 1);
        QList<xmlNodePtr> secoes;
        montagemPercorreUm(copia, [&](xmlNodePtr n) {
            if (montagemE(n, kMontagemW, "sectPr")) secoes << n;
        });
        // A section break inside the item sits in a paragraph's properties. With it gone, the
        // paragraph stays and the appended text follows the page layout of the section it lands
        // in.
        for (xmlNodePtr s : secoes) {
            xmlUnlinkNode(s);
            xmlFreeNode(s);
        }
        // Every prefix of the item stays in scope: markup-compatibility
        // attributes name prefixes in their values.
        for (xmlNsPtr ns = xmlDocGetRootElement(docItem.get())->nsDef; ns; ns = ns->next) {
            // A prefix the copy already declares is left alone, since an element cannot declare
            // the same prefix twice.
            bool declarado = false;
            for (xmlNsPtr d = copia->nsDef; d && !declarado; d = d->next) declarado = xmlStrEqual(d->prefix, ns->prefix);
            if (!declarado) xmlNewNs(copia, ns->href, ns->prefix);
        }
        copias << copia;
    }

    MontagemDoc tipos = montagemLe(entry(kMontagemTipos)->data, m_path);
    MontagemDoc tiposItem = montagemLe(item.entry(kMontagemTipos)->data, origem);
    MontagemTipos ct{tipos.get(), xmlDocGetRootElement(tipos.get())};
    const MontagemTipos ctItem{tiposItem.get(), xmlDocGetRootElement(tiposItem.get())};

    // A document without relationships starts from an empty list, which becomes a new entry when
    // the parts are written back.
    MontagemDoc rels = entry(kMontagemRelsDocumento) ? montagemLe(entry(kMontagemRelsDocumento)->data, m_path)
                                                     : montagemNovo("Relationships", kMontagemRelsNs, nullptr);
    MontagemRels tr{rels.get(), xmlDocGetRootElement(rels.get()), {}};
    tr.le();
    MontagemDoc relsItem = item.entry(kMontagemRelsDocumento) ? montagemLe(item.entry(kMontagemRelsDocumento)->data, origem)
                                                              : montagemNovo("Relationships", kMontagemRelsNs, nullptr);
    // Only searched and never added to, so its set of ids stays empty.
    const MontagemRels ir{relsItem.get(), xmlDocGetRootElement(relsItem.get()), {}};

    // An item part copied under a name this package does not use yet, with
    // its content type and, when it has relationships of its own (a chart's
    // embedding), the parts they point at, copied the same way.
    QHash<QByteArray, QByteArray> novaParte;
    std::function<QByteArray(const QByteArray&)> copiaParte = [&](const QByteArray& parte) -> QByteArray {
        // A part is copied once: a picture used in three places gives one new part, and later
        // calls return its new name.
        if (novaParte.contains(parte)) return novaParte.value(parte);
        const Entry* dados = item.entry(parte);
        // An empty name tells the caller that the item has no such part.
        if (!dados) return {};
        const QFileInfo fi(QString::fromUtf8(parte));
        QByteArray nome = parte;
        // The item's own name is tried first. When word/media/image1.png is taken here, the copy
        // becomes word/media/image1_peca1.png, then _peca2 and so on.
        for (int k = 1; entry(nome); ++k)
            nome = (fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral("_peca%1.").arg(k) + fi.suffix()).toUtf8();
        // Noted before the part's own relationships are followed. Two parts that point at each
        // other would otherwise call this without end.
        novaParte.insert(parte, nome);
        ensureEntry(nome).data = dados->data;
        const QString sobrepoe = ctItem.override(parte);
        // An Override goes by part name and has to be repeated for the new name. Without one the
        // type comes from the extension, which is declared here only when this package does not
        // know it yet.
        if (!sobrepoe.isEmpty()) ct.adiciona("Override", "PartName", QLatin1Char('/') + QString::fromUtf8(nome), sobrepoe);
        else if (ct.padrao(fi.suffix()).isEmpty() && !ctItem.padrao(fi.suffix()).isEmpty())
            ct.adiciona("Default", "Extension", fi.suffix().toLower(), ctItem.padrao(fi.suffix()));
        // The relationships of word/charts/chart1.xml are in word/charts/_rels/chart1.xml.rels.
        const QByteArray relsParte = (fi.path() + QStringLiteral("/_rels/") + fi.fileName() + QStringLiteral(".rels")).toUtf8();
        const Entry* relsDados = item.entry(relsParte);
        if (!relsDados) return nome;
        MontagemDoc relsProprios = montagemLe(relsDados->data, origem);
        const QDir pastaOrigem(QLatin1Char('/') + fi.path());
        const QDir pastaNova(QLatin1Char('/') + QFileInfo(QString::fromUtf8(nome)).path());
        for (xmlNodePtr c = xmlDocGetRootElement(relsProprios.get())->children; c; c = c->next) {
            if (!montagemE(c, kMontagemRelsNs, "Relationship")) continue;
            // An external target is an address outside the package, so there is nothing to copy
            // and it stays as written.
            if (montagemAtributo(c, "TargetMode", nullptr).compare(QLatin1String("External"), Qt::CaseInsensitive) == 0) continue;
            const QString alvo = montagemAtributo(c, "Target", nullptr);
            // A target with a leading slash counts from the package root, any other from the
            // folder of the part that owns the relationship.
            const QString absoluto = alvo.startsWith(QLatin1Char('/')) ? QDir::cleanPath(alvo) : QDir::cleanPath(pastaOrigem.absoluteFilePath(alvo));
            const QByteArray copia = copiaParte(absoluto.mid(1).toUtf8());
            if (copia.isEmpty()) continue;
            const QString novoAlvo = pastaNova.relativeFilePath(QLatin1Char('/') + QString::fromUtf8(copia));
            // Only the target changes. The id stays, because the content of the copied part refers
            // to its relationships by it.
            xmlSetProp(c, montagemX("Target"), montagemX(novoAlvo.toUtf8().constData()));
        }
        // Named after the copy and not the original, since a part's relationships are found
        // through its file name.
        const QByteArray novoRels = (QFileInfo(QString::fromUtf8(nome)).path() + QStringLiteral("/_rels/") +
                                     QFileInfo(QString::fromUtf8(nome)).fileName() + QStringLiteral(".rels")).toUtf8();
        ensureEntry(novoRels).data = documentBytes(relsProprios.get());
        return nome;
    };

    // Relationships the copied text points at (images, hyperlinks, other
    // parts): each gets a new id here; an internal part is copied under a
    // name this package does not use yet.
    QHash<QString, QString> novoId;
    // The section properties are gone from the copies by now, so the headers and footers they
    // named are not reached by this walk.
    for (xmlNodePtr copia : copias)
        montagemPercorreUm(copia, [&](xmlNodePtr n) {
            for (xmlAttrPtr a = n->properties; a; a = a->next) {
                // Goes by namespace instead of a list of attribute names, which covers r:id,
                // r:embed, r:link and the rest alike.
                if (!a->ns || !xmlStrEqual(a->ns->href, montagemX(kMontagemRNs))) continue;
                xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
                const QString id = fromXmlChar(v);
                xmlFree(v);
                // The first use of an id creates the relationship, and later uses of the same id
                // share it.
                if (!novoId.contains(id)) {
                    xmlNodePtr r = ir.busca(id);
                    if (!r) continue;
                    const QString tipo = montagemAtributo(r, "Type", nullptr);
                    const QString alvo = montagemAtributo(r, "Target", nullptr);
                    if (montagemAtributo(r, "TargetMode", nullptr).compare(QLatin1String("External"), Qt::CaseInsensitive) == 0) {
                        // A link to the outside needs only the relationship, with its target
                        // unchanged.
                        novoId.insert(id, tr.adiciona(tipo, alvo, true));
                    } else {
                        const QByteArray parte = montagemParteAlvo(alvo);
                        if (copiaParte(parte).isEmpty()) continue;
                        novoId.insert(id, tr.adiciona(tipo, montagemAlvoRelativo(novaParte.value(parte)), false));
                    }
                }
                // The attribute exists already, so libxml2 replaces its value in place and the
                // loop can go on from a->next.
                xmlSetNsProp(n, a->ns, a->name, montagemX(novoId.value(id).toUtf8().constData()));
            }
        });

    // A definitions part of this package, made when it has none.
    auto parteDefinicoes = [&](const QByteArray& nome, const char* tipoRel, const char* raiz, const char* tipoConteudo) {
        // The relationship decides which part holds the definitions; the usual name is only used
        // when no relationship of this type exists.
        const QString alvo = tr.doTipo(tipoRel);
        const QByteArray parte = alvo.isEmpty() ? nome : montagemParteAlvo(alvo);
        // The tree returned is a parsed copy. Changes to it count only once the caller writes it
        // back under the name returned with it.
        if (entry(parte)) return std::make_pair(parte, montagemLe(entry(parte)->data, m_path));
        MontagemDoc d = montagemNovo(raiz, kMontagemW, "w");
        // A new part needs both a relationship and a content type, or Word would not find it or
        // know what it is.
        tr.adiciona(QString::fromLatin1(tipoRel), montagemAlvoRelativo(parte), false);
        ct.adiciona("Override", "PartName", QLatin1Char('/') + QString::fromUtf8(parte), QString::fromLatin1(tipoConteudo));
        return std::make_pair(parte, std::move(d));
    };
    auto parteDoItem = [&](const QByteArray& nome, const char* tipoRel) -> MontagemDoc {
        const QString alvo = ir.doTipo(tipoRel);
        const QByteArray parte = alvo.isEmpty() ? nome : montagemParteAlvo(alvo);
        const Entry* e = item.entry(parte);
        // Null means the item has no such part, and the step that asked for it is skipped.
        return e ? montagemLe(e->data, origem) : MontagemDoc();
    };

    // Styles the copied text uses and this document lacks, with the styles
    // they are based on, follow or link to.
    QList<xmlNodePtr> estilosCopiados;
    MontagemDoc estilosItem = parteDoItem(kMontagemEstilos, kMontagemTipoEstilos);
    // Stays empty when no style is needed; the null tree later tells that there is nothing to
    // write back.
    std::pair<QByteArray, MontagemDoc> estilos{QByteArray(), MontagemDoc()};
    if (estilosItem) {
        // Ids still to be looked at. The copied styles add more to it while the loop below runs.
        QStringList pendentes;
        for (xmlNodePtr copia : copias)
            montagemPercorreUm(copia, [&](xmlNodePtr n) {
                if (montagemE(n, kMontagemW, "pStyle") || montagemE(n, kMontagemW, "rStyle") || montagemE(n, kMontagemW, "tblStyle"))
                    pendentes << montagemAtributo(n, "val");
            });
        if (!pendentes.isEmpty()) {
            estilos = parteDefinicoes(kMontagemEstilos, kMontagemTipoEstilos, "styles",
                                      "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
            xmlNodePtr raiz = xmlDocGetRootElement(estilos.second.get());
            // Starts with the styles this document already has. An id found here keeps its
            // definition, so the appended text takes on this document's look for that style.
            QSet<QString> presentes;
            for (xmlNodePtr c = raiz->children; c; c = c->next)
                if (montagemE(c, kMontagemW, "style")) presentes.insert(montagemAtributo(c, "styleId"));
            while (!pendentes.isEmpty()) {
                const QString id = pendentes.takeFirst();
                // Also what ends the loop: styles may refer to each other, as a paragraph style
                // and its linked character style do, and the second visit to an id stops here.
                if (id.isEmpty() || presentes.contains(id)) continue;
                presentes.insert(id);
                for (xmlNodePtr c = xmlDocGetRootElement(estilosItem.get())->children; c; c = c->next) {
                    if (!montagemE(c, kMontagemW, "style") || montagemAtributo(c, "styleId") != id) continue;
                    xmlNodePtr copia = xmlDocCopyNode(c, estilos.second.get(), 1);
                    xmlAddChild(raiz, copia);
                    estilosCopiados << copia;
                    for (const char* ref : {"basedOn", "next", "link"})
                        if (xmlNodePtr r = montagemFilho(copia, kMontagemW, ref)) pendentes << montagemAtributo(r, "val");
                    break;
                }
            }
        }
    }

    // The lists of the copied text and styles: each numbering instance and
    // its abstract definition copied under ids after this document's own.
    MontagemDoc numeracaoItem = parteDoItem(kMontagemNumeracao, kMontagemTipoNumeracao);
    std::pair<QByteArray, MontagemDoc> numeracao{QByteArray(), MontagemDoc()};
    if (numeracaoItem) {
        QList<xmlNodePtr> usos;
        // montagemPercorreUm is needed here because the copied styles already sit side by side in
        // the styles part. A walk that went on to the siblings would list the same use twice.
        for (xmlNodePtr raizCopia : copias + estilosCopiados)
            montagemPercorreUm(raizCopia, [&](xmlNodePtr n) {
                // A numId of 0 switches numbering off for a paragraph and names no list, so it
                // stays as it is.
                if (montagemE(n, kMontagemW, "numId") && montagemAtributo(n, "val").toInt() > 0) usos << n;
            });
        if (!usos.isEmpty()) {
            numeracao = parteDefinicoes(kMontagemNumeracao, kMontagemTipoNumeracao, "numbering",
                                        "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml");
            xmlNodePtr raiz = xmlDocGetRootElement(numeracao.second.get());
            xmlNodePtr raizItem = xmlDocGetRootElement(numeracaoItem.get());
            // With 4 as the highest numId here, the item's lists become 5, 6 and so on. Abstract
            // definitions are counted apart, as their ids are a separate series.
            int proximoNum = montagemMaior(raiz, "num", "numId") + 1;
            int proximoAbstrato = montagemMaior(raiz, "abstractNum", "abstractNumId") + 1;
            // From the item's id to the new one. Paragraphs that shared a list in the item still
            // share it here, and two lists built on one abstract definition still share that.
            QHash<QString, QString> nums, abstratos;
            for (xmlNodePtr uso : usos) {
                const QString id = montagemAtributo(uso, "val");
                if (!nums.contains(id)) {
                    xmlNodePtr num = nullptr;
                    for (xmlNodePtr c = raizItem->children; c && !num; c = c->next)
                        if (montagemE(c, kMontagemW, "num") && montagemAtributo(c, "numId") == id) num = c;
                    if (!num) continue;
                    xmlNodePtr ref = montagemFilho(num, kMontagemW, "abstractNumId");
                    const QString abstrato = ref ? montagemAtributo(ref, "val") : QString();
                    if (!abstratos.contains(abstrato)) {
                        for (xmlNodePtr c = raizItem->children; c; c = c->next) {
                            if (!montagemE(c, kMontagemW, "abstractNum") || montagemAtributo(c, "abstractNumId") != abstrato) continue;
                            xmlNodePtr copia = xmlDocCopyNode(c, numeracao.second.get(), 1);
                            // The same number makes the nsid below: 12 becomes 5A00000C, eight
                            // hexadecimal digits.
                            const QString novo = QString::number(proximoAbstrato++);
                            montagemDefine(copia, "abstractNumId", novo);
                            // A list of its own, not continued with one of this document.
                            if (xmlNodePtr nsid = montagemFilho(copia, kMontagemW, "nsid"))
                                montagemDefine(nsid, "val", QStringLiteral("%1").arg(0x5A000000u + novo.toUInt(), 8, 16, QLatin1Char('0')).toUpper());
                            // The numbering part must hold its abstractNum elements before its num
                            // elements, so the copy goes in ahead of the first num.
                            xmlNodePtr primeiroNum = montagemFilho(raiz, kMontagemW, "num");
                            if (primeiroNum) xmlAddPrevSibling(primeiroNum, copia);
                            else xmlAddChild(raiz, copia);
                            abstratos.insert(abstrato, novo);
                            break;
                        }
                    }
                    xmlNodePtr copia = xmlDocCopyNode(num, numeracao.second.get(), 1);
                    const QString novo = QString::number(proximoNum++);
                    montagemDefine(copia, "numId", novo);
                    // The copied list still names the item's abstract definition, so it is pointed
                    // at the copy made above.
                    if (xmlNodePtr r = montagemFilho(copia, kMontagemW, "abstractNumId"); r && abstratos.contains(abstrato))
                        montagemDefine(r, "val", abstratos.value(abstrato));
                    // numIdMacAtCleanup has to stay the last element of the part, so lists go in
                    // before it.
                    if (xmlNodePtr fim = montagemFilho(raiz, kMontagemW, "numIdMacAtCleanup")) xmlAddPrevSibling(fim, copia);
                    else xmlAddChild(raiz, copia);
                    nums.insert(id, novo);
                }
                // Each use is read and rewritten once. If 1 becomes 5 and 5 becomes 6, a paragraph
                // moved from 1 to 5 is therefore not moved on to 6.
                montagemDefine(uso, "val", nums.value(id));
            }
        }
    }

    // Footnotes and endnotes of the copied text, under ids after this
    // document's own; comments stay with the item (their marks go).
    struct NotasDocx {
        const char* referencia;
        const char* nota;
        const char* raiz;
        // The part name used when no relationship of type tipoRel gives another.
        QByteArray parte;
        const char* tipoRel;
        const char* tipoConteudo;
    };
    const NotasDocx tiposNotas[] = {
        {"footnoteReference", "footnote", "footnotes", QByteArrayLiteral("word/footnotes.xml"),
         "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"},
        {"endnoteReference", "endnote", "endnotes", QByteArrayLiteral("word/endnotes.xml"),
         "http://schemas.openxmlformats.org/officeDocument/2006/relationships/endnotes",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml"},
    };
    // Keeps the changed notes parts alive until they are written with the others at the end.
    std::vector<std::pair<QByteArray, MontagemDoc>> notasGravar;
    for (const NotasDocx& tn : tiposNotas) {
        QList<xmlNodePtr> refs, marcas;
        for (xmlNodePtr copia : copias)
            montagemPercorreUm(copia, [&](xmlNodePtr n) {
                if (montagemE(n, kMontagemW, tn.referencia)) refs << n;
                else if (montagemE(n, kMontagemW, "commentRangeStart") || montagemE(n, kMontagemW, "commentRangeEnd") ||
                         montagemE(n, kMontagemW, "commentReference"))
                    marcas << n;
            });
        for (xmlNodePtr m : marcas) {
            xmlUnlinkNode(m);
            xmlFreeNode(m);
        }
        if (refs.isEmpty()) continue;
        MontagemDoc notasItem = parteDoItem(tn.parte, tn.tipoRel);
        if (!notasItem) { // marks of notes the item does not have
            for (xmlNodePtr r : refs) {
                xmlUnlinkNode(r);
                xmlFreeNode(r);
            }
            continue;
        }
        // Has to be worked out before parteDefinicoes, which adds the relationship when it is
        // missing and would make a new part look like an old one.
        const bool tinha = !tr.doTipo(tn.tipoRel).isEmpty() && entry(montagemParteAlvo(tr.doTipo(tn.tipoRel)));
        std::pair<QByteArray, MontagemDoc> notas = parteDefinicoes(tn.parte, tn.tipoRel, tn.raiz, tn.tipoConteudo);
        xmlNodePtr raiz = xmlDocGetRootElement(notas.second.get());
        xmlNodePtr raizItem = xmlDocGetRootElement(notasItem.get());
        // A new part takes the item's separators with it.
        if (!tinha)
            for (xmlNodePtr c = raizItem->children; c; c = c->next)
                if (montagemE(c, kMontagemW, tn.nota) && !montagemAtributo(c, "type").isEmpty()) xmlAddChild(raiz, xmlDocCopyNode(c, notas.second.get(), 1));
        // Counted after the separators are in, so notes never take their ids: with separators -1
        // and 0 the first note gets 1, with 0 and 1 it gets 2.
        int proxima = montagemMaior(raiz, tn.nota, "id") + 1;
        // Two references to the same note in the item end up at one copied note.
        QHash<QString, QString> novas;
        for (xmlNodePtr ref : refs) {
            const QString id = montagemAtributo(ref, "id");
            if (!novas.contains(id)) {
                for (xmlNodePtr c = raizItem->children; c; c = c->next) {
                    if (!montagemE(c, kMontagemW, tn.nota) || montagemAtributo(c, "id") != id) continue;
                    xmlNodePtr copia = xmlDocCopyNode(c, notas.second.get(), 1);
                    // The note's own relationships are not carried: links
                    // and pictures in it lose their targets, never dangle.
                    montagemPercorreUm(copia, [](xmlNodePtr n) {
                        for (xmlAttrPtr a = n->properties; a;) {
                            // Removing an attribute frees it, so the next one is fetched first.
                            xmlAttrPtr proximo = a->next;
                            if (a->ns && xmlStrEqual(a->ns->href, montagemX(kMontagemRNs))) xmlRemoveProp(a);
                            a = proximo;
                        }
                    });
                    const QString nova = QString::number(proxima++);
                    montagemDefine(copia, "id", nova);
                    xmlAddChild(raiz, copia);
                    novas.insert(id, nova);
                    break;
                }
            }
            if (novas.contains(id)) montagemDefine(ref, "id", novas.value(id));
        }
        notasGravar.push_back(std::move(notas));
    }

    // The text after everything, before this document's section properties.
    xmlNodePtr secao = nullptr;
    // Goes back from the end past text and comments to the last element only. When that is not a
    // sectPr, secao stays null and the text is added at the end of the body.
    for (xmlNodePtr c = corpo->last; c; c = c->prev) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (montagemE(c, kMontagemW, "sectPr")) secao = c;
        break;
    }
    // Each copy goes directly before the same node, so the item's order is kept. The section
    // properties must remain last in the body.
    for (xmlNodePtr copia : copias) {
        if (secao) xmlAddPrevSibling(secao, copia);
        else xmlAddChild(corpo, copia);
        // Now that the copy is in the tree, its namespaces are tied to declarations that are in
        // scope there.
        xmlReconciliateNs(doc.get(), copia);
    }

    entry(kMontagemDocumento)->data = documentBytes(doc.get());
    entry(kMontagemTipos)->data = documentBytes(tipos.get());
    ensureEntry(kMontagemRelsDocumento).data = documentBytes(rels.get());
    // A null tree means the step never needed the part, and its entry is left as it was.
    if (estilos.second) ensureEntry(estilos.first).data = documentBytes(estilos.second.get());
    if (numeracao.second) ensureEntry(numeracao.first).data = documentBytes(numeracao.second.get());
    for (const auto& [parte, notas] : notasGravar) ensureEntry(parte).data = documentBytes(notas.get());
}

// Fills the placeholders of the main document part; headers, footers and notes are not touched.
// The text around a name is added here: a variable called Nome stands for <<Nome>> in the
// document, and <<NOME>> counts as the same.
void Package::replaceVariables(const QList<Placeholder>& variables)
{
    QList<Placeholder> nomes;
    for (const Placeholder& v : variables) {
        // An empty name would otherwise search for a bare <<>>.
        if (v.name.isEmpty()) continue;
        // Control characters have no place in a Word document's XML.
        QString valor;
        valor.reserve(v.value.size());
        // Tab, line feed and carriage return stay and the other codes below 0x20 are dropped, so
        // "A", 0x07, "B" gives "AB".
        for (const QChar c : v.value)
            if (c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) valor += c;
        nomes << Placeholder{QStringLiteral("<<") + v.name + QStringLiteral(">>"), valor};
    }
    Entry* e = entry(kMontagemDocumento);
    e->data = fillPart(e->data, nomes, Qt::CaseInsensitive);
}

// Writes the entries in their order to a file with .parcial added to its name, then puts it in the
// place of path. When writing the archive fails, the file at path has not been touched.
void Package::save(const QString& path) const
{
    const QString falha = QString::fromUtf8("Não foi possível gravar o documento \"%1\".").arg(QDir::toNativeSeparators(path));
    const QString parcial = path + QStringLiteral(".parcial");
    zipFile zip = zipOpen64(QFile::encodeName(parcial).constData(), APPEND_STATUS_CREATE);
    if (!zip) throw TemplateError(falha);
    bool ok = true;
    for (const Entry& e : m_entries) {
        zip_fileinfo zi{};
        // Entries read from a file keep their date and attributes.
        zi.dosDate = e.dosDate;
        zi.external_fa = e.externalAttributes;
        // After the first failure ok stays false, and the remaining entries pass through without
        // another write.
        ok = ok && zipOpenNewFileInZip64(zip, e.name.constData(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, e.data.constData(), unsigned(e.data.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    // zipClose stands on the left so that it runs after a failed write too; it releases the
    // handle, without which the partial file could stay open and resist removal.
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    if (ok) {
        if (QFileInfo::exists(path)) {
            // QFile::rename does not replace an existing file, so the old one is removed first.
            // Windows refuses to delete a read-only file, hence the write permission.
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
            QFile::remove(path);
        }
        ok = QFile::rename(parcial, path);
    }
    if (!ok) {
        // Removes what was written so far, so a failed save leaves no partial file beside the
        // document.
        QFile::remove(parcial);
        throw TemplateError(falha);
    }
}

} // namespace lavrix::docx
