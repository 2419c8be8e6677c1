// The document screen's search on a firm-sized store: 1 000 000 documents of
// 20 000 folders and 10 000 deadlines, each with its own link row, and 4 000
// record-security rules hiding documents. Built once per engine (SQLite
// always, PostgreSQL when the test server is given); each search builds its
// statement and reads the first screen of rows (50), printed against the
// 200 ms goal: one folder's documents (owner mode) and a search by
// description over the whole store.
#include "documents/rules/pesquisaged.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace lavrix;

namespace {

// The sizes feed both the row counts and the arithmetic inside the SQL, so changing one moves the
// data: folder codes wrap at kPastas and hidden ids run up to kRegras * 250.
const int kDocumentos = bench::tamanho(1000000);
const int kPastas = bench::tamanho(20000);
const int kRegras = bench::tamanho(4000);
constexpr int kTela = 50;
constexpr double kMetaSegundos = 0.200;

// Everything goes in under one transaction, in an order the statements need: the link rows are
// selected from documents already inserted.
void preenche(db::Database& db, db::Engine engine)
{
    const bool sqlite = engine == db::Engine::SQLite;
    db::Transaction t(db);
    bench::insereSerie(db, 1, kPastas,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao) "
                                      "SELECT 'P' || i, 'P', CAST(i AS VARCHAR(20)), 'C' || (i % 500), 'Pasta ' || i FROM n"));
    // SQLite's date() gives text, so the time of day is appended to it; PostgreSQL adds whole days
    // to a DATE and casts the result. Both spread i over 730 days, from 2024-01-01 to 2025-12-30.
    const QString data = sqlite ? QStringLiteral("date('2024-01-01', (i % 730) || ' days') || ' 00:00:00'")
                                : QStringLiteral("(DATE '2024-01-01' + (i % 730))::timestamp");
    // Every third document belongs to a deadline and the others to a folder: i = 41 gives folder
    // P42, i = 42 gives deadline 42. Keep the blank after each SQL %, because QString::arg would
    // read %3 or %97 as a place marker.
    bench::insereSerie(db, 1, kDocumentos,
                       QStringLiteral("INSERT INTO Rirod_Ged_Main (ID_doc, Tabela_OR, Codigo_OR, Id_OR, Descricao, Nome, Data, "
                                      "Responsavel, Arq_Versao, Arq_Status, Arq_nick) "
                                      "SELECT i, CASE WHEN i % 3 = 0 THEN 'Agenda' ELSE 'Pastas' END, "
                                      "CASE WHEN i % 3 = 0 THEN CAST(i % 10000 AS VARCHAR(20)) ELSE 'P' || (1 + i % %1) END, 0, "
                                      "CASE WHEN i % 97 = 0 THEN 'Contrato de honorários ' || i ELSE 'Petição ' || i END, "
                                      "'doc' || i || '.pdf', %2, 'ana', 1, 'Guardado', 'GED' || i || '_V1.pdf' FROM n")
                           .arg(kPastas)
                           .arg(data));
    db.exec(QStringLiteral("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) "
                           "SELECT Tabela_OR, Codigo_OR, 0, ID_doc FROM Rirod_Ged_Main"));
    db.exec(QStringLiteral("CREATE TABLE bench_ged_oculto (id INTEGER PRIMARY KEY)"));
    // The hidden ids are 250, 500 and so on, up to 1 000 000 at full size, so one document in 250
    // is hidden. As the primary key, id holds no null; a single null in the list would make NOT IN
    // reject every row.
    bench::insereSerie(db, 1, kRegras, QStringLiteral("INSERT INTO bench_ged_oculto (id) SELECT i * 250 FROM n"));
    t.commit();
    // Gathers planner statistics over the committed rows, before any search is timed.
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& base(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preenche(db, engine); });
}

// The rules' condition as the security service hands it: the hidden ids.
documents::ContextoPesquisaGed contexto()
{
    documents::ContextoPesquisaGed c;
    // The condition names the alias GED, so it only works in a statement that gives the documents
    // table that alias.
    c.seguranca = db::SqlCondition(QStringLiteral("GED.ID_doc NOT IN (SELECT id FROM bench_ged_oculto)"));
    return c;
}

// Building the statement is part of the measured work, as it happens on each call. The count is
// tested before q.next(), so no 51st row is fetched, and a shorter result ends the loop early.
int roda(db::Database& db, const documents::FiltroPesquisaGed& f, const documents::ContextoPesquisaGed& c)
{
    const documents::ComandoGed cmd = documents::ComandoPesquisaGed(f, c);
    db::Query q = db.select(cmd.sql, cmd.params);
    int linhas = 0;
    while (linhas < kTela && q.next()) ++linhas;
    return linhas;
}

void BM_DonoPasta(benchmark::State& state, db::Engine engine)
{
    // Fetched before the loop, so filling the store stays out of the measured time.
    db::Database& banco = base(engine);
    documents::ContextoPesquisaGed c = contexto();
    // The pair matches Tabela_OR and Codigo_OR. At full size 50 documents have i % 20000 = 41, but
    // 16 of them are multiples of 3 and go to deadlines, so P42 holds 34, less than a screen.
    c.dono = {QStringLiteral("Pastas"), QStringLiteral("P42"), 0, 0};
    for (auto _ : state) benchmark::DoNotOptimize(roda(banco, {}, c));
}

void BM_DescricaoNoAcervo(benchmark::State& state, db::Engine engine)
{
    db::Database& banco = base(engine);
    documents::FiltroPesquisaGed f;
    // Typed without the accent, while the stored text reads "honorários" in one document out of
    // 97. The owner stays unset, so the search covers the whole store.
    f.descricao = QStringLiteral("honorarios");
    for (auto _ : state) benchmark::DoNotOptimize(roda(banco, f, contexto()));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kDocumentos, "documentos", kMetaSegundos);
    return bench::executa(argc, argv, reporter, [] {
        bench::registraPorMotor({{"BM_DonoPasta/", BM_DonoPasta}, {"BM_DescricaoNoAcervo/", BM_DescricaoNoAcervo}});
        // The floors: the first screen of documents, outside the hidden ones, by one plain statement.
        const QString colunas = QStringLiteral("SELECT g.ID_doc, g.Tabela_OR, g.Codigo_OR, g.Descricao, g.Nome, g.Data, g.Responsavel, "
                                               "g.Arq_Versao, g.Arq_Status FROM Rirod_Ged_Main g WHERE g.ID_doc NOT IN "
                                               "(SELECT id FROM bench_ged_oculto) AND ");
        // With no ORDER BY, the floor accepts whichever 50 matching rows the engine finds first.
        const QString tela = QStringLiteral(" LIMIT %1").arg(kTela);
        for (const auto& [engine, nome] : bench::motoresMedidos()) {
            // The explicit return type matters: with plain deduction the lambda would return a
            // Database by value instead of a reference to the shared one.
            const auto banco = [engine]() -> db::Database& { return base(engine); };
            bench::registraPisoSql(std::string("BM_DonoPasta/") + nome, 10, banco,
                                   {{colunas + QStringLiteral("g.ID_doc IN (SELECT l.Id_id_doc FROM Rirod_GEDlig l WHERE "
                                                              "l.Id_tabela_or = :t AND l.Id_codigo_or = :c)") + tela,
                                     {{QStringLiteral("t"), QStringLiteral("Pastas")}, {QStringLiteral("c"), QStringLiteral("P42")}}}});
            // The inner % spans the accented letter, so "honorários" matches without any accent
            // folding.
            bench::registraPisoSql(std::string("BM_DescricaoNoAcervo/") + nome, 10, banco,
                                   {{colunas + QStringLiteral("LOWER(g.Descricao) LIKE :d") + tela,
                                     {{QStringLiteral("d"), QStringLiteral("%honor%rios%")}}}});
        }
    });
}
