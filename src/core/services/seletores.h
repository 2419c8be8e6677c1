#pragma once
// The shared pickers of subsystem 3 (TForm_entrcad, TForm_entrFin), as that
// subsystem installs them. Callers use requireService<Seletores>(): while
// none is installed the user is told the function is not available.
#include <QString>

namespace lavrix::core {

class Seletores {
public:
    virtual ~Seletores() = default;
    // A client code; the starting value again on cancel.
    virtual QString Iniciacli(const QString& inicial) = 0;
    // A folder code of the client (any client when empty); empty on cancel.
    virtual QString IniciaPasta(const QString& cliente) = 0;
    // Movement codes separated by "," (multiple choice, preselected with the
    // list); the list again on cancel.
    virtual QString IniciaTipoMov(const QString& selecionados) = 0;
    // A cost-sector code; the starting value again on cancel.
    virtual QString IniciaSet(const QString& inicial) = 0;
};

} // namespace lavrix::core
