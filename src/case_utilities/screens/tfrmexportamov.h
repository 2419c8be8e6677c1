#pragma once
// "Exporta Movimentos": lists a client's movements not yet sent (and the
// ones deleted since the last export), writes them into the client's
// movement file and, once confirmed, marks them so that none is sent twice.
#include "case_utilities/data/exportamovdados.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lavrix::case_utilities {

class TFrmExportaMov : public QDialog {
    Q_OBJECT
public:
    explicit TFrmExportaMov(QWidget* parent = nullptr);

    void ProcurarClick();
    void TransferirClick();
    // The listed rows; nullopt while the list is closed.
    const std::optional<QList<MovimentoExportar>>& lista() const { return m_lista; }

    QLineEdit* edit1;
    QPushButton* SpeedButton1;
    QCheckBox* chkUsarDatas;
    QGroupBox* GroupBox1;
    QLineEdit* edtInicial;
    QLineEdit* edtFinal;
    QCheckBox* chbVerificaCli;
    QLineEdit* EdtArqTrans;
    QPushButton* btnProcurar;
    QPushButton* btnTransferir;
    QLabel* lblNumMov;
    QPushButton* btnOK;
    QTableWidget* DBGrid1;

private:
    void mostraLista();
    void escolheArquivo();
    void escolheCliente();
    FiltroExportaMov filtroBase() const;

    std::optional<QList<MovimentoExportar>> m_lista;
};

} // namespace lavrix::case_utilities
