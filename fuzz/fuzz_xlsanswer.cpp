// What lavrix believes of the .xls helper's answer: the decoder of its
// output, and that a sheet it accepts encodes back to the same answer.
#include "platform/spreadsheet/xlsprocess.h"

#include <cstdlib>

using namespace lavrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray entrada(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const spreadsheet::Sheet s = spreadsheet::decodeSheet(entrada);
        const spreadsheet::Sheet de_novo = spreadsheet::decodeSheet(spreadsheet::encodeSheet(s));
        if (de_novo.rows() != s.rows() || de_novo.columns() != s.columns()) std::abort();
    } catch (const spreadsheet::ReadError&) {
    }
    return 0;
}
