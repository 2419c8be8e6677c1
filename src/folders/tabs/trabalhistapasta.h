#pragma once
// What the case folder screen does with a folder's labour-case data: the
// check that a movement code's required labour data is filled, the code's
// show-labour-tab flag, and the deletion of a labour record with its lists.
// The rules themselves are the labour module's (core::ModuloTrabalhista).
#include "platform/db/database.h"

#include <QString>

class QWidget;

namespace lavrix::folders {

// The labour check of a stored movement, by the labour module: true when
// nothing required is missing (or no module is installed); otherwise an
// audit row ("Trabalhista", "Mensagem") is written, the user is warned with
// the module's list, and the answer is false.
bool ValidaCamposTrabalhistas(db::Database& db, const QString& codMov, int idPasta);

// The movement code's exibi_aba_trabalhista flag; false for an unknown code.
bool ExibeAbaTrabalhista(db::Database& db, const QString& codMov);

// Deletes a labour record and its lists through the labour module (the
// not-available message without one). A lost connection goes to the
// network-error handling; any other database error is logged and shown.
// Answers whether the record was deleted.
bool ExcluiRegistroTrabalhista(db::Database& db, int id, QWidget* form = nullptr);

} // namespace lavrix::folders
