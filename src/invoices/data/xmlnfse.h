#pragma once
// The returned NFS-e documents kept in Rirod_NFSe_XML, one row per note and
// NFS-e number, and the note's columns the storing fills.
#include "invoices/rules/xmlnfse.h"
#include "platform/db/database.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lavrix::invoices {

struct GravacaoXMLNFSe {
    QString nota;                 // Rirod_NotaF.Numero
    QString numeroNFSe;
    QByteArray xml;               // as returned (the store adjusts it)
    QString codVerificacao;
    std::optional<ValoresRetornadosNFSe> valores;
    QString provedor;
    QString competencia;          // empty: "0"
    QString dataEmissao;          // "dd/mm/yyyy hh:mm:ss"
    QString usuario;
    QString perfil;               // the installation profile (the retention correction)
    // The caller undoes its whole unit of work on any failure (an import's
    // document): no savepoint of its own, two round trips fewer on a server.
    bool naUnidadeDoChamador = false;
};

// In one transaction: the (note, NFS-e number) row replaced by the adjusted
// document; the note's number, code, status and dates only while it has no
// verification code (Prodam: while it has one and no issue date); its
// current lot moved to situation 2 once the note has a code and a lot
// number; the retention correction with its three audit rows. Throws on a
// failure, with nothing written (with naUnidadeDoChamador, the caller's
// rollback takes what it wrote).
void GravaDocumentoNFSe(db::Database& db, const GravacaoXMLNFSe& g);

// The columns GravaDocumentoNFSe reads from the note, as a caller that wrote
// the note in its own transaction stored them (text as stored, trimmed here).
struct NotaEscritaNFSe {
    QString municipio;            // codigo_municipio_IBGE, else Cidade_NFSe
    QString codVerificacao;       // rps_CodVerificacao
    QString dataEmissao;          // rps_DataEmissao
    QString rpsNumero;            // rps_numero
};

// Whether GravaDocumentoNFSe would write, for a note of these columns, no
// more than the document's row and the note's lot: no change of the note,
// no retention correction. The perfil must be filled.
bool GuardaSoDocumentoNFSe(const GravacaoXMLNFSe& g, const NotaEscritaNFSe& nota);

// The documents of notes the caller wrote in its transaction (distinct notes,
// each GuardaSoDocumentoNFSe, user and profile filled), stored as
// GravaDocumentoNFSe stores each one (its row of note and number replaced,
// the note's current lot moved to situation 2 once the note has its code),
// in a few statements for the whole list. Throws DbError; the caller's
// rollback takes what it wrote.
void GravaDocumentosNFSeEmLote(db::Database& db, const QList<GravacaoXMLNFSe>& documentos,
                               const QList<NotaEscritaNFSe>& notas);

// The note's municipality: codigo_municipio_IBGE, else Cidade_NFSe.
QString MunicipioNotaNFSe(db::Database& db, const QString& nota);

struct XMLNFSeGuardado {
    qint64 codigo = 0;
    QString xml;
    QString municipio;            // the note's (MunicipioNotaNFSe)
    QString unidade;
    QString linkPDFNotazz;
};
// The stored document of (note, NFS-e number); nullopt when none.
std::optional<XMLNFSeGuardado> LeXMLNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe);

// The note of a stored row of that NFS-e number whose document is blank; empty when none.
QString NotaDoXMLEmBrancoNFSe(db::Database& db, const QString& numeroNFSe);

// Inserts the document of (note, NFS-e number) unless a row exists; true when inserted.
bool InsereXMLNFSeSeAusente(db::Database& db, const QString& nota, const QString& numeroNFSe, const QString& xml,
                            const QString& usuario);

// A note as its document is fetched again, with its unit.
struct NotaRecuperacaoNFSe {
    QString numero;
    QString numeroNFSe, numRps, serieRps, codVerificacao, dataEmissao, linkXMLNotazz, cidadeNFSe, unidade;
    QString rpsNumero;                // the lot number (rps_numero)
    bool homologacao = false;
    QString unidadeCnpj, unidadeInscricao, unidadeMunicipio, unidadeDescricao;
    bool unidadeAutomatica = false;   // the unit issues RPS automatically
    // The situation of the lot numbered rps_numero of the unit's CNPJ
    // (digits compared); 0 without such a lot.
    int situacaoLote = 0;
};
std::optional<NotaRecuperacaoNFSe> LeNotaRecuperacaoNFSe(db::Database& db, const QString& nota);

// The listed notes with their units, by unit then note number.
std::vector<NotaRecuperacaoNFSe> LeNotasConsultaNFSe(db::Database& db, const QStringList& notas);

// A consultation by RPS without the NFS-e, in one transaction: with
// messages and a lot not in situation 4, the note's lot links marked in
// error and the note (without code) gets the messages, rps_status 0 and
// (but for Prodam) no lot number; a note the city hall does not know in a
// lot in situation 2 loses its lot links and is freed for a new send. The
// messages are kept to the column's 200 characters.
void MarcaConsultaRpsSemNFSe(db::Database& db, const NotaRecuperacaoNFSe& n, const QString& mensagens, bool prodam,
                             bool rpsDesconhecido);

} // namespace lavrix::invoices
