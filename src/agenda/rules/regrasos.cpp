#include "agenda/rules/regrasos.h"

#include "platform/db/query.h"

namespace lavrix::agenda {

QDateTime PrazoCorrespondente(int dias, const QDateTime& agora, const core::Feriados& feriados)
{
    if (dias <= 0) return agora;
    const QDate dia = core::ProximoDiaUtil(core::AvancaDiasUteis(dias, agora.date(), feriados), feriados);
    return QDateTime(dia, agora.time());
}

RegrasOrdem RegrasOS(db::Database& db, const QString& codMov, const QDateTime& agora)
{
    RegrasOrdem r;
    r.prazoCorrespondente = agora;
    db::Query q = db.query(QStringLiteral("SELECT aviso_dias_antes, Prazo_Cumprir_Corresp FROM Rirod_CodMov WHERE Codigo = :c"),
                           {{QStringLiteral("c"), codMov}});
    q.exec();
    if (!q.next()) return r;
    if (q.value(0).toInt() > 0) r.avisoDias = q.value(0).toInt();
    r.prazoCorrespondente = PrazoCorrespondente(q.value(1).toInt(), agora, core::Feriados::carrega(db));
    return r;
}

} // namespace lavrix::agenda
