#include "integrations/data/designerformularios.h"

#include "integrations/rules/formulariodinamico.h"
#include "platform/dataset/recordset.h"
#include "platform/db/sqlcondition.h"

#include <QStringList>

namespace lavrix::integrations {

namespace {

QString dfU8(const char* t) { return QString::fromUtf8(t); }

db::Field& campoDesigner(db::RecordSet& rs, const QString& nome, db::ColumnType tipo, int tamanho = 0)
{
    if (db::Field* f = rs.findField(nome)) return *f;
    return rs.addField(nome, tipo, tamanho);
}

QString textoDe(const db::Query& q, const char* coluna) { return q.value(QString::fromLatin1(coluna)).toString(); }

// The ids in the order given, renumbered 1, 2, 3 … (inside the caller's
// transaction).
void numera(db::Database& db, const QString& tabela, const QString& selecao, const QString& formularioId)
{
    QList<int> ids;
    db::Query q = db.select(selecao, {{QStringLiteral("f"), formularioId}});
    while (q.next()) ids << q.value(0).toInt();
    int ordem = 0;
    for (int id : ids)
        db.exec(QStringLiteral("UPDATE %1 SET ordem = :o WHERE id = :id").arg(tabela),
                {{QStringLiteral("o"), ++ordem}, {QStringLiteral("id"), id}});
}

const QString& selecaoCampos()
{
    static const QString s = QStringLiteral(
        "SELECT c.id FROM Rirod_Forms_Formulario_Campo c JOIN Rirod_Forms_Formulario_Pagina p ON p.id = c.pagina_id "
        "WHERE c.formulario_id = :f ORDER BY p.ordem, c.ordem, c.id");
    return s;
}
const QString& selecaoPaginas()
{
    static const QString s =
        QStringLiteral("SELECT id FROM Rirod_Forms_Formulario_Pagina WHERE formulario_id = :f ORDER BY ordem, id");
    return s;
}

void renumeraCampos(db::Database& db, const QString& f)
{
    numera(db, QStringLiteral("Rirod_Forms_Formulario_Campo"), selecaoCampos(), f);
}
void renumeraPaginas(db::Database& db, const QString& f)
{
    numera(db, QStringLiteral("Rirod_Forms_Formulario_Pagina"), selecaoPaginas(), f);
}

// Exchanges the order of a row with its neighbour among `vizinhos`
// (a statement giving id and ordem of the candidates, :o the row's order).
void trocaComVizinho(db::Database& db, const QString& tabela, int id, const QString& vizinhos, db::Params p)
{
    const QVariant atual = db.scalar(QStringLiteral("SELECT ordem FROM %1 WHERE id = :id").arg(tabela),
                                     {{QStringLiteral("id"), id}});
    if (!atual.isValid() || atual.isNull()) return;
    p.insert(QStringLiteral("o"), atual.toInt());
    db::Query q = db.select(vizinhos, p);
    if (!q.next()) return;
    const int outro = q.value(0).toInt();
    const int ordemOutro = q.value(1).toInt();
    const QString sql = QStringLiteral("UPDATE %1 SET ordem = :o WHERE id = :id").arg(tabela);
    db.exec(sql, {{QStringLiteral("o"), ordemOutro}, {QStringLiteral("id"), id}});
    db.exec(sql, {{QStringLiteral("o"), atual.toInt()}, {QStringLiteral("id"), outro}});
}

} // namespace

void preparaFormularios(db::RecordSet& rs, const db::Database& db, const PesquisaFormularios& filtro)
{
    QStringList condicoes;
    db::Params params;
    auto comeca = [&](const QString& coluna, const QString& texto) {
        if (texto.isEmpty()) return;
        condicoes << coluna + QStringLiteral(" LIKE :") + coluna + QStringLiteral(" ESCAPE '\\'");
        params.insert(coluna, db::escapeLike(texto) + QLatin1Char('%'));
    };
    comeca(QStringLiteral("id"), filtro.id);
    comeca(QStringLiteral("descricao"), filtro.descricao);
    if (!filtro.versao.isEmpty()) {
        condicoes << QStringLiteral("versao = :versao");
        params.insert(QStringLiteral("versao"), filtro.versao);
    }
    comeca(QStringLiteral("grupo"), filtro.grupo);
    QString sql = QStringLiteral("SELECT id, descricao, versao, grupo, status FROM Rirod_Forms_Formulario");
    if (!condicoes.isEmpty()) sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY id");
    rs.close();
    rs.setDatabase(db);
    rs.setSql(sql);
    rs.clearParams();
    for (auto it = params.cbegin(); it != params.cend(); ++it) rs.setParam(it.key(), it.value());
    rs.setUpdateTable(QStringLiteral("Rirod_Forms_Formulario"), {QStringLiteral("id")});
    campoDesigner(rs, QStringLiteral("id"), db::ColumnType::Text, 40).setRequired(true).setDisplayLabel(QStringLiteral("Identificador"));
    campoDesigner(rs, QStringLiteral("descricao"), db::ColumnType::Text, 100).setRequired(true).setDisplayLabel(dfU8("Descrição"));
    campoDesigner(rs, QStringLiteral("versao"), db::ColumnType::Text, 10).setRequired(true).setDisplayLabel(dfU8("Versão"));
    campoDesigner(rs, QStringLiteral("grupo"), db::ColumnType::Text, 20).setRequired(true).setDisplayLabel(QStringLiteral("Grupo"));
    campoDesigner(rs, QStringLiteral("status"), db::ColumnType::Integer).setRequired(true).setDisplayLabel(QStringLiteral("Status"));
    if (!rs.findField(QStringLiteral("nomStatus")))
        rs.addCalculatedField(QStringLiteral("nomStatus"), db::ColumnType::Text, [](const db::RecordView& r) {
              return QVariant(NomeStatus(r.value(QStringLiteral("status")).toInt()));
          }).setDisplayLabel(QStringLiteral("Status"));
}

QString chavePaginaArvore(int paginaId) { return QStringLiteral("P%1").arg(paginaId); }
QString chaveCampoArvore(int paginaId, int campoId) { return QStringLiteral("P%1C%2").arg(paginaId).arg(campoId); }

void preparaEstrutura(db::RecordSet& rs, const db::Database& db, const QString& formularioId)
{
    rs.close();
    rs.setDatabase(db);
    rs.setSql(QStringLiteral(
        "SELECT 'P' || CAST(p.id AS VARCHAR(12)) || 'C' || CAST(c.id AS VARCHAR(12)) AS chave, "
        "'P' || CAST(p.id AS VARCHAR(12)) AS pai, p.nome AS pagina, c.campo_id AS campo_id, m.nome AS campo, "
        "c.id AS id, p.id AS pagina_id, p.ordem AS ordemPag, c.ordem AS ordemCampo, 1 AS linha, m.tipo AS tipo, "
        "c.status AS status "
        "FROM Rirod_Forms_Formulario_Campo c JOIN Rirod_Forms_Formulario_Pagina p ON p.id = c.pagina_id "
        "JOIN Rirod_Forms_Campo m ON m.id = c.campo_id WHERE c.formulario_id = :f "
        "UNION ALL "
        "SELECT 'P' || CAST(p.id AS VARCHAR(12)), 'P' || CAST(p.id AS VARCHAR(12)), p.nome, NULL, NULL, 0, p.id, "
        "p.ordem, 5, 0, NULL, 1 FROM Rirod_Forms_Formulario_Pagina p WHERE p.formulario_id = :f "
        "ORDER BY 8, 7, 10, 9, 6"));
    rs.clearParams();
    rs.setParam(QStringLiteral("f"), formularioId);
    rs.setReadOnly(true);
    campoDesigner(rs, QStringLiteral("chave"), db::ColumnType::Text, 30).setVisible(false);
    campoDesigner(rs, QStringLiteral("pai"), db::ColumnType::Text, 30).setVisible(false);
    campoDesigner(rs, QStringLiteral("pagina"), db::ColumnType::Text, 50).setDisplayLabel(dfU8("Página"));
    campoDesigner(rs, QStringLiteral("campo_id"), db::ColumnType::Text, 40).setDisplayLabel(QStringLiteral("Campo"));
    campoDesigner(rs, QStringLiteral("campo"), db::ColumnType::Text, 100).setDisplayLabel(dfU8("Descrição"));
    for (const char* oculto : {"id", "pagina_id", "ordemPag", "ordemCampo", "linha", "status"})
        campoDesigner(rs, QString::fromLatin1(oculto), db::ColumnType::Integer).setVisible(false);
    campoDesigner(rs, QStringLiteral("tipo"), db::ColumnType::Text, 30).setVisible(false);
}

bool paginaEhAnterior(db::Database& db, const QString& formularioId, int paginaId)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Forms_Formulario_Pagina WHERE formulario_id = :f "
                                    "AND pagina_anterior = :p"),
                     {{QStringLiteral("f"), formularioId}, {QStringLiteral("p"), paginaId}})
               .toInt()
           > 0;
}

bool paginaTemCampos(db::Database& db, int paginaId)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Forms_Formulario_Campo WHERE pagina_id = :p"),
                     {{QStringLiteral("p"), paginaId}})
               .toInt()
           > 0;
}

bool campoEhMestre(db::Database& db, const QString& formularioId, int paginaId, const QString& modeloId)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Forms_Formulario_Pagina WHERE formulario_id = :f "
                                    "AND pagina_anterior = :p AND campo_mestre = :m"),
                     {{QStringLiteral("f"), formularioId}, {QStringLiteral("p"), paginaId},
                      {QStringLiteral("m"), modeloId}})
               .toInt()
           > 0;
}

bool formularioTemPartes(db::Database& db, const QString& formularioId)
{
    const db::Params p{{QStringLiteral("f"), formularioId}};
    return db.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM Rirod_Forms_Formulario_Pagina WHERE formulario_id = :f) + "
                                    "(SELECT COUNT(*) FROM Rirod_Forms_Formulario_Campo WHERE formulario_id = :f)"),
                     p)
               .toInt()
           > 0;
}

void moveCampo(db::Database& db, const QString& formularioId, int campoId, SentidoMovimento sentido)
{
    if (formularioId.isEmpty()) return;
    db::Transaction t(db);
    const QVariant pagina = db.scalar(QStringLiteral("SELECT pagina_id FROM Rirod_Forms_Formulario_Campo WHERE id = :id"),
                                      {{QStringLiteral("id"), campoId}});
    const QString vizinho = sentido == SentidoMovimento::Subir
        ? QStringLiteral("SELECT id, ordem FROM Rirod_Forms_Formulario_Campo WHERE formulario_id = :f AND pagina_id = :p "
                         "AND ordem < :o ORDER BY ordem DESC, id DESC")
        : QStringLiteral("SELECT id, ordem FROM Rirod_Forms_Formulario_Campo WHERE formulario_id = :f AND pagina_id = :p "
                         "AND ordem > :o ORDER BY ordem, id");
    trocaComVizinho(db, QStringLiteral("Rirod_Forms_Formulario_Campo"), campoId, vizinho,
                    {{QStringLiteral("f"), formularioId}, {QStringLiteral("p"), pagina.toInt()}});
    renumeraCampos(db, formularioId);
    t.commit();
}

void movePagina(db::Database& db, const QString& formularioId, int paginaId, SentidoMovimento sentido)
{
    if (formularioId.isEmpty()) return;
    db::Transaction t(db);
    const QString vizinho = sentido == SentidoMovimento::Subir
        ? QStringLiteral("SELECT id, ordem FROM Rirod_Forms_Formulario_Pagina WHERE formulario_id = :f AND ordem < :o "
                         "ORDER BY ordem DESC, id DESC")
        : QStringLiteral("SELECT id, ordem FROM Rirod_Forms_Formulario_Pagina WHERE formulario_id = :f AND ordem > :o "
                         "ORDER BY ordem, id");
    trocaComVizinho(db, QStringLiteral("Rirod_Forms_Formulario_Pagina"), paginaId, vizinho,
                    {{QStringLiteral("f"), formularioId}});
    renumeraPaginas(db, formularioId);
    // The fields are numbered across the form by page order.
    renumeraCampos(db, formularioId);
    t.commit();
}

void ReordenaCampos(db::Database& db, const QString& formularioId)
{
    if (formularioId.isEmpty()) return;
    db::Transaction t(db);
    renumeraCampos(db, formularioId);
    t.commit();
}

void ReordenaPaginas(db::Database& db, const QString& formularioId)
{
    if (formularioId.isEmpty()) return;
    db::Transaction t(db);
    renumeraPaginas(db, formularioId);
    t.commit();
}

void apagaCampoFormulario(db::Database& db, const QString& formularioId, int campoId)
{
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_Forms_Formulario_Campo WHERE id = :id AND formulario_id = :f"),
            {{QStringLiteral("id"), campoId}, {QStringLiteral("f"), formularioId}});
    renumeraCampos(db, formularioId);
    t.commit();
}

void apagaPaginaFormulario(db::Database& db, const QString& formularioId, int paginaId)
{
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_Forms_Formulario_Pagina WHERE id = :id AND formulario_id = :f"),
            {{QStringLiteral("id"), paginaId}, {QStringLiteral("f"), formularioId}});
    renumeraPaginas(db, formularioId);
    t.commit();
}

void mudaStatusFormulario(db::Database& db, const QString& formularioId, int status)
{
    db.exec(QStringLiteral("UPDATE Rirod_Forms_Formulario SET status = :s WHERE id = :f"),
            {{QStringLiteral("s"), status}, {QStringLiteral("f"), formularioId}});
}

DadosPrevia lePrevia(db::Database& db, const QString& formularioId)
{
    DadosPrevia d;
    const db::Params p{{QStringLiteral("f"), formularioId}};
    d.descricaoFormulario =
        db.scalar(QStringLiteral("SELECT descricao FROM Rirod_Forms_Formulario WHERE id = :f"), p).toString();
    db::Query itens = db.select(
        QStringLiteral("SELECT i.campo_id, i.ordem, i.descricao, i.valor, i.padrao FROM Rirod_Forms_Campo_Item i "
                       "WHERE i.campo_id IN (SELECT c.campo_id FROM Rirod_Forms_Formulario_Campo c "
                       "WHERE c.formulario_id = :f) ORDER BY i.campo_id, i.ordem, i.id"),
        p);
    while (itens.next()) {
        ItemPrevia i;
        i.modeloId = textoDe(itens, "campo_id");
        i.ordem = itens.value(QStringLiteral("ordem")).toInt();
        i.descricao = textoDe(itens, "descricao");
        i.valor = textoDe(itens, "valor");
        i.padrao = itens.value(QStringLiteral("padrao")).toInt() != 0;
        d.itens << i;
    }
    db::Query q = db.select(
        QStringLiteral("SELECT p.id AS pid, p.nome AS pnome, p.campo_mestre, p.valor_mestre, p.pagina_final, "
                       "p.pagina_anterior, m.id AS mid, m.nome AS mnome, m.descricao AS mdesc, m.obrigatorio, m.tipo "
                       "FROM Rirod_Forms_Formulario_Pagina p JOIN Rirod_Forms_Formulario_Campo c ON c.pagina_id = p.id "
                       "JOIN Rirod_Forms_Campo m ON m.id = c.campo_id WHERE p.formulario_id = :f "
                       "ORDER BY p.ordem, c.ordem, c.id"),
        p);
    while (q.next()) {
        LinhaPrevia l;
        l.paginaId = q.value(QStringLiteral("pid")).toInt();
        l.paginaNome = textoDe(q, "pnome");
        l.campoMestre = textoDe(q, "campo_mestre");
        l.valorMestre = textoDe(q, "valor_mestre");
        l.paginaFinal = q.value(QStringLiteral("pagina_final"));
        l.paginaAnterior = q.value(QStringLiteral("pagina_anterior"));
        l.modeloId = textoDe(q, "mid");
        l.nome = textoDe(q, "mnome");
        l.descricao = textoDe(q, "mdesc");
        l.obrigatorio = q.value(QStringLiteral("obrigatorio")).toInt() != 0;
        l.tipo = textoDe(q, "tipo");
        d.linhas << l;
    }
    return d;
}

} // namespace lavrix::integrations
