#include "payables/registerpayables.h"

#include "payables/data/datamfin.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/bancosdados.h"
#include "payables/screens/tform_ban.h"

#include "core/datamodule/modulofinanceiro.h"
#include "core/serviceregistry.h"
#include "core/services/rateiopadrao.h"
#include "ui_common/screenregistry.h"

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
    // The account rename that also follows transfers and, where the
    // installation links them, clients' and lawyers' accounts.
    RegistraTrocaCodigoBanco();
    ui_common::registerScreen(QStringLiteral("TForm_Ban"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        auto* w = new TForm_Ban(parent);
        w->inicia();
        return w;
    });
}

} // namespace lavrix::payables
