#include "folders_quick/quick_entry/dadoslancamentorapido.h"

#include "folders_quick/consultive/regraspastaconsultivo.h"

#include "core/datamodule/tdatam_ger.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"

namespace lavrix::folders_quick::lancamento {

namespace dadoslancamento {

// Rows of (codigo, texto[, setor, extra, ativo, mostraCli]) as selected.
Lista leLista(db::Database& db, const QString& sql, const db::Params& params = {})
{
    Lista l;
    db::Query q = db.select(sql, params);
    const auto tem = [&](const char* c) { return q.columnIndex(QLatin1String(c)) >= 0; };
    const bool setor = tem("setor"), extra = tem("extra"), ativo = tem("ativo"), mostra = tem("mostracli");
    while (q.next()) {
        ItemLista i;
        i.codigo = q.text(QStringLiteral("codigo")).trimmed();
        i.texto = q.text(QStringLiteral("texto")).trimmed();
        if (setor) i.setor = q.text(QStringLiteral("setor")).trimmed();
        if (extra) i.extra = q.text(QStringLiteral("extra")).trimmed();
        if (ativo) i.ativo = q.toInt(QStringLiteral("ativo")) != 0;
        if (mostra) i.mostraCli = q.toInt(QStringLiteral("mostracli")) != 0;
        l << i;
    }
    return l;
}

} // namespace dadoslancamento

using dadoslancamento::leLista;

Lista Empreendimentos(db::Database& db)
{
    return leLista(db, QStringLiteral("SELECT codigo_empreendimento AS codigo, nome_empreendimento AS texto FROM Rirod_Empreendimento "
                                      "ORDER BY nome_empreendimento"));
}

Lista ClientesAtivos(db::Database& db)
{
    return leLista(db, QStringLiteral("SELECT codigo, texto FROM (SELECT Codigo AS codigo, CASE WHEN TRIM(COALESCE(Razao, '')) <> '' "
                                      "THEN TRIM(Razao) ELSE TRIM(COALESCE(Nome, '')) END AS texto FROM Rirod_CliFor "
                                      "WHERE TipoCF IN ('C', 'A') AND Status = 'Ativo') C WHERE texto <> '' ORDER BY texto"));
}

Lista ContasCliente(db::Database& db, const QString& cliente)
{
    return leLista(db, QStringLiteral("SELECT Codigo AS codigo, Descricao AS texto, CASE WHEN Ativo = 'N' THEN 0 ELSE 1 END AS ativo "
                                      "FROM Rirod_ProjetoConta WHERE Cliente = :c ORDER BY Codigo"),
                   {{QStringLiteral("c"), cliente}});
}

Lista UnidadesAtivas(db::Database& db)
{
    return leLista(db, QStringLiteral("SELECT Codigo AS codigo, Descricao AS texto FROM Rirod_Unidade WHERE COALESCE(inativo, 0) = 0 "
                                      "ORDER BY Descricao"));
}

Lista TiposProcesso(db::Database& db)
{
    return leLista(db, QStringLiteral("SELECT T.Codigo AS codigo, T.Descricao AS texto, A.Codigo_Setor AS setor FROM Rirod_TipoP T "
                                      "LEFT JOIN Rirod_TipoProc_SetorCusto_Assoc A ON A.Id_TipoProcesso = T.Id_TipoProcesso "
                                      "WHERE T.Codigo NOT LIKE '%.' ORDER BY T.Descricao"));
}

Lista Ritos(db::Database& db, const QString& setor)
{
    const QString todos = QStringLiteral("SELECT Codigo AS codigo, Codigo AS texto, CASE WHEN COALESCE(Inativo, 0) = 0 THEN 1 ELSE 0 END "
                                         "AS ativo FROM Rirod_Rito ORDER BY Codigo");
    if (setor.trimmed().isEmpty()) return leLista(db, todos);
    Lista l = leLista(db, QStringLiteral("SELECT DISTINCT R.Codigo AS codigo, R.Codigo AS texto, CASE WHEN COALESCE(R.Inativo, 0) = 0 "
                                         "THEN 1 ELSE 0 END AS ativo FROM Rirod_Rito R JOIN Rirod_Rito_Setor RS ON RS.RT_id = R.R_Id "
                                         "JOIN Rirod_Setor S ON S.Id = RS.ST_id WHERE S.Codigo = :s ORDER BY R.Codigo"),
                      {{QStringLiteral("s"), setor}});
    return l.isEmpty() ? leLista(db, todos) : l;
}

Lista CodigosMovimentacao(db::Database& db, bool vinculoSetor, const QString& setor)
{
    const QString colunas = QStringLiteral("SELECT Codigo AS codigo, Descricao AS texto, CM_Setor AS setor, Codigo_TipoServico AS extra, "
                                           "CASE WHEN Status IN ('Ativo', 'A') THEN 1 ELSE 0 END AS ativo, MostraCli AS mostracli "
                                           "FROM Rirod_CodMov M WHERE Codigo NOT LIKE '%.' ");
    if (!vinculoSetor) return leLista(db, colunas + QStringLiteral("AND Status = 'Ativo' ORDER BY Descricao"));
    return leLista(db, colunas + QStringLiteral("AND (EXISTS (SELECT 1 FROM Rirod_Mov_Setor S WHERE S.cod_movimentacao = M.Codigo AND "
                                                "S.cod_setor = :setor) OR NOT EXISTS (SELECT 1 FROM Rirod_Mov_Setor S WHERE "
                                                "S.cod_movimentacao = M.Codigo)) ORDER BY Descricao"),
                   {{QStringLiteral("setor"), setor}});
}

Lista Decisoes(db::Database& db, const QString& codMov)
{
    db::Params params;
    const QString sql = SqlDecisoesMovimentacao(db, codMov, params);
    return leLista(db, QStringLiteral("SELECT Codigo AS codigo, Descricao AS texto FROM (") + sql + QStringLiteral(") D"), params);
}

Lista TiposServicoMovimentacao(db::Database& db, const QString& codMov)
{
    return leLista(db, QStringLiteral("SELECT C.Codigo AS codigo, C.Descricao AS texto, COALESCE(C.Ativo, 0) AS ativo FROM Rirod_Codigo C "
                                      "JOIN Rirod_Mov_TipoServico M ON M.cod_tiposervico = C.Codigo WHERE M.cod_mov = :m "
                                      "ORDER BY C.Descricao"),
                   {{QStringLiteral("m"), codMov}});
}

Lista TiposServico(db::Database& db)
{
    return leLista(db, QStringLiteral("SELECT Codigo AS codigo, Descricao AS texto, COALESCE(Ativo, 0) AS ativo FROM Rirod_Codigo "
                                      "ORDER BY Descricao"));
}

Lista Solicitantes(db::Database& db, const QString& cliente)
{
    return leLista(db, QStringLiteral("SELECT Nome AS codigo, Nome AS texto, CASE WHEN COALESCE(Status, 0) = 0 THEN 1 ELSE 0 END AS ativo "
                                      "FROM Rirod_Contato_Cli WHERE Cliente = :c ORDER BY Nome"),
                   {{QStringLiteral("c"), cliente}});
}

Lista Advogados(db::Database& db)
{
    return leLista(db, QStringLiteral("SELECT Codigo AS codigo, Nome AS texto FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"));
}

std::optional<AdvogadoUsuario> LeAdvogadoUsuario(db::Database& db, const QString& usuario)
{
    db::Query q = db.select(QStringLiteral("SELECT A.Codigo, A.Unidade, A.Setor, A.GrupoAdv FROM Rirod_Advogado A "
                                           "JOIN Rirod_Sistema S ON S.CPFCGC = A.Codigo WHERE S.Codigo = :u"),
                            {{QStringLiteral("u"), usuario}});
    if (!q.next()) return std::nullopt;
    return AdvogadoUsuario{q.text(QStringLiteral("Codigo")).trimmed(), q.text(QStringLiteral("Unidade")).trimmed(),
                           q.text(QStringLiteral("Setor")).trimmed(), q.text(QStringLiteral("GrupoAdv")).trimmed()};
}

std::optional<PastaLancamento> LePastaLancamento(db::Database& db, const QString& codigo)
{
    db::Query q = db.select(QStringLiteral("SELECT Codigo_Comp, Cliente, Contrato, PRConta, Setor, Unidade, Status, Descricao, OutraParte, "
                                           "Adv_OutraParte, TipoP, Rito FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                            {{QStringLiteral("p"), codigo.trimmed()}});
    if (!q.next()) return std::nullopt;
    const auto t = [&](const char* c) { return q.text(QLatin1String(c)); };
    return PastaLancamento{t("Codigo_Comp"), t("Cliente"), t("Contrato"), t("PRConta"), t("Setor"), t("Unidade"),
                           t("Status"), t("Descricao"), t("OutraParte"), t("Adv_OutraParte"), t("TipoP"), t("Rito")};
}

std::optional<ClienteLancamento> ClienteDoCache(const QString& cliente)
{
    db::RecordSet* c = core::datamGer().lookup(QStringLiteral("Tcliente"));
    if (!c || !c->isActive() || !c->locate(QStringLiteral("Codigo"), cliente)) return std::nullopt;
    return ClienteLancamento{c->value(QStringLiteral("PConta")).toInt() == 1, c->value(QStringLiteral("SolicitanteFT")).toInt() != 0};
}

} // namespace lavrix::folders_quick::lancamento
