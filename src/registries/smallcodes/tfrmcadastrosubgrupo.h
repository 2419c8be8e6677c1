#pragma once
// "Cadastro de Subgrupos de Clientes" (rirod_subgrupo_cliente): pairs of a
// client and an economic group.
#include "registries/smallcodes/cadastrocodigos.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace lavrix::registries {

class TfrmCadastroSubGrupo : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TfrmCadastroSubGrupo(QWidget* parent = nullptr);
    ~TfrmCadastroSubGrupo() override;

    void btnProcuraClick() override;

    QComboBox* cbxPesqGrupo = nullptr;
    QToolButton* btnLimpaGrupo = nullptr;
    QLineEdit* edtPesqCliente = nullptr;
    QToolButton* btnPesqCliente = nullptr;
    QLineEdit* edtCliente = nullptr;
    QToolButton* btnCliente = nullptr;
    QComboBox* cbxGrupo = nullptr;
    db::RecordSet* qryClientes = nullptr;
    db::RecordSet* qryGrupos = nullptr;
};

} // namespace lavrix::registries
