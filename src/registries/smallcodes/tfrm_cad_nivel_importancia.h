#pragma once
// "Nível de Importância" (Rirod_Nivel_Importancia): a level's code is
// unique and never changes; only "D8" deletes a level.
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

class Tfrm_Cad_Nivel_Importancia : public ClassicRegistryWindow {
    Q_OBJECT
public:
    explicit Tfrm_Cad_Nivel_Importancia(QWidget* parent = nullptr);
protected:
    void novoRegistro(db::RecordSet& rs) override;
    bool validaGravacao(db::RecordSet& rs) override;
    bool podeApagar() override;
};

} // namespace lavrix::registries
