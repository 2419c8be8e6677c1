#pragma once
// What the client registry and the agenda ask of the proposals screen
// ("TForm_Propostas", created by name with createScreenWith): the proposals
// of a client, or one proposal found by its number (the agenda's "PROP:"
// owner key). Until that screen is part of the program, the opening tells
// the user it is not available.
#include <QString>

namespace lavrix::ui_common {

class TelaPropostas {
public:
    virtual ~TelaPropostas() = default;
    // The client's proposals and agenda entries.
    virtual void Inicia(const QString& cliente) = 0;
    // Every status, the proposal of that number (of the client, when one is
    // given) and the client's agenda entries.
    virtual void AbreProposta(const QString& numero, const QString& cliente) = 0;
};

} // namespace lavrix::ui_common
