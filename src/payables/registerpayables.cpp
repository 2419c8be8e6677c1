#include "payables/registerpayables.h"

#include "payables/data/datamfin.h"
#include "payables/data/gravacaocpr.h"
#include "payables/screens/tform_cpr.h"

#include "core/datamodule/modulofinanceiro.h"
#include "core/serviceregistry.h"
#include "core/services/estadomenu.h"
#include "core/services/rateiopadrao.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telapassocentral.h"

#include <memory>

namespace lavrix::payables {

namespace {

class RateioPadraoCPR : public core::RateioPadrao {
public:
    void RateiaCPR(db::Database& db, int cprIdent) override { RateiaCPRPadrao(db, cprIdent); }
    void RateiaBaixa(db::Database& db, int bIdent) override { RateiaBaixaPadrao(db, bIdent); }
};

// "Contas a Pagar e Receber": one window. The menu opens it as a child
// with both items disabled; another opener gets the open one, or a new one
// shown as the menu shows it; the billing central enters it itself.
QWidget* criaTelaCpr(QWidget* pai, const ui_common::ScreenRequest& r)
{
    if (r.entry == ui_common::entradaCentral()) {
        // The central shows its own; the one open before gives way to it.
        // Freed at once, so its menu items are given back before the new
        // window takes them.
        if (TForm_cpr* aberta = TForm_cpr::aberta()) {
            aberta->close();
            delete aberta;
        }
        return new TForm_cpr(pai);
    }
    const bool doMenu = !r.command.isEmpty();
    TForm_cpr* t = doMenu ? nullptr : TForm_cpr::aberta();
    const bool nova = !t;
    if (nova) t = new TForm_cpr(pai);
    // "IniciaPesquisa(modo;tipo;número)" enters and searches one document.
    const bool pesquisa = r.entry.startsWith(QLatin1String("IniciaPesquisa"), Qt::CaseInsensitive);
    const QStringList partes = r.argument().split(QLatin1Char(';'));
    if (!r.entry.isEmpty() && (!t->Inicia(pesquisa ? partes.value(0) : r.argument()) || (pesquisa && partes.size() != 3))) {
        if (nova) delete t;
        return nullptr;
    }
    if (nova && !doMenu)
        if (auto* menu = core::service<core::EstadoMenu>()) menu->mostraTela(QStringLiteral("ContasaReceber1"), r.screen, t);
    if (pesquisa) t->IniciaPesquisa(partes[0], partes[1].trimmed(), partes[2].trimmed());
    return t;
}

} // namespace

void registerPayables()
{
    ui_common::registerScreen(QStringLiteral("TForm_cpr"), criaTelaCpr);
    core::installService<core::ModuloFinanceiro>(std::make_shared<DatamFin>());
    core::installService<core::RateioPadrao>(std::make_shared<RateioPadraoCPR>());
}

} // namespace lavrix::payables
