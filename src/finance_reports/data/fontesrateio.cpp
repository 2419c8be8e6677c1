/*
 * Builds one SELECT that turns payments or records into their apportioned shares, for other
 * statements to embed as a sub-select. The origin and the optional snapshot date choose the
 * tables, the key column and the join, and a restriction on the base rows can be added. For
 * records, a second SELECT around the first works out each share's part of the paid amount. The
 * bound values are gathered in the order of the question marks: the costing descriptions, the
 * snapshot date twice, then the restriction's values.
 */
#include "finance_reports/data/fontesrateio.h"

#include "payables/rules/rateiocusteio.h"

namespace lavrix::finance_reports {

db::SqlCondition fonteRateio(OrigemRateioFin origem, bool usaRateioUCusteio, const std::optional<QDateTime>& dataHist,
                             const db::SqlCondition& restricao)
{
    const bool baixas = origem == OrigemRateioFin::Baixas;
    const QString sufixo = dataHist ? QStringLiteral("_Hist") : QString();
    const QString base = (baixas ? QStringLiteral("Rirod_ContPrBx") : QStringLiteral("Rirod_ContaPR")) + sufixo;
    const QString linhas = (baixas ? QStringLiteral("Rirod_Rateio_CB_Setor") : QStringLiteral("Rirod_Rateio_CPR_Setor")) + sufixo;
    const QString chave = baixas ? QStringLiteral("B_Ident") : QStringLiteral("Cpr_ident");
    // A blank launch type or unit on the line counts as missing: NULLIF turns '' into NULL and
    // COALESCE then falls back to the base row's own value.
    const QString tipoLan = usaRateioUCusteio ? QStringLiteral("COALESCE(NULLIF(R.TipoLan, ''), O.Tipolan)") : QStringLiteral("O.Tipolan");
    const QString unidade = usaRateioUCusteio ? QStringLiteral("COALESCE(NULLIF(R.Unidade, ''), O.Unidade)") : QStringLiteral("O.Unidade");
    QVariantList v;
    QString caso = QStringLiteral("CASE R.TipoCusteio");
    // The descriptions are bound first because this CASE stands in the column list, ahead of the
    // other question marks.
    for (int t = 1; t <= 4; ++t) {
        caso += QStringLiteral(" WHEN %1 THEN ?").arg(t);
        v << payables::descricaoTipoCusteio(t);
    }
    caso += QStringLiteral(" END");
    // The left join keeps a base row without lines as one row with Ident_Rat 0 and its own value
    // and sector. The arguments are replaced in a single pass, so text inside one of them is not
    // substituted again.
    QString sql = QStringLiteral(
                      "SELECT O.%1 AS %1, COALESCE(R.Ident_Rat, 0) AS Ident_Rat, COALESCE(R.Valor_R, O.Valor) AS Valor, "
                      "COALESCE(R.Setor, O.Centro) AS Centro, %2 AS TipoLan, %3 AS Unidade, %4 AS TipoCusteio, "
                      "R.CodCusteio AS CodCusteio, "
                      "CASE R.TipoCusteio WHEN 1 THEN (SELECT C.Nome FROM Rirod_CliFor C WHERE C.Codigo = R.CodCusteio) "
                      "WHEN 2 THEN (SELECT P.Descricao FROM Rirod_Pastas P WHERE P.Codigo_Comp = R.CodCusteio) "
                      "WHEN 3 THEN (SELECT A.Nome FROM Rirod_Advogado A WHERE A.Codigo = R.CodCusteio) "
                      "WHEN 4 THEN (SELECT SUBSTR(K.Descricao, 1, 150) FROM Rirod_Contratos K "
                      "WHERE CAST(K.Numero AS VARCHAR(40)) = R.CodCusteio) END AS DescCusteio, "
                      "(SELECT U.Descricao FROM Rirod_Unidade U WHERE U.Codigo = %3) AS DescUnidade "
                      "FROM %5 O LEFT JOIN %6 R ON R.Rateio_Or = O.%1")
                      .arg(chave, tipoLan, unidade, caso, base, linhas);
    if (!baixas) {
        // The share's part of the record's paid amount (rounded to the cent;
        // the line of the highest Ident_Rat takes the remainder).
        const QString insere = QStringLiteral(" AS DescUnidade");
        // The new columns go in right after the unit's name, so the marker must keep matching the
        // column list above. They hold no question mark, which leaves the order of values intact.
        // NULLIF avoids a division by zero when the lines add up to 0; the parts are then null.
        sql.insert(sql.indexOf(insere) + insere.size(),
                   QStringLiteral(", O.Valor_pg AS PgRegistro, "
                                  "ROUND(COALESCE(O.Valor_pg, 0) * 1.0 * R.Valor_R / "
                                  "NULLIF(SUM(R.Valor_R) OVER (PARTITION BY O.%1), 0), 2) AS PgParte, "
                                  "ROW_NUMBER() OVER (PARTITION BY O.%1 ORDER BY R.Ident_Rat DESC) AS UltimaParte")
                       .arg(chave));
    }
    if (dataHist) {
        // The first test extends the ON clause and the second opens the WHERE. With the line's
        // date in the WHERE instead, records without lines would be lost.
        sql += QStringLiteral(" AND R.DataHist = ? WHERE O.DataHist = ?");
        v << *dataHist << *dataHist;
    }
    if (!restricao.isEmpty()) {
        sql += (dataHist ? QStringLiteral(" AND (") : QStringLiteral(" WHERE (")) + restricao.positionalSql() + QLatin1Char(')');
        v += restricao.values();
    }
    // The outer SELECT is needed because the remainder is computed from the parts already rounded.
    // For 100 paid over three equal lines the parts are 33.33 each, and the last line gets 100 -
    // (99.99 - 33.33) = 33.34. When the parts are null it takes the whole amount.
    if (!baixas)
        sql = QStringLiteral("SELECT S.*, CASE WHEN S.Ident_Rat = 0 THEN S.PgRegistro "
                             "WHEN S.UltimaParte = 1 THEN COALESCE(S.PgRegistro, 0) - "
                             "(SUM(COALESCE(S.PgParte, 0)) OVER (PARTITION BY S.%1) - COALESCE(S.PgParte, 0)) "
                             "ELSE COALESCE(S.PgParte, 0) END AS Valor_pg FROM (")
                  .arg(chave) +
              sql + QStringLiteral(") S");
    return db::SqlCondition(sql, v);
}

} // namespace lavrix::finance_reports
