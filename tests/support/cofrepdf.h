#pragma once
// A document store for tests: keeps what the program stores (file name,
// owner table, key, description) and the text of the stored PDF read back
// with pdftotext; with `falha` it fails as a full disk does.
#include "ui_common/reports/relatorios.h"

#include <QProcess>
#include <QStringList>
#include <stdexcept>

namespace lavrix::test {

struct CofrePdf : ui_common::DocumentStore {
    QString store(const QString& path, const QString& fileName, const QString& table, const QString& key,
                  const QString& description, int) override
    {
        if (falha) throw std::runtime_error("disco cheio");
        guardados << QStringList{fileName, table, key, description};
        QProcess p;
        p.start("pdftotext", {"-layout", path, "-"});
        if (p.waitForFinished(60000)) texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        return path;
    }
    bool falha = false;
    QList<QStringList> guardados;
    QString texto;
};

} // namespace lavrix::test
