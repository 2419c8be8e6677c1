#pragma once
// What the proposals screen reads besides its registry query: the client's
// agenda entries, the contact types with their percentages and the users.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace lavrix::contracts {

struct PrazoCliente {
    int ident = 0;
    QString pasta;
    QDateTime dataPrazo;
    int status = 0;
    QString statusExecucao;
    QString advogado;
    QString obs;
};

namespace dados {

// The client's entries, latest deadline first.
QList<PrazoCliente> prazosCliente(db::Database& db, const QString& cliente);
// The contact types' descriptions, by description.
QStringList tiposContato(db::Database& db);
// The percentage of a contact type; none when unknown or unset.
std::optional<double> percentualTipoContato(db::Database& db, const QString& descricao);
// The users (code, name), by name.
QList<QPair<QString, QString>> usuariosSistema(db::Database& db);
// The business units (code, description), by description.
QList<QPair<QString, QString>> unidadesNegocio(db::Database& db);

} // namespace dados
} // namespace lavrix::contracts
