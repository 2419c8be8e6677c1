#pragma once
// "Cadastro Trabalhista": the registry of labour items
// (Rirod_Trabalhista_Cadastro), each in one labour category; a child window
// of the "&L Trabalhista" menu.
#include "ui_common/cadastro/tfrmcadastropadrao.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::folders_quick {

class TFrm_Cadastro_Trabalhista : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_Cadastro_Trabalhista(QWidget* parent = nullptr);

    void btnProcuraClick() override;
    void btnInserirClick() override;
    // "Cadastrar Categoria": the category registry as a child window.
    void SB_Cat_CategoriaClick();

    // Every category by description: the search's and the record's lists.
    db::RecordSet* qryCategoria;
    db::RecordSet* qryPesqCategoria;

    QLineEdit* edtPesqCodigo;
    QLineEdit* edtPesqDescricao;
    QComboBox* cbPesqCategoria;
    QLineEdit* edtCodigo;
    QLineEdit* edtDescricao;
    QComboBox* cbCategoria;
    QPushButton* SB_Cat_Categoria;
};

} // namespace lavrix::folders_quick
