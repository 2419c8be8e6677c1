#pragma once
// The HTTP exchanges of the publication providers' web services: a GET that
// expects JSON (with the provider error mapping below), a plain GET of a
// prepared transport and a POST whose content type follows the body's kind.
// It knows nothing about publications: the caller prepares the transport
// (address, time-outs, credentials) from the installation's provider
// settings and hands it over.
#include "platform/net/httpclient.h"

#include <QString>
#include <stdexcept>

namespace lavrix::publications {

// A failure of ExecutaGet that the error mapping does not cover (no
// connection, time-out): it reaches the caller.
class ErroTransporte : public std::runtime_error {
public:
    explicit ErroTransporte(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// What a caller prepares before an exchange.
struct TransportePublicador {
    QString url;
    QString usuario;          // HTTP Basic authentication when not empty
    QString senha;
    int timeoutMs = 300000;   // connect, send and receive
    QString caFile;           // extra trust anchors (installation setting)
    // The exchange carries a secret (credentials, a key in the address or a
    // password in the body); over plain HTTP it is refused unless allowed.
    bool credenciado = false;
    bool permiteHttp = false;
};

class TPublicador {
public:
    // GET of url with JSON headers (user agent, Accept and Content-Type).
    // Throws ErroTransporte when the exchange itself fails.
    void ExecutaGet(const TransportePublicador& cliente, const QString& url, QString& resposta, QString& erro);
    // GET of the transport's address.
    void ExecutaGetReqResp(const TransportePublicador& transporte, QString& resposta, QString& erro);
    // POST of the body to the transport's address, content type by kind.
    void ExecutaPost(const TransportePublicador& transporte, const QString& tipo, const QString& corpo, QString& resposta,
                     QString& erro);
    // The Content-Type header line of a POST of the kind, compared exactly.
    static QByteArray AntesDoPost(const QString& tipo);
    QString tipoConteudo() const { return m_tipoConteudo; }

    // The answer and error text of ExecutaGet for a completed exchange:
    // erroProtocolo is the client's refusal of the status.
    struct Resultado {
        QString resposta;
        QString erro;
    };
    static Resultado ResultadoGet(bool erroProtocolo, int codigo, const QString& corpo);
    // Whether ExecutaGet's client refuses the status (any but 2xx and 401).
    static bool ErroProtocolo(int codigo);

    // The refusal of a secret over plain HTTP; empty when the exchange may go.
    static QString RecusaHttp(const TransportePublicador& transporte);
    // The exchange's message for a status outside 2xx.
    static QString MensagemStatus(int codigo, const QByteArray& corpo);

private:
    QString m_tipoConteudo;
};

// The installation's provider settings (group [Publicacoes]).
namespace enderecos {
// Service address of a provider ("Snap", "AASP", "AASPHomologacao",
// "PubOnline", "Kurier", "RodOdu", "Advise"), without a final "/".
QString Endereco(const QString& provedor);
// The RodOdu service's namespace.
QString NamespaceRodOdu();
// Whether credentials may go over plain HTTP to the provider.
bool PermiteHttp(const QString& provedor);
// The extra CA file of the provider exchanges (empty: the system's store).
QString ArquivoCA();
// A transport of the provider's settings for the address.
TransportePublicador Transporte(const QString& provedor, const QString& url, bool credenciado);
} // namespace enderecos

} // namespace lavrix::publications
