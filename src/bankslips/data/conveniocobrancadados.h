#pragma once
// The statements of the older collection road: the collection agreements
// (RIROD_COBRANCA) and their counters, their slip message lines
// (RIROD_COBRANCA_ISNTRUCOES), the code descriptions (rirod_cobdescricao),
// the work table of the remittance (CobrTemp, with CobrTemp_Titulos for the
// receivables of a grouped row) and the payers' collection addresses.
// Every function runs on the caller's connection, inside its transaction
// when one is open.
#include "bankslips/record/conveniocobranca.h"
#include "bankslips/rules/resultado.h"
#include "platform/db/database.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

namespace lavrix::bankslips {

// --- agreements -----------------------------------------------------------------
std::optional<ConvenioCobranca> LeConvenioCobranca(db::Database& db, const QString& codigo);
// The agreements of a bank number, by code.
QList<ConvenioCobranca> ConveniosDoBanco(db::Database& db, const QString& numero);
// Inserts the agreement, or updates the row of its code. Database errors
// reach the caller.
void GravaConvenioCobranca(db::Database& db, const ConvenioCobranca& convenio);

// The borderô counter: grows by one in one statement and gives the new
// value; 0, nothing changed, for an unknown agreement.
int AvancaBorderoConvenio(db::Database& db, const QString& codigo);
// The nosso número of a bank number written into every agreement of that
// bank (the older slip screen's storing); the rows changed.
int GravaNossoNumeroBanco(db::Database& db, const QString& numero, const QString& nossoNumero);
// The agreement's own series (NossoNumero, NumeroSeq) written back after a
// file advanced them.
void GravaSeriesConvenio(db::Database& db, const QString& codigo, const QString& nossoNumero, const QString& numeroSeq);
// Locks the agreement's row until the caller's transaction ends (a write
// that changes nothing), so two runs never take the same numbers of its
// series; false for an unknown agreement.
bool TravaConvenioCobranca(db::Database& db, const QString& codigo);
// The bank's own-number counter is core::GeraNossoNumero (contadores.h):
// it locks the agreements of the bank and writes the new number into each.

// --- message lines ----------------------------------------------------------------
// The lines of an agreement in the order they were registered.
QStringList MensagensConvenio(db::Database& db, const QString& codigo);
int ContaMensagensConvenio(db::Database& db, const QString& codigo);
constexpr int MaximoMensagensConvenio = 5;
// A new line of the agreement, registered now (DATA_CADASTRO); its key.
qint64 InsereMensagemConvenio(db::Database& db, const QString& codigo, const QString& mensagem);
void AlteraMensagemConvenio(db::Database& db, qint64 id, const QString& mensagem);
void ApagaMensagemConvenio(db::Database& db, qint64 id);

// --- code descriptions ------------------------------------------------------------
// AskDescr: the description of a code of a kind ("1" the carteira) for the
// bank number, else the one registered under "000" for every bank; empty
// when neither is.
QString AskDescr(db::Database& db, const QString& numero, const QString& tipo, const QString& codigo);

// --- work table -----------------------------------------------------------------
// Inserts a title and, for a grouped row, the receivables it stands for;
// gives the row's key. A title already in the table is refused with the
// database's error (DbError), nothing inserted.
qint64 InsereTituloCobranca(db::Database& db, const TituloCobranca& titulo, const QList<qint64>& receberesAgrupados = {});
// The titles of a bank number, ordered by Tipodoc, Numdoc (then due date
// and client, so grouped rows keep one order).
QList<TituloCobranca> TitulosCobrancaDoBanco(db::Database& db, const QString& banco);
// The receivables of a grouped row, by key.
QList<qint64> ReceberesDoAgrupado(db::Database& db, qint64 idTitulo);
// The nosso número composed for a title (bank 001).
void GravaNumeroBancoTitulo(db::Database& db, qint64 idTitulo, const QString& numeroBanco);
// The nosso número a collection file gave the receivables (nossonumero of
// Rirod_ContaPR); the rows changed.
int GravaNossoNumeroReceberes(db::Database& db, const QList<qint64>& receberes, const QString& nossoNumero);
// The borderô code written on every title of the bank; the rows changed.
int GravaBorderoTitulos(db::Database& db, const QString& banco, const QString& bordero);
// Empties the work table of a bank number (its grouped receivables with it).
int ApagaTitulosCobranca(db::Database& db, const QString& banco);

// --- payers -----------------------------------------------------------------------
// The collection addresses of the clients (rows of TipoCF "A" or "C") by code.
QHash<QString, PagadorCobranca> PagadoresCobranca(db::Database& db, const QStringList& codigos);

} // namespace lavrix::bankslips
