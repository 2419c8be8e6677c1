// The printer's per-account page counter file.
#include "expenses/rules/leituraimpressora.h"

using namespace lavrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto l = expenses::LeArquivoKyocera(
        expenses::LinhasArquivoImpressora(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size))));
    for (const expenses::TotalImpressao& t : l.contas)
        if (t.paginas < 1) __builtin_trap(); // a total the file's lines cannot give
    return 0;
}
