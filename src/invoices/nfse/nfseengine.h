#pragma once
// The NFS-e engine: one object for the program's run (installed as a
// service at start; see motorNFSe()). It keeps the configuration of the
// current operation, the certificate remembered between calls, and speaks
// to the city hall: each exchange is a SOAP request over TLS with the
// configuration's client certificate, saved (passwords masked) when the
// configuration asks, and its outcome kept as the process state.
#include "core/clock.h"
#include "invoices/nfse/configuracaonfse.h"
#include "invoices/nfse/documentosnfse.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace lavrix::invoices {

// An engine failure the caller reports as it is (its text is the user's).
class ErroNFSe : public std::runtime_error {
public:
    explicit ErroNFSe(const QString& texto) : std::runtime_error(texto.toStdString()) {}
};

// The certificate or its private key cannot be used to sign or connect.
class ErroCertificadoNFSe : public ErroNFSe {
public:
    using ErroNFSe::ErroNFSe;
};

struct TrocaNFSe {
    bool concluida = false;  // the city hall answered (any status)
    bool enviado = false;    // the request body left the machine
    int status = 0;
    QByteArray resposta;
    QString erro;            // why it did not complete
};

class ProvedorServicoNFSe;

// The most RPS one lot may carry.
constexpr int kMaximoRpsLote = 50;
// The published address of an installation key of group NFSe; empty when none.
QString EnderecoPublicadoNFSe(const QString& chave);
// Why a lot of that many RPS cannot be sent (none, or more than 50); empty when it can.
QString MensagemLoteNFSe(qsizetype quantidade);

class NfseEngine {
public:
    ConfiguracaoNFSe configuracao;

    // Kept between calls (Part of the module's state): the XML folder and
    // the certificate chosen or loaded last.
    QString pastaXmlAtual;
    std::optional<CertificadoNFSe> certificadoLembrado;

    // Set for an exchange of a unit whose AlteraTLS is on (HabilitaTLSNFSe):
    // that connection accepts TLS 1.0 and 1.1.
    bool tlsLegado = false;
    // Extra trust anchors for the city hall's certificate (tests); empty: the system's.
    QString arquivoCA;
    int tempoLimiteMs = 120000;
    const core::Clock* relogio = &core::systemClock();

    // The in-memory process state: "enviado" once a request body left the
    // machine, "nao enviado" when it did not; empty before any exchange.
    QString estadoProcesso;

    // The address of the provider's service in the configured environment:
    // the first of the installation settings "NFSe/<provedor>_<ambiente>_<operacao>"
    // (services with one address per operation), "NFSe/<provedor>_<municipio>_<ambiente>"
    // (services with one address per city) and "NFSe/<provedor>_<ambiente>"
    // (ambiente "Producao" or "Homologacao"), else the published address of
    // those keys; throws ErroNFSe when there is none or it is not https.
    QString enderecoServico(const QString& operacao = {}) const;
    QStringList chavesEndereco(const QString& operacao) const;

    // Posts the SOAP envelope to url with the action. operacao names the
    // saved files ("EnviarLoteRps", ...). Throws ErroNFSe when the
    // certificate cannot be opened; a transport failure is an outcome, and
    // so is an answer longer than kTamanhoMaximoRespostaNFSe (refused, its
    // message in erro).
    TrocaNFSe troca(const QString& operacao, const QString& url, const QByteArray& soapAction, const QByteArray& envelope);

    // The operations with the configured provider at its installation
    // address: the request is built (and signed where the provider's layout
    // or the configuration asks), checked against the provider's published
    // schema, exchanged, and its answer read. Throws ErroNFSe for a lot
    // without RPS or with more than 50, a provider this version does not
    // speak, a certificate that does not open, a document the schema
    // refuses (with the schema's messages), a failed exchange (the process
    // state tells whether the request left), an answer that cannot be read
    // or one with a value longer than the invoice's column keeps
    // (ValorForaDaColunaNFSe); nothing leaves the machine before those checks.
    RespostaNFSe enviarLote(const LoteNFSe& lote);
    RespostaNFSe consultarLote(const PedidoConsultaLoteNFSe& consulta);
    RespostaNFSe consultarPorRps(const ConsultaRpsNFSe& consulta);
    RespostaNFSe cancelar(const CancelamentoNFSe& pedido);
    // The same from plain parts (the cancellation in the configured municipality).
    RespostaNFSe consultarLote(const PrestadorNFSe& prestador, const QString& protocolo);
    RespostaNFSe consultarPorRps(const PrestadorNFSe& prestador, const QString& numero, const QString& serie,
                                 const QString& tipo = QStringLiteral("1"));
    RespostaNFSe cancelar(const PrestadorNFSe& prestador, const QString& numeroNfse, const QString& codigoCancelamento);

    // The document with the contents of Senha and FraseSecreta elements
    // replaced by asterisks, also where an envelope carries a document as
    // escaped text (what the saved exchanges hold).
    static QByteArray mascaraSegredos(const QByteArray& xml);

private:
    RespostaNFSe executa(const ProvedorServicoNFSe& provedor, const PedidoNFSe& pedido);
    void salvaTroca(const QString& operacao, const QString& sufixo, const QByteArray& conteudo) const;
};

// The program's engine (installed at start); tells the user and aborts
// quietly when it is not.
NfseEngine& motorNFSe();

} // namespace lavrix::invoices
