#pragma once
// The billing links of the current payable/receivable that the record
// panel's tabs list: which association rows it has (billed time sheets,
// billed expenses, billed folders, paid expenses), the billed folders and
// the paid expenses. The billed time sheets and expenses are the payments
// screen's statements (vinculosbaixa.h). Every value is bound.
#include "payables/rules/pesquisabaixas.h"
#include "platform/db/database.h"

namespace lavrix::payables {

struct VinculosRegistroCPR {
    bool faturamento = false;    // some Rirod_Faturamento_Assoc row
    bool fichas = false;         // one of them names a time sheet
    bool debites = false;        // one of them names an expense
    bool pastas = false;         // some Rirod_FatProc_Assoc row
    bool debitesPagos = false;   // some Rirod_Debite_Assoc row of the record
};
// One statement for the four lists' presence.
VinculosRegistroCPR LeVinculosRegistroCPR(db::Database& db, int cprIdent);

// Codigo_Comp, Descricao, Cliente, NomeCliente, Setor, DescricaoSetor,
// NumPrc1, Comarca, IdForm of the folders billed by the record.
ConsultaBaixas ConsultaPastasFaturadasCPR(int cprIdent);
// The expenses the record paid (Rirod_Debite_Assoc by cpr_ident), with
// DescTipoDeb, NomeAdvogado and DataPag.
ConsultaBaixas ConsultaDebitesPagosCPR(int cprIdent);

} // namespace lavrix::payables

#include "payables/data/baixas.h"
#include <optional>

namespace lavrix::payables {

// The voucher "Contas a Pagar" of one record: the destination account's
// description for a transfer, else the client's or supplier's name; the
// entry type ("Não informado" without one), Obs, "tipodoc numdoc", the due
// date, the value, the cost sector and the client account. nullopt when
// the record does not exist.
std::optional<LinhaReciboBaixa> LeContaPagarCPR(db::Database& db, int cprIdent);

} // namespace lavrix::payables
