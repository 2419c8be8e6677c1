/*
 * Turns the kind held in a DestinoDono into one screen, asks that screen for the owner's key and
 * shows it. Most kinds pass through criaEPede, which creates the screen by its class name and runs
 * the request on its typed interface. The folder goes through a registered service instead.
 */
#include "agenda/screens/aberturadono.h"

#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "platform/text/texthelpers.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telacliente.h"
#include "ui_common/telacontrato.h"
#include "ui_common/telacontratocliente.h"
#include "ui_common/telapastaconsultivo.h"
#include "ui_common/telapropostas.h"

#include <QWidget>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// The screen of the class created with its interface, asked, then shown.
template <class I, class Pedido>
QWidget* criaEPede(const char* tela, QWidget* pai, Pedido pedido)
{
    // The type of this pointer tells createScreenWith which interface to hand back. The request
    // relies on it being set whenever a widget is returned; a null widget is passed on and nothing
    // is asked.
    I* alvo = nullptr;
    QWidget* w = ui_common::createScreenWith(s(tela), pai, alvo);
    if (w) pedido(*alvo);
    return w;
}

} // namespace

void abreTelaDono(const DestinoDono& d, QWidget* pai)
{
    QWidget* tela = nullptr;
    switch (d.tela) {
    case TelaDono::Nenhuma:
        return;
    case TelaDono::Cliente:
        // The lambda may hold d by reference because criaEPede runs it before returning.
        tela = criaEPede<ui_common::TelaCliente>("TForm_cliente", pai, [&d](ui_common::TelaCliente& t) {
            t.AbreCliente(d.chave, d.prospect, d.pagina);
        });
        break;
    case TelaDono::Consultivo:
        tela = criaEPede<ui_common::TelaPastaConsultivo>("TfrmPastaSimplificada_Consultivo", pai,
                                                        [&d](ui_common::TelaPastaConsultivo& t) { t.ProcuraPasta(d.chave, false); });
        break;
    case TelaDono::ContratoHonorarios:
        tela = criaEPede<ui_common::TelaContrato>("TForm_Contratos", pai, [&d](ui_common::TelaContrato& t) { t.abreext(d.chave); });
        break;
    case TelaDono::InstrumentoCliente:
        tela = criaEPede<ui_common::TelaContratoCliente>("TfrmCadastroContratoCliente", pai,
                                                        [&d](ui_common::TelaContratoCliente& t) { t.ProcuraInstrumento(d.chave); });
        break;
    case TelaDono::Proposta:
        tela = criaEPede<ui_common::TelaPropostas>("TForm_Propostas", pai,
                                                  [&d](ui_common::TelaPropostas& t) { t.AbreProposta(d.chave, d.cliente); });
        break;
    case TelaDono::Pasta:
        // The folder screen already open comes to the front with the folder.
        tela = core::requireService<core::FormPastas>().abreext(d.chave);
        break;
    }
    // The request has been made by now, so the screen is shown after it was asked for its record.
    // A screen that could not be created leaves the pointer null and nothing is shown.
    if (tela) tela->show();
}

} // namespace lavrix::agenda
