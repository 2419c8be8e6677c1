#pragma once
// The window both updaters share (Tfrmatualizabanco): server and database
// fields, the current version, OK / Cancelar / Executar, the progress bar
// and the status line; and the administrator's login dialog.
#include "db_updaters/scriptupdater.h"

#include <QDialog>
#include <QMainWindow>

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace lavrix::db_updaters {

// The administrator's login ("Favor Logar como Administrador do BD !!").
class LoginDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoginDialog(const QString& defaultUser, QWidget* parent = nullptr);
    Credentials credentials() const;
    // Shows the dialog; nullopt when cancelled.
    static std::optional<Credentials> ask(const QString& defaultUser, QWidget* parent);

private:
    QLineEdit* m_user;
    QLineEdit* m_password;
};

class UpdaterWindow : public QMainWindow {
    Q_OBJECT
public:
    // Replaces the login dialog (tests).
    void setCredentialsProvider(CredentialsProvider provider);

protected:
    struct Captions {
        QString title;
        QString server;
        QString database;
        QString current;
    };
    // The updater is a member of the derived window: it is only referred to
    // here, and attachUpdater() (called once it exists) connects the two.
    UpdaterWindow(ScriptUpdater& updater, const Captions& captions, QWidget* parent);
    void attachUpdater();

    // limpa_campos: database name and current version emptied, Executar
    // disabled, the current version hidden, the cursor in the database name.
    virtual void limpaCampos();
    virtual void btOkClick() = 0;
    virtual void btCancelClick() = 0;
    virtual void btnExecutaClick();
    void showCurrentVersion(const QString& version);
    // A step of the updater run by a button (or by the window itself) under
    // the handler guard: a failure leaves the updater disconnected with the
    // fields cleared, then it is shown.
    void connectStep(QPushButton* button, std::function<void()> step);
    void runStep(const std::function<void()>& step);

    bool eventFilter(QObject* watched, QEvent* event) override;

    ScriptUpdater& m_updater;
    QVBoxLayout* m_layout;
    QFormLayout* m_form;
    QHBoxLayout* m_buttons;
    QLineEdit* m_server;
    QLineEdit* m_base;
    QLineEdit* m_current;
    QLabel* m_currentLabel;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_execute;
    QProgressBar* m_progress;

private:
    void resetOnFailure(const std::function<void()>& step);
};

} // namespace lavrix::db_updaters
