#include "monitoring/data/regraspalavrachave.h"

#include "platform/db/query.h"

namespace lavrix::monitoring {

namespace {

QVariant opcional(const QString& codigo) { return codigo.isEmpty() ? QVariant() : QVariant(codigo); }

} // namespace

QList<RegraPalavraChave> ListaRegrasPalavraChave(db::Database& db)
{
    QList<RegraPalavraChave> lista;
    db::Query q = db.select(QStringLiteral(
        "SELECT r.ICM_Id, r.palavra_chave, r.cod_movimentacao, r.cod_decisao, r.cod_tribunal, r.cod_instancia, r.cod_setor, "
        "r.EAudiencia, r.InserirMovimentacao, r.ChecarExistenciaAudiencia, m.Descricao AS desc_mov, "
        "d.Descricao AS desc_decisao, t.Descricao AS desc_tribunal, i.Descicao AS desc_instancia, i.nivel "
        "FROM Rirod_PluvoConfigMov r JOIN Rirod_CodMov m ON m.Codigo = r.cod_movimentacao "
        "LEFT JOIN Rirod_decisoes d ON d.Codigo = r.cod_decisao "
        "LEFT JOIN Rirod_Tribunais t ON t.Codigo = r.cod_tribunal "
        "LEFT JOIN Rirod_Instancia i ON i.Codigo = r.cod_instancia "
        "ORDER BY r.palavra_chave, r.ICM_Id"));
    while (q.next()) {
        RegraPalavraChave r;
        r.id = q.toLongLong(QStringLiteral("ICM_Id"));
        r.palavraChave = q.text(QStringLiteral("palavra_chave"));
        r.codMovimentacao = q.text(QStringLiteral("cod_movimentacao"));
        r.codDecisao = q.text(QStringLiteral("cod_decisao"));
        r.codTribunal = q.text(QStringLiteral("cod_tribunal"));
        r.codInstancia = q.text(QStringLiteral("cod_instancia"));
        r.codSetor = q.text(QStringLiteral("cod_setor"));
        r.eAudiencia = q.toInt(QStringLiteral("EAudiencia")) != 0;
        r.inserirMovimentacao = q.toInt(QStringLiteral("InserirMovimentacao")) != 0;
        r.checarExistenciaAudiencia = q.toInt(QStringLiteral("ChecarExistenciaAudiencia")) != 0;
        r.descMovimentacao = q.text(QStringLiteral("desc_mov"));
        r.descDecisao = q.text(QStringLiteral("desc_decisao"));
        r.descTribunal = q.text(QStringLiteral("desc_tribunal"));
        r.descInstancia = q.text(QStringLiteral("desc_instancia"));
        r.nivelInstancia = q.toInt(QStringLiteral("nivel"));
        lista.append(r);
    }
    return lista;
}

bool PalavraChaveEmUso(db::Database& db, const QString& palavra, qlonglong id)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_PluvoConfigMov WHERE fold(palavra_chave) = fold(:p) AND ICM_Id <> :id"),
                     {{QStringLiteral("p"), palavra}, {QStringLiteral("id"), id}})
               .toInt()
           > 0;
}

qlonglong GravaRegraPalavraChave(db::Database& db, const RegraPalavraChave& regra)
{
    const db::Params p{
        {QStringLiteral("palavra"), regra.palavraChave},
        {QStringLiteral("mov"), regra.codMovimentacao},
        {QStringLiteral("decisao"), opcional(regra.codDecisao)},
        {QStringLiteral("tribunal"), opcional(regra.codTribunal)},
        {QStringLiteral("instancia"), opcional(regra.codInstancia)},
        {QStringLiteral("setor"), opcional(regra.codSetor)},
        {QStringLiteral("aud"), regra.eAudiencia ? 1 : 0},
        {QStringLiteral("inserir"), regra.eAudiencia && regra.inserirMovimentacao ? 1 : 0},
        {QStringLiteral("checar"), regra.eAudiencia && regra.checarExistenciaAudiencia ? 1 : 0},
        {QStringLiteral("id"), regra.id},
    };
    if (regra.id != 0) {
        db.exec(QStringLiteral("UPDATE Rirod_PluvoConfigMov SET palavra_chave = :palavra, cod_movimentacao = :mov, "
                               "cod_decisao = :decisao, cod_tribunal = :tribunal, cod_instancia = :instancia, cod_setor = :setor, "
                               "EAudiencia = :aud, InserirMovimentacao = :inserir, ChecarExistenciaAudiencia = :checar "
                               "WHERE ICM_Id = :id"),
                p);
        return regra.id;
    }
    db::Params semId = p;
    semId.remove(QStringLiteral("id"));
    return db.scalar(QStringLiteral("INSERT INTO Rirod_PluvoConfigMov (palavra_chave, cod_movimentacao, cod_decisao, cod_tribunal, "
                                    "cod_instancia, cod_setor, EAudiencia, InserirMovimentacao, ChecarExistenciaAudiencia) "
                                    "VALUES (:palavra, :mov, :decisao, :tribunal, :instancia, :setor, :aud, :inserir, :checar) "
                                    "RETURNING ICM_Id"),
                     semId)
        .toLongLong();
}

void ApagaRegraPalavraChave(db::Database& db, qlonglong id)
{
    db.exec(QStringLiteral("DELETE FROM Rirod_PluvoConfigMov WHERE ICM_Id = :id"), {{QStringLiteral("id"), id}});
}

} // namespace lavrix::monitoring
