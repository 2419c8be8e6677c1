#pragma once
// "Cadastro de Tipos de Documentos" (Rirod_TipoDoc): payment document types;
// a code changes only through "Trocar Código", in the whole database.
#include "registries/smallcodes/cadastrocodigos.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::registries {

class TfrmCadastroTiposDocumentos : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TfrmCadastroTiposDocumentos(QWidget* parent = nullptr);
    ~TfrmCadastroTiposDocumentos() override;

    void btnProcuraClick() override;
    void btnGravarClick() override;
    void dsPadraoStateChange() override;
    // "Trocar Código"; the new code from the input box.
    void btnTrocarCodigoClick();

    QLineEdit* edtPesqId = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QComboBox* cbxTipoTributo = nullptr;
    QCheckBox* chkTransferencia = nullptr;
    QComboBox* cbxFormaLancamento = nullptr;
    QPushButton* btnTrocarCodigo = nullptr;
};

} // namespace lavrix::registries
