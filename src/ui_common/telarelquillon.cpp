/*
 * Keeps one cover window alive and refills it on later calls. AbreCapaFatura looks for the open
 * window through the menu service, or through a guarded pointer held here when there is no menu,
 * and creates one only if that search gives no usable TelaRelQuillon. OfereceCapaFatura reaches it
 * after the installation check and the user's Yes.
 */
#include "ui_common/telarelquillon.h"

#include "core/services/estadomenu.h"
#include "platform/ui/prompt.h"
#include "ui_common/screenregistry.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace lavrix::ui_common {

namespace {

// The window shown without a main menu (tools and tests), kept to be reused.
QPointer<QWidget>& capaSemMenu()
{
    // QPointer becomes null when the window is destroyed, so a deleted window is not reused.
    static QPointer<QWidget> janela;
    return janela;
}

} // namespace

bool AbreCapaFatura(const QString& fatura, const QString& setor, const QString& cliente)
{
    const QString classe = QStringLiteral("TfrmRelQuillon");
    core::EstadoMenu* menu = core::service<core::EstadoMenu>();
    QWidget* aberta = menu ? menu->mostraTelaAberta(classe) : capaSemMenu().data();
    if (auto* tela = dynamic_cast<TelaRelQuillon*>(aberta)) {
        tela->abreFatura(fatura, setor, cliente);
        // The menu has brought its window to the front already.
        if (!menu) {
            aberta->raise();
            aberta->activateWindow();
        }
        return true;
    }
    TelaRelQuillon* tela = nullptr;
    QWidget* w = createScreenWith(classe, nullptr, tela);
    if (!w) return false;
    tela->abreFatura(fatura, setor, cliente);
    if (menu) {
        menu->mostraTela(QString::fromLatin1(ItemMenuCapas), classe, w);
    } else {
        capaSemMenu() = w;
        // Closing must delete the window, or it would stay hidden in the pointer and the next call
        // would raise it without showing it.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
    return true;
}

bool InstalacaoComCapas(const QString& instalacao)
{
    static const QStringList comCapas{QStringLiteral("QuillonSP"), QStringLiteral("QuillonBH")};
    return comCapas.contains(instalacao);
}

void OfereceCapaFatura(const QString& instalacao, const QString& fatura, const QString& setor, const QString& cliente)
{
    if (!InstalacaoComCapas(instalacao)) return;
    if (ui::confirm(QStringLiteral("Imprimir capa?"))) AbreCapaFatura(fatura, setor, cliente);
}

} // namespace lavrix::ui_common
