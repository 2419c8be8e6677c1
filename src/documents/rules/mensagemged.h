#pragma once
// A mail message dropped on the store (RFC 822 data): its subject, and the
// file it is written to in the working folder (the cleaned subject +
// ".eml", numbered while the name exists).
#include <QByteArray>
#include <QString>
#include <optional>

namespace lavrix::documents {

// The Subject header, unfolded, its encoded words decoded; empty when it
// cannot be read.
QString AssuntoMensagemGed(const QByteArray& mensagem);

struct MensagemGravadaGed {
    QString caminho; // the written file
    QString erro;    // the error message when nothing was written
};
// Writes the message under the folder (created when missing).
MensagemGravadaGed GravaMensagemGed(const QString& pasta, const QByteArray& mensagem);

} // namespace lavrix::documents
