/*
 * Opens or refreshes a folder's list without disturbing an edit in progress on that same folder.
 */
#include "folders/tabs/abrelistapasta.h"


namespace lavrix::folders {

bool AbreListaPasta(db::RecordSet& lista, QString& pastaAberta, const QString& pasta, const QString& chave)
{
    if (lista.isEditing() && pastaAberta == pasta) return false;
    // An edit that gets this far belongs to another folder and is discarded before the switch.
    if (lista.isEditing()) lista.cancel();
    if (lista.isActive() && pastaAberta == pasta) {
        lista.refresh();
        return true;
    }
    if (lista.isActive()) lista.close();
    lista.setParam(QStringLiteral("pasta"), pasta);
    lista.open();
    if (db::Field* f = lista.findField(chave)) f->setAutoIncrement(true);
    pastaAberta = pasta;
    return true;
}

} // namespace lavrix::folders
