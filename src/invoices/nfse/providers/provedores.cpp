// The providers the engine speaks, by name, and the plain-part requests.
#include "invoices/nfse/provedorbhiss.h"
#include "invoices/nfse/providers/provedorabaco.h"
#include "invoices/nfse/providers/provedorissdigital.h"
#include "invoices/nfse/providers/provedorissdsf.h"
#include "invoices/nfse/providers/provedorprodam.h"
#include "invoices/nfse/providers/provedorrecife.h"

namespace lavrix::invoices {

// The parts are packed into a request whose other fields keep their defaults, and no key is passed
// on, so the lookup rests on the protocol alone.
PedidoNFSe ProvedorServicoNFSe::consultarLote(const PrestadorNFSe& prestador, const QString& protocolo) const
{
    PedidoConsultaLoteNFSe c;
    c.prestador = prestador;
    c.protocolo = protocolo;
    return consultarLote(c, std::nullopt);
}

PedidoNFSe ProvedorServicoNFSe::consultarPorRps(const PrestadorNFSe& prestador, const QString& numero, const QString& serie,
                                                const QString& tipo) const
{
    ConsultaRpsNFSe c;
    c.prestador = prestador;
    c.numero = numero;
    c.serie = serie;
    c.tipo = tipo;
    return consultarPorRps(c, std::nullopt);
}

// Reason, lot number and verification code are not among these parts and stay at their defaults.
// IssDSF refuses a cancellation with a blank reason, so it needs the overload that takes the whole
// CancelamentoNFSe.
PedidoNFSe ProvedorServicoNFSe::cancelar(const PrestadorNFSe& prestador, const QString& numeroNfse, int municipio,
                                         const QString& codigoCancelamento, const std::optional<xml::SigningKey>& chave) const
{
    CancelamentoNFSe c;
    c.prestador = prestador;
    c.numeroNfse = numeroNfse;
    c.municipio = municipio;
    c.codigoCancelamento = codigoCancelamento;
    return cancelar(c, chave);
}

// Names are compared exactly, so "abaco" finds nothing; an unknown name gives a null pointer that
// the caller must test. Only ISSDigital uses versao: an empty one keeps its default of 2.00, other
// text is passed on as it is.
std::unique_ptr<ProvedorServicoNFSe> criaProvedorServico(const QString& nome, const QString& versao)
{
    if (nome == QStringLiteral("BHISS")) return std::make_unique<ProvedorBHISS>();
    if (nome == QStringLiteral("Recife")) return std::make_unique<ProvedorRecife>();
    if (nome == QStringLiteral("Abaco")) return std::make_unique<ProvedorAbaco>();
    if (nome == QStringLiteral("ISSDigital"))
        return versao.isEmpty() ? std::make_unique<ProvedorISSDigital>() : std::make_unique<ProvedorISSDigital>(versao);
    if (nome == QStringLiteral("IssDSF")) return std::make_unique<ProvedorIssDSF>();
    if (nome == QStringLiteral("Prodam")) return std::make_unique<ProvedorProdam>();
    return nullptr;
}

} // namespace lavrix::invoices
