#include "registries/data/clientedados.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"

namespace lavrix::registries {

namespace {

db::RecordSet* consultaCliente(QObject* dono, const QString& sql)
{
    auto* rs = new db::RecordSet(dono);
    rs->setDatabase(core::database());
    rs->setSql(sql);
    return rs;
}

} // namespace

db::RecordSet* ConsultaUnidadesCadastro(QObject* pai)
{
    return consultaCliente(pai, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
}

QString ComandoContatosCliFor()
{
    return QStringLiteral("SELECT * FROM Rirod_Contato_Cli WHERE Cliente = :cliente ORDER BY Nome");
}

void AbreContatosCliFor(db::RecordSet* contatos, const QString& codigo)
{
    contatos->close();
    contatos->setDatabase(core::database());
    if (codigo.isEmpty()) {
        contatos->setSql(QStringLiteral("SELECT * FROM Rirod_Contato_Cli WHERE 1 = 0"));
        contatos->clearParams();
    } else {
        contatos->setSql(ComandoContatosCliFor());
        contatos->setParam(QStringLiteral("cliente"), codigo);
    }
    contatos->open();
}

ConsultasCliente CriaConsultasCliente(QObject* pai)
{
    ConsultasCliente c;
    c.unidades = ConsultaUnidadesCadastro(pai);
    c.grupos = consultaCliente(pai, QStringLiteral("SELECT Codigo, Descricao, Inativo FROM Rirod_GrupoCliente ORDER BY Descricao"));
    c.advogados = consultaCliente(pai, QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado ORDER BY Nome"));
    c.setores = consultaCliente(pai, {});
    return c;
}

void AbreConsultaCliente(db::RecordSet* rs)
{
    rs->close();
    rs->setDatabase(core::database());
    rs->open();
}

void AbreSetoresCliente(db::RecordSet* setores)
{
    const bool soAtivos = core::database().scalar(QStringLiteral("SELECT SetorCustoInativo FROM Rirod_Default_")).toInt() == 1;
    setores->close();
    setores->setSql(QStringLiteral("SELECT Codigo, Descricao, Ativo, CASE WHEN Codigo LIKE '%.' THEN 'G' ELSE 'S' END AS Tipo "
                                   "FROM Rirod_Setor")
                    + (soAtivos ? QStringLiteral(" WHERE Ativo = 1") : QString()) + QStringLiteral(" ORDER BY Descricao"));
    AbreConsultaCliente(setores);
}

QList<ItemPesquisa> ItensPesquisaCliente(db::Database& db, ListaPesquisaCliente lista)
{
    QString sql;
    switch (lista) {
    case ListaPesquisaCliente::Unidades:
        sql = QStringLiteral("SELECT Codigo, Codigo || ' - ' || COALESCE(Descricao, '') FROM Rirod_Unidade ORDER BY Codigo");
        break;
    case ListaPesquisaCliente::Responsaveis: sql = QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado ORDER BY Nome"); break;
    case ListaPesquisaCliente::Classificacoes:
        sql = QStringLiteral("SELECT Codigo, Descricao FROM rirod_class_cliente ORDER BY Descricao");
        break;
    case ListaPesquisaCliente::GruposEconomicos:
        sql = QStringLiteral("SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao");
        break;
    case ListaPesquisaCliente::Empreendimentos:
        sql = QStringLiteral("SELECT codigo_empreendimento, nome_empreendimento FROM rirod_empreendimento ORDER BY nome_empreendimento");
        break;
    case ListaPesquisaCliente::GruposFinanceiros:
        sql = QStringLiteral("SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM rirod_grupofinanceiro ORDER BY nome_grupofinanceiro");
        break;
    }
    QList<ItemPesquisa> itens;
    db::Query q = db.query(sql);
    q.exec();
    while (q.next()) itens.append({q.value(0), q.value(1).toString()});
    return itens;
}

AjustesTelaCliente LeAjustesTelaCliente(db::Database& db)
{
    AjustesTelaCliente a;
    db::Query q = db.query(QStringLiteral("SELECT label_rateio_plu, label_rateio_sing, ExibePosFaturas FROM Rirod_Default_"));
    q.exec();
    if (q.next()) {
        a.rateioPlural = q.value(0).toString().trimmed();
        a.rateioSingular = q.value(1).toString().trimmed();
        a.exibePosFaturas = q.value(2).toInt() != 0;
    }
    a.usaSetor = db.scalar(QStringLiteral("SELECT cliente_setor FROM Rirod_Default_")).toInt() != 0;
    return a;
}

bool TransfereContaCliente(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT TransConta FROM Rirod_Default_")).toInt() != 0;
}

bool ValidaEnderecoCobrancaCliente(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT ValEnderCobranca FROM Rirod_Default_")).toInt() != 0;
}

int RegraCodigoCliente(db::Database& db) { return db.scalar(QStringLiteral("SELECT CliCNPJ FROM Rirod_Default_")).toInt(); }

bool EhAdvogadoCadastrado(db::Database& db, const QString& codigo)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM Rirod_Advogado WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}}).isValid();
}

} // namespace lavrix::registries
