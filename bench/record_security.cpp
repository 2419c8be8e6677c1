// Record-level security at firm size: 100 000 folders and 3 000 rules (whole
// folders hidden from everybody with a user or group that may see them,
// sector and unit rules), the folder search as the search page builds it
// with the engine's condition, for a user that many rules concern and for
// one with none, a count of every folder the user sees, the document
// condition over 100 000 documents, and the edit test of a folder. SQLite
// always, PostgreSQL when the test server is given (scripts/bench.sh starts
// one).
#include "core/serviceregistry.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "folders/record/tpastas.h"
#include "folders/search/pesquisapastas.h"
#include "platform/db/database.h"
#include "shell/security/record/u_seguranca_regras.h"
#include "benchsupport.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

using namespace lavrix;

namespace {

const int kPastas = bench::tamanho(100000);
constexpr double kLimiteSegundos = 0.2;

void preenche(db::Database& db)
{
    db::Transaction t(db);
    bench::insereSerie(db, 1, 5000, QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
                                                   "SELECT 'C' || i, 'Cliente ' || i, 'Cliente ' || i, 'Ativo', 'C' FROM n"));
    bench::insereSerie(db, 1, 60, QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) "
                                                 "SELECT '0' || ((i - 1) % 6) || '.' || i, 'Setor ' || i, 1 FROM n"));
    bench::insereSerie(db, 1, 200, QStringLiteral("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status, Setor, GrupoAdv, Unidade) "
                                                  "SELECT 'A' || i, 'Advogado ' || i, 'Advogado ' || i, 'Ativo', "
                                                  "'0' || (i % 6) || '.' || (1 + i % 60), 'G' || (i % 10), 'U' || (i % 4) FROM n"));
    bench::insereSerie(db, 1, 200, QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome, CPFCGC) "
                                                  "SELECT 'u' || i, 'Usuário ' || i, 'A' || i FROM n"));
    bench::insereSerie(db, 1, 200, QStringLiteral("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) "
                                                  "SELECT 1 + i % 20, 'u' || i FROM n"));
    bench::insereSerie(db, 1, kPastas,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Advogado, "
                                      "Status, StatusPrc, Descricao) SELECT 'P' || i, 'P', '' || i, 'C' || (1 + i % 5000), "
                                      "'0' || (i % 6) || '.' || (1 + i % 60), 'A' || (1 + i % 200), 'Ativa', "
                                      "CASE i % 2 WHEN 0 THEN 'Ativo' ELSE 'Encerrado' END, 'Ação ' || i FROM n"));
    bench::insereSerie(db, 1, kPastas,
                       QStringLiteral("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_Tribunal, D_NumPrc, D_UF) "
                                      "SELECT 'P' || i, 1, 'T' || (i % 30), '' || (1000000 + i) || '-45.2020.8.26.0100', "
                                      "'SP' FROM n"));
    bench::insereSerie(db, 1, kPastas,
                       QStringLiteral("INSERT INTO Rirod_Ged_Main (Tabela_OR, Codigo_OR, Descricao) "
                                      "SELECT CASE i % 3 WHEN 0 THEN 'Clientes' ELSE 'Pastas' END, "
                                      "CASE i % 3 WHEN 0 THEN 'C' || (1 + i % 5000) ELSE 'P' || i END, 'Doc ' || i FROM n"));
    // 1 000 folders hidden from everybody, each shown to one user and to one group;
    // 500 hidden from a sector, 500 from a unit: 4 000 rules.
    const QString regra = QStringLiteral("INSERT INTO Rirod_Seguranca (nome_tabela, campo_tabela, valor_campo, tabela_or, "
                                         "tipo_acesso, reg_tipo_acesso, visualiza, edita, modulo) ");
    bench::insereSerie(db, 1, 1000, regra + QStringLiteral("SELECT 'Rirod_Pastas', 'Codigo_Comp', 'P' || (i * 97), '', 99, '', 0, 0, 0 FROM n"));
    bench::insereSerie(db, 1, 1000, regra + QStringLiteral("SELECT 'Rirod_Pastas', 'Codigo_Comp', 'P' || (i * 97), '', 1, 'u' || (1 + i % 200), 1, 1, 0 FROM n"));
    bench::insereSerie(db, 1, 1000, regra + QStringLiteral("SELECT 'Rirod_Pastas', 'Codigo_Comp', 'P' || (i * 97), '', 2, '' || (1 + i % 20), 1, 0, 0 FROM n"));
    bench::insereSerie(db, 1, 500, regra + QStringLiteral("SELECT 'Rirod_Pastas', 'Codigo_Comp', 'P' || (i * 89), '', 3, '0' || (i % 6), 0, 0, 0 FROM n"));
    bench::insereSerie(db, 1, 500, regra + QStringLiteral("SELECT 'Rirod_Pastas', 'Codigo_Comp', 'P' || (i * 83), '', 5, 'U' || (i % 4), 0, 0, 0 FROM n"));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

struct Caso {
    const char* nome;
    const char* usuario;
    std::function<int(db::Database&)> mede;
    // The floor: the same rows outside the hidden folders by one plain statement.
    const char* piso;
};

#define LAVRIX_PASTAS_OCULTAS "(SELECT valor_campo FROM Rirod_Seguranca WHERE nome_tabela = 'Rirod_Pastas' " \
                              "AND campo_tabela = 'Codigo_Comp' AND tipo_acesso = 99)"
#define LAVRIX_COLUNAS_PASTA "SELECT P.Codigo_Comp, P.Numero, P.Cliente, C.Nome, P.Descricao, P.StatusPrc, P.Setor, P.Advogado, " \
                             "D.D_NumPrc, D.D_Tribunal FROM Rirod_Pastas P JOIN Rirod_CliFor C ON C.Codigo = P.Cliente " \
                             "LEFT JOIN Rirod_Distribuicao D ON D.Codigo_Comp = P.Codigo_Comp AND D.D_Atual = 1 WHERE "

// The hundred folders the edit check asks about.
QString cemPastas()
{
    QStringList l;
    for (int i = 1; i <= 100; ++i) l << QStringLiteral("'P%1'").arg(i * 97);
    return l.join(QStringLiteral(", "));
}

int pesquisa(db::Database& db, const std::function<void(folders::CriteriosPesquisa&)>& criterios)
{
    folders::Tpastas registro(db);
    folders::PesquisaPastas p(registro);
    folders::CriteriosPesquisa c;
    criterios(c);
    folders::ContextoPesquisa ctx;
    ctx.seguranca = [] { return core::CondicaoVisibilidadePastas(QStringLiteral("P")); };
    const folders::ResultadoPesquisa r = p.executa(c, ctx);
    return r.registros;
}

int conta(db::Database& db, const QString& sql, const db::SqlCondition& c)
{
    return db.scalar(sql + c.andClause(), c.params()).toInt();
}

const Caso kCasos[] = {
    {"pesquisa_cliente", "u7", [](db::Database& db) {
         return pesquisa(db, [](auto& c) { c.clienteIgual = QStringLiteral("C777"); });
     }, LAVRIX_COLUNAS_PASTA "P.Cliente = 'C777' AND P.Codigo_Comp NOT IN " LAVRIX_PASTAS_OCULTAS},
    {"pesquisa_advogado_status", "u7", [](db::Database& db) {
         return pesquisa(db, [](auto& c) {
             c.advogado = QStringLiteral("A7");
             c.statusProcesso = QStringLiteral("Ativo");
         });
     }, LAVRIX_COLUNAS_PASTA "P.Advogado = 'A7' AND P.StatusPrc = 'Ativo' AND P.Codigo_Comp NOT IN " LAVRIX_PASTAS_OCULTAS},
    {"pesquisa_cliente_sem_regras", "ninguem", [](db::Database& db) {
         return pesquisa(db, [](auto& c) { c.clienteIgual = QStringLiteral("C777"); });
     }, LAVRIX_COLUNAS_PASTA "P.Cliente = 'C777'"},
    {"todas_pastas_visiveis", "u7", [](db::Database& db) {
         return conta(db, QStringLiteral("SELECT COUNT(*) FROM Rirod_Pastas P WHERE 1 = 1"),
                      core::CondicaoVisibilidadePastas(QStringLiteral("P")));
     }, "SELECT COUNT(*) FROM Rirod_Pastas P WHERE P.Codigo_Comp NOT IN " LAVRIX_PASTAS_OCULTAS},
    {"todos_documentos_visiveis", "u7", [](db::Database& db) {
         return conta(db, QStringLiteral("SELECT COUNT(*) FROM Rirod_Ged_Main G WHERE 1 = 1"),
                      core::RetornaSegurancaSQLGED(QString(), QStringLiteral("G")));
     }, "SELECT COUNT(*) FROM Rirod_Ged_Main G WHERE G.Tabela_OR <> 'Pastas' OR G.Codigo_OR NOT IN " LAVRIX_PASTAS_OCULTAS},
    {"edicao_100_pastas", "u7", [](db::Database&) {
         core::LimpaRegistraSemEditar();
         int podem = 0;
         for (int i = 1; i <= 100; ++i)
             if (core::PodeMovimentarPasta(QStringLiteral("P%1").arg(i * 97), false)) ++podem;
         return podem;
     }, "SELECT valor_campo, tipo_acesso, reg_tipo_acesso, edita FROM Rirod_Seguranca WHERE nome_tabela = 'Rirod_Pastas' "
        "AND campo_tabela = 'Codigo_Comp' AND valor_campo IN (%1)"},
};

void BM_Seguranca(benchmark::State& state, db::Engine engine, const Caso* caso)
{
    db::Database& banco = bench::basePorMotor(engine, preenche);
    core::setDatabase(banco);
    core::session().clear();
    core::session().userCode = QString::fromLatin1(caso->usuario);
    core::session().access = QStringLiteral("R8M8P8B8D8A8C8T8");
    core::installService<core::SegurancaRegistro>(std::make_shared<shell::SegurancaRegras>());
    int linhas = 0;
    for (auto _ : state) linhas = caso->mede(banco);
    state.counters["linhas"] = linhas;
    core::installService<core::SegurancaRegistro>(nullptr);
    core::setDatabase(db::Database());
}

void BM_PisoSeguranca(benchmark::State& state, db::Engine engine, const Caso* caso)
{
    db::Database& banco = bench::basePorMotor(engine, preenche);
    QString sql = QString::fromLatin1(caso->piso);
    if (sql.contains(QLatin1String("%1"))) sql = sql.arg(cemPastas());
    const std::vector<bench::InstrucaoPiso> instrucoes{{sql, {}}};
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

#undef LAVRIX_PASTAS_OCULTAS
#undef LAVRIX_COLUNAS_PASTA

} // namespace

int main(int argc, char** argv)
{
    return bench::executaCasos(argc, argv, "BM_Seguranca", kCasos, BM_Seguranca, kLimiteSegundos, 5, BM_PisoSeguranca);
}
