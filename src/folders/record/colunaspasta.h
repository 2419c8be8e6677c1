#pragma once
// The stored columns of the folder record: every column of Rirod_Pastas with
// its type (flags, memos, amounts, the key), its label, the columns the
// folder screen never writes, the stamps the concurrent-change check skips,
// and the registries' display columns read with the folder.
#include "platform/dataset/recordset.h"

namespace lavrix::folders {

void defineColunasPasta(db::RecordSet& rs);

} // namespace lavrix::folders
