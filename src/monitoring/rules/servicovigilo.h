#pragma once
// The client of the maker's monitoring server. Every call is a GET on the
// base address, the REST prefix, the method and each argument as one
// percent-encoded path segment; the answer's value is what lies between its
// first "[" and first "]", without double quotes. The wire format (user and
// password in the path) stays inside this client: no URL is ever logged.
// An HTTP status is the caller's warning; a transport failure (no
// connection, time-out, TLS) is thrown as ErroTransporteVigilo, which the
// handler guard takes to the error dialog.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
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
    bool permiteLoopback = false; // http:// to this workstation (127.0.0.1, localhost, ::1) allowed
    QString caFile;            // extra trust anchors; empty: the system's
    int timeoutMs = 300000;
};
TransporteVigilo TransporteVigiloInstalacao();
// The local monitoring service of the workstation: "Vigilo/ServicoLocalUrl"
// and "Vigilo/ServicoLocalPermiteHttp"; plain HTTP to the loopback address
// is always allowed. Its calls wait 120 s at most.
TransporteVigilo TransporteServicoLocalInstalacao();

// The court-list account of the installation; nullopt when not set up.
struct ContaVigilo {
    QString usuario, senha;
};
std::optional<ContaVigilo> ContaTribunaisInstalacao();
// The case-cover account of the installation ("Vigilo/CapaUsuario" and
// "Vigilo/CapaSenha", sealed); nullopt when not set up.
std::optional<ContaVigilo> ContaCapaInstalacao();

// One call's outcome (a transport failure throws instead).
struct RespostaVigilo {
    enum class Tipo { Respondida, ErroHttp, Recusada };
    Tipo tipo = Tipo::Recusada;
    int status = 0;
    QString valor;  // Respondida: the answer's one value
    QByteArray corpo; // Respondida: the whole answer
    QString recusa; // Recusada: why nothing was sent (for the user)
};

class ServicoVigilo {
public:
    explicit ServicoVigilo(TransporteVigilo transporte = TransporteVigiloInstalacao());

    // GET <base>/datasnap/rest/TServerMethods1/<metodo>/<arg>/<arg>...
    // Extra request headers go with the call.
    RespostaVigilo chama(const QString& metodo, const QStringList& argumentos,
                         const QList<QPair<QByteArray, QByteArray>>& cabecalhos = {}) const;

    // validausuariosenha: Respondida with valor "true" validates.
    RespostaVigilo validaUsuarioSenha(const QString& usuario, const QString& senha) const;
    // GetTribunais with the installation's court-list account; Recusada
    // without one.
    RespostaVigilo tribunais() const;
    // gerarGraficoFaturamento: the account's billing figures of a month. The
    // headers usuario, senha (scrambled by CryptAvancada "C"), datainicial
    // and datafinal ("yyyymmdd"); 120 s at most. The whole answer is in corpo.
    RespostaVigilo gerarGraficoFaturamento(const ContaVigilo& conta, const QDate& inicio, const QDate& fim) const;
    // InfoCapaProcesso (local service): the case cover of the process number
    // as typed, one path segment; 120 s at most. valor "true": no cover.
    RespostaVigilo InfoCapaProcesso(const ContaVigilo& contaCapa, const QString& processo) const;

    // The value of an answer: between the first "[" and the first "]",
    // every double quote removed.
    static QString ValorUnico(const QString& corpo);
    // The court list of a GetTribunais value: split at ";", leading blanks dropped.
    static QStringList ListaTribunais(const QString& valor);

private:
    TransporteVigilo m_transporte;
};

} // namespace lavrix::monitoring
