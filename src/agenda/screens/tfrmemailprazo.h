#pragma once
// The review of "E-mail (prazo)" before it is sent: recipient, subject,
// body and the attached documents; "Enviar" or "Cancelar".
#include "agenda/rules/emailprazo.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace lavrix::agenda {

class TfrmEmailPrazo : public QDialog {
    Q_OBJECT
public:
    TfrmEmailPrazo(const EmailPrazo& email, const QStringList& anexos, QWidget* parent = nullptr);
    EmailPrazo email() const;

private:
    QLineEdit* edtPara = nullptr;
    QLineEdit* edtAssunto = nullptr;
    QPlainTextEdit* mmCorpo = nullptr;
    QListWidget* lstAnexos = nullptr;
};

// Shows the review; true (with the edited e-mail) when the user sends.
// Tests answer through the hook instead of the modal window.
bool RevisaEmailPrazo(EmailPrazo& email, const QStringList& anexos, QWidget* parent);
void setRevisaEmailPrazoParaTeste(std::function<bool(EmailPrazo&)> f);

} // namespace lavrix::agenda
