#include "registries/rules/certificadoa1.h"

#include <QFile>

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace lavrix::registries {

namespace {

template <class T, void (*F)(T*)>
struct Liberador {
    void operator()(T* p) const { F(p); }
};
using P12 = std::unique_ptr<PKCS12, Liberador<PKCS12, PKCS12_free>>;
using X509Ptr = std::unique_ptr<X509, Liberador<X509, X509_free>>;
using Chave = std::unique_ptr<EVP_PKEY, Liberador<EVP_PKEY, EVP_PKEY_free>>;
using Bio = std::unique_ptr<BIO, Liberador<BIO, BIO_free_all>>;

void liberaCadeia(STACK_OF(X509) * s) { sk_X509_pop_free(s, X509_free); }
void liberaNomes(GENERAL_NAMES* n) { GENERAL_NAMES_free(n); }

QString digitos(const QString& s)
{
    QString d;
    for (QChar c : s)
        if (c.isDigit()) d += c;
    return d;
}

QString textoAsn1(const ASN1_TYPE* v)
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

QString cnpjDoNomeAlternativo(X509* cert)
{
    std::unique_ptr<GENERAL_NAMES, void (*)(GENERAL_NAMES*)> nomes(
        static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr)), &liberaNomes);
    if (!nomes) return {};
    for (int i = 0; i < sk_GENERAL_NAME_num(nomes.get()); ++i) {
        const GENERAL_NAME* n = sk_GENERAL_NAME_value(nomes.get(), i);
        if (n->type != GEN_OTHERNAME) continue;
        char oid[64] = {};
        OBJ_obj2txt(oid, sizeof oid, n->d.otherName->type_id, 1);
        if (qstrcmp(oid, "2.16.76.1.3.3") != 0) continue;
        const QString d = digitos(textoAsn1(n->d.otherName->value));
        if (!d.isEmpty()) return d;
    }
    return {};
}

QString cnpjDoNomeComum(X509* cert)
{
    char cn[256] = {};
    if (X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, cn, sizeof cn) <= 0) return {};
    const QString nome = QString::fromUtf8(cn);
    const int pos = nome.lastIndexOf(QLatin1Char(':'));
    return pos < 0 ? QString() : digitos(nome.mid(pos + 1));
}

QString numeroSerie(X509* cert)
{
    std::unique_ptr<BIGNUM, void (*)(BIGNUM*)> bn(ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr), &BN_free);
    if (!bn) return {};
    char* hex = BN_bn2hex(bn.get());
    const QString s = QString::fromLatin1(hex);
    OPENSSL_free(hex);
    return s;
}

QDate vencimento(X509* cert)
{
    struct tm t = {};
    if (ASN1_TIME_to_tm(X509_get0_notAfter(cert), &t) != 1) return {};
    return QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

} // namespace

std::optional<CertificadoA1> LeCertificadoA1(const QString& arquivo, const QString& senha, QString* erro)
{
    auto falha = [erro](const QString& texto) -> std::optional<CertificadoA1> {
        if (erro) *erro = texto;
        return std::nullopt;
    };
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return falha(QStringLiteral("Arquivo não encontrado ou sem permissão de leitura: ") + arquivo);
    const QByteArray conteudo = f.readAll();
    Bio bio(BIO_new_mem_buf(conteudo.constData(), int(conteudo.size())));
    P12 p12(d2i_PKCS12_bio(bio.get(), nullptr));
    if (!p12) {
        ERR_clear_error();
        return falha(QStringLiteral("O arquivo não é um certificado A1 (PKCS#12) válido."));
    }
    EVP_PKEY* chave = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* cadeia = nullptr;
    const QByteArray s = senha.toUtf8();
    const int ok = PKCS12_parse(p12.get(), s.constData(), &chave, &cert, &cadeia);
    Chave chaveDona(chave);
    X509Ptr certDono(cert);
    std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509)*)> cadeiaDona(cadeia, &liberaCadeia);
    if (ok != 1) {
        ERR_clear_error();
        return falha(QStringLiteral("Senha inválida ou certificado danificado."));
    }
    if (!cert) return falha(QStringLiteral("O arquivo não contém um certificado."));
    CertificadoA1 c;
    c.numeroSerie = numeroSerie(cert);
    c.cnpj = cnpjDoNomeAlternativo(cert);
    if (c.cnpj.isEmpty()) c.cnpj = cnpjDoNomeComum(cert);
    c.vencimento = vencimento(cert);
    return c;
}

} // namespace lavrix::registries
