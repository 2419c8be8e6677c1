#pragma once
// The main menu adapted to the installation code and the firm kind, after
// every login.
#include <QString>

namespace lavrix::shell {

class MainMenu;

// Shows, hides and renames items for particular installation codes
// (compared exactly; "begins with" where a family of codes shares a rule).
void AjustaMenusInstalacao(MainMenu& menu, const QString& installationCode);

// The vocabulary of the firm kind: 1 and 2 service firms (projects,
// providers, cities), 0 law firms.
void Nomeia(MainMenu& menu, int firmKind, const QString& installationCode);

} // namespace lavrix::shell
