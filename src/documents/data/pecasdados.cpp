/*
 * Keeps the peça types in the database: a type has ordered sections, a section has ordered items,
 * and an item can have case objects and linked documents. Deleting or moving a section or an item
 * renumbers its siblings from 1, and the move methods count on positions without gaps.
 * EstruturaPadrao and EstruturaPersonalizada flatten a type into rows, either the standard set or
 * one user's own choice. The last part corrects a folder's amounts and turns its view row into
 * texts keyed by column name, the same columns that VariaveisPecas lists as placeholders. Changes
 * of several steps run in a transaction, and the renumbering they call opens its own inside it.
 */
#include "documents/data/pecasdados.h"

#include "documents/data/gravacaoged.h"
#include "folders/objects/calculovalorobjeto.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

#include <algorithm>

namespace lavrix::documents {

// Text for the "standard" column of the structure list. Section rows get a dash because the flag
// belongs to items; an item whose ppPrincipal is null counts as 0 and shows "Não".
QString LinhaEstrutura::padrao() const
{
    if (!item()) return QStringLiteral("-");
    return ppPrincipal.toInt() != 0 ? QStringLiteral("Sim") : QStringLiteral("Não");
}

namespace pecasdados_impl {

// Blank text is stored as NULL, so an unset sector, unit, group or object has one form in the
// tables. Text with content goes in as given, its outer spaces included.
QVariant nuloSeVazio(const QString& s) { return s.trimmed().isEmpty() ? QVariant() : QVariant(s); }

// Condition for "the column contains this text". Both sides pass through the SQL function fold, so
// they are compared in the same form, and escapeLike together with the ESCAPE clause makes a typed
// % or _ count as that character.
db::SqlCondition contem(const QString& coluna, const QString& texto)
{
    // Only %1 is replaced by arg; the '%' signs of the LIKE pattern are followed by a quote, not a
    // digit, and stay as they are.
    return db::SqlCondition(QStringLiteral("fold(%1) LIKE '%' || fold(?) || '%' ESCAPE '\\'").arg(coluna),
                            {db::escapeLike(texto)});
}

// Runs a query that must name its single parameter :t and returns its first column as texts, in
// the order the query gives.
QStringList codigosDe(db::Database& db, const QString& sql, int id)
{
    QStringList l;
    db::Query q = db.select(sql, {{QStringLiteral("t"), id}});
    while (q.next()) l << q.value(0).toString();
    return l;
}

// Writes 1..n into the order column of the rows listed (ids in order).
void numera(db::Database& db, const QString& tabela, const QString& colOrdem, const QString& colId, const QList<int>& ids)
{
    // Table and column names are put in by arg because a bound parameter can only stand for a
    // value, so they must come from constants in the code. Ids 7, 3, 9 get positions 1, 2, 3.
    for (int i = 0; i < ids.size(); ++i)
        db.exec(QStringLiteral("UPDATE %1 SET %2 = :o WHERE %3 = :i").arg(tabela, colOrdem, colId),
                {{QStringLiteral("o"), i + 1}, {QStringLiteral("i"), ids[i]}});
}

// First column of a query as ids. The whole result is read before the caller starts updating the
// same table.
QList<int> ids(db::Database& db, const QString& sql, const db::Params& p)
{
    QList<int> l;
    db::Query q = db.select(sql, p);
    while (q.next()) l << q.value(0).toInt();
    return l;
}

} // namespace pecasdados_impl

using namespace pecasdados_impl;

// Finds the types that meet every filter filled in. Sections and items are joined only so that
// they can be searched, and a type with neither is still found when no section or item text is
// given.
QList<TipoPeca> PesquisaPecas(db::Database& db, const FiltroPecas& f)
{
    db::SqlCondition c;
    QString junta;
    if (!f.setor.trimmed().isEmpty()) {
        // The type's list of sectors is joined only when a sector is asked for. The filter accepts
        // a type whose own sector or one of whose listed sectors starts with the text, so "01"
        // also finds "01.02".
        junta = QStringLiteral(" LEFT JOIN Rirod_Pecas_Setor S ON S.ID_Rirod_Pecas_Tipo = T.PT_id");
        c &= db::SqlCondition::startsWith(QStringLiteral("T.PT_Setor"), f.setor.trimmed()) ||
             db::SqlCondition::startsWith(QStringLiteral("S.Codigo_Rirod_Setor"), f.setor.trimmed());
    }
    // A type without a unit is kept for every unit asked for, since it is not tied to one.
    if (!f.unidade.trimmed().isEmpty())
        c &= db::SqlCondition::startsWith(QStringLiteral("T.PT_Unidade"), f.unidade.trimmed()) ||
             db::SqlCondition(QStringLiteral("COALESCE(T.PT_Unidade, '') = ''"));
    if (!f.descricao.isEmpty()) c &= contem(QStringLiteral("T.PT_Descricao"), f.descricao);
    if (!f.grupo.isEmpty()) c &= contem(QStringLiteral("T.PT_Grupo"), f.grupo);
    // An item is joined through its section, so section and item texts given together must match
    // an item inside that very section, not two unrelated places of the type.
    if (!f.secao.isEmpty()) c &= contem(QStringLiteral("E.PE_Descricao"), f.secao);
    if (!f.item.isEmpty()) c &= contem(QStringLiteral("I.PP_descricao"), f.item);
    // DISTINCT is needed because the joins repeat a type for each of its sections, items and
    // listed sectors: two sections of three items would give six rows. WHERE 1 = 1 lets the
    // conditions be appended as AND clauses, or nothing at all when no filter is set.
    const QString sql = QStringLiteral(
                            "SELECT DISTINCT T.PT_id, T.PT_Descricao, T.PT_Setor, T.PT_Unidade, T.PT_Grupo, "
                            "ST.Descricao AS Setor_ext, U.Descricao AS Unidade_ext FROM Rirod_pecas_tipo T "
                            "LEFT JOIN Rirod_Pecas_estrutura E ON E.PE_PT_ID = T.PT_id "
                            "LEFT JOIN Rirod_pecas_peca I ON I.PP_PE_ID = E.PE_id "
                            "LEFT JOIN Rirod_Setor ST ON ST.Codigo = T.PT_Setor "
                            "LEFT JOIN Rirod_Unidade U ON U.Codigo = T.PT_Unidade") +
                        junta + QStringLiteral(" WHERE 1 = 1") + c.andClause() +
                        QStringLiteral(" ORDER BY T.PT_Descricao, T.PT_id");
    QList<TipoPeca> l;
    db::Query q = db.select(sql, c.params());
    while (q.next())
        l << TipoPeca{q.toInt(QStringLiteral("PT_id")), q.text(QStringLiteral("PT_Descricao")), q.text(QStringLiteral("PT_Setor")),
                      q.text(QStringLiteral("PT_Unidade")), q.text(QStringLiteral("PT_Grupo")), q.text(QStringLiteral("Setor_ext")),
                      q.text(QStringLiteral("Unidade_ext"))};
    return l;
}

std::optional<TipoPeca> LeTipoPeca(db::Database& db, int id)
{
    db::Query q = db.select(QStringLiteral("SELECT PT_id, PT_Descricao, PT_Setor, PT_Unidade, PT_Grupo FROM Rirod_pecas_tipo WHERE PT_id = :i"),
                            {{QStringLiteral("i"), id}});
    if (!q.next()) return std::nullopt;
    // The sector and unit descriptions stay empty here; PesquisaPecas is the one that joins for
    // them.
    return TipoPeca{q.toInt(QStringLiteral("PT_id")), q.text(QStringLiteral("PT_Descricao")), q.text(QStringLiteral("PT_Setor")),
                    q.text(QStringLiteral("PT_Unidade")), q.text(QStringLiteral("PT_Grupo")), {}, {}};
}

// Inserts when the id is 0 or less, otherwise updates that row, and returns the id in both cases,
// so the caller can go on with the result without asking which was done.
int GravaTipoPeca(db::Database& db, const TipoPeca& p)
{
    db::Params v = {{QStringLiteral("d"), p.descricao},
                    {QStringLiteral("s"), nuloSeVazio(p.setor)},
                    {QStringLiteral("u"), nuloSeVazio(p.unidade)},
                    {QStringLiteral("g"), nuloSeVazio(p.grupo)}};
    if (p.id > 0) {
        // The id is bound only for the update, as the insert has no :i in its text.
        v.insert(QStringLiteral("i"), p.id);
        db.exec(QStringLiteral("UPDATE Rirod_pecas_tipo SET PT_Descricao = :d, PT_Setor = :s, PT_Unidade = :u, PT_Grupo = :g "
                               "WHERE PT_id = :i"),
                v);
        return p.id;
    }
    return db.scalar(QStringLiteral("INSERT INTO Rirod_pecas_tipo (PT_Descricao, PT_Setor, PT_Unidade, PT_Grupo) "
                                    "VALUES (:d, :s, :u, :g) RETURNING PT_id"),
                     v)
        .toInt();
}

void ApagaTipoPeca(db::Database& db, int id)
{
    db.exec(QStringLiteral("DELETE FROM Rirod_pecas_tipo WHERE PT_id = :i"), {{QStringLiteral("i"), id}});
}

// Counts only the type's own sections; those stored with type 0, which EstruturaPadrao adds to
// every type, do not count.
bool TemSecoes(db::Database& db, int idPeca)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pecas_estrutura WHERE PE_PT_ID = :t"), {{QStringLiteral("t"), idPeca}})
               .toInt() > 0;
}

// The codes come back in the order they were inserted, because SubstituiListasPeca writes them one
// by one and the row id sorts them here.
QStringList UnidadesDaPeca(db::Database& db, int idPeca)
{
    return codigosDe(db, QStringLiteral("SELECT Codigo_Rirod_Unidade FROM Rirod_Pecas_Unidade WHERE ID_Rirod_Pecas_Tipo = :t "
                                        "ORDER BY ID_Pecas_Unidade"),
                     idPeca);
}

QStringList SetoresDaPeca(db::Database& db, int idPeca)
{
    return codigosDe(db, QStringLiteral("SELECT Codigo_Rirod_Setor FROM Rirod_Pecas_Setor WHERE ID_Rirod_Pecas_Tipo = :t "
                                        "ORDER BY ID_Pecas_Setor"),
                     idPeca);
}

// Replaces both lists as a whole: the old rows go first, then the given codes are inserted in list
// order. An empty list leaves the type with none. Both lists share one transaction, so a type is
// not left with its old codes gone and the new ones not yet written.
void SubstituiListasPeca(db::Database& db, int idPeca, const QStringList& unidades, const QStringList& setores)
{
    db::Transaction t(db);
    const db::Params p = {{QStringLiteral("t"), idPeca}};
    db.exec(QStringLiteral("DELETE FROM Rirod_Pecas_Unidade WHERE ID_Rirod_Pecas_Tipo = :t"), p);
    db.exec(QStringLiteral("DELETE FROM Rirod_Pecas_Setor WHERE ID_Rirod_Pecas_Tipo = :t"), p);
    // The user's name is cut to 30 characters before it is stored with each code.
    for (const QString& u : unidades)
        db.exec(QStringLiteral("INSERT INTO Rirod_Pecas_Unidade (ID_Rirod_Pecas_Tipo, Codigo_Rirod_Unidade, Usuario_Insercao) "
                               "VALUES (:t, :c, :u)"),
                {{QStringLiteral("t"), idPeca}, {QStringLiteral("c"), u}, {QStringLiteral("u"), db.userName().left(30)}});
    for (const QString& s : setores)
        db.exec(QStringLiteral("INSERT INTO Rirod_Pecas_Setor (ID_Rirod_Pecas_Tipo, Codigo_Rirod_Setor, Usuario_Insercao) "
                               "VALUES (:t, :c, :u)"),
                {{QStringLiteral("t"), idPeca}, {QStringLiteral("c"), s}, {QStringLiteral("u"), db.userName().left(30)}});
    t.commit();
}

QList<CodigoLista> ListaUnidadesPecas(db::Database& db)
{
    QList<CodigoLista> l;
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Codigo"));
    while (q.next())
        l << CodigoLista{q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Codigo")) + QStringLiteral(" - ") + q.text(QStringLiteral("Descricao"))};
    return l;
}

QList<CodigoLista> ListaSetoresPecas(db::Database& db)
{
    QList<CodigoLista> l;
    // Codes ending in a dot are left out, as are inactive sectors. "01.02" can be chosen while
    // "01." cannot.
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Setor WHERE Ativo = 1 AND Codigo NOT LIKE '%.' ORDER BY Codigo"));
    while (q.next())
        l << CodigoLista{q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Codigo")) + QStringLiteral(" - ") + q.text(QStringLiteral("Descricao"))};
    return l;
}

// Looks for the exact code in the whole table, so an inactive sector, which ListaSetoresPecas
// leaves out, still exists here.
bool SetorExistePecas(db::Database& db, const QString& codigo)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Setor WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}}).toInt() > 0;
}

// Stores the position as given and moves no other section. The value returned by RenumeraSecoes is
// the one that puts the new section last.
int InsereSecaoPeca(db::Database& db, int idPeca, const QString& titulo, int ordem)
{
    return db.scalar(QStringLiteral("INSERT INTO Rirod_Pecas_estrutura (PE_Descricao, PE_Ordem, PE_PT_ID) VALUES (:d, :o, :t) RETURNING PE_id"),
                     {{QStringLiteral("d"), titulo}, {QStringLiteral("o"), ordem}, {QStringLiteral("t"), idPeca}})
        .toInt();
}

// Changes the title alone; the position is handled by MoveSecaoPeca and RenumeraSecoes.
void AtualizaSecaoPeca(db::Database& db, int idSecao, const QString& titulo)
{
    db.exec(QStringLiteral("UPDATE Rirod_Pecas_estrutura SET PE_Descricao = :d WHERE PE_id = :i"),
            {{QStringLiteral("d"), titulo}, {QStringLiteral("i"), idSecao}});
}

void ApagaSecaoPeca(db::Database& db, int idSecao)
{
    db::Transaction t(db);
    // The owning type must be read before the delete, since afterwards nothing tells whose
    // sections have to close up.
    const int peca = db.scalar(QStringLiteral("SELECT PE_PT_ID FROM Rirod_Pecas_estrutura WHERE PE_id = :i"), {{QStringLiteral("i"), idSecao}})
                         .toInt();
    db.exec(QStringLiteral("DELETE FROM Rirod_Pecas_estrutura WHERE PE_id = :i"), {{QStringLiteral("i"), idSecao}});
    RenumeraSecoes(db, peca);
    t.commit();
}

// Empty text when there is no such section.
QString TituloSecaoPeca(db::Database& db, int idSecao)
{
    return db.scalar(QStringLiteral("SELECT PE_Descricao FROM Rirod_Pecas_estrutura WHERE PE_id = :i"), {{QStringLiteral("i"), idSecao}})
        .toString();
}

std::optional<ItemPeca> LeItemPeca(db::Database& db, int id)
{
    db::Query q = db.select(QStringLiteral("SELECT PP_id, PP_Setor, PP_Objeto, PP_PE_ID, PP_descricao, PP_Principal, PP_Ordem "
                                           "FROM Rirod_pecas_peca WHERE PP_id = :i"),
                            {{QStringLiteral("i"), id}});
    if (!q.next()) return std::nullopt;
    return ItemPeca{q.toInt(QStringLiteral("PP_id")),        q.text(QStringLiteral("PP_Setor")),
                    q.text(QStringLiteral("PP_Objeto")),     q.toInt(QStringLiteral("PP_PE_ID")),
                    q.text(QStringLiteral("PP_descricao")),  q.toInt(QStringLiteral("PP_Principal")) != 0,
                    q.toInt(QStringLiteral("PP_Ordem"))};
}

// Same rule as GravaTipoPeca: an id above 0 updates, otherwise a row is inserted, and the id comes
// back. The item's section is written too, so saving with another secao moves the item there
// without renumbering either section.
int GravaItemPeca(db::Database& db, const ItemPeca& it)
{
    db::Params v = {{QStringLiteral("s"), nuloSeVazio(it.setor)},   {QStringLiteral("o"), nuloSeVazio(it.objeto)},
                    {QStringLiteral("e"), it.secao},                {QStringLiteral("d"), it.descricao},
                    {QStringLiteral("p"), it.principal ? 1 : 0},    {QStringLiteral("r"), it.ordem}};
    if (it.id > 0) {
        v.insert(QStringLiteral("i"), it.id);
        db.exec(QStringLiteral("UPDATE Rirod_pecas_peca SET PP_Setor = :s, PP_Objeto = :o, PP_PE_ID = :e, PP_descricao = :d, "
                               "PP_Principal = :p, PP_Ordem = :r WHERE PP_id = :i"),
                v);
        return it.id;
    }
    return db.scalar(QStringLiteral("INSERT INTO Rirod_pecas_peca (PP_Setor, PP_Objeto, PP_PE_ID, PP_descricao, PP_Principal, PP_Ordem) "
                                    "VALUES (:s, :o, :e, :d, :p, :r) RETURNING PP_id"),
                     v)
        .toInt();
}

// Removes an item with everything that hangs on it: its objects, its place in users' structures
// and its documents. What is needed to renumber afterwards is read before the rows that hold it
// are deleted.
void ApagaItemPeca(db::Database& db, int idItem)
{
    db::Transaction t(db);
    // Read first because the item row is about to go. A missing item gives 0, and the renumbering
    // at the end is then skipped.
    const int secao = db.scalar(QStringLiteral("SELECT PP_PE_ID FROM Rirod_pecas_peca WHERE PP_id = :i"), {{QStringLiteral("i"), idItem}})
                          .toInt();
    db.exec(QStringLiteral("DELETE FROM Rirod_pecas_peca_obj WHERE Obj_PP_ID = :i"), {{QStringLiteral("i"), idItem}});
    db.exec(QStringLiteral("DELETE FROM Rirod_pecas_peca WHERE PP_id = :i"), {{QStringLiteral("i"), idItem}});
    // Gone from every user's personalised structure too, whose positions
    // close up.
    QList<std::pair<QString, int>> estruturas;
    {
        // The users and types touched are collected before the delete, as the deleted rows are the
        // only record of them. The braces end the query before the updates begin.
        db::Query q = db.select(QStringLiteral("SELECT DISTINCT PU_User, PU_PT_ID FROM Rirod_Pecas_Personalizacao WHERE PU_PP_ID = :i"),
                                {{QStringLiteral("i"), idItem}});
        while (q.next()) estruturas.append({q.text(QStringLiteral("PU_User")), q.toInt(QStringLiteral("PU_PT_ID"))});
    }
    db.exec(QStringLiteral("DELETE FROM Rirod_Pecas_Personalizacao WHERE PU_PP_ID = :i"), {{QStringLiteral("i"), idItem}});
    // Each pair is renumbered once, thanks to the DISTINCT above, even if the item appeared
    // several times in a user's structure.
    for (const auto& [usuario, peca] : estruturas) RenumeraPersonalizada(db, usuario, peca);
    ApagaDocumentosItem(db, idItem);
    if (secao > 0) RenumeraItens(db, secao);
    t.commit();
}

QList<ObjetoItem> ObjetosDoItem(db::Database& db, int idItem)
{
    QList<ObjetoItem> l;
    // LEFT JOIN keeps a linked object whose code is no longer in Rirod_Objetos; it is listed with
    // an empty description.
    db::Query q = db.select(QStringLiteral("SELECT O.Obj_id, O.Obj_PP_ID, O.Objeto, B.Descricao FROM Rirod_pecas_peca_obj O "
                                           "LEFT JOIN Rirod_Objetos B ON B.Codigo = O.Objeto WHERE O.Obj_PP_ID = :i ORDER BY O.Obj_id"),
                            {{QStringLiteral("i"), idItem}});
    while (q.next())
        l << ObjetoItem{q.toInt(QStringLiteral("Obj_id")), q.toInt(QStringLiteral("Obj_PP_ID")), q.text(QStringLiteral("Objeto")),
                        q.text(QStringLiteral("Descricao"))};
    return l;
}

void AdicionaObjetoItem(db::Database& db, int idItem, const QString& objeto)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_pecas_peca_obj (Objeto, Obj_PP_ID) VALUES (:o, :i)"),
            {{QStringLiteral("o"), objeto}, {QStringLiteral("i"), idItem}});
}

// Removes by object code, not by row id, so repeated links of the same object to the item go
// together.
void RetiraObjetoItem(db::Database& db, int idItem, const QString& objeto)
{
    db.exec(QStringLiteral("DELETE FROM Rirod_pecas_peca_obj WHERE Obj_PP_ID = :i AND Objeto = :o"),
            {{QStringLiteral("o"), objeto}, {QStringLiteral("i"), idItem}});
}

QList<ObjetoCaso> ObjetosCasoPecas(db::Database& db)
{
    QList<ObjetoCaso> l;
    // Codes ending in a dot are left out, the same rule as for the sectors.
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Descricao, O_Setor FROM Rirod_Objetos WHERE Codigo NOT LIKE '%.' "
                                           "ORDER BY Descricao, Codigo"));
    while (q.next())
        l << ObjetoCaso{q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Descricao")), q.text(QStringLiteral("O_Setor"))};
    return l;
}

QList<LinhaEstrutura> EstruturaPadrao(db::Database& db, int idPeca, const QString& pasta, bool todos)
{
    QList<LinhaEstrutura> linhas;
    const db::Params pt = {{QStringLiteral("t"), idPeca}};
    // Sections stored with type 0 belong to the structure of every type.
    db::Query s = db.select(QStringLiteral("SELECT PE_id, PE_Descricao, PE_Ordem FROM Rirod_Pecas_estrutura "
                                           "WHERE PE_PT_ID = :t OR PE_PT_ID = 0 ORDER BY PE_Ordem, PE_id"),
                            pt);
    while (s.next()) {
        LinhaEstrutura l;
        l.peId = s.toInt(QStringLiteral("PE_id"));
        l.secao = s.text(QStringLiteral("PE_Descricao"));
        l.ordemSecao = s.toInt(QStringLiteral("PE_Ordem"));
        // A section's key is its bare id, while an item's key is the section id times 10000 plus
        // the position. Section 12 at position 3 has key 12 and index 30000; its item at position
        // 5 has key 120005 and index 30005.
        l.chave = l.peId;
        l.provIndex = qint64(l.ordemSecao) * 10000;
        linhas << l;
    }
    // The folder's sector (empty or unknown: no sector condition).
    const QString setorPasta =
        pasta.isEmpty() ? QString()
                        : db.scalar(QStringLiteral("SELECT Setor FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{QStringLiteral("p"), pasta}})
                              .toString()
                              .trimmed();
    QString filtro;
    db::Params p = pt;
    // The parameters :p and :s are added only along with the filter that names them, so the
    // statement and its values always agree.
    if (!todos) {
        p.insert(QStringLiteral("p"), pasta);
        p.insert(QStringLiteral("s"), setorPasta);
        // An empty sector on either side lets the item pass. An item without a main object passes
        // too; otherwise its main object or one of its extra objects must be among the folder's.
        // An item for object A with extra object B therefore appears in a folder that has only B.
        filtro = QStringLiteral(
            " AND I.PP_Principal = 1"
            " AND (COALESCE(I.PP_Setor, '') = '' OR :s = '' OR I.PP_Setor = :s)"
            " AND (COALESCE(I.PP_Objeto, '') = ''"
            "  OR I.PP_Objeto IN (SELECT M.Objeto FROM Rirod_ObjetosMov M WHERE M.Codigo_Comp = :p)"
            "  OR EXISTS (SELECT 1 FROM Rirod_pecas_peca_obj O WHERE O.Obj_PP_ID = I.PP_id"
            "   AND O.Objeto IN (SELECT M2.Objeto FROM Rirod_ObjetosMov M2 WHERE M2.Codigo_Comp = :p)))");
    }
    // The inner SELECT takes the name of the first document linked to the item, by link id, so
    // several documents do not repeat the item's row. The item id is cast to text because links
    // keep their owner's code as text.
    db::Query q = db.select(
        QStringLiteral("SELECT E.PE_id, E.PE_Descricao, E.PE_Ordem, I.PP_id, I.PP_Setor, I.PP_Objeto, I.PP_PE_ID, I.PP_descricao, "
                       "I.PP_Principal, I.PP_Ordem, "
                       "(SELECT G.Nome FROM Rirod_GEDlig L JOIN Rirod_Ged_Main G ON G.ID_doc = L.Id_id_doc "
                       " WHERE L.Id_tabela_or = 'Petitems' AND L.Id_codigo_or = CAST(I.PP_id AS VARCHAR(20)) "
                       " ORDER BY L.ID_lig LIMIT 1) AS DocGEd "
                       "FROM Rirod_pecas_peca I JOIN Rirod_Pecas_estrutura E ON E.PE_id = I.PP_PE_ID "
                       "WHERE (E.PE_PT_ID = :t OR E.PE_PT_ID = 0)") +
            filtro + QStringLiteral(" ORDER BY E.PE_Ordem, I.PP_Ordem, I.PP_id"),
        p);
    while (q.next()) {
        LinhaEstrutura l;
        l.peId = q.toInt(QStringLiteral("PE_id"));
        l.secao = q.text(QStringLiteral("PE_Descricao"));
        l.ordemSecao = q.toInt(QStringLiteral("PE_Ordem"));
        l.ppId = q.toInt(QStringLiteral("PP_id"));
        const int ordem = q.toInt(QStringLiteral("PP_Ordem"));
        // Setting the position, even to 0, marks the row as an item for the sort below, where
        // section rows have none.
        l.ordemItem = ordem;
        l.ppSetor = q.text(QStringLiteral("PP_Setor"));
        l.ppObjeto = q.text(QStringLiteral("PP_Objeto"));
        l.ppPeId = q.toInt(QStringLiteral("PP_PE_ID"));
        l.ppDescricao = q.text(QStringLiteral("PP_descricao"));
        l.ppPrincipal = q.toInt(QStringLiteral("PP_Principal"));
        // Widened to qint64 before the product, which would overflow an int from id 214749 on.
        // Positions must stay below 10000, or an item would run into the numbers of the next
        // section.
        l.chave = qint64(l.peId) * 10000 + ordem;
        l.provIndex = qint64(l.ordemSecao) * 10000 + ordem;
        l.docGed = q.text(QStringLiteral("DocGEd"));
        linhas << l;
    }
    // The section rows were added first and the items after them, so the list has to be merged.
    // The section id separates two sections that share a position, and the stable sort leaves
    // items of equal position in the query's order, by PP_id.
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaEstrutura& a, const LinhaEstrutura& b) {
        if (a.ordemSecao != b.ordemSecao) return a.ordemSecao < b.ordemSecao;
        if (a.peId != b.peId) return a.peId < b.peId;
        // The section row (null order) first in its section.
        const int oa = a.ordemItem.isNull() ? -1 : a.ordemItem.toInt();
        const int ob = b.ordemItem.isNull() ? -1 : b.ordemItem.toInt();
        return oa < ob;
    });
    return linhas;
}

// The items one user chose for a type, in that user's order. Unlike EstruturaPadrao it starts from
// the chosen items, so a section without any does not appear, and a choice whose item or section
// no longer exists falls out through the joins.
QList<LinhaEstrutura> EstruturaPersonalizada(db::Database& db, const QString& usuario, int idPeca)
{
    QList<LinhaEstrutura> linhas;
    db::Query q = db.select(
        QStringLiteral("SELECT E.PE_id, E.PE_Descricao, E.PE_Ordem, U.PU_ID, U.PU_Ordem, I.PP_id, I.PP_Setor, I.PP_Objeto, I.PP_PE_ID, "
                       "I.PP_descricao, I.PP_Principal, I.PP_Ordem FROM Rirod_Pecas_Personalizacao U "
                       "JOIN Rirod_pecas_peca I ON I.PP_id = U.PU_PP_ID "
                       "JOIN Rirod_Pecas_estrutura E ON E.PE_id = U.PU_PE_ID "
                       "WHERE U.PU_User = :u AND U.PU_PT_ID = :t ORDER BY E.PE_Ordem, U.PU_Ordem, U.PU_ID"),
        {{QStringLiteral("u"), usuario}, {QStringLiteral("t"), idPeca}});
    QList<int> secoes;
    while (q.next()) {
        LinhaEstrutura l;
        l.peId = q.toInt(QStringLiteral("PE_id"));
        l.secao = q.text(QStringLiteral("PE_Descricao"));
        l.ordemSecao = q.toInt(QStringLiteral("PE_Ordem"));
        l.puId = q.toInt(QStringLiteral("PU_ID"));
        l.ordemItem = q.toInt(QStringLiteral("PU_Ordem"));
        l.ppId = q.toInt(QStringLiteral("PP_id"));
        l.ppSetor = q.text(QStringLiteral("PP_Setor"));
        l.ppObjeto = q.text(QStringLiteral("PP_Objeto"));
        // This is the item's own section, while peId above is the section the user's row names;
        // the two can differ.
        l.ppPeId = q.toInt(QStringLiteral("PP_PE_ID"));
        l.ppDescricao = q.text(QStringLiteral("PP_descricao"));
        l.ppPrincipal = q.toInt(QStringLiteral("PP_Principal"));
        // Built from the item's standard position, not the user's, so an item in its own section
        // has the same key here as in EstruturaPadrao. A null position counts as 0.
        l.chave = qint64(l.peId) * 10000 + (q.isNull(QStringLiteral("PP_Ordem")) ? 0 : q.toInt(QStringLiteral("PP_Ordem")));
        // The section row is made when its first item turns up, and so stands before it.
        if (!secoes.contains(l.peId)) {
            secoes << l.peId;
            LinhaEstrutura s;
            s.peId = l.peId;
            s.secao = l.secao;
            s.ordemSecao = l.ordemSecao;
            s.ordemItem = 0;
            s.chave = l.peId;
            linhas << s;
        }
        linhas << l;
    }
    return linhas;
}

// Closes the gaps in a type's section positions, with equal positions settled by id, and returns
// the next free one: positions 1, 4, 4 become 1, 2, 3 and the result is 4. A type without sections
// gives 1. Shared sections of type 0 are not touched when another type is renumbered.
int RenumeraSecoes(db::Database& db, int idPeca)
{
    db::Transaction t(db);
    const QList<int> l = ids(db, QStringLiteral("SELECT PE_id FROM Rirod_Pecas_estrutura WHERE PE_PT_ID = :t ORDER BY PE_Ordem, PE_id"),
                             {{QStringLiteral("t"), idPeca}});
    numera(db, QStringLiteral("Rirod_Pecas_estrutura"), QStringLiteral("PE_Ordem"), QStringLiteral("PE_id"), l);
    t.commit();
    return int(l.size()) + 1;
}

// The same for the items of one section, returning the position for an item added at the end.
int RenumeraItens(db::Database& db, int idSecao)
{
    db::Transaction t(db);
    const QList<int> l = ids(db, QStringLiteral("SELECT PP_id FROM Rirod_pecas_peca WHERE PP_PE_ID = :s ORDER BY PP_Ordem, PP_id"),
                             {{QStringLiteral("s"), idSecao}});
    numera(db, QStringLiteral("Rirod_pecas_peca"), QStringLiteral("PP_Ordem"), QStringLiteral("PP_id"), l);
    t.commit();
    return int(l.size()) + 1;
}

// Renumbers one user's choices for a type, starting again at 1 in each section.
void RenumeraPersonalizada(db::Database& db, const QString& usuario, int idPeca)
{
    db::Transaction t(db);
    db::Query q = db.select(QStringLiteral("SELECT PU_ID, PU_PE_ID FROM Rirod_Pecas_Personalizacao WHERE PU_User = :u AND PU_PT_ID = :t "
                                           "ORDER BY PU_PE_ID, PU_Ordem, PU_ID"),
                            {{QStringLiteral("u"), usuario}, {QStringLiteral("t"), idPeca}});
    // Section ids are kept as QVariant, so that a row without a section is compared as it is.
    QList<std::pair<int, QVariant>> l;
    while (q.next()) l << std::pair<int, QVariant>{q.toInt(QStringLiteral("PU_ID")), q.value(QStringLiteral("PU_PE_ID"))};
    int ordem = 0;
    QVariant secao;
    bool primeira = true;
    for (const auto& [id, s] : l) {
        // Relies on the query's order by section: rows of sections 4, 4, 7 get positions 1, 2, 1.
        ordem = (primeira || s != secao) ? 1 : ordem + 1;
        primeira = false;
        secao = s;
        db.exec(QStringLiteral("UPDATE Rirod_Pecas_Personalizacao SET PU_Ordem = :o WHERE PU_ID = :i"),
                {{QStringLiteral("o"), ordem}, {QStringLiteral("i"), id}});
    }
    t.commit();
}

// Swaps a section with its neighbour; passo is -1 for up and 1 for down. It needs positions
// without gaps, since the neighbour is looked for at exactly p + passo.
void MoveSecaoPeca(db::Database& db, int idPeca, int idSecao, int passo)
{
    db::Transaction t(db);
    const int p = db.scalar(QStringLiteral("SELECT PE_Ordem FROM Rirod_Pecas_estrutura WHERE PE_id = :i"), {{QStringLiteral("i"), idSecao}})
                      .toInt();
    // The neighbour must move first; the other way round both rows would stand at p + passo and
    // this update would take both back. With the section at 3 and passo -1, the neighbour goes
    // from 2 to 3, then the section from 3 to 2.
    db.exec(QStringLiteral("UPDATE Rirod_Pecas_estrutura SET PE_Ordem = PE_Ordem - :d WHERE PE_PT_ID = :t AND PE_Ordem = :p"),
            {{QStringLiteral("d"), passo}, {QStringLiteral("t"), idPeca}, {QStringLiteral("p"), p + passo}});
    db.exec(QStringLiteral("UPDATE Rirod_Pecas_estrutura SET PE_Ordem = PE_Ordem + :d WHERE PE_id = :i"),
            {{QStringLiteral("d"), passo}, {QStringLiteral("i"), idSecao}});
    // Moving past an end finds no neighbour: the first section moved up goes to 0 and is numbered
    // 1 again here, so the order stays unchanged.
    RenumeraSecoes(db, idPeca);
    t.commit();
}

// Works like MoveSecaoPeca, among the items of one section: the neighbour steps aside first, then
// the item moves and the section is renumbered.
void MoveItemPeca(db::Database& db, int idSecao, int idItem, int passo)
{
    db::Transaction t(db);
    const int p = db.scalar(QStringLiteral("SELECT PP_Ordem FROM Rirod_pecas_peca WHERE PP_id = :i"), {{QStringLiteral("i"), idItem}}).toInt();
    db.exec(QStringLiteral("UPDATE Rirod_pecas_peca SET PP_Ordem = PP_Ordem - :d WHERE PP_PE_ID = :s AND PP_Ordem = :p"),
            {{QStringLiteral("d"), passo}, {QStringLiteral("s"), idSecao}, {QStringLiteral("p"), p + passo}});
    db.exec(QStringLiteral("UPDATE Rirod_pecas_peca SET PP_Ordem = PP_Ordem + :d WHERE PP_id = :i"),
            {{QStringLiteral("d"), passo}, {QStringLiteral("i"), idItem}});
    RenumeraItens(db, idSecao);
    t.commit();
}

bool SecaoSemItens(db::Database& db, int idSecao)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_pecas_peca WHERE PP_PE_ID = :s"), {{QStringLiteral("s"), idSecao}}).toInt() == 0;
}

// Tells whether the type has at least one standard item in its own sections. Items under the
// shared sections of type 0 are not counted, although EstruturaPadrao lists them.
bool TemItemPadrao(db::Database& db, int idPeca)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_pecas_peca I JOIN Rirod_Pecas_estrutura E ON E.PE_id = I.PP_PE_ID "
                                    "WHERE E.PE_PT_ID = :t AND I.PP_Principal = 1"),
                     {{QStringLiteral("t"), idPeca}})
               .toInt() > 0;
}

// Leaves an item with its first document and gives each further one an item of its own in the
// given section. Documents A, B, C on the item leave A there and make items for B and C. Returns
// the new ids, an empty list when there is at most one document.
QList<int> SeparaDocumentosItem(db::Database& db, int idSecao, int idItem)
{
    db::Transaction t(db);
    const QString codigo = QString::number(idItem);
    struct Doc {
        int id;
        QString nome;
    };
    QList<Doc> docs;
    // Grouping counts a document linked twice to the item once, placed by its earliest link.
    db::Query q = db.select(QStringLiteral("SELECT L.Id_id_doc, G.Nome, MIN(L.ID_lig) AS Lig FROM Rirod_GEDlig L "
                                           "JOIN Rirod_Ged_Main G ON G.ID_doc = L.Id_id_doc "
                                           "WHERE L.Id_tabela_or = 'Petitems' AND L.Id_codigo_or = :c "
                                           "GROUP BY L.Id_id_doc, G.Nome ORDER BY MIN(L.ID_lig)"),
                            {{QStringLiteral("c"), codigo}});
    while (q.next()) docs << Doc{q.toInt(QStringLiteral("Id_id_doc")), q.text(QStringLiteral("Nome"))};
    QList<int> novos;
    // High positions keep the new items in document order, behind items with lower positions. This
    // method does not renumber the section.
    int ordem = 1000;
    // Starts at 1 because the document at index 0 stays with the original item.
    for (int i = 1; i < docs.size(); ++i) {
        ItemPeca it;
        it.secao = idSecao;
        // The document's name, cut to 100 characters, becomes the description of its item.
        it.descricao = docs[i].nome.left(100);
        it.ordem = ordem++;
        const int novo = GravaItemPeca(db, it);
        novos << novo;
        const QString codigoNovo = QString::number(novo);
        const int ligacoes = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_id_doc = :d AND Id_tabela_or = 'Petitems'"),
                                       {{QStringLiteral("d"), docs[i].id}})
                                 .toInt();
        // The owner written on the document itself follows only when this is its single link to an
        // item and it names the original item. A document shared with other items keeps its
        // recorded owner, and only the link below changes.
        if (ligacoes == 1) {
            if (auto d = LeDocumentoGed(db, docs[i].id); d && d->tabelaOr == DonoItemPeca && d->codigoOr == codigo) {
                d->codigoOr = codigoNovo;
                AtualizaDocumentoGed(db, *d);
            }
        }
        // Limited to the original item's code, so links of the same document to other items stay
        // in place.
        db.exec(QStringLiteral("UPDATE Rirod_GEDlig SET Id_codigo_or = :n WHERE Id_id_doc = :d AND Id_codigo_or = :c "
                               "AND Id_tabela_or = 'Petitems'"),
                {{QStringLiteral("n"), codigoNovo}, {QStringLiteral("d"), docs[i].id}, {QStringLiteral("c"), codigo}});
    }
    t.commit();
    return novos;
}

// Takes an item's documents away: those with no other link are deleted and the rest merely lose
// their link to this item.
void ApagaDocumentosItem(db::Database& db, int idItem)
{
    db::Transaction t(db);
    const QString codigo = QString::number(idItem);
    QList<int> apagar;
    // N counts the document's links to owners of every kind, not only to items. It must be read
    // before the links are removed, because it decides which documents go.
    db::Query q = db.select(QStringLiteral("SELECT L.Id_id_doc, (SELECT COUNT(*) FROM Rirod_GEDlig T WHERE T.Id_id_doc = L.Id_id_doc) AS N "
                                           "FROM Rirod_GEDlig L WHERE L.Id_tabela_or = 'Petitems' AND L.Id_codigo_or = :c"),
                            {{QStringLiteral("c"), codigo}});
    while (q.next())
        if (q.toInt(QStringLiteral("N")) == 1) apagar << q.toInt(QStringLiteral("Id_id_doc"));
    // Each document decides for itself: the ones linked only here go, the
    // others keep their other owners.
    if (!apagar.isEmpty()) ApagaDocumentosGed(db, apagar);
    db.exec(QStringLiteral("DELETE FROM Rirod_GEDlig WHERE Id_tabela_or = 'Petitems' AND Id_codigo_or = :c"), {{QStringLiteral("c"), codigo}});
    t.commit();
}

// The id of the first document linked to the owner, by link id, or 0 when there is none. The code
// is turned into text because links store it that way.
int DocumentoDoDono(db::Database& db, const QString& tabela, int codigo)
{
    return db.scalar(QStringLiteral("SELECT Id_id_doc FROM Rirod_GEDlig WHERE Id_tabela_or = :t AND Id_codigo_or = :c "
                                    "ORDER BY ID_lig LIMIT 1"),
                     {{QStringLiteral("t"), tabela}, {QStringLiteral("c"), QString::number(codigo)}})
        .toInt();
}

// Also takes the first link, but joins to the document, so a link whose document no longer exists
// is passed over, whereas DocumentoDoDono would return its id.
std::optional<DocumentoPeca> DocumentoPecaDoDono(db::Database& db, const QString& tabela, int codigo)
{
    db::Query q = db.select(QStringLiteral("SELECT M.ID_doc, M.Link, M.Arq_Versao, M.Nome FROM Rirod_GEDlig L "
                                           "JOIN Rirod_Ged_Main M ON M.ID_doc = L.Id_id_doc "
                                           "WHERE L.Id_tabela_or = :t AND L.Id_codigo_or = :c ORDER BY L.ID_lig LIMIT 1"),
                            {{QStringLiteral("t"), tabela}, {QStringLiteral("c"), QString::number(codigo)}});
    if (!q.next()) return std::nullopt;
    DocumentoPeca d;
    d.idDoc = q.toInt(QStringLiteral("ID_doc"));
    d.link = q.text(QStringLiteral("Link"));
    d.versao = q.toInt(QStringLiteral("Arq_Versao"));
    d.nome = q.text(QStringLiteral("Nome"));
    return d;
}

namespace {

// A number with a decimal comma and no trailing zeros of the fraction.
QString pecasNumeroBr(QString t)
{
    // Zeros are cut only after a decimal point and never from an exponent: "1250.5000" gives
    // "1250,5", "100.0000" gives "100", "100" stays, and "1.5e+20" gives "1,5e+20".
    if (t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        // When the whole fraction was zeros the point is left at the end, and goes too.
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Writes a view value as text for a document. The column's declared type is tried first, then the
// type of the value itself, which covers dates and computed columns that come without a numeric
// type. Null gives an empty text.
QString pecasTextoValor(const db::Query& q, int i)
{
    const QVariant v = q.value(i);
    if (v.isNull() || !v.isValid()) return {};
    switch (q.columnType(i)) {
    case db::ColumnType::Numeric: return pecasNumeroBr(q.money(i).toString(4));
    // Fifteen significant digits hide the noise of binary fractions: 0.30000000000000004 is
    // written as 0,3.
    case db::ColumnType::Real: return pecasNumeroBr(QString::number(v.toDouble(), 'g', 15));
    default: break;
    }
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.metaType().id() == QMetaType::QDateTime) {
        const QDateTime d = v.toDateTime();
        // A timestamp at exactly midnight is shown as a plain date.
        return d.time() == QTime(0, 0) ? d.toString(QStringLiteral("dd/MM/yyyy")) : d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float)
        return pecasNumeroBr(QString::number(v.toDouble(), 'g', 15));
    return v.toString();
}

} // namespace

// Computes the folder's amounts corrected up to the given date. A field left unset means there was
// nothing to correct, which differs from a total of zero; an unknown folder returns with every
// field unset.
ValoresCorrigidosPeca ValoresCorrigidosDaPasta(db::Database& db, const QString& pasta, const QDate& ate)
{
    ValoresCorrigidosPeca r;
    db::Query p = db.select(QStringLiteral("SELECT ValorCausa, Dt_RefValor, ValorPCausa, Dt_CalcPrevisto, Moeda_Correcao, "
                                           "CASE WHEN EXISTS (SELECT 1 FROM Rirod_ProcLink L WHERE L.Apenso = P.Codigo_Comp) "
                                           "THEN 1 ELSE 0 END AS apenso FROM Rirod_Pastas P WHERE Codigo_Comp = :p"),
                            {{QStringLiteral("p"), pasta}});
    if (!p.next()) return r;
    struct Movimento {
        QDate data;
        Currency valor;
        QString indice;
        bool garantia;
    };
    struct Objeto {
        int id;
        Currency valor, provavel;
        QDate referencia;
        QString indice;
        bool percentual;
    };
    const QString indicePasta = p.text(QStringLiteral("Moeda_Correcao")).trimmed();
    // NULL is kept apart from zero here, so a folder without a claim value gets no corrected one.
    const std::optional<Currency> causa =
        p.isNull(QStringLiteral("ValorCausa")) ? std::nullopt : std::optional<Currency>(p.money(QStringLiteral("ValorCausa")));
    const std::optional<Currency> provavel =
        p.isNull(QStringLiteral("ValorPCausa")) ? std::nullopt : std::optional<Currency>(p.money(QStringLiteral("ValorPCausa")));
    const QDate referencia = p.date(QStringLiteral("Dt_RefValor"));
    const QDate calcPrevisto = p.date(QStringLiteral("Dt_CalcPrevisto"));
    const bool apenso = p.toInt(QStringLiteral("apenso")) != 0;
    // Movements and objects are read into memory first, each query ending with its block, and
    // corrected only afterwards.
    std::vector<Movimento> movimentos;
    {
        db::Query q = db.select(QStringLiteral("SELECT Data, Valor, moeda_correcao, CodMov FROM Rirod_ProcMov "
                                               "WHERE Codigo_Comp = :p AND Valor IS NOT NULL ORDER BY Ident"),
                                {{QStringLiteral("p"), pasta}});
        while (q.next())
            movimentos.push_back({q.date(QStringLiteral("Data")), q.money(QStringLiteral("Valor")), q.text(QStringLiteral("moeda_correcao")).trimmed(),
                                  q.text(QStringLiteral("CodMov")) == QLatin1String("GADJ")});
    }
    std::vector<Objeto> objetos;
    {
        db::Query q = db.select(QStringLiteral("SELECT Id_ObjetoMov, ValorObj, ValorPObj, Dt_RefValor, moeda_correcao, ValorPercent "
                                               "FROM Rirod_ObjetosMov WHERE Codigo_Comp = :p ORDER BY Id_ObjetoMov"),
                                {{QStringLiteral("p"), pasta}});
        while (q.next())
            objetos.push_back({q.toInt(QStringLiteral("Id_ObjetoMov")), q.money(QStringLiteral("ValorObj")), q.money(QStringLiteral("ValorPObj")),
                               q.date(QStringLiteral("Dt_RefValor")), q.text(QStringLiteral("moeda_correcao")).trimmed(),
                               q.toInt(QStringLiteral("ValorPercent")) != 0});
    }

    // The case-folder prints' rule: each amount from its own date by its
    // index (a movement's or an object's own, else the folder's), up to
    // `ate` or, with CorrecaoAutomatica, to the index's last value.
    folders::FonteIndicesBanco indices(db);
    const bool automatica = folders::LeAjustesCalculoObjeto(db).correcaoAutomatica;
    const auto corrige = [&](Currency valor, const QDate& de, const QString& indice) {
        return folders::CorrigeValorObjeto(indices, indice.isEmpty() ? indicePasta : indice, de, valor, ate, automatica);
    };
    if (causa) r.causa = corrige(*causa, referencia, indicePasta);
    if (provavel) r.provavel = corrige(*provavel, calcPrevisto, indicePasta);
    // A folder that Rirod_ProcLink lists as attached to another one counts zero as main claim
    // value; any other folder repeats its own corrected value.
    r.causaPrincipal = apenso ? std::optional<Currency>(Currency()) : r.causa;
    if (!movimentos.empty()) {
        // The total must be set to zero before the loop, because the additions go through the
        // optional's content.
        r.totalMovimento = Currency();
        for (const Movimento& m : movimentos) {
            const Currency v = corrige(m.valor, m.data, m.indice);
            *r.totalMovimento += v;
            // Stays unset until the first movement with code GADJ. Corrected movements of 100 with
            // that code and 50 without it give a total of 150 and guarantees of 100.
            if (m.garantia) r.totalGarantias = r.totalGarantias.value_or(Currency()) + v;
        }
    }
    if (!objetos.empty()) {
        r.objetos = Currency();
        r.provavelObjetos = Currency();
        for (const Objeto& o : objetos) {
            // An object valued as a percentage takes its corrected value from
            // ValorCorrigidoObjPercent, and adds nothing when that gives none. The probable amount
            // is corrected in the ordinary way for both kinds.
            if (!o.percentual) *r.objetos += corrige(o.valor, o.referencia, o.indice);
            else if (const auto v = folders::ValorCorrigidoObjPercent(db, o.id, ate, indices)) *r.objetos += *v;
            *r.provavelObjetos += corrige(o.provavel, o.referencia, o.indice);
        }
    }
    return r;
}

// The folder's row of the view as texts, keyed by lower-case column name so that a lookup need not
// know how the database spells it. Returns nullopt when the view has no row for the folder.
std::optional<QHash<QString, QString>> LinhaVisaoPecas(db::Database& db, const QString& pasta)
{
    QHash<QString, QString> linha;
    {
        // The view's name cannot be a bound value and is put in by arg. "Pasta" is quoted, so
        // PostgreSQL looks for it with exactly this capital letter.
        db::Query q = db.select(QStringLiteral("SELECT * FROM %1 WHERE \"Pasta\" = :p").arg(VisaoVariaveisPecas), {{QStringLiteral("p"), pasta}});
        if (!q.next()) return std::nullopt;
        for (int i = 0; i < q.columnCount(); ++i) linha.insert(q.columnName(i).toLower(), pecasTextoValor(q, i));
    }
    // The corrected columns the view leaves null, where the view has them.
    const ValoresCorrigidosPeca c = ValoresCorrigidosDaPasta(db, pasta, QDate::currentDate());
    const auto poe = [&linha](const char* coluna, const std::optional<Currency>& v) {
        const QString chave = QString::fromLatin1(coluna).toLower();
        // Overwrites a column the view has and never adds one. An amount that is unset leaves an
        // empty text, not "0".
        if (linha.contains(chave)) linha.insert(chave, v ? pecasNumeroBr(v->toString(4)) : QString());
    };
    poe("Valor_Causa_Corrigido", c.causa);
    poe("Valor_Provavel_Causa_Corrigido", c.provavel);
    poe("Causa_Principal_Corrigido", c.causaPrincipal);
    poe("Valor_Objeto_Corrigido", c.objetos);
    poe("Valor_Provavel_Tributo_Total", c.provavelObjetos);
    poe("Total_Movimento_Corrigido", c.totalMovimento);
    poe("Valor_GADJ_Total_Corrigido", c.totalGarantias);
    return linha;
}

// Finds the folder behind a document's owner: a folder is its own answer, and an agenda entry is
// looked up by its number. Any other owner kind, or an agenda code that is not a number, gives an
// empty text.
QString PastaDoDono(db::Database& db, const QString& tabela, const QString& codigo)
{
    if (tabela == QLatin1String("Pastas")) return codigo;
    if (tabela == QLatin1String("Agenda")) {
        bool ok = false;
        const int ident = codigo.toInt(&ok);
        if (!ok) return {};
        return db.scalar(QStringLiteral("SELECT Pasta FROM Rirod_Agenda_table WHERE Ident = :i"), {{QStringLiteral("i"), ident}})
            .toString()
            .trimmed();
    }
    return {};
}

// Lists the view's columns with the placeholder for each, so column Pasta gives "<<Pasta>>". The
// names come from the database itself, and a column added to the view appears without a change
// here.
QList<VariavelPeca> VariaveisPecas(db::Database& db)
{
    QStringList colunas;
    if (db.engine() == db::Engine::PostgreSQL) {
        db::Query q = db.select(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = current_schema() "
                                               "AND lower(table_name) = lower(:v)"),
                                {{QStringLiteral("v"), VisaoVariaveisPecas}});
        while (q.next()) colunas << q.value(0).toString();
    } else {
        db::Query q = db.select(QStringLiteral("SELECT name FROM pragma_table_info(:v)"), {{QStringLiteral("v"), VisaoVariaveisPecas}});
        while (q.next()) colunas << q.value(0).toString();
    }
    // Names that differ only in case are ordered by exact comparison, which keeps the list the
    // same from one call to the next.
    std::sort(colunas.begin(), colunas.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    QList<VariavelPeca> l;
    for (const QString& c : colunas) l << VariavelPeca{c, QStringLiteral("<<") + c + QStringLiteral(">>")};
    return l;
}

} // namespace lavrix::documents
