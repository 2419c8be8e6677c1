#pragma once
// An installation's own layout of a screen, kept as a table: each row names
// the profiles it covers, a control of the screen and what changes on it
// (shown, hidden, caption, choices, column position, enabled, hint, ticked).
// The rows every profile gets come first, then the profiles' rows; they are
// applied in table order, so a profile row overrides the common one. A row
// whose control is not on the screen does nothing. Screens keep their
// installation differences in such a table instead of testing the
// installation's name.
//
// Controls are addressed by objectName ("tsObjetos"); a column of a grid by
// the grid's objectName and the column's field ("cxDBTreePastas.Status");
// a control without a name by its caption, "=Obs", or within a named
// control, "tsPastas/=Obs"; a name repeated elsewhere within a named
// control, "pgcPastas/tsObjetos" (captions, button texts, group titles and tab
// captions are matched exactly). A tab page's caption and visibility are
// its tab's.
#include "core/routines/ajusteperfil.h"

#include <QString>
#include <vector>

class QTabWidget;
class QWidget;

namespace lavrix::ui_common {

enum class AjusteTipo { Mostra, Oculta, Legenda, Itens, Posicao, Habilita, Desabilita, Dica, Marca };

struct AjusteLayout {
    // "*" every profile; "A|B" those whole codes; "Ulmo*" the codes that
    // begin with "Ulmo"; "!A|B" every profile but those.
    const char* perfis;
    const char* controle;
    AjusteTipo tipo;
    // Caption, hint, choices separated by "|" (for a combo, or the radio
    // buttons of a group in their order, the rest hidden), or the column's
    // position counted from 0.
    const char* valor = "";
};

using core::PerfilAbrange;

// Applies to the screen the rows of the table that cover the profile. A
// control hidden or locked by the component security rules stays so.
void AplicaAjustes(QWidget* tela, const QString& perfil, const std::vector<AjusteLayout>& tabela);

// The designed caption of a tab, by which the screen's code knows it,
// whatever caption the installation shows on it.
QString LegendaAba(const QTabWidget* abas, int indice);

} // namespace lavrix::ui_common
