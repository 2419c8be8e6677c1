/*
 * Plugs two tab factories into the contract screen and two dialogs into the screen registry. The
 * tab factories receive the contract form itself, while the dialogs receive a parent and read
 * their row ident from the request.
 */
#include "contracts/screens/registropartes.h"

#include "contracts/screens/abapartescontrato.h"
#include "contracts/screens/abarelacaocontratos.h"
#include "contracts/screens/tfrm_cadastrodespesacontratoufcomarca.h"
#include "contracts/screens/tfrmcontrato_fp_ufcomarca.h"
#include "ui_common/screenregistry.h"

namespace lavrix::contracts {

void registraPartesContrato()
{
    // Must run before a TForm_Contratos is constructed, because its constructor goes through the
    // registered tabs once. The order of these two calls is also the order in which the tabs are
    // built.
    registraAbaContrato(QStringLiteral("TabPartes"), [](TForm_Contratos& t) { return new AbaPartesContrato(t); });
    registraAbaContrato(QStringLiteral("TabRelacaoContratos"),
                        [](TForm_Contratos& t) { return new AbaRelacaoContratos(t); });
    // Entry "Abre(<condition ident>)".
    ui_common::registerScreen(QStringLiteral("TfrmContrato_FP_UFComarca"),
                              [](QWidget* parent, const ui_common::ScreenRequest& r) {
                                  auto* tela = new TfrmContrato_FP_UFComarca(parent);
                                  tela->Abre(r.argument().toInt());
                                  return tela;
                              });
    // Entry "Abre(<DCT_Id of the expense row>)".
    ui_common::registerScreen(QStringLiteral("TFrm_CadastroDespesaContratoUfComarca"),
                              [](QWidget* parent, const ui_common::ScreenRequest& r) {
                                  // The ident is parsed before the dialog is handed back; text
                                  // that is not a number reaches Inicia as 0.
                                  auto* tela = new TFrm_CadastroDespesaContratoUfComarca(parent);
                                  tela->Inicia(r.argument().toInt());
                                  return tela;
                              });
}

} // namespace lavrix::contracts
