#pragma once
// "Cadastro de Motivos": reasons of case objects (Rirod_Objetos_Motivo), each
// of a reason type.
#include "registries/smallcodes/cadastrocodigos.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::registries {

class TFrm_Cad_Objetos_Motivo : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_Cad_Objetos_Motivo(QWidget* parent = nullptr);
    ~TFrm_Cad_Objetos_Motivo() override;

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnGravarClick() override;
    void btnOkClick() override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QComboBox* cbxTipo = nullptr;
    QCheckBox* chkInativo = nullptr;
    db::RecordSet* qryTipos = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace lavrix::registries
