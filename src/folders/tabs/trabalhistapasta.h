#pragma once
// What the case folder screen does with a folder's labour-case data: the
// check that a movement code's required labour data is filled, the code's
// show-labour-tab flag, and the deletion of a labour record with its lists.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace lavrix::folders {

// What the folder (by id_pasta) lacks of the labour data the movement code
// requires, each entry already in double quotes, in the order of the
// requirements. A folder without a labour record first gets an empty one
// (id_pasta, codigo_comp). Column names are taken only when they are real
// columns of Rirod_Trabalhista; unknown names and unknown list markers are
// ignored.
QStringList CamposTrabalhistasFaltando(db::Database& db, const QString& codMov, int idPasta);

// The labour check of a stored movement: true when nothing required is
// missing; otherwise an audit row ("Trabalhista", "Mensagem") is written,
// the user is warned with the list, and the answer is false.
bool ValidaCamposTrabalhistas(db::Database& db, const QString& codMov, int idPasta);

// The movement code's exibi_aba_trabalhista flag; false for an unknown code.
bool ExibeAbaTrabalhista(db::Database& db, const QString& codMov);

// Deletes a labour record and its five lists, in one transaction. A lost
// connection goes to the network-error handling; any other database error is
// logged and shown. Answers whether the record was deleted.
bool ExcluiRegistroTrabalhista(db::Database& db, int id, QWidget* form = nullptr);

} // namespace lavrix::folders
