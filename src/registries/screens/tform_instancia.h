#pragma once
// "Listagem de Instâncias": court instances with their level; an existing
// instance changes its code only through "Trocar Código".
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

class TForm_Instancia : public ClassicRegistryWindow {
public:
    explicit TForm_Instancia(QWidget* parent = nullptr);
    QLineEdit* edtCodigo;
    QLineEdit* edtDescricao;
    QPushButton* btnTrocarCodigo;
    void trocaCodigo();
    void imprime() override;

protected:
    bool validaGravacao(db::RecordSet& rs) override;
    bool podeApagar() override;
    void estadoMudou() override;
};

} // namespace lavrix::registries
