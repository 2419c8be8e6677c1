#pragma once
// A panel of a tab that edits columns of the contract record itself: a
// change made in browse state puts the contract into edit (or, when it may
// not be edited, shows the stored values again); once changed, the save
// reads the panel's values back.
#include "contracts/data/contrato.h"

#include <QWidget>

namespace lavrix::contracts {

class TForm_Contratos;

class PainelCamposContrato : public QWidget {
    Q_OBJECT
public:
    explicit PainelCamposContrato(TForm_Contratos& tela, QWidget* parent = nullptr);

    virtual void mostraContrato(const Contrato& c) = 0;

protected:
    // The user changed a value.
    void alterado();

    TForm_Contratos& m_tela;
    bool m_carregando = false;
    bool m_alterado = false;
};

} // namespace lavrix::contracts
