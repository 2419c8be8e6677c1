#include "folders_quick/data/foldersquicklookups.h"

#include "core/datamodule/tdatam_ger.h"

namespace lavrix::folders_quick {

void registerFoldersQuickLookups(core::TDatam_Ger& dm)
{
    const QString owner = QStringLiteral("folders_quick");
    core::LookupDefinition tipos;
    tipos.name = QStringLiteral("qryTipoOutraParte");
    tipos.sql = QStringLiteral("SELECT Tipo, Descricao FROM Rirod_Tipo_OutraParte");
    dm.registerLookup(owner, tipos);
    core::LookupDefinition outraParte;
    outraParte.name = QStringLiteral("qryAdvOutraParte");
    outraParte.sql = QStringLiteral("SELECT * FROM Rirod_Tipo_OutraParte");
    outraParte.opening = core::LookupOpening::ByCaller;
    dm.registerLookup(owner, outraParte);
}

} // namespace lavrix::folders_quick
