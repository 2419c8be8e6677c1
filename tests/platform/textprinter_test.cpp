// The text printer: lines in the printer's code page ended by CR LF, a file
// target written whole, and a CUPS queue reached through lpstat and lp
// (stand-ins on PATH that record their arguments and the job).
#include "platform/print/textprinter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix::print;

namespace {

TEST(TextPrinterEncoding, CodePages)
{
    // An empty page name gives the CP850 bytes, where é is 0x82, and a character the page lacks,
    // such as the euro sign, becomes a question mark.
    const struct {
        const char* pagina;
        const char* texto;
        QByteArray bytes;
    } casos[] = {
        {"CP850", "ção ó Ç", QByteArray("\x87\xc6o \xa2 \x80", 7)},
        {"", "é€", QByteArray("\x82?", 2)},
        {"ISO-8859-1", "ção", QByteArray("\xe7\xe3o", 3)},
        {"UTF-8", "ção", QByteArray("\xc3\xa7\xc3\xa3o", 5)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(encodeForPrinter(QString::fromUtf8(c.texto), QString::fromLatin1(c.pagina)), c.bytes) << c.pagina;
}

TEST(TextPrinterTargets, AFileTargetGetsTheWholeJob)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TextPrinterTarget alvo;
    alvo.file = pasta.filePath(QStringLiteral("saida.prn"));
    TextPrinter p(alvo);
    EXPECT_TRUE(p.isReady());
    p.addLine(QStringLiteral("NOTA 1"));
    p.addLine(QString::fromUtf8("Ação"));
    ASSERT_TRUE(p.print());
    QFile f(alvo.file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The target names no code page, so the accents come out in CP850, and the last line is also
    // ended by CR LF.
    EXPECT_EQ(f.readAll(), QByteArray("NOTA 1\r\nA\x87\xc6o\r\n"));

    TextPrinterTarget ausente;
    // The folder "nao" does not exist, so the target is refused, with a reason, before anything is
    // printed.
    ausente.file = pasta.filePath(QStringLiteral("nao/existe.prn"));
    QString motivo;
    EXPECT_FALSE(TextPrinter(ausente).isReady(&motivo));
    EXPECT_FALSE(motivo.isEmpty());
}

TEST(TextPrinterTargets, TheQueueIsAskedThenSentOneRawJob)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString registro = pasta.filePath(QStringLiteral("registro.txt"));
    auto escreve = [&](const char* nome, const QByteArray& corpo) {
        QFile f(pasta.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + corpo);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const QByteArray reg = registro.toUtf8();
    // $2 is the queue name after -a. The stopped queue also exits with 0, so the status alone
    // can't tell it apart, and its reply even contains the words "accepting requests".
    escreve("lpstat", "echo \"lpstat $*\" >> '" + reg + "'\n"
                      "case \"$2\" in matricial) echo \"matricial accepting requests since today\";;\n"
                      "parada) echo \"parada not accepting requests since today\";;\n"
                      "*) echo \"lpstat: Invalid destination name\" >&2; exit 1;; esac\n");
    // cat stores what arrives on standard input, which is how the job reaches lp.
    escreve("lp", "echo \"lp $*\" >> '" + reg + "'\ncat > '" + pasta.filePath(QStringLiteral("job.prn")).toUtf8() +
                      "'\necho \"request id is matricial-1\"\n");
    const QByteArray caminho = qgetenv("PATH");
    qputenv("PATH", pasta.path().toUtf8() + ":" + caminho);

    const struct {
        const char* fila;
        bool pronta;
    } filas[] = {{"matricial", true}, {"parada", false}, {"inexistente", false}, {"", false}};
    for (const auto& c : filas) {
        TextPrinterTarget alvo;
        alvo.queue = QString::fromLatin1(c.fila);
        EXPECT_EQ(TextPrinter(alvo).isReady(), c.pronta) << c.fila;
    }
    TextPrinterTarget alvo;
    alvo.queue = QStringLiteral("matricial");
    TextPrinter p(alvo);
    // Shell characters in a line must reach the job as plain text, never a command line.
    p.addLine(QStringLiteral("linha; rm -rf /"));
    QString erro;
    EXPECT_TRUE(p.print(&erro)) << erro.toStdString();
    // The environment belongs to the whole process, so PATH is put back for the tests that follow.
    qputenv("PATH", caminho);

    QFile job(pasta.filePath(QStringLiteral("job.prn")));
    ASSERT_TRUE(job.open(QIODevice::ReadOnly));
    EXPECT_EQ(job.readAll(), QByteArray("linha; rm -rf /\r\n"));
    QFile r(registro);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    // The log fixes the calls as well as their order: the empty queue name is refused without
    // running lpstat, and print() adds a single lp call with no second query.
    EXPECT_EQ(QString::fromUtf8(r.readAll()).split('\n', Qt::SkipEmptyParts),
              QStringList({"lpstat -a matricial", "lpstat -a parada", "lpstat -a inexistente", "lp -d matricial -o raw"}));
}

} // namespace
