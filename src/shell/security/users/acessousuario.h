#pragma once
// The access string of a user as the users screen edits it: nine areas,
// each ticked or not with a level 0 to 7 chosen in its list. The string is
// pairs of area letter and level digit, written in the order R, M, P, B, D,
// A, C, T, E; the administrator's and the visitor's strings stand alone.
#include <QChar>
#include <QList>
#include <QString>

namespace lavrix::shell {

// The areas in the order their pairs are written.
QString letrasAreasAcesso();
// The areas in the order the screen lists them (P, D, M, R, B, A, C, T, E).
QString letrasAreasTela();
// The check-box caption of an area ("Contas a Receber" for R ...).
QString nomeAreaAcesso(QChar letra);
// The level list's items, "00 - Negado" to "07 - Diretoria".
QStringList niveisAcesso();

struct AreaAcesso {
    QChar letra;
    bool marcada = false;
    int nivel = -1;     // position in the level list; -1 when none is chosen
    QString parLido;    // the stored pair (letter and level character), empty when none
};

struct DireitosUsuario {
    bool administrador = false;
    bool visitante = false;
    QList<AreaAcesso> areas; // in writing order (letrasAreasAcesso)

    AreaAcesso& area(QChar letra);
    const AreaAcesso& area(QChar letra) const;
};

// Reads a stored string: the administrator's and the visitor's strings
// alone; otherwise each pair of one of the nine letters ticks its area, its
// level shown when it is a digit 0 to 7 (other pairs are ignored).
DireitosUsuario LeStringAcesso(const QString& acArea);

// Builds the string from the areas: each ticked area writes its letter and
// level; an area whose stored level the list cannot show (R8) keeps its
// stored pair, and one ticked without a level writes 0. When the result
// holds the same pairs as the stored string, the stored string is kept as
// it was (its order included).
QString MontaStringAcesso(const DireitosUsuario& direitos, const QString& armazenada = {});

} // namespace lavrix::shell
