/*
 * Sets up record sets over the web-form tables and answers the questions asked before a save or a
 * delete. The prepare functions go through abreCom, which resets the set, then bind their values;
 * they leave it closed, so opening it is the caller's step. Those that also call setUpdateTable
 * and campoDeclarado serve editing, the others are lists for choosing, most with a ready label in
 * rotulo. The checks are counting queries that change nothing; the one write is the delete in
 * apagaFormulario, which runs its check first.
 */
#include "integrations/data/formulariosdados.h"

#include "platform/dataset/recordset.h"

namespace lavrix::integrations {

namespace {

// For the accented texts, whose bytes must be UTF-8 in the source; plain ASCII ones use
// QStringLiteral.
QString fdU8(const char* t) { return QString::fromUtf8(t); }

// Does not open the set, in spite of its name. Parameters are bound after this call, because
// clearParams drops whatever was set before it. Declared fields are not touched here, which is why
// campoDeclarado looks for a field before adding it.
void abreCom(db::RecordSet& rs, const db::Database& db, const QString& sql)
{
    rs.close();
    rs.setDatabase(db);
    rs.setSql(sql);
    rs.clearParams();
}

// A field declared once: the record sets are prepared again on every search.
db::Field& campoDeclarado(db::RecordSet& rs, const QString& nome, db::ColumnType tipo, int tamanho = 0)
{
    // A field found here comes back as it was declared the first time: type and size passed on a
    // later call have no effect, while the label or visibility chained by the caller is set again.
    if (db::Field* f = rs.findField(nome)) return *f;
    return rs.addField(nome, tipo, tamanho);
}

} // namespace

void preparaPagina(db::RecordSet& rs, const db::Database& db, int paginaId)
{
    abreCom(rs, db,
            QStringLiteral("SELECT id, formulario_id, nome, ordem, campo_mestre, valor_mestre, pagina_inicial, "
                           "pagina_final, pagina_anterior FROM Rirod_Forms_Formulario_Pagina WHERE id = :id"));
    rs.setParam(QStringLiteral("id"), paginaId);
    // Names the table and the key that edits are written back by. The choice lists below have no
    // such call, as they are only read.
    rs.setUpdateTable(QStringLiteral("Rirod_Forms_Formulario_Pagina"), {QStringLiteral("id")});
    campoDeclarado(rs, QStringLiteral("id"), db::ColumnType::Integer).setAutoIncrement().setDisplayLabel(fdU8("Página"));
    campoDeclarado(rs, QStringLiteral("nome"), db::ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Nome"));
    campoDeclarado(rs, QStringLiteral("pagina_final"), db::ColumnType::Boolean);
    campoDeclarado(rs, QStringLiteral("pagina_inicial"), db::ColumnType::Boolean);
}

// The label joins both columns, so id "UF" with name "Estado" reads "UF - Estado"; in SQL a null
// name would make the whole label null. The four type names are compared as stored in tipo, so a
// type renamed there must be renamed here too.
void preparaModelosMestre(db::RecordSet& rs, const db::Database& db)
{
    abreCom(rs, db,
            QStringLiteral("SELECT id, nome, id || ' - ' || nome AS rotulo FROM Rirod_Forms_Campo "
                           "WHERE tipo IN ('ComboBoxOption', 'ComboBoxYesNo', 'RadioOption', 'YesNo') ORDER BY id"));
}

// The limit is strict: with ordemLimite 3, pages of order 1 and 2 are offered and another page of
// order 3 is not. The page itself is left out by id as well, because its stored order may lie
// below the limit passed in. The numbers are cast to text for the label: page 12, "Dados", order
// 2, reads "Dados (12 - 2)".
void preparaPaginasAnteriores(db::RecordSet& rs, const db::Database& db, const QString& formularioId, int paginaId,
                              int ordemLimite)
{
    abreCom(rs, db,
            QStringLiteral("SELECT id, nome, ordem, nome || ' (' || CAST(id AS VARCHAR(12)) || ' - ' || "
                           "CAST(ordem AS VARCHAR(12)) || ')' AS rotulo FROM Rirod_Forms_Formulario_Pagina "
                           "WHERE formulario_id = :f AND id <> :id AND ordem < :limite ORDER BY ordem"));
    rs.setParam(QStringLiteral("f"), formularioId);
    rs.setParam(QStringLiteral("id"), paginaId);
    rs.setParam(QStringLiteral("limite"), ordemLimite);
}

// Same label as preparaPaginasAnteriores, without the limit and without leaving any page out.
void preparaPaginasFormulario(db::RecordSet& rs, const db::Database& db, const QString& formularioId)
{
    abreCom(rs, db,
            QStringLiteral("SELECT id, nome, ordem, nome || ' (' || CAST(id AS VARCHAR(12)) || ' - ' || "
                           "CAST(ordem AS VARCHAR(12)) || ')' AS rotulo FROM Rirod_Forms_Formulario_Pagina "
                           "WHERE formulario_id = :f ORDER BY ordem"));
    rs.setParam(QStringLiteral("f"), formularioId);
}

// Three ids meet here: id is the field's own row, pagina_id the page it stands on, and campo_id
// the text id of the template in Rirod_Forms_Campo.
void preparaCampo(db::RecordSet& rs, const db::Database& db, int campoId)
{
    abreCom(rs, db,
            QStringLiteral("SELECT id, formulario_id, pagina_id, campo_id, ordem, campo_mestre, valor_mestre, status "
                           "FROM Rirod_Forms_Formulario_Campo WHERE id = :id"));
    rs.setParam(QStringLiteral("id"), campoId);
    rs.setUpdateTable(QStringLiteral("Rirod_Forms_Formulario_Campo"), {QStringLiteral("id")});
    campoDeclarado(rs, QStringLiteral("id"), db::ColumnType::Integer).setAutoIncrement();
    campoDeclarado(rs, QStringLiteral("pagina_id"), db::ColumnType::Integer).setDisplayLabel(fdU8("Página"));
    campoDeclarado(rs, QStringLiteral("campo_id"), db::ColumnType::Text, 40).setDisplayLabel(QStringLiteral("Campo Modelo"));
}

void preparaTodosModelos(db::RecordSet& rs, const db::Database& db)
{
    abreCom(rs, db,
            QStringLiteral("SELECT id, nome, tipo, id || ' - ' || nome || ' (' || tipo || ')' AS rotulo "
                           "FROM Rirod_Forms_Campo ORDER BY id"));
}

// Conditions and values are collected first and applied together at the end. With id "CL" and name
// "Cliente" the text gets WHERE id LIKE :id AND nome = :nome, bound to "CL%" and "Cliente"; with
// nothing filled there is no WHERE and the whole registry is listed.
void preparaModelos(db::RecordSet& rs, const db::Database& db, const PesquisaModelos& filtro)
{
    QStringList condicoes;
    db::Params params;
    // The column name goes into the SQL text and doubles as the parameter name, so pass only fixed
    // column names here; what the user typed travels in the bound value alone.
    auto comeca = [&](const QString& coluna, const QString& texto) {
        if (texto.isEmpty()) return;
        condicoes << coluna + QStringLiteral(" LIKE :") + coluna;
        params.insert(coluna, texto + QLatin1Char('%'));
    };
    comeca(QStringLiteral("id"), filtro.id);
    if (!filtro.nome.isEmpty()) {
        condicoes << QStringLiteral("nome = :nome");
        params.insert(QStringLiteral("nome"), filtro.nome);
    }
    comeca(QStringLiteral("descricao"), filtro.descricao);
    comeca(QStringLiteral("tipo"), filtro.tipo);
    QString sql = QStringLiteral("SELECT id, nome, descricao, obrigatorio, tipo FROM Rirod_Forms_Campo");
    if (!condicoes.isEmpty()) sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY id");
    // The set is reset only once the SQL is complete; the values wait in params until now because
    // abreCom would clear them.
    abreCom(rs, db, sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it) rs.setParam(it.key(), it.value());
    rs.setUpdateTable(QStringLiteral("Rirod_Forms_Campo"), {QStringLiteral("id")});
    campoDeclarado(rs, QStringLiteral("id"), db::ColumnType::Text, 40).setDisplayLabel(fdU8("Identificação"));
    campoDeclarado(rs, QStringLiteral("nome"), db::ColumnType::Text, 100).setDisplayLabel(QStringLiteral("Nome"));
    campoDeclarado(rs, QStringLiteral("descricao"), db::ColumnType::Text, 100).setDisplayLabel(fdU8("Descrição "));
    campoDeclarado(rs, QStringLiteral("obrigatorio"), db::ColumnType::Boolean).setDisplayLabel(fdU8("Obrigatório"));
    campoDeclarado(rs, QStringLiteral("tipo"), db::ColumnType::Text, 30).setDisplayLabel(QStringLiteral("Tipo"));
}

// Sorted by id and not by ordem, so changing an item's order number does not move its row when the
// set is read again.
void preparaItensModelo(db::RecordSet& rs, const db::Database& db, const QString& campoId)
{
    abreCom(rs, db,
            QStringLiteral("SELECT id, campo_id, ordem, descricao, valor, padrao FROM Rirod_Forms_Campo_Item "
                           "WHERE campo_id = :c ORDER BY id"));
    rs.setParam(QStringLiteral("c"), campoId);
    rs.setUpdateTable(QStringLiteral("Rirod_Forms_Campo_Item"), {QStringLiteral("id")});
    // The item's key and its link to the template stay in the set, since saving needs them, but
    // are not shown.
    campoDeclarado(rs, QStringLiteral("id"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    campoDeclarado(rs, QStringLiteral("campo_id"), db::ColumnType::Text, 40).setVisible(false);
    campoDeclarado(rs, QStringLiteral("ordem"), db::ColumnType::Integer).setDisplayLabel(QStringLiteral("Ordem"));
    campoDeclarado(rs, QStringLiteral("descricao"), db::ColumnType::Text, 100).setDisplayLabel(fdU8("Descrição"));
    campoDeclarado(rs, QStringLiteral("valor"), db::ColumnType::Text, 100).setDisplayLabel(QStringLiteral("Valor"));
    campoDeclarado(rs, QStringLiteral("padrao"), db::ColumnType::Boolean).setDisplayLabel(fdU8("Padrão"));
}

// MAX over no rows is null, which COALESCE turns into 0, so the first page gets 1. Gaps are not
// filled: orders 1, 2 and 5 give 6. The number is only read, not reserved, so two calls with no
// insert between them answer the same.
int proximaOrdemPagina(db::Database& db, const QString& formularioId)
{
    const int maior = db.scalar(QStringLiteral("SELECT COALESCE(MAX(ordem), 0) FROM Rirod_Forms_Formulario_Pagina "
                                               "WHERE formulario_id = :f"),
                                {{QStringLiteral("f"), formularioId}})
                          .toInt();
    return maior < 1 ? 1 : maior + 1;
}

// Counted over the whole form, not per page: with fields 1 to 3 on one page and 4 to 7 on another,
// the next field gets 8 whichever page it goes to.
int proximaOrdemCampo(db::Database& db, const QString& formularioId)
{
    const int maior = db.scalar(QStringLiteral("SELECT COALESCE(MAX(ordem), 0) FROM Rirod_Forms_Formulario_Campo "
                                               "WHERE formulario_id = :f"),
                                {{QStringLiteral("f"), formularioId}})
                          .toInt();
    return maior < 1 ? 1 : maior + 1;
}

// Tells whether two pages would answer to the same choice, as when both have master "UF" with
// value "SP". The page's own id is excluded, so saving it unchanged is no repetition; a new page,
// with id -1, is compared with all the form's pages.
bool mestreRepetido(db::Database& db, const QString& formularioId, int paginaId, const QString& campoMestre,
                    const QString& valorMestre)
{
    // Pages without a master may be many, so a blank one is no repetition and the database is not
    // asked.
    if (campoMestre.trimmed().isEmpty()) return false;
    // COALESCE makes a page stored with a null master value count as one with an empty value; a
    // plain comparison with null would not match.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Forms_Formulario_Pagina WHERE formulario_id = :f "
                                    "AND id <> :id AND campo_mestre = :cm AND COALESCE(valor_mestre, '') = :vm"),
                     {{QStringLiteral("f"), formularioId},
                      {QStringLiteral("id"), paginaId},
                      {QStringLiteral("cm"), campoMestre},
                      {QStringLiteral("vm"), valorMestre}})
               .toInt()
           > 0;
}

// The same template may stand on several pages of a form; only a second use on one page counts.
// campoFormId is the id of the field row being saved, not of the template, and keeps that row from
// matching itself.
bool modeloRepetidoNaPagina(db::Database& db, const QString& formularioId, int paginaId, const QString& modeloId,
                            int campoFormId)
{
    if (modeloId.trimmed().isEmpty()) return false;
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Forms_Formulario_Campo WHERE formulario_id = :f "
                                    "AND pagina_id = :p AND campo_id = :c AND id <> :id"),
                     {{QStringLiteral("f"), formularioId},
                      {QStringLiteral("p"), paginaId},
                      {QStringLiteral("c"), modeloId},
                      {QStringLiteral("id"), campoFormId}})
               .toInt()
           > 0;
}

// Looks across all forms, with no form filter, because a template is shared between them.
bool modeloEmUso(db::Database& db, const QString& modeloId)
{
    if (modeloId.isEmpty()) return false;
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Forms_Formulario_Campo WHERE campo_id = :c"),
                     {{QStringLiteral("c"), modeloId}})
               .toInt()
           > 0;
}

// Pages and fields are checked before the movement codes and the first reason found is the one
// answered, so a form with both obstacles reports only its parts.
QString recusaApagarFormulario(db::Database& db, const QString& formularioId)
{
    const db::Params p{{QStringLiteral("f"), formularioId}};
    // The two counts are added, so 0 means neither pages nor fields.
    const int partes =
        db.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM Rirod_Forms_Formulario_Pagina WHERE formulario_id = :f) + "
                                 "(SELECT COUNT(*) FROM Rirod_Forms_Formulario_Campo WHERE formulario_id = :f)"),
                  p)
            .toInt();
    if (partes > 0) return fdU8("O formulário possui páginas ou campos e não pode ser apagado.");
    // MIN picks a single code to name when several use the form, and gives null when none does,
    // which is what the next test looks at.
    const QVariant codigo =
        db.scalar(QStringLiteral("SELECT MIN(Codigo) FROM Rirod_CodMov WHERE formulario_id = :f"), p);
    if (codigo.isValid() && !codigo.isNull())
        return fdU8("O formulário está associado ao código de movimentação %1 e não pode ser apagado.")
            .arg(codigo.toString().trimmed());
    return {};
}

// The transaction begins before the check so that the check and the delete belong together.
QString apagaFormulario(db::Database& db, const QString& formularioId)
{
    db::Transaction t(db);
    const QString recusa = recusaApagarFormulario(db, formularioId);
    // A refusal leaves without commit; nothing has been written by then.
    if (!recusa.isEmpty()) return recusa;
    db.exec(QStringLiteral("DELETE FROM Rirod_Forms_Formulario WHERE id = :f"), {{QStringLiteral("f"), formularioId}});
    t.commit();
    return {};
}

} // namespace lavrix::integrations
