#include "shell/login/tform_pass.h"

#include "core/routines/installation.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "shell/login/connectionchoice.h"
#include "shell/login/maintenancelogin.h"
#include "shell/login/passwordroutines.h"
#include "shell/login/titlepanel.h"
#include "shell/login/tform_trocasenha.h"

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

// The administrator's access string.
QString administratorAccess() { return QStringLiteral("R8M8P8B8D8A8C8T8"); }

db::ConnectionTarget chosenTarget()
{
    return db::ConnectionTarget::parse(connectionChoice().target, core::InstallationSettings::folder());
}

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

bool applicationLoginMode()
{
    return connectionChoice().hasCredentials() || chosenTarget().engine == db::Engine::SQLite;
}

bool parameterIsTrue(db::Database& db, const QString& name)
{
    db::Query q = db.query(QStringLiteral("SELECT ParametroBool FROM Rirod_Parametros WHERE SiglaParametro = :s "
                                          "ORDER BY id_parametro LIMIT 1"),
                           {{QStringLiteral("s"), name}});
    q.exec();
    return q.next() && q.text(QStringLiteral("ParametroBool")) == QLatin1String("V");
}

bool fillSessionFromRow(db::Database& db, const QString& code)
{
    db::Query q = db.query(QStringLiteral("SELECT id_usuario, Codigo, Ac_area, CPFCGC, Cliente_codigo, TodasUN, Unidade, "
                                          "TravarSistema, DiasSemFT, ArqResumo FROM Rirod_Sistema WHERE Codigo = :c"),
                           {{QStringLiteral("c"), code}});
    q.exec();
    if (!q.next() || q.text(QStringLiteral("Codigo")) != code) return false;
    core::Session& s = core::session();
    s.clear();
    s.userCode = q.text(QStringLiteral("Codigo")).trimmed().left(20);
    s.userId = q.toInt(QStringLiteral("id_usuario"));
    s.access = q.text(QStringLiteral("Ac_area")).trimmed().left(40);
    s.lawyerCode = q.text(QStringLiteral("CPFCGC")).trimmed().left(20);
    s.clientCode = q.text(QStringLiteral("Cliente_codigo")).trimmed();
    s.allUnits = q.toInt(QStringLiteral("TodasUN")) == 1;
    s.unit = q.text(QStringLiteral("Unidade")).trimmed().left(25);
    s.forcedTimesheet = q.toInt(QStringLiteral("TravarSistema")) != 0;
    s.forcedTimesheetDays = s.forcedTimesheet ? q.toInt(QStringLiteral("DiasSemFT")) : 0;
    s.folderSummaryTemplate = q.text(QStringLiteral("ArqResumo"));
    return true;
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
    connect(m_timer, &QTimer::timeout, this, tick);
    tick();
    m_timer->start();

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_user, &QLineEdit::returnPressed, this, [this] { m_password->setFocus(); });
    connect(m_changePassword, &QToolButton::clicked, this, &TForm_pass::SB_Editar_SenhaClick);
}

void TForm_pass::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    m_user->setFocus();
    if (!core::session().userCode.isEmpty()) {
        m_user->setText(core::session().userCode);
        m_password->setFocus();
    }
    const QString tempLogo = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                 .filePath(QStringLiteral("Lavrix/IDLEntradaLogo.dll"));
    const QString programLogo = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("IDLEntrada.dll"));
    if (QFileInfo::exists(tempLogo)) m_image2->setPixmap(QPixmap(tempLogo, "JPG"));
    else if (QFileInfo::exists(programLogo)) m_image1->setPixmap(QPixmap(programLogo, "JPG"));
    raise();
    activateWindow();
}

int TForm_pass::inicia()
{
    const int r = exec();
    if (r == QDialog::Rejected) return Quit;
    if (r != QDialog::Accepted) return Closed;
    return entrar();
}

int TForm_pass::fail(db::Database& db)
{
    if (db.isValid()) db.close();
    return TryAgain;
}

int TForm_pass::entrar()
{
    const QString typedUser = m_user->text().trimmed();
    const QString typedPassword = m_password->text();
    const ConnectionChoice choice = connectionChoice();
    const db::ConnectionTarget target = chosenTarget();
    const bool appMode = applicationLoginMode();
    if (!target.isValid()) {
        ui::error(QStringLiteral("Não foi possível conectar com o banco de dados, favor verificar a mensagem abaixo : \n")
                  + QStringLiteral("Conexão inválida: \"%1\"").arg(choice.target));
        return TryAgain;
    }

    db::Database db;
    bool noServerLogin = true;
    try {
        if (!appMode) {
            db = db::Database::open(target, typedUser, typedPassword);
        } else {
            if (target.engine == db::Engine::PostgreSQL && !typedUser.isEmpty()) {
                try {
                    db::Database::open(target, typedUser, typedPassword).close();
                    noServerLogin = false;
                } catch (const db::DbError&) {
                }
            }
            db = db::Database::open(target, choice.user, choice.password);
        }
    } catch (const db::DbError& e) {
        connectionFailed(e);
        return TryAgain;
    }

    const MaintenanceLogin maintenance = MaintenanceLogin::fromSettings();
    const bool isMaintenance = maintenance.matches(typedUser, typedPassword);
    QString lookup = typedUser;
    if (appMode && !isMaintenance) {
        if (typedUser.isEmpty() || typedPassword.isEmpty()) {
            ui::warning(QStringLiteral("Usuário e/ou senha inválido(s) !"));
            return fail(db);
        }
        const db::Database previous = core::database();
        core::setDatabase(db);
        AccessOutcome out;
        const bool accepted = ControleAcessoUsuario(db, typedUser, typedPassword, out, 1,
                                                    noServerLogin ? loginErroMarker() : QString(), false);
        if (!accepted) {
            if (out.mustRenew) {
                ui::warning(QStringLiteral("Você deve renovar sua senha  !"));
                TForm_trocaSenha change(this);
                change.setTag(3);
                change.setUsuario(typedUser);
                change.setCurrentPassword(typedPassword, out.keepCurrent);
                change.exec();
                if (out.keepCurrent) m_password->clear();
            }
            core::setDatabase(previous);
            return fail(db);
        }
        if (!out.programUser.isEmpty()) lookup = out.programUser;
    }

    try {
        if (isMaintenance) {
            const QVariant id = db.scalar(QStringLiteral("SELECT id_usuario FROM Rirod_Sistema WHERE Codigo = :c"),
                                          {{QStringLiteral("c"), maintenance.sessionCode()}});
            core::Session& s = core::session();
            s.clear();
            s.userCode = maintenance.sessionCode();
            s.userId = id.isValid() ? id.toInt() : -1;
            s.access = administratorAccess();
            s.lawyerCode = maintenance.lawyerCode;
            s.allUnits = true;
        } else if (!fillSessionFromRow(db, lookup)) {
            ui::error(QStringLiteral("Usuário não cadastrado no arquivo de acessos"));
            return fail(db);
        }
        core::setDatabase(db);
        core::session().sessionRow = RegistraSessaoUsuario(db);
    } catch (const db::DbError& e) {
        connectionFailed(e);
        return fail(db);
    }
    return LoggedIn;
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
        db = db::Database::open(chosenTarget(), connectionChoice().user, connectionChoice().password);
    } catch (const db::DbError& e) {
        connectionFailed(e);
        return;
    }
    if (parameterIsTrue(db, QStringLiteral("LoginViaAD"))) {
        ui::warning(QStringLiteral("O sistema está configurado para realizar login via AD (Active Directory), portanto, a "
                                   "troca de senha não pode ser realizada via Lavrix."));
        db.close();
        return;
    }
    const db::Database previous = core::database();
    core::setDatabase(db);
    TForm_trocaSenha change(this);
    change.setTag(0);
    change.setUsuario(typedUser);
    change.exec();
    core::setDatabase(previous);
    db.close();
}

} // namespace lavrix::shell
