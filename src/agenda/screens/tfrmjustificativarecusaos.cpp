/*
 * Asks the user for a written reason in a modal dialog and hands the text back as an optional
 * string. PedeJustificativaOS builds the dialog as a local, runs it and reads the memo before the
 * dialog is destroyed. A function held in a file-level variable, when set, answers in place of the
 * dialog.
 */
#include "agenda/screens/tfrmjustificativarecusaos.h"

#include "platform/ui/handlerguard.h"
#include "ui_common/regrastela.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace lavrix::agenda {

namespace {
std::function<std::optional<QString>(const QString&)> g_testeJustificativarecusaos;
}

TFrmJustificativaRecusaOS::TFrmJustificativaRecusaOS(const QString& titulo, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmJustificativaRecusaOS"));
    setWindowTitle(titulo.isEmpty() ? QString::fromUtf8("Informe o motivo da recusa") : titulo);
    // CustomizeWindowHint with the title hint alone leaves the close button out of the frame. By
    // QDialog's default Esc still rejects, which ends like "Cancelar".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* raiz = new QVBoxLayout(this);
    mmJustificativa = new QPlainTextEdit;
    mmJustificativa->setObjectName(QStringLiteral("mmJustificativa"));
    raiz->addWidget(mmJustificativa, 1);
    auto* botoes = new QHBoxLayout;
    auto* confirmar = new QPushButton(QStringLiteral("Confirmar"));
    confirmar->setObjectName(QStringLiteral("btnConfirmar"));
    confirmar->setToolTip(QStringLiteral("Confirma recusa de OS"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"));
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addStretch();
    botoes->addWidget(confirmar);
    botoes->addWidget(cancelar);
    raiz->addLayout(botoes);
    resize(460, 240);
    ui::conecta(confirmar, &QPushButton::clicked, this, [this] { accept(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] { reject(); });
    ui_common::AplicaRegrasTela(this);
}

QString TFrmJustificativaRecusaOS::justificativa() const { return mmJustificativa->toPlainText(); }

std::optional<QString> PedeJustificativaOS(QWidget* parent, const QString& titulo)
{
    // An empty std::function tests false. With a hook no widget is built, and it receives the
    // title as passed, before the constructor's default text replaces an empty one.
    if (g_testeJustificativarecusaos) return g_testeJustificativarecusaos(titulo);
    TFrmJustificativaRecusaOS d(titulo, parent);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.justificativa();
}

// The hook stays for the whole process until replaced; passing an empty function brings the dialog
// back.
void setPedeJustificativaOSParaTeste(std::function<std::optional<QString>(const QString&)> f) { g_testeJustificativarecusaos = std::move(f); }

} // namespace lavrix::agenda
