#pragma once
// A PDF file of given page texts; a PDF file, or a report written as PDF,
// read back by pdftotext (whitespace made single); and the check that texts follow each other in it.
#include "platform/report/bandedreport.h"
#include "platform/report/render.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>
#include <gtest/gtest.h>

namespace lavrix::test {

// A PDF with one page per text, each page showing its text.
inline void EscrevePdf(const QString& caminho, const QStringList& paginas)
{
    QPdfWriter pdf(caminho);
    QPainter p(&pdf);
    for (int i = 0; i < paginas.size(); ++i) {
        if (i > 0) pdf.newPage();
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
        p.drawText(QRect(0, 0, 4000, 1000), paginas[i]);
    }
}

// A PDF file's text.
inline QString TextoPdf(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    // Some fonts draw "fi", "fl"... as one ligature glyph, which pdftotext
    // gives back as one character: the texts compared are the letters.
    QString texto = QString::fromUtf8(p.readAllStandardOutput());
    static const std::pair<char16_t, const char*> ligaduras[] = {
        {u'\uFB00', "ff"}, {u'\uFB01', "fi"}, {u'\uFB02', "fl"}, {u'\uFB03', "ffi"}, {u'\uFB04', "ffl"}};
    for (const auto& [ligadura, letras] : ligaduras) texto.replace(QChar(ligadura), QLatin1String(letras));
    return texto.simplified();
}

inline QString TextoPdfRelatorio(report::Report& r)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
    report::writePdf(r.prepare(), pdf);
    return TextoPdf(pdf);
}

// Each expected text found after the start of the previous one.
inline void EsperaEmOrdem(const QString& texto, const QStringList& esperados)
{
    qsizetype de = 0;
    for (const QString& e : esperados) {
        const qsizetype i = texto.indexOf(e, de);
        EXPECT_GE(i, 0) << e.toStdString() << "\n" << texto.toStdString();
        if (i >= 0) de = i + 1;
    }
}

} // namespace lavrix::test
