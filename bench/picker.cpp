// The universal picker's lists on a firm-sized database: 100 000 clients
// and 1 000 000 folders. Measured: a name-part search of the client picker
// (mode 1, a part of the name or corporate name in the name box, ordered by
// the corporate name) and a folder-code search of the folder picker (mode 3,
// a part of the folder code in the free search), each reading the first 500
// rows of the list. Goal: under 100 ms each. SQLite always, PostgreSQL when
// the test server is given (scripts/bench.sh starts one).
#include "core/session.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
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
};

const Busca kBuscas[] = {
    {"clientes_parte_do_nome", [](PedidoEntrada& p, CaixasEntrada& c) {
         p.Modo = 1;
         c.Edit2 = QStringLiteral("4242");
     }},
    {"clientes_palavra_comum", [](PedidoEntrada& p, CaixasEntrada& c) {
         p.Modo = 1;
         c.Edit2 = QStringLiteral("souza");
     }},
    {"pastas_parte_do_codigo", [](PedidoEntrada& p, CaixasEntrada& c) {
         p.Modo = 3;
         c.edt_consulta_livre = QStringLiteral("12345");
     }},
    {"pastas_numero_do_processo", [](PedidoEntrada& p, CaixasEntrada& c) {
         p.Modo = 3;
         c.edt_consulta_livre = QStringLiteral("1077778");
     }},
};

void BM_Lista(benchmark::State& state, db::Engine engine, const Busca* busca)
{
    db::Database& banco = bench::basePorMotor(engine, preenche);
    core::session().clear();
    core::session().userCode = QStringLiteral("adm");
    int linhas = 0;
    for (auto _ : state) {
        PedidoEntrada p;
        CaixasEntrada c;
        busca->prepara(p, c);
        const ConsultaEntrada consulta = MontaConsultaEntrada(banco, p, c, {}, {});
        db::Query q = banco.query(consulta.sql, consulta.params);
        q.exec();
        linhas = 0;
        while (linhas < 500 && q.next()) ++linhas;
    }
    state.counters["linhas"] = linhas;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::executaCasos(argc, argv, "BM_Lista", kBuscas, BM_Lista, kLimiteSegundos);
}
