#pragma once
// The causes of action ("Cadastro de Causa Pedir") and their links to
// objects, cost sectors and real causes.
#include "registries/screens/abavinculo.h"
#include "registries/screens/causeregistrywindow.h"

namespace lavrix::registries {

class TForm_Causa_Pedir : public CauseRegistryWindow {
    Q_OBJECT
public:
    explicit TForm_Causa_Pedir(QWidget* parent = nullptr);

    AbaVinculo vObjetos;
    AbaVinculo vSetores;
    AbaVinculo vCausasReais;

    // Re-reads the three link lists for the current cause.
    void listaVinculos();

protected:
    QString guardaExclusao() override;
    void imprime() override;
};

} // namespace lavrix::registries
