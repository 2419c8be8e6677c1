#pragma once
// What the objects tab asks of the object-link window ("TfrmVinculaObj",
// created by name with createScreenWith): the links of a percentage object.
#include <QString>

namespace lavrix::folders {

class TelaVinculaObj {
public:
    virtual ~TelaVinculaObj() = default;
    // The percentage object (Id_ObjetoMov), its folder and the percentage.
    virtual void inicia(qlonglong idObjetoMov, const QString& pasta, double percentual) = 0;
};

} // namespace lavrix::folders
