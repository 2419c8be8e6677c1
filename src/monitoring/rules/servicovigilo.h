#pragma once
// The client of the maker's monitoring server. Every call is a GET on the
// base address, the REST prefix, the method and each argument as one
// percent-encoded path segment; the answer's value is what lies between its
// first "[" and first "]", without double quotes. The wire format (user and
// password in the path) stays inside this client: no URL is ever logged.
// An HTTP status is the caller's warning; a transport failure (no
// connection, time-out, TLS) is thrown as ErroTransporteVigilo, which the
// handler guard takes to the error dialog.
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace lavrix::monitoring {

class ErroTransporteVigilo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where and how the server is reached: installation settings under
// "Vigilo/" (ServidorUrl, ServidorPermiteHttp, CaFile, TribunaisUsuario and
// TribunaisSenha, the latter sealed with the installation key).
struct TransporteVigilo {
    QString base;              // "https://host:port", no final "/"
    bool permiteHttp = false;  // an http:// base is refused unless set
    QString caFile;            // extra trust anchors; empty: the system's
    int timeoutMs = 300000;
};
TransporteVigilo TransporteVigiloInstalacao();

// The court-list account of the installation; nullopt when not set up.
struct ContaVigilo {
    QString usuario, senha;
};
std::optional<ContaVigilo> ContaTribunaisInstalacao();

// One call's outcome (a transport failure throws instead).
struct RespostaVigilo {
    enum class Tipo { Respondida, ErroHttp, Recusada };
    Tipo tipo = Tipo::Recusada;
    int status = 0;
    QString valor;  // Respondida: the answer's one value
    QString recusa; // Recusada: why nothing was sent (for the user)
};

class ServicoVigilo {
public:
    explicit ServicoVigilo(TransporteVigilo transporte = TransporteVigiloInstalacao());

    // GET <base>/datasnap/rest/TServerMethods1/<metodo>/<arg>/<arg>...
    RespostaVigilo chama(const QString& metodo, const QStringList& argumentos) const;

    // validausuariosenha: Respondida with valor "true" validates.
    RespostaVigilo validaUsuarioSenha(const QString& usuario, const QString& senha) const;
    // GetTribunais with the installation's court-list account; Recusada
    // without one.
    RespostaVigilo tribunais() const;

    // The value of an answer: between the first "[" and the first "]",
    // every double quote removed.
    static QString ValorUnico(const QString& corpo);
    // The court list of a GetTribunais value: split at ";", leading blanks dropped.
    static QStringList ListaTribunais(const QString& valor);

private:
    TransporteVigilo m_transporte;
};

} // namespace lavrix::monitoring
