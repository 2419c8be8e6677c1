/*
 * Reads the release notes compiled into the program as a Qt resource and shows them in a read-only
 * dialog, filled once when it is built.
 */
#include "registries/screens/tform_whatsnew.h"

#include "ui_common/regrastela.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stays outside
// lavrix::registries.
static void initNotasResource() { Q_INIT_RESOURCE(registries); }

namespace lavrix::registries {

QString notasVersao()
{
    initNotasResource();
    QFile f(QStringLiteral(":/registries/notas/alteracoes.txt"));
    // When the resource cannot be opened the text is empty and the window opens blank.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

TForm_whatsnew::TForm_whatsnew(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_whatsnew"));
    setWindowTitle(QStringLiteral("Alterações do sistema"));
    // Closing deletes the dialog, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 480);
    auto* raiz = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setPlainText(notasVersao());
    raiz->addWidget(Memo1);
    ui_common::AplicaRegrasTela(this);
}

} // namespace lavrix::registries
