#pragma once
// The rule editing popup: while the rule editing mode is on, an
// administrator right-clicks a control of a prepared screen and registers it
// ("Inserir/alterar Permissões", which then opens the rule editor) or
// removes its registration ("Zerar Permissões"); menu items get the same two
// entries as children of their own.
#include <QString>

class QAction;
class QMenu;
class QObject;
class QPoint;
class QWidget;

namespace lavrix::db {
class Database;
}

namespace lavrix::ui_common {

// The shared popup (items InseriralterarPermisses1, ZerarPermisses1); its
// commands act on the control it was last opened on.
QMenu* menupermissoes();
// Opens the popup on a control (what a right click does in editing mode).
void abreMenuPermissoes(QObject* componente, const QPoint& posicaoGlobal);

// Gives the component the popup (widgets) or the two entries (menu items).
void AtribuiMenuPermissoes(QObject* componente);
// A menu item for rule editing: a handler it had moves to a child "Ação do
// Menu"; children "Inserir/alterar Permissões deste MENU" and "Zerar
// Permissões deste MENU" follow.
void Poemenu(QAction* item);

// The two commands on a control (a tab widget asks whether its current
// page is meant).
void InseriralterarPermisses1Click(QObject* componente);
void ZerarPermisses1Click(QObject* componente);

// The screen a control or menu item belongs to.
QWidget* formDoComponente(QObject* componente);
// The data field of a control's field link and the update table of its
// record set (a grid: of the record set it shows); empty when none.
QString campoDoComponente(const QObject* componente);
QString tabelaDoComponente(const QObject* componente);
// Registers the control once (a second registration changes nothing).
void registraComponente(db::Database& db, const QString& form, const QString& componente, int idForm,
                        const QString& tabela, const QString& campo);
// Removes the control's registration and its rules under the form's base name.
void removeRegistroComponente(db::Database& db, const QString& form, const QString& componente);

} // namespace lavrix::ui_common
