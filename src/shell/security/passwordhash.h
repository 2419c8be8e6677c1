#pragma once
// Salted password hashes (Argon2id through libsodium). A stored hash holds
// its own salt and cost parameters, so verification needs nothing else.
#include <QString>

namespace lavrix::shell {

// The hash text of a password; throws std::runtime_error when the library
// cannot work (out of memory).
QString hashPassword(const QString& password);

// True when the password matches the stored hash; false for an empty or
// malformed hash.
bool verifyPassword(const QString& hash, const QString& password);

} // namespace lavrix::shell
