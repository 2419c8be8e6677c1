#include "folders_quick/data/trabalhistadados.h"

namespace lavrix::folders_quick {

int UltimoTrabalhistaDaPasta(db::Database& db, const QString& pasta)
{
    return db.scalar(QStringLiteral("SELECT MAX(id) FROM Rirod_Trabalhista WHERE codigo_comp = :p"), {{QStringLiteral("p"), pasta}})
        .toInt();
}

} // namespace lavrix::folders_quick
