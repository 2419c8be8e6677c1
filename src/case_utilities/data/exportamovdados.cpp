/*
 * Finds the movements still to be exported and records each one once it has been. The search joins
 * Rirod_ProcMov with Rirod_ProcMov_DEL in one list, and the mark then relies on the ident, folder
 * and exportado value the search read, so pass its rows on unchanged.
 */
#include "case_utilities/data/exportamovdados.h"

#include "platform/db/query.h"

namespace lavrix::case_utilities {

namespace {

// One branch of the union over a movement table (alias M).
QString ramoExportaMov(const QString& tabela, const FiltroExportaMov& f, bool pendentes)
{
    // Both branches must give the same columns in the same order, as UNION ALL matches them by
    // position. MCliente = 1 limits both to movements meant for the client.
    QString sql = QStringLiteral(
                      "SELECT M.Codigo_Comp AS Codigo_Comp, M.Ident AS Ident, M.Data AS Data, "
                      "COALESCE(M.Exportado, '') AS Exportado, P.RefCliente AS RefCliente, P.OutraParte AS OutraParte, "
                      "P.NumPrc1 AS NumPrc1, P.NumPrc2 AS NumPrc2, P.NumPrc3 AS NumPrc3, P.NumPrc4 AS NumPrc4, "
                      "C.Descricao AS DescCodigo, M.Descricao AS Descricao FROM ") +
                  tabela +
                  QStringLiteral(" M INNER JOIN Rirod_Pastas P ON P.Codigo_Comp = M.Codigo_Comp "
                                 "LEFT OUTER JOIN Rirod_CodMov C ON C.Codigo = M.CodMov WHERE M.MCliente = 1");
    if (!f.cliente.isEmpty()) sql += QStringLiteral(" AND P.Cliente = :cliente");
    if (f.semIdentificador) sql += QStringLiteral(" AND (P.RefCliente IS NULL OR P.RefCliente = '')");
    // Only the Rirod_ProcMov branch looks at the export flag and the dates; rows of the _DEL table
    // are listed whatever their date. A NULL flag counts as not exported.
    if (pendentes) {
        sql += QStringLiteral(" AND (M.Exportado IS NULL OR M.Exportado <> 'T')");
        if (f.usarDatas) sql += QStringLiteral(" AND M.Data >= :inicial AND M.Data < :depois");
    }
    return sql;
}

} // namespace

QList<MovimentoExportar> ProcuraMovimentosExportar(db::Database& db, const FiltroExportaMov& f)
{
    const QString sql = ramoExportaMov(QStringLiteral("Rirod_ProcMov"), f, true) + QStringLiteral(" UNION ALL ") +
                        ramoExportaMov(QStringLiteral("Rirod_ProcMov_DEL"), f, false) +
                        QStringLiteral(" ORDER BY Exportado, Data, Codigo_Comp, Ident");
    db::Params p;
    // These conditions mirror those in ramoExportaMov: a value is bound just when its placeholder
    // is in the text. Change both together.
    if (!f.cliente.isEmpty()) p.insert(QStringLiteral("cliente"), f.cliente);
    if (f.usarDatas) {
        p.insert(QStringLiteral("inicial"), QDateTime(f.inicial, QTime(0, 0)));
        // The upper bound is midnight after the last day, so with a final day of the 31st a
        // movement at 23:59 on the 31st is still included.
        p.insert(QStringLiteral("depois"), QDateTime(f.final_.addDays(1), QTime(0, 0)));
    }
    QList<MovimentoExportar> l;
    db::Query q = db.select(sql, p);
    while (q.next()) {
        MovimentoExportar m;
        m.pasta = q.text(QStringLiteral("Codigo_Comp"));
        m.ident = q.toLongLong(QStringLiteral("Ident"));
        m.data = q.dateTime(QStringLiteral("Data")).date();
        m.exportado = q.text(QStringLiteral("Exportado"));
        m.refCliente = q.text(QStringLiteral("RefCliente"));
        m.outraParte = q.text(QStringLiteral("OutraParte"));
        m.numPrc1 = q.text(QStringLiteral("NumPrc1"));
        m.numPrc2 = q.text(QStringLiteral("NumPrc2"));
        m.numPrc3 = q.text(QStringLiteral("NumPrc3"));
        m.numPrc4 = q.text(QStringLiteral("NumPrc4"));
        m.descricaoCodigo = q.text(QStringLiteral("DescCodigo"));
        m.descricao = q.text(QStringLiteral("Descricao"));
        l.append(m);
    }
    return l;
}

void MarcaMovimentoExportado(db::Database& db, const MovimentoExportar& m)
{
    const db::Params p{{QStringLiteral("ident"), m.ident}, {QStringLiteral("pasta"), m.pasta}};
    // Either way the movement leaves the next search: an 'E' row is deleted from
    // Rirod_ProcMov_DEL, and any other gets 'T', which the pending test leaves out. Call it only
    // after the export of that movement has succeeded.
    if (m.exportado == QLatin1String("E"))
        db.exec(QStringLiteral("DELETE FROM Rirod_ProcMov_DEL WHERE Ident = :ident AND Codigo_Comp = :pasta"), p);
    else
        db.exec(QStringLiteral("UPDATE Rirod_ProcMov SET Exportado = 'T' WHERE Ident = :ident AND Codigo_Comp = :pasta"), p);
}

} // namespace lavrix::case_utilities
