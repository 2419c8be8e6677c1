#include "payables/registerpayables.h"

#include "payables/data/datamfin.h"
#include "payables/data/gravacaocpr.h"
#include "payables/screens/tform_baixas.h"

#include "core/datamodule/modulofinanceiro.h"
#include "core/serviceregistry.h"
#include "core/services/rateiopadrao.h"

#include <memory>

namespace lavrix::payables {

namespace {

class RateioPadraoCPR : public core::RateioPadrao {
public:
    void RateiaCPR(db::Database& db, int cprIdent) override { RateiaCPRPadrao(db, cprIdent); }
    void RateiaBaixa(db::Database& db, int bIdent) override { RateiaBaixaPadrao(db, bIdent); }
};

} // namespace

void registerPayables()
{
    core::installService<core::ModuloFinanceiro>(std::make_shared<DatamFin>());
    core::installService<core::RateioPadrao>(std::make_shared<RateioPadraoCPR>());
    registraTelaBaixas();
}

} // namespace lavrix::payables
