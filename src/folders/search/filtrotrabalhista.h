#pragma once
// The labour filter of the folder search: the criteria the labour filter
// panel holds, as (criterion, value) pairs, and their condition on the
// folder record (alias P). Each criterion restricts the folders to those
// whose labour record (or one of its lists) matches:
//   P.Codigo_Comp IN (SELECT codigo_comp FROM <labour table> WHERE ...)
// with every value bound.
#include "platform/db/dialect.h"
#include "platform/db/sqlcondition.h"

#include <QList>
#include <QPair>
#include <QVariant>

namespace lavrix::folders {

// In the order the panel lists them (and the condition joins them).
enum class CriterioTrabalhista {
    Funcao,
    TipoContratacao,
    Empregador,
    ContratoAtivo,
    Perito,
    PeritoMedico,
    PeritoEngenheiro,
    PeritoContabil,
    Laudo,
    LaudoMedico,
    LaudoEngenheiro,
    Caracterizacao,
    CapacidadeLaboral,
    JuizPrimeiraInstancia,
    RelatorSegundaInstancia,
    RelatorTS,
    RelatorSTF,
    DataAdmissao,       // QDate
    DataDemissao,       // QDate
    NumeroMatricula,    // a LIKE pattern as typed
    Nexo,               // item index: 0 "Sim", 1 "Não"
    Responsabilidade,   // item index
    TestemunhaReclamadaNome,
    TestemunhaReclamadaCpf,
    TestemunhaReclamanteNome,
    TestemunhaReclamanteCpf,
    Setor,
    SubSetor,
    AgentesInsalubres,
    AgentesPericulosos,
};

// The other criteria are the chosen registry key (an integer).
struct FiltroTrabalhista {
    QList<QPair<CriterioTrabalhista, QVariant>> criterios;
    bool isEmpty() const { return criterios.isEmpty(); }
};

// The condition of the filter; empty when it holds no criterion, and empty
// too when a value does not fit its criterion (a key that is not a number,
// a date that does not exist, an index other than 0 or 1): a filter that
// cannot be built restricts nothing.
db::SqlCondition MontaFiltroTrabalhista(const FiltroTrabalhista& filtro, db::Dialect dialect);

} // namespace lavrix::folders
