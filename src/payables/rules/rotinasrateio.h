#pragma once
// The apportionment routines that write beyond the line being edited, as
// services any screen calls with the origin: the data of one deleted line,
// deleting every line of an origin, copying a record's lines to its
// payments and linked commissions, and rescaling the lines when the value
// changed. Each asks its questions first (through the prompt service) and
// then runs in one transaction with its audit rows.
#include "payables/rules/rateiocusteio.h"
#include "platform/db/database.h"

#include <QDateTime>

namespace lavrix::payables {

inline constexpr const char* MsgConfirmaApagarTodos = "Deseja realmente apagar todos os rateio?";
inline constexpr const char* MsgDebitesFaturados =
    "Existem debites já faturados relacionados a esses rateios, portanto, a exclusão não será permitida.";
inline constexpr const char* MsgErroApagar = "Houve um erro ao apagar os dados.";
// The time-sheet question of deleting every line of a record.
QString perguntaFichasTodos();
// ... and of deleting one line.
QString perguntaFichasLinha();

// Removes what one deleted line leaves behind (its expenses and their
// links; for a record, the time sheets of its sector) with the rows
// "DelDebite" and "Delete", in the caller's transaction.
void ApagaDadosLinhaRateio(db::Database& db, const OrigemRateio& origem, const LinhaRateioCusteio& linha,
                           const QString& usuario, const QDateTime& agora);

enum class ResultadoApagaTodos { Apagado, Desistiu, DebiteFaturado, Erro };
// Deletes every line of the origin (for a record, first its payments'
// lines), its generated expenses and, for a record, frees its time sheets.
// pergunta false: no confirmation and no refusal message; the time-sheet
// question of a record is asked unless the caller asked it already
// (perguntaFichas false). A billed expense refuses with the row
// "ErroDebFat" (file "TRatCPR").
ResultadoApagaTodos ApagaTodosRateios(db::Database& db, const OrigemRateio& origem, bool pergunta,
                                      bool perguntaFichas = true);
// The same for an origin read from its row (modo 0 a record, 1 a payment);
// Desistiu when it does not exist.
ResultadoApagaTodos ApagaTodosRateios(db::Database& db, int modo, int id, bool pergunta);

// The record's lines copied onto its linked commissions (with their
// payments) and onto its payments, as asked, in one transaction;
// soSetorValor: the commissions take only each line's sector and value.
void PropagaRateio(db::Database& db, int cprIdent, bool comissoes, bool baixas, bool soSetorValor = false);

// Rescales the stored lines of an origin (tabela 0 a record's, 1 a
// payment's) to a new value, rounding as TruncRetencoesImpostos says.
void RecalculaRateio(db::Database& db, int origem, int tabela, Currency novoValor);

} // namespace lavrix::payables
