// Applying a folder workflow action: the folder's deadline by kind and
// reference treatment, the history, the folder fields the action changes,
// the notice deadlines and the e-mails.
#include "core/clock.h"
#include "core/routines/calendario.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "core/services/insercaoprazos.h"
#include "support/dbtest.h"
#include "folders/record/exclusaopasta.h"
#include "platform/db/query.h"
#include "workflow/registerworkflow.h"
#include "workflow/rules/proc_workflow_acao.h"
#include "workflow/screens/tfrmworkflowpastas.h"

#include <QProcess>
#include <optional>

using namespace lavrix;
using workflow::Proc_Workflow_acao;

namespace {

// The fixed "now" of these tests. The weekend that follows is March 7 and 8, and SetUp makes
// Tuesday, March 10, a holiday.
const QDateTime kAgora(QDate(2026, 3, 5), QTime(10, 0));  // a Thursday
// Takes the month before the day, the reverse of adiciona in SetUp: dt(3, 16, 15) is March 16 at
// 15:00.
QDateTime dt(int mes, int dia, int h, int m = 0) { return QDateTime(QDate(2026, mes, dia), QTime(h, m)); }

// Holds one folder, C1-1, and one status for actions to lead to. Tests build an action with acao,
// run it with aplica and read the folder back with pasta.
class ProcWorkflowAcaoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        feriados.adiciona(10, 3);
        // The folder starts at status 0, so a test can tell an untouched folder from one that an
        // action has moved to the status created below.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Advogado, AdvogadoSocio, Escritorio, "
                  "Unidade, Descricao, PA_Workflowstatus) VALUES ('C1-1', 'C1', '1', 'C1', 'ADV1', 'SOC1', 'ESC1', 'UN1', "
                  "'Ação trabalhista', 0)");
        // PW_Tipo 0 marks a status and 1 an action; both live in the same table and share its ids.
        status = novo("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo) VALUES ('Em análise', 0) RETURNING PW_ID");
    }

    // Needs a statement that returns the new id, hence the RETURNING clause in its callers.
    // Without a value, toInt would give 0.
    int novo(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }

    // Both texts go into the SQL as they are, so string values must bring their own quotes and the
    // two lists must match in order and length. For example, "PW_prazo_dia_util, PW_Prazo" goes
    // with "1, 3".
    int acao(const QString& colunas = {}, const QString& valores = {})
    {
        return novo(QStringLiteral("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo, PW_VaiPara%1) VALUES "
                                   "('Distribuir', 1, :s%2) RETURNING PW_ID")
                        .arg(colunas.isEmpty() ? QString() : ", " + colunas, valores.isEmpty() ? QString() : ", " + valores),
                    {{"s", status}});
    }

    bool aplica(int id, const QString& pasta = "C1-1")
    {
        // The clock is frozen at the same instant that is passed to Executa, so deadlines and
        // history times can be compared exactly.
        core::ManualClock relogio(kAgora);
        core::Calendario cal(feriados, relogio);
        return Proc_Workflow_acao(db(), cal, "ana").Executa(id, pasta, kAgora);
    }

    QVariant pasta(const QString& coluna)
    {
        // The column name is joined into the statement because a bound parameter can only stand
        // for a value, not for an identifier.
        return db().scalar("SELECT " + coluna + " FROM Rirod_Pastas WHERE Codigo_Comp = 'C1-1'");
    }

    core::Feriados feriados;
    int status = 0;
};

// One row of the deadline table. In the names, t0 means that PW_considerar_referencia is left
// unset, while t1 and t2 set it to 1 and 2.
struct CasoPrazo {
    const char* nome;
    const char* colunas;  // assignments of the action's deadline columns
    std::optional<QDateTime> referencia;
    // Puts the action's own id into the folder's status, which is the situation in which a
    // zero-day deadline keeps the old date instead of clearing it.
    bool jaNoStatus;
    std::optional<QDateTime> esperado;  // nullopt: cleared
    // Needed because an expected date alone does not say whether it was computed or left over; for
    // a kept date the history is not compared.
    bool mantem = false;                // the folder keeps its former deadline
};

TEST_P(ProcWorkflowAcaoTest, DeadlineByKindTreatmentAndReference)
{
    // With three working days, t1 counts forward over March 17, 18 and 19 and t2 back over 13, 12
    // and 11, both keeping 15:00. t0 takes the reference unchanged. Mixed days reach the same
    // March 11 going back, not the Friday 13 that plain calendar days would give.
    const QDateTime ref = dt(3, 16, 15);   // a Monday
    // Three days back from here falls before now, and so do 50 running hours, which lead to March
    // 4 at 10:00. In these cases the deadline becomes March 6 at 10:00: the day after now, at the
    // time of now.
    const QDateTime perto = dt(3, 6, 12);  // the next day
    // The deadline the folder has before each action. It lies outside the computed results, so a
    // kept value cannot be mistaken for a new one.
    const QDateTime antigo = dt(1, 2, 9);
    // Without a reference, three working days from Thursday are March 6, 9 and 11, skipping the
    // weekend and the holiday. Three mixed days reach Sunday the 8th and move to Monday the 9th.
    // Running hours just add up: 10:00 plus 5 is 15:00. Two working hours with two days give 12:00
    // on March 9, but the day count is ignored when no kind of day is chosen. For working hours,
    // t1 and t2 expect the same instant.
    const CasoPrazo casos[] = {
        {"uteis sem ref", "PW_prazo_dia_util = 1, PW_Prazo = 3", {}, false, dt(3, 11, 10)},
        {"uteis t0", "PW_prazo_dia_util = 1, PW_Prazo = 3", ref, false, ref},
        {"uteis t1", "PW_prazo_dia_util = 1, PW_Prazo = 3, PW_considerar_referencia = 1", ref, false, dt(3, 19, 15)},
        {"uteis t2", "PW_prazo_dia_util = 1, PW_Prazo = 3, PW_considerar_referencia = 2", ref, false, dt(3, 11, 15)},
        {"uteis t2 antes de hoje", "PW_prazo_dia_util = 1, PW_Prazo = 3, PW_considerar_referencia = 2", perto, false,
         dt(3, 6, 10)},
        {"mistos sem ref", "PW_Prazo_Dia_Misto = 1, PW_Prazo = 3", {}, false, dt(3, 9, 10)},
        {"mistos t0", "PW_Prazo_Dia_Misto = 1, PW_Prazo = 3", ref, false, ref},
        {"mistos t1", "PW_Prazo_Dia_Misto = 1, PW_Prazo = 3, PW_considerar_referencia = 1", ref, false, dt(3, 19, 15)},
        {"mistos t2", "PW_Prazo_Dia_Misto = 1, PW_Prazo = 3, PW_considerar_referencia = 2", ref, false, dt(3, 11, 15)},
        {"mistos t2 antes de hoje", "PW_Prazo_Dia_Misto = 1, PW_Prazo = 3, PW_considerar_referencia = 2", perto, false,
         dt(3, 6, 10)},
        {"horas corridas sem ref", "PW_PRAZO_HORA_UTIL = 1, PW_AvisoHorasCad = 5, PW_TipoHoraCad = 0", {}, false,
         dt(3, 5, 15)},
        {"horas corridas t0", "PW_PRAZO_HORA_UTIL = 1, PW_AvisoHorasCad = 5, PW_TipoHoraCad = 0", ref, false, ref},
        {"horas corridas t1",
         "PW_PRAZO_HORA_UTIL = 1, PW_AvisoHorasCad = 5, PW_TipoHoraCad = 0, PW_considerar_referencia = 1", ref, false,
         dt(3, 16, 20)},
        {"horas corridas t2",
         "PW_PRAZO_HORA_UTIL = 1, PW_AvisoHorasCad = 5, PW_TipoHoraCad = 0, PW_considerar_referencia = 2", ref, false,
         dt(3, 16, 10)},
        {"horas corridas t2 antes de hoje",
         "PW_PRAZO_HORA_UTIL = 1, PW_AvisoHorasCad = 50, PW_TipoHoraCad = 0, PW_considerar_referencia = 2", perto, false,
         dt(3, 6, 10)},
        {"horas uteis sem ref", "PW_PRAZO_HORA_UTIL = 1, PW_AvisoHorasCad = 5, PW_TipoHoraCad = 1", {}, false,
         dt(3, 5, 15)},
        {"horas uteis t0", "PW_PRAZO_HORA_UTIL = 1, PW_AvisoHorasCad = 5, PW_TipoHoraCad = 1", ref, false, ref},
        {"horas uteis t1",
         "PW_PRAZO_HORA_UTIL = 1, PW_AvisoHorasCad = 5, PW_TipoHoraCad = 1, PW_considerar_referencia = 1", ref, false,
         dt(3, 17, 12)},
        {"horas uteis t2",
         "PW_PRAZO_HORA_UTIL = 1, PW_AvisoHorasCad = 5, PW_TipoHoraCad = 1, PW_considerar_referencia = 2", ref, false,
         dt(3, 17, 12)},
        {"horas uteis com 2 dias uteis",
         "PW_PRAZO_HORA_UTIL = 1, PW_AvisoHorasCad = 2, PW_TipoHoraCad = 1, PW_prazo_dia_util = 1, PW_Prazo = 2", {}, false,
         dt(3, 9, 12)},
        {"horas uteis com 2 dias mistos",
         "PW_PRAZO_HORA_UTIL = 1, PW_AvisoHorasCad = 2, PW_TipoHoraCad = 1, PW_Prazo_Dia_Misto = 1, PW_Prazo = 2", {},
         false, dt(3, 9, 12)},
        {"horas uteis ignoram o prazo sem tipo de dias",
         "PW_PRAZO_HORA_UTIL = 1, PW_AvisoHorasCad = 2, PW_TipoHoraCad = 1, PW_Prazo = 2", {}, false, dt(3, 5, 12)},
        {"horas sem tipo mantem", "PW_PRAZO_HORA_UTIL = 1, PW_AvisoHorasCad = 5", {}, false, antigo, true},
        {"uteis N=0 em outro status limpa", "PW_prazo_dia_util = 1, PW_Prazo = 0", {}, false, {}},
        {"uteis N=0 no mesmo status mantem", "PW_prazo_dia_util = 1, PW_Prazo = 0", {}, true, antigo, true},
        {"mistos N=0 com referencia limpa", "PW_Prazo_Dia_Misto = 1, PW_Prazo = 0", ref, false, {}},
        {"sem tipo limpa", "PW_Prazo = 10", ref, false, {}},
    };
    for (const CasoPrazo& c : casos) {
        SCOPED_TRACE(c.nome);
        // Reference deadlines of the previous case would otherwise compete with those of this one.
        db().exec("DELETE FROM Rirod_Agenda_table");
        const int id = acao();
        db().exec(QStringLiteral("UPDATE Rirod_Pastas_workflow SET %1 WHERE PW_ID = :id").arg(c.colunas), {{"id", id}});
        // Links the movement code REF to this action; only deadlines with a linked code can serve
        // as its reference. The link alone has no effect in the cases that insert no deadline.
        db().exec("INSERT INTO Rirod_MovPrazoRef_Assoc (codmov, id_workflow) VALUES ('REF', :id)", {{"id", id}});
        db().exec("UPDATE Rirod_Pastas SET PA_Work_datalimite = :d, PA_Workflowstatus = :s WHERE Codigo_Comp = 'C1-1'",
                  {{"d", antigo}, {"s", c.jaNoStatus ? id : status}});
        // The decoys carry April 20 as their deadline, so choosing one would show in the result.
        // The closed row and the row of the other code are dated before the winner, so they must
        // be dropped by status and code, not by order.
        if (c.referencia) {
            // The open reference deadline with the earliest Data wins; a later
            // one, a closed one and one of another code are ignored.
            db().exec("INSERT INTO Rirod_Agenda_table (Pasta, Data, Data_Prazo, CodMov, Status) VALUES "
                      "('C1-1', :d1, :r, 'REF', 0), ('C1-1', :d2, :outro, 'REF', 0), ('C1-1', :d0, :outro, 'REF', 1), "
                      "('C1-1', :d0, :outro, 'OUTRO', 0)",
                      {{"d1", dt(2, 1, 9)}, {"d2", dt(2, 2, 9)}, {"d0", dt(1, 1, 9)}, {"r", *c.referencia},
                       {"outro", dt(4, 20, 9)}});
        }
        ASSERT_TRUE(aplica(id));
        const QVariant limite = pasta("PA_Work_datalimite");
        if (c.esperado)
            EXPECT_EQ(limite.toDateTime(), *c.esperado);
        else
            EXPECT_TRUE(limite.isNull()) << limite.toString().toStdString();
        // The folder has a single current history row, so no filter on the folder is needed here.
        const QVariant hist = db().scalar("SELECT data_limite FROM Rirod_Pastas_workflow_Hist WHERE atual = 1");
        if (c.esperado && !c.mantem) EXPECT_EQ(hist.toDateTime(), *c.esperado);
    }
}

TEST_P(ProcWorkflowAcaoTest, EqualEarliestReferenceDatesTakeTheLowestIdent)
{
    const int id = acao("PW_prazo_dia_util, PW_Prazo", "1, 3");
    db().exec("INSERT INTO Rirod_MovPrazoRef_Assoc (codmov, id_workflow) VALUES ('REF', :id)", {{"id", id}});
    // Both rows have the same Data, so the one inserted first must win. PW_considerar_referencia
    // is unset, so its deadline, March 20 at 9:00, is taken over as it stands, without adding the
    // three days.
    db().exec("INSERT INTO Rirod_Agenda_table (Pasta, Data, Data_Prazo, CodMov, Status) VALUES "
              "('C1-1', :d, :a, 'REF', 0), ('C1-1', :d, :b, 'REF', 0)",
              {{"d", dt(2, 1, 9)}, {"a", dt(3, 20, 9)}, {"b", dt(3, 23, 9)}});
    ASSERT_TRUE(aplica(id));
    EXPECT_EQ(pasta("PA_Work_datalimite").toDateTime(), dt(3, 20, 9));
}

TEST_P(ProcWorkflowAcaoTest, NothingForANonPositiveActionOrAnEmptyFolder)
{
    const int id = acao();
    // The refusals are reported by a false result, not by an exception. The counts below show that
    // they also leave no audit entry and no history row.
    EXPECT_FALSE(aplica(0));
    EXPECT_FALSE(aplica(-1));
    EXPECT_FALSE(aplica(id, "  "));
    EXPECT_FALSE(aplica(id, "NAO-EXISTE"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TWorkflow'").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Pastas_workflow_Hist").toInt(), 0);
}

TEST_P(ProcWorkflowAcaoTest, HistoryClosesTheCurrentRowAndOpensOne)
{
    db().exec("INSERT INTO Rirod_pastas_Workflow_subStatus (WSub_descricao) VALUES ('Aguardando')");
    // The sub-status row has to exist before an action can name it.
    const int comAlvo = acao("PW_WSub_Descricao", "'Aguardando'");
    ASSERT_TRUE(aplica(comAlvo));
    EXPECT_EQ(pasta("PA_Workflowstatus").toInt(), status);
    EXPECT_EQ(pasta("PA_WSub_Descricao").toString(), "Aguardando");

    // Without a target status the folder keeps its status, loses its sub-status
    // and still gets a new history row.
    const int semAlvo = novo("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo) VALUES ('Anotar', 1) RETURNING PW_ID");
    ASSERT_TRUE(aplica(semAlvo));
    EXPECT_EQ(pasta("PA_Workflowstatus").toInt(), status);
    EXPECT_TRUE(pasta("PA_WSub_Descricao").isNull());

    // Ordered by id_hist, the rows come in the order the actions were applied: the closed one
    // first, then the open one.
    db::Query h = db().select("SELECT acao_id, status_id, status_descricao, atual, data_saida, usuario_saida, "
                              "usuario_entrada FROM Rirod_Pastas_workflow_Hist ORDER BY id_hist");
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.toInt("acao_id"), comAlvo);
    EXPECT_EQ(h.text("status_descricao"), "Em análise");
    EXPECT_EQ(h.toInt("atual"), 0);
    EXPECT_EQ(h.dateTime("data_saida"), kAgora);
    EXPECT_EQ(h.text("usuario_saida"), "ana");
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.toInt("acao_id"), semAlvo);
    // The history stores the action's own target, which is empty here, although the folder itself
    // stays in its status.
    EXPECT_TRUE(h.isNull("status_id"));
    EXPECT_EQ(h.toInt("atual"), 1);
    EXPECT_TRUE(h.isNull("data_saida"));
    EXPECT_EQ(h.text("usuario_entrada"), "ana");
    EXPECT_FALSE(h.next());

    // A second current row for the folder is refused by the database.
    EXPECT_ANY_THROW(db().exec("INSERT INTO Rirod_Pastas_workflow_Hist (pasta, data_entrada, atual) VALUES ('C1-1', :d, 1)",
                               {{"d", kAgora}}));
    // The audit text keeps only the first 12 characters of the id and description joined together:
    // id 12 gives "12Distribuir" in full, while id 123 would give "123Distribui".
    EXPECT_EQ(db().scalar("SELECT par2 FROM Rirod_AUDIT WHERE Operacao = 'Work.Acao' ORDER BY id_audit LIMIT 1").toString(),
              QStringLiteral("Acao - ") + (QString::number(comAlvo) + "Distribuir").left(12));
}

TEST_P(ProcWorkflowAcaoTest, ResponsibleLawyerByOption)
{
    db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo, Socio) VALUES ('SOCIOS', 1), ('OUTROS', 0)");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, GrupoAdv) VALUES ('MOVSOC', 'SOCIOS'), ('MOVULT', 'OUTROS')");
    // The order of the two movements matters. MOVULT is the latest overall, but its group is not a
    // partner group, so the latest movement of a partner lawyer is the earlier MOVSOC.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Advogado) VALUES ('C1-1', 'MOVSOC'), ('C1-1', 'MOVULT')");
    // Option 0 takes the lawyer named in the action, 1 the one of the latest movement, 2 the
    // folder's partner and 3 its office. With -1 the lawyer stays, and NULL behaves like 0.
    struct Caso {
        const char* opcao;
        const char* esperado;
    } casos[] = {{"0", "ESPEC"}, {"1", "MOVULT"}, {"2", "SOC1"}, {"3", "ESC1"}, {"-1", "ADV1"}, {"NULL", "ESPEC"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcao);
        // Each action overwrites the lawyer, so the folder is put back before the next option. The
        // partner option is -1 in this loop, so SOC1 stays available for option 2.
        db().exec("UPDATE Rirod_Pastas SET Advogado = 'ADV1', AdvogadoSocio = 'SOC1', Escritorio = 'ESC1'");
        ASSERT_TRUE(aplica(acao("PW_Alterar_Responsavel_Para, PW_Advogado_Responsavel, PW_Alterar_AdvogadoSocio_Para",
                                QStringLiteral("%1, 'ESPEC', -1").arg(c.opcao))));
        EXPECT_EQ(pasta("Advogado").toString(), c.esperado);
    }
    // The partner from the latest movement of a partner lawyer; an empty
    // specific lawyer changes nothing.
    db().exec("UPDATE Rirod_Pastas SET Advogado = 'ADV1'");
    // The -1 keeps the responsible lawyer out of this step, so only the partner can change.
    ASSERT_TRUE(aplica(acao("PW_Alterar_Responsavel_Para, PW_Alterar_AdvogadoSocio_Para", "-1, 1")));
    EXPECT_EQ(pasta("AdvogadoSocio").toString(), "MOVSOC");
    ASSERT_TRUE(aplica(acao("PW_Alterar_Responsavel_Para, PW_Alterar_AdvogadoSocio_Para", "0, 0")));
    EXPECT_EQ(pasta("AdvogadoSocio").toString(), "MOVSOC");
    EXPECT_EQ(pasta("Advogado").toString(), "ADV1");
}

TEST_P(ProcWorkflowAcaoTest, ExecutionValuesAndTheAccountOnlyForTheRulesClient)
{
    const QString colunas = "PW_Alterar_Responsavel_Para, PW_Pasta_Status, PW_Processo_Status, PW_Unidade, PW_Polo, "
                            "PW_Cliente_Codigo, PW_PrConta";
    // The rule names another client, so the account is withheld while the other values are still
    // applied.
    ASSERT_TRUE(aplica(acao(colunas, "-1, 'Inativa', 'Encerrado', 'UN2', 1, 'OUTRO', 'CONTA-X'")));
    EXPECT_EQ(pasta("Status").toString(), "Inativa");
    EXPECT_EQ(pasta("StatusPrc").toString(), "Encerrado");
    EXPECT_EQ(pasta("Unidade").toString(), "UN2");
    EXPECT_EQ(pasta("polo").toInt(), 1);
    EXPECT_TRUE(pasta("PRConta").isNull());
    // Empty texts and a NULL polo mean "leave as it is", so the values of the first action
    // survive. The client now matches the folder's, and the account is written.
    ASSERT_TRUE(aplica(acao(colunas, "-1, '', '', '', NULL, 'C1', 'CONTA-X'")));
    EXPECT_EQ(pasta("PRConta").toString(), "CONTA-X");
    EXPECT_EQ(pasta("Status").toString(), "Inativa");
    EXPECT_EQ(pasta("polo").toInt(), 1);
    // Two actions ran, but only the one that really set the account leaves this audit entry.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Work.ContaIdent'").toInt(), 1);
}

TEST_P(ProcWorkflowAcaoTest, NoticeDeadlinesPerRecipientMerged)
{
    // A user becomes a recipient through the lawyer code in CPFCGC. The user sem has none, so
    // membership in the group yields no deadline for that user.
    db().exec("INSERT INTO Rirod_Sistema (Codigo, CPFCGC) VALUES ('ana', 'ADV-ANA'), ('bia', 'ADV-BIA'), ('sem', NULL)");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Setor) VALUES ('ADV-BIA', 'TRAB'), ('ADV-CAU', 'TRAB')");
    db().exec("INSERT INTO Rirod_Sec_Grupos (SecG_descricao) VALUES ('Equipe')");
    const int grupo = db().scalar("SELECT MAX(SecG_id) FROM Rirod_Sec_Grupos").toInt();
    db().exec("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) VALUES (:g, 'ana'), (:g, 'sem')", {{"g", grupo}});
    const int id = acao("PW_Alterar_Responsavel_Para", "-1");
    // Notice to a user, a group, a sector (one lawyer is also the user's) and
    // the partner; notice to the responsible lawyer; a rule without a code.
    db().exec("INSERT INTO Rirod_Pastas_workflow_Perm (PWP_PW_ID, PWP_Tipo, PWP_Usuarios, PWP_Grupo, Setor, AdvogadoSocio, "
              "PWP_TipoMov, PWP_AvisoDias, Obs) VALUES (:id, 1, 'bia', :g, 'TRAB', 1, 'AVISO', 2, 'Ver petição')",
              {{"id", id}, {"g", grupo}});
    // The first rule here addresses the responsible lawyer with a notice of three running hours.
    // The second has no movement code and must produce no deadline.
    db().exec("INSERT INTO Rirod_Pastas_workflow_Perm (PWP_PW_ID, PWP_Tipo, PWP_TipoMov, PWP_AvisoHoras, PWP_TipoHora) "
              "VALUES (:id, 2, 'RESP', 3, 0), (:id, 1, NULL, 0, NULL)",
              {{"id", id}});
    ASSERT_TRUE(aplica(id));
    db::Query q = db().select("SELECT Advogado, CodMov, Data_Prazo, Advogado_or, Aviso_dias, Unidade, Status, Obs FROM "
                             "Rirod_Agenda_table ORDER BY CodMov, Advogado");
    QStringList linhas;
    while (q.next()) {
        linhas << q.text("CodMov") + ":" + q.text("Advogado");
        EXPECT_EQ(q.text("Advogado_or"), "ADV1");
        // The stored value is 3 for both rules, although the AVISO rule itself gives 2 days.
        EXPECT_EQ(q.toInt("Aviso_dias"), 3);
        EXPECT_EQ(q.text("Unidade"), "UN1");
        EXPECT_EQ(q.toInt("Status"), 0);
        // Three hours after 10:00 is 13:00 the same day. Two days after Thursday is Saturday,
        // March 7, so notice days are not moved to a working day.
        EXPECT_EQ(q.dateTime("Data_Prazo"), q.text("CodMov") == "RESP" ? dt(3, 5, 13) : dt(3, 7, 10));
        EXPECT_EQ(q.text("Obs"), q.text("CodMov") == "RESP" ? QString() : QStringLiteral("Ver petição"));
    }
    // ADV-BIA is reached both as a user and through the sector, yet appears once.
    EXPECT_EQ(linhas, QStringList({"AVISO:ADV-ANA", "AVISO:ADV-BIA", "AVISO:ADV-CAU", "AVISO:SOC1", "RESP:ADV1"}));
}

// Records the requested deadlines instead of storing them, so the test can inspect what the action
// hands over and confirm that nothing reaches the agenda table.
class PrazosFalsos : public core::InsercaoPrazos {
public:
    int InserePrazo(db::Database&, const core::NovoPrazo& p) override
    {
        recebidos << p;
        // Hands back 1, 2 and so on, a distinct positive number for each request.
        return recebidos.size();
    }
    QList<core::NovoPrazo> recebidos;
};

TEST_P(ProcWorkflowAcaoTest, NoticeDeadlinesGoThroughTheAgendaWhenInstalled)
{
    auto agenda = std::make_shared<PrazosFalsos>();
    core::installService<core::InsercaoPrazos>(agenda);
    const int id = acao();
    db().exec("INSERT INTO Rirod_Pastas_workflow_Perm (PWP_PW_ID, PWP_Tipo, PWP_TipoMov, Obs) VALUES (:id, 2, 'RESP', 'Nota')",
              {{"id", id}});
    const bool ok = aplica(id);
    // The service is shared by the whole process, so it is removed before the assertions: a
    // failing ASSERT leaves the test at once and would pass the fake on to later tests. The local
    // pointer keeps the recorded requests alive.
    core::installService<core::InsercaoPrazos>(nullptr);
    ASSERT_TRUE(ok);
    ASSERT_EQ(agenda->recebidos.size(), 1);
    EXPECT_EQ(agenda->recebidos[0].historico,
              "Prazo automático gerado por ana pela seleção da ação via workflow: Distribuir");
    EXPECT_EQ(agenda->recebidos[0].obs, "Nota");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table").toInt(), 0);
}

TEST_P(ProcWorkflowAcaoTest, EmailsOnlyWhileTheSendingIsActiveWithTheBodyEscaped)
{
    // This client name contains both a tag and an ampersand, so it shows in the body whether the
    // text was escaped.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Cliente', '<b>&')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, E_mail) VALUES ('ADV1', 'adv1@firma.com.br')");
    db().exec("INSERT INTO Rirod_EmailAutoConfig (tipo, nome, email, usuario, senha, ativa_email_automatico) VALUES "
              "('smtp', 'Firma', 'f@firma.com.br', 'f', 'x', 1)");
    const int config = db().scalar("SELECT MAX(codigo) FROM Rirod_EmailAutoConfig").toInt();
    // Updates an existing configuration row and starts with sending switched off, so the first
    // action must queue nothing even though the recipients are set.
    db().exec("UPDATE Rirod_EmailAutoConfigEnvio SET codigo_config = :c, ativa_envio = 0 WHERE id = 'alertaWorkFlow'",
              {{"c", config}});
    const int id = acao("PW_Alterar_Responsavel_Para", "-1");
    // The first rule also asks for the responsible lawyer, whose address is the one the second
    // rule lists. The lawyer must still get a single message.
    db().exec("INSERT INTO Rirod_Pastas_workflow_Perm (PWP_PW_ID, PWP_Tipo, emails, email_responsavel) VALUES "
              "(:id, 3, 'a@x.com;b@x.com', 1), (:id, 3, 'adv1@firma.com.br', 0)",
              {{"id", id}});
    ASSERT_TRUE(aplica(id));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_EnvioEmail").toInt(), 0);

    db().exec("UPDATE Rirod_EmailAutoConfigEnvio SET ativa_envio = 1");
    ASSERT_TRUE(aplica(id));
    db::Query q = db().select("SELECT destinatario, assunto, mensagem, modulo, identificacao, id_envio, pendente_envio, "
                             "codigo_config FROM Rirod_EnvioEmail ORDER BY destinatario");
    QStringList destinos;
    QString corpo;
    while (q.next()) {
        destinos << q.text("destinatario");
        EXPECT_EQ(q.text("assunto"), "Lavrix - Workflow - Distribuir");
        EXPECT_EQ(q.text("modulo"), "workflow");
        EXPECT_EQ(q.text("identificacao"), "auto");
        EXPECT_EQ(q.text("id_envio"), "alertaWorkFlow");
        EXPECT_EQ(q.toInt("pendente_envio"), 1);
        EXPECT_EQ(q.toInt("codigo_config"), config);
        // Keeps the body of the last row read; this is the one parsed below.
        corpo = q.text("mensagem");
    }
    // A list of addresses separated by a semicolon stays together as one message.
    EXPECT_EQ(destinos, QStringList({"a@x.com;b@x.com", "adv1@firma.com.br"}));

    // An independent HTML parser reads the client's name as text.
    QProcess py;
    // Prints the joined text on one line and the start tags on the next. The parser turns entities
    // back into characters, so an escaped name comes out as text, while an unescaped one would add
    // a tag.
    py.start("python3", {"-c", "import sys, html.parser\n"
                               "class P(html.parser.HTMLParser):\n"
                               "  def __init__(s): super().__init__(); s.t=[]; s.tags=[]\n"
                               "  def handle_data(s, d): s.t.append(d)\n"
                               "  def handle_starttag(s, t, a): s.tags.append(t)\n"
                               "p=P(); p.feed(sys.stdin.read()); p.close()\n"
                               "print(''.join(p.t)); print(','.join(p.tags))"});
    py.write(corpo.toUtf8());
    // The script reads until the end of its input and would wait forever if the channel stayed
    // open.
    py.closeWriteChannel();
    ASSERT_TRUE(py.waitForFinished());
    const QStringList saida = QString::fromUtf8(py.readAllStandardOutput()).split('\n');
    // A line break inside the body text would shift the tag list away from saida[1].
    ASSERT_GE(saida.size(), 2);
    EXPECT_TRUE(saida[0].contains(" Cliente: <b>&")) << saida[0].toStdString();
    EXPECT_TRUE(saida[0].startsWith("Ação Workflow - Distribuir.")) << saida[0].toStdString();
    EXPECT_TRUE(saida[0].contains(" Sub.status: ")) << saida[0].toStdString();
    EXPECT_EQ(saida[1].split(',').count("b"), 1) << saida[1].toStdString();  // only the heading is bold
}

TEST_P(ProcWorkflowAcaoTest, AFailingStepLeavesNothing)
{
    const int id = acao("PW_Alterar_Responsavel_Para", "-1");
    db().exec("INSERT INTO Rirod_Pastas_workflow_Perm (PWP_PW_ID, PWP_Tipo, PWP_TipoMov) VALUES (:id, 2, 'RESP')", {{"id", id}});
    // Renaming the table makes a late step fail, when the folder and its history may already have
    // been changed. The exception must reach the caller, and the checks below find the folder
    // still at status 0 with no history or audit entry.
    db().exec("ALTER TABLE Rirod_Agenda_table RENAME TO Rirod_Agenda_table_fora"); // the deadline insert fails
    EXPECT_ANY_THROW(aplica(id));
    EXPECT_EQ(pasta("PA_Workflowstatus").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Pastas_workflow_Hist").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TWorkflow'").toInt(), 0);
}

TEST_P(ProcWorkflowAcaoTest, DeletingAStatusCascadesAndATargetStatusIsKept)
{
    const int id = acao();
    db().exec("INSERT INTO Rirod_pastas_workflow_Mostrar (PWM_PW_ID, PWM_PW_ID_mostra) VALUES (:s, :id)",
              {{"s", status}, {"id", id}});
    db().exec("INSERT INTO Rirod_pastas_workflow_Checklist (WC_PW_ID, WC_Descricao) VALUES (:s, 'x')", {{"s", status}});
    // Refused because the action still names this status in PW_VaiPara. Once the action is gone,
    // the same statement succeeds and takes the dependent rows with it.
    EXPECT_ANY_THROW(db().exec("DELETE FROM Rirod_Pastas_workflow WHERE PW_ID = :s", {{"s", status}}));
    db().exec("DELETE FROM Rirod_Pastas_workflow WHERE PW_ID = :id", {{"id", id}});
    db().exec("DELETE FROM Rirod_Pastas_workflow WHERE PW_ID = :s", {{"s", status}});
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_pastas_workflow_Mostrar").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_pastas_workflow_Checklist").toInt(), 0);

    // A sub-status rename follows into actions and folders.
    db().exec("INSERT INTO Rirod_pastas_Workflow_subStatus (WSub_descricao) VALUES ('Velho')");
    db().exec("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo, PW_WSub_Descricao) VALUES ('A', 1, 'Velho')");
    db().exec("UPDATE Rirod_Pastas SET PA_WSub_Descricao = 'Velho'");
    db().exec("UPDATE Rirod_pastas_Workflow_subStatus SET WSub_descricao = 'Novo'");
    EXPECT_EQ(db().scalar("SELECT PW_WSub_Descricao FROM Rirod_Pastas_workflow WHERE PW_Descricao = 'A'").toString(), "Novo");
    EXPECT_EQ(pasta("PA_WSub_Descricao").toString(), "Novo");
}

TEST_P(ProcWorkflowAcaoTest, AFolderDeleteTakesItsHistory)
{
    // Enrolls the workflow module in the deletion of folders; without this the call below would
    // not reach the history.
    workflow::registerWorkflow();
    ASSERT_TRUE(aplica(acao()));
    // A row of another folder, to prove that the deletion is limited to the folder it was given.
    db().exec("INSERT INTO Rirod_Pastas_workflow_Hist (pasta, data_entrada) VALUES ('C2-1', :d)", {{"d", kAgora}});
    {
        db::Transaction t(db());
        folders::ApagaDependentesPasta(db(), "C1-1", pasta("id_pasta").toInt());
        t.commit();
    }
    // The enrollment outlives the test, so it is withdrawn for the tests that follow.
    folders::removeParticipanteExclusaoPasta("workflow");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Pastas_workflow_Hist WHERE pasta = 'C1-1'").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Pastas_workflow_Hist").toInt(), 1);
}

// The action as the folder screens call it: the user of the session and "now"
// from the clock they pass.
TEST_P(ProcWorkflowAcaoTest, ActionServiceOfTheFolderScreensUsesTheirClock)
{
    core::session().userCode = "ana";
    const int id = acao();
    // One day later than the clock of the other tests, so the entry time can only match if the
    // service used the clock passed to it.
    core::ManualClock relogio(kAgora.addDays(1));
    workflow::ServicoAcaoWorkflowPastas servico;
    // An id that belongs to no action is refused with false, even though it is positive.
    EXPECT_FALSE(servico.Executa(db(), id + 100, "C1-1", relogio));
    ASSERT_TRUE(servico.Executa(db(), id, "C1-1", relogio));
    EXPECT_EQ(pasta("PA_Workflowstatus").toInt(), status);
    db::Query h = db().select("SELECT data_entrada, usuario_entrada FROM Rirod_Pastas_workflow_Hist WHERE atual = 1");
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.dateTime("data_entrada"), relogio.now());
    EXPECT_EQ(h.text("usuario_entrada"), "ana");
    // The session is global, so the user set above must not remain for other tests.
    core::session().clear();
}

LAVRIX_INSTANTIATE_DB_TEST(ProcWorkflowAcaoTest);

} // namespace
