/*
 * Lets the user look over and change an e-mail before it is sent. RevisaEmailPrazo opens the
 * dialog on the given message and writes the edited one back when it is accepted. Nothing is sent
 * here; the result tells the caller whether to go on.
 */
#include "agenda/screens/tfrmemailprazo.h"

#include "platform/ui/handlerguard.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::agenda {

namespace {
using ::lavrix::text::s;
// Empty means the real dialog is used. It is shared by the whole process, so a function set here
// stays until another, or an empty one, replaces it.
std::function<bool(EmailPrazo&)> g_teste;
} // namespace

TfrmEmailPrazo::TfrmEmailPrazo(const EmailPrazo& email, const QStringList& anexos, QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmEmailPrazo"));
    setWindowTitle(s("E-mail (prazo)"));
    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtPara = new QLineEdit(email.destinatario);
    edtPara->setObjectName(s("edtPara"));
    edtAssunto = new QLineEdit(email.assunto);
    edtAssunto->setObjectName(s("edtAssunto"));
    form->addRow(s("Para:"), edtPara);
    form->addRow(s("Assunto:"), edtAssunto);
    raiz->addLayout(form);
    mmCorpo = new QPlainTextEdit(email.corpo);
    mmCorpo->setObjectName(s("mmCorpo"));
    raiz->addWidget(mmCorpo, 1);
    lstAnexos = new QListWidget;
    lstAnexos->setObjectName(s("lstAnexos"));
    // Only the name is shown: "docs/a.pdf" appears as "a.pdf". The list is for information, as
    // email() returns no attachments.
    for (const QString& a : anexos) lstAnexos->addItem(QFileInfo(a).fileName());
    lstAnexos->setMaximumHeight(70);
    lstAnexos->setVisible(!anexos.isEmpty());
    auto* rotuloAnexos = new QLabel(s("Anexos:"));
    rotuloAnexos->setVisible(!anexos.isEmpty());
    raiz->addWidget(rotuloAnexos);
    raiz->addWidget(lstAnexos);
    auto* botoes = new QHBoxLayout;
    auto* enviar = new QPushButton(s("Enviar"));
    enviar->setObjectName(s("btnEnviar"));
    auto* cancelar = new QPushButton(s("Cancelar"));
    cancelar->setObjectName(s("btnCancelar"));
    botoes->addStretch();
    botoes->addWidget(enviar);
    botoes->addWidget(cancelar);
    raiz->addLayout(botoes);
    resize(620, 420);
    ui::conecta(enviar, &QPushButton::clicked, this, [this] { accept(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] { reject(); });
    ui_common::AplicaRegrasTela(this);
}

EmailPrazo TfrmEmailPrazo::email() const
{
    // The values follow the member order of EmailPrazo. Only the recipient is trimmed; subject and
    // body come back as typed.
    return {edtPara->text().trimmed(), edtAssunto->text(), mmCorpo->toPlainText()};
}

bool RevisaEmailPrazo(EmailPrazo& email, const QStringList& anexos, QWidget* parent)
{
    // The replacement works on the caller's object itself, so its changes remain even when it
    // returns false.
    if (g_teste) return g_teste(email);
    TfrmEmailPrazo d(email, anexos, parent);
    // Cancelling or closing the window leaves the caller's message untouched.
    if (d.exec() != QDialog::Accepted) return false;
    email = d.email();
    return true;
}

void setRevisaEmailPrazoParaTeste(std::function<bool(EmailPrazo&)> f) { g_teste = std::move(f); }

} // namespace lavrix::agenda
