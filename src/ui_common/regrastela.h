#pragma once
// Form preparation every screen runs when it is created: the installation's
// captions, the user's component rules and the mandatory colour; and the
// check screens run before saving, which refuses a save while a mandatory
// field is empty.
//
// A component's "Tag" is its dynamic property "tag" (a Grid keeps its own
// tag as well). The rules leave marker tags for the screens to read:
//   777 a tab hidden by a rule; a bound memo made read-only by a rule
//   778 a control hidden or disabled by a rule whose tag was 500 or less
//   779 an input control disabled by a rule whose tag was 501 to 699
//   780 a grid made read-only by a rule (no customisation either)
#include <QColor>
#include <QList>
#include <QString>

class QObject;
class QTabWidget;
class QWidget;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::ui_common {

enum MarcaRegra {
    TagAbaOculta = 777,
    TagBloqueadoRegra = 778,
    TagEntradaBloqueada = 779,
    TagGradeSomenteLeitura = 780,
};

// Mandatory (clMoneyGreen), warning (clFuchsia) and read-only (clBtnFace)
// colours of input controls.
QColor corObrigatoria();
QColor corAlerta();
QColor corSomenteLeitura();
// A control's own colour (set by pintaControle, or by its own palette),
// invalid when it has none.
QColor corControle(const QWidget* controle);
void pintaControle(QWidget* controle, const QColor& cor);

int tagDe(const QObject* componente);
void defineTag(QObject* componente, int tag);

// A form's base name: its object name without a trailing "_<n>" (a second
// copy "Form_Pastas_1" is "Form_Pastas"). Rules are registered, deleted and
// looked up under it.
QString nomeBaseForm(const QString& nomeForm);

// The form's components in creation order: named widgets and actions below
// it (Qt's own inner parts left out).
QList<QObject*> componentesForm(QWidget* form);
// The component of that name (case ignored), or nullptr.
QObject* acheComponente(QWidget* form, const QString& nome);

// The logged user is an administrator (checked without a message).
bool usuarioAdministrador();
// An administrator with the rule editing mode on sees and uses everything.
bool administradorEmEdicao();

// Prepares one form; never fails towards the caller (failures are logged).
void AplicaRegrasTela(QWidget* form);
// Applies the user's rule of one component (by the form's name, or its base
// name, and tag); false always, as the callers expect of it.
bool AplicaRegraComponente(QObject* componente, QWidget* form);
// Aspect 1 sets visibility, any other the enabled state, leaving the marker
// tags; an administrator in rule editing mode always gets true.
void AjustaVisivelEditavel(QObject* componente, int aspecto, bool permitido);
// Puts back what the rules changed on the form (the main window before the
// next user's rules).
void DesfazRegrasTela(QWidget* form);

// True when every mandatory field of the form bound to `source` is filled;
// otherwise tells the user which ones are empty and returns false.
// `operacao` ends the message ("... para gravar o cliente", say).
bool VerificaCamposObrigatorios(QWidget* form, db::RecordSet* source, const QString& operacao);

// The bound edits of the panel: mandatory green to the warning colour, and
// back. Other colours stay.
bool DestacaObrigatoriosPainel(QWidget* form, QWidget* painel);
bool RestauraObrigatoriosPainel(QWidget* form, QWidget* painel);

// Form finishing: each tab widget without a change handler of its own gets
// DestacaAbaAtiva, is set to its first page and highlighted once.
void PadronizaComponentes(QWidget* form);
// Highlights the active tab and clears the others.
void DestacaAbaAtiva(QWidget* form, QTabWidget* paginas);
// Companion controls that follow a ruled control on the agenda, folder and
// time-sheet screens.
void AjustaComponentesVinculados(QWidget* form, const QString& componente);

} // namespace lavrix::ui_common
