#pragma once
// A court's court-division types and how many of each it has, as the
// court's Limite column keeps them: one six-character group per type, ";"
// then the type code cut or right-padded with blanks to 2 characters and the
// quantity cut or right-padded to 3 (five of type 01 and twelve of type 02
// give ";015  ;0212 "). The process data module and the division-quantity
// dialog read and write it only through these two functions.
#include <QList>
#include <QString>

namespace lavrix::core {

struct LimiteVara {
    QString tipo;       // court-division type code (Rirod_TipoVara.Codigo)
    int quantidade = 0;
    bool operator==(const LimiteVara&) const = default;
};

// Every group of the text in order; a group without a type is skipped, a
// quantity that is not a number counts 0. Trailing blanks may be missing.
QList<LimiteVara> LeLimite(const QString& limite);
// The text of the groups (types and quantities cut to their widths).
QString MontaLimite(const QList<LimiteVara>& varas);

} // namespace lavrix::core
