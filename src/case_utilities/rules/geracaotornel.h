#pragma once
// What the tracker's selected records hand to a new time sheet: the sum of
// their active times ("hh:mm", seconds dropped) and the observation with
// their applications and details.
#include "case_utilities/data/registrostornel.h"

#include <QList>
#include <QString>

namespace lavrix::case_utilities {

struct FichaDoTornel {
    QString tempo;      // "hh:mm"
    QString observacao; // empty when neither box is ticked
};

FichaDoTornel MontaFichaTornel(const QList<RegistroTornel>& selecionados, bool migraAplicacao, bool migraDetalhe);

} // namespace lavrix::case_utilities
