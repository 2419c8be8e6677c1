#pragma once
// The rules of the record panel's billing tabs: which tabs show for the
// links a record has, the hours footer of the billed time sheets and the
// look of a cell of the item lists.
#include "payables/data/vinculoscpr.h"

#include <QColor>
#include <QString>
#include <QVariantList>

namespace lavrix::payables {

struct AbasRegistroCPR {
    bool fichasFaturadas = false;  // "Faturamento Ficha Tempo"
    bool debitesFaturados = false; // "Faturamento Debite"
    bool pastasFaturadas = false;  // "Faturamento de Processos"
    bool debitesPagos = false;     // "Pagamento de Debites"
    bool operator==(const AbasRegistroCPR&) const = default;
};
// vinculaPastas: the parameter VinculaPastasComCPR.
AbasRegistroCPR DecideAbasRegistroCPR(const VinculosRegistroCPR& v, bool vinculaPastas);

// The sum of the "hh:mm" texts: "HH:MM" below one day, from one day on the
// hours and minutes of TotalMinutosEmHoras without commas.
QString TotalHorasFichasCPR(const QVariantList& tempos);

struct AparenciaCelulaCPR {
    QColor fundo;
    QColor texto;
    bool negrito = false;
    bool operator==(const AparenciaCelulaCPR&) const = default;
};
// linha counts from 0; destacada: selected or focused; editando: the list's
// record set is being inserted or edited.
AparenciaCelulaCPR AparenciaCelulaVinculoCPR(int linha, bool destacada, bool editando);

} // namespace lavrix::payables
