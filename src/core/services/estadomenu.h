#pragma once
// The main menu as the screens below the shell see it. A screen that opens
// the screen of a menu item creates a new one only while that item is
// enabled (the item of a single window is disabled while its window is
// open) and otherwise works on the open one. The shell installs it at
// start; while none is installed every item counts as enabled and a new
// screen is shown on its own.
#include "core/serviceregistry.h"

#include <QString>

class QWidget;

namespace lavrix::core {

class EstadoMenu {
public:
    virtual ~EstadoMenu() = default;
    // Whether the item (its objectName) is enabled; an item the menu does
    // not have counts as enabled.
    virtual bool itemHabilitado(const QString& item) const = 0;
    // The open screen of that class brought to the front, or nullptr.
    virtual QWidget* mostraTelaAberta(const QString& tela) const = 0;
    // Shows a screen made for the item as the item shows its own, the item
    // (and the items that share its window) disabled until it closes.
    virtual void mostraTela(const QString& item, const QString& tela, QWidget* w) = 0;
    // A screen its opener shows itself (as a child of the work area) counted
    // as the item's open window: the item and those that share its window
    // disabled until it closes. Nothing where the menu has no such item.
    virtual void marcaTelaAberta(const QString& item, const QString& tela, QWidget* w)
    {
        (void)item;
        (void)tela;
        (void)w;
    }
};

} // namespace lavrix::core
