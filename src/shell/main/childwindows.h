#pragma once
// The main window's child-window registry. A menu command opens its screen
// in one of three ways, each after the access check of its code:
//  - abreFilha: a single-instance child of the MDI area; a second request
//    brings the open one to the front; the menu item stays disabled while
//    the child is open and is enabled again when it closes;
//  - abreModal: a dialog shown modally and freed afterwards;
//  - abreNova: a new child window every time.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QDialog;
class QMdiArea;
class QWidget;

namespace lavrix::shell {

class ChildWindows : public QObject {
    Q_OBJECT
public:
    explicit ChildWindows(QMdiArea* area, QObject* parent = nullptr);

    // key: the screen's class name. Returns the child (nullptr when refused).
    QWidget* abreFilha(const QString& key, QAction* item, const std::function<QWidget*()>& factory,
                       const QString& accessCode = {});
    // Returns the dialog's result (QDialog::Rejected when refused).
    int abreModal(const std::function<QDialog*()>& factory, const QString& accessCode = {});
    QWidget* abreNova(const std::function<QWidget*()>& factory, const QString& accessCode = {});

    // The open single-instance child of that key, or nullptr.
    QWidget* filha(const QString& key) const;
    // Records a single-instance child another opener (the main menu) made,
    // so that every caller finds it here until it closes.
    void registra(const QString& key, QWidget* w);
    int quantidade() const;
    // Closes every child (user switch, lost connection, closing).
    void fechaTodas();

signals:
    // A child opened or closed.
    void filhasMudaram();

private:
    QWidget* adiciona(QWidget* w);

    QMdiArea* m_area;
    QHash<QString, QPointer<QWidget>> m_single;
};

// What is done to a window just before it is closed (its pending changes
// cancelled, its record sets closed ...); errors are ignored.
using PreparaJanela = std::function<void(QWidget*)>;

// Closes the child windows of the MDI area from the last to the first, each
// freed even when its close was refused.
void FechaFilhas(QMdiArea* area, const PreparaJanela& antes = {});

// Closes the program's screens: the child windows (FechaFilhas), then every
// other visible top-level window but the main window ("main_form"), the wait
// window ("Frm_NFSe_Mensagem") and `poupada`, names compared without regard
// to case; a window that frees itself on closing is freed. Errors of single
// windows are ignored.
void FechaJanelasPrograma(QMdiArea* area, QWidget* poupada = nullptr, const PreparaJanela& antes = {});

} // namespace lavrix::shell
