#pragma once
// "Cadastro de Categoria" (Rirod_Produto_Categoria) of the product catalogue.
#include "registries/smallcodes/cadastrocodigos.h"

class QLineEdit;

namespace lavrix::registries {

class TFrm_Cadastro_Categoria : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_Cadastro_Categoria(QWidget* parent = nullptr);
    ~TFrm_Cadastro_Categoria() override;

    void btnProcuraClick() override;
    void btnGravarClick() override;

    QLineEdit* edtPesqId = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtId = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QLineEdit* edtPesqSigla = nullptr;
    QLineEdit* edtSigla = nullptr;
};

} // namespace lavrix::registries
