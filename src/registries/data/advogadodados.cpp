#include "registries/data/advogadodados.h"

#include "core/routines/concorrencia.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "registries/rules/advogado_regras.h"

namespace lavrix::registries {

namespace {

using ::lavrix::text::s;

db::RecordSet* consulta(QObject* pai, const char* nome, const QString& sql, const QString& tabela = {},
                        const QStringList& chave = {})
{
    auto* rs = new db::RecordSet(core::database(), sql, pai);
    rs->setObjectName(QLatin1String(nome));
    if (!tabela.isEmpty()) rs->setUpdateTable(tabela, chave);
    return rs;
}

const char* const kFlagsAdvogado[] = {"Correspondente",      "RecebeOSBackOffice",  "VisualizarAdvPasta",
                                      "VisualizarCorrespPasta", "VisualizarAdvAgenda", "VisualizarDelegaAgenda"};

} // namespace

ConsultasAdvogado CriaConsultasAdvogado(QObject* pai)
{
    ConsultasAdvogado c;
    c.advogado = consulta(pai, "qryAdvogado", QStringLiteral("SELECT * FROM Rirod_Advogado WHERE 1 = 0"),
                          QStringLiteral("Rirod_Advogado"), {QStringLiteral("id_advogado")});
    db::RecordSet* a = c.advogado;
    for (const char* f : {"DescSetor", "DescGrupo", "CargoAtual"})
        a->addField(QLatin1String(f), db::ColumnType::Text).setInUpdate(false).setTag(core::TagNaoComparar);
    a->addField(QStringLiteral("SalarioAtual"), db::ColumnType::Numeric).setInUpdate(false).setTag(core::TagNaoComparar);
    a->addField(QStringLiteral("id_advogado"), db::ColumnType::Integer).setAutoIncrement();
    a->addField(QStringLiteral("Codigo"), db::ColumnType::Text, TamanhoCodigoAdvogado).setDisplayLabel(s("Código"));
    a->addField(QStringLiteral("Razao"), db::ColumnType::Text, 50).setDisplayLabel(s("Razão Social"));
    for (const char* f : kFlagsAdvogado) a->addField(QLatin1String(f), db::ColumnType::Boolean);
    a->onNewRecord = [](db::RecordSet& r) {
        r.setValue(QStringLiteral("Unidade"), core::session().unit.isEmpty() ? QVariant() : core::session().unit);
        r.setValue(QStringLiteral("Status"), QStringLiteral("Ativo"));
        r.setValue(QStringLiteral("Cad_por"), core::session().userCode.left(8));
        r.setValue(QStringLiteral("Dt_cad"), QDateTime::currentDateTime());
        for (const char* f : kFlagsAdvogado) r.setValue(QLatin1String(f), false);
        r.setValue(QStringLiteral("Razao"), QString());
    };

    c.custo = consulta(pai, "qryCusto", QStringLiteral("SELECT * FROM Rirod_CustoAdv WHERE advogado = :adv ORDER BY data DESC"),
                       QStringLiteral("Rirod_CustoAdv"), {QStringLiteral("id")});
    c.custo->addField(QStringLiteral("id"), db::ColumnType::Integer).setAutoIncrement();
    c.custo->addField(QStringLiteral("data"), db::ColumnType::Date).setDisplayLabel(QStringLiteral("Data"));
    c.custo->addField(QStringLiteral("custo_fixo"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("#,##0.00"));
    c.custo->addField(QStringLiteral("custo_indireto"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("#,##0.00"));
    c.cargo = consulta(pai, "qryCargo",
                       QStringLiteral("SELECT * FROM rirod_advogado_dados WHERE advogado = :adv ORDER BY dt_salario DESC"),
                       QStringLiteral("rirod_advogado_dados"), {QStringLiteral("id")});
    c.cargo->addField(QStringLiteral("id"), db::ColumnType::Integer).setAutoIncrement();
    c.cargo->addField(QStringLiteral("dt_salario"), db::ColumnType::Date);
    c.cargo->addField(QStringLiteral("salario"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("#,##0.00"));
    c.setorAloc = consulta(pai, "qrySetorAloc",
                           QStringLiteral("SELECT AS1.*, ST.Descricao AS DescSetor FROM Rirod_AdvogadoSetor AS1 "
                                          "LEFT JOIN Rirod_Setor ST ON ST.Codigo = AS1.Cod_Setor "
                                          "WHERE AS1.Cod_Advogado = :adv ORDER BY AS1.DataEntrada DESC"),
                           QStringLiteral("Rirod_AdvogadoSetor"), {QStringLiteral("Codigo")});
    c.setorAloc->addField(QStringLiteral("Codigo"), db::ColumnType::Integer).setAutoIncrement();
    c.setorAloc->addField(QStringLiteral("DescSetor"), db::ColumnType::Text).setInUpdate(false);
    c.setorAloc->addField(QStringLiteral("DataEntrada"), db::ColumnType::Date);
    c.setorAloc->addField(QStringLiteral("DataSaida"), db::ColumnType::Date);
    c.setorAloc->addField(QStringLiteral("HorasDia"), db::ColumnType::Integer);
    c.setorAloc->addField(QStringLiteral("PercentAlocacaoExterna"), db::ColumnType::Integer);
    c.setorAloc->addField(QStringLiteral("PercentNoSetor"), db::ColumnType::Integer);
    c.horas = consulta(pai, "qryHoras",
                       QStringLiteral("SELECT H.*, C.Razao AS RazaoCliente FROM Rirod_Horas H "
                                      "LEFT JOIN Rirod_CliFor C ON C.Codigo = H.Cliente WHERE H.Advogado = :adv "
                                      "ORDER BY H.Cliente"),
                       QStringLiteral("Rirod_Horas"), {QStringLiteral("id_horas")});
    c.horas->addField(QStringLiteral("id_horas"), db::ColumnType::Integer).setAutoIncrement();
    c.horas->addField(QStringLiteral("RazaoCliente"), db::ColumnType::Text).setInUpdate(false);
    c.horas->addField(QStringLiteral("HoraTrab"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("#,##0.00"));
    c.horas->addField(QStringLiteral("Percentual"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("#,##0.00"));
    c.clientes = consulta(pai, "qryClientes", QStringLiteral("SELECT Codigo, Nome, Razao FROM VW_Rirod_Clientes ORDER BY Nome"));
    c.grupos = consulta(pai, "qryGrupos", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_GrupoAdvogado ORDER BY Descricao"));
    c.unidades = consulta(pai, "qryUnidades", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Codigo"));
    // The leaf cost sectors only: a group code (ending in ".") is never posted.
    c.setores = consulta(pai, "qrySetores",
                         QStringLiteral("SELECT Codigo, Descricao, Ativo FROM Rirod_Setor "
                                        "WHERE Codigo NOT LIKE '%.' ORDER BY Codigo"));
    // Reopened with each search, for the correspondents' price lists.
    c.tipoServico = consulta(pai, "qryTipoServico", ConsultaTiposServico());
    c.grupos->open();
    c.unidades->open();
    c.setores->open();
    return c;
}

bool ContaBancariaExiste(db::Database& db, const QString& codigo)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM rirod_banco WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}})
               .toInt() > 0;
}

void CriaContaDoAdvogado(db::Database& db, const ContaDoAdvogado& conta)
{
    db::Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO rirod_banco (Codigo, Descricao, DaEmpresa, Caixa) VALUES (:c, :d, 1, 0)"),
            {{QStringLiteral("c"), conta.codigo}, {QStringLiteral("d"), conta.nome}});
    t.commit();
}

} // namespace lavrix::registries
