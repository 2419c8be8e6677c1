#pragma once
// The installation profile and the program-wide values the main window sets
// when it is first shown: product name, program version, installation
// folder, the profile read from Instalacao.ini, the firm address line and
// the client logo. Nothing but the main window writes them.
#include <QPixmap>
#include <QString>

namespace lavrix::shell {

// Instalacao.ini, section "Instalacao". Texts are cut to their widths; a
// missing file, section or key leaves the field empty (Tipo 0).
struct PerfilInstalacao {
    QString Codigo;       // 40; compared exactly (case-sensitive) with fixed codes
    int Tipo = 0;         // 0 law firm; 1 and 2 service firm
    QString RazaoSocial;  // 70
    QString CNPJ;         // 20
    QString Endereco;     // 70
    QString Bairro;       // 50
    QString Cidade;       // 50
    QString UF;           // 2
    QString CEP;          // 10
    QString Telefone;     // 30
    QString Fax;          // 30
    QString Site;         // 100
};

// The profile of Instalacao.ini in that folder.
PerfilInstalacao lePerfilInstalacao(const QString& folder);
// The profile as it is now on disk, Instalacao.ini being a local file
// (LocalFiles::readPath): read again at every login, so a changed
// Instalacao.ini applies at the next login.
PerfilInstalacao perfilAtual();

// The firm address line of report footers, built from the profile.
QString enderecoEmpresa(const PerfilInstalacao& perfil);

// The client logo's file: Lavrix/IDL.dll under the user's temporary folder,
// else IDL.dll in the current folder; empty when neither exists.
QString arquivoLogoCliente();

struct Programa {
    QString versao = QStringLiteral(LAVRIX_VERSION);
    QString produto = QStringLiteral("Lavrix");
    QString pastaInstalacao;  // ends with "/"
    PerfilInstalacao perfil;
    QString enderecoEmpresa;
    QPixmap logoCliente;      // empty when there is none or it cannot be read
};

// The program-wide values (empty until carregaInstalacao()).
const Programa& programa();
// Reads the installation folder, the profile, the address line and the logo.
void carregaInstalacao();

} // namespace lavrix::shell
