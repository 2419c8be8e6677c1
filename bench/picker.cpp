// The universal picker's lists on a firm-sized database: 100 000 clients
// and 1 000 000 folders. Measured: name-part searches of the client picker
// (mode 1, a part of the name or corporate name in the name box: a rare one
// and a word nearly every client holds) and folder-code searches of the
// folder picker (mode 3, the free search), each to its first screen (the
// rows read before the list shows; goal: under 100 ms), to its last page,
// and as the list of a pick of several rows (read whole). SQLite always,
// PostgreSQL when the test server is given (scripts/bench.sh starts one).
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "ui_common/pickers/montaconsultaentrada.h"
#include "benchsupport.h"

#include <benchmark/benchmark.h>
#include <functional>

using namespace lavrix;
using namespace lavrix::ui_common;

namespace {

constexpr double kLimiteSegundos = 0.1;
const int kClientes = bench::tamanho(100000);
const int kPastas = bench::tamanho(1000000);

void preenche(db::Database& db)
{
    db::Transaction t(db);
    bench::insereSerie(db, 1, kClientes,
                       QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Unidade) "
                                      "SELECT 'C' || i, 'Cliente ' || i || ' Souza', 'Razão Social ' || i || ' Ltda', "
                                      "CASE WHEN i % 10 = 0 THEN 'Inativo' ELSE 'Ativo' END, 'C', 'U' || (i % 5) FROM n"));
    bench::insereSerie(db, 1, kPastas,
                       QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, OutraParte, "
                                      "Status, Setor, NumPrc1) "
                                      "SELECT substr('' || (10000000 + i), 2) || '/' || (2000 + i % 25), '' || i, '' || i, "
                                      "'C' || (1 + i % 100000), 'Ação ' || i, 'Parte contrária ' || i, 'Ativa', "
                                      "'S' || (i % 40), '' || (1000000 + i) || '-45.2020.8.26.0100' FROM n"));
    bench::insereSerie(db, 1, kPastas / 2,
                       QStringLiteral("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc, D_NumPrc_Sonumeros) "
                                      "SELECT substr('' || (10000000 + 2 * i), 2) || '/' || (2000 + (2 * i) % 25), 1, "
                                      "'' || (1000000 + 2 * i) || '-45.2020.8.26.0100', "
                                      "'' || (1000000 + 2 * i) || '452020826' || '0100' FROM n"));
    t.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

struct Busca {
    const char* nome;
    std::function<void(PedidoEntrada&, CaixasEntrada&)> prepara;
    // The floor: the same rows with the list's columns by one plain statement.
    const char* piso;
    const char* termo;
};

const char* const kClientesPiso = "SELECT Codigo, Nome, Razao, Status, Unidade FROM Rirod_CliFor WHERE LOWER(Codigo) LIKE :t "
                                  "OR LOWER(Nome) LIKE :t OR LOWER(Razao) LIKE :t";
const char* const kPastasPiso = "SELECT Codigo_Comp, Numero, Cliente, Descricao, OutraParte, Status, NumPrc1 FROM Rirod_Pastas WHERE ";

const Busca kBuscas[] = {
    {"clientes_parte_do_nome", [](PedidoEntrada& p, CaixasEntrada& c) {
         p.Modo = 1;
         c.Edit2 = QStringLiteral("4242");
     }, kClientesPiso, "%4242%"},
    {"clientes_palavra_comum", [](PedidoEntrada& p, CaixasEntrada& c) {
         p.Modo = 1;
         c.Edit2 = QStringLiteral("souza");
     }, kClientesPiso, "%souza%"},
    {"pastas_parte_do_codigo", [](PedidoEntrada& p, CaixasEntrada& c) {
         p.Modo = 3;
         c.edt_consulta_livre = QStringLiteral("12345");
     }, "Codigo_Comp LIKE :t", "%12345%"},
    {"pastas_numero_do_processo", [](PedidoEntrada& p, CaixasEntrada& c) {
         p.Modo = 3;
         c.edt_consulta_livre = QStringLiteral("1077778");
     }, "NumPrc1 LIKE :t", "%1077778%"},
};

// How much of a list is read: the first screen the picker shows (a paged
// list's first page; a list read whole, all of it), every page down to the
// last, or the list of a pick of several rows (always read whole).
enum class Leitura { PrimeiraTela, ListaInteira, Marcacao };

void BM_Lista(benchmark::State& state, db::Engine engine, const Busca* busca, Leitura leitura)
{
    db::Database& banco = bench::basePorMotor(engine, preenche);
    core::session().clear();
    core::session().userCode = QStringLiteral("adm");
    int linhas = 0;
    for (auto _ : state) {
        PedidoEntrada p;
        CaixasEntrada c;
        EstadoEntrada e;
        e.SelecaoMultipla = leitura == Leitura::Marcacao;
        busca->prepara(p, c);
        const ConsultaEntrada consulta = MontaConsultaEntrada(banco, p, c, e, {});
        db::RecordSet lista;
        lista.setReadOnly(true);
        AbreConsultaEntrada(lista, banco, consulta);
        if (leitura == Leitura::ListaInteira) lista.fetchAll();
        linhas = lista.recordCount();
    }
    state.counters["linhas"] = linhas;
}

} // namespace

int main(int argc, char** argv)
{
    // The goal is the first screen's; the whole lists are printed beside it.
    bench::ColetorComMeta reporter(0, "", kLimiteSegundos, "BM_Lista");
    return bench::executa(argc, argv, reporter, [] {
        const std::pair<const char*, Leitura> leituras[] = {{"BM_PrimeiraTela/", Leitura::PrimeiraTela},
                                                            {"BM_ListaInteira/", Leitura::ListaInteira},
                                                            {"BM_ListaMarcacao/", Leitura::Marcacao}};
        for (const auto& [engine, nomeMotor] : bench::motoresMedidos())
            for (const auto& [rotulo, leitura] : leituras)
                for (const Busca& busca : kBuscas) {
                    const std::string nome = std::string(rotulo) + nomeMotor + "/" + busca.nome;
                    benchmark::RegisterBenchmark(nome.c_str(), BM_Lista, engine, &busca, leitura)
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(5);
                    QString sql = busca.piso == kClientesPiso ? QString::fromLatin1(kClientesPiso)
                                                              : QString::fromLatin1(kPastasPiso) + QString::fromLatin1(busca.piso);
                    if (leitura == Leitura::PrimeiraTela) sql += QStringLiteral(" LIMIT 50");
                    bench::registraPisoSql(nome, 5, [engine]() -> db::Database& { return bench::basePorMotor(engine, preenche); },
                                           {{sql, {{QStringLiteral("t"), QString::fromLatin1(busca.termo)}}}});
                }
    });
}
