#pragma once
// "Esfera" (Rirod_Esfera): the spheres of a case.
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

class TFrmEsfera : public ClassicRegistryWindow {
    Q_OBJECT
public:
    explicit TFrmEsfera(QWidget* parent = nullptr);
protected:
    void novoRegistro(db::RecordSet& rs) override;
    bool podeApagar() override;
    void imprime() override;
};

} // namespace lavrix::registries
