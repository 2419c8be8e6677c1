#pragma once
// Enveloped XML signatures (XML-DSig) of one element of a document, found
// by its Id attribute, with the signer's certificate in X509Data, as the
// city halls' web services ask. The key and certificate come from memory.
#include <QByteArray>
#include <QString>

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

} // namespace lavrix::xml
