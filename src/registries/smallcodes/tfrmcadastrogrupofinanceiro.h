#pragma once
// "Cadastro de Grupos Financeiros" (rirod_grupofinanceiro): numbered by
// "&Numerar"; a changed code is renamed in the whole database.
#include "registries/smallcodes/cadastrocodigos.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::registries {

class TfrmCadastroGrupoFinanceiro : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TfrmCadastroGrupoFinanceiro(QWidget* parent = nullptr);
    ~TfrmCadastroGrupoFinanceiro() override;

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnEditarClick() override;
    void btnGravarClick() override;
    void btnOkClick() override;
    void qryPadraoBeforePost(db::RecordSet& ds) override;
    void dsPadraoStateChange() override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqNome = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtNome = nullptr;
    std::unique_ptr<Numerador> numerador;
};

} // namespace lavrix::registries
