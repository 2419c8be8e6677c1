#pragma once
// "Cadastro de Instrumentos": the kinds of client contract instruments with
// their working days; "&Numerar" proposes the next code and the key refuses
// one another user took meanwhile (numbered again).
#include "ui_common/cadastro/tfrmcadastropadrao.h"

#include <memory>

class QLineEdit;

namespace lavrix::registries {
class Numerador;
}

namespace lavrix::contracts {

class TfrmCadastroInstrumento : public ui_common::TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmCadastroInstrumento(QWidget* parent = nullptr);
    ~TfrmCadastroInstrumento() override;

    void btnProcuraClick() override;
    void btnGravarClick() override;
    void btnOkClick() override;
    void dsPadraoStateChange() override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqNome = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QLineEdit* edtDias = nullptr;

private:
    std::unique_ptr<registries::Numerador> numerador;
};

} // namespace lavrix::contracts
