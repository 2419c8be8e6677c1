#pragma once
// Spmend's window, in both builds (program objects and data fix).
#include "db_updaters/spmend.h"
#include "db_updaters/updaterwindow.h"

namespace lavrix::db_updaters::spmend {

class Tfrmatualizabanco : public UpdaterWindow {
    Q_OBJECT
public:
    // scriptLines/minimumVersion: what this build carries unless a test
    // gives its own.
    explicit Tfrmatualizabanco(Spmend::Build build = Spmend::Build::Procedures, QStringList scriptLines = {},
                               QString minimumVersion = {}, QWidget* parent = nullptr);

    Spmend& updater() { return m_spmend; }

protected:
    void btOkClick() override;
    void btCancelClick() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void bitBtn1Click();

    Spmend m_spmend;
    QLineEdit* m_minimum = nullptr;
    QLineEdit* m_role = nullptr;
};

} // namespace lavrix::db_updaters::spmend
