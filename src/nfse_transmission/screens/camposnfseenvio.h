#pragma once
// Small controls the NFS-e wizard's tabs share.
#include <QLineEdit>

namespace lavrix::nfse_transmission {

// A read-only line edit named for the tests and the layout.
inline QLineEdit* campoLeituraNFSe(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    return e;
}

} // namespace lavrix::nfse_transmission
