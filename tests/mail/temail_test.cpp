// TEmail against a real SMTP server on 127.0.0.1 (aiosmtpd with STARTTLS,
// TLS from the first byte and AUTH under a test certificate).
#include "mail/temail.h"
#include "support/smtpserver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix::mail;
using lavrix::test::SmtpTestServer;

namespace {

// Creates any folders contained in the name, as in "fotos.JPG/assinatura.png", and returns the
// full path. The file is closed on return, so the content can be read at once.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& data)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
    return path;
}

// Written in hexadecimal to match the digest the server reports for a part.
QString sha(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Repeatable test content: seed 1 starts with 7, 38, 69. As 31 is odd, any 256 bytes in a row
// contain every value once, so zeros, line ends and high bytes all pass through the encoding.
// Another seed shifts the sequence and gives different content.
QByteArray binary(int n, int seed)
{
    QByteArray b(n, 0);
    for (int i = 0; i < n; ++i) b[i] = char((i * 31 + seed * 7) & 0xff);
    return b;
}

// Sets up a sender for the test server. One flag chooses between STARTTLS and TLS from the first
// byte, so the two are not on together.
void manual(TEmail& e, const SmtpTestServer& s, bool starttls = true)
{
    e.Host = QStringLiteral("127.0.0.1");
    e.Porta = s.port();
    e.TSL = starttls;
    e.SSL = !starttls;
    e.Usuario = QStringLiteral("lavrix");
    e.Senha = QStringLiteral("s3nh@-de-teste");
    e.CaFile = SmtpTestServer::caFile();
    // The spaces are there on purpose: the server must see the address without them.
    e.EmailEmitente = QStringLiteral(" escritorio@lavrix.test ");
}

// Gives an empty list when the file cannot be opened, so a missing log shows up as a wrong line
// count. Empty parts are skipped because the last line end would otherwise count as one more line.
QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Fills in most of what a message can carry, sends it, and then checks it layer by layer as the
// server parsed it: envelope, headers, structure of the parts, and the bytes of each file.
TEST(TEmail, MessageWithTwoRecipientsInlineImageAndAttachmentArrivesWhole)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    QTemporaryDir dir;
    // Different sizes and seeds give each file its own digest, so swapped parts would be noticed.
    const QByteArray logo = binary(3000, 1);
    const QByteArray photo = binary(5000, 2);
    const QByteArray report = binary(20000, 3);

    TEmail e;
    manual(e, server);
    e.EmailEmitenteNome = QStringLiteral("Advocacia São João & Associados");
    // Holds two addresses with stray spaces and a closing ";". The first is expected in To and the
    // second in Cc, and the empty piece after the last ";" must not become a recipient.
    e.EmailDestinatario = QStringLiteral(" cliente@exemplo.test ; copia@exemplo.test ;");
    e.Assunto = QStringLiteral("Notificação de audiência — ação nº 123 (decisão do juízo)");
    e.MensHTML = true;
    e.PediConfirmacao = true;
    e.EmailConfirmacao = QStringLiteral("recibos@lavrix.test");
    e.setDelimitadorMSG(QStringLiteral("ABC"));
    e.MensagemEmail(QStringLiteral("Prezado cliente, segue a petição."), QStringLiteral("p"), QStringLiteral("p"),
                    QStringLiteral("color: red"));
    e.MensagemEmail(QStringLiteral("Atenciosamente."));
    // The extension is in capitals and must still be recognised as a bitmap. The flag true asks
    // for the image to be shown in the body.
    e.AdicionarAnexo(writeFile(dir, QStringLiteral("logo.BMP"), logo), true);
    e.AdicionarAnexo(writeFile(dir, QStringLiteral("foto.jpg"), photo), false);
    // A name made of spaces counts as none given: the list keeps it empty, and the part takes the
    // name of the file itself.
    e.AdicionarAnexo(writeFile(dir, QStringLiteral("relatório de custas.pdf"), report), false, QStringLiteral("  "));
    e.AdicionarAnexo(dir.filePath(QStringLiteral("nao-existe.pdf")), false); // skipped
    ASSERT_EQ(e.ListaAnexos().size(), 3);
    EXPECT_TRUE(e.ListaAnexos().at(2).NomeAnexo.isEmpty());

    // Starts with old text in it, to show that a successful send empties it.
    QString retorno = QStringLiteral("anterior");
    ASSERT_TRUE(e.EnviarEmail(retorno)) << retorno.toStdString();
    EXPECT_TRUE(retorno.isEmpty());
    ASSERT_TRUE(server.waitForMessages(1));
    const QJsonObject m = server.messages().first();

    EXPECT_TRUE(m[QLatin1String("tls")].toBool());
    EXPECT_EQ(m[QLatin1String("auth_user")].toString(), QStringLiteral("lavrix"));
    EXPECT_EQ(m[QLatin1String("envelope_from")].toString(), QStringLiteral("escritorio@lavrix.test"));
    // The envelope lists everyone the message is delivered to, while the To and Cc headers checked
    // next show how the two addresses were divided.
    EXPECT_EQ(m[QLatin1String("envelope_to")].toArray(),
              QJsonArray({QStringLiteral("cliente@exemplo.test"), QStringLiteral("copia@exemplo.test")}));
    EXPECT_EQ(m[QLatin1String("to")].toArray(), QJsonArray({QStringLiteral("cliente@exemplo.test")}));
    EXPECT_EQ(m[QLatin1String("cc")].toArray(), QJsonArray({QStringLiteral("copia@exemplo.test")}));
    // Accents, the long dash and the ordinal sign must survive the encoding of the header.
    EXPECT_EQ(m[QLatin1String("subject")].toString(), e.Assunto);
    EXPECT_EQ(m[QLatin1String("from_name")].toString(), e.EmailEmitenteNome);
    EXPECT_EQ(m[QLatin1String("from_address")].toString(), QStringLiteral("escritorio@lavrix.test"));
    EXPECT_EQ(m[QLatin1String("notification_to")].toString(), QStringLiteral("recibos@lavrix.test"));
    EXPECT_TRUE(m[QLatin1String("defects")].toArray().isEmpty());

    const QJsonArray parts = m[QLatin1String("parts")].toArray();
    // Six parts in the order the server walks them: mixed, related, the HTML, the inline image,
    // and the two attachments. The indexes used below rely on this order.
    ASSERT_EQ(parts.size(), 6);
    auto part = [&](int i, const char* key) { return parts.at(i).toObject()[QLatin1String(key)].toString(); };
    EXPECT_EQ(part(0, "content_type"), QStringLiteral("multipart/mixed"));
    EXPECT_EQ(part(1, "content_type"), QStringLiteral("multipart/related"));
    EXPECT_EQ(part(2, "content_type"), QStringLiteral("text/html"));
    // Lines end in CR LF on the wire, so they are brought to a single line feed before being
    // compared with the expected text.
    const QString html = part(2, "text").replace(QLatin1String("\r\n"), QLatin1String("\n"));
    EXPECT_TRUE(html.contains(QStringLiteral("|ABCI\n<p style=\"color: red\">\nPrezado cliente, segue a petição.\n</p>\n"
                                             "Atenciosamente.\n|ABCF\n")))
        << html.toStdString();
    // The image line follows the closing html tag, and its cid matches the Content-ID of the image
    // part, which is how the two are joined.
    EXPECT_TRUE(html.contains(QStringLiteral("</html> \n<center><IMG SRC=\"cid:logo.BMP\"></center>\n<br>")));
    EXPECT_EQ(part(3, "content_type"), QStringLiteral("image/bmp"));
    EXPECT_EQ(part(3, "disposition"), QStringLiteral("inline"));
    EXPECT_EQ(part(3, "content_id"), QStringLiteral("<logo.BMP>"));
    // Comparing digests shows that the file arrived byte for byte after encoding and decoding.
    EXPECT_EQ(part(3, "sha256"), sha(logo));
    EXPECT_EQ(part(4, "content_type"), QStringLiteral("image/jpeg"));
    EXPECT_EQ(part(4, "disposition"), QStringLiteral("attachment"));
    EXPECT_EQ(part(4, "filename"), QStringLiteral("foto.jpg"));
    EXPECT_EQ(part(4, "sha256"), sha(photo));
    EXPECT_EQ(part(5, "content_type"), QStringLiteral("application/pdf"));
    EXPECT_EQ(part(5, "disposition"), QStringLiteral("attachment"));
    EXPECT_EQ(part(5, "filename"), QStringLiteral("relatório de custas.pdf"));
    EXPECT_EQ(part(5, "sha256"), sha(report));
}

// Works on the body without a server: the same object is looked at as plain text, with and without
// the frame, and then as HTML.
TEST(TEmail, BodyLinesFollowTheFrameDelimiterAndImages)
{
    QTemporaryDir dir;
    TEmail e;
    e.MensagemEmail(QStringLiteral("um"), QStringLiteral("b"), QStringLiteral("b"));
    e.MensagemEmail(QStringLiteral("dois"));
    // Without the frame the parts stand alone, one per line, tags dropped.
    EXPECT_EQ(e.linhasCorpo(), QStringList({QStringLiteral("um"), QStringLiteral("dois"), QString()}));
    e.setDelimitadorMSG(QStringLiteral("X"));
    EXPECT_EQ(e.linhasCorpo().first(), QStringLiteral("|XI"));
    // The frame puts "|XI" at 0, moves "um" and "dois" to 1 and 2, and closes with "|XF" at 3.
    EXPECT_EQ(e.linhasCorpo().at(3), QStringLiteral("|XF"));
    // An empty delimiter takes the frame away again, so the first text is back at the top.
    e.setDelimitadorMSG(QString());
    EXPECT_EQ(e.linhasCorpo().first(), QStringLiteral("um"));

    // A folder named like an image counts; the content ID given by the
    // caller is the one the image line refers to.
    e.MensHTML = true;
    // The content ID is given with spaces around it, and the image line must refer to it as "sig".
    e.AdicionarAnexo(writeFile(dir, QStringLiteral("fotos.JPG/assinatura.png"), "x"), true, QStringLiteral(" sig "));
    const QStringList l = e.linhasCorpo();
    EXPECT_EQ(l.mid(0, 7), QStringList({QStringLiteral("<html>"), QStringLiteral("<head>"),
                                        QStringLiteral("  <meta http-equiv=\"content-type\" content=\"text/html; "
                                                       "charset=ISO-8859-1\"> "),
                                        QStringLiteral("</head>"), QStringLiteral("<body>"), QStringLiteral("<h4> "),
                                        QStringLiteral("<br>")}));
    // The tag dropped in plain text appears here for the same message: tags are decided when the
    // lines are built, not when the text is added.
    EXPECT_EQ(l.at(7), QStringLiteral("<b>"));
    // Counted from the end, because the number of lines before depends on the messages added.
    EXPECT_EQ(l.mid(l.size() - 5), QStringList({QStringLiteral("</h4>"), QStringLiteral("</body>"),
                                                QStringLiteral("</html> "),
                                                QStringLiteral("<center><IMG SRC=\"cid:sig\"></center>"),
                                                QStringLiteral("<br>")}));
    // The message's body says ISO-8859-1 when it fits, UTF-8 otherwise.
    EXPECT_TRUE(e.montarMensagem().contains("charset=ISO-8859-1"));
    // The euro sign does not exist in ISO-8859-1, so this one character moves the message to
    // UTF-8.
    e.MensagemEmail(QStringLiteral("€"));
    const QByteArray utf8 = e.montarMensagem();
    EXPECT_TRUE(utf8.contains("text/html; charset=UTF-8"));
    // The search covers the whole message, so the charset line inside the HTML must not keep the
    // old name in readable form either.
    EXPECT_FALSE(utf8.contains("ISO-8859-1"));
}

// Separates what belongs to one message from what stays on the object. Reusing an object after
// Limpar means setting host, port and security again, but not the sender's name, the confirmation
// address or the delimiter.
TEST(TEmail, LimparKeepsSenderNameConfirmationAndDelimiter)
{
    TEmail e;
    e.Host = QStringLiteral("h");
    e.Porta = 25;
    e.EmailEmitenteNome = QStringLiteral("Nome");
    e.EmailConfirmacao = QStringLiteral("conf@x.test");
    e.setDelimitadorMSG(QStringLiteral("D"));
    e.MensHTML = e.SSL = e.TSL = e.PediConfirmacao = true;
    e.ConfiguracaoAutomatica = TipoEmail::tGmail;
    e.MensagemEmail(QStringLiteral("m"));
    e.Copia = {QStringLiteral("c@x.test")};
    e.Limpar();
    EXPECT_TRUE(e.Host.isEmpty());
    EXPECT_EQ(e.Porta, 0);
    EXPECT_TRUE(e.ListaMensagem().isEmpty());
    EXPECT_TRUE(e.Copia.isEmpty());
    EXPECT_FALSE(e.MensHTML || e.SSL || e.TSL || e.PediConfirmacao);
    // The preset falls back to manual, which takes its server from Host and Porta, both emptied
    // above.
    EXPECT_EQ(e.ConfiguracaoAutomatica, TipoEmail::tManual);
    EXPECT_EQ(e.EmailEmitenteNome, QStringLiteral("Nome"));
    EXPECT_EQ(e.EmailConfirmacao, QStringLiteral("conf@x.test"));
    // The delimiter is read back with the bar that the frame lines begin with.
    EXPECT_EQ(e.delimitadorMSG(), QStringLiteral("|D"));
}

// A refused login is an ordinary result: false, with the reason in the text. The same object then
// sends with the right password, so the failed attempt must leave nothing behind.
TEST(TEmail, RefusedLoginGivesTheErrorTextAndALaterSendIsUnaffected)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    TEmail e;
    manual(e, server);
    e.Senha = QStringLiteral("errada");
    e.EmailDestinatario = QStringLiteral("cliente@exemplo.test");
    e.Assunto = QStringLiteral("teste");
    e.MensagemEmail(QStringLiteral("corpo"));
    QString retorno;
    EXPECT_FALSE(e.EnviarEmail(retorno));
    // The server's reply is kept in full after the fixed beginning, with its code.
    EXPECT_EQ(retorno, QStringLiteral("Erro ao conectar no email : 535 5.7.8 Authentication credentials invalid"));

    e.Senha = QStringLiteral("s3nh@-de-teste");
    EXPECT_TRUE(e.EnviarEmail(retorno));
    EXPECT_TRUE(retorno.isEmpty());
    // One message is awaited for two attempts, since the refused one delivered nothing.
    EXPECT_TRUE(server.waitForMessages(1));
}

// Failure to connect is reported by an exception, unlike a refused login, which returns false. A
// caller must be ready for both.
TEST(TEmail, UnreachableServerAndUntrustedCertificateAreConnectionErrors)
{
    TEmail e;
    e.Host = QStringLiteral("127.0.0.1");
    e.Porta = lavrix::test::closedPort();
    e.EmailEmitente = QStringLiteral("a@lavrix.test");
    e.EmailDestinatario = QStringLiteral("b@lavrix.test");
    e.MensagemEmail(QStringLiteral("x"));
    QString retorno;
    try {
        e.EnviarEmail(retorno);
        // Reached only if the call returns normally, which would mean the failure was not thrown.
        FAIL() << "no exception";
    } catch (const EmailConnectionError& err) {
        // The text after the port comes from the system and varies, so the comparison stops before
        // it.
        EXPECT_TRUE(err.text().startsWith(
            QStringLiteral("Não foi possível conectar ao servidor de e-mail 127.0.0.1:%1 : ").arg(e.Porta)))
            << err.text().toStdString();
    }

    // The certificate is verified: a server the client does not trust never
    // receives the password.
    SmtpTestServer server;
    ASSERT_TRUE(server.isRunning());
    TEmail untrusted;
    manual(untrusted, server);
    // The authority file is the one thing taken away from a setup that works in the other tests,
    // so the failure can be laid to the certificate.
    untrusted.CaFile.clear();
    untrusted.EmailDestinatario = QStringLiteral("b@lavrix.test");
    untrusted.MensagemEmail(QStringLiteral("x"));
    // A certificate that cannot be verified gives the same exception type as a server that cannot
    // be reached.
    EXPECT_THROW(untrusted.EnviarEmail(retorno), EmailConnectionError);
    EXPECT_TRUE(server.messages().isEmpty());
}

// Covers TLS from the first byte, and uses the same send to fix the wording of the log.
TEST(TEmail, ImplicitTlsAndTheManualLogLines)
{
    SmtpTestServer::Options o;
    o.mode = SmtpTestServer::Mode::Implicit;
    SmtpTestServer server(o);
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    QTemporaryDir logDir;
    TEmail e;
    // False turns SSL on and TSL off, in step with the server's implicit mode.
    manual(e, server, false);
    e.LogAtivar = true;
    e.LogDiretorio = logDir.path();
    e.LogNomeArquivo = QStringLiteral("LavrixMail");
    e.EmailDestinatario = QStringLiteral("cliente@exemplo.test");
    e.MensagemEmail(QStringLiteral("x"));
    QString retorno;
    ASSERT_TRUE(e.EnviarEmail(retorno)) << retorno.toStdString();
    ASSERT_TRUE(server.waitForMessages(1));
    EXPECT_TRUE(server.messages().first()[QLatin1String("tls")].toBool());

    const QStringList log = readLines(logDir.filePath(QStringLiteral("LavrixMail.log")));
    // One line is written for the attempt and one for the connection made.
    ASSERT_EQ(log.size(), 2);
    // In the manual log flags are numbers, with -1 for true and 0 for false; the presets in the
    // next test write Sim and Não.
    EXPECT_TRUE(log.at(0).endsWith(
        QStringLiteral(" [ LogEmail ] : Email->127.0.0.1 | Porta:%1 | TLS:0 | SSL:-1 | SSLMode:Client | SSLMethod:v23")
            .arg(server.port())))
        << log.at(0).toStdString();
    EXPECT_TRUE(log.at(1).endsWith(QStringLiteral(" [ LogEmail ] : Manual->Conectado")));
    // The time stamp takes 19 characters: ten for the date, a space, and eight for the time.
    EXPECT_EQ(log.at(0).indexOf(QLatin1String(" [ LogEmail ]")), 19); // dd/mm/yyyy hh:mm:ss
}

// Points the hosts of the presets at the local server, so each one runs its real connection code
// without leaving the machine.
TEST(TEmail, ProviderPresetsUseTheirHostSettingOverStartTls)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    MailSettings settings;
    // The port is part of the host setting. The log lines expected below show it split off again.
    const QString host = QStringLiteral("127.0.0.1:%1").arg(server.port());
    settings.gmailHost = settings.yahooHost = settings.office365Host = host;
    settings.caFile = SmtpTestServer::caFile();
    setMailSettings(settings);
    QTemporaryDir logDir;
    // Each case gives a preset and the two log endings it must produce, where %1 stands for the
    // server's port. Two presets write the same label and are told apart by their log files.
    const struct {
        TipoEmail tipo;
        QString antes;
        QString depois;
    } cases[] = {
        {TipoEmail::tGmail, QStringLiteral("GMail->127.0.0.1 | Porta:%1 | TLS:Sim"), QStringLiteral("GMail->Conectado")},
        {TipoEmail::tYahoo, QStringLiteral("Yahoo->127.0.0.1 | Porta:%1 | TLS:Sim"), QStringLiteral("Yahoo->Conectado")},
        {TipoEmail::tOffice365, QStringLiteral("Office35->127.0.0.1 | Porta:%1 | TLS:Não | SSL:Sim"),
         QStringLiteral("Office35->Conectado")},
        {TipoEmail::tOffice365Ip, QStringLiteral("Office35->127.0.0.1 | Porta:%1 | TLS:Não | SSL:Sim"),
         QStringLiteral("Office35->Conectado")},
    };
    int n = 0;
    for (const auto& c : cases) {
        TEmail e;
        e.ConfiguracaoAutomatica = c.tipo;
        // Names under .invalid do not resolve, so a send that works proves that the preset's host
        // was used and not this one.
        e.Host = QStringLiteral("nao-usado.invalid");
        e.Usuario = QStringLiteral("lavrix");
        e.Senha = QStringLiteral("s3nh@-de-teste");
        e.EmailEmitente = QStringLiteral("a@lavrix.test");
        e.EmailDestinatario = QStringLiteral("b@lavrix.test");
        e.MensagemEmail(tipoEmailName(c.tipo));
        e.LogAtivar = true;
        e.LogDiretorio = logDir.path();
        // A log file for each preset keeps the count of two lines true for every case.
        e.LogNomeArquivo = tipoEmailName(c.tipo);
        QString retorno;
        EXPECT_TRUE(e.EnviarEmail(retorno)) << tipoEmailName(c.tipo).toStdString() << retorno.toStdString();
        ++n;
        const QStringList log = readLines(logDir.filePath(tipoEmailName(c.tipo) + QStringLiteral(".log")));
        ASSERT_EQ(log.size(), 2);
        EXPECT_TRUE(log.at(0).endsWith(c.antes.arg(server.port()))) << log.at(0).toStdString();
        EXPECT_TRUE(log.at(1).endsWith(c.depois));
    }
    resetMailSettings();
    // The number of sends is counted in the loop, so the wait follows the table when a case is
    // added.
    ASSERT_TRUE(server.waitForMessages(n));
    // The connection must be encrypted for all the presets, including those whose log line says
    // TLS:Não.
    for (const QJsonObject& m : server.messages()) EXPECT_TRUE(m[QLatin1String("tls")].toBool());
}

// The other variant of the class differs in its error texts, in how it places recipients, and in
// how it picks the body type.
TEST(TEmail, ProgramVariantErrorTextsAndRecipients)
{
    SmtpTestServer::Options o;
    // Makes the server refuse one address and accept the others, so a send can succeed in part.
    o.rejectRecipients = {QStringLiteral("recusado@exemplo.test")};
    SmtpTestServer server(o);
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();

    TEmail e(Variante::Programa);
    manual(e, server);
    e.Senha = QStringLiteral("errada");
    e.EmailDestinatario = QStringLiteral("a@exemplo.test");
    e.MensagemEmail(QStringLiteral("texto simples"));
    QString retorno;
    EXPECT_FALSE(e.EnviarEmail(retorno));
    // Here the extended status comes first on a line of its own, followed by the whole reply. The
    // default variant gives the reply on a single line after other words.
    EXPECT_EQ(retorno, QStringLiteral("Erro Login : 5.7.8\r\n535 5.7.8 Authentication credentials invalid"));

    // Every address stands in To; a refused copy makes the result false but
    // the others receive the message.
    e.Senha = QStringLiteral("s3nh@-de-teste");
    e.EmailDestinatario = QStringLiteral("a@exemplo.test;recusado@exemplo.test;b@exemplo.test");
    // False does not mean that nothing was sent: the message was delivered to two of the three, so
    // repeating the send would reach those two again.
    EXPECT_FALSE(e.EnviarEmail(retorno));
    EXPECT_EQ(retorno, QStringLiteral("Erro Email Cópia : 5.1.1\r\n550 5.1.1 Mailbox unavailable"));
    // Sending cuts the field down to the first address. A caller that sends again has to fill in
    // the whole list anew.
    EXPECT_EQ(e.EmailDestinatario, QStringLiteral("a@exemplo.test"));
    ASSERT_TRUE(server.waitForMessages(1));
    const QJsonObject m = server.messages().first();
    // The refused address still stands in the To header, which has three entries, while the
    // envelope keeps the two that were accepted.
    EXPECT_EQ(m[QLatin1String("to")].toArray().size(), 3);
    EXPECT_EQ(m[QLatin1String("envelope_to")].toArray(),
              QJsonArray({QStringLiteral("a@exemplo.test"), QStringLiteral("b@exemplo.test")}));
    // Without "<html>" or "<body>" the body is plain text.
    EXPECT_EQ(m[QLatin1String("parts")].toArray().at(0).toObject()[QLatin1String("content_type")].toString(),
              QStringLiteral("text/plain"));
}
