#pragma once
// "Cadastro de Veículos": the customers' vehicles by plate, with their model
// and client. After a save, while the budget screen has a budget being
// written without a plate, it offers the saved vehicle to that budget.
#include "ui_common/cadastro/tfrmcadastropadrao.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::workshop {

class TfrmCadastroVeiculo : public ui_common::TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmCadastroVeiculo(QWidget* parent = nullptr);
    ~TfrmCadastroVeiculo() override;

    // The open vehicles screen, or nullptr.
    static TfrmCadastroVeiculo* aberta();

    void btnProcuraClick() override;
    void btnGravarClick() override;
    void btnClientePesquisaClick();
    void SpeedButton1Click();

    QLineEdit* edtPesqPlaca = nullptr;
    QComboBox* cbPesqModelo = nullptr;
    QLineEdit* edtPesqAno = nullptr;
    QLineEdit* edtPesqCor = nullptr;
    QLineEdit* edtPesqChassis = nullptr;
    QLineEdit* edtPesqCliente = nullptr;
    QPushButton* btnClientePesquisa = nullptr;
    QLineEdit* edtPlaca = nullptr;
    QComboBox* cbModelo = nullptr;
    QLineEdit* edtAno = nullptr;
    QLineEdit* edtCor = nullptr;
    QLineEdit* edtChassis = nullptr;
    QLineEdit* edtCliente = nullptr;
    QPushButton* SpeedButton1 = nullptr;
};

} // namespace lavrix::workshop
