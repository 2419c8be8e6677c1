// The invoice register's search on a firm's invoices: 200 000 invoices of
// 2 000 clients over four years. Built once per engine (SQLite always,
// PostgreSQL when the test server is given); the time of the register's rows
// for a client prefix and a month, and for a number prefix, and the closing
// of an NFS-e lot's sending (the connection-error marks recomputed over every
// sent invoice), is printed against the 200 ms goal.
#include "invoices/data/envionfse.h"
#include "invoices/data/pesquisanotaf.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace lavrix;

namespace {

const int kNotas = bench::tamanho(200000);
constexpr double kMetaSegundos = 0.200;

void preencheNotas(db::Database& db, db::Engine engine)
{
    const bool sqlite = engine == db::Engine::SQLite;
    db::Transaction t(db);
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) SELECT 'C' || i, 'Cliente ' || i, 'Cliente ' || i || ' SA' FROM n");
    const QString data = sqlite ? QStringLiteral("date('2022-01-01', (i % 1460) || ' days') || ' 00:00:00'")
                                : QStringLiteral("(DATE '2022-01-01' + (i % 1460))::timestamp");
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Data, Valor, Unidade, Status, OBS, rps_Enviada, "
                           "protocolo_numero) "
                           "SELECT '' || i, 'C' || (1 + i % 2000), 'Cliente ' || (1 + i % 2000), %2, 100 + i % 900, "
                           "'U' || (1 + i % 4), 1, 'Honorários ' || i, CASE WHEN i % 10 = 0 THEN 1 ELSE 0 END, "
                           "CASE WHEN i % 20 = 0 THEN 'P' || i END FROM n")
                .arg(kNotas)
                .arg(data));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseNotas(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheNotas(db, engine); });
}

int rodaPesquisa(db::Database& db, const invoices::FiltroNotaF& f)
{
    auto rs = invoices::AbrePesquisaNotaF(db, f, {});
    return rs->recordCount();
}

// A client prefix and a month, as the staff look for a client's invoices.
void BM_ClienteEPeriodo(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseNotas(engine);
    invoices::FiltroNotaF f;
    f.cliente = QStringLiteral("C12");
    f.usarDatas = true;
    f.inicio = QDate(2024, 3, 1);
    f.fim = QDate(2024, 3, 31);
    for (auto _ : state) benchmark::DoNotOptimize(rodaPesquisa(banco, f));
}

// One invoice by its number's prefix (the open-on-one-invoice entry).
void BM_NumeroDaNota(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseNotas(engine);
    invoices::FiltroNotaF f;
    f.numero = QStringLiteral("15077");
    for (auto _ : state) benchmark::DoNotOptimize(rodaPesquisa(banco, f));
}

// The closing of a lot's sending: the unit's marker cleared and every sent
// invoice's connection-error mark recomputed where it differs.
void BM_EncerraEnvioLote(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = baseNotas(engine);
    for (auto _ : state) invoices::EncerraEnvioLoteNFSe(banco, QStringLiteral("U1"), {QStringLiteral("10"), QStringLiteral("20")}, false);
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kNotas, "notas", kMetaSegundos);
    return bench::executa(argc, argv, reporter, [] {
        bench::registraPorMotor({{"BM_ClienteEPeriodo/", BM_ClienteEPeriodo}, {"BM_NumeroDaNota/", BM_NumeroDaNota}, {"BM_EncerraEnvioLote/", BM_EncerraEnvioLote}});
        // The floors: the invoices with the register's columns by one plain bound statement; the close of a lot
        // as its one write of the unit's mark.
        const QString colunas = QStringLiteral("SELECT n.Numero, n.Cliente, n.Nome, n.Data, n.Valor, n.Unidade, n.Status, n.OBS, n.rps_Enviada, "
                                               "n.protocolo_numero FROM Rirod_NotaF n WHERE ");
        for (const auto& [engine, nome] : bench::motoresMedidos()) {
            const auto banco = [engine]() -> db::Database& { return baseNotas(engine); };
            bench::registraPisoSql(std::string("BM_ClienteEPeriodo/") + nome, 10, banco,
                                   {{colunas + QStringLiteral("n.Cliente = :c AND n.Data >= :ini AND n.Data < :fim"),
                                     {{QStringLiteral("c"), QStringLiteral("C12")},
                                      {QStringLiteral("ini"), QDate(2024, 3, 1).startOfDay()},
                                      {QStringLiteral("fim"), QDate(2024, 4, 1).startOfDay()}}}});
            bench::registraPisoSql(std::string("BM_NumeroDaNota/") + nome, 10, banco,
                                   {{colunas + QStringLiteral("n.Numero = :n"), {{QStringLiteral("n"), QStringLiteral("15077")}}}});
            bench::registraPisoSql(std::string("BM_EncerraEnvioLote/") + nome, 10, banco,
                                   {{QStringLiteral("UPDATE Rirod_Unidade SET nfse_lote_em_envio = NULL WHERE Codigo = :u"),
                                     {{QStringLiteral("u"), QStringLiteral("U1")}}}});
        }
    });
}
