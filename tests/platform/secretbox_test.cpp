/*
 * Seals a text under one key file, opens it again, then switches to other key settings under which
 * opening must throw. seal() and open() work with the key file last named through setKeyFile(), so
 * the order of the steps matters.
 */
#include "platform/crypto/secretbox.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lavrix::crypto;

TEST(SecretBox, SealsWithAnOwnerOnlyKeyFileAndOpensBack)
{
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("sub/lavrix.key"));
    setKeyFile(key);
    const QString a = seal(QStringLiteral("senha çã €"));
    const QString b = seal(QStringLiteral("senha çã €"));
    EXPECT_NE(a, b); // a fresh nonce each time
    EXPECT_FALSE(a.contains(QStringLiteral("senha")));
    EXPECT_EQ(open(a), QStringLiteral("senha çã €"));
    EXPECT_EQ(open(b), QStringLiteral("senha çã €"));
    EXPECT_TRUE(seal(QString()).isEmpty());
    EXPECT_TRUE(open(QString()).isEmpty());

    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(key).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Another installation's key cannot open it; a key others can read is refused.
    setKeyFile(dir.filePath(QStringLiteral("other.key")));
    EXPECT_THROW(open(a), SecretError);
    EXPECT_THROW(open(QStringLiteral("texto em claro")), SecretError);
    ::chmod(QFile::encodeName(key).constData(), 0644);
    // This is the key that sealed the text, so the file mode 0644 is the only reason left to
    // refuse.
    setKeyFile(key);
    EXPECT_THROW(open(a), SecretError);
    // The chosen path outlasts this test, while dir is deleted with it.
    setKeyFile({});
}
