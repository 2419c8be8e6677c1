#pragma once
// The default tax rates of a business unit: the set for clients in Brazil or,
// for a client abroad (its Ing flag), the set for clients abroad. Each rate
// says whether it is NULL: callers read a NULL rate as 0, except the
// register's save check, which refuses a NULL rate of the set in use.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::invoices {

struct Aliquota {
    double valor = 0;  // 0 when NULL
    bool nula = true;
};

struct AliquotasPadrao {
    Aliquota iss, irrf, csll, cofins, pis, inss;
    bool encontrada = false;  // the unit exists
};

// The unit's rates of the domestic set or of the set for clients abroad.
AliquotasPadrao LeAliquotasPadrao(db::Database& db, const QString& unidade, bool exterior);
// The same for a unit that uses rates of its own (usar_aliquota_unidade 1);
// not found for any other.
AliquotasPadrao LeAliquotasProprias(db::Database& db, const QString& unidade, bool exterior);
// The set the client calls for: abroad when its Ing flag is set; a blank or
// unknown client is in Brazil.
AliquotasPadrao LeAliquotasPadraoCliente(db::Database& db, const QString& unidade, const QString& cliente);

} // namespace lavrix::invoices
