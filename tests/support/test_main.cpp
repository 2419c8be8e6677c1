// Every test program starts a headless application, so screens and models
// work without a display; it is the program's own application object, with
// its safety net for exceptions that escape an event.
#include "platform/spreadsheet/xlsprocess.h"
#include "platform/ui/application.h"

#include <QLocale>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    lavrix::ui::Application app(argc, argv);
    // The programs built beside the tests, not beside the test program.
    lavrix::spreadsheet::setHelperFolder(QStringLiteral(LAVRIX_BIN_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
