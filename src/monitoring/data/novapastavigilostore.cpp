#include "monitoring/data/novapastavigilostore.h"

#include "platform/db/query.h"
#include "platform/db/sqltext.h"
#include "platform/text/texthelpers.h"

namespace lavrix::monitoring {

using ::lavrix::text::s;

std::optional<ClienteProposto> ClienteDaParte(db::Database& db, const QString& nome, const QString& nome2)
{
    QStringList nomes;
    for (const QString& n : {nome, nome2})
        if (!n.trimmed().isEmpty()) nomes << db::fold(n.trimmed());
    if (nomes.isEmpty()) return std::nullopt;
    // Both directions of the containment, compared in C++ so that neither
    // side's text is ever read as a pattern.
    db::Query q = db.select(s("SELECT Codigo, Nome FROM Rirod_CliFor WHERE TipoCF IN ('C', 'A') ORDER BY Codigo"));
    while (q.next()) {
        const QString cliente = db::fold(q.text(s("Nome")).trimmed());
        for (const QString& n : std::as_const(nomes))
            if (cliente.contains(n) || (!cliente.isEmpty() && n.contains(cliente)))
                return ClienteProposto{q.text(s("Codigo")), q.text(s("Nome"))};
    }
    return std::nullopt;
}

QList<EventoDaChave> EventosDaChave(db::Database& db, const QString& chave)
{
    QList<EventoDaChave> lista;
    db::Query q = db.select(s("SELECT codigo, data, Texto FROM Rirod_PluvoHistorico WHERE chave = :c ORDER BY data, codigo"),
                            {{s("c"), chave}});
    while (q.next()) lista.append({q.toLongLong(s("codigo")), q.dateTime(s("data")), q.text(s("Texto"))});
    return lista;
}

void VinculaChavePasta(db::Database& db, const QString& chave, const QString& pasta)
{
    db.exec(s("UPDATE Rirod_PluvoMovimento SET codigo_comp = :p WHERE chave = :c"), {{s("p"), pasta}, {s("c"), chave}});
}

bool PastaCadastrada(db::Database& db, const QString& pasta)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), pasta}}).toInt() > 0;
}

QString NomeClienteCodigo(db::Database& db, const QString& cliente)
{
    return db.scalar(s("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}}).toString();
}

QString DescricaoSetorCodigo(db::Database& db, const QString& setor)
{
    return db.scalar(s("SELECT Descricao FROM Rirod_Setor WHERE Codigo = :c"), {{s("c"), setor}}).toString();
}

} // namespace lavrix::monitoring
