#pragma once
// The tab "XML" of the invoice register: the stored NFS-e document of the
// current invoice in a read-only view (refreshed silently while the tab is
// shown) and its buttons: "Download XML" (the document fetched again),
// "Visualizar XML", "Exportar XML" (the XML with its PDF) and "Imprimir
// NFSe" (the gateway's PDF when the invoice has one) and "Enviar por
// E-mail".
#include "platform/dataset/recordset.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace lavrix::invoices {

class PainelXMLNotaF : public QWidget {
    Q_OBJECT
public:
    PainelXMLNotaF(db::RecordSet* notas, QWidget* parent = nullptr);

    void downloadXMLClick();
    void visualizarXMLClick();
    void exportarXMLClick();
    void imprimirNFSeClick();
    // "Enviar por E-mail": by client through EnviaEmailNFSeOutlook, or this
    // invoice's XML and PDF to its own address.
    void enviarEmailClick();

    QPlainTextEdit* wbXML = nullptr;
    QPushButton* btnDownloadXML = nullptr;
    QPushButton* btnVisualizarXML = nullptr;
    QPushButton* btnExportarXML = nullptr;
    QPushButton* btnImprimirNFSe = nullptr;
    QPushButton* btnEnviarEmail = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The current invoice's document, silently; an empty view without NFS-e number.
    void mostraXMLAtual();
    QString numeroNFSeAtual() const;

    db::RecordSet* m_notas;
};

} // namespace lavrix::invoices
