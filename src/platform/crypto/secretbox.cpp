#include "platform/crypto/secretbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lavrix::crypto {

namespace {

const QLatin1String kPrefix("sbx1:");

QMutex& keyMutex()
{
    static QMutex m;
    return m;
}

QString& keyFileOverride()
{
    static QString path;
    return path;
}

void ensureSodium()
{
    if (sodium_init() < 0) throw SecretError(QStringLiteral("A biblioteca de criptografia não pôde ser iniciada."));
}

// Reads the key, creating the file with a fresh random key (owner-only)
// when it does not exist yet.
QByteArray loadKey()
{
    QMutexLocker lock(&keyMutex());
    const QString path = keyFile();
    const QByteArray native = QFile::encodeName(path);
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);

    int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            randombytes_buf(key.data(), size_t(key.size()));
            const bool written = ::write(fd, key.constData(), size_t(key.size())) == key.size();
            ::close(fd);
            if (!written) throw SecretError(QStringLiteral("Não foi possível gravar a chave de instalação em %1.").arg(path));
            return key;
        }
        if (errno == EEXIST) fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC); // made meanwhile
    }
    if (fd < 0) throw SecretError(QStringLiteral("Não foi possível ler a chave de instalação em %1.").arg(path));
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_mode & 077)) {
        // Readable by others: refuse rather than use a key others may hold.
        ::close(fd);
        throw SecretError(QStringLiteral("A chave de instalação %1 pode ser lida por outros usuários "
                                         "(permissões devem ser 0600).").arg(path));
    }
    const ssize_t n = ::read(fd, key.data(), size_t(key.size()));
    ::close(fd);
    if (n != key.size()) throw SecretError(QStringLiteral("A chave de instalação em %1 está danificada.").arg(path));
    return key;
}

} // namespace

QString defaultKeyFile()
{
    const QString env = qEnvironmentVariable("LAVRIX_KEY_FILE");
    if (!env.isEmpty()) return env;
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Lavrix/lavrix.key");
}

void setKeyFile(const QString& path)
{
    QMutexLocker lock(&keyMutex());
    keyFileOverride() = path;
}

QString keyFile()
{
    return keyFileOverride().isEmpty() ? defaultKeyFile() : keyFileOverride();
}

bool isSealed(const QString& text)
{
    return text.startsWith(kPrefix);
}

QString seal(const QString& plain)
{
    if (plain.isEmpty()) return {};
    ensureSodium();
    QByteArray key = loadKey();
    const QByteArray message = plain.toUtf8();
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()), nonce,
                          reinterpret_cast<const unsigned char*>(key.constData()));
    sodium_memzero(key.data(), size_t(key.size()));
    return kPrefix + QString::fromLatin1(out.toBase64());
}

QString open(const QString& sealed)
{
    if (sealed.isEmpty()) return {};
    if (!isSealed(sealed)) throw SecretError(QStringLiteral("A senha gravada não está no formato protegido."));
    ensureSodium();
    const QByteArray raw = QByteArray::fromBase64(sealed.mid(kPrefix.size()).toLatin1());
    if (raw.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        throw SecretError(QStringLiteral("A senha gravada está danificada."));
    QByteArray key = loadKey();
    const auto* nonce = reinterpret_cast<const unsigned char*>(raw.constData());
    const qsizetype cipherLen = raw.size() - qsizetype(crypto_secretbox_NONCEBYTES);
    QByteArray plain(cipherLen - qsizetype(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    const int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                              nonce + crypto_secretbox_NONCEBYTES, size_t(cipherLen), nonce,
                                              reinterpret_cast<const unsigned char*>(key.constData()));
    sodium_memzero(key.data(), size_t(key.size()));
    if (rc != 0)
        throw SecretError(QStringLiteral("A senha gravada não pôde ser aberta com a chave desta instalação."));
    return QString::fromUtf8(plain);
}

} // namespace lavrix::crypto
