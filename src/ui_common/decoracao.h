#pragma once
// Input decoration by tag: a screen calls ConfiguraComponentes when it is
// built, and every line edit or splitter carrying the dynamic property "tag"
// gets its key filter, edit mask and exit handling:
//   545 money       digits and ","; on leaving, the amount with two decimals
//   547 date        mask "99/99/9999" on masked or bound edits, digits and "/"
//                   on plain ones; on leaving, completed from today and checked
//   549 whole number digits; on leaving, an empty text becomes "0" (plain edits)
//   551 letters     A to Z and a to z
//   553 date-time   as 547 with "99/99/9999 99:99"
//   600 splitter    a pane dragged to 40 pixels or less is set to the
//                   splitter's minimum size (property "MinSize", 30 by
//                   default) plus one, 35 for a splitter without a name
// A screen that handles leaving one of these edits connects its handler with
// conectaSaida, saying whether the tag's formatting runs after the handler
// (the default), before it, or not at all; a bound date edit's screen may
// also connect the moment its field receives the typed date (conectaDataCampo).
// The record is updated before the exit handling runs, as a handler expects.
#include <QString>

#include <functional>

class QLineEdit;
class QObject;
class QWidget;

namespace lavrix::ui_common {

enum TagDecoracao {
    TagMoeda = 545,
    TagData = 547,
    TagInteiro = 549,
    TagLetras = 551,
    TagDataHora = 553,
    TagSplitter = 600,
};

// Applies the decoration to the owner's line edits and splitters, in
// creation order. Calling it again leaves decorated controls as they are.
void ConfiguraComponentes(QObject* owner);

// Edit mask kinds of AplicaMascara.
enum TipoMascara {
    MascaraData = 0,
    MascaraHora = 1,
    MascaraHoraSegundos = 2,
    MascaraDataHora = 3,
    MascaraDataHoraSegundos = 4,
    MascaraCep = 5,
    MascaraCpf = 6,
    MascaraCnpj = 7,
};
// The mask of a kind in the notation of the registry screens' masks ("0" a
// required digit, "9" an optional one): "00/00/0000" or "99/99/9999", …
QString mascaraDoTipo(int tipo, bool obrigatorio);
// The Qt input mask for a mask in that notation. Qt reads the two digits the
// other way round ("9" required, "0" optional), so this is the one place
// that swaps them; blanks show as "_".
QString mascaraQt(const QString& mascara);
// Gives a line edit (plain or bound to a field) the mask of the kind.
void AplicaMascara(QWidget* componente, int tipo, bool obrigatorio);

// The text of an edit, label or panel as shown (a masked edit's blanks
// included) and writing it back.
QString textoComponente(const QObject* componente);
void defineTextoComponente(QObject* componente, const QString& texto);

// Completes the date (kind of CompletaDataHora) in the component's text, in
// place, and returns the completed text.
QString PreencheDataCampo(QObject* componente, int tipo);
// Completes and checks the component's date (blank and old dates allowed);
// a date-time text is completed as date and time. A bad date puts the focus
// back on the component, shows "Data Inválida !" and answers false.
bool ValidaDataComponente(QWidget* componente);
// The money exit: the text read as an amount and written with two decimals.
void FormataMoedaComponente(QObject* componente);
// The whole-number exit: an empty text becomes "0".
void ZeroSeVazioComponente(QObject* componente);

// When the tag's formatting runs around the screen's exit handler.
enum class FormatoNaSaida {
    DepoisDoTratador, // the handler sees the text as typed
    AntesDoTratador,  // the handler sees the formatted text
    Nenhum,           // only the handler runs
};
// Connects the handler of leaving the edit, owned by dono (the screen or
// panel whose members it uses): it runs only while dono is whole, so an exit
// the screen's own destruction causes calls nothing. An error it raises shows
// "Erro ao executar evento no objeto : " and the error's text; a refusal
// (ui::Abort) ends the exit quietly. Connecting again replaces the handler.
// An edit without one of the tags above (a code field) runs its handler on
// leaving it just the same, whether or not its text changed.
void conectaSaida(QLineEdit* edit, QObject* dono, std::function<void()> tratador,
                  FormatoNaSaida formato = FormatoNaSaida::DepoisDoTratador);
// Connects the handler of entering the edit (the window coming back to it
// is no entry), owned and guarded as conectaSaida's.
void conectaEntrada(QLineEdit* edit, QObject* dono, std::function<void()> tratador);
// Connects the handler of a bound date edit's field receiving the typed
// date, before the field stores it or after. A refusal keeps the field as it
// was.
void conectaDataCampo(QLineEdit* edit, QObject* dono, std::function<void()> tratador, bool depoisDeGravar = false);

} // namespace lavrix::ui_common
