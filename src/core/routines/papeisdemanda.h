#pragma once
// The captions of a folder's two sides from the client's role in the
// lawsuit: the 25 pairs of opposite roles, compared exactly; a role found in
// a pair gives itself and its opposite, each with ":", a later matching pair
// overriding an earlier one; else "Cliente:" and "Outra Parte:".
#include <QList>
#include <QPair>
#include <QString>

namespace lavrix::core {

struct PapeisDemanda {
    QString cliente = QStringLiteral("Cliente:");
    QString outraParte = QStringLiteral("Outra Parte:");
};

// The pairs in their order (acting role, its opposite).
const QList<QPair<QString, QString>>& ParesDemanda();

PapeisDemanda PapeisDaDemanda(const QString& papelCliente);

} // namespace lavrix::core
