// The deadline table's services on both engines: the write service, the
// due count, the history writers and the correspondent lookups.
#include "agendafixture.h"
#include "agenda/registeragenda.h"
#include "core/routines/contadores.h"
#include "core/serviceregistry.h"
#include "core/services/insercaoprazos.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

// The rows are written through the services and then read with plain SQL, so a mistake shared by a
// service's write and read sides cannot hide. Some tests also depend on state outside the
// database, namely the parameters, the session user and the installed services, and set it
// themselves.
class ServicosPrazoTest : public test::AgendaDbTest {
protected:
    // Adds the row and then has the parameters loaded again, since the code under test does not
    // look at the table for each question. Call it before the step that should feel the parameter;
    // it inserts and does not change an existing one.
    void parametro(const char* sigla, const char* valor)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:s, :v)", {{"s", sigla}, {"v", valor}});
        core::datamGer().AtualizarParametros();
    }
};

TEST_P(ServicosPrazoTest, InsertFillsTheFolderAndUpdateMarksARescheduledDeadline)
{
    criaCadastros();
    parametro("CheckConfCumprimento", "V");
    const int ident = prazo({{"Pasta", "P1"}, {"Advogado", "B"}, {"Data_Prazo", quando(15)}, {"Status", 0}});
    EXPECT_GT(ident, 0);
    // The insert was given just the folder code, so id_pasta has to be looked up on the way in.
    const QVariant idPasta = db().scalar("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'");
    EXPECT_EQ(db().scalar("SELECT id_pasta FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", ident}}), idPasta);
    EXPECT_EQ(db().scalar("SELECT Prazo_Interm FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", ident}}).toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT SubStatus_Prazo FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", ident}}).toInt(), 1);

    ServicoPrazos servico(db());
    // Reads the flag from the table again at each call, so it can be compared before and after a
    // change.
    const auto remarcado = [&] {
        return db().scalar("SELECT prazo_remarcado FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", ident}}).toInt();
    };
    // Data_Prazo is passed with the value already stored. The mark depends on the date really
    // changing, not on the column being among those sent.
    EXPECT_TRUE(servico.altera(ident, {{"Obs", "nada de datas"}, {"Data_Prazo", quando(15)}}));
    EXPECT_EQ(remarcado(), 0);
    // The fatal date was empty until now, and filling it in is already enough to mark the deadline
    // as rescheduled.
    EXPECT_TRUE(servico.altera(ident, {{"prazo_fatal", quando(18)}}));
    EXPECT_EQ(remarcado(), 1);
    // A number without a row is reported as false and not as an exception, as is the second delete
    // below.
    EXPECT_FALSE(servico.altera(ident + 100, {{"Obs", "x"}}));
    // Column names become part of the statement text and cannot be bound, so a name that is not a
    // column is refused with an exception.
    EXPECT_THROW(servico.insere({{"Coluna; DROP TABLE x", 1}}), std::invalid_argument);

    // Gives the deadline a dependent row, so that the delete can be seen to take the copies along
    // with it.
    db().exec("INSERT INTO Rirod_Copia_prazo (Ident_Agenda, Advogado) VALUES (:i, 'O''NEIL')", {{"i", ident}});
    EXPECT_TRUE(servico.apaga(ident));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Copia_prazo").toInt(), 0);
    EXPECT_FALSE(servico.apaga(ident));
}

// Other subsystems' rules (the folder workflow's notices) insert through the
// service the agenda installs: the row and its first history line.
TEST_P(ServicosPrazoTest, DeadlinesOfOtherSubsystemsGoThroughTheWriteService)
{
    criaCadastros();
    // Puts the agenda's implementation in the registry. Without it requireService has nothing to
    // hand out.
    registerAgenda();
    core::NovoPrazo p;
    p.pasta = QStringLiteral("P1");
    p.advogado = QStringLiteral("B");
    p.codMov = QStringLiteral("001");
    p.mov = 7;
    p.data = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    p.dataPrazo = QDateTime(QDate(2026, 3, 9), QTime(9, 0));
    p.historico = QStringLiteral("Prazo automático gerado por ana");
    const int ident = core::requireService<core::InsercaoPrazos>().InserePrazo(db(), p);
    // The registry outlives the test, so the service is taken out again and later tests do not
    // find it by accident.
    core::installService<core::InsercaoPrazos>(nullptr);
    EXPECT_EQ(db().scalar("SELECT id_pasta FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", ident}}),
              db().scalar("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'"));
    EXPECT_EQ(db().scalar("SELECT Advogado FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", ident}}).toString(), "B");
    EXPECT_EQ(db().scalar("SELECT Mov FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", ident}}).toInt(), 7);
    EXPECT_EQ(db().scalar("SELECT texto FROM Rirod_agenda_table_hist WHERE ident_agenda = :i", {{"i", ident}}).toString(),
              p.historico);
}

TEST_P(ServicosPrazoTest, DueCountCountsEachDeadlineOnce)
{
    // ContaPrazosPendentes takes no date, so the deadlines are placed around the current moment
    // instead of on fixed days.
    const QDateTime agora = QDateTime::currentDateTime();
    const int copiado = prazo({{"Advogado", "B"}, {"Data_Prazo", agora.addDays(-1)}, {"Status", 0}});
    // Two copies for the same lawyer. A plain join would count the deadline twice; it has to count
    // once.
    db().exec("INSERT INTO Rirod_Copia_prazo (Ident_Agenda, Advogado) VALUES (:i, 'A'), (:i, 'A')", {{"i", copiado}});
    // Due in 3 days with 5 warning days, so the warning began 2 days ago and it counts. The one
    // with 10 days to go and 2 of warning starts in 8 days and does not.
    prazo({{"Advogado", "A"}, {"Data_Prazo", agora.addDays(3)}, {"Aviso_dias", 5}, {"Status", 0}});
    prazo({{"Advogado", "A"}, {"Data_Prazo", agora.addDays(-2)}, {"Status", 0}, {"AG_tipo", 1}});
    prazo({{"Advogado", "A"}, {"Data_Prazo", agora.addDays(10)}, {"Aviso_dias", 2}, {"Status", 0}});
    // A appears here as the inserting lawyer alone. This is the entry that raises the count from 3
    // to 4 when the second argument is true.
    prazo({{"Advogado", "C"}, {"Advogado_or", "A"}, {"Data_Prazo", agora.addDays(-1)}, {"Status", 0}});
    // The count is called without a connection and uses the one registered here.
    core::setDatabase(db());
    // The copied one once, the warned one and the one of another type.
    EXPECT_EQ(core::ContaPrazosPendentes("A", false), 3);
    EXPECT_EQ(core::ContaPrazosPendentes("A", true), 4);
    // Never listed: the listing views leave other types out.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM VW_Rirod_Agenda WHERE Advogado = 'A'").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Agenda WHERE Advogado = 'A'").toInt(), 2);
}

// The steps build on one another: the history line written for bia is what later blocks her
// confirmation, so their order matters.
TEST_P(ServicosPrazoTest, HistoryWriters)
{
    // Taken as the author when a call passes no user, as in the second call below.
    core::session().userCode = "ana";
    const int ident = prazo({{"Advogado", "B"}, {"Status", 0}, {"Obs", "Primeira"}});
    const auto linhas = [&] {
        return db().scalar("SELECT COUNT(*) FROM Rirod_agenda_table_hist WHERE ident_agenda = :i", {{"i", ident}}).toInt();
    };
    // An empty text writes no history line.
    SP_Atualizar_Observacao_prazo(db(), 0, ident, "", 1);
    EXPECT_EQ(linhas(), 0);
    SP_Atualizar_Observacao_prazo(db(), 0, ident, "Prazo\r\nCriado", 1, {}, "Ativo", "Aberto");
    EXPECT_EQ(linhas(), 1);
    // The line break is stored as one space.
    EXPECT_EQ(db().scalar("SELECT texto FROM Rirod_agenda_table_hist WHERE ident_agenda = :i", {{"i", ident}}).toString(),
              "Prazo Criado");
    EXPECT_EQ(db().scalar("SELECT usuario FROM Rirod_agenda_table_hist WHERE ident_agenda = :i", {{"i", ident}}).toString(), "ana");

    // The justification goes into Obs only with the parameter.
    SP_Atualizar_Observacao_prazo(db(), 0, ident, "Dispensado", 1, "bia", "Inativo", "Dispensado", "sem objeto");
    // The justification was passed but the parameter is not set yet, so Obs keeps its first text.
    // The same call is repeated below with the parameter on.
    EXPECT_EQ(db().scalar("SELECT Obs FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", ident}}).toString(), "Primeira");
    parametro("IncluiJustificativaEmObsPrazo", "V");
    SP_Atualizar_Observacao_prazo(db(), 0, ident, "Dispensado", 1, "bia", "Inativo", "Dispensado", "sem objeto");
    const QString obs = db().scalar("SELECT Obs FROM Rirod_Agenda_table WHERE Ident = :i", {{"i", ident}}).toString();
    // The new text goes after the old one on a line of its own. The date in the middle comes from
    // the clock, so just the beginning and the end are compared.
    EXPECT_TRUE(obs.startsWith("Primeira\r\n-- em ")) << obs.toStdString();
    EXPECT_TRUE(obs.endsWith(" por bia -> sem objeto")) << obs.toStdString();

    // Confirmation blocked for the one who complied.
    parametro("BloquearConfirmacaoPrazo", "V");
    // bia wrote the last compliance line and gets 0, while ana, who did not, gets 1. With 0 as the
    // last argument the block does not apply, and bia may go on.
    EXPECT_EQ(PermiteConfirmarPrazo(db(), "bia", ident, 2), 0);
    EXPECT_EQ(PermiteConfirmarPrazo(db(), "ana", ident, 2), 1);
    EXPECT_EQ(PermiteConfirmarPrazo(db(), "bia", ident, 0), 1);

    // One call moves the deadline to C, records D as the originating lawyer and sets SubStatus and
    // the delegation date on the same row.
    sp_atualizar_obs_delegacao_prazo(db(), ident, "Delegado para C", "C", true, "D", "ana");
    db::Query q = db().query("SELECT Advogado, Advogado_or, prazo_lido, SubStatus, Data_delegacao FROM Rirod_Agenda_table "
                             "WHERE Ident = :i",
                             {{"i", ident}});
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Advogado"), "C");
    EXPECT_EQ(q.text("Advogado_or"), "D");
    EXPECT_EQ(q.toInt("prazo_lido"), 1);
    EXPECT_EQ(q.toInt("SubStatus"), 30);
    // The value comes from the clock, so the test asks just that it was filled in.
    EXPECT_FALSE(q.isNull("Data_delegacao"));
}

TEST_P(ServicosPrazoTest, CorrespondentPriceAndEmail)
{
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, E_mail) VALUES ('K', 'Correspondente', 'k@firma.br')");
    // Three rows from narrow to wide: one town, the whole state, anywhere. The state row has no
    // e-mail on purpose, and the widest row uses empty texts for state and town.
    db().exec("INSERT INTO Rirod_Corresp_Servico (CS_Advogado, CS_TipoServico, CS_UF, CS_Comarca, CS_Valor, CS_Email) VALUES "
              "('K', 'AUD', 'SP', 'Santos', 300, 'santos@k.br'), ('K', 'AUD', 'SP', '', 200, NULL), "
              "('K', 'AUD', '', '', 100, 'geral@k.br')");
    struct Caso {
        const char *uf, *comarca;
        int valor;
        const char* email;
    };
    // The narrowest row that fits wins, and price and address fall back separately: Campinas takes
    // 200 from the state row, but that row has no address, so the e-mail comes from the widest
    // one.
    const Caso casos[] = {
        {"SP", "Santos", 300, "santos@k.br"},
        {"SP", "Campinas", 200, "geral@k.br"},
        {"RJ", "Niterói", 100, "geral@k.br"},
        {"", "", 100, "geral@k.br"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comarca);
        // The raw amount is in ten-thousandths, so 300 is compared as 3000000.
        EXPECT_EQ(RetornaValorServico(db(), "K", "AUD", c.uf, c.comarca), Currency::fromRaw(c.valor * Currency::Scale));
        EXPECT_EQ(RetornaEmailServico(db(), "K", "AUD", c.uf, c.comarca), c.email);
    }
    // Without any row for the service type the price is zero, while the address falls back once
    // more, to the one in the lawyer's record.
    EXPECT_EQ(RetornaValorServico(db(), "K", "DIL", "SP", "Santos"), Currency());
    EXPECT_EQ(RetornaEmailServico(db(), "K", "DIL", "SP", "Santos"), "k@firma.br");
    // With no service type at all there is no such fallback and the address stays empty.
    EXPECT_EQ(RetornaEmailServico(db(), "K", "", "SP", "Santos"), "");

    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Prazo_Aceitar_Corresp) VALUES ('AUD', 'Audiência', 8), "
              "('DIL', 'Diligência', NULL)");
    EXPECT_EQ(PrazoAceiteCorresp(db(), "AUD"), 8);
    // NULL in the column gives the default of 4; the time to comply, which neither row fills in,
    // gives 1.
    EXPECT_EQ(PrazoAceiteCorresp(db(), "DIL"), 4);
    EXPECT_EQ(PrazoCumprimentoCorresp(db(), "DIL"), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(ServicosPrazoTest);

} // namespace
