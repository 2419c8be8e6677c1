/*
 * Holds the SQL of the import over the caller's database connection. LinhasEscolhidas supplies the
 * pending rows of the work table, the lookups tell what is already known of a publication or
 * folder, and MarcaLinhaImportada closes a row so that it is not picked again. MovimentosDataVenia
 * and ConcluiDataVenia both read Datav_insert, so its rows must stay in place until the second has
 * run. No function here opens a transaction, so steps that belong together must be grouped by the
 * caller.
 */
#include "publications/data/importacaostore.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

} // namespace

// Requested rows without a folder, or already imported, are left out without notice, so the result
// can be shorter than the request. It follows Sequencial, not the order of the numbers passed in.
QList<LinhaImportacao> LinhasEscolhidas(db::Database& db, const QList<int>& sequenciais)
{
    QList<LinhaImportacao> r;
    // Nothing chosen means nothing to fetch; this also keeps an empty list out of the IN
    // condition.
    if (sequenciais.isEmpty()) return r;
    QVariantList valores;
    for (int v : sequenciais) valores << v;
    const db::SqlCondition escolhidos = db::SqlCondition::in(s("Sequencial"), valores);
    db::Query q = db.select(QStringLiteral("SELECT Sequencial, Codigo_Comp, Atualiza, Dt_Publicacao, NumProcesso, OrigemPub, "
                                           "DataDisponibilizacao, MCliente, CodPub, Decisao, Md5 FROM RovOzuz WHERE %1 "
                                           "AND COALESCE(Codigo_Comp, '') <> '' AND COALESCE(Importado, 0) = 0 ORDER BY Sequencial")
                                .arg(escolhidos.text()),
                            escolhidos.params());
    while (q.next()) {
        LinhaImportacao l;
        // Columns are read by position, 0 to 10, in the order of the SELECT. A new column belongs
        // at its end, or every index after it must be moved.
        l.sequencial = q.value(0).toInt();
        l.pasta = q.value(1).toString();
        l.atualiza = q.value(2).toInt() != 0;
        l.dtPublicacao = q.value(3).toDateTime();
        l.numProcesso = q.value(4).toString();
        l.origemPub = q.value(5).toString();
        l.dataDisponibilizacao = q.value(6).toDateTime();
        l.mCliente = q.value(7).toInt() != 0;
        l.codPub = q.value(8).toLongLong();
        l.texto = q.value(9).toString();
        l.md5 = q.value(10).toString();
        r << l;
    }
    return r;
}

// Importado = 1 takes the row out of what LinhasEscolhidas returns. The discarded, ignored and
// duplicate marks are cleared in the same statement, so an imported row carries none of them.
void MarcaLinhaImportada(db::Database& db, int sequencial, qint64 identMov)
{
    db.exec(s("UPDATE RovOzuz SET Desprezada = 0, Ignorado = 0, Importado = 1, Duplicada = 0, IdentMov = :i, Atualiza = 1 "
              "WHERE Sequencial = :s"),
            {{s("i"), identMov}, {s("s"), sequencial}});
}

// MAX gives one row in any case: the highest Ident when several movements match, and NULL, read as
// 0, when none does. A result of 0 therefore means no movement. Both sides go through dateOf, so
// the time of day stored in Data does not matter.
qint64 MovimentoDaPublicacao(db::Database& db, const QString& pasta, qint64 codPub, const QString& origem, const QDate& data)
{
    return db
        .scalar(QStringLiteral("SELECT MAX(Ident) FROM Rirod_ProcMov WHERE Codigo_Comp = :p AND integracao_id = :cod AND "
                               "integracao_ident = :orig AND %1 = %2")
                    .arg(db.dialect().dateOf(s("Data")), db.dialect().dateOf(s(":d"))),
                {{s("p"), pasta}, {s("cod"), codPub}, {s("orig"), origem}, {s("d"), data}})
        .toLongLong();
}

// The code -1 is what RegistroRodOdu gives a publication without a provider code. Many can share
// it, so it is excluded here: asking for -1 is always false, instead of matching some unrelated
// movement of the folder.
bool PublicacaoTemMovimento(db::Database& db, qint64 codPub, const QString& pasta)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_ProcMov WHERE integracao_id <> -1 AND integracao_id = :cod AND Codigo_Comp = :p"),
                     {{s("cod"), codPub}, {s("p"), pasta}})
               .toInt()
           > 0;
}

// An unknown id also gives 0, so the result cannot tell a missing publication from one whose
// status is 0.
int StatusDaPublicacao(db::Database& db, qint64 id)
{
    return db.scalar(s("SELECT status FROM Rirod_Publicacoes WHERE id = :id"), {{s("id"), id}}).toInt();
}

// Counts rows instead of comparing StatusDaPublicacao with 1: for an id that does not exist this
// gives false, whereas the comparison would see 0 and take it as not imported. A NULL status
// counts as false too.
bool PublicacaoNaoImportada(db::Database& db, qint64 id)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Publicacoes WHERE id = :id AND status <> 1"), {{s("id"), id}}).toInt() > 0;
}

// Replaces whatever folder the publication had; an unknown id changes nothing.
void PoePublicacaoNaPasta(db::Database& db, qint64 id, const QString& pasta)
{
    db.exec(s("UPDATE Rirod_Publicacoes SET codigo_comp = :p WHERE id = :id"), {{s("p"), pasta}, {s("id"), id}});
}

void AuditaClones(db::Database& db, const QString& usuario, const QString& operacao, qint64 pai, const QString& ids)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1, par2, par5, valor) "
                           "VALUES (:u, %1, 'ImportPub', :op, 'Clones', :p2, :p5, 0)")
                .arg(db.dialect().now()),
            {{s("u"), usuario.left(30)}, {s("op"), operacao}, {s("p2"), s("Pai:") + QString::number(pai)}, {s("p5"), ids}});
}

// The stored publication date may equal either of the two dates passed in, compared by day. The
// key must match as well, and rows of publishers other than the two named stay.
void RetiraIgnoradaImportada(db::Database& db, const QDate& publicacao, const QDate& disponibilizacao, const QString& chave)
{
    db.exec(QStringLiteral("DELETE FROM Rirod_Publicacoes_Ignoradas WHERE %1 IN (%2, %3) AND chave_md5 = :chave AND "
                           "cod_publicador IN ('rododuArquivo', 'Pub-Arquivo')")
                .arg(db.dialect().dateOf(s("data_publicacao")), db.dialect().dateOf(s(":p")), db.dialect().dateOf(s(":d"))),
            {{s("p"), publicacao}, {s("d"), disponibilizacao}, {s("chave"), chave}});
}

// Takes no date, so every discarded row with this key goes, whatever its day. The publisher test
// is wider than in RetiraIgnoradaImportada: any code starting with "Pub-" matches.
void RetiraDesprezadaImportada(db::Database& db, const QString& chave)
{
    db.exec(s("DELETE FROM Rirod_Publicacoes_Desprezadas WHERE chave_processo = :chave AND "
              "(cod_publicador = 'rododuArquivo' OR cod_publicador LIKE 'Pub-%')"),
            {{s("chave"), chave}});
}

InstanciaAtual InstanciaAtualDaPasta(db::Database& db, const QString& pasta, bool comCodigo)
{
    const db::Params p{{s("p"), pasta}};
    // Shared by the two queries on Rirod_Distribuicao so that the court and the code come from the
    // same row: the lowest D_Codigo among those marked current. Changing the order in one of them
    // could pair the court of one instance with the code of another.
    const QString atual = s("FROM Rirod_Distribuicao d WHERE d.Codigo_Comp = :p AND d.D_Atual = 1 ORDER BY d.D_Codigo LIMIT 1");
    InstanciaAtual r;
    r.tribunal = db.scalar(s("SELECT d.D_Tribunal ") + atual, p).toString();
    r.idPasta = db.scalar(s("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :p"), p);
    // Without comCodigo the field keeps its initial value, and the query is not run.
    if (comCodigo) r.codigo = db.scalar(s("SELECT d.D_Codigo ") + atual, p);
    return r;
}

// The pattern "%" plus the digits matches a key that ends in them, whatever comes before. With
// empty digits the pattern is "%" alone, and the id decides by itself.
void MarcaHistoricoImportado(db::Database& db, qint64 codPub, const QString& digitos)
{
    db.exec(QStringLiteral("UPDATE Rirod_PluvoHistorico SET importado = 1, dt_importado = %1 WHERE id = :cod AND chave LIKE :k")
                .arg(db.dialect().now()),
            {{s("cod"), codPub}, {s("k"), s("%") + digitos}});
}

QList<QVariantMap> MovimentosDataVenia(db::Database& db, const QString& descricaoLayout, const QString& observacao, bool comCodigo)
{
    // The inner join drops rows whose folder does not exist, and fold on both sides lets codes
    // match that differ in their folded-away form. The subquery picks the current instance by the
    // same rule as InstanciaAtualDaPasta.
    db::Query q = db.select(QStringLiteral("SELECT p.Codigo_Comp, p.id_pasta, v.DT_mov, p.Advogado, v.Atualiza, v.teto_mov, "
                                           "p.Tribunal, (SELECT d.D_Codigo FROM Rirod_Distribuicao d WHERE d.Codigo_Comp = "
                                           "p.Codigo_Comp AND d.D_Atual = 1 ORDER BY d.D_Codigo LIMIT 1) FROM Datav_insert v "
                                           "JOIN Rirod_Pastas p ON fold(p.Codigo_Comp) = fold(v.Codigo_comp)"));
    QList<QVariantMap> movimentos;
    while (q.next()) {
        // The keys are the field names for the caller's movement record. MCliente is filled from
        // the Atualiza column, index 4, and D_Codigo is added below on request, so without
        // comCodigo the key is absent rather than empty.
        QVariantMap m{{s("Codigo_Comp"), q.value(0)}, {s("id_pasta"), q.value(1)}, {s("Data"), q.value(2)},
                      {s("Advogado"), q.value(3)},    {s("CodMov"), s("999")},    {s("MCliente"), q.value(4)},
                      {s("Descricao"), q.value(5)},   {s("Tribunal"), q.value(6)}, {s("integracao"), 1},
                      {s("integracao_ident"), descricaoLayout}, {s("Obs_expl"), observacao}};
        if (comCodigo) m.insert(s("D_Codigo"), q.value(7));
        movimentos << m;
    }
    return movimentos;
}

// Writes one audit record for each row of Datav_insert, so a folder with three movements gets
// three. The folders' check date is then set in a single update, where DISTINCT reduces those
// three to one.
void ConcluiDataVenia(db::Database& db, const QString& usuario)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1, valor) SELECT :u, %1, 'TProcMov', "
                           "'Inserir', Codigo_comp, 0 FROM Datav_insert")
                .arg(db.dialect().now()),
            {{s("u"), usuario.left(30)}});
    db.exec(QStringLiteral("UPDATE Rirod_Pastas SET Dt_UltCheck = %1 WHERE Codigo_Comp IN (SELECT DISTINCT Codigo_comp FROM Datav_insert)")
                .arg(db.dialect().now()));
}

} // namespace lavrix::publications
