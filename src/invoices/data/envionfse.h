#pragma once
// The NFS-e lot sender's and cancellation's rows: the unit's lot and RPS
// counters (each one atomic update answering the new value), the lot
// recorded before it leaves, the city hall's answer or the failure stored
// on the lot and its notes, the closing of a transmission, and the note
// cancelled with its slips. Every multi-row write is one transaction.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lavrix::invoices {

// The unit's next lot number: nfse_ult_lote read as a whole number (empty
// or not a number: 0) plus 1, stored and answered by one statement;
// nothing when the unit does not exist.
std::optional<qint64> ProximoLoteUnidadeNFSe(db::Database& db, const QString& unidade);
struct ContadorRpsNFSe {
    qint64 numero = 0;
    QString municipio;  // the unit's codigo_municipio
};
// The unit's next RPS number (an empty counter counts as 1, so the first
// handed out is 2) with the unit's municipality, by one statement.
std::optional<ContadorRpsNFSe> ProximoRpsUnidadeNFSe(db::Database& db, const QString& unidade);

// rps_numero = lote on the listed notes.
void GravaLoteNotaFiscal(db::Database& db, const QStringList& notas, const QString& lote);
// rps_NumRPS of the note.
void GravaNumeroRPS(db::Database& db, const QString& nota, const QString& rps);

struct RegistroLoteNFSe {
    QString unidade;
    QString numeroLote;
    QStringList notas;
    int prefeitura = 0;       // the service municipality of the first RPS
    QString cnpj;             // any form: stored as digits
    QString inscricao;        // any form: stored as letters and digits
    bool homologacao = false;
    QString serie;            // the first RPS's series
};
// In one committed transaction: the unit's transmission marker (server
// time), the lot number on the notes, the lot row in situation 1 and one
// link row per note keyed by the lot's own insert, the notes' environment
// and series. Answers the lot row's codigo.
qint64 RegistraLoteNFSe(db::Database& db, const RegistroLoteNFSe& r);

// The unit's transmission marker (nfse_lote_em_envio), null when none is in progress.
QVariant MarcadorEnvioNFSe(db::Database& db, const QString& unidade);

struct RetornoRpsNFSe {
    QString numeroRps;
    QString numeroNfse, codigoVerificacao;
    QString mensagem;
};
// An answer with a protocol, in one transaction: the notes sent, their
// protocol (Prodam's returned lot also as their lot number, the lot row
// renumbered and in situation 4; otherwise situation 1) and the lot row's
// protocol and answer time; then, when the city hall flagged success, each
// RPS message on its note (matched by protocol, RPS and unit).
void GravaProtocoloLoteNFSe(db::Database& db, qint64 codigoLote, const QString& unidade, const QStringList& notas,
                            const QString& protocolo, bool prodamLoteRetornado, const QList<RetornoRpsNFSe>& retornos);

// rps_Enviada = 1 on the listed notes (a success answered without protocol).
void MarcaNotasEnviadasNFSe(db::Database& db, const QStringList& notas);

// An answer without protocol, in one transaction: the notes marked sent
// when the request reached the city hall; those sent without protocol get
// Erro_Conexao 1 and the error text; the lot row keeps the text, the
// answer time and the situation (4 still processing, 3 with an error
// text, else 1).
void GravaFalhaLoteNFSe(db::Database& db, qint64 codigoLote, const QStringList& notas, bool enviado, const QString& erro,
                        int situacao);

// A lot whose signature could not be made: situation NULL, its link rows in error.
void MarcaLoteSemAssinaturaNFSe(db::Database& db, qint64 codigoLote);

// The closing of a transmission, in one transaction: the unit's marker
// cleared; Erro_Conexao recomputed (1 for a sent note without protocol, 0
// with one) only on the rows whose value differs; with limpaRps the notes'
// RPS numbers cleared.
void EncerraEnvioLoteNFSe(db::Database& db, const QString& unidade, const QStringList& notas, bool limpaRps);
// The connection-error repair over the whole table, in this order: 1 on a
// sent invoice without protocol, 0 on a sent one with a protocol (only the
// rows whose value differs are written).
void ReparaErroConexaoNFSe(db::Database& db);
// Only the unit's marker cleared (the failure path).
void LimpaMarcadorEnvioNFSe(db::Database& db, const QString& unidade);

struct NotaCancelamentoNFSe {
    QString numero, numRps, serieRps, numeroNfse, codVerificacao, protocolo;
    int status = 0;
    bool homologacao = false;
    QString unidade, unidadeDescricao, unidadeCnpj, unidadeInscricao, unidadeMunicipio;
};
// The listed notes with their units, by unit then number.
QList<NotaCancelamentoNFSe> LeNotasCancelamentoNFSe(db::Database& db, const QStringList& notas);
// The note's slips that are not cancelled, by code.
QList<int> BoletosAbertosNotaNFSe(db::Database& db, const QString& nota);
// The note cancelled after the city hall accepted (inside the caller's
// transaction): no receivable keeps its number, Status 3, rps_Status 2,
// the cancellation's time, user, code sent and reason (first 200 characters).
void GravaCancelamentoNFSe(db::Database& db, const QString& nota, const QString& usuario, const QString& codigo,
                           const QString& motivo);
// A refusal's messages kept on the note.
void GravaRecusaCancelamentoNFSe(db::Database& db, const QString& nota, const QString& mensagens);

} // namespace lavrix::invoices
