#pragma once
// The statements of the new folder made from the robot's case cover: the
// client proposed for a party, the robot's events of a key, the robot rows
// linked to the new folder, and whether a folder number is taken.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::monitoring {

struct ClienteProposto {
    QString codigo, nome;
};
// The first client or client-supplier (by code) whose name contains either
// party name or is contained in one, compared under fold(); an empty party
// name adds no condition, both empty propose nobody.
std::optional<ClienteProposto> ClienteDaParte(db::Database& db, const QString& nome, const QString& nome2);

struct EventoDaChave {
    qlonglong codigo = 0; // the event's local key
    QDateTime data;
    QString texto;
};
// The robot's events of a key, oldest first.
QList<EventoDaChave> EventosDaChave(db::Database& db, const QString& chave);
// The robot's instance rows of the key now belong to the folder.
void VinculaChavePasta(db::Database& db, const QString& chave, const QString& pasta);
bool PastaCadastrada(db::Database& db, const QString& pasta);
// The client's name and the cost sector's description; empty when unknown.
QString NomeClienteCodigo(db::Database& db, const QString& cliente);
QString DescricaoSetorCodigo(db::Database& db, const QString& setor);

} // namespace lavrix::monitoring
