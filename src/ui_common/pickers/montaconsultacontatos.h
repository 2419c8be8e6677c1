#pragma once
// The list of the client-contact picker (TForm_entrada_Contato_Cliente):
// contacts of clients with their economic group, under the user's client
// profile rule.
#include "ui_common/pickers/montaconsultaentrada.h"

namespace lavrix::ui_common {

struct PedidoContatos {
    bool somenteComContato = true;                  // rgCliContato "Sim": inner join; "Não": left join
    QString indiceBTexto = QStringLiteral("Razao"); // the client column the code box is compared with
    QString Edit1;                                  // compared by LIKE as typed ("%" and "_" are the user's)
    QString grupo;                                  // chosen economic group's code; empty: any
    QString Cbx_Status = QStringLiteral("Ativo");   // client status: "Ativo", "Inativo" or "Todos"
};

// Columns Codigo (the contact's I_Cod, the key), Descricao (the group),
// Nome, Razao, Contato, Status_Cliente, Status_Contato, E_mail, Fone1, Fone2,
// Fax; ordered by the client's Nome.
ConsultaEntrada MontaConsultaContatos(const PedidoContatos& pedido);

} // namespace lavrix::ui_common
