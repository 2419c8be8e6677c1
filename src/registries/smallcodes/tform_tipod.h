#pragma once
// "Status do Cliente no Projeto" (Rirod_TipoDema): the client's role in a
// case; a changed code is renamed in the case folders.
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

class TForm_Tipod : public ClassicRegistryWindow {
    Q_OBJECT
public:
    explicit TForm_Tipod(QWidget* parent = nullptr);
    // Whether the installation shows the opposite role.
    static bool mostraOposto();

protected:
    bool validaGravacao(db::RecordSet& rs) override;
    void depoisDeGravar() override;
    bool podeApagar() override;
    void imprime() override;
};

} // namespace lavrix::registries
