// lavrixsheet: reads a sheet (or the sheet names) of a .xls file for lavrix,
// which runs it under limits of memory and time, and writes what it read to
// its standard output (platform/spreadsheet/xlsprocess.h has the command
// lines, the encoding and the exit statuses).
#include "platform/spreadsheet/xlsprocess.h"

#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

int uso()
{
    std::fputs("uso: lavrixsheet [--sheet N | --names] ARQUIVO.xls\n", stderr);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    namespace sp = lavrix::spreadsheet;
    bool nomes = false;
    int indice = 0;
    if (argc == 3 && std::strcmp(argv[1], "--names") == 0) {
        nomes = true;
    } else if (argc == 4 && std::strcmp(argv[1], "--sheet") == 0) {
        bool ok = false;
        indice = QByteArray(argv[2]).toInt(&ok);
        if (!ok || indice < 0) return uso();
    } else if (argc != 2) {
        return uso();
    }
    const QString path = QFile::decodeName(argv[argc - 1]);
    try {
        QByteArray saida;
        if (nomes) {
            saida = sp::encodeSheetNames(sp::readXlsSheetNamesInProcess(path));
        } else {
            // Asked for a sheet the file does not have: its own status, so
            // that the program tells it from a damaged file.
            const QStringList existentes = sp::readXlsSheetNamesInProcess(path);
            if (indice >= existentes.size()) {
                std::fputs("planilha inexistente\n", stderr);
                return sp::kXlsHelperNoSuchSheet;
            }
            saida = sp::encodeSheet(sp::readXlsInProcess(path, indice));
        }
        if (std::fwrite(saida.constData(), 1, size_t(saida.size()), stdout) != size_t(saida.size()) || std::fflush(stdout) != 0)
            return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    return 0;
}
