// "&Recalcular Contratos" under the fee-contract rules with a franchise and
// a value cap: the run, which counts each limit over the clients' sheets it
// keeps in memory, writes the same rows (values to the cent, audit, hour
// counters) as saving each sheet alone, contract by contract and by date,
// which counts them in the database each time.
#include "support/dbtest.h"

#include "contracts/rules/regrascontrato.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "timesheets/data/revisaofichas.h"
#include "timesheets/rules/gravacaoficha.h"
#include "timesheets/rules/revisaoficha.h"
#include "timesheets/rules/valorficha.h"

#include <map>

namespace lavrix::test {
namespace {

using namespace timesheets;

class RecalculoLimitesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        const bool sqlite = engine() == db::Engine::SQLite;
        db().execBatch(QStringLiteral(
            "UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = 1;"
            "INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A', 'Ana', 'Ativo');"
            "INSERT INTO Rirod_Codigo (Codigo, Descricao) VALUES ('CONS', 'Consulta');"
            "INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Um', 'Um SA'), ('C2', 'Dois', 'Dois SA'), ('C3', 'Tres', 'Tres SA');"
            // A value ceiling, an hour franchise and a value franchise; the
            // stored values are stale, so each count must see the run's saves.
            "INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Tipo_Cli, Fichat, Limite_Ft, Quant_Lim_Ft, valor_teto, Valor_cap, "
            "Horas_Cap, HorasLancadas) VALUES ('K1', 'C1', 1, 'Cliente', 3, 1, 20, 60, 3000, 1, 0), "
            "('K2', 'C2', 1, 'Cliente', 3, 2, 15, 0, 2000, 0, 0), ('K3', 'C3', 1, 'Cliente', 3, 2, 30, 2500, 2500, 1, 0);"
            "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Contrato) VALUES "
            "('P1', 'P1', 1, 'C1', 'Pasta', 'K1'), ('P2', 'P2', 2, 'C2', 'Pasta', 'K2'), ('P3', 'P3', 3, 'C3', 'Pasta', 'K3');"
            "INSERT INTO Rirod_Ft_Contrato (Contrato, Tipo, Advogado, Valor, Valor_Feri) VALUES "
            "('K1', 'Advogado', 'A', 150, 200), ('K2', 'Advogado', 'A', 175.5, 210), ('K3', 'Advogado', 'A', 99.99, 120);"));
        // 300 sheets over two months, weekends among them, times of
        // 30 min to 2 h 15, every seventh blocked, valued 37 as stored.
        const QString data = sqlite ? QStringLiteral("date('2026-02-20', (i % 45) || ' days') || ' 00:00:00'")
                                    : QStringLiteral("(DATE '2026-02-20' + (i % 45))::timestamp");
        db().exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                 "INSERT INTO Rirod_FichaT (Advogado, Cliente, Pasta, Data, Tipo, Tempo, TempoSimplificado, Status, "
                                 "Valor, ValorT, ValorT_Se_Faturavel, Setor, Usuario, Revisado_FT, possui_obs) SELECT 'A', "
                                 "'C' || (1 + i % 3), 'P' || (1 + i % 3), %1, 'CONS', "
                                 "CASE i % 4 WHEN 0 THEN '00:30' WHEN 1 THEN '01:00' WHEN 2 THEN '02:15' ELSE '01:45' END, '01:00', "
                                 "CASE WHEN i % 7 = 0 THEN 2 ELSE 0 END, 100, 37, 37, 'S1', 'ana', 0, 0 FROM n")
                      .arg(data));
        core::installService<core::RegrasContrato>(std::make_shared<contracts::RegrasContratoHonorarios>(
            [](db::Database&) { return contracts::OpcoesRegrasContrato{}; }, [] { return contracts::OpcoesValorFT{}; }));
        DefineAmbienteGravacaoFicha([] {
            AmbienteGravacaoFicha a;
            a.acessoP6 = true;
            a.acessoMesFechado = true;
            return a;
        });
        RegistraSequenciaGravacaoFicha();
    }
    void TearDown() override
    {
        RemoveSequenciaGravacaoFicha();
        core::installService<core::RegrasContrato>(nullptr);
        DbTest::TearDown();
    }
    QStringList retrato()
    {
        QStringList l;
        for (const char* sql : {"SELECT Numero, Status, Valor, ValorT, ValorT_Se_Faturavel, contrato, Hist, Obs FROM Rirod_FichaT ORDER BY Numero",
                                "SELECT usuario, Arquivo, Operacao, par1, par2, Cliente, valor FROM Rirod_AUDIT ORDER BY id_audit",
                                "SELECT Numero, HorasLancadas FROM Rirod_Contratos ORDER BY Numero"}) {
            for (db::Query q = db().select(QString::fromLatin1(sql)); q.next();) {
                QStringList linha;
                for (int c = 0; c < q.columnCount(); ++c) linha << q.value(c).toString();
                l << linha.join(QLatin1Char('|'));
            }
        }
        return l;
    }
    const UsuarioFicha usuario{QStringLiteral("ana"), QStringLiteral("A")};
};

TEST_P(RecalculoLimitesTest, TheRunWritesWhatSavingEachAloneWrote)
{
    FiltroRevisao f;
    f.pesquisa.status = StatusTodos;
    f.listarPor = QStringLiteral("Data");
    std::vector<FichaTempo> listadas;
    for (const LinhaRevisao& l : ListaRevisao(db(), f, {QStringLiteral("ana"), QStringLiteral("A"), true, {}})) listadas.push_back(l.ficha);
    ASSERT_EQ(listadas.size(), 300u);
    const QStringList antes = retrato();
    QStringList cadaUma;
    {
        db::Transaction t(db());
        std::map<QString, std::vector<FichaTempo>> porContrato;
        for (const FichaTempo& x : listadas) porContrato[QStringLiteral("K") + x.cliente.mid(1)].push_back(x);
        QStringList contratos;
        for (auto& [k, fichas] : porContrato) {
            std::stable_sort(fichas.begin(), fichas.end(), [](const FichaTempo& a, const FichaTempo& b) {
                return a.data != b.data ? a.data < b.data : a.numero < b.numero;
            });
            db::Transaction porK(db());
            for (const FichaTempo& x : fichas) {
                PedidoGravacao p;
                p.ficha = x;
                p.lida = x;
                p.suprimePerguntas = true;
                p.operacaoAuditoria = QStringLiteral("Gravar");
                p.recalculo = {true, false, false, &contratos, x.contrato};
                const ResultadoGravacaoFicha g = GravaFicha(db(), p, usuario);
                ASSERT_TRUE(g.gravada()) << g.mensagem.toStdString();
                AceitaImportadas(db(), {g.numero});
            }
            porK.commit();
        }
        cadaUma = retrato();
        t.rollback();
    }
    ASSERT_NE(cadaUma, antes); // the limits changed values
    QStringList contratos;
    const ResultadoRecalculo r = RecalculaContratos(db(), listadas, {}, usuario, contratos);
    EXPECT_EQ(r.gravadas, 300);
    EXPECT_FALSE(r.interrompido) << r.mensagem.toStdString();
    EXPECT_EQ(retrato(), cadaUma);
}

LAVRIX_INSTANTIATE_DB_TEST(RecalculoLimitesTest);

} // namespace
} // namespace lavrix::test
