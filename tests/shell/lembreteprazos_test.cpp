// The main window's unread-deadline reminder (tmrAgenda): switched on after
// the login as the settings row asks, and each tick counts the logged
// lawyer's unread open deadlines and hands them to the reminder service
// (core::LembretePrazos, which the registries install).
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/serviceregistry.h"
#include "core/services/lembreteprazos.h"
#include "core/session.h"
#include "shell/main/tmain_form.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

using namespace lavrix;
using namespace lavrix::shell;

namespace {

// The reminder as the main window hands it over: the window and the count.
class LembreteGravado : public core::LembretePrazos {
public:
    void mostra(QWidget* janela, int quantidade) override { chamadas << qMakePair(janela, quantidade); }
    QList<QPair<QWidget*, int>> chamadas;
};

class LembretePrazosTest : public test::DbTest {
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        core::setDatabase(db());
        {
            QSettings s(dir.filePath(QStringLiteral("Lavrix.ini")), QSettings::IniFormat);
            s.setValue(QStringLiteral("PATH"), dir.path());
        }
        core::InstallationSettings::setFileName(dir.filePath(QStringLiteral("Lavrix.ini")));
        core::installService<core::LembretePrazos>(lembrete);
        core::session().userCode = QStringLiteral("ANA");
        core::session().lawyerCode = QStringLiteral("ADV1");
        // Three unread open deadlines of ADV1; a read one, a complied one and
        // another lawyer's do not count.
        db().exec(QStringLiteral(
            "INSERT INTO Rirod_agenda_table (Advogado, prazo_lido, Status, Data_Prazo) VALUES "
            "('ADV1', 0, 0, '2026-12-20'), ('ADV1', 0, NULL, '2026-12-21'), ('ADV1', 0, 2, '2026-12-22'), "
            "('ADV1', 1, 0, '2026-12-23'), ('ADV1', 0, 1, '2026-12-24'), ('ADV2', 0, 0, '2026-12-25')"));
    }
    void TearDown() override
    {
        core::installService<core::LembretePrazos>(nullptr);
        core::datamGer().Fecha();
        core::session().clear();
        core::InstallationSettings::setFileName({});
        core::setDatabase({});
        test::DbTest::TearDown();
    }
    void ajustes(int exibe, int minutos)
    {
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET exibe_mensagem_prazo = :e, tempo_mensagem_prazo = :t"),
                  {{QStringLiteral("e"), exibe}, {QStringLiteral("t"), minutos}});
        core::datamGer().Fecha();
        core::datamGer().Abre();
    }
    void perfil(const char* codigo)
    {
        QFile f(dir.filePath(QStringLiteral("Instalacao.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[Instalacao]\r\nCodigo=") + codigo + "\r\n");
    }

    QTemporaryDir dir;
    std::shared_ptr<LembreteGravado> lembrete = std::make_shared<LembreteGravado>();
    test::ScriptedPrompts prompts;
};

TEST_P(LembretePrazosTest, TheTimerShowsTheLawyersUnreadDeadlines)
{
    ajustes(1, 5);
    TMain_Form main;
    QTimer* timer = main.findChild<QTimer*>(QStringLiteral("tmrAgenda"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->interval(), 30000);
    main.IniciaLembretePrazos();
    ASSERT_TRUE(timer->isActive());
    // The timer fires.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    ASSERT_EQ(lembrete->chamadas.size(), 1);
    EXPECT_EQ(lembrete->chamadas.first().first, &main);
    EXPECT_EQ(lembrete->chamadas.first().second, 3);
    // From the first tick on, the period of the settings row.
    EXPECT_EQ(timer->interval(), 5 * 60000);
    EXPECT_TRUE(timer->isActive());
    // A later tick updates the open reminder.
    db().exec(QStringLiteral("UPDATE Rirod_agenda_table SET prazo_lido = 1 WHERE Data_Prazo = '2026-12-20'"));
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    ASSERT_EQ(lembrete->chamadas.size(), 2);
    EXPECT_EQ(lembrete->chamadas.last().second, 2);
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(LembretePrazosTest, WhenTheReminderStaysSilent)
{
    struct Caso {
        const char* nome;
        int exibe, minutos;
        const char* perfil;
        const char* advogado;
        bool ligado;   // after the login
        bool mostra;   // the reminder after one tick
        bool segue;    // still running after the tick
    } casos[] = {
        {"desligado nos ajustes", 0, 5, "", "ADV1", false, false, false},
        {"instalação Gorsk", 1, 5, "Gorsk", "ADV1", false, false, false},
        {"usuário sem advogado", 1, 5, "", "", true, false, true},
        {"advogado sem prazos", 1, 5, "", "ADV9", true, false, true},
        {"zero minutos para depois do primeiro aviso", 1, 0, "", "ADV1", true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        lembrete->chamadas.clear();
        perfil(c.perfil);
        core::session().lawyerCode = QString::fromLatin1(c.advogado);
        ajustes(c.exibe, c.minutos);
        TMain_Form main;
        main.IniciaLembretePrazos();
        EXPECT_EQ(main.tmrAgenda->isActive(), c.ligado);
        if (c.ligado) ASSERT_TRUE(QMetaObject::invokeMethod(main.tmrAgenda, "timeout"));
        EXPECT_EQ(lembrete->chamadas.size(), c.mostra ? 1 : 0);
        EXPECT_EQ(main.tmrAgenda->isActive(), c.segue && c.ligado);
    }
}

LAVRIX_INSTANTIATE_DB_TEST(LembretePrazosTest);

} // namespace
