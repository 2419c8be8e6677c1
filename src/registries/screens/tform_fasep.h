#pragma once
// The project phases ("Fases dos Projetos"): hierarchical codes in an
// editable grid, renamed in the whole database when a code changes.
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

class TForm_Fasep : public ClassicRegistryWindow {
    Q_OBJECT
public:
    explicit TForm_Fasep(QWidget* parent = nullptr);

protected:
    bool validaGravacao(db::RecordSet& rs) override;
    void depoisDeGravar() override;
    bool podeApagar() override;
    void imprime() override;
};

} // namespace lavrix::registries
