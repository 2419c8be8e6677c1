/*
 * Keeps each user's personalised rows of a template and supplies the steps for copying a structure
 * from one template to another. PecasOrigemClone, SecoesDaPeca and ItensDaSecao walk the source
 * from template down to item ids, which is what ClonaItemPeca takes. Personalised rows are matched
 * by user in every statement here, so one user's calls leave another's rows alone. Functions that
 * open a transaction commit at the end, and their early returns come before anything was written.
 */
#include "documents/data/estruturapecasdados.h"

#include "documents/data/pecasdados.h"
#include "documents/data/vinculoged.h"
#include "platform/db/query.h"

namespace lavrix::documents {

// InserePersonalizada does not make this test itself, so a caller that wants no duplicates asks
// here first.
bool PersonalizadaTemItem(db::Database& db, const QString& usuario, int idPeca, int idSecao, int idItem)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pecas_Personalizacao WHERE PU_User = :u AND PU_PT_ID = :t "
                                    "AND PU_PE_ID = :s AND PU_PP_ID = :i"),
                     {{QStringLiteral("u"), usuario}, {QStringLiteral("t"), idPeca}, {QStringLiteral("s"), idSecao}, {QStringLiteral("i"), idItem}})
               .toInt() > 0;
}

// Writes the order as given and shifts no other row, so the caller picks the position. The id
// comes back from the INSERT itself, so another connection's insert cannot be mistaken for this
// one.
int InserePersonalizada(db::Database& db, const QString& usuario, int idPeca, int idSecao, int idItem, int ordem)
{
    return db.scalar(QStringLiteral("INSERT INTO Rirod_Pecas_Personalizacao (PU_User, PU_PP_ID, PU_Ordem, PU_PT_ID, PU_PE_ID) "
                                    "VALUES (:u, :i, :o, :t, :s) RETURNING PU_ID"),
                     {{QStringLiteral("u"), usuario}, {QStringLiteral("i"), idItem}, {QStringLiteral("o"), ordem},
                      {QStringLiteral("t"), idPeca}, {QStringLiteral("s"), idSecao}})
        .toInt();
}

// The user in the condition makes another user's id match no row. The remaining rows keep their
// PU_Ordem; no renumbering is done here.
void ApagaPersonalizada(db::Database& db, const QString& usuario, int idPersonalizada)
{
    db.exec(QStringLiteral("DELETE FROM Rirod_Pecas_Personalizacao WHERE PU_ID = :i AND PU_User = :u"),
            {{QStringLiteral("i"), idPersonalizada}, {QStringLiteral("u"), usuario}});
}

void ApagaTodasPersonalizadas(db::Database& db, const QString& usuario, int idPeca)
{
    db::Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Rirod_Pecas_Personalizacao WHERE PU_User = :u AND PU_PT_ID = :t"),
            {{QStringLiteral("u"), usuario}, {QStringLiteral("t"), idPeca}});
    t.commit();
}

void MovePersonalizada(db::Database& db, const QString& usuario, int idPeca, int idPersonalizada, int passo)
{
    db::Transaction t(db);
    db::Query q = db.select(QStringLiteral("SELECT PU_Ordem, PU_PE_ID FROM Rirod_Pecas_Personalizacao WHERE PU_ID = :i AND PU_User = :u "
                                           "AND PU_PT_ID = :t"),
                            {{QStringLiteral("i"), idPersonalizada}, {QStringLiteral("u"), usuario}, {QStringLiteral("t"), idPeca}});
    // A row that is gone, or belongs to another user or template, ends the move before any write.
    if (!q.next()) return;
    const int p = q.toInt(QStringLiteral("PU_Ordem"));
    const int secao = q.toInt(QStringLiteral("PU_PE_ID"));
    // Positions count within a section, so the neighbour is sought there only. With positions 1 to
    // n, the first row going up looks for position 0, finds none and stays.
    const int vizinhos = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pecas_Personalizacao WHERE PU_User = :u AND PU_PT_ID = :t "
                                                  "AND PU_PE_ID = :s AND PU_Ordem = :p"),
                                   {{QStringLiteral("u"), usuario}, {QStringLiteral("t"), idPeca}, {QStringLiteral("s"), secao},
                                    {QStringLiteral("p"), p + passo}})
                             .toInt();
    if (vizinhos > 0) {
        // The neighbour must move first. With the row at 3 and passo -1, the neighbour at 2
        // becomes 2 - (-1) = 3, then the row becomes 3 + (-1) = 2. In the other order both would
        // stand at 2, and this statement, which selects by position, would move both back to 3.
        db.exec(QStringLiteral("UPDATE Rirod_Pecas_Personalizacao SET PU_Ordem = PU_Ordem - :d WHERE PU_User = :u AND PU_PT_ID = :t "
                               "AND PU_PE_ID = :s AND PU_Ordem = :p"),
                {{QStringLiteral("d"), passo}, {QStringLiteral("u"), usuario}, {QStringLiteral("t"), idPeca}, {QStringLiteral("s"), secao},
                 {QStringLiteral("p"), p + passo}});
        db.exec(QStringLiteral("UPDATE Rirod_Pecas_Personalizacao SET PU_Ordem = PU_Ordem + :d WHERE PU_ID = :i AND PU_User = :u"),
                {{QStringLiteral("d"), passo}, {QStringLiteral("i"), idPersonalizada}, {QStringLiteral("u"), usuario}});
    }
    // Runs even without a swap, and before the commit so that the swap and the new numbering are
    // kept together.
    RenumeraPersonalizada(db, usuario, idPeca);
    t.commit();
}

QList<TipoPeca> PecasOrigemClone(db::Database& db, int idAlvo, bool restrita, const QString& unidade)
{
    db::Params p = {{QStringLiteral("a"), idAlvo}};
    QString filtro;
    if (restrita) {
        filtro = QStringLiteral(" AND T.PT_Unidade = :u");
        p.insert(QStringLiteral("u"), unidade);
    }
    // The left joins keep templates whose sector or unit has no matching row; those descriptions
    // come back empty. The id settles the order among equal descriptions.
    db::Query q = db.select(QStringLiteral("SELECT T.PT_id, T.PT_Descricao, T.PT_Setor, T.PT_Unidade, T.PT_Grupo, "
                                           "ST.Descricao AS Setor_ext, U.Descricao AS Unidade_ext FROM Rirod_pecas_tipo T "
                                           "LEFT JOIN Rirod_Setor ST ON ST.Codigo = T.PT_Setor "
                                           "LEFT JOIN Rirod_Unidade U ON U.Codigo = T.PT_Unidade WHERE T.PT_id <> :a") +
                                filtro + QStringLiteral(" ORDER BY T.PT_Descricao, T.PT_id"),
                            p);
    QList<TipoPeca> l;
    while (q.next()) {
        TipoPeca t;
        t.id = q.toInt(QStringLiteral("PT_id"));
        t.descricao = q.text(QStringLiteral("PT_Descricao"));
        t.setor = q.text(QStringLiteral("PT_Setor"));
        t.unidade = q.text(QStringLiteral("PT_Unidade"));
        t.grupo = q.text(QStringLiteral("PT_Grupo"));
        t.setorExt = q.text(QStringLiteral("Setor_ext"));
        t.unidadeExt = q.text(QStringLiteral("Unidade_ext"));
        l << t;
    }
    return l;
}

QList<SecaoPeca> SecoesDaPeca(db::Database& db, int idPeca)
{
    QList<SecaoPeca> l;
    db::Query q = db.select(QStringLiteral("SELECT PE_id, PE_Descricao, PE_Ordem FROM Rirod_Pecas_estrutura WHERE PE_PT_ID = :t "
                                           "ORDER BY PE_Ordem, PE_id"),
                            {{QStringLiteral("t"), idPeca}});
    while (q.next())
        l << SecaoPeca{q.toInt(QStringLiteral("PE_id")), q.text(QStringLiteral("PE_Descricao")), q.toInt(QStringLiteral("PE_Ordem"))};
    return l;
}

QList<int> ItensDaSecao(db::Database& db, int idSecao)
{
    QList<int> l;
    db::Query q = db.select(QStringLiteral("SELECT PP_id FROM Rirod_pecas_peca WHERE PP_PE_ID = :s ORDER BY PP_Ordem, PP_id"),
                            {{QStringLiteral("s"), idSecao}});
    while (q.next()) l << q.value(0).toInt();
    return l;
}

int SecaoPorTitulo(db::Database& db, int idPeca, const QString& titulo)
{
    // Compared as the unique index compares: exactly, letter case included.
    db::Query q = db.select(QStringLiteral("SELECT PE_id, PE_Descricao FROM Rirod_Pecas_estrutura WHERE PE_PT_ID = :t ORDER BY PE_id"),
                            {{QStringLiteral("t"), idPeca}});
    // Compared here rather than in the WHERE, so the database's collation has no say: "Motor" and
    // "motor" are different titles.
    while (q.next())
        if (q.text(QStringLiteral("PE_Descricao")) == titulo) return q.toInt(QStringLiteral("PE_id"));
    return 0;
}

int ClonaItemPeca(db::Database& db, int idOrigem, int idSecaoAlvo, int ordem)
{
    db::Transaction t(db);
    const auto origem = LeItemPeca(db, idOrigem);
    if (!origem) return 0;
    ItemPeca novo = *origem;
    // Id 0 marks the copy as a new item; the fields not reset here carry over from the source.
    novo.id = 0;
    novo.secao = idSecaoAlvo;
    novo.ordem = ordem;
    const int id = GravaItemPeca(db, novo);
    // The copy shows the source's document through a link of its own.
    const int documento = DocumentoDoDono(db, DonoItemPeca, idOrigem);
    if (documento > 0) InsereLigacaoGed(db, DonoItemPeca, QString::number(id), 0, documento);
    // Needs the id just obtained. DISTINCT turns objects A, A, B into two rows, and NULL ones are
    // left out. The CAST gives the bound id a type, since a bare parameter in a select list has
    // none of its own.
    db.exec(QStringLiteral("INSERT INTO Rirod_pecas_peca_obj (Objeto, Obj_PP_ID) SELECT DISTINCT Objeto, CAST(:n AS INTEGER) FROM Rirod_pecas_peca_obj "
                           "WHERE Obj_PP_ID = :o AND Objeto IS NOT NULL"),
            {{QStringLiteral("n"), id}, {QStringLiteral("o"), idOrigem}});
    t.commit();
    return id;
}

} // namespace lavrix::documents
