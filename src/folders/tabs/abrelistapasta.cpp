#include "folders/tabs/abrelistapasta.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace lavrix::folders {

bool AbreListaPasta(db::RecordSet& lista, QString& pastaAberta, const QString& pasta, const QString& chave)
{
    if (lista.isEditing() && pastaAberta == pasta) return false;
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

QPushButton* botaoAba(QWidget* pai, QHBoxLayout* linha, const char* nome, const char* legenda)
{
    auto* b = new QPushButton(QString::fromUtf8(legenda), pai);
    b->setObjectName(QString::fromLatin1(nome));
    linha->addWidget(b);
    return b;
}

} // namespace lavrix::folders
