#pragma once
// The robot's case cover of a lawsuit (InfoCapaProcesso), member by member;
// the arrays are read by position.
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::monitoring {

struct MovimentoCapaVigilo {
    QString data;           // value 0
    QString texto1, texto2; // values 1 and 2
    QString numero;         // value 4: the robot's number of the movement
};

struct ParteCapaVigilo {
    QString nome;              // value 2
    QString nome2;             // value 3
    QString papel;             // value 8
    QStringList advogados;     // value 9, value 1 of each element
};

struct CapaProcessoVigilo {
    QString classeNatureza, valor, area, distribuicaoData, distribuicaoTipo, juiz, assuntoExtra, uf, tribunal,
        foroCnj, vara, comarcaCnj, instancia;
    QStringList audiencias; // value 0 of each hearing: its date text
    QList<MovimentoCapaVigilo> movs;
    QList<ParteCapaVigilo> partes;
};

} // namespace lavrix::monitoring
