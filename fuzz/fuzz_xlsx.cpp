// The .xlsx reader. An input that starts with "PK" is the file itself;
// any other is cut at "\n@@\n" into the first sheet's XML, the shared
// strings and the styles, which the harness packs with a fixed workbook, so
// the mutations reach the XML instead of breaking the zip.
#include "fuzzfile.h"
#include "platform/spreadsheet/spreadsheetreader.h"

#include <zip.h>

using namespace lavrix;

namespace {

void poe(zipFile z, const char* nome, const QByteArray& dados)
{
    zipOpenNewFileInZip(z, nome, nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0); // stored
    zipWriteInFileInZip(z, dados.constData(), unsigned(dados.size()));
    zipCloseFileInZip(z);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray entrada(reinterpret_cast<const char*>(data), qsizetype(size));
    QString caminho;
    if (entrada.startsWith("PK")) {
        caminho = fuzz::escreve(QStringLiteral("t.xlsx"), entrada.constData(), size);
    } else {
        QList<QByteArray> p;
        qsizetype de = 0;
        for (int i = 0; i < 2; ++i) {
            const qsizetype ate = entrada.indexOf("\n@@\n", de);
            if (ate < 0) break;
            p << entrada.mid(de, ate - de);
            de = ate + 4;
        }
        p << entrada.mid(de);
        caminho = fuzz::pasta() + QStringLiteral("/t.xlsx");
        zipFile z = zipOpen(QFile::encodeName(caminho).constData(), APPEND_STATUS_CREATE);
        if (!z) return 0;
        poe(z, "xl/workbook.xml",
            "<workbook xmlns:r=\"r\"><sheets><sheet name=\"a\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
        poe(z, "xl/_rels/workbook.xml.rels",
            "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>");
        poe(z, "xl/worksheets/sheet1.xml", p.value(0));
        if (p.size() > 1) poe(z, "xl/sharedStrings.xml", p.value(1));
        if (p.size() > 2) poe(z, "xl/styles.xml", p.value(2));
        zipClose(z, nullptr);
    }
    try {
        const spreadsheet::Sheet s = spreadsheet::readXlsx(caminho);
        (void)s.cell(s.rows() - 1, s.columns() - 1);
    } catch (const spreadsheet::ReadError&) {
    }
    return 0;
}
