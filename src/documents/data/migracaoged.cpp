/*
 * Supplies the reads and the work table for moving old documents into the document tables. The old
 * sources (contracts, folders, movements) are returned in one common record shape, and index rows
 * are looked up while pending and marked once migrated. The work table is created, filled, read in
 * order and dropped, all on the same connection, because a temporary table is visible only there.
 */
#include "documents/data/migracaoged.h"

#include "platform/db/query.h"

namespace lavrix::documents {

std::optional<IndiceDisys> IndiceDisysPendente(db::Database& db, const QString& codDocto)
{
    // COALESCE matters for rows never marked: NULL <> 'migrado' is not true in SQL, so they would
    // be skipped without it. Rows lacking either key are passed over, and the lowest ID wins among
    // the rest.
    db::Query q = db.select(QStringLiteral("SELECT COD_DOCTO, DESCR_CHAVE1, DESCR_CHAVE5 FROM rirod_ged_disys "
                                           "WHERE COD_DOCTO = :c AND COALESCE(statusaux, '') <> :m "
                                           "AND COALESCE(DESCR_CHAVE1, '') <> '' AND COALESCE(DESCR_CHAVE5, '') <> '' ORDER BY ID"),
                            {{QStringLiteral("c"), codDocto}, {QStringLiteral("m"), QStringLiteral("migrado")}});
    if (!q.next()) return std::nullopt;
    return IndiceDisys{q.text(QStringLiteral("COD_DOCTO")), q.text(QStringLiteral("DESCR_CHAVE1")), q.text(QStringLiteral("DESCR_CHAVE5"))};
}

// Marks every row with the code, including those with incomplete keys, so the next
// IndiceDisysPendente call for it returns nullopt.
void MarcaDisysMigrado(db::Database& db, const QString& codDocto)
{
    db.exec(QStringLiteral("UPDATE rirod_ged_disys SET statusaux = :m WHERE COD_DOCTO = :c"),
            {{QStringLiteral("m"), QStringLiteral("migrado")}, {QStringLiteral("c"), codDocto}});
}

// Nullopt means that the movement does not exist; a movement with an empty folder code still
// returns a string.
std::optional<QString> PastaDaMovimentacaoMigracao(db::Database& db, int ident)
{
    db::Query q = db.select(QStringLiteral("SELECT Codigo_Comp FROM Rirod_ProcMov WHERE Ident = :i"), {{QStringLiteral("i"), ident}});
    if (!q.next()) return std::nullopt;
    return q.text(QStringLiteral("Codigo_Comp"));
}

bool PastaExisteMigracao(db::Database& db, const QString& codigoComp)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = :c"), {{QStringLiteral("c"), codigoComp}}).toInt() > 0;
}

// Owner kind, code and name must all match, so the same name under another owner does not count.
bool DocumentoNomeExisteMigracao(db::Database& db, const QString& tabela, const QString& codigo, const QString& nome)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Tabela_OR = :t AND Codigo_OR = :c AND Nome = :n"),
                     {{QStringLiteral("t"), tabela}, {QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}})
               .toInt()
           > 0;
}

QList<DocumentoAntigo> DocumentosContratosAntigos(db::Database& db)
{
    db::Query q = db.select(QStringLiteral("SELECT Contrato, PathDoc, Descricao FROM Rirod_Doc_Contrato ORDER BY Id_Doc"));
    QList<DocumentoAntigo> l;
    while (q.next())
        l.append({q.text(QStringLiteral("Contrato")), q.text(QStringLiteral("PathDoc")), q.text(QStringLiteral("Descricao")), 0});
    return l;
}

QList<DocumentoAntigo> DocumentosPastasAntigos(db::Database& db)
{
    // Folders with a NULL or empty Documento are left out; the others carry a null description,
    // since no description is selected here.
    db::Query q = db.select(QStringLiteral("SELECT Codigo_Comp, Documento FROM Rirod_Pastas "
                                           "WHERE COALESCE(Documento, '') <> '' ORDER BY Codigo_Comp"));
    QList<DocumentoAntigo> l;
    while (q.next()) l.append({q.text(QStringLiteral("Codigo_Comp")), q.text(QStringLiteral("Documento")), QString(), 0});
    return l;
}

QList<DocumentoAntigo> DocumentosMovimentacoesAntigos(db::Database& db, bool comCodigo)
{
    // The inner join drops movements whose code is not in Rirod_CodMov; the left join keeps them,
    // with no description.
    const QString juncao = comCodigo ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN");
    db::Query q = db.select(QStringLiteral("SELECT M.Codigo_Comp, M.Ident, M.Documento, C.Descricao FROM Rirod_ProcMov M ") + juncao
                            + QStringLiteral(" Rirod_CodMov C ON C.Codigo = M.CodMov WHERE COALESCE(M.Documento, '') <> '' ORDER BY M.Ident"));
    QList<DocumentoAntigo> l;
    while (q.next())
        l.append({q.text(QStringLiteral("Codigo_Comp")), q.text(QStringLiteral("Documento")), q.text(QStringLiteral("Descricao")),
                  q.toInt(QStringLiteral("Ident"))});
    return l;
}

void CriaTabelaMigracaoGed(db::Database& db)
{
    // Dropping any earlier table first lets a repeated run start empty; otherwise CREATE would
    // fail on the existing name.
    ApagaTabelaMigracaoGed(db);
    db.exec(QStringLiteral("CREATE TEMPORARY TABLE temp_rirod_migra (Ordem INTEGER NOT NULL, Tabela_or VARCHAR(60), "
                           "Codigo_or VARCHAR(70), Descricao VARCHAR(255), Caminho VARCHAR(500), ID_Lig INTEGER, ID_OR INTEGER)"));
}

void PreencheTabelaMigracaoGed(db::Database& db, const QList<core::TMigra>& registros)
{
    // Clearing and filling share a transaction, so a failed insert does not leave a half-filled
    // table. CriaTabelaMigracaoGed must have run before.
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM temp_rirod_migra"));
    // Incremented before use, so three records get 1, 2 and 3. LeTabelaMigracaoGed sorts by this
    // number to give back the list order, which SQL does not keep by itself.
    int ordem = 0;
    for (const core::TMigra& r : registros)
        db.exec(QStringLiteral("INSERT INTO temp_rirod_migra (Ordem, Tabela_or, Codigo_or, Descricao, Caminho, ID_Lig, ID_OR) "
                               "VALUES (:o, :t, :c, :d, :p, :l, :i)"),
                {{QStringLiteral("o"), ++ordem}, {QStringLiteral("t"), r.tabelaOr}, {QStringLiteral("c"), r.codigoOr},
                 {QStringLiteral("d"), r.descricao}, {QStringLiteral("p"), r.caminho}, {QStringLiteral("l"), r.idLig},
                 {QStringLiteral("i"), r.idOr}});
    t.commit();
}

QList<core::TMigra> LeTabelaMigracaoGed(db::Database& db)
{
    db::Query q = db.select(QStringLiteral("SELECT Tabela_or, Codigo_or, Descricao, Caminho, ID_Lig, ID_OR FROM temp_rirod_migra ORDER BY Ordem"));
    QList<core::TMigra> l;
    while (q.next())
        l.append({q.text(QStringLiteral("Tabela_or")), q.text(QStringLiteral("Codigo_or")), q.text(QStringLiteral("Descricao")),
                  q.text(QStringLiteral("Caminho")), q.toInt(QStringLiteral("ID_Lig")), q.toInt(QStringLiteral("ID_OR"))});
    return l;
}

void ApagaTabelaMigracaoGed(db::Database& db)
{
    // IF EXISTS makes the call valid before the first creation, which CriaTabelaMigracaoGed relies
    // on.
    db.exec(QStringLiteral("DROP TABLE IF EXISTS temp_rirod_migra"));
}

} // namespace lavrix::documents
