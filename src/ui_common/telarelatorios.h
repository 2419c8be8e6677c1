#pragma once
// What the folder screen asks of the report generator ("TfrmRelatorios",
// created by name with createScreenWith): the folder summary from the
// user's summary template. The generator offers it when its subsystem
// registers it.
#include <QString>

namespace lavrix::ui_common {

class TelaRelatorios {
public:
    virtual ~TelaRelatorios() = default;
    virtual void resumoPasta(const QString& pasta) = 0;
};

} // namespace lavrix::ui_common
