#pragma once
// "Cadastro de Tipo Contrato": contract types of the two contract parts
// (Rirod_Contratos_Tipo); a new type is proposed the next code.
#include "registries/smallcodes/cadastrocodigos.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::registries {

class TFrm_Cadastro_Tipo_Contrato : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_Cadastro_Tipo_Contrato(QWidget* parent = nullptr);
    ~TFrm_Cadastro_Tipo_Contrato() override;

    void btnProcuraClick() override;
    void btnInserirClick() override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricao = nullptr;
};

} // namespace lavrix::registries
