#pragma once
// A document's tag rows (Rirod_ged_Meta): added, changed and removed one at
// a time; a tag twice on one document is refused by the unique pair.
#include "platform/db/database.h"

namespace lavrix::documents {

// Returns the new MD_ID.
int InsereMetaDocumentoGed(db::Database& db, int idDoc, int idMeta);
void AtualizaMetaDocumentoGed(db::Database& db, int mdId, int idDoc, int idMeta);
void ApagaMetaDocumentoGed(db::Database& db, int mdId);

} // namespace lavrix::documents
