// The transfer file between installations: the input cut into records of
// 2328 bytes (the last may be short), each read and, when whole and valid,
// added to the run's total with the import's overflow check.
#include "core/files/registrotransferencia.h"
#include "platform/money/checkedamount.h"

using namespace lavrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView tudo(reinterpret_cast<const char*>(data), qsizetype(size));
    Currency total;
    for (qsizetype i = 0; i < tudo.size(); i += core::kTamanhoRegistroTransferencia) {
        const auto r = core::LeRegistroTransferencia(tudo.sliced(i, std::min<qsizetype>(core::kTamanhoRegistroTransferencia, tudo.size() - i)));
        if (!r || !r->campoInvalido.isEmpty()) continue;
        if (const auto t = checkedAdd(total, r->valorT)) total = *t;
        (void)core::EscreveRegistroTransferencia(*r);
    }
    return 0;
}
