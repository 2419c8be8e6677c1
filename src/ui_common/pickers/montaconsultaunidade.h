#pragma once
// The business-unit list with address of the universal picker
// (IniciaUnidadeEndereco), on its second query qryUnidade.
#include "ui_common/pickers/montaconsultaentrada.h"

namespace lavrix::ui_common {

// Columns Codigo, Descricao, Razao, CNPJ, Endereco, Bairro, Cidade, CEP, UF
// of Rirod_Unidade; the code box searches the list-by column (Descricao for
// "Nome"), the name boxes Razao or Descricao; ordered by the list-by column.
// The result's modo is 18 (the picker's current mode while it is shown).
ConsultaEntrada MontaConsultaUnidade(const CaixasEntrada& caixas);

} // namespace lavrix::ui_common
