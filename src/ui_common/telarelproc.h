#pragma once
// What the folder screens ask of the folder report screen ("TRel_Proc",
// created by name with createScreenWith): the physical-folder labels, the
// report of a list of folders and the print of one folder. The report
// screen offers it when its subsystem registers it.
#include <QString>
#include <QStringList>

namespace lavrix::ui_common {

class TelaRelProc {
public:
    virtual ~TelaRelProc() = default;
    // The label of one physical folder (its ident), with its volume or not.
    virtual void etiqueta(const QString& pastaFisica, bool exibeVolume) = 0;
    // The labels of the chosen folders (their codes).
    virtual void etiquetaSelecao(bool exibeVolume, const QStringList& pastas) = 0;
    // The report of the folders found (their codes).
    virtual void relatorioPastas(const QStringList& pastas) = 0;
    // The print of one folder.
    virtual void imprimePasta(const QString& pasta) = 0;
};

} // namespace lavrix::ui_common
