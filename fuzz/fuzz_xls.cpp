// The .xls reading the helper program does (FreeXL, in this process). The
// library's own faults end the helper, not lavrix: a crash found here inside
// FreeXL is expected to be contained by xlsprocess; one in our code is ours.
#include "fuzzfile.h"
#include "platform/spreadsheet/spreadsheetreader.h"

using namespace lavrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString caminho = fuzz::escreve(QStringLiteral("t.xls"), reinterpret_cast<const char*>(data), size);
    try {
        (void)spreadsheet::readXlsInProcess(caminho);
    } catch (const spreadsheet::ReadError&) {
    }
    return 0;
}
