#pragma once
// The order of an account's folders on the linked-folder invoice: each main
// folder followed by its linked folders ("apensos") and theirs, depth first,
// children in folder-code order, every folder once. Only links between the
// account's own folders count, so a folder whose main folder has no time
// sheet of the account is a main folder itself.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace lavrix::billing {

struct VinculoPasta {
    QString principal;
    QString apenso;
};

struct PastaOrdenada {
    QString pasta;
    bool totaliza = false; // a main folder: opens its own block and subtotal
    QString principal;     // the main folder whose block holds it
};

class OrdemPastasRelacionadas {
public:
    // pastas: the account's folders (those with time sheets); vinculos: any
    // links, those leaving the account's folders are ignored.
    OrdemPastasRelacionadas(const QStringList& pastas, const std::vector<VinculoPasta>& vinculos);

    // The folder's main folder among the account's folders (the lowest code
    // when it has several); empty when none.
    QString BuscaPastaPrincipal(const QString& pasta) const;
    bool PastaJaOrdenada(const QString& pasta) const { return m_ordenadas.contains(pasta); }
    // Places the folder (when not yet placed) and then its linked folders.
    void OrdenaPastasFilhas(const QString& pasta);

    // The walk of every folder: main folders by code, then the folders of
    // cycles of links, the lowest code of each heading its block.
    const std::vector<PastaOrdenada>& ordena();

private:
    void coloca(const QString& pasta, bool totaliza);

    QStringList m_pastas;
    QHash<QString, QString> m_pai;
    QHash<QString, QStringList> m_filhos;
    QSet<QString> m_ordenadas;
    std::vector<PastaOrdenada> m_ordem;
};

// The walk of one account's folders.
std::vector<PastaOrdenada> OrdenaPastasDaConta(const QStringList& pastas, const std::vector<VinculoPasta>& vinculos);

} // namespace lavrix::billing
