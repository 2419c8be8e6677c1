#pragma once
// The default cost apportionment of a new payable/receivable or payment,
// which the payables subsystem installs at start. Every writer of new rows
// of Rirod_ContaPR and Rirod_ContPrBx calls it in its own transaction right
// after the insert; while none is installed nothing is apportioned.
#include "core/serviceregistry.h"
#include "platform/db/database.h"

namespace lavrix::core {

class RateioPadrao {
public:
    virtual ~RateioPadrao() = default;
    // A record not yet apportioned gets its sector's default formula.
    virtual void RateiaCPR(db::Database& db, int cprIdent) = 0;
    // A payment gets its record's lines in proportion, or, without a record,
    // its sector's default formula.
    virtual void RateiaBaixa(db::Database& db, int bIdent) = 0;
};

inline void AplicaRateioPadraoCPR(db::Database& db, int cprIdent)
{
    if (RateioPadrao* r = service<RateioPadrao>()) r->RateiaCPR(db, cprIdent);
}

inline void AplicaRateioPadraoBaixa(db::Database& db, int bIdent)
{
    if (RateioPadrao* r = service<RateioPadrao>()) r->RateiaBaixa(db, bIdent);
}

} // namespace lavrix::core
