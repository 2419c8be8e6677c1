/*
 * Chooses the lawyer from the picks stored for the group and adds the new pick to that history
 * before committing, so each result depends on the rows earlier calls left.
 */
#include "catalogues/rules/roletaprazos.h"
#include "platform/db/query.h"

#include "catalogues/rules/membrosgrupo.h"

#include <QSet>

namespace lavrix::catalogues {

QString SorteiaRoleta(db::Database& db, int grupo, int workflow, int movimentacao, const QDateTime& agora)
{
    db::Transaction t(db);
    // Two movements at once must not both read the same history: the
    // group's row is locked until the caller's transaction ends (SQLite has
    // one writer, which the caller's insert already holds).
    if (db.engine() == db::Engine::PostgreSQL)
        db.scalar(QStringLiteral("SELECT SecG_id FROM Rirod_Sec_Grupos WHERE SecG_id = :g FOR UPDATE"),
                  {{QStringLiteral("g"), grupo}});
    const QStringList membros = AdvogadosAtivosDoGrupo(db, grupo);
    // Leaves before the insert and the commit, so an empty group adds nothing to the history.
    if (membros.isEmpty()) return {};
    QString escolhido = membros.first();
    if (membros.size() > 1) {
        // N - 1 picks name at most N - 1 different lawyers, so one member is left over. With
        // members A, B, C and last picks C, A the set is {A, C} and B is chosen; the next call
        // reads B, C and takes A.
        QSet<QString> recentes;
        db::Query q = db.select(QStringLiteral("SELECT Advogado FROM Rirod_Workflow_Roleta WHERE SecG_id = :g "
                                               "ORDER BY id DESC LIMIT :n"),
                                {{QStringLiteral("g"), grupo}, {QStringLiteral("n"), int(membros.size() - 1)}});
        while (q.next()) recentes.insert(q.text(QStringLiteral("Advogado")));
        for (const QString& m : membros) {
            if (!recentes.contains(m)) {
                escolhido = m;
                break;
            }
        }
    }
    // A rule or movement number of zero or less is stored as NULL.
    db.exec(QStringLiteral("INSERT INTO Rirod_Workflow_Roleta (SecG_id, Advogado, Workflow, Movimentacao, DataHora) "
                           "VALUES (:g, :a, :w, :m, :d)"),
            {{QStringLiteral("g"), grupo},
             {QStringLiteral("a"), escolhido},
             {QStringLiteral("w"), workflow > 0 ? QVariant(workflow) : QVariant(QMetaType(QMetaType::Int))},
             {QStringLiteral("m"), movimentacao > 0 ? QVariant(movimentacao) : QVariant(QMetaType(QMetaType::Int))},
             {QStringLiteral("d"), agora}});
    t.commit();
    return escolhido;
}

} // namespace lavrix::catalogues
