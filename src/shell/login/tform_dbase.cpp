/*
 * Picks a database from the connection list and leaves the answer in one shared ConnectionChoice,
 * which the login reads afterwards. Inicia reads the list, builds a radio button for each entry
 * and either settles the choice itself or runs the dialog, whose button copies the ticked entry.
 * The radio buttons and the entries are parallel lists, so an index in one is valid in the other.
 * Closing the dialog without confirming leaves the earlier choice unchanged.
 */
#include "shell/login/tform_dbase.h"

#include "core/routines/installation.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/login/connectionchoice.h"
#include "shell/login/titlepanel.h"
#include "ui_common/regrastela.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::shell {

// The object is created at the first call and lives until the program ends; callers get a
// reference, so a change made through it is seen everywhere.
ConnectionChoice& connectionChoice()
{
    static ConnectionChoice c;
    return c;
}

// Looks at the current connection, so it is false before one is open, even if the chosen target is
// PostgreSQL.
bool serverLoginMode()
{
    const db::Database& db = core::database();
    return !connectionChoice().hasCredentials() && db.isValid() && db.engine() == db::Engine::PostgreSQL;
}

TForm_dBase::TForm_dBase(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_dBase"));
    setWindowTitle(QStringLiteral("Banco de Dados"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(this, QStringLiteral("Selecione a conexão"), "Label1"));
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("RadioGroup1"));
    m_groupLayout = new QVBoxLayout(m_group);
    layout->addWidget(m_group);
    m_select = new QPushButton(QStringLiteral("Selecionar"), this);
    m_select->setObjectName(QStringLiteral("BitBtn1"));
    m_select->setDefault(true);
    layout->addWidget(m_select, 0, Qt::AlignCenter);
    ui::conecta(m_select, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui_common::AplicaRegrasTela(this);
}

// Returns nothing; the caller reads the outcome from connectionChoice(). An unreadable file sets
// the not-found marker, a single entry with a host is taken silently, no entry or one without a
// host empties the target, and two or more entries open the dialog.
void TForm_dBase::Inicia(const QString& path)
{
    const QString file = path.isEmpty() ? core::ConnectionList::defaultPath() : path;
    const core::ConnectionList::Contents contents = core::ConnectionList::read(file);
    if (!contents.opened) {
        ui::error(QStringLiteral("O arquivo ") + file
                  + QStringLiteral(" que contem as configurações de acesso ao banco de dados não pode ser encontrado."));
        // The credentials are cleared together with the target, so those of an earlier choice do
        // not stay beside the marker.
        connectionChoice().target = ConnectionChoice::notFoundMarker();
        connectionChoice().user.clear();
        connectionChoice().password.clear();
        return;
    }
    m_entries = contents.entries;
    fill(contents.lineCount);
    if (m_entries.size() < 2) {
        if (m_entries.size() == 1 && !m_entries.first().Host.isEmpty()) {
            choose(m_entries.first());
        } else {
            connectionChoice() = ConnectionChoice();
            connectionChoice().target.clear();
        }
        return;
    }
    m_shown = true;
    exec();
}

void TForm_dBase::fill(int lineCount)
{
    // Deleting a radio button also takes it out of the group's layout, so the dialog can be filled
    // again by another Inicia.
    qDeleteAll(m_radios);
    m_radios.clear();
    for (const core::TDBase& e : m_entries) {
        auto* r = new QRadioButton(e.Name, m_group);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(m_radios.size()));
        ui::conecta(r, &QRadioButton::toggled, this, [this] { RadioGroup1Click(); });
        m_groupLayout->addWidget(r);
        m_radios << r;
    }
    if (!m_radios.isEmpty()) m_radios.first()->setChecked(true);
    // The height follows the lines of the file, not the entries read: 6 lines give a group of 210
    // pixels and a dialog of 290.
    m_groupHeight = 35 * lineCount;
    m_group->setMinimumHeight(m_groupHeight);
    resize(qMax(width(), 320), m_groupHeight + 80);
}

void TForm_dBase::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_radios.isEmpty()) {
        m_radios.first()->setChecked(true);
        m_radios.first()->setFocus();
    }
    // Called directly because ticking a button that is already ticked emits no toggled signal, and
    // the bold font would then not be refreshed.
    RadioGroup1Click();
    raise();
    activateWindow();
}

void TForm_dBase::RadioGroup1Click()
{
    for (QRadioButton* r : m_radios) {
        QFont f = r->font();
        f.setBold(r->isChecked());
        r->setFont(f);
    }
}

void TForm_dBase::choose(const core::TDBase& entry)
{
    ConnectionChoice& c = connectionChoice();
    // Each value is cut to its first 100 characters; longer ones lose the rest without a message.
    c.target = entry.Host.left(100);
    c.user = entry.User.left(100);
    c.password = entry.Password.left(100);
}

void TForm_dBase::BitBtn1Click()
{
    // Radio buttons with the same parent exclude each other, so at most one index is found; -1
    // remains when none is ticked.
    int selected = -1;
    for (int i = 0; i < m_radios.size(); ++i)
        if (m_radios[i]->isChecked()) selected = i;
    if (selected < 0) {
        ui::warning(QStringLiteral("Nenhum banco selecionado !"));
        return;
    }
    choose(m_entries.at(selected));
    accept();
}

} // namespace lavrix::shell
