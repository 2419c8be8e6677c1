#pragma once
// A sender configuration for the test SMTP server (STARTTLS under the
// server's certificate, its user and password).
#include "mail/mailhelpers.h"
#include "mail/temail.h"
#include "support/smtpserver.h"

namespace lavrix::test {

inline mail::EmailConfig configEmailTeste(int porta)
{
    mail::MailSettings settings;
    settings.caFile = SmtpTestServer::caFile();
    mail::setMailSettings(settings);
    mail::EmailConfig c;
    c.email = QStringLiteral("agenda@lavrix.test");
    c.smtp = QStringLiteral("127.0.0.1");
    c.porta = porta;
    c.tls = true;
    c.usuario = QStringLiteral("lavrix");
    c.senha = QString::fromUtf8("s3nh@-de-teste");
    return c;
}

} // namespace lavrix::test
