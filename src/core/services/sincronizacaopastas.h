#pragma once
// Folder synchronisation with other servers, as the synchronisation
// subsystem installs it. While none is installed, changes that would need
// it are refused by their callers.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::core {

class SincronizacaoPastas {
public:
    virtual ~SincronizacaoPastas() = default;
    // Whether either lawyer is configured for synchronisation (the new one,
    // or the former one; an empty former lawyer counts as none).
    virtual bool advogadoSincronizado(const QString& novo, const QString& anterior) = 0;
    // Detaches a synchronised folder whose responsible lawyer changes: the
    // folder and its lawsuits, objects, movements, deadlines and documents
    // lose their synchronisation key. Runs inside the caller's transaction;
    // throws on failure.
    virtual void desvinculaPasta(db::Database& db, int idPasta, const QString& novoAdvogado) = 0;
};

} // namespace lavrix::core
