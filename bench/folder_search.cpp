// The folder search on a firm-sized database: the statement the search page
// builds, run through the folder record as the screen opens it, for the
// common searches (by client, by lawsuit-number digits, by responsible
// lawyer and status, by a movement date range, and the same with a profile
// rule and record security on). Measured first at 100 000 folders, then
// at 1 000 000 folders with 5 000 000 movements and their lawsuits, so that a
// cost growing faster than the rows found shows. SQLite always, PostgreSQL
// when the test server is given (scripts/bench.sh starts one).
#include "core/session.h"
#include "folders/record/tpastas.h"
#include "folders/search/pesquisapastas.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

using namespace lavrix;

namespace {

constexpr double kLimiteSegundos = 0.2;
constexpr int kMovimentosPorPasta = 5;

// A date-time i days after 1 January 2020 (engine spelling).
QString diaApos(db::Engine engine, const QString& dias)
{
    return engine == db::Engine::SQLite
               ? QStringLiteral("datetime('2020-01-01', '+' || (%1) || ' days')").arg(dias)
               : QStringLiteral("(TIMESTAMP '2020-01-01' + (%1) * INTERVAL '1 day')").arg(dias);
}

void registros(db::Database& db)
{
    db::Transaction t(db);
    bench::insereSerie(db, 1, 20000, QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
                                        "SELECT 'C' || i, 'Cliente ' || i, 'Razão Social ' || i || ' Ltda', 'Ativo', 'C' FROM n"));
    bench::insereSerie(db, 1, 60, QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) SELECT 'S' || i, 'Setor ' || i, 1 FROM n"));
    bench::insereSerie(db, 1, 400, QStringLiteral("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status) "
                                      "SELECT 'A' || i, 'Advogado ' || i, 'Advogado ' || i, 'Ativo' FROM n"));
    t.commit();
}

// Folders de..ate with their current lawsuit and five movements each. The
// sector and court cycles (59, 29) do not divide the movement day cycle, so
// the folders of one day's movements spread over sectors and courts.
void pastas(db::Database& db, int de, int ate)
{
    const db::Engine e = db.engine();
    db::Transaction t(db);
    bench::insereSerie(db, de, ate,
           QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Advogado, Status, StatusPrc, "
                          "Descricao, OutraParte, Tribunal, NumPrc1, NumPrc1_Sonumeros, ValorCausa, Dt_Cad) "
                          "SELECT 'P' || i, 'P', '' || i, 'C' || (1 + i % 20000), 'S' || (1 + i % 59), 'A' || (1 + i % 400), "
                          "'Ativa', CASE i % 3 WHEN 0 THEN 'Ativo' WHEN 1 THEN 'Encerrado' ELSE 'Suspenso' END, "
                          "'Ação ' || i, 'Parte contrária ' || i, 'T' || (i % 29), "
                          "'' || (1000000 + i) || '-45.2020.8.26.0100', '' || (1000000 + i) || '452020826' || '0100', "
                          "i % 100000, ") +
               diaApos(e, QStringLiteral("i % 1800")) + QStringLiteral(" FROM n"));
    bench::insereSerie(db, de, ate,
           QStringLiteral("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_Tribunal, D_NumPrc, D_NumPrc_Sonumeros, D_UF) "
                          "SELECT 'P' || i, 1, 'T' || (i % 30), '' || (1000000 + i) || '-45.2020.8.26.0100', "
                          "'' || (1000000 + i) || '452020826' || '0100', 'SP' FROM n"));
    bench::insereSerie(db, (de - 1) * kMovimentosPorPasta + 1, ate * kMovimentosPorPasta,
           QStringLiteral("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, Advogado, CodMov, Descricao) "
                          "SELECT 'P' || (1 + (i - 1) / %1), ")
                   .arg(kMovimentosPorPasta) +
               diaApos(e, QStringLiteral("i % 1800")) +
               QStringLiteral(", 'A' || (1 + i % 400), 'M' || (i % 50), 'Movimento ' || i FROM n"));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

// The folders grow to the quantity asked; the registries are made once.
db::Database& base(db::Engine engine, int quantidade)
{
    static std::map<db::Engine, int> feitas;
    db::Database& db = bench::basePorMotor(engine, registros);
    int& n = feitas[engine];
    if (n < quantidade) {
        pastas(db, n + 1, quantidade);
        n = quantidade;
    }
    return db;
}

struct Busca {
    const char* nome;
    std::function<void(folders::CriteriosPesquisa&, folders::ContextoPesquisa&)> prepara;
    // The floor: the same folders with the grid's columns by one plain statement.
    const char* piso;
};

const char* const kColunasPiso = "SELECT P.Codigo_Comp, P.Numero, P.Cliente, C.Nome, P.Descricao, P.OutraParte, P.NumPrc1, "
                                 "P.StatusPrc, P.Setor, P.Advogado FROM Rirod_Pastas P JOIN Rirod_CliFor C ON C.Codigo = P.Cliente WHERE ";
const char* const kMovimentosPiso = "EXISTS (SELECT 1 FROM Rirod_ProcMov M WHERE M.Codigo_Comp = P.Codigo_Comp "
                                    "AND M.Data >= :ini AND M.Data < :fim)";

const Busca kBuscas[] = {
    {"cliente", [](auto& c, auto&) { c.clienteIgual = QStringLiteral("C777"); }, "P.Cliente = 'C777'"},
    {"numero_processo", [](auto& c, auto&) {
         c.numeroProcessoContenha = QStringLiteral("1077777-45.2020");
         c.somenteNumeros = true;
     }, "P.NumPrc1_Sonumeros LIKE '%1077777452020%'"},
    {"advogado_status", [](auto& c, auto&) {
         c.advogado = QStringLiteral("A7");
         c.statusProcesso = QStringLiteral("Ativo");
     }, "P.Advogado = 'A7' AND P.StatusPrc = 'Ativo'"},
    {"movimentos_periodo", [](auto& c, auto&) {
         c.usarDatas = true;
         c.movData = {QStringLiteral("01/03/2021"), QStringLiteral("02/03/2021")};
     }, nullptr},
    {"movimentos_regras", [](auto& c, auto& x) {
         c.usarDatas = true;
         c.movData = {QStringLiteral("01/03/2021"), QStringLiteral("02/03/2021")};
         x.regraPerfil = [](const QString& chave) -> std::optional<QStringList> {
             if (chave == QLatin1String("tribunal")) return QStringList{"T1", "T2", "T3", "T4", "T5"};
             return std::nullopt;
         };
         x.seguranca = [] { return db::SqlCondition(QStringLiteral("P.Setor <> ?"), {QStringLiteral("S13")}); };
     }, "P.Tribunal IN ('T1', 'T2', 'T3', 'T4', 'T5') AND P.Setor <> 'S13'"},
};

void BM_Pesquisa(benchmark::State& state, db::Engine engine, int quantidade, const Busca* busca)
{
    db::Database& banco = base(engine, quantidade);
    core::setDatabase(banco);
    core::session().clear();
    core::session().userCode = QStringLiteral("adm");
    core::session().access = QStringLiteral("R8M8P8B8D8A8C8T8");
    folders::Tpastas registro(banco);
    folders::PesquisaPastas pesquisa(registro);
    int achadas = 0;
    for (auto _ : state) {
        folders::CriteriosPesquisa c;
        folders::ContextoPesquisa ctx;
        busca->prepara(c, ctx);
        achadas = pesquisa.executa(c, ctx).registros;
    }
    state.counters["pastas"] = achadas;
    core::setDatabase(db::Database());
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComLimite reporter(kLimiteSegundos);
    return bench::executa(argc, argv, reporter, [] {
        const auto engines = bench::motoresMedidos();
        for (const auto& [engine, nomeMotor] : engines)
            for (const int quantidade : {bench::tamanho(100000), bench::tamanho(1000000)})
                for (const Busca& busca : kBuscas) {
                    const std::string nome =
                        std::string("BM_Pesquisa/") + nomeMotor + "/" + std::to_string(quantidade) + "/" + busca.nome;
                    benchmark::RegisterBenchmark(nome.c_str(), BM_Pesquisa, engine, quantidade, &busca)
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(5);
                    // Every search with movement dates reads the movements of the period.
                    const bool movimentos = std::string(busca.nome).rfind("movimentos", 0) == 0;
                    QString condicao = movimentos ? QString::fromLatin1(kMovimentosPiso) : QString();
                    if (busca.piso) condicao += (condicao.isEmpty() ? QString() : QStringLiteral(" AND ")) + QString::fromLatin1(busca.piso);
                    db::Params params;
                    if (movimentos) {
                        params.insert(QStringLiteral("ini"), QDate(2021, 3, 1).startOfDay());
                        params.insert(QStringLiteral("fim"), QDate(2021, 3, 3).startOfDay());
                    }
                    bench::registraPisoSql(nome, 5, [engine, quantidade]() -> db::Database& { return base(engine, quantidade); },
                                           {{QString::fromLatin1(kColunasPiso) + condicao, params}});
                }
    });
}
