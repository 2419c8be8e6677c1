#pragma once
// "Criação de Ficha tempo - projetos": a named time-sheet project of the
// logged user (client, account, folder, sector, unit), whose timer window
// opens at once and again at every start of the program.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::timesheets {

class TForm_ftprojeto : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ftprojeto(QWidget* parent = nullptr);

    void SpeedButton1Click();  // client picker
    void SpeedButton10Click(); // account picker
    void SpeedButton2Click();  // folder picker
    void SpeedButton5Click();  // sector picker
    void splUnidadeClick();
    void SpeedButton4Click();  // "Criar &Projeto"

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* edtCliente;
    QLineEdit* edtConta;
    QLineEdit* edtPasta;
    QLineEdit* edtSetor;
    QComboBox* cmbUnidade;
    QLineEdit* edtNome;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton10;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton5;
    QToolButton* splUnidade;
    QPushButton* SpeedButton4;
    QPushButton* btnCancelar;
};

} // namespace lavrix::timesheets
