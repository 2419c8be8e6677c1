#pragma once
// The lists the contract's workflow executions choose from, read when the
// contract screen is shown: active lawyers, active lawyers of partner
// groups, active lawyers who see correspondents' folders, the security
// groups that take part in the deadline roulette, and the active security
// groups.
#include "contracts/data/contrato.h"

namespace lavrix::contracts {

struct ListasWorkflow {
    QList<dados::ItemLista> advogados;        // Status = 'Ativo'
    QList<dados::ItemLista> advogadosSocios;  // ... of a group with Socio <> 0
    QList<dados::ItemLista> correspondentes;  // ... with VisualizarCorrespPasta = 1
    QList<dados::ItemLista> gruposRoleta;     // ParticipaRoleta = 1 and Inativo = 0
    QList<dados::ItemLista> gruposSeguranca;  // Inativo = 0
};

namespace dados {
ListasWorkflow leListasWorkflow(db::Database& db);
} // namespace dados

} // namespace lavrix::contracts
