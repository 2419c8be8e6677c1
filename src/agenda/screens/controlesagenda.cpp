#include "agenda/screens/controlesagenda.h"

#include "ui_common/listarestrita.h"

#include <QBoxLayout>
#include <QPushButton>

namespace lavrix::agenda {

ui_common::ListaRestrita* NovaListaAgenda(const QString& nome)
{
    auto* c = new ui_common::ListaRestrita;
    c->setObjectName(nome);
    c->setProperty("lookup", true);
    c->setMinimumWidth(160);
    return c;
}

QPushButton* NovoBotaoAgenda(QBoxLayout* onde, const char* nome, const char* texto, const char* dica)
{
    auto* b = new QPushButton(QString::fromUtf8(texto));
    b->setObjectName(QString::fromUtf8(nome));
    b->setToolTip(QString::fromUtf8(dica));
    onde->addWidget(b);
    return b;
}

} // namespace lavrix::agenda
