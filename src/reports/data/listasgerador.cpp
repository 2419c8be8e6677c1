/*
 * Loads the folder formats and the business units, each with one query and no state between calls.
 * The format query is assembled in a loop because its columns are numbered pairs.
 */
#include "reports/data/listasgerador.h"

#include "platform/db/query.h"

namespace lavrix::reports {

QList<FormatoPasta> LeFormatosPasta(db::Database& db)
{
    QString colunas = QStringLiteral("codigo_formato, descricao_formato");
    // Both %1 places take the same n: the first turn adds ", label_1, tam_1", the last ",
    // label_15, tam_15".
    for (int n = 1; n <= 15; ++n) colunas += QStringLiteral(", label_%1, tam_%1").arg(n);
    db::Query q = db.select(QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM Rirod_labels ORDER BY descricao_formato"));
    QList<FormatoPasta> r;
    while (q.next()) {
        FormatoPasta f;
        f.codigo = q.toInt(QStringLiteral("codigo_formato"));
        f.descricao = q.text(QStringLiteral("descricao_formato"));
        for (int n = 0; n < 15; ++n) {
            const QString l = QStringLiteral("label_%1").arg(n + 1), t = QStringLiteral("tam_%1").arg(n + 1);
            // Columns count from 1 and the arrays from 0, so label_1 lands in rotulos[0]. A NULL
            // column leaves the default of FormatoPasta in place.
            if (!q.isNull(l)) f.rotulos[std::size_t(n)] = q.text(l);
            if (!q.isNull(t)) f.tamanhos[std::size_t(n)] = q.toInt(t);
        }
        r << f;
    }
    return r;
}

QList<QPair<QString, QString>> LeUnidadesGerador(db::Database& db)
{
    // The pattern matches a final dot only: "01." is left out, "01.02" stays.
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    QList<QPair<QString, QString>> r;
    while (q.next()) r << qMakePair(q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Descricao")));
    return r;
}

} // namespace lavrix::reports
