// Workstation routines: values kept in the installation settings, the
// database sessions of a login, giving memory back.
#include "coretest.h"

#include "core/routines/installation.h"
#include "core/routines/workstation.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

using namespace lavrix;

TEST(Workstation, RegistryValuesLiveInTheInstallationSettings)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Lavrix.ini"));
    core::InstallationSettings::setFileName(file);
    core::GravaValorRegistro(QStringLiteral("Microsoft\\Office\\Outlook\\Addins\\LavrixGED"), QStringLiteral("LoadBehavior"),
                             QStringLiteral("3"));
    EXPECT_EQ(core::InstallationSettings::value(QStringLiteral("Microsoft/Office/Outlook/Addins/LavrixGED/LoadBehavior"))
                  .toString(),
              QStringLiteral("3"));
    core::ApagaValorRegistro(QStringLiteral("Microsoft\\Office\\Outlook\\Addins\\LavrixGED"), QStringLiteral("LoadBehavior"));
    EXPECT_FALSE(core::InstallationSettings::value(QStringLiteral("Microsoft/Office/Outlook/Addins/LavrixGED/LoadBehavior"))
                     .isValid());

    // Settings that cannot be written: the caller hears of it and says so
    // in its own words.
    QFile blocker(dir.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    core::InstallationSettings::setFileName(dir.filePath(QStringLiteral("arquivo/Lavrix.ini")));
    EXPECT_THROW(core::GravaValorRegistro(QStringLiteral("Lavrix"), QStringLiteral("X"), QStringLiteral("1")),
                 std::runtime_error);
    core::InstallationSettings::setFileName({});
}

TEST(Workstation, LiberaMemoriaLetsPendingEventsRun)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    core::LiberaMemoria();
    EXPECT_TRUE(ran);
}

namespace {
class SessionsTest : public test::CoreDbTest {};
} // namespace

TEST_P(SessionsTest, TwoConnectionsOfOneLoginOnOneHostCountOnce)
{
    int quantidade = 0;
    QString lista;
    if (engine() == db::Engine::SQLite) {
        EXPECT_TRUE(core::ListaConexoesUsuario(QStringLiteral("ana"), quantidade, lista));
        EXPECT_EQ(quantidade, 1);
        EXPECT_EQ(lista, QStringLiteral("USUÁRIO : ana | HOST : ") + core::NomeComputador() + QLatin1Char('\n'));
        return;
    }
    const QString role = QStringLiteral("lavrix_sessoes_%1").arg(QCoreApplication::applicationPid());
    db().exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'Chave#1'").arg(role));
    {
        db::Database a = db::Database::open(testDatabase().target(), role, QStringLiteral("Chave#1"));
        db::Database b = db::Database::open(testDatabase().target(), role, QStringLiteral("Chave#1"));
        EXPECT_TRUE(core::ListaConexoesUsuario(role, quantidade, lista));
        EXPECT_FALSE(core::ListaConexoesUsuario(role + QStringLiteral("_ninguem"), quantidade, lista));
        EXPECT_EQ(quantidade, 0);
        EXPECT_TRUE(core::ListaConexoesUsuario(role, quantidade, lista));
        a.close();
        b.close();
    }
    db().exec(QStringLiteral("DROP ROLE %1").arg(role));
    EXPECT_EQ(quantidade, 1);
    EXPECT_EQ(lista.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(lista.startsWith(QStringLiteral("USUÁRIO : ") + role + QStringLiteral(" | HOST : "))) << lista.toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(SessionsTest);
