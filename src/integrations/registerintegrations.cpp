#include "integrations/registerintegrations.h"

#include "integrations/screens/tform_migdebites.h"
#include "integrations/screens/tformslavweb_campo.h"
#include "integrations/screens/tformslavweb_modelocampo.h"
#include "integrations/screens/tformslavweb_pagina.h"
#include "ui_common/screenregistry.h"

#include <QStringList>

namespace lavrix::integrations {

namespace {

// The arguments of an entry "Inicia(a;b;c)", padded to n.
QStringList argumentosEntrada(const ui_common::ScreenRequest& r, int n)
{
    QStringList a = r.argument().isEmpty() ? QStringList() : r.argument().split(QLatin1Char(';'));
    for (QString& s : a) s = s.trimmed();
    while (a.size() < n) a << QString();
    return a;
}

} // namespace

void registerIntegrations()
{
    // The spreadsheet migrator, one window: "Inicia(n)" with the target 1-4;
    // an open one is brought to the front with the target it has.
    ui_common::registerScreen(QStringLiteral("TForm_migDebites"), [](QWidget* parent, const ui_common::ScreenRequest& r) -> QWidget* {
        if (TForm_migDebites* aberta = TForm_migDebites::atual()) {
            aberta->raise();
            aberta->activateWindow();
            return nullptr;
        }
        auto* w = new TForm_migDebites(parent);
        w->Inicia(r.argument().isEmpty() ? 1 : r.argument().toInt());
        return static_cast<QWidget*>(w);
    });
    // The web-form designer's dialogs: "Inicia(form;page)" and
    // "Inicia(form;page;field)"; a missing id prepares a new row.
    ui_common::registerScreen(QStringLiteral("TFormsLavweb_Pagina"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        const QStringList a = argumentosEntrada(r, 2);
        auto* w = new TFormsLavweb_Pagina(parent);
        w->Inicia(a[0], a[1].toInt());
        return static_cast<QWidget*>(w);
    });
    ui_common::registerScreen(QStringLiteral("TFormsLavweb_Campo"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        const QStringList a = argumentosEntrada(r, 3);
        auto* w = new TFormsLavweb_Campo(parent);
        w->Inicia(a[0], a[1].toInt(), a[2].toInt());
        return static_cast<QWidget*>(w);
    });
    ui_common::registerScreen(QStringLiteral("TFormsLavweb_ModeloCampo"),
                              [](QWidget* parent, const ui_common::ScreenRequest&) {
                                  return static_cast<QWidget*>(new TFormsLavweb_ModeloCampo(parent));
                              });
}

} // namespace lavrix::integrations
