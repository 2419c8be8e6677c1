#pragma once
// The statements behind the registry lists of the folder search: each list's
// rows (key, shown text) and the values its rule lets it offer. The search
// panels run them through their lists; column names live here.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::folders::dados {

// A statement with its bound values.
struct ConsultaLista {
    QString sql;
    db::Params params;
};

// --- rows of the lists (key, shown text) -----------------------------------------------
QString listaAdvogados();
QString listaStatusWorkflow();
QString listaStatusCliente();
QString listaGruposEconomicos();
QString listaGruposFinanceiros();
QString listaEmpreendimentos();
QString listaEsferasAtivas();
QString listaFases();            // the leaf phases
QString listaUnidades();
QString listaRitos();
QString listaClassificacoes();
QString listaSubStatusWorkflow();
QString listaPrioridades();
QString listaHierarquias();
QString listaPartesEnvolvidas(); // parties whose kind may be an involved party
QString listaTiposProcesso();
QString listaTribunais();
QString listaTribunaisSemGrupo(); // the courts that are not groups
QString listaComarcas();
QString listaVaras();
QString listaTiposVara();
QString listaFormatos();

// --- values a list's rule offers ----------------------------------------------------------
QString advogadosAtivos();
QString unidadesAtivas();
// The people who may hold folders (by name): the non-correspondent lawyers
// not blocked when correspondentes, otherwise the active ones; both only
// those shown on folders, within the lawyers of perfil (nullopt: all).
ConsultaLista pessoasEmprestimo(bool correspondentes, const std::optional<QStringList>& perfil);
// The active division types; with a court, only those linked to it or to no court.
ConsultaLista tiposVaraAtivos(const QString& tribunal);
// The active divisions of the types linked to the court or to no court.
ConsultaLista varasDoTribunal(const QString& tribunal);
// The active divisions with their type and number (for a court's limits).
QString varasAtivasComTipo();
// The division limits of a court.
ConsultaLista limiteTribunal(const QString& tribunal);
// The courts that are not groups, linked to the cost sector and to the state
// (or to none of either); a blank sector or state does not restrict.
ConsultaLista tribunaisDoSetorUF(const QString& setor, const QString& uf);
// The cities of the states.
ConsultaLista cidadesDasUFs(const QStringList& ufs);
// Whether the divisions are kept as number and type (vara_separada).
QString varaSeparada();

} // namespace lavrix::folders::dados
