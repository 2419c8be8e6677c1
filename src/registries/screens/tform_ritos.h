#pragma once
// "Ritos": procedural rites and, on the "Setor" tab, the cost sectors each
// rite is linked to.
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

class TForm_Ritos : public ClassicRegistryWindow {
public:
    explicit TForm_Ritos(QWidget* parent = nullptr);
    QLineEdit* edtPesqCodigo;
    QWidget* tsSetor;
    ui_common::Grid* grdSetores;
    db::RecordSet* qrySetores;
    QPushButton* btnVincular;
    QPushButton* btnExcluirVinculo;
    void pesquisa() override;
    // Reads the current rite's sectors.
    void leSetores();
    void vinculaSetor();
    void excluiVinculacao();
    void imprime() override;

protected:
    void novoRegistro(db::RecordSet& rs) override;
};

} // namespace lavrix::registries
