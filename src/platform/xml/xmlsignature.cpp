/*
 * Signs and verifies XML signatures with xmlsec on a tree that lives for one call. The public
 * functions share the same start: bring up xmlsec, parse through readSafely, then run registerIds,
 * because "#id" references resolve through the document's ID table. signElement builds a signature
 * template and has xmlsec fill it, signTemplates fills templates the document already holds and
 * then tidies them, and verifySignatures checks what collectSignatures finds against one
 * certificate.
 */
#include "platform/xml/xmlsignature.h"

#include "platform/xml/xmlinternal.h"

#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <libxml/xmlsave.h>

#include <QList>

#include <memory>
#include <mutex>

namespace lavrix::xml {

namespace signaturedetail {

using DocPtr = std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)>;
using KeyPtr = std::unique_ptr<xmlSecKey, void (*)(xmlSecKeyPtr)>;
using ContextPtr = std::unique_ptr<xmlSecDSigCtx, void (*)(xmlSecDSigCtxPtr)>;

// Start-up is tried once per process and its outcome kept: after a failure each later call answers
// false with the same message, without a new attempt.
bool ensureXmlsecReady(QString* error)
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        internal::ensureLibxmlReady();
        // The chain stops at the first step that fails. The order counts: the xmlsec core comes up
        // before its crypto library, and the version check refuses a loaded library that does not
        // fit the headers compiled against.
        ready = xmlSecInit() >= 0 && xmlSecCheckVersion() == 1 && xmlSecCryptoAppInit(nullptr) >= 0 && xmlSecCryptoInit() >= 0;
        // xmlsec's own messages go nowhere: failures are answered to the caller.
        xmlSecErrorsSetCallback([](const char*, int, const char*, const char*, const char*, int, const char*) {});
    });
    if (!ready && error) *error = QStringLiteral("A biblioteca de assinatura XML não pôde ser iniciada");
    return ready;
}

const xmlChar* xc(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// Declares every Id/id attribute as an XML ID, so "#id" references resolve.
void registerIds(xmlDocPtr doc, xmlNodePtr node)
{
    // Walks the node and its following siblings, then goes down into each one's children, so
    // calling it with the root covers the whole document.
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            if (xmlStrEqual(a->name, xc("Id")) || xmlStrEqual(a->name, xc("id"))) {
                xmlChar* value = xmlNodeListGetString(doc, a->children, 1);
                // The first attribute in document order to carry a value keeps it as ID; a
                // repeated value is skipped. xmlAddID stores its own copy, so value can be freed
                // right after.
                if (value && !xmlGetID(doc, value)) xmlAddID(nullptr, doc, value, a);
                xmlFree(value);
            }
        }
        registerIds(doc, n->children);
    }
}

// Returns the first match in document order, trying Id before id on each element. The comparison
// is on exact UTF-8 bytes, so case counts.
xmlNodePtr findById(xmlNodePtr node, const QByteArray& id)
{
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        for (const char* attr : {"Id", "id"}) {
            xmlChar* value = xmlGetProp(n, xc(attr));
            const bool match = value && id == reinterpret_cast<const char*>(value);
            xmlFree(value);
            if (match) return n;
        }
        if (xmlNodePtr found = findById(n->children, id)) return found;
    }
    return nullptr;
}

void collectSignatures(xmlNodePtr node, QList<xmlNodePtr>& out)
{
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        // Both name and namespace must match, so an element merely called Signature in another
        // namespace is passed over. The search does not go below a match.
        if (xmlSecCheckNodeName(n, xmlSecNodeSignature, xmlSecDSigNs)) out.append(n);
        else collectSignatures(n->children, out);
    }
}

bool failWith(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

// The private key with its certificate attached (for X509Data); null when either cannot be read.
KeyPtr loadSigningKey(const SigningKey& key)
{
    KeyPtr signingKey(xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(key.privateKeyPem.constData()),
                                                   static_cast<xmlSecSize>(key.privateKeyPem.size()), xmlSecKeyDataFormatPem, nullptr,
                                                   nullptr, nullptr),
                      &xmlSecKeyDestroy);
    // The certificate is attached to the key object, from where xmlsec takes it to fill
    // X509Certificate. The || keeps this call from running without a key, and if it fails the key
    // already loaded is destroyed on return.
    if (!signingKey || xmlSecCryptoAppKeyCertLoadMemory(signingKey.get(),
                                                        reinterpret_cast<const xmlSecByte*>(key.certificatePem.constData()),
                                                        static_cast<xmlSecSize>(key.certificatePem.size()), xmlSecKeyDataFormatPem) < 0)
        return KeyPtr(nullptr, &xmlSecKeyDestroy);
    return signingKey;
}

// The element's XML text as libxml writes it.
QByteArray nodeText(xmlDocPtr doc, xmlNodePtr node)
{
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, doc, node, 0, 0);
    const QByteArray text(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return text;
}

// The first Signature in document order whose XML text contains the text.
xmlNodePtr signatureContaining(xmlDocPtr doc, xmlNodePtr node, const QByteArray& text)
{
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        // The whole serialised element is searched, attributes included, so "#NF1" is found in
        // Reference URI="#NF1". A Signature without the text is still searched inside before its
        // siblings are tried.
        if (xmlSecCheckNodeName(n, xmlSecNodeSignature, xmlSecDSigNs) && nodeText(doc, n).contains(text)) return n;
        if (xmlNodePtr found = signatureContaining(doc, n->children, text)) return found;
    }
    return nullptr;
}

// Looks at direct children only. A null parent gives null, so lookups can be chained without
// checking each step.
xmlNodePtr dsigChild(xmlNodePtr parent, const xmlChar* name)
{
    return parent ? xmlSecFindChild(parent, name, xmlSecDSigNs) : nullptr;
}

// An empty KeyInfo gets X509Data with an X509Certificate to fill, added
// without the blanks xmlsec's own template helpers put between nodes.
void prepareKeyInfo(xmlNodePtr signature)
{
    // The signature is itself in this namespace, so the search finds the declaration in scope and
    // the nodes added below take the template's own prefix.
    xmlNsPtr ns = xmlSearchNsByHref(signature->doc, signature, xmlSecDSigNs);
    xmlNodePtr keyInfo = dsigChild(signature, xmlSecNodeKeyInfo);
    if (!keyInfo) keyInfo = xmlNewChild(signature, ns, xmlSecNodeKeyInfo, nullptr);
    xmlNodePtr x509 = dsigChild(keyInfo, xmlSecNodeX509Data);
    if (!x509) x509 = xmlNewChild(keyInfo, ns, xmlSecNodeX509Data, nullptr);
    if (!dsigChild(x509, xmlSecNodeX509Certificate)) xmlNewChild(x509, ns, xmlSecNodeX509Certificate, nullptr);
}

// Every node of KeyInfo after its X509Data goes.
void clearKeyInfo(xmlNodePtr signature)
{
    // Runs after signing. The signature value covers SignedInfo alone, and KeyInfo lies outside
    // it, so removing nodes here leaves that value valid.
    xmlNodePtr keyInfo = dsigChild(signature, xmlSecNodeKeyInfo);
    xmlNodePtr x509 = dsigChild(keyInfo, xmlSecNodeX509Data);
    if (!x509) return;
    // Unlinking a node moves its successor up, so x509->next is read anew each turn until nothing
    // follows. Nodes before X509Data stay.
    while (xmlNodePtr next = x509->next) {
        xmlUnlinkNode(next);
        xmlFreeNode(next);
    }
}

// Line breaks out of the text below a node (base64 values are wrapped by xmlsec).
void dropLineBreaks(xmlNodePtr node)
{
    for (xmlNodePtr n = node->children; n;) {
        // Taken before the node is handled, because n may be freed below. "MIIC\nAbCd\n" becomes
        // "MIICAbCd", while a text of line breaks alone loses its node.
        xmlNodePtr next = n->next;
        if (n->type == XML_TEXT_NODE) {
            QByteArray text(reinterpret_cast<const char*>(n->content));
            text.replace('\n', QByteArray()).replace('\r', QByteArray());
            if (text.isEmpty()) {
                xmlUnlinkNode(n);
                xmlFreeNode(n);
            } else {
                xmlNodeSetContentLen(n, xc(text.constData()), int(text.size()));
            }
        } else if (n->type == XML_ELEMENT_NODE) {
            dropLineBreaks(n);
        }
        n = next;
    }
}

// The root element alone, UTF-8, as written (no declaration, no added line break).
QByteArray rootText(xmlDocPtr doc)
{
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_NO_DECL);
    xmlSaveTree(save, xmlDocGetRootElement(doc));
    // Closing flushes what is still pending into the buffer, so the buffer may be read only after
    // this.
    xmlSaveClose(save);
    const QByteArray text(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return text;
}

} // namespace signaturedetail

QByteArray signElement(const QByteArray& document, const QString& id, const SigningKey& key,
                       const SignatureOptions& options, QString* error)
{
    using namespace signaturedetail;
    if (!ensureXmlsecReady(error)) return {};
    DocPtr doc(internal::readSafely(document, error), &xmlFreeDoc);
    if (!doc) return {};
    registerIds(doc.get(), xmlDocGetRootElement(doc.get()));
    const QByteArray idBytes = id.toUtf8();
    xmlNodePtr root = xmlDocGetRootElement(doc.get());
    // Without an id the whole document is signed and the signature closes the root.
    xmlNodePtr target = idBytes.isEmpty() ? root : findById(root, idBytes);
    xmlNodePtr holder = idBytes.isEmpty() ? root : (target ? target->parent : nullptr);
    // The parent of the root is the document node and not an element, so an id that names the root
    // itself also ends here; the root is signed through an empty id.
    if (!target || !holder || holder->type != XML_ELEMENT_NODE) {
        failWith(error, QStringLiteral("Elemento a assinar não encontrado: ") + id);
        return {};
    }
    const bool sha1 = options.digest == SignatureDigest::Sha1;
    // One choice serves two places: the canonicalisation of SignedInfo and the last transform of
    // the reference.
    const xmlSecTransformId c14n =
        options.canonicalization == Canonicalization::Inclusive ? xmlSecTransformInclC14NId : xmlSecTransformExclC14NId;
    xmlNodePtr signature = xmlSecTmplSignatureCreate(doc.get(), c14n, sha1 ? xmlSecTransformRsaSha1Id : xmlSecTransformRsaSha256Id, nullptr);
    if (!signature) {
        failWith(error, QStringLiteral("Não foi possível montar a assinatura"));
        return {};
    }
    // From here the tree owns the signature, so the error returns below free it along with doc. It
    // also has to be in place before signing, since the enveloped transform works on the
    // Signature's position in the document.
    xmlAddChild(holder, signature);
    // For the id NF1 the reference reads "#NF1", which resolves to the value that registerIds
    // declared.
    const QByteArray uri = idBytes.isEmpty() ? QByteArray() : "#" + idBytes;
    xmlNodePtr reference = xmlSecTmplSignatureAddReference(signature, sha1 ? xmlSecTransformSha1Id : xmlSecTransformSha256Id,
                                                           nullptr, xc(uri.constData()), nullptr);
    // Transforms run in the order they are added: the enveloped one takes the signature out of the
    // node set, then canonicalisation turns the rest into the bytes to digest.
    if (!reference || !xmlSecTmplReferenceAddTransform(reference, xmlSecTransformEnvelopedId) ||
        !xmlSecTmplReferenceAddTransform(reference, c14n)) {
        failWith(error, QStringLiteral("Não foi possível montar a assinatura"));
        return {};
    }
    xmlNodePtr keyInfo = xmlSecTmplSignatureEnsureKeyInfo(signature, nullptr);
    xmlNodePtr x509 = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
    if (!x509 || !xmlSecTmplX509DataAddCertificate(x509)) {
        failWith(error, QStringLiteral("Não foi possível montar a assinatura"));
        return {};
    }

    KeyPtr signingKey = loadSigningKey(key);
    if (!signingKey) {
        failWith(error, QStringLiteral("Chave ou certificado de assinatura inválido"));
        return {};
    }
    ContextPtr ctx(xmlSecDSigCtxCreate(nullptr), &xmlSecDSigCtxDestroy);
    // Only the empty URI and "#id" are allowed, so a reference to a file or a network address
    // makes the operation fail instead of being loaded.
    ctx->enabledReferenceUris = xmlSecTransformUriTypeEmpty | xmlSecTransformUriTypeSameDocument;
    // The context destroys its signKey when it is destroyed; release() hands the key over so that
    // it is not freed twice.
    ctx->signKey = signingKey.release();
    if (xmlSecDSigCtxSign(ctx.get(), signature) < 0) {
        failWith(error, QStringLiteral("A assinatura do elemento %1 falhou").arg(id));
        return {};
    }
    // Written without reformatting, because blanks added now would change the content already
    // digested and the signature would no longer verify.
    return internal::documentBytes(doc.get());
}

bool verifySignatures(const QByteArray& document, const QByteArray& certificatePem, QString* error)
{
    using namespace signaturedetail;
    if (!ensureXmlsecReady(error)) return false;
    DocPtr doc(internal::readSafely(document, error), &xmlFreeDoc);
    if (!doc) return false;
    registerIds(doc.get(), xmlDocGetRootElement(doc.get()));
    QList<xmlNodePtr> signatures;
    collectSignatures(xmlDocGetRootElement(doc.get()), signatures);
    // Without this check the loop below would not run and an unsigned document would count as
    // verified.
    if (signatures.isEmpty()) return failWith(error, QStringLiteral("O documento não tem assinatura"));
    for (xmlNodePtr signature : signatures) {
        // Loaded anew for each signature because the context takes the key over and destroys it at
        // the end of the turn. The format makes xmlsec read the public key out of a PEM
        // certificate.
        KeyPtr publicKey(xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(certificatePem.constData()),
                                                      static_cast<xmlSecSize>(certificatePem.size()), xmlSecKeyDataFormatCertPem,
                                                      nullptr, nullptr, nullptr),
                         &xmlSecKeyDestroy);
        if (!publicKey) return failWith(error, QStringLiteral("Certificado de verificação inválido"));
        ContextPtr ctx(xmlSecDSigCtxCreate(nullptr), &xmlSecDSigCtxDestroy);
        ctx->enabledReferenceUris = xmlSecTransformUriTypeEmpty | xmlSecTransformUriTypeSameDocument;
        ctx->signKey = publicKey.release();
        // Both tests are needed: a negative return means that the check could not be carried out,
        // while a signature that was checked and does not match shows only in ctx->status.
        if (xmlSecDSigCtxVerify(ctx.get(), signature) < 0 || ctx->status != xmlSecDSigStatusSucceeded)
            return failWith(error, QStringLiteral("Assinatura inválida"));
    }
    return true;
}

// Signs in the order given, all in one tree, so the order matters when signatures nest: with "#R1"
// inside the element of "#L1", R1 must come first, since L1's digest then takes in the finished
// inner signature. A failure at one reference gives up the whole call, and document stays empty
// even if earlier ones were signed.
TemplateSigning signTemplates(const QByteArray& document, const QStringList& references, const SigningKey& key)
{
    using namespace signaturedetail;
    TemplateSigning out;
    if (!ensureXmlsecReady(&out.error)) {
        out.status = TemplateSigningStatus::LibraryUnavailable;
        return out;
    }
    DocPtr doc(internal::readSafely(document, &out.error), &xmlFreeDoc);
    if (!doc) {
        out.status = TemplateSigningStatus::NotParsed;
        return out;
    }
    registerIds(doc.get(), xmlDocGetRootElement(doc.get()));
    for (int i = 0; i < references.size(); ++i) {
        // Set before anything can fail, so each return inside the loop carries the index it
        // stopped at. It is still -1 when the library or the parse fails, and goes back to -1 on
        // success.
        out.reference = i;
        xmlNodePtr signature = signatureContaining(doc.get(), xmlDocGetRootElement(doc.get()), references[i].toUtf8());
        if (!signature) {
            out.status = TemplateSigningStatus::NoTemplate;
            return out;
        }
        // Checked before the key is loaded, so an unusable template is reported as such even when
        // the key is bad too.
        if (!dsigChild(signature, xmlSecNodeSignedInfo)) {
            out.status = TemplateSigningStatus::TemplateUnusable;
            return out;
        }
        KeyPtr signingKey = loadSigningKey(key);
        if (!signingKey) {
            out.status = TemplateSigningStatus::KeyUnavailable;
            out.error = QStringLiteral("Chave ou certificado de assinatura inválido");
            return out;
        }
        // Has to come before signing, which writes the certificate into the node prepared here.
        prepareKeyInfo(signature);
        ContextPtr ctx(xmlSecDSigCtxCreate(nullptr), &xmlSecDSigCtxDestroy);
        ctx->enabledReferenceUris = xmlSecTransformUriTypeEmpty | xmlSecTransformUriTypeSameDocument;
        ctx->signKey = signingKey.release();
        if (xmlSecDSigCtxSign(ctx.get(), signature) < 0) {
            out.status = TemplateSigningStatus::SigningFailed;
            out.error = QStringLiteral("A assinatura da referência %1 falhou").arg(references[i]);
            return out;
        }
        // The tidying belongs inside the loop: done after a later, enclosing reference was signed,
        // it would change content which that reference has already digested.
        clearKeyInfo(signature);
        // SignedInfo is signed as it stands; only the values after it lose their wrapping.
        for (const xmlChar* name : {xmlSecNodeSignatureValue, xmlSecNodeKeyInfo})
            if (xmlNodePtr n = dsigChild(signature, name)) dropLineBreaks(n);
    }
    out.reference = -1;
    out.status = TemplateSigningStatus::Signed;
    out.document = rootText(doc.get());
    return out;
}

} // namespace lavrix::xml
