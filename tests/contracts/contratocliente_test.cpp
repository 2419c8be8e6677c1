// Client contract instruments: the forecast in working days, the actions and
// the deadlines they make (all in the save's transaction), the status
// registry's one check path, and the fee-contract copy.
#include "contratosfixture.h"
#include "contracts/data/contratocliente.h"
#include "contracts/rules/contratocliente.h"
#include "contracts/rules/copiacontrato.h"
#include "core/clock.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// Friday 2026-12-04 at 10:00.
const QDateTime sextaDez(QDate(2026, 12, 4), QTime(10, 0));

// Counted from Friday 04/12, two working days skip the weekend and end on Tuesday 08/12. A
// registration at 18:05 costs one more day while one at 17:59 does not, so the evening limit lies
// between the two.
TEST(PrevisaoContratoClienteTest, WorkingDaysWithTheEveningRegistration)
{
    const core::Calendario cal;
    struct Caso {
        int prazo;
        QTime cadastro;
        // When set, the result keeps the 10:00 of the arrival; otherwise it falls on midnight of
        // the day reached.
        bool manterHora;
        QDateTime esperado;
    } casos[] = {
        {2, QTime(10, 0), false, QDateTime(QDate(2026, 12, 8), QTime(0, 0))},   // Friday + 2: Tuesday
        {2, QTime(18, 5), false, QDateTime(QDate(2026, 12, 9), QTime(0, 0))},   // registered at 18:05: Wednesday
        {2, QTime(18, 5), true, QDateTime(QDate(2026, 12, 9), QTime(10, 0))},   // the save keeps the arrival's time
        {2, QTime(17, 59), true, QDateTime(QDate(2026, 12, 8), QTime(10, 0))},
        {0, QTime(9, 0), false, QDateTime(QDate(2026, 12, 4), QTime(0, 0))},    // no days: the arrival date
    };
    for (const Caso& c : casos)
        EXPECT_EQ(previsaoComCadastro(cal, sextaDez, c.prazo, QDateTime(sextaDez.date(), c.cadastro), c.manterHora),
                  c.esperado)
            << c.prazo << " " << c.cadastro.toString().toStdString();
    // The screen's forecast takes no registration time, so it cannot add the evening day. For an
    // 18:05 registration it shows 08/12 where the save gives 09/12.
    EXPECT_EQ(previsaoNaTela(cal, sextaDez, 2), QDateTime(QDate(2026, 12, 8), QTime(0, 0)));
}

// Lateness is judged against hoje and does not touch the phase. Position 2 with yesterday's
// forecast becomes "Atrasado", but position 5 with the same forecast stays "Finalizado", so being
// finished wins over being late. A missing position and the unknown 7 both give empty captions
// rather than an error.
TEST(PrevisaoContratoClienteTest, CaptionsOfARow)
{
    const QDate hoje(2026, 12, 10);
    const QDateTime ontem(QDate(2026, 12, 9), QTime(9, 0));
    const QDateTime amanha(QDate(2026, 12, 11), QTime(9, 0));
    struct Caso {
        // Empty stands for an instrument without a position, which must not be mistaken for
        // position 0: that one has captions of its own.
        std::optional<int> posicao;
        QDateTime previsao;
        const char* situacao;
        const char* fase;
    } casos[] = {
        {std::nullopt, ontem, "", ""},
        {0, amanha, "A fazer", "Nenhuma"},
        {2, ontem, "Atrasado", "Coordenador Escolhido"},
        {3, amanha, "Em Análise", "Inicio da Análise"},
        {5, ontem, "Finalizado", "Finalizado e enviado"},
        {6, amanha, "Cancelado", "Cancelado"},
        {7, amanha, "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(situacaoContratoCliente(c.posicao, c.previsao, hoje), QString::fromUtf8(c.situacao));
        EXPECT_EQ(faseContratoCliente(c.posicao), QString::fromUtf8(c.fase));
    }
    EXPECT_EQ(meioDevolucaoContratoCliente(1), QStringLiteral("visado"));
}

TEST(AcoesContratoClienteTest, AStatusWithoutAccessPeopleLetsEveryoneAct)
{
    // Ana is here just to be warned. Such an entry does not close the status, so bia may still
    // act.
    const QList<PessoaStatus> semAcesso{{1, 9, QStringLiteral("ana"), PessoaAviso, {}}};
    // One person with access is enough to close the status to the rest, and being on the warning
    // list, as bia is, does not open it again.
    const QList<PessoaStatus> comAcesso{{1, 9, QStringLiteral("ana"), PessoaAcesso, {}},
                                        {2, 9, QStringLiteral("bia"), PessoaAviso, {}}};
    EXPECT_TRUE(podeAgir({}, QStringLiteral("bia")));
    EXPECT_TRUE(podeAgir(semAcesso, QStringLiteral("bia")));
    EXPECT_TRUE(podeAgir(comAcesso, QStringLiteral("ana")));
    EXPECT_FALSE(podeAgir(comAcesso, QStringLiteral("bia")));
}

// Fixture for the instrument tests: ana is the acting user, instrument 1 exists with 10 days, and
// the clock stands at sextaDez, so dates and history texts can be compared exactly. The helpers
// store statuses and their people through the data layer, and each test builds the set of statuses
// it needs.
class ContratoClienteDbTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The two users have different lawyer codes because deadlines are checked by lawyer: a
        // person registered as 'bia' must come out as 'ADV-B'.
        db().exec("INSERT INTO Rirod_Sistema (Codigo, Nome, CPFCGC) VALUES ('ana', 'Ana', 'ADV-A'), "
                  "('bia', 'Bia', 'ADV-B')");
        // The 10 days are the ceiling that the status check test fills exactly and then exceeds.
        db().exec("INSERT INTO rirod_contrato_instrumento (codigo, descricao, dias_previsao) VALUES (1, 'Locação', 10)");
        ctx.usuario = QStringLiteral("ana");
        ctx.advogadoUsuario = QStringLiteral("ADV-A");
    }

    // Stores a status and returns its id. With vaiPara left at 0 an action keeps the instrument's
    // current status; a status that leads to itself needs its own id, which is known just after
    // this insert.
    int status(const char* descricao, int finaliza, int prazo, int vaiPara = 0, int instrumento = 1)
    {
        StatusContratoCliente st;
        st.descricao = QString::fromUtf8(descricao);
        st.finaliza = finaliza;
        st.prazo = prazo;
        st.vaiPara = vaiPara;
        st.instrumento = instrumento;
        return dados::gravaStatusContratoCliente(db(), st);
    }
    void pessoa(int st, const char* quem, int tipo)
    {
        dados::gravaPessoaStatus(db(), {0, st, QString::fromUtf8(quem), tipo, {}});
    }
    // Gives a record that passes the save's required fields; a test that wants a refusal clears
    // one of them.
    InstrumentoCliente novo()
    {
        InstrumentoCliente r = novoInstrumentoCliente(db(), ctx, relogio.now());
        r.cliente = QStringLiteral("C1");
        r.responsavel = QStringLiteral("RESP");
        r.instrumento = 1;
        return r;
    }
    // Deadlines are tied to an instrument by the text key CONT:<ident> in Pasta, not by a numeric
    // column. The count takes open and fulfilled ones alike.
    int prazosDe(int ident)
    {
        return db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Pasta = :p",
                           {{"p", QStringLiteral("CONT:%1").arg(ident)}})
            .toInt();
    }

    ContextoContratoCliente ctx;
    // Must stay declared before cal: members are initialised in the order of declaration, and the
    // initialiser of cal uses relogio.
    core::ManualClock relogio{sextaDez};
    core::Calendario cal{{}, relogio};
};

TEST_P(ContratoClienteDbTest, ANewInstrumentStartsInItsOpeningStatus)
{
    // With no status stored at all the new record still gets 1 as its status, not 0.
    EXPECT_EQ(novoInstrumentoCliente(db(), ctx, sextaDez).status, 1);  // none opens
    status("Recebido", PosicaoNenhuma, 0);
    const int abre = status("Aberto", PosicaoPrimeiroStatus, 0);
    // A second opening status checks the choice among several: the one stored first has to win.
    status("Outro aberto", PosicaoPrimeiroStatus, 0);
    const InstrumentoCliente r = novoInstrumentoCliente(db(), ctx, sextaDez);
    EXPECT_EQ(r.status, abre);
    EXPECT_EQ(r.coordenador, QStringLiteral("ADV-A"));
    EXPECT_TRUE(r.historico.startsWith(QStringLiteral("* Contrato criado por ana em 04/12/2026")));
    // With this switch on, the opening status is not chosen for a new record and it starts at 0.
    // The status then comes from the instrument's type: type 1 finds the opening one, while type 2
    // has no statuses and gives 0.
    ctx.vinculoSetorInstrumento = true;
    EXPECT_EQ(novoInstrumentoCliente(db(), ctx, sextaDez).status, 0);
    EXPECT_EQ(statusDoTipo(db(), 1), abre);
    EXPECT_EQ(statusDoTipo(db(), 2), 0);
}

TEST_P(ContratoClienteDbTest, TheSaveRecomputesTheForecastUnlessTheUserControlsIt)
{
    InstrumentoCliente r = novo();
    r.diasPrevisao = 2;
    // Registered after the evening limit, with the forecast the screen would show for two days,
    // 08/12 at midnight. The save has to replace it with 09/12 at 10:00.
    r.dtCadastro = QDateTime(sextaDez.date(), QTime(18, 5));
    r.dtPrevisao = QDateTime(QDate(2026, 12, 8), QTime(0, 0));
    auto res = gravaInstrumento(db(), ctx, cal, {r, std::nullopt, false, false, std::nullopt});
    ASSERT_TRUE(res.gravado) << res.mensagem.toStdString();
    EXPECT_EQ(dados::leInstrumentoCliente(db(), res.ident)->dtPrevisao, QDateTime(QDate(2026, 12, 9), QTime(10, 0)));

    // Ana is listed second so that the whole list is searched, not just its first name. From here
    // on the forecast she types is kept.
    ctx.controladores = {QStringLiteral("bia"), QStringLiteral("ana")};
    InstrumentoCliente lido = *dados::leInstrumentoCliente(db(), res.ident);
    InstrumentoCliente editado = lido;
    editado.dtPrevisao = QDateTime(QDate(2026, 12, 8), QTime(0, 0));
    // The record as it was read goes along with the edited one, which makes this save an edit and
    // not a creation.
    res = gravaInstrumento(db(), ctx, cal, {editado, lido, false, false, std::nullopt});
    ASSERT_TRUE(res.gravado);
    const InstrumentoCliente salvo = *dados::leInstrumentoCliente(db(), res.ident);
    EXPECT_EQ(salvo.dtPrevisao, QDateTime(QDate(2026, 12, 8), QTime(0, 0)));
    EXPECT_TRUE(salvo.historico.contains(QStringLiteral("\n* Contrato editado por ana em ")));
    // A plain edit writes history but no position; that comes from applying an action.
    EXPECT_FALSE(salvo.posicAtual.has_value());
}

TEST_P(ContratoClienteDbTest, RequiredFieldsRefuseBeforeAnythingIsWritten)
{
    InstrumentoCliente r = novo();
    // The responsible is the one thing missing from an otherwise complete record, so the message
    // has to name this field.
    r.responsavel.clear();
    const auto res = gravaInstrumento(db(), ctx, cal, {r, std::nullopt, false, false, std::nullopt});
    EXPECT_FALSE(res.gravado);
    EXPECT_EQ(res.mensagem, QStringLiteral("O campo Responsável é obrigatório. Favor verificar."));
    // An empty table shows that the check comes before the insert.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Contrato_Cliente").toInt(), 0);
}

// Follows one instrument through opening, analysis, a note and the finish. The record that each
// save returns is the start of the next action, so the steps depend on their order.
TEST_P(ContratoClienteDbTest, ActionsMoveTheStatusAndWarnItsPeople)
{
    const int abre = status("Aberto", PosicaoPrimeiroStatus, 0);
    const int analise = status("Em análise", PosicaoInicioAnalise, 3);
    const int nota = status("Anotar", PosicaoCorrecao, 0);  // keeps the status
    const int envia = status("Enviar", PosicaoFinalizado, 0);
    pessoa(abre, "bia", PessoaAviso);
    pessoa(analise, "bia", PessoaAviso);
    // Unlike bia's plain warning, this kind looks at who makes the move: ana moves the instrument
    // herself, so the deadline goes to the record's responsible, RESP.
    pessoa(analise, "ana", PessoaAvisoResponsavel);
    // Both statuses are made to lead to themselves, so acting on them moves the instrument there.
    // "Anotar" is left out and keeps VaiPara at 0.
    db().exec("UPDATE Rirod_contrato_cliente_status SET VaiPara = ID_F WHERE ID_F IN (:a, :e)",
              {{"a", analise}, {"e", envia}});

    auto res = gravaInstrumento(db(), ctx, cal, {novo(), std::nullopt, false, false, std::nullopt});
    ASSERT_TRUE(res.gravado);
    const int ident = res.ident;
    // The opening status warns bia, due now with no warning days.
    auto q = db().select("SELECT Advogado, Advogado_or, Data_Prazo, Aviso_dias, Obs FROM Rirod_Agenda_table WHERE Pasta = :p",
                         {{"p", QStringLiteral("CONT:%1").arg(ident)}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Advogado"), QStringLiteral("ADV-B"));
    EXPECT_EQ(q.text("Advogado_or"), QStringLiteral("ADV-A"));
    EXPECT_EQ(q.dateTime("Data_Prazo"), sextaDez);
    EXPECT_EQ(q.toInt("Aviso_dias"), 0);
    EXPECT_EQ(q.text("Obs"), QStringLiteral("Prazo automático gerado por ana. Verificar contratos de clientes: "
                                            "contrato nº %1\rAberto").arg(ident));

    // Into analysis: bia warned in 3 days, and the responsible because ana moved it.
    InstrumentoCliente r = res.registro;
    // Applying an action changes just the record in memory; the status and its deadlines reach the
    // database with the save that follows.
    aplicaAcao(r, *dados::leStatusContratoCliente(db(), analise), {}, ctx, sextaDez);
    res = gravaInstrumento(db(), ctx, cal, {r, std::nullopt, false, true, std::nullopt});
    ASSERT_TRUE(res.gravado);
    EXPECT_EQ(res.registro.status, analise);
    // One deadline from the opening plus two from the analysis, for bia and for RESP. The earlier
    // one is neither removed nor made again.
    EXPECT_EQ(prazosDe(ident), 3);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Advogado = 'RESP' AND Aviso_dias = 3").toInt(), 1);

    // An action without VaiPara keeps the status and still writes position,
    // message and history.
    r = res.registro;
    // The message is set on the copy in memory and not stored, so finding it in the record shows
    // that the action uses the status it is handed and does not read it again.
    StatusContratoCliente anotar = *dados::leStatusContratoCliente(db(), nota);
    anotar.menssagem = QStringLiteral("Revisar cláusulas");
    aplicaAcao(r, anotar, {}, ctx, sextaDez);
    EXPECT_EQ(r.status, analise);
    EXPECT_EQ(r.posicAtual, PosicaoCorrecao);
    EXPECT_EQ(r.menssagemAtual, QStringLiteral("Revisar cláusulas"));
    EXPECT_TRUE(r.historico.endsWith(QStringLiteral("\n* Status alterado para Anotar por ana em 04/12/2026 10:00:00")));

    // Finishing records the return means and date.
    aplicaAcao(r, *dados::leStatusContratoCliente(db(), envia), {QString(), 1, QString()}, ctx, sextaDez);
    EXPECT_EQ(r.status, envia);
    EXPECT_EQ(r.meioDevolucao, 1);
    EXPECT_EQ(r.dtDevolucao, sextaDez);
}

TEST_P(ContratoClienteDbTest, AFailedSaveLeavesNoDeadline)
{
    // The opening status has someone to warn, so the save makes a deadline before it fails.
    // Without one, the count of zero below would prove nothing.
    const int abre = status("Aberto", PosicaoPrimeiroStatus, 2);
    pessoa(abre, "bia", PessoaAviso);
    ctx.novosCampos = true;
    InstrumentoCliente r = novo();
    // With the new fields switched on, this date makes a second deadline, for the contract's
    // adjustment, in the same save.
    r.periodicidadeReajuste = QDateTime(QDate(2027, 6, 1), QTime(0, 0));
    // A sector without a code fails the last write of the save.
    const auto res = gravaInstrumento(db(), ctx, cal, {r, std::nullopt, false, false, QStringList{QString()}});
    EXPECT_FALSE(res.gravado);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Contrato_Cliente").toInt(), 0);

    // The same record with a valid sector is saved without trouble, so the failure came from the
    // sector alone and left nothing that gets in the way of another try.
    const auto ok = gravaInstrumento(db(), ctx, cal, {r, std::nullopt, false, false, QStringList{QStringLiteral("S1")}});
    ASSERT_TRUE(ok.gravado);
    EXPECT_EQ(dados::setoresInstrumento(db(), ok.ident), QStringList{QStringLiteral("S1")});
    // Exactly one adjustment deadline, though the save was tried twice: the first attempt's was
    // undone.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Obs = "
                          "'Prazo automático referente a reajuste contratual.'")
                  .toInt(),
              1);
}

// The saves alternate between two connections, so each one must find the ident of its own insert.
// If two of them took the same ident, both deadlines would sit under one key and the count would
// be 2 instead of 1.
TEST_P(ContratoClienteDbTest, NewInstrumentsFromTwoConnectionsGetTheirOwnDeadlines)
{
    const int abre = status("Aberto", PosicaoPrimeiroStatus, 0);
    pessoa(abre, "bia", PessoaAviso);
    db::Database outra = secondConnection();
    const auto a = gravaInstrumento(db(), ctx, cal, {novo(), std::nullopt, false, false, std::nullopt});
    const auto b = gravaInstrumento(outra, ctx, cal, {novo(), std::nullopt, false, false, std::nullopt});
    const auto c = gravaInstrumento(db(), ctx, cal, {novo(), std::nullopt, false, false, std::nullopt});
    for (int ident : {a.ident, b.ident, c.ident}) EXPECT_EQ(prazosDe(ident), 1) << ident;
}

TEST_P(ContratoClienteDbTest, DeletingAnInstrumentTakesItsOpenDeadlinesOnly)
{
    const int abre = status("Aberto", PosicaoPrimeiroStatus, 0);
    pessoa(abre, "bia", PessoaAviso);
    const auto a = gravaInstrumento(db(), ctx, cal, {novo(), std::nullopt, false, false, std::nullopt});
    const auto b = gravaInstrumento(db(), ctx, cal, {novo(), std::nullopt, false, false, std::nullopt});
    ASSERT_TRUE(a.gravado && b.gravado);
    const QString chave = QStringLiteral("CONT:%1").arg(a.ident);
    // Status 1 marks a fulfilled deadline. It shares the key with the open one made by the save,
    // so the deletion has to tell them apart by status and not by folder.
    db().exec("INSERT INTO Rirod_Agenda_table (Pasta, Advogado, Status) VALUES (:p, 'ADV-B', 1)", {{"p", chave}});
    // The SELECT matches both deadlines of the instrument, so two copies exist before the deletion
    // and one must be left.
    db().exec("INSERT INTO Rirod_Copia_prazo (Ident_Agenda, Advogado) "
              "SELECT Ident, 'ADV-A' FROM Rirod_Agenda_table WHERE Pasta = :p",
              {{"p", chave}});

    dados::apagaInstrumentoCliente(db(), a.ident);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Contrato_Cliente WHERE ident = :i", {{"i", a.ident}}).toInt(), 0);
    // The fulfilled deadline stays with its copy; the open one and its copy go.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Pasta = :p AND Status = 1", {{"p", chave}}).toInt(), 1);
    EXPECT_EQ(prazosDe(a.ident), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Copia_prazo").toInt(), 1);
    // The second instrument's deadline is the control: the deletion must not reach beyond its own
    // key.
    EXPECT_EQ(prazosDe(b.ident), 1);
}

TEST_P(ContratoClienteDbTest, SearchBindsItsTextsAndTellsTheSituation)
{
    InstrumentoCliente r = novo();
    r.outraParte = QStringLiteral("Loja 100% Ltda");
    r.dtPrevisao = sextaDez.addDays(-1);
    // Inserted through the data layer and not through the save, which would recompute the forecast
    // and lose the past date this test needs.
    const int atrasado = dados::insereInstrumentoCliente(db(), r);
    r.outraParte = QStringLiteral("Loja 1000 Ltda");
    r.dtPrevisao = sextaDez.addDays(5);
    const int aFazer = dados::insereInstrumentoCliente(db(), r);
    // Both rows get the same position, so the forecast alone decides whether an instrument is late
    // or still to do.
    db().exec("UPDATE Rirod_Contrato_Cliente SET Posic_atual = 1");
    auto idents = [&](const FiltroInstrumentosCliente& f) {
        QList<int> l;
        for (const auto& x : dados::pesquisaInstrumentosCliente(db(), f, sextaDez.date())) l << x.ident;
        return l;
    };
    FiltroInstrumentosCliente f;
    // The percent sign has to be matched as a character. Taken as a wildcard, "100%" would also
    // find "Loja 1000 Ltda" and return two idents.
    f.outraParte = QStringLiteral("100%");
    EXPECT_EQ(idents(f), QList<int>{atrasado});
    f = {};
    // The situation is worked out against the day passed in: 5 finds the instrument due yesterday
    // and 1 the one due in five days.
    f.situacao = 5;
    EXPECT_EQ(idents(f), QList<int>{atrasado});
    f.situacao = 1;
    EXPECT_EQ(idents(f), QList<int>{aFazer});
    f = {};
    f.campoData = 3;
    // Both ends are the same day while the stored forecast is at 10:00, so the range has to cover
    // the whole last day and not stop at its midnight.
    f.inicial = f.final = sextaDez.date().addDays(5);
    EXPECT_EQ(idents(f), QList<int>{aFazer});
}

TEST_P(ContratoClienteDbTest, StatusChecksHoldTheInstrumentsDays)
{
    // Returns the message of the refusal, or an empty text when the status was accepted. An
    // accepted status is really stored, so the later checks run with the earlier ones in the
    // table.
    auto falha = [&](const StatusContratoCliente& st) {
        std::optional<FalhaStatus> f;
        gravaStatusVerificado(db(), st, &f);
        return f ? f->mensagem : QString();
    };
    StatusContratoCliente st;
    st.finaliza = 0;
    st.instrumento = 1;
    EXPECT_EQ(falha(st), QStringLiteral("Favor preencher o campo Descrição."));
    st.descricao = QStringLiteral("Revisão");
    st.finaliza.reset();
    EXPECT_EQ(falha(st), QStringLiteral("Favor preencher informar a situação que esta ação coloca o contrato ."));
    st.finaliza = PosicaoInicioAnalise;
    // The limit is inclusive: 10 days against the instrument's 10 pass, and 11 would not.
    st.prazo = 10;  // alone equal to the instrument's days
    EXPECT_EQ(falha(st), QString());
    // The id is read back from the table because the helper returns just the message. With it, the
    // next call is an update of the stored row.
    st.id = dados::statusContratoCliente(db(), 1).value(0).id;
    // If the stored row were counted along with the new value, the sum would be 10 + 10 = 20 and
    // an unchanged status could not be saved again.
    EXPECT_EQ(falha(st), QString());  // its own days stay out of the sum
    StatusContratoCliente outro = st;
    outro.id = 0;
    // A new status of one day brings the sum to 10 + 1 = 11, over the limit of 10.
    outro.prazo = 1;
    EXPECT_EQ(falha(outro),
              QStringLiteral("A quantidade de Horas lançadas nos status ultrapassou o limite de horas do Instrumento"));
    outro.instrumento = 0;  // no instrument: no sum
    EXPECT_EQ(falha(outro), QString());
}

TEST_P(ContratoClienteDbTest, DeletingAStatusTakesItsPeople)
{
    const int st = status("Aberto", PosicaoPrimeiroStatus, 0);
    const int fica = status("Outro", PosicaoNenhuma, 0);
    pessoa(st, "ana", PessoaAcesso);
    // A person of another status shows that the deletion is bound to the id: one row must be left,
    // neither none nor both.
    pessoa(fica, "bia", PessoaAviso);
    dados::apagaStatusContratoCliente(db(), st);
    EXPECT_FALSE(dados::leStatusContratoCliente(db(), st));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_contrato_cliente_Sta_pessoas").toInt(), 1);
}

TEST_P(ContratoClienteDbTest, InstrumentCodesAreNumberedAndAKeyTakenIsRefused)
{
    // SetUp stores code 1, so the next is 2. The number is just a proposal, and the table's key is
    // what stops a code from being used twice, as the next statement shows.
    EXPECT_EQ(dados::proximoCodigoInstrumento(db()), 2);
    EXPECT_ANY_THROW(db().exec("INSERT INTO rirod_contrato_instrumento (codigo, descricao, dias_previsao) "
                               "VALUES (1, 'Outro', 3)"));
}

LAVRIX_INSTANTIATE_DB_TEST(ContratoClienteDbTest);

// Contract 100 gets one row in each table the copy is checked on, so a count of 1 under the new
// number means copied once. Four of them also have child rows tied to a generated id, not to the
// contract number.
class CopiaContratoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        test::criaCadastrosContratos(db());
        test::gravaContratoDireto(db(), "100", "C1", 0, true);
        // RETURNING hands back the generated id that the child row needs. The copy has the same
        // task: its children must point to the new parent's id, not to this one.
        const int desp = db().scalar("INSERT INTO Rirod_Desp_Contrato (Contrato, Codigo) VALUES ('100', 'D1') RETURNING DCT_Id").toInt();
        db().exec("INSERT INTO Rirod_Desp_Contrato_Cidade (DCC_DCT_Id, UF, Valor) VALUES (:d, 'SP', 12.34)", {{"d", desp}});
        db().exec("INSERT INTO Rirod_Ft_Contrato (Contrato, Advogado) VALUES ('100', 'A')");
        db().exec("INSERT INTO Rirod_Fixo_Contrato (Contrato) VALUES ('100')");
        // An amount with cents, as in the city row above, so that a value rounded or dropped in
        // the copy is noticed.
        db().exec("INSERT INTO Rirod_Proc_Contrato (Contrato, Tipo, Valor) VALUES ('100', 'T', 99.99)");
        db().exec("INSERT INTO Rirod_TipoS_Contrato (Contrato, Codigo) VALUES ('100', 'TS')");
        db().exec("INSERT INTO Rirod_Comis_Contrato (Contrato, Fornecedor) VALUES ('100', 'F1')");
        db().exec("INSERT INTO Rirod_ContSetorCar (Contrato, Setor_Custo, CarenciaH) VALUES ('100', 'S1', 4)");
        const int wf = db().scalar("INSERT INTO rirod_workflow (contrato, movimentacao_disparo) VALUES ('100', 'M1') RETURNING ident").toInt();
        db().exec("INSERT INTO rirod_workflow_dependencia (workflow, movimentacao) VALUES (:w, 'M0')", {{"w", wf}});
        const int fat = db().scalar("INSERT INTO rirod_contrato_fatprocesso (Contrato, Acao) VALUES ('100', 'X') RETURNING ident").toInt();
        db().exec("INSERT INTO rirod_contrato_fatprocesso_excecao (fat_ident, acao) VALUES (:f, 'Y')", {{"f", fat}});
        db().exec("INSERT INTO Rirod_Doc_Contrato (Contrato, Tipo) VALUES ('100', 'PDF')");
        const int ged = db().scalar("INSERT INTO Rirod_Ged_Main (Tabela_OR, Codigo_OR, Nome) VALUES ('Contrato', '100', 'c.pdf') RETURNING ID_doc").toInt();
        db().exec("INSERT INTO Rirod_Ged_Hist (Id_doc, Hist_versao, Hist_link) VALUES (:g, 1, 'c.pdf')", {{"g", ged}});
    }
    int conta(const char* sql) { return db().scalar(sql).toInt(); }
};

// Each request is wrong in one way, so its result cannot come from another check. The fields are
// client, new number, source contract and whether documents go along.
TEST_P(CopiaContratoTest, ChecksRefuseBeforeAnythingIsWritten)
{
    test::gravaContratoDireto(db(), "200", "C1");
    struct Caso {
        PedidoCopiaContrato pedido;
        ResultadoCopiaContrato esperado;
        const char* mensagem;
    } casos[] = {
        {{"C2", "300", "", false}, ResultadoCopiaContrato::FaltaOrigem, "Por favor, informe o contrato original."},
        {{"C2", " ", "100", false}, ResultadoCopiaContrato::FaltaNumero, "Por favor, informe o número do novo contrato."},
        {{"", "300", "100", false}, ResultadoCopiaContrato::FaltaCliente, "Por favor, informe o cliente/fornecedor."},
        {{"C2", "300", "999", false}, ResultadoCopiaContrato::OrigemNaoEncontrada,
         "O contrato 999 não foi encontrado na base de dados."},
        {{"C2", "200", "100", false}, ResultadoCopiaContrato::NumeroExistente, "O contrato 200 já existe na base de dados."},
    };
    for (const Caso& c : casos) {
        const auto r = copiaContrato(db(), c.pedido);
        EXPECT_EQ(r, c.esperado);
        EXPECT_EQ(mensagemCopiaContrato(r, c.pedido), QString::fromUtf8(c.mensagem));
    }
    // Contracts 100 and 200 are the ones stored by the setup and this test; a third would mean
    // that a refused request had written something.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Contratos"), 2);
}

TEST_P(CopiaContratoTest, CopiesEveryRuleUnderTheNewNumber)
{
    QString erro;
    ASSERT_EQ(copiaContrato(db(), {"C2", "300", "100", false}, &erro), ResultadoCopiaContrato::Copiado)
        << erro.toStdString();
    auto q = db().select("SELECT Cliente, Master FROM Rirod_Contratos WHERE Numero = '300'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Cliente"), QStringLiteral("C2"));
    // The copy is not a master contract, whatever the source is.
    EXPECT_EQ(q.toInt("Master"), 0);
    for (const char* tabela : {"Rirod_Desp_Contrato", "Rirod_Ft_Contrato", "Rirod_Fixo_Contrato", "Rirod_Proc_Contrato",
                               "Rirod_TipoS_Contrato", "Rirod_Comis_Contrato", "Rirod_ContSetorCar", "rirod_workflow",
                               "rirod_contrato_fatprocesso"})
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Contrato = '300'").arg(QString::fromUtf8(tabela))).toInt(), 1)
            << tabela;
    // The join goes through the parent's generated id. A city row copied with the old id would
    // still belong to contract 100 and the count here would be 0.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Desp_Contrato_Cidade C JOIN Rirod_Desp_Contrato D ON D.DCT_Id = C.DCC_DCT_Id "
                    "WHERE D.Contrato = '300' AND C.Valor = 12.34"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow_dependencia D JOIN rirod_workflow W ON W.ident = D.workflow "
                    "WHERE W.contrato = '300'"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_contrato_fatprocesso_excecao E JOIN rirod_contrato_fatprocesso F "
                    "ON F.ident = E.fat_ident WHERE F.Contrato = '300'"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Proc_Contrato WHERE Contrato = '300' AND Valor = 99.99"), 1);
    // Documents only when asked.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Doc_Contrato WHERE Contrato = '300'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Codigo_OR = '300'"), 0);

    // The same source is copied a second time, so the first copy must have left contract 100
    // whole.
    ASSERT_EQ(copiaContrato(db(), {"C2", "400", "100", true}), ResultadoCopiaContrato::Copiado);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Doc_Contrato WHERE Contrato = '400'"), 1);
    // The history row must hang on the new document's id, while its link still names the same
    // c.pdf.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ged_Hist H JOIN Rirod_Ged_Main M ON M.ID_doc = H.Id_doc "
                    "WHERE M.Tabela_OR = 'Contrato' AND M.Codigo_OR = '400' AND H.Hist_link = 'c.pdf'"),
              1);
}

TEST_P(CopiaContratoTest, AFailureInTheLastTableLeavesNothing)
{
    // Contract 100 already holds an exception with 'Y', so copying it breaks this index. The
    // failure comes late on purpose: by then rows of the other tables have been written and have
    // to be undone.
    db().exec("CREATE UNIQUE INDEX UX_teste_excecao ON rirod_contrato_fatprocesso_excecao (acao)");
    EXPECT_EQ(copiaContrato(db(), {"C2", "300", "100", false}), ResultadoCopiaContrato::Falhou);
    // The contract itself, a plain rule table and a table with a generated id are looked at, so
    // that a rollback covering just part of the copy is caught.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Contratos WHERE Numero = '300'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ft_Contrato WHERE Contrato = '300'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_workflow WHERE contrato = '300'"), 0);
}

LAVRIX_INSTANTIATE_DB_TEST(CopiaContratoTest);

} // namespace
