/*
 * Decodes a PKCS#12 container held in memory and copies its certificate, private key and
 * identifying fields into Qt values. The bytes are parsed into an OpenSSL structure, the iteration
 * counts readable without the password are compared with the ceiling, and only then does
 * PKCS12_parse derive keys and decrypt. That order matters, since the derivation is the costly
 * step the ceiling limits. OpenSSL objects sit in scoped owners that release them on early returns
 * too, and the result holds copies that outlive them. The error queue, which OpenSSL keeps per
 * thread, is cleared so that later calls do not find old entries.
 */
#include "platform/crypto/pkcs12.h"

#include <QFile>

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace lavrix::crypto {

namespace pkcs12detail {

// The release function is part of the type, so these pointers are built from the raw pointer
// alone; unique_ptr skips the call when it is null.
template <class T, void (*F)(T*)>
struct Release {
    void operator()(T* p) const { F(p); }
};
using P12Ptr = std::unique_ptr<PKCS12, Release<PKCS12, PKCS12_free>>;
using X509Ptr = std::unique_ptr<X509, Release<X509, X509_free>>;
using KeyPtr = std::unique_ptr<EVP_PKEY, Release<EVP_PKEY, EVP_PKEY_free>>;
using BioPtr = std::unique_ptr<BIO, Release<BIO, BIO_free_all>>;

// pop_free releases the certificates as well as the stack that holds them; freeing just the stack
// would leak them.
void freeChain(STACK_OF(X509) * s) { sk_X509_pop_free(s, X509_free); }
void freeNames(GENERAL_NAMES* n) { GENERAL_NAMES_free(n); }

// Drops punctuation and keeps the digits in order: "12.3/4-5" gives "12345".
QString digitsOf(const QString& s)
{
    QString d;
    for (QChar c : s)
        if (c.isDigit()) d += c;
    return d;
}

QString asn1Text(const ASN1_TYPE* v)
{
    if (!v) return {};
    switch (v->type) {
    case V_ASN1_OCTET_STRING:
    case V_ASN1_PRINTABLESTRING:
    case V_ASN1_UTF8STRING:
    case V_ASN1_IA5STRING: {
        const ASN1_STRING* s = v->value.asn1_string;
        return QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(s)), ASN1_STRING_length(s));
    }
    default: return {};
    }
}

QString cnpjFromAltName(X509* cert)
{
    std::unique_ptr<GENERAL_NAMES, void (*)(GENERAL_NAMES*)> names(
        static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr)), &freeNames);
    // Null here means the extension is absent or could not be decoded; the caller then turns to
    // the common name.
    if (!names) return {};
    for (int i = 0; i < sk_GENERAL_NAME_num(names.get()); ++i) {
        const GENERAL_NAME* n = sk_GENERAL_NAME_value(names.get(), i);
        // n->d is a union, so otherName may be read only after this check of the type.
        if (n->type != GEN_OTHERNAME) continue;
        char oid[64] = {};
        // The final 1 asks for the dotted number, so the comparison does not depend on OpenSSL
        // knowing a name for the identifier.
        OBJ_obj2txt(oid, sizeof oid, n->d.otherName->type_id, 1);
        if (qstrcmp(oid, "2.16.76.1.3.3") != 0) continue;
        const QString d = digitsOf(asn1Text(n->d.otherName->value));
        if (!d.isEmpty()) return d;
    }
    return {};
}

// Takes the digits after the last colon, so "A:B:0012" gives "0012"; a name without a colon gives
// an empty text.
QString cnpjFromCommonName(X509* cert)
{
    char cn[256] = {};
    if (X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, cn, sizeof cn) <= 0) return {};
    const QString name = QString::fromUtf8(cn);
    const int pos = name.lastIndexOf(QLatin1Char(':'));
    return pos < 0 ? QString() : digitsOf(name.mid(pos + 1));
}

QString serialOf(X509* cert)
{
    std::unique_ptr<BIGNUM, void (*)(BIGNUM*)> bn(ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr), &BN_free);
    if (!bn) return {};
    // The text is allocated by OpenSSL and has to go back through OPENSSL_free once copied. It is
    // written in whole bytes, so 1A2 appears as "01A2".
    char* hex = BN_bn2hex(bn.get());
    const QString s = QString::fromLatin1(hex);
    OPENSSL_free(hex);
    return s;
}

QDate expiryOf(X509* cert)
{
    struct tm t = {};
    if (ASN1_TIME_to_tm(X509_get0_notAfter(cert), &t) != 1) return {};
    // struct tm counts years from 1900 and months from 0: 130 and 0 become January 2030. The time
    // of day is dropped.
    return QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

// An iteration count within 1..kMaxPkcs12Iterations; an absent one counts as 1.
bool iterationsAllowed(const ASN1_INTEGER* iter)
{
    if (!iter) return true;
    int64_t n = 0;
    // Zero, negative numbers and counts too large for 64 bits are refused; 1000000 passes and
    // 1000001 does not.
    return ASN1_INTEGER_get_int64(&n, iter) == 1 && n >= 1 && n <= kMaxPkcs12Iterations;
}

// Releases a decoded structure when the scope ends, null included. It must not be copied, as both
// copies would release the same value.
template <class T>
struct Unpacked {
    T* value;
    void (*release)(T*);
    ~Unpacked()
    {
        if (value) release(value);
    }
};

// The iteration count of a password-based encryption (PBES2 with PBKDF2,
// or the PKCS#12 and PKCS#5 v1 schemes) within the ceiling; another scheme
// is left to the library.
bool encryptionAllowed(const X509_ALGOR* alg)
{
    if (!alg || !alg->parameter || alg->parameter->type != V_ASN1_SEQUENCE) return true;
    const ASN1_TYPE* wrapped = alg->parameter;
    if (OBJ_obj2nid(alg->algorithm) == NID_pbes2) {
        Unpacked<PBE2PARAM> pbe2{static_cast<PBE2PARAM*>(ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBE2PARAM), wrapped)),
                                 PBE2PARAM_free};
        // Parameters that claim to be PBES2 but cannot be decoded are refused, as are undecodable
        // PBKDF2 ones below, since no count can be read from them.
        if (!pbe2.value) return false;
        if (!pbe2.value->keyfunc || OBJ_obj2nid(pbe2.value->keyfunc->algorithm) != NID_id_pbkdf2) return true;
        Unpacked<PBKDF2PARAM> kdf{
            static_cast<PBKDF2PARAM*>(ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBKDF2PARAM), pbe2.value->keyfunc->parameter)),
            PBKDF2PARAM_free};
        return kdf.value && iterationsAllowed(kdf.value->iter);
    }
    Unpacked<PBEPARAM> pbe{static_cast<PBEPARAM*>(ASN1_TYPE_unpack_sequence(ASN1_ITEM_rptr(PBEPARAM), wrapped)), PBEPARAM_free};
    return !pbe.value || iterationsAllowed(pbe.value->iter);
}

void freeSafes(STACK_OF(PKCS7) * s) { sk_PKCS7_pop_free(s, PKCS7_free); }
void freeBags(STACK_OF(PKCS12_SAFEBAG) * s) { sk_PKCS12_SAFEBAG_pop_free(s, PKCS12_SAFEBAG_free); }

// What the certificate asks before its password can be checked: the MAC's
// iterations, those of each encrypted part and of each key bag in plain
// view, all within the ceiling.
bool iterationsWithinCeiling(PKCS12* p12)
{
    if (PKCS12_mac_present(p12)) {
        // This pointer belongs to p12 and is not released here, unlike the unpacked stacks below,
        // which are new objects.
        const ASN1_INTEGER* iter = nullptr;
        PKCS12_get0_mac(nullptr, nullptr, nullptr, &iter, p12);
        if (!iterationsAllowed(iter)) return false;
    }
    Unpacked<STACK_OF(PKCS7)> safes{PKCS12_unpack_authsafes(p12), freeSafes};
    if (!safes.value) return true;  // the library refuses it on its own
    for (int i = 0; i < sk_PKCS7_num(safes.value); ++i) {
        PKCS7* p7 = sk_PKCS7_value(safes.value, i);
        const int kind = OBJ_obj2nid(p7->type);
        // For an encrypted part only the algorithm and its parameters can be read at this stage; a
        // plain data part can be opened and its bags looked at one by one.
        if (kind == NID_pkcs7_encrypted) {
            if (p7->d.encrypted && p7->d.encrypted->enc_data && !encryptionAllowed(p7->d.encrypted->enc_data->algorithm))
                return false;
        } else if (kind == NID_pkcs7_data) {
            Unpacked<STACK_OF(PKCS12_SAFEBAG)> bags{PKCS12_unpack_p7data(p7), freeBags};
            // The test on bags.value ends the loop at once when the part could not be unpacked.
            for (int b = 0; bags.value && b < sk_PKCS12_SAFEBAG_num(bags.value); ++b) {
                const PKCS12_SAFEBAG* bag = sk_PKCS12_SAFEBAG_value(bags.value, b);
                if (PKCS12_SAFEBAG_get_nid(bag) != NID_pkcs8ShroudedKeyBag) continue;
                const X509_ALGOR* alg = nullptr;
                X509_SIG_get0(PKCS12_SAFEBAG_get0_pkcs8(bag), &alg, nullptr);
                if (!encryptionAllowed(alg)) return false;
            }
        }
    }
    return true;
}

// BIO_get_mem_data points into the BIO's own buffer; the QByteArray copies it, so the text
// survives the BIO.
QByteArray bioText(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, qsizetype(size));
}

} // namespace pkcs12detail

std::optional<Pkcs12Certificate> readPkcs12(const QByteArray& data, const QString& password, QString* error)
{
    using namespace pkcs12detail;
    auto fail = [error](const QString& text) -> std::optional<Pkcs12Certificate> {
        if (error) *error = text;
        return std::nullopt;
    };
    // The BIO reads the caller's bytes in place without copying them, so data has to stay alive
    // while it is in use.
    BioPtr in(BIO_new_mem_buf(data.constData(), int(data.size())));
    P12Ptr p12(d2i_PKCS12_bio(in.get(), nullptr));
    if (!p12) {
        ERR_clear_error();
        return fail(QStringLiteral("O arquivo não é um certificado A1 (PKCS#12) válido."));
    }
    if (!iterationsWithinCeiling(p12.get())) {
        ERR_clear_error();
        return fail(QStringLiteral("Senha inválida ou certificado danificado."));
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    // Has to start as null, because PKCS12_parse appends to a stack it is given and creates one
    // otherwise. The extra certificates are taken only to be released.
    STACK_OF(X509)* chain = nullptr;
    const QByteArray pass = password.toUtf8();
    const int ok = PKCS12_parse(p12.get(), pass.constData(), &key, &cert, &chain);
    // Ownership is taken before the result is tested, so the returns below release whatever was
    // handed over.
    KeyPtr keyOwner(key);
    X509Ptr certOwner(cert);
    std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509)*)> chainOwner(chain, &freeChain);
    if (ok != 1) {
        ERR_clear_error();
        return fail(QStringLiteral("Senha inválida ou certificado danificado."));
    }
    // Parsing can succeed on a container that holds no certificate, so this is checked apart from
    // the password.
    if (!cert) return fail(QStringLiteral("O arquivo não contém um certificado."));
    Pkcs12Certificate c;
    c.serialNumber = serialOf(cert);
    c.cnpj = cnpjFromAltName(cert);
    if (c.cnpj.isEmpty()) c.cnpj = cnpjFromCommonName(cert);
    c.expiry = expiryOf(cert);
    BioPtr certOut(BIO_new(BIO_s_mem()));
    if (PEM_write_bio_X509(certOut.get(), cert) == 1) c.certificatePem = bioText(certOut.get());
    // A container without a key is still accepted, with privateKeyPem left empty.
    if (key) {
        BioPtr keyOut(BIO_new(BIO_s_mem()));
        // The null cipher makes OpenSSL write the key unencrypted, without asking for a
        // passphrase.
        if (PEM_write_bio_PrivateKey(keyOut.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1)
            c.privateKeyPem = bioText(keyOut.get());
    }
    ERR_clear_error();
    return c;
}

// A file that cannot be opened gets its own message with the path; bad content or a wrong password
// is reported by readPkcs12.
std::optional<Pkcs12Certificate> readPkcs12File(const QString& path, const QString& password, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Arquivo não encontrado ou sem permissão de leitura: ") + path;
        return std::nullopt;
    }
    return readPkcs12(f.readAll(), password, error);
}

} // namespace lavrix::crypto
