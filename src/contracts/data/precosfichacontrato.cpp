/*
 * Reads and writes a contract's hour prices in Rirod_Ft_Contrato and serves the lookups for
 * picking a lawyer, a group or a service. The type of a row decides what its Advogado code means:
 * with "Grupo" it is sought in Rirod_GrupoAdvogado, otherwise in Rirod_Advogado. Rows travel as
 * PrecoFichaContrato, whose id tells an insert from an update.
 */
#include "contracts/data/precosfichacontrato.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

namespace {

// The null still carries the QString type, so an empty code is bound as a NULL text rather than as
// an empty string.
QVariant codigoOuNuloFicha(const QString& t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }

QList<std::pair<QString, QString>> paresFicha(db::Database& db, const QString& sql)
{
    QList<std::pair<QString, QString>> l;
    db::Query q = db.select(sql);
    while (q.next()) l.append({q.value(0).toString(), q.value(1).toString()});
    return l;
}

} // namespace

QList<PrecoFichaContrato> precosFichaContrato(db::Database& db, const QString& contrato)
{
    QList<PrecoFichaContrato> l;
    // The type test sits in each ON clause, so only one of the two joins can match: with Tipo
    // 'Grupo' and code 7 the name comes from group 7, even if a lawyer 7 exists. Being left joins,
    // they keep a row whose code is NULL, with AdvGrupo NULL.
    db::Query q = db.select(
        s("SELECT f.Id, f.Contrato, f.Tipo, f.Advogado, f.Tipo_Servico, f.setor, f.Valor, f.Valor_Feri, "
          "f.valor_hora_carencia, COALESCE(g.Descricao, a.Nome) AS AdvGrupo FROM Rirod_Ft_Contrato f "
          "LEFT JOIN Rirod_GrupoAdvogado g ON f.Tipo = 'Grupo' AND g.Codigo = f.Advogado "
          "LEFT JOIN Rirod_Advogado a ON f.Tipo <> 'Grupo' AND a.Codigo = f.Advogado "
          "WHERE f.Contrato = :c ORDER BY f.Id"),
        {{s("c"), contrato}});
    while (q.next()) {
        PrecoFichaContrato p;
        p.id = q.toInt(s("Id"));
        p.contrato = q.text(s("Contrato"));
        p.tipo = q.text(s("Tipo"));
        p.advogado = q.text(s("Advogado"));
        p.tipoServico = q.text(s("Tipo_Servico"));
        p.setor = q.text(s("setor"));
        p.valor = q.money(s("Valor"));
        p.valorFeri = q.money(s("Valor_Feri"));
        p.valorCarencia = q.money(s("valor_hora_carencia"));
        p.advGrupoExt = q.text(s("AdvGrupo"));
        l << p;
    }
    return l;
}

int gravaPrecoFichaContrato(db::Database& db, const PrecoFichaContrato& p)
{
    db::Params v{{s("contrato"), p.contrato},
                 {s("tipo"), codigoOuNuloFicha(p.tipo)},
                 {s("adv"), codigoOuNuloFicha(p.advogado)},
                 {s("servico"), codigoOuNuloFicha(p.tipoServico)},
                 {s("setor"), codigoOuNuloFicha(p.setor)},
                 {s("valor"), p.valor.toVariant()},
                 {s("feri"), p.valorFeri.toVariant()},
                 {s("carencia"), p.valorCarencia.toVariant()}};
    if (p.id == 0)
        return db
            .scalar(s("INSERT INTO Rirod_Ft_Contrato (Contrato, Tipo, Advogado, Tipo_Servico, setor, Valor, Valor_Feri, "
                      "valor_hora_carencia) VALUES (:contrato, :tipo, :adv, :servico, :setor, :valor, :feri, :carencia) "
                      "RETURNING Id"),
                    v)
            .toInt();
    // Added only here because the INSERT above has no :id. An id that matches no row changes
    // nothing and is still returned.
    v.insert(s("id"), p.id);
    db.exec(s("UPDATE Rirod_Ft_Contrato SET Contrato = :contrato, Tipo = :tipo, Advogado = :adv, Tipo_Servico = :servico, "
              "setor = :setor, Valor = :valor, Valor_Feri = :feri, valor_hora_carencia = :carencia WHERE Id = :id"),
            v);
    return p.id;
}

void apagaPrecosFichaContrato(db::Database& db, const QList<int>& ids)
{
    // The commit comes after the last id, so the list is deleted as a whole. An empty list commits
    // without deleting.
    db::Transaction t(db);
    for (int id : ids) db.exec(s("DELETE FROM Rirod_Ft_Contrato WHERE Id = :id"), {{s("id"), id}});
    t.commit();
}

QList<std::pair<QString, QString>> gruposAdvogado(db::Database& db)
{
    return paresFicha(db, s("SELECT Codigo, Descricao FROM Rirod_GrupoAdvogado ORDER BY Descricao, Codigo"));
}

QList<std::pair<QString, QString>> advogadosAtivos(db::Database& db)
{
    return paresFicha(db, s("SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome, Codigo"));
}

bool advogadoOuGrupoExiste(db::Database& db, const QString& tipo, const QString& codigo)
{
    // Must split the types the same way as the joins in precosFichaContrato, or a code accepted
    // here would show no name there.
    const QString sql = tipo == s("Grupo") ? s("SELECT COUNT(*) FROM Rirod_GrupoAdvogado WHERE Codigo = :c")
                                           : s("SELECT COUNT(*) FROM Rirod_Advogado WHERE Codigo = :c");
    return db.scalar(sql, {{s("c"), codigo}}).toInt() > 0;
}

QString descricaoServico(db::Database& db, const QString& codigo)
{
    return db.scalar(s("SELECT Descricao FROM Rirod_Codigo WHERE Codigo = :c"), {{s("c"), codigo}}).toString();
}

} // namespace lavrix::contracts::dados
