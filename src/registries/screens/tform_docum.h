#pragma once
// "Documentos Arquivados": documents kept by the firm with their client,
// case folder, archive volume and the path of their file, which "A&brir"
// opens.
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

class TForm_Docum : public ClassicRegistryWindow {
public:
    explicit TForm_Docum(QWidget* parent = nullptr);
    QLineEdit* edtPasta;
    QLineEdit* edtDescricao;
    QLineEdit* edtCliente;
    QPushButton* btnP;
    QPushButton* btnC;
    QPushButton* btnAbrir;
    QPushButton* btnCaminho;
    QPushButton* btnEscolhePasta;
    QPushButton* btnEscolheCliente;

    bool grava() override;
    void abrir();
    // The current row's file, folder (with the folder's client) and client.
    void escolheCaminho();
    void escolhePasta();
    void escolheCliente();

protected:
    db::SqlCondition condicaoExtra() const override;
    void estadoMudou() override;

private:
    bool m_vazia = true; // the first opening lists nothing
    void editaLinha();
};

} // namespace lavrix::registries
