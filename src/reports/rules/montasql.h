#pragma once
// The statements of the report generator's criteria ("Imprimir"): the
// chosen folder codes (SQLCodigos, the sub-select every detail statement
// reuses as "pasta IN (...)"), the folder statement (SQLPastas), the
// distinct folder codes of the outer rows (SQLPastasDistintas), and one
// condition per detail page. Every typed value, key and date is bound; the
// user's direct-filter lines are one parenthesised expression after the
// folder-security conditions and the fixed criteria. The statements are in
// positional form (db::SqlCondition): a caller nests them with
// positionalSql()/values() or runs them with text()/params().
//
// Entry point of the prints: MontaSQLView (general report, folder summary)
// or MontaSQL (loss possibility), then the page conditions MontaSQLView*.
#include "platform/db/connectiontarget.h"
#include "platform/db/sqlcondition.h"
#include "reports/record/criteriosrelatorio.h"
#include "reports/rules/segurancapastas.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::reports {

struct SQLRelatorio {
    db::SqlCondition SQLCodigos;
    db::SqlCondition SQLPastas;
    db::SqlCondition SQLPastasDistintas;
    bool UsaTrabalhista = false;
    // The folder direct-filter expression over alias P of the folder view
    // (empty: no line), as the view assembly found it.
    db::SqlCondition SQLDiretoPasta;
    // Why the criteria make no statement (a direct filter that does not
    // hold together); the statements are then empty.
    QString erro;
    bool ok() const { return erro.isEmpty(); }
};

// View-based assembly over vw_rirod_pastas_comp, within `seguranca`, for
// the engine that runs it (the folder statement reads the view per chosen
// folder on PostgreSQL, whose planner would otherwise sum every folder's
// movements before choosing).
SQLRelatorio MontaSQLView(const CriteriosRelatorio& c, const ContextoSegurancaPastas& seguranca,
                          db::Engine motor = db::Engine::SQLite);
// Legacy assembly over rirod_pastas (one row per joined row, no ordering,
// no direct filters, page lists or labour criteria).
SQLRelatorio MontaSQL(const CriteriosRelatorio& c, const ContextoSegurancaPastas& seguranca,
                      db::Engine motor = db::Engine::SQLite);
// Over the logged user's security context and the program's database; the
// assembler the criteria name.
SQLRelatorio MontaSQLRelatorio(const CriteriosRelatorio& c);
// Called after either assembler; builds nothing.
inline void MontaSQLTotal() {}

// The condition a detail page's statement adds over its column `pasta`
// (empty: no line): with the first display item every record of a folder
// that has at least one matching record, with the second only the matching
// records. An error when the page's lines do not hold together. In the
// installation variant the records also belong only to folders that pass
// the folder direct filters.
struct CondicaoPagina {
    db::SqlCondition condicao;
    QString erro;
    bool ok() const { return erro.isEmpty(); }
};
CondicaoPagina MontaSQLViewMov(const CriteriosRelatorio& c);
CondicaoPagina MontaSQLViewObj(const CriteriosRelatorio& c);
CondicaoPagina MontaSQLViewDist(const CriteriosRelatorio& c);
CondicaoPagina MontaSQLViewLitis(const CriteriosRelatorio& c);
CondicaoPagina MontaSQLViewNaocli(const CriteriosRelatorio& c);

// --- decisions the assemblers share -------------------------------------

// A typed dd/mm/yyyy date (blank mask or invalid: none).
std::optional<QDate> dataCriterio(const QString& texto);
// The correction date of the corrected columns (invalid: to today).
QDate dataCorrecaoRelatorio(const CriteriosRelatorio& c);
// Rows 36 to 39: a range applies when either bound is above 0.
bool faixaValorAplica(Currency ini, Currency fim);
// Row 19: whether the project-type look-up (rather than the multi-selection)
// decides; the view lets the look-up win, the legacy the multi-selection.
enum class CriterioTipoProcesso { Nenhum, Consulta, MultiSelecao };
CriterioTipoProcesso criterioTipoProcesso(const CriteriosRelatorio& c, bool view);

// The relationship step: which side is given (combo chosen and text typed),
// absent (neither), or neither of both (the combination adds nothing).
enum class LadoRelacionamento { Dado, Ausente, Incompleto };
LadoRelacionamento ladoRelacionamento(int operador, const QString& texto);

} // namespace lavrix::reports
