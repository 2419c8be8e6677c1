#pragma once
// The rules of the mail screen: the defaults of a new configuration, the
// bank-slip template's placeholders, the sender text, the field check of a
// configuration and the body kept in the history.
#include "mail/mailhelpers.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::integrations {

// A placeholder offered for the bank-slip template: the list's item and the
// text it inserts.
struct CampoBoleto {
    QString item;
    QString texto;
};
const QList<CampoBoleto>& camposBoleto();

// The standard closing text and the bank-slip template of a new screen.
QString mensagemPadraoInicial();
QString mensagemBoletoInicial();

// The template after adding a placeholder at the caret: an invoice
// placeholder ("NF" in it) goes inside "{DADOSNF}" lines appended when the
// template has none yet; any other is inserted between blanks at the caret.
struct InsercaoBoleto {
    QString texto;
    int cursor = 0; // the caret after the insertion
};
InsercaoBoleto adicionaTextoBoleto(const QString& modelo, int cursor, const QString& campo);

// The read-only sender text of the send tab: the sender's name, then the
// configuration's user and unit between " ( " and " ) " when it has them.
QString textoEmitente(const mail::EmailConfig& config);

// The fields of the configuration being edited, as typed.
struct CamposConfigEmail {
    QString email;
    QString smtp;
    QString usuario;
    QString senha;
    QString porta;
    bool senhaGuardada = false; // the edited row already holds a password
};
enum class CampoConfigEmail { Email, Smtp, Usuario, Senha, Porta };
struct FalhaConfigEmail {
    CampoConfigEmail campo;
    QString mensagem;
};
// Every check runs; a port that is not a number ends the check with its
// conversion error. A blank password passes when the edited row keeps one.
struct ChecagemConfigEmail {
    QList<FalhaConfigEmail> falhas;
    QString erroConversao;
    bool ok() const { return falhas.isEmpty() && erroConversao.isEmpty(); }
};
ChecagemConfigEmail validaCamposConfig(const CamposConfigEmail& campos);

// The checks of a send from the screen, in order; empty when it may go.
enum class CampoEnvio { Nenhum, Destinatario, Assunto };
struct ChecagemEnvio {
    QString mensagem;          // empty: may send
    bool erro = true;          // an error (else a warning)
    CampoEnvio foco = CampoEnvio::Nenhum;
};
ChecagemEnvio validaEnvio(const mail::EmailConfig& config, const QString& destinatario, const QString& assunto);

// The checks of "Testar" after the field check, in order; empty when it may go.
QString validaTeste(const QString& destinatario, const QString& assunto, bool usuarioEscolhido);

} // namespace lavrix::integrations

namespace lavrix::integrations {
// "Testar": one part, the standard closing text, sent with the edited
// configuration to the test address. Answers the error text (empty: sent).
QString enviaTesteConfig(const mail::EmailConfig& config, const QString& destinatario, const QString& assunto);
} // namespace lavrix::integrations
