// Robot events over the folders: the search's filters, the keyword that
// chooses an event's movement code, and the import of one event with its
// mark and its link to the folder movement.
#include "vigilotest.h"

#include "core/serviceregistry.h"
#include "core/services/regrasmovimentacao.h"
#include "monitoring/data/eventosvigilo.h"
#include "monitoring/rules/importacaovigilo.h"
#include "platform/db/query.h"

#include <algorithm>
#include <functional>

namespace lavrix::test {
namespace {

using namespace monitoring;

// One row of the keyword table: the rules, the event's text and the code expected, where an empty
// esperado means that no rule applies. nome is only printed on a failure.
struct CasoPalavra {
    const char* nome;
    QList<RegraMovPalavra> regras;
    QString texto;
    QString esperado;
};

// Needs no database: the choice of the code works on the rules and the text it is given.
class PalavraChaveTest : public ::testing::TestWithParam<CasoPalavra> {};

TEST_P(PalavraChaveTest, ChoosesTheCode)
{
    EXPECT_EQ(CodMovEvento(GetParam().regras, GetParam().texto), GetParam().esperado) << GetParam().nome;
}

// Each rule is its id, its keyword and its movement code. The first keyword is contained in the
// second, so a text with the longer one matches both, and "Todas" is the catch-all. The hearing
// test uses the list too, as one without a hearing rule.
const QList<RegraMovPalavra> aninhadas{{1, QStringLiteral("Sentença"), QStringLiteral("1.01")},
                                       {2, QStringLiteral("Sentença publicada"), QStringLiteral("1.02")},
                                       {3, QStringLiteral("Todas"), QStringLiteral("9.99")}};

// In the first case "Sentença" (8 characters) and "Sentença publicada" (18) both match, case and
// accents aside, and the longer gives 1.02. Read as a pattern, "50%" would match 5000 and "[abc]"
// a single a; both must be literal. "Recurso" and "Juntada" have 7 characters each, so id 4 wins
// over id 7 although it is listed second. The tests are named by index because googletest names
// take no blanks or colons, which nome has.
INSTANTIATE_TEST_SUITE_P(
    Casos, PalavraChaveTest,
    ::testing::Values(
        CasoPalavra{"the longer of nested keywords", aninhadas, QStringLiteral("SENTENCA PUBLICADA no diário"),
                    QStringLiteral("1.02")},
        CasoPalavra{"no keyword: the catch-all", aninhadas, QStringLiteral("Juntada de petição"), QStringLiteral("9.99")},
        CasoPalavra{"neither: empty", {{1, QStringLiteral("Sentença"), QStringLiteral("1.01")}},
                    QStringLiteral("Juntada"), QString()},
        CasoPalavra{"the hearing keyword never chosen",
                    {{1, QStringLiteral("[PROX.AUDIENCIA]"), QStringLiteral("5.01")}},
                    QStringLiteral("Designada [PROX.AUDIENCIA] para maio"), QString()},
        CasoPalavra{"percent taken literally", {{1, QStringLiteral("50%"), QStringLiteral("2.01")}},
                    QStringLiteral("Multa de 5000 reais"), QString()},
        CasoPalavra{"percent found", {{1, QStringLiteral("50%"), QStringLiteral("2.01")}},
                    QStringLiteral("Redução de 50% da multa"), QStringLiteral("2.01")},
        CasoPalavra{"brackets taken literally", {{1, QStringLiteral("[abc]"), QStringLiteral("2.02")}},
                    QStringLiteral("texto com a"), QString()},
        CasoPalavra{"equal lengths: the lower id", {{7, QStringLiteral("Recurso"), QStringLiteral("3.07")},
                                                   {4, QStringLiteral("Juntada"), QStringLiteral("3.04")}},
                    QStringLiteral("Juntada de Recurso"), QStringLiteral("3.04")}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(PalavraChaveAudiencia, FindsTheHearingRule)
{
    // The keyword is in lower case here and in capitals in the table above, so the search for it
    // must ignore case. This is how the hearing code is reached, as CodMovEvento passes that rule
    // over.
    EXPECT_EQ(RetCodMovProximaAudiencia({{1, QStringLiteral("Sentença"), QStringLiteral("1.01")},
                                         {2, QStringLiteral("[prox.audiencia]"), QStringLiteral("5.01")}}),
              QStringLiteral("5.01"));
    EXPECT_TRUE(RetCodMovProximaAudiencia(aninhadas).isEmpty());
}

// Rules of a new movement that drop it silently.
class RegrasQueDescartam : public core::RegrasMovimentacao {
public:
    // Returning false is what drops the movement: the import then gives no ident but still marks
    // the event, as DroppedMovementStillMarksTheEvent checks.
    bool AplicaRegras(db::Database&, const core::MovimentacaoInserida&) override { return false; }
};

// Fixture with one folder, P-1, and three robot events: 101 not imported, 102 already imported,
// 103 on a movement without a folder. Tests find events by the robot's id, known beforehand, and
// hand the local codigo, which the database generates, to the import functions.
class EventosVigiloTest : public VigiloTest {
protected:
    void SetUp() override
    {
        VigiloTest::SetUp();
        // A skip in the base SetUp only leaves that function, so this one must look for it before
        // it touches the database.
        if (IsSkipped()) return;
        cadastrosBasicos();
        // The second movement has a null codigo_comp, so its event can be joined to no folder. The
        // first carries the hearing date that ResultRow reads, and peca 0, which makes its events
        // plain movements and not documents.
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ADV1', 'Ana Prado', 'Ativo');"
            "INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível');"
            "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status, Advogado, Setor, Tribunal, Comarca) "
            "VALUES ('P-1', 'P-1', 'P-1', 'C1', 'Ativa', 'ADV1', 'S1', 'TJ.SP', 'Campinas');"
            "INSERT INTO Rirod_PluvoMovimento (chave, codigo_comp, nr_processo, sigla_orgao, peca, data_audiencia) VALUES "
            "('Tessar_And_00012345520208260100', 'P-1', '0001234-55.2020.8.26.0100', 'TJSP', 0, '2026-05-04 14:00:00'),"
            "('Tessar_And_999', NULL, '999', 'TJSP', 0, NULL);"));
        // The level 0 of 101 is deliberate: it has to be read as level 1. Event 102 has the latest
        // date, so the search lists it before 101.
        evento(101, "Tessar_And_00012345520208260100", "Sentença publicada", "2026-03-10 10:00:00", 0, false);
        evento(102, "Tessar_And_00012345520208260100", "Juntada de petição", "2026-03-12 10:00:00", 2, true);
        evento(103, "Tessar_And_999", "Sentença sem pasta", "2026-03-11 10:00:00", 1, false);
    }
    // The robot's row, as the robot writes it (its own id; codigo local).
    void evento(qlonglong id, const char* chave, const char* texto, const char* data, int instancia, bool importado)
    {
        // One date fills data, dt_rec and, for an imported event, dt_importado, so a single day
        // serves to test any of the three ranges. An event not imported gets a null dt_importado,
        // not just a zero mark.
        db().exec(QStringLiteral("INSERT INTO Rirod_PluvoHistorico (id, chave, Texto, data, instancia, dt_rec, importado, dt_importado) "
                                 "VALUES (:i, :c, :t, :d, :n, :d, :m, ") +
                      (importado ? QStringLiteral(":d)") : QStringLiteral("NULL)")),
                  {{QStringLiteral("i"), id},
                   {QStringLiteral("c"), QString::fromUtf8(chave)},
                   {QStringLiteral("t"), QString::fromUtf8(texto)},
                   {QStringLiteral("d"), QString::fromUtf8(data)},
                   {QStringLiteral("n"), instancia},
                   {QStringLiteral("m"), importado ? 1 : 0}});
    }
    // Keeps the order of the search, so comparing the list checks the sorting as well as the
    // filter.
    QList<qlonglong> ids(const FiltroEventosVigilo& f)
    {
        QList<qlonglong> r;
        for (const EventoVigilo& e : PesquisaEventosVigilo(db(), f)) r << e.idVigilo;
        return r;
    }
    // Goes through the real search, with every event type allowed, so the event has the same
    // fields filled as one picked in the window. An unknown id gives a default EventoVigilo, not
    // an error.
    EventoVigilo eventoPorId(qlonglong id)
    {
        FiltroEventosVigilo f;
        f.tipo = TipoEventoVigilo::Todas;
        const QList<EventoVigilo> todos = PesquisaEventosVigilo(db(), f);
        const auto it = std::find_if(todos.begin(), todos.end(), [id](const EventoVigilo& e) { return e.idVigilo == id; });
        return it == todos.end() ? EventoVigilo{} : *it;
    }
    // The fixture inserts no folder movement, so this counts just what the imports of the test
    // wrote.
    int movimentos() { return conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_ProcMov")); }
};

TEST_P(EventosVigiloTest, SearchFilters)
{
    // ajusta receives a default filter and sets only what the case is about, so the rest stays at
    // its defaults.
    struct Caso {
        const char* nome;
        std::function<void(FiltroEventosVigilo&)> ajusta;
        QList<qlonglong> esperado;
    };
    // The stored number has the digits 00012345520208260100. "1234-55" becomes 123455, which is
    // only a part of them and finds nothing; with a percent sign it is searched anywhere and
    // matches. The start date alone, 11 March, would drop event 101 of 10 March, yet both come
    // back because a range needs its two ends. One matching word is enough, so "xyz" does no harm.
    const QList<Caso> casos{
        {"no filter: newest first, no event without folder", [](FiltroEventosVigilo&) {}, {102, 101}},
        {"digits typed with dots and dashes",
         [](FiltroEventosVigilo& f) { f.processo = QStringLiteral("0001234-55.2020.8.26.0100"); }, {102, 101}},
        {"digits only part of the number", [](FiltroEventosVigilo& f) { f.processo = QStringLiteral("1234-55"); }, {}},
        {"percent anywhere: contains the digits",
         [](FiltroEventosVigilo& f) { f.processo = QStringLiteral("1234-55%"); }, {102, 101}},
        {"not imported overrides the range",
         [](FiltroEventosVigilo& f) {
             // The range set on the next line would by itself find 102. Getting 101 shows that the
             // mark wins and the dates are dropped, not combined with it. In the case after this
             // one the same day must find 102, imported at 10:00, so the last day cannot end at
             // midnight.
             f.naoImportados = true;
             f.importadoDe = f.importadoAte = QDate(2026, 3, 12);
         },
         {101}},
        {"imported range, whole last day",
         [](FiltroEventosVigilo& f) { f.importadoDe = f.importadoAte = QDate(2026, 3, 12); }, {102}},
        {"half a pair is ignored", [](FiltroEventosVigilo& f) { f.movimentoDe = QDate(2026, 3, 11); }, {102, 101}},
        {"movement range", [](FiltroEventosVigilo& f) { f.movimentoDe = f.movimentoAte = QDate(2026, 3, 10); }, {101}},
        {"any of the words, case and accents aside",
         [](FiltroEventosVigilo& f) { f.palavras = QStringLiteral("xyz,  SENTENCA"); }, {101}},
        {"folder pattern", [](FiltroEventosVigilo& f) { f.pasta = QStringLiteral("P-%"); }, {102, 101}},
        {"lawyer list", [](FiltroEventosVigilo& f) { f.advogados = {QStringLiteral("ADV2")}; }, {}},
        {"court and city lists",
         [](FiltroEventosVigilo& f) {
             // Courts are given by code and cities by name, as the folder row holds them. Both
             // lists must hold at once.
             f.tribunais = {QStringLiteral("TJ.SP")};
             f.cidades = {QStringLiteral("Campinas")};
         },
         {102, 101}},
        {"documents only", [](FiltroEventosVigilo& f) { f.tipo = TipoEventoVigilo::Pecas; }, {}},
    };
    for (const Caso& c : casos) {
        FiltroEventosVigilo f;
        c.ajusta(f);
        // An exact comparison: an extra event, a missing one or another order all fail the case.
        EXPECT_EQ(ids(f), c.esperado) << c.nome;
    }
}

TEST_P(EventosVigiloTest, ResultRow)
{
    const EventoVigilo e = eventoPorId(101);
    // The local key is generated on insert, so the test can only ask that it was read, not which
    // value it has.
    EXPECT_GT(e.codigo, 0);
    // Stored as 0 and read as 1; the level 2 of event 102, checked at the end, must pass
    // unchanged.
    EXPECT_EQ(e.instancia, 1);
    EXPECT_EQ(e.advogado, QStringLiteral("Ana Prado"));
    EXPECT_EQ(e.setor, QString::fromUtf8("Cível"));
    // The hearing belongs to the movement, not to the event: 2026-05-04 14:00 is shown as day,
    // month and year without the hour.
    EXPECT_EQ(e.prxAudiencia(), QStringLiteral("04/05/2026"));
    EXPECT_EQ(eventoPorId(102).instancia, 2);
}

TEST_P(EventosVigiloTest, ImportLinksTheLocalCodeOnce)
{
    const EventoVigilo e = eventoPorId(101);
    // 0 stands for no linked movement; after the import the same call must give the new movement's
    // Ident.
    EXPECT_EQ(RetCodMovimento(db(), e.codigo), 0);
    const ResultadoImportacaoEvento r = ImportarMovimentacao(db(), e, QStringLiteral("1.02"));
    ASSERT_GT(r.ident, 0);
    // The link is the local codigo, not the robot's id 101. RetCodMovimento and
    // MovimentacaoJaImportada are asked by the same codigo below.
    EXPECT_EQ(scalar(QStringLiteral("SELECT codigo_hist_Pluvo FROM Rirod_ProcMov WHERE Ident = :i"), {{QStringLiteral("i"), r.ident}})
                  .toLongLong(),
              e.codigo);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Descricao FROM Rirod_ProcMov WHERE Ident = :i"), {{QStringLiteral("i"), r.ident}}).toString(),
              QStringLiteral("Sentença publicada"));
    EXPECT_EQ(RetCodMovimento(db(), e.codigo), r.ident);
    EXPECT_EQ(MovimentacaoJaImportada(db(), e.codigo).value_or(QString()), QStringLiteral("P-1"));
    // Two marks: event 102, seeded as imported, and 101 just now. The date must be set together
    // with the mark.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_PluvoHistorico WHERE importado = 1 AND dt_importado IS NOT NULL")), 2);

    // Importing the same event again reports the existing link and writes no second movement, so a
    // repeated import is harmless to the folder.
    const ResultadoImportacaoEvento denovo = ImportarMovimentacao(db(), e, QStringLiteral("1.02"));
    EXPECT_TRUE(denovo.jaVinculada);
    EXPECT_EQ(movimentos(), 1);
}

TEST_P(EventosVigiloTest, FailureKeepsTheEventsBefore)
{
    EventoVigilo primeiro = eventoPorId(101);
    // A real event whose folder code is then emptied, so the missing folder is the only reason for
    // the import to throw.
    EventoVigilo semPasta = eventoPorId(102);
    semPasta.pasta.clear();
    ImportarMovimentacao(db(), primeiro, QStringLiteral("1.02"));
    EXPECT_ANY_THROW(ImportarMovimentacao(db(), semPasta, QStringLiteral("1.02")));
    // The movement of the first event stays, and the failed one leaves no link behind.
    EXPECT_EQ(movimentos(), 1);
    EXPECT_FALSE(MovimentacaoJaImportada(db(), semPasta.codigo));
}

TEST_P(EventosVigiloTest, DroppedMovementStillMarksTheEvent)
{
    // The rules are reached through the service registry, not passed to the import, so the test
    // has to install its own there.
    core::installService<core::RegrasMovimentacao>(std::make_shared<RegrasQueDescartam>());
    const EventoVigilo e = eventoPorId(101);
    const ResultadoImportacaoEvento r = ImportarMovimentacao(db(), e, QStringLiteral("1.02"));
    // Taken out straight after the call and before the checks, so that later imports do not run
    // under rules that drop everything.
    core::installService<core::RegrasMovimentacao>(nullptr);
    // An ident of 0 without an exception means that the rules refused the movement; it is not a
    // failure, and the event must not be offered as new again.
    EXPECT_EQ(r.ident, 0);
    EXPECT_EQ(movimentos(), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT importado FROM Rirod_PluvoHistorico WHERE codigo = :c"), {{QStringLiteral("c"), e.codigo}}),
              1);
}

// The movement rows an import left, without their keys and stamps.
QStringList movimentosGravados(db::Database& db)
{
    // Ident is left out because a second import gets other keys, but it still gives the order of
    // writing. The join to the history adds the event's mark to each line, so two runs compare
    // equal only if links, values and marks agree.
    QStringList r;
    for (db::Query q = db.select(QStringLiteral("SELECT M.codigo_hist_Pluvo, M.Codigo_Comp, M.id_pasta, M.Data, M.Descricao, M.Advogado, "
                                                "M.CodMov, H.importado FROM Rirod_ProcMov M JOIN Rirod_PluvoHistorico H "
                                                "ON H.codigo = M.codigo_hist_Pluvo ORDER BY M.Ident"));
         q.next();)
        r << QStringList{q.text(QStringLiteral("codigo_hist_Pluvo")), q.text(QStringLiteral("Codigo_Comp")),
                         q.text(QStringLiteral("id_pasta")), q.value(QStringLiteral("Data")).toDateTime().toString(Qt::ISODate),
                         q.text(QStringLiteral("Descricao")), q.text(QStringLiteral("Advogado")), q.text(QStringLiteral("CodMov")),
                         q.text(QStringLiteral("importado"))}
                 .join(QLatin1Char('|'));
    return r;
}

// A run writes what importing each event alone wrote, and follows its own
// writes: the event listed twice gets one movement.
TEST_P(EventosVigiloTest, ARunWritesWhatEachEventAloneWrote)
{
    const EventoVigilo a = eventoPorId(101);
    const EventoVigilo b = eventoPorId(102);
    QStringList sozinhos;
    {
        // The single imports run inside a transaction that is rolled back once their rows are
        // copied, so the run below starts from the same tables and the two results can be
        // compared.
        db::Transaction t(db());
        ImportarMovimentacao(db(), a, QStringLiteral("1.02"));
        ImportarMovimentacao(db(), b, QStringLiteral("1.01"));
        // The first event once more, as in the list given to the run.
        ImportarMovimentacao(db(), a, QStringLiteral("1.02"));
        sozinhos = movimentosGravados(db());
        t.rollback();
    }
    // Three imports, two movements: the repeated event added none. The next line makes sure the
    // rollback took effect, or the run would find everything already linked.
    ASSERT_EQ(sozinhos.size(), 2);
    ASSERT_EQ(movimentos(), 0);
    QList<int> passos;
    const ResultadoImportacaoEventos r =
        ImportarMovimentacoes(db(), {{a, QStringLiteral("1.02")}, {b, QStringLiteral("1.01")}, {a, QStringLiteral("1.02")}},
                              [&](int feitos, int total) {
                                  // Packs both arguments into one number: 1 done of 3 gives 13, 2
                                  // of 3 gives 23, 3 of 3 gives 33. The list thus checks the
                                  // number of calls, their order and the total.
                                  passos << feitos * 10 + total;
                                  // True lets the run go on; the next test returns false to cancel
                                  // it.
                                  return true;
                              });
    // Counts the events handled, not the movements written: the repeated one is included, though
    // only two movements exist.
    EXPECT_EQ(r.importados, 3);
    EXPECT_FALSE(r.cancelado);
    EXPECT_TRUE(r.erro.isEmpty());
    EXPECT_EQ(passos, (QList<int>{13, 23, 33}));
    EXPECT_EQ(movimentosGravados(db()), sozinhos);
}

// Cancelled half way: nothing of the run stays, the marks as they were.
// A failure: that event undone alone, the ones before it committed.
TEST_P(EventosVigiloTest, ARunCancelledOrStoppedLeavesNothingHalfWritten)
{
    const EventoVigilo a = eventoPorId(101);
    EventoVigilo semPasta = eventoPorId(102);
    semPasta.pasta.clear();
    const QList<EventoAImportar> dois{{a, QStringLiteral("1.02")}, {eventoPorId(102), QStringLiteral("1.01")}};
    // The callback gives true at 1 done and false at 2, so the cancel comes after the second event
    // was handled. Both must then be undone, which shows that the run holds its writes back until
    // it ends.
    const ResultadoImportacaoEventos cancelado =
        ImportarMovimentacoes(db(), dois, [](int feitos, int) { return feitos < 2; });
    EXPECT_TRUE(cancelado.cancelado);
    EXPECT_EQ(cancelado.importados, 0);
    EXPECT_EQ(movimentos(), 0);
    // The one mark left is the seeded one of event 102; the mark of 101 went with the rollback.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_PluvoHistorico WHERE importado = 1")), 1);

    // The event without a folder stands between two good ones, to tell apart what comes before the
    // failure and what comes after it.
    const ResultadoImportacaoEventos parou = ImportarMovimentacoes(
        db(), {{a, QStringLiteral("1.02")}, {semPasta, QStringLiteral("1.01")}, {eventoPorId(102), QStringLiteral("1.01")}});
    EXPECT_FALSE(parou.cancelado);
    // Only the first is counted: the run ends at the failure and does not go on to the third. The
    // error comes back as text in the result, where ImportarMovimentacao alone would throw.
    EXPECT_EQ(parou.importados, 1);
    EXPECT_FALSE(parou.erro.isEmpty());
    EXPECT_EQ(movimentos(), 1);
    EXPECT_TRUE(MovimentacaoJaImportada(db(), a.codigo).has_value());
    // semPasta is a copy of event 102 and has its codigo, so this also shows that the valid third
    // entry was not imported.
    EXPECT_FALSE(MovimentacaoJaImportada(db(), semPasta.codigo).has_value());
}

TEST_P(EventosVigiloTest, SyntheticCountsPerInstance)
{
    // Two monitored processes: P-1 has an integration date and events, P-2 has a null date and
    // none. The date is what separates "Monitorando" from "Sem monitoramento" in the lines
    // expected below.
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_PluvoConfigRegraProcessos (codigo_comp, nr_processo, codigo_instancia, Data_Integracao) VALUES "
        "('P-1', '0001234-55.2020.8.26.0100', '1', '2026-01-02 00:00:00'), ('P-2', '555', '1', NULL);"));
    // Turns each result into status|number|level|count, so one comparison covers the rows, their
    // values and how many there are. semAndamento keeps only the processes without events.
    auto linhas = [this](MonitoramentoSintetico processo, bool semAndamento) {
        FiltroSintetico f;
        f.processo = processo;
        f.semAndamento = semAndamento;
        QStringList r;
        for (const LinhaSintetica& l : ConsultaSinteticaVigilo(db(), f))
            r << QStringLiteral("%1|%2|%3|%4").arg(l.status, l.nrProcesso).arg(l.instancia).arg(l.andamentos);
        return r;
    };
    // Level 0 counts as level 1; the level-2 event is another instance's.
    EXPECT_EQ(linhas(MonitoramentoSintetico::EmMonitoramento, false),
              QStringList{QStringLiteral("Monitorando|0001234-55.2020.8.26.0100|1|1")});
    EXPECT_EQ(linhas(MonitoramentoSintetico::SemMonitoramento, false), QStringList{QStringLiteral("Sem monitoramento|555|1|0")});
    // All processes are asked for, but P-1 has one event at its level and drops out, which leaves
    // P-2.
    EXPECT_EQ(linhas(MonitoramentoSintetico::Todos, true), QStringList{QStringLiteral("Sem monitoramento|555|1|0")});
}

// A week of a few hundred events over movements with and without pieces
// (null, 0, 1) and keys of other kinds: the search gives, in its order,
// the rows and values the statement filtering on COALESCE(peca, 0) = 0 and
// read by column name gave.
TEST_P(EventosVigiloTest, AWeekReadsAsTheStatementOnTheExpressionDid)
{
    {
        // The 360 inserts share one transaction, closed with its block, so the two searches below
        // read committed rows.
        db::Transaction t(db());
        // Every fourth folder has no lawyer and none has a court, so a search that joined those
        // tables strictly would lose rows.
        for (int m = 1; m <= 30; ++m) {
            const QString pasta = QStringLiteral("W-%1").arg(m);
            db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status, Advogado, Setor, "
                                     "Comarca) VALUES (:p, :p, :p, 'C1', 'Ativa', :a, 'S1', 'Campinas')"),
                      {{QStringLiteral("p"), pasta}, {QStringLiteral("a"), m % 4 == 0 ? QVariant() : QVariant(QStringLiteral("ADV1"))}});
            // The three states take turns: m = 3 gives null, m = 4 gives 0, m = 5 gives 1. Null
            // must count as 0, that is, as not a document.
            const QVariant peca = m % 3 == 0 ? QVariant() : QVariant(m % 3 == 1 ? 0 : 1);
            // Each fifth key is of the other kind, without "_And_", and must not be found. Odd
            // movements get a hearing date and even ones null. The day is 1 + m % 9, from 1 to 9,
            // so the single digit after the written zero is a valid date.
            db().exec(QStringLiteral("INSERT INTO Rirod_PluvoMovimento (chave, codigo_comp, nr_processo, sigla_orgao, peca, "
                                     "data_audiencia, data_atualizacao) VALUES (:c, :p, :n, 'TJSP', :peca, :aud, :at)"),
                      {{QStringLiteral("c"), (m % 5 == 0 ? QStringLiteral("TessarDis_%1") : QStringLiteral("Tessar_And_%1")).arg(m)},
                       {QStringLiteral("p"), pasta},
                       {QStringLiteral("n"), QString::number(5000 + m)},
                       {QStringLiteral("peca"), peca},
                       {QStringLiteral("aud"), m % 2 ? QVariant(QStringLiteral("2026-06-01 09:30:00")) : QVariant()},
                       {QStringLiteral("at"), QStringLiteral("2026-04-0%1 08:00:00").arg(1 + m % 9)}});
        }
        for (int i = 1; i <= 300; ++i) {
            // The events are 5311 seconds apart, so 300 of them cover about 18 days from 1 April
            // and the filtered week has events outside it on both sides. The T of the ISO text
            // becomes a blank, the form the other dates here are written in.
            const QString quando = QDateTime(QDate(2026, 4, 1), QTime(0, 0)).addSecs(qint64(i) * 5311).toString(Qt::ISODate).replace(QLatin1Char('T'), QLatin1Char(' '));
            const int m = 1 + i % 30;
            // The level runs through 0, 1 and 2 and each seventh event is imported, so both
            // versions must agree on these fields too. The constData() pointers are valid because
            // their temporaries live until the end of the call.
            evento(1000 + i, (m % 5 == 0 ? QStringLiteral("TessarDis_%1") : QStringLiteral("Tessar_And_%1")).arg(m).toUtf8().constData(),
                   QStringLiteral("Andamento %1").arg(i).toUtf8().constData(), quando.toUtf8().constData(), i % 3, i % 7 == 0);
        }
        t.commit();
    }
    // Events 33 to 146 fall in this week, 114 in all. Without the documents and the other keys 61
    // remain, which is why the test can ask for more than 50.
    FiltroEventosVigilo f;
    f.recebidoDe = QDate(2026, 4, 3);
    f.recebidoAte = QDate(2026, 4, 9);
    const QList<EventoVigilo> novos = PesquisaEventosVigilo(db(), f);

    QList<EventoVigilo> antes;
    // The reference result. The filter's last day, 9 April, becomes "before 10 April 00:00", so
    // that whole day counts. The underscores of the key pattern are escaped because a bare one
    // stands for any character in LIKE. Codigo breaks ties of equal dates, which keeps the order
    // fixed.
    for (db::Query q = db().select(QStringLiteral(
             "SELECT DISTINCT H.codigo AS Codigo, H.id AS IDVigilo, P.Advogado AS CodAdvogado, A.Nome AS Advogado, "
             "M.nr_processo AS nr_processo, M.sigla_orgao AS sigla_orgao, M.data_atualizacao AS data_atualizacao, "
             "P.Codigo_Comp AS Codigo_Comp, M.data_audiencia AS data_audiencia, H.Texto AS texto, H.data AS DataMovimento, "
             "C.Nome AS Cliente, T.Descricao AS Tribunal, S.Descricao AS Setor, P.Comarca AS Comarca, "
             "H.dt_importado AS dt_importado, H.instancia AS Instancia, H.dt_rec AS dt_rec "
             "FROM Rirod_PluvoHistorico H INNER JOIN Rirod_PluvoMovimento M ON M.chave = H.chave "
             "INNER JOIN Rirod_Pastas P ON P.Codigo_Comp = M.codigo_comp LEFT JOIN Rirod_Tribunais T ON T.Codigo = P.Tribunal "
             "LEFT JOIN Rirod_Setor S ON S.Codigo = P.Setor LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente "
             "LEFT JOIN Rirod_Advogado A ON A.Codigo = P.Advogado "
             "WHERE H.dt_rec >= :de AND H.dt_rec < :ate AND COALESCE(M.peca, 0) = 0 AND M.chave LIKE :k ESCAPE '\\' "
             "ORDER BY DataMovimento DESC, Codigo DESC"),
             {{QStringLiteral("de"), QDateTime(QDate(2026, 4, 3), QTime(0, 0))},
              {QStringLiteral("ate"), QDateTime(QDate(2026, 4, 10), QTime(0, 0))},
              {QStringLiteral("k"), QStringLiteral("%\\_And\\_%")}});
         q.next();) {
        EventoVigilo e;
        e.codigo = q.toLongLong(QStringLiteral("Codigo"));
        e.idVigilo = q.toLongLong(QStringLiteral("IDVigilo"));
        e.codAdvogado = q.text(QStringLiteral("CodAdvogado"));
        e.advogado = q.text(QStringLiteral("Advogado"));
        e.nrProcesso = q.text(QStringLiteral("nr_processo"));
        e.siglaOrgao = q.text(QStringLiteral("sigla_orgao"));
        e.dataAtualizacao = q.dateTime(QStringLiteral("data_atualizacao"));
        e.pasta = q.text(QStringLiteral("Codigo_Comp"));
        e.dataAudiencia = q.dateTime(QStringLiteral("data_audiencia"));
        e.texto = q.text(QStringLiteral("texto"));
        e.dataMovimento = q.dateTime(QStringLiteral("DataMovimento"));
        e.cliente = q.text(QStringLiteral("Cliente"));
        e.tribunal = q.text(QStringLiteral("Tribunal"));
        e.setor = q.text(QStringLiteral("Setor"));
        e.comarca = q.text(QStringLiteral("Comarca"));
        e.dtImportado = q.dateTime(QStringLiteral("dt_importado"));
        e.dtRec = q.dateTime(QStringLiteral("dt_rec"));
        // The statement returns the level as stored, so the rule that 0 reads as 1 is applied here
        // by hand to match the search.
        e.instancia = q.toInt(QStringLiteral("Instancia")) == 0 ? 1 : q.toInt(QStringLiteral("Instancia"));
        antes << e;
    }
    // Pieces, the null piece and the other keys all present in the week.
    ASSERT_GT(antes.size(), 50);
    // Stops the test when the sizes differ, because the loop below uses one index for both lists.
    ASSERT_EQ(novos.size(), antes.size());
    // Joins the 18 fields filled above into one line, dates as ISO text, so that a failure prints
    // the two whole rows. A field added to EventoVigilo is compared only if it is added in both
    // places.
    const auto linha = [](const EventoVigilo& e) {
        return QStringList{QString::number(e.codigo), QString::number(e.idVigilo), e.codAdvogado, e.advogado, e.nrProcesso,
                           e.siglaOrgao, e.dataAtualizacao.toString(Qt::ISODate), e.pasta,
                           e.dataAudiencia.toString(Qt::ISODate), e.texto, e.dataMovimento.toString(Qt::ISODate), e.cliente,
                           e.tribunal, e.setor, e.comarca, e.dtImportado.toString(Qt::ISODate),
                           e.dtRec.toString(Qt::ISODate), QString::number(e.instancia)}
            .join(QLatin1Char('|'));
    };
    // Compares by position, so the order must be the same and not just the set of rows.
    for (qsizetype i = 0; i < antes.size(); ++i) EXPECT_EQ(linha(novos[i]), linha(antes[i])) << i;
}

// Covers the fixture's tests only; PalavraChaveTest has its own table of values above and
// PalavraChaveAudiencia is a plain TEST.
LAVRIX_INSTANTIATE_DB_TEST(EventosVigiloTest);

} // namespace
} // namespace lavrix::test
