#pragma once
// The letter of lawsuits per tax: the value texts and the sections the
// sphere choice shows.
#include "case_utilities/data/tributodados.h"

#include <QList>
#include <QString>

namespace lavrix::case_utilities {

// "Inestimável" when the plain sum is 0 (in both columns), else "R$ " and
// the sum shown (the corrected one when asked) in the Brazilian form.
QString TextoTotalTributo(const LinhaTributo& l, bool corrigido);

struct SecaoTributo {
    EsferaTributo esfera;
    QString titulo;
};
// The sphere choice of the screen: 0 "Municipal", 1 "Estadual", 2 "Federal",
// 3 "Todas"; the sections in their fixed order (state, municipal, federal).
QList<SecaoTributo> SecoesTributo(int escolha);

// The closing sentence on the correction.
QString TextoCorrecaoTributo(bool corrigido, const QString& indice);

} // namespace lavrix::case_utilities
