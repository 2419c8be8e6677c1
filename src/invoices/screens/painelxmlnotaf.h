#pragma once
// The tab "XML" of the invoice register: the stored NFS-e document of the
// current invoice and its buttons. "Imprimir NFSe" prints the invoice's
// NFS-e (the gateway's PDF when it has one).
#include "platform/dataset/recordset.h"

#include <QWidget>

class QPushButton;

namespace lavrix::invoices {

class PainelXMLNotaF : public QWidget {
    Q_OBJECT
public:
    PainelXMLNotaF(db::RecordSet* notas, QWidget* parent = nullptr);

    void imprimirNFSeClick();

    QPushButton* btnImprimirNFSe = nullptr;

private:
    db::RecordSet* m_notas;
};

} // namespace lavrix::invoices
