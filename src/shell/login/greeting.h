#pragma once
// The dialogs of the login: terms of use, the birthday greeting, the about
// box, and the user's display name for the greeting.
#include <QDialog>

class QPushButton;
class QTextEdit;

namespace lavrix::shell {

// "Contrato": the terms of use, accepted once by every user.
class TFrm_Contrato_Uso_Sistema : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Contrato_Uso_Sistema(QWidget* parent = nullptr);
    // Read-only viewing from the help menu: closes without an answer.
    void setReadOnly(bool readOnly);
    bool accepted() const { return m_accepted; }
    void Btn_AceitarClick();
    void Btn_RecusarClick();
    // The terms text: ContratoUso.txt of the installation folder, or the
    // delivered text, with "{{CLIENTE}}" replaced by the firm's legal name
    // (or "o escritório contratante" when the profile has none).
    static QString termsText(const QString& legalName);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    QTextEdit* m_text;
    QPushButton* m_accept;
    QPushButton* m_refuse;
    bool m_accepted = false;
    bool m_readOnly = false;
};

// "Sobre": the about box.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

// The user's display name in capitals: the first and last word of the
// user's lawyer's name, or the user code; shows the birthday window once per
// birthday on this workstation.
QString NomeUsuarioExibicao(const QString& userCode);

// The display name alone (no database): first and last word.
QString displayNameOf(const QString& lawyerName, const QString& userCode);

} // namespace lavrix::shell
