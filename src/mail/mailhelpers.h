#pragma once
// The mail helpers of the shared routines: the address check and the
// general entry through which screens send an e-mail with the logged
// user's mail configuration.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <type_traits>

namespace lavrix::mail {

// True when every address of the text is acceptable: each ";"-separated
// address (trimmed) holds "@" and "." and only 0-9, a-z (case ignored), ".",
// "-", "_" and "@". With warn, each rejected address is reported
// ("E-mail <address> inválido."). An empty text is false; a text of
// separators only is true. Never throws.
bool ValidaEmail(const QString& addresses, bool warn);

// What a screen asks to send.
struct PedidoEmail {
    QString destinatario;
    QString assunto;
    QString corpo;
    QString unidade;      // business unit whose configuration applies; empty: the session's
    QStringList anexos;   // full paths, in order
    QStringList tiposAnexos; // MIME type of each attachment, same order; missing or empty: from the file name
    QString modulo;       // origin tag, kept in the history row
    QString identificacao; // record key, kept in the history row
    bool automatico = false;   // send at once, without showing the mail screen
    bool confirmacao = false;  // ask for a read receipt
    // The body already ends with the standard closing text (the mail
    // screen appends it to its body when it opens).
    bool comFechamento = false;
    // The attachments as the history lists them; empty: the files' names.
    QStringList rotulosAnexos;
};

// A sender configuration of the main program (Rirod_EmailConfig), with the
// password in clear (in memory only).
struct EmailConfig {
    int codigo = 0;
    QString email;
    QString smtp;
    QString usuario;
    QString senha;
    int porta = 0;
    bool ssl = false;
    bool tls = false;
    QString nomeEmitente;
    QString mensagem;        // standard closing text
    QString mensagemBoleto;
    QString assuntoBoleto;
    QString emailBoletoConf;
    QString usuarioLavrix;   // empty: all users
    QString unidade;         // empty: all units
};

// The configuration that applies to a user in a unit: the user's row for
// the unit, then the user's row without unit, then the all-users row for
// the unit, then the all-users row without unit (without a unit: the user's
// row, then the all-users row without unit). Empty user: all-users rows
// only. Within one step the lowest code wins.
std::optional<EmailConfig> buscaConfigEmail(db::Database& db, const QString& usuario, const QString& unidade);
std::optional<EmailConfig> leConfigEmail(db::Database& db, int codigo);
// Saves a configuration (the password sealed, never stored in clear). With
// substituir > 0 that row is replaced in the same transaction; the saved
// row always gets a new code, which is returned.
int gravaConfigEmail(db::Database& db, const EmailConfig& config, int substituir = 0);

// One history row of Rirod_EnvioEmail for a mail the program sent (or
// failed to send). Returns its code.
int GravarHistEnvioEmail(db::Database& db, const PedidoEmail& pedido, const QString& mensagem, bool erro,
                         const QString& mensagemErro);

struct ResultadoEnvio {
    bool enviado = false;
    QString erro;       // the error text when not sent
    int historico = 0;  // code of the history row
};

// The SMTP exchange of a request on its own, without the database, so that
// a worker thread may run it: the body (with the standard closing text
// unless the request already holds it), two empty parts and the program's
// signature lines, the existing attachments, the read receipt (to the
// configuration's confirmation address for bank-slip manager mails). The
// history body comes with it for registraEnvio.
struct EnvioSmtp {
    bool enviado = false;
    QString erro;       // the error text when not sent
    QString historico;  // the history row's body: the body and the attachment list
};
EnvioSmtp enviaSmtp(const EmailConfig& config, const PedidoEmail& pedido);
// Writes the history row of a send made with enviaSmtp.
ResultadoEnvio registraEnvio(db::Database& db, const PedidoEmail& pedido, const EnvioSmtp& envio);

// Sends a request with a configuration, as the mail screen does: the body,
// the standard closing text and the program's signature lines, the
// attachments, the read receipt (to the configuration's confirmation
// address for bank-slip manager mails); every attempt is recorded in the
// history, a failure to connect included.
ResultadoEnvio enviaComConfig(db::Database& db, const EmailConfig& config, const PedidoEmail& pedido);

// The mail screen, when the program has one: shows the request (or, when
// automatic, sends it at once without showing itself) and answers whether
// the mail went.
using TelaEnvioEmail = std::function<bool(const PedidoEmail&)>;
void setTelaEnvioEmail(TelaEnvioEmail tela);
// A stand-in that answers nothing (a test's recorder): taken as not sent.
template <class F>
    requires std::is_void_v<std::invoke_result_t<F&, const PedidoEmail&>>
void setTelaEnvioEmail(F tela)
{
    setTelaEnvioEmail(TelaEnvioEmail([tela = std::move(tela)](const PedidoEmail& p) mutable {
        tela(p);
        return false;
    }));
}

// Opens the mail screen filled with the request. Without a mail screen an
// automatic request is sent at once with the configuration of the session's
// user and the request's unit (the session's unit when empty); an
// interactive one is refused with a message. Answers whether the mail
// went (the screen's answer when it is shown).
bool EnviaEmailGeral(const QString& destinatario, const QString& assunto, const QString& corpo,
                     const QString& unidade, const QStringList& anexos, const QString& modulo,
                     const QString& identificacao, bool automatico, bool confirmacao);

} // namespace lavrix::mail
