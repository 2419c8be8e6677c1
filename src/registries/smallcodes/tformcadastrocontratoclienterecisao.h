#pragma once
// "Rescisão": the rescission types of client contracts (Rirod_contrato_cliente_recisao).
#include "registries/smallcodes/cadastrocodigos.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::registries {

class TFormCadastroContratoClienteRecisao : public ui_common::TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TFormCadastroContratoClienteRecisao(QWidget* parent = nullptr);
    ~TFormCadastroContratoClienteRecisao() override;

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void qryPadraoBeforePost(db::RecordSet& ds) override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricao = nullptr;
};

} // namespace lavrix::registries
