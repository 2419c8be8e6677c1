/*
 * Loads, saves and deletes a contract's document rows in Rirod_Doc_Contrato and resolves the cost
 * sector each one names. Loading takes two passes: the rows first, then a descricaoSetor lookup
 * for those with a sector code. That lookup applies the user's profile rule, so two users may see
 * different sector descriptions for the same document. Saving inserts when the id is 0 and updates
 * otherwise, and never writes the sector's description.
 */
#include "contracts/data/documentoscontrato.h"

#include "core/services/regrasperfil.h"
#include "platform/db/sqlcondition.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

QStringList tiposDocumentoContrato()
{
    return {s("Contrato"), s("Aditivo"),           s("Denuncia"), s("Rescisao"),
            s("Aditivo Renovacao"), s("Proposta"), s("Trâmite")};
}

namespace dados {

namespace {

// An invalid date becomes a null QVariant that still carries the QDate type, so the parameter is a
// typed null and not an invalid date.
QVariant dataOuNuloDoc(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>()); }
// Empty text is stored as NULL. Descricao does not go through this helper and is bound as it
// stands, even when empty.
QVariant textoOuNuloDoc(const QString& t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }

} // namespace

QList<DocumentoContrato> documentosContrato(db::Database& db, const QString& contrato, bool setoresAtivos)
{
    QList<DocumentoContrato> l;
    db::Query q = db.select(s("SELECT Id_Doc, Contrato, Tipo, Dt_Inicio, Dt_Fim, PathDoc, Usuario, Descricao, CodSetor "
                              "FROM Rirod_Doc_Contrato WHERE Contrato = :c ORDER BY Dt_Inicio, Id_Doc"),
                            {{s("c"), contrato}});
    while (q.next()) {
        DocumentoContrato d;
        d.id = q.toInt(s("Id_Doc"));
        d.contrato = q.text(s("Contrato"));
        d.tipo = q.text(s("Tipo"));
        d.dtInicio = q.date(s("Dt_Inicio"));
        d.dtFim = q.date(s("Dt_Fim"));
        d.pathDoc = q.text(s("PathDoc"));
        d.usuario = q.text(s("Usuario"));
        d.descricao = q.text(s("Descricao"));
        d.codSetor = q.text(s("CodSetor"));
        l << d;
    }
    // Runs after the reading loop, so the lookups do not interleave with the rows of the first
    // query. It costs one query per document with a sector. A sector the lookup refuses leaves
    // descricaoSetor empty, but codSetor keeps its code and is saved back unchanged.
    for (DocumentoContrato& d : l)
        if (!d.codSetor.isEmpty()) d.descricaoSetor = descricaoSetor(db, d.codSetor, setoresAtivos);
    return l;
}

int gravaDocumentoContrato(db::Database& db, const DocumentoContrato& d)
{
    const db::Params p{{s("contrato"), d.contrato},          {s("tipo"), textoOuNuloDoc(d.tipo)},
                       {s("ini"), dataOuNuloDoc(d.dtInicio)},   {s("fim"), dataOuNuloDoc(d.dtFim)},
                       {s("path"), textoOuNuloDoc(d.pathDoc)},  {s("usuario"), textoOuNuloDoc(d.usuario)},
                       {s("descricao"), d.descricao},        {s("setor"), textoOuNuloDoc(d.codSetor)}};
    if (d.id == 0)
        return db
            .scalar(s("INSERT INTO Rirod_Doc_Contrato (Contrato, Tipo, Dt_Inicio, Dt_Fim, PathDoc, Usuario, Descricao, "
                      "CodSetor) VALUES (:contrato, :tipo, :ini, :fim, :path, :usuario, :descricao, :setor) "
                      "RETURNING Id_Doc"),
                    p)
            .toInt();
    // The copy adds the key for the UPDATE; the INSERT above has no :id placeholder.
    db::Params u = p;
    u.insert(s("id"), d.id);
    db.exec(s("UPDATE Rirod_Doc_Contrato SET Contrato = :contrato, Tipo = :tipo, Dt_Inicio = :ini, Dt_Fim = :fim, "
              "PathDoc = :path, Usuario = :usuario, Descricao = :descricao, CodSetor = :setor WHERE Id_Doc = :id"),
            u);
    return d.id;
}

void apagaDocumentoContrato(db::Database& db, int id)
{
    db.exec(s("DELETE FROM Rirod_Doc_Contrato WHERE Id_Doc = :id"), {{s("id"), id}});
}

QString descricaoSetor(db::Database& db, const QString& codigo, bool soAtivos)
{
    const QString c = codigo.trimmed();
    // Tested after trimming, so "10. " is still recognised as a group code and answers empty
    // without a query, while " 10.01 " is looked up as "10.01".
    if (c.isEmpty() || c.endsWith(QLatin1Char('.'))) return {};
    db::SqlCondition w = db::SqlCondition::equals(s("Codigo"), c);
    // The conditions are joined with AND, so a code outside the profile rule finds no row and
    // reads the same as a code that does not exist.
    w &= core::WherePerfilRegra(s("Codigo"), s("setor_custo"));
    if (soAtivos) w &= db::SqlCondition(s("Ativo = 1"));
    // Text and parameters must come from the same condition object, since the placeholders in one
    // are filled by the other.
    return db.scalar(s("SELECT Descricao FROM Rirod_Setor WHERE ") + w.text(), w.params()).toString();
}

} // namespace dados
} // namespace lavrix::contracts
