#pragma once
// "Categoria Trabalhista": the registry of labour categories
// (Rirod_Trabalhista_Categoria), a child window of the "&L Trabalhista" menu
// and of the item registry, and a modal window of the labour rule editor
// (mode 2).
#include "ui_common/cadastro/tfrmcadastropadrao.h"

class QLineEdit;

namespace lavrix::folders_quick {

class TFrm_Cadastro_Trabalhista_Categoria : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_Cadastro_Trabalhista_Categoria(QWidget* parent = nullptr);

    // 2 when opened from the labour rule editor; otherwise 0.
    int modo = 0;

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnGravarClick() override;

    QLineEdit* edtPesqCodigo;
    QLineEdit* edtPesqDescricao;
    QLineEdit* edtCodigo;
    QLineEdit* edtDescricao;
};

} // namespace lavrix::folders_quick
