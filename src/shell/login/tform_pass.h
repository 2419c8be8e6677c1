#pragma once
// "Sistema Lavrix - Identificação do usuário": the login dialog. It connects
// to the chosen database and identifies the user, in server-login mode (the
// typed credentials are the database login's) or in application-login mode
// (the connection list's credentials connect, the logon service checks the
// typed user and password against Rirod_Sistema).
#include "platform/db/database.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace lavrix::shell {

class TForm_pass : public QDialog {
    Q_OBJECT
public:
    enum Result { Closed = 0, LoggedIn = 1, TryAgain = 2, Quit = 3 };

    explicit TForm_pass(QWidget* parent = nullptr);

    // Shows the dialog modally and logs in with what was typed.
    int inicia();
    // The login itself with the typed user and password (no dialog).
    int entrar();

    QLineEdit* edit1() const { return m_user; }
    QLineEdit* password() const { return m_password; }
    QToolButton* editarSenha() const { return m_changePassword; }

    // "Alterar sua senha de acesso".
    void SB_Editar_SenhaClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    int fail(db::Database& db);
    // The password-change dialog of a user who must renew the password.
    void renewPassword(const QString& user, const QString& typedPassword, bool keepCurrent);

    QLineEdit* m_user;
    QLineEdit* m_password;
    QToolButton* m_changePassword;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QLabel* m_clock;
    QLabel* m_image1;
    QLabel* m_image2;
    QTimer* m_timer;
};

// Whether the chosen entry logs users in against Rirod_Sistema: an entry
// with credentials, and always on the embedded engine (it has no logins of
// its own to check the typed password).
bool applicationLoginMode();

} // namespace lavrix::shell
