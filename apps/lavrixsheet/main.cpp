// lavrixsheet: reads the first sheet of a .xls file for lavrix, which runs
// it under limits of memory and time, and writes the cells to its standard
// output (platform/spreadsheet/xlsprocess.h has the encoding). Exit status:
// 0 read, 1 misuse, 2 the file cannot be read.
#include "platform/spreadsheet/xlsprocess.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("uso: lavrixsheet ARQUIVO.xls\n", stderr);
        return 1;
    }
    try {
        const QByteArray saida = lavrix::spreadsheet::encodeSheet(lavrix::spreadsheet::readXlsInProcess(QFile::decodeName(argv[1])));
        if (std::fwrite(saida.constData(), 1, size_t(saida.size()), stdout) != size_t(saida.size()) || std::fflush(stdout) != 0)
            return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    return 0;
}
