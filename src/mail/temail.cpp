#include "mail/temail.h"

#include "core/routines/installation.h"
#include "platform/net/mimemessage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMutex>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextStream>
#include <optional>

namespace lavrix::mail {

namespace {

const QString kMeta = QStringLiteral("  <meta http-equiv=\"content-type\" content=\"text/html; charset=ISO-8859-1\"> ");

QMutex& settingsMutex()
{
    static QMutex m;
    return m;
}

std::optional<MailSettings>& settingsOverride()
{
    static std::optional<MailSettings> s;
    return s;
}

MailSettings installationSettings()
{
    using core::InstallationSettings;
    MailSettings s;
    s.gmailHost = InstallationSettings::value(QStringLiteral("Email/SmtpGmail"), s.gmailHost).toString();
    s.yahooHost = InstallationSettings::value(QStringLiteral("Email/SmtpYahoo"), s.yahooHost).toString();
    s.office365Host = InstallationSettings::value(QStringLiteral("Email/SmtpOffice365"), s.office365Host).toString();
    s.caFile = InstallationSettings::value(QStringLiteral("Email/CaFile"), s.caFile).toString();
    return s;
}

// "host" or "host:port" (a port given in the setting replaces the preset's).
void applyHostSetting(const QString& setting, int defaultPort, net::SmtpSettings* out)
{
    static const QRegularExpression withPort(QStringLiteral("^([^:]+):(\\d+)$"));
    const auto m = withPort.match(setting.trimmed());
    if (m.hasMatch()) {
        out->host = m.captured(1);
        out->port = m.captured(2).toInt();
    } else {
        out->host = setting.trimmed();
        out->port = defaultPort;
    }
}

QStringList splitAddresses(const QString& text)
{
    QStringList out;
    for (const QString& a : text.split(QLatin1Char(';')))
        if (!a.trimmed().isEmpty()) out << a.trimmed();
    return out;
}

bool fitsLatin1(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 0xff) return false;
    return true;
}

bool isUtf8Beyond7Bits(const QByteArray& data)
{
    bool beyond = false;
    for (char c : data)
        if (uchar(c) >= 0x80) beyond = true;
    if (!beyond) return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)decoder.decode(data);
    return !decoder.hasError();
}

QString replyText(const net::SmtpResult& r)
{
    if (!r.reply.isEmpty()) return QString(r.reply).replace(QLatin1String("\r\n"), QLatin1String(" "));
    return r.error;
}

} // namespace

QString tipoEmailName(TipoEmail t)
{
    switch (t) {
    case TipoEmail::tManual: return QStringLiteral("tManual");
    case TipoEmail::tOffice365: return QStringLiteral("tOffice365");
    case TipoEmail::tOffice365Ip: return QStringLiteral("tOffice365Ip");
    case TipoEmail::tGmail: return QStringLiteral("tGmail");
    case TipoEmail::tYahoo: return QStringLiteral("tYahoo");
    }
    return {};
}

bool tipoEmailFromName(const QString& name, TipoEmail* t)
{
    for (TipoEmail v : {TipoEmail::tManual, TipoEmail::tOffice365, TipoEmail::tOffice365Ip, TipoEmail::tGmail,
                        TipoEmail::tYahoo}) {
        if (tipoEmailName(v) == name) {
            *t = v;
            return true;
        }
    }
    return false;
}

QString sslMethodName(SSLMethod m)
{
    switch (m) {
    case SSLMethod::v2: return QStringLiteral("v2");
    case SSLMethod::v23: return QStringLiteral("v23");
    case SSLMethod::v3: return QStringLiteral("v3");
    }
    return {};
}

QString sslModeName(SSLMode m)
{
    return m == SSLMode::Client ? QStringLiteral("Client") : QStringLiteral("Unassigned");
}

const MailSettings& mailSettings()
{
    QMutexLocker lock(&settingsMutex());
    static MailSettings current;
    current = settingsOverride() ? *settingsOverride() : installationSettings();
    return current;
}

void setMailSettings(const MailSettings& settings)
{
    QMutexLocker lock(&settingsMutex());
    settingsOverride() = settings;
}

void resetMailSettings()
{
    QMutexLocker lock(&settingsMutex());
    settingsOverride().reset();
}

TEmail::TEmail(Variante variante) : m_variante(variante)
{
    if (QCoreApplication::instance()) m_pastaPrograma = QCoreApplication::applicationDirPath();
}

void TEmail::setDelimitadorMSG(const QString& value)
{
    m_delimitador = value.isEmpty() ? QString() : QStringLiteral("|") + value;
}

void TEmail::AdicionarAnexo(const QString& FileName, bool AdicionaCorpo, const QString& NomeAnexo, const QString& TipoMime)
{
    if (!QFileInfo(FileName).isFile()) return;
    TListaAnexos a;
    a.FileName = FileName;
    a.CorpoEmail = AdicionaCorpo;
    if (!NomeAnexo.trimmed().isEmpty()) a.NomeAnexo = NomeAnexo;
    a.TipoMime = TipoMime.trimmed();
    m_anexos << a;
}

void TEmail::MensagemEmail(const QString& Mensagem, const QString& TagA, const QString& TagF, const QString& CSS)
{
    m_partes << TMensagemEmail{Mensagem, TagA, TagF, CSS};
}

void TEmail::LimparMensagem()
{
    m_partes.clear();
}

void TEmail::LimparAnexos()
{
    m_anexos.clear();
}

void TEmail::Limpar()
{
    Host.clear();
    Porta = 0;
    Usuario.clear();
    Senha.clear();
    EmailEmitente.clear();
    EmailDestinatario.clear();
    Assunto.clear();
    m_partes.clear();
    m_anexos.clear();
    Copia.clear();
    SSL = false;
    TSL = false;
    PediConfirmacao = false;
    NomeRemetente.clear();
    ConfiguracaoAutomatica = TipoEmail::tManual;
    MensHTML = false;
}

void TEmail::GerarLogEmail(const QString& str) const
{
    if (!LogAtivar || LogNomeArquivo.isEmpty() || LogDiretorio.isEmpty() || !QDir(LogDiretorio).exists()) return;
    QFile f(QDir(LogDiretorio).filePath(LogNomeArquivo + QStringLiteral(".log")));
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    QTextStream out(&f);
    out << QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) << " [ LogEmail ] : " << str
        << "\n";
}

bool TEmail::isInlineImage(const TListaAnexos& a) const
{
    const QString upper = a.FileName.toUpper();
    return a.CorpoEmail && (upper.contains(QLatin1String(".BMP")) || upper.contains(QLatin1String(".JPG")));
}

// The id an inline image is sent under and referred to by; the image line
// of the body uses the same id, so a display name given by the caller
// still shows the image.
QString TEmail::contentId(const TListaAnexos& a) const
{
    const QString name = a.NomeAnexo.trimmed().isEmpty() ? QFileInfo(a.FileName).fileName() : a.NomeAnexo.trimmed();
    return net::safeContentId(name);
}

QStringList TEmail::linhasCorpo() const
{
    const bool programa = m_variante == Variante::Programa;
    const QString tag = programa ? QStringLiteral("h6") : QStringLiteral("h4");
    QStringList imagens;
    if (MensHTML)
        for (const TListaAnexos& a : m_anexos)
            if (isInlineImage(a))
                imagens << QStringLiteral("<center><IMG SRC=\"cid:%1\"></center>").arg(contentId(a));

    QStringList l;
    if (MensHTML) {
        l << QStringLiteral("<html>") << QStringLiteral("<head>") << kMeta << QStringLiteral("</head>")
          << QStringLiteral("<body>") << QStringLiteral("<%1> ").arg(tag) << QStringLiteral("<br>");
        if (programa) l << imagens;
    }
    if (!m_partes.isEmpty()) {
        if (!m_delimitador.isEmpty()) l << m_delimitador + QStringLiteral("I");
        for (const TMensagemEmail& p : m_partes) {
            if (MensHTML && !p.TagAbrir.isEmpty())
                l << (p.CSS.isEmpty() ? QStringLiteral("<%1>").arg(p.TagAbrir)
                                      : QStringLiteral("<%1 style=\"%2\">").arg(p.TagAbrir, p.CSS));
            l << p.Mensagem;
            if (MensHTML && !p.TagFecha.isEmpty()) l << QStringLiteral("</%1>").arg(p.TagFecha);
        }
        if (!m_delimitador.isEmpty()) l << m_delimitador + QStringLiteral("F");
    }
    l << QString();
    if (MensHTML) {
        l << QStringLiteral("</%1>").arg(tag) << QStringLiteral("</body>") << QStringLiteral("</html> ");
        if (!programa) l << imagens << QStringLiteral("<br>");
    }
    return l;
}

TEmail::Destinos TEmail::destinos() const
{
    Destinos d;
    const QStringList all = splitAddresses(EmailDestinatario);
    if (all.isEmpty()) return d;
    d.to = all.first();
    d.cc = all.mid(1);
    if (m_variante == Variante::Servico) {
        d.headerTo = {d.to};
        d.envelope = all;
    } else {
        // Every address stands in To; the envelope is the first address and
        // then each copy-list entry that differs from it.
        d.headerTo = all;
        d.cc.clear();
        d.envelope = {d.to};
        QStringList copies = Copia;
        copies << all.mid(1);
        for (const QString& c : copies)
            if (!c.trimmed().isEmpty() && c.trimmed().compare(d.to, Qt::CaseInsensitive) != 0
                && !d.envelope.contains(c.trimmed(), Qt::CaseInsensitive))
                d.envelope << c.trimmed();
    }
    return d;
}

QByteArray TEmail::montarMensagem() const
{
    net::MimeMessage m;
    const QString from = EmailEmitente.trimmed();
    m.from = {EmailEmitenteNome.trimmed(), from};
    const Destinos d = destinos();
    for (const QString& t : d.headerTo) m.to << net::MailAddress{{}, t};
    for (const QString& c : d.cc) m.cc << net::MailAddress{{}, c};
    m.subject = Assunto;
    if (PediConfirmacao) {
        const QString conf = EmailConfirmacao.trimmed().isEmpty() ? from : EmailConfirmacao.trimmed();
        m.headers << qMakePair(QByteArray("Disposition-Notification-To"), conf);
    }
    if (m_variante == Variante::Programa) m.headers << qMakePair(QByteArray("X-Mailer"), QStringLiteral("X-Mailer plugin"));

    QString body = linhasCorpo().join(QLatin1Char('\n'));
    if (m_variante == Variante::Programa) {
        const bool html = body.contains(QLatin1String("<HTML>"), Qt::CaseInsensitive)
                          || body.contains(QLatin1String("<BODY>"), Qt::CaseInsensitive);
        m.bodySubtype = html ? "html" : "plain";
    }
    // The frame's meta line names ISO-8859-1: the body goes in that encoding
    // when it can, and in UTF-8 (with the meta line saying so) when it holds
    // characters beyond it.
    if (fitsLatin1(body)) {
        m.bodyCharset = "ISO-8859-1";
    } else {
        m.bodyCharset = "UTF-8";
        body.replace(kMeta, QString(kMeta).replace(QLatin1String("ISO-8859-1"), QLatin1String("UTF-8")));
    }
    m.body = body;

    QMimeDatabase types;
    for (const TListaAnexos& a : m_anexos) {
        QFile f(a.FileName);
        if (!f.open(QIODevice::ReadOnly)) continue; // vanished since it was added
        net::MimeAttachment p;
        p.fileName = QFileInfo(a.FileName).fileName();
        p.data = f.readAll();
        p.mimeType = a.TipoMime.isEmpty() ? types.mimeTypeForFile(a.FileName).name().toLatin1() : a.TipoMime.toLatin1();
        // A text file in UTF-8 says so, or readers take its accents for Latin-1.
        if (p.mimeType.startsWith("text/") && isUtf8Beyond7Bits(p.data)) p.mimeType += "; charset=UTF-8";
        if (isInlineImage(a)) {
            p.isInline = true;
            p.contentId = contentId(a);
            m.inlineParts << p;
        } else {
            m.attachments << p;
        }
    }
    return m.toBytes();
}

net::SmtpSettings TEmail::conexao(QString* logAntes, QString* logDepois) const
{
    const MailSettings& cfg = mailSettings();
    net::SmtpSettings s;
    s.user = Usuario;
    s.password = Senha;
    s.caFile = CaFile.isEmpty() ? cfg.caFile : CaFile;
    s.connectTimeoutMs = 10000;
    s.responseTimeoutMs = 10000;
    // STARTTLS of the presets is always required: a server (or a man in the
    // middle) that does not offer it must not receive the password in clear.
    if (m_variante == Variante::Programa) {
        s.responseTimeoutMs = 60000;
        s.connectTimeoutMs = 60000;
        if (ConfiguracaoAutomatica == TipoEmail::tGmail) {
            applyHostSetting(cfg.gmailHost, 465, &s);
            s.security = net::SmtpSecurity::ImplicitTls;
        } else if (ConfiguracaoAutomatica == TipoEmail::tOffice365) {
            applyHostSetting(cfg.office365Host, 587, &s);
            s.security = net::SmtpSecurity::StartTlsRequired;
        } else {
            s.host = Host.trimmed();
            s.port = Porta;
            s.security = SSL   ? net::SmtpSecurity::ImplicitTls
                         : TSL ? net::SmtpSecurity::StartTlsRequired
                               : net::SmtpSecurity::Plain;
        }
        return s;
    }
    switch (ConfiguracaoAutomatica) {
    case TipoEmail::tGmail:
        applyHostSetting(cfg.gmailHost, 587, &s);
        s.security = net::SmtpSecurity::StartTlsRequired;
        s.responseTimeoutMs = 30000;
        *logAntes = QStringLiteral("GMail->%1 | Porta:%2 | TLS:Sim").arg(s.host).arg(s.port);
        *logDepois = QStringLiteral("GMail->Conectado");
        break;
    case TipoEmail::tYahoo:
        applyHostSetting(cfg.yahooHost, 587, &s);
        s.security = net::SmtpSecurity::StartTlsRequired;
        *logAntes = QStringLiteral("Yahoo->%1 | Porta:%2 | TLS:Sim").arg(s.host).arg(s.port);
        *logDepois = QStringLiteral("Yahoo->Conectado");
        break;
    case TipoEmail::tOffice365:
    case TipoEmail::tOffice365Ip:
        applyHostSetting(cfg.office365Host, 587, &s);
        s.security = net::SmtpSecurity::StartTlsRequired;
        *logAntes = QStringLiteral("Office35->%1 | Porta:%2 | TLS:Não | SSL:Sim").arg(s.host).arg(s.port);
        *logDepois = QStringLiteral("Office35->Conectado");
        break;
    case TipoEmail::tManual:
        s.host = Host.trimmed();
        s.port = Porta;
        s.security = TSL   ? net::SmtpSecurity::StartTlsRequired
                     : SSL ? net::SmtpSecurity::ImplicitTls
                           : net::SmtpSecurity::Plain;
        *logAntes = QStringLiteral("Email->%1 | Porta:%2 | TLS:%3 | SSL:%4 | SSLMode:%5 | SSLMethod:%6")
                        .arg(s.host)
                        .arg(Porta)
                        .arg(TSL ? -1 : 0)
                        .arg(SSL ? -1 : 0)
                        .arg(sslModeName(sslMode), sslMethodName(sslMethod));
        *logDepois = QStringLiteral("Manual->Conectado");
        break;
    }
    return s;
}

net::SmtpResult TEmail::enviarUmaVez(QString* logDepois)
{
    QString antes;
    const net::SmtpSettings s = conexao(&antes, logDepois);
    if (!antes.isEmpty()) GerarLogEmail(antes);
    const Destinos d = destinos();
    const QByteArray message = montarMensagem();
    const bool programa = m_variante == Variante::Programa;
    net::SmtpResult r;
    if (s.host.isEmpty()) {
        r.connectionFailed = true;
        r.failedStep = net::SmtpStep::Connect;
        r.error = QStringLiteral("servidor SMTP não informado");
    } else {
        r = net::sendSmtp(s, EmailEmitente.trimmed(), d.envelope, message, programa);
    }
    m_ultimaEtapa = r.ok ? net::SmtpStep::None : r.failedStep;
    if (r.connectionFailed)
        throw EmailConnectionError(QStringLiteral("Não foi possível conectar ao servidor de e-mail %1:%2 : %3")
                                       .arg(s.host)
                                       .arg(s.port)
                                       .arg(r.reply.isEmpty() ? r.error : replyText(r)));
    if (!logDepois->isEmpty()) GerarLogEmail(*logDepois);
    return r;
}

// The main program's error text: the failed step's prefix, the enhanced
// status, a line break and the server's full reply.
QString TEmail::textoErroPrograma(const net::SmtpResult& r, const QStringList& envelope) const
{
    QString prefixo;
    switch (r.failedStep) {
    case net::SmtpStep::Login: prefixo = QStringLiteral("Erro Login : "); break;
    case net::SmtpStep::MailFrom: prefixo = QStringLiteral("Erro MailFrom : "); break;
    case net::SmtpStep::RcptTo:
        prefixo = (!envelope.isEmpty() && r.refusedRecipients.contains(envelope.first()))
                      ? QStringLiteral("Erro MailTo : ")
                      : QStringLiteral("Erro Email Cópia : ");
        break;
    default: prefixo = QStringLiteral("Erro MailData : "); break;
    }
    static const QRegularExpression enhanced(QStringLiteral("^\\d{3}[ -](\\d\\.\\d{1,3}\\.\\d{1,3})"));
    const auto m = enhanced.match(r.reply);
    const QString status = m.hasMatch() ? m.captured(1) : (r.replyCode ? QString::number(r.replyCode) : r.error);
    return prefixo + status + QStringLiteral("\r\n") + (r.reply.isEmpty() ? r.error : r.reply);
}

bool TEmail::EnviarEmail(QString& Retorno)
{
    Retorno.clear();
    m_ultimaEtapa = net::SmtpStep::None;
    if (m_variante == Variante::Programa) {
        const Destinos d = destinos();
        QString nada;
        net::SmtpResult r = enviarUmaVez(&nada);
        // Sending moves the further recipients into the copy list.
        const QStringList all = splitAddresses(EmailDestinatario);
        if (!all.isEmpty()) {
            Copia << all.mid(1);
            EmailDestinatario = all.first();
        }
        if (!r.ok) {
            Retorno = textoErroPrograma(r, d.envelope);
        } else if (!r.refusedRecipients.isEmpty()) {
            r.failedStep = net::SmtpStep::RcptTo;
            m_ultimaEtapa = r.failedStep;
            Retorno = textoErroPrograma(r, d.envelope);
        }
        return Retorno.isEmpty();
    }

    QString depois;
    net::SmtpResult r = enviarUmaVez(&depois);
    if (!r.ok) {
        const QString erro = QStringLiteral("Erro ao conectar no email : ") + replyText(r);
        GerarLogEmail(erro);
        if (replyText(r).contains(QLatin1String("authentication successful"), Qt::CaseInsensitive)) {
            // The server closed the session right after accepting the login:
            // connect again and send once more.
            r = enviarUmaVez(&depois);
            if (!r.ok) throw EmailConnectionError(QStringLiteral("Erro ao conectar no email : ") + replyText(r));
        } else {
            Retorno = erro;
        }
    }
    return Retorno.isEmpty();
}

} // namespace lavrix::mail
