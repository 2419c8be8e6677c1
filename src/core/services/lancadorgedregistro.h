#pragma once
// The document store opened on one record (its owner table and number)
// with a new document started, in the mode of a document another screen
// demands. The documents subsystem installs it at start; until then the
// callers tell the user the function is not available and go on. The
// caller goes on when the window reports it closed (no waiting loop).
#include <QString>
#include <functional>

class QWidget;

namespace lavrix::core {

class LancadorGedRegistro {
public:
    virtual ~LancadorGedRegistro() = default;
    // False when no window opened (the caller goes on at once); otherwise the
    // window calls `fechada` exactly once when it closes.
    virtual bool abre(QWidget* pai, const QString& dono, const QString& numero, std::function<void()> fechada) = 0;
};

} // namespace lavrix::core
