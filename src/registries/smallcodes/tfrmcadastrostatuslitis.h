#pragma once
// "Cadastro de Status de Litisconsórcio": joinder statuses and positions
// (rirod_status_litis), numbered by "&Numerar".
#include "registries/smallcodes/cadastrocodigos.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace lavrix::registries {

class TfrmCadastroStatusLitis : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TfrmCadastroStatusLitis(QWidget* parent = nullptr);
    ~TfrmCadastroStatusLitis() override;

    void btnProcuraClick() override;
    void btnGravarClick() override;
    void btnOkClick() override;
    void dsPadraoStateChange() override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqNome = nullptr;
    QCheckBox* chkPesqStatus = nullptr;
    QCheckBox* chkPesqPosicionamento = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtNome = nullptr;
    QComboBox* cbxTipo = nullptr;
    std::unique_ptr<Numerador> numerador;
};

} // namespace lavrix::registries
