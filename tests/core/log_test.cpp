/*
 * Runs the log writer and the small ini stores beside it against a temporary folder. The fixture
 * redirects the temp folder and sets the user code, then tests call the routines and read the
 * resulting files back from disk. Covered are the choice of folder and line format, rotation by
 * size, writing from several threads, and the state and local settings files. The redirected
 * folder, the session and the installation file name are global, so each has to be reset
 * afterwards.
 */
#include "core/routines/localsettings.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "core/session.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <vector>

using namespace lavrix::core;

namespace {

// A new temporary folder per test keeps log files from one test out of the line counts of the
// next.
class LogTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString base;
    void SetUp() override
    {
        // The redirect must come before any log call, or the lines would land in the real temp
        // folder. The user code set below appears between brackets in the expected lines.
        log::setTempFolderForTesting(tmp.path());
        base = tmp.path() + QStringLiteral("/Lavrix");
        session().userCode = QStringLiteral("ADMIN");
    }
    void TearDown() override
    {
        log::setTempFolderForTesting({});
        session().clear();
    }
    // The file is read in binary so that the CRLF ends stay visible. Text ending in CRLF splits
    // into one empty last piece, which is dropped; a missing file gives an empty list.
    static QStringList lines(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList l = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
    // Opening for writing truncates, and resize() then sets the length without producing content,
    // which keeps large files cheap. A failed ASSERT leaves only this helper, not the calling
    // test.
    static void makeFile(const QString& file, qint64 size)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(size));
    }
    static QString today(const char* fmt) { return QDate::currentDate().toString(QString::fromLatin1(fmt)); }
};

} // namespace

TEST_F(LogTest, PastaTempEndsWithSeparator)
{
    EXPECT_EQ(PastaTemp(), tmp.path() + QLatin1Char('/'));
    EXPECT_EQ(PastaBaseLavrix(), base);
}

TEST_F(LogTest, DefaultsGoToTheDailyLogInTheBaseFolder)
{
    // With neither folder nor name given, the base folder and a file name carrying the day are
    // used.
    ASSERT_TRUE(GravaLog(QString(), QString(), QStringLiteral("Início")));
    const QString file = base + QStringLiteral("/Lavrix") + today("dd-MM-yyyy") + QStringLiteral(".log");
    const QStringList l = lines(file);
    ASSERT_EQ(l.size(), 1);
    // A stamped line is date, time, one word without blanks, the user code and the message. The
    // anchors also prove that nothing else is on the line.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d - \S+ \[ ADMIN \] : Início$)"))
                    .match(l[0])
                    .hasMatch())
        << l[0].toStdString();
    // Writing one line also prepares these folders, before any rotation needs a backup place.
    EXPECT_TRUE(QDir(base + QStringLiteral("/Log/PrintErro")).exists());
    EXPECT_TRUE(QDir(base + QStringLiteral("/BackupLog")).exists());
}

TEST_F(LogTest, DirectoryAndMessageRules)
{
    // A blank folder and the executable's own folder both fall back to the base folder. A message
    // starting with *** or an empty one is written without the date stamp; the expected line then
    // starts at the blank before the user code.
    struct Case {
        QString dir;
        QString message;
        QString expectedFolder;
        QString exactLine; // empty: a stamped line
    };
    const QString own = tmp.path() + QStringLiteral("/propria");
    const Case cases[] = {
        {QStringLiteral("   "), QStringLiteral("x"), base, {}},
        {QCoreApplication::applicationDirPath() + QLatin1Char('/'), QStringLiteral("y"), base, {}},
        {own, QStringLiteral("z"), own, {}},
        {own, QStringLiteral("*** bloco"), own, QStringLiteral(" [ ADMIN ] : *** bloco")},
        {own, QString(), own, QStringLiteral(" [ ADMIN ] : ")},
    };
    for (const auto& c : cases) {
        const QString file = c.expectedFolder + QStringLiteral("/LogImp.log");
        // Several cases share a folder and one file name. Removing the file first lets each case
        // expect exactly one line.
        QFile::remove(file);
        ASSERT_TRUE(GravaLog(c.dir, QStringLiteral("LogImp"), c.message)) << c.dir.toStdString();
        const QStringList l = lines(file);
        ASSERT_EQ(l.size(), 1) << c.dir.toStdString();
        if (c.exactLine.isEmpty()) {
            EXPECT_TRUE(l[0].endsWith(QStringLiteral(" [ ADMIN ] : ") + c.message));
            EXPECT_TRUE(l[0].contains(QStringLiteral(" - ")));
        } else {
            EXPECT_EQ(l[0], c.exactLine);
        }
        EXPECT_TRUE(QDir(c.expectedFolder + QStringLiteral("/BackupLog")).exists());
    }
    EXPECT_FALSE(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/LogImp.log")));
}

TEST_F(LogTest, RotatesAtExactly35000KB)
{
    const QString dir = tmp.path() + QStringLiteral("/nfse");
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/LogNFSe.log");
    const QString backup = dir + QStringLiteral("/BackupLog/LogNFSe_") + today("ddMMyyyy") + QStringLiteral(".log");

    // One byte below the limit the line is still appended, even though the file then passes it:
    // the size is checked before writing.
    makeFile(file, log::RotationBytes - 1);
    ASSERT_TRUE(GravaLog(dir, QStringLiteral("LogNFSe"), QStringLiteral("a")));
    EXPECT_FALSE(QFile::exists(backup));
    EXPECT_GT(QFile(file).size(), log::RotationBytes - 1);

    makeFile(file, log::RotationBytes);
    ASSERT_TRUE(GravaLog(dir, QStringLiteral("LogNFSe"), QStringLiteral("b")));
    ASSERT_TRUE(QFile::exists(backup));
    // The backup has exactly the old size, so the file was moved before the new line was written,
    // and that line starts a fresh file.
    EXPECT_EQ(QFile(backup).size(), log::RotationBytes);
    EXPECT_EQ(lines(file).size(), 1);

    // A second rotation the same day leaves the large file and appends to it.
    makeFile(file, log::RotationBytes);
    // The backup name carries only the day, so it is already taken. Keeping the first backup
    // matters more than the limit, and the log grows past it.
    ASSERT_TRUE(GravaLog(dir, QStringLiteral("LogNFSe"), QStringLiteral("c")));
    EXPECT_GT(QFile(file).size(), log::RotationBytes);
    EXPECT_EQ(QFile(backup).size(), log::RotationBytes);
}

TEST_F(LogTest, LinesFromSeveralThreadsNeitherInterleaveNorFail)
{
    constexpr int Threads = 8, Lines = 200;
    std::vector<std::thread> workers;
    // Workers only count failures; the check follows once they have joined, and the counter is
    // atomic because eight threads may raise it.
    std::atomic<int> failures{0};
    for (int t = 0; t < Threads; ++t)
        workers.emplace_back([t, &failures] {
            // t is captured by value because the outer loop goes on changing it while the threads
            // run.
            for (int i = 0; i < Lines; ++i)
                if (!GravaLog(QString(), QStringLiteral("LogLavrix"),
                              QStringLiteral("thread %1 linha %2 ").arg(t).arg(i) + QString(200, QLatin1Char('x'))))
                    ++failures;
        });
    for (auto& w : workers) w.join();
    EXPECT_EQ(failures.load(), 0);
    const QStringList l = lines(base + QStringLiteral("/LogLavrix.log"));
    // 8 x 200 = 1600 lines: fewer would mean lost or merged writes.
    ASSERT_EQ(l.size(), Threads * Lines);
    // The tail of exactly 200 x up to the line end breaks as soon as two writes mix. The single
    // digit for the thread holds only while there are at most ten.
    const QRegularExpression whole(QStringLiteral(R"(\[ ADMIN \] : thread \d linha \d+ x{200}$)"));
    for (const QString& line : l) ASSERT_TRUE(whole.match(line).hasMatch()) << line.toStdString();
}

TEST_F(LogTest, TamanhoArquivo)
{
    const QString file = tmp.path() + QStringLiteral("/f.bin");
    // 3 MB is 3072 KB and 512 bytes are half of one, hence 3072.5 KB; divided by 1024 that is
    // about 3.000488 MB. A missing file gives a negative size, which differs from the 0 of an
    // empty one.
    makeFile(file, 3 * 1024 * 1024 + 512);
    EXPECT_DOUBLE_EQ(TamanhoArquivo(file, QStringLiteral("KB")), 3072.5);
    EXPECT_NEAR(TamanhoArquivo(file, QStringLiteral("MB")), 3.000488, 1e-6);
    EXPECT_LT(TamanhoArquivo(tmp.path() + QStringLiteral("/nada"), QStringLiteral("KB")), 0);
}

TEST_F(LogTest, NfseStateFile)
{
    // Reading before anything was written gives an empty string and already creates the folder.
    EXPECT_EQ(LeIniNFSe(QStringLiteral("Status")), QString());
    EXPECT_TRUE(QDir(base + QStringLiteral("/XMLNFSe")).exists());
    GravaIniNFSe(QStringLiteral("Status"), QStringLiteral("Enviando"));
    GravaIniNFSe(QStringLiteral("Protocolo"), QStringLiteral("123"));
    // Keys are found regardless of case, while the file keeps the spelling they were written with.
    EXPECT_EQ(LeIniNFSe(QStringLiteral("status")), QStringLiteral("Enviando"));
    EXPECT_EQ(LeIniNFSe(QStringLiteral("Protocolo")), QStringLiteral("123"));
    const QString text = QString::fromUtf8([&] {
        QFile f(base + QStringLiteral("/XMLNFSe/_ProcNFSe_Lavrix.ini"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }());
    // The whole content is compared: keys keep the order they were written in and each line ends
    // in CRLF.
    EXPECT_EQ(text, QStringLiteral("[NFSE]\r\nStatus=Enviando\r\nProtocolo=123\r\n"));
}

TEST_F(LogTest, LocalSettingsStartFromTheInstallationsPreparedFile)
{
    QTemporaryDir install;
    QFile prepared(install.filePath(QStringLiteral("LavrixConfigLocal.dll")));
    ASSERT_TRUE(prepared.open(QIODevice::WriteOnly));
    prepared.write("[NFSe]\r\nQtdNFSeLote=50\r\n");
    prepared.close();
    // The prepared file is made read-only so that a copy which kept its permissions would make the
    // write below fail.
    prepared.setPermissions(QFileDevice::ReadOwner);
    const QString settings = tmp.filePath(QStringLiteral("install.ini"));
    {
        QFile s(settings);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        // PATH stands before any section, where QSettings looks for keys without a group.
        s.write("PATH=" + install.path().toUtf8() + "\n");
    }
    InstallationSettings::setFileName(settings);

    // This first read creates the user's file from the prepared one, which is where the 50 comes
    // from.
    EXPECT_EQ(LeConfigLocal(QStringLiteral("NFSe"), QStringLiteral("QtdNFSeLote")), QStringLiteral("50"));
    EXPECT_TRUE(GravaConfigLocal(QStringLiteral("CPR"), QStringLiteral("GriZebrado"), QStringLiteral("S")));
    EXPECT_EQ(LeConfigLocal(QStringLiteral("CPR"), QStringLiteral("GriZebrado")), QStringLiteral("S"));
    // Adding a key in another section must leave the copied ones in place.
    EXPECT_EQ(LeConfigLocal(QStringLiteral("NFSe"), QStringLiteral("QtdNFSeLote")), QStringLiteral("50"));
    EXPECT_EQ(LeConfigLocal(QStringLiteral("NFSe"), QStringLiteral("Nada")), QString());

    // The user's own file is never overwritten by the prepared one.
    prepared.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(prepared.open(QIODevice::WriteOnly));
    prepared.write("[CPR]\r\nGriZebrado=N\r\n");
    prepared.close();
    // The prepared file now says N, but the user's file already exists and its S wins.
    EXPECT_EQ(LeConfigLocal(QStringLiteral("CPR"), QStringLiteral("GriZebrado")), QStringLiteral("S"));
    // TearDown does not reset this name, and the folder it points into disappears with this test.
    InstallationSettings::setFileName({});
}

TEST_F(LogTest, LocalSettingsReportAFolderThatCannotBeWritten)
{
    // On Linux no folder can be created under /proc, even by root, so the write fails whatever the
    // user's rights.
    log::setTempFolderForTesting(QStringLiteral("/proc/lavrix-nao-existe"));
    EXPECT_FALSE(GravaConfigLocal(QStringLiteral("CPR"), QStringLiteral("GriZebrado"), QStringLiteral("S")));
}
