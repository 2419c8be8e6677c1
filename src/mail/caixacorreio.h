#pragma once
// The user's mailboxes as files: a mailbox in mbox form (the local folders
// of the usual desktop mail programs, or an export) or a folder of .eml
// messages. Only the address headers are read (From, Reply-To, To, Cc, with
// their display names, RFC 2047 encoded words decoded); bodies never are.
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::mail {

struct EnderecoCorreio {
    QString nome;
    QString endereco;
    bool operator==(const EnderecoCorreio&) const = default;
};

struct CabecalhoCorreio {
    QList<EnderecoCorreio> de;
    QList<EnderecoCorreio> responderPara;
    QList<EnderecoCorreio> para;
    QList<EnderecoCorreio> cc;
};

// A mailbox found under a mail folder, with its sub-folders.
struct PastaCorreio {
    QString nome;
    QString caminho;
    QList<PastaCorreio> filhas;
};

// RFC 2047 encoded words of a header decoded (blanks between adjacent
// encoded words dropped); an unknown charset reads as Latin-1.
QString DecodificaPalavrasCodificadas(const QString& texto);
// An RFC 5322 address list: mailboxes "Nome <a@b>", "a@b (Nome)", bare
// addresses and groups ("Equipe: a@b, c@d;"); names unquoted and decoded.
QList<EnderecoCorreio> ListaEnderecosCorreio(const QString& texto);
// The address headers of one message's header block (raw bytes up to the
// first empty line).
CabecalhoCorreio LeCabecalhoCorreio(const QByteArray& cabecalho);
// Every message of the mailbox (an mbox file or a folder of .eml files), in
// order; nullopt when the path is neither.
std::optional<QList<CabecalhoCorreio>> LeCaixaCorreio(const QString& caminho);
// The mailboxes under a mail folder: mbox files (a ".sbd" folder beside one
// holds its sub-folders) and folders holding .eml messages; index and
// summary files are left out.
QList<PastaCorreio> PastasDeCorreio(const QString& pasta);

} // namespace lavrix::mail
