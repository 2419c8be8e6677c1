#pragma once
// What the complement tab asks of a folder's history windows ("TfrmHistFasePasta",
// "TfrmHistWorkFlow", created by name with createScreenWith): the history
// of that folder.
#include <QString>

namespace lavrix::folders {

class TelaHistoricoPasta {
public:
    virtual ~TelaHistoricoPasta() = default;
    virtual void inicia(const QString& pasta) = 0;
};

} // namespace lavrix::folders
