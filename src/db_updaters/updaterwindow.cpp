/*
 * Provides the login dialog and the common window that drive a ScriptUpdater. Button clicks go
 * through connectStep(), which wraps each step so that a failure disconnects the updater and
 * resets the fields before the exception travels on. In the other direction, attachUpdater() gives
 * the updater callbacks for status, progress, focus, clearing and login. A derived window owns the
 * updater and must call attachUpdater() once that object is constructed.
 */
#include "db_updaters/updaterwindow.h"

#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace lavrix::db_updaters {

LoginDialog::LoginDialog(const QString& defaultUser, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(QStringLiteral("Login do banco de dados"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("Favor Logar como Administrador do BD !!"), this);
    text->setObjectName(QStringLiteral("lblAviso"));
    layout->addWidget(text);
    auto* form = new QFormLayout;
    m_user = new QLineEdit(defaultUser, this);
    m_user->setObjectName(QStringLiteral("edtUsuario"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("edtSenha"));
    m_password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Usuário:"), m_user);
    form->addRow(QStringLiteral("Senha:"), m_password);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("btnOK"));
    buttons->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btnCancelar"));
    ui::conecta(buttons, &QDialogButtonBox::accepted, this, [this] { accept(); });
    ui::conecta(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
    layout->addWidget(buttons);
    // The user name may already be filled in from defaultUser, so typing starts at the password.
    m_password->setFocus();
}

// Spaces around the user name are dropped, but the password is kept exactly as typed because
// spaces can be part of it.
Credentials LoginDialog::credentials() const { return {m_user->text().trimmed(), m_password->text()}; }

// Blocks until the dialog closes. Any result other than Accepted becomes nullopt, so a cancelled
// login differs from one accepted with empty fields.
std::optional<Credentials> LoginDialog::ask(const QString& defaultUser, QWidget* parent)
{
    LoginDialog d(defaultUser, parent);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.credentials();
}

// Only binds the reference to the updater, which may be a member of the derived class and not yet
// constructed. Nothing here may call it directly; the lambdas do so later, on a click.
UpdaterWindow::UpdaterWindow(ScriptUpdater& updater, const Captions& captions, QWidget* parent)
    : QMainWindow(parent), m_updater(updater)
{
    setObjectName(QStringLiteral("Tfrmatualizabanco"));
    setWindowTitle(captions.title);
    auto* central = new QWidget(this);
    m_layout = new QVBoxLayout(central);
    m_form = new QFormLayout;
    m_server = new QLineEdit(central);
    m_server->setObjectName(QStringLiteral("Edtservidor"));
    m_base = new QLineEdit(central);
    m_base->setObjectName(QStringLiteral("EdtBase"));
    m_base->installEventFilter(this);
    m_current = new QLineEdit(central);
    m_current->setObjectName(QStringLiteral("Edtatual"));
    m_current->setReadOnly(true);
    m_currentLabel = new QLabel(captions.current, central);
    m_form->addRow(captions.server, m_server);
    m_form->addRow(captions.database, m_base);
    m_form->addRow(m_currentLabel, m_current);
    m_layout->addLayout(m_form);

    m_buttons = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("&OK"), central);
    m_ok->setObjectName(QStringLiteral("BtOk"));
    m_cancel = new QPushButton(QStringLiteral("&Cancelar"), central);
    m_cancel->setObjectName(QStringLiteral("BTcancel"));
    m_execute = new QPushButton(QStringLiteral("&Executar"), central);
    m_execute->setObjectName(QStringLiteral("BtnExecuta"));
    m_buttons->addWidget(m_ok);
    m_buttons->addWidget(m_cancel);
    m_buttons->addWidget(m_execute);
    m_layout->addLayout(m_buttons);

    m_progress = new QProgressBar(central);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    // A range of 0 to 0 would make QProgressBar show its busy animation, so the idle bar uses 0 to
    // 1.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_layout->addWidget(m_progress);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));

    // The virtual calls are made at click time, after construction, so they reach the derived
    // class's overrides.
    connectStep(m_ok, [this] { btOkClick(); });
    connectStep(m_cancel, [this] { btCancelClick(); });
    connectStep(m_execute, [this] { btnExecutaClick(); });

    m_execute->setEnabled(false);
    m_current->setVisible(false);
    m_currentLabel->setVisible(false);
}

void UpdaterWindow::attachUpdater()
{
    UpdaterView view;
    view.status = [this](const QString& text) {
        statusBar()->showMessage(text);
        // Lets the window repaint while a step occupies the GUI thread. User input is held back
        // until later, so a click cannot start another step in the middle of this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    view.progress = [this](int value, int maximum) {
        // A maximum of 0 means reset: (0, 0) gives range 0 to 1 at value 0, while (3, 10) gives
        // range 0 to 10 at value 3.
        m_progress->setRange(0, qMax(maximum, 1));
        m_progress->setValue(maximum == 0 ? 0 : value);
    };
    view.clearFields = [this] { limpaCampos(); };
    view.focus = [this](Field f) {
        // The casts give the conditional a common type, since QLineEdit* and QPushButton* do not
        // convert to each other.
        QWidget* w = f == Field::Server ? static_cast<QWidget*>(m_server)
                     : f == Field::Database ? static_cast<QWidget*>(m_base)
                                            : static_cast<QWidget*>(m_ok);
        w->setFocus();
    };
    m_updater.setView(view);
    m_updater.setCredentialsProvider(
        [this](const QString& defaultUser) { return LoginDialog::ask(defaultUser, this); });

}

// Replaces the dialog installed by attachUpdater(), so it must be called after it; in the opposite
// order the dialog would win.
void UpdaterWindow::setCredentialsProvider(CredentialsProvider provider)
{
    m_updater.setCredentialsProvider(std::move(provider));
}

// Keeps the server name, so another database on the same server can be typed at once. It does not
// disconnect; that is left to the callers.
void UpdaterWindow::limpaCampos()
{
    m_base->clear();
    m_current->clear();
    m_execute->setEnabled(false);
    m_current->setVisible(false);
    m_currentLabel->setVisible(false);
    m_base->setFocus();
}

void UpdaterWindow::showCurrentVersion(const QString& version)
{
    m_current->setText(version);
    m_current->setVisible(true);
    m_currentLabel->setVisible(true);
}

void UpdaterWindow::btnExecutaClick() { m_updater.executar(); }

// ui::Abort passes through with the connection and fields untouched. Anything else closes the
// connection and clears the fields first, then is rethrown for the surrounding guard to handle.
void UpdaterWindow::resetOnFailure(const std::function<void()>& step)
{
    try {
        step();
    } catch (const ui::Abort&) {
        throw;
    } catch (...) {
        m_updater.disconnect();
        limpaCampos();
        throw;
    }
}

void UpdaterWindow::connectStep(QPushButton* button, std::function<void()> step)
{
    // The step is moved into the lambda because the click comes long after this call has returned.
    ui::conecta(button, &QPushButton::clicked, this, [this, step = std::move(step)] { resetOnFailure(step); });
}

// Gives a step the same failure handling without a button. The step is captured by reference, so
// it is valid only while this call lasts.
void UpdaterWindow::runStep(const std::function<void()>& step)
{
    ui::executa(this, [this, &step] { resetOnFailure(step); });
}

// isConnected() is tested last, so other events never reach the updater, and a click while
// disconnected leaves the typed name alone. The event is still passed on, so the click places the
// cursor as usual.
bool UpdaterWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Clicking the database name starts over: disconnected, fields cleared.
    if (watched == m_base && event->type() == QEvent::MouseButtonPress && m_updater.isConnected()) {
        m_updater.disconnect();
        limpaCampos();
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace lavrix::db_updaters
