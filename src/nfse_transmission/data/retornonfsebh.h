#pragma once
// The invoice updates of Belo Horizonte's NFS-e screen around a call and
// its answer: the batch link and the sent mark of "Gerar XML", the
// environment, protocol, NFS-e data, cancellation and return message the
// answer analysis writes. Every value and invoice list is bound; a failure
// reaches the caller (the analysis turns most into its "==>" lines).
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lavrix::nfse_transmission {

// rps_numero = the batch and rps_Homologacao 1 in homologation, else 0.
void VinculaNotasLote(db::Database& db, const QStringList& notas, qint64 numeroLote, bool homologacao);
// rps_Enviada = 1.
void MarcaNotasEnviadas(db::Database& db, const QStringList& notas);
// rps_Enviada = 0 (a batch built but kept back).
void DesmarcaNotasEnviadas(db::Database& db, const QStringList& notas);
// Homologation: rps_Homologacao = 1; production: Status = 1 and rps_Homologacao = 0.
void GravaAmbienteNotas(db::Database& db, const QStringList& notas, bool homologacao);

// One NFS-e of an answer, for the invoices holding its RPS number.
struct NFSeDoRps {
    QString numeroRps;
    QString numeroNfse, codigoVerificacao, dataEmissao, dataCompetencia;
    int status = 0;
    bool homologacao = false;
};
// A value longer than its column throws invoices::ErroNFSe and nothing is written.
void GravaNFSeDoRps(db::Database& db, const NFSeDoRps& n);

// The cancellation confirmed: rps_status, the moment, user and code, Status 3 and the environment.
struct CancelamentoNotas {
    int status = 0;
    QDateTime momento;
    QString usuario, codigo;
    bool homologacao = false;
};
void GravaCancelamentoNotas(db::Database& db, const QStringList& notas, const CancelamentoNotas& c);

// mensagem_retorno_nfse of every invoice of that batch.
void GravaMensagemRetorno(db::Database& db, qint64 numeroLote, const QString& mensagem);

} // namespace lavrix::nfse_transmission
