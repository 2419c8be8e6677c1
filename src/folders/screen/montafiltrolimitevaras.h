#pragma once
// A court's division limits (the Limite column of Rirod_Tribunais) as a test
// on divisions (TForm_Pastas.MontaFiltroLimiteVaras). The text is a sequence
// of six-character entries: character 1 is not read, 2 and 3 are a division
// type, 4 to 6 the highest division number. A division passes an entry when
// its number is at most the entry's number (entry with a number only), when
// its type is the entry's type (type only), or both (entry with both); it
// passes the limits when it passes any entry. An entry with neither part
// adds nothing; no entry at all restricts nothing.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace lavrix::folders {

struct FiltroLimiteVaras {
    struct Entrada {
        QString tipo;
        std::optional<int> numero;
    };
    QList<Entrada> entradas;

    bool restringe() const { return !entradas.isEmpty(); }
    // tipo and vara: the division's Tipo and Vara (null: no number).
    bool passa(const QString& tipo, const QVariant& vara) const;
};

FiltroLimiteVaras MontaFiltroLimiteVaras(const QString& limite);

} // namespace lavrix::folders
