/*
 * Builds the names and paths of document files from database values and decides which version
 * number comes next. The path functions for stored, working, shortcut and download files all go
 * through CaminhoSob, which splits each text with PartesRelativas, joins the parts under the root
 * and has DentroDaRaiz check the result. A refused path comes back as nullopt, so callers must
 * test the result before touching a file.
 */
#include "documents/rules/nomesged.h"

#include "documents/record/documentoged.h"

#include <QDir>
#include <QRegularExpression>

namespace lavrix::documents {

QString Direita_caracter(QChar separador, const QString& texto)
{
    const qsizetype i = texto.lastIndexOf(separador);
    return i < 0 ? texto : texto.mid(i + 1);
}

QString TipoArquivoGed(const QString& nomeArquivo) { return Direita_caracter(QLatin1Char('.'), nomeArquivo); }

// Id 1234, version 2, type "docx" and prefix "X" give "X000001234_V2.docx".
QString NomeArquivoGed(const QString& prefixo, qint64 idDoc, int versao, const QString& tipo)
{
    return prefixo + QStringLiteral("%1").arg(idDoc, 9, 10, QLatin1Char('0')) + QStringLiteral("_V")
           + QString::number(versao) + QLatin1Char('.') + tipo;
}

int ProximaVersaoGed(int versaoAtual, const QString& status)
{
    // A new document's row already says version 1 before a file is stored, so its first check-in
    // keeps 1; version 1 with another status gives 2.
    if (versaoAtual == 1 && status == status_ged::NaoProcessado) return 1;
    return versaoAtual + 1;
}

QString BarrasSimplesGed(const QString& tabelaOr)
{
    QString t = tabelaOr;
    t.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return t;
}

// A drive prefix is refused even without a slash after it, as in "C:a.doc". An empty text gives an
// empty list, not nullopt.
std::optional<QStringList> PartesRelativas(const QString& texto)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (texto.startsWith(QLatin1Char('/')) || texto.startsWith(QLatin1Char('\\')) || drive.match(texto).hasMatch())
        return std::nullopt;
    QStringList partes;
    // Both separators split and empty parts drop out, so "a//b\c" gives a, b and c.
    for (const QString& p : texto.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts)) {
        if (p == QLatin1String("..")) return std::nullopt;
        if (p == QLatin1String(".")) continue;
        partes << p;
    }
    return partes;
}

bool DentroDaRaiz(const QString& raiz, const QString& caminho)
{
    if (raiz.isEmpty()) return false;
    const QString r = QDir::cleanPath(QDir(raiz).absolutePath());
    const QString c = QDir::cleanPath(QDir(raiz).absoluteFilePath(caminho));
    // The slash added to the root keeps a sibling out: "/ged2/x" starts with "/ged" but not with
    // "/ged/". The root itself counts as inside.
    return c == r || c.startsWith(r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/'));
}

std::optional<QString> CaminhoSob(const QString& raiz, const QStringList& relativos)
{
    if (raiz.trimmed().isEmpty()) return std::nullopt;
    QStringList partes;
    for (const QString& r : relativos) {
        const auto p = PartesRelativas(r);
        // A text without parts is refused too; otherwise an empty file name would yield the path
        // of the folder.
        if (!p || p->isEmpty()) return std::nullopt;
        partes << *p;
    }
    QString base = raiz;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (base.size() > 1 && base.endsWith(QLatin1Char('/'))) base.chop(1);
    const QString caminho = base + QLatin1Char('/') + partes.join(QLatin1Char('/'));
    if (!DentroDaRaiz(base, caminho)) return std::nullopt;
    return caminho;
}

std::optional<QString> CaminhoArmazenadoGed(const QString& raiz, const QString& tabelaOr, const QString& nomeArquivo)
{
    return CaminhoSob(raiz, {BarrasSimplesGed(tabelaOr), nomeArquivo});
}

std::optional<QString> CaminhoTrabalhoGed(const QString& pastaTrabalho, const QString& nome)
{
    return CaminhoSob(pastaTrabalho, {nome});
}

std::optional<QString> CaminhoRetiradaGed(const QString& pastaTrabalho, int idDoc, const QString& nome)
{
    // Without a real id, unsaved documents would share one folder "0".
    if (idDoc <= 0) return std::nullopt;
    return CaminhoSob(pastaTrabalho, {QString::number(idDoc), nome});
}

std::optional<QString> CaminhoAtalhoGed(const QString& pastaTrabalho, const QString& nome)
{
    return CaminhoSob(pastaTrabalho, {nome + QStringLiteral(".TESA")});
}

std::optional<QString> CaminhoDownloadGed(const QString& pastaTrabalho, const QString& nome)
{
    return CaminhoSob(pastaTrabalho, {QStringLiteral("DownloadGED"), nome});
}

QStringList StatusPesquisaGed()
{
    return {QStringLiteral("Todos"), status_ged::Guardado, status_ged::Retirado, status_ged::NaoProcessado};
}

} // namespace lavrix::documents
