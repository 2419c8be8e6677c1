// Every test program starts a headless application, so screens and models
// work without a display; it is the program's own application object, with
// its safety net for exceptions that escape an event.
#include "platform/spreadsheet/xlsprocess.h"
#include "platform/ui/application.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // Each test program (each test under ctest) gets a temporary folder of its
    // own: the per-machine settings, logs and exported files kept there by the
    // program never leak from one test into another running beside it.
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
    return RUN_ALL_TESTS();
}
