#include "payables/registerpayables.h"

#include "payables/data/datamfin.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/bancosdados.h"
#include "payables/screens/tform_ban.h"
#include "payables/screens/tform_cheque.h"
#include "payables/screens/tfrm_baixascc.h"

#include "core/datamodule/modulofinanceiro.h"
#include "core/serviceregistry.h"
#include "core/services/rateiopadrao.h"
#include "ui_common/comunicaerro.h"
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
    // The cheque of a settlement: its caller fills, shows and frees it.
    ui_common::registerScreen(QStringLiteral("TForm_cheque"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        auto* w = new TForm_cheque(parent);
        ui_common::DesabilitaMinimizar(w);
        return w;
    });
    // The current-account entry of transfers: through TelaBaixasCC or the
    // text entry "inicia(<kind>;<reference>;<amount>;<client>)".
    ui_common::registerScreen(QStringLiteral("TFrm_baixasCC"), [](QWidget* parent, const ui_common::ScreenRequest& r) -> QWidget* {
        auto* w = new TFrm_baixasCC(parent);
        ui_common::DesabilitaMinimizar(w);
        if (!r.entry.trimmed().isEmpty() && !w->iniciaPorEntrada(r.entry)) {
            delete w;
            return nullptr;
        }
        return w;
    });
}

} // namespace lavrix::payables
