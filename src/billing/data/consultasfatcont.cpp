#include "billing/data/consultasfatcont.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing::dados {

using ::lavrix::text::s;

QList<QPair<QString, QString>> unidadesFatCont(db::Database& db)
{
    QList<QPair<QString, QString>> out;
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Codigo"));
    while (q.next()) out.append({q.text(s("Codigo")), q.text(s("Descricao"))});
    return out;
}

QHash<QString, QString> descricoesSetores(db::Database& db)
{
    QHash<QString, QString> out;
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Setor"));
    while (q.next()) out.insert(q.text(s("Codigo")), q.text(s("Descricao")));
    return out;
}

std::optional<int> diaFaturamentoCliente(db::Database& db, const QString& cliente)
{
    db::Query q = db.select(s("SELECT DiaFat FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}});
    if (!q.next()) return std::nullopt;
    return q.text(s("DiaFat")).trimmed().toInt();
}

} // namespace lavrix::billing::dados
