#include "contracts/data/contrato.h"

#include "core/routines/clienteexterior.h"
#include "core/routines/leiturasdaexecucao.h"

#include "platform/db/query.h"

#include "platform/text/texthelpers.h"

#include <QRegularExpression>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

void leColunaContrato(const db::Query& q, const char* coluna, QString& v) { v = q.text(s(coluna)); }
void leColunaContrato(const db::Query& q, const char* coluna, int& v) { v = q.isNull(s(coluna)) ? 0 : q.toInt(s(coluna)); }
void leColunaContrato(const db::Query& q, const char* coluna, TipoData& v)
{
    v = q.isNull(s(coluna)) ? TipoData{} : TipoData{q.toInt(s(coluna))};
}
void leColunaContrato(const db::Query& q, const char* coluna, double& v) { v = q.isNull(s(coluna)) ? 0.0 : q.toDouble(s(coluna)); }
void leColunaContrato(const db::Query& q, const char* coluna, bool& v) { v = !q.isNull(s(coluna)) && q.toInt(s(coluna)) != 0; }
void leColunaContrato(const db::Query& q, const char* coluna, QDate& v) { v = q.date(s(coluna)); }
void leColunaContrato(const db::Query& q, const char* coluna, Currency& v) { v = q.money(s(coluna)); }

QVariant valorColunaContrato(const QString& v) { return v.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v); }
QVariant valorColunaContrato(int v) { return v; }
QVariant valorColunaContrato(const TipoData& v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int)); }
QVariant valorColunaContrato(double v) { return v; }
QVariant valorColunaContrato(bool v) { return v ? 1 : 0; }
QVariant valorColunaContrato(const QDate& v) { return v.isValid() ? QVariant(v) : QVariant(QMetaType(QMetaType::QDate)); }
QVariant valorColunaContrato(const Currency& v) { return v.toVariant(); }

QStringList colunasContrato()
{
    QStringList l;
#define LAVRIX_CONTRATO_COLUNA(T, m, c) l << s(c);
    LAVRIX_CONTRATO_COLUNAS(LAVRIX_CONTRATO_COLUNA)
#undef LAVRIX_CONTRATO_COLUNA
    return l;
}

db::Params parametrosContrato(const Contrato& c)
{
    db::Params p;
    p.insert(s("numero"), c.numero);
#define LAVRIX_CONTRATO_PARAM(T, m, col) p.insert(s(col).toLower(), valorColunaContrato(c.m));
    LAVRIX_CONTRATO_COLUNAS(LAVRIX_CONTRATO_PARAM)
#undef LAVRIX_CONTRATO_PARAM
    return p;
}

} // namespace

Contrato novoContrato(const QString& unidadeSessao)
{
    Contrato c;
    c.tipoCli = s("Cliente");
    c.status = 0;
    c.vigTipo = 0;
    c.reajTipo = 0;
    c.moeda = s("R$");
    c.renTipo = 0;
    c.despesas = 0;
    c.unidade = unidadeSessao;
    c.horasCap = 0;
    c.fichat = 0;
    c.limiteFt = 0;
    return c;
}

QStringList legendasStatus()
{
    return {s("Aguard. Assinatura"), s("Em Vigencia"), s("Renovado"), s("Encerrado"), s("Rescindido")};
}

QStringList legendasRegimeDespesa()
{
    return {s("Despesas Livres"), s("Todas Livres respeitando a lista"), s("Todas bloqueadas menos a lista"),
            s("Não cobrar, exceto a lista")};
}

QStringList acoesDespesaAutorizada() { return {s("Permitida"), s("Bloqueada"), s("Nao Cobrar")}; }

QString statusExt(int status)
{
    const QStringList l = legendasStatus();
    return status >= 0 && status < l.size() ? l[status] : QString();
}

QString franquiaFtExt(int limiteFt)
{
    static const char* const nomes[] = {"Sem",
                                        "Teto (mensal)",
                                        "Carência (mensal)",
                                        "Carência Acum. (mensal)",
                                        "Setor de Custo (mensal)",
                                        "Total por Serviço (franquia)",
                                        "Teto Total por Serviço",
                                        "Carência e Teto (mensal)",
                                        "Por Meses"};
    return limiteFt >= 0 && limiteFt <= 8 ? s(nomes[limiteFt]) : QString();
}

QString dadoFichaExt(int fichat)
{
    static const char* const nomes[] = {"Não Usada (bloq.)", "Faturaveis Valor 0", "Valores Básicos",
                                        "Livre Resp. Lista", "Somente a Lista",  "Faturáveis Valor 0 Resp. Lista"};
    return fichat >= 0 && fichat <= 5 ? s(nomes[fichat]) : s(" ");
}

namespace dados {

std::optional<Contrato> leContrato(db::Database& db, const QString& numero)
{
    return core::lidoNaExecucao(db, "Contrato", numero, [&]() -> std::optional<Contrato> {
        db::Query q = db.select(s("SELECT Numero, ") + colunasContrato().join(s(", ")) + s(" FROM Rirod_Contratos WHERE Numero = :n"),
                                {{s("n"), numero}});
        if (!q.next()) return std::nullopt;
        Contrato c;
        c.numero = q.text(s("Numero"));
#define LAVRIX_CONTRATO_LE(T, m, col) leColunaContrato(q, col, c.m);
        LAVRIX_CONTRATO_COLUNAS(LAVRIX_CONTRATO_LE)
#undef LAVRIX_CONTRATO_LE
        return c;
    });
}

bool existeContrato(db::Database& db, const QString& numero)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Contratos WHERE Numero = :n"), {{s("n"), numero}}).toInt() > 0;
}

void gravaContrato(db::Database& db, const Contrato& c, bool novo)
{
    const QStringList cols = colunasContrato();
    QString sql;
    if (novo) {
        QStringList ps;
        for (const QString& col : cols) ps << s(":") + col.toLower();
        sql = s("INSERT INTO Rirod_Contratos (Numero, ") + cols.join(s(", ")) + s(") VALUES (:numero, ") +
              ps.join(s(", ")) + s(")");
    } else {
        QStringList sets;
        for (const QString& col : cols) sets << col + s(" = :") + col.toLower();
        sql = s("UPDATE Rirod_Contratos SET ") + sets.join(s(", ")) + s(" WHERE Numero = :numero");
    }
    db.exec(sql, parametrosContrato(c));
    core::esqueceNaExecucao(db, "Contrato", c.numero);
}

QString outroMasterEmVigencia(db::Database& db, const QString& cliente, const QString& numero, bool trava)
{
    if (trava && db.engine() == db::Engine::PostgreSQL)
        db.select(s("SELECT Codigo FROM Rirod_CliFor WHERE Codigo = :c FOR UPDATE"), {{s("c"), cliente}});
    return db
        .scalar(s("SELECT Numero FROM Rirod_Contratos WHERE Cliente = :c AND Master = 1 AND Status = 1 "
                  "AND Numero <> :n ORDER BY Numero LIMIT 1"),
                {{s("c"), cliente}, {s("n"), numero}})
        .toString();
}

bool temPastas(db::Database& db, const QString& numero)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Pastas WHERE Contrato = :n"), {{s("n"), numero}}).toInt() > 0;
}

QString nomeCliente(db::Database& db, const QString& cliente)
{
    if (cliente.isEmpty()) return {};
    return db.scalar(s("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}}).toString();
}

bool clienteEstrangeiro(db::Database& db, const QString& cliente) { return core::ClienteExterior(db, cliente); }

bool clienteExigeConta(db::Database& db, const QString& cliente)
{
    if (cliente.isEmpty() || !db.columnExists(s("Rirod_CliFor"), s("PConta"))) return false;
    return db.scalar(s("SELECT PConta FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}}).toInt() == 1;
}

QString parametro(db::Database& db, const QString& coluna)
{
    static const QRegularExpression identificador(s("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identificador.match(coluna).hasMatch() || !db.columnExists(s("Rirod_Default_"), coluna)) return {};
    return db.scalar(s("SELECT ") + coluna + s(" FROM Rirod_Default_ LIMIT 1")).toString();
}

QStringList tiposContrato(db::Database& db)
{
    QStringList l;
    db::Query q = db.select(s("SELECT Descricao FROM Rirod_Tipo_contrato WHERE Descricao IS NOT NULL ORDER BY Descricao"));
    while (q.next()) l << q.text(s("Descricao"));
    return l;
}

QStringList moedas(db::Database& db)
{
    QStringList l;
    db::Query q = db.select(s("SELECT Simbolo FROM Rirod_Moeda WHERE Simbolo IS NOT NULL ORDER BY Simbolo"));
    while (q.next()) l << q.text(s("Simbolo"));
    return l;
}

namespace {

// Code, caption and, when the statement has a third column, the active mark.
QList<ItemLista> itensLista(db::Database& db, const QString& tabela, const QString& sql)
{
    QList<ItemLista> l;
    if (!db.tableExists(tabela)) return l;
    db::Query q = db.select(sql);
    const bool comAtivo = q.columnCount() > 2;
    while (q.next()) l << ItemLista{q.value(0), q.value(1).toString(), !comAtivo || q.value(2).toInt() != 0};
    return l;
}

} // namespace

QList<ItemLista> unidades(db::Database& db)
{
    return itensLista(db, s("Rirod_Unidade"), s("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
}

QList<ItemLista> gruposEconomicos(db::Database& db)
{
    return itensLista(db, s("Rirod_GrupoCliente"),
                      s("SELECT Codigo, Descricao, CASE WHEN COALESCE(Inativo, 0) = 0 THEN 1 ELSE 0 END "
                        "FROM Rirod_GrupoCliente ORDER BY Descricao"));
}

QList<ItemLista> gruposFinanceiros(db::Database& db)
{
    return itensLista(db, s("Rirod_GrupoFinanceiro"),
                 s("SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM Rirod_GrupoFinanceiro ORDER BY 2"));
}

QList<ItemLista> empreendimentos(db::Database& db)
{
    return itensLista(db, s("Rirod_Empreendimento"),
                      s("SELECT codigo_empreendimento, nome_empreendimento FROM Rirod_Empreendimento ORDER BY 2"));
}

QList<ItemLista> advogados(db::Database& db)
{
    return itensLista(db, s("Rirod_Advogado"),
                      s("SELECT Codigo, Nome, CASE WHEN Status = 'Ativo' THEN 1 ELSE 0 END FROM Rirod_Advogado "
                        "ORDER BY Nome"));
}

} // namespace dados
} // namespace lavrix::contracts
