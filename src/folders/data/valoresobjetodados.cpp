#include "folders/data/valoresobjetodados.h"

#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

using ::lavrix::text::s;

void PreparaTiposValorObjeto(db::RecordSet& rs, const QString& campo, const QString& legenda)
{
    rs.setDatabase(core::database());
    rs.setSql(s("SELECT campo_objeto, campo_display FROM Rirod_Objetos_Valores_Display "
                "WHERE campo_objeto NOT LIKE '%#%' "
                "UNION ALL SELECT CAST(:campo AS VARCHAR(70)), CAST(:legenda AS VARCHAR(50)) WHERE :campo <> '' AND NOT EXISTS "
                "(SELECT 1 FROM Rirod_Objetos_Valores_Display WHERE campo_objeto = :campo) "
                "ORDER BY 2"));
    rs.setParam(s("campo"), campo);
    rs.setParam(s("legenda"), legenda);
    rs.setReadOnly(true);
}

void PreparaMoedasObjeto(db::RecordSet& rs)
{
    rs.setDatabase(core::database());
    rs.setSql(s("SELECT Simbolo, Descricao, Moeda_Indice, Juros, Correcao, Periodo_correcao, calc_automatico "
                "FROM Rirod_Moeda WHERE Simbolo IS NOT NULL ORDER BY Descricao"));
    rs.setReadOnly(true);
}

QString SqlValoresObjeto(bool porCampo)
{
    QString sql = s("SELECT V.*, "
                    "COALESCE((SELECT MIN(D.campo_display) FROM Rirod_Objetos_Valores_Display D "
                    "WHERE D.campo_objeto = V.objeto_campo), V.objeto_campo) AS campo_display, "
                    "M.dt_termino_correcao, O.Descricao AS DescObjeto, R.Moeda_Indice, R.Correcao AS CorrecaoMoeda, "
                    "R.Periodo_correcao "
                    "FROM Rirod_Objetos_Valores V "
                    "JOIN Rirod_ObjetosMov M ON M.Id_ObjetoMov = V.ObjetoMov_Id "
                    "LEFT JOIN Rirod_Objetos O ON O.Codigo = M.Objeto "
                    "JOIN Rirod_Moeda R ON R.Simbolo = V.moeda_correcao "
                    "WHERE V.ObjetoMov_Id = :objeto");
    if (porCampo) sql += s(" AND V.objeto_campo = :campo");
    return sql + s(" ORDER BY V.OV_Id");
}

bool ConfigValoresObjetoVazia(db::Database& db)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Objetos_Valores_Config")).toInt() == 0;
}

std::optional<ObjetoDoValor> LeObjetoDoValor(db::Database& db, int idObjetoMov, const QString& colunaDoTipo)
{
    db::Query q = db.select(s("SELECT * FROM Rirod_ObjetosMov WHERE Id_ObjetoMov = :id"), {{s("id"), idObjetoMov}});
    if (!q.next()) return std::nullopt;
    ObjetoDoValor o;
    o.pasta = q.text(s("Codigo_Comp"));
    o.termino = q.value(s("dt_termino_correcao"));
    o.moeda = q.text(s("moeda_correcao")).trimmed();
    o.referencia = q.value(s("Dt_RefValor"));
    if (!colunaDoTipo.isEmpty()) o.valorDoTipo = q.value(colunaDoTipo);
    return o;
}

QVariant ValorDaColunaObjeto(db::Database& db, int idObjetoMov, const QString& coluna)
{
    return db.scalar(s("SELECT ") + coluna + s(" FROM Rirod_ObjetosMov WHERE Id_ObjetoMov = :id"), {{s("id"), idObjetoMov}});
}

std::optional<QVariantHash> EntradaValorObjDaPasta(db::Database& db, const QString& pasta, const QStringList& colunas)
{
    db::Query q = db.select(s("SELECT V.* FROM Rirod_Objetos_Valores V "
                              "WHERE V.objeto_campo = 'ValorObj' AND V.ObjetoMov_Id = (SELECT MAX(O.Id_ObjetoMov) "
                              "FROM Rirod_ObjetosMov O JOIN Rirod_Objetos_Valores X ON X.ObjetoMov_Id = O.Id_ObjetoMov "
                              "AND X.objeto_campo = 'ValorObj' WHERE O.Codigo_Comp = :pasta) ORDER BY V.OV_Id"),
                            {{s("pasta"), pasta}});
    if (!q.next()) return std::nullopt;
    QVariantHash linha;
    for (const QString& c : colunas) linha.insert(c, q.value(c));
    return linha;
}

int OutrasEntradasDoTipo(db::Database& db, int idObjetoMov, const QString& campo, int idEntrada)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Objetos_Valores WHERE ObjetoMov_Id = :objeto "
                       "AND objeto_campo = :campo AND OV_Id <> :id"),
                     {{s("objeto"), idObjetoMov}, {s("campo"), campo}, {s("id"), idEntrada}})
        .toInt();
}

QVariant TerminoCorrecaoObjeto(db::Database& db, int idObjetoMov)
{
    return db.scalar(s("SELECT dt_termino_correcao FROM Rirod_ObjetosMov WHERE Id_ObjetoMov = :id"), {{s("id"), idObjetoMov}});
}

void GravaTerminoCorrecaoObjeto(db::Database& db, int idObjetoMov, const QVariant& termino)
{
    db.exec(s("UPDATE Rirod_ObjetosMov SET dt_termino_correcao = :d WHERE Id_ObjetoMov = :id"),
            {{s("d"), termino}, {s("id"), idObjetoMov}});
}

} // namespace lavrix::folders
