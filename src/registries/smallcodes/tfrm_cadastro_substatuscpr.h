#pragma once
// "Cadastro de SubStatus CPR" (Rirod_CPR_SubStatus).
#include "registries/smallcodes/cadastrocodigos.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::registries {

class TFrm_Cadastro_SubStatusCPR : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_Cadastro_SubStatusCPR(QWidget* parent = nullptr);
    ~TFrm_Cadastro_SubStatusCPR() override;

    void btnProcuraClick() override;
    void btnGravarClick() override;
    void btnOkClick() override;

    QLineEdit* edtPesqId = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtId = nullptr;
    QLineEdit* edtDescricao = nullptr;
};

} // namespace lavrix::registries
