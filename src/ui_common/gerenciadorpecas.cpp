#include "ui_common/gerenciadorpecas.h"

#include "ui_common/screenregistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace lavrix::ui_common {

namespace {
bool g_pecaGerada = false;
} // namespace

bool PecaGerada() { return g_pecaGerada; }
void DefinePecaGerada(bool gerada) { g_pecaGerada = gerada; }

bool AbreGeradorPecas(QWidget* pai, const QString& codigoDono, const QString& tabelaDono, const QString& nomeNovoDocumento)
{
    TelaGerenciadorPecas* tela = nullptr;
    QWidget* w = createScreenWith<TelaGerenciadorPecas>(QStringLiteral("TForm_GedPecas"), pai, tela, QStringLiteral("gerador"));
    if (!w) return false;
    tela->inicia(codigoDono, tabelaDono, nomeNovoDocumento, false);
    // A window of its own, centred on the main window, shown modally.
    w->setParent(pai, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    if (pai) w->move(pai->geometry().center() - w->rect().center());
    w->showMaximized();
    return true;
}

} // namespace lavrix::ui_common
