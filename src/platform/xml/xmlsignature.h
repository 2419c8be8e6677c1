#pragma once
// Enveloped XML signatures (XML-DSig) of one element of a document, found
// by its Id attribute, with the signer's certificate in X509Data, as the
// city halls' web services ask. The key and certificate come from memory.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lavrix::xml {

struct SigningKey {
    QByteArray certificatePem;
    QByteArray privateKeyPem;
};

enum class SignatureDigest { Sha1, Sha256 };       // RSA-SHA1 or RSA-SHA256, digest alike
enum class Canonicalization { Inclusive, Exclusive }; // C14N 1.0 or exclusive C14N

struct SignatureOptions {
    SignatureDigest digest = SignatureDigest::Sha1;
    Canonicalization canonicalization = Canonicalization::Inclusive;
};

// The document with a <Signature> appended to the parent of the element
// whose Id (or id) attribute is id, referencing it as "#id" with the
// enveloped-signature and canonicalisation transforms. Empty with the
// reason in error when the element, the key or the signing fails. An empty
// id signs the whole document (reference URI "") and appends the signature
// to the root element.
QByteArray signElement(const QByteArray& document, const QString& id, const SigningKey& key,
                       const SignatureOptions& options = {}, QString* error = nullptr);

// Every <Signature> of the document verifies with the certificate's public
// key (references only within the document). False with the reason in error
// when there is none or one fails.
bool verifySignatures(const QByteArray& document, const QByteArray& certificatePem, QString* error = nullptr);


// Filling signature templates a document already holds: an empty
// <Signature> (SignedInfo naming its canonicalisation, signature method,
// one Reference with its transforms and digest method, an empty
// DigestValue; an empty SignatureValue and KeyInfo). For each reference, in
// order, the first Signature in document order whose XML text contains the
// reference is signed with the key as its own template says; its KeyInfo
// receives X509Data with the certificate, and every node after X509Data is
// removed. The values carry no line breaks. Id and id attributes are
// declared as XML IDs, so "#id" resolves.
enum class TemplateSigningStatus {
    Signed,
    NotParsed,          // the document is not XML
    NoTemplate,         // no Signature holds the reference
    TemplateUnusable,   // the Signature found has no SignedInfo
    KeyUnavailable,     // the key or the certificate cannot be loaded
    SigningFailed,      // the signature engine refused
    LibraryUnavailable, // the signature library could not start
};

struct TemplateSigning {
    TemplateSigningStatus status = TemplateSigningStatus::NotParsed;
    QByteArray document; // when Signed: the root element as UTF-8, without declaration or line breaks
    QString error;       // the library's reason
    int reference = -1;  // the index of the reference that stopped the signing
};

TemplateSigning signTemplates(const QByteArray& document, const QStringList& references, const SigningKey& key);

} // namespace lavrix::xml
