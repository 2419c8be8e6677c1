// Joining PDF files into a path of its own (accented, long enough that its
// name lives on the heap): the output holds every page in order, as qpdf
// and pdftotext read it. Run under AddressSanitizer this also catches a
// name the writer reads after it is gone.
#include "platform/pdf/pdfappend.h"
#include "support/textopdf.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;

namespace {

QString saidaDe(const QString& programa, const QStringList& args, int* codigo)
{
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(60000);
    *codigo = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(PdfAppend, TheJoinedFileHoldsEveryPageInOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pasta = dir.filePath(QStringLiteral("Documentos da fatura de Conceição e Associados"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString a = QDir(pasta).filePath(QStringLiteral("a.pdf"));
    const QString b = QDir(pasta).filePath(QStringLiteral("b.pdf"));
    test::EscrevePdf(a, {QStringLiteral("Primeira folha")});
    test::EscrevePdf(b, {QStringLiteral("Segunda folha"), QStringLiteral("Terceira folha")});
    const QString saida = QDir(pasta).filePath(QStringLiteral("Nota fiscal de serviços eletrônica e seus anexos.pdf"));
    ASSERT_EQ(pdf::appendPdfFiles({a, b}, saida), QString());
    EXPECT_EQ(pdf::pdfPageCount(saida), 3);
    int codigo = -1;
    saidaDe(QStringLiteral("qpdf"), {QStringLiteral("--check"), saida}, &codigo);
    EXPECT_EQ(codigo, 0);
    const QString texto = saidaDe(QStringLiteral("pdftotext"), {saida, QStringLiteral("-")}, &codigo).simplified();
    EXPECT_EQ(codigo, 0);
    const qsizetype um = texto.indexOf(QStringLiteral("Primeira folha"));
    const qsizetype dois = texto.indexOf(QStringLiteral("Segunda folha"));
    const qsizetype tres = texto.indexOf(QStringLiteral("Terceira folha"));
    EXPECT_GE(um, 0);
    EXPECT_GT(dois, um);
    EXPECT_GT(tres, dois);
}
