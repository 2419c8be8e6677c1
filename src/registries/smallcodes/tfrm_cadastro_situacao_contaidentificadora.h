#pragma once
// "Cadastro de Situação / Conta Identificadora" (Rirod_ProjetoConta_Situacao).
#include "registries/smallcodes/cadastrocodigos.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::registries {

class TFrm_Cadastro_Situacao_ContaIdentificadora : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_Cadastro_Situacao_ContaIdentificadora(QWidget* parent = nullptr);
    ~TFrm_Cadastro_Situacao_ContaIdentificadora() override;

    void btnProcuraClick() override;
    void btnGravarClick() override;
    void btnOkClick() override;
    void btnApagarClick() override;

    QLineEdit* edtPesqId = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtId = nullptr;
    QLineEdit* edtDescricao = nullptr;
};

} // namespace lavrix::registries
