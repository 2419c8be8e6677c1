/*
 * Runs the login: the dialog collects user and password, then entrar connects, checks access and
 * opens the session. In application-login mode controlAccess judges the typed user; otherwise that
 * step is skipped and the connection and the session step decide. During the checks the new
 * connection stands in as the program's database, and it stays so only when the last step has
 * passed. The change of password offered beside the password field works on a short connection of
 * its own, without logging in.
 */
#include "shell/login/tform_pass.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/login/connectionchoice.h"
#include "shell/login/loginsteps.h"
#include "shell/login/titlepanel.h"
#include "shell/login/tform_trocasenha.h"
#include "ui_common/regrastela.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {

// Parsed again at each call, so it follows the shared choice. The result may be invalid; entrar
// tests it before connecting.
db::ConnectionTarget chosenTarget()
{
    return db::ConnectionTarget::parse(connectionChoice().target, core::InstallationSettings::folder());
}

// Refused credentials get a fixed message without the server's text; other errors include that
// text, as it names the cause.
void connectionFailed(const db::DbError& e)
{
    if (e.kind() == db::ErrorKind::AuthenticationFailed) {
        ui::error(QStringLiteral("Usuário ou senha inválido."));
        return;
    }
    ui::error(QStringLiteral("Não foi possível conectar com o banco de dados, favor verificar a mensagem abaixo : \n")
              + e.text());
}

} // namespace

// Works from the chosen target and needs no open connection, so entrar can ask it before
// connecting.
bool applicationLoginMode()
{
    return connectionChoice().hasCredentials() || chosenTarget().engine == db::Engine::SQLite;
}

TForm_pass::TForm_pass(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_pass"));
    setWindowTitle(QStringLiteral("Sistema Lavrix - Identificação do usuário"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(this, windowTitle(), "Label3"));
    auto* pictures = new QHBoxLayout;
    m_image1 = new QLabel(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image2 = new QLabel(this);
    m_image2->setObjectName(QStringLiteral("Image2"));
    pictures->addWidget(m_image1);
    pictures->addWidget(m_image2);
    layout->addLayout(pictures);
    auto* form = new QFormLayout;
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("Edit1"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Password"));
    m_password->setEchoMode(QLineEdit::Password);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(m_password);
    m_changePassword = new QToolButton(this);
    m_changePassword->setObjectName(QStringLiteral("SB_Editar_Senha"));
    m_changePassword->setText(QStringLiteral("..."));
    m_changePassword->setToolTip(QStringLiteral("Alterar sua senha de acesso"));
    passwordRow->addWidget(m_changePassword);
    form->addRow(QStringLiteral("Usuário"), m_user);
    form->addRow(QStringLiteral("Senha"), passwordRow);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("&Login"), this);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("&Cancela"), this);
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    m_clock = new QLabel(status);
    m_clock->setObjectName(QStringLiteral("StatusBar1_Panel4"));
    status->addPermanentWidget(m_clock);
    layout->addWidget(status);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    auto tick = [this] { m_clock->setText(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))); };
    // The first timeout comes only after a second, so tick is also called once by hand; otherwise
    // the clock would start empty.
    connect(m_timer, &QTimer::timeout, this, tick);
    tick();
    m_timer->start();

    // Accepting only ends exec(); the login itself runs afterwards in inicia, when the dialog is
    // already hidden.
    ui::conecta(m_ok, &QPushButton::clicked, this, [this] { accept(); });
    ui::conecta(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    ui::conecta(m_user, &QLineEdit::returnPressed, this, [this] { m_password->setFocus(); });
    ui::conecta(m_changePassword, &QToolButton::clicked, this, [this] { SB_Editar_SenhaClick(); });
    // Applied at the end of the constructor, when the child widgets exist and have their object
    // names.
    ui_common::AplicaRegrasTela(this);
}

void TForm_pass::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    m_user->setFocus();
    // When the session already holds a user code, as after an earlier login, it is filled in and
    // the focus moves on to the password.
    if (!core::session().userCode.isEmpty()) {
        m_user->setText(core::session().userCode);
        m_password->setFocus();
    }
    const QString tempLogo = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                 .filePath(QStringLiteral("Lavrix/IDLEntradaLogo.dll"));
    const QString programLogo = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("IDLEntrada.dll"));
    // The files hold JPEG data under another extension, so the format is named explicitly. The
    // logo in the temporary folder wins and goes to the second label; the one beside the program
    // is used only when the first does not exist, and goes to the first label.
    if (QFileInfo::exists(tempLogo)) m_image2->setPixmap(QPixmap(tempLogo, "JPG"));
    else if (QFileInfo::exists(programLogo)) m_image1->setPixmap(QPixmap(programLogo, "JPG"));
    raise();
    activateWindow();
}

// The dialog codes have to be translated, not passed on: QDialog::Rejected is 0, which is Closed
// in Result, and QDialog::Accepted is 1, which is LoggedIn. Cancelling therefore becomes Quit, and
// Closed is left for other exit codes.
int TForm_pass::inicia()
{
    const int r = exec();
    if (r == QDialog::Rejected) return Quit;
    if (r != QDialog::Accepted) return Closed;
    return entrar();
}

// Closes the attempt's connection while it is still the current one; the previous one returns when
// entrar ends. The result is TryAgain, so callers can return it directly.
int TForm_pass::fail(db::Database& db)
{
    if (db.isValid()) db.close();
    return TryAgain;
}

int TForm_pass::entrar()
{
    // Blanks around the user name are dropped, but those in the password count.
    const QString typedUser = m_user->text().trimmed();
    const QString typedPassword = m_password->text();
    // A copy of the choice, so the connection and the message below use the same values throughout
    // the attempt.
    const ConnectionChoice choice = connectionChoice();
    const db::ConnectionTarget target = chosenTarget();
    const bool appMode = applicationLoginMode();
    if (!target.isValid()) {
        ui::error(QStringLiteral("Não foi possível conectar com o banco de dados, favor verificar a mensagem abaixo : \n")
                  + QStringLiteral("Conexão inválida: \"%1\"").arg(choice.target));
        return TryAgain;
    }

    LoginConnectionResult connection =
        connectForLogin({target, appMode, typedUser, typedPassword, choice.user, choice.password});
    if (connection.error) {
        connectionFailed(*connection.error);
        return TryAgain;
    }
    db::Database db = connection.db;
    // The login's connection is the program's while the steps run (the
    // logon service and the change dialog work on it); the previous one
    // comes back unless every step passes.
    core::ScopedDatabase swap(db);
    try {
        // A maintenance session takes the place of the access check: controlAccess is skipped and
        // the typed user code goes to openSession together with that session.
        const std::optional<core::Session> maintenance = maintenanceSession(db, {typedUser, typedPassword});
        QString userCode = typedUser;
        if (appMode && !maintenance) {
            const AccessControlResult access = controlAccess(db, {typedUser, typedPassword, connection.typedIsServerLogin});
            if (!access.accepted) {
                // The renewal dialog must run before fail, because it changes the password over
                // this connection. Even after a successful change the attempt ends in TryAgain, so
                // the user logs in again with the new password.
                if (access.mustRenew) renewPassword(typedUser, typedPassword, access.keepCurrent);
                return fail(db);
            }
            // From here on the code answered by the access check counts, which may differ from
            // what was typed.
            userCode = access.userCode;
        }
        if (!openSession(db, {userCode, maintenance}).opened) {
            ui::error(QStringLiteral("Usuário não cadastrado no arquivo de acessos"));
            return fail(db);
        }
    } catch (const db::DbError& e) {
        connectionFailed(e);
        return fail(db);
    }
    // Reached only after every step has passed. Without it the previous database would become
    // current again on return.
    swap.keep();
    return LoggedIn;
}

// Tag 3 marks a forced renewal: the dialog skips the checks meant for tags 0 and 4 and sends
// action 3. With keepCurrent the typed password appears in the old-password field, otherwise the
// dialog holds it out of sight. The tag, user and password must be set before exec().
void TForm_pass::renewPassword(const QString& user, const QString& typedPassword, bool keepCurrent)
{
    ui::warning(QStringLiteral("Você deve renovar sua senha  !"));
    TForm_trocaSenha change(this);
    change.setTag(3);
    change.setUsuario(user);
    change.setCurrentPassword(typedPassword, keepCurrent);
    change.exec();
    // The field is emptied whether the renewal was completed or cancelled.
    if (keepCurrent) m_password->clear();
}

void TForm_pass::SB_Editar_SenhaClick()
{
    const QString typedUser = m_user->text().trimmed();
    if (typedUser.isEmpty()) {
        ui::warning(QStringLiteral("Favor digitar o seu usuário !"));
        return;
    }
    db::Database db;
    try {
        // Connects with the credentials of the connection entry, as the typed password plays no
        // part here; the dialog asks for the old one itself.
        db = db::Database::open(chosenTarget(), connectionChoice().user, connectionChoice().password);
    } catch (const db::DbError& e) {
        connectionFailed(e);
        return;
    }
    {
        // The inner block ends the swap before db.close(), so the previous database is current
        // again by the time this one is closed.
        core::ScopedDatabase swap(db);
        if (core::datamGer().parametros().logico(db, QStringLiteral("LoginViaAD"))) {
            ui::warning(QStringLiteral("O sistema está configurado para realizar login via AD (Active Directory), "
                                       "portanto, a troca de senha não pode ser realizada via Lavrix."));
        } else {
            TForm_trocaSenha change(this);
            // Tag 0 makes the dialog verify the old password before changing it. The user has to
            // be passed on, because without one the dialog would take the session's user code,
            // which may be empty before a login.
            change.setTag(0);
            change.setUsuario(typedUser);
            change.exec();
        }
    }
    db.close();
}

} // namespace lavrix::shell
