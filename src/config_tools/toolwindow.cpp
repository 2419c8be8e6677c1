#include "config_tools/toolwindow.h"
#include "core/routines/log.h"
#include "platform/ui/prompt.h"

#include <QDir>

namespace lavrix::config_tools {

ToolWindow::ToolWindow(const QString& file, const QString& caption, const QString& program, QWidget* parent)
    : QWidget(parent), m_file(file), m_program(program)
{
    setObjectName(QStringLiteral("Frm_Principal"));
    setWindowTitle(caption);
}

void ToolWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void ToolWindow::reportWriteFailure() const
{
    ui::error(QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(m_file)
              + QStringLiteral(" !"));
}

bool ToolWindow::testConnection(ConnectionTest& connection, const db::ConnectionTarget& target, const QString& user,
                                const QString& password) const
{
    try {
        connection.open(target, user, password);
        return true;
    } catch (const db::DbError& e) {
        core::GravaLog(QString(), m_program,
                       QStringLiteral("Erro na conexão com ") + target.toString() + QStringLiteral(" (") + e.code()
                           + QStringLiteral(") : ") + e.text());
        ui::error(connectionErrorText(e, target));
        return false;
    }
}

} // namespace lavrix::config_tools
