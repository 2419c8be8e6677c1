#pragma once
// "Classificação de clientes" (Rirod_Class_Cliente).
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

class TFrm_ClassClientes : public ClassicRegistryWindow {
    Q_OBJECT
public:
    explicit TFrm_ClassClientes(QWidget* parent = nullptr);

};

} // namespace lavrix::registries
