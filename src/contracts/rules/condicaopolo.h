#pragma once
// The workflow condition " Polo " of the contract screen by installation
// profile: its group title and its entries (values 0, 1, 2, ... in order).
#include <QString>
#include <QStringList>

namespace lavrix::contracts {

struct CondicaoPolo {
    QString titulo;
    QStringList entradas;
};

CondicaoPolo condicaoPolo(const QString& instalacao);

} // namespace lavrix::contracts
