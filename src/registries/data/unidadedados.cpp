/*
 * Supplies the SQL, field layouts and parameters with which business units and their dependent
 * rows are read and edited. A detail set works in two steps: a Configura function gives the record
 * set its statement and fields, then the matching Abre function binds the parameters and opens it
 * for one unit, so Configura has to run first. The CNAE and service lists need no record set: they
 * are read through a query and returned as values.
 */
#include "registries/data/unidadedados.h"

#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"

namespace lavrix::registries {

// ordem goes into the statement as text, not as a bound value, so it must be a fixed column name
// chosen by the program: "Razao" gives "... ORDER BY Razao". Only text is returned; if the
// condition uses parameters, the caller binds them when it runs the statement.
QString ComandoPesquisaUnidades(const db::SqlCondition& condicao, const QString& ordem)
{
    return QStringLiteral("SELECT * FROM Rirod_Unidade WHERE 1 = 1") + condicao.andClause() + QStringLiteral(" ORDER BY ") + ordem;
}

db::RecordSet* ConsultaMunicipiosNFSe(QObject* pai)
{
    auto* rs = new db::RecordSet(pai);
    rs->setObjectName(QStringLiteral("qryMunicipio"));
    rs->setReadOnly(true);
    rs->setSql(QStringLiteral("SELECT codigo, nome FROM Rirod_Municipio_ibge WHERE nfse_integrada = 1 ORDER BY nome"));
    return rs;
}

QList<CodigoDescricao> CnaesCadastrados(db::Database& db)
{
    QList<CodigoDescricao> r;
    db::Query q = db.query(QStringLiteral("SELECT Codigo_CNAE, Descricao FROM rirod_cnae ORDER BY Codigo_CNAE"));
    q.exec();
    while (q.next()) r.append({q.value(0).toString(), q.value(1).toString()});
    return r;
}

QList<CodigoDescricao> ServicosDoMunicipio(db::Database& db, const QString& municipio)
{
    bool numero = false;
    const int mun = municipio.toInt(&numero);
    // "3550" filters by municipality 3550, while "", "12a" or a number too large for an int
    // selects the whole list.
    const bool todos = municipio.isEmpty() || !numero;
    db::Query q = db.query(todos ? QStringLiteral("SELECT codigo_servico, descricao_servico FROM rirod_lista_servico")
                                 : QStringLiteral("SELECT codigo_servico, descricao_servico FROM rirod_lista_servico "
                                                  "WHERE codigo_municipio = :m"));
    // The unfiltered statement has no :m, so the value is bound only for the filtered one.
    if (!todos) q.bind(QStringLiteral("m"), mun);
    q.exec();
    QList<CodigoDescricao> r;
    while (q.next()) r.append({q.value(0).toString(), q.value(1).toString()});
    return r;
}

void ConfiguraAssociacoesUnidade(db::RecordSet* assoc)
{
    assoc->setDatabase(core::database());
    // Edits go to this one table, with codigo identifying the row, although the statement also
    // reads from three others.
    assoc->setUpdateTable(QStringLiteral("Rirod_NFSe_Assoc_Servico"), {QStringLiteral("codigo")});
    // The service description comes from a MAX subquery, not a join, so a service code listed
    // twice for the municipality still gives one row per association. The LEFT JOINs keep an
    // association whose launch type or CNAE is not registered; its description is then null.
    assoc->setSql(QStringLiteral(
        "SELECT A.codigo, A.codigo_unidade, A.codigo_tipo_lan, A.codigo_servico_nfse, A.codigo_cnae_nfse, A.codigo_ctiss, "
        "A.descricao_servico, A.mostra_valor_cpr, T.Descricao AS DescricaoTipoLan, "
        "(SELECT MAX(S.descricao_servico) FROM rirod_lista_servico S WHERE S.codigo_servico = A.codigo_servico_nfse "
        "AND S.codigo_municipio = :municipio) AS DescricaoServicoLista, C.Descricao AS DescricaoCNAE "
        "FROM Rirod_NFSe_Assoc_Servico A LEFT JOIN Rirod_Tipolan T ON T.Codigo = A.codigo_tipo_lan "
        "LEFT JOIN rirod_cnae C ON C.Codigo_CNAE = A.codigo_cnae_nfse WHERE A.codigo_unidade = :unidade ORDER BY A.codigo"));
    assoc->addField(QStringLiteral("codigo"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    assoc->addField(QStringLiteral("codigo_tipo_lan"), db::ColumnType::Text).setDisplayLabel(QStringLiteral("Tipo Lan"));
    // Display only: the value comes from Rirod_Tipolan, so it has to stay out of the writes to the
    // association table.
    assoc->addField(QStringLiteral("DescricaoTipoLan"), db::ColumnType::Text)
        .setDisplayLabel(QStringLiteral("Descrição"))
        .setInUpdate(false);
    assoc->addField(QStringLiteral("codigo_servico_nfse"), db::ColumnType::Text).setDisplayLabel(QStringLiteral("Serviço"));
    assoc->addField(QStringLiteral("codigo_cnae_nfse"), db::ColumnType::Text).setDisplayLabel(QStringLiteral("CNAE"));
    assoc->addField(QStringLiteral("codigo_ctiss"), db::ColumnType::Text).setDisplayLabel(QStringLiteral("CTISS"));
    assoc->addField(QStringLiteral("mostra_valor_cpr"), db::ColumnType::Integer);
    // This and the CNAE description are read from other tables too and must not be written back.
    assoc->addField(QStringLiteral("DescricaoServicoLista"), db::ColumnType::Text).setInUpdate(false);
    assoc->addField(QStringLiteral("DescricaoCNAE"), db::ColumnType::Text).setInUpdate(false);
}

void AbreAssociacoesUnidade(db::RecordSet* assoc, const QString& unidade, const QString& municipio)
{
    // Closing before the test means that an empty unit leaves the set closed instead of still
    // showing the previous unit's rows.
    assoc->close();
    if (unidade.isEmpty()) return;
    assoc->setDatabase(core::database());
    assoc->setParam(QStringLiteral("unidade"), unidade);
    bool numero = false;
    const int m = municipio.toInt(&numero);
    // A typed null matches no codigo_municipio, so the associations are still listed, just without
    // their service description. Leaving the parameter unset instead would keep the value of the
    // previous call.
    assoc->setParam(QStringLiteral("municipio"), numero ? QVariant(m) : QVariant(QMetaType(QMetaType::Int)));
    assoc->open();
}

void ConfiguraFeriadosUnidade(db::RecordSet* feriados)
{
    feriados->setDatabase(core::database());
    feriados->setUpdateTable(QStringLiteral("rirod_FeriadosUnidade"), {QStringLiteral("Codigo")});
    feriados->setSql(QStringLiteral(
        "SELECT Codigo, CodUnidade, Data, Descricao FROM rirod_FeriadosUnidade WHERE CodUnidade = :unidade ORDER BY Data DESC"));
    feriados->addField(QStringLiteral("Codigo"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    // Hidden from the user, but kept as a field because it ties the holiday to its unit.
    feriados->addField(QStringLiteral("CodUnidade"), db::ColumnType::Text).setVisible(false);
    feriados->addField(QStringLiteral("Data"), db::ColumnType::Date).setDisplayLabel(QStringLiteral("Data"));
    feriados->addField(QStringLiteral("Descricao"), db::ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Descrição"));
}

void AbreFeriadosUnidade(db::RecordSet* feriados, const QVariant& unidade)
{
    feriados->setDatabase(core::database());
    // CodUnidade is compared with "=", so a null unit finds no holidays.
    feriados->setParam(QStringLiteral("unidade"), unidade);
    feriados->open();
}

void ConfiguraSetoresUnidade(db::RecordSet* setores)
{
    // The rows join a link table with the sectors and no update table is set; links are therefore
    // not changed through this set.
    setores->setReadOnly(true);
    setores->setSql(QStringLiteral("SELECT A.Id_Unidade_Setor_Assoc, S.Codigo AS CodSetor, S.Descricao "
                                   "FROM Rirod_Unidade_Setor_Assoc A JOIN Rirod_Setor S ON S.Id = A.Id_Setor "
                                   "WHERE A.Id_Unidade = :unidade ORDER BY S.Codigo"));
    // The key of the link itself, not of the sector; it is the value VinculoSetorUnidadeExiste
    // expects.
    setores->addField(QStringLiteral("Id_Unidade_Setor_Assoc"), db::ColumnType::Integer);
    setores->addField(QStringLiteral("CodSetor"), db::ColumnType::Text).setDisplayLabel(QStringLiteral("Cod. Setor"));
    setores->addField(QStringLiteral("Descricao"), db::ColumnType::Text).setDisplayLabel(QStringLiteral("Setor de Custo"));
}

void AbreSetoresUnidade(db::RecordSet* setores, const QVariant& puId)
{
    setores->close();
    // Without a PU_ID there is nothing to look up, and the set stays closed after the close above.
    if (puId.isNull()) return;
    setores->setDatabase(core::database());
    setores->setParam(QStringLiteral("unidade"), puId);
    setores->open();
}

bool VinculoSetorUnidadeExiste(db::Database& db, const QVariant& id)
{
    // COUNT(*) yields a row even when nothing matches, so an unknown or null id gives 0 and the
    // answer is false.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Unidade_Setor_Assoc WHERE Id_Unidade_Setor_Assoc = :id"),
                     {{QStringLiteral("id"), id}})
               .toInt() > 0;
}

} // namespace lavrix::registries
