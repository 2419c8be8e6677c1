#pragma once
// Opens a file or an address with the system's default program (exports,
// report PDFs, documents whose paths are kept in shared rows). Tests
// replace the opener to see what would be opened.
#include <QString>
#include <functional>

class QUrl;
class QWidget;

namespace lavrix::ui_common {

// True when the opener accepted the file.
bool abreArquivo(const QString& path);
// An http, https or mailto address; the hook receives the address's text.
bool abreEndereco(const QUrl& address);
// nullptr restores the system's opener (QDesktopServices).
void setAbreArquivoHook(std::function<bool(const QString&)> opener);

// What became of a request to open a path or address read from data.
enum class ResultadoAbertura {
    Aberto,
    ArquivoNaoEncontrado,  // the folder exists, the file does not
    CaminhoNaoEncontrado,  // the folder does not exist
    Recusado,              // a program, a launcher or an address of another kind
    SemPrograma,           // no program took it
};
// The one safe way to open a path or address that came from data (shared
// rows, user input): http, https and mailto addresses and file: URLs are
// accepted, other addresses refused; a file is refused when it is a
// program, library, script, installer or .desktop launcher (by name and by
// content), so that opening a "document" can never run something. Folders
// and documents go to the default program. Routines that open such paths
// map the result to their own messages.
ResultadoAbertura abreComProgramaPadrao(const QString& caminhoOuEndereco);

// Opens a file or address with its default program; a failure tells the
// user why ("O arquivo especificado não foi encontrado.", …).
void AbreComShell(const QString& caminho, QWidget* janela = nullptr);

} // namespace lavrix::ui_common
