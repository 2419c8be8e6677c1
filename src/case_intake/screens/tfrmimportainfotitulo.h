#pragma once
// "Importação de Informações de Títulos" (TfrmImportaInfoTitulo): the
// provider's status file checked ("Verificar") and its statuses written
// onto the collection titles ("Importar"), with a progress bar.
#include <QWidget>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace lavrix::case_intake {

class TfrmImportaInfoTitulo : public QWidget {
    Q_OBJECT
public:
    explicit TfrmImportaInfoTitulo(QWidget* parent = nullptr);

    void btnArquivoClick();
    void btnVerificaClick();
    void btnImportaClick();

private:
    QLineEdit* edtArquivo = nullptr;
    QPushButton* btnArquivo = nullptr;
    QPushButton* btnVerifica = nullptr;
    QPushButton* btnImporta = nullptr;
    QProgressBar* pbImporta = nullptr;
};

} // namespace lavrix::case_intake
