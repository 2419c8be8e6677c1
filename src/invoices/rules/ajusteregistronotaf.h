#pragma once
// What an installation changes on the invoice register: one row per profile.
#include <QString>

namespace lavrix::invoices {

struct AjusteRegistroNotaF {
    bool statusCpr = false;       // "Status :" and "Filtrar por status no CPR" shown
    bool pedido = false;          // "Fatura" reads "No. Pedido", item text of 122 characters
    bool classificacao = false;   // "Empreendimento" reads "Classificação"
    bool clienteMervot = false;   // the client registry's access is its own client menu's
};

AjusteRegistroNotaF AjusteRegistroNotaFDoPerfil(const QString& perfil);

} // namespace lavrix::invoices
