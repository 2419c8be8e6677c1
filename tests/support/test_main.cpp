// Every test program starts a headless application, so screens and models
// work without a display; it is the program's own application object, with
// its safety net for exceptions that escape an event.
#include "core/installcheck.h"
#include "platform/spreadsheet/xlsprocess.h"
#include "platform/ui/application.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Under ctest the tests of one suite and engine share a process (see
// cmake/LavrixTestGroups.cmake); each test still starts as the first of a
// process would:
// - with a temporary folder of its own, inside the process's, so what one
//   test leaves there (settings, logs, exported files) is never found by the
//   next; the folders go with the process's when it ends (code may keep the
//   path of an earlier one);
// - with the services, registered screens and install check the test found
//   at its start (the process's, and what its suite's set-up installed):
//   what a test installs or removes there is put back when it ends.
class IsolamentoPorTeste : public ::testing::EmptyTestEventListener {
public:
    explicit IsolamentoPorTeste(const QString& pastaDoProcesso) : m_base(pastaDoProcesso) {}

    void OnTestStart(const ::testing::TestInfo&) override
    {
        const QString pasta = m_base + QStringLiteral("/t") + QString::number(++m_numero);
        if (!m_base.isEmpty() && QDir().mkpath(pasta)) qputenv("TMPDIR", QFile::encodeName(pasta));
        m_instalacao = lavrix::core::saveInstallation();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (m_instalacao) lavrix::core::restoreInstallation(*m_instalacao);
        m_instalacao.reset();
    }

private:
    QString m_base;
    int m_numero = 0;
    std::shared_ptr<const lavrix::core::Installation> m_instalacao;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // Each test program (each group of tests under ctest) gets a temporary
    // folder of its own, and each test a folder inside it (see above): the
    // per-machine settings, logs and exported files kept there by the program
    // never leak from one test into another, beside it or after it.
    // The databases built once for every test program stay in the shared one.
    if (qEnvironmentVariableIsEmpty("LAVRIX_TEST_TEMPLATES"))
        qputenv("LAVRIX_TEST_TEMPLATES", QFile::encodeName(QDir::tempPath() + QStringLiteral("/lavrix-test-templates")));
    QTemporaryDir temporaria;
    if (temporaria.isValid()) qputenv("TMPDIR", QFile::encodeName(temporaria.path()));
    // The headless display is a firm's usual laptop screen, 1366 x 768, the
    // size every window of the program must fit.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && temporaria.isValid()) {
        QFile tela(temporaria.filePath(QStringLiteral("tela.json")));
        if (tela.open(QIODevice::WriteOnly)
            && tela.write(R"({"screens":[{"name":"Tela","x":0,"y":0,"width":1366,"height":768,"logicalDpi":96,)"
                          R"("logicalBaseDpi":96,"dpr":1}]})")
                   > 0) {
            tela.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(tela.fileName()));
        }
    }
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    lavrix::ui::Application app(argc, argv);
    // The programs built beside the tests, not beside the test program.
    lavrix::spreadsheet::setHelperFolder(QStringLiteral(LAVRIX_BIN_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new IsolamentoPorTeste(temporaria.isValid() ? temporaria.path() : QString()));
    const int resultado = RUN_ALL_TESTS();
    // A group of tests under ctest that were all skipped (none ran to an
    // end, none failed) reports it with the skip code its entry expects.
    const ::testing::UnitTest& u = *::testing::UnitTest::GetInstance();
    if (resultado == 0 && !qEnvironmentVariableIsEmpty("LAVRIX_TEST_GROUP") && u.skipped_test_count() > 0
        && u.successful_test_count() == 0)
        return 77;
    return resultado;
}
