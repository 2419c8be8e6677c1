#pragma once
// The set-based statements of the publication search on the work table
// (RovOzuz): a file's records written in, matched to the folders by lawsuit
// number, marked (already imported, ignored, discarded, duplicated) and
// completed with courts, statuses and gazettes; and the reads of the Data
// Venia folder table's import. The rules (rules/importacaopublicacoes.h)
// run them in order between the progress steps.
#include "platform/db/database.h"
#include "publications/data/files/layoutspublicacao.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::publications {

// One file record into the work table (lawsuit number as the table keeps
// it, the record's hash).
void InsereLinhaTrabalho(db::Database& db, const RegistroArquivo& r, const QString& numero, const QString& md5);
// Rows without a lawsuit number keep no folder nor client.
void LimpaPastasSemNumero(db::Database& db);

// --- matching the folders ---
// Where a folder's lawsuit number may be found.
enum class NumeroDaPasta {
    Principal, // the folder's first number
    Instancia, // the number of one of its instances
    Protocolo, // the filing number of one of its instances
};
// The temporary list of candidate folders, empty.
void IniciaPastasPorNumero(db::Database& db);
// The folders whose number of that kind is one of the rows' numbers (the
// leading zeros removed when retiraZeros).
void AcrescentaPastasPorNumero(db::Database& db, NumeroDaPasta onde, bool retiraZeros);
// Each row beside the folders of its number (one row per folder).
void CasaLinhasComPastas(db::Database& db);
// The work table written again from the matched rows.
void RegravaLinhasCasadas(db::Database& db);
// The temporary tables dropped, rows without a number left without folder.
void EncerraCasamento(db::Database& db);

// --- marks ---
// Pending RodOdu log entries whose publication is already a movement.
void MarcaLogRodOduMovimentado(db::Database& db, bool usaDisponibilizacao);
// Rows already made movements of their folder.
void MarcaLinhasImportadas(db::Database& db, bool usaDisponibilizacao);
// Discard entries without a lawsuit.
void ApagaDesprezadasSemDescricao(db::Database& db);
// Rows without a folder take the folder of the instance of their lawsuit.
void PastaPelaInstancia(db::Database& db);
// The untreated store publications of the rows on the ignore list, the
// pending RodOdu log entries of those rows (ignored, by the user) and the
// rows themselves.
QList<qint64> PublicacoesIgnoradas(db::Database& db, bool usaDisponibilizacao);
void TrataLogRodOduIgnorado(db::Database& db, bool usaDisponibilizacao, const QString& usuario);
void MarcaLinhasIgnoradas(db::Database& db, bool usaDisponibilizacao);
// The same for the rows of discarded lawsuits.
QList<qint64> PublicacoesDesprezadas(db::Database& db);
void TrataLogRodOduDesprezado(db::Database& db, const QString& usuario);
void MarcaLinhasDesprezadas(db::Database& db);
// Rows of store publications treated as duplicates.
void MarcaLinhasDuplicadas(db::Database& db);
// The folder's court, status and lawsuit status; the gazette and number of
// the store publication.
void CompletaLinhasTrabalho(db::Database& db);

// --- Data Venia ---
struct PastaDataVenia {
    QString codigo, outraParte;
};
// The first folder checked for the Data Venia key (nullopt: none).
std::optional<PastaDataVenia> PastaDaChaveDataVenia(db::Database& db, const QString& chave);
// Whether the folder has a movement of that date starting with the text.
bool MovimentoDataVeniaExiste(db::Database& db, const QString& pasta, const QDate& data, const QString& texto);
void InsereMovimentoDataVenia(db::Database& db, const PastaDataVenia& pasta, const QString& chave, const QDate& data,
                              const QString& texto, int mostraCli);
// The client-visible flag of movement code 999.
int MostraCliDataVenia(db::Database& db);
void EsvaziaDataVenia(db::Database& db);

} // namespace lavrix::publications
