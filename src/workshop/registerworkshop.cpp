/*
 * Enters the workshop's screens in the screen registry, each under the name of its class.
 */
#include "workshop/registerworkshop.h"

#include "ui_common/screenregistry.h"
#include "workshop/screens/cadastrocodigonome.h"
#include "workshop/screens/tfrmcadastroorcamento.h"
#include "workshop/screens/tfrmcadastroveiculo.h"

namespace lavrix::workshop {

namespace {

// Tela must be constructible from a parent widget alone. The registry receives a function, so
// nothing is built here; each call creates a new screen and ignores the request's contents.
template <class Tela>
void registraOficina(const char* nome)
{
    ui_common::registerScreen(QString::fromLatin1(nome),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* { return new Tela(pai); });
}

} // namespace

void registerWorkshop()
{
    registraOficina<TfrmCadastroVeiculoMontadora>("TfrmCadastroVeiculoMontadora");
    registraOficina<TfrmCadastroVeiculoModelo>("TfrmCadastroVeiculoModelo");
    registraOficina<TfrmCadastroVeiculo>("TfrmCadastroVeiculo");
    registraOficina<TfrmCadastroTipoServico>("TfrmCadastroTipoServico");
    registraOficina<TfrmCadastroOrcamento>("TfrmCadastroOrcamento");
}

} // namespace lavrix::workshop
