/*
 * Builds the list of document models offered for one owner kind and finds the last document an
 * owner got under a given description. ModelosGed runs one query for models kept as files and one
 * for models kept as stored documents, turns both into the same ModeloGed rows and sorts them
 * together. In either case caminho ends up as the path to copy from.
 */
#include "documents/data/modelosged.h"

#include "documents/record/documentoged.h"
#include "platform/db/query.h"

#include <algorithm>

namespace lavrix::documents {

QString ModeloGed::texto() const
{
    QString arquivo = caminho;
    // The later of the two separators wins, so paths of either style, or mixed ones, give their
    // file name. With neither, both searches return -1 and the whole text stays. Id 7, "Contrato"
    // and "C:\mod/base.docx" give "7 | Contrato | base.docx".
    const qsizetype barra = std::max(arquivo.lastIndexOf(QLatin1Char('\\')), arquivo.lastIndexOf(QLatin1Char('/')));
    if (barra >= 0) arquivo = arquivo.mid(barra + 1);
    return QString::number(id) + QStringLiteral(" | ") + descricao + QStringLiteral(" | ") + arquivo;
}

namespace {

ModeloGed modeloDaLinhaGed(const db::Query& q)
{
    ModeloGed m;
    m.id = q.toInt(QStringLiteral("GM_id"));
    m.descricao = q.text(QStringLiteral("GM_Descricao"));
    m.setor = q.text(QStringLiteral("GM_setor"));
    m.area = q.text(QStringLiteral("GM_Area_ged"));
    m.tipo = q.text(QStringLiteral("GM_Tipo"));
    m.caminho = q.text(QStringLiteral("GM_path"));
    return m;
}

} // namespace

QList<ModeloGed> ModelosGed(db::Database& db, const QString& area, const QString& raizArmazem)
{
    const db::Params p{{QStringLiteral("area"), area}, {QStringLiteral("ged"), kTipoModeloGed}};
    const QString daArea = QStringLiteral("(M.GM_Area_ged = :area OR M.GM_Area_ged IS NULL OR M.GM_Area_ged = '')");
    QList<ModeloGed> l;
    // The IS NULL test is needed because NULL <> 'GED' is not true in SQL, so a model without a
    // kind would otherwise drop out.
    db::Query arquivos = db.select(QStringLiteral("SELECT M.GM_id, M.GM_Descricao, M.GM_setor, M.GM_Area_ged, M.GM_Tipo, M.GM_path "
                                                  "FROM Rirod_Ged_modelos M WHERE (M.GM_Tipo IS NULL OR M.GM_Tipo <> :ged) AND ")
                                       + daArea,
                                   p);
    while (arquivos.next()) l << modeloDaLinhaGed(arquivos);
    // A stored model names its document by the id written in decimal.
    db::Query guardados = db.select(
        QStringLiteral("SELECT M.GM_id, M.GM_Descricao, M.GM_setor, M.GM_Area_ged, M.GM_Tipo, M.GM_path, G.ID_doc, G.Arq_Versao, "
                       "G.Nome, G.Arq_Status, G.Tabela_OR, G.Arq_nick, G.Link FROM Rirod_Ged_modelos M "
                       "INNER JOIN Rirod_Ged_Main G ON CAST(G.ID_doc AS VARCHAR(20)) = M.GM_path WHERE M.GM_Tipo = :ged AND ")
            + daArea,
        p);
    while (guardados.next()) {
        ModeloGed m = modeloDaLinhaGed(guardados);
        m.idDoc = guardados.toInt(QStringLiteral("ID_doc"));
        m.versao = guardados.toInt(QStringLiteral("Arq_Versao"));
        m.nome = guardados.text(QStringLiteral("Nome"));
        // Replaces the GM_path set by modeloDaLinhaGed, which for this kind is a document id such
        // as "48", not a path.
        m.caminho = guardados.text(QStringLiteral("Arq_Status")) == status_ged::Retirado
                        ? raizArmazem + QLatin1Char('/') + guardados.text(QStringLiteral("Tabela_OR")) + QLatin1Char('/') +
                              guardados.text(QStringLiteral("Arq_nick"))
                        : guardados.text(QStringLiteral("Link"));
        l << m;
    }
    // The two queries have no order of their own; models whose descriptions differ only in case
    // are ordered by id.
    std::stable_sort(l.begin(), l.end(), [](const ModeloGed& a, const ModeloGed& b) {
        const int c = QString::compare(a.descricao, b.descricao, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.id < b.id;
    });
    return l;
}

int UltimoDocumentoNomeadoGed(db::Database& db, const DonoGed& dono, const QString& descricao)
{
    // MAX gives one row even when nothing matches; its NULL then becomes 0.
    db::Query q = db.select(QStringLiteral("SELECT MAX(ID_doc) FROM Rirod_Ged_Main WHERE Tabela_OR = :t AND Codigo_OR = :c AND Descricao = :d"),
                            {{QStringLiteral("t"), dono.tabela}, {QStringLiteral("c"), dono.codigo}, {QStringLiteral("d"), descricao}});
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace lavrix::documents
