#pragma once
// The real causes ("Causa Real"): the causes-of-action shape without links.
#include "registries/screens/causeregistrywindow.h"

namespace lavrix::registries {

class TForm_Causa_Real : public CauseRegistryWindow {
    Q_OBJECT
public:
    explicit TForm_Causa_Real(QWidget* parent = nullptr);

protected:
    QString guardaExclusao() override;
    void imprime() override;
};

} // namespace lavrix::registries
