#pragma once
// "Cadastro CNAE / CTISS": the activity codes (rirod_cnae) the service
// invoices name, each with up to four municipal tax codes. A row is found by
// its code and description: updates and deletions match both old values.
#include "registries/smallcodes/cadastrocodigos.h"

class QLineEdit;

namespace lavrix::expenses {

class TFrmCadastroCNAE : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrmCadastroCNAE(QWidget* parent = nullptr);
    ~TFrmCadastroCNAE() override;

    void btnProcuraClick() override;
    void btnGravarClick() override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QLineEdit* edtTributacao = nullptr;
    QLineEdit* edtTributacao2 = nullptr;
    QLineEdit* edtTributacao3 = nullptr;
    QLineEdit* edtTributacao4 = nullptr;
};

} // namespace lavrix::expenses
