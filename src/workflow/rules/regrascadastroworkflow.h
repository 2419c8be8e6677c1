#pragma once
// The rules of the folder workflow designer that do not depend on its
// window: the choice lists and their conversions, the scope lists of a
// status, the reference movements, the number of a new condition group,
// the check of an advanced filter and the sub-status name changes.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace lavrix::workflow {

// A pair of a display list and a value list of equal length.
struct ListaEscolha {
    QStringList exibicao;
    QStringList valores;
    void adiciona(const QString& exibido, const QString& valor)
    {
        exibicao << exibido;
        valores << valor;
    }
};

// For each code of the comma text, every position holding it, in order,
// joined by ","; codes not in the list are dropped.
QString codigosParaPosicoes(const QString& codigos, const ListaEscolha& lista);
// The value at each position of the comma text, joined by ",".
QString posicoesParaCodigos(const QString& posicoes, const ListaEscolha& lista);
// The display text of each code found, one per line (hints).
QString codigosParaExibicao(const QString& codigos, const ListaEscolha& lista);

// The ten choice lists, read from the database.
enum class Escolha { Setores, Clientes, Decisoes, TiposServico, StatusPrazo, StatusFicha, Movimentos, TiposProjeto, Unidades, Tribunais };
ListaEscolha leListaEscolha(db::Database& db, Escolha qual);

// The four scope lists of a status or action (several values of one scope
// condition).
enum class Escopo { Setores, Clientes, TiposProjeto, Unidades };
inline constexpr Escopo todosEscopos[] = {Escopo::Setores, Escopo::Clientes, Escopo::TiposProjeto, Escopo::Unidades};
// The codes stored for the status, in the table's order, joined by ",".
QString leEscopo(db::Database& db, Escopo escopo, int pwId);
// Replaces the stored codes by those of the comma text (empty: none), in
// one transaction with the caller's work.
void gravaEscopo(db::Database& db, Escopo escopo, int pwId, const QString& codigos);

// The number of a new "E" group of a status: one above the greatest group
// number in use (never the number of an existing group).
int proximoGrupoChecagem(db::Database& db, int pwId);

// The id of the row of the catalogue fields of "Pasta" (nome_campo) with
// their descriptions, active only.
QStringList camposCatalogoPasta(db::Database& db);
QString descricaoCampoPasta(db::Database& db, const QString& campo);
// Active catalogue tables (their descriptions) the table list offers besides
// the fixed ones.
QStringList tabelasCatalogo(db::Database& db);

// Whether the evaluator's grammar accepts the advanced filter of a condition
// on the table (empty text is accepted).
bool filtroAvancadoAceito(db::Database& db, const QString& tabela, const QString& texto);

// Reference movements: the warning when the pair is linked already, else
// empty.
QString avisoMovimentoReferencia(db::Database& db, const QString& codmov, int pwId);

// Sub-statuses.
// How many folders and how many statuses and actions use the name.
int usoSubStatusRenomear(db::Database& db, const QString& nome);
// The refusal of a delete (the lines of the uses found), or empty when
// nothing uses the name.
QString avisoExclusaoSubStatus(db::Database& db, const QString& nome);
// Carries a changed name into the offered actions, the folders and the
// statuses (in the caller's transaction).
void propagaNomeSubStatus(db::Database& db, const QString& antigo, const QString& novo);

} // namespace lavrix::workflow
