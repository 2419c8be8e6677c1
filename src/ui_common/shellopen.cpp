/*
 * Sorts a text into address, file URL or plain path and hands what it accepts to the desktop's
 * default program. abreComProgramaPadrao does the checking, and abreArquivo and abreEndereco do
 * the opening without any check of their own, so a text that comes from data has to enter through
 * the former. AbreComShell adds only the messages. A hook, when set, takes the place of the system
 * opener for files and addresses alike.
 */
#include "ui_common/shellopen.h"

#include "platform/ui/prompt.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>

namespace lavrix::ui_common {

namespace {
// Held in a function so that it exists from its first use; an empty function means that the system
// opener is used.
std::function<bool(const QString&)>& hook()
{
    static std::function<bool(const QString&)> h;
    return h;
}

// Content types that run something when "opened".
bool executavel(const QMimeType& tipo)
{
    static const char* const tipos[] = {
        "application/x-executable",       "application/x-pie-executable", "application/x-sharedlib",
        "application/x-shellscript",      "application/x-desktop",        "application/x-ms-dos-executable",
        "application/x-msdownload",       "application/x-msi",            "application/vnd.microsoft.portable-executable",
        "application/vnd.appimage",       "application/x-java-archive",   "application/x-ms-shortcut",
        "application/x-perl",             "text/x-python",                "text/x-python3",
        "application/x-ruby",             "application/x-csh",            "application/x-bat",
    };
    // inherits also matches types derived from a listed one, so a listed parent type covers its
    // children.
    for (const char* t : tipos)
        if (tipo.inherits(QString::fromLatin1(t))) return true;
    return false;
}

bool arquivoExecutavel(const QFileInfo& info)
{
    // Symbolic links are resolved first, so the tests look at the file that would really open. The
    // .desktop test covers both the link's own name and its target's.
    const QString alvo = info.canonicalFilePath();
    if (info.fileName().endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive)
        || alvo.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
        return true;
    const QMimeDatabase mimes;
    // Two lookups, since either can miss: a script named "nota.pdf" shows itself by its content,
    // while a plain text with a script's extension shows itself by its name.
    const QMimeType porNome = mimes.mimeTypeForFile(alvo, QMimeDatabase::MatchDefault);
    const QMimeType porConteudo = mimes.mimeTypeForFile(alvo, QMimeDatabase::MatchContent);
    if (executavel(porNome) || executavel(porConteudo)) return true;
    // An unknown binary that may be run.
    return QFileInfo(alvo).isExecutable() && porConteudo.name() == QLatin1String("application/octet-stream");
}
} // namespace

bool abreArquivo(const QString& path)
{
    if (hook()) return hook()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool abreEndereco(const QUrl& address)
{
    if (hook()) return hook()(address.toString());
    return QDesktopServices::openUrl(address);
}

// The hook is shared by the whole program and stays until the next call, so a test that sets one
// must reset it.
void setAbreArquivoHook(std::function<bool(const QString&)> opener) { hook() = std::move(opener); }

ResultadoAbertura abreComProgramaPadrao(const QString& caminhoOuEndereco)
{
    QString caminho = caminhoOuEndereco.trimmed();
    // An address: a scheme of two or more letters (one letter is a drive).
    static const QRegularExpression esquema(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    // "C:/dados/a.pdf" does not match, as the pattern wants at least two characters before the
    // colon; it goes on as a path.
    if (const auto m = esquema.match(caminho); m.hasMatch()) {
        const QString nome = m.captured(1).toLower();
        const QUrl url(caminho);
        if (nome == QLatin1String("http") || nome == QLatin1String("https") || nome == QLatin1String("mailto")) {
            if (!url.isValid()) return ResultadoAbertura::Recusado;
            return abreEndereco(url) ? ResultadoAbertura::Aberto : ResultadoAbertura::SemPrograma;
        }
        // Any other scheme stops here. A file: URL becomes a local path and passes through the
        // same checks as a typed one.
        if (nome != QLatin1String("file") || !url.isLocalFile()) return ResultadoAbertura::Recusado;
        caminho = url.toLocalFile();
    }
    // Blank input, or a file: URL without a path, is answered here before any folder is looked at.
    if (caminho.isEmpty()) return ResultadoAbertura::ArquivoNaoEncontrado;
    const QFileInfo info(caminho);
    // For a missing "/dados/x/a.pdf" the answer depends on whether "/dados/x" is an existing
    // folder.
    if (!info.exists())
        return QFileInfo(info.absolutePath()).isDir() ? ResultadoAbertura::ArquivoNaoEncontrado
                                                      : ResultadoAbertura::CaminhoNaoEncontrado;
    // Folders skip the test, so one whose name ends in ".desktop" still opens.
    if (!info.isDir() && arquivoExecutavel(info)) return ResultadoAbertura::Recusado;
    return abreArquivo(info.absoluteFilePath()) ? ResultadoAbertura::Aberto : ResultadoAbertura::SemPrograma;
}

void AbreComShell(const QString& caminho, QWidget*)
{
    // The switch has no default: a value added to ResultadoAbertura needs its own case here, or
    // the user is told nothing.
    switch (abreComProgramaPadrao(caminho)) {
    case ResultadoAbertura::Aberto: return;
    case ResultadoAbertura::ArquivoNaoEncontrado:
        ui::showMessage(QStringLiteral("O arquivo especificado não foi encontrado."));
        return;
    case ResultadoAbertura::CaminhoNaoEncontrado:
        ui::showMessage(QStringLiteral("O caminho especificado não foi encontrado."));
        return;
    case ResultadoAbertura::Recusado:
        ui::showMessage(QStringLiteral("Somente Windows 95: o sistema operacional negou o acesso ao arquivo especificado."));
        return;
    case ResultadoAbertura::SemPrograma:
        ui::showMessage(QStringLiteral("Não há aplicação associada com a extenção do nome de arquivo."));
        return;
    }
}

} // namespace lavrix::ui_common
