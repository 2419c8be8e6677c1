#pragma once
// The one window of a configuration tool: it edits one file, reads it when
// first shown, tests a connection before storing it and reports a file it
// cannot write.
#include "config_tools/connectiontest.h"

#include <QWidget>

namespace lavrix::config_tools {

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // program names the tool's log ("<program>.log" in the per-user Lavrix
    // folder).
    ToolWindow(const QString& file, const QString& caption, const QString& program, QWidget* parent);
    const QString& fileName() const { return m_file; }

protected:
    // Reads the file into the window; runs when the window is first shown.
    virtual void FormShow() = 0;
    void showEvent(QShowEvent* event) override;
    // The error message for a file that could not be written.
    void reportWriteFailure() const;
    // Opens (or keeps) the test connection. When it cannot, the user is told
    // why in a sentence chosen by the error's kind, the engine's own text
    // goes to the tool's log, and false is returned.
    bool testConnection(ConnectionTest& connection, const db::ConnectionTarget& target, const QString& user,
                        const QString& password) const;

    QString m_file;

private:
    QString m_program;
    bool m_shown = false;
};

} // namespace lavrix::config_tools
