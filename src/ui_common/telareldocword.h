#pragma once
// What the folder screen asks of the document-merge screen
// ("TFrmRelDocWord", created by name with createScreenWith): the documents
// of an opposing party. The screen offers it when its subsystem registers it.
#include <QString>

namespace lavrix::ui_common {

class TelaRelDocWord {
public:
    virtual ~TelaRelDocWord() = default;
    virtual void abreParte(const QString& parte) = 0;
};

} // namespace lavrix::ui_common
