#include "expenses/registerexpenses.h"
#include "expenses/screens/layoutsdespesafaturadeb.h"
#include "expenses/screens/layoutsdespesatela.h"

#include "core/serviceregistry.h"
#include "core/services/lancadoresmovimentacao.h"
#include "expenses/screens/tform_debite.h"
#include "expenses/screens/tform_debitep.h"
#include "expenses/rules/conversaotxtnfsesp.h"
#include "expenses/screens/impressaofaturadeb.h"
#include "expenses/screens/impressaofaturadebtela.h"
#include "expenses/screens/tform_faturadeb.h"
#include "expenses/screens/tform_faturaos.h"
#include "expenses/screens/tfrmdados_debite.h"
#include "expenses/screens/tfrm_faturamento_debite_selecionar.h"
#include "expenses/screens/tfrmcadastrocnae.h"
#include "expenses/screens/tfrmdebiteimpressora.h"
#include "expenses/screens/tfrmfaturafarrago.h"
#include "expenses/screens/tfrmtrocafatft.h"
#include "expenses/screens/tfrm_nfse_importar.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telapassocentral.h"

namespace lavrix::expenses {

namespace {

// The folder's follow-up for a movement that demands an expense: the
// screen (the open one or a new window) with the new expense in mode 10; it
// reports the save or cancel and its closing (no wait here).
class LancadorDebite : public core::LancadorDebiteMovimentacao {
public:
    bool abre(QWidget* pai, const core::EntradaAcompanhamento& e, const core::AvisosAcompanhamento& avisos) override
    {
        TForm_Debite* t = TForm_Debite::aberta();
        if (!t) {
            t = new TForm_Debite(pai);
            t->setWindowFlags(Qt::Window);
        }
        bool ok = false;
        const int cidade = e.cidade.toInt(&ok);
        const ui_common::EntradaDebitePasta x{e.pasta,  e.observacao, ok ? cidade : -1, e.uf,        e.data,
                                              e.movimentacao, e.conta, e.setor,         e.advogado, e.cliente};
        t->iniciaPasta(x);
        t->marcaObrigatorio(avisos);
        t->show();
        t->raise();
        return true;
    }
};

} // namespace

void registerExpenses()
{
    ui_common::registerScreen(QStringLiteral("TForm_Debite"), [](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        auto* tela = new TForm_Debite(pai);
        if (r.entry == QLatin1String("inicia")) tela->inicia();
        return tela;
    });
    core::installService<core::LancadorDebiteMovimentacao>(std::make_shared<LancadorDebite>());
    // The invoice, receipt and cover the reimbursement generation stores and prints.
    core::installService<ImpressaoFaturaDeb>(CriaImpressaoFaturaDeb());
    // "Importador de NFSe (XML)" of the main menu (shown modally by the shell).
    ui_common::registerScreen(QStringLiteral("TFrm_NFSe_Importar"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrm_NFSe_Importar(pai);
    });
    // Its "Importar TXT da NFS-e de SP": the São Paulo text export into documents.
    core::installService<ConversaoTxtNFSeSP>(CriaConversaoTxtNFSeSP());
    core::installService<LayoutsDespesaFaturaDeb>(CriaLayoutsDespesaFaturaDeb());
    ui_common::registerScreen(QStringLiteral("TFrmCadastroCNAE"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrmCadastroCNAE(pai);
    });
    ui_common::registerScreen(QStringLiteral("TForm_DebiteP"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        auto* tela = new TForm_DebiteP(pai);
        tela->inicia();
        return tela;
    });
    // Mode 1 from the menu, 9 from the billing central (which fills the
    // central fields of the screen before showing it).
    ui_common::registerScreen(QStringLiteral("TForm_FaturaDeb"), [](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        auto* tela = new TForm_FaturaDeb(pai);
        // The billing central enters the screen itself (iniciaCentral).
        if (r.entry == ui_common::entradaCentral()) return tela;
        const int modo = r.argument().isEmpty() ? 1 : r.argument().toInt();
        if (!tela->inicia(modo)) {
            delete tela;
            return nullptr;
        }
        return tela;
    });
    ui_common::registerScreen(QStringLiteral("TfrmTrocaFatFT"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmTrocaFatFT(pai);
    });
    // Kept by the menu while it exists; it frees itself on closing.
    ui_common::registerScreen(QStringLiteral("TfrmFaturaFarrago"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmFaturaFarrago(pai);
    });
    // The menu shows it modally and keeps its item disabled while it lives.
    ui_common::registerScreen(QStringLiteral("TForm_FaturaOS"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_FaturaOS(pai);
    });
    // Filled and shown modally by its caller; it frees itself on closing.
    ui_common::registerScreen(QStringLiteral("TFrm_Faturamento_Debite_Selecionar"),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_Faturamento_Debite_Selecionar(pai);
                              });
    // Kept by the menu while it exists ("&2 Debites (Baseados em Impressão)").
    ui_common::registerScreen(QStringLiteral("TfrmDebiteImpressora"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TfrmDebiteImpressora(pai);
    });
    ui_common::registerScreen(QStringLiteral("TFrmDados_Debite"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrmDados_Debite(pai);
    });
}

} // namespace lavrix::expenses
