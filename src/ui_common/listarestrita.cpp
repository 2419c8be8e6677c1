#include "ui_common/listarestrita.h"

#include "core/routines/unidades.h"
#include "platform/ui/handlerguard.h"

#include <QListView>
#include <memory>

namespace lavrix::ui_common {

QStringList ListaRestrita::chavesOferecidas()
{
    if (m_preparo) m_preparo();
    QStringList out;
    for (int i = 0; i < count(); ++i)
        if (oferecida(i)) out << itemData(i).toString();
    return out;
}

QStringList ListaRestrita::textosOferecidos()
{
    if (m_preparo) m_preparo();
    QStringList out;
    for (int i = 0; i < count(); ++i)
        if (oferecida(i)) out << itemText(i);
    return out;
}

void ListaRestrita::showPopup()
{
    ui::executa(this, [this] {
        if (m_preparo) m_preparo();
        if (auto* v = qobject_cast<QListView*>(view()))
            for (int i = 0; i < count(); ++i) v->setRowHidden(i, !oferecida(i));
    });
    QComboBox::showPopup();
}

void ListaRestrita::hidePopup()
{
    QComboBox::hidePopup();
    mostraTodas();
}

void ListaRestrita::mostraTodas()
{
    if (auto* v = qobject_cast<QListView*>(view()))
        for (int i = 0; i < count(); ++i) v->setRowHidden(i, false);
}

void restringeUnidadesAtivas(ListaRestrita* lista)
{
    auto permitidas = std::make_shared<QStringList>();
    lista->setPreparo([permitidas] { *permitidas = core::FiltraUnidadesAtivas(); });
    lista->setFiltro([lista, permitidas](int linha) {
        const QVariant chave = lista->itemData(linha);
        return chave.isNull() || permitidas->contains(chave.toString());
    });
}

} // namespace lavrix::ui_common
