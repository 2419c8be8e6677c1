// PKCS#12 certificates: the first byte chooses the password tried ("1234"
// or empty), the rest is the file.
#include "platform/crypto/pkcs12.h"

using namespace lavrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    QString erro;
    (void)crypto::readPkcs12(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)),
                             data[0] & 1 ? QStringLiteral("1234") : QString(), &erro);
    return 0;
}
