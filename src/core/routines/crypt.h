#pragma once
// The password scrambler shared by every deliverable. It only keeps
// credentials out of plain sight in the files that need them (DB.Lav,
// ConfigDB.ini): anyone with the program can reverse it, so it is never used
// for user passwords.
#include <QString>
#include <stdexcept>

namespace lavrix::core {

// Raised when a text to restore is not a scrambled text (not hexadecimal, or
// no pair after the start byte).
class CryptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Action "C" scrambles Src into upper-case hexadecimal text (a random start
// byte, then one byte per character); "D" restores it. Any other action, or
// an empty Src, gives an empty text. "D" throws CryptError on a text that was
// not scrambled. The key is the installation's scrambler key.
QString CryptAvancada(const QString& Action, const QString& Src);

namespace crypt {
// The two directions with an explicit start byte and key (tests, tools).
QString scramble(const QString& src, int startByte, const QString& key);
QString restore(const QString& src, const QString& key);
// Restores, or gives nothing when the text cannot be restored.
bool tryRestore(const QString& src, QString& out);
// Whether text comes back unchanged whatever start byte the scramble draws:
// it is scrambled with each of the 256 start bytes and the installation's
// key, restored and compared. Code 0 and codes beyond 255 never come back,
// and code 255 is lost (restored as 0) when it follows a scrambled byte 255,
// so a text holding any of them is refused.
bool restoresExactly(const QString& text);
bool restoresExactly(const QString& text, const QString& key);
} // namespace crypt

} // namespace lavrix::core
