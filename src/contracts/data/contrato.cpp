#include "contracts/data/contrato.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QRegularExpression>

namespace lavrix::contracts {

namespace {

using ::lavrix::text::s;

void le(const db::Query& q, const char* coluna, QString& v) { v = q.text(s(coluna)); }
void le(const db::Query& q, const char* coluna, int& v) { v = q.isNull(s(coluna)) ? 0 : q.toInt(s(coluna)); }
void le(const db::Query& q, const char* coluna, TipoData& v)
{
    v = q.isNull(s(coluna)) ? TipoData{} : TipoData{q.toInt(s(coluna))};
}
void le(const db::Query& q, const char* coluna, double& v) { v = q.isNull(s(coluna)) ? 0.0 : q.toDouble(s(coluna)); }
void le(const db::Query& q, const char* coluna, bool& v) { v = !q.isNull(s(coluna)) && q.toInt(s(coluna)) != 0; }
void le(const db::Query& q, const char* coluna, QDate& v) { v = q.date(s(coluna)); }
void le(const db::Query& q, const char* coluna, Currency& v) { v = q.money(s(coluna)); }

QVariant valor(const QString& v) { return v.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v); }
QVariant valor(int v) { return v; }
QVariant valor(const TipoData& v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int)); }
QVariant valor(double v) { return v; }
QVariant valor(bool v) { return v ? 1 : 0; }
QVariant valor(const QDate& v) { return v.isValid() ? QVariant(v) : QVariant(QMetaType(QMetaType::QDate)); }
QVariant valor(const Currency& v) { return v.toVariant(); }

QStringList colunas()
{
    QStringList l;
#define LAVRIX_CONTRATO_COLUNA(T, m, c) l << s(c);
    LAVRIX_CONTRATO_COLUNAS(LAVRIX_CONTRATO_COLUNA)
#undef LAVRIX_CONTRATO_COLUNA
    return l;
}

db::Params parametros(const Contrato& c)
{
    db::Params p;
    p.insert(s("numero"), c.numero);
#define LAVRIX_CONTRATO_PARAM(T, m, col) p.insert(s(col).toLower(), valor(c.m));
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
    db::Query q = db.select(s("SELECT Numero, ") + colunas().join(s(", ")) + s(" FROM Rirod_Contratos WHERE Numero = :n"),
                            {{s("n"), numero}});
    if (!q.next()) return std::nullopt;
    Contrato c;
    c.numero = q.text(s("Numero"));
#define LAVRIX_CONTRATO_LE(T, m, col) le(q, col, c.m);
    LAVRIX_CONTRATO_COLUNAS(LAVRIX_CONTRATO_LE)
#undef LAVRIX_CONTRATO_LE
    return c;
}

bool existeContrato(db::Database& db, const QString& numero)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Contratos WHERE Numero = :n"), {{s("n"), numero}}).toInt() > 0;
}

void gravaContrato(db::Database& db, const Contrato& c, bool novo)
{
    const QStringList cols = colunas();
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
    db.exec(sql, parametros(c));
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

bool clienteEstrangeiro(db::Database& db, const QString& cliente)
{
    return db.scalar(s("SELECT Ing FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}}).toInt() != 0;
}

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

QList<ItemLista> itens(db::Database& db, const QString& tabela, const QString& sql)
{
    QList<ItemLista> l;
    if (!db.tableExists(tabela)) return l;
    db::Query q = db.select(sql);
    while (q.next()) l << ItemLista{q.value(0), q.value(1).toString()};
    return l;
}

} // namespace

QList<ItemLista> unidades(db::Database& db)
{
    return itens(db, s("Rirod_Unidade"), s("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
}

QList<ItemLista> gruposEconomicos(db::Database& db)
{
    return itens(db, s("Rirod_GrupoCliente"), s("SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao"));
}

QList<ItemLista> gruposFinanceiros(db::Database& db)
{
    return itens(db, s("Rirod_GrupoFinanceiro"),
                 s("SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM Rirod_GrupoFinanceiro ORDER BY 2"));
}

QList<ItemLista> empreendimentos(db::Database& db)
{
    if (!db.columnExists(s("Rirod_Empreendimento"), s("descricao"))) return {};
    return itens(db, s("Rirod_Empreendimento"),
                 s("SELECT codigo_empreendimento, descricao FROM Rirod_Empreendimento ORDER BY 2"));
}

} // namespace dados
} // namespace lavrix::contracts
