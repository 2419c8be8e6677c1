/*
 * Answers two questions about a security group by SQL: which active lawyers its members are, and
 * whether a contract workflow names it. Both functions bind the group number as :g and only read.
 */
#include "catalogues/rules/membrosgrupo.h"
#include "platform/db/query.h"

namespace lavrix::catalogues {

QStringList AdvogadosAtivosDoGrupo(db::Database& db, int grupo, const QString& excetoUsuario)
{
    // DISTINCT matters because two member users may carry the same CPFCGC and would give the
    // lawyer twice.
    QString sql = QStringLiteral("SELECT DISTINCT A.Codigo FROM Rirod_SecUsers SU "
                                 "JOIN Rirod_Sistema S ON SU.JS_Codigo = S.Codigo "
                                 "JOIN Rirod_Advogado A ON S.CPFCGC = A.Codigo "
                                 "WHERE A.Status = 'Ativo' AND SU.SecGU_SecG_id = :g");
    db::Params p{{QStringLiteral("g"), grupo}};
    if (!excetoUsuario.isEmpty()) {
        // The exclusion goes by user, so a lawyer stays listed when another member has the same
        // CPFCGC.
        sql += QStringLiteral(" AND SU.JS_Codigo <> :u");
        p.insert(QStringLiteral("u"), excetoUsuario);
    }
    db::Query q = db.select(sql + QStringLiteral(" ORDER BY A.Codigo"), p);
    QStringList codigos;
    while (q.next()) codigos << q.text(QStringLiteral("Codigo"));
    return codigos;
}

bool GrupoEmWorkflow(db::Database& db, int grupo, bool comRoleta)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM rirod_workflow WHERE (grupo_usuario = :g OR SecG_Id_Dono = :g)") +
                         (comRoleta ? QStringLiteral(" AND UsaRoleta = 1") : QString()),
                     {{QStringLiteral("g"), grupo}})
               .toInt() > 0;
}

} // namespace lavrix::catalogues
