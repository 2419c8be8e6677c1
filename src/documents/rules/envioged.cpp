/*
 * Helpers for sending documents out of the store: shortcut files holding a store name, Word to PDF
 * conversion through an external program, and file copies that ask before replacing. Failures come
 * back as an empty string or an outcome value, so callers must check the result.
 */
#include "documents/rules/envioged.h"

#include "core/routines/documentosged.h"
#include "core/routines/localsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace lavrix::documents {

QString GravaAtalhoGed(const QString& pasta, const QString& nome, const QString& nick, bool criaPasta)
{
    if (nick.isEmpty() || nome.isEmpty()) return {};
    if (criaPasta && !core::ForcaDiretorio(pasta)) return {};
    const QString caminho = QDir(pasta).filePath(nome + QStringLiteral(".TESA"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    f.write(nick.toUtf8() + "\r\n");
    return f.error() == QFileDevice::NoError ? caminho : QString();
}

QString ConversorPdfGed()
{
    const QString escolhido = core::LeConfigLocal(QStringLiteral("GED"), QStringLiteral("ConversorPDF")).trimmed();
    // A configured converter is taken as a path first and then searched for by name. When neither
    // works the result is empty, with no fallback to soffice.
    if (!escolhido.isEmpty()) {
        if (QFileInfo(escolhido).isExecutable()) return escolhido;
        return QStandardPaths::findExecutable(escolhido);
    }
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

bool EhArquivoWordGed(const QString& caminho)
{
    const QString s = QFileInfo(caminho).suffix().toLower();
    return s == QLatin1String("doc") || s == QLatin1String("docx");
}

QString ConverteWordPdfGed(const QString& origem)
{
    const QString programa = ConversorPdfGed();
    const QFileInfo fonte(origem);
    if (programa.isEmpty() || !fonte.exists()) return {};
    const QString pdf = fonte.absoluteDir().filePath(fonte.completeBaseName() + QStringLiteral(".pdf"));
    // Removes an earlier PDF of the same name, so that the check at the end cannot mistake it for
    // this conversion's output.
    QFile::remove(pdf);
    QProcess p;
    p.setProgram(programa);
    p.setArguments({QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                    fonte.absolutePath(), fonte.absoluteFilePath()});
    p.start();
    // The call blocks for up to 120000 ms, two minutes, then kills the converter and reports
    // failure.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(2000);
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    QFile f(pdf);
    // A zero exit code is not enough: the output must exist and begin with the PDF signature.
    if (!f.open(QIODevice::ReadOnly) || f.read(5) != "%PDF-") return {};
    return pdf;
}

QString NomePdfGed(const QString& nome)
{
    const QFileInfo i(nome);
    // Only the last suffix is replaced: "acordo.v2.docx" loses five characters and becomes
    // "acordo.v2.PDF", while "acordo" becomes "acordo.PDF".
    return (i.suffix().isEmpty() ? nome : nome.left(nome.size() - i.suffix().size() - 1)) + QStringLiteral(".PDF");
}

QString PerguntaSubstituiGed(const QString& caminho)
{
    return QStringLiteral("O arquivo ") + caminho + QStringLiteral(" já existe. Deseja substituí-lo?");
}

DesfechoCopiaGed CopiaArquivoGed(const QString& origem, const QString& destino,
                                 const std::function<bool(const QString& pergunta)>& substitui)
{
    if (!QFileInfo(origem).isFile()) return DesfechoCopiaGed::Falhou;
    if (QFileInfo::exists(destino)) {
        // Without a callback the answer counts as no, and the existing file is kept.
        if (!substitui || !substitui(PerguntaSubstituiGed(destino))) return DesfechoCopiaGed::Mantido;
        // A read-only file cannot be deleted on Windows, so write permission is added first. The
        // removal itself is needed because QFile::copy does not overwrite.
        QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::WriteOwner);
        if (!QFile::remove(destino)) return DesfechoCopiaGed::Falhou;
    }
    if (!QFile::copy(origem, destino)) return DesfechoCopiaGed::Falhou;
    // QFile::copy carries the source's permissions over, so a read-only source would otherwise
    // leave a copy the user cannot edit.
    QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::WriteOwner);
    return DesfechoCopiaGed::Copiado;
}

} // namespace lavrix::documents
