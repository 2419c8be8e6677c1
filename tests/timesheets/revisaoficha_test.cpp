// The time-sheet review on both engines: the list's conditions and looked-up
// values, marking reviewed, blocking and releasing, the reviewer's
// observation, the note removals, the no-check save and the recalculation
// under the contracts, contract by contract.
#include "fichafixture.h"
#include "timesheets/rules/revisaoficha.h"
#include "timesheets/rules/valorficha.h"

#include "core/serviceregistry.h"
#include "core/services/regrascontrato.h"
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

// Exercises the review of time sheets: finding main folders, the list with its filters, marking,
// blocking, editing, and recalculating amounts contract by contract. The fixture installs a save
// environment, the save sequence and RegrasRevisao, a contract service with a fixed price that
// also charges hours to Rirod_Contratos. Tests insert entries with insere and read them with
// lidas, as a user's list would hold them. They act on those copies and then read the rows again;
// a copy that no longer matches its row is how a change by someone else is noticed.
TEST(PastaPrincipalRevisao, TopmostAndFirstLevelOfAFolderAttachedTwice)
{
    // Each pair leads from an attached folder to its principal: NETA hangs under FILHA and FILHA
    // under MAE. Level 0 follows the chain to its end at MAE, level 1 gives FILHA.
    const QHash<QString, QString> ligacoes{{"NETA", "FILHA"}, {"FILHA", "MAE"}, {"A", "B"}, {"B", "A"}};
    EXPECT_EQ(PastaPrincipalDe(ligacoes, "NETA", 0), "MAE");
    EXPECT_EQ(PastaPrincipalDe(ligacoes, "NETA", 1), "FILHA");
    // A folder attached to nothing is its own main folder.
    EXPECT_EQ(PastaPrincipalDe(ligacoes, "SOLTA", 0), "SOLTA");
    EXPECT_EQ(PastaPrincipalDe(ligacoes, "A", 0), "B"); // a loop stops where it would come back
}

TEST(TempoDecimalRevisao, HoursAndMinutesOrNothing)
{
    // The minutes are divided by 60: 30 gives 0.5 and 45 gives 0.75. Text that is no time gives an
    // empty optional rather than 0, so it cannot pass for an entry of no length.
    EXPECT_DOUBLE_EQ(*TempoDecimal("01:30"), 1.5);
    EXPECT_DOUBLE_EQ(*TempoDecimal("10:45"), 10.75);
    EXPECT_FALSE(TempoDecimal("ab:cd"));
    EXPECT_FALSE(TempoDecimal(""));
}

// The contract rules: C1's entries under K1, C2's under K2; an entry of
// the refused client is not allowed. Each valuation charges the contract's
// counter so a rollback shows.
class RegrasRevisao : public core::RegrasContrato {
public:
    // The client whose valuations are answered with NaoPermitido; while it is empty, the named
    // clients are all priced.
    QString recusado;
    // The numbers valued without being edited, which is how entries in billing are counted but not
    // saved.
    QList<int> contadas;
    // Called in the middle of a valuation, so a test can change another row while the
    // recalculation is running.
    std::function<void(db::Database&, int)> aoValorar;
    QString Get_Contrato_Num(db::Database&, const core::ChavesContrato& c) override
    {
        // Any client other than C1 falls under K2.
        return c.cliente == QLatin1String("C1") ? QStringLiteral("K1") : QStringLiteral("K2");
    }
    core::TermosContrato Get_OK_Contrato_Operacao(db::Database&, const QString&, const QString&, const QString&, const QDate&) override
    {
        return {};
    }
    core::PrecoServico Get_Servico_Autorizada(db::Database&, const core::ChavesContrato&, const QString&, double) override { return {}; }
    core::ResultadoDespesa Get_Despesa_Autorizada(db::Database&, const core::PedidoDespesa&) override { return {}; }
    bool Multi_Contrato_WorkFlow(db::Database&, const core::MovimentacaoWorkflow&) override { return true; }
    core::ResultadoValorFT Get_Valor_FT(db::Database& db, const core::PedidoValorFT& p) override
    {
        core::ResultadoValorFT r;
        r.contrato = Get_Contrato_Num(db, p.chaves);
        if (!p.editando) contadas << p.numero;
        // Receives the run's own connection, so whatever the hook changes belongs to the open
        // transaction and is undone with it.
        if (aoValorar) aoValorar(db, p.numero);
        // The hours are charged before the refusal is decided below, so a refused entry would
        // leave its hours on the contract unless the contract is rolled back. 01:00 charges 60 /
        // 60.0 = 1; the 60.0 keeps half hours from being cut.
        db.exec("UPDATE Rirod_Contratos SET HorasLancadas = COALESCE(HorasLancadas, 0) + :m WHERE Numero = :k",
                {{"m", MinutosDe(p.tempo) / 60.0}, {"k", r.contrato}});
        r.valorHora = p.chaves.cliente == recusado ? core::ResultadoValorFT::NaoPermitido : 400;
        return r;
    }
};

class RevisaoFichaTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosFicha(db());
        // The environment is built on each call and reads acessoMesFechado at that moment, so a
        // test can grant the access between two saves.
        DefineAmbienteGravacaoFicha([this] {
            AmbienteGravacaoFicha a;
            a.acessoP6 = true;
            a.acessoMesFechado = acessoMesFechado;
            a.hoje = QDate(2026, 3, 6);
            // Months from March 2026 on are open; a date in February needs the closed-month
            // access.
            a.mesAberto = [](const QDate& d) { return d >= QDate(2026, 3, 1); };
            return a;
        });
        RegistraSequenciaGravacaoFicha();
        // The fixture keeps its own pointer to the installed service, so tests can set the refused
        // client or the hook while the service is in use.
        regras = std::make_shared<RegrasRevisao>();
        core::installService<core::RegrasContrato>(regras);
        db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, HorasLancadas) VALUES ('K1', 'C1', 1, 0), ('K2', 'C2', 1, 0)");
    }
    // GoogleTest also calls TearDown after a SetUp that returned early, so these removals have to
    // work when nothing was registered. Without them the next suite would find this fixture's
    // rules still installed.
    void TearDown() override
    {
        RemoveSequenciaGravacaoFicha();
        core::installService<core::RegrasContrato>(nullptr);
        DbTest::TearDown();
    }
    // Each call takes the next day, starting on 2 March, so insertion order is also date order.
    // extra is a raw SQL assignment list applied after the insert, for columns a test wants in a
    // given state without passing through the save.
    int insere(const QString& advogado, const QString& cliente, int status, const QString& extra = {})
    {
        FichaTempo f = test::fichaTeste(advogado, cliente, QDate(2026, 3, 2 + n++));
        f.status = status;
        // One hour makes the amount equal to the hourly price, so an entry valued at 400 is
        // recognised at once.
        f.tempo = f.tempoSimplificado = QStringLiteral("01:00");
        const int numero = InsereFicha(db(), f);
        if (!extra.isEmpty()) db().exec("UPDATE Rirod_FichaT SET " + extra + " WHERE Numero = :n", {{"n", numero}});
        return numero;
    }
    // Keeps the order of the numbers given and requires each of them to exist. The copies are
    // snapshots: later writes compare them with the rows.
    std::vector<FichaTempo> lidas(const QList<int>& numeros)
    {
        std::vector<FichaTempo> v;
        for (int numero : numeros) v.push_back(*LeFicha(db(), numero));
        return v;
    }
    // Sorted, so that only the selection is compared and not the list's order.
    QList<int> numeros(const FiltroRevisao& f, const UsuarioRevisao& u)
    {
        QList<int> l;
        for (const LinhaRevisao& r : ListaRevisao(db(), f, u)) l << r.ficha.numero;
        std::sort(l.begin(), l.end());
        return l;
    }
    double horas(const char* contrato)
    {
        return db().scalar("SELECT HorasLancadas FROM Rirod_Contratos WHERE Numero = :k", {{"k", contrato}}).toDouble();
    }
    // The number of days already used by insere; setting it back to 0 restarts the dates at 2
    // March.
    int n = 0;
    bool acessoMesFechado = false;
    std::shared_ptr<RegrasRevisao> regras;
    UsuarioFicha usuario{QStringLiteral("ana"), QStringLiteral("ANA")};
    // A fixed moment, so the stamps in the history can be compared letter by letter.
    QDateTime agora{QDate(2026, 3, 6), QTime(10, 0)};
};

TEST_P(RevisaoFichaTest, ListConditionsByAccessAndTheReviewsBoxes)
{
    const int anaOk = insere("ANA", "C1", 0);
    const int anaCobranca = insere("ANA", "C1", 1);
    const int biaRevisada = insere("BIA", "C2", 2, "Revisado_FT = 1, Setor = '1.2'");
    const int biaImportada = insere("BIA", "C3", 0, "FT_Externo = 1");
    // ana inserted this entry for another lawyer: without the access to all she must still see it,
    // while her own anaCobranca stays out because of its status 1.
    const int daAnaPorUsuario = insere("BIA", "C1", 2, "Usuario = 'ana'");
    struct Caso {
        const char* nome;
        bool todas;
        int status;
        bool naoRevisados, importadas;
        QString setor;
        bool grupo;
        // Written in insertion order, which must also be ascending number order to agree with the
        // sorted result.
        QList<int> esperados;
    } casos[] = {
        {"own entries, 0 or 2 whatever is chosen", false, 1, false, false, {}, false, {anaOk, daAnaPorUsuario}},
        {"every status with the access", true, StatusTodos, false, false, {}, false,
         {anaOk, anaCobranca, biaRevisada, biaImportada, daAnaPorUsuario}},
        {"status 1 with the access", true, 1, false, false, {}, false, {anaCobranca}},
        {"not reviewed only", true, StatusOkBloqueado, true, false, {}, false, {anaOk, biaImportada, daAnaPorUsuario}},
        {"imported only", true, StatusTodos, false, true, {}, false, {biaImportada}},
        {"sector group", true, StatusTodos, false, false, "1", true,
         {anaOk, anaCobranca, biaRevisada, biaImportada, daAnaPorUsuario}},
        {"sector exactly", true, StatusTodos, false, false, "1.2", false, {biaRevisada}},
    };
    for (const Caso& c : casos) {
        FiltroRevisao f;
        f.pesquisa.status = c.status;
        f.pesquisa.setor = c.setor;
        // The flag turns the sector from an exact code into a group: 1 then takes in biaRevisada's
        // 1.2, while 1.2 without the flag matches only that entry.
        f.pesquisa.todosSetoresGrupo = c.grupo;
        f.somenteNaoRevisados = c.naoRevisados;
        f.somenteImportadas = c.importadas;
        UsuarioRevisao u{"ana", "ANA", c.todas, {}};
        EXPECT_EQ(numeros(f, u), c.esperados) << c.nome;
    }
}

TEST_P(RevisaoFichaTest, ListRowsCarryTheFoldersMainFoldersProcessAndDecimalHours)
{
    // Two different process numbers, so the result shows which one is used: the list gives 333,
    // from NumPrc3.
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, NumPrc1, NumPrc3) VALUES "
              "('P3', 'P3', 3, 'C1', 'Apenso do apenso', '111', '333')");
    // P3 hangs under P2 and P2 under P1, so an entry on P3 has P1 as its main folder and P2 at the
    // level between.
    db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('P1', 'P2'), ('P2', 'P3')");
    insere("ANA", "C1", 0, "Pasta = 'P3', Tempo = '02:15'");
    FiltroRevisao f;
    const auto linhas = ListaRevisao(db(), f, {"ana", "ANA", true, {}});
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].pastaPrincipal, "P1");
    EXPECT_EQ(linhas[0].pastaPrincipalNivel, "P2");
    EXPECT_EQ(linhas[0].numProcesso, "333");
    EXPECT_EQ(linhas[0].descPasta, "Apenso do apenso");
    EXPECT_EQ(linhas[0].cliExt, "Cliente Um");
    // 02:15 is 2 + 15/60. value_or(0) turns a missing value into a failed comparison instead of
    // reading an empty optional.
    EXPECT_DOUBLE_EQ(linhas[0].tempoTime.value_or(0), 2.25);
}

TEST_P(RevisaoFichaTest, MarkingReviewedLeavesReviewedRowsAlone)
{
    // Its history must come back as it is; a second review stamp would show here.
    const int revisada = insere("ANA", "C1", 0, "Revisado_FT = 1, Hist = 'antes'");
    const int nova = insere("ANA", "C1", 0, "FT_Externo = 1");
    EXPECT_EQ(MarcaRevisadas(db(), lidas({revisada, nova}), usuario, agora), 1);
    EXPECT_EQ(LeFicha(db(), revisada)->hist, "antes");
    const FichaTempo f = *LeFicha(db(), nova);
    EXPECT_TRUE(f.revisado);
    // Marking an imported entry as reviewed also clears its imported flag.
    EXPECT_EQ(f.ftExterno, 0);
    // With no earlier history the stamp is the whole text, without a leading line break.
    EXPECT_EQ(f.hist, "Ficha Revisada em 06/03/2026 10:00:00 por ana");
}

TEST_P(RevisaoFichaTest, BlockingSwitchesZeroAndTwoSkipsOthersAndRowsChangedElsewhere)
{
    const int ok = insere("ANA", "C1", 0);
    const int bloqueada = insere("ANA", "C1", 2);
    const int cobranca = insere("ANA", "C1", 1);
    const int cancelada = insere("ANA", "C1", 3);
    const int mudada = insere("ANA", "C1", 0);
    // Read before the other user's update, so the copy of mudada is out of date when the switch is
    // made.
    const auto selecao = lidas({ok, bloqueada, cobranca, cancelada, mudada});
    db::Database outra = secondConnection();
    outra.exec("UPDATE Rirod_FichaT SET Obs = 'outro' WHERE Numero = :n", {{"n", mudada}});
    // 0 becomes 2 and 2 becomes 0. Statuses 1 and 3 are passed over and are not in the count, and
    // the stale row is reported without stopping the others.
    const ResultadoCobranca r = AlternaCobranca(db(), selecao, usuario, agora);
    EXPECT_EQ(r.alteradas, 2);
    EXPECT_EQ(r.alteradasPorOutro, QList<int>{mudada});
    EXPECT_EQ(MensagemAlteradaPorOutro(mudada),
              QString("A ficha tempo %1 foi alterada por outro usuário e a sua alteração não será gravada.").arg(mudada));
    EXPECT_EQ(LeFicha(db(), ok)->status, Bloqueado);
    EXPECT_EQ(LeFicha(db(), ok)->hist, "Ficha bloqueada em 06/03/2026 10:00:00 por ana");
    EXPECT_EQ(LeFicha(db(), bloqueada)->status, OkParaCobranca);
    EXPECT_EQ(LeFicha(db(), bloqueada)->hist, "Ficha desbloqueada em 06/03/2026 10:00:00 por ana");
    for (int numero : {cobranca, cancelada}) EXPECT_EQ(LeFicha(db(), numero)->hist, "");
    // The other user's version of the row stands, with its status untouched.
    EXPECT_EQ(LeFicha(db(), mudada)->status, OkParaCobranca);
}

TEST_P(RevisaoFichaTest, AnObservationKeepsALongHistoryWhole)
{
    const QString longa(5000, QLatin1Char('h'));
    const int numero = insere("ANA", "C1", 0, "Revisado_FT = 1");
    db().exec("UPDATE Rirod_FichaT SET Hist = :h WHERE Numero = :n", {{"h", longa}, {"n", numero}});
    AdicionaObservacao(db(), numero, "Conferir com o cliente", usuario, agora);
    const FichaTempo f = *LeFicha(db(), numero);
    // The old text comes first, then the observation, then the stamp, each on its own line; the
    // 5000 characters show that nothing is cut on the way.
    EXPECT_EQ(f.hist, longa + "\nConferir com o cliente\nObservação incluída em 06/03/2026 10:00:00 por ana");
    EXPECT_TRUE(f.possuiObs);
    // The entry had been reviewed; a new observation takes the mark away, so it counts as not
    // reviewed again.
    EXPECT_FALSE(f.revisado);
}

TEST_P(RevisaoFichaTest, NoteRemovalsInTheirOrder)
{
    struct Caso {
        NotaRemovida nota;
        QString digitado, obs, fica;
    } casos[] = {
        {NotaRemovida::DentroDaFranquia, "10", "primeira\nFicha dentro da franquia de 10 horas.\nultima", "primeiraultima"},
        {NotaRemovida::DentroDaFranquia, "10", "texto\nRevisão de Ficha Tempo: Ficha dentro da franquia de 10 horas.", "texto"},
        {NotaRemovida::ForaDaFranquia, "8", "texto\nFicha fora da franquia de 8 horas.", "texto\n"},
        {NotaRemovida::TextoLivre, "(x)", "a\n(x)\nb (x)", "ab "},
        {NotaRemovida::DentroDaFranquia, "", "Ficha dentro da franquia de  horas.", "Ficha dentro da franquia de  horas."},
    };
    for (const Caso& c : casos) {
        const int numero = insere("ANA", "C1", 0);
        db().exec("UPDATE Rirod_FichaT SET Obs = :o WHERE Numero = :n", {{"o", c.obs}, {"n", numero}});
        // The texts are removed one after another, so a form with line breaks has to come before
        // the bare note; the other way round the breaks would be left standing.
        RemoveTextosDescricao(db(), {numero}, TextosDaRemocao(c.nota, c.digitado));
        EXPECT_EQ(LeFicha(db(), numero)->obs, c.fica) << c.obs.toStdString();
    }
    // The counts pin down how many written forms of each note are looked for, so losing one is
    // noticed even if no sample text uses it.
    EXPECT_EQ(TextosDaRemocao(NotaRemovida::DentroDaFranquia, "10").size(), 6);
    EXPECT_EQ(TextosDaRemocao(NotaRemovida::ForaDaFranquia, "10").size(), 4);
}

TEST_P(RevisaoFichaTest, NoCheckSaveStillHoldsTheClosedMonthAndRefusesForeignFolderClients)
{
    const int numero = insere("ANA", "C1", 0);
    // The edit needs both versions: lida tells what the row looked like when read, editada what it
    // should become.
    FichaTempo lida = *LeFicha(db(), numero);
    FichaTempo editada = lida;
    editada.data = QDate(2026, 2, 20);
    editada.valor = Currency::fromDouble(200);
    editada.tempo = QStringLiteral("01:30");
    EdicaoRevisao e;
    e.semChecagem = true;
    // Skipping the checks does not skip the closed month: 20 February is refused and the stored
    // date stays at 2 March.
    EXPECT_FALSE(GravaEdicaoRevisao(db(), editada, lida, e, usuario).gravada());
    EXPECT_EQ(LeFicha(db(), numero)->data, QDate(2026, 3, 2));
    acessoMesFechado = true;
    const auto r = GravaEdicaoRevisao(db(), editada, lida, e, usuario);
    ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    // The amount is still worked out on this save: 200 an hour for 01:30 is 200 x 1.5 = 300.
    EXPECT_EQ(LeFicha(db(), numero)->valorT, Currency::fromDouble(300));
    // The folder of another client, without the entry's client among its co-litigants.
    lida = *LeFicha(db(), numero);
    // Both copies start from the fresh read, because the save above changed the row and the old
    // copy would no longer match it.
    editada = lida;
    editada.pasta = QStringLiteral("P2");
    EXPECT_EQ(GravaEdicaoRevisao(db(), editada, lida, e, usuario).mensagem,
              QString("Cliente da ficha 'Número.:%1', é diferente do cliente associado na pasta.").arg(numero));
    // Making C1 a co-litigant of P2 is enough for the very same edit to pass.
    db().exec("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente) VALUES ('P2', 'C1')");
    EXPECT_TRUE(GravaEdicaoRevisao(db(), editada, lida, e, usuario).gravada());
    // In billing: never edited here.
    db().exec("UPDATE Rirod_FichaT SET Status = 1 WHERE Numero = :n", {{"n", numero}});
    lida = *LeFicha(db(), numero);
    EXPECT_EQ(GravaEdicaoRevisao(db(), lida, lida, e, usuario).mensagem, "Fichas em cobrança não podem ser alteradas");
}

TEST_P(RevisaoFichaTest, RecalculationGoesContractByContractAndARefusalKeepsEarlierContracts)
{
    db().exec("UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = 1");
    const int k1a = insere("ANA", "C1", 0, "FT_Externo = 1");
    const int k2 = insere("ANA", "C2", 0);
    const int k1b = insere("ANA", "C1", 2);
    const int emCobranca = insere("ANA", "C1", 1);
    // The list is an output: whatever it held before is cleared, even when there is nothing to
    // recalculate.
    QStringList contratos{"velho"};
    // An empty list saves nothing.
    EXPECT_EQ(RecalculaContratos(db(), {}, {}, usuario, contratos).gravadas, 0);
    EXPECT_TRUE(contratos.isEmpty());
    regras->recusado = QStringLiteral("C2");
    OpcoesRecalculo o;
    // The imported entries keep their flag on this run, although they are valued and saved like
    // the others.
    o.aceitaImportadas = false;
    const auto gravacoes = [this] {
        return db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Gravar'").toInt();
    };
    // Only the difference is compared, so audit rows written earlier do not matter.
    const int gravacoesAntes = gravacoes();
    // k2 is handed over first, yet K1 is worked first: its two entries are saved and kept, and
    // then the refusal of C2 stops the run at k2. The entry in billing is neither saved nor
    // counted, as the distributed franchise is off.
    const auto r = RecalculaContratos(db(), lidas({k2, k1b, emCobranca, k1a}), o, usuario, contratos);
    EXPECT_TRUE(r.interrompido);
    EXPECT_EQ(r.numeroRecusado, k2);
    EXPECT_EQ(r.gravadas, 2);
    EXPECT_EQ(gravacoes() - gravacoesAntes, 2); // the earlier contract's rows, kept through the stop
    EXPECT_EQ(r.contadas, 0);
    for (int numero : {k1a, k1b}) EXPECT_EQ(LeFicha(db(), numero)->valorT, Currency::fromDouble(400)) << numero;
    EXPECT_EQ(LeFicha(db(), k1a)->ftExterno, 1); // the question was answered No
    // 225 is the amount these entries had before the run, so it means untouched.
    EXPECT_EQ(LeFicha(db(), k2)->valorT, Currency::fromDouble(225));
    EXPECT_EQ(LeFicha(db(), emCobranca)->valorT, Currency::fromDouble(225));
    EXPECT_DOUBLE_EQ(horas("K1"), 2);
    // The valuation of k2 had already charged an hour to K2; 0 shows that this contract's
    // transaction was rolled back.
    EXPECT_DOUBLE_EQ(horas("K2"), 0);
    // With the distributed franchise an entry in billing is counted, not saved.
    regras->recusado.clear();
    o.franquiaDistribuida = true;
    o.aceitaImportadas = true;
    const auto d = RecalculaContratos(db(), lidas({k1a, emCobranca}), o, usuario, contratos);
    EXPECT_FALSE(d.interrompido);
    EXPECT_EQ(d.gravadas, 1);
    EXPECT_EQ(d.contadas, 1);
    // Only the entry in billing was valued as not being edited; k1a was valued for a save and is
    // not in this list.
    EXPECT_EQ(regras->contadas, QList<int>{emCobranca});
    EXPECT_EQ(LeFicha(db(), emCobranca)->valorT, Currency::fromDouble(225));
    EXPECT_EQ(LeFicha(db(), k1a)->ftExterno, 0);
}

TEST_P(RevisaoFichaTest, ACancelledRecalculationLeavesEveryEntryAsItWas)
{
    db().exec("UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = 1");
    const int k1a = insere("ANA", "C1", 0, "FT_Externo = 1");
    const int k1b = insere("ANA", "C1", 2);
    const int k2 = insere("ANA", "C2", 0);
    // Takes in amounts, imported flags, the number of audit rows and K1's hours, so a trace left
    // in any of them makes the two snapshots differ.
    const auto retrato = [this] {
        QStringList l;
        db::Query q = db().select("SELECT Numero, ValorT, FT_Externo FROM Rirod_FichaT ORDER BY Numero");
        while (q.next()) l << q.value(0).toString() + '|' + q.value(1).toString() + '|' + q.value(2).toString();
        l << db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT").toString() << QString::number(horas("K1"));
        return l;
    };
    const QStringList antes = retrato();
    QStringList contratos{"velho"};
    OpcoesRecalculo o;
    QList<std::pair<int, int>> avisos;
    // Cancelled after the second entry: the first contract was done already.
    o.avanca = [&](int feitas, int total) {
        avisos.append({feitas, total});
        // Called after each entry with the number done and the total; false cancels. The calls are
        // (1, 3) and (2, 3), and the third entry is not reached.
        return feitas < 2;
    };
    const auto r = RecalculaContratos(db(), lidas({k1a, k1b, k2}), o, usuario, contratos);
    EXPECT_TRUE(r.cancelado);
    // A cancel undoes the contract already finished too, unlike a refusal, which keeps the earlier
    // contracts.
    EXPECT_EQ(r.gravadas, 0);
    EXPECT_EQ((QList<std::pair<int, int>>{{1, 3}, {2, 3}}), avisos);
    EXPECT_EQ(retrato(), antes);
    EXPECT_EQ(contratos, QStringList());
    // Run to the end, the same entries change.
    o.avanca = [](int, int) { return true; };
    // The same entries can be valued right after the cancel, which shows that no lock or half-made
    // change was left.
    EXPECT_EQ(RecalculaContratos(db(), lidas({k1a, k1b, k2}), o, usuario, contratos).gravadas, 3);
    EXPECT_NE(retrato(), antes);
}

TEST_P(RevisaoFichaTest, AFewHundredEntriesAreWrittenAsSavingEachAloneWroteThem)
{
    db().exec("UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = 1");
    std::vector<FichaTempo> listadas;
    for (int i = 0; i < 240; ++i) {
        // The remainders mix the properties independently: odd i goes to C1 and even to C2, 120
        // entries each, over five days in March, so many share a date and are ordered by number.
        FichaTempo f = test::fichaTeste(i % 3 ? "ANA" : "BIA", i % 2 ? "C1" : "C2", QDate(2026, 3, 2 + i % 5));
        // Only statuses 0 and 2 occur, because all 240 entries have to be saved; one in billing
        // would be passed over.
        f.status = i % 7 == 0 ? 2 : 0;
        f.tempo = f.tempoSimplificado = i % 4 ? QStringLiteral("01:00") : QStringLiteral("00:30");
        const int numero = InsereFicha(db(), f);
        if (i % 5 == 0) db().exec("UPDATE Rirod_FichaT SET FT_Externo = 1 WHERE Numero = :n", {{"n", numero}});
        // Texts an array literal could take for syntax, no history, a
        // contract stored already (its update writes one column fewer).
        if (i % 6 == 0) db().exec("UPDATE Rirod_FichaT SET Obs = :o WHERE Numero = :n", {{"o", "a,b {c} \"d\" \\ NULL"}, {"n", numero}});
        // Placed after the update for i % 5 so that it prevails where both apply: at i = 45 the
        // imported flag goes from 1 to NULL.
        if (i % 9 == 0) db().exec("UPDATE Rirod_FichaT SET Hist = NULL, FT_Externo = NULL WHERE Numero = :n", {{"n", numero}});
        if (i % 4 == 1) db().exec("UPDATE Rirod_FichaT SET contrato = :k WHERE Numero = :n", {{"k", i % 2 ? "K1" : "K2"}, {"n", numero}});
    }
    for (const FichaTempo& f : lidas(numeros({}, {QStringLiteral("ana"), QStringLiteral("ANA"), true, {}}))) listadas.push_back(f);
    // Confirms that the list dropped none of the entries before the two ways of saving are
    // compared.
    ASSERT_EQ(listadas.size(), 240u);
    const auto retrato = [this] {
        QStringList l;
        // The time sheets are compared in all their columns. The audit names its columns and uses
        // id_audit only for the order, since generated keys need not be the same again after a
        // rollback.
        for (const char* sql : {"SELECT * FROM Rirod_FichaT ORDER BY Numero",
                                "SELECT usuario, Arquivo, Operacao, par1, par2, Cliente, valor FROM Rirod_AUDIT ORDER BY id_audit",
                                "SELECT Numero, HorasLancadas FROM Rirod_Contratos ORDER BY Numero"}) {
            db::Query q = db().select(sql);
            while (q.next()) {
                QStringList linha;
                for (int c = 0; c < q.columnCount(); ++c) linha << q.value(c).toString();
                l << linha.join('|');
            }
        }
        return l;
    };
    // Each entry saved by itself, contract by contract and by date, as the
    // recalculation saved them before its reads were kept for the run.
    QStringList cadaUma;
    {
        // Encloses the whole reference run, so it can be undone once its snapshot is taken and the
        // recalculation starts from the same rows.
        db::Transaction t(db());
        // A std::map walks K1 before K2, and the order of the audit rows depends on that.
        std::map<QString, std::vector<FichaTempo>> porContrato;
        for (const FichaTempo& f : listadas) porContrato[f.cliente == "C1" ? "K1" : "K2"].push_back(f);
        QStringList contratos;
        for (auto& [k, fichas] : porContrato) {
            std::stable_sort(fichas.begin(), fichas.end(), [](const FichaTempo& a, const FichaTempo& b) {
                // By date and then by number; the audit shows the order of the saves, so it must
                // agree with the recalculation's.
                return a.data != b.data ? a.data < b.data : a.numero < b.numero;
            });
            std::vector<PedidoGravacao> pedidos;
            for (const FichaTempo& f : fichas) {
                PedidoGravacao p;
                p.ficha = f;
                p.lida = f;
                p.suprimePerguntas = true;
                p.operacaoAuditoria = QStringLiteral("Gravar");
                p.recalculo = {true, false, false, &contratos, f.contrato};
                // The steps before saving run for the whole contract first, and the writes follow
                // in the loop below. A returned value would be a refusal, and none is expected.
                ASSERT_FALSE(ExecutaPassosAntesGravar(db(), p, usuario));
                p.verifica = false;
                pedidos.push_back(p);
            }
            // One inner transaction per contract; its commit stays subject to the rollback of the
            // outer one.
            db::Transaction porK(db());
            for (PedidoGravacao& p : pedidos) {
                const ResultadoGravacaoFicha g = GravaFicha(db(), p, usuario);
                ASSERT_TRUE(g.gravada()) << g.mensagem.toStdString();
                // Clears the imported flag entry by entry; the run with default options has to
                // arrive at the same flags.
                AceitaImportadas(db(), {g.numero});
            }
            porK.commit();
        }
        cadaUma = retrato();
        // The snapshot is already in memory, so undoing the rows here loses nothing.
        t.rollback();
    }
    QStringList contratos;
    const auto r = RecalculaContratos(db(), listadas, {}, usuario, contratos);
    EXPECT_EQ(r.gravadas, 240);
    EXPECT_EQ(retrato(), cadaUma);
}

TEST_P(RevisaoFichaTest, AnEntryChangedSinceTheListWasReadStopsTheRecalculationAtIt)
{
    // Every field the check compares, changed by another user after the list.
    const std::pair<const char*, const char*> mudancas[] = {
        {"Obs", "Obs = 'mudou'"},         {"Advogado", "Advogado = 'BIA'"},   {"Cliente", "Cliente = 'C9'"},
        {"Data", "Data = :d"},            {"Tipo", "Tipo = 'OUTRO'"},         {"TempoSimplificado", "TempoSimplificado = '09:09'"},
        {"Tempo", "Tempo = '09:09'"},     {"Quant", "Quant = 7"},             {"Valor", "Valor = 777"},
        {"Fatura", "Fatura = 'F1'"},        {"Setor", "Setor = 'S9'"},
        {"Unidade", "Unidade = 'U9'"},    {"PRConta", "PRConta = 'CT9'"},     {"Pasta", "Pasta = 'P9'"},
        {"Solicitante", "Solicitante = 'Rui'"}, {"Contrato", "contrato = 'K9'"}, {"Instancia", "Instancia = 'I9'"}, {"Status", "Status = 3"}};
    // The first text of each pair is the name the message must show, the second the SQL that makes
    // the change.
    for (const auto& [campo, mudanca] : mudancas) {
        db::Transaction caso(db()); // each field over the same fixture, on the same days
        // The rollback removes the rows but not this counter; without the reset the dates would
        // move on with each field.
        n = 0;
        const int k1a = insere("ANA", "C1", 0);
        const int k1b = insere("ANA", "C1", 0);
        const int k2 = insere("ANA", "C2", 0);
        // Taken before the change, so only the copy of k1b differs from its row.
        const std::vector<FichaTempo> listadas = lidas({k1a, k1b, k2});
        // The date is bound as a parameter, not written as text, and :d is supplied only when the
        // statement contains it.
        db().exec(QStringLiteral("UPDATE Rirod_FichaT SET %1 WHERE Numero = :n").arg(QLatin1String(mudanca)),
                  QString(mudanca).contains(":d") ? db::Params{{"n", k1b}, {"d", QDateTime(QDate(2025, 1, 5), QTime(0, 0))}}
                                                  : db::Params{{"n", k1b}});
        QStringList contratos;
        const auto r = RecalculaContratos(db(), listadas, {}, usuario, contratos);
        EXPECT_TRUE(r.interrompido) << campo;
        EXPECT_EQ(r.numeroRecusado, k1b) << campo;
        EXPECT_TRUE(r.mensagem.contains(QLatin1String(campo) + QStringLiteral(": "))) << campo << ": " << r.mensagem.toStdString();
        EXPECT_EQ(r.gravadas, 0) << campo; // K1 was the first contract
        // k1a comes before k1b but shares its contract, so it keeps its old amount as well.
        EXPECT_EQ(LeFicha(db(), k1a)->valorT, listadas[0].valorT) << campo;
        caso.rollback();
    }
}

// The contract's updates go together at its end, each still found by the
// entry as it was read: one whose row another user changed after the checks
// stops the run at it, its contract rolled back, the earlier one kept.
TEST_P(RevisaoFichaTest, AnEntryChangedAfterTheChecksStopsTheRunAtItWithItsContractUndone)
{
    db().exec("UPDATE Rirod_Default_ SET Forca_cumprimento_Contr = 1");
    const int k1a = insere("ANA", "C1", 0);
    const int k2a = insere("ANA", "C2", 0);
    const int k2b = insere("ANA", "C2", 0);
    const int k2c = insere("ANA", "C2", 0);
    const std::vector<FichaTempo> listadas = lidas({k1a, k2a, k2b, k2c});
    // Valuing k2a, another user's change moves k2b to another lawyer.
    regras->aoValorar = [&](db::Database& banco, int numero) {
        // The checks of the contract have passed by now, so the difference is found only when k2b
        // is written: its row no longer has the lawyer it was read with.
        if (numero == k2a) banco.exec("UPDATE Rirod_FichaT SET Advogado = 'BIA' WHERE Numero = :n", {{"n", k2b}});
    };
    QStringList contratos;
    const auto r = RecalculaContratos(db(), listadas, {}, usuario, contratos);
    EXPECT_TRUE(r.interrompido);
    EXPECT_EQ(r.numeroRecusado, k2b);
    // A change met at the write gives this fixed message, whereas one found by the checks names
    // the field.
    EXPECT_EQ(r.mensagem, MensagemFichaConcorrente());
    EXPECT_EQ(r.gravadas, 1); // K1's entry
    EXPECT_EQ(LeFicha(db(), k1a)->valorT, Currency::fromDouble(400));
    // Positions 1 and 3 are k2a and k2c, the neighbours of the changed entry: neither keeps a new
    // amount once the contract is undone.
    for (int i : {1, 3}) EXPECT_EQ(LeFicha(db(), listadas[i].numero)->valorT, listadas[i].valorT) << i;
    EXPECT_EQ(LeFicha(db(), k2b)->advogado, QStringLiteral("ANA")); // the change was undone with the contract
    // K1's single hour stays, while the hours charged to K2 by its valuations are gone with the
    // rollback.
    EXPECT_DOUBLE_EQ(horas("K1"), 1);
    EXPECT_DOUBLE_EQ(horas("K2"), 0);
}

// Runs the parameterised tests; the plain TEST cases at the top need no instantiation.
LAVRIX_INSTANTIATE_DB_TEST(RevisaoFichaTest);

} // namespace
