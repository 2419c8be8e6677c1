#pragma once
// Counters and small lookups of the shared routines. Every counter is taken
// in one atomic step (UPDATE ... RETURNING, or the counter's row locked in a
// transaction), so two users never receive the same number.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace lavrix::core {

// --- counters ---------------------------------------------------------------------
// The next number of the kind "CPR" (payables/receivables, Numcpr), "FAT"
// (invoices, Notaf) or "FATDEB" (reimbursement invoices of their own series,
// numfatura_deb) of the settings row, stored at once, an empty counter
// counting as 0; the kind's case is ignored; another kind answers 0 and
// changes nothing. A failure (e.g. no settings row) shows "Impossivel Atualizar numero do Tipo <kind>", writes
// an audit row and throws ui::Abort.
qint64 ProximoNumero(db::Database& db, const QString& tipo);
qint64 ProximoNumero(const QString& tipo);
// The number of a new service invoice, reserved inside the caller's
// transaction before its insert: the settings row's UltimaNotaFiscal read as
// a whole number (NULL or blank as 0, "0041" as 41) plus one, written back by
// compare-and-set (read again when another user moved it meanwhile), so a
// rolled-back caller leaves the counter as it was and two users never draw
// the same number. A counter that is not a number throws
// std::invalid_argument (the error path). A number already stored as an
// invoice shows the warning asking to update the parameter and throws
// ui::Abort, the counter untouched; a database failure shows "Erro ao
// incrementar o número da NF no parâmetro : " and throws ui::Abort (the
// caller's transaction is rolled back, its invoice is not stored).
QString ProximoNumeroNotaFiscal(db::Database& db);
// The same on the program's connection; the cached settings row is reloaded.
QString ProximoNumeroNotaFiscal();
// The counter's compare-and-set: UltimaNotaFiscal becomes `novo` when it
// still holds `lido` (a null QVariant matches NULL). False when another
// user changed it first. Database errors reach the caller.
bool IncrementaUltimaNotaFiscal(db::Database& db, const QVariant& lido, const QString& novo);
// The next bank own number for the firm's default bank account, written
// into every collection agreement of its bank number (RIROD_COBRANCA, a row
// created for the bank when it has none): banks 341 and 237 count 8 and 11
// digits from the greatest the agreements hold; other banks use the moment
// "ddmmyyyyhhmmss" ("ddmmyyhhmmss" under the profiles Norvik and Tessar),
// never the same one twice for a bank.
// Empty, with a message, when the account has no bank number.
QString GeraNossoNumero(db::Database& db);
QString GeraNossoNumero();
// The same for a chosen bank number and wallet: bank 033 always uses the
// moment "ddmmyyhhmmss"; bank 104 with wallet 14 puts "14" in front.
QString GeraNossoNumero(db::Database& db, const QString& numeroBanco, const QString& carteira);
// The short code for a new client: the greatest numeric short code of the
// clients plus one, five digits; "0001" for the first client.
QString ProximoShortCode(db::Database& db);
QString ProximoShortCode();
// Client identification and accounting-code counters of the settings row;
// a failure shows its warning and throws ui::Abort.
qint64 NumeraIdentCliente(db::Database& db);
qint64 NumeraIdentCliente();
qint64 NumeraCodContabil(db::Database& db);
qint64 NumeraCodContabil();
// The proposal counter (parameter NumerarProposta).
void IncrementaNumeroProposta();
QString LeNumeroProposta();
// Increments and reads in one step (what a new proposal should use).
QString ProximoNumeroProposta(db::Database& db);
// MAX(column) + 1 of a table, as text; "1" for an empty table; empty on any
// error (also for a column or table name that is not a plain identifier).
// Not for keys of new rows (they come from the insert itself).
QString ProximoID(const QString& coluna, const QString& tabela);
// The greatest NumDoc among the payables/receivables of the ids; empty when none.
QString MaiorNumDocCPR(const QList<qint64>& ids);

// Before an invoice is cancelled: the receivable's settlement date, or else
// its acceptance date, must lie in an open financial month (the parameter
// CancFaturaSemVerificarBloqueio skips the check). A refusal has been shown
// when ui::Abort is thrown.
void VerificaFechamentoCPR(qint64 cprIdent);

// --- lookups ------------------------------------------------------------------------
// Name or description of a code by kind (0 client name, 1 client corporate
// name, 2 lawyer, 3 entry type, 4 cost sector, 5 bank account currency,
// 6 business unit, 7 service code, 8 bank of the bank list, 10 user,
// 11 contract type, 12 folder, 13 decision, 14 bank account). With
// manterCodigo an unknown code answers itself. Errors show "Erro ao
// localizar registro :" and the error's text.
QString BuscaDescricao(const QString& codigo, int tipo, bool manterCodigo = false, bool usaCache = false);
QString BuscaIdiomaCliente(const QString& cliente);
QString AdvogadoDoUsuario(const QString& usuario);
QString NomeDoUsuario(const QString& usuario);
QString BuscaConfigMensalidade(const QString& cliente);
QVariant LeConfigMensalidade(const QString& codigo, const QString& coluna, int modo);
bool ObrigaValorMovimentacao(const QString& codMov);
bool ObrigaDecisaoMov(const QString& codMov);
bool MostraCliMov(const QString& codMov);
bool ComponenteVisivel(const QString& componente);
int ContaPrazosPendentes(const QString& advogado, bool comSegundoAdvogado);
// "CNPJ": the unit's formatted CNPJ; "RODAPE": its footer line; else empty.
QString DadosUnidadeRelatorio(const QString& item, const QString& unidade);

} // namespace lavrix::core
