#pragma once
// TEmail: the one object through which the programs compose an e-mail and
// hand it to an SMTP server. A caller sets the properties, adds message
// parts and attachments, calls EnviarEmail and reads the result and the
// error text. Two variants share the names and the message layout: the mail
// service's (Servico) and the main program's (Programa); they differ in the
// body frame, the recipient headers, the presets and the error texts.
#include "platform/net/smtptransport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace lavrix::mail {

enum class TipoEmail { tManual, tOffice365, tOffice365Ip, tGmail, tYahoo };
// The TLS-layer choices of the manual settings. SSL 2 and SSL 3 are offered
// by no maintained TLS library: every value means TLS 1.2 or later.
enum class SSLMethod { v2, v23, v3 };
enum class SSLMode { Client, Unassigned };
enum class Variante { Servico, Programa };

QString tipoEmailName(TipoEmail t);        // "tManual", "tGmail", ...
// The preset named by text; false (and t untouched) for any other text.
bool tipoEmailFromName(const QString& name, TipoEmail* t);
QString sslMethodName(SSLMethod m);        // "v2", "v23", "v3"
QString sslModeName(SSLMode m);            // "Client", "Unassigned"

// One message part.
struct TMensagemEmail {
    QString Mensagem;
    QString TagAbrir;
    QString TagFecha;
    QString CSS;
};

// One attachment.
struct TListaAnexos {
    QString FileName;   // full path
    QString NomeAnexo;  // display name / content ID, may be empty
    bool CorpoEmail = false; // show the image inside the HTML body
    QString TipoMime;   // the part's MIME type; empty: from the file name
};

// Installation settings of the mail class: the SMTP host of each provider
// preset ("host" or "host:port"; a port given here replaces the preset's)
// and extra trust anchors for the servers' certificates. Read from the
// installation settings (core::InstallationSettings, group [Email]: SmtpGmail,
// SmtpYahoo, SmtpOffice365, CaFile) unless set here.
struct MailSettings {
    QString gmailHost = QStringLiteral("smtp.gmail.com");
    QString yahooHost = QStringLiteral("smtp.mail.yahoo.com");
    QString office365Host = QStringLiteral("smtp.office365.com");
    QString caFile;
};
const MailSettings& mailSettings();
void setMailSettings(const MailSettings& settings);
// Drops a setting made with setMailSettings (the installation's apply again).
void resetMailSettings();

// A failure while connecting (unknown host, refused connection, TLS
// negotiation or certificate): the send never reached the server.
class EmailConnectionError : public std::runtime_error {
public:
    explicit EmailConnectionError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

class TEmail {
public:
    explicit TEmail(Variante variante = Variante::Servico);

    Variante variante() const { return m_variante; }

    // Properties.
    QString Host;
    int Porta = 0;
    QString Usuario;
    QString Senha;
    QString EmailEmitente;
    QString EmailEmitenteNome;
    QString EmailConfirmacao;
    QString EmailDestinatario; // recipients separated by ";"
    QString Assunto;
    bool MensHTML = false;
    bool PediConfirmacao = false;
    bool SSL = false;
    bool TSL = false;
    SSLMethod sslMethod = SSLMethod::v23;
    SSLMode sslMode = SSLMode::Client;
    TipoEmail ConfiguracaoAutomatica = TipoEmail::tManual;
    QStringList Copia;
    QString NomeRemetente;
    bool LogAtivar = false;
    QString LogDiretorio;
    QString LogNomeArquivo;
    // Trust anchors (PEM) for this object's sends; empty: the settings'.
    QString CaFile;

    // The part delimiter: a non-empty value is stored as "|" + value.
    void setDelimitadorMSG(const QString& value);
    const QString& delimitadorMSG() const { return m_delimitador; }

    const QList<TMensagemEmail>& ListaMensagem() const { return m_partes; }
    const QList<TListaAnexos>& ListaAnexos() const { return m_anexos; }

    // Appends an attachment when the file exists; a missing file is skipped.
    // TipoMime gives the part's type (e.g. "text/calendar; method=REQUEST").
    void AdicionarAnexo(const QString& FileName, bool AdicionaCorpo = false, const QString& NomeAnexo = {},
                        const QString& TipoMime = {});
    void MensagemEmail(const QString& Mensagem, const QString& TagA = {}, const QString& TagF = {},
                       const QString& CSS = {});
    void LimparMensagem();
    void LimparAnexos();
    void Limpar();

    // Composes and sends. True when the server accepted the message; false
    // with Retorno holding the error text otherwise. A failure while
    // connecting throws EmailConnectionError.
    bool EnviarEmail(QString& Retorno);

    // Appends one line to the log file (when the log is on).
    void GerarLogEmail(const QString& str) const;

    // The body's lines, in order (no line ends).
    QStringList linhasCorpo() const;
    // The whole message as it goes to the server.
    QByteArray montarMensagem() const;
    // Where the last send stopped (None when it went through).
    net::SmtpStep ultimaEtapaFalha() const { return m_ultimaEtapa; }

private:
    struct Destinos {
        QString to;
        QStringList cc;
        QStringList envelope;
        QStringList headerTo;
    };
    Destinos destinos() const;
    bool isInlineImage(const TListaAnexos& a) const;
    QString contentId(const TListaAnexos& a) const;
    net::SmtpSettings conexao(QString* logAntes, QString* logDepois) const;
    net::SmtpResult enviarUmaVez(QString* logDepois);
    QString textoErroPrograma(const net::SmtpResult& r, const QStringList& envelope) const;

    Variante m_variante;
    QString m_delimitador;
    QList<TMensagemEmail> m_partes;
    QList<TListaAnexos> m_anexos;
    QString m_pastaPrograma;
    net::SmtpStep m_ultimaEtapa = net::SmtpStep::None;
};

} // namespace lavrix::mail
