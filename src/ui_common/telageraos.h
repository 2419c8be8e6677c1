#pragma once
// What other subsystems ask of the service-order dialog ("TForm_GeraOS",
// created by name with createScreenWith): the order for a movement or a
// folder.
#include <QString>

namespace lavrix::ui_common {

class TelaGeraOS {
public:
    virtual ~TelaGeraOS() = default;
    // The folder checks for the movement (when > 0) or the folder key; false
    // (after telling why) when the dialog must not be shown.
    virtual bool Prepara(int movimento, const QString& pasta) = 0;
};

} // namespace lavrix::ui_common
