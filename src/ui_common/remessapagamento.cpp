/*
 * Reaches the wizard by its registered name and an interface, so nothing here depends on the
 * concrete screen class.
 */
#include "ui_common/remessapagamento.h"

#include "ui_common/screenregistry.h"

#include <QWidget>

namespace lavrix::ui_common {

bool RemessaPagamentoDisponivel() { return bool(screenFactory(QStringLiteral("TFrm_CNAB_Remessa"))); }

void AbreRemessaPagamento(const QList<int>& cprIdents, QWidget* parent)
{
    TelaRemessaPagamento* tela = nullptr;
    QWidget* w = createScreenWith(QStringLiteral("TFrm_CNAB_Remessa"), parent, tela);
    // With no screen created, returns before tela is dereferenced.
    if (!w) return;
    tela->defineCandidatas(cprIdents);
    showModal(w);
}

} // namespace lavrix::ui_common
