#pragma once
// The data module's cached lookups of the opposing parties' classifications.
namespace lavrix::core {
class TDatam_Ger;
}

namespace lavrix::folders_quick {

// Registers them with the module (at start, with datamGer()):
// qryTipoOutraParte, opened by every Abre, and qryAdvOutraParte, opened by
// its screens and read again by TDatam_Ger::RefreshAdvOutraParte.
void registerFoldersQuickLookups(core::TDatam_Ger& dm);

} // namespace lavrix::folders_quick
