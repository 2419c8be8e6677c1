#pragma once
// "Cadastro de Marca" (Rirod_Produto_Marca) of the product catalogue.
#include "registries/smallcodes/cadastrocodigos.h"

class QLineEdit;

namespace lavrix::registries {

class TFrm_Cadastro_Marca : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_Cadastro_Marca(QWidget* parent = nullptr);
    ~TFrm_Cadastro_Marca() override;

    void btnProcuraClick() override;
    void btnGravarClick() override;

    QLineEdit* edtPesqId = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtId = nullptr;
    QLineEdit* edtDescricao = nullptr;
};

} // namespace lavrix::registries
