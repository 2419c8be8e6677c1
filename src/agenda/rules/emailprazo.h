#pragma once
// The e-mail about a deadline: its preparation (recipient, subject, body
// with the client's text) and "E-mail (prazo)", which mails the deadline to
// a lawyer and then hands it over to that lawyer.
#include "agenda/rules/delegacaoprazo.h"
#include "mail/mailhelpers.h"
#include "platform/db/database.h"

#include <QString>
#include <optional>

namespace lavrix::agenda {

struct EmailPrazo {
    QString destinatario, assunto, corpo;
};

// The e-mail of deadline ident to lawyer advogado with the client's text 1
// ("E-mail (prazo)") or 2 ("E-mail (pasta)"). nullopt, after telling the
// user, when the lawyer has no e-mail.
std::optional<EmailPrazo> PreparaEMail(db::Database& db, int ident, int escolhaTexto, const QString& advogado);

enum class ResultadoEmailPrazo {
    Recusado,    // the user may not hand the deadline over (told)
    NaoEnviado,  // the server refused or could not be reached (told); nothing changed
    Enviado,     // sent; the deadline stays (a back-office order)
    Repassado,   // sent and handed over to the lawyer
};

// Sends the prepared e-mail with the sender's configuration and then, unless
// the deadline is a back-office order while BackOfficeDeProvidencia is on,
// hands it to the lawyer (prazo_lido 1, "Em Execucao", the lawyer, and the
// history line) in one transaction. A user whom the delegation's access
// checks refuse is told and nothing is sent.
ResultadoEmailPrazo EnviaEmailPrazo(db::Database& db, int ident, const QString& advogado, const EmailPrazo& email,
                                    const mail::EmailConfig& config, const QStringList& anexos,
                                    const OpcoesDelegacao& opcoes);

} // namespace lavrix::agenda
