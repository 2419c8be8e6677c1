#pragma once
// What the slip manager asks of the slip remittance screen
// ("TFrm_Gerenciador_Boleto_Remessa", created by name with
// createScreenWith for one use and shown modally): the slips of one
// account for a new remittance, or a past remittance to show.
#include <QList>
#include <QString>

namespace lavrix::ui_common {

class TelaRemessaBoleto {
public:
    virtual ~TelaRemessaBoleto() = default;
    // Lists the open and cancelled slips among the ids, of the account (its
    // Codigo; empty: the first listed slip's). False when the listing
    // stopped (the user was told why): the caller frees the screen unshown.
    virtual bool ListarBoletos(const QList<int>& boletos, const QString& conta) = 0;
    // Shows the remittance of that log id.
    virtual void CarregarDetalheRemessa(int remessa) = 0;
    // Whether a remittance was written: the manager refreshes its lists.
    virtual bool atualizaGerenciador() const = 0;
};

} // namespace lavrix::ui_common
