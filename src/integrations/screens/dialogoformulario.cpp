/*
 * Gives dialogs a shared frame and position and builds named controls, each owned by the parent
 * passed in.
 */
#include "integrations/screens/dialogoformulario.h"

#include "ui_common/comunicaerro.h"

#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace lavrix::integrations {

void preparaDialogoFormulario(QDialog* dialogo)
{
    // CustomizeWindowHint drops the default title-bar buttons and leaves just the title. Setting
    // flags hides a visible window, so call this before showing the dialog.
    dialogo->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialogo->setModal(true);
    ui_common::DesabilitaMinimizar(dialogo);
}

void centraNaTela(QWidget* janela)
{
    QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    // move() places the frame's corner, so the frame's rectangle is centred, not the client area.
    QRect r = janela->frameGeometry();
    r.moveCenter(area.center());
    janela->move(r.topLeft());
}

QPushButton* botaoFormulario(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // Keeps Enter in a dialog's field from pressing this button.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* editFormulario(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    return e;
}

QComboBox* comboFormulario(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

QLabel* rotuloFormulario(QWidget* pai, const QString& texto, QWidget* para)
{
    auto* l = new QLabel(texto, pai);
    // With a buddy set, an & shortcut in the text moves the focus to that control.
    l->setBuddy(para);
    return l;
}

} // namespace lavrix::integrations
