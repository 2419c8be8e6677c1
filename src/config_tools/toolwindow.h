#pragma once
// The one window of a configuration tool: it edits one file, reads it when
// first shown and reports a file it cannot write.
#include <QWidget>

namespace lavrix::config_tools {

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ToolWindow(const QString& file, const QString& caption, QWidget* parent);
    const QString& fileName() const { return m_file; }

protected:
    // Reads the file into the window; runs when the window is first shown.
    virtual void FormShow() = 0;
    void showEvent(QShowEvent* event) override;
    // The error message for a file that could not be written.
    void reportWriteFailure() const;

    QString m_file;

private:
    bool m_shown = false;
};

} // namespace lavrix::config_tools
