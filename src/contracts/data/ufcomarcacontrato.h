#pragma once
// The places a process-billing condition is limited to
// (Rirod_Contrato_FP_UFComarca: whole states and single cities) and the
// client value of an authorised expense per state or city
// (Rirod_Desp_Contrato_Cidade), over the registry of states and cities
// Rirod_Capitais.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace lavrix::contracts {

// One line of the place list: a city, or a whole state (id 0, no city).
struct LocalUfComarca {
    int id = 0;
    QString uf;
    QString cidade;
    // The line's key in a selection: state, ";" and id.
    QString chave() const { return uf + QLatin1Char(';') + QString::number(id); }
};

struct DespesaUfComarca {
    int id = 0;     // DCC_Id; 0 while not saved
    int dctId = 0;  // the expense row
    QString uf;
    std::optional<int> cidadeId;
    QString cidade;  // shown, not stored
    std::optional<Currency> valor;
};

namespace dados {

// The place list: with a state, its cities (whose name contains `cidade`
// when given) and its own line; with only a city text, the matching cities;
// with neither, every city and one line per state. Ordered by state, city.
QList<LocalUfComarca> locaisUfComarca(db::Database& db, const QString& uf, const QString& cidade);
// The condition's places as selection keys.
QSet<QString> selecaoUfComarca(db::Database& db, int condicao);
// Replaces the condition's places with the selection, in one transaction.
void gravaSelecaoUfComarca(db::Database& db, int condicao, const QSet<QString>& selecao);

QList<DespesaUfComarca> despesasUfComarca(db::Database& db, int dctId);
int gravaDespesaUfComarca(db::Database& db, const DespesaUfComarca& d);
void apagaDespesaUfComarca(db::Database& db, int id);
// The distinct states of the registry.
QStringList ufsCapitais(db::Database& db);
// The cities of a state and those without one (every city when empty):
// id and name.
QList<std::pair<int, QString>> cidadesDaUf(db::Database& db, const QString& uf);

} // namespace dados
} // namespace lavrix::contracts
