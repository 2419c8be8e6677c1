#pragma once
// Spreadsheet fixtures written by independent writers (openpyxl for .xlsx,
// xlwt for .xls) through tests/support/write_sheet.py.
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace lavrix::test {

// rowsJson: a JSON array of rows; a cell is null, a string, a number or
// {"date": "YYYY-MM-DD"}.
inline void escrevePlanilha(const QString& path, const QString& rowsJson)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(LAVRIX_TESTS_DIR "/support/write_sheet.py"), path, rowsJson});
    p.waitForFinished(60000);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

} // namespace lavrix::test
