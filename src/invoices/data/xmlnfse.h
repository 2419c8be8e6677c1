#pragma once
// The returned NFS-e documents kept in Rirod_NFSe_XML, one row per note and
// NFS-e number, and the note's columns the storing fills.
#include "invoices/rules/xmlnfse.h"
#include "platform/db/database.h"

#include <QByteArray>
#include <QString>

#include <optional>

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
};

// In one transaction: the (note, NFS-e number) row replaced by the adjusted
// document; the note's number, code, status and dates only while it has no
// verification code (Prodam: while it has one and no issue date); its
// current lot moved to situation 2 once the note has a code and a lot
// number; the retention correction with its three audit rows. Throws on a
// failure, with nothing written.
void GravaDocumentoNFSe(db::Database& db, const GravacaoXMLNFSe& g);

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

// Inserts the document of (note, NFS-e number) unless a row exists; true when inserted.
bool InsereXMLNFSeSeAusente(db::Database& db, const QString& nota, const QString& numeroNFSe, const QString& xml,
                            const QString& usuario);

// A note as its document is fetched again, with its unit.
struct NotaRecuperacaoNFSe {
    QString numeroNFSe, numRps, serieRps, codVerificacao, linkXMLNotazz, cidadeNFSe, unidade;
    bool homologacao = false;
    QString unidadeCnpj, unidadeInscricao, unidadeMunicipio;
    bool unidadeAutomatica = false;   // the unit issues RPS automatically
};
std::optional<NotaRecuperacaoNFSe> LeNotaRecuperacaoNFSe(db::Database& db, const QString& nota);

} // namespace lavrix::invoices
