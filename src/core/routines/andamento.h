#pragma once
// A long run over many records tells how far it is and hears a Cancel:
// the screen gives both (its progress bar and button, ui::ProgressoCancelavel),
// a run without a screen leaves them empty. A cancelled run writes nothing.
#include <QtGlobal>
#include <functional>

namespace lavrix::core {

struct Andamento {
    std::function<void(qint64 feitos, qint64 total)> avanca; // records done of the run's total
    std::function<bool()> cancelado;                          // the user asked to stop

    void informa(qint64 feitos, qint64 total) const
    {
        if (avanca) avanca(feitos, total);
    }
    bool cancelou() const { return cancelado && cancelado(); }
};

} // namespace lavrix::core
