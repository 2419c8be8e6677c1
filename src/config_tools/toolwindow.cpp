#include "config_tools/toolwindow.h"
#include "platform/ui/prompt.h"

#include <QDir>

namespace lavrix::config_tools {

ToolWindow::ToolWindow(const QString& file, const QString& caption, QWidget* parent) : QWidget(parent), m_file(file)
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

} // namespace lavrix::config_tools
