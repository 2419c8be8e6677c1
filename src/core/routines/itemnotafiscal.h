#pragma once
// The text of a service-invoice item (Rirod_NotaFDet.Descricao), whichever
// screen writes it (the invoice register, the NFS-e generation, the receivables
// taken into an invoice, the contract billing): at most what one NFS-e's
// service description carries. A longer text is refused before the save,
// never cut.
#include <QString>

namespace lavrix::core {

inline constexpr int kTamanhoDescricaoItemNF = 2000;

// The message refusing an item text longer than the column; empty when it fits.
QString RecusaDescricaoItemNF(const QString& descricao);

} // namespace lavrix::core
