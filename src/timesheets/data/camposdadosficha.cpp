#include "timesheets/data/camposdadosficha.h"

#include "platform/db/query.h"

namespace lavrix::timesheets {

namespace {

QList<ItemListaFicha> itensCamposFicha(db::Database& db, const QString& sql, bool temCorrespondente)
{
    QList<ItemListaFicha> l;
    db::Query q = db.select(sql);
    while (q.next()) {
        ItemListaFicha i;
        i.codigo = q.text(QStringLiteral("Codigo")).trimmed();
        i.nome = q.text(QStringLiteral("Nome")).trimmed();
        i.ativo = q.toInt(QStringLiteral("Ativo")) != 0;
        if (temCorrespondente) i.correspondente = q.toInt(QStringLiteral("Correspondente")) != 0;
        l.append(i);
    }
    return l;
}

} // namespace

ClienteCamposFicha LeClienteCamposFicha(db::Database& db, const QString& cliente)
{
    ClienteCamposFicha c;
    if (cliente.isEmpty()) return c;
    db::Query q = db.select(QStringLiteral("SELECT Ing, Idioma, Idioma_FT_Deb, Setor, Short_code FROM VW_Rirod_Clientes WHERE Codigo = :c"),
                            {{QStringLiteral("c"), cliente}});
    if (!q.next()) return c;
    c.existe = true;
    c.exterior = q.toInt(QStringLiteral("Ing")) != 0;
    c.idioma = q.toInt(QStringLiteral("Idioma"));
    c.idiomaFatura = q.toInt(QStringLiteral("Idioma_FT_Deb"));
    c.setor = q.text(QStringLiteral("Setor")).trimmed();
    c.shortCode = q.text(QStringLiteral("Short_code")).trimmed();
    return c;
}

QString ClientePorShortCode(db::Database& db, const QString& shortCode)
{
    if (shortCode.isEmpty()) return {};
    return db.scalar(QStringLiteral("SELECT Codigo FROM Rirod_CliFor WHERE Short_code = :s"), {{QStringLiteral("s"), shortCode}})
        .toString()
        .trimmed();
}

std::optional<PastaCamposFicha> LePastaCamposFicha(db::Database& db, const QString& pasta)
{
    db::Query q = db.select(
        QStringLiteral("SELECT P.Cliente, P.Descricao, P.Setor, P.PRConta, P.NumPrc1, P.NumPrc2, P.NumPrc3, P.NumPrc4, "
                       "P.Varas_1, P.Varas_2, P.Varas_3, P.Varas_4, V1.Descricao AS DV1, V2.Descricao AS DV2, "
                       "V3.Descricao AS DV3, V4.Descricao AS DV4 FROM Rirod_Pastas P "
                       "LEFT JOIN rirod_varas V1 ON V1.Codigo = P.Varas_1 LEFT JOIN rirod_varas V2 ON V2.Codigo = P.Varas_2 "
                       "LEFT JOIN rirod_varas V3 ON V3.Codigo = P.Varas_3 LEFT JOIN rirod_varas V4 ON V4.Codigo = P.Varas_4 "
                       "WHERE P.Codigo_Comp = :p"),
        {{QStringLiteral("p"), pasta}});
    if (!q.next()) return std::nullopt;
    PastaCamposFicha p;
    p.cliente = q.text(QStringLiteral("Cliente")).trimmed();
    p.descricao = q.text(QStringLiteral("Descricao")).trimmed();
    p.setor = q.text(QStringLiteral("Setor")).trimmed();
    p.conta = q.text(QStringLiteral("PRConta")).trimmed();
    // The last instance filled wins.
    for (int i = 4; i >= 1 && p.processo.isEmpty(); --i) p.processo = q.text(QStringLiteral("NumPrc%1").arg(i)).trimmed();
    for (int i = 4; i >= 1 && p.vara.isEmpty(); --i) {
        const QString codigo = q.text(QStringLiteral("Varas_%1").arg(i)).trimmed();
        if (codigo.isEmpty()) continue;
        const QString descricao = q.text(QStringLiteral("DV%1").arg(i)).trimmed();
        p.vara = descricao.isEmpty() ? codigo : descricao;
    }
    return p;
}

QList<ItemListaFicha> ItensAdvogados(db::Database& db)
{
    return itensCamposFicha(db,
                            QStringLiteral("SELECT Codigo, Nome, CASE WHEN Status = 'Ativo' THEN 1 ELSE 0 END AS Ativo, "
                                           "COALESCE(Correspondente, 0) AS Correspondente FROM Rirod_Advogado ORDER BY Nome"),
                            true);
}

QList<ItemListaFicha> ItensSetores(db::Database& db, bool porDescricao)
{
    return itensCamposFicha(db,
                            QStringLiteral("SELECT Codigo, Descricao AS Nome, COALESCE(Ativo, 1) AS Ativo FROM Rirod_Setor "
                                           "WHERE Codigo NOT LIKE '%.' ORDER BY ")
                                + (porDescricao ? QStringLiteral("Descricao") : QStringLiteral("Codigo")),
                            false);
}

QList<ItemListaFicha> ItensTiposServico(db::Database& db)
{
    return itensCamposFicha(
        db, QStringLiteral("SELECT Codigo, Descricao AS Nome, COALESCE(Ativo, 1) AS Ativo FROM Rirod_Codigo ORDER BY Descricao"), false);
}

QStringList TiposServicoDaMovimentacao(db::Database& db, const QString& pasta, int mov)
{
    QStringList l;
    if (mov <= 0) return l;
    db::Query q = db.select(QStringLiteral("SELECT T.cod_tiposervico FROM Rirod_Mov_TipoServico T "
                                           "JOIN Rirod_ProcMov M ON M.CodMov = T.cod_mov "
                                           "JOIN Rirod_Codigo C ON C.Codigo = T.cod_tiposervico "
                                           "WHERE M.Codigo_Comp = :p AND M.Ident = :m"),
                            {{QStringLiteral("p"), pasta}, {QStringLiteral("m"), mov}});
    while (q.next()) l << q.text(QStringLiteral("cod_tiposervico")).trimmed();
    return l;
}

std::optional<bool> TipoServicoAtivo(db::Database& db, const QString& tipo)
{
    db::Query q = db.select(QStringLiteral("SELECT Ativo FROM Rirod_Codigo WHERE Codigo = :t"), {{QStringLiteral("t"), tipo}});
    if (!q.next()) return std::nullopt;
    return q.isNull(QStringLiteral("Ativo")) || q.toInt(QStringLiteral("Ativo")) != 0;
}

ConfiguracaoCamposFicha LeConfiguracaoCamposFicha(db::Database& db)
{
    ConfiguracaoCamposFicha c;
    db::Query q = db.select(QStringLiteral("SELECT SetorCustoInativo, cliente_setor, ApenasContasAtivas FROM Rirod_Default_"));
    if (!q.next()) return c;
    c.somenteSetoresAtivos = q.toInt(QStringLiteral("SetorCustoInativo")) == 1;
    c.clienteSetor = q.toInt(QStringLiteral("cliente_setor")) != 0;
    c.apenasContasAtivas = q.toInt(QStringLiteral("ApenasContasAtivas")) != 0;
    return c;
}

} // namespace lavrix::timesheets
