#pragma once
// Document shortcut files: a text file "*.tessara" whose first line names
// one stored document. The program registers itself on the desktop as the
// opener of such files; started with one, it opens the document store on
// that document once the user has logged in.
#include <QString>
#include <QStringList>

namespace lavrix::shell {

class MainMenu;

// The MIME type, the desktop entry's file name and the shortcut extension.
QString tipoArquivoGed();       // "application/x-lavrix-ged"
QString entradaDesktopGed();    // "lavrix-ged.desktop"

// The user's data and configuration folders of the desktop registrations
// ($XDG_DATA_HOME or ~/.local/share; $XDG_CONFIG_HOME or ~/.config).
QString pastaDadosUsuario();
QString pastaConfigUsuario();

// Registers the file type for the program: a shared-mime-info package with
// the glob "*.<extension>" (any letter case) described as `descricao`, a
// desktop entry named `programa` that opens such files with `caminho`, the
// program made the type's default, and the caches updated when their tools
// exist. An existing registration of the type is left as it is. Then the
// installation setting PATH (the program's folder) is written when missing.
// Throws std::runtime_error when a file or the setting cannot be written.
void RegistraAssociacaoArquivo(const QString& extensao, const QString& descricao, const QString& programa,
                               const QString& caminho, const QStringList& outrasExtensoes = {});
// The registration for the running program ("TESSARA" and the document
// shortcuts' "TESA", "Arquivo GED Lavrix").
void RegistraArquivoGED();
// Removes the installation setting PATH that the start reads. Throws
// std::runtime_error when the settings cannot be written.
void DesregistraArquivoGED();

// Opens the document store on a document: nothing while its menu item
// "&4 Documentos GED" is disabled; otherwise the previous window opened
// here is closed, the item disabled while the new window lives, and the
// window's Busca called before it is shown.
void AbreDocGed(MainMenu& menu, const QString& identificacao);

// The first line of a shortcut file; false when the file cannot be read.
bool LeAtalhoGed(const QString& arquivo, QString& primeiraLinha);

} // namespace lavrix::shell
