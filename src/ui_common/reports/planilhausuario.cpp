/*
 * Reserves a uniquely named workbook file by creating it empty, then later hands the written
 * workbook to the workstation's program. The caller fills the file between the two calls.
 */
#include "ui_common/reports/planilhausuario.h"

#include "core/session.h"
#include "ui_common/reports/relatorios.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace lavrix::ui_common {

QString novaPlanilhaUsuario(const QString& prefix)
{
    const QDir pasta(pastaRelXLS());
    const QString base = (prefix.isEmpty() ? QStringLiteral("RelArq") : prefix) + core::session().userCode +
                         QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyhhmmss"));
    // Names from the session cannot leave the folder.
    QString seguro = base;
    for (QChar& c : seguro)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) c = QLatin1Char('_');
    // A failed open has two meanings. If the file exists, the name is taken and the next number is
    // tried; if it does not, the folder cannot be written and more numbers would not help. The
    // search ends after 9999 names.
    for (int n = 1; n < 10000; ++n) {
        const QString nome = n == 1 ? seguro + QStringLiteral(".xlsx") : QStringLiteral("%1_%2.xlsx").arg(seguro).arg(n);
        QFile f(pasta.filePath(nome));
        // NewOnly: created only when no file has the name, atomically.
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return f.fileName();
        if (!f.exists()) return {};
    }
    return {};
}

ResultadoAbertura entregaPlanilhaUsuario(const QString& path) { return abreComProgramaPadrao(path); }

} // namespace lavrix::ui_common
