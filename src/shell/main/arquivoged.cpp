/*
 * Ties the document store's shortcut files to the program on a freedesktop system and opens the
 * store's screen. Registration writes a MIME package and a desktop entry under the user's data
 * folder, sets the default application in mimeapps.list, then refreshes the system's caches.
 * AbreDocGed() keeps a single screen through a shared QPointer and uses the menu item's enabled
 * state to show that it is open. LeAtalhoGed() reads a shortcut's first line.
 */
#include "shell/main/arquivoged.h"

#include "core/routines/installation.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/janelafilha.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/screenregistry.h"
#include "platform/text/texthelpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

// An empty or relative value is ignored in favour of the default below the home folder:
// XDG_CONFIG_HOME set to "conf" still gives .config there.
QString pastaXdg(const char* variavel, const char* padrao)
{
    const QString valor = qEnvironmentVariable(variavel);
    if (!valor.isEmpty() && QDir::isAbsolutePath(valor)) return QDir::cleanPath(valor);
    return QDir::homePath() + QLatin1Char('/') + QString::fromLatin1(padrao);
}

// Creates the folder first, then writes through QSaveFile, which replaces the target only at
// commit(). A failed write throws and leaves the previous file intact, which matters for the
// user's mimeapps.list.
void grava(const QString& arquivo, const QByteArray& conteudo)
{
    if (!QDir().mkpath(QFileInfo(arquivo).absolutePath()))
        throw std::runtime_error("não foi possível criar a pasta de " + arquivo.toStdString());
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.commit())
        throw std::runtime_error("não foi possível gravar " + arquivo.toStdString());
}

QString escapaXml(QString t)
{
    // The ampersand goes first; later it would also hit the entities just inserted and turn "&lt;"
    // into "&amp;lt;".
    return t.replace(QLatin1Char('&'), s("&amp;")).replace(QLatin1Char('<'), s("&lt;")).replace(QLatin1Char('>'), s("&gt;"))
        .replace(QLatin1Char('"'), s("&quot;"));
}

// One argument of a desktop entry's Exec key: quoted when it holds a
// reserved character, then escaped for the key's string value.
QString argumentoExec(const QString& arg)
{
    static const QString reservados = s(" \t\n\"'\\><~|&;$*?#()`");
    QString a = arg;
    // A percent sign starts a field code in Exec, so a literal one is doubled.
    a.replace(QLatin1Char('%'), s("%%"));
    bool cita = false;
    for (QChar c : a) cita = cita || reservados.contains(c);
    if (cita) {
        QString citado;
        for (QChar c : a) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                citado += QLatin1Char('\\');
            citado += c;
        }
        a = QLatin1Char('"') + citado + QLatin1Char('"');
    }
    // The second escaping level, applied after quoting. The path /opt/a$b becomes "/opt/a\$b" in
    // quotes, and then "/opt/a\\$b" in the file.
    return a.replace(QLatin1Char('\\'), s("\\\\"));
}

// Sets the default application of a type in the user's mimeapps.list,
// keeping every other line.
void defineAplicacaoPadrao(const QString& tipo, const QString& entrada)
{
    const QString arquivo = pastaConfigUsuario() + s("/mimeapps.list");
    QStringList linhas;
    QFile f(arquivo);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("não foi possível ler " + arquivo.toStdString());
        linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        f.close();
        while (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    }
    const QString secao = s("[Default Applications]");
    const QString linha = tipo + QLatin1Char('=') + entrada + QLatin1Char(';');
    qsizetype inicio = linhas.indexOf(secao);
    // Without the section, header and line are appended at the end of the file.
    if (inicio < 0) {
        linhas << secao << linha;
    } else {
        qsizetype i = inicio + 1;
        bool posta = false;
        // Stops at the next section header, so the same type under another section stays
        // untouched. A matching line is replaced whole, including other applications it listed. If
        // none matches, i stands at the next header or at the end, which is where the new line
        // belongs.
        for (; i < linhas.size() && !linhas.at(i).startsWith(QLatin1Char('[')); ++i) {
            if (linhas.at(i).section(QLatin1Char('='), 0, 0).trimmed() == tipo) {
                linhas[i] = linha;
                posta = true;
            }
        }
        if (!posta) linhas.insert(i, linha);
    }
    grava(arquivo, (linhas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// The refresh is optional: a tool that is not installed is skipped and its exit code is not read.
// The call blocks for up to 30 seconds; a process still running then is killed when p is
// destroyed.
void atualizaCache(const char* ferramenta, const QString& pasta)
{
    const QString programa = QStandardPaths::findExecutable(QString::fromLatin1(ferramenta));
    if (programa.isEmpty()) return;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(programa, {pasta});
    p.waitForFinished(30000);
}

// The one open document store screen. The QPointer turns null by itself when the widget is
// deleted, so no caller has to reset it.
QPointer<QWidget>& gedDocumento()
{
    static QPointer<QWidget> w;
    return w;
}

} // namespace

QString tipoArquivoGed() { return s("application/x-lavrix-ged"); }
QString entradaDesktopGed() { return s("lavrix-ged.desktop"); }
QString pastaDadosUsuario() { return pastaXdg("XDG_DATA_HOME", ".local/share"); }
QString pastaConfigUsuario() { return pastaXdg("XDG_CONFIG_HOME", ".config"); }

void RegistraAssociacaoArquivo(const QString& extensao, const QString& descricao, const QString& programa,
                               const QString& caminho, const QStringList& outrasExtensoes)
{
    QString globs;
    // Extensions are written in lower case, "TESSARA" as "*.tessara"; the check below searches for
    // that same quoted form.
    for (const QString& e : QStringList{extensao} + outrasExtensoes)
        globs += s("    <glob pattern=\"*.%1\" case-sensitive=\"false\"/>\n").arg(escapaXml(e.toLower()));
    const QString dados = pastaDadosUsuario();
    const QString pacote = dados + s("/mime/packages/lavrix-ged.xml");
    const QString entrada = dados + s("/applications/") + entradaDesktopGed();
    // An existing registration of the type stays as it is, unless it lacks
    // one of the extensions (an older one: the shortcuts' ".tesa").
    const auto completo = [&] {
        QFile f(pacote);
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QString atual = QString::fromUtf8(f.readAll());
        for (const QString& e : QStringList{extensao} + outrasExtensoes)
            if (!atual.contains(s("\"*.") + e.toLower() + s("\""))) return false;
        return true;
    };
    if (!completo()) {
        const QString xml =
            s("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"%1\">\n"
              "    <comment>%2</comment>\n"
              "%3"
              "  </mime-type>\n"
              "</mime-info>\n")
                .arg(tipoArquivoGed(), escapaXml(descricao), globs);
        // The %f is no place marker for arg() and stays in the entry, where the desktop puts the
        // path of the opened file.
        const QString desktop = s("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=%1\n"
                                  "Comment=Abrir com %1\n"
                                  "Exec=%2 %f\n"
                                  "MimeType=%3;\n"
                                  "NoDisplay=true\n"
                                  "Terminal=false\n")
                                    .arg(programa, argumentoExec(caminho), tipoArquivoGed());
        // The entry is written before the package because completo() looks only at the package: if
        // writing the entry throws, the next call still finds the registration incomplete and
        // tries again.
        grava(entrada, desktop.toUtf8());
        grava(pacote, xml.toUtf8());
        defineAplicacaoPadrao(tipoArquivoGed(), entradaDesktopGed());
        // The caches are built from the files written above, so they are refreshed last.
        atualizaCache("update-mime-database", dados + s("/mime"));
        atualizaCache("update-desktop-database", dados + s("/applications"));
    }
    // The installation folder the start reads, only when none is set.
    const QString chave = QString::fromLatin1(core::InstallationSettings::FolderKey);
    if (core::InstallationSettings::value(chave).toString().isEmpty())
        core::InstallationSettings::setValue(chave, QFileInfo(caminho).absolutePath());
}

void RegistraArquivoGED()
{
    // The shortcut files the document store writes end in ".TESA".
    RegistraAssociacaoArquivo(s("TESSARA"), s("Arquivo GED Lavrix"), s("Lavrix"), QCoreApplication::applicationFilePath(), {s("TESA")});
}

// Clears only the folder key; the MIME package, the desktop entry and the mimeapps.list line
// remain. The next registration call sets the key again.
void DesregistraArquivoGED()
{
    core::InstallationSettings::remove(QString::fromLatin1(core::InstallationSettings::FolderKey));
}

// A disabled menu item means the screen is already open or not available, and the call does
// nothing.
void AbreDocGed(MainMenu& menu, const QString& identificacao)
{
    QPointer<QAction> item = menu.action(s("N4DocumentosGED1"));
    if (item && !item->isEnabled()) return;
    if (QWidget* anterior = gedDocumento()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(anterior->parentWidget())) sub->close();
        else anterior->close();
        // close() may leave the widget alive, hidden or waiting for deletion, so it is deleted
        // here. If close() already destroyed it, the QPointer is null and the delete has no
        // effect.
        delete gedDocumento().data();
    }
    // Must follow the deletion above, whose destroyed signal enables the item again.
    if (item) item->setEnabled(false);
    ui_common::TelaGedBusca* busca = nullptr;
    QWidget* tela = ui_common::createScreenWith(s("TFrm_gedmain"), menu.window(), busca);
    // Without a screen there is no destroyed signal to enable the item later, so it is done here.
    if (!tela) {
        if (item) item->setEnabled(true);
        return;
    }
    gedDocumento() = tela;
    // The item is captured as a QPointer because the action may be gone before the screen; the
    // menu as context ends the connection with it.
    QObject::connect(tela, &QObject::destroyed, &menu, [item] {
        if (item) item->setEnabled(true);
    });
    busca->Busca(identificacao);
    if (auto* area = qobject_cast<QMdiArea*>(menu.window()->centralWidget()); area && !tela->isWindow()) {
        ui_common::MostraJanelaFilha(area, tela);
    } else {
        // Outside the MDI area, closing has to delete the widget; merely hidden, it would never
        // emit destroyed and the menu item would stay disabled.
        tela->setAttribute(Qt::WA_DeleteOnClose);
        tela->show();
    }
}

// Returns false and leaves primeiraLinha unchanged when the file cannot be opened. An empty file
// gives true with an empty text, so the caller has to check the content.
bool LeAtalhoGed(const QString& arquivo, QString& primeiraLinha)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    primeiraLinha = QString::fromUtf8(f.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return true;
}

} // namespace lavrix::shell
