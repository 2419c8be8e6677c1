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

// The wizards' action banner: red for a cancellation, blue otherwise.
inline void bannerNFSe(QLabel* banner, const QString& texto, bool vermelho)
{
    banner->setText(texto);
    banner->setStyleSheet(vermelho ? QStringLiteral("background: #c00000; color: white; font-weight: bold;")
                                   : QStringLiteral("background: #1f4e9c; color: white; font-weight: bold;"));
}

} // namespace lavrix::nfse_transmission
