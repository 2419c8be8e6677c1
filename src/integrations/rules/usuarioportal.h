#pragma once
// The checks of the portal user screen's save and the colours of its user
// list.
#include <QColor>
#include <QString>
#include <optional>

namespace lavrix::integrations {

enum class TipoUsuarioPortal { Nenhum, Advogado, Cliente };

struct CamposUsuarioPortal {
    TipoUsuarioPortal tipo = TipoUsuarioPortal::Nenhum;
    QString advogado; // the chosen lawyer's code
    QString cliente;  // the chosen client's code
    QString login;
    QString senha;    // the password box
    bool loginEmUso = false;
};

// A refused save: the message (information) and the control to focus.
struct RecusaUsuarioPortal {
    QString mensagem;
    QString foco;
};
// The refusal of a save, in the order the user meets them; nullopt when it
// may go on (with neither type chosen nothing is written).
std::optional<RecusaUsuarioPortal> VerificaUsuarioPortal(const CamposUsuarioPortal& c);

struct CoresLinhaPortal {
    QColor fundo;
    QColor texto;
    bool negrito = false;
};
// Even rows (from 0) light grey, odd ones white, in dark grey; the selected
// row blue with white bold text, or silver with black bold text while the
// list's data are being edited.
CoresLinhaPortal CoresLinhaUsuarioPortal(int linha, bool selecionada, bool editando);

} // namespace lavrix::integrations
