#pragma once
// "Nível de Prioridade de Processos" (Rirod_PrioridadeProc): the priority a
// case folder may carry.
#include "registries/smallcodes/cadastrodescricaopasta.h"

namespace lavrix::registries {

class TfrmPrioridadeProc : public CadastroDescricaoPasta {
    Q_OBJECT
public:
    explicit TfrmPrioridadeProc(QWidget* parent = nullptr);

protected:
    bool emUso(int id) override;
};

} // namespace lavrix::registries
