#pragma once
// The NFS-e exchanges with the city hall for the screens of subsystems that
// come before the service-invoice subsystem (the NFS-e transmission screens,
// the send queue's callers), which installs it at start
// (core::installService<core::TransmissaoNFSe>). While none is installed
// their buttons answer the not-available message (core::requireService).
#include "core/serviceregistry.h"

#include <QList>
#include <QString>
#include <QStringList>

class QProgressBar;

namespace lavrix::core {

class TransmissaoNFSe {
public:
    virtual ~TransmissaoNFSe() = default;
    // The send queue: the listed notes checked, sent in lots of about
    // tamanhoLote (1..15, else 5) and consulted in the same run; progresso
    // may be null. False when the run's consultations failed; the checks'
    // and the configuration's aborts (ui::Abort) reach the caller.
    virtual bool EnviaLoteNFSe(const QStringList& notas, QProgressBar* progresso, bool homologacao, int tamanhoLote) = 0;
    // The listed lot rows (Rirod_NFSe_Lote.codigo), or every pending lot when none is listed.
    virtual bool ConsultaLotesPendentesNFSe(const QList<qint64>& codigosLote) = 0;
    // One lot of a unit by its number.
    virtual bool ConsultaLoteNFSe(const QString& numeroLote, const QString& unidade, bool silencioso, bool qualquerSituacao) = 0;
    // The listed notes by their RPS.
    virtual bool ConsultaNFSe(const QStringList& notas, bool silencioso) = 0;
    // The listed notes' NFS-e cancelled at the city hall with the reason;
    // true when at least one was cancelled.
    virtual bool CancelaNFSe(const QStringList& notas, const QString& motivo, bool silencioso) = 0;
};

} // namespace lavrix::core
