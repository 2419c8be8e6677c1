#pragma once
// The statements of the multiple apportionment: the lines of a record
// (Rirod_Rateio_CPR_Setor) or of a payment (Rirod_Rateio_CB_Setor) with
// their descriptions, their writes, the formulas offered, the expenses
// generated from lines (Rirod_Debite_Assoc), the release of the time sheets
// a receivable's lines held, the copy of a record's lines to its payments
// and commissions, and the rescaling of stored lines. Every value is bound;
// the callers hold the transaction.
#include "core/money/comissoes.h"
#include "payables/rules/rateiocusteio.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::payables {

// 0 the record's lines, 1 the payment's.
QString tabelaRateio(int modo);

// A line with what the grid shows beside it.
struct LinhaRateioListada {
    LinhaRateioCusteio linha;
    QString descSetor, descUnidade, descTipoLan, descCusteio;
};
// The lines of an origin in their order (sector, unit, entry type, costing
// type and code).
QList<LinhaRateioListada> LeLinhasRateio(db::Database& db, int modo, int origem);
QList<LinhaRateioCusteio> LinhasRateio(db::Database& db, int modo, int origem);
// The sum of Valor_R of the stored lines.
Currency SomaRateio(db::Database& db, int modo, int origem);
bool TemLinhasRateio(db::Database& db, int modo, int origem);

// Writes a line (insert when its id is 0): the id.
int GravaLinhaRateio(db::Database& db, int modo, int origem, const LinhaRateioCusteio& linha);

// What the origin is, read from its row (record or payment).
std::optional<OrigemRateio> LeOrigemRateio(db::Database& db, int modo, int id);
void DefineIdentRate(db::Database& db, int modo, int origem, int valor);
// The request that opens the apportionment of an origin, from its row.
std::optional<core::PedidoRateio> PedidoDaOrigem(db::Database& db, int modo, int id);

// --- lists of the screen ---
struct ItemLista {
    QString codigo, descricao;
    bool ativo = true;
};
// Active formulas for "P" ("Fornecedor") or otherwise ("Cliente"), and
// "Ambos", by description (codigo = Ident_Rate).
QList<ItemLista> FormulasRateio(db::Database& db, const QString& tipo);
QList<DetalheFormula> DetalhesFormula(db::Database& db, int formula);
// Whether a detail names a sector that exists and is not active.
bool FormulaTemSetorInativo(db::Database& db, int formula);
// Leaf business units by description (ativo: Inativo = 0).
QList<ItemLista> UnidadesRateio(db::Database& db);
QString DescricaoSetor(db::Database& db, const QString& codigo);
QString DescricaoTipoLan(db::Database& db, const QString& codigo);
QString DescricaoCusteio(db::Database& db, int tipo, const QString& codigo);

// --- generated expenses ---
// Whether an expense generated from the line is billed (Status 1).
bool LinhaTemDebiteFaturado(db::Database& db, int modo, int linha);
// Whether an expense generated from any line of the origin is billed.
bool OrigemTemDebiteFaturado(db::Database& db, int modo, int origem);
// Deletes the expenses generated from a line, then their links.
void ApagaDebitesLinha(db::Database& db, int modo, int linha);
void ApagaDebitesOrigem(db::Database& db, int modo, int origem);

// --- time sheets ---
// The history rows of the record's time sheets cancelled, the sheets freed
// (status 0, or 1 with an active billing link, 2 kept) with their history
// line; with a sector, only that sector's sheets.
// referencia names the record in the sheets' history line (its id when
// empty).
void LiberaFichasRateio(db::Database& db, int cprIdent, const std::optional<QString>& setor,
                        const QString& usuario, const QDateTime& agora, const QString& referencia = {});
QString linhaFichaDesvinculada(const QString& referencia, const QDateTime& agora, const QString& usuario);

// --- deleting, copying, rescaling ---
void ApagaLinhaRateio(db::Database& db, int modo, int linha);
// A payment's lines, or a record's and first those of its payments.
void ApagaLinhasOrigem(db::Database& db, int modo, int origem);
// Commission payables of a receivable (TipoDoc "COM", Origem_Cpr).
QList<int> ComissoesDaCPR(db::Database& db, int cprIdent);
QList<int> BaixasDaCPR(db::Database& db, int cprIdent);
// The record's lines copied onto each of its payments (four decimals).
void PropagaRateioBaixas(db::Database& db, int cprIdent);
// ... onto each linked commission and then its payments; soSetorValor:
// only the sector and the value of each line are copied.
void PropagaRateioComissoes(db::Database& db, int cprIdent, bool soSetorValor = false);
// The stored lines rescaled to a new value (recalculaValores).
void RecalculaLinhas(db::Database& db, int origem, int tabela, Currency novoValor, int modoRetencao);

// --- the apportionment by value ---
// Valor of a record (modo 0) or a payment (1); nullopt when it is missing.
std::optional<Currency> ValorOrigemRateio(db::Database& db, int modo, int id);
QString NumDocCPR(db::Database& db, int cprIdent);
// Leaf cost sectors by description (ativo: Ativo not 0).
QList<ItemLista> SetoresRateio(db::Database& db);
// Another line of the origin on the sector (its id, 0 when none).
int LinhaDoSetor(db::Database& db, int modo, int origem, const QString& setor, int exceto);
// A payment's lines replaced by the given sectors and values, with its
// Ident_Rate 1 when any was written, else 0.
void SubstituiLinhasBaixa(db::Database& db, int bIdent, const QList<LinhaRateioCusteio>& linhas);

} // namespace lavrix::payables
