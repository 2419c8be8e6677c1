// A document printed on the default queue through a stand-in lp on PATH
// that records its arguments: the file reaches it as one absolute argument
// whatever its name holds; a missing file never reaches it; a refusal
// comes back with lp's reason.
#include "platform/print/fileprinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace lavrix::print;

TEST(FilePrinter, TheFileReachesLpAsOneArgument)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString registro = pasta.filePath(QStringLiteral("registro.txt"));
    {
        QFile lp(pasta.filePath(QStringLiteral("lp")));
        ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
        lp.write("#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\" >> '" + registro.toUtf8() +
                 "'; done\ncase \"$1\" in *recusado*) echo 'lp: Error - no default destination available.' >&2; exit 1;; esac\n"
                 "echo 'request id is padrao-1'\n");
        lp.close();
        lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Spaces, a semicolon and $HOME would all change meaning if the name passed through a shell.
    const QString documento = pasta.filePath(QStringLiteral("Recibo; rm -rf $HOME.pdf"));
    const QString recusado = pasta.filePath(QStringLiteral("recusado.pdf"));
    for (const QString& f : {documento, recusado}) {
        QFile arquivo(f);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("%PDF-1.4\n");
    }
    const QByteArray caminho = qgetenv("PATH");
    // The folder goes first so that its lp is found before an installed one.
    qputenv("PATH", pasta.path().toUtf8() + ":" + caminho);

    QString erro;
    EXPECT_TRUE(printFile(documento, &erro)) << erro.toStdString();
    EXPECT_FALSE(printFile(pasta.filePath(QStringLiteral("falta.pdf")), &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("falta.pdf")));
    EXPECT_FALSE(printFile(recusado, &erro));
    // An exact match: lp's line comes back without its newline, and the earlier message about
    // falta.pdf is gone.
    EXPECT_EQ(erro, QStringLiteral("lp: Error - no default destination available."));
    qputenv("PATH", caminho);

    QFile r(registro);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    // Two lines only: the missing file was turned down before lp was started.
    EXPECT_EQ(QString::fromUtf8(r.readAll()).split('\n', Qt::SkipEmptyParts),
              QStringList({"[" + documento + "]", "[" + recusado + "]"}));
}

TEST(FilePrinter, ARecorderTakesLpsPlace)
{
    QTemporaryDir pasta;
    const QString documento = pasta.filePath(QStringLiteral("a.pdf"));
    QFile arquivo(documento);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    QStringList enviados;
    // While set, this function receives the path in place of lp, and its result is what printFile
    // returns.
    setFilePrinter([&](const QString& p, QString*) {
        enviados << p;
        return true;
    });
    EXPECT_TRUE(printFile(documento));
    // Must be reset before the test ends, because the lambda holds a reference to the local
    // enviados.
    setFilePrinter(nullptr);
    EXPECT_EQ(enviados, QStringList{documento});
}

} // namespace

// A chosen queue reaches lp as "-d <queue>"; a queue read as an option is
// refused; the queues come from lpstat -e.
TEST(FilePrinter, TheChosenQueue)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString registro = pasta.filePath(QStringLiteral("registro.txt"));
    for (const char* nome : {"lp", "lpstat"}) {
        QFile f(pasta.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (QByteArray(nome) == "lp")
            f.write("#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\" >> '" + registro.toUtf8() + "'; done\n");
        else
            f.write("#!/bin/sh\necho Sala_1\necho Recepcao\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString documento = pasta.filePath(QStringLiteral("a.pdf"));
    QFile arquivo(documento);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    const QByteArray caminho = qgetenv("PATH");
    qputenv("PATH", pasta.path().toUtf8() + ":" + caminho);
    // One queue for each line of output, in the order printed.
    EXPECT_EQ(printQueues(), (QStringList{"Sala_1", "Recepcao"}));
    QString erro;
    EXPECT_TRUE(printFile(documento, &erro, QStringLiteral("Recepcao"))) << erro.toStdString();
    // The name starts with a dash, so lp could take it for an option. The record below holds only
    // the three arguments of the accepted call, which shows that this one never reached lp.
    EXPECT_FALSE(printFile(documento, &erro, QStringLiteral("-oraw")));
    qputenv("PATH", caminho);
    QFile r(registro);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(r.readAll()).split('\n', Qt::SkipEmptyParts),
              QStringList({"[-d]", "[Recepcao]", "[" + documento + "]"}));
}
