#pragma once
// The running program's identity, shown in the window caption and the about
// box, written into audit rows and compared by the version control.
#include <QString>

namespace lavrix::shell {

inline QString programVersion() { return QStringLiteral(LAVRIX_VERSION); }
inline QString productName() { return QStringLiteral("Lavrix"); }

// The installation profile (Instalacao.ini of the installation folder).
struct InstallationProfile {
    QString code;      // Codigo, compared exactly
    int firmKind = 0;  // Tipo: 0 law firm, 1 and 2 service firms
    QString legalName; // RazaoSocial
    QString cnpj;
    QString address;   // Endereco
    QString city;      // Cidade
    QString state;     // UF

    static InstallationProfile read();
};

} // namespace lavrix::shell
