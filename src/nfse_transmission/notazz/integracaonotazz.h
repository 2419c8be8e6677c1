#pragma once
// The client of the Notazz invoice gateway: "create", "consult" and
// "cancel" of the selected invoices, each posted as JSON to "/api" of the
// gateway's address (the installation setting Notazz/Endereco, https only)
// with the unit's API key of the environment (sealed in the unit, sent in
// the header "API_KEY" and as the body's first member), the answers
// written back into the invoice, every exchange audited with the key
// masked, and the issued XML stored with the other NFS-e. Each operation
// fills an error list and a success list (cleared first) and answers true
// when no error was listed. Boxes go through the prompt service.
#include "nfse_transmission/data/notasnotazz.h"
#include "nfse_transmission/rules/textonotazz.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace lavrix::nfse_transmission {

// A failure of the exchange itself: no connection, time-out, TLS, an HTTP
// error status, a missing or non-https address.
class ErroTrocaNotazz : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The gateway's address (installation setting Notazz/Endereco).
QString EnderecoNotazz();
// The unit's API key of the environment (1 production, 0 homologation), trimmed.
QString ChaveNotazz(db::Database& db, const QString& unidade, int ambiente);
// Posts the request and answers the whole reply body as text.
QString PostaNotazz(const QString& chave, const QString& pedido);

// "create": a failure of the exchange or of the database ends the run at
// that invoice and reaches the caller; invoices already handled keep what
// was written for them, the failing one its advanced counter.
bool EnviaNFSeNotazz(db::Database& db, const QList<NotaIdNotazzTela>& notas, int ambiente, QStringList& erros,
                     QStringList& sucessos);
// "consult", each invoice inside its own guard. motivo: the screen's
// cancellation motive, written when a consultation reads the invoice cancelled.
bool ConsultaNFSeNotazz(db::Database& db, const QList<NotaIdNotazzTela>& notas, int ambiente, const QString& motivo,
                        QStringList& erros, QStringList& sucessos);
// "cancel", each invoice inside its own guard.
bool CancelaNFSeNotazz(db::Database& db, const QList<NotaIdNotazzTela>& notas, int ambiente, const QString& motivo,
                       QStringList& erros, QStringList& sucessos);
// Downloads the invoice's XML link (https only, bounded in size and time)
// through "XML_<number>.TXT" in the temporary folder and stores its text.
void GravaXMLNotazz(db::Database& db, qint64 id, const QString& link, int ambiente, QStringList& erros);

} // namespace lavrix::nfse_transmission
