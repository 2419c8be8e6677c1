#pragma once
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

// The possibilities of loss ("Possibilidade de perda"): the code is the
// name; renamed in the whole database when it changes.
class TForm_Psucesso : public ClassicRegistryWindow {
    Q_OBJECT
public:
    explicit TForm_Psucesso(QWidget* parent = nullptr);

protected:
    bool validaGravacao(db::RecordSet& rs) override;
    bool podeApagar() override;
    void imprime() override;
};

} // namespace lavrix::registries
