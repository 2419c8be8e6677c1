#include "shell/security/passwordhash.h"

#include <sodium.h>
#include <stdexcept>

namespace lavrix::shell {

namespace {
// Argon2id at the widely recommended minimum for interactive logons
// (19 MiB, two passes): a logon stays quick and a stolen hash expensive.
constexpr unsigned long long OpsLimit = 2;
constexpr size_t MemLimit = size_t(19) * 1024 * 1024;

void ensureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium não pôde ser iniciada");
}
} // namespace

QString hashPassword(const QString& password)
{
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, utf8.constData(), quint64(utf8.size()), OpsLimit, MemLimit, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("não foi possível calcular o hash da senha");
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString& hash, const QString& password)
{
    if (hash.isEmpty()) return false;
    ensureSodium();
    const QByteArray h = hash.toLatin1();
    if (h.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

} // namespace lavrix::shell
