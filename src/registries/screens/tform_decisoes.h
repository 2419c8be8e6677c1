#pragma once
// "Decisões": the court decision codes, hierarchical (a code ending in "."
// is a group), edited in the grid.
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

class TForm_Decisoes : public ClassicRegistryWindow {
public:
    explicit TForm_Decisoes(QWidget* parent = nullptr);
    void imprime() override;

protected:
    bool validaGravacao(db::RecordSet& rs) override;
    bool podeApagar() override;
};

} // namespace lavrix::registries
