#pragma once
// What the contract billing screen reads besides the worksheet: the
// business units of its filter, the sectors' descriptions of the grid and
// a client's billing day.
#include "platform/db/database.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::billing::dados {

// (code, description) of every business unit, by code.
QList<QPair<QString, QString>> unidadesFatCont(db::Database& db);
QHash<QString, QString> descricoesSetores(db::Database& db);
// The client's billing day: nullopt when there is no such client, 0 when
// it has none.
std::optional<int> diaFaturamentoCliente(db::Database& db, const QString& cliente);

// The currency symbols of the currency registry, "R$" first.
QStringList moedasFatCont(db::Database& db);
// A contract's currency; empty without a contract or currency.
QString moedaContratoFatCont(db::Database& db, const QString& contrato);

// The settings row's choices the generation reads: retentions dated by the
// issue date (RetemCRDtEmissao) and movement lines marking their movement
// billed (DataFatMov set).
struct AjustesGeracaoFatCont {
    bool retemDataEmissao = false;
    bool marcaMovimentos = false;
};
AjustesGeracaoFatCont ajustesGeracaoFatCont(db::Database& db);

} // namespace lavrix::billing::dados
