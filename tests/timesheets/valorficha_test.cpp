// The save sequence of a time sheet: the retroactive-day rule, the time
// checks, the client's franchise and the non-working-day surcharge (acting
// once), the valuation under the contract through core::RegrasContrato, the
// folder's rules, and a late refusal or failed insert leaving the
// contract's counters untouched; on both engines.
#include "fichafixture.h"
#include "timesheets/rules/valorficha.h"

#include "core/serviceregistry.h"
#include "core/services/regrascontrato.h"
#include "platform/db/query.h"
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

Currency reais(double v) { return Currency::fromDouble(v); }

TEST(DiaRetroativoFicha, PreviousMonthStaysOpenUntilTheLimitCutToTheMonthsLength)
{
    // Each case gives the limit day, the entry's date and today. A date in the previous month
    // stays open while today's day is not past the limit, after the limit is cut to the length of
    // today's month: with limit 30 on 29 February 2024 the cut gives 29 and the date is open,
    // while limit 28 on the same day closes it. A limit of 0 or 32 is no day of a month and
    // switches the rule off, even for a date six years back.
    struct Caso {
        int dia;
        QDate data, hoje;
        bool aberto;
    } casos[] = {
        {5, {2026, 2, 27}, {2026, 3, 6}, false}, // past the 5th
        {5, {2026, 3, 1}, {2026, 3, 6}, true},   // this month
        {5, {2026, 2, 27}, {2026, 3, 5}, true},  // on the 5th
        {5, {2026, 1, 31}, {2026, 3, 2}, false}, // before the previous month
        {31, {2026, 3, 31}, {2026, 4, 30}, true}, // April: the 30th
        {30, {2024, 1, 31}, {2024, 2, 29}, true}, // leap February: the 29th
        {30, {2025, 1, 31}, {2025, 2, 28}, true}, // February 2025: the 28th
        {28, {2024, 1, 31}, {2024, 2, 29}, false},
        {0, {2020, 1, 1}, {2026, 3, 6}, true},   // no limit
        {32, {2020, 1, 1}, {2026, 3, 6}, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DiaRetroativoAberto(c.dia, c.data, c.hoje), c.aberto) << c.dia << " " << c.data.toString().toStdString();
}

TEST(TemposFicha, MinimumsFormatsAndFractionsByInstallation)
{
    // trabalhado goes into tempoSimplificado and cobravel into tempo. The minimum is tested on the
    // chargeable time: with a minimum of 20, 00:30 worked and 00:15 chargeable is refused. The
    // format and zero checks are seen on the worked time, as 01:75 and 00:00 are refused beside a
    // valid chargeable time. Erlum takes quarters of an hour, so 01:20, which is 80 minutes, fails
    // and 00:15 passes.
    struct Caso {
        QString instalacao;
        int tempoMin;
        bool abaDados;
        QString trabalhado, cobravel;
        QString erro;
    } casos[] = {
        {"", 0, true, "00:05", "00:05", "Minimo de 10 minutos"},
        {"", 0, false, "00:05", "00:05", ""},
        {"", 20, false, "00:30", "00:15", "Minimo de 20 minutos"},
        {"Orvane", 0, true, "00:05", "00:05", ""},
        {"Orvane", 0, true, "00:04", "00:04", "Minimo de 5 minutos"},
        {"Erlum", 0, true, "00:15", "00:15", ""},
        {"Erlum", 0, true, "01:20", "01:20", "Favor utilizar frações de 15 minutos na hora da Ficha Tempo."},
        {"Ivrak", 0, true, "00:01", "00:01", ""},
        {"", 0, true, "01:75", "01:30", "Formato da Hora inválido."},
        {"", 0, true, "00:00", "01:00", "Campo hora inválida!"},
    };
    for (const Caso& c : casos) {
        FichaTempo f;
        f.tempoSimplificado = c.trabalhado;
        f.tempo = c.cobravel;
        // The minimum depends on the installation, tempoMin and abaDados: with no installation and
        // tempoMin 0, five minutes are refused when abaDados is true and accepted when it is
        // false.
        const auto erro = VerificaTemposFicha(f, c.instalacao, MinimoTempoFicha(c.instalacao, c.tempoMin, c.abaDados));
        EXPECT_EQ(erro.value_or(QString()), c.erro) << c.instalacao.toStdString() << " " << c.trabalhado.toStdString();
    }
    FichaTempo tarefa;
    // With tipoF 1 the entry is judged by quantity; the times are left unset here and the refusal
    // is still about the quantity.
    tarefa.tipoF = 1;
    EXPECT_EQ(VerificaTemposFicha(tarefa, {}, {}).value_or(QString()), "Quantidade deve ser maior que ZERO.");
}

TEST(FranquiaClienteFicha, InsidePartlyAndWhollyOutsideByKind)
{
    // The allowance is 10 hours, or 600 minutes, and the result is a lowered hourly value, not a
    // total. With 570 minutes used and a new entry of 120, 30 still fit. Kind 0 gives those 30
    // free and charges the other 90: 300 x 90 / 120 = 225. Kind 1 charges the 30 and drops the
    // rest: 300 x 30 / 120 = 75. With the 600 used up, kind 0 charges in full and kind 1 nothing.
    struct Caso {
        int tipo, usados, minutos;
        double valor;
        QString nota;
    } casos[] = {
        {0, 570, 120, 225, "(Ficha parcialmente dentro da franquia de 10 horas. valor cobrado sobre 01:30 hora(s).)"},
        {1, 570, 120, 75, "(Ficha parcialmente fora do máximo de 10 horas. valor cobrado sobre 00:30 hora(s).)"},
        {1, 600, 120, 0, "(Ficha fora do máximo de 10 horas.)"},
        {0, 600, 120, 300, ""},
        {0, 0, 120, 0, "(Ficha dentro da franquia de 10 horas.)"},
        {1, 0, 120, 300, ""},
    };
    for (const Caso& c : casos) {
        const ResultadoFranquia r = AplicaFranquiaCliente(10, c.tipo, c.usados, c.minutos, reais(300));
        EXPECT_EQ(r.valorHora, reais(c.valor)) << c.tipo << " " << c.usados;
        EXPECT_EQ(r.nota, c.nota);
    }
}

TEST(ValorTotalFicha, CounterFlagChargesTheChargeableMinutesOnly)
{
    // With the flag on, the last argument replaces the entry's minutes but is capped by them: 30
    // of 60 gives 150, while 90 of 60 still gives 300. With the flag off it is ignored, so 90
    // minutes at 300 give 450 although it is 0.
    EXPECT_EQ(ValorTotalFicha(reais(300), 60, true, 30), reais(150));
    EXPECT_EQ(ValorTotalFicha(reais(300), 60, true, 90), reais(300));
    EXPECT_EQ(ValorTotalFicha(reais(300), 60, true, 0), Currency());
    EXPECT_EQ(ValorTotalFicha(reais(300), 90, false, 0), reais(450));
}

// A contract rule that answers what the test sets and charges a counter
// row, so the test sees whether the charge survived.
class RegrasFalsas : public core::RegrasContrato {
public:
    core::ResultadoValorFT resposta;
    // Counts calls in memory, so a rollback does not lower it; compared with the counter row it
    // tells a charge undone from a charge never made.
    int chamadas = 0;
    QString Get_Contrato_Num(db::Database&, const core::ChavesContrato&) override { return governa; }
    QString governa;
    core::TermosContrato Get_OK_Contrato_Operacao(db::Database&, const QString&, const QString&, const QString&, const QDate&) override
    {
        return {};
    }
    core::PrecoServico Get_Servico_Autorizada(db::Database&, const core::ChavesContrato&, const QString&, double) override
    {
        return {};
    }
    core::ResultadoDespesa Get_Despesa_Autorizada(db::Database&, const core::PedidoDespesa&) override { return {}; }
    bool Multi_Contrato_WorkFlow(db::Database&, const core::MovimentacaoWorkflow&) override { return true; }
    core::ResultadoValorFT Get_Valor_FT(db::Database& db, const core::PedidoValorFT& p) override
    {
        ++chamadas;
        // The charge goes through the connection handed in, so it shares the fate of the save's
        // transaction. 02:00 adds 120 / 60 = 2 hours, and a deletion takes the same 2 away. The
        // row is K1 whatever contract resposta names.
        db.exec("UPDATE Rirod_Contratos SET HorasLancadas = COALESCE(HorasLancadas, 0) + :m WHERE Numero = 'K1'",
                {{"m", (p.exclusao ? -1 : 1) * MinutosDe(p.tempo) / 60.0}});
        return resposta;
    }
};

// Runs GravaFicha with the value sequence registered, a fixed day and contract rules that the test
// controls. Tests change the members below or the answer in regras between saves; nothing has to
// be registered again.
class SequenciaFichaTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that call, so it is checked
        // here before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosFicha(db());
        // The lambda captures the fixture and copies its members each time it is called, so a test
        // may set instalacao or an access after SetUp and the next save sees it.
        DefineAmbienteGravacaoFicha([this] {
            AmbienteGravacaoFicha a;
            a.instalacao = instalacao;
            a.acessoP6 = acessoP6;
            a.acessoMesFechado = true;
            a.acessoIgnoraContrato = acessoIgnora;
            a.acessoHoraCobravel = acessoHoraCobravel;
            a.multiplasMoedas = true;
            // Fixed, so that the date rules give the same result on whatever day the tests run; 6
            // March 2026 is a Friday.
            a.hoje = QDate(2026, 3, 6);
            return a;
        });
        RegistraSequenciaGravacaoFicha();
        // The fixture and the registry share the object, so a test can change its answer after it
        // is installed.
        regras = std::make_shared<RegrasFalsas>();
        core::installService<core::RegrasContrato>(regras);
        db().exec("UPDATE Rirod_Advogado SET Hora = 300, Carencia = 1 WHERE Codigo = 'ANA'");
        db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, HorasLancadas) VALUES ('K1', 'C1', 1, 0)");
    }
    void TearDown() override
    {
        // What SetUp registered is taken out again before the base fixture goes down, so that the
        // next test starts without it.
        RemoveSequenciaGravacaoFicha();
        core::installService<core::RegrasContrato>(nullptr);
        DbTest::TearDown();
    }
    FichaTempo ficha(const QDate& data, const QString& tempo = QStringLiteral("02:00"))
    {
        FichaTempo f = test::fichaTeste("ANA", "C1", data);
        // Worked and chargeable time start equal, and the value zero, so an amount found after the
        // save was put there by the valuation.
        f.tempo = f.tempoSimplificado = tempo;
        f.valor = Currency();
        f.valorT = Currency();
        return f;
    }
    // lida is the entry as it was read before the edit; leaving it out saves a new entry. Passing
    // the same record twice is a resave with no change.
    ResultadoGravacaoFicha grava(const FichaTempo& f, std::optional<FichaTempo> lida = std::nullopt)
    {
        PedidoGravacao p;
        p.ficha = f;
        p.lida = std::move(lida);
        return GravaFicha(db(), p, {QStringLiteral("ana"), QStringLiteral("ANA")});
    }
    // Reads the stored row back, so the checks see what was written and not the record handed to
    // GravaFicha. The number must belong to a stored entry.
    FichaTempo relida(int numero) { return *LeFicha(db(), numero); }
    double horasLancadas() { return db().scalar("SELECT HorasLancadas FROM Rirod_Contratos WHERE Numero = 'K1'").toDouble(); }

    QString instalacao;
    bool acessoP6 = false;
    bool acessoIgnora = false;
    bool acessoHoraCobravel = false;
    std::shared_ptr<RegrasFalsas> regras;
    test::ScriptedPrompts prompts;
};

TEST_P(SequenciaFichaTest, ANewEntryTakesTheLawyersHourAndAPastDayIsRefusedWithoutP6)
{
    // Today is fixed at 6 March, one day past the limit, so a date in February is closed until
    // acessoP6 is given.
    db().exec("UPDATE Rirod_Default_ SET dia_trava_ft = 5");
    const auto recusa = grava(ficha(QDate(2026, 2, 27)));
    EXPECT_EQ(recusa.mensagem, "Data inválida. Não é possível cadastrar ficha com data retroativa.");
    acessoP6 = true;
    const auto r = grava(ficha(QDate(2026, 2, 27), QStringLiteral("1:30")));
    ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    const FichaTempo f = relida(r.numero);
    // The time typed as 1:30 is stored in two-digit form, and 300 x 1.5 gives the total of 450.
    EXPECT_EQ(f.tempo, "01:30");
    EXPECT_EQ(f.valor, reais(300));
    EXPECT_EQ(f.valorT, reais(450));
}

TEST_P(SequenciaFichaTest, TheClientsFranchiseLeavesTheEntrysOwnRowOutAndAnUnchangedResaveKeepsTheValue)
{
    db().exec("UPDATE Rirod_CliFor SET Carencia = 10, TipoCarencia = 0 WHERE Codigo = 'C1'");
    // 09:30 uses 570 of the 600 free minutes. The next entry of 120 minutes therefore has 30 free
    // and 90 charged: 300 x 90 / 120 = 225 an hour, 450 in total.
    ASSERT_TRUE(grava(ficha(QDate(2026, 3, 2), QStringLiteral("09:30"))).gravada());
    const auto r = grava(ficha(QDate(2026, 3, 3)));
    ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    FichaTempo f = relida(r.numero);
    EXPECT_EQ(f.valor, reais(225));
    EXPECT_EQ(f.valorT, reais(450));
    EXPECT_TRUE(f.hist.contains("parcialmente dentro da franquia de 10 horas")) << f.hist.toStdString();
    // Saved again untouched, and again with a new description: same value.
    ASSERT_TRUE(grava(f, f).gravada());
    FichaTempo g = relida(r.numero);
    g.obs = QStringLiteral("outra descrição");
    ASSERT_TRUE(grava(g, relida(r.numero)).gravada());
    // Had the resave valued the entry again from 225, the franchise would have lowered it a second
    // time.
    EXPECT_EQ(relida(r.numero).valor, reais(225));
    // A changed time values it again from the lawyer's hour, its own row left out.
    FichaTempo h = relida(r.numero);
    h.tempo = h.tempoSimplificado = QStringLiteral("01:00");
    ASSERT_TRUE(grava(h, relida(r.numero)).gravada());
    // With 570 minutes used by the other entry, 30 of these 60 are free, so 300 x 30 / 60 = 150.
    // Counting the entry's own former 120 minutes would put the use at 690, past the franchise,
    // and give 300.
    EXPECT_EQ(relida(r.numero).valor, reais(150));
}

TEST_P(SequenciaFichaTest, ASaturdayEntryGetsTheSurchargeOnceAcrossResaves)
{
    // A surcharge of 50 percent turns the hour of 300 into 450.
    db().exec("UPDATE Rirod_Default_ SET Naoutil = 50");
    const auto r = grava(ficha(QDate(2026, 3, 7))); // a Saturday
    ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    EXPECT_EQ(r.avisos, QStringList({"Valor da Hora Alterado, servico prestado fora de dia Util."}));
    // Two resaves, because a surcharge applied again would show as 675 and as a second line in the
    // history.
    for (int i = 0; i < 2; ++i) {
        const FichaTempo f = relida(r.numero);
        ASSERT_TRUE(grava(f, f).gravada());
    }
    const FichaTempo f = relida(r.numero);
    EXPECT_EQ(f.valor, reais(450));
    EXPECT_EQ(f.hist.count("Valor Alterado, servico prestado em fim de semana."), 1);
    // A changed time starts again from the lawyer's hour.
    FichaTempo g = f;
    g.tempo = g.tempoSimplificado = QStringLiteral("01:00");
    ASSERT_TRUE(grava(g, f).gravada());
    // The surcharge is computed on 300 again, not on the stored 450, so the hour stays 450 and one
    // hour totals 450.
    EXPECT_EQ(relida(r.numero).valor, reais(450));
    EXPECT_EQ(relida(r.numero).valorT, reais(450));
}

// A billable time sheet that no price values says why in its history; one
// with a price, or not billable, says nothing.
TEST_P(SequenciaFichaTest, AZeroValueSaysWhyNoPriceApplied)
{
    // contrato switches the contract rules on. Under them the lawyer's own hour does not count:
    // with 300 in the register and no contract price the value is still zero and the note names
    // the contract, while 0 in the register and 250 in the contract leaves no note.
    const struct {
        const char* descricao;
        bool contrato;
        int horaAdvogado;
        double horaContrato;
        int status;
        const char* nota; // nullptr: no note
    } casos[] = {
        {"sem hora do advogado", false, 0, 0, OkParaCobranca,
         "Ficha valorada em 0,00: o advogado ANA não tem \"Valor Básico da Hora\" no seu cadastro nem valor da hora para este cliente."},
        {"com hora do advogado", false, 300, 0, OkParaCobranca, nullptr},
        {"não cobrável", false, 0, 0, Bloqueado, nullptr},
        {"contrato sem preço", true, 300, 0, OkParaCobranca,
         "Ficha valorada em 0,00: o contrato K1 não tem preço da hora para este advogado."},
        {"contrato com preço", true, 0, 250, OkParaCobranca, nullptr},
    };
    for (const auto& c : casos) {
        // Both settings are written for each case, since the cases share one database and would
        // otherwise inherit the previous one's.
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = %1").arg(c.contrato ? 1 : 0));
        db().exec(QStringLiteral("UPDATE Rirod_Advogado SET Hora = %1 WHERE Codigo = 'ANA'").arg(c.horaAdvogado));
        regras->resposta.valorHora = c.horaContrato;
        regras->resposta.contrato = QStringLiteral("K1");
        FichaTempo nova = ficha(QDate(2026, 3, 3));
        nova.status = c.status;
        const auto r = grava(nova);
        ASSERT_TRUE(r.gravada()) << c.descricao << r.mensagem.toStdString();
        const FichaTempo f = relida(r.numero);
        EXPECT_EQ(f.hist.contains(QStringLiteral("Ficha valorada em 0,00")), c.nota != nullptr) << c.descricao;
        if (c.nota) {
            EXPECT_TRUE(f.hist.contains(QString::fromUtf8(c.nota))) << c.descricao << " " << f.hist.toStdString();
            // Saved again unchanged: the note is not repeated.
            ASSERT_TRUE(grava(f, f).gravada());
            EXPECT_EQ(relida(r.numero).hist.count(QStringLiteral("Ficha valorada em 0,00")), 1) << c.descricao;
        }
    }
}

TEST_P(SequenciaFichaTest, UnderTheContractTheValuationSetsValueNotesAndCounterMinutes)
{
    db().exec("UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = 1");
    regras->resposta.valorHora = 300;
    regras->resposta.valorHoraFaturavel = 300;
    regras->resposta.usaMinutos = true;
    // The two hourly values are equal so that the minutes make the difference: the counter charges
    // 30 of the 60 minutes, giving 150, while the total as if billable uses the full hour, giving
    // 300.
    regras->resposta.minutosCobraveis = 30;
    regras->resposta.contrato = QStringLiteral("K1");
    regras->resposta.observacao = QStringLiteral("Franquia do contrato.");
    regras->resposta.bloqueia = true;
    const auto r = grava(ficha(QDate(2026, 3, 3), QStringLiteral("01:00")));
    ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    const FichaTempo f = relida(r.numero);
    EXPECT_EQ(f.valor, reais(300));
    EXPECT_EQ(f.valorT, reais(150));
    EXPECT_EQ(f.valorTSeFaturavel, reais(300));
    EXPECT_EQ(f.contrato, "K1");
    EXPECT_EQ(f.status, Bloqueado);
    EXPECT_EQ(f.hist, "Franquia do contrato.");
    EXPECT_DOUBLE_EQ(horasLancadas(), 1);
    // Not allowed by the contract: refused, the counter untouched.
    regras->resposta.valorHora = core::ResultadoValorFT::NaoPermitido;
    // The contract service adds its hour before it answers, so a counter still at 1 shows that the
    // refusal undid the charge.
    const auto recusa = grava(ficha(QDate(2026, 3, 4), QStringLiteral("01:00")));
    EXPECT_EQ(recusa.mensagem, "As regras do contrato com o Cliente não permitem FTs da forma como foi colocada. "
                               "Contacte o Administrador para detalhes.");
    EXPECT_DOUBLE_EQ(horasLancadas(), 1);
}

TEST_P(SequenciaFichaTest, TheBillableValueComesFromTheMinutes)
{
    // 1 h 40 at 150 an hour: 250,00, not 150 x 1,6667.
    db().exec("UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = 1");
    regras->resposta.valorHora = 150;
    regras->resposta.valorHoraFaturavel = 150;
    regras->resposta.contrato = QStringLiteral("K1");
    const auto r = grava(ficha(QDate(2026, 3, 3), QStringLiteral("01:40")));
    ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    const FichaTempo f = relida(r.numero);
    EXPECT_EQ(f.valorT, reais(250));
    EXPECT_EQ(f.valorTSeFaturavel, reais(250));
}

TEST_P(SequenciaFichaTest, ALateRefusalOrAFailedInsertLeavesTheCountersUntouched)
{
    db().exec("UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = 1");
    regras->resposta.valorHora = 300;
    regras->resposta.contrato = QStringLiteral("K1");
    // GeraFt 2 refuses time sheets, and the folder is judged after the valuation.
    db().exec("UPDATE Rirod_Pastas SET GeraFt = 2 WHERE Codigo_Comp = 'P1'");
    FichaTempo f = ficha(QDate(2026, 3, 3));
    f.pasta = QStringLiteral("P1");
    const auto recusa = grava(f);
    EXPECT_EQ(recusa.mensagem, "A pasta a que esta ficha esta associada não aceita fichas tempo.");
    // The contract had been asked once and had charged 2 hours; the counter at 0 shows that the
    // refusal rolled them back.
    EXPECT_EQ(regras->chamadas, 1);
    EXPECT_DOUBLE_EQ(horasLancadas(), 0);
    db().exec("UPDATE Rirod_Pastas SET GeraFt = 0 WHERE Codigo_Comp = 'P1'");
    // Both entries carry the same Tipo, so the unique index lets the first insert through and
    // fails the second. The first leaves 2 hours on the counter; a charge surviving the failed
    // insert would show 4.
    db().exec("CREATE UNIQUE INDEX UX_Teste_Tipo ON Rirod_FichaT (Tipo)");
    ASSERT_TRUE(grava(f).gravada());
    EXPECT_EQ(grava(f).desfecho, DesfechoGravacao::Duplicada);
    EXPECT_DOUBLE_EQ(horasLancadas(), 2);
}

TEST_P(SequenciaFichaTest, FolderRulesByGeraFtAndCoLitigants)
{
    FichaTempo f = ficha(QDate(2026, 3, 3));
    f.pasta = QStringLiteral("P1");
    // GeraFt 3 stores the entry with a zero total and a warning, 4 stores it blocked.
    db().exec("UPDATE Rirod_Pastas SET GeraFt = 3 WHERE Codigo_Comp = 'P1'");
    const auto r = grava(f);
    ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    EXPECT_EQ(relida(r.numero).valorT, Currency());
    EXPECT_EQ(r.avisos.value(0), "A pasta a que esta ficha está associada não aceita fichas tempo com valor. O valor Será zerado e a ficha gravada.");
    db().exec("UPDATE Rirod_Pastas SET GeraFt = 4 WHERE Codigo_Comp = 'P1'");
    const auto r4 = grava(f);
    ASSERT_TRUE(r4.gravada());
    EXPECT_EQ(relida(r4.numero).status, Bloqueado);
    // A folder of another client: refused unless the client is a co-litigant.
    db().exec("UPDATE Rirod_Pastas SET GeraFt = 0, Litis = 1 WHERE Codigo_Comp = 'P2'");
    // Litis 1 opens the folder to the clients listed in Rirod_Litis; C1 is refused until it has a
    // row there. The refusal quotes number 0 because a new entry has none yet.
    f.pasta = QStringLiteral("P2");
    EXPECT_EQ(grava(f).mensagem, "O cliente da ficha tempo 'Número:0', não está na lista do Litisconsorcio da pasta associada nesta ficha.");
    db().exec("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente) VALUES ('P2', 'C1')");
    EXPECT_TRUE(grava(f).gravada());
}

TEST_P(SequenciaFichaTest, InactiveContractQuestionMatchesTheClientCodeExactly)
{
    // C10 begins with C1, so a match by prefix would ask the question here for a contract of
    // another client.
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Master) VALUES ('K10', 'C10', 3, 1)");
    EXPECT_TRUE(grava(ficha(QDate(2026, 3, 3))).gravada());
    EXPECT_TRUE(prompts.texts().isEmpty());
    // K2 is C1's own, and its Status 3 raises the question although K1 of the same client has
    // Status 1.
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Master) VALUES ('K2', 'C1', 3, 1)");
    prompts.answer(ui::Answer::No);
    EXPECT_FALSE(grava(ficha(QDate(2026, 3, 4))).gravada());
    EXPECT_EQ(prompts.texts(), QStringList({"O contrato desta pasta não está ativo. Deseja continuar?"}));
}

TEST_P(SequenciaFichaTest, AnEditKeptOffTheContractsRulesKeepsItsValueButChargesTheCounters)
{
    db().exec("UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = 1");
    db().exec("UPDATE Rirod_Contratos SET Moeda = 'US$', FranquiaTetoFT = 1 WHERE Numero = 'K1'");
    regras->resposta.valorHora = 200;
    regras->resposta.valorHoraFaturavel = 200;
    regras->resposta.contrato = QStringLiteral("K1");
    regras->resposta.observacao = QStringLiteral("Teto atingido.");
    regras->governa = QStringLiteral("K1");
    const auto r = grava(ficha(QDate(2026, 3, 3), QStringLiteral("01:00")));
    ASSERT_TRUE(r.gravada());
    EXPECT_EQ(r.avisos, QStringList({"Atenção!\n\nTeto atingido."}));
    EXPECT_EQ(relida(r.numero).moeda, "US$");
    // Editing with the access: Yes keeps the typed value.
    acessoIgnora = true;
    FichaTempo f = relida(r.numero);
    // 500 differs from the contract's 200, so the stored values tell which of the two won.
    f.valor = reais(500);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(grava(f, relida(r.numero)).gravada());
    EXPECT_EQ(prompts.lastText(), "Você acaba de alterar a ficha tempo.\rDeseja também ignorar as regras do contrato?");
    EXPECT_EQ(relida(r.numero).valor, reais(500));
    EXPECT_EQ(relida(r.numero).valorT, reais(500));
    EXPECT_EQ(relida(r.numero).valorTSeFaturavel, reais(200));
    // One call for the insert and one for this edit: the contract is asked even when its value is
    // set aside, so its counter keeps moving.
    EXPECT_EQ(regras->chamadas, 2);
    // No: the contract's value.
    prompts.answer(ui::Answer::No);
    // Nothing is changed in this save, yet the question comes again and No brings the contract's
    // 200 back over the 500.
    ASSERT_TRUE(grava(relida(r.numero), relida(r.numero)).gravada());
    EXPECT_EQ(relida(r.numero).valor, reais(200));
}

TEST_P(SequenciaFichaTest, DeletingUnderTheContractGivesTheHoursBackInTheSameTransaction)
{
    db().exec("UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = 1");
    regras->resposta.valorHora = 300;
    regras->resposta.contrato = QStringLiteral("K1");
    const auto r = grava(ficha(QDate(2026, 3, 3)));
    ASSERT_TRUE(r.gravada());
    EXPECT_DOUBLE_EQ(horasLancadas(), 2);
    FichaTempo velha = relida(r.numero);
    velha.cliente = QStringLiteral("C2"); // changed meanwhile: nothing deleted, nothing given back
    EXPECT_FALSE(ApagaFichaTempo(db(), velha, {QStringLiteral("ana"), QStringLiteral("ANA")}));
    EXPECT_DOUBLE_EQ(horasLancadas(), 2);
    EXPECT_TRUE(ApagaFichaTempo(db(), relida(r.numero), {QStringLiteral("ana"), QStringLiteral("ANA")}));
    // The deletion makes the contract service run with exclusao set, which takes the 2 hours off
    // again.
    EXPECT_DOUBLE_EQ(horasLancadas(), 0);
}

TEST_P(SequenciaFichaTest, ClientRequirementsOfAccountAndRequester)
{
    // With contaPorSetor 1 an account is asked for only if the client has one for the entry's
    // sector: an account for 1.1 makes it required, one for 1.2 or none at all does not. Tobrin
    // changes the wording, not the rule.
    struct Caso {
        const char* instalacao;
        int pconta, solicitanteFt, contaPorSetor;
        const char* contaSetor; // an account of the client for this sector (null: none)
        const char* erro;
    } casos[] = {
        {"", 1, 0, 0, nullptr, "É necessário preencher a conta/identificador do cliente."},
        {"Tobrin", 1, 0, 0, nullptr, "É necessário preencher o caso do cliente."},
        {"", 1, 0, 1, nullptr, ""},
        {"", 1, 0, 1, "1.1", "É necessário preencher a conta/identificador do cliente."},
        {"", 1, 0, 1, "1.2", ""},
        {"", 0, 1, 0, nullptr, "E necessário preencher o solicitante."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.erro);
        instalacao = QString::fromLatin1(c.instalacao);
        // The account inserted for one case must not be there for the next.
        db().exec("DELETE FROM Rirod_ProjetoConta");
        db().exec("UPDATE Rirod_Default_ SET PRCONTA_SETOR = :s", {{"s", c.contaPorSetor}});
        db().exec("UPDATE Rirod_CliFor SET PConta = :p, SolicitanteFT = :s WHERE Codigo = 'C1'",
                  {{"p", c.pconta}, {"s", c.solicitanteFt}});
        if (c.contaSetor)
            db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Setor_Custo) VALUES ('C1', 'X', :s)",
                      {{"s", QString::fromLatin1(c.contaSetor)}});
        FichaTempo f = ficha(QDate(2026, 3, 3));
        f.setor = QStringLiteral("1.1");
        const auto r = grava(f);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.erro));
        EXPECT_EQ(r.gravada(), QByteArray(c.erro).isEmpty());
    }
}

TEST_P(SequenciaFichaTest, EditedTimesFollowTheWorkedTimeOrAskWithTheAccess)
{
    const auto r = grava(ficha(QDate(2026, 3, 3), QStringLiteral("01:00")));
    ASSERT_TRUE(r.gravada());
    FichaTempo f = relida(r.numero);
    // Only the worked time is changed; without the access the chargeable time is set to it, 01:00
    // becoming 02:00.
    f.tempoSimplificado = QStringLiteral("02:00");
    ASSERT_TRUE(grava(f, relida(r.numero)).gravada());
    EXPECT_EQ(relida(r.numero).tempo, "02:00");
    // With the access the billable time stays apart, after a question.
    acessoHoraCobravel = true;
    f = relida(r.numero);
    f.tempoSimplificado = QStringLiteral("03:00");
    prompts.answer(ui::Answer::No);
    EXPECT_FALSE(grava(f, relida(r.numero)).gravada());
    EXPECT_EQ(prompts.lastText(), "Quantidade de horas cobraveis diferente da hora trabalhada, confirma?");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(grava(f, relida(r.numero)).gravada());
    EXPECT_EQ(relida(r.numero).tempo, "02:00");
    EXPECT_EQ(relida(r.numero).tempoSimplificado, "03:00");
}

TEST_P(SequenciaFichaTest, TobrinRefusesAnEntryInAnInvoicedPeriod)
{
    instalacao = QStringLiteral("Tobrin");
    FichaTempo faturada = ficha(QDate(2026, 3, 3));
    faturada.fatura = QStringLiteral("F1");
    // The invoiced entry itself gets in because no invoiced one exists yet at that moment; from
    // then on 3 March is refused, while 4 March, with no invoice, is accepted.
    ASSERT_TRUE(grava(faturada).gravada());
    EXPECT_EQ(grava(ficha(QDate(2026, 3, 3))).mensagem, "Ficha em período já faturado. Impossível cadastrar.");
    EXPECT_TRUE(grava(ficha(QDate(2026, 3, 4))).gravada());
}

TEST_P(SequenciaFichaTest, AnotherUsersChangeStopsTheSaveWithItsFields)
{
    const auto r = grava(ficha(QDate(2026, 3, 3)));
    const FichaTempo lida = relida(r.numero);
    db().exec("UPDATE Rirod_FichaT SET Obs = 'outra', Setor = '1.2' WHERE Numero = :n", {{"n", r.numero}});
    FichaTempo f = lida;
    f.tempo = f.tempoSimplificado = QStringLiteral("03:00");
    const auto c = grava(f, lida);
    EXPECT_FALSE(c.gravada());
    // The message compares the record read with the row, so it lists Obs and Setor but not the
    // time changed in this edit.
    EXPECT_EQ(c.mensagem, "Esta ficha tempo foi alterada por outro usuário e a sua alteração não será gravada. Clique no botão "
                          "cancelar para recarregar as alterações.\n\nObs: \"\" foi alterado para \"outra\".\n\n"
                          "Setor: \"1.1\" foi alterado para \"1.2\".");
    EXPECT_EQ(relida(r.numero).tempo, "02:00");
}

TEST_P(SequenciaFichaTest, AnInactiveFolderBlocksOrWarnsByTheFirmsMode)
{
    db().exec("UPDATE Rirod_Pastas SET Status = 'Inativa' WHERE Codigo_Comp = 'P1'");
    FichaTempo f = ficha(QDate(2026, 3, 3));
    f.pasta = QStringLiteral("P1");
    // Mode 1 asks and saves on Yes; mode 2, set further down, refuses without an answer being
    // scripted.
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroInt) VALUES ('BloqueiaLancPastaInativa', 1)");
    prompts.answer(ui::Answer::No);
    EXPECT_FALSE(grava(f).gravada());
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(grava(f).gravada());
    db().exec("UPDATE Rirod_Parametros SET ParametroInt = 2 WHERE SiglaParametro = 'BloqueiaLancPastaInativa'");
    EXPECT_FALSE(grava(f).gravada());
    // Of the three attempts, one entry is stored: the one answered Yes.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_FichaT").toInt(), 1);
}

TEST_P(SequenciaFichaTest, HistoryTellsOfTheBlockAndTheReviewChangedInAnEdit)
{
    const auto r = grava(ficha(QDate(2026, 3, 3)));
    FichaTempo f = relida(r.numero);
    f.status = Bloqueado;
    f.revisado = true;
    ASSERT_TRUE(grava(f, relida(r.numero)).gravada());
    QString hist = relida(r.numero).hist;
    // The notes carry the moment of the save, so their fixed words and the user at the end are
    // checked, not the whole text.
    EXPECT_TRUE(hist.contains("Ficha Revisada em ")) << hist.toStdString();
    EXPECT_TRUE(hist.contains("Ficha bloqueada em ")) << hist.toStdString();
    EXPECT_TRUE(hist.endsWith(" por ana")) << hist.toStdString();
    f = relida(r.numero);
    f.status = OkParaCobranca;
    f.revisado = false;
    ASSERT_TRUE(grava(f, relida(r.numero)).gravada());
    hist = relida(r.numero).hist;
    EXPECT_TRUE(hist.contains("Revisão cancelada em ")) << hist.toStdString();
    EXPECT_TRUE(hist.contains("Ficha desbloqueada em ")) << hist.toStdString();
}

TEST_P(SequenciaFichaTest, ClientSectorAndUnitChecksOfANewEntry)
{
    // A stop shows up in one of two ways: as a message returned by the save, or as a prompt with
    // the message left empty. The inactive client is the second kind, told without a choice; hence
    // gravada is stated on its own and not derived from erro.
    struct Caso {
        const char* preparo;
        const char* setor;
        ui::Answer resposta;
        const char* erro;     // the refusal returned
        const char* pergunta; // what the user was told or asked
        bool gravada;
    } casos[] = {
        {"UPDATE Rirod_CliFor SET Status = 'Bloqueado' WHERE Codigo = 'C1'", "1.1", ui::Answer::Yes,
         "Cliente está bloqueado, não será possível lançar a FT.", "", false},
        {"UPDATE Rirod_CliFor SET Status = 'Inativo' WHERE Codigo = 'C1'", "1.1", ui::Answer::Yes, "",
         "Cliente não está Ativo, Operação Impossível.", false},
        {"UPDATE Rirod_Default_ SET obriga_unidade = 1", "1.1", ui::Answer::Yes, "\"Unidade\" é obrigatória.", "", false},
        {"", "", ui::Answer::Yes, "Setor de Custo tem que ser Preenchido.", "", false},
        {"UPDATE Rirod_Setor SET Ativo = 0 WHERE Codigo = '1.1'", "1.1", ui::Answer::No, "",
         "O Setor de Custo esta inativo. Deseja continuar?", false},
        {"UPDATE Rirod_Setor SET Ativo = 0 WHERE Codigo = '1.1'", "1.1", ui::Answer::Yes, "",
         "O Setor de Custo esta inativo. Deseja continuar?", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.preparo);
        // All three settings go back to normal first, so a case meets just its own preparation.
        db().exec("UPDATE Rirod_CliFor SET Status = 'Ativo'");
        db().exec("UPDATE Rirod_Default_ SET obriga_unidade = 0");
        db().exec("UPDATE Rirod_Setor SET Ativo = 1");
        if (*c.preparo) db().exec(QString::fromUtf8(c.preparo));
        prompts.clear();
        // An answer is queued for texts ending in a question mark; the other cases expect a
        // refusal or a notice that takes none.
        if (QByteArray(c.pergunta).endsWith('?')) prompts.answer(c.resposta);
        FichaTempo f = ficha(QDate(2026, 3, 3));
        f.setor = QString::fromLatin1(c.setor);
        const auto r = grava(f);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.erro));
        EXPECT_EQ(r.gravada(), c.gravada);
        EXPECT_EQ(prompts.texts().value(0), QString::fromUtf8(c.pergunta));
    }
}

TEST_P(SequenciaFichaTest, PellorTakesTheAccountsRequesterWhenTheUserAgrees)
{
    instalacao = QStringLiteral("Pellor");
    db().exec("UPDATE Rirod_CliFor SET SolicitanteFT = 1 WHERE Codigo = 'C1'");
    db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Solicitante, ativo) VALUES ('C1', 'X1', 'Maria', 'S')");
    FichaTempo f = ficha(QDate(2026, 3, 3));
    f.prConta = QStringLiteral("X1");
    f.solicitante = QStringLiteral("João");
    prompts.answer(ui::Answer::No);
    // No stops the save; it does not store the entry with João.
    EXPECT_FALSE(grava(f).gravada());
    EXPECT_EQ(prompts.lastText(), "O solicitante difere daquele informado no cadastro de Clientes.\rDeseja alterá-lo?");
    prompts.answer(ui::Answer::Yes);
    const auto r = grava(f);
    ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    EXPECT_EQ(relida(r.numero).solicitante, "Maria");
    // Elsewhere the requester typed stays, unasked.
    instalacao.clear();
    prompts.clear();
    EXPECT_EQ(relida(grava(f).numero).solicitante, "João");
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_P(SequenciaFichaTest, InstallationsNotesAndWarningsOfTheValue)
{
    // Velden: the contract's second note on its own line; the review's run names itself in the history.
    db().exec("UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = 1");
    regras->resposta.valorHora = 300;
    regras->resposta.contrato = QStringLiteral("K1");
    regras->resposta.observacao = QStringLiteral("Nota.");
    regras->resposta.observacao2 = QStringLiteral("Detalhe.");
    instalacao = QStringLiteral("Velden");
    // The request is built by hand because grava has no way to set recalculo.
    PedidoGravacao p;
    p.ficha = ficha(QDate(2026, 3, 3));
    p.recalculo.recalculaFranquiaPeriodo = true;
    const auto r = GravaFicha(db(), p, {QStringLiteral("ana"), QStringLiteral("ANA")});
    ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    const FichaTempo v = relida(r.numero);
    EXPECT_TRUE(v.hist.startsWith("Ficha Revisada em ")) << v.hist.toStdString();
    EXPECT_TRUE(v.hist.endsWith(" por ana: Nota.")) << v.hist.toStdString();
    // The second note goes to the description, under the first, while the history ends with the
    // first alone.
    EXPECT_EQ(v.obs, "Nota.\nDetalhe.");
    instalacao.clear();
    // An ordinary save without the flag leaves the contract's note as the whole history.
    EXPECT_EQ(relida(grava(ficha(QDate(2026, 3, 3))).numero).hist, "Nota.");
    // Abrell skips the warning of a value other than the lawyer's on a non-working day.
    db().exec("UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = 0, Naoutil = 50");
    FichaTempo sabado = ficha(QDate(2026, 3, 7));
    // 100 is neither the lawyer's 300 nor the 450 of a surcharged day.
    sabado.valor = reais(100);
    const QString aviso = "O valor da hora desta ficha não é o mesmo do cadastro do advogado. Verifique o valor. "
                          "A ficha esta sendo gravada mesmo assim";
    EXPECT_TRUE(grava(sabado).avisos.contains(aviso));
    instalacao = QStringLiteral("Abrell");
    EXPECT_FALSE(grava(sabado).avisos.contains(aviso));
}

TEST_P(SequenciaFichaTest, TheInsertionsAuditShowsTheHourlyValueAsTheTabShowsIt)
{
    // 1500 is high enough to need a thousands separator, so the audit text proves that the value
    // is formatted and not written raw.
    db().exec("UPDATE Rirod_Advogado SET Hora = 1500 WHERE Codigo = 'ANA'");
    const auto r = grava(ficha(QDate(2026, 3, 3), QStringLiteral("01:00")));
    ASSERT_TRUE(r.gravada());
    EXPECT_EQ(db().scalar("SELECT par2 FROM Rirod_AUDIT WHERE Operacao = 'Inserir'").toString(), "1.500,00-TC01:00-TT01:00");
}

TEST_P(SequenciaFichaTest, ATaskWithoutQuantityIsRefusedFirst)
{
    FichaTempo f = ficha(QDate(2026, 3, 3));
    f.tipoF = 1;
    // The client is missing too, so the message shows which check comes first. Its words also
    // differ from those VerificaTemposFicha gives for a missing quantity, so the refusal comes
    // from another check.
    f.cliente.clear();
    EXPECT_EQ(grava(f).mensagem, "Campo quantidade inválido!");
}

// Runs the sequence tests on the database engines; TEST_P bodies are not run without it. The plain
// TEST cases above need no database.
LAVRIX_INSTANTIATE_DB_TEST(SequenciaFichaTest);

} // namespace
