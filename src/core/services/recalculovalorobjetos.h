#pragma once
// The recalculation of the values of one lawsuit object (a row of
// Rirod_ObjetosMov) from its correction index, as the case-folder subsystem
// installs it. The currency values screen runs it for every object
// corrected by an index whose values changed. While none is installed the
// screen says the function is not available.
#include <QString>

namespace lavrix::core {

class RecalculoValorObjetos {
public:
    virtual ~RecalculoValorObjetos() = default;
    // Recomputes the object's values; pasta empty: the object's own folder.
    virtual void AjustaValorObjetoComFuncoes(int idObjetoMov, const QString& pasta) = 0;
};

} // namespace lavrix::core
