#pragma once
// What the save of a lawsuit row of the "Processo" tab checks and completes
// without the screen: the entry and exit dates, the division from its type
// and number (or the type and number from the division), and the carry-over
// of the monitoring key when the lawsuit's number, instance or court changes.
#include "folders/data/processospasta.h"
#include "platform/dataset/recordset.h"

#include <QString>
#include <functional>
#include <optional>

namespace lavrix::folders {

// The entry and exit dates of a new row, or changed ones, under the date
// rules; false after telling the user.
bool VerificaDatasProcesso(const db::RecordSet& ds);

// With separate divisions (vara_separada) the division is found or created
// from its type (described by descricaoTipo) and number, or cleared without
// a type; otherwise the type and number come from the division.
void AjustaVaraProcesso(db::RecordSet& ds, bool varaSeparada,
                        const std::function<QString(const QString& tipo)>& descricaoTipo);

// What identifies a lawsuit to the monitoring: instance, court, number.
struct IdentificacaoProcesso {
    QString instancia;
    QString tribunal;
    QString numero;
};
// Whether the instance, the court or the number's digits changed.
bool identificacaoProcessoMudou(const IdentificacaoProcesso& antes, const IdentificacaoProcesso& depois);

// The carry-over of a stored row with a monitoring key whose identification
// changed (nothing otherwise); when the new number had a key before, that
// key and its monitor come back to the row.
std::optional<dados::MudancaChaveProcesso> MudancaChaveDoProcesso(db::RecordSet& ds);

} // namespace lavrix::folders
