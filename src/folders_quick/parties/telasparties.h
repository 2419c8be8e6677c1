#pragma once
// The party and co-litigant screens in the screen registry.
#include <QString>
#include <QStringList>

namespace lavrix::folders_quick {

void registraTelasPartes();

// The arguments of a screen entry: "operacao(a,b)" gives {"a", "b"}; no
// parentheses, none.
QStringList argumentosEntrada(const QString& entrada);

} // namespace lavrix::folders_quick
