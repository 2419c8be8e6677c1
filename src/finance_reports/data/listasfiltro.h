#pragma once
// The look-up lists of the financial filter screen: key and shown text.
#include "platform/db/database.h"

#include <QList>
#include <QPair>
#include <QString>

namespace lavrix::finance_reports {

using ListaChaves = QList<QPair<QString, QString>>; // key, shown text

ListaChaves LeGruposCliente(db::Database& db);
ListaChaves LeGruposFinanceiros(db::Database& db);
ListaChaves LeEmpreendimentos(db::Database& db);
ListaChaves LeUnidades(db::Database& db);
ListaChaves LeSubStatus(db::Database& db);
// Currencies only (Moeda_Indice = 0): the key is the code, the text the
// symbol and the description; symbolos gives each key's symbol.
ListaChaves LeMoedas(db::Database& db);
QString LeSimboloMoeda(db::Database& db, const QString& codigo);
ListaChaves LeTiposDocumento(db::Database& db);

} // namespace lavrix::finance_reports
