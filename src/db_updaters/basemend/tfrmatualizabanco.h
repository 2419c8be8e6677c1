#pragma once
// Basemend's window and its acknowledgement dialog.
#include "db_updaters/basemend.h"
#include "db_updaters/updaterwindow.h"

class QCheckBox;
class QTableWidget;

namespace lavrix::db_updaters::basemend {

// TfrmMensagem: the backup acknowledgement asked before a database whose
// structure was never found consistent is converted.
class TfrmMensagem : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMensagem(QWidget* parent = nullptr);
    // Closing with the box ticked answers OK, otherwise Cancel.
    void done(int r) override;
    // Shows the dialog modally; true when acknowledged.
    static bool ask(QWidget* parent);

private:
    QCheckBox* m_ciente;
};

class Tfrmatualizabanco : public UpdaterWindow {
    Q_OBJECT
public:
    // scriptLines: the structure script this build carries unless a test
    // gives its own. browseOnly: the "banco" command-line argument.
    explicit Tfrmatualizabanco(bool browseOnly = false, QStringList scriptLines = {}, QWidget* parent = nullptr);

    Basemend& updater() { return m_basemend; }
    // Replaces the acknowledgement dialog (tests).
    void setAcknowledgement(std::function<bool()> ask) { m_basemend.setAcknowledgement(std::move(ask)); }

protected:
    void btOkClick() override;
    void btCancelClick() override;
    void btnExecutaClick() override;
    void limpaCampos() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fillGrid();

    Basemend m_basemend;
    QTableWidget* m_grid;
};

} // namespace lavrix::db_updaters::basemend
