// The contacts report on a firm's ledger: 1 000 000 receivables and
// payables of 2 000 clients over four years, with 300 000 collection
// contacts on the receivables. Built once per engine. Each run reads a
// month of receivables by due date with their first contact, each client's
// contact history, and lays the listing or the collection report (model 1)
// out into pages; the time is printed against the 5 s goal.
#include "case_utilities/data/contatoscrmdados.h"
#include "case_utilities/reports/relatorioscontatos.h"
#include "platform/db/database.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <benchmark/benchmark.h>

using namespace lavrix;
using namespace lavrix::case_utilities;

namespace {

const int kReceberContatos = bench::tamanho(1000000);
const int kContatosCrm = bench::tamanho(300000);
constexpr double kMetaContatos = 5.0;

void preencheContatos(db::Database& db, db::Engine engine)
{
    const auto dia = [engine](const char* expr) { return bench::diaDaSerie(engine, expr); };
    db::Transaction t(db);
    bench::insereSerie(db, 2000, "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) SELECT 'C' || i, "
                                 "'Cliente ' || i, 'Cliente ' || i || ' SA', 'C', 'Ativo' FROM n");
    db.exec(QStringLiteral("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R'), "
                           "('DESP', 'Despesas', 'P')"));
    bench::insereSerie(db, 1, kReceberContatos,
                       QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Valor_pg, Status, "
                                      "Moeda, Dt_Vencim, Dt_aceite) SELECT 'FAT', '' || i, 'C' || (1 + i % 2000), "
                                      "CASE WHEN i % 2 = 0 THEN 'P' ELSE 'R' END, CASE WHEN i % 2 = 0 THEN 'DESP' ELSE 'HON' END, "
                                      "300, CASE WHEN i % 8 = 3 THEN 100 ELSE 0 END, i % 8, 'R$', %1, %1 FROM n")
                           .arg(dia("(i / 3) % 1460")));
    // The contacts on odd (receivable) records, their client's.
    bench::insereSerie(db, 1, kContatosCrm,
                       QStringLiteral("INSERT INTO Rirod_Contato (Cliente, Cpr_Ident, Data, Usuario, Ativo, Texto, Tipo) "
                                      "SELECT 'C' || (1 + ((2 * i + 1) * 3 % %2) % 2000), (2 * i + 1) * 3 % %2, %1, 'U1', 1, "
                                      "'Contato de cobrança ' || i, 'Telefone' FROM n")
                           .arg(dia("i % 1460"))
                           .arg(qMax(1, kReceberContatos)));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

db::Database& baseContatos(db::Engine engine)
{
    return bench::basePorMotor(engine, [engine](db::Database& db) { preencheContatos(db, engine); });
}

int rodaContatos(db::Database& db, bool listagem)
{
    FiltroContatos f;
    f.dataUse = DataContatos::ContasReceber;
    f.dataI = QDate(2025, 3, 1);
    f.dataF = QDate(2025, 3, 31);
    f.hoje = QDate(2025, 4, 10);
    const QList<LinhaContatoCR> linhas = LeContatosAbre(db, f);
    QHash<QString, QList<ContatoHistorico>> historico;
    for (const LinhaContatoCR& l : linhas)
        if (!historico.contains(l.cliente)) historico.insert(l.cliente, LeHistoricoCliente(db, l.cliente, f, false));
    CabecalhoContatos c;
    c.empresa = QStringLiteral("Firma");
    const auto r = listagem ? RelListagemContatos(c, linhas, historico) : RelCobrancaContatos(c, linhas, historico);
    const report::Document d = r->prepare();
    benchmark::DoNotOptimize(d.pages.size());
    return int(linhas.size());
}

void BM_Contatos(benchmark::State& state, db::Engine engine, bool listagem)
{
    db::Database& banco = baseContatos(engine);
    for (auto _ : state) benchmark::DoNotOptimize(rodaContatos(banco, listagem));
}

} // namespace

int main(int argc, char** argv)
{
    bench::ColetorComMeta reporter(kReceberContatos, "registros", kMetaContatos);
    return bench::executa(argc, argv, reporter, [] {
        for (const auto& [engine, name] : bench::motoresMedidos()) {
            benchmark::RegisterBenchmark((std::string("BM_ListagemContatosMes/") + name).c_str(), BM_Contatos, engine, true)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            benchmark::RegisterBenchmark((std::string("BM_CobrancaModelo1Mes/") + name).c_str(), BM_Contatos, engine, false)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        }
    });
}
