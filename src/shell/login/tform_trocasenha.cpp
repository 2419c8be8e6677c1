/*
 * Changes a password in one of three ways, chosen when the button is clicked: through ALTER ROLE
 * in server-login mode, through AtualizaSenhaUsuario for tag 2, and through the logon service for
 * the other tags. The caller sets the tag, the user and, for a renewal, the current password
 * before showing the dialog. The work goes over core::database(), so the right connection must be
 * current by then. A refused change shows a message and leaves the dialog open; a completed one
 * accepts it.
 */
#include "shell/login/tform_trocasenha.h"

#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/login/connectionchoice.h"
#include "shell/login/maintenancelogin.h"
#include "shell/login/passwordroutines.h"
#include "shell/security/passwordpolicy.h"
#include "ui_common/regrastela.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {

// Old password, new password and confirmation share one setup, so the limit of 20 characters is
// the same for all three.
QLineEdit* passwordEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setEchoMode(QLineEdit::Password);
    e->setMaxLength(20);
    return e;
}

// One text for several failures: a refused role change, a failed reset, an exception from the
// logon service, or a refusal that came without a message.
QString cannotChangeMessage()
{
    return QStringLiteral("A Senha não pôde ser alterada, verifique se a senha antiga informada está correta ou não "
                          "atende a política de senha.");
}

// An SQL string literal: the text in single quotes with single quotes doubled.
QString sqlLiteral(const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }
// A quoted identifier: double quotes doubled.
QString sqlIdentifier(const QString& s) { return QLatin1Char('"') + QString(s).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

} // namespace

TForm_trocaSenha::TForm_trocaSenha(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_trocaSenha"));
    setWindowTitle(QStringLiteral("Troca Senha"));
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    m_edit1 = passwordEdit(this, "Edit1");
    m_edit2 = passwordEdit(this, "Edit2");
    m_edit3 = passwordEdit(this, "Edit3");
    m_label1 = new QLabel(QStringLiteral("Senha Antiga"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    form->addRow(m_label1, m_edit1);
    form->addRow(new QLabel(QStringLiteral("Senha Nova"), this), m_edit2);
    form->addRow(new QLabel(QStringLiteral("Confirmação"), this), m_edit3);
    left->addLayout(form);
    auto* buttons = new QHBoxLayout;
    m_change = new QPushButton(QStringLiteral("&Trocar"), this);
    m_change->setObjectName(QStringLiteral("Button1"));
    m_change->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cancel->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(m_change);
    buttons->addWidget(m_cancel);
    left->addLayout(buttons);
    top->addLayout(left);
    m_rules = new QWidget(this);
    auto* rules = new QVBoxLayout(m_rules);
    rules->setContentsMargins(0, 0, 0, 0);
    rules->addWidget(new QLabel(QStringLiteral("Regras de composição da senha:"), m_rules));
    m_memo = new QPlainTextEdit(m_rules);
    m_memo->setObjectName(QStringLiteral("mmoComposicao"));
    m_memo->setReadOnly(true);
    rules->addWidget(m_memo);
    top->addWidget(m_rules);
    ui::conecta(m_change, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::conecta(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    // Fires after both accept and reject, and undoes the disabling done by setTag(2), so a dialog
    // that is shown again starts with the field enabled.
    connect(this, &QDialog::finished, this, [this] { m_edit1->setEnabled(true); });
    ui_common::AplicaRegrasTela(this);
}

// The tag selects the path in Button1Click: 0 is a change asked for at the login, 2 a reset that
// needs no old password, 3 a forced renewal and 4 the logged user's own change. It is also stored
// as a property on the field.
void TForm_trocaSenha::setTag(int tag)
{
    m_tag = tag;
    m_edit1->setProperty("Tag", tag);
    if (tag == 2) {
        m_edit1->setEnabled(false);
        // The asterisks only fill the disabled field; AtualizaSenhaUsuario takes no old password.
        m_edit1->setText(QStringLiteral("******"));
    }
}

// The read-only state set here is what Button1Click tests later: an editable field means its text
// is the current password, a read-only one means m_hiddenCurrent is. Changing that state elsewhere
// would switch the source.
void TForm_trocaSenha::setCurrentPassword(const QString& password, bool shown)
{
    if (shown) {
        m_edit1->setText(password);
        m_edit1->setReadOnly(false);
        m_hiddenCurrent.clear();
    } else {
        m_edit1->clear();
        m_edit1->setReadOnly(true);
        m_label1->setEnabled(false);
        m_hiddenCurrent = password;
    }
}

void TForm_trocaSenha::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // This line stays when there is no valid database to load a policy from. The policy is read
    // again at each show, so the text matches the connection in use. In server-login mode the
    // rules panel is hidden and the minimum width drops from 506 to 250.
    QStringList lines{QStringLiteral("- Sem regras para criação da senha")};
    if (!serverLoginMode() && core::database().isValid()) lines = PasswordPolicy::load(core::database()).compositionLines();
    m_memo->setPlainText(lines.join(QLatin1Char('\n')));
    m_rules->setVisible(!serverLoginMode());
    setMinimumWidth(serverLoginMode() ? 250 : 506);
}

// A wrong current password makes the proof connection throw, so ALTER ROLE is never reached and
// the result is false. The statement itself runs on the program's connection, whose login must be
// allowed to change the role.
bool TForm_trocaSenha::changeServerLogin(const QString& user, const QString& current, const QString& next)
{
    db::Database& db = core::database();
    try {
        // The current password is proved by a connection of the login itself.
        db::Database proof = db::Database::open(db.target(), user, current);
        proof.close();
        // PostgreSQL takes no bound parameters in ALTER ROLE, so both values are quoted into the
        // text: the password ab'c is sent as 'ab''c'.
        db.exec(QStringLiteral("ALTER ROLE %1 PASSWORD %2").arg(sqlIdentifier(user), sqlLiteral(next)));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TForm_trocaSenha::Button1Click()
{
    // Without a user set by the caller, the change applies to the logged user.
    const QString user = m_user.isEmpty() ? core::session().userCode : m_user;
    const QString next = m_edit2->text();
    // The empty and confirmation checks need no database and come first, so a typing mistake does
    // not cause a connection or a call of the service.
    if (next.isEmpty()) {
        ui::error(QStringLiteral("A senha não pode ser vazia. "));
        return;
    }
    if (next != m_edit3->text()) {
        ui::error(QStringLiteral("A nova senha não confere com a confirmação !"));
        return;
    }
    db::Database& db = core::database();
    const QString current = m_edit1->isReadOnly() ? m_hiddenCurrent : m_edit1->text();
    if (serverLoginMode()) {
        if (!changeServerLogin(user, current, next)) {
            ui::error(cannotChangeMessage());
            return;
        }
    } else {
        bool mustRenew = false;
        // The maintenance login has no password in the database: its own is
        // kept in the installation settings.
        if ((m_tag == 0 || m_tag == 4) && MaintenanceLogin::fromSettings().matches(user, m_edit1->text())) {
            ui::warning(maintenancePasswordMessage());
            return;
        }
        // Tags 0 and 4 must prove the old password before anything is changed.
        if ((m_tag == 0 || m_tag == 4) && !VerificaSenhaUsuario(db, user, m_edit1->text(), mustRenew)) {
            ui::error(QStringLiteral("Senha atual não confere !"));
            return;
        }
        if (m_tag == 2) {
            if (!AtualizaSenhaUsuario(db, user, next)) {
                ui::error(cannotChangeMessage());
                return;
            }
        } else {
            // For a renewal with a visible password this is the first check of the old one. With a
            // read-only field it is skipped, and the service receives the password kept from the
            // login.
            if (!m_edit1->isReadOnly() && !VerificaSenhaUsuario(db, user, m_edit1->text(), mustRenew)) {
                ui::error(QStringLiteral("A Senha não pôde ser alterada, verifique se a senha antiga informada está correta."));
                return;
            }
            LogonResult r;
            try {
                // Tag 4 sends action 2; tags 0 and 3 send action 3. The confirmation field can
                // serve as the new password because it was compared with it above.
                r = runLogonProcedure(db, user, m_tag == 4 ? 2 : 3, current, m_edit3->text());
            } catch (const std::exception&) {
                ui::error(cannotChangeMessage());
                return;
            }
            // Only an accepted change is a success.
            if (r.code >= 250) {
                // A code of 249 would count as accepted and 250 as refused. The service's own
                // message is preferred, since it can name the reason.
                ui::error(r.message.isEmpty() ? cannotChangeMessage() : r.message);
                return;
            }
        }
    }
    ui::information(QStringLiteral("Senha trocada com sucesso."));
    // The password has already been changed here, so a failure to write the audit row is swallowed
    // and the dialog still closes as a success. The row gets the session's user code, which in a
    // reset is not the user whose password changed.
    try {
        core::GravaSeg(QStringLiteral("exec sp_password"), QStringLiteral("Alterar"), core::session().userCode, {}, {});
    } catch (const std::exception&) {
    }
    accept();
}

} // namespace lavrix::shell
