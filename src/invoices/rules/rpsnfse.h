#pragma once
// The NFS-e send queue's decisions: the taker data that stops a list of
// notes from being sent, one RPS built from a note and its unit for the
// unit's provider, and where a lot is cut.
#include "invoices/data/filaenvionfse.h"
#include "invoices/nfse/documentosnfse.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace lavrix::invoices {

// The lines of the notes whose taker or values cannot be sent, one per
// note (its first failing rule), in the rows' order.
QStringList ErrosCadastroNFSe(const std::vector<NotaEnvioNFSe>& notas);
// The warning of ValidaCadastroNFSe with those lines.
QString MensagemErrosCadastroNFSe(const QStringList& erros);

// The notes per lot the caller asked for: 1 to 15, anything else 5.
int TamanhoLoteNFSe(int tamanho);
// Whether the lot of that many notes is cut now: ISSDigital at 3, Abaco
// at 1, IssDSF at 2, the others at the asked size.
bool CortaLoteNFSe(const QString& provedor, int contados, int tamanho);
// The seconds between two passes of the consultation phase.
int PausaConsultaNFSe(const QString& provedor);

struct ContextoRpsNFSe {
    QString provedor;          // the engine's provider name ("BHISS", "IssDSF", ...)
    QString perfil;            // the installation profile
    bool homologacao = false;
    QString numeroRps;         // the note's RPS number (the unit's next when it had none)
    QDate hoje;
};

// The special regime after the provider's conversion, and whether it is a
// professional society without rate (nothing of the ISS is sent then).
struct RegimeRpsNFSe {
    int codigo = 0;
    bool sociedadeSemAliquota = false;
};
RegimeRpsNFSe RegimeRpsNFSeNota(const NotaEnvioNFSe& n, const UnidadeEnvioNFSe& u, const QString& provedor);

// The description the NFS-e carries: items, observation and partners (only
// the observation for Ulvest), cut at 2000, the approximate taxes when the
// unit shows them, without accents.
QString DiscriminacaoRpsNFSe(const NotaEnvioNFSe& n, const UnidadeEnvioNFSe& u, const QString& perfil);

// The RPS of a note for its unit's provider.
RpsNFSe MontaRpsNFSe(const NotaEnvioNFSe& n, const UnidadeEnvioNFSe& u, const ContextoRpsNFSe& c);

} // namespace lavrix::invoices
