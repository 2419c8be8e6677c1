#pragma once
// The document store as the agenda reaches it: the documents of a deadline
// ("Agenda" with its Ident) or of a folder ("Pastas" with its code), a new
// legal document from a template, and the files a deadline's e-mail
// attaches. The document management installs it; while none is installed
// the agenda's document buttons tell the user the function is not
// available and its e-mails go without attachments.
#include <QString>
#include <QStringList>

class QWidget;

namespace lavrix::core {

class DocumentosAgenda {
public:
    virtual ~DocumentosAgenda() = default;
    // Opens the document list of an owner; view-only when asked (a protocol
    // task). mostraGedPasta shows its "GED da Pasta" button. False when it
    // did not open.
    virtual bool AbreGED(const QString& dono, const QString& id, bool somenteLeitura, bool mostraGedPasta, QWidget* pai) = 0;
    // The store on a deadline, starting a new document from a legal-document
    // template under the proposed name.
    virtual void AbreGEDPeca(const QString& dono, const QString& id, const QString& nome, QWidget* pai) = 0;
    // The folder's documents in read-only mode with "Enviar e-mail", which
    // sends the chosen documents to the given recipient, subject and body.
    virtual void EnviaDocumentosPasta(const QString& pasta, const QString& destinatario, const QString& assunto,
                                      const QString& corpo, QWidget* pai) = 0;
    // The files a deadline's e-mail attaches: unprocessed documents skipped,
    // the latest stored version of a document another user checked out, and,
    // with GEDEmailNomeOriginal, copies under the documents' stored names.
    virtual QStringList AnexosEmail(const QString& dono, const QString& id, const QString& usuario) = 0;
};

} // namespace lavrix::core
