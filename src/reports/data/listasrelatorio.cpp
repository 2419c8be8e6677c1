/*
 * Read-only loaders for the lookup lists of the reports, each turning the rows of one query into a
 * list of plain structs. The simple code and description lists share LeLista, which takes its
 * statement from sqlDaLista; lists with more columns have a loader of their own. Loaders that
 * depend on a client or a code return an empty list, without touching the database, when that
 * argument is empty.
 */
#include "reports/data/listasrelatorio.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::reports {

namespace {

// Every statement must yield columns named Codigo and Descricao, because LeLista reads by those
// names whatever the table. A new list needs its enumerator and a case here. With no default
// label, compilers can warn about an enumerator left without a case.
QString sqlDaLista(ListaRelatorio l)
{
    switch (l) {
    case ListaRelatorio::TipoProcesso:
        // Codes that end in a dot are left out, here and in FaseProcesso: "02." is dropped while
        // "02.1" is kept.
        return QStringLiteral("SELECT Codigo, Descricao FROM Rirod_TipoP WHERE Codigo NOT LIKE '%.' ORDER BY Descricao");
    case ListaRelatorio::FaseProcesso:
        return QStringLiteral("SELECT Codigo, Descricao FROM Rirod_FaseP WHERE Codigo NOT LIKE '%.' ORDER BY Descricao");
    // There is no ORDER BY here, so the row order is whatever the database returns; the same holds
    // for GrupoCliente, Instancia, Vara and ProbPerda.
    case ListaRelatorio::Demanda: return QStringLiteral("SELECT Codigo, Descricao FROM Rirod_TipoDema");
    case ListaRelatorio::Rito: return QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Rito ORDER BY Codigo");
    case ListaRelatorio::GrupoCliente: return QStringLiteral("SELECT Codigo, Descricao FROM Rirod_GrupoCliente");
    case ListaRelatorio::Esfera:
        // E_Id is cast to text and renamed so that it fits the common Codigo column.
        return QStringLiteral("SELECT CAST(E_Id AS VARCHAR(20)) AS Codigo, Descricao FROM Rirod_Esfera ORDER BY Descricao");
    case ListaRelatorio::Decisao: return QStringLiteral("SELECT Codigo, Descricao FROM Rirod_decisoes ORDER BY Descricao");
    case ListaRelatorio::GrupoTrabalho:
        // This list has no lookup table: it is made of the distinct Config3 values found in the
        // folders, each serving as both code and description. NULL is excluded, but an empty
        // string would still come through as an item.
        return QStringLiteral("SELECT DISTINCT Config3 AS Codigo, Config3 AS Descricao FROM Rirod_Pastas "
                              "WHERE Config3 IS NOT NULL ORDER BY Config3");
    case ListaRelatorio::Tribunal: return QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Tribunais ORDER BY Descricao");
    // The column is spelled Descicao in the table; without the alias LeLista would not find
    // Descricao.
    case ListaRelatorio::Instancia: return QStringLiteral("SELECT Codigo, Descicao AS Descricao FROM Rirod_Instancia");
    case ListaRelatorio::Vara: return QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Varas");
    case ListaRelatorio::ProbPerda: return QStringLiteral("SELECT Codigo, Descricao FROM Rirod_P_Sucesso");
    case ListaRelatorio::Objetos: return QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Objetos ORDER BY Descricao");
    }
    return {};
}

} // namespace

QList<ItemLista> LeLista(db::Database& db, ListaRelatorio lista)
{
    // One loop serves all the lists; only the statement differs.
    QList<ItemLista> r;
    db::Query q = db.select(sqlDaLista(lista));
    while (q.next()) r << ItemLista{q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Descricao"))};
    return r;
}

QList<AdvogadoLista> LeAdvogados(db::Database& db)
{
    QList<AdvogadoLista> r;
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Nome, Razao, Hora, Setor, Status FROM Rirod_Advogado ORDER BY Nome"));
    // The struct is filled by position, with Setor before Hora, while the SELECT has them the
    // other way round. Reading by name makes that harmless, but the initializer must follow the
    // field order of AdvogadoLista.
    while (q.next())
        r << AdvogadoLista{q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Nome")), q.text(QStringLiteral("Razao")),
                           q.text(QStringLiteral("Setor")), q.money(QStringLiteral("Hora")), q.text(QStringLiteral("Status"))};
    return r;
}

QList<CodMovLista> LeCodigosMovimentacao(db::Database& db)
{
    QList<CodMovLista> r;
    db::Query q = db.select(
        QStringLiteral("SELECT Codigo, Descricao, TIPOMOV, Status, SomentePastas FROM Rirod_CodMov ORDER BY Descricao"));
    // SomentePastas becomes a bool: 0 gives false, any other number true.
    while (q.next())
        r << CodMovLista{q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Descricao")), q.text(QStringLiteral("TIPOMOV")),
                         q.text(QStringLiteral("Status")), q.toInt(QStringLiteral("SomentePastas")) != 0};
    return r;
}

QList<ComarcaLista> LeComarcas(db::Database& db)
{
    QList<ComarcaLista> r;
    db::Query q = db.select(QStringLiteral("SELECT Cidade, UF FROM Rirod_Capitais ORDER BY Cidade"));
    while (q.next()) r << ComarcaLista{q.text(QStringLiteral("Cidade")), q.text(QStringLiteral("UF"))};
    return r;
}

QList<ContaClienteLista> LeContasCliente(db::Database& db, const QString& cliente)
{
    QList<ContaClienteLista> r;
    // The trim serves only this test; the query binds the client code exactly as given.
    if (cliente.trimmed().isEmpty()) return r;
    db::Query q = db.select(QStringLiteral("SELECT * FROM Rirod_ProjetoConta WHERE Cliente = :cli ORDER BY Codigo"),
                            {{QStringLiteral("cli"), cliente}});
    while (q.next())
        r << ContaClienteLista{q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Cliente")),
                               q.text(QStringLiteral("Descricao")), q.text(QStringLiteral("Ativo")),
                               q.text(QStringLiteral("Setor_Custo")), q.text(QStringLiteral("Contrato"))};
    return r;
}

QList<LitisLista> LeLitisClientes(db::Database& db, const QString& inicioCliente)
{
    QList<LitisLista> r;
    // An empty prefix matches every client, so it is stopped here instead of loading the whole
    // table. Blanks are not trimmed: a prefix of one space does go to the query.
    if (inicioCliente.isEmpty()) return r;
    // The condition's text and its parameters belong together: c.text() goes into the statement
    // and c.params() must go with it to the same select.
    const db::SqlCondition c = db::SqlCondition::startsWith(QStringLiteral("Cliente"), inicioCliente);
    db::Query q = db.select(QStringLiteral("SELECT * FROM Rirod_Litis WHERE ") + c.text() + QStringLiteral(" ORDER BY L_Id"),
                            c.params());
    while (q.next())
        r << LitisLista{q.toInt(QStringLiteral("L_Id")), q.text(QStringLiteral("Codigo_Comp")), q.text(QStringLiteral("Cliente")),
                        q.money(QStringLiteral("Percentual")), q.toInt(QStringLiteral("codigo_status"))};
    return r;
}

QList<AssinanteLista> LeAssinantes(db::Database& db, const QString& codigo)
{
    QList<AssinanteLista> r;
    // A blank code gives an empty list, and as in LeContasCliente the value is bound untrimmed.
    if (codigo.trimmed().isEmpty()) return r;
    db::Query q = db.select(QStringLiteral("SELECT * FROM rirod_pastas_adv WHERE Codigo = :cod ORDER BY id"),
                            {{QStringLiteral("cod"), codigo}});
    // Codigo is the column filtered on, so it repeats in every item; id gives the order.
    while (q.next())
        r << AssinanteLista{q.toInt(QStringLiteral("id")), q.text(QStringLiteral("Codigo_Comp")), q.text(QStringLiteral("Codigo")),
                            q.dateTime(QStringLiteral("data"))};
    return r;
}

} // namespace lavrix::reports
