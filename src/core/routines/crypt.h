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
// Whether every character of text comes back unchanged: codes 1 to 255 only
// (a character beyond them would be stored as another one).
bool restoresExactly(const QString& text);
} // namespace crypt

} // namespace lavrix::core
