#pragma once
// "Troca Senha": the password-change dialog. Its mode is the tag of the
// current-password edit: 0 from the login dialog, 2 an administrator's
// change (no current password), 3 a renewal the login demands, 4 the
// logged user's own change from the main menu.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lavrix::shell {

class TForm_trocaSenha : public QDialog {
    Q_OBJECT
public:
    explicit TForm_trocaSenha(QWidget* parent = nullptr);

    // Mode (the tag of Edit1) and the user to change (empty: the logged user).
    void setTag(int tag);
    int tag() const { return m_tag; }
    void setUsuario(const QString& user) { m_user = user; }
    // Tag 3: the typed password, shown (keepCurrent) or kept out of sight
    // with the edit empty and read-only; the change still proves it.
    void setCurrentPassword(const QString& password, bool shown);

    // "&Trocar".
    void Button1Click();

    QLineEdit* edit1() const { return m_edit1; }
    QLineEdit* edit2() const { return m_edit2; }
    QLineEdit* edit3() const { return m_edit3; }
    QPlainTextEdit* composicao() const { return m_memo; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool changeServerLogin(const QString& user, const QString& current, const QString& next);

    int m_tag = 0;
    QString m_user;
    QString m_hiddenCurrent;
    QLabel* m_label1;
    QLineEdit* m_edit1;
    QLineEdit* m_edit2;
    QLineEdit* m_edit3;
    QPlainTextEdit* m_memo;
    QWidget* m_rules;
    QPushButton* m_change;
    QPushButton* m_cancel;
};

} // namespace lavrix::shell
