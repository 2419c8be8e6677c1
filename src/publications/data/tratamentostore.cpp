/*
 * Builds and maintains the work table through which stored publications are treated. The selection
 * is filled first, then the clone families are derived from it, then candidate rows go to the
 * staging table, and ConsolidaTrabalhoTratamento moves them to the work table and drops the helper
 * tables. After that the remaining functions read or update the work table, give publications
 * their folder, and make one clone per further folder. The steps share temporary tables of one
 * connection, so they must all be given the same Database and run in that order.
 */
#include "publications/data/tratamentostore.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/data/tratamentopublicacao.h"

#include <QSet>

namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

// Temporary table holding the chosen ids; it lives from MontaSelecaoTratamento until
// ConsolidaTrabalhoTratamento drops it.
const QString kSelecao = QStringLiteral("TratamentoSelecao");

// Columns of a candidate row; folder columns come from f (the folder) and
// t (its court), publication columns from p.
const QString kColunasCandidato = QStringLiteral(
    "Codigo_Comp, CodCliente, Cliente, Dt_Publicacao, DataDisponibilizacao, DataCadastro, NumProcesso, SoNumProcesso, "
    "Tribunal, Decisao, Atualiza, Ignorado, Desprezada, Duplicada, Exportada, IdentMov, MCliente, OutraParte, Status, "
    "StatusPrc, OrigemPub, CodPub, Importado, identPublicacao, Md5, Jornal, Vara, Cidade, OAB, Pagina");

// Builds the SELECT list of a candidate row. The values must stay in the order of
// kColunasCandidato, because the INSERT pairs them by position; a column added there needs its
// value in both branches below. The number expression fills both NumProcesso and SoNumProcesso.
QString valoresCandidato(const QString& numero, bool comPasta, const QString& pasta)
{
    // MAX always returns a row, and COALESCE turns its NULL into 0 when there is no movement code
    // 999.
    const QString mostra = s("COALESCE((SELECT MAX(cm.MostraCli) FROM Rirod_CodMov cm WHERE cm.Codigo = '999'), 0)");
    const QString comum = QStringLiteral(
        "p.data_publicacao, p.data_disponibilizacao, p.data_cadastro, %1, RetiraZeroEsquerda(%1), %2, p.texto, 0, 0, 0, 0, 0, 0, %3, ")
                              .arg(numero, comPasta ? s("t.Descricao") : s("NULL"), mostra);
    // With a folder, client and parties come from it, and a publication of status 1 starts with
    // Importado set.
    if (comPasta)
        return pasta + s(", f.Cliente, f.Cliente, ") + comum
               + s("f.OutraParte, f.Status, f.StatusPrc, 'Pub-' || COALESCE(p.publicador, ''), p.id, "
                   "CASE WHEN p.status = 1 THEN 1 ELSE 0 END, p.cod_publicacao, p.Md5, p.jornal, p.vara, p.cidade, p.OAB, p.pagina");
    // The folder is an empty string and Importado is 0. Later steps recognise these rows by the
    // empty Codigo_Comp.
    return s("'', NULL, NULL, ") + comum
           + s("NULL, NULL, NULL, 'Pub-' || COALESCE(p.publicador, ''), p.id, 0, p.cod_publicacao, p.Md5, p.jornal, p.vara, "
               "p.cidade, p.OAB, p.pagina");
}

// The columns a clone copies from its parent.
QStringList colunasCopiadasTratamento(db::Database& db)
{
    // Columns a clone must not inherit: its identity, its treatment, its folder and its link to
    // the parent. They are compared in lower case, so the entries here must be lower case too. Any
    // other column of the table is copied, including one added later.
    static const QSet<QString> proprias = {s("id"), s("status"), s("data_tratamento"), s("usuario_tratamento"),
                                           s("acao_tratamento"), s("codigo_comp"), s("cloneid")};
    // The condition is never true: the query serves for its column names and brings no rows.
    db::Query q = db.select(s("SELECT * FROM Rirod_Publicacoes WHERE 1 = 0"));
    QStringList r;
    for (int i = 0; i < q.columnCount(); ++i)
        if (!proprias.contains(q.columnName(i).toLower())) r << q.columnName(i);
    return r;
}

} // namespace

void MontaSelecaoTratamento(db::Database& db, const QList<qint64>& ids, const QDateTime& de, const QDateTime& ate)
{
    // A table left by an earlier run on this connection would make the CREATE fail.
    ApagaTabelaTemporaria(db, kSelecao);
    db.exec(QStringLiteral("CREATE TEMPORARY TABLE %1 (id BIGINT NOT NULL)").arg(kSelecao));
    db::Transaction t(db);
    // An empty list means the date range, with both ends included, and takes untreated
    // publications only. Given ids are taken whatever their status or date.
    if (ids.isEmpty()) {
        db.exec(QStringLiteral("INSERT INTO %1 (id) SELECT id FROM Rirod_Publicacoes WHERE status = 0 AND "
                               "data_publicacao >= :de AND data_publicacao <= :ate")
                    .arg(kSelecao),
                {{s("de"), de}, {s("ate"), ate}});
    } else {
        // The table has no unique key, so repeated ids are filtered out here.
        QSet<qint64> vistos;
        for (qint64 id : ids)
            if (!vistos.contains(id)) {
                vistos.insert(id);
                db.exec(QStringLiteral("INSERT INTO %1 (id) VALUES (:id)").arg(kSelecao), {{s("id"), id}});
            }
    }
    t.commit();
    db.exec(QStringLiteral("CREATE INDEX idx_tratamento_selecao ON %1 (id)").arg(kSelecao));
}

// Clone families of the selection: the parent and every clone of a
// selected clone, and a selected parent with each of its clones.
void MontaClonadasTratamento(db::Database& db)
{
    // A family is found through its root, the parent's id. Example: 10 is the parent of 11 and 12.
    // Selecting 11 gives root 10 by its CloneID; selecting 10 gives root 10 because clones point
    // to it. Either way 10, 11 and 12 enter the clone table. A publication with no parent and no
    // clones yields no root and stays out.
    CriarTabelaClonadas(db);
    const QString raizes = QStringLiteral(
        "(SELECT c.CloneID FROM Rirod_Publicacoes c JOIN %1 x ON x.id = c.id WHERE COALESCE(c.CloneID, 0) <> 0 "
        "UNION SELECT x.id FROM %1 x WHERE EXISTS (SELECT 1 FROM Rirod_Publicacoes c WHERE c.CloneID = x.id))")
                               .arg(kSelecao);
    db.exec(QStringLiteral("INSERT INTO %1 (Codigo_Comp, IdPub) SELECT COALESCE(p.codigo_comp, ''), p.id FROM Rirod_Publicacoes p "
                           "WHERE p.id IN %2 OR p.CloneID IN %2")
                .arg(TabelaClonadas, raizes));
}

void InsereCandidatosTratamento(db::Database& db, bool retiraZeros, bool porIds, const QDateTime& de, const QDateTime& ate)
{
    // Number shown in the work table: digits only, and without leading zeros when retiraZeros asks
    // for it. The same flag decides how the comparison below is made.
    const QString numero = retiraZeros ? s("RetiraZeroEsquerda(SoNumeros(COALESCE(p.numero_processo, '')))")
                                         : s("SoNumeros(COALESCE(p.numero_processo, ''))");
    const QString insere = QStringLiteral("INSERT INTO %1 (%2) ").arg(TabelaStaging, kColunasCandidato);
    // Publications eligible for the search by number. Family members are left out because each
    // already stands for one recorded folder; matching them by number would list every member
    // under all the folders of the lawsuit.
    const QString foraDasFamilias =
        QStringLiteral("p.id IN (SELECT id FROM %1) AND p.id NOT IN (SELECT IdPub FROM %2) AND COALESCE(p.numero_processo, '') <> ''")
            .arg(kSelecao, TabelaClonadas);
    // 1, 2: by the instance's lawsuit number, then its protocol number.
    for (const char* coluna : {"D_NumPrc_Sonumeros", "D_Protocolo_Sonumeros"}) {
        const QString lado = QStringLiteral("d.%1").arg(QLatin1String(coluna));
        const QString casa = retiraZeros
                                 ? QStringLiteral("RetiraZeroEsquerda(%1) = RetiraZeroEsquerda(p.numero_processo)").arg(lado)
                                 : QStringLiteral("%1 = p.numero_processo").arg(lado);
        // A publication whose number matches in several folders gets one row per folder. One that
        // matches by both columns is staged twice, and the DISTINCT of ConsolidaTrabalhoTratamento
        // removes the repetition. The court is a LEFT JOIN so that a folder without one still
        // counts.
        db.exec(insere + QStringLiteral("SELECT %1 FROM Rirod_Publicacoes p JOIN Rirod_Distribuicao d ON COALESCE(%2, '') <> '' AND %3 "
                                        "JOIN Rirod_Pastas f ON f.Codigo_Comp = d.Codigo_Comp "
                                        "LEFT JOIN Rirod_Tribunais t ON t.Codigo = f.Tribunal WHERE %4")
                             .arg(valoresCandidato(numero, true, s("f.Codigo_Comp")), lado, casa, foraDasFamilias));
    }
    // 3: the family members, each with its recorded folder (the store
    // records the folder's own code, so the indexed equality finds it).
    QString membros = QStringLiteral("p.id = c.IdPub");
    // Members come from the clone table, not from the selection, so by ids a relative that was not
    // chosen is listed as well. By date range they must meet the same status and date conditions
    // as the selection.
    if (!porIds) membros += s(" AND p.status = 0 AND p.data_publicacao >= :de AND p.data_publicacao <= :ate");
    db.exec(insere + QStringLiteral("SELECT %1 FROM %2 c JOIN Rirod_Publicacoes p ON %3 "
                                    "JOIN Rirod_Pastas f ON f.Codigo_Comp = c.Codigo_Comp "
                                    "LEFT JOIN Rirod_Tribunais t ON t.Codigo = f.Tribunal")
                         .arg(valoresCandidato(numero, true, s("f.Codigo_Comp")), TabelaClonadas, membros),
            porIds ? db::Params{} : db::Params{{s("de"), de}, {s("ate"), ate}});
    // 4: the rest of the selection, without a folder.
    db.exec(QStringLiteral("CREATE INDEX idx_staging_codpub ON %1 (CodPub)").arg(TabelaStaging));
    // Has to run last: it looks in the staging table for what the earlier steps left unmatched.
    // That includes a selected family member whose folder was not found in step 3.
    db.exec(insere + QStringLiteral("SELECT %1 FROM Rirod_Publicacoes p WHERE p.id IN (SELECT id FROM %2) AND NOT EXISTS "
                                    "(SELECT 1 FROM %3 w WHERE w.CodPub = p.id)")
                         .arg(valoresCandidato(numero, false, {}), kSelecao, TabelaStaging));
}

void ConsolidaTrabalhoTratamento(db::Database& db)
{
    const QString colunas = ColunasTrabalho().join(s(", "));
    // Sequencial is not among these columns, so the counter numbers the rows as they arrive, after
    // DISTINCT has merged the repeated ones.
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT DISTINCT %2 FROM %3").arg(TabelaTrabalho, colunas, TabelaStaging));
    ApagaTabelaTemporaria(db, TabelaStaging);
    ApagaTabelaTemporaria(db, kSelecao);
    db.exec(QStringLiteral("CREATE INDEX idx_sequencial ON %1 (Sequencial)").arg(TabelaTrabalho));
    db.exec(QStringLiteral("CREATE INDEX idx_numprocesso ON %1 (NumProcesso)").arg(TabelaTrabalho));
    db.exec(QStringLiteral("CREATE INDEX idx_codpub ON %1 (CodPub)").arg(TabelaTrabalho));
}

void DefinePastaDasPublicacoes(db::Database& db)
{
    // Fills empty folders only and takes the lowest code: rows in A1 and A3 give the publication
    // A1. Run it before PastasParaClonar, which compares with this column; while it is empty, A1
    // would also count as a further folder and get a clone.
    db.exec(QStringLiteral("UPDATE Rirod_Publicacoes SET codigo_comp = (SELECT MIN(w.Codigo_Comp) FROM %1 w WHERE w.CodPub = "
                           "Rirod_Publicacoes.id AND COALESCE(w.Codigo_Comp, '') <> '') WHERE COALESCE(codigo_comp, '') = '' AND "
                           "id IN (SELECT CodPub FROM %1 WHERE COALESCE(Codigo_Comp, '') <> '')")
                .arg(TabelaTrabalho));
}

QList<PublicacaoNaPasta> PastasParaClonar(db::Database& db)
{
    QList<PublicacaoNaPasta> pares;
    // Only publications that are not clones themselves qualify, which keeps families one level
    // deep, as the lookup by root expects. Example: publication 10 is stored in A1 and has rows in
    // A1, A3 and A5; the result is (10, A3) and (10, A5). The status of these pairs is not read
    // and stays 0.
    db::Query q = db.select(QStringLiteral(
        "SELECT DISTINCT w.CodPub, w.Codigo_Comp FROM %1 w JOIN Rirod_Publicacoes p ON p.id = w.CodPub "
        "WHERE COALESCE(p.CloneID, 0) = 0 AND COALESCE(w.Codigo_Comp, '') <> '' AND COALESCE(w.Codigo_Comp, '') <> COALESCE(p.codigo_comp, '') "
        "AND w.CodPub IN (SELECT CodPub FROM %1 GROUP BY CodPub HAVING COUNT(*) > 1) ORDER BY w.CodPub, w.Codigo_Comp")
                                .arg(TabelaTrabalho));
    while (q.next()) pares << PublicacaoNaPasta{q.value(0).toLongLong(), q.value(1).toString(), 0};
    return pares;
}

qint64 ClonaPublicacao(db::Database& db, qint64 pai, const QString& pasta)
{
    const QString lista = colunasCopiadasTratamento(db).join(s(", "));
    // An imported parent (status 1) gives an untreated copy, since the import concerned the
    // parent's folder; any other status passes on with its action. Treatment date and user start
    // empty in both cases, and CloneID receives the parent's id.
    const QString sql = QStringLiteral(
        "INSERT INTO Rirod_Publicacoes (%1, status, data_tratamento, usuario_tratamento, acao_tratamento, codigo_comp, CloneID) "
        "SELECT %1, CASE WHEN status = 1 THEN 0 ELSE status END, NULL, NULL, "
        "CASE WHEN status = 1 THEN 'TRATAMENTO_INI' ELSE acao_tratamento END, :pasta, id FROM Rirod_Publicacoes WHERE id = :pai "
        "RETURNING id").arg(lista);
    const qint64 novo = db.scalar(sql, {{s("pasta"), pasta}, {s("pai"), pai}}).toLongLong();
    // With no treatment date on the copy, this writes its audit row and no history row.
    RegistraInsercaoPublicacao(db, novo);
    return novo;
}

void TrocaPublicacaoDasLinhas(db::Database& db, qint64 velho, qint64 novo, const QString& pasta)
{
    // Importado goes back to 0 because the copy of an imported parent starts untreated. Rows of
    // the parent in other folders keep its id.
    db.exec(QStringLiteral("UPDATE %1 SET CodPub = :novo, Importado = 0 WHERE CodPub = :velho AND Codigo_Comp = :pasta").arg(TabelaTrabalho),
            {{s("novo"), novo}, {s("velho"), velho}, {s("pasta"), pasta}});
}

QList<PublicacaoNaPasta> PublicacoesJaImportadas(db::Database& db)
{
    QList<PublicacaoNaPasta> pares;
    // The movement must be in the row's own folder; the same content in another folder does not
    // count. Both keys are compared in upper case, and rows without a key are left out.
    db::Query q = db.select(QStringLiteral(
        "SELECT DISTINCT w.CodPub, w.Codigo_Comp, p.status FROM %1 w JOIN Rirod_Publicacoes p ON p.id = w.CodPub "
        "WHERE COALESCE(w.Md5, '') <> '' AND EXISTS (SELECT 1 FROM Rirod_ProcMov m WHERE m.Codigo_Comp = w.Codigo_Comp "
        "AND UPPER(m.Md5Pub) = UPPER(w.Md5)) ORDER BY w.CodPub")
                                .arg(TabelaTrabalho));
    while (q.next()) pares << PublicacaoNaPasta{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toInt()};
    return pares;
}

void MarcaLinhasJaImportadas(db::Database& db, qint64 codPub)
{
    // Goes by publication, not by folder: every work row of the publication is marked imported and
    // its other three marks are cleared.
    db.exec(QStringLiteral("UPDATE %1 SET Ignorado = 0, Importado = 1, Desprezada = 0, Duplicada = 0 WHERE CodPub = :id")
                .arg(TabelaTrabalho),
            {{s("id"), codPub}});
}

void PastasPorNumeroTratamento(db::Database& db)
{
    // Names the outer table, so that the subqueries below refer to the row being updated.
    const QString chave = s("RetiraZeroEsquerda(RovOzuz.NumProcesso)");
    const QString pasta = QStringLiteral(
        "FROM Rirod_Pastas f WHERE RetiraZeroEsquerda(SoNumeros(f.NumPrc1)) = %1 OR RetiraZeroEsquerda(SoNumeros(f.NumPrc2)) = %1 "
        "OR RetiraZeroEsquerda(SoNumeros(f.NumPrc3)) = %1 OR RetiraZeroEsquerda(SoNumeros(f.NumPrc4)) = %1")
                              .arg(chave);
    // If several folders carry the number, MIN and the ordered LIMIT 1 settle on the same one, so
    // court and client belong to the chosen folder. The closing EXISTS leaves rows without a match
    // untouched instead of setting them to NULL.
    db.exec(QStringLiteral("UPDATE RovOzuz SET Codigo_Comp = (SELECT MIN(f.Codigo_Comp) %1), "
                           "Tribunal = (SELECT f.Tribunal %1 ORDER BY f.Codigo_Comp LIMIT 1), "
                           "CodCliente = (SELECT f.Cliente %1 ORDER BY f.Codigo_Comp LIMIT 1), "
                           "Cliente = (SELECT f.Cliente %1 ORDER BY f.Codigo_Comp LIMIT 1) "
                           "WHERE COALESCE(Codigo_Comp, '') = '' AND COALESCE(NumProcesso, '') <> '' AND EXISTS (SELECT 1 %1)")
                .arg(pasta));
}

QList<LinhaSemPasta> LinhasSemPasta(db::Database& db)
{
    QList<LinhaSemPasta> r;
    // An absent folder may be NULL or an empty string; both count as none.
    db::Query q = db.select(s("SELECT Sequencial, Codigo_Comp, Cliente, Dt_Publicacao, NumProcesso, Tribunal, Decisao FROM RovOzuz "
                              "WHERE COALESCE(Codigo_Comp, '') = '' ORDER BY Sequencial"));
    while (q.next()) {
        LinhaSemPasta l;
        l.sequencial = q.value(0).toInt();
        l.pasta = q.value(1).toString();
        l.cliente = q.value(2).toString();
        l.publicacao = q.value(3).toDateTime();
        l.numero = q.value(4).toString();
        l.tribunal = q.value(5).toString();
        l.decisao = q.value(6).toString();
        r << l;
    }
    return r;
}

int LinhasDoTrabalho(db::Database& db) { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(TabelaTrabalho)).toInt(); }

QList<MarcasLinha> MarcasDasLinhas(db::Database& db)
{
    QList<MarcasLinha> r;
    db::Query q = db.select(QStringLiteral("SELECT Sequencial, NumProcesso, Ignorado, Desprezada, Importado FROM %1 ORDER BY Sequencial")
                                .arg(TabelaTrabalho));
    while (q.next())
        r << MarcasLinha{q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt() != 0, q.value(3).toInt() != 0,
                         q.value(4).toInt() != 0};
    return r;
}

} // namespace lavrix::publications
