#pragma once
// "Tipo de Contrato" (Rirod_Tipo_contrato).
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

class TForm_Tipocont : public ClassicRegistryWindow {
    Q_OBJECT
public:
    explicit TForm_Tipocont(QWidget* parent = nullptr);
protected:
    bool podeApagar() override;
    void imprime() override;
};

} // namespace lavrix::registries
