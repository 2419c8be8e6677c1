#pragma once
// Folder numbering of the folder screen: the number of a new folder by the
// installation's mask, for this screen and for the screens of other
// subsystems that number folders (folder copy, folder-number swap); the
// check that a typed key is free; the "&Numerar" button on the record; the
// next client reference ("<-- Numerar").
#include "platform/db/database.h"

#include <QString>

namespace lavrix::folders {

class Tpastas;

// In: the client code in `cliente`; out: the folder code in `cliente` and
// the number in `numero`. False after its message (empty client, client
// without short code, missing sector with the sector initials, a field the
// mask needs); the callers then abandon their operation. Nothing is written.
bool FNumero_pasta(db::Database& db, QString& cliente, QString& numero, const QString& tipoProjeto, const QString& uf,
                   const QString& tribunal, const QString& setor);
bool FNumero_pasta(QString& cliente, QString& numero, const QString& tipoProjeto, const QString& uf,
                   const QString& tribunal, const QString& setor);

// True when a folder has exactly this key.
bool ValidaCodigoComp(db::Database& db, const QString& chave);
bool ValidaCodigoComp(const QString& chave);

// "&Numerar" on a folder being inserted: the folder code and number from the
// client, process type, sector, court and state of the record. False (the
// routine has told why) when it cannot number.
bool Numerar(Tpastas& pasta);

// The next client reference: the greatest reference made of digits only,
// plus one; "1" when there is none.
QString ProximaReferenciaCliente(db::Database& db);
// "<-- Numerar": puts the record in edit when browsing and writes the next
// client reference into RefCliente.
void NumeraReferenciaCliente(Tpastas& pasta);

} // namespace lavrix::folders
