#pragma once
// "Cadastro de Produto" (Rirod_Produto): the product catalogue, shown as a
// tree of dotted product codes, each product of a category.
#include "registries/smallcodes/cadastrocodigos.h"

class QComboBox;
class QLineEdit;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class TFrm_Cadastro_Produto : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_Cadastro_Produto(QWidget* parent = nullptr);
    ~TFrm_Cadastro_Produto() override;

    void btnProcuraClick() override;
    void btnGravarClick() override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtId = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QComboBox* cbxCategoria = nullptr;
    ui_common::Grid* tlProdutos = nullptr;
    db::RecordSet* qryCategorias = nullptr;
};

} // namespace lavrix::registries
