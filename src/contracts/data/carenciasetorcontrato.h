#pragma once
// Grace hours per cost sector of a contract (the limit kinds by sector and
// by period).
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::contracts {

struct CarenciaSetorContrato {
    int id = 0;  // Num_id; 0 for a row not saved yet
    QString contrato;
    QString setorCusto;
    int carenciaH = 0;
    QString descricaoSetor;  // not stored

    bool operator==(const CarenciaSetorContrato&) const = default;
};

namespace dados {

QList<CarenciaSetorContrato> carenciasSetorContrato(db::Database& db, const QString& contrato);
// Inserts (id 0, answering the new key) or updates the row of that id.
int gravaCarenciaSetorContrato(db::Database& db, const CarenciaSetorContrato& c);
void apagaCarenciasSetorContrato(db::Database& db, const QList<int>& ids);
// The cost sectors that are not groups (code, description), active ones only
// with `soAtivos`.
QList<std::pair<QString, QString>> setoresCusto(db::Database& db, bool soAtivos);

} // namespace dados
} // namespace lavrix::contracts
