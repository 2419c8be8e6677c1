// The time-sheet project timer: minutes of an entry, the checks before an
// entry is stored, the closed-period rule, and the confirmation that moves
// finished entries into time sheets on both engines.
#include "fichafixture.h"
#include "timesheets/projects/confirmacaoprojeto.h"

#include "platform/db/query.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

// Checks how a timer entry's minutes are counted, what is refused before it is stored, and how
// ConfirmaProjetoFT turns one user's finished entries into time sheets. The rule tests need no
// database; the confirmation fixture stores one project header for ana and Parecer, and entrada
// copies it into each entry it inserts. The confirmation walks from the newest start backwards, so
// the dates given to the entries decide what has already moved when it stops. The tests then
// compare the result, the entries left in the project and the audit rows.
QDateTime momentoProjeto(int dia, int h, int m, int seg = 0) { return QDateTime(QDate(2026, 4, dia), QTime(h, m, seg)); }

TEST(ProjetoFT, MinutesOfAnEntry)
{
    // The results follow from cutting the seconds off both ends before subtracting: 10:00:30 and
    // 10:01:29 become 10:00 and 10:01, which is 1 minute, while 10:00:01 and 10:00:59 both become
    // 10:00. No whole minute gives an empty optional, not 0, just as a running or reversed entry
    // does.
    struct Caso {
        QDateTime inicio, fim;
        std::optional<int> minutos;
    } casos[] = {
        {momentoProjeto(2, 10, 0, 30), momentoProjeto(2, 10, 1, 29), 1},     // 59 seconds across a minute boundary
        {momentoProjeto(2, 10, 0, 1), momentoProjeto(2, 10, 0, 59), std::nullopt}, // within one minute: passed over
        {momentoProjeto(2, 9, 0), momentoProjeto(3, 10, 0), 25 * 60},         // whole days count
        {momentoProjeto(2, 9, 0), QDateTime(), std::nullopt},          // running
        {momentoProjeto(2, 9, 0), momentoProjeto(2, 8, 0), std::nullopt},     // end before start
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MinutosEntradaProjeto(c.inicio, c.fim), c.minutos) << c.inicio.toString().toStdString();
    // The minute is cut, not rounded: 10:07:59.900 becomes 10:07.
    EXPECT_EQ(CortaMinuto(QDateTime(QDate(2026, 4, 2), QTime(10, 7, 59, 900))), momentoProjeto(2, 10, 7));
}

// The check returns a message or nothing, so EXPECT_FALSE means the entry is accepted. The flag
// makes the requester required: the same entry passes with false and is refused with true until
// solicitante is filled.
TEST(ProjetoFT, EntryChecksBeforeStoring)
{
    EntradaProjetoFT e;
    EXPECT_EQ(VerificaEntradaProjeto(e, false), QStringLiteral("Tipo de Serviço é obrigatório"));
    e.tipo = QStringLiteral("CONS");
    EXPECT_FALSE(VerificaEntradaProjeto(e, false));
    EXPECT_EQ(VerificaEntradaProjeto(e, true), QStringLiteral("É necessário preencher o solicitante."));
    e.solicitante = QStringLiteral("Carla");
    EXPECT_FALSE(VerificaEntradaProjeto(e, true));
}

TEST(ProjetoFT, ClosedPeriodByInstallation)
{
    struct Caso {
        const char* instalacao;
        bool acessoMesFechado, acessoTimer, liberado;
    } casos[] = {
        {"Ulmo-SP", true, false, false}, // the timer's own rule: exemptions of the time sheet do not count
        {"Ulmo-SP", false, true, true},  // the timer's access passes it
        {"", true, false, true},         // the time sheet's closed-month access
        {"", false, true, false},        // the timer's access counts only under its installation
    };
    for (const Caso& c : casos) {
        AmbienteGravacaoFicha amb;
        amb.instalacao = QString::fromLatin1(c.instalacao);
        amb.acessoMesFechado = c.acessoMesFechado;
        // Answers closed for any date, so the outcome of each row comes from the installation and
        // the two accesses alone.
        amb.mesAberto = [](const QDate&) { return false; };
        EXPECT_EQ(PeriodoLiberadoProjeto(amb, c.acessoTimer, QDate(2026, 3, 2)), c.liberado) << c.instalacao;
    }
}

class ConfirmacaoProjetoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosFicha(db());
        // The created time sheets take their client C1 and folder P1 from this header, as the
        // entries get both by copy.
        db().exec("INSERT INTO Rirod_Ftprojetos (FTp_user, FTP_form, FTP_RegP, FTP_Cliente, FTP_Pasta) "
                  "VALUES ('ana', 'Parecer', 1, 'C1', 'P1')");
    }
    // Reads the header anew and dereferences it without a test, so it may be called only while the
    // project exists.
    int entrada(const QDateTime& inicio, const QDateTime& fim, const QString& obs = QStringLiteral("Pesquisa"))
    {
        const auto cabecalho = LeCabecalhoProjeto(db(), "ana", "Parecer");
        EntradaProjetoFT e;
        // Assigning through the base reference copies just the header part into the entry; the
        // times, type and text are filled in separately below.
        static_cast<ProjetoFT&>(e) = *cabecalho;
        e.inicio = inicio;
        e.fim = fim;
        e.tipo = QStringLiteral("CONS");
        e.setor = QStringLiteral("1.1");
        e.obs = obs;
        return InsereEntradaProjeto(db(), e);
    }
    // ANA is the lawyer the created sheets are expected to carry, separate from the login ana.
    // Left empty, periodo puts no period limit on the walk.
    ResultadoConfirmacaoProjeto confirma(int minimo, std::function<bool(const QDate&)> periodo = {})
    {
        return ConfirmaProjetoFT(db(), {QStringLiteral("ana"), QStringLiteral("Parecer"), QStringLiteral("ANA"), minimo,
                                        std::move(periodo)});
    }
    // The order is the one LeEntradasProjeto gives; the tests compare at most one id, so none of
    // them depends on it.
    QList<int> restantes()
    {
        QList<int> ids;
        for (const auto& e : LeEntradasProjeto(db(), "ana", "Parecer")) ids << e.id;
        return ids;
    }
    int auditoria(const char* operacao)
    {
        return db()
            .scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TFichaProj' AND Operacao = :o",
                    {{"o", QString::fromLatin1(operacao)}})
            .toInt();
    }
};

TEST_P(ConfirmacaoProjetoTest, FinishedEntriesBecomeTimeSheetsAndRunningOnesStay)
{
    entrada(momentoProjeto(2, 9, 0), momentoProjeto(3, 10, 0));
    entrada(momentoProjeto(3, 14, 0), momentoProjeto(3, 14, 45));
    // A null end marks the entry as still running, which keeps it in the project and makes the
    // result Incompleta.
    const int ativa = entrada(momentoProjeto(4, 8, 0), QDateTime());
    const auto r = confirma(0);
    EXPECT_EQ(r.fim, FimConfirmacaoProjeto::Incompleta);
    EXPECT_TRUE(r.mensagem.startsWith("Algumas fichas não foram transportadas"));
    ASSERT_EQ(r.fichas.size(), 2);
    EXPECT_EQ(restantes(), QList<int>{ativa});
    const auto primeira = LeFicha(db(), r.fichas[0]); // newest start first
    ASSERT_TRUE(primeira);
    EXPECT_EQ(primeira->tempo, "00:45");
    EXPECT_EQ(primeira->tempoSimplificado, "00:45");
    EXPECT_EQ(primeira->advogado, "ANA");
    EXPECT_EQ(primeira->usuario, "ana");
    EXPECT_EQ(primeira->cliente, "C1");
    EXPECT_EQ(primeira->pasta, "P1");
    EXPECT_EQ(primeira->data, QDate(2026, 4, 3));
    EXPECT_EQ(primeira->horaInicio.time(), QTime(14, 0));
    EXPECT_EQ(primeira->horaFim.time(), QTime(14, 45));
    // The confirmation moves time only; the new sheet has no amount yet.
    EXPECT_TRUE(primeira->valorT.isZero());
    const auto segunda = LeFicha(db(), r.fichas[1]);
    ASSERT_TRUE(segunda);
    // Hours do not wrap at 24: from 09:00 on 2 April to 10:00 on 3 April is 24 + 1 hours.
    EXPECT_EQ(segunda->tempo, "25:00");
    // One Confirmar for the run, one Apagar for each entry moved, and Confirmar_ok when the walk
    // reached its end, even though a running entry stayed behind.
    EXPECT_EQ(auditoria("Confirmar"), 1);
    EXPECT_EQ(auditoria("Apagar"), 2);
    EXPECT_EQ(auditoria("Confirmar_ok"), 1);
}

TEST_P(ConfirmacaoProjetoTest, AllMovedAsksToRemoveTheProject)
{
    // A single minute, the smallest count that yields a time sheet, passes when the minimum is 0.
    entrada(momentoProjeto(2, 9, 0), momentoProjeto(2, 9, 1));
    const auto r = confirma(0);
    EXPECT_EQ(r.fim, FimConfirmacaoProjeto::Completa);
    EXPECT_TRUE(r.mensagem.endsWith("Deseja apagar o projeto de FT?"));
    EXPECT_TRUE(restantes().isEmpty());
    // The confirmation only asks about removing the project; the header goes in this separate
    // call.
    ApagaProjetoFT(db(), "ana", "Parecer");
    EXPECT_FALSE(LeCabecalhoProjeto(db(), "ana", "Parecer"));
    // Without a header the same call reports that there are no entries instead of failing.
    EXPECT_EQ(confirma(0).fim, FimConfirmacaoProjeto::SemEntradas);
}

TEST_P(ConfirmacaoProjetoTest, AnEntryUnderTheMinimumStopsWithEarlierOnesMoved)
{
    // This older entry of 10 minutes is reached second: the 30 minutes of 3 April have moved by
    // the time the minimum of 20 stops the walk. Going from oldest to newest would have moved
    // none.
    entrada(momentoProjeto(2, 9, 0), momentoProjeto(2, 9, 10));
    entrada(momentoProjeto(3, 9, 0), momentoProjeto(3, 9, 30));
    const auto r = confirma(20);
    EXPECT_EQ(r.fim, FimConfirmacaoProjeto::TempoMinimo);
    EXPECT_EQ(r.mensagem, "Tempo mínimo para lançamento de FT é de 20 minutos.");
    EXPECT_EQ(r.fichas.size(), 1);
    EXPECT_EQ(restantes().size(), 1);
    // A walk that was stopped leaves no closing audit row.
    EXPECT_EQ(auditoria("Confirmar_ok"), 0);
}

TEST_P(ConfirmacaoProjetoTest, AnEntryInAClosedPeriodStopsWithEarlierOnesMoved)
{
    // The oldest start, reached last, so the April entry has moved when the lambda refuses March.
    const int marco = entrada(QDateTime(QDate(2026, 3, 31), QTime(9, 0)), QDateTime(QDate(2026, 3, 31), QTime(10, 0)));
    entrada(momentoProjeto(1, 9, 0), momentoProjeto(1, 10, 0));
    const auto r = confirma(0, [](const QDate& d) { return d.month() != 3; });
    EXPECT_EQ(r.fim, FimConfirmacaoProjeto::PeriodoFechado);
    EXPECT_EQ(r.fichas.size(), 1);
    EXPECT_EQ(restantes(), QList<int>{marco});
}

TEST_P(ConfirmacaoProjetoTest, AFailingWriteKeepsItsEntryAndTheWalkGoesOn)
{
    // The unique index makes the database itself refuse a second sheet with the same text. The row
    // inserted next takes 'repetida' first, so the entry with that text fails on its write and not
    // on a rule.
    db().exec("CREATE UNIQUE INDEX IX_Teste_FichaObs ON Rirod_FichaT (Obs)");
    db().exec("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Obs) VALUES ('BIA', 'C2', '2026-04-01', 'repetida')");
    const int falha = entrada(momentoProjeto(3, 9, 0), momentoProjeto(3, 10, 0), QStringLiteral("repetida"));
    entrada(momentoProjeto(2, 9, 0), momentoProjeto(2, 10, 0));
    // The failing entry is the newest and is tried first; the one of 2 April must still be moved
    // after it.
    const auto r = confirma(0);
    EXPECT_EQ(r.fim, FimConfirmacaoProjeto::Incompleta);
    EXPECT_EQ(r.fichas.size(), 1);
    EXPECT_EQ(restantes(), QList<int>{falha});
    // The planted row and the one entry moved; the failed write left nothing.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_FichaT").toInt(), 2);
    EXPECT_EQ(auditoria("Apagar"), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(ConfirmacaoProjetoTest);

} // namespace
