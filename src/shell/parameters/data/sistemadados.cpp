#include "shell/parameters/data/sistemadados.h"

#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"

namespace lavrix::shell {

namespace sistemadados {

db::RecordSet* consultaSistema(QObject* pai, const char* nome, const QString& sql)
{
    auto* rs = new db::RecordSet(pai);
    rs->setObjectName(QLatin1String(nome));
    rs->setSql(sql);
    return rs;
}

void defineAdicional(db::RecordSet* rs)
{
    using ::lavrix::text::s;
    rs->setUpdateTable(QStringLiteral("Rirod_AdicionalFicha"), {QStringLiteral("id_adicional")});
    rs->addField(QStringLiteral("id_adicional"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    rs->addField(QStringLiteral("codigo"), db::ColumnType::Text, 15).setVisible(false);
    rs->addLookupField(QStringLiteral("DescricaoServico"), db::ColumnType::Text, QStringLiteral("codigo"),
                       [](const QVariant& codigo) {
                           return core::database().scalar(QStringLiteral("SELECT Descricao FROM Rirod_Codigo WHERE Codigo = :c"),
                                                          {{QStringLiteral("c"), codigo}});
                       })
        .setDisplayLabel(s("Tipo de Serviço"));
    rs->addField(QStringLiteral("valor"), db::ColumnType::Real).setDisplayLabel(s("Adicional (%)"));
    rs->beforePost = [](db::RecordSet& r) {
        if (!core::TDatam_Ger::AdicionalValido(r.value(QStringLiteral("codigo")), r.value(QStringLiteral("valor"))))
            throw ui::Abort();
    };
}

void defineRetencao(db::RecordSet* rs)
{
    using ::lavrix::text::s;
    rs->setUpdateTable(QStringLiteral("rirod_tipolan_retencao"), {QStringLiteral("codigo")});
    rs->addField(QStringLiteral("codigo"), db::ColumnType::Text, 20).setDisplayLabel(s("Código"));
    rs->addLookupField(QStringLiteral("DescricaoTipoLan"), db::ColumnType::Text, QStringLiteral("codigo"),
                       [](const QVariant& codigo) {
                           return core::database().scalar(QStringLiteral("SELECT Descricao FROM rirod_tipolan WHERE Codigo = :c"),
                                                          {{QStringLiteral("c"), codigo}});
                       })
        .setDisplayLabel(s("Tipo de Lançamento"));
}

void defineGedModelos(db::RecordSet* rs)
{
    using ::lavrix::text::s;
    rs->setUpdateTable(QStringLiteral("Rirod_Ged_modelos"), {QStringLiteral("GM_id")});
    rs->addField(QStringLiteral("GM_id"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    rs->addField(QStringLiteral("GM_Descricao"), db::ColumnType::Text, 100).setDisplayLabel(s("Descricao")).setRequired();
    rs->addField(QStringLiteral("GM_Tipo"), db::ColumnType::Text, 20).setDisplayLabel(s("Tipo"));
    rs->addField(QStringLiteral("GM_path"), db::ColumnType::Text, 255).setDisplayLabel(s("Arquivo")).setRequired();
    rs->addField(QStringLiteral("GM_Area_ged"), db::ColumnType::Text, 60).setDisplayLabel(s("Area GED"));
    rs->addField(QStringLiteral("GM_setor"), db::ColumnType::Text, 10).setVisible(false);
}

void defineBloqueios(db::RecordSet* rs)
{
    using ::lavrix::text::s;
    rs->addField(QStringLiteral("USUARIO"), db::ColumnType::Text).setDisplayLabel(s("Usuário"));
    rs->addField(QStringLiteral("TIPOLAN"), db::ColumnType::Text).setDisplayLabel(s("Tipo Lançamento"));
    rs->addField(QStringLiteral("Descricao"), db::ColumnType::Text).setDisplayLabel(s("Descrição"));
}

QList<CodigoDescrito> codigosDescritos(db::Database& db, const QString& sql)
{
    QList<CodigoDescrito> lista;
    auto q = db.select(sql);
    while (q.next()) lista.append({q.value(0).toString(), q.value(1).toString()});
    return lista;
}

} // namespace sistemadados

ConsultasSistema CriaConsultasSistema(QObject* pai)
{
    ConsultasSistema c;
    c.codMov = sistemadados::consultaSistema(
        pai, "qryCodMov", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_CodMov WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    c.listaServico = sistemadados::consultaSistema(
        pai, "qryListaServico",
        QStringLiteral("SELECT codigo_servico, codigo_servico || ' - ' || COALESCE(descricao_servico, '') AS Exibicao "
                       "FROM rirod_lista_servico ORDER BY CASE LENGTH(codigo_servico) WHEN 1 THEN '0' || codigo_servico || "
                       "'.00' WHEN 2 THEN codigo_servico || '.00' WHEN 4 THEN '0' || codigo_servico ELSE codigo_servico END"));
    c.cnae = sistemadados::consultaSistema(pai, "qryCnae",
                             QStringLiteral("SELECT Codigo_CNAE, Codigo_CNAE || ' - ' || COALESCE(Descricao, '') AS Exibicao "
                                            "FROM rirod_cnae ORDER BY Codigo_CNAE"));
    c.adicional = sistemadados::consultaSistema(
        pai, "TAdicional", QStringLiteral("SELECT A.id_adicional, A.codigo, A.valor FROM Rirod_AdicionalFicha A ORDER BY A.id_adicional"));
    sistemadados::defineAdicional(c.adicional);
    c.retencao = sistemadados::consultaSistema(pai, "qryRetencao", QStringLiteral("SELECT codigo FROM rirod_tipolan_retencao ORDER BY codigo"));
    sistemadados::defineRetencao(c.retencao);
    c.areaGed = sistemadados::consultaSistema(
        pai, "qryAreaGed",
        QStringLiteral("SELECT DISTINCT Tabela_OR FROM Rirod_Ged_Main WHERE Tabela_OR IS NOT NULL ORDER BY Tabela_OR"));
    c.gedModelos = sistemadados::consultaSistema(pai, "qryGedModelos",
                                   QStringLiteral("SELECT GM_id, GM_Descricao, GM_Tipo, GM_path, GM_Area_ged, GM_setor "
                                                  "FROM Rirod_Ged_modelos ORDER BY GM_id"));
    sistemadados::defineGedModelos(c.gedModelos);
    c.bloqueios = sistemadados::consultaSistema(pai, "qryBloqueios",
                                  QStringLiteral("SELECT B.USUARIO, B.TIPOLAN, T.Descricao FROM RIROD_BLOQUEIOTIPOLAN B "
                                                 "LEFT JOIN rirod_tipolan T ON T.Codigo = B.TIPOLAN ORDER BY B.USUARIO, B.TIPOLAN"));
    sistemadados::defineBloqueios(c.bloqueios);
    return c;
}

QList<CodigoDescrito> UsuariosBloqueio(db::Database& db)
{
    return sistemadados::codigosDescritos(db, QStringLiteral("SELECT Codigo, Nome FROM Rirod_Sistema ORDER BY Codigo"));
}

QList<CodigoDescrito> TiposLancamentoBloqueio(db::Database& db)
{
    return sistemadados::codigosDescritos(db, QStringLiteral("SELECT Codigo, Descricao FROM rirod_tipolan ORDER BY Codigo"));
}

QList<int> ProjetosRateio(db::Database& db, const QStringList& escolhidos)
{
    const db::SqlCondition condicao = core::MultiWhere(escolhidos, QString(), QStringLiteral("Id_Projeto"), true);
    auto q = db.select(QStringLiteral("SELECT Id_Projeto FROM Rirod_ProjetosCPR WHERE 1 = 1") + condicao.andClause() +
                           QStringLiteral(" ORDER BY Id_Projeto"),
                       condicao.params());
    QList<int> projetos;
    while (q.next()) projetos << q.value(0).toInt();
    return projetos;
}

} // namespace lavrix::shell
