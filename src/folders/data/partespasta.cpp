#include "folders/data/partespasta.h"

#include "core/session.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

using ::lavrix::text::s;
using ::lavrix::text::texto;

std::optional<QHash<QString, QVariant>> BuscaOutraParteCadastrada(db::Database& db, const QString& codigo)
{
    if (codigo.trimmed().isEmpty() || !db.tableExists(s("Rirod_Outra_Parte"))) return std::nullopt;
    db::Query q = db.select(s("SELECT * FROM Rirod_Outra_Parte WHERE Codigo = :c"), {{s("c"), codigo.trimmed()}});
    if (!q.next()) return std::nullopt;
    QHash<QString, QVariant> linha;
    for (int i = 0; i < q.columnCount(); ++i) linha.insert(q.columnName(i).toLower(), q.value(i));
    return linha;
}

QString BuscaNomeCliente(const QString& cliente)
{
    return texto(core::database().scalar(s("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}}));
}

} // namespace lavrix::folders
