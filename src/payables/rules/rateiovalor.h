#pragma once
// The apportionment by value ("Rateio"), used when the multiple
// apportionment is off: lines of a sector and a value only, at most one per
// sector; formulas allocated so the last detail takes the remainder, also
// over many records and their payments at once ("Rateio Geral"); deleting
// one line or all of them with the time sheets they held; the checks on
// closing; the rescaling of stored lines without rounding. The routines
// that write take the origin and run each step in one transaction; the
// questions stay with the screen.
#include "payables/rules/rateiocusteio.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <optional>

namespace lavrix::payables {

inline constexpr const char* MsgSelecioneSetor = "Selecione o setor de custo.";
inline constexpr const char* MsgSemValor = "Não foi informado um valor.";
inline constexpr const char* MsgSetorInativoValor = "Setor de custo inativo !";
inline constexpr const char* MsgFormulaExistente =
    "Já existe uma fórmula inserida para esta CPR. Clique em \"Apagar Todas\" para excluir a fórmula e tente novamente.";
inline constexpr const char* MsgApagarTodasValor = "Deseja realmente apagar todos os rateios?";
inline constexpr const char* MsgErroApagarValor = "Houve um erro ao apagar os dados";
inline constexpr const char* MsgNaoTotalizaValor = "A soma do(s) rateio(s) não totaliza a CPR !";
inline constexpr const char* MsgImpossivelValor =
    "Impossivel continuar, o Valor da soma dos rateios não é igual ao valor original da conta. Se esta conta não "
    "tiver rateio, apague todos os itens desta tela.";
inline constexpr const char* MsgSemRateioValor = "Confirma que esta conta não tem rateio?";
inline constexpr const char* MsgAtualizaBaixas = "Deseja atualizar o rateio das baixas relacionadas a essa CPR?";

// --- without the database ---

// Each share but the last is Percentual / 100 x valor rounded to two
// decimals; the last takes valor minus the others, so the shares add up to
// valor whatever the percentages add up to.
QList<Currency> alocaFormula(const QList<Currency>& percentuais, Currency valor);
// Each stored value becomes novo x (its share of the stored sum) at four
// decimals with no two-decimal step; the last takes the shortfall when novo
// exceeds the new sum. All 0 when the stored sum is 0.
QList<Currency> recalculaSemArredondar(const QList<Currency>& valores, Currency novo);
// "Percentual": the line's share of the net value, "0,00 %" when either is
// not above 0.
QString textoPercentualValor(Currency valorLinha, Currency liquido);
// "Diferença :" is the stored sum minus the net value.
inline Currency diferencaValor(Currency soma, Currency liquido) { return (soma - liquido).rounded(2); }

// --- with the database ---

// The refusal of saving a line (empty when it may be saved); setorAnterior
// is the line's stored sector (empty for a new line).
QString verificaLinhaValor(db::Database& db, const OrigemRateio& origem, int idLinha, const QString& setor,
                           const QString& setorAnterior, Currency valor);
// Saves a line (a new one when id is 0); its id.
int GravaLinhaValor(db::Database& db, const OrigemRateio& origem, const LinhaRateioCusteio& linha);

// The formula applied. Without geral: its lines appended to the origin.
// geral on one record: the record's lines replaced (each deleted line
// freeing its sector's time sheets) and every payment's rebuilt from the
// formula over its own value. registros (geral over a list): each record
// (value rounded to two decimals) with its payments the same way, one
// transaction per record.
void AplicaFormulaValor(db::Database& db, const OrigemRateio& origem, int formula, bool geral,
                        const QList<int>& registros, const QString& usuario, const QDateTime& agora);

// Deletes one line: a record's first frees the time sheets of the line's
// sector (its NumDoc in the history), a payment's last line sets the
// payment's Ident_Rate 0.
void ApagaLinhaValor(db::Database& db, const OrigemRateio& origem, const LinhaRateioCusteio& linha,
                     const QString& usuario, const QDateTime& agora);
// Every line of the origin deleted (a payment's Ident_Rate 0; a record's
// time sheets freed), in one transaction; false when it failed.
bool ApagaTodasValor(db::Database& db, const OrigemRateio& origem, const QString& usuario, const QDateTime& agora);
// The same for the origin read from its row, without questions: what the
// save of a record and the payments screen call; false when it is missing.
bool Apaga_todas(db::Database& db, int modo, int id);

// Every payment of the record gets one line per current line of the record,
// its share of the record's value applied to the payment's.
void AtualizaBaixasValor(db::Database& db, int cprIdent, Currency liquido);

// The stored lines of an origin (tabela 0 a record's, 1 a payment's)
// rescaled to a new value (recalculaSemArredondar), in one transaction.
void RecalculaRateioValor(db::Database& db, int origem, int tabela, Currency novoValor);

} // namespace lavrix::payables
