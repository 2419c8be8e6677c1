#include "platform/crypto/rsasignature.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace lavrix::crypto {

namespace rsadetail {

using BioPtr = std::unique_ptr<BIO, decltype(&BIO_free)>;
using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CtxPtr = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

BioPtr memoryBio(const QByteArray& pem) { return BioPtr(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())), &BIO_free); }

} // namespace rsadetail

QByteArray signRsaSha1(const QByteArray& data, const QByteArray& privateKeyPem)
{
    using namespace rsadetail;
    BioPtr bio = memoryBio(privateKeyPem);
    KeyPtr key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    CtxPtr ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, key.get()) != 1) return {};
    size_t size = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    if (EVP_DigestSign(ctx.get(), nullptr, &size, bytes, static_cast<size_t>(data.size())) != 1) return {};
    QByteArray signature(static_cast<qsizetype>(size), '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &size, bytes,
                       static_cast<size_t>(data.size())) != 1)
        return {};
    signature.resize(static_cast<qsizetype>(size));
    return signature;
}

bool verifyRsaSha1(const QByteArray& data, const QByteArray& signature, const QByteArray& certificatePem)
{
    using namespace rsadetail;
    BioPtr bio = memoryBio(certificatePem);
    std::unique_ptr<X509, decltype(&X509_free)> cert(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr,
                                                      &X509_free);
    KeyPtr key(cert ? X509_get_pubkey(cert.get()) : nullptr, &EVP_PKEY_free);
    CtxPtr ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha1(), nullptr, key.get()) != 1) return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()), reinterpret_cast<const unsigned char*>(data.constData()),
                            static_cast<size_t>(data.size())) == 1;
}

} // namespace lavrix::crypto
