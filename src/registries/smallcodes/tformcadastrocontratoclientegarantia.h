#pragma once
// "Garantia": the guarantee types of client contracts (Rirod_contrato_cliente_garantia).
#include "registries/smallcodes/cadastrocodigos.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::registries {

class TFormCadastroContratoClienteGarantia : public ui_common::TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TFormCadastroContratoClienteGarantia(QWidget* parent = nullptr);
    ~TFormCadastroContratoClienteGarantia() override;

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void qryPadraoBeforePost(db::RecordSet& ds) override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricao = nullptr;
};

} // namespace lavrix::registries
