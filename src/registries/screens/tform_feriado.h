#pragma once
// The holiday list "Lista de Feriados": edits the data module's holiday
// list itself, so the working-day routines see every saved change at once.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

class TForm_Feriado : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Feriado(QWidget* parent = nullptr);
    ~TForm_Feriado() override;
    void inicia();

    db::RecordSet* Tferiado;
    QTableView* gridFeriados;
    QLineEdit* edtDia;
    QLineEdit* edtMes;
    QLineEdit* edtDescricao;
    QPushButton* btnInserir;
    QPushButton* btnGravar;
    QPushButton* btnOK;
    QPushButton* btnCancela;
    QPushButton* btnApagar;
    QPushButton* btnPrimeiro;
    QPushButton* btnAnterior;
    QPushButton* btnProximo;
    QPushButton* btnUltimo;
    QPushButton* btnAtualizar;

private:
    void estado();
};

} // namespace lavrix::registries
