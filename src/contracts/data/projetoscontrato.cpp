/*
 * Stores three kinds of billing rows: the valued events of a contract's projects, its
 * process-billing conditions, and the exceptions that hang from a condition through fat_ident.
 * Each kind is read into plain records with a looked-up description that the save functions leave
 * out. Saving inserts when the id is 0 and otherwise updates, and it returns the key in both
 * cases. A condition must be saved before its exceptions, since they need its key, and deleting it
 * takes its dependent rows first.
 */
#include "contracts/data/projetoscontrato.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

namespace {

// Binds empty text as a NULL that keeps the QString type, so an unset choice is stored as NULL and
// not as ''.
QVariant textoOuNuloProjeto(const QString& t)
{
    return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

// Columns are read by position, so the statement must select the code first and the caption
// second.
QList<std::pair<QString, QString>> paresProjeto(db::Database& db, const QString& sql)
{
    QList<std::pair<QString, QString>> l;
    db::Query q = db.select(sql);
    while (q.next()) l.append({q.value(0).toString(), q.value(1).toString()});
    return l;
}

} // namespace

QList<ProjetoContrato> projetosContrato(db::Database& db, const QString& contrato)
{
    QList<ProjetoContrato> l;
    // The movement and phase codes live in separate tables, and the type test in each ON clause
    // lets only one of them answer. A 'Movimentacao' row with code 10 takes its Item from
    // Rirod_CodMov, even if phase 10 exists. A code found in neither table keeps its row, with
    // Item NULL. Sorting by type first keeps the lines of one type together, in key order.
    db::Query q = db.select(
        s("SELECT p.ident, p.Contrato, p.Tipo, p.Codigo, p.Decisao, p.Valor, p.Tipo_Valor, p.Sobre, p.Codigo_TipoP, "
          "p.ValorInicial, p.ValorFinal, p.DiasI, p.DiasF, COALESCE(m.Descricao, f.Descricao) AS Item "
          "FROM Rirod_Proc_Contrato p "
          "LEFT JOIN Rirod_CodMov m ON p.Tipo = 'Movimentacao' AND m.Codigo = p.Codigo "
          "LEFT JOIN Rirod_FaseP f ON p.Tipo <> 'Movimentacao' AND f.Codigo = p.Codigo "
          "WHERE p.Contrato = :c ORDER BY p.Tipo, p.ident"),
        {{s("c"), contrato}});
    while (q.next()) {
        ProjetoContrato p;
        p.id = q.toInt(s("ident"));
        p.contrato = q.text(s("Contrato"));
        p.tipo = q.text(s("Tipo"));
        p.codigo = q.text(s("Codigo"));
        p.decisao = q.text(s("Decisao"));
        p.valor = q.money(s("Valor"));
        p.tipoValor = q.text(s("Tipo_Valor"));
        p.sobre = q.text(s("Sobre"));
        p.codigoTipoP = q.text(s("Codigo_TipoP"));
        p.valorInicial = q.money(s("ValorInicial"));
        p.valorFinal = q.money(s("ValorFinal"));
        p.diasI = q.toInt(s("DiasI"));
        p.diasF = q.toInt(s("DiasF"));
        p.descricaoItem = q.text(s("Item"));
        l << p;
    }
    return l;
}

int gravaProjetoContrato(db::Database& db, const ProjetoContrato& p)
{
    // One set of values serves both statements below, so a new column has to be added here, in the
    // INSERT and in the UPDATE. The contract code is bound as it is, while the other texts go
    // through the null conversion.
    db::Params v{{s("contrato"), p.contrato},
                 {s("tipo"), textoOuNuloProjeto(p.tipo)},
                 {s("codigo"), textoOuNuloProjeto(p.codigo)},
                 {s("decisao"), textoOuNuloProjeto(p.decisao)},
                 {s("valor"), p.valor.toVariant()},
                 {s("tipoValor"), textoOuNuloProjeto(p.tipoValor)},
                 {s("sobre"), textoOuNuloProjeto(p.sobre)},
                 {s("tipoP"), textoOuNuloProjeto(p.codigoTipoP)},
                 {s("ini"), p.valorInicial.toVariant()},
                 {s("fim"), p.valorFinal.toVariant()},
                 {s("diasI"), p.diasI},
                 {s("diasF"), p.diasF}};
    if (p.id == 0)
        return db
            .scalar(s("INSERT INTO Rirod_Proc_Contrato (Contrato, Tipo, Codigo, Decisao, Valor, Tipo_Valor, Sobre, "
                      "Codigo_TipoP, ValorInicial, ValorFinal, DiasI, DiasF) VALUES (:contrato, :tipo, :codigo, "
                      ":decisao, :valor, :tipoValor, :sobre, :tipoP, :ini, :fim, :diasI, :diasF) RETURNING ident"),
                    v)
            .toInt();
    // Only the UPDATE names :id. If no row has that key, nothing is written and the same id is
    // returned.
    v.insert(s("id"), p.id);
    db.exec(s("UPDATE Rirod_Proc_Contrato SET Contrato = :contrato, Tipo = :tipo, Codigo = :codigo, Decisao = :decisao, "
              "Valor = :valor, Tipo_Valor = :tipoValor, Sobre = :sobre, Codigo_TipoP = :tipoP, ValorInicial = :ini, "
              "ValorFinal = :fim, DiasI = :diasI, DiasF = :diasF WHERE ident = :id"),
            v);
    return p.id;
}

void apagaProjetoContrato(db::Database& db, int id)
{
    db.exec(s("DELETE FROM Rirod_Proc_Contrato WHERE ident = :id"), {{s("id"), id}});
}

QList<CondicaoFatProcesso> condicoesFatProcesso(db::Database& db, const QString& contrato)
{
    QList<CondicaoFatProcesso> l;
    // The left join keeps a condition whose cost sector is unset or unknown; its description is
    // then NULL. Key order lists the conditions as they were numbered.
    db::Query q = db.select(s("SELECT c.ident, c.Contrato, c.Setor_Custo, c.Valor, c.Franquia, c.Acao, c.Tipo_FaixaSomada, "
                              "c.FaixaIni, c.FaixaFim, s.Descricao FROM rirod_contrato_fatprocesso c "
                              "LEFT JOIN Rirod_Setor s ON s.Codigo = c.Setor_Custo WHERE c.Contrato = :c ORDER BY c.ident"),
                            {{s("c"), contrato}});
    while (q.next()) {
        CondicaoFatProcesso c;
        c.id = q.toInt(s("ident"));
        c.contrato = q.text(s("Contrato"));
        c.setorCusto = q.text(s("Setor_Custo"));
        c.valor = q.money(s("Valor"));
        c.franquia = q.toInt(s("Franquia"));
        c.acao = q.text(s("Acao"));
        c.tipoFaixaSomada = q.text(s("Tipo_FaixaSomada"));
        c.faixaIni = q.toInt(s("FaixaIni"));
        c.faixaFim = q.toInt(s("FaixaFim"));
        c.descricaoSetor = q.text(s("Descricao"));
        l << c;
    }
    return l;
}

int gravaCondicaoFatProcesso(db::Database& db, const CondicaoFatProcesso& c)
{
    // An empty range type is stored as "Normal", the same default the record starts with, so that
    // column is not left NULL as the sector and process type are.
    db::Params v{{s("contrato"), c.contrato},
                 {s("setor"), textoOuNuloProjeto(c.setorCusto)},
                 {s("valor"), c.valor.toVariant()},
                 {s("franquia"), c.franquia},
                 {s("acao"), textoOuNuloProjeto(c.acao)},
                 {s("faixa"), c.tipoFaixaSomada.isEmpty() ? s("Normal") : c.tipoFaixaSomada},
                 {s("ini"), c.faixaIni},
                 {s("fim"), c.faixaFim}};
    if (c.id == 0)
        return db
            .scalar(s("INSERT INTO rirod_contrato_fatprocesso (Contrato, Setor_Custo, Valor, Franquia, Acao, "
                      "Tipo_FaixaSomada, FaixaIni, FaixaFim) VALUES (:contrato, :setor, :valor, :franquia, :acao, "
                      ":faixa, :ini, :fim) RETURNING ident"),
                    v)
            .toInt();
    // As in gravaProjetoContrato, the key joins the values only for the UPDATE.
    v.insert(s("id"), c.id);
    db.exec(s("UPDATE rirod_contrato_fatprocesso SET Contrato = :contrato, Setor_Custo = :setor, Valor = :valor, "
              "Franquia = :franquia, Acao = :acao, Tipo_FaixaSomada = :faixa, FaixaIni = :ini, FaixaFim = :fim "
              "WHERE ident = :id"),
            v);
    return c.id;
}

void apagaCondicoesFatProcesso(db::Database& db, const QList<int>& ids)
{
    // The state and city choices belong to a later unit; where its table
    // exists they go too.
    const bool comUfComarca = db.tableExists(s("Rirod_Contrato_FP_UFComarca"));
    // Opened after the table check, so the check stays outside the transaction and runs once for
    // the whole list.
    db::Transaction t(db);
    for (int id : ids) {
        const db::Params p{{s("id"), id}};
        // The dependent rows go before the condition they point to. In the reverse order they
        // would for a moment refer to a missing condition, which a foreign key would refuse. The
        // same bound id serves the three statements.
        db.exec(s("DELETE FROM rirod_contrato_fatprocesso_excecao WHERE fat_ident = :id"), p);
        if (comUfComarca) db.exec(s("DELETE FROM Rirod_Contrato_FP_UFComarca WHERE Ident_FatProcesso = :id"), p);
        db.exec(s("DELETE FROM rirod_contrato_fatprocesso WHERE ident = :id"), p);
    }
    t.commit();
}

QList<ExcecaoFatProcesso> excecoesFatProcesso(db::Database& db, int condicao)
{
    QList<ExcecaoFatProcesso> l;
    // The exception's acao is a process type code, hence the description from Rirod_TipoP; a code
    // without a type there still gives a row.
    db::Query q = db.select(s("SELECT e.Id, e.fat_ident, e.acao, t.Descricao FROM rirod_contrato_fatprocesso_excecao e "
                              "LEFT JOIN Rirod_TipoP t ON t.Codigo = e.acao WHERE e.fat_ident = :c ORDER BY e.Id"),
                            {{s("c"), condicao}});
    // The record is filled by position, so the order of these values must follow the order of its
    // fields: key, condition, code, description.
    while (q.next())
        l << ExcecaoFatProcesso{q.toInt(s("Id")), q.toInt(s("fat_ident")), q.text(s("acao")), q.text(s("Descricao"))};
    return l;
}

int gravaExcecaoFatProcesso(db::Database& db, const ExcecaoFatProcesso& e)
{
    // The condition must be the key of a saved row: a condition still at id 0 would leave the
    // exception attached to 0, where excecoesFatProcesso called with the real key does not find
    // it.
    db::Params v{{s("condicao"), e.condicao}, {s("acao"), textoOuNuloProjeto(e.acao)}};
    if (e.id == 0)
        return db
            .scalar(s("INSERT INTO rirod_contrato_fatprocesso_excecao (fat_ident, acao) VALUES (:condicao, :acao) "
                      "RETURNING Id"),
                    v)
            .toInt();
    v.insert(s("id"), e.id);
    db.exec(s("UPDATE rirod_contrato_fatprocesso_excecao SET fat_ident = :condicao, acao = :acao WHERE Id = :id"), v);
    return e.id;
}

void apagaExcecoesFatProcesso(db::Database& db, const QList<int>& ids)
{
    // All the exceptions of the list go in one commit; the conditions they belong to stay.
    db::Transaction t(db);
    for (int id : ids) db.exec(s("DELETE FROM rirod_contrato_fatprocesso_excecao WHERE Id = :id"), {{s("id"), id}});
    t.commit();
}

QList<std::pair<QString, QString>> fasesProjeto(db::Database& db)
{
    // A code that ends in a dot is a group and is left out: "1.2." is dropped while "1.2" stays.
    // The code as second sort key gives phases of equal description a fixed order.
    return paresProjeto(db, s("SELECT Codigo, Descricao FROM Rirod_FaseP WHERE Codigo NOT LIKE '%.' "
                              "ORDER BY Descricao, Codigo"));
}

QList<std::pair<QString, QString>> decisoes(db::Database& db)
{
    return paresProjeto(db, s("SELECT Codigo, Descricao FROM Rirod_decisoes ORDER BY Descricao, Codigo"));
}

QList<std::pair<QString, QString>> tiposProcesso(db::Database& db)
{
    return paresProjeto(db, s("SELECT Codigo, Descricao FROM Rirod_TipoP ORDER BY Descricao, Codigo"));
}

QString descricaoMovimento(db::Database& db, const QString& codigo)
{
    // Takes the full code, group codes with their final dot included, because nothing is filtered
    // here. A NULL description becomes empty text.
    return db.scalar(s("SELECT Descricao FROM Rirod_CodMov WHERE Codigo = :c"), {{s("c"), codigo}}).toString();
}

} // namespace lavrix::contracts::dados
