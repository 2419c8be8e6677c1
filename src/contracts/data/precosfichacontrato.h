#pragma once
// The contract's own hour prices per lawyer or lawyer group, by service and
// cost sector ("Ficha Tempo").
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QString>

namespace lavrix::contracts {

struct PrecoFichaContrato {
    int id = 0;  // the row's key; 0 for a row not saved yet
    QString contrato;
    QString tipo;         // "Grupo" or "Advogado"
    QString advogado;     // lawyer or group code; empty on an "Advogado" row: every lawyer
    QString tipoServico;  // service code; empty for any
    QString setor;        // cost sector; empty for any
    Currency valor;
    Currency valorFeri;
    Currency valorCarencia;
    QString advGrupoExt;  // the lawyer's name or the group's description, not stored

    bool operator==(const PrecoFichaContrato&) const = default;
};

namespace dados {

QList<PrecoFichaContrato> precosFichaContrato(db::Database& db, const QString& contrato);
// Inserts (id 0, answering the new key) or updates the row of that id; an
// empty code is stored as null.
int gravaPrecoFichaContrato(db::Database& db, const PrecoFichaContrato& p);
void apagaPrecosFichaContrato(db::Database& db, const QList<int>& ids);

// The lawyer groups by description and the active lawyers by name (code, caption).
QList<std::pair<QString, QString>> gruposAdvogado(db::Database& db);
QList<std::pair<QString, QString>> advogadosAtivos(db::Database& db);
// Whether the code names a group ("Grupo") or a lawyer (any other type).
bool advogadoOuGrupoExiste(db::Database& db, const QString& tipo, const QString& codigo);
QString descricaoServico(db::Database& db, const QString& codigo);

} // namespace dados
} // namespace lavrix::contracts
