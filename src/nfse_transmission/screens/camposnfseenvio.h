#pragma once
// Small controls the NFS-e wizard's tabs share.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTreeWidget>

namespace lavrix::nfse_transmission {

// A read-only line edit named for the tests and the layout.
inline QLineEdit* campoLeituraNFSe(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    return e;
}

// A flat list whose rows carry check boxes (the selection of the wizards).
inline QTreeWidget* listaMarcavelNFSe(QWidget* pai, const char* nome, const QStringList& colunas)
{
    auto* l = new QTreeWidget(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setRootIsDecorated(false);
    l->setSortingEnabled(false);
    l->setHeaderLabels(colunas);
    l->header()->setStretchLastSection(true);
    return l;
}

// A row of such a list, unchecked.
inline QTreeWidgetItem* itemMarcavelNFSe(QTreeWidget* lista, const QStringList& textos)
{
    auto* item = new QTreeWidgetItem(lista, textos);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

// "Marcar Todos" (modo 0), "Desmarcar Todos" (1) and "Inverter seleção" (2).
inline void marcaListaNFSe(QTreeWidget* lista, int modo)
{
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lista->topLevelItem(i);
        const bool marcar = modo == 0 || (modo == 2 && item->checkState(0) != Qt::Checked);
        item->setCheckState(0, marcar ? Qt::Checked : Qt::Unchecked);
    }
}

// The first column of the checked rows, in the list's order.
inline QStringList marcadosNFSe(const QTreeWidget* lista)
{
    QStringList r;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->checkState(0) == Qt::Checked) r << lista->topLevelItem(i)->text(0);
    return r;
}

// The wizards' action banner: red for a cancellation, blue otherwise.
inline void bannerNFSe(QLabel* banner, const QString& texto, bool vermelho)
{
    banner->setText(texto);
    banner->setStyleSheet(vermelho ? QStringLiteral("background: #c00000; color: white; font-weight: bold;")
                                   : QStringLiteral("background: #1f4e9c; color: white; font-weight: bold;"));
}

} // namespace lavrix::nfse_transmission
