/*
 * Hides the refused rows of a combo box as its list opens and shows them again as it closes.
 */
#include "agenda/screens/listarestrita.h"

#include "platform/ui/handlerguard.h"

#include <QListView>

namespace lavrix::agenda {

QStringList ListaRestrita::chavesOferecidas() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        if (oferecida(i)) out << itemData(i).toString();
    return out;
}

void ListaRestrita::showPopup()
{
    // m_aoAbrir may replace the rows, so the hiding comes after it and before the base class opens
    // the list.
    ui::executa(this, [this] {
        if (m_aoAbrir) m_aoAbrir();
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

} // namespace lavrix::agenda
