#pragma once
// "Historico de Segurança": the audit rows of one document, newest first,
// read only, with a navigator.
#include <QDialog>

class QTableWidget;

namespace lavrix::documents {

class TFRmGedSeg : public QDialog {
    Q_OBJECT
public:
    TFRmGedSeg(int idDoc, QWidget* parent = nullptr);
    QTableWidget* grdSeg;

private:
    void vai(int linha);
};

} // namespace lavrix::documents
