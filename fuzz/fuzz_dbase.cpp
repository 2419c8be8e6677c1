// The dBase reader over a table and its memo file. Input: one byte choosing
// the memo kind (even .dbt, odd .fpt), two bytes (little-endian) with the
// table's length, the table, then the memo file.
#include "fuzzfile.h"
#include "publications/data/files/dbase/leitordbase.h"

#include <QFile>

using namespace lavrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) return 0;
    const bool fox = data[0] & 1;
    const size_t tabela = qMin<size_t>(size - 3, size_t(data[1]) | (size_t(data[2]) << 8));
    const char* resto = reinterpret_cast<const char*>(data + 3);
    QFile::remove(fuzz::pasta() + QStringLiteral("/t.dbt"));
    QFile::remove(fuzz::pasta() + QStringLiteral("/t.fpt"));
    const QString caminho = fuzz::escreve(QStringLiteral("t.dbf"), resto, tabela);
    fuzz::escreve(fox ? QStringLiteral("t.fpt") : QStringLiteral("t.dbt"), resto + tabela, size - 3 - tabela);
    try {
        publications::LeitorDBase leitor(caminho);
        while (leitor.proximo())
            for (int i = 0; i < leitor.campos().size(); ++i) (void)leitor.valor(i);
    } catch (const publications::ErroDBase&) {
    }
    return 0;
}
