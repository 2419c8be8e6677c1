/*
 * Finds, links and lists stored documents by their owner, a pair of table name and code. A
 * document reaches an owner in two ways: its own row in Rirod_Ged_Main names the owner, or a row
 * in Rirod_GEDlig links it to one. Each function runs a single statement on the caller's database
 * and opens no transaction, so a caller that combines them decides what must succeed together.
 */
#include "documents/data/vinculoged.h"

#include "platform/db/query.h"

namespace lavrix::documents {

std::optional<DocumentoMesmoNomeGed> DocumentoGuardadoMesmoNomeGed(db::Database& db, const QString& tabelaDono,
                                                                   const QString& nome, const db::SqlCondition& visivel)
{
    // The prefix "vis" must be the same here and in andClause below, so that the condition's
    // placeholders find their values.
    db::Params p = visivel.params(QStringLiteral("vis"));
    p.insert(QStringLiteral("tabela"), tabelaDono);
    p.insert(QStringLiteral("nome"), nome);
    p.insert(QStringLiteral("guardado"), QStringLiteral("Guardado"));
    // Several documents may share the name; the order by ID_doc makes the lowest id win, so of 12
    // and 40 the row of 12 is returned.
    db::Query q = db.select(QStringLiteral("SELECT G.ID_doc, G.Arq_nick, G.Arq_Versao, G.Codigo_OR, G.Descricao FROM Rirod_Ged_Main G "
                                           "WHERE G.Tabela_OR = :tabela AND G.Arq_Status = :guardado AND G.Nome = :nome")
                                + visivel.andClause(QStringLiteral("vis")) + QStringLiteral(" ORDER BY G.ID_doc"),
                            p);
    if (!q.next()) return std::nullopt;
    DocumentoMesmoNomeGed d;
    d.idDoc = q.toInt(QStringLiteral("ID_doc"));
    d.nick = q.text(QStringLiteral("Arq_nick"));
    d.versao = q.toInt(QStringLiteral("Arq_Versao"));
    d.codigoOr = q.text(QStringLiteral("Codigo_OR"));
    d.descricao = q.text(QStringLiteral("Descricao"));
    // An id below 1 counts as not found, so a returned document has a positive id.
    if (d.idDoc < 1) return std::nullopt;
    return d;
}

// RETURNING hands back the new key from the insert itself, with no second query. Existing links
// are not looked up first.
int InsereLigacaoGed(db::Database& db, const QString& tabela, const QString& codigo, int idDono, int idDoc)
{
    return db.scalar(QStringLiteral("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) "
                                    "VALUES (:t, :c, :i, :d) RETURNING ID_lig"),
                     {{QStringLiteral("t"), tabela}, {QStringLiteral("c"), codigo}, {QStringLiteral("i"), idDono},
                      {QStringLiteral("d"), idDoc}})
        .toInt();
}

// Looks at link rows only: a document whose own row names the deadline as owner, without a link,
// gives false.
bool LigadoAoPrazoGed(db::Database& db, int idDoc, const QString& ident)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_tabela_or = 'Agenda' AND Id_id_doc = :d "
                                    "AND Id_codigo_or = :c"),
                     {{QStringLiteral("d"), idDoc}, {QStringLiteral("c"), ident}})
               .toInt()
           > 0;
}

QString DigitosProcessoPastaGed(db::Database& db, const QString& pasta)
{
    db::Query q = db.select(QStringLiteral("SELECT NumPrc1_Sonumeros FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                            {{QStringLiteral("p"), pasta}});
    // An unknown folder and a number of blanks both give an empty string.
    return q.next() ? q.text(QStringLiteral("NumPrc1_Sonumeros")).trimmed() : QString();
}

void InsereModeloGed(db::Database& db, const QString& descricao, int idDoc)
{
    // GM_path holds the document id as text, so document 57 is stored as "57".
    db.exec(QStringLiteral("INSERT INTO Rirod_Ged_modelos (GM_Descricao, GM_path, GM_Tipo) VALUES (:d, :p, :t)"),
            {{QStringLiteral("d"), descricao}, {QStringLiteral("p"), QString::number(idDoc)}, {QStringLiteral("t"), QStringLiteral("GED")}});
}

QString PastaDoPrazoGed(db::Database& db, const QString& ident)
{
    // Ident is bound as a number; text that is not a number converts to 0.
    db::Query q = db.select(QStringLiteral("SELECT Pasta FROM Rirod_Agenda WHERE Ident = :i"), {{QStringLiteral("i"), ident.toInt()}});
    return q.next() ? q.text(QStringLiteral("Pasta")) : QString();
}

QList<DocumentoAnexoGed> DocumentosDoDonoGed(db::Database& db, const QString& tabela, const QString& codigo)
{
    // Testing both ways in one WHERE returns a document once even if it is both owned and linked,
    // or linked twice. Status is not filtered, only returned.
    db::Query q = db.select(QStringLiteral("SELECT ID_doc, Arq_Versao, Arq_Status, Arq_usuario, Link, Arq_nick, Nome FROM Rirod_Ged_Main "
                                           "WHERE (Tabela_OR = :t AND Codigo_OR = :c) OR ID_doc IN (SELECT Id_id_doc FROM Rirod_GEDlig "
                                           "WHERE Id_tabela_or = :t AND Id_codigo_or = :c) ORDER BY ID_doc"),
                            {{QStringLiteral("t"), tabela}, {QStringLiteral("c"), codigo}});
    QList<DocumentoAnexoGed> l;
    // The values are positional and must follow the field order of DocumentoAnexoGed; the last
    // five are all strings, so a swap would still compile.
    while (q.next())
        l.append({q.toInt(QStringLiteral("ID_doc")), q.toInt(QStringLiteral("Arq_Versao")), q.text(QStringLiteral("Arq_Status")),
                  q.text(QStringLiteral("Arq_usuario")), q.text(QStringLiteral("Link")), q.text(QStringLiteral("Arq_nick")),
                  q.text(QStringLiteral("Nome"))});
    return l;
}

QList<LinhaHistoricoGed> HistoricoSegurancaGed(db::Database& db, int idDoc)
{
    QList<LinhaHistoricoGed> l;
    // The document id is bound as text to match par1. Rows with the same server time are ordered
    // by id_audit, the higher first.
    db::Query q = db.select(QStringLiteral("SELECT usuario, hora, HoraServidor, Operacao, par2 FROM Rirod_AUDIT "
                                           "WHERE Arquivo = :a AND par1 = :p ORDER BY HoraServidor DESC, id_audit DESC"),
                            {{QStringLiteral("a"), QStringLiteral("GED")}, {QStringLiteral("p"), QString::number(idDoc)}});
    while (q.next())
        l.append({q.text(QStringLiteral("usuario")), q.dateTime(QStringLiteral("hora")), q.dateTime(QStringLiteral("HoraServidor")),
                  q.text(QStringLiteral("Operacao")), q.text(QStringLiteral("par2"))});
    return l;
}

} // namespace lavrix::documents
