#pragma once
// The activity tracker's connection: the configuration file "tessaradm.cfg"
// (one setting a line, each line sealed with the installation key; made
// outside the program), the ODBC options it gives, the connection text and
// the tracker's user name of the workstation's login.
#include <QList>
#include <QPair>
#include <QString>

namespace lavrix::case_utilities {

inline constexpr const char* kArquivoTornel = "tessaradm.cfg";

struct ConfiguracaoTornel {
    enum class Estado { Lida, NaoEncontrada, Ilegivel };
    Estado estado = Estado::NaoEncontrada;
    // "servidor:banco" from "PATH="; empty keeps the options' own.
    QString endereco;
    // The ODBC options in their order (name, value); the defaults until the
    // first "PARA=" line clears them.
    QList<QPair<QString, QString>> opcoes;
};

// The options before any "PARA=" line.
QList<QPair<QString, QString>> OpcoesPadraoTornel();
// Reads the file at that path: missing, a line that does not open or an
// option without name give their state.
ConfiguracaoTornel LeConfiguracaoTornel(const QString& caminho);
// Where the file is read: the user's configuration folder, else the
// installation folder.
QString CaminhoConfiguracaoTornel();

// The ODBC connection text: the options, SERVER and DATABASE from the
// address when given; a value that could open another option is braced.
QString TextoConexaoTornel(const ConfiguracaoTornel& c);
// The address shown in the messages: "PATH=" or SERVER:DATABASE of the options.
QString EnderecoTornel(const ConfiguracaoTornel& c);

// The tracker's user: the per-user setting Tornel/Usuario when filled,
// else the workstation's login name (at most 128 characters).
QString UsuarioTornel();

} // namespace lavrix::case_utilities
