#pragma once
// "Cadastro de Empreendimentos" (rirod_empreendimento), numbered by "&Numerar".
#include "registries/smallcodes/cadastrocodigos.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::registries {

class TfrmCadastroEmpreendimento : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TfrmCadastroEmpreendimento(QWidget* parent = nullptr);
    ~TfrmCadastroEmpreendimento() override;

    void btnProcuraClick() override;
    void btnGravarClick() override;
    void btnOkClick() override;
    void dsPadraoStateChange() override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqNome = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtNome = nullptr;
    std::unique_ptr<Numerador> numerador;
};

} // namespace lavrix::registries
