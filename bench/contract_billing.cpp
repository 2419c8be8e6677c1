// The contract billing worksheet over a firm: 5 000 contracts with their
// per-process conditions and bands, movement and phase fees, 100 000
// folders with lawsuits and links, 1 000 000 movements and 1 000 000 time
// sheets (the billing central reads the same database). Built once per
// engine at full size and once at a tenth of it; each run builds the
// worksheet of one client's contract with every kind ticked (goal 300 ms),
// of the whole firm's month without a client (goal 1 s), the firm's
// guaranteed minimum of a month (goal 1 s), and the billing central's
// search of one month over every contract (goal 2 s).
#include "billing/rules/pesquisacentralfat.h"
#include "billing/rules/planilhafaturamento.h"
#include "platform/db/database.h"
#include "benchsize.h"
#include "benchsupport.h"
#include "support/dbtest.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace lavrix;

namespace {

// The firm's size divided by parte (1: whole, 10: a tenth).
struct TamanhoFat {
    int contratos;
    int pastas;
    int movimentos;
};

TamanhoFat tamanhoFat(int parte)
{
    return {bench::tamanho(5000 / parte), bench::tamanho(100000 / parte), bench::tamanho(1000000 / parte)};
}

void preencheFaturamento(db::Database& db, db::Engine engine, int parte)
{
    const bool sqlite = engine == db::Engine::SQLite;
    const TamanhoFat n = tamanhoFat(parte);
    const int kContratosFat = n.contratos;
    const int kPastasFat = n.pastas;
    const int kMovimentosFat = n.movimentos;
    db::Transaction t(db);
    bench::insereSerie(db, 1, kContratosFat,
                       QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) "
                                      "SELECT 'C' || i, 'Cliente ' || i, 'Cliente ' || i, 'Ativo' FROM n"));
    bench::insereSerie(db, 1, kContratosFat,
                       QStringLiteral("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Master, Fat_Proj_Ativo, "
                                      "Fat_Proj_Novos, Fat_Proj_Encer, UsaDataFatGeral, DataFatGeral, TipoDataFatGeral) "
                                      "SELECT 'K' || i, 'C' || i, 1, 1, 10, 20, 30, 1, i % 28 + 1, i % 2 FROM n"));
    bench::insereSerie(db, 1, kContratosFat,
                       QStringLiteral("INSERT INTO rirod_contrato_fatprocesso (Contrato, Valor, Franquia, FaixaIni, "
                                      "FaixaFim, Tipo_FaixaSomada) SELECT 'K' || i, 100, 1, 1, 10, 'Faixa Acumulativa' "
                                      "FROM n UNION ALL SELECT 'K' || i, 50, 0, 0, 0, 'Normal' FROM n"));
    bench::insereSerie(db, 1, kContratosFat,
                       QStringLiteral("INSERT INTO Rirod_Proc_Contrato (Contrato, Tipo, Codigo, Valor, Tipo_Valor, Sobre) "
                                      "SELECT 'K' || i, 'Movimentacao', 'AUD', 200, 'Valor', 'Movimentacao' FROM n "
                                      "UNION ALL SELECT 'K' || i, 'Fase Projeto', 'F1', 300, 'Valor', 'Projeto Pedido' FROM n"));
    db.exec(QStringLiteral("INSERT INTO Rirod_FaseP (Codigo, Descricao) VALUES ('F1', 'Sentença')"));
    // The firm's movement codes: the fees' lines name each movement's.
    bench::insereSerie(db, 1, 300,
                       QStringLiteral("INSERT INTO Rirod_CodMov (Codigo, Descricao) SELECT CASE i WHEN 1 THEN 'AUD' "
                                      "WHEN 2 THEN 'DES' ELSE 'M' || i END, 'Código ' || i FROM n"));
    const QString cadastro = sqlite ? QStringLiteral("date('2025-01-01', (i % 400) || ' days') || ' 00:00:00'")
                                    : QStringLiteral("(DATE '2025-01-01' + (i % 400))::timestamp");
    bench::insereSerie(db, 1, kPastasFat,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, Setor, "
                                      "Status, StatusPrc, Dt_Cad, NumPrc1, FaseP) SELECT 'P' || i, 'P' || i, '1', "
                                      "'C' || (i % %1 + 1), 'K' || (i % %1 + 1), 'S' || (i % 7), 'Ativa', 'Ativo', %2, "
                                      "'000' || i, CASE WHEN i % 10 = 0 THEN 'F1' END FROM n")
                           .arg(kContratosFat)
                           .arg(cadastro));
    bench::insereSerie(db, 1, kPastasFat / 10,
                       QStringLiteral("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_Origem, D_UF, D_Comarca) "
                                      "SELECT 'P' || i, 1, 1, 'SP', 'São Paulo' FROM n"));
    bench::insereSerie(db, 1, kPastasFat / 20,
                       QStringLiteral("INSERT INTO Rirod_ProcLink (Principal, Apenso) SELECT 'P' || i, 'P' || (i + 1) FROM n"));
    const QString data = sqlite ? QStringLiteral("date('2025-06-01', (i % 300) || ' days') || ' 09:00:00'")
                                : QStringLiteral("(DATE '2025-06-01' + (i % 300))::timestamp");
    bench::insereSerie(db, 1, kMovimentosFat,
                       QStringLiteral("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Valor) "
                                      "SELECT 'P' || (i % %1 + 1), %2, CASE WHEN i % 4 = 0 THEN 'AUD' ELSE 'DES' END, 1000 FROM n")
                           .arg(kPastasFat)
                           .arg(data));
    bench::insereSerie(db, 1, kMovimentosFat,
                       QStringLiteral("INSERT INTO Rirod_FichaT (contrato, Cliente, Advogado, Data, Tempo, Status) "
                                      "SELECT 'K' || (i % %1 + 1), 'C' || (i % %1 + 1), 'A' || (i % 40), %2, '01:00', 0 FROM n")
                           .arg(kContratosFat)
                           .arg(data));
    // The guaranteed minimum: a rule per contract with two bands, every
    // folder taking part, one in ten closed and still taking part, and two
    // months billed of one folder in five.
    bench::insereSerie(db, 1, kContratosFat,
                       QStringLiteral("INSERT INTO Rirod_FatMinimo (Numero_Contrato, TipoMinimo, ValorMinimoFat, "
                                      "PeriodoMinimoFat, Acumulado, Desconto) SELECT 'K' || i, i % 2, 5000, 12, CASE WHEN i % 3 = 0 THEN 1 ELSE 0 END, 10 "
                                      "FROM n"));
    db.exec(QStringLiteral("INSERT INTO Rirod_FatMinimo_Valores (Id_FatMinimo, FaixaIni, FaixaFim, Valor) "
                           "SELECT Id, 1, 12, 500 FROM Rirod_FatMinimo UNION ALL SELECT Id, 13, 24, 300 FROM Rirod_FatMinimo"));
    db.exec(QStringLiteral("UPDATE Rirod_Pastas SET StatusPrc = 'Encerrado' WHERE id_pasta % 10 = 0"));
    db.exec(QStringLiteral("INSERT INTO Rirod_FatMinimo_Pastas (Id_Pasta, MesAnoIni, MesesFaturados, ValorFaturado, "
                           "ParticipaFatMinimo) SELECT id_pasta, '01/2025', id_pasta % 6, 0, 1 FROM Rirod_Pastas"));
    db.exec(QStringLiteral("INSERT INTO Rirod_FatMinimo_CPR (Cpr_Ident, Id_Pasta, MesAnoFat, Cancelada, FatSaldo, "
                           "Id_FatMinimo, Valor, ValorOr) SELECT 1, p.id_pasta, m.mes, 0, 0, r.Id, 500, 500 "
                           "FROM Rirod_Pastas p JOIN Rirod_FatMinimo r ON r.Numero_Contrato = p.Contrato "
                           "CROSS JOIN (SELECT '01/2026' AS mes UNION ALL SELECT '02/2026') m WHERE p.id_pasta % 5 = 0"));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

billing::CriteriosFatCont criteriosFaturamento(bool umCliente)
{
    billing::CriteriosFatCont c;
    c.fatAtivos = c.fatNovos = c.fatEncerrados = c.fatCond = c.fatLitis = true;
    c.inicio = QStringLiteral("01/03/2026");
    c.fim = QStringLiteral("31/03/2026");
    if (umCliente) {
        c.cliente = QStringLiteral("C17");
        c.clienteIgual = true;
        c.contrato = QStringLiteral("K17");
    }
    return c;
}

// One filled database per engine and size, kept for every run of the program.
std::map<std::pair<db::Engine, int>, bench::BasePorMotor>& basesFaturamento()
{
    static std::map<std::pair<db::Engine, int>, bench::BasePorMotor> bases;
    return bases;
}

db::Database& baseFaturamento(db::Engine engine, int parte)
{
    bench::BasePorMotor& b = basesFaturamento()[{engine, parte}];
    if (!b.banco) {
        b.banco = std::make_unique<test::TestDatabase>(engine);
        b.db = b.banco->connect();
        preencheFaturamento(b.db, engine, parte);
    }
    return b.db;
}

void BM_PlanilhaFaturamento(benchmark::State& state, db::Engine engine, bool umCliente, int parte)
{
    db::Database& banco = baseFaturamento(engine, parte);
    const billing::CriteriosFatCont c = criteriosFaturamento(umCliente);
    for (auto _ : state) {
        billing::PlanilhaFaturamento planilha(banco);
        planilha.pesquisa(c);
        benchmark::DoNotOptimize(planilha.linhas().size());
    }
}

// The guaranteed minimum of March 2026 over the whole firm.
void BM_PlanilhaMinimo(benchmark::State& state, db::Engine engine, int parte)
{
    db::Database& banco = baseFaturamento(engine, parte);
    billing::CriteriosFatCont c;
    c.fatAtivos = c.fatEncerrados = c.fatMinimo = true;
    c.mesAno = QStringLiteral("03/2026");
    for (auto _ : state) {
        billing::PlanilhaFaturamento planilha(banco);
        planilha.pesquisa(c);
        benchmark::DoNotOptimize(planilha.linhas().size());
    }
}

// The central's search of March 2026 (every contract is due in a month).
void BM_CentralFaturamento(benchmark::State& state, db::Engine engine, int parte)
{
    db::Database& banco = baseFaturamento(engine, parte);
    billing::PedidoPesquisaCentral p;
    p.dataInicial = QStringLiteral("01/03/2026");
    p.dataFinal = QStringLiteral("31/03/2026");
    p.usuario = QStringLiteral("BENCH");
    const billing::AmbientePesquisaCentral ambiente;
    for (auto _ : state) benchmark::DoNotOptimize(billing::PesquisaCentralFat(banco, p, ambiente).linhasGravadas);
}

// The floors: the rows each run reads, by plain bound SQL, one statement
// per table. The worksheet and the central read the contracts with their
// conditions and fees, the folders with their distributions and links, and
// the month's movements and time sheets (one contract's or the firm's); the
// minimum reads its rules, bands, folder rows and billed months.
enum class PisoFat { Contrato, Firma, Minimo };

std::vector<bench::InstrucaoPiso> instrucoesPisoFat(PisoFat tipo)
{
    const QDateTime de(QDate(2026, 3, 1), QTime(0, 0)), ate(QDate(2026, 4, 1), QTime(0, 0));
    // The columns the data fills (the wide tables hold hundreds).
    const QString pastas = QStringLiteral("id_pasta, Codigo_Comp, Codigo, Numero, Cliente, Contrato, Setor, Status, StatusPrc, Dt_Cad, NumPrc1, FaseP");
    const QString contratos = QStringLiteral("Numero, Cliente, Status, Master, Fat_Proj_Ativo, Fat_Proj_Novos, Fat_Proj_Encer, UsaDataFatGeral, DataFatGeral, TipoDataFatGeral");
    const QString movimentos = QStringLiteral("Ident, Codigo_Comp, Data, CodMov, Valor");
    const QString fichas = QStringLiteral("contrato, Cliente, Advogado, Data, Tempo, Status");
    if (tipo == PisoFat::Minimo)
        return {{QStringLiteral("SELECT * FROM Rirod_FatMinimo"), {}},
                {QStringLiteral("SELECT * FROM Rirod_FatMinimo_Valores"), {}},
                {QStringLiteral("SELECT * FROM Rirod_FatMinimo_Pastas"), {}},
                {QStringLiteral("SELECT %1 FROM Rirod_Pastas").arg(pastas), {}},
                {QStringLiteral("SELECT * FROM Rirod_FatMinimo_CPR WHERE Cancelada = 0"), {}}};
    if (tipo == PisoFat::Firma)
        return {{QStringLiteral("SELECT %1 FROM Rirod_Contratos").arg(contratos), {}},
                {QStringLiteral("SELECT * FROM rirod_contrato_fatprocesso"), {}},
                {QStringLiteral("SELECT * FROM Rirod_Proc_Contrato"), {}},
                {QStringLiteral("SELECT Codigo, Nome, Razao, Status FROM Rirod_CliFor"), {}},
                {QStringLiteral("SELECT %1 FROM Rirod_Pastas").arg(pastas), {}},
                {QStringLiteral("SELECT Codigo_Comp, D_Atual, D_Origem, D_UF, D_Comarca FROM Rirod_Distribuicao"), {}},
                {QStringLiteral("SELECT * FROM Rirod_ProcLink"), {}},
                {QStringLiteral("SELECT %1 FROM Rirod_ProcMov WHERE Data >= :de AND Data < :ate").arg(movimentos),
                 {{QStringLiteral("de"), de}, {QStringLiteral("ate"), ate}}},
                {QStringLiteral("SELECT %1 FROM Rirod_FichaT WHERE Data >= :de AND Data < :ate").arg(fichas),
                 {{QStringLiteral("de"), de}, {QStringLiteral("ate"), ate}}}};
    const db::Params k{{QStringLiteral("k"), QStringLiteral("K17")}};
    const db::Params kp{{QStringLiteral("k"), QStringLiteral("K17")}, {QStringLiteral("de"), de}, {QStringLiteral("ate"), ate}};
    return {{QStringLiteral("SELECT %1 FROM Rirod_Contratos WHERE Numero = :k").arg(contratos), k},
            {QStringLiteral("SELECT * FROM rirod_contrato_fatprocesso WHERE Contrato = :k"), k},
            {QStringLiteral("SELECT * FROM Rirod_Proc_Contrato WHERE Contrato = :k"), k},
            {QStringLiteral("SELECT Codigo, Nome, Razao, Status FROM Rirod_CliFor WHERE Codigo = 'C17'"), {}},
            {QStringLiteral("SELECT %1 FROM Rirod_Pastas WHERE Contrato = :k").arg(pastas), k},
            {QStringLiteral("SELECT Codigo_Comp, D_Atual, D_Origem, D_UF, D_Comarca FROM Rirod_Distribuicao WHERE Codigo_Comp IN (SELECT Codigo_Comp FROM Rirod_Pastas "
                            "WHERE Contrato = :k)"), k},
            {QStringLiteral("SELECT * FROM Rirod_ProcLink WHERE Principal IN (SELECT Codigo_Comp FROM Rirod_Pastas "
                            "WHERE Contrato = :k)"), k},
            {QStringLiteral("SELECT %1 FROM Rirod_ProcMov WHERE Data >= :de AND Data < :ate AND Codigo_Comp IN "
                            "(SELECT Codigo_Comp FROM Rirod_Pastas WHERE Contrato = :k)").arg(movimentos), kp},
            {QStringLiteral("SELECT %1 FROM Rirod_FichaT WHERE Data >= :de AND Data < :ate AND contrato = :k").arg(fichas), kp}};
}

void BM_PisoFat(benchmark::State& state, db::Engine engine, PisoFat tipo, int parte)
{
    db::Database& banco = baseFaturamento(engine, parte);
    const std::vector<bench::InstrucaoPiso> instrucoes = instrucoesPisoFat(tipo);
    for (auto _ : state) benchmark::DoNotOptimize(bench::executaPiso(banco, instrucoes));
}

// The console report, then each run against its goal: the contract's
// worksheet 300 ms, the firm's month and its minimum 1 s, the central's
// month 2 s.
class ColetorFaturamento : public bench::ColetorTempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [nome, segundos] : tempos) {
            const double meta = nome.rfind("BM_CentralFaturamento", 0) == 0 ? 2.0
                                : nome.rfind("BM_PlanilhaFirma", 0) == 0 || nome.rfind("BM_PlanilhaMinimo", 0) == 0
                                    ? 1.0
                                    : 0.3;
            std::printf("%s: %.1f ms (meta %.0f ms: %s)\n", nome.c_str(), segundos * 1000, meta * 1000,
                        segundos < meta ? "ok" : "ACIMA");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    bench::preparaAmbiente();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const auto& [engine, name] : bench::motoresMedidos()) {
        for (const int parte : {10, 1}) {
            const std::string sufixo =
                "/" + std::string(name) + "/" + std::to_string(tamanhoFat(parte).pastas) + "pastas";
            benchmark::RegisterBenchmark(("BM_PlanilhaContrato" + sufixo).c_str(), BM_PlanilhaFaturamento, engine,
                                         true, parte)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
            benchmark::RegisterBenchmark(("BM_PlanilhaFirma" + sufixo).c_str(), BM_PlanilhaFaturamento, engine, false,
                                         parte)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
            benchmark::RegisterBenchmark(("BM_PlanilhaMinimo" + sufixo).c_str(), BM_PlanilhaMinimo, engine, parte)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
            benchmark::RegisterBenchmark(("BM_CentralFaturamento" + sufixo).c_str(), BM_CentralFaturamento, engine,
                                         parte)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
            bench::registraPiso("BM_PlanilhaContrato" + sufixo, BM_PisoFat, 5, engine, PisoFat::Contrato, parte);
            bench::registraPiso("BM_PlanilhaFirma" + sufixo, BM_PisoFat, 1, engine, PisoFat::Firma, parte);
            bench::registraPiso("BM_PlanilhaMinimo" + sufixo, BM_PisoFat, 1, engine, PisoFat::Minimo, parte);
            bench::registraPiso("BM_CentralFaturamento" + sufixo, BM_PisoFat, 1, engine, PisoFat::Firma, parte);
        }
    }
    ColetorFaturamento reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.imprimeRazoes();
    benchmark::Shutdown();
    basesFaturamento().clear();
    bench::fechaBases();
    return 0;
}
