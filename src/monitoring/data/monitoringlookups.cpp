#include "monitoring/data/monitoringlookups.h"

#include "core/datamodule/tdatam_ger.h"

namespace lavrix::monitoring {

void registerMonitoringLookups(core::TDatam_Ger& dm)
{
    core::LookupDefinition regras;
    regras.name = QStringLiteral("qryRegraVigilo");
    regras.sql = QStringLiteral("SELECT Codigo, nome_regra, dias_regra, hora_primeiro, hora_segunda, usuario, "
                                "data_criacao, data_filtro, busca_peca FROM Rirod_PluvoConfigRegra ORDER BY Codigo");
    dm.registerLookup(QStringLiteral("monitoring"), regras);
}

} // namespace lavrix::monitoring
