/*
 * Edits one row of Rirod_ControleVersao: the cut version, the two login flags and the message to
 * show. The constructor builds the widgets, then load() fills them and keeps the loaded values in
 * m_stored. Applying and closing both lead to bbtAplicarClick(), which checks the input, compares
 * the widgets with m_stored, asks for confirmation, and writes the row and its audit entries
 * before one commit. While m_open is true the window cannot be closed around those checks.
 */
#include "shell/login/tfrmcontroleversionamento.h"

#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::shell {

// The order at the end matters: the handlers are connected first, load() then fills the widgets,
// and AplicaRegrasTela runs last, when all widgets exist and hold the stored values.
TfrmControleVersionamento::TfrmControleVersionamento(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmControleVersionamento"));
    setWindowTitle(QStringLiteral("Controle de Versão"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Controle de acesso ao Lavrix a partir de estações com versões "
                                                "desatualizadas.\nFuncionalidade disponível a partir da versão 6.28"),
                                 this));
    auto* currentBox = new QGroupBox(QStringLiteral(" Versão mais recente "), this);
    auto* cl = new QVBoxLayout(currentBox);
    m_current = new QLineEdit(currentBox);
    m_current->setObjectName(QStringLiteral("dbedtVersaoAtual"));
    m_current->setReadOnly(true);
    cl->addWidget(m_current);
    layout->addWidget(currentBox);
    auto* cutBox = new QGroupBox(QStringLiteral(" Versão de corte "), this);
    auto* ctl = new QVBoxLayout(cutBox);
    m_cut = new QLineEdit(cutBox);
    m_cut->setObjectName(QStringLiteral("dbedtVersaoCorte"));
    // Takes one digit, two digits and two digits, as in 7.06.01. Positions may stay blank; text()
    // drops the blanks but keeps the dots, so an empty edit reads as "..".
    m_cut->setInputMask(QStringLiteral("0.00.00;_"));
    ctl->addWidget(m_cut);
    layout->addWidget(cutBox);
    m_refuse = new QCheckBox(QStringLiteral("Não permitir login de versões anteriores à versão de corte"), this);
    m_refuse->setObjectName(QStringLiteral("dbchkNaoPermitir"));
    m_permit = new QCheckBox(QStringLiteral("Permitir login de versões anteriores à versão de corte, com aviso"), this);
    m_permit->setObjectName(QStringLiteral("dbchkPermitir"));
    layout->addWidget(m_refuse);
    layout->addWidget(m_permit);
    layout->addWidget(new QLabel(QStringLiteral("Mensagem a exibir:"), this));
    m_message = new QPlainTextEdit(this);
    m_message->setObjectName(QStringLiteral("dbmmoMensagem"));
    layout->addWidget(m_message);
    m_apply = new QPushButton(QStringLiteral("&Aplicar"), this);
    m_apply->setObjectName(QStringLiteral("bbtAplicar"));
    layout->addWidget(m_apply, 0, Qt::AlignRight);
    // Ticking one box clears the other; unticking leaves the other alone.
    ui::conecta(m_refuse, &QCheckBox::clicked, this, [this](bool on) {
        // setChecked() does not emit clicked, so the two handlers cannot set each other off, and
        // load() can show the stored flags as they are.
        if (on) m_permit->setChecked(false);
    });
    ui::conecta(m_permit, &QCheckBox::clicked, this, [this](bool on) {
        if (on) m_refuse->setChecked(false);
    });
    ui::conecta(m_apply, &QPushButton::clicked, this, [this] { bbtAplicarClick(); });
    load();
    ui_common::AplicaRegrasTela(this);
}

// Takes the row id and the rules in two reads. Both order by CV_ID and take one row, so m_id and
// m_stored belong together; changing one query means changing the other.
void TfrmControleVersionamento::load()
{
    db::Database& db = core::database();
    db::Query q = db.query(QStringLiteral("SELECT CV_ID FROM Rirod_ControleVersao ORDER BY CV_ID LIMIT 1"));
    q.exec();
    // 0 stands for an empty table and later selects the INSERT instead of the UPDATE.
    m_id = q.next() ? q.toInt(QStringLiteral("CV_ID")) : 0;
    m_stored = VersionRules::load(db);
    m_current->setText(m_stored.current);
    m_cut->setText(m_stored.cut);
    m_refuse->setChecked(m_stored.refuseLogin);
    m_permit->setChecked(m_stored.permitLogin);
    m_message->setPlainText(m_stored.loginMessage);
    // Set last: from here on, closing the dialog goes through bbtAplicarClick().
    m_open = true;
}

// Returns false only when the user has to correct something, with the focus on the field in
// question. True means the dialog was accepted, which also happens when nothing changed or the
// user declined to save.
bool TfrmControleVersionamento::bbtAplicarClick()
{
    const QString cut = m_cut->text();
    const QString current = m_current->text();
    bool cutAbove = false;
    try {
        cutAbove = !current.isEmpty() && compareVersions(current, cut) < 0;
    } catch (const std::invalid_argument&) {
        // compareVersions() throws when a text has no digit, as with a blank cut; that does not
        // count as above the current version.
        cutAbove = false;
    }
    if (cutAbove) {
        ui::showMessage(QStringLiteral("A versão de Corte (") + cut + QStringLiteral(") não pode ser maior que a versão Atual (")
                        + current + QStringLiteral(")"));
        m_cut->setFocus();
        return false;
    }
    // Only the refusing flag demands a message, and one made of blanks counts as missing.
    // Answering Yes fills in the standard text and goes on; any other answer returns to the edit.
    if (m_refuse->isChecked() && m_message->toPlainText().trimmed().isEmpty()) {
        if (ui::prompts().ask(ui::PromptKind::Warning, ui::defaultCaption(ui::PromptKind::Warning),
                              QStringLiteral("Não foi informada mensagem a ser exibida ao usuário ao negar acesso.\n"
                                             "Deseja incluir a mensagem padrão?"),
                              ui::Buttons::YesNo, ui::Answer::Yes)
            != ui::Answer::Yes) {
            m_message->setFocus();
            return false;
        }
        m_message->setPlainText(QStringLiteral("Você não poderá acessar o Lavrix porque está usando uma versão "
                                               "desatualizada do produto. Procure a TI ou o setor responsável para "
                                               "proceder com atualização."));
    }
    struct Column {
        const char* name;
        QString before;
        QString after;
    };
    // Flags are compared as "0" or "1" so that they share the Column type, and the audit, with the
    // text columns.
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    const QList<Column> columns{
        {"VersaoCorte", m_stored.cut, cut},
        {"NaoPermitirLogin", flag(m_stored.refuseLogin), flag(m_refuse->isChecked())},
        {"PermitirLogin", flag(m_stored.permitLogin), flag(m_permit->isChecked())},
        {"MensagemLogin", m_stored.loginMessage, m_message->toPlainText()},
    };
    // Holds just the columns that differ from m_stored. QString treats null and empty as equal, so
    // a null message left empty is no change.
    QList<Column> changed;
    for (const Column& c : columns)
        if (c.before != c.after) changed << c;
    // The size test comes first, so an untouched form closes without a question.
    if (!changed.isEmpty()
        && ui::prompts().ask(ui::PromptKind::Warning, ui::defaultCaption(ui::PromptKind::Warning),
                             QStringLiteral("Confirma manutenção dos dados?"), ui::Buttons::YesNo, ui::Answer::Yes)
               == ui::Answer::Yes) {
        db::Database& db = core::database();
        db::Transaction t(db);
        // One parameter list serves both statements: only the UPDATE uses :id, and only the INSERT
        // uses :atual.
        const db::Params p{{QStringLiteral("corte"), cut},
                           {QStringLiteral("nao"), m_refuse->isChecked() ? 1 : 0},
                           {QStringLiteral("sim"), m_permit->isChecked() ? 1 : 0},
                           {QStringLiteral("msg"), m_message->toPlainText()},
                           {QStringLiteral("id"), m_id},
                           {QStringLiteral("atual"), current}};
        // The UPDATE leaves VersaoAtual alone; the INSERT fills it from the read-only edit.
        if (m_id > 0) {
            db.exec(QStringLiteral("UPDATE Rirod_ControleVersao SET VersaoCorte = :corte, NaoPermitirLogin = :nao, "
                                   "PermitirLogin = :sim, MensagemLogin = :msg WHERE CV_ID = :id"),
                    p);
        } else {
            db.exec(QStringLiteral("INSERT INTO Rirod_ControleVersao (VersaoAtual, VersaoCorte, NaoPermitirLogin, "
                                   "PermitirLogin, MensagemLogin) VALUES (:atual, :corte, :nao, :sim, :msg)"),
                    p);
        }
        for (const Column& c : changed) {
            // A null previous message is audited as the word NULL, which keeps it apart from an
            // empty one.
            const QString before = c.before.isNull() && QLatin1String(c.name) == QLatin1String("MensagemLogin")
                                       ? QStringLiteral("NULL")
                                       : c.before;
            core::GravaSeg(QStringLiteral("TControleVersao"), QStringLiteral("Alteração"), before, c.after,
                           QString::fromLatin1(c.name));
        }
        // Comes after the audit calls, so an exception from the statement or from an audit call
        // leaves the commit unreached.
        t.commit();
    }
    // Cleared before accept(), otherwise a closeEvent() or reject() that follows would run the
    // checks and questions again. A declined confirmation also ends here and drops the edits.
    m_open = false;
    accept();
    return true;
}

// Closing the window counts as applying: a failed check ignores the event and the dialog stays
// open.
void TfrmControleVersionamento::closeEvent(QCloseEvent* e)
{
    if (m_open && !bbtAplicarClick()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Esc arrives here and not in closeEvent(), so the same guard is needed in both.
void TfrmControleVersionamento::reject()
{
    if (m_open && !bbtAplicarClick()) return;
    QDialog::reject();
}

} // namespace lavrix::shell
