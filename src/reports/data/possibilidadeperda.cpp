/*
 * Writes four statements from the two that the caller supplies, then runs them one after another
 * into the report's lists. The folder-code statement is embedded as a subquery in the groups,
 * movements and seizures, so those follow the same selection. The claim texts are worked out while
 * the folders are read, with the caller's index source. The link between folders, groups and
 * movements is left to the codes in the rows.
 */
#include "reports/data/possibilidadeperda.h"

#include "platform/db/query.h"
#include "reports/rules/montasql.h"
#include "reports/rules/somasgerador.h"

namespace lavrix::reports {

namespace {

using db::SqlCondition;

QString tp(const char* t) { return QString::fromUtf8(t); }

// The code statement becomes a subquery, so it must yield a single column; its values go along in
// their own order.
SqlCondition dasPastasPerda(const QString& coluna, const SqlCondition& codigos)
{
    return SqlCondition(coluna + tp(" IN (") + codigos.positionalSql() + tp(")"), codigos.values());
}

SqlCondition movimentosPerda(const SqlCondition& codigos, int movDatas, const QString& codMovPenhora, bool penhoras)
{
    // A movement without a code is never a seizure.
    SqlCondition tipo;
    // With code "PEN" the seizures take CodMov = 'PEN' and the other list the rest. COALESCE
    // matters there: a null CodMov compared by <> gives null, and the movement would be missing
    // from both lists.
    if (codMovPenhora.isEmpty()) tipo = penhoras ? SqlCondition(tp("1 = 0")) : SqlCondition();
    else tipo = SqlCondition(penhoras ? tp("CodMov = ?") : tp("COALESCE(CodMov, '') <> ?"), {codMovPenhora});
    const SqlCondition onde = tipo && dasPastasPerda(tp("Codigo_Comp"), codigos);
    // Only movDatas 1 gives descending dates; other values read as ascending.
    return SqlCondition(tp("SELECT Codigo_Comp, Data, Descricao FROM Rirod_ProcMov WHERE ") + onde.positionalSql() +
                            tp(" ORDER BY Codigo_Comp asc, Data ") + (movDatas == 1 ? tp("desc") : tp("asc")),
                        onde.values());
}

// A null value gives an invalid QDate.
QDate dataPerda(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return v.toDate();
}

} // namespace

InstrucoesPossibilidadePerda MontaInstrucoesPerda(const SqlCondition& pastas, const SqlCondition& codigos, int movDatas,
                                                  const QString& codMovPenhora)
{
    InstrucoesPossibilidadePerda r;
    // The order is appended to the caller's text, which must therefore name its folder table P and
    // carry no ORDER BY of its own.
    r.pastas = SqlCondition(pastas.positionalSql() + tp(" ORDER BY P.Cliente, P.Setor, P.Codigo_Comp"), pastas.values());
    // A folder without a sector prints under an empty sector heading.
    const SqlCondition onde = dasPastasPerda(tp("P.Codigo_Comp"), codigos);
    // DISTINCT leaves one row per client and sector however many folders share them. The order is
    // by position: client name, sector description, then the two codes, which keep clients of the
    // same name apart.
    r.grupos = SqlCondition(tp("SELECT DISTINCT P.Cliente, C.Nome, COALESCE(P.Setor, '') AS Setor, COALESCE(S.Descricao, '') AS Descricao "
                               "FROM Rirod_Pastas P INNER JOIN Rirod_CliFor C ON C.Codigo = P.Cliente "
                               "LEFT OUTER JOIN Rirod_Setor S ON S.Codigo = P.Setor WHERE ") +
                                onde.positionalSql() + tp(" ORDER BY 2, 4, 1, 3"),
                            onde.values());
    r.movimentacoes = movimentosPerda(codigos, movDatas, codMovPenhora, false);
    r.penhoras = movimentosPerda(codigos, movDatas, codMovPenhora, true);
    return r;
}

QString CodMovPenhora(db::Database& db)
{
    // Only the first settings row is read; with no row the code is empty and the seizure statement
    // selects nothing.
    db::Query q = db.select(tp("SELECT codMovPenhora FROM Rirod_Default_"));
    return q.next() ? q.text(tp("codMovPenhora")).trimmed() : QString();
}

DadosPossibilidadePerda LePossibilidadePerda(db::Database& db, const SQLRelatorio& sql, int movDatas, const QDate& hoje,
                                             folders::FonteIndices& indices)
{
    const InstrucoesPossibilidadePerda i = MontaInstrucoesPerda(sql.SQLPastas, sql.SQLCodigos, movDatas, CodMovPenhora(db));
    const QString pre = tp("pp");
    DadosPossibilidadePerda d;
    {
        // The same prefix goes to text and params so that their placeholder names agree. The block
        // ends the query before the next one starts.
        db::Query q = db.select(i.pastas.text(pre), i.pastas.params(pre));
        while (q.next()) {
            PastaPerda p;
            p.cliente = q.text(tp("Cliente"));
            p.setor = q.text(tp("Setor"));
            p.pasta = q.text(tp("Codigo_Comp"));
            p.descricao = q.text(tp("Descricao"));
            p.processoAtual = q.text(tp("ProcessoAtual"));
            p.tribunalAtual = q.text(tp("TribunalAtual"));
            p.varaAtual = q.text(tp("VaraAtual"));
            p.nomeCliente = q.text(tp("NomeCliente"));
            p.outraParte = q.text(tp("OutraParte"));
            p.obs = q.text(tp("Obs"));
            p.dtCad = dataPerda(q.value(tp("Dt_Cad")));
            // A null claim stays an empty variant, so that it is not taken for a claim of zero.
            const QVariant causa = q.isNull(tp("ValorCausa")) ? QVariant() : q.money(tp("ValorCausa")).toVariant();
            // The registration date serves as the reference date from which the claim is corrected
            // up to hoje.
            const TextosValorCausa t = TextosValorCausaLegado(causa, p.dtCad, q.text(tp("Moeda_Correcao")), indices, hoje);
            p.valorSemCorrigir = t.Valor_SemCorrigir;
            p.valorCorrigido = t.Valor_Corrigido;
            p.valorCorrigidoReal = t.ValorCorrigidoReal;
            p.psucesso = q.text(tp("Psucesso"));
            p.infComplementares = q.text(tp("InfComplementares"));
            p.estrategia = q.text(tp("Estrategia"));
            d.pastas << p;
        }
    }
    {
        db::Query q = db.select(i.grupos.text(pre), i.grupos.params(pre));
        while (q.next())
            d.grupos << GrupoPerda{q.text(tp("Cliente")), q.text(tp("Nome")), q.text(tp("Setor")), q.text(tp("Descricao"))};
    }
    // The pairs hold pointers because the elements of an initializer list are const copies;
    // through them the rows reach the lists in d.
    for (auto [instrucao, destino] : {std::pair{&i.movimentacoes, &d.movimentacoes}, std::pair{&i.penhoras, &d.penhoras}}) {
        db::Query q = db.select(instrucao->text(pre), instrucao->params(pre));
        while (q.next())
            *destino << MovimentoPerda{q.text(tp("Codigo_Comp")), dataPerda(q.value(tp("Data"))), q.text(tp("Descricao"))};
    }
    return d;
}

} // namespace lavrix::reports
