#pragma once
// The rules of the simplified folder screen, apart from its controls: the
// folder search, the grid layout's own numbering, the checks of a folder
// save, closing and reopening, deletion, the movement rules (export mark,
// deletion log, the folder after a new movement, copies into the other
// selected folders) and the external integration commands.
#include "folders/screen/comandoexterno.h"
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lavrix::folders_quick {


// --- search ---
struct FiltrosPastaSimplificada {
    QString status = QStringLiteral("Ativa"); // "Todos" or empty: any status
    QString numero;                           // folder code contains
    QString cliente;                          // client code contains
    QString descricao;                        // description contains
    QString setor;                            // cost sector begins with
    QString rito;
    QString advogado;
    QVariant grupoFinanceiro; // integer codes; null when not chosen
    QVariant empreendimento;
    QString contaCliente; // Ulmo installations only
    QString outraParte;
};

// The condition of the filters given (values bound); empty when no filter.
db::SqlCondition CondicaoPesquisaPastaSimplificada(const FiltrosPastaSimplificada& f);
// The folders of alias P the logged user may see: the record rules and the
// user's client-profile rule.
db::SqlCondition CondicaoVisibilidadePastaSimplificada();
// The search statement over the condition (the visibility added).
QString SqlPesquisaPastaSimplificada(const db::SqlCondition& filtros);
db::Params ParametrosPesquisaPastaSimplificada(const db::SqlCondition& filtros);

// --- grid-layout numbering ---
// In: the client code in `cliente`; out: the folder code (the client's short
// code) in `cliente` and the number. False after its error message.
bool FNumero_pasta(db::Database& db, QString& cliente, QString& numero, const QString& tipo, const QString& tribunal,
                   const QString& uf);

// --- folder save ---
// Checks 1 to 11 of a folder save, in order, on the record being edited or
// inserted: composite key of a new folder, the Ulmo expense checks, sector,
// contract, group codes, client account, status coupling, requester (Tessar
// and Norvik), audit row, default contract and process status of a new
// folder. False after the refusal's message (the record keeps its values).
// The folder code is left in `codigoLembrado`. Without `solicitante` the
// requester checks of Tessar and Norvik are skipped (the consultive screen
// has none).
bool VerificaGravacaoPastaSimplificada(db::RecordSet& pasta, QString& codigoLembrado, bool solicitante = true);
// The folder's titles marked for export after its save.
void AtualizaTitulosPasta(db::Database& db, const QString& pasta);

// --- closing and reopening (grid layout: direct statements) ---
// Each folder in its own transaction: an "Ativa" folder becomes "Inativa"
// with the exit time, its audit row and the automatic closing movement;
// others are skipped. Answers how many were closed.
int FechaPastasGrade(db::Database& db, const QStringList& pastas);
// An "Inativa" folder becomes "Ativa" without exit date, with its audit
// row; no movement. Answers how many were reopened.
int ReabrePastasGrade(db::Database& db, const QStringList& pastas);

// --- deletion ---
// Deletes the current folder of the record set with every row that hangs
// on it (time sheets, expenses and deadlines stay) in one transaction; a
// refusal of the folder row leaves everything in place. True when deleted.
bool ApagaPastaSimplificada(db::RecordSet& pasta);

// --- movements ---
// A changed movement is marked for export again ("A") unless it is "E".
QString MarcaExportado(const QString& atual);
// The deletion-log row of a movement shown to the client and already
// exported; nothing otherwise. Errors are ignored.
void GravaExclusaoMovimentacao(db::Database& db, const db::RecordSet& mov);
// After a new movement: the folder's DataPrazo (today) and Cad_Por; errors
// are ignored.
void AtualizaPastaAposMovimentacao(db::Database& db, const QString& pasta);
// Copies of a new movement into each other folder (through the movement
// writer), inside the caller's transaction.
void CopiaMovimentacao(db::Database& db, const db::RecordSet& mov, const QStringList& outrasPastas);

// --- integration commands ---
// The installation setting that lists the programs an integration command
// may start (separated by ";"); empty: none.
inline constexpr const char* kProgramasIntegracao = folders::kChaveProgramasPermitidos;
// The output folder of the digitisation file.
inline constexpr const char* kPastaDigitalizacao = "Integracao/PastaDigitalizacao";

struct ComandoIntegracao {
    QString programa;
    QStringList argumentos;
};
// Splits the template into program and arguments (quotes group words), then
// replaces the marker inside each argument, so a value never adds an
// argument. A template without a blank gives no command.
std::optional<ComandoIntegracao> MontaComandoIntegracao(const QString& modelo, const QString& marcador,
                                                        const QString& valor);
// Starts the command when its program is listed in the installation; a
// program outside the list is refused with a message. True when started.
bool ExecutaComandoIntegracao(const QString& modelo, const QString& marcador, const QString& valor);
// Replaces the program launcher (tests); nullptr restores QProcess::startDetached.
void setLancadorIntegracao(std::function<bool(const QString& programa, const QStringList& argumentos)> lancador);

// The digitisation file of a movement (one customer's database procedure),
// as the installation supplies it: movement number, the document path and
// the output file. False when it failed.
using GeradorDigitalizacao =
    std::function<bool(int movimentacao, const QString& documento, const QString& arquivoSaida)>;
void setGeradorDigitalizacao(GeradorDigitalizacao gerador);
// The digitisation steps: the document's folder must exist; without an
// installed generator the function is not available. Messages shown.
void GeraArquivoDigitalizacao(int movimentacao, const QString& documento);

} // namespace lavrix::folders_quick
