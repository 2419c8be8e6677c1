#pragma once
// The client of the court intimations service, an outside REST service that
// captures court intimations with the firm's intimations logins. JSON in and
// out; the token travels in one "authorization" header. Credentials and
// tokens go only to an https:// host unless the installation allows plain
// HTTP (Intimacoes/PermiteHttp); certificates are always verified
// (Intimacoes/CaFile adds trust anchors). No log line holds a password or a
// token.
#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QString>

namespace lavrix::monitoring {

struct TransporteIntimacoes {
    QString host;              // base address, ending with "/"
    bool permiteHttp = false;
    QString caFile;
};
// The host of the settings row with the installation's transport settings.
TransporteIntimacoes TransporteIntimacoesInstalacao(const QString& host);

// One exchange with the service.
struct RespostaIntimacoes {
    bool enviada = false;    // false: refused before sending (recusa says why)
    bool respondida = false; // the service answered, with any status
    int status = 0;
    QJsonValue data;         // the answer's member "data"
    QString falha;           // transport failure, or the status of a refused answer
    QString recusa;
    bool ok() const { return respondida && status == 200; }
};

// Which call a failure message is for: the texts differ slightly.
enum class ChamadaIntimacoes { Token, Ping, Validacao, Agenda };

// The message shown for a failed call, chosen by the HTTP status; a call
// that got no answer takes the "no connection" texts. `endereco` is the base
// address (sign-in) or the route's address (ping).
QString MensagemFalhaIntimacoes(ChamadaIntimacoes chamada, const RespostaIntimacoes& r, const QString& endereco);
// The log line of a failed schedule call; empty for a status without one.
QString LinhaLogFalhaAgenda(const RespostaIntimacoes& r);

// Whether the token's expiry ("exp" of its base64url payload) is before
// `agoraUtc`; a token whose expiry cannot be read counts as expired.
bool TokenExpirado(const QString& token, const QDateTime& agoraUtc);

class ServicoIntimacoes {
public:
    explicit ServicoIntimacoes(TransporteIntimacoes transporte);

    // POST "authentication/sign-in": the token, or empty with `mensagem`
    // set to the failure's message.
    QString GerarTokenWSIntimacoes(const QString& usuario, const QString& senha, QString* mensagem) const;
    // GET (or POST for another method) of the route, "ping" when empty;
    // logs its start, failure and end. True on status 200, else `mensagem`
    // holds the failure's message.
    bool TestePingWS(const QString& rota, const QString& metodo, QString* mensagem) const;
    // POST "intimation/v1/credentials".
    RespostaIntimacoes validaCredenciais(const QString& token, const QString& cliente, const QString& usuario,
                                         const QString& senha, const QString& tribunal) const;
    // "post", "put" or "delete" on "intimation/v1/schedule".
    RespostaIntimacoes agendamento(const QString& metodo, const QByteArray& corpo, const QString& token) const;

    QString endereco(const QString& rota) const { return m_transporte.host + rota; }

private:
    RespostaIntimacoes envia(const QByteArray& metodo, const QString& rota, const QByteArray& corpo, const QString& token,
                             int leituraMs, int conexaoMs) const;
    TransporteIntimacoes m_transporte;
};

} // namespace lavrix::monitoring
