#pragma once
// "Cadastro de Tipos de Objeto" (rirod_tipo_objeto), numbered by "&Numerar";
// opens empty until the first search or insert.
#include "registries/smallcodes/cadastrocodigos.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::registries {

class TfrmCadastroTipoObjeto : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TfrmCadastroTipoObjeto(QWidget* parent = nullptr);
    ~TfrmCadastroTipoObjeto() override;

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnEditarClick() override;
    void btnGravarClick() override;
    void btnOkClick() override;
    void btnApagarClick() override;
    void dsPadraoStateChange() override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqNome = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtNome = nullptr;
    std::unique_ptr<Numerador> numerador;
};

} // namespace lavrix::registries
