// The own-number button of the "Cobrança" tab, shown to the profiles that
// number their slips themselves and to the users with its access.
#include "payables/screens/tform_cpr.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/nossonumero.h"
#include "payables/screens/painelregistrocpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/acesso.h"

#include <QPushButton>

namespace lavrix::payables {

using ::lavrix::text::s;

// Puts the button beside the "nossonumero" field. It is shown only when the installation's profile
// asks for it and the user also has the access; the false passed to the access question keeps that
// check silent.
void TForm_cpr::montaNossoNumero()
{
    btnNossoNumero = new QPushButton(s("..."));
    btnNossoNumero->setObjectName(s("btnNossoNumero"));
    btnNossoNumero->setAutoDefault(false);
    btnNossoNumero->setMaximumWidth(28);
    btnNossoNumero->setToolTip(s("Nosso Número"));
    registro->poeAoLado(s("nossonumero"), btnNossoNumero);
    btnNossoNumero->setVisible(PerfilEdicao(core::datamGer().instalacao()).botaoNossoNumero &&
                               ui_common::acessoPermitido(QString::fromLatin1(core::access::CprNossoNumero), false));
    ui::conecta(btnNossoNumero, &QPushButton::clicked, this, [this] { btnNossoNumeroClick(); });
}

void TForm_cpr::btnNossoNumeroClick()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return;
    // Read before garanteEdicaoCpr, because that call opens the edit and isEditing would then be
    // true in both cases.
    const bool iniciou = !Tcpr.isEditing();
    if (!garanteEdicaoCpr()) return;
    const bool doBanco = PerfilEdicao(core::datamGer().instalacao()).nossoNumeroBanco;
    Tcpr.setValue(s("nossonumero"), doBanco ? core::GeraNossoNumero() : core::NossoNumeroUlmo());
    // A click that opened the edit saves at once. With an edit already open, the number waits for
    // the user's own save with the rest of the typing.
    if (iniciou) BtGravaClick();
}

} // namespace lavrix::payables
