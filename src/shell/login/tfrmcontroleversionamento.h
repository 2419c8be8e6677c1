#pragma once
// "Controle de Versão": the rules by which older programs may log in.
#include "shell/login/versioncontrol.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::shell {

class TfrmControleVersionamento : public QDialog {
    Q_OBJECT
public:
    explicit TfrmControleVersionamento(QWidget* parent = nullptr);

    // "&Aplicar": checks, asks, saves the changed columns with one audit row
    // each, and closes. Returns false when it stopped for a correction.
    bool bbtAplicarClick();

    QLineEdit* versaoCorte() const { return m_cut; }
    QCheckBox* naoPermitir() const { return m_refuse; }
    QCheckBox* permitir() const { return m_permit; }
    QPlainTextEdit* mensagem() const { return m_message; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void load();

    int m_id = 0;
    VersionRules m_stored;
    bool m_open = false;
    QLineEdit* m_current;
    QLineEdit* m_cut;
    QCheckBox* m_refuse;
    QCheckBox* m_permit;
    QPlainTextEdit* m_message;
    QPushButton* m_apply;
};

} // namespace lavrix::shell
