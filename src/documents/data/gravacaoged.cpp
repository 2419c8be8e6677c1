/*
 * Builds and runs the statements that write Rirod_Ged_Main and the link, history and tag rows that
 * hang on it. Insert and update share one column list, in which each name doubles as its own
 * placeholder, and both first pass the record through preparaGravacaoGed, which changes the
 * caller's object. New versions and status changes take another path: an UPDATE guarded by the
 * status that was read, whose affected-row count tells whether the row was still in that state.
 * Reading a row back yields the full record that an update needs.
 */
#include "documents/data/gravacaoged.h"

#include "core/datamodule/tdatam_ger.h"
#include "documents/rules/nomesged.h"
#include "platform/db/query.h"

#include <QStringList>

namespace lavrix::documents {

namespace {

// ID_doc is absent because the database generates it on insert. Each name here needs an entry of
// the same spelling in valoresGed, since both statements bind it as ":" plus the name.
const QStringList& colunasGravacaoGed()
{
    static const QStringList c = {
        QStringLiteral("Tabela_OR"), QStringLiteral("Codigo_OR"), QStringLiteral("Id_OR"), QStringLiteral("Descricao"),
        QStringLiteral("Link"), QStringLiteral("Data"), QStringLiteral("Nome"), QStringLiteral("Responsavel"),
        QStringLiteral("Unidade"), QStringLiteral("Seguranca"), QStringLiteral("Arquivo"), QStringLiteral("Arq_tipo"),
        QStringLiteral("Arq_Versao"), QStringLiteral("Arq_Status"), QStringLiteral("Arq_usuario"),
        QStringLiteral("Arq_nick"), QStringLiteral("Data_morto"), QStringLiteral("PagIni"), QStringLiteral("PagFim"),
        QStringLiteral("Texto"), QStringLiteral("Obs"), QStringLiteral("chaveSync"), QStringLiteral("id_pasta")};
    return c;
}

// A null string becomes a typed SQL NULL, while an empty one that is not null stays an empty
// string: QString() gives NULL, QString("") gives ''.
QVariant textoOuNuloGed(const QString& t) { return t.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }
QVariant dataOuNuloGed(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDateTime>()); }

db::Params valoresGed(const DocumentoGed& d)
{
    // Three groups of columns depart from the plain null mapping. Responsavel turns null into '',
    // Arq_Status turns empty into NaoProcessado, and Id_OR and Arq_Versao are bound as they are,
    // so 0 stays 0. The status default matters later: the guarded updates test Arq_Status = :de,
    // which a NULL would never satisfy.
    return {{QStringLiteral("Tabela_OR"), textoOuNuloGed(d.tabelaOr)},
            {QStringLiteral("Codigo_OR"), textoOuNuloGed(d.codigoOr)},
            {QStringLiteral("Id_OR"), d.idOr},
            {QStringLiteral("Descricao"), textoOuNuloGed(d.descricao)},
            {QStringLiteral("Link"), textoOuNuloGed(d.link)},
            {QStringLiteral("Data"), dataOuNuloGed(d.data)},
            {QStringLiteral("Nome"), textoOuNuloGed(d.nome)},
            {QStringLiteral("Responsavel"), d.responsavel.isNull() ? QString(QLatin1String("")) : d.responsavel},
            {QStringLiteral("Unidade"), textoOuNuloGed(d.unidade)},
            {QStringLiteral("Seguranca"), textoOuNuloGed(d.seguranca)},
            {QStringLiteral("Arquivo"), d.arquivo.isValid() ? d.arquivo : QVariant(QMetaType::fromType<QByteArray>())},
            {QStringLiteral("Arq_tipo"), textoOuNuloGed(d.arqTipo)},
            {QStringLiteral("Arq_Versao"), d.arqVersao},
            {QStringLiteral("Arq_Status"), d.arqStatus.isEmpty() ? status_ged::NaoProcessado : d.arqStatus},
            {QStringLiteral("Arq_usuario"), textoOuNuloGed(d.arqUsuario)},
            {QStringLiteral("Arq_nick"), textoOuNuloGed(d.arqNick)},
            {QStringLiteral("Data_morto"), dataOuNuloGed(d.dataMorto)},
            {QStringLiteral("PagIni"), d.pagIni.isValid() ? d.pagIni : QVariant(QMetaType::fromType<int>())},
            {QStringLiteral("PagFim"), d.pagFim.isValid() ? d.pagFim : QVariant(QMetaType::fromType<int>())},
            {QStringLiteral("Texto"), textoOuNuloGed(d.texto)},
            {QStringLiteral("Obs"), textoOuNuloGed(d.obs)},
            {QStringLiteral("chaveSync"), textoOuNuloGed(d.chaveSync)},
            {QStringLiteral("id_pasta"), d.idPasta.isValid() ? d.idPasta : QVariant(QMetaType::fromType<int>())}};
}

// The rules every save applies to the row itself.
void preparaGravacaoGed(db::Database& db, DocumentoGed& d)
{
    // Must come first: the "Pastas" test below and the "Debite" test in InsereDocumentoGed compare
    // the normalised kind.
    d.tabelaOr = BarrasSimplesGed(d.tabelaOr);
    // An id already set by the caller is kept; only a null or zero one is looked up by folder
    // code.
    if (d.tabelaOr == QLatin1String("Pastas") && (d.idPasta.isNull() || d.idPasta.toInt() == 0)) {
        const QVariant id = db.scalar(QStringLiteral("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :c"),
                                      {{QStringLiteral("c"), d.codigoOr}});
        // An unknown folder code leaves idPasta as it was, so the save goes on with NULL for an
        // invalid value or with the 0 it held.
        if (id.isValid() && !id.isNull()) d.idPasta = id.toInt();
    }
}

// Reads the row the query stands on, so next() must have returned true before. Columns are fetched
// by name, which makes their order in the SELECT irrelevant.
DocumentoGed leLinhaGed(db::Query& q)
{
    DocumentoGed d;
    d.idDoc = q.toInt(QStringLiteral("ID_doc"));
    d.tabelaOr = q.text(QStringLiteral("Tabela_OR"));
    d.codigoOr = q.text(QStringLiteral("Codigo_OR"));
    d.idOr = q.toInt(QStringLiteral("Id_OR"));
    d.descricao = q.text(QStringLiteral("Descricao"));
    d.link = q.text(QStringLiteral("Link"));
    d.data = q.dateTime(QStringLiteral("Data"));
    d.nome = q.text(QStringLiteral("Nome"));
    d.responsavel = q.text(QStringLiteral("Responsavel"));
    d.unidade = q.text(QStringLiteral("Unidade"));
    d.seguranca = q.text(QStringLiteral("Seguranca"));
    d.arquivo = q.value(QStringLiteral("Arquivo"));
    d.arqTipo = q.text(QStringLiteral("Arq_tipo"));
    d.arqVersao = q.toInt(QStringLiteral("Arq_Versao"));
    d.arqStatus = q.text(QStringLiteral("Arq_Status"));
    d.arqUsuario = q.text(QStringLiteral("Arq_usuario"));
    d.arqNick = q.text(QStringLiteral("Arq_nick"));
    d.dataMorto = q.dateTime(QStringLiteral("Data_morto"));
    d.pagIni = q.value(QStringLiteral("PagIni"));
    d.pagFim = q.value(QStringLiteral("PagFim"));
    d.texto = q.text(QStringLiteral("Texto"));
    d.obs = q.text(QStringLiteral("Obs"));
    d.chaveSync = q.text(QStringLiteral("chaveSync"));
    d.idPasta = q.value(QStringLiteral("id_pasta"));
    return d;
}

} // namespace

// Kept apart from the insert, which gets the setting as an argument and never asks the data module
// itself.
OpcoesGravacaoGed LeOpcoesGravacaoGed()
{
    OpcoesGravacaoGed o;
    o.concatenaNumeroDebite = core::datamGer().LeParametroLogico(QStringLiteral("ConcatenaNumeroNomeOrigDebite"));
    return o;
}

int InsereDocumentoGed(db::Database& db, DocumentoGed& doc, const OpcoesGravacaoGed& opcoes)
{
    db::Transaction t(db);
    preparaGravacaoGed(db, doc);
    // With code "1234" and description "Taxi" the row stores "1234 - Taxi". The prefix is written
    // into doc itself, so inserting the same object twice would give "1234 - 1234 - Taxi".
    // AtualizaDocumentoGed adds no prefix, so saving the inserted record again keeps the text.
    if (opcoes.concatenaNumeroDebite && doc.tabelaOr == QLatin1String("Debite"))
        doc.descricao = doc.codigoOr + QStringLiteral(" - ") + doc.descricao;
    QStringList marcas;
    // The markers follow the order of the column list, so the two halves of the INSERT line up.
    for (const QString& c : colunasGravacaoGed()) marcas << QLatin1Char(':') + c;
    const int id = db.scalar(QStringLiteral("INSERT INTO Rirod_Ged_Main (%1) VALUES (%2) RETURNING ID_doc")
                                 .arg(colunasGravacaoGed().join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                             valoresGed(doc))
                       .toInt();
    // Needs the generated id, hence after the main row. The viewer finds folder documents through
    // these link rows, so a "Pastas" document without one would not be listed.
    db.exec(QStringLiteral("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) "
                           "VALUES (:t, :c, :i, :d)"),
            {{QStringLiteral("t"), doc.tabelaOr},
             {QStringLiteral("c"), doc.codigoOr},
             {QStringLiteral("i"), doc.idOr},
             {QStringLiteral("d"), id}});
    t.commit();
    // Set only after the commit, so a failed insert leaves idDoc untouched, although the other
    // prepared fields have already changed.
    doc.idDoc = id;
    return id;
}

// Every listed column is overwritten, so doc has to be a complete record, such as one from
// LeDocumentoGed: a field left at its default replaces the stored value. The link row in
// Rirod_GEDlig is not touched, and there is no status guard.
void AtualizaDocumentoGed(db::Database& db, DocumentoGed& doc)
{
    db::Transaction t(db);
    preparaGravacaoGed(db, doc);
    QStringList sets;
    for (const QString& c : colunasGravacaoGed()) sets << c + QStringLiteral(" = :") + c;
    db::Params p = valoresGed(doc);
    // The key has its own name so that it cannot clash with a column placeholder in the SET list.
    p.insert(QStringLiteral("id_doc_ged"), doc.idDoc);
    db.exec(QStringLiteral("UPDATE Rirod_Ged_Main SET %1 WHERE ID_doc = :id_doc_ged").arg(sets.join(QStringLiteral(", "))), p);
    t.commit();
}

void ApagaDocumentosGed(db::Database& db, const QList<int>& ids)
{
    if (ids.isEmpty()) return;
    // One transaction spans all ids, so a failure on any of them keeps the whole batch.
    db::Transaction t(db);
    for (int id : ids) {
        const db::Params p = {{QStringLiteral("d"), id}};
        // Dependent rows go before the main row, so at no step does a tag, version or link refer
        // to a deleted document.
        db.exec(QStringLiteral("DELETE FROM Rirod_ged_Meta WHERE MD_IDDOC = :d"), p);
        db.exec(QStringLiteral("DELETE FROM Rirod_Ged_Hist WHERE Id_doc = :d"), p);
        db.exec(QStringLiteral("DELETE FROM Rirod_GEDlig WHERE Id_id_doc = :d"), p);
        db.exec(QStringLiteral("DELETE FROM Rirod_Ged_Main WHERE ID_doc = :d"), p);
    }
    t.commit();
}

bool GravaVersaoGed(db::Database& db, const NovaVersaoGed& v)
{
    db::Transaction t(db);
    db::Params p = {{QStringLiteral("d"), v.idDoc},
                    {QStringLiteral("de"), v.statusLido},
                    {QStringLiteral("para"), status_ged::Guardado},
                    {QStringLiteral("versao"), v.versao},
                    {QStringLiteral("nick"), v.nick},
                    {QStringLiteral("link"), v.link},
                    {QStringLiteral("tipo"), v.arqTipo},
                    {QStringLiteral("usuario"), v.usuario}};
    QString sql = QStringLiteral("UPDATE Rirod_Ged_Main SET Arq_Versao = :versao, Arq_nick = :nick, Link = :link, Arq_tipo = :tipo, "
                                 "Arq_Status = :para, Arq_usuario = :usuario");
    // A typed null counts as valid here and writes NULL; only an invalid variant leaves the column
    // alone.
    if (v.texto.isValid()) {
        sql += QStringLiteral(", Texto = :texto");
        p.insert(QStringLiteral("texto"), v.texto);
    }
    sql += QStringLiteral(" WHERE ID_doc = :d AND Arq_Status = :de");
    // Status alone cannot show that a document was returned and then taken by someone else. If it
    // was read as held by A and B holds it now, the status still matches but the holder does not,
    // and no row is updated.
    if (v.statusLido == status_ged::Retirado) {
        sql += QStringLiteral(" AND Arq_usuario = :titular");
        p.insert(QStringLiteral("titular"), v.titularLido);
    }
    // The guard runs before the history insert, so a lost race leaves no version row behind.
    if (db.exec(sql, p) != 1) return false;
    db.exec(QStringLiteral("INSERT INTO Rirod_Ged_Hist (Id_doc, Data_hist, Hist_versao, Hist_link, Hist_Nick, Hist_usuario) "
                           "VALUES (:d, :data, :versao, :link, :nick, :usuario)"),
            {{QStringLiteral("d"), v.idDoc},
             {QStringLiteral("data"), v.data},
             {QStringLiteral("versao"), v.versao},
             {QStringLiteral("link"), v.link},
             {QStringLiteral("nick"), v.nick},
             {QStringLiteral("usuario"), v.histUsuario.isNull() ? QString(QLatin1String("")) : v.histUsuario}});
    t.commit();
    return true;
}

bool MudaStatusGed(db::Database& db, const MudancaStatusGed& m)
{
    db::Params p = {{QStringLiteral("d"), m.idDoc}, {QStringLiteral("de"), m.de}, {QStringLiteral("para"), m.para}};
    QString sql = QStringLiteral("UPDATE Rirod_Ged_Main SET Arq_Status = :para");
    // A set optional holding an empty string still writes the column; only an unset one leaves it
    // as stored.
    if (m.link) {
        sql += QStringLiteral(", Link = :link");
        p.insert(QStringLiteral("link"), *m.link);
    }
    if (m.usuario) {
        sql += QStringLiteral(", Arq_usuario = :usuario");
        p.insert(QStringLiteral("usuario"), *m.usuario);
    }
    sql += QStringLiteral(" WHERE ID_doc = :d AND Arq_Status = :de");
    if (!m.titular.isEmpty()) {
        sql += QStringLiteral(" AND Arq_usuario = :titular");
        p.insert(QStringLiteral("titular"), m.titular);
    }
    // The single statement both tests and writes, so no other change can slip between the two. A
    // missing idDoc also gives false.
    return db.exec(sql, p) == 1;
}

std::optional<DocumentoGed> LeDocumentoGed(db::Database& db, int idDoc)
{
    db::Query q = db.select(QStringLiteral("SELECT * FROM Rirod_Ged_Main WHERE ID_doc = :d"), {{QStringLiteral("d"), idDoc}});
    if (!q.next()) return std::nullopt;
    return leLinhaGed(q);
}

} // namespace lavrix::documents
