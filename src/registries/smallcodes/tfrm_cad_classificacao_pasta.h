#pragma once
// "Cadastro de Classificação de Pasta": folder classifications
// (Rirod_Classificacao_Pasta); one in use by a folder is never deleted.
#include "registries/smallcodes/cadastrocodigos.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::registries {

class TFrm_Cad_Classificacao_Pasta : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_Cad_Classificacao_Pasta(QWidget* parent = nullptr);
    ~TFrm_Cad_Classificacao_Pasta() override;

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnGravarClick() override;
    void btnOkClick() override;
    void btnApagarClick() override;

    QLineEdit* edtPesqId = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtId = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QCheckBox* chkInativo = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace lavrix::registries
