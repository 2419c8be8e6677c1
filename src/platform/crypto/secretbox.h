#pragma once
// Stored secrets (SMTP passwords and the like) sealed with libsodium's
// crypto_secretbox under the installation key. The key lives outside the
// database, in a key file readable only by its owner (mode 0600), created
// with a random key on first use. A sealed value is text:
//   "sbx1:" + base64(nonce || ciphertext)
#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace lavrix::crypto {

class SecretError : public std::runtime_error {
public:
    explicit SecretError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// The installation key file: LAVRIX_KEY_FILE when set, otherwise
// "lavrix.key" in the installation's configuration folder
// (~/.config/Lavrix, or $XDG_CONFIG_HOME/Lavrix).
QString defaultKeyFile();
// Installs another key file (tests; an installation's setting). Empty
// restores the default.
void setKeyFile(const QString& path);
QString keyFile();

// Seals a text; an empty text stays empty. Throws SecretError when the key
// file cannot be read or created.
QString seal(const QString& plain);
// Opens a sealed text; an empty text gives an empty result. Throws
// SecretError when the text is not sealed or was sealed under another key.
QString open(const QString& sealed);
bool isSealed(const QString& text);

} // namespace lavrix::crypto
