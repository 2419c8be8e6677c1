// The value of a time sheet under its contract: regimes, limit kinds, value
// caps, the notes that explain the value and the "Por Meses" counter.
#include "contratosfixture.h"
#include "contracts/rules/regrascontrato.h"
#include "core/routines/datas.h"
#include "core/routines/leiturasdaexecucao.h"
#include "core/routines/numeros.h"
#include "core/serviceregistry.h"
#include "core/services/insercaoprazos.h"
#include "contracts/rules/distribuicaofranquia.h"

#include <QSet>
#include <QThread>
#include <atomic>
#include <memory>
#include <stdexcept>

#include <cmath>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// 2026-03-10 is a Tuesday, 2026-03-14 a Saturday; 2026-03-12 a holiday.
const QDate terca(2026, 3, 10);
const QDate sabado(2026, 3, 14);

struct FichaGravada {
    const char* pasta;
    QDate data;
    const char* tempo;
    int status;
    double valorT, valorTSeFaturavel;
    const char* setor = "S1";
};

class ValorFichaTempoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosContratos(db());
        db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo, Descricao) VALUES ('GR', 'Grupo')");
        db().exec("UPDATE Rirod_Advogado SET GrupoAdv = 'GR' WHERE Codigo = 'B'");
        db().exec("INSERT INTO Rirod_Feriados (Dia, Mes, Descricao) VALUES (12, 3, 'Feriado')");
        test::gravaContratoDireto(db(), "K", "C1", 1);
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Contrato) VALUES "
                  "('F1', 'F1', '1', 'C1', 'a', 'K'), ('F2', 'F2', '2', 'C1', 'b', 'K'), "
                  "('F3', 'F3', '3', 'C1', 'c', 'K')");
        db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('F1', 'F2')");
    }

    OpcoesValorFT opcoes;
    RegrasContratoHonorarios regras()
    {
        const OpcoesValorFT o = opcoes;
        return RegrasContratoHonorarios([](db::Database&) { return OpcoesRegrasContrato{}; }, [o] {
            OpcoesValorFT r = o;
            // Lawyer A earns 100 an hour, B 80; the settings row's surcharge adds 20 %.
            r.valorBasico = [](const QString& adv, const QString&, const QDate& d, bool naoUtil) {
                const double base = adv == "A" ? 100 : 80;
                return Currency::fromDouble(naoUtil && !core::DiaUtil(d, {}) ? base * 1.2 : base);
            };
            return r;
        });
    }
    int gravaFicha(const FichaGravada& f, const char* contrato = "K", const char* cliente = "C1")
    {
        return db()
            .scalar("INSERT INTO Rirod_FichaT (Advogado, Cliente, Pasta, Data, Tempo, Status, ValorT, "
                    "ValorT_Se_Faturavel, contrato, Setor) VALUES ('A', :cli, :p, :d, :t, :s, :v, :vf, :k, :st) "
                    "RETURNING numero",
                    {{"cli", cliente},
                     {"p", f.pasta},
                     {"d", f.data.startOfDay()},
                     {"t", f.tempo},
                     {"s", f.status},
                     {"v", f.valorT},
                     {"vf", f.valorTSeFaturavel},
                     {"k", contrato},
                     {"st", f.setor}})
            .toInt();
    }
    core::PedidoValorFT pedido(const char* adv, const char* pasta, const char* tempo, const QDate& d, int status = 0)
    {
        core::PedidoValorFT p;
        p.chaves = {pasta, "C1", "", "S1"};
        p.advogado = adv;
        p.tempo = tempo;
        p.tipoServico = "TS";
        p.data = d;
        p.status = status;
        return p;
    }
    double horasLancadas()
    {
        return db().scalar("SELECT HorasLancadas FROM Rirod_Contratos WHERE Numero = 'K'").toDouble();
    }
};

TEST_P(ValorFichaTempoTest, RegimesAndLimitKinds)
{
    const QString umaHora = core::TotalMinutosEmHoras(60);
    const QString v250 = core::FormataValor(10, 2, 250), v150 = core::FormataValor(10, 2, 150),
                  v50 = core::FormataValor(10, 2, 50);
    const struct {
        const char* nome;
        const char* termos;   // SET clause on contract K
        const char* linha;    // price line of lawyer A (Valor, Valor_Feri, carencia), or null
        std::vector<FichaGravada> fichas;
        const char *adv, *pasta, *tempo;
        QDate data;
        int status;
        double valor;
        bool bloqueia;
        QString obs, obs2;
        double faturavel;   // NAN: not checked
    } casos[] = {
        {"regime 0", "Fichat = 0", nullptr, {}, "A", "F1", "01:00", terca, 0, 0, true, "", "", NAN},
        {"regime 1 ignores the limit", "Fichat = 1, Limite_Ft = 2, Quant_Lim_Ft = 1", nullptr, {},
         "A", "F1", "01:00", terca, 0, 0, false, "", "", NAN},
        {"regime 2", "Fichat = 2", "150, 200, 40", {}, "A", "F1", "01:00", terca, 0, 100, false, "", "", 100},
        {"regime 3 with a line", "Fichat = 3", "150, 200, 40", {}, "A", "F1", "01:00", terca, 0, 150, false, "",
         "", 150},
        {"regime 3 holiday price", "Fichat = 3", "150, 200, 40", {}, "A", "F1", "01:00", QDate(2026, 3, 12), 0,
         200, false, "Servico prestado fora de dia Util.", "", 200},
        {"regime 3 without a line", "Fichat = 3", nullptr, {}, "A", "F1", "01:00", terca, 0, 100, false, "", "",
         100},
        {"regime 4 without a line", "Fichat = 4", nullptr, {}, "A", "F1", "01:00", terca, 0, 0, true, "", "", NAN},
        {"regime 4 under a limit without a line", "Fichat = 4, Limite_Ft = 2, Quant_Lim_Ft = 1", nullptr, {},
         "A", "F1", "01:00", terca, 0, 999999999, true, "", "", 999999999},
        {"regime 5", "Fichat = 5", "150, 200, 40", {}, "A", "F1", "01:00", terca, 0, 0, false, "", "", 150},
        {"kind 2 partly inside", "Fichat = 2, Limite_Ft = 2, Quant_Lim_Ft = 2", nullptr, {}, "A", "F1", "03:00",
         terca, 0, 33.333, false, "Ficha parcialmente dentro da franquia de 2 horas.)",
         "Valor cobrado sobre " + umaHora + " hora(s).)", 100},
        {"kind 2 blocked entry", "Fichat = 2, Limite_Ft = 2, Quant_Lim_Ft = 2", nullptr, {}, "A", "F1", "03:00",
         terca, 2, 0, false, "Ficha dentro da franquia de 2 horas.", "", NAN},
        {"kind 2 weekend sheets weigh more", "Fichat = 2, Limite_Ft = 2, Quant_Lim_Ft = 2", nullptr,
         {{"F1", QDate(2026, 3, 7), "01:00", 0, 0, 0}}, "A", "F1", "01:00", terca, 0, 50, false,
         "Ficha parcialmente dentro da franquia de 2 horas.)",
         "Valor cobrado sobre " + core::TotalMinutosEmHoras(30) + " hora(s).)", NAN},
        {"kind 4 other sectors do not count", "Fichat = 2, Limite_Ft = 4", nullptr,
         {{"F1", QDate(2026, 3, 2), "05:00", 0, 0, 0, "S2"}}, "A", "F1", "01:00", terca, 0, 0, false,
         "Ficha dentro da franquia do Setor de 1 horas.", "", NAN},
        {"kind 7 alone beyond the ceiling", "Fichat = 3, Limite_Ft = 7, Quant_Lim_Ft = 1, valor_teto = 2",
         "100, 100, 0", {}, "A", "F1", "03:00", terca, 0, 100.0 / 180 * 60, false,
         "\rFicha fora do máximo do teto de 2 horas.", "", NAN},
        // Below one hour of limit every kind charges the working value.
        {"kind 7 without a quantity limit", "Fichat = 3, Limite_Ft = 7, Quant_Lim_Ft = 0, valor_teto = 1",
         "110, 110, 0", {}, "A", "F1", "02:30", terca, 0, 110, false, "", "", NAN},
        {"kind 7 under one hour of limit", "Fichat = 3, Limite_Ft = 7, Quant_Lim_Ft = 0.5, valor_teto = 2",
         "110, 110, 40", {}, "A", "F1", "01:00", terca, 0, 110, false, "", "", NAN},
        {"kind 1 consumed exactly the limit", "Fichat = 3, Limite_Ft = 1, Quant_Lim_Ft = 2", "150, 150, 40",
         {{"F1", QDate(2026, 3, 2), "02:00", 0, 0, 0}}, "A", "F1", "01:00", terca, 0, 40, false,
         "Ficha fora do máximo de 2 horas.", "", NAN},
        {"kind 1 a sheet of last month does not count", "Fichat = 3, Limite_Ft = 1, Quant_Lim_Ft = 2",
         "150, 150, 40", {{"F1", QDate(2026, 2, 27), "02:00", 0, 0, 0}}, "A", "F1", "01:00", terca, 0, 150, false,
         "", "", NAN},
        {"value cap kind 2", "Fichat = 2, Limite_Ft = 2, Horas_cap = 1, Valor_cap = 250", nullptr,
         {{"F1", QDate(2026, 3, 2), "01:00", 0, 100, 100}}, "A", "F1", "03:00", terca, 0, 50, false,
         "Ficha parcialmente dentro da franquia de " + v250, "Valor descontado " + v150, NAN},
        {"value cap kind 5 already passed", "Fichat = 2, Limite_Ft = 5, Horas_cap = 1, Valor_cap = 250", nullptr,
         {{"F1", QDate(2025, 3, 2), "01:00", 0, 300, 300}}, "A", "F1", "01:00", terca, 0, 100, false, "", "", NAN},
        {"value cap kind 1 inside", "Fichat = 2, Limite_Ft = 1, Horas_cap = 1, Valor_cap = 250", nullptr,
         {{"F1", QDate(2026, 3, 2), "01:00", 0, 100, 100}}, "A", "F1", "01:00", terca, 0, 100, false, "", "", NAN},
        {"value cap kind 6 partly", "Fichat = 2, Limite_Ft = 6, Horas_cap = 1, Valor_cap = 250", nullptr,
         {{"F1", QDate(2025, 3, 2), "01:00", 0, 200, 0}}, "A", "F1", "01:00", terca, 0, 50, false,
         "Ficha parcialmente fora do teto máximo de " + v250, "Valor cobrado sobre " + v50, NAN},
        {"kind 1 partly beyond, the rest at the grace value", "Fichat = 3, Limite_Ft = 1, Quant_Lim_Ft = 2",
         "150, 150, 40", {{"F1", QDate(2026, 3, 2), "01:00", 0, 0, 0}}, "A", "F1", "02:00", terca, 0, 95, false,
         "Ficha parcialmente fora do máximo de 2 horas.",
         "Valor cobrado parcialmente com o valor da hora normal e parcialmente com o valor da hora de carência.",
         NAN},
        {"kind 7 between franchise and ceiling", "Fichat = 3, Limite_Ft = 7, Quant_Lim_Ft = 1, valor_teto = 3",
         "150, 150, 40", {{"F1", QDate(2026, 3, 2), "01:30", 0, 0, 0}}, "A", "F1", "01:00", terca, 0, 150, false,
         "\rFicha entre franquia e teto de 1 horas.", "", NAN},
        {"value cap kind 3 reaches the cap", "Fichat = 3, Limite_Ft = 3, Horas_cap = 1, Valor_cap = 250",
         "150, 150, 40", {{"F1", QDate(2026, 3, 2), "01:00", 0, 100, 100}}, "A", "F1", "01:00", terca, 0, 40, false,
         "Ficha dentro da franquia de " + v250, "", NAN},
        {"kind 3 accumulates the month left over", "Fichat = 3, Limite_Ft = 3, Quant_Lim_Ft = 2, "
         "Dt_Inicio = '2026-01-01'", "150, 150, 40", {{"F3", QDate(2026, 1, 20), "01:00", 0, 0, 0}},
         "A", "F1", "03:00", terca, 0, 40, false, "Ficha dentro da franquia de 2 horas.", "", NAN},
        {"kind 3 without the carry-over", "Fichat = 3, Limite_Ft = 3, Quant_Lim_Ft = 2, "
         "Dt_Inicio = '2026-03-01'", "150, 150, 40", {}, "A", "F1", "03:00", terca, 0, 50 + 26.667, false,
         "Ficha parcialmente dentro da franquia de 2 horas.)", "Valor cobrado sobre " + umaHora + " hora(s).)",
         NAN},
        {"kind 10 inside the window", "Fichat = 2, Limite_Ft = 10", nullptr, {}, "A", "F1", "01:00", terca, 0, 0,
         false, "Ficha dentro da franquia de 1,5 horas.", "", NAN},
        {"kind 10 outside the window", "Fichat = 2, Limite_Ft = 10", nullptr, {}, "A", "F1", "01:00",
         QDate(2026, 4, 7), 0, 100, false, "", "", NAN},
        {"kind 11 counts the linked folder", "Fichat = 3, Limite_Ft = 11, Quant_Lim_Ft = 2", "150, 150, 40",
         {{"F2", QDate(2026, 3, 2), "01:00", 0, 0, 0}, {"F3", QDate(2026, 3, 2), "05:00", 0, 0, 0}}, "A", "F1",
         "02:00", terca, 0, 95, false, "Ficha parcialmente fora do máximo de 2 horas.",
         "Valor cobrado sobre " + umaHora + " hora(s).", NAN},
        {"group price line", "Fichat = 3", nullptr, {}, "B", "F1", "01:00", terca, 0, 90, false, "", "", NAN},
        {"Saturday with the contract's surcharge", "Fichat = 2, Adicional_FSemana = 50", nullptr, {}, "A", "F1",
         "01:00", sabado, 0, 150, false, "Servico prestado fora de dia Util.", "", 150},
        {"no contract: the settings surcharge", "Fichat = 2", nullptr, {}, "A", "", "01:00", sabado, 0, 120, false,
         "Servico prestado fora de dia Util.", "", 120},
    };
    opcoes.notificaDiaNaoComercial = true;
    opcoes.naoUtil = 50;
    for (const auto& c : casos) {
        db::Transaction t(db());
        db().exec(QString("UPDATE Rirod_Contratos SET %1 WHERE Numero = 'K'").arg(c.termos));
        if (c.linha)
            db().exec(QString("INSERT INTO Rirod_Ft_Contrato (Contrato, Tipo, Advogado, Valor, Valor_Feri, "
                              "valor_hora_carencia) VALUES ('K', 'Advogado', 'A', %1)")
                          .arg(c.linha));
        db().exec("INSERT INTO Rirod_Ft_Contrato (Contrato, Tipo, Advogado, Tipo_Servico, Valor, Valor_Feri) VALUES "
                  "('K', 'Grupo', 'GR', 'TS', 90, 90), ('K', 'Grupo', 'GR', '', 70, 70)");
        db().exec("INSERT INTO Rirod_ContSetorCar (Contrato, Setor_Custo, CarenciaH) VALUES ('K', 'S1', 1)");
        db().exec("INSERT INTO Rirod_Carencia_Flex (Numero_Contrato, DataI, DataF, Horas) VALUES "
                  "('K', '2026-03-01', '2026-03-31', 1.5)");
        for (const FichaGravada& f : c.fichas) gravaFicha(f);
        core::PedidoValorFT p = pedido(c.adv, c.pasta, c.tempo, c.data, c.status);
        const core::ResultadoValorFT r = regras().Get_Valor_FT(db(), p);
        EXPECT_NEAR(r.valorHora, c.valor, 1e-6) << c.nome;
        EXPECT_EQ(r.bloqueia, c.bloqueia) << c.nome;
        EXPECT_EQ(r.observacao, c.obs) << c.nome;
        EXPECT_EQ(r.observacao2, c.obs2) << c.nome;
        EXPECT_EQ(r.contrato, QString(c.pasta).isEmpty() ? "" : "K") << c.nome;
        if (!std::isnan(c.faturavel)) EXPECT_NEAR(r.valorHoraFaturavel, c.faturavel, 1e-6) << c.nome;
        t.rollback();
    }
}

TEST_P(ValorFichaTempoTest, ErlumChargesNothingWithoutContract)
{
    opcoes.instalacao = "Erlum";
    EXPECT_EQ(regras().Get_Valor_FT(db(), pedido("A", "", "01:00", terca)).valorHora, 0);
}

TEST_P(ValorFichaTempoTest, ReSavingAnEntryDoesNotCountItAgainstItself)
{
    db().exec("UPDATE Rirod_Contratos SET Fichat = 2, Limite_Ft = 2, Quant_Lim_Ft = 3 WHERE Numero = 'K'");
    gravaFicha({"F1", QDate(2026, 3, 2), "02:00", 0, 0, 0});
    const int propria = gravaFicha({"F1", terca, "02:00", 0, 0, 0});
    const struct {
        const char* tempo;
        QDate data;
        double valor;
    } casos[] = {{"02:00", terca, 50}, {"03:00", terca, 66.667}, {"03:00", terca.addDays(1), 66.667}};
    for (const auto& c : casos) {
        core::PedidoValorFT p = pedido("A", "F1", c.tempo, c.data);
        p.editando = true;
        p.numero = propria;
        p.tempoInicial = "02:00";
        p.dataInicial = terca;
        p.contratoInicial = "K";
        EXPECT_NEAR(regras().Get_Valor_FT(db(), p).valorHora, c.valor, 1e-6) << c.tempo;
    }
}

TEST_P(ValorFichaTempoTest, SheetsOfTheSameDayCountInTheOrderTheyWereStored)
{
    db().exec("UPDATE Rirod_Contratos SET Fichat = 2, Limite_Ft = 2, Quant_Lim_Ft = 2 WHERE Numero = 'K'");
    const int primeira = gravaFicha({"F1", terca, "01:00", 0, 0, 0});
    const int segunda = gravaFicha({"F1", terca, "02:00", 0, 0, 0});
    const struct {
        int numero;
        const char* tempo;
        double valor;
    } casos[] = {{primeira, "01:00", 0}, {segunda, "02:00", 50}, {0, "01:00", 100}};
    for (const auto& c : casos) {
        core::PedidoValorFT p = pedido("A", "F1", c.tempo, terca);
        p.editando = c.numero > 0;
        p.numero = c.numero;
        p.tempoInicial = c.tempo;
        p.dataInicial = terca;
        p.contratoInicial = "K";
        EXPECT_NEAR(regras().Get_Valor_FT(db(), p).valorHora, c.valor, 1e-6) << c.numero;
    }
}

TEST_P(ValorFichaTempoTest, NoBillableMinutesNeverDivides)
{
    const char* termos[] = {"Fichat = 3, Limite_Ft = 7, Quant_Lim_Ft = 1, valor_teto = 2",
                            "Fichat = 2, Limite_Ft = 2, Quant_Lim_Ft = 1", "Fichat = 2, Limite_Ft = 1, Quant_Lim_Ft = 1",
                            "Fichat = 2, Limite_Ft = 11, Quant_Lim_Ft = 1"};
    gravaFicha({"F1", QDate(2026, 3, 2), "05:00", 0, 0, 0});
    for (const char* t : termos) {
        db().exec(QString("UPDATE Rirod_Contratos SET %1 WHERE Numero = 'K'").arg(t));
        for (int status : {0, 2}) {
            const double v = regras().Get_Valor_FT(db(), pedido("A", "F1", "00:00", terca, status)).valorHora;
            EXPECT_TRUE(std::isfinite(v)) << t << status;
        }
    }
}

TEST_P(ValorFichaTempoTest, PorMesesCounter)
{
    db().exec("UPDATE Rirod_Contratos SET Fichat = 3, Limite_Ft = 8, Horas_Franquia_Periodo = 2, HorasLancadas = 90, "
              "Dt_FranquiaIni = '2026-03-01', Dt_FranquiaFim = '2026-03-31' WHERE Numero = 'K'");
    db().exec("INSERT INTO Rirod_Ft_Contrato (Contrato, Tipo, Advogado, Valor, Valor_Feri) VALUES "
              "('K', 'Advogado', 'A', 150, 150)");
    opcoes.usaFranquiaPeriodo = true;

    // A new entry of an hour passes the franchise by half an hour.
    core::ResultadoValorFT r = regras().Get_Valor_FT(db(), pedido("A", "F1", "01:00", terca));
    EXPECT_EQ(r.valorHora, 150);
    EXPECT_TRUE(r.usaMinutos);
    EXPECT_EQ(r.minutosCobraveis, 30);
    EXPECT_EQ(r.observacao, "Ficha parcialmente fora da franquia de 2 horas.");
    EXPECT_EQ(r.observacao2, "Valor cobrado sobre 0,5 hora(s).");
    EXPECT_EQ(horasLancadas(), 150);

    // Outside the period nothing changes.
    r = regras().Get_Valor_FT(db(), pedido("A", "F1", "01:00", QDate(2026, 4, 1)));
    EXPECT_FALSE(r.usaMinutos);
    EXPECT_EQ(horasLancadas(), 150);

    // Deleting a blocked entry gives nothing back.
    core::PedidoValorFT del = pedido("A", "F1", "01:00", terca, 2);
    del.exclusao = true;
    del.editando = true;
    regras().Get_Valor_FT(db(), del);
    EXPECT_EQ(horasLancadas(), 150);

    // A status change 0 -> 2 -> 0 returns the counter to where it was.
    core::PedidoValorFT ed = pedido("A", "F1", "01:00", terca, 2);
    ed.editando = true;
    ed.tempoInicial = "01:00";
    ed.statusInicial = 0;
    r = regras().Get_Valor_FT(db(), ed);
    EXPECT_EQ(r.observacao, "Ficha não cobrada, portanto desconsiderada do cálculo de horas da franquia.");
    EXPECT_EQ(horasLancadas(), 90);
    ed.status = 0;
    ed.statusInicial = 2;
    r = regras().Get_Valor_FT(db(), ed);
    EXPECT_EQ(horasLancadas(), 150);

    // Re-saving unchanged keeps the counter; the caller's rollback undoes a change.
    ed.statusInicial = 0;
    regras().Get_Valor_FT(db(), ed);
    EXPECT_EQ(horasLancadas(), 150);
    {
        db::Transaction t(db());
        regras().Get_Valor_FT(db(), pedido("A", "F1", "02:00", terca));
        EXPECT_EQ(horasLancadas(), 270);
        t.rollback();
    }
    EXPECT_EQ(horasLancadas(), 150);

    // A recalculation run resets the counter the first time it meets the contract.
    QStringList vistos;
    core::PedidoValorFT rec = pedido("A", "F1", "01:00", terca);
    rec.editando = true;
    rec.recalculaFranquiaPeriodo = true;
    rec.contratosDaExecucao = &vistos;
    r = regras().Get_Valor_FT(db(), rec);
    EXPECT_EQ(horasLancadas(), 60);
    EXPECT_EQ(r.observacao, "Ficha dentro da franquia de 2 horas.");
    regras().Get_Valor_FT(db(), rec);
    EXPECT_EQ(horasLancadas(), 120);
    EXPECT_EQ(vistos, QStringList{"K"});

    // Without UsaFranquiaPeriodo nothing is counted.
    opcoes.usaFranquiaPeriodo = false;
    r = regras().Get_Valor_FT(db(), pedido("A", "F1", "01:00", terca));
    EXPECT_FALSE(r.usaMinutos);
    EXPECT_EQ(horasLancadas(), 120);
}

class DistribuidaTest : public ValorFichaTempoTest {
protected:
    void SetUp() override
    {
        ValorFichaTempoTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("UPDATE Rirod_Contratos SET Fichat = 3, Limite_Ft = 9, Responsavel = 'B' WHERE Numero = 'K'");
        db().exec("INSERT INTO Rirod_Ft_Contrato (Contrato, Tipo, Advogado, Valor, Valor_Feri) VALUES "
                  "('K', 'Advogado', 'A', 150, 150)");
        test::gravaContratoDireto(db(), "K2", "C1", 1);
        db().exec("UPDATE Rirod_Contratos SET Fichat = 2 WHERE Numero = 'K2'");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Contrato) VALUES "
                  "('F9', 'F9', '9', 'C1', 'z', 'K2')");
    }
    void periodo(const QDate& i, const QDate& f, double horas, double transporte = 0)
    {
        PeriodoFranquia p{0, "K", i, f, horas, false};
        p.id = dados::gravaPeriodoFranquia(db(), p);
        for (const MesFranquia& m : geraMesesFranquia(p, transporte)) dados::insereMesFranquia(db(), m);
    }
    // Saldo of each row by Ano, Mes, and the Consumo of the month given.
    QList<double> saldos()
    {
        QList<double> l;
        for (const MesFranquia& m : dados::mesesFranquiaContrato(db(), "K")) l << m.saldo;
        return l;
    }
    int prazos() { return db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table").toInt(); }
};

TEST_P(DistribuidaTest, OverflowOfTheLastMonthRaisesOneDeadlinePerPeriod)
{
    periodo({2026, 3, 1}, {2026, 3, 31}, 1.5);
    core::ResultadoValorFT r = regras().Get_Valor_FT(db(), pedido("A", "F1", "02:00", terca));
    EXPECT_EQ(r.valorHora, 150);
    EXPECT_EQ(r.observacao, "Ficha parcialmente fora da franquia de horas.");
    EXPECT_EQ(r.observacao2, "Valor cobrado sobre 0,5 hora(s).");
    EXPECT_TRUE(r.usaMinutos);
    EXPECT_NEAR(r.minutosCobraveis, 30, 1e-6);
    EXPECT_EQ(prazos(), 1);
    EXPECT_EQ(db().scalar("SELECT Advogado FROM Rirod_Agenda_table").toString(), "B");
    EXPECT_EQ(db().scalar("SELECT GerouPrazo FROM Rirod_Periodo_Franquia").toInt(), 1);

    r = regras().Get_Valor_FT(db(), pedido("A", "F1", "01:00", terca));
    EXPECT_EQ(r.observacao, "Ficha fora da franquia de horas.");
    EXPECT_NEAR(r.minutosCobraveis, 90, 1e-6);
    EXPECT_EQ(prazos(), 1);
    EXPECT_EQ(db().scalar("SELECT Consumo FROM Rirod_Franquia_Distribuida").toDouble(), 3);

    // A blocked entry is not counted; deleting a charged one gives its hours back.
    r = regras().Get_Valor_FT(db(), pedido("A", "F1", "01:00", terca, 2));
    EXPECT_EQ(r.observacao, "Ficha não cobrada, portanto desconsiderada do cálculo de horas da franquia.");
    core::PedidoValorFT del = pedido("A", "F1", "01:00", terca);
    del.editando = del.exclusao = true;
    regras().Get_Valor_FT(db(), del);
    EXPECT_EQ(saldos(), QList<double>{-0.5});
}

TEST_P(DistribuidaTest, AccumulatedBalanceLowersLaterPeriods)
{
    db().exec("UPDATE Rirod_Contratos SET AcumulaSaldo = 1 WHERE Numero = 'K'");
    periodo({2026, 1, 1}, {2026, 2, 28}, 4);
    periodo({2026, 3, 1}, {2026, 4, 30}, 4, 4);
    const core::ResultadoValorFT r = regras().Get_Valor_FT(db(), pedido("A", "F1", "01:00", QDate(2026, 1, 13)));
    EXPECT_EQ(saldos(), (QList<double>{1, 3, 5, 7}));
    EXPECT_EQ(r.observacao, "Ficha dentro da franquia de horas.");
    EXPECT_NEAR(r.minutosCobraveis, -420, 1e-6);
    EXPECT_EQ(prazos(), 0);
}

TEST_P(DistribuidaTest, EditsMoveTheHours)
{
    periodo({2026, 2, 1}, {2026, 3, 31}, 4);   // Feb 2, Mar 4
    regras().Get_Valor_FT(db(), pedido("A", "F1", "02:00", terca));
    EXPECT_EQ(saldos(), (QList<double>{2, 2}));

    // Moved to February and made 1 hour: March gets its 2 back, February pays 1.
    core::PedidoValorFT ed = pedido("A", "F1", "01:00", QDate(2026, 2, 10));
    ed.editando = true;
    ed.tempoInicial = "02:00";
    ed.dataInicial = terca;
    ed.contratoInicial = "K";
    regras().Get_Valor_FT(db(), ed);
    EXPECT_EQ(saldos(), (QList<double>{1, 3}));

    // Moved to a contract without franchise: the hour goes back.
    ed = pedido("A", "F9", "01:00", QDate(2026, 2, 10));
    ed.editando = true;
    ed.tempoInicial = "01:00";
    ed.dataInicial = QDate(2026, 2, 10);
    ed.contratoInicial = "K";
    const core::ResultadoValorFT r = regras().Get_Valor_FT(db(), ed);
    EXPECT_EQ(r.contrato, "K2");
    EXPECT_EQ(saldos(), (QList<double>{2, 4}));
}

TEST_P(DistribuidaTest, RecalculationRebuildsOncePerRun)
{
    periodo({2026, 3, 1}, {2026, 3, 31}, 5);
    // A period ending before it starts gives no rows.
    dados::gravaPeriodoFranquia(db(), {0, "K", {2026, 6, 1}, {2026, 5, 1}, 3, false});
    db().exec("UPDATE Rirod_Franquia_Distribuida SET Saldo = -40, Consumo = 45");
    QStringList vistos;
    core::PedidoValorFT p = pedido("A", "F1", "01:00", terca);
    p.editando = true;
    p.tempoInicial = "01:00";
    p.dataInicial = terca;
    p.contratoInicial = "K";
    p.recalculaFranquiaDistribuida = true;
    p.contratosDaExecucao = &vistos;
    regras().Get_Valor_FT(db(), p);
    regras().Get_Valor_FT(db(), p);
    EXPECT_EQ(saldos(), QList<double>{3});
    EXPECT_EQ(vistos, QStringList{"K"});
}

TEST_P(DistribuidaTest, TwoConnectionsChargingOneContractKeepBothHours)
{
    if (engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "SQLite has one writer";
    periodo({2026, 3, 1}, {2026, 3, 31}, 5);
    db::Transaction t(db());
    regras().Get_Valor_FT(db(), pedido("A", "F1", "01:00", terca));
    std::atomic<bool> terminou{false};
    QString erro;
    RegrasContratoHonorarios outras = regras();
    std::unique_ptr<QThread> outra(QThread::create([&] {
        try {
            db::Database segunda = secondConnection();
            db::Transaction t2(segunda);
            outras.Get_Valor_FT(segunda, pedido("A", "F1", "02:00", terca));
            t2.commit();
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        terminou = true;
    }));
    outra->start();
    db::Database olheiro = secondConnection();
    while (!terminou && olheiro.scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                       "AND wait_event_type = 'Lock'")
                                .toInt() == 0)
        QThread::yieldCurrentThread();
    t.commit();
    outra->wait();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(db().scalar("SELECT Consumo FROM Rirod_Franquia_Distribuida").toDouble(), 3);
    EXPECT_EQ(saldos(), QList<double>{2});
}

class PrazoQueFalha : public core::InsercaoPrazos {
public:
    int InserePrazo(db::Database&, const core::NovoPrazo&) override { throw std::runtime_error("sem agenda"); }
};

TEST_P(DistribuidaTest, AFailedDeadlineLeavesThePeriodUnmarkedAndTheValuationGoesOn)
{
    periodo({2026, 3, 1}, {2026, 3, 31}, 1);
    core::installService<core::InsercaoPrazos>(std::make_shared<PrazoQueFalha>());
    core::ResultadoValorFT r;
    {
        db::Transaction t(db());
        r = regras().Get_Valor_FT(db(), pedido("A", "F1", "02:00", terca));
        t.commit();
    }
    core::installService<core::InsercaoPrazos>(std::shared_ptr<core::InsercaoPrazos>());
    EXPECT_EQ(r.valorHora, 150);
    EXPECT_EQ(r.erroPrazo, "Ocorreu algum erro ao inserir o prazo : sem agenda\nContate o Administrador.");
    EXPECT_TRUE(r.erroPrazoDetalhe.contains("\"GeraPrazo\"")) << r.erroPrazoDetalhe.toStdString();
    EXPECT_EQ(db().scalar("SELECT GerouPrazo FROM Rirod_Periodo_Franquia").toInt(), 0);
    EXPECT_EQ(saldos(), QList<double>{-1});
    // The next overflow tries again.
    regras().Get_Valor_FT(db(), pedido("A", "F1", "01:00", terca));
    EXPECT_EQ(prazos(), 1);
}

// A run values a few hundred sheets one after the other, each stored with
// its value before the next is valued (as a recalculation saves them):
// with its look-ups read once per run the values, notes and counters are
// those of reading every look-up each time.
TEST_P(ValorFichaTempoTest, ARunReadingItsLookUpsOnceValuesAlike)
{
    db().exec("INSERT INTO Rirod_Ft_Contrato (Contrato, Tipo, Advogado, Valor, Valor_Feri, setor) VALUES "
              "('K', 'Advogado', 'A', 150, 200, 'S1'), ('K', 'Advogado', NULL, 120, 160, NULL)");
    const struct {
        const char* nome;
        const char* termos;
        bool porMeses;
    } casos[] = {
        {"kind 2 limit in hours", "Fichat = 3, Limite_Ft = 2, Quant_Lim_Ft = 40", false},
        {"kind 1 limit in sheets", "Fichat = 3, Limite_Ft = 1, Quant_Lim_Ft = 120", false},
        {"cap by value", "Fichat = 3, valor_teto = 1, Limite_Ft = 3, Quant_Lim_Ft = 5000", false},
        {"the \"Por Meses\" counter", "Fichat = 3, Limite_Ft = 8, Horas_Franquia_Periodo = 30, HorasLancadas = 0, "
                                      "Dt_FranquiaIni = '2026-03-01', Dt_FranquiaFim = '2026-04-30'", true},
    };
    const char* tempos[] = {"01:00", "00:30", "02:15", "00:45"};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        db().exec(QString("UPDATE Rirod_Contratos SET %1 WHERE Numero = 'K'").arg(c.termos));
        opcoes.usaFranquiaPeriodo = c.porMeses;
        const auto executa = [&] {
            QStringList l;
            db::Transaction t(db());
            for (int i = 0; i < 300; ++i) {
                const char* pasta = i % 3 == 0 ? "F1" : i % 3 == 1 ? "F2" : "F3";
                const QDate dia = QDate(2026, 3, 1).addDays(i / 6);
                const char* adv = i % 4 == 3 ? "B" : "A";
                core::PedidoValorFT p = pedido(adv, pasta, tempos[i % 4], dia, i % 10 == 9 ? 2 : 0);
                p.recalculaFranquiaPeriodo = c.porMeses;
                const core::ResultadoValorFT r = regras().Get_Valor_FT(db(), p);
                const double valorT = r.valorHora * core::HoraEmMinutos(tempos[i % 4]) / 60.0;
                gravaFicha({pasta, dia, tempos[i % 4], r.bloqueia ? 2 : p.status, valorT, r.valorHoraFaturavel});
                l << QString("%1|%2|%3|%4|%5|%6")
                         .arg(r.valorHora, 0, 'f', 4)
                         .arg(r.bloqueia)
                         .arg(r.observacao, r.observacao2, r.contrato)
                         .arg(r.valorHoraFaturavel, 0, 'f', 4);
            }
            l << QString::number(horasLancadas());
            t.rollback();
            return l;
        };
        const QStringList cadaVez = executa();
        QStringList umaVez;
        {
            const core::LeiturasDaExecucao leituras(db());
            umaVez = executa();
        }
        EXPECT_EQ(umaVez, cadaVez);
        // The run met the limit: not every sheet was valued alike.
        EXPECT_GT(QSet<QString>(cadaVez.begin(), cadaVez.end()).size(), 2);
    }
}

LAVRIX_INSTANTIATE_DB_TEST(ValorFichaTempoTest);
LAVRIX_INSTANTIATE_DB_TEST(DistribuidaTest);

} // namespace
