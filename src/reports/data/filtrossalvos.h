#pragma once
// The store of saved report filters: the case-report family's tables
// (rirod_pesquisa_relatorio, rirod_filtro_relatorio and the structured
// direct-filter lines of rirod_filtro_condicao_relatorio) and the financial
// screen's _Fin pair. Filters belong to no user: every user of the family
// sees, applies, renames and removes them.
#include "core/routines/filtrorelatorio.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::reports {

// One stored control of the owner screen.
struct ControleFiltro {
    QString tipo;  // "TEdit", "TMaskEdit", "TDBLookupComboBox", "TComboBox", "TCheckBox", "TRadioGroup", "TListBox"
    QString nome;
    QString texto;
    int indice = 0;
    bool operator==(const ControleFiltro&) const = default;
};

struct FiltroSalvo {
    int numero = 0;
    QString nome;
};

struct GravacaoFiltro {
    bool gravou = false;
    int numero = -1;
    QString recusa; // the message when refused
};

// Saves the owner's filter in one transaction. An empty name and a name
// another filter of the family bears than idAtual are refused; the name of
// filter idAtual (>= 0) replaces that filter's rows under its number;
// otherwise a new filter is numbered by the insert.
GravacaoFiltro GravaFiltro(db::Database& d, core::FamiliaFiltro familia, const QString& nome, int idAtual,
                           const QList<ControleFiltro>& controles, const QList<core::ListaFiltroDireto>& diretos);

// The stored controls in the order written.
QList<ControleFiltro> LeControlesFiltro(db::Database& d, core::FamiliaFiltro familia, int numero);
// The direct-filter lines by list, in order (none for the financial family).
QList<core::ListaFiltroDireto> LeFiltrosDiretos(db::Database& d, int numero);

// The family's filters by name; with a text, those whose name contains it.
QList<FiltroSalvo> ListaFiltros(db::Database& d, core::FamiliaFiltro familia, const QString& contem = {});
QString NomeFiltro(db::Database& d, core::FamiliaFiltro familia, int numero);
// Renames; the refusal message, or empty when renamed.
QString RenomeiaFiltro(db::Database& d, core::FamiliaFiltro familia, int numero, const QString& nome);
// Removes the filter's rows, lines and header in one transaction.
void ApagaFiltro(db::Database& d, core::FamiliaFiltro familia, int numero);

} // namespace lavrix::reports
